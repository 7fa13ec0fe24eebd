/*
 * These tests cover `unpackZip`, which unpacks a zip archive into a folder under `TUnpackLimits`
 * and returns false with a message when it fails. The `unpack` helper writes the given entries
 * with the harness zip writer into work/package, unpacks them there, and lists every path below
 * work so a test can compare the whole tree. The cases cover a normal unpack, refused entry names
 * and links, size and entry-count caps, damaged archives, and failures part-way through. In each
 * failing case the folder must end exactly as it was before the call. A last case unpacks over an
 * existing package, which must keep the files the archive does not name.
 */
#include "engine/zip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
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
  // Directories count as well as files, and `generic_string` gives forward slashes, so the
  // expected sets can be written the same way on every platform.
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
  // The archive lies inside the folder being unpacked, so an entry named "package.zip" would land
  // on top of it; the refused-names test checks that this never happens.
  const std::string archive = work + "/package/package.zip";
  EXPECT_TRUE(harness::writeZip(archive, entries));
  Unpacked u;
  u.ok = unpackZip(archive, work + "/package", limits, u.error);
  // The listing always holds "package" and "package/package.zip", so a failed unpack is expected
  // to list exactly those two.
  u.files = everything(work);
  return u;
}

}  // namespace

TEST(Zip, UnpacksFilesAndFoldersOfAPackage) {
  // Folders come either from an "icons/" entry or from the path of a file such as
  // deep/er/banner.jpg. NOTES, which has no extension, does not appear in the result.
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
  // Each bad name sits between two good entries. The expected listing shows that first.txt, which
  // comes before the bad name, is not left behind either.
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
  // The caps are 1 MiB of total output and 3 entries. The 8 MiB entry exceeds the byte cap on its
  // own, 600000 + 600000 = 1200000 exceeds 1048576, and four entries exceed three.
  limits.maxTotalBytes = 1 << 20;
  limits.maxEntries = 3;
  struct Case {
    const char* name;
    std::vector<ZipEntry> entries;
  } const cases[] = {
      {"a bomb: 8 MB of zeros squeezed small", {{"small.txt", "ok"}, {"big.bin", std::string(8 << 20, '\0')}}},
      {"many small files that add up", {{"a.bin", std::string(600000, 'a')}, {"b.bin", std::string(600000, 'b')}}},
      {"too many entries", {{"1.txt", ""}, {"2.txt", ""}, {"3.txt", ""}, {"4.txt", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Unpacked u = unpack(c.entries, limits);
    EXPECT_FALSE(u.ok);
    EXPECT_EQ(u.files, (std::set<std::string>{"package", "package/package.zip"}))
        << "the entries unpacked before the cap do not stay either";
  }
}

TEST(Zip, ADamagedArchiveIsAnError) {
  const std::string work = harness::makeTempFolder("zip-damaged");
  ASSERT_TRUE(harness::writeZip(work + "/whole.zip", {{"a.txt", std::string(5000, 'a')}}));
  const std::string whole = harness::readFile(work + "/whole.zip");
  const std::vector<std::string> damaged = {"", "not a zip at all", whole.substr(0, whole.size() / 2),
                                            whole.substr(0, whole.size() - 10)};
  std::string flipped = whole;
  // A local header is 30 bytes and "a.txt" adds 5, so offset 40 falls 5 bytes into the entry's
  // data.
  flipped[40] = static_cast<char>(flipped[40] ^ 0x55);  // inside the compressed data: the checksum fails
  for (const std::string& bytes : {damaged[0], damaged[1], damaged[2], damaged[3], flipped}) {
    harness::writeFile(work + "/bad.zip", bytes);
    fs::remove_all(work + "/out");
    fs::create_directories(work + "/out");
    std::string error;
    EXPECT_FALSE(unpackZip(work + "/bad.zip", work + "/out", {}, error));
    EXPECT_FALSE(error.empty());
    // The test checks that neither the final file nor a leftover with a .part suffix remains after
    // a failure.
    EXPECT_FALSE(fs::exists(work + "/out/a.txt.part"));
    EXPECT_FALSE(fs::exists(work + "/out/a.txt"));
  }
}

namespace {

// Every file below folder with its bytes (a long file by its size and hash, so a failure
// stays readable).
std::map<std::string, std::string> contents(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string bytes = entry.is_regular_file() ? harness::readFile(entry.path().string()) : "(folder)";
    // A file over 64 bytes is replaced by its size and `std::hash`, which keeps failure output
    // short; within one run, equal bytes still give equal text.
    if (bytes.size() > 64) bytes = std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>{}(bytes));
    out[fs::relative(entry.path(), folder).generic_string()] = bytes;
  }
  return out;
}

// The archive's bytes with one byte flipped inside the stored data of the named entry.
std::string damageEntry(std::string zip, const std::string& name) {
  const std::string header = std::string("PK\x03\x04", 4);
  // The loop scans for the zip local file header signature. Offsets 26 and 28 of a header hold the
  // name and extra-field lengths as little-endian 16-bit values, so the stored data begins at 30 +
  // name + extra, and the byte 3 past that start is flipped.
  for (std::size_t at = zip.find(header); at != std::string::npos; at = zip.find(header, at + 4)) {
    const auto u16 = [&zip](std::size_t i) { return static_cast<unsigned char>(zip[i]) | static_cast<unsigned char>(zip[i + 1]) << 8; };
    const std::size_t nameLength = u16(at + 26), extraLength = u16(at + 28);
    if (zip.compare(at + 30, nameLength, name) != 0) continue;
    zip[at + 30 + nameLength + extraLength + 3] ^= 0x55;
    return zip;
  }
  // If no entry matches, the bytes are returned unchanged after the recorded failure.
  ADD_FAILURE() << "no entry " << name;
  return zip;
}

}  // namespace

// A new package over the one in use: whatever stops it half-way, after the new
// launcher.dat is already unpacked, the package in use stays exactly as it was and nothing
// of the attempt is left beside it.
TEST(Zip, AnUnpackThatStopsHalfWayLeavesTheFolderAsItWas) {
  // launcher.dat comes first in the archive, so every failure case stops after it has already been
  // unpacked over version 1.
  const std::vector<ZipEntry> next = {{"launcher.dat", "VERSION|2"},
                                      {"icons/", ""},
                                      {"icons/a.png", std::string(20000, 'n')},
                                      {"icons/b.png", "new b"}};
  struct Case {
    const char* name;
    std::vector<ZipEntry> entries;
    std::function<std::string(std::string)> damage;  // applied to the archive's bytes
    TUnpackLimits limits;
    unsigned long long fileSizeLimit;  // 0: none
  } const cases[] = {
      {"the size cap is hit half-way", next, nullptr, {15000, 2000}, 0},
      {"a damaged entry after launcher.dat", next, [](std::string z) { return damageEntry(z, "icons/a.png"); }, {}, 0},
      {"the disk fills", next, nullptr, {}, 10000},
      {"a refused name after launcher.dat", {{"launcher.dat", "VERSION|2"}, {"../b.png", "x"}}, nullptr, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds an installed version 1 to unpack over: launcher.dat, an old icons/a.png,
    // and the package's own archive.
    const std::string work = harness::makeTempFolder("zip-half");
    const std::string folder = work + "/launcher/package";
    fs::create_directories(folder + "/icons");
    harness::writeFile(folder + "/launcher.dat", "VERSION|1");
    harness::writeFile(folder + "/icons/a.png", "old a");
    harness::writeFile(folder + "/package.zip", "the archive of version 1");
    const std::map<std::string, std::string> before = contents(work);
    const std::string archive = work + "/launcher/download.zip";
    ASSERT_TRUE(harness::writeZip(archive, c.entries));
    if (c.damage) harness::writeFile(archive, c.damage(harness::readFile(archive)));
    std::string error;
    bool ok = true;
    {
      std::optional<harness::FileSizeLimit> disk;
      if (c.fileSizeLimit) disk.emplace(c.fileSizeLimit);
      ok = unpackZip(archive, folder, c.limits, error);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    // The downloaded archive is removed because it was not present before. After that, any
    // difference from `before`, anywhere under work, is something the unpack changed or left
    // behind.
    fs::remove(archive);
    EXPECT_EQ(contents(work), before);
  }
}

// Unpacked over a package, the archive's entries replace theirs and the rest stays.
TEST(Zip, UnpacksOverAFolderKeepingWhatTheArchiveDoesNotName) {
  const std::string work = harness::makeTempFolder("zip-over");
  const std::string folder = work + "/package";
  fs::create_directories(folder);
  harness::writeFile(folder + "/launcher.dat", "VERSION|1");
  harness::writeFile(folder + "/old.png", "old");
  ASSERT_TRUE(harness::writeZip(work + "/next.zip", {{"launcher.dat", "VERSION|2"}, {"icons/new.png", "new"}}));
  std::string error;
  ASSERT_TRUE(unpackZip(work + "/next.zip", folder, {}, error)) << error;
  // The bytes of next.zip come from the writer, so the test reads its expected value back from the
  // listing itself; every other path is given exactly.
  EXPECT_EQ(contents(work), (std::map<std::string, std::string>{{"next.zip", contents(work).at("next.zip")},
                                                                {"package", "(folder)"},
                                                                {"package/launcher.dat", "VERSION|2"},
                                                                {"package/old.png", "old"},
                                                                {"package/icons", "(folder)"},
                                                                {"package/icons/new.png", "new"}}))
      << "nothing is left beside the folder either";
}
