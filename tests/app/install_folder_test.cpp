// Where the game finds its installation folder from its executable's folder.

#include "app/install_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files.h"
#include "support/harness.h"

namespace fs = std::filesystem;

namespace {

// Where the game finds its content from the folder its executable lies in: beside it in
// the build's layout, in ../share/tarnwick once installed, nowhere for a lone executable.
TEST(InstallationFolder, FoundBesideTheExecutableOrInItsSharedFolder) {
  const fs::path root = harness::makeTempFolder("layouts");
  for (const char* folder : {"build/game/data", "build/game/gfx", "prefix/share/tarnwick/data",
                             "prefix/share/tarnwick/gfx", "prefix/bin", "half/game/data",
                             "half/share/tarnwick/gfx", "half/bin", "lone/bin"})
    fs::create_directories(root / folder);
  // Both layouts at once: the content beside the executable wins.
  for (const char* folder : {"both/bin/data", "both/bin/gfx", "both/share/tarnwick/data", "both/share/tarnwick/gfx"})
    fs::create_directories(root / folder);
  harness::writeFile((root / "half/game/gfx").string(), "a file, not the folder");

  struct Case {
    const char* executableFolder;
    const char* expected;  // below root, "" for none
  };
  const Case cases[] = {
      {"build/game", "build/game"},
      {"prefix/bin", "prefix/share/tarnwick"},
      {"both/bin", "both/bin"},
      {"half/game", ""},  // gfx is a file
      {"half/bin", ""},   // the shared folder lacks data/
      {"lone/bin", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.executableFolder);
    const std::string found = findInstallationFolder((root / c.executableFolder).string());
    EXPECT_EQ(found, *c.expected ? (root / c.expected).string() : "");
  }
  EXPECT_EQ(findInstallationFolder(""), "") << "an executable whose folder the system does not tell";
}

// The test program's own folder holds no content: the working folder stays as it was.
TEST(InstallationFolder, WorkingFolderStaysWhenNoneIsFound) {
  const std::string before = currentDir();
  ASSERT_EQ(findInstallationFolder(executableFolder()), "");
  enterInstallationFolder();
  EXPECT_EQ(currentDir(), before);
}

}  // namespace
