// Files keep the game's exact byte format (Latin-1 or a byte-order mark), lines
// follow the stream rules, and content paths are found whatever their letter case.

#include "engine/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Copies each unsigned byte into a std::string, so encoded output compares directly with string
// expectations and a failure prints as text.
std::string bytesOf(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

// Binary bytes written out, so zero bytes are not taken for the end of a literal.
std::string raw(std::initializer_list<int> bytes) {
  std::string out;
  // Each int is cast to char, so values 128 to 255 keep their low eight bits and a 0 stays a real
  // byte inside the string.
  for (const int b : bytes) out += static_cast<char>(b);
  return out;
}

// Each test gets a fresh folder of its own, and the working folder back afterwards.
class FilesTest : public testing::Test {
 protected:
  // The working folder is saved first because some tests change into root_, and TearDown must
  // return to it before removing the folder.
  void SetUp() override {
    savedDir_ = fs::current_path();
    // The static counter outlives each fixture, so together with the process id every test in one
    // run gets its own folder: process 4321 gives names ending -4321-1, then -4321-2.
    static int serial = 0;
    root_ = fs::temp_directory_path() /
            ("tarnwick-files-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    // The folder must exist before fs::canonical, which fails on a path that does not exist.
    fs::create_directories(root_);
    // Later checks compare engine results against at(...) and root_.string(), and these only match
    // the resolved form when the temporary folder is reached through a symbolic link.
    root_ = fs::canonical(root_);  // getcwd reports the real path, so compare against it
  }

  // The working folder is restored before remove_all, so the process is never left inside a
  // deleted folder; the error_code overload keeps a failed cleanup from throwing out of TearDown.
  void TearDown() override {
    fs::current_path(savedDir_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // Gives the absolute path under root_ that the tests pass to the engine functions.
  std::string at(const std::string& relative) const { return (root_ / relative).string(); }

  // Creates parent folders so nested names such as Profiles/... can be written. Binary mode writes
  // the bytes with no newline translation. The temporary stream closes at the end of the
  // statement, so the file is complete before the next line reads it.
  void write(const std::string& relative, const std::string& bytes) const {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }

  // Reads every byte as written; a missing file gives an empty string because the stream simply
  // fails.
  std::string read(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Lists only the direct entries of a folder, not deeper ones, so a test can show that no
  // temporary was left and no folder was doubled; namesIn("") lists root_ itself.
  std::set<std::string> namesIn(const std::string& relative) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / relative)) names.insert(entry.path().filename());
    return names;
  }

  fs::path root_;

 private:
  fs::path savedDir_;
};

// Without a mark, each byte is one Latin-1 code point, so zero and control bytes survive into
// UTF-8. A mark selects UTF-8 or UTF-16 of either byte order. Each broken sequence, lone surrogate
// or odd trailing byte becomes one U+FFFD, and a mark with nothing after it gives empty text.
TEST_F(FilesTest, DecodeTextByByteOrderMark) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  };
  // Expected texts are UTF-8, so Latin-1 byte 0x85 is expected as 0xC2 0x85, and in the broken
  // UTF-8 case 0xFF and the cut-short 0xE2 0x82 each yield one replacement character.
  const Case cases[] = {
      {"Latin-1", "caf\xE9 \xA3", "café £"},
      {"Latin-1 control bytes", raw({'a', 0, 0x85}), raw({'a', 0, 0xC2, 0x85})},
      {"UTF-8 mark",
       "\xEF\xBB\xBF"
       "caf\xC3\xA9",
       "café"},
      {"UTF-8 mark, broken bytes",
       "\xEF\xBB\xBF"
       "a\xFF"
       "b\xE2\x82",
       "a\uFFFDb\uFFFD"},
      {"UTF-16LE", raw({0xFF, 0xFE, 'A', 0, 0xE9, 0, 0xAC, 0x20}), "Aé€"},
      {"UTF-16BE", raw({0xFE, 0xFF, 0, 'A', 0, 0xE9, 0x20, 0xAC}), "Aé€"},
      {"UTF-16LE pair", raw({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}), "\U0001F600"},
      {"UTF-16BE pair", raw({0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00}), "\U0001F600"},
      {"UTF-16LE lone high surrogate", raw({0xFF, 0xFE, 0x3D, 0xD8, 'A', 0}), "\uFFFDA"},
      {"UTF-16BE lone low surrogate", raw({0xFE, 0xFF, 0xDE, 0x00}), "\uFFFD"},
      {"UTF-16LE odd trailing byte", raw({0xFF, 0xFE, 'A', 0, 'B'}), "A\uFFFD"},
      {"mark only", "\xFF\xFE", ""},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE adds the case name to any failure, since all cases share one test.
    SCOPED_TRACE(c.name);
    // decodeText takes a pointer and a length, so the string's chars are reinterpreted as unsigned
    // bytes; the size, not a terminator, bounds the input, which keeps embedded zeros.
    EXPECT_EQ(decodeText(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()), c.text);
  }
}

// encodeText writes one byte per character when every code point is below 256. Otherwise it writes
// little-endian UTF-16 with its mark, splitting a code point above U+FFFF into a surrogate pair.
TEST_F(FilesTest, EncodeTextPicksOneByteOrUtf16) {
  struct Case {
    const char* name;
    std::string text;
    std::string bytes;
  };
  const Case cases[] = {
      {"Latin-1 only", "café ÿ", "caf\xE9 \xFF"},
      {"empty", "", ""},
      {"above 255", "Łódź", raw({0xFF, 0xFE, 0x41, 0x01, 0xF3, 0, 0x64, 0, 0x7A, 0x01})},
      {"beyond the BMP", "a\U0001F600", raw({0xFF, 0xFE, 'a', 0, 0x3D, 0xD8, 0x00, 0xDE})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<unsigned char> encoded = encodeText(c.text);
    EXPECT_EQ(bytesOf(encoded), c.bytes);
    // Decoding the encoded bytes must give the original text back, so each encoding choice is one
    // that decodeText reads the same way.
    EXPECT_EQ(decodeText(encoded.data(), encoded.size()), c.text);
  }
}

TEST_F(FilesTest, SavedTextReadsBackWithTheGameBytes) {
  // The CR LF is written as two UTF-16 units like any other characters, so saveText leaves line
  // ends as they are.
  ASSERT_TRUE(saveText("Łódź\r\nżółw", at("wide.txt")));
  EXPECT_EQ(read("wide.txt"), raw({0xFF, 0xFE, 0x41, 0x01, 0xF3, 0,    'd', 0,    0x7A, 0x01, '\r',
                                   0,    '\n', 0,    0x7C, 0x01, 0xF3, 0,   0x42, 0x01, 'w',  0}));
  EXPECT_EQ(loadText(at("wide.txt")), "Łódź\r\nżółw");

  ASSERT_TRUE(saveText("café", at("narrow.txt")));
  EXPECT_EQ(read("narrow.txt"), "caf\xE9");
  EXPECT_EQ(loadText(at("narrow.txt")), "café");
}

TEST_F(FilesTest, TextThatLooksLikeAByteOrderMarkReadsBackUnchanged) {
  // One byte per character, these texts would start with a mark and read back as UTF-16
  // or UTF-8; they are saved as UTF-16 instead.
  struct Case {
    const char* name;
    std::string text;
    std::string bytes;  // "" when only the round trip matters
  };
  // Only the complete mark at the very start forces the wide form; the last two cases show that a
  // partial mark, or a mark further into the text, stays one byte per character.
  const Case cases[] = {
      {"\\xFF\\xFE", "ÿþab", raw({0xFF, 0xFE, 0xFF, 0, 0xFE, 0, 'a', 0, 'b', 0})},
      {"\\xFE\\xFF", "þÿ", raw({0xFF, 0xFE, 0xFE, 0, 0xFF, 0})},
      {"\\xEF\\xBB\\xBF", "ï»¿x", raw({0xFF, 0xFE, 0xEF, 0, 0xBB, 0, 0xBF, 0, 'x', 0})},
      {"the mark alone", "ÿþ", ""},
      {"half a UTF-8 mark stays narrow", "ï»x", "\xEF\xBBx"},
      {"the mark later in the text stays narrow", "aÿþ", "a\xFF\xFE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(saveText(c.text, at("marked.txt")));
    // An empty expectation skips the byte check, as for the mark alone, where only reading back
    // the same text is tested.
    if (!c.bytes.empty()) {
      EXPECT_EQ(read("marked.txt"), c.bytes);
    }
    EXPECT_EQ(loadText(at("marked.txt")), c.text);
  }
}

TEST_F(FilesTest, StaleTemporarySaveFilesAreClearedAndNothingElse) {
  // A process that has ended: its temporaries are stale.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // _exit skips atexit handlers and test-framework teardown in the child, which after fork shares
  // the parent's state.
  if (child == 0) ::_exit(0);
  int status = 0;
  // Waiting reaps the child, so its pid no longer belongs to any process, not even an unreaped
  // one.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const std::string dead = std::to_string(child);
  const std::string alive = std::to_string(::getpid());
  // The stale names share one shape: a leading dot, the saved file's name, .tmp, a pid in digits,
  // a dash and a serial. The Profiles entry shows subfolders are searched too, and the third name
  // shows that .tmp may also appear inside the file name.
  const std::vector<std::string> stale = {
      ".settings.dat.tmp" + dead + "-0",
      "Profiles/.player.dat.tmp" + dead + "-17",
      ".a.tmp5.dat.tmp" + dead + "-2",
  };
  // Each kept name breaks one part of that shape or names a live process: this process's own pid,
  // pid 1, no leading dot, letters after the pid, nothing after the dash, no pid, or no name
  // before .tmp.
  const std::vector<std::string> kept = {
      "settings.dat",
      ".settings.dat.tmp" + alive + "-3",  // a save of this very process
      ".settings.dat.tmp1-4",              // process 1 always runs
      "notes.tmp" + dead + "-1",           // not one of ours: no leading dot
      ".x.tmp" + dead + "a-1",
      ".x.tmp" + dead + "-",
      ".x.tmp-1",
      ".tmp" + dead + "-1",
      "Profiles/player.dat",
  };
  for (const std::string& name : stale) write(name, "half");
  for (const std::string& name : kept) write(name, "keep");
  // The return value counts the files removed, three here.
  EXPECT_EQ(clearStaleSaveFiles(root_.string()), static_cast<int>(stale.size()));
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(at(name))) << name;
  for (const std::string& name : kept) EXPECT_EQ(read(name), "keep") << name;
  // A folder that does not exist gives a count of 0 rather than an error.
  EXPECT_EQ(clearStaleSaveFiles(at("no-such-folder")), 0);
}

// isContentPath accepts relative paths split on / or \, where dots inside names are allowed. It
// refuses empty, rooted and drive-letter paths and any path with a .. component. namesParentFolder
// is true whenever a component is exactly .., even in a rooted path such as /abs/../x.
TEST_F(FilesTest, ContentPathsStayInsideTheirFolder) {
  struct Case {
    const char* path;
    bool content;
    bool parent;
  };
  const Case cases[] = {
      {"gfx/cards/coin-1.png", true, false},
      {"data\\levels\\a.lvl", true, false},
      {"a..b/..c/d..", true, false},
      {".hidden/x", true, false},
      {"", false, false},
      {"/etc/passwd", false, false},
      {"\\share\\x", false, false},
      {"C:\\game\\x.png", false, false},
      {"c:x.png", false, false},
      {"..", false, true},
      {"../x.png", false, true},
      {"gfx/../../x.png", false, true},
      {"gfx\\..\\x.png", false, true},
      {"gfx/..", false, true},
      {"/abs/../x", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(isContentPath(c.path), c.content);
    EXPECT_EQ(namesParentFolder(c.path), c.parent);
  }
}

TEST_F(FilesTest, Latin1FileRoundTripsToItsExactBytes) {
  std::string every;
  // The first byte is 0, so the file has no mark and loads as Latin-1; every code point is then
  // below 256, so saveText writes it narrow again, byte for byte.
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  write("all.bin", every);
  const std::string text = loadText(at("all.bin"));
  ASSERT_TRUE(saveText(text, at("copy.bin")));
  EXPECT_EQ(read("copy.bin"), every);
}

TEST_F(FilesTest, SaveReplacesWholeFilesAndNeverLeavesTemporaries) {
  write("profile.dat", "old contents");
  ::chmod(at("profile.dat").c_str(), 0640);
  // The mode set just before this save must survive it: replacing the file keeps 0640, which is
  // owner read and write plus group read.
  ASSERT_TRUE(saveText("new", at("profile.dat")));
  EXPECT_EQ(read("profile.dat"), "new");
  // Masking with perms::all compares only the permission bits.
  EXPECT_EQ(fs::status(at("profile.dat")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // A folder in the way: the save fails and the folder is left as it was.
  fs::create_directories(at("busy/inner"));
  EXPECT_FALSE(saveText("x", at("busy")));
  // fileType reports 2 for a folder, 1 for a file and 0 for nothing, as the later tests show.
  EXPECT_EQ(fileType(at("busy/inner")), 2);

  EXPECT_FALSE(saveText("x", at("no/such/folder/file.txt")));
  // After one successful and two failed saves only these two entries remain, so none of the saves
  // left a temporary in root_.
  EXPECT_EQ(namesIn(""), (std::set<std::string>{"profile.dat", "busy"}));
}

// loadText throws FileError for a missing path or a folder. readFileBytes returns false and
// empties the vector it was given, and each stream opener returns null.
TEST_F(FilesTest, MissingFilesFailQuietlyOrThrow) {
  EXPECT_THROW(loadText(at("missing.txt")), FileError);
  fs::create_directories(at("folder"));
  EXPECT_THROW(loadText(at("folder")), FileError);
  // The vector starts with data, so the check after the call proves that a failed read clears it.
  std::vector<unsigned char> bytes{1, 2, 3};
  EXPECT_FALSE(readFileBytes(at("missing.txt"), bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(TStream::openRead(at("missing.txt")), nullptr);
  EXPECT_EQ(TStream::openRead(at("folder")), nullptr);
  EXPECT_EQ(TStream::openWrite(at("no/such/out.txt")), nullptr);
}

// A CR is always dropped, wherever it appears. A line ends at an LF, a zero byte or the end of the
// file, and an LF right before the end adds no empty line. Each byte becomes one Latin-1 code
// point.
TEST_F(FilesTest, ReadLineFollowsTheByteRules) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"CR LF, zero byte, bare CR", "one\r\ntwo\0three\nfour\r"s, {"one", "two", "three", "four"}},
      {"Latin-1 bytes", "caf\xE9\n\xFF", {"café", "ÿ"}},
      {"empty lines", "a\n\n\nb", {"a", "", "", "b"}},
      {"final line feed", "x\n", {"x"}},
      {"CR inside a line", "a\rb\n", {"ab"}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("lines.txt", c.bytes);
    const auto stream = TStream::openRead(at("lines.txt"));
    ASSERT_NE(stream, nullptr);
    // The loop on the next line stops after at most one line more than expected, so a stream that
    // never reports eof still ends the test.
    std::vector<std::string> lines;
    while (!stream->eof() && lines.size() <= c.lines.size()) lines.push_back(stream->readLine());
    EXPECT_EQ(lines, c.lines);
    // Reading past the end gives an empty string rather than failing, and eof stays set.
    EXPECT_EQ(stream->readLine(), "");
    EXPECT_TRUE(stream->eof());
  }
}

// writeLine keeps only the low byte of each code point and ends every line with CR LF, so an empty
// line is just CR LF.
TEST_F(FilesTest, WriteLineWritesLowBytesAndCrLf) {
  {
    const auto stream = TStream::openWrite(at("out.txt"));
    ASSERT_NE(stream, nullptr);
    stream->writeLine("abc");
    stream->writeLine("é€");  // the euro sign keeps only its low byte, 0xAC
    stream->writeLine("");
  }  // closed when the stream goes
  EXPECT_EQ(read("out.txt"), "abc\r\n\xE9\xAC\r\n\r\n");

  // Opening the same path for writing starts it empty, as the single line read back below shows.
  const auto again = TStream::openWrite(at("out.txt"));
  ASSERT_NE(again, nullptr);
  again->writeLine("z");
  again->close();
  // A second close after the first is allowed and changes nothing.
  again->close();
  EXPECT_EQ(read("out.txt"), "z\r\n");
}

TEST_F(FilesTest, ResolvePathIgnoresLetterCase) {
  write("gfx/gui/popUp/x.png", "png");
  // Relative queries resolve against the working folder, so the test moves into root_; TearDown
  // moves back.
  fs::current_path(root_);
  const std::string real = at("gfx/gui/popUp/x.png");
  const std::string found[] = {
      "gfx/gui/popup/X.PNG",    "GFX/GUI/POPUP/x.png",     "./gfx//gui/../GUI/popup/X.png",
      "gfx\\GUI\\popup\\x.PNG", at("GFX/gui/popup/x.png"),
  };
  for (const std::string& query : found) {
    SCOPED_TRACE(query);
    EXPECT_EQ(resolvePath(query), real);
  }
  const std::string unchanged[] = {"gfx/gui/popUp/x.png", "gfx/gui/popup/y.png", "nothing/x.png", ""};
  for (const std::string& query : unchanged) {
    SCOPED_TRACE(query);
    EXPECT_EQ(resolvePath(query), query);
  }
  // fileType, fileSize and loadText resolve letter case the same way.
  EXPECT_EQ(fileType("gfx/GUI/popup/x.PNG"), 1);
  EXPECT_EQ(fileType("GFX/Gui"), 2);
  EXPECT_EQ(fileSize("GFX/gui/POPUP/X.png"), 3);
  EXPECT_EQ(loadText("Gfx/Gui/PopUp/X.Png"), "png");
}

// Spellings may be remembered between lookups, yet a file added later, a name that missed before,
// and a folder renamed to another case are all found on the next call.
TEST_F(FilesTest, ResolvePathSeesChangesAfterTheFirstLookup) {
  write("gfx/gui/popUp/x.png", "png");
  ASSERT_EQ(resolvePath(at("gfx/gui/popup/x.png")), at("gfx/gui/popUp/x.png"));

  write("gfx/gui/popUp/Late.txt", "late");
  EXPECT_EQ(resolvePath(at("GFX/gui/POPUP/late.TXT")), at("gfx/gui/popUp/Late.txt"));

  // A lookup that missed, then the file appears.
  EXPECT_EQ(resolvePath(at("gfx/gui/popup/later.png")), at("gfx/gui/popup/later.png"));
  write("gfx/gui/popUp/Later.PNG", "later");
  EXPECT_EQ(resolvePath(at("gfx/gui/popup/later.png")), at("gfx/gui/popUp/Later.PNG"));

  // A folder renamed to another case after its spelling was remembered.
  fs::rename(at("gfx/gui/popUp"), at("gfx/gui/PopUp"));
  EXPECT_EQ(resolvePath(at("gfx/gui/popup/x.png")), at("gfx/gui/PopUp/x.png"));
}

TEST_F(FilesTest, FoldersAndFileQueries) {
  // For a missing path, fileType gives 0 and fileSize gives -1.
  EXPECT_EQ(fileType(at("a")), 0);
  EXPECT_EQ(fileSize(at("a")), -1);
  ASSERT_TRUE(createFolder(at("a/b/c")));
  EXPECT_EQ(fileType(at("a/b/c")), 2);
  // Creating a folder that already exists still succeeds.
  EXPECT_TRUE(createFolder(at("a/b/c")));

  // Folders that exist in another case are used, not doubled.
  ASSERT_TRUE(createFolder(at("A/B/d")));
  // Only a is in root_, so A/B/d reused the existing folders instead of adding a second spelling.
  EXPECT_EQ(namesIn(""), std::set<std::string>{"a"});
  EXPECT_EQ(namesIn("a/b"), (std::set<std::string>{"c", "d"}));
  // saveText resolves the folders' case but keeps the new file's own spelling, New.txt.
  ASSERT_TRUE(saveText("hello", at("A/B/New.txt")));
  EXPECT_EQ(read("a/b/New.txt"), "hello");
  EXPECT_EQ(fileSize(at("a/b/new.TXT")), 5);

  write("plain.txt", "x");
  // A file in the way fails, both for the folder itself and for a folder beneath it.
  EXPECT_FALSE(createFolder(at("plain.txt")));
  EXPECT_FALSE(createFolder(at("plain.txt/sub")));

  // deleteFile refuses a folder and leaves it in place; deleting the same file a second time
  // fails.
  EXPECT_FALSE(deleteFile(at("a/b")));
  EXPECT_EQ(fileType(at("a/b")), 2);
  EXPECT_TRUE(deleteFile(at("A/b/NEW.txt")));
  EXPECT_EQ(fileType(at("a/b/New.txt")), 0);
  EXPECT_FALSE(deleteFile(at("a/b/New.txt")));
}

// stripDir keeps what follows the last / or \. extractExt takes the last dot of that name only, so
// the dot in folder.d/README gives no extension, archive.tar.gz gives gz, and a trailing separator
// gives empty results.
TEST_F(FilesTest, PathNameParts) {
  struct Case {
    std::string path, name, ext;
  };
  const Case cases[] = {
      {"gfx/gui/popUp/x.png", "x.png", "png"},
      {"data\\levels\\one.lvl", "one.lvl", "lvl"},
      {"archive.tar.gz", "archive.tar.gz", "gz"},
      {"folder.d/README", "README", ""},
      {"trailing/", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(stripDir(c.path), c.name);
    EXPECT_EQ(extractExt(c.path), c.ext);
  }
}

TEST_F(FilesTest, WorkingFolderAndAbsolutePaths) {
  write("gfx/gui/x.png", "");
  ASSERT_TRUE(changeDir(root_.string()));
  EXPECT_EQ(currentDir(), root_.string());
  // absolutePath folds '.', '..' and doubled slashes for paths that need not exist, and drops a
  // trailing slash.
  EXPECT_EQ(absolutePath("a/./b//c/../d"), at("a/b/d"));
  EXPECT_EQ(absolutePath(""), root_.string());
  EXPECT_EQ(absolutePath("/x/../y/"), "/y");
  // A '..' above the root stays at the root.
  EXPECT_EQ(absolutePath("/.."), "/");

  EXPECT_TRUE(changeDir("GFX/Gui"));
  EXPECT_EQ(currentDir(), at("gfx/gui"));
  EXPECT_EQ(fileType("X.PNG"), 1);
  EXPECT_FALSE(changeDir("missing"));
  // changeDir refuses a file as well as a missing name, and the working folder stays where it was.
  EXPECT_FALSE(changeDir("x.png"));
  EXPECT_EQ(currentDir(), at("gfx/gui"));
}

// XDG_DATA_HOME is used when it is set and not empty, without a trailing slash; otherwise HOME
// with /.local/share added, again with no doubled slash.
TEST_F(FilesTest, AppDataFolderFromTheEnvironment) {
  // The current values are kept so the end of the test can restore the environment as it was
  // found, including a variable that was unset.
  const auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto restore = [](const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  };
  const auto xdg = saved("XDG_DATA_HOME");
  const auto home = saved("HOME");

  struct Case {
    const char* xdg;  // null: unset
    const char* home;
    std::string folder;
  };
  const Case cases[] = {
      {"/srv/data", "/home/ola", "/srv/data"},
      {"/srv/data/", "/home/ola", "/srv/data"},
      {"", "/home/ola", "/home/ola/.local/share"},
      {nullptr, "/home/ola/", "/home/ola/.local/share"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    restore("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
    restore("HOME", std::string(c.home));
    EXPECT_EQ(appDataFolder(), c.folder);
  }
  restore("XDG_DATA_HOME", xdg);
  restore("HOME", home);
}

// Only http and https are accepted, in any letter case, and something must follow the //. Any
// space, tab, line break, DEL, non-UTF-8 byte or Unicode space or separator is refused, while
// other UTF-8 letters pass.
TEST_F(FilesTest, OnlyPlainWebAddressesMayBeOpened) {
  struct Case {
    std::string url;
    bool ok;
  };
  const Case cases[] = {
      {"http://example.org/", true},
      {"https://example.org/games?id=4&x=y#top", true},
      {"HTTPS://Example.org", true},
      {"https://example.org/żółw", true},
      {"http://", false},
      {"ftp://example.org/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.org", false},
      {"", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\ta", false},
      {"https://example.org/\n--help", false},
      {"https://example.org/\x7f", false},
      {"https://example.org/\xC2\xA0", false},      // no-break space
      {"https://example.org/\xE2\x80\xA8", false},  // line separator
      {"https://example.org/\xFF", false},          // not UTF-8
  };
  ::setenv("TARNWICK_HEADLESS", "1", 0);
  headlessOpenedURLs().clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(isOpenableURL(c.url), c.ok);
    // Headless nothing is started: an address that may be opened is only noted.
    EXPECT_EQ(openURL(c.url), c.ok);
    // An address is noted exactly when it may be opened, and it is noted exactly as given.
    EXPECT_EQ(!headlessOpenedURLs().empty() && headlessOpenedURLs().back() == c.url, c.ok);
    headlessOpenedURLs().clear();
  }
  EXPECT_FALSE(openURL("file:///etc/passwd"));
  // A refused address is never noted, so the list stays empty.
  EXPECT_TRUE(headlessOpenedURLs().empty());
}

TEST_F(FilesTest, NotifyWritesToStderrWithoutBlockingHeadless) {
  ::setenv("TARNWICK_HEADLESS", "1", 0);
  testing::internal::CaptureStderr();
  notify("Brak pliku: żółw.png", true);
  const std::string printed = testing::internal::GetCapturedStderr();
  // The message reaches stderr with its UTF-8 letters intact.
  EXPECT_NE(printed.find("Brak pliku: żółw.png"), std::string::npos);
}

}  // namespace
