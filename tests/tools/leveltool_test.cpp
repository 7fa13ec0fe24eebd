// The level tool as the team runs it: from the installation folder, on shipped quest
// levels and on tiny levels written here whose outcome is known.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

namespace {

struct ToolRun {
  int status = -1;
  std::string out;
};

// Runs the tool in the installation folder; stdout only (content notices go to stderr).
ToolRun leveltool(const std::string& args) {
  const std::string cmd = "cd '" + std::string(TARNWICK_BUILD_GAME_DIR) + "' && '" + LEVELTOOL_PATH + "' " + args +
                          " 2>/dev/null";
  ToolRun run;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// A folder of this test's own below the system's temporary folder, removed with everything
// in it when the test ends; runs side by side never share one.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "leveltool-test-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~PrivateFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A level file of loose table cards (ids; none lies on another), a deck and a spot, in
// the game's level format. Id k is a playing card of rank (k - 1) % 13 + 2: id 4 is a 5.
std::string levelFile(const std::filesystem::path& dir, const std::string& name, const std::vector<int>& table,
                      const std::vector<int>& deck, const std::vector<int>& spot = {}) {
  const std::string path = (dir / name).string();
  std::ofstream f(path);
  f << "level {\n\tdata {\n\t\tbackground = 1\n\t\tsoundId = 1\n\t\tdriveMN = 1\n\t}\n";
  f << "\tdeck {\n\t\ti = " << deck.size() << "\n";
  for (std::size_t k = 0; k < deck.size(); ++k) f << "\t\tdeckCard" << k + 1 << " = " << deck[k] << "\n";
  f << "\t}\n\tcards {\n\t\ti = " << table.size() << "\n";
  for (std::size_t k = 0; k < table.size(); ++k)
    f << "\t\tcard" << k + 1 << " {\n\t\t\tid = " << table[k] << "\n\t\t\tdim = " << 120 + 200 * (k % 5) << ", "
      << 200 + 180 * (k / 5) << "\n\t\t}\n";
  f << "\t}\n\tspot {\n\t\ti = " << spot.size() << "\n";
  for (std::size_t k = 0; k < spot.size(); ++k) f << "\t\tspotCard" << k + 1 << " = " << spot[k] << "\n";
  f << "\t}\n}\n";
  return path;
}

// Oracle share from a level line of the report.
int oracleShare(const std::string& line) {
  static const std::regex share(R"(oracle clears\s+(\d+)%)");
  std::smatch m;
  return std::regex_search(line, m, share) ? std::stoi(m[1]) : -1;
}

TEST(LevelTool, ShippedLevelsPassWithTheirObstacles) {
  // The first levels, the level that brings rocks and the hammer, the one that brings ice.
  for (const char* range : {"1..2", "11..11", "21..21"}) {
    SCOPED_TRACE(range);
    const ToolRun run = leveltool(std::string("check --deals 6 --levels ") + range);
    EXPECT_EQ(run.status, 0) << run.out;
    int levels = 0;
    std::size_t at = 0;
    while ((at = run.out.find("data/levels/", at)) != std::string::npos) {
      const std::size_t end = run.out.find('\n', at);
      const std::string line = run.out.substr(at, end - at);
      EXPECT_GT(oracleShare(line), 50) << line;
      EXPECT_NE(line.find("sensible clears"), std::string::npos) << line;
      EXPECT_NE(line.find("PASS"), std::string::npos) << line;
      ++levels;
      at = end;
    }
    const int first = std::stoi(range), last = std::stoi(std::string(range).substr(std::string(range).find("..") + 2));
    EXPECT_EQ(levels, last - first + 1) << run.out;
    EXPECT_NE(run.out.find("RESULT: PASS"), std::string::npos) << run.out;
  }
}

// The number after a word in a line of the report, -1 when it is not there.
int countAfter(const std::string& text, const std::string& word) {
  const std::regex re(word + R"(\s+(\d+))");
  std::smatch m;
  return std::regex_search(text, m, re) ? std::stoi(m[1]) : -1;
}

TEST(LevelTool, TinyLevelsAreJudgedExactly) {
  struct Case {
    const char* name;
    std::vector<int> table, deck, spot;
    int status;
    const char* verdict;
    int share, stuck;
  } const cases[] = {
      // Nothing on the spot and nothing to draw: the 5 can never be played.
      {"stuck.lvl", {4}, {}, {}, 1, "RESULT: FAIL", 0, 3},
      // Cards to draw, none of them next to a 5 or a 7: the 5 and 7 stay.
      {"stuck-deck.lvl", {4, 19}, {8, 12, 10}, {}, 1, "RESULT: FAIL", 0, 3},
      // A 4 to draw: the 5 goes onto it.
      {"clear.lvl", {4}, {3}, {}, 0, "RESULT: PASS", 100, 0},
      // No deck at all: only the 4 on the spot lets the 5 and then the 6 go.
      {"spot.lvl", {4, 18}, {}, {3}, 0, "RESULT: PASS", 100, 0},
  };
  const PrivateFolder folder;
  ASSERT_FALSE(folder.path().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = levelFile(folder.path(), c.name, c.table, c.deck, c.spot);
    const ToolRun run = leveltool("check --deals 3 --file '" + path + "'");
    EXPECT_EQ(run.status, c.status) << run.out;
    EXPECT_NE(run.out.find(c.verdict), std::string::npos) << run.out;
    const std::size_t at = run.out.find(path);
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
    EXPECT_EQ(oracleShare(line), c.share) << line;
    EXPECT_EQ(countAfter(line, "stuck"), c.stuck) << line;
    EXPECT_EQ(countAfter(line, "unknown"), 0) << line;
  }
}

TEST(LevelTool, RefusesALevelWithMoreCopiesOfACardThanItsDecks) {
  std::vector<int> twoDecks;  // 53 cards: one deck and a second 5 of the first suit
  for (int id = 1; id <= 52; ++id) twoDecks.push_back(id);
  twoDecks.push_back(4);
  std::vector<int> thirdCopy = twoDecks;
  thirdCopy.push_back(4);
  struct Case {
    const char* name;
    std::vector<int> table, deck;
    bool refused;
    const char* reason;
  } const cases[] = {
      {"third.lvl", {4, 17}, thirdCopy, true, "a third copy of 5 of suit"},
      {"third-on-table.lvl", {4, 4, 4}, twoDecks, true, "a third copy of 5 of suit"},
      // One deck is enough for five cards: the second 5 has no deck to come from.
      {"second.lvl", {4, 17}, {4, 3, 5}, true, "a second copy of 5 of suit"},
      // More than 52 cards: two of a card is fine.
      {"two-decks.lvl", {17, 30}, twoDecks, false, ""},
  };
  const PrivateFolder folder;
  ASSERT_FALSE(folder.path().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = levelFile(folder.path(), c.name, c.table, c.deck, {});
    const ToolRun run = leveltool("check --deals 2 --file '" + path + "'");
    if (c.refused) {
      EXPECT_EQ(run.status, 1) << run.out;
      EXPECT_NE(run.out.find("REFUSED"), std::string::npos) << run.out;
      EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
      EXPECT_NE(run.out.find("RESULT: FAIL"), std::string::npos) << run.out;
    } else {
      EXPECT_EQ(run.out.find("REFUSED"), std::string::npos) << run.out;
      EXPECT_NE(run.out.find("oracle clears"), std::string::npos) << run.out;
    }
  }
}

TEST(LevelTool, BadArgumentsAreRefused) {
  for (const char* args : {"", "check --levels 5", "shuffle"}) {
    SCOPED_TRACE(args);
    const ToolRun run = leveltool(args);
    EXPECT_EQ(run.status, 2);
  }
}

}  // namespace
