// The launcher's package update against a server of the test's own on 127.0.0.1: the
// freshness check, the download and the unpacking, every way they can fail, and stopping
// the thread mid-download. Built once more under ThreadSanitizer (tools/tsan.sh).

#include "extras/launcher_update.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "engine/http.h"
#include "support/harness.h"
#include "support/http_server.h"
#include "support/zip_writer.h"

namespace fs = std::filesystem;
using harness::HttpServer;

namespace {

// The launcher answers from the service path, and the package is served from the package path;
// requestsFor counts requests by matching these strings inside the logged request text.
constexpr const char* kService = "/launcher_orvantawww/launcher.php";
constexpr const char* kPackage = "/files/v2/package.zip";

// Every path below folder with its bytes ("/" for a folder).
std::map<std::string, std::string> everything(const std::string& folder) {
  // Keys are paths relative to folder with forward slashes, and folders map to "/". Comparing two
  // maps therefore catches added, removed or changed files alike.
  std::map<std::string, std::string> out;
  std::error_code ec;
  // If the folder is missing or unreadable, ec is set and the map stays empty or partial, with no
  // exception.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    out[fs::relative(it->path(), folder).generic_string()] = it->is_directory() ? "/" : harness::readFile(it->path().string());
  return out;
}

// A server, an update and a package folder of their own.
struct Rig {
  // Each Rig gets its own temporary work folder, and the package folder two levels below it. The
  // package folder is not created here, so a test that needs it makes it.
  Rig() {
    work = harness::makeTempFolder("launcher-update");
    folder = work + "/launcher/package";
    update.serviceUrl = server.url(kService);
    // The timeouts are short so that each failing case in the table ends well inside the 8-second
    // bound checked for it.
    update.connectTimeoutMs = 500;
    update.checkTimeoutMs = 1500;
    update.downloadTimeoutMs = 1500;
    update.retryPauseMs = 100;
  }

  std::string zipOf(const std::vector<harness::ZipEntry>& entries) {
    const std::string path = work + "/made.zip";
    EXPECT_TRUE(harness::writeZip(path, entries));
    return harness::readFile(path);
  }
  // The service answers one line ending in CRLF, with status 200.
  void serviceSays(const std::string& line) { server.answerPath(kService, harness::httpAnswer(200, line + "\r\n")); }
  void newerPackage(const std::string& zipBytes) {
    // The answer names version 2, which is newer than the local version 1 that run() passes to
    // start. So the update goes on to download from the package path.
    serviceSays(std::string("OrvantaLauncherPackage|2|") + server.url(kPackage));
    server.answerPath(kPackage, harness::httpAnswer(200, zipBytes));
  }
  // Runs the update for a local package of version 1 and waits for its end.
  TLauncherUpdate::State run() {
    // Polls every 10 ms for at most 20 s. stop(0) is expected to succeed without waiting, because
    // the thread has already ended.
    update.start(1, folder);
    const auto start = std::chrono::steady_clock::now();
    while (update.running() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(update.running());
    EXPECT_TRUE(update.stop(0));
    return update.state();
  }
  int requestsFor(const std::string& path) const {
    int n = 0;
    // A request counts once if the path appears anywhere in its logged text.
    for (const std::string& r : server.requests()) n += r.find(path) != std::string::npos;
    return n;
  }

  HttpServer server;
  TLauncherUpdate update;
  std::string work, folder;
};

TEST(LauncherAnswer, ItemsTheLineLacksKeepTheirValues) {
  TLauncherAnswer a;
  // Fields are split on "|" in the order check word, version, address.
  parseLauncherAnswer("OrvantaLauncherPackage|7|http://example.org/p/package.zip", a);
  EXPECT_EQ(a.checkWord, "OrvantaLauncherPackage");
  EXPECT_EQ(a.version, 7);
  EXPECT_EQ(a.url, "http://example.org/p/package.zip");
  // The line has only two fields, so the address from the previous parse is kept.
  parseLauncherAnswer("Other|8", a);
  EXPECT_EQ(a.checkWord, "Other");
  EXPECT_EQ(a.version, 8);
  EXPECT_EQ(a.url, "http://example.org/p/package.zip");
  // An empty first field clears the check word, and the non-numeric "x" gives version 0.
  parseLauncherAnswer("|x|", a);
  EXPECT_EQ(a.checkWord, "");
  EXPECT_EQ(a.version, 0);
}

TEST(LauncherUpdate, ANewerPackageIsDownloadedAndUnpackedForTheNextStart) {
  Rig r;
  r.newerPackage(r.zipOf({{"launcher.dat", "<HEADER>\r\nHEADERVARS|2\r\nVERSION|2\r\n"}, {"icons/game.png", "png"}}));
  EXPECT_EQ(r.run(), TLauncherUpdate::State::Installed);
  EXPECT_EQ(harness::readFile(r.folder + "/launcher.dat"), "<HEADER>\r\nHEADERVARS|2\r\nVERSION|2\r\n");
  EXPECT_EQ(harness::readFile(r.folder + "/icons/game.png"), "png");
  EXPECT_TRUE(fs::exists(r.folder + "/package.zip"));
  EXPECT_FALSE(fs::exists(r.folder + "/package.zip.part"));
  // The freshness check: the team's form post with no fields.
  ASSERT_GE(r.server.requests().size(), 1u);
  // The freshness check is a multipart POST whose body is only the closing boundary line.
  // Content-Length 49 is exactly the length of that line, including the two CRLFs after it.
  EXPECT_EQ(r.server.requests()[0], "POST " + r.server.url(kService) +
                                      " HTTP/1.0\r\n"
                                      "Content-Type: multipart/form-data; boundary=---------------------------23281168279961\r\n"
                                      "Content-Length: 49\r\n\r\n"
                                      "-----------------------------23281168279961--\r\n\r\n");
}

// Whatever goes wrong, the package folder keeps what it had: no archive, no half-file.
TEST(LauncherUpdate, NothingIsInstalledWhenTheCheckOrDownloadFails) {
  // This Rig exists only to build the zip bytes. Each case below gets a fresh Rig of its own.
  Rig zips;
  struct Case {
    const char* name;
    std::function<void(Rig&)> arrange;
    TLauncherUpdate::State end;
    // The number of requests expected to reach the package path.
    int downloads;  // requests for the package
  };
  const std::string goodZip = zips.zipOf({{"launcher.dat", "x"}});
  // "up to date" and "wrong check word" both end UpToDate with no download. The first offers
  // version 1, which is not newer. The second has a check word other than the expected one.
  const Case cases[] = {
      {"up to date", [](Rig& t) { t.serviceSays("OrvantaLauncherPackage|1|" + t.server.url(kPackage)); },
       TLauncherUpdate::State::UpToDate, 0},
      {"wrong check word", [](Rig& t) { t.serviceSays("SomethingElse|9|" + t.server.url(kPackage)); },
       TLauncherUpdate::State::UpToDate, 0},
      {"service error", [](Rig& t) { t.server.answerPath(kService, harness::httpAnswer(500, "")); },
       TLauncherUpdate::State::Failed, 0},
      {"service unreachable",
       [](Rig& t) { t.update.serviceUrl = "http://127.0.0.1:" + std::to_string(HttpServer::closedPort()) + kService; },
       TLauncherUpdate::State::Failed, 0},
      {"not a web address", [](Rig& t) { t.serviceSays("OrvantaLauncherPackage|2|file:///etc/passwd"); },
       TLauncherUpdate::State::Failed, 0},
      {"package missing",
       [](Rig& t) {
         t.serviceSays(std::string("OrvantaLauncherPackage|2|") + t.server.url(kPackage));
         t.server.answerPath(kPackage, harness::httpAnswer(404, "no"));
       },
       TLauncherUpdate::State::Failed, 1},
      {"redirect loop",
       [](Rig& t) {
         t.serviceSays(std::string("OrvantaLauncherPackage|2|") + t.server.url(kPackage));
         // The package path redirects to itself. With one attempt, the expected count of 6 means
         // the first request plus five followed redirects before the download gives up.
         t.server.answerPath(kPackage, "HTTP/1.0 302 Found\r\nLocation: " + t.server.url(kPackage) + "\r\n\r\n");
         t.update.downloadAttempts = 1;
       },
       TLauncherUpdate::State::Failed, 6},  // the first and five more
      {"short body",
       [&goodZip](Rig& t) {
         t.serviceSays(std::string("OrvantaLauncherPackage|2|") + t.server.url(kPackage));
         // The body promises 5000 bytes but sends 30. With the default attempt count, the expected
         // 3 requests show each attempt ending short.
         t.server.answerPath(kPackage, "HTTP/1.0 200 OK\r\nContent-Length: 5000\r\n\r\n" + goodZip.substr(0, 30));
       },
       TLauncherUpdate::State::Failed, 3},  // tried again, each time cut short
      {"stalled server",
       [](Rig& t) {
         t.serviceSays(std::string("OrvantaLauncherPackage|2|") + t.server.url("/stalls/package.zip"));
         // The package address points elsewhere and the server stops answering, so only the
         // download timeout can end this case.
         t.server.setMode(HttpServer::Mode::Silent);
         t.update.downloadAttempts = 1;
       },
       TLauncherUpdate::State::Failed, 0},
      {"too big",
       [&goodZip](Rig& t) {
         t.newerPackage(goodZip);
         // A cap of 100 bytes is below the size of the built zip. The download fails after one
         // request.
         t.update.maxPackageBytes = 100;
         t.update.downloadAttempts = 1;
       },
       TLauncherUpdate::State::Failed, 1},
      {"hostile archive",
       [](Rig& t) { t.newerPackage(t.zipOf({{"launcher.dat", "x"}, {"../../escaped.txt", "evil"}})); },
       TLauncherUpdate::State::Failed, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    c.arrange(r);
    const auto start = std::chrono::steady_clock::now();
    // The states are compared as ints so that a mismatch prints readable numbers.
    EXPECT_EQ(static_cast<int>(r.run()), static_cast<int>(c.end));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    // This case's package request count is not compared; the other checks still run for it.
    if (std::string(c.name) != "stalled server") {
      EXPECT_EQ(r.requestsFor(kPackage), c.downloads);
    }
    EXPECT_FALSE(fs::exists(r.folder + "/package.zip.part"));
    // These two paths are where "../../escaped.txt" would land if it were resolved against the
    // package folder.
    EXPECT_FALSE(fs::exists(r.work + "/escaped.txt"));
    EXPECT_FALSE(fs::exists(r.work + "/launcher/escaped.txt"));
    EXPECT_FALSE(fs::exists(r.folder + "/package.zip"));
    std::map<std::string, std::string> left = everything(r.work + "/launcher");
    // Only the package folder itself may remain under launcher, and it must be empty. Files inside
    // it would show up as "package/..." keys and fail the comparison.
    left.erase("package");
    EXPECT_EQ(left, (std::map<std::string, std::string>{})) << "no download is left behind";
  }
}

// A newer package that stops unpacking half-way, after its launcher.dat: the package in use,
// its archive included, stays as it was, so its version is what the next start reads and
// the next check fetches the package again.
TEST(LauncherUpdate, APackageThatDoesNotUnpackWholeLeavesThePackageInUse) {
  Rig zips;
  const std::string next = zips.zipOf({{"launcher.dat", "<HEADER>\r\nHEADERVARS|2\r\nVERSION|2\r\n"},
                                       {"icons/game.png", std::string(50000, 'g')},
                                       {"icons/other.png", "o"}});
  std::string damaged = next;
  // The second entry's data starts after its local header: 30 bytes, its name and extra field.
  const std::size_t second = damaged.find(std::string("PK\x03\x04", 4), 4);
  ASSERT_NE(second, std::string::npos);
  // Reads a little-endian 16-bit field, as ZIP headers store them.
  const auto u16 = [&damaged](std::size_t i) {
    return static_cast<std::size_t>(static_cast<unsigned char>(damaged[i]) | static_cast<unsigned char>(damaged[i + 1]) << 8);
  };
  // Bytes 26 and 28 of a local header hold the name length and the extra-field length. Adding them
  // to 30 gives the start of the entry's data, and the XOR changes the byte four bytes into that
  // data.
  damaged[second + 30 + u16(second + 26) + u16(second + 28) + 4] ^= 0x5a;
  struct Case {
    const char* name;
    std::string zip;
    std::uint64_t maxTotalBytes;
  } const cases[] = {
      {"the size cap is hit half-way", next, 20000},
      {"a damaged entry after launcher.dat", damaged, 1 << 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    fs::create_directories(r.folder + "/icons");
    // VERSION|1 matches the local version passed to start. The next check therefore still sees
    // version 2 as newer.
    harness::writeFile(r.folder + "/launcher.dat", "<HEADER>\r\nHEADERVARS|2\r\nVERSION|1\r\n");
    harness::writeFile(r.folder + "/icons/game.png", "version 1");
    harness::writeFile(r.folder + "/package.zip", "the archive of version 1");
    const std::map<std::string, std::string> before = everything(r.work);
    r.newerPackage(c.zip);
    r.update.unpackLimits.maxTotalBytes = c.maxTotalBytes;
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.run(), TLauncherUpdate::State::Failed);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("The package was not unpacked: "), std::string::npos) << log;
    EXPECT_EQ(everything(r.work), before);

    // Asked again with the fault mended, the same package installs.
    TLauncherUpdate again;
    again.serviceUrl = r.update.serviceUrl;
    again.retryPauseMs = 100;
    r.server.answerPath(kPackage, harness::httpAnswer(200, next));
    again.start(1, r.folder);
    const auto start = std::chrono::steady_clock::now();
    while (again.running() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(again.stop(0));
    EXPECT_EQ(again.state(), TLauncherUpdate::State::Installed);
    // Two requests in total: one from the failed run and one from this one.
    EXPECT_EQ(r.requestsFor(kPackage), 2);
    EXPECT_EQ(harness::readFile(r.folder + "/launcher.dat"), "<HEADER>\r\nHEADERVARS|2\r\nVERSION|2\r\n");
    EXPECT_EQ(harness::readFile(r.folder + "/icons/game.png"), std::string(50000, 'g'));
    EXPECT_EQ(harness::readFile(r.folder + "/package.zip"), next);
  }
}

// Quitting while a package trickles in: the thread stops within the bounded wait and leaves
// no half-written archive.
TEST(LauncherUpdate, StopsWithinTheWaitWhileDownloading) {
  Rig r;
  r.serviceSays(std::string("OrvantaLauncherPackage|2|") + r.server.url("/slow/package.zip"));
  r.server.setMode(HttpServer::Mode::Trickle);
  // The long timeout leaves stop() as the only thing that can end the download.
  r.update.downloadTimeoutMs = 60000;
  TLauncherUpdate& update = r.update;
  const std::string& folder = r.folder;
  update.start(1, folder);
  const auto begin = std::chrono::steady_clock::now();
  while (update.state() != TLauncherUpdate::State::Downloading &&
         std::chrono::steady_clock::now() - begin < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Stopping only after the Downloading state is reached makes sure the download, not the check,
  // is the step being cut off.
  ASSERT_EQ(update.state(), TLauncherUpdate::State::Downloading);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // bytes are arriving
  const auto stopAt = std::chrono::steady_clock::now();
  EXPECT_TRUE(update.stop(2000));
  // 2100 ms allows 100 ms of slack over the 2000 ms wait given to stop().
  EXPECT_LT(std::chrono::steady_clock::now() - stopAt, std::chrono::milliseconds(2100));
  EXPECT_EQ(update.state(), TLauncherUpdate::State::Stopped);
  EXPECT_FALSE(update.running());
  EXPECT_FALSE(fs::exists(folder + "/package.zip"));
  EXPECT_FALSE(fs::exists(folder + "/package.zip.part"));
}

TEST(LauncherUpdate, NoServiceAddressMeansNoUpdate) {
  Rig r;
  // With an empty address the update ends UpToDate without sending any request.
  r.update.serviceUrl = "";
  EXPECT_EQ(r.run(), TLauncherUpdate::State::UpToDate);
  EXPECT_TRUE(r.server.requests().empty());
}

}  // namespace
