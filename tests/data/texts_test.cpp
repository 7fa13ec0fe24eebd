// Localised text files: lines as an editor numbers them, kept byte for byte,
// the language put into paths, and a marker instead of a failure for anything
// missing.

#include "data/texts.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

// getText's answer for a line outside the file; cases expecting no text compare with it, so it
// must equal the loader's marker byte for byte.
const std::string kMissing = "(BEYOND TEXT ARRAY LENGTH!)";

class TxtFileTest : public testing::Test {
 protected:
  // Several tests assign gameLanguage(): it is saved here and restored in TearDown so one test's
  // language never reaches the next.
  void SetUp() override {
    folder_ = harness::makeTempFolder("texts");
    savedLanguage_ = gameLanguage();
  }
  void TearDown() override {
    gameLanguage() = savedLanguage_;
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Binary mode keeps BOMs, carriage returns and UTF-16's NULs unchanged; parent folders are made
  // first for nested names, and the temporary stream is closed before the path is returned.
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string path = folder_ + "/" + name;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::string folder_;
  std::string savedLanguage_;
};

TEST_F(TxtFileTest, LinesAsStored) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A final line feed ends the last line rather than starting another, so "\n" alone is one empty
  // line and an empty file has none. Carriage returns and blanks stay, BOMs are dropped, and the
  // Latin-1 and UTF-16 cases come out as UTF-8; the UTF-16 strings pass their length because they
  // hold NULs.
  const Case cases[] = {
      {"empty lines count", "a\n\nb\n", {"a", "", "b"}},
      {"no final line feed", "a\nb", {"a", "b"}},
      {"carriage returns stay", "a\r\n\r\nb\r\n", {"a\r", "\r", "b\r"}},
      {"leading empty lines", "\n\nc\n", {"", "", "c"}},
      {"only a line feed", "\n", {""}},
      {"empty file", "", {}},
      {"blanks kept", "  Level \t\n", {"  Level \t"}},
      {"Latin-1 without BOM", "caf\xE9\n", {"caf\xC3\xA9"}},
      {"UTF-8 with BOM", "\xEF\xBB\xBF\xC5\x81\xC3\xB3\x64\xC5\xBA\nx\n", {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "x"}},
      {"UTF-16LE with BOM", std::string("\xFF\xFE" "A\0\n\0\x41\x01\r\0\n\0", 12), {"A", "\xC5\x81\r"}},
      {"UTF-16BE with BOM", std::string("\xFE\xFF\0B\0\n\0C", 8), {"B", "C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TTxtFile file = loadTextFile(write("t.txt", c.bytes));
    EXPECT_EQ(file.txt, c.lines);
    // Line n is txt[n-1]; the ASSERT ends the test when the counts differ, before the loop could
    // index c.lines past its end.
    ASSERT_EQ(file.lines(), static_cast<int>(c.lines.size()));
    for (int n = 1; n <= file.lines(); ++n) EXPECT_EQ(getText(file, n), c.lines[static_cast<std::size_t>(n - 1)]);
  }
}

TEST_F(TxtFileTest, LineNumbersOutsideTheFileShowTheMarker) {
  const TTxtFile file = loadTextFile(write("t.txt", "one\ntwo\n"));
  struct Case {
    int n;
    std::string text;
  };
  // Only 1 .. lines() give text; INT_MAX probes the top of the int range.
  const Case cases[] = {{-1, kMissing}, {0, kMissing}, {1, "one"}, {2, "two"}, {3, kMissing}, {INT_MAX, kMissing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(getText(file, c.n), c.text);
  }
}

// Every "#LANG#" is replaced, twice in "#LANG#/#LANG#.txt"; the en case reading "Yes" shows the
// folder literally named "#LANG#" is never the one read.
TEST_F(TxtFileTest, LanguageGoesIntoThePath) {
  write("txt/en/popup.txt", "Yes\n");
  write("txt/pl/popup.txt", "Tak\n");
  write("pl/pl.txt", "both\n");
  write("txt/#LANG#/popup.txt", "literal\n");
  struct Case {
    const char* language;
    std::string path;
    std::string first;
  };
  const Case cases[] = {
      {"en", "txt/#LANG#/popup.txt", "Yes"},
      {"pl", "txt/#LANG#/popup.txt", "Tak"},
      {"pl", "txt/pl/popup.txt", "Tak"},
      {"pl", "#LANG#/#LANG#.txt", "both"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " in " + c.language);
    gameLanguage() = c.language;
    EXPECT_EQ(getText(loadTextFile(folder_ + "/" + c.path), 1), c.first);
  }
}

// Languages that would leave "txt/" give the English file instead, so a file English lacks gives
// the marker; a path climbing out with ".." is refused even though folder_/secret.txt exists.
// Every refusal prints something.
TEST_F(TxtFileTest, TextsNeverComeFromOutsideTheInstallationFolder) {
  // "txt/lang.txt" names the language: a name that climbs out of "txt/" is not followed.
  write("txt/en/popup.txt", "Yes\n");
  write("secret.txt", "private\n");
  write("txt/secret.txt", "private\n");
  struct Case {
    const char* language;
    std::string path;
    std::string first;
  };
  const Case cases[] = {
      {"..", "txt/#LANG#/secret.txt", kMissing},  // English has no such file
      {"..", "txt/#LANG#/popup.txt", "Yes"},
      {"/tmp", "txt/#LANG#/popup.txt", "Yes"},
      {"en/../..", "txt/#LANG#/popup.txt", "Yes"},
      {"en", "txt/../secret.txt", kMissing},
      {"en", "txt/en/../../secret.txt", kMissing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " in " + c.language);
    gameLanguage() = c.language;
    testing::internal::CaptureStderr();
    const TTxtFile file = loadTextFile(folder_ + "/" + c.path);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(getText(file, 1), c.first);
    EXPECT_FALSE(message.empty()) << "the refusal is reported";
  }
  gameLanguage() = "en";
}

TEST_F(TxtFileTest, MissingFileGivesMarkersAndAMessage) {
  // The message names the path with the language put in; the missing file has no lines and answers
  // with the marker.
  gameLanguage() = "xx";
  testing::internal::CaptureStderr();
  const TTxtFile file = loadTextFile(folder_ + "/txt/#LANG#/none.txt");
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find(folder_ + "/txt/xx/none.txt"), std::string::npos) << message;
  EXPECT_EQ(file.lines(), 0);
  EXPECT_EQ(getText(file, 1), kMissing);
}

}  // namespace
