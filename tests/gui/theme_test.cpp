// Themes: pieces read from a theme file relative to its folder, windows drawn from them at
// any size, themes found across GUI files, and the game's own theme.

#include "gui/theme.h"

#include <gtest/gtest.h>

#include <string>

#include "core/virtual_display.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "gui/gui.h"
#include "gui/text.h"
#include "gui/window.h"
#include "support/harness.h"

namespace {

// One window piece for the fixture: the key it is listed under in the theme's OKNO block, its file
// name under deco/pieces, its size in pixels and the single opaque colour it is filled with.
struct Piece {
  const char* key;
  const char* file;
  int w, h;
  unsigned char r, g, b;
};

// Every window piece its own colour: corners 10 x 10, edges 10 thick and 4 long, centre 4.
const Piece kPieces[] = {
    {"leftUp", "lu.png", 10, 10, 255, 0, 0},     {"Up", "u.png", 4, 10, 0, 255, 0},
    {"rightUp", "ru.png", 10, 10, 0, 0, 255},    {"right", "r.png", 10, 4, 255, 255, 0},
    {"rightdown", "rd.png", 10, 10, 255, 0, 255}, {"down", "d.png", 4, 10, 0, 255, 255},
    {"leftdown", "ld.png", 10, 10, 255, 255, 255}, {"left", "l.png", 10, 4, 255, 128, 0},
    {"srodek", "c.png", 4, 4, 128, 128, 128},
};

// Each test gets a fresh temporary folder holding deco/theme.txt and nine solid-colour pieces, so
// any sampled pixel of a drawn frame can be traced by its colour alone to the piece that drew it.
class Themes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    // The checks read frame pixels at the same coordinates that were passed to drawWindow, which
    // relies on the virtual display matching the 1024 x 768 test window.
    setVirtualDisplay(1024, 768, 2);
    folder = harness::makeTempFolder("themes");
    createFolder(folder + "/deco/pieces");
    std::string okno;
    for (const Piece& p : kPieces) {
      TPixmap pix(p.w, p.h);
      // Pixels are four bytes each, RGBA; alpha 255 keeps the colour exact when drawn with alpha
      // blending.
      for (size_t i = 0; i < pix.pixels.size(); i += 4) {
        pix.pixels[i] = p.r;
        pix.pixels[i + 1] = p.g;
        pix.pixels[i + 2] = p.b;
        pix.pixels[i + 3] = 255;
      }
      ASSERT_TRUE(savePixmapPNG(pix, folder + "/deco/pieces/" + p.file));
      // Piece paths are written relative to the theme file's own folder (deco/), not to the
      // working folder, so the loader must resolve them against the theme's location.
      okno += std::string("\t\t") + p.key + " = \"pieces/" + p.file + "\"\n";
    }
    // BELKA gets only the 4 x 4 centre piece and a text colour of 1, 2, 3, which the first test
    // reads back as barHeight 4 and green 2.
    harness::writeFile(folder + "/deco/theme.txt",
                       "TEMAT {\n\tOKNO {\n" + okno +
                           "\t}\n\tBELKA {\n\t\tsrodek = \"pieces/c.png\"\n"
                           "\t\ttextRGB = 1, 2, 3\n\t}\n}\n");
  }

  // The colour drawn at (x, y).
  static std::string at(const TPixmap& shot, int x, int y) {
    // Only the colour channels are returned; alpha is left out.
    const unsigned char* p = shot.at(x, y);
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
  }

  std::string folder;
};

TEST_F(Themes, WindowFrameAtTwoSizes) {
  // The working folder is compared before and after the load, so resolving pieces against the
  // theme's folder must not leave the process in a different directory.
  const std::string before = currentDir();
  const ThemePtr theme = loadTheme("Deco", folder + "/deco/theme.txt");
  EXPECT_EQ(currentDir(), before) << "loading a theme leaves the working folder as it was";
  // The name "Deco" is stored upper-cased as the theme's id.
  EXPECT_EQ(theme->id, "DECO");
  EXPECT_EQ(theme->barHeight, 4);
  EXPECT_EQ(theme->textRGB->g, 2);
  EXPECT_EQ(lastTheme(), theme);
  for (const ImagePtr& piece : theme->oknoImg) ASSERT_NE(piece, nullptr);

  struct Size {
    int x, y, w, h;
  };
  // The small window is barely wider than its two 10-px corners; the large one stretches every
  // edge and the centre many times over.
  for (const Size s : {Size{100, 100, 60, 40}, Size{300, 200, 300, 180}}) {
    SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
    // A black clear makes any undrawn pixel read "0,0,0", which the outside checks rely on.
    setClsColor(0, 0, 0);
    setBlend(BLEND_ALPHA);
    cls();
    theme->drawWindow(static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.w),
                      static_cast<float>(s.h));
    const TPixmap shot = harness::frame();
    // r and b are the first column and row past the window. For 60 x 40 at (100, 100): r = 160, b
    // = 140, mx = 130, my = 120, so the right-up sample is (157, 102), inside the 10-px corner.
    const int r = s.x + s.w, b = s.y + s.h, mx = s.x + s.w / 2, my = s.y + s.h / 2;
    EXPECT_EQ(at(shot, s.x + 2, s.y + 2), "255,0,0") << "left-up";
    EXPECT_EQ(at(shot, r - 3, s.y + 2), "0,0,255") << "right-up";
    EXPECT_EQ(at(shot, r - 3, b - 3), "255,0,255") << "right-down";
    EXPECT_EQ(at(shot, s.x + 2, b - 3), "255,255,255") << "left-down";
    EXPECT_EQ(at(shot, mx, s.y + 2), "0,255,0") << "top edge";
    EXPECT_EQ(at(shot, r - 3, my), "255,255,0") << "right edge";
    EXPECT_EQ(at(shot, mx, b - 3), "0,255,255") << "bottom edge";
    EXPECT_EQ(at(shot, s.x + 2, my), "255,128,0") << "left edge";
    EXPECT_EQ(at(shot, mx, my), "128,128,128") << "centre";
    // s.x + 11 is the first column past the 10-wide left corner, and r - 11 the last column before
    // the right corner, so the centre must span exactly the gap between the corners.
    EXPECT_EQ(at(shot, s.x + 11, s.y + 11), "128,128,128") << "centre starts past the corner";
    EXPECT_EQ(at(shot, r - 11, b - 11), "128,128,128") << "centre reaches the far corner";
    // r + 1 and b + 1 lie just past the window, and s.x - 2 just before it; none of them may be
    // painted.
    EXPECT_EQ(at(shot, s.x - 2, s.y - 2), "0,0,0") << "nothing outside";
    EXPECT_EQ(at(shot, r + 1, b + 1), "0,0,0") << "nothing outside";
  }

  // A window exactly as wide as its two corners has no top edge to stretch.
  const TWindowScales tight = theme->windowScales(20, 40);
  // Width 20 leaves nothing between the two 10-px corners, so the top edge scale is 0; height 40
  // leaves 20, spanned by 4-px edge pieces at scale 5.
  EXPECT_EQ(tight.skala[0], 0);
  EXPECT_FLOAT_EQ(tight.skala[1], 5);  // (40 - 20) / 4
  // incX and decY are the corner width and height that offset the edges and the centre from the
  // window's sides.
  EXPECT_EQ(tight.incX, 10);
  EXPECT_EQ(tight.decY, 10);
}

TEST_F(Themes, FoundAcrossGuiFilesIgnoringCase) {
  // a.gui names its theme URL relative to its own folder, and b.gui, one folder up, refers to it
  // in different letter case.
  harness::writeFile(folder + "/deco/a.gui", "THEME sharedLook { URL = theme.txt }\n");
  harness::writeFile(folder + "/b.gui", "WINDOW w { POSITION = \"10 10 100 80\" THEME = SHAREDLOOK }\n");
  const GuiPtr a = loadGui(folder + "/deco/a.gui");
  ASSERT_EQ(a->_themes.size(), 1u);
  // Another theme loaded later must not be the one the window gets.
  loadTheme("other", folder + "/deco/theme.txt");
  const GuiPtr b = loadGui(folder + "/b.gui");
  const auto w = b->get<TWindow>("w");
  ASSERT_NE(w, nullptr);
  // The window resolves SHAREDLOOK by name among the loaded GUI themes, not to lastTheme(), which
  // at this point is "other".
  EXPECT_EQ(w->theme, a->_themes[0]);
  // Lookup ignores case; an unknown name gives null rather than a fallback.
  EXPECT_EQ(findTheme("sharedlook"), a->_themes[0]);
  EXPECT_EQ(findTheme("no such theme"), nullptr);
}

TEST_F(Themes, MissingFileAndPiecesLeaveEmptySlots) {
  // half.txt sits in the temporary root, so its pieces are named with the deco/ prefix; gone.png
  // does not exist.
  harness::writeFile(folder + "/half.txt", "TEMAT {\n\tOKNO {\n\t\tleftUp = \"deco/pieces/lu.png\"\n"
                                           "\t\tUp = \"deco/pieces/gone.png\"\n\t}\n}\n");
  const ThemePtr half = loadTheme("half", folder + "/half.txt");
  EXPECT_NE(half->oknoImg[PIECE_LEFT_UP], nullptr);
  EXPECT_EQ(half->oknoImg[PIECE_UP], nullptr);
  // A missing theme file still yields a theme object, with all nine slots empty.
  const ThemePtr none = loadTheme("none", folder + "/nothing-here.txt");
  for (const ImagePtr& piece : none->oknoImg) EXPECT_EQ(piece, nullptr);
  // Drawing with empty slots draws what there is and nothing else.
  setClsColor(0, 0, 0);
  cls();
  // These calls must cope with null slots: they draw only the pieces present and must not fail on
  // the rest.
  half->drawWindow(50, 50, 100, 100);
  none->drawWindow(50, 50, 100, 100);
  none->drawBar(0, 0, 200, 1);
  none->drawMenuBox(0, 0, 100, 100);
  const TPixmap shot = harness::frame();
  // (52, 52) lies inside the 10 x 10 left-up piece placed at (50, 50); (100, 100) would be centre,
  // which neither theme has.
  EXPECT_EQ(at(shot, 52, 52), "255,0,0");
  EXPECT_EQ(at(shot, 100, 100), "0,0,0");
}

TEST_F(Themes, PiecesOutsideTheInstallationFolderAreNotRead) {
  // The theme sits in deco/inner/; its pieces exist, but only one is named from inside.
  createFolder(folder + "/deco/inner/pieces");
  // Only lu.png is copied into inner/pieces, so the one piece named from inside is the only one
  // that can load.
  harness::writeFile(folder + "/deco/inner/pieces/lu.png", harness::readFile(folder + "/deco/pieces/lu.png"));
  harness::writeFile(folder + "/deco/inner/theme.txt",
                     "TEMAT {\n\tOKNO {\n\t\tleftUp = \"pieces/lu.png\"\n"
                     "\t\tUp = \"../pieces/u.png\"\n"
                     "\t\trightUp = \"" + folder + "/deco/pieces/ru.png\"\n\t}\n}\n");
  // Stderr is captured so the refusal messages can be checked.
  testing::internal::CaptureStderr();
  const ThemePtr theme = loadTheme("inner", folder + "/deco/inner/theme.txt");
  const std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(theme->oknoImg[PIECE_LEFT_UP], nullptr);
  EXPECT_EQ(theme->oknoImg[PIECE_UP], nullptr);
  EXPECT_EQ(theme->oknoImg[PIECE_RIGHT_UP], nullptr);
  // A relative path that climbs out is reported with its section path, key and value.
  EXPECT_NE(messages.find("TEMAT::OKNO::Up = \"../pieces/u.png\" leads outside"), std::string::npos) << messages;
  // The absolute path is checked only by its key, since its text holds the temporary folder's
  // path.
  EXPECT_NE(messages.find("TEMAT::OKNO::rightUp"), std::string::npos) << messages;
}

TEST_F(Themes, TheGameThemeLoadsEveryPiece) {
  const std::string path = harness::gameFolder() + "/gfx/gui/window/temat1.txt";
  // Without the game's theme file the rest of this test has nothing to check.
  ASSERT_EQ(fileType(path), 1);
  const ThemePtr theme = loadTheme("temat1", path);
  for (const ImagePtr& piece : theme->oknoImg) EXPECT_NE(piece, nullptr);
  for (const ImagePtr& piece : theme->bar) EXPECT_NE(piece, nullptr);
  for (const ImagePtr& piece : theme->rect) EXPECT_NE(piece, nullptr);
  // The bar height follows the height of the first bar piece.
  EXPECT_EQ(theme->barHeight, imageHeight(theme->bar[0]));
  // The parchment body fills a window's middle at any size.
  setClsColor(0, 0, 0);
  setBlend(BLEND_ALPHA);
  cls();
  theme->drawWindow(100, 100, 400, 300);
  const TPixmap shot = harness::frame();
  // (300, 250) is the middle of the 400 x 300 window placed at (100, 100).
  const unsigned char* mid = shot.at(300, 250);
  EXPECT_GT(mid[0], 200);
  EXPECT_GT(mid[0], mid[2]) << "warm, not grey";
  EXPECT_EQ(at(shot, 50, 50), "0,0,0");
}

}  // namespace
