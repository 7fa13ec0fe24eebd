// Record files: what the reader makes of a text (hand-written and broken ones
// included), the writer's exact bytes, and a save that fails without losing the
// old file.

#include "data/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

class RecordFileTest : public testing::Test {
 protected:
  // Each test gets a folder of its own, so names such as "in.dat" and "out.dat" never collide
  // between tests.
  void SetUp() override { folder_ = harness::makeTempFolder("record"); }
  void TearDown() override {
    // The error_code overload of remove_all reports failure instead of throwing, so a folder that
    // cannot be removed does not turn teardown into an error.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Paths are joined with "/", so a name such as "Data/Cards.DAT" lands in a subfolder of the test
  // folder.
  std::string at(const std::string& name) const { return folder_ + "/" + name; }

  void write(const std::string& name, const std::string& bytes) const {
    // Creating the parent folders lets a case write "folder/keep.dat", which also makes "folder" a
    // directory that a later save must refuse to overwrite.
    fs::create_directories(fs::path(at(name)).parent_path());
    // Binary mode keeps CR LF pairs and raw Latin-1 or byte-order-mark bytes exactly as given; the
    // temporary stream is flushed and closed when the statement ends.
    std::ofstream(at(name), std::ios::binary) << bytes;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(at(name), std::ios::binary);
    // Reads the whole file byte for byte; a missing file yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The file as the game reads it, from bytes on disk.
  TRCMFile load(const std::string& bytes) {
    // Every load overwrites the same "in.dat", so each call sees only its own bytes.
    write("in.dat", bytes);
    return openRecordFile(at("in.dat"));
  }

  // The bytes the writer produces for file.
  std::string saved(const TRCMFile& file) {
    // EXPECT rather than ASSERT, so a failed save still lets the caller compare whatever "out.dat"
    // holds.
    EXPECT_TRUE(file.save(at("out.dat")));
    return read("out.dat");
  }

  std::string folder_;
};

TEST_F(RecordFileTest, ReadsValuesByPathAndIndex) {
  struct Case {
    const char* name;
    std::string file;
    std::string path;
    int index;
    std::string value;
  };
  // Number values keep the blank that follows "=" (so "C = 7" gives " 7"), while quoted texts come
  // back without their quotes. Path parts match ignoring case. An index past the values, a
  // negative index, or a missing name or group all give "". A Latin-1 byte comes back as UTF-8.
  const Case cases[] = {
      {"nested path ignores case", "A {\n\tb {\n\t\tC = 7\n\t}\n}\n", "a::B::c", 0, " 7"},
      {"name on the line before the brace", "stage\n{\n\tname = \"Forest\"\n}\n", "stage::name", 0, "Forest"},
      {"CR LF line ends", "g {\r\n\tt = \"x\"\r\n\tn = 4\r\n}\r\n", "g::t", 0, "x"},
      {"numbers by index 0", "g {\n\tv = 1, 2, 3\n}\n", "g::v", 0, " 1"},
      {"numbers by index 2", "g {\n\tv = 1, 2, 3\n}\n", "g::v", 2, " 3"},
      {"texts by index", "g {\n\timg = \"pic.png\", \"120\", \"300\"\n}\n", "g::img", 1, "120"},
      {"comma inside quotes", "g {\n\tt = \"a, b\", \"c\"\n}\n", "g::t", 0, "a, b"},
      {"value after a quoted comma", "g {\n\tt = \"a, b\", \"c\"\n}\n", "g::t", 1, "c"},
      {"first of duplicates wins", "g {\n\tn = 1\n\tN = 2\n}\ng {\n\tn = 3\n}\n", "G::n", 0, " 1"},
      {"index past the values", "g {\n\tv = 1, 2\n}\n", "g::v", 2, ""},
      {"negative index", "g {\n\tv = 1\n}\n", "g::v", -1, ""},
      {"missing entry", "g {\n\tv = 1\n}\n", "g::w", 0, ""},
      {"missing group", "g {\n\tv = 1\n}\n", "h::v", 0, ""},
      {"trailing separator dropped", "g {\n\tv = 5\n}\n", "g::v::", 0, " 5"},
      {"ends with a brace and no line feed", "g {\n\tv = 5\n}", "g::v", 0, " 5"},
      {"nothing after =", "g {\n\tv =\n\tw = 2\n}\n", "g::v", 0, ""},
      {"entry after nothing after =", "g {\n\tv =\n\tw = 2\n}\n", "g::w", 0, " 2"},
      {"later = ignored", "g {\n\tv = 1 = 2\n}\n", "g::v", 0, " 1 "},
      {"line without = runs into the next name", "g {\nnote\nv = 1\n}\n", "g::notev", 0, " 1"},
      {"blanks inside a run-on name stay", "g {\n\tnote\n\tv = 1\n}\n", "g::note\tv", 0, " 1"},
      {"last line without line feed dropped", "g {\n\tv = 1}\n", "g::v", 0, ""},
      {"group before a top-level brace", "a {\n\tv = 1\n}\n}\nh {\n\tw = 2\n", "a::v", 0, " 1"},
      {"top-level brace ends the file", "a {\n\tv = 1\n}\n}\nh {\n\tw = 2\n", "h::w", 0, ""},
      {"Latin-1 bytes", "g {\n\tt = \"caf\xE9\"\n}\n", "g::t", 0, "caf\xC3\xA9"},
      {"UTF-8 with BOM", "\xEF\xBB\xBFg {\n\tt = \"\xC5\x81\xC3\xB3\x64\xC5\xBA\"\n}\n", "g::t", 0,
       "\xC5\x81\xC3\xB3\x64\xC5\xBA"},
      {"text cut counts characters", "\xEF\xBB\xBFg {\n\tt = \"\xC5\x81\"\n}\n", "g::t", 0, "\xC5\x81"},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE names the failing case, since all cases share one assertion.
    SCOPED_TRACE(c.name);
    const TRCMFile file = load(c.file);
    EXPECT_EQ(file.getString(c.path, c.index), c.value);
  }
}

// Numbers are stored as text but read through a float, so values a float cannot hold exactly come
// back rounded.
TEST_F(RecordFileTest, NumbersPassThroughAFloat) {
  const TRCMFile file = load("g {\n\tv = 1, -2.5, 16777217, 1.00000000e+10\n\tt = \"7\"\n}\n");
  EXPECT_EQ(file.getFloat("g::v", 0), 1.0f);
  EXPECT_EQ(file.getFloat("g::v", 1), -2.5f);
  // 16777217 is 2^24 + 1, and a float's 24-bit significand cannot hold it, so the nearest float,
  // 16777216, is returned.
  EXPECT_EQ(file.getFloat("g::v", 2), 16777216.0f);
  EXPECT_EQ(file.getFloat("g::v", 3), 1e10f);
  // Index 4 is past the four values, so the result is 0.
  EXPECT_EQ(file.getFloat("g::v", 4), 0.0f);
  EXPECT_EQ(file.getFloat("g::t"), 7.0f);  // a quoted number still reads as a number
  // A missing entry reads as 0 rather than failing.
  EXPECT_EQ(file.getFloat("g::none"), 0.0f);
}

// The first value decides how the whole entry is typed, and so how it is written back.
TEST_F(RecordFileTest, FirstValueDecidesTheType) {
  struct Case {
    const char* line;
    int type;
    std::vector<std::string> values;
  };
  // ".5" does not count as a number, so the entry is typed text. An unquoted value after a quoted
  // first value reads as "". With extra blanks around "=", the value keeps a blank and the opening
  // quote.
  const Case cases[] = {
      {"n = 12", TRCMEntry::kNumber, {" 12"}},
      {"n = -3, 4", TRCMEntry::kNumber, {" -3", " 4"}},
      {"n = 0.5", TRCMEntry::kNumber, {" 0.5"}},
      {"t = .5", TRCMEntry::kText, {""}},  // typed text, so the cut eats the digit
      {"t = \"5\"", TRCMEntry::kText, {"5"}},
      {"t = \"a\", \"\", \"b\"", TRCMEntry::kText, {"a", "", "b"}},
      {"t = \"a\", 2", TRCMEntry::kText, {"a", ""}},
      {"t =", TRCMEntry::kText, {""}},
      {"t = \"{x}\"", TRCMEntry::kText, {"{x}"}},
      {"  spaced   =   \"v\"", TRCMEntry::kText, {" \"v"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // readEntry is static and parses one entry line on its own, with no surrounding group.
    const TRCMEntry entry = TRCMFile::readEntry(c.line);
    EXPECT_EQ(entry._type, c.type);
    EXPECT_EQ(entry._value, c.values);
  }
  // The name loses the blanks around it, even though the value in the same line keeps one.
  EXPECT_EQ(TRCMFile::readEntry("  spaced   =   \"v\"")._id, "spaced");
}

TEST_F(RecordFileTest, WriterOutput) {
  struct Case {
    const char* name;
    // Captureless lambdas convert to this plain function pointer, which is why none of the
    // builders capture anything.
    void (*build)(TRCMFile&);
    std::string bytes;
  };
  // Whole floats are written as integers, and other floats with nine significant digits and their
  // trailing zeros kept: 2.5 becomes "2.50000000" and 0.05f becomes "0.0500000007". Each group
  // ends with "}" and an empty line.
  const Case cases[] = {
      {"whole float as integer", [](TRCMFile& f) { f.setFloat("x::n", 3); }, "x {\n\tn = 3\n}\n\n"},
      {"fraction with nine digits", [](TRCMFile& f) { f.setFloat("x::n", 2.5f); },
       "x {\n\tn = 2.50000000\n}\n\n"},
      {"float rounding shows", [](TRCMFile& f) { f.setFloat("x::n", 0.05f); },
       "x {\n\tn = 0.0500000007\n}\n\n"},
      {"negative", [](TRCMFile& f) { f.setFloat("x::n", -1.5f); }, "x {\n\tn = -1.50000000\n}\n\n"},
      {"beyond int keeps exponent", [](TRCMFile& f) { f.setFloat("x::n", 1e10f); },
       "x {\n\tn = 1.00000000e+10\n}\n\n"},
      {"integer through a float", [](TRCMFile& f) { f.setFloat("x::n", 16777217.0f); },
       "x {\n\tn = 16777216\n}\n\n"},
      {"text grows with empty values", [](TRCMFile& f) { f.setString("x::t", "hello", 2); },
       "x {\n\tt = \"\", \"\", \"hello\"\n}\n\n"},
      {"number gaps written as 0", [](TRCMFile& f) { f.setFloat("x::n", 7, 2); }, "x {\n\tn = 0, 0, 7\n}\n\n"},
      {"set on a number entry keeps it bare",
       [](TRCMFile& f) {
         // Creates the number entry "n" in group "x".
         f.setFloat("x::n", 1);
         // The differently cased path finds the same entry, index 1 appends a second value, and
         // the entry stays a number, so "2.5" is written without quotes.
         f.setString("X::N", "2.5", 1);
       },
       "x {\n\tn = 1, 2.5\n}\n\n"},
      {"float on a text entry stays quoted",
       [](TRCMFile& f) {
         // The entry is created as text, so later values on it are quoted.
         f.setString("x::t", "a");
         // The float is formatted with nine digits and then written as a quoted text.
         f.setFloat("x::t", 1);
       },
       "x {\n\tt = \"1.00000000\"\n}\n\n"},
      {"entries before groups, empty line for no entries",
       [](TRCMFile& f) {
         // The subgroup is created first, yet the writer puts a group's entries before its
         // subgroups.
         f.setFloat("a::b::n", 1);
         // Adds the entry that the expected output places ahead of subgroup "b".
         f.setString("a::t", "z");
       },
       "a {\n\tt = \"z\"\n\tb {\n\t\tn = 1\n\t}\n\n}\n\n"},
      {"group without entries", [](TRCMFile& f) { f.setFloat("a::b::n", 1); },
       "a {\n\n\tb {\n\t\tn = 1\n\t}\n\n}\n\n"},
      {"root entries are not written", [](TRCMFile& f) { f.setString("loose", "x"); }, ""},
      {"nothing set", [](TRCMFile&) {}, ""},
      {"paths created as spelled, found ignoring case",
       [](TRCMFile& f) {
         // Creates group "Bg" and entry "i" with this exact spelling, which the writer keeps.
         f.setFloat("Bg::i", 2);
         // Finds "Bg::i" ignoring case and overwrites it, rather than adding a second entry.
         f.setFloat("BG::I", 3);
         // "bg" resolves to the existing "Bg", so "bg1" nests inside it.
         f.setFloat("bg::bg1::x", 1);
       },
       "Bg {\n\ti = 3\n\tbg1 {\n\t\tx = 1\n\t}\n\n}\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh file for each case, so no case sees another case's entries.
    TRCMFile file;
    c.build(file);
    EXPECT_EQ(saved(file), c.bytes);
  }
}

TEST_F(RecordFileTest, SettingsFileBytes) {
  TRCMFile file;
  file.setFloat("settings::fullScreen", 1);
  file.setFloat("settings::wideScreen", 0);
  file.setFloat("settings::customCursor", 0);
  file.setFloat("settings::musicVolume", 0.5f);
  file.setFloat("settings::soundVolume", 0.5f);
  // Halves get nine significant digits too: "0.500000000".
  EXPECT_EQ(saved(file),
            "settings {\n"
            "\tfullScreen = 1\n"
            "\twideScreen = 0\n"
            "\tcustomCursor = 0\n"
            "\tmusicVolume = 0.500000000\n"
            "\tsoundVolume = 0.500000000\n"
            "}\n"
            "\n");

  // Reads back the file that saved() just wrote, looking it up with a path in a different case.
  const TRCMFile back = openRecordFile(at("out.dat"));
  EXPECT_EQ(back.getFloat("SETTINGS::fullscreen"), 1.0f);
  EXPECT_EQ(back.getFloat("settings::musicVolume"), 0.5f);
}

// A hand-written file comes back in the writer's layout, and stays that way.
// Whatever text the game stores reads back the same, and the entries after it too: a
// player can name a profile anything printable.
TEST_F(RecordFileTest, AnyTextValueRoundTrips) {
  // Each value is stored and read back; "!" copies at index 1 check that whatever the writer does
  // with the value, the parser resumes at the right place for the next value.
  const std::string values[] = {
      "He said \"hi",        // an odd number of quotes
      "a = b",               // an equals sign
      "{ braces }",          // braces
      "} {",
      "two\nlines\r",        // line breaks
      "100% sure, 50%25",    // percent signs, one already looking like a code
      "comma, inside",
      "  spaced  ",
      "Zo\xc3\xab \xe2\x98\x85",  // beyond ASCII
      "",
      "\"",
      "=",
  };
  TRCMFile file;
  int n = 0;
  for (const std::string& v : values) {
    // The value goes at index 0 of its own entry "v1", "v2", and so on.
    file.setString("profile::values::v" + std::to_string(++n), v);
    // A second value on the same line, after the tricky one.
    file.setString("profile::values::v" + std::to_string(n), v + "!", 1);
  }
  // A number after all the texts shows that the lines following them are still parsed.
  file.setFloat("profile::after", 42);
  ASSERT_TRUE(file.save(at("values.dat")));
  const TRCMFile back = openRecordFile(at("values.dat"));
  n = 0;
  for (const std::string& v : values) {
    SCOPED_TRACE(v);
    ++n;
    // Index 0 gives the original text.
    EXPECT_EQ(back.getString("profile::values::v" + std::to_string(n)), v);
    EXPECT_EQ(back.getString("profile::values::v" + std::to_string(n), 1), v + "!");
  }
  // The plain number after all the texts still reads back.
  EXPECT_FLOAT_EQ(back.getFloat("profile::after"), 42);
  // Saved again, the same bytes.
  EXPECT_EQ(saved(back), read("values.dat"));
}

// Hand-written files keep their percent signs.
TEST_F(RecordFileTest, PercentSignsInHandWrittenTextsStay) {
  // Percent signs in a hand-written file are taken literally, even "%41%".
  const TRCMFile file = load("texts {\n\ta = \"50% off\"\n\tb = \"%41%\"\n}\n");
  EXPECT_EQ(file.getString("texts::a"), "50% off");
  EXPECT_EQ(file.getString("texts::b"), "%41%");
}

TEST_F(RecordFileTest, RoundTripNormalisesLayout) {
  // Mixes CR LF line ends, a group name on its own line, indentation with spaces, a subgroup
  // before the entries, and no final line feed.
  const TRCMFile file = load(
      "backGrounds\r\n"
      "{\r\n"
      "  bg1 {\r\n"
      "    url = \"gfx/bg1.jpg\"\r\n"
      "  }\r\n"
      "  i = 1\r\n"
      "  scale = 0.75, 2.0, 3\r\n"
      "}\r\n"
      "empty {\r\n"
      "}");
  // The writer uses tabs and LF, puts entries before subgroups, writes "2.0" as "2" and keeps
  // "0.75", and gives the empty group an empty line.
  const std::string expected =
      "backGrounds {\n"
      "\ti = 1\n"
      "\tscale = 0.75, 2, 3\n"
      "\tbg1 {\n"
      "\t\turl = \"gfx/bg1.jpg\"\n"
      "\t}\n"
      "\n"
      "}\n"
      "\n"
      "empty {\n"
      "\n"
      "}\n"
      "\n";
  EXPECT_EQ(saved(file), expected);
  // A second read and save gives the same bytes, so the layout is stable.
  EXPECT_EQ(saved(openRecordFile(at("out.dat"))), expected);
}

// A file the game writes back is read as its save reads back, however it was damaged:
// what was read survives the save, and the second save writes the first one's bytes.
TEST_F(RecordFileTest, APlayersDamagedFileReadsAsItsSaveReadsBack) {
  const struct {
    const char* what;
    const char* text;
    const char* path;  // a number that must read the same before and after
    float value;
  } cases[] = {
      {"a line without an equals sign", "g {\n\tcount = 3\n\tstray line\n\tname = \"Ann\"\n}\n", "g::count", 3},
      {"a brace inside quotes", "g {\n\tn = 2\n\tk = \"a{b\"\n}\n", "g::n", 2},
      {"a quote in a name", "g {\n\tk\"ey = 1\n\tn = 4\n}\n", "g::n", 4},
      {"an entry outside any group", "a = 1\ng {\n\tn = 5\n}\n", "g::n", 5},
      {"a name on its own line at the end", "g {\n\tn = 6\n\tdangling\n}\nh\n", "g::n", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the damaged text on disk.
    write("in.dat", c.text);
    const TRCMFile first = openSavedRecordFile(at("in.dat"));
    // The number given for the case must survive the damage.
    EXPECT_EQ(first.getFloat(c.path), c.value);
    // Saves over the damaged file itself.
    ASSERT_TRUE(first.save(at("in.dat")));
    const std::string once = read("in.dat");
    const TRCMFile second = openSavedRecordFile(at("in.dat"));
    EXPECT_EQ(second.getFloat(c.path), c.value);
    std::ostringstream a, b;
    // showGroup dumps the whole tree to a stream, so comparing the two dumps compares everything
    // read, not only the one number.
    first._grupa.showGroup("", a);
    second._grupa.showGroup("", b);
    EXPECT_EQ(a.str(), b.str()) << "what was read came back from its save";
    ASSERT_TRUE(second.save(at("in.dat")));
    EXPECT_EQ(read("in.dat"), once) << "a second save writes the same bytes";
  }
}

// Texts are saved as single bytes when every character is at most 255, and otherwise the whole
// file is saved as UTF-16.
TEST_F(RecordFileTest, SavesUtf16OnlyWhenNeeded) {
  TRCMFile latin;
  latin.setString("t::s", "caf\xC3\xA9");  // é fits one byte
  EXPECT_EQ(saved(latin), "t {\n\ts = \"caf\xE9\"\n}\n\n");

  TRCMFile wide;
  wide.setString("t::s", "\xC5\x81\xC3\xB3");  // Ł is above 255
  const std::string ascii = "t {\n\ts = \"??\"\n}\n\n";
  // FF FE is the little-endian UTF-16 byte order mark.
  std::string expected = "\xFF\xFE";
  // Every ASCII byte widens to a little-endian code unit whose high byte is zero.
  for (const char c : ascii) {
    expected += c;
    expected += '\0';
  }
  // The two "?" placeholders take four bytes once widened.
  const std::size_t first = expected.find('?');
  // They are replaced with the two non-ASCII characters, one little-endian code unit each.
  expected.replace(first, 4, std::string("\x41\x01\xF3\x00", 4));
  EXPECT_EQ(saved(wide), expected);
  // Reading the UTF-16 file gives the text back as UTF-8.
  EXPECT_EQ(openRecordFile(at("out.dat")).getString("t::s"), "\xC5\x81\xC3\xB3");
}

TEST_F(RecordFileTest, MalformedFilesReadWithoutFailing) {
  // 10 MiB of 'x', used both as a value and as a line without "=".
  const std::string huge(10 * 1024 * 1024, 'x');
  struct Case {
    const char* name;
    std::string file;
    std::string path;
    std::string value;
    std::string message;  // expected on the debug output, "" for none
  };
  // Unbalanced braces print a message and leave nothing readable; quoted braces are not counted.
  // Nesting deeper than 256 levels is refused.
  const Case cases[] = {
      {"more openings", "g {\n\tv = 1\n\th {\n}\n", "g::v", "",
       "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 2 \"}\" - 1\n"},
      {"more closings", "g {\n\tv = 1\n}\n}\n", "g::v", "",
       "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 1 \"}\" - 2\n"},
      {"quoted braces do not count", "g {\n\tv = 1\n\tt = \"}\"\n}\n", "g::v", " 1", ""},
      {"quoted brace opens a group for the reader", "g {\n\tv = 1\n\tt = \"{\"\n}\n", "g::v", " 1", ""},
      {"quoted braces never closed", "g {\n\tv = 1\n}\nx = \"" + std::string(200, '{') + "\"\n", "g::v", " 1",
       ""},
      {"nesting too deep", std::string(100000, '{') + std::string(100000, '}'), "g::v", "",
       "Napotkano problem : Groups nested deeper than 256 levels in "},
      {"10 MB value", "g {\n\tv = \"" + huge + "\"\n\tw = 2\n}\n", "g::w", " 2", ""},
      {"10 MB line without =", "g {\n\tv = 1\n}\n" + huge, "g::v", " 1", ""},
      {"only blanks", " \n\t\n", "g::v", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These are gtest internals that capture stdout, where the reader prints its messages.
    testing::internal::CaptureStdout();
    const TRCMFile file = load(c.file);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(file.getString(c.path), c.value);
    if (c.message.empty()) {
      EXPECT_EQ(output, "");
    } else {
      // Only the start is compared, since the nesting message goes on with the file's path.
      EXPECT_EQ(output.substr(0, c.message.size()), c.message);
    }
  }
  const TRCMFile big = load("g {\n\tv = \"" + huge + "\"\n}\n");
  // A 10 MiB value reads back whole.
  EXPECT_EQ(big.getString("g::v"), huge);
}

TEST_F(RecordFileTest, MissingFileReadsAsEmpty) {
  testing::internal::CaptureStdout();
  const TRCMFile file = openRecordFile(at("none.dat"));
  // A missing file prints its path and reads as an empty tree.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Napotkano problem : Nie znaleziono pliku : " + at("none.dat") + "\n");
  EXPECT_EQ(file.getString("settings::fullScreen"), "");
  EXPECT_EQ(file.getFloat("settings::fullScreen"), 0.0f);
  // The path is kept even though the file was not found.
  EXPECT_EQ(file._path, at("none.dat"));
  EXPECT_TRUE(file._grupa._listaGrup.empty());
}

// Content paths are spelled in mixed case; the file on disk may differ.
TEST_F(RecordFileTest, OpensPathsIgnoringLetterCase) {
  // The folder and the file name on disk both differ in case from the path opened below.
  write("Data/Cards.DAT", "cards {\n\ti = 52\n}\n");
  EXPECT_EQ(openRecordFile(at("data/cards.dat")).getFloat("cards::i"), 52.0f);
}

// Loading again replaces the tree only when the new text parses.
TEST_F(RecordFileTest, FailedReloadKeepsTheTree) {
  write("good.dat", "g {\n\tv = 1\n}\n");
  write("bad.dat", "g {\n\tv = 2\n");
  write("blank.dat", "");
  TRCMFile file = openRecordFile(at("good.dat"));
  testing::internal::CaptureStdout();
  // An unbalanced file, a missing file and an empty file each leave the tree from "good.dat" in
  // place.
  for (const char* name : {"bad.dat", "missing.dat", "blank.dat"}) {
    SCOPED_TRACE(name);
    file.Load(at(name));
    EXPECT_EQ(file.getFloat("g::v"), 1.0f);
  }
  // Discards the messages printed by the failed loads.
  testing::internal::GetCapturedStdout();
  file.Load(at("good.dat"));
  // This change exists only in memory.
  file.setFloat("g::v", 3);
  file.Load(at("good.dat"));
  // Reloading a file that parses replaces the tree, so the in-memory 3 is gone.
  EXPECT_EQ(file.getFloat("g::v"), 1.0f);
}

TEST_F(RecordFileTest, FailedSaveKeepsTheOldFile) {
  // A name so long that no temporary file can be made beside it, so the save
  // fails after the target was found (the program may run as root, which
  // folder permissions would not stop).
  const std::string longName = std::string(250, 'p') + ".dat";
  struct Case {
    const char* name;
    std::string target;
    std::string inside;  // a file that must survive, relative to the folder
    std::string before;
  };
  // Without the missing folder's parents, nothing is written before that case's save.
  const Case cases[] = {
      {"path is a folder", "folder", "folder/keep.dat", "keep"},
      {"no room for a temporary name", longName, longName, "old {\n\tv = 1\n}\n\n"},
      {"folder missing", "no/such/file.dat", "", ""},
  };
  TRCMFile file;
  file.setFloat("new::v", 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the file that must survive, and its folder, in place before the save.
    if (!c.inside.empty()) write(c.inside, c.before);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file.save(at(c.target)));
    // A failed save reports on stderr.
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    if (!c.inside.empty()) {
      EXPECT_EQ(read(c.inside), c.before);
    }
  }
  // Only "folder" and the long-named file remain; no temporary file was left by any failed save.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);  // no leftovers
}

TEST_F(RecordFileTest, ShowGroupPrintsTheTree) {
  TRCMFile file;
  file.setFloat("a::n", 1);
  file.setFloat("a::b::m", 2.5f);
  std::ostringstream out;
  // getGroup finds "a" ignoring case. showGroup writes "name{" without a blank and no empty line
  // after a group, unlike save.
  file._grupa.getGroup("A")->showGroup("", out);
  EXPECT_EQ(out.str(), "a{\n\tn = 1\n\tb{\n\t\tm = 2.50000000\n\t}\n}\n");

  testing::internal::CaptureStdout();
  // A third argument of true prints the group holding the entry to stdout, and the value is still
  // returned.
  EXPECT_EQ(file.getFloat("a::b::m", 0, true), 2.5f);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "b{\n\tm = 2.50000000\n}\n");
}

TEST_F(RecordFileTest, PathsSplitAtDoubleColons) {
  struct Case {
    std::string path;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {"a::b::c", {"a", "b", "c"}}, {"a::::c", {"a", "", "c"}}, {"a::b::", {"a", "b"}},
      {"x", {"x"}},                 {"", {}},                   {"a:b", {"a:b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(splitRecordPath(c.path), c.parts);
  }
}

TEST_F(RecordFileTest, MyTrimKeepsZerosAndTurnsStarsToZeros) {
  // Blanks are trimmed but zeros are kept.
  EXPECT_EQ(TRCMFile::myTrim("  0a0\t"), "0a0");
  // Each "*" becomes "0".
  EXPECT_EQ(TRCMFile::myTrim(" *b* "), "0b0");
}

// Names are found through an index: it must answer exactly as a walk of the list would,
// the first of equal names winning, in any letter case, for entries added after a lookup,
// and in a copy (whose items are its own).
TEST_F(RecordFileTest, LookupsFindTheFirstOfANameAfterTheListGrowsAndInCopies) {
  // "a"/"A" and "sub"/"SUB" are pairs that differ only in case.
  TRCMFile file = load("g {\n\ta = 1\n\tA = 2\n\tsub {\n\t\tx = 3\n\t}\n\tSUB {\n\t\tx = 4\n\t}\n}\n");
  EXPECT_EQ(file.getFloat("G::a"), 1) << "the first of two equal names";
  EXPECT_EQ(file.getFloat("g::Sub::X"), 3);
  file.setFloat("g::b", 5);  // added after the index was made
  // Finds the first "a" and changes it; "A = 2" is left alone.
  file.setFloat("g::a", 6);  // changes the first, adds none
  // Creates group "new" and its entry in one call.
  file.setString("g::new::deep", "seven");
  EXPECT_EQ(file.getFloat("g::B"), 5);
  EXPECT_EQ(file.getFloat("g::a"), 6);
  EXPECT_EQ(file.getString("G::NEW::Deep"), "seven");
  EXPECT_EQ(file.getString("g::missing"), "");
  // The second "A" is still saved after all the lookups and changes.
  ASSERT_NE(saved(file).find("\tA = 2\n"), std::string::npos) << "the duplicate kept";

  // Copying gives the copy entries of its own, so changes on one side do not show on the other.
  TRCMFile copy = file;
  copy.setFloat("g::a", 8);
  copy.setFloat("g::c", 9);
  EXPECT_EQ(copy.getFloat("g::a"), 8);
  // Setting "g::a" on the copy leaves the original's 6.
  EXPECT_EQ(file.getFloat("g::a"), 6) << "the copy's entries are its own";
  // An entry added to the copy is absent from the original.
  EXPECT_EQ(file.getString("g::c"), "");
  EXPECT_EQ(copy.getFloat("g::c"), 9);
}

}  // namespace
