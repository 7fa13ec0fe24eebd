// The launcher on the fake clock, over a content folder and a data folder of its own: the
// screen's pictures and the packages are written here, each picture a flat colour so the
// drawn frame tells what shows where.

#include "extras/launcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "extras/launcher_update.h"
#include "frame/frame.h"
#include "support/harness.h"
#include "support/http_server.h"
#include "support/zip_writer.h"

namespace fs = std::filesystem;

namespace {

// Milliseconds the fake clock moves on in each drawn frame, close to one sixtieth of a second, so
// every timing below is a count of frames.
constexpr int kFrameMs = 17;
// The id the launcher is started with: an icon carrying it is dropped from the row, a banner
// carrying it is judged by its SHOWIFBUY, and it replaces $UTMSOURCE$ in icon addresses.
constexpr const char* kAppId = "tarnwick";

// A colour for the flat pictures; each channel is 0 to 255 and flat() writes it straight into a
// pixel byte.
struct Rgb {
  int r, g, b;
};
// The colours differ enough that one probe of the drawn frame tells which picture lies at a point.
// kBlack is what a full fade leaves.
constexpr Rgb kBack{30, 60, 90}, kIcon{200, 60, 60}, kBaner{60, 200, 60}, kAlt{60, 60, 200};
constexpr Rgb kArrow{250, 250, 0}, kPlay{0, 250, 250}, kMore{250, 0, 250}, kBlack{0, 0, 0};

// The HEADERVARS count, 5, includes its own line: HEADERVARS, the three block sizes and VERSION.
// ICONVARS 3, BANERVARS 4 and ALTBANERVARS 3 match the lines that icon(), baner() and altBaner()
// write after their tags.
std::string header(const std::string& version = "1") {
  return "<HEADER>\nHEADERVARS|5\nICONVARS|3\nBANERVARS|4\nALTBANERVARS|3\nVERSION|" + version + "\n";
}
// An icon block: the tag, then exactly the three lines ICONVARS announces, in the order APPID,
// URL, GFX.
std::string icon(const std::string& appId, const std::string& gfx, const std::string& url = "https://example.org/") {
  return "<ICON>\nAPPID|" + appId + "\nURL|" + url + "\nGFX|" + gfx + "\n";
}
// A banner block of four lines with SHOWIFBUY last; showIfBuy is text so that a case can also give
// a word.
std::string baner(const std::string& appId, const std::string& gfx, const std::string& showIfBuy,
                  const std::string& url = "https://example.org/baner") {
  return "<BANER>\nAPPID|" + appId + "\nURL|" + url + "\nGFX|" + gfx + "\nSHOWIFBUY|" + showIfBuy + "\n";
}
// An alternative banner block of three lines, with no SHOWIFBUY.
std::string altBaner(const std::string& appId, const std::string& gfx, const std::string& url = "https://example.org/alt") {
  return "<ALTBANER>\nAPPID|" + appId + "\nURL|" + url + "\nGFX|" + gfx + "\n";
}
// The address icons() gives icon k, so a test can tell which icon was opened from the list of
// opened addresses.
std::string iconUrl(int k) { return "https://example.org/game-" + std::to_string(k); }
// n icons of other games, each with its address.
std::string icons(int n) {
  std::string text;
  // Every icon names icon.png, the 100 x 100 picture SetUp writes into the package. The ids
  // game-0, game-1 and so on never equal kAppId, so no icon is dropped.
  for (int k = 0; k < n; ++k) text += icon("game-" + std::to_string(k), "icon.png", iconUrl(k));
  return text;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  // Splits the text on newlines. A last line without a newline is still kept, and an empty text
  // gives no lines.
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The lines a failed load writes: "loader errorN" (and the fourth's own spelling).
std::vector<std::string> faultLines(const std::string& log) {
  std::vector<std::string> out;
  // rfind with position 0 can only match at the start, so a line is kept only when it begins with
  // one of the two prefixes.
  for (const std::string& line : lines(log))
    if (line.rfind("loader error", 0) == 0 || line.rfind("loder error", 0) == 0) out.push_back(line);
  return out;
}

// Each test gets fresh temporary content and data folders, a fake clock and the screen's pictures
// as flat colours. Every test calls init() before it checks the launcher's state.
class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 1024 x 768 screen. Every position checked below, such as the play button at (512, 500), is
    // in these pixels.
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    setVirtualDisplay(1024, 768, 2);
    mouse = std::make_unique<TMouse>();
    // The content root gets a trailing slash because paths are built as root + "gfx/...", while
    // data is joined with "/".
    root = harness::makeTempFolder("launcher-root") + "/";
    data = harness::makeTempFolder("launcher-data");
    package = data + "/launcher/package";
    // All the globals are saved before the two folders are pointed at the temporary ones; TearDown
    // puts back only those two.
    saved = globals();
    globals().contentRoot = root;
    globals().dataFolder = data;
    // With the fake clock, time moves only when run() advances it, so frame counts in the tests
    // are exact.
    useFakeClock(true);
    setFakeClock(1'000'000);
    setFrameStep(1);
    // Sizes matter here: 40 x 60 arrows, a 200 x 80 play button and a 300 x 40 heading set the
    // places and hit areas that the tests probe.
    writePicture(root + "gfx/launcher/left.png", 40, 60, kArrow);
    writePicture(root + "gfx/launcher/right.png", 40, 60, kArrow);
    writePicture(root + "gfx/launcher/play.png", 200, 80, kPlay);
    writePicture(root + "gfx/launcher/moreGames.png", 300, 40, kMore);
    // The background is a JPEG, so colour checks on it rely on the tolerance in shows().
    TPixmap back = flat(1024, 768, kBack);
    ASSERT_TRUE(harness::writeJpeg(root + "gfx/launcher/background.jpg", back));
    writePicture(package + "/icon.png", 100, 100, kIcon);
    writePicture(package + "/baner.png", 400, 100, kBaner);
    writePicture(package + "/alt.png", 400, 100, kAlt);
    // opened refers to this list, and clearing it makes each test's expected list start empty.
    headlessOpenedURLs().clear();
  }
  void TearDown() override {
    // The observer captures a test's locals by reference, so it is dropped first. The button
    // release and the flushes keep a held button or queued input from reaching the next test.
    frameObserver() = nullptr;
    injectMouseButton(1, false);
    flushMouse();
    flushKeys();
    globals().contentRoot = saved.contentRoot;
    globals().dataFolder = saved.dataFolder;
  }

  // A w x h picture of one colour, fully opaque, with its RGBA bytes written through at(x, y).
  static TPixmap flat(int w, int h, Rgb c) {
    TPixmap pm(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        unsigned char* px = pm.at(x, y);
        px[0] = static_cast<unsigned char>(c.r), px[1] = static_cast<unsigned char>(c.g);
        px[2] = static_cast<unsigned char>(c.b), px[3] = 255;
      }
    return pm;
  }
  static void writePicture(const std::string& path, int w, int h, Rgb c) {
    harness::writeFile(path, "");
    ASSERT_TRUE(savePixmapPNG(flat(w, h, c), path));
  }

  // Writes the package's index into the data folder, replacing any earlier one.
  void writePackage(const std::string& text) { harness::writeFile(package + "/launcher.dat", text); }
  // Reads the package as start-up does; returns what it wrote to the log.
  static std::string init() {
    // The launcher reports on stderr. Capturing it lets the tests match "loader error" lines and
    // messages such as "larger than".
    testing::internal::CaptureStderr();
    launcher().init(kAppId);
    return testing::internal::GetCapturedStderr();
  }
  // Reads the package; returns the pixels decoded meanwhile, the screen's own pictures included.
  static std::uint64_t pixelsOfInit(std::string* log = nullptr) {
    // decodedPixelCount is a running total, so its rise across one init() is what that start
    // decoded.
    const std::uint64_t before = decodedPixelCount();
    const std::string written = init();
    if (log) *log = written;
    return decodedPixelCount() - before;
  }
  // What a start decodes besides the package's pictures.
  std::uint64_t screenPixels() {
    // A header with no blocks loads no package picture, so this gives the baseline later tests
    // subtract. A fitting 150 x 678 icon, for example, must add exactly 101700 pixels to it.
    writePackage(header());
    return pixelsOfInit();
  }
  // Loads a row of n icons and makes sure the package loaded whole; the layout tests start here.
  void loadRow(int n) {
    writePackage(header() + icons(n));
    init();
    ASSERT_EQ(launcher().icons.size(), static_cast<size_t>(n));
    ASSERT_EQ(launcher().corrupted, 0);
  }

  // Runs the screen; `each(frame)` runs after every frame. A safety stop closes the window.
  int run(const std::function<void(int)>& each) {
    // run() returns 0 when mainLoop ends without drawing a frame, which is how the tests see that
    // the screen was skipped.
    int frame = 0;
    // Runs after each frame. It moves the clock on by 17 ms, then lets the test inject input for
    // the next frame; after 1000 frames a quit is injected so that a screen which never ends still
    // stops.
    frameObserver() = [&] {
      advanceFakeClock(kFrameMs);
      ++frame;
      each(frame);
      if (frame > 1000) injectQuit();
    };
    launcher().mainLoop();
    frameObserver() = nullptr;
    return frame;
  }
  // A press and a release at one point, both queued before the next mouse and launcher update
  // picks them up.
  static void click(int x, int y) {
    injectMouseMove(x, y);
    injectMouseButton(1, true);
    injectMouseButton(1, false);
  }

  // The drawn frame's colour at a point is c, within JPEG's and blending's rounding.
  static ::testing::AssertionResult shows(const TPixmap& frame, int x, int y, Rgb c) {
    const unsigned char* px = frame.at(x, y);
    if (std::abs(px[0] - c.r) <= 8 && std::abs(px[1] - c.g) <= 8 && std::abs(px[2] - c.b) <= 8)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") shows " << int(px[0]) << "," << int(px[1])
                                         << "," << int(px[2]) << ", not " << c.r << "," << c.g << "," << c.b;
  }

  // Made in SetUp. A test that calls the launcher's update() without mainLoop updates it by hand
  // first.
  std::unique_ptr<TMouse> mouse;
  TGameGlobals saved;
  std::string root, data, package;
  // Grows by one address each time an icon or banner is opened while headless.
  const std::vector<std::string>& opened = headlessOpenedURLs();
};

TEST_F(Launcher, ABrokenPackageStopsAtItsFirstFaultAndIsNotShown) {
  // Pictures the refused names would reach if they were followed.
  writePicture(package + "/sub/icon.png", 100, 100, kIcon);
  writePicture(data + "/launcher/icon.png", 100, 100, kIcon);
  writePicture(package + "/sub\\icon.png", 100, 100, kIcon);
  const std::string okIcon = icon("other", "icon.png");
  const std::string ownBaner = baner(kAppId, "baner.png", "0");
  // Each case expects exactly one fault line, so a passing case shows the read stopping at its
  // first fault.
  struct Case {
    const char* what;
    std::string text;  // "-" : no file at all
    std::string message;
    // The icons read before the fault, which stay in icons even though the package is marked
    // corrupted.
    size_t iconsKept = 0;
  };
  // The cases follow the order of reading: file, tag, count line, header lines, the three sizes,
  // version, then icon, banner and alternative blocks. For example, "header cut short" announces 4
  // header lines but two follow the tag, so error5.
  const Case cases[] = {
      {"no file", "-", "loader error1"},
      {"empty file", "", "loader error2"},
      {"not a package", "<HEAD>\nHEADERVARS|2\nVERSION|1\n", "loader error2"},
      {"count line without a bar", "<HEADER>\nHEADERVARS 2\nVERSION|1\n", "loader error3"},
      {"count line with two bars", "<HEADER>\nHEADERVARS|2|3\nVERSION|1\n", "loader error3"},
      {"no header lines", "<HEADER>\nHEADERVARS|0\nVERSION|1\n", "loder error4"},
      {"count under another key", "<HEADER>\nVARS|2\nVERSION|1\n", "loder error4"},
      {"count not a number", "<HEADER>\nHEADERVARS|two\nVERSION|1\n", "loder error4"},
      {"header line without a bar", "<HEADER>\nHEADERVARS|3\nVERSION|1\nICONVARS 3\n", "loader error5"},
      {"header cut short", "<HEADER>\nHEADERVARS|4\nVERSION|1\n", "loader error5"},
      {"icon size not a number", "<HEADER>\nHEADERVARS|3\nVERSION|1\nICONVARS|three\n", "loader error6"},
      {"banner size not a number", "<HEADER>\nHEADERVARS|3\nVERSION|1\nBANERVARS|4x\n", "loader error7"},
      {"alternative size empty", "<HEADER>\nHEADERVARS|3\nVERSION|1\nALTBANERVARS|\n", "loader error8"},
      {"version a word", header("one"), "loader error9"},
      {"version 00 reads as 0 but is not \"0\"", header("00"), "loader error9"},
      {"no version", "<HEADER>\nHEADERVARS|2\nICONVARS|3\n", "loader error10"},
      {"icon line without a bar", header() + "<ICON>\nAPPID|x\nURL https://example.org/\nGFX|icon.png\n",
       "loader error11"},
      {"icon cut short, after a good one", header() + okIcon + "<ICON>\nAPPID|x\n", "loader error11", 1},
      {"icon without a picture", header() + "<ICON>\nAPPID|x\nURL|https://example.org/\nNOTE|y\n", "loader error12"},
      {"icon picture missing", header() + okIcon + icon("x", "missing.png"), "loader error12", 1},
      {"picture in a sub-folder", header() + icon("x", "sub/icon.png"), "loader error12"},
      {"picture above the package", header() + icon("x", "../icon.png"), "loader error12"},
      {"picture by absolute path", header() + icon("x", package + "/icon.png"), "loader error12"},
      {"picture name with a backslash", header() + icon("x", "sub\\icon.png"), "loader error12"},
      {"picture name \"..\"", header() + icon("x", ".."), "loader error12"},
      {"banner line without a bar", header() + "<BANER>\nAPPID|x\nURL|https://example.org/\nGFX baner.png\nSHOWIFBUY|1\n",
       "loader error13"},
      {"SHOWIFBUY a word", header() + baner("x", "baner.png", "yes"), "loader error14"},
      {"banner picture missing", header() + baner("x", "missing.png", "1"), "loader error15"},
      {"alternative line without a bar", header() + ownBaner + "<ALTBANER>\nAPPID|x\nURL|https://example.org/\nGFX alt.png\n",
       "loader error16"},
      {"alternative without a picture", header() + ownBaner + altBaner("x", ""), "loader error17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case's index is removed first, so "no file" really finds none.
    fs::remove(package + "/launcher.dat");
    if (c.text != "-") writePackage(c.text);
    const std::string log = init();
    EXPECT_EQ(faultLines(log), std::vector<std::string>{c.message});
    // Whatever step fails, version falls back to 0, corrupted is 1 and loading is 0.
    EXPECT_EQ(launcher().version, 0);
    EXPECT_EQ(launcher().corrupted, 1);
    EXPECT_EQ(launcher().loading, 0);
    EXPECT_EQ(launcher().icons.size(), c.iconsKept);
  }
  // A package that did not load is never shown.
  EXPECT_EQ(run([](int) {}), 0);
}

TEST_F(Launcher, AWellFormedPackageLoads) {
  struct Case {
    const char* what;
    std::string text;
    int version;
    size_t icons;
  };
  // Version "0" and negative versions load. HEADERVARS|4 counts HEADERVARS, AUTHOR, VERSION and
  // ICONVARS, and "hello", "|" and a GFX line outside any block are passed over. With no ICONVARS,
  // the icon blocks are skipped, and an icon block whose three lines are APPID, GFX and SIZE still
  // loads.
  const Case cases[] = {
      {"version 0", header("0"), 0, 0},
      {"negative version", header("-3"), -3, 0},
      {"other header keys and stray lines", "<HEADER>\nHEADERVARS|4\nAUTHOR|team\nVERSION|9\nICONVARS|3\n" +
           std::string("hello\n|\n") + icons(2) + "\nGFX|nothing.png\n", 9, 2},
      {"a block whose size the header does not give is not read",
       "<HEADER>\nHEADERVARS|2\nVERSION|4\n" + icons(2), 4, 0},
      {"keys inside a block other than its own", header() + "<ICON>\nAPPID|a\nGFX|icon.png\nSIZE|big\n", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writePackage(c.text);
    const std::string log = init();
    // The log is printed on failure to show the unexpected fault line.
    EXPECT_TRUE(faultLines(log).empty()) << log;
    EXPECT_EQ(launcher().version, c.version);
    EXPECT_EQ(launcher().corrupted, 0);
    EXPECT_EQ(launcher().icons.size(), c.icons);
  }
}

TEST_F(Launcher, TheShippedPackageLoadsWithNoGames) {
  // The real index shipped with the game is placed under the content root. With the data folder's
  // launcher removed, init() has only that one to use.
  const std::string shipped = harness::readFile(harness::gameFolder() + "/gfx/launcher/package/launcher.dat");
  ASSERT_FALSE(shipped.empty());
  harness::writeFile(root + "gfx/launcher/package/launcher.dat", shipped);
  fs::remove_all(data + "/launcher");
  const std::string log = init();
  EXPECT_TRUE(faultLines(log).empty()) << log;
  EXPECT_EQ(launcher().version, 1);
  EXPECT_EQ(launcher().corrupted, 0);
  EXPECT_TRUE(launcher().icons.empty());
  // No banner block, so the optional baner stays empty.
  EXPECT_FALSE(launcher().baner);
}

TEST_F(Launcher, TheShippedPackageIsCopiedOnceAndLocalLauncherReadsItInPlace) {
  fs::remove_all(data + "/launcher");
  const std::string shipped = root + "gfx/launcher/package/";
  // A shipped package with an icon picture and a subfolder, so the copy can be seen to take the
  // whole folder.
  harness::writeFile(shipped + "launcher.dat", header("1") + icon("other", "pic.png"));
  writePicture(shipped + "pic.png", 100, 100, kIcon);
  harness::writeFile(shipped + "more/notes.txt", "kept");

  // The data folder has no package yet, so this start copies the shipped folder into it,
  // subfolders included, and reads the copy.
  init();
  EXPECT_EQ(harness::readFile(package + "/launcher.dat"), harness::readFile(shipped + "launcher.dat"));
  EXPECT_EQ(harness::readFile(package + "/pic.png"), harness::readFile(shipped + "pic.png"));
  EXPECT_EQ(harness::readFile(package + "/more/notes.txt"), "kept");
  EXPECT_EQ(launcher().version, 1);
  EXPECT_EQ(launcher().icons.size(), 1u);

  // A package installed since stays: the shipped one is not copied over it again.
  writePackage(header("7"));
  init();
  EXPECT_EQ(launcher().version, 7);
  EXPECT_EQ(harness::readFile(package + "/launcher.dat"), header("7"));

  // With localLauncher.txt in the content root, init() logs "Local launcher" and reads the shipped
  // package where it lies, so the version is 1 again.
  harness::writeFile(root + "localLauncher.txt", "");
  const std::string log = init();
  EXPECT_NE(log.find("Local launcher\n"), std::string::npos) << log;
  EXPECT_EQ(launcher().version, 1);
  EXPECT_EQ(launcher().icons.size(), 1u);
  EXPECT_EQ(launcher().packageFolder(), package) << "updates still go to the data folder";
}

TEST_F(Launcher, AnIconOfThisGameIsLeftOutAndTheRowClosesUp) {
  writePackage(header() + icon("first", "icon.png", "https://example.org/a?utm_source=$UTMSOURCE$&ref=$UTMSOURCE$") +
               icon(kAppId, "icon.png", "https://example.org/self") + icon("third", "icon.png", "http://example.org/c") +
               icon("fourth", "icon.png", "file:///etc/passwd"));
  // Four icons are given and the one with kAppId is dropped. The other three are numbered 0, 1 and
  // 2 in nr, and iconsX is 662, the value for a three-icon row.
  init();
  TLauncher& l = launcher();
  ASSERT_EQ(l.icons.size(), 3u);
  const char* ids[] = {"first", "third", "fourth"};
  // Each $UTMSOURCE$ becomes kAppId and an http address stays as it is; a file address is cleared
  // to "".
  const char* urls[] = {"https://example.org/a?utm_source=tarnwick&ref=tarnwick", "http://example.org/c", ""};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(l.icons[k].appId, ids[k]);
    EXPECT_EQ(l.icons[k].nr, k);
    EXPECT_EQ(l.icons[k].url, urls[k]) << "only web addresses are kept";
    // The 100 x 100 icon hangs from the middle of its top edge, so an icon's x is its centre and
    // its y is its top.
    EXPECT_EQ(l.icons[k].gfx->handle_x, 50);
    EXPECT_EQ(l.icons[k].gfx->handle_y, 0);
  }
  EXPECT_EQ(l.iconsX, 662);
}

TEST_F(Launcher, TheBannerShownFollowsItsProductAndShowIfBuy) {
  struct Case {
    const char* what;
    std::string blocks;
    std::string shown;  // the url of the banner shown, "" for none
  };
  // An own banner with SHOWIFBUY 0 gives way to the alternative, and with 1 it stays. An
  // alternative naming missing.png ahead of the own banner raises no fault, so its picture is
  // never loaded, and no banner is left. Another game's banner shows, and the last banner read
  // wins.
  const Case cases[] = {
      {"own banner with SHOWIFBUY 0 gives way to the alternative",
       baner(kAppId, "baner.png", "0", "https://example.org/own") + altBaner("x", "alt.png"), "https://example.org/alt"},
      {"own banner with SHOWIFBUY 1 stays", baner(kAppId, "baner.png", "1", "https://example.org/own") + altBaner("x", "alt.png"),
       "https://example.org/own"},
      {"an alternative before the mark is skipped line by line",
       altBaner("x", "missing.png") + baner(kAppId, "baner.png", "0", "https://example.org/own"), ""},
      {"another game's banner with SHOWIFBUY 0 shows", baner("other", "baner.png", "0", "https://example.org/other"),
       "https://example.org/other"},
      {"a later banner replaces an earlier one",
       baner("one", "baner.png", "1", "https://example.org/one") + baner("two", "alt.png", "1", "https://example.org/two"),
       "https://example.org/two"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writePackage(header() + c.blocks);
    init();
    TLauncher& l = launcher();
    EXPECT_EQ(l.corrupted, 0);
    ASSERT_EQ(l.baner.has_value(), !c.shown.empty());
    if (!l.baner) continue;
    EXPECT_EQ(l.baner->url, c.shown);
    // Whichever block it came from, the 400 x 100 banner is centred at (512, 670), with its handle
    // at its centre (200, 50).
    EXPECT_EQ(l.baner->x, 512);
    EXPECT_EQ(l.baner->y, 670);
    EXPECT_EQ(l.baner->gfx->handle_x, 200);
    EXPECT_EQ(l.baner->gfx->handle_y, 50);
  }
}

TEST_F(Launcher, AShortRowStandsCentredAndAFullOneStartsAtTheLeft) {
  struct Case {
    int n;
    int iconsX;
    std::vector<float> centres;  // the first ones
  };
  // Up to five icons, iconsX = 512 + 75 × (5 − n) and the first centre is iconsX − 300, with
  // centres 150 apart. For n = 3 that gives 662, then 362, 512 and 662. From five icons on, iconsX
  // stays 512.
  const Case cases[] = {
      {1, 812, {512}},
      {2, 737, {437, 587}},
      {3, 662, {362, 512, 662}},
      {4, 587, {287, 437, 587, 737}},
      {5, 512, {212, 362, 512, 662, 812}},
      {12, 512, {212, 362, 512, 662, 812, 962}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    loadRow(c.n);
    TLauncher& l = launcher();
    EXPECT_EQ(l.iconsX, c.iconsX);
    // update() places the icons from iconsX and tx; their x is checked only after it.
    l.update();
    for (size_t k = 0; k < c.centres.size(); ++k) {
      EXPECT_EQ(l.icons[k].x, c.centres[k]) << "icon " << k;
      EXPECT_EQ(l.icons[k].y, 90);
    }
    // The arrows were placed for the full row, beside it.
    EXPECT_EQ(l.bLeft.x, 132 - 20);
    // 132 and 892 lie 80 beyond 212 and 812, the outer centres of five icons, and each arrow moves
    // out by half its 40-pixel width.
    EXPECT_EQ(l.bRight.x, 892 + 20);
    EXPECT_EQ(l.bLeft.y, 140);
    EXPECT_EQ(l.bPlay.x, 512);
    EXPECT_EQ(l.bPlay.y, 500);
  }
}

TEST_F(Launcher, TheIconWindowHasBothEdgesInside) {
  struct Case {
    int n;
    float x;
    bool inside;
  };
  // The window is iconsX ± 350 with both edges inside: 512 ± 350 gives 162 to 862 for twelve
  // icons, and 662 ± 350 gives 312 to 1012 for three.
  const Case cases[] = {
      {12, 161, false}, {12, 162, true}, {12, 862, true}, {12, 863, false},
      {3, 311, false},  {3, 312, true},  {3, 1012, true}, {3, 1013, false},
  };
  for (const Case& c : cases) {
    loadRow(c.n);
    EXPECT_EQ(launcher().xInViewPort(c.x), c.inside) << c.n << " icons, x " << c.x;
  }
}

TEST_F(Launcher, ARowLongerThanTheWindowSlidesAPageAtATimeWithinItsEnds) {
  struct Case {
    int n;
    std::string moves;          // R right, L left, each let come to rest
    std::vector<float> stops;  // dTx after each
  };
  // Each slide moves dTx by 750, five icons of 150, kept within 0 and (n − 5) × 150. Twelve icons
  // cap at 1050, so R R R gives 750, 1050, 1050 and L L L gives 300, 0, 0. Six icons cap at 150,
  // and five cannot move.
  const Case cases[] = {
      {12, "RRRLLL", {750, 1050, 1050, 300, 0, 0}},
      {6, "RRL", {150, 150, 0}},
      {5, "RL", {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    loadRow(c.n);
    TLauncher& l = launcher();
    l.prepare();
    for (size_t i = 0; i < c.moves.size(); ++i) {
      if (c.moves[i] == 'R') l.slideRight();
      else l.slideLeft();
      EXPECT_EQ(l.dTx, c.stops[i]) << "move " << i;
      // Under way, a further slide waits for the row to rest.
      const float target = l.dTx;
      // While the row still moves, both slides must leave the target where it is.
      if (l.tx != l.dTx) {
        l.slideRight();
        l.slideLeft();
        EXPECT_EQ(l.dTx, target);
      }
      // Up to 40 updates let the row come to rest, and it must end exactly on dTx.
      for (int f = 0; f < 40 && l.tx != l.dTx; ++f) l.update();
      EXPECT_EQ(l.tx, l.dTx);
    }
  }
}

TEST_F(Launcher, TheArrowsStandAndAnswerOnlyWhenTheRowIsLongerThanTheWindow) {
  for (const int n : {5, 6}) {
    SCOPED_TRACE(n);
    const bool arrows = n > 5;
    loadRow(n);
    TLauncher& l = launcher();
    l.prepare();
    // With the fade at 0 nothing covers the frame, so the arrows' colour reads true.
    l.fade = 0;
    cls();
    l.draw();
    const TPixmap frame = harness::frame();
    // Five icons fit in the window, so no arrow is drawn and the background shows at (112, 140)
    // and (912, 140).
    EXPECT_TRUE(shows(frame, 112, 140, arrows ? kArrow : kBack));
    EXPECT_TRUE(shows(frame, 912, 140, arrows ? kArrow : kBack));
    // A click on the right arrow: with six icons it is hovered and the row moves one step of 150;
    // with five nothing happens.
    click(912, 140);
    mouse->update();
    l.update();
    EXPECT_EQ(l.bRight.over, arrows ? 1 : 0);
    EXPECT_EQ(l.dTx, arrows ? 150 : 0);
    // Moves the mouse off the arrow so the next pass does not start over it.
    injectMouseMove(0, 0);
  }
}

TEST_F(Launcher, DrawsTheRowInsideItsWindowLitWhenOverAndUnderTheFade) {
  struct Probe {
    int x, y;
    Rgb c;
  };
  struct Case {
    const char* what;
    int n;
    float tx = 0;
    float fade = 0;
    float per0 = 0;
    std::vector<Probe> probes;
  };
  // The highlight adds per times the picture's colour, clamped to 255. With per 0.3, red 200 + 60
  // tops out at 255 and green and blue 60 become 78.
  const Rgb litIcon{255, 60 + 18, 60 + 18};
  // With tx at 75 the window from 162 to 862 cuts the row, so 120 and 875 show background while
  // 170 and 850 show icon.
  const Case cases[] = {
      {"a full row: the heading at 160, the play button", 12, 0, 0, 0,
       {{212, 140, kIcon}, {170, 50, kMore}, {512, 500, kPlay}, {512, 670, kBack}}},
      {"half-way through a slide the row is cut at the window's edges", 12, 75, 0, 0,
       {{120, 100, kBack}, {170, 100, kIcon}, {850, 100, kIcon}, {875, 100, kBack}}},
      {"a short row: its heading over its first icon", 3, 0, 0, 0, {{320, 50, kMore}, {305, 50, kBack}, {362, 140, kIcon}}},
      {"the highlight adds to the picture", 3, 0, 0, 0.3f, {{362, 140, litIcon}, {512, 140, kIcon}}},
      {"faded out: all black", 3, 0, 1, 0, {{362, 140, kBlack}, {512, 500, kBlack}, {10, 10, kBlack}}},
      {"no games: no heading", 0, 0, 0, 0, {{170, 50, kBack}, {320, 50, kBack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loadRow(c.n);
    TLauncher& l = launcher();
    // tx and dTx are set equal so the row stands still at that offset, and updateIconPosition
    // places each icon from it.
    l.tx = l.dTx = c.tx;
    l.fade = c.fade;
    for (TLauncherIcon& i : l.icons) l.updateIconPosition(i);
    // per is set after the icons are placed and only on the first icon, to light that one alone.
    if (c.per0 > 0) l.icons[0].per = c.per0;
    cls();
    l.draw();
    const TPixmap frame = harness::frame();
    for (const Probe& p : c.probes) EXPECT_TRUE(shows(frame, p.x, p.y, p.c));
    // The row is clipped through the viewport while it is drawn; afterwards the viewport must
    // cover the whole screen again.
    int vx = 0, vy = 0, vw = 0, vh = 0;
    getViewport(vx, vy, vw, vh);
    EXPECT_EQ(vw, 1024) << "the full viewport is back";
  }
}

TEST_F(Launcher, TheScreenOpensTheGamesItShowsAndFadesToBlackAfterPlay) {
  writePackage(header() + icons(3) + baner("other", "baner.png", "1", "https://example.org/baner"));
  init();
  TLauncher& l = launcher();
  float litWhileHeld = 0;
  float lastFade = 1;
  bool fadeBackAfterPlay = false;
  // The middle icon is held from frame 25 to 35, the banner at (512, 670) is clicked at 40, an
  // empty corner at 45 and play at 50.
  const int frames = run([&](int frame) {
    // The middle icon held for ten frames opens once.
    if (frame == 25) {
      injectMouseMove(512, 140);
      injectMouseButton(1, true);
    }
    // The highlight is read on the last frame the button is still down.
    if (frame == 34) litWhileHeld = l.icons[1].per;
    if (frame == 35) injectMouseButton(1, false);
    if (frame == 40) click(512, 670);
    if (frame == 45) click(20, 20);
    if (frame == 50) click(512, 500);
    // After play, the fade may only rise; any frame whose fade falls below the one before counts
    // as a fade back.
    if (frame > 51) fadeBackAfterPlay = fadeBackAfterPlay || l.fade < lastFade;
    lastFade = l.fade;
  });
  // One entry for the icon held ten frames, one for the banner, none for the empty corner and none
  // for play.
  EXPECT_EQ(opened, (std::vector<std::string>{iconUrl(1), "https://example.org/baner"}));
  EXPECT_NEAR(litWhileHeld, 0.3f, 1e-4);
  EXPECT_FALSE(fadeBackAfterPlay);
  EXPECT_EQ(l.fade, 1);
  // Both the fade and its target end at 1, a black screen.
  EXPECT_EQ(l.dFade, 1);
  // Twenty frames of fading at 60 frames a second, give or take the first.
  EXPECT_GE(frames, 68);
  EXPECT_LE(frames, 72);
  // Leaving by play is not a request to quit.
  EXPECT_FALSE(appTerminatePending());
}

TEST_F(Launcher, ArrowClicksSlideTheRowAndIconsOpenOnlyAtRest) {
  loadRow(12);
  TLauncher& l = launcher();
  // The right arrow at 25 starts a 750 slide, so the click at 28 lands mid-slide. At 50 the row is
  // at rest and (212, 140) holds icon 5, since 750 / 150 = 5 places. Left at 55 slides back, 58 is
  // again mid-slide, 80 opens icon 0 and 85 presses play.
  const int frames = run([&](int frame) {
    if (frame == 25) click(912, 140);
    // Still sliding: the icon passing under the mouse is not open to clicks.
    if (frame == 28) click(212, 140);
    if (frame == 50) click(212, 140);
    if (frame == 55) click(112, 140);
    if (frame == 58) click(212, 140);
    if (frame == 80) click(212, 140);
    if (frame == 85) click(512, 500);
  });
  EXPECT_EQ(opened, (std::vector<std::string>{iconUrl(5), iconUrl(0)}));
  EXPECT_EQ(l.dTx, 0);
  EXPECT_LT(frames, 120);
}

TEST_F(Launcher, AClosingWindowEndsTheScreenAndTheRequestIsHandedOn) {
  loadRow(3);
  const int frames = run([](int frame) {
    // A window close at frame 5 ends mainLoop before the fade is done and leaves the quit pending
    // for the game.
    if (frame == 5) injectQuit();
  });
  EXPECT_EQ(frames, 5);
  EXPECT_LT(launcher().fade, 1);
  EXPECT_TRUE(appTerminatePending());
  // appTerminate() reports the pending request and clears it.
  EXPECT_TRUE(appTerminate());
  EXPECT_FALSE(appTerminatePending());
}

TEST_F(Launcher, TheScreenIsSkippedWhenItCannotOrMustNotShow) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"noLauncher.txt", [this] { harness::writeFile(root + "noLauncher.txt", ""); }},
      {"a package that did not load", [this] { writePackage(header() + icon("x", "missing.png")); }},
      {"no play button to leave by", [this] { fs::remove(root + "gfx/launcher/play.png"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a package that loads, a play picture and no noLauncher.txt; then
    // arrange() takes one of them away.
    writePackage(header() + icons(3));
    writePicture(root + "gfx/launcher/play.png", 200, 80, kPlay);
    fs::remove(root + "noLauncher.txt");
    c.arrange();
    init();
    // No frame at all: mainLoop returned without drawing.
    EXPECT_EQ(run([](int) {}), 0);
  }
}

TEST_F(Launcher, MissingScreenPicturesNeitherCrashNorStopTheRow) {
  for (const char* name : {"left.png", "right.png", "moreGames.png", "background.jpg"})
    fs::remove(root + "gfx/launcher/" + name);
  loadRow(12);
  TLauncher& l = launcher();
  // The left arrow has no picture, so its gfx is empty and its x stays 132, without the half-width
  // shift.
  EXPECT_FALSE(l.bLeft.gfx);
  EXPECT_EQ(l.bLeft.x, 132);
  const int frames = run([](int frame) {
    // A click where the left arrow would stand, then play to leave.
    if (frame == 25) click(132, 140);
    if (frame == 30) click(512, 500);
  });
  EXPECT_EQ(l.dTx, 0) << "an arrow without a picture is never clicked";
  EXPECT_LT(frames, 60);
}

// With "noLauncher.txt" the screen stays away, yet the update still asks the service, for
// the version that was read. The update thread starts once per process: this is its test.
TEST_F(Launcher, WithNoLauncherTheUpdateStillAsksTheServiceForTheVersionRead) {
  harness::HttpServer server;
  constexpr const char* kService = "/launcher_orvantawww/launcher.php";
  // The service has nothing newer than version 5; asked for an older one, it would send the
  // client on to a package that does not unpack.
  server.answer(harness::httpAnswer(200, "OrvantaLauncherPackage|5|" + server.url("/package.zip") + "\r\n"));
  // services.dat under the content root gives the launcher service's address, here on the local
  // server.
  harness::writeFile(root + "data/services.dat", "services\n{\n\tlauncher = \"" + server.url(kService) + "\"\n}\n");
  harness::writeFile(root + "noLauncher.txt", "");
  writePackage(header("5") + icons(2));
  init();
  ASSERT_EQ(launcher().version, 5);
  int frames = 0;
  // Counts frames, to show that showAndUpdate draws none when noLauncher.txt is present.
  frameObserver() = [&] { ++frames; };
  launcher().showAndUpdate();
  frameObserver() = nullptr;
  EXPECT_EQ(frames, 0);

  TLauncherUpdate& update = launcherUpdate();
  const auto start = std::chrono::steady_clock::now();
  // Polls every 10 ms until the update thread ends, for at most 20 seconds.
  while (update.running() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(update.stop(0));
  EXPECT_EQ(update.state(), TLauncherUpdate::State::UpToDate);
  const std::vector<std::string> requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  // The request line is the text up to the first CR: method, path and HTTP version.
  const std::string requestLine = requests[0].substr(0, requests[0].find('\r'));
  EXPECT_EQ(requestLine.rfind("POST ", 0), 0u) << requestLine;
  EXPECT_NE(requestLine.find(std::string(kService) + " HTTP/"), std::string::npos) << requestLine;
}

// ---- the package's pictures: what a start may cost ----------------------------------------

TEST_F(Launcher, EachPackagePictureIsDecodedOnceHoweverManyBlocksNameIt) {
  const std::uint64_t screen = screenPixels();
  // Forty icons and two banners, all naming icon.png.
  writePackage(header() + icons(40) + baner("other", "icon.png", "1") + baner("more", "icon.png", "1"));
  const std::uint64_t decoded = pixelsOfInit();
  TLauncher& l = launcher();
  ASSERT_EQ(l.corrupted, 0);
  ASSERT_EQ(l.icons.size(), 40u);
  EXPECT_EQ(decoded, screen + 100 * 100) << "one decode of icon.png for forty icons and two banners";
  // Every icon holds the same image as the first.
  for (const TLauncherIcon& i : l.icons) EXPECT_EQ(i.gfx, l.icons[0].gfx);
  ASSERT_TRUE(l.baner);
  // The banner shares the pixels, not the image: its handle is its centre.
  EXPECT_NE(l.baner->gfx, l.icons[0].gfx);
  EXPECT_EQ(l.icons[0].gfx->handle_y, 0);
  EXPECT_EQ(l.baner->gfx->handle_x, 50);
  EXPECT_EQ(l.baner->gfx->handle_y, 50);
}

// A picture larger than the place it is shown in is refused from its header, before a
// pixel of it is decoded, and the package with it.
TEST_F(Launcher, APictureLargerThanItsPlaceIsRefusedBeforeDecoding) {
  const std::uint64_t screen = screenPixels();
  struct Case {
    const char* what;
    bool banner;
    int w, h;
    bool jpeg;
    bool fits;
  };
  // An icon may be 150 wide, one place in the row, and 678 tall, the 768-pixel screen less the
  // row's top at 90. A banner may be up to the full 1024 x 768. One pixel more either way is
  // refused, PNG or JPEG.
  const Case cases[] = {
      {"an icon as wide as its place in the row", false, 150, 678, false, true},
      {"an icon wider than its place", false, 151, 100, false, false},
      {"an icon taller than the screen below the row", false, 100, 679, false, false},
      {"a JPEG icon wider than its place", false, 151, 100, true, false},
      {"a banner as large as the screen", true, 1024, 768, false, true},
      {"a banner wider than the screen", true, 1025, 100, false, false},
      {"a JPEG banner taller than the screen", true, 100, 769, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = c.jpeg ? "pic.jpg" : "pic.png";
    // Both names are removed so that only this case's picture is in the package.
    fs::remove(package + "/pic.jpg");
    fs::remove(package + "/pic.png");
    if (c.jpeg) ASSERT_TRUE(harness::writeJpeg(package + "/" + name, flat(c.w, c.h, kIcon)));
    else writePicture(package + "/" + name, c.w, c.h, kIcon);
    writePackage(header() + (c.banner ? baner("other", name, "1") : icon("other", name)));
    std::string log;
    const std::uint64_t decoded = pixelsOfInit(&log);
    EXPECT_EQ(launcher().corrupted, c.fits ? 0 : 1) << log;
    if (c.fits) {
      // A picture that fits is decoded once, adding w × h pixels to the baseline.
      EXPECT_EQ(decoded, screen + static_cast<std::uint64_t>(c.w) * c.h);
    } else {
      EXPECT_EQ(decoded, screen) << "the refused picture is never decoded";
      EXPECT_NE(log.find("larger than"), std::string::npos) << log;
      EXPECT_EQ(launcher().version, 0) << "the next check fetches the package again";
    }
  }
}

TEST_F(Launcher, APackageWhosePicturesComeToMoreThanTheCapIsRefusedWhole) {
  const std::uint64_t screen = screenPixels();
  constexpr std::uint64_t kBanner = 1024 * 768;
  // One banner more than the cap holds whole, so the set always passes kMaxPackagePixels; for a
  // cap of two and a half banners, three are written.
  const int banners = static_cast<int>(TLauncher::kMaxPackagePixels / kBanner) + 1;
  std::string text = header();
  for (int k = 0; k < banners; ++k) {
    writePicture(package + "/banner-" + std::to_string(k) + ".png", 1024, 768, kBaner);
    text += baner("other", "banner-" + std::to_string(k) + ".png", "1");
  }
  writePackage(text);
  std::string log;
  const std::uint64_t decoded = pixelsOfInit(&log);
  EXPECT_EQ(launcher().corrupted, 1);
  EXPECT_EQ(launcher().version, 0);
  EXPECT_NE(log.find("the package is refused"), std::string::npos) << log;
  // Pictures decoded before the sum passed the cap are allowed, up to the cap itself.
  EXPECT_LE(decoded - screen, TLauncher::kMaxPackagePixels) << "nothing past the cap is decoded";
  EXPECT_EQ(run([](int) {}), 0) << "the game goes on without the screen";
}

// The bomb as a service could send it: a package of a few kilobytes, one 4096 x 4096
// picture of one colour named by forty icons. It installs, and the next start refuses it
// without decoding it and goes on as before.
TEST_F(Launcher, APictureBombFromTheServiceIsRefusedWithoutDecodingIt) {
  const std::uint64_t screen = screenPixels();
  const std::string work = harness::makeTempFolder("launcher-bomb");
  ASSERT_TRUE(savePixmapPNG(flat(4096, 4096, kIcon), work + "/bomb.png"));
  std::string text = header("2");
  for (int k = 0; k < 40; ++k) text += icon("game-" + std::to_string(k), "bomb.png");
  // The zip holds the index naming bomb.png forty times and the picture once.
  ASSERT_TRUE(harness::writeZip(work + "/package.zip",
                                {{"launcher.dat", text}, {"bomb.png", harness::readFile(work + "/bomb.png")}}));
  harness::HttpServer server;
  // The service offers version 2 at the zip's address, and the zip is served there.
  server.answerPath("/launcher_orvantawww/launcher.php",
                    harness::httpAnswer(200, "OrvantaLauncherPackage|2|" + server.url("/files/package.zip") + "\r\n"));
  server.answerPath("/files/package.zip", harness::httpAnswer(200, harness::readFile(work + "/package.zip")));
  // A TLauncherUpdate of its own, not the process-wide launcherUpdate(), with the service address
  // set on it directly.
  TLauncherUpdate update;
  update.serviceUrl = server.url("/launcher_orvantawww/launcher.php");
  // The update's log is captured and thrown away.
  testing::internal::CaptureStderr();
  // Starting as version 1, older than the 2 offered, so the client downloads the zip and unpacks
  // it into the package folder.
  update.start(1, package);
  const auto start = std::chrono::steady_clock::now();
  while (update.running() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(update.stop(0));
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(update.state(), TLauncherUpdate::State::Installed);
  // The installed index is byte for byte the one zipped.
  ASSERT_EQ(harness::readFile(package + "/launcher.dat"), text);

  std::string log;
  const std::uint64_t decoded = pixelsOfInit(&log);
  EXPECT_EQ(decoded, screen) << "the bomb is never decoded";
  // The log gives the picture's name and the size read from its header.
  EXPECT_NE(log.find("bomb.png is 4096 x 4096, larger than"), std::string::npos) << log;
  EXPECT_EQ(launcher().corrupted, 1);
  EXPECT_EQ(launcher().version, 0) << "the next check fetches a package again";
  EXPECT_EQ(run([](int) {}), 0) << "the game goes on without the screen";
}

}  // namespace
