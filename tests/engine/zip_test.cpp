#include "engine/zip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/zip_writer.h"

namespace fs = std::filesystem;
using harness::ZipEntry;

namespace {

// Every path below folder, relative to it.
std::set<std::string> everything(const std::string& folder) {
  std::set<std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    out.insert(fs::relative(entry.path(), folder).generic_string());
  return out;
}

struct Unpacked {
  bool ok = false;
  std::string error;
  std::set<std::string> files;  // below the work folder, the package folder and archive included
};

// Unpacks an archive of these entries into work/package, the archive itself lying there too.
Unpacked unpack(const std::vector<ZipEntry>& entries, const TUnpackLimits& limits = {}) {
  const std::string work = harness::makeTempFolder("zip");
  fs::create_directories(work + "/package");
  const std::string archive = work + "/package/package.zip";
  EXPECT_TRUE(harness::writeZip(archive, entries));
  Unpacked u;
  u.ok = unpackZip(archive, work + "/package", limits, u.error);
  u.files = everything(work);
  return u;
}

}  // namespace

TEST(Zip, UnpacksFilesAndFoldersOfAPackage) {
  const Unpacked u = unpack({{"launcher.dat", "<HEADER>\r\n"},
                             {"icons/", ""},
                             {"icons/game-1.png", std::string(3000, 'p')},
                             {"deep/er/banner.jpg", "jpeg"},
                             {"NOTES", "no extension: passed over"}});
  EXPECT_TRUE(u.ok) << u.error;
  EXPECT_EQ(u.files, (std::set<std::string>{"package", "package/package.zip", "package/launcher.dat", "package/icons",
                                            "package/icons/game-1.png", "package/deep", "package/deep/er",
                                            "package/deep/er/banner.jpg"}));
}

// An archive with a hostile name is refused whole: nothing lands in the package folder,
// outside it, over the archive or through a link.
TEST(Zip, RefusesNamesThatLeaveTheFolder) {
  const std::string outside = harness::makeTempFolder("zip-outside") + "/abs-evil.txt";
  const std::vector<std::string> names = {"../evil.txt",   "sub/../../evil.txt", outside,       "a\\..\\evil.txt",
                                          "C:evil.txt",    "./evil.txt",         "a//evil.txt", "package.zip",
                                          "",            "/"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Unpacked u = unpack({{"first.txt", "kept"}, {name, "evil"}, {"after.txt", "never"}});
    EXPECT_FALSE(u.ok);
    EXPECT_FALSE(u.error.empty());
    EXPECT_EQ(u.files, (std::set<std::string>{"package", "package/package.zip"})) << "nothing is unpacked";
    EXPECT_FALSE(fs::exists(outside));
  }
  // A link, however harmless its name, is never made.
  const Unpacked link = unpack({{"icon.png", "/etc/passwd", true}});
  EXPECT_FALSE(link.ok);
  EXPECT_EQ(link.files, (std::set<std::string>{"package", "package/package.zip"}));
}

TEST(Zip, SizesAndCountsAreCappedAsTheyUnpack) {
  TUnpackLimits limits;
  limits.maxTotalBytes = 1 << 20;
  limits.maxEntries = 3;
  struct Case {
    const char* name;
    std::vector<ZipEntry> entries;
    std::set<std::string> left;
  } const cases[] = {
      {"a bomb: 8 MB of zeros squeezed small", {{"small.txt", "ok"}, {"big.bin", std::string(8 << 20, '\0')}},
       {"package", "package/package.zip", "package/small.txt"}},
      {"many small files that add up", {{"a.bin", std::string(600000, 'a')}, {"b.bin", std::string(600000, 'b')}},
       {"package", "package/package.zip", "package/a.bin"}},
      {"too many entries", {{"1.txt", ""}, {"2.txt", ""}, {"3.txt", ""}, {"4.txt", ""}},
       {"package", "package/package.zip"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Unpacked u = unpack(c.entries, limits);
    EXPECT_FALSE(u.ok);
    EXPECT_EQ(u.files, c.left) << "nothing half-written stays";
  }
}

TEST(Zip, ADamagedArchiveIsAnError) {
  const std::string work = harness::makeTempFolder("zip-damaged");
  ASSERT_TRUE(harness::writeZip(work + "/whole.zip", {{"a.txt", std::string(5000, 'a')}}));
  const std::string whole = harness::readFile(work + "/whole.zip");
  const std::vector<std::string> damaged = {"", "not a zip at all", whole.substr(0, whole.size() / 2),
                                            whole.substr(0, whole.size() - 10)};
  std::string flipped = whole;
  flipped[40] = static_cast<char>(flipped[40] ^ 0x55);  // inside the compressed data: the checksum fails
  for (const std::string& bytes : {damaged[0], damaged[1], damaged[2], damaged[3], flipped}) {
    harness::writeFile(work + "/bad.zip", bytes);
    fs::remove_all(work + "/out");
    fs::create_directories(work + "/out");
    std::string error;
    EXPECT_FALSE(unpackZip(work + "/bad.zip", work + "/out", {}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(work + "/out/a.txt.part"));
    EXPECT_FALSE(fs::exists(work + "/out/a.txt"));
  }
}
