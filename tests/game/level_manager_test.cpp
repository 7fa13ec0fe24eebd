// The stage catalogue on small stage files written by the test: titles and story lines by
// line number, runes by the stage's place in the file, objectives, level paths, the
// free-play pick and the stage records.

#include "game/level_manager.h"
#include "progress/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>
#include <string>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "data/texts.h"
#include "engine/random.h"
#include "game/table_state.h"
#include "support/harness.h"

namespace {

class LevelManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Later steps can load the rune pictures written by writeRune, so the test graphics are opened
    // before anything else; if they fail to open, the fixture stops here.
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    resetTableState();
    // The trailing slash lets every later path be built as root plus a relative path such as
    // "txt/en/stagesNames.txt".
    root = harness::makeTempFolder("stages") + "/";
    // contentRoot is a process-wide global, so it is saved here and put back in TearDown, or later
    // tests would read from this temporary folder.
    savedRoot = globals().contentRoot;
    globals().contentRoot = root;
    gameLanguage() = "en";
    // Titles are looked up by 1-based line number: title = 3 gives "Old Keep", and any number
    // above 3 falls outside the file.
    harness::writeFile(root + "txt/en/stagesNames.txt", "Mossy Vale\nRiver Ford\nOld Keep\n");
    // Story lines are also 1-based: texts = 2, 4 takes "two", "three" and "four", and texts = 5, 5
    // takes only "five".
    harness::writeFile(root + "txt/en/storyTexts.txt", "one\ntwo\nthree\nfour\nfive\n");
  }
  void TearDown() override {
    globals().contentRoot = savedRoot;
    resetTableState();
  }

  // A rune picture of the given width, so the test can tell which file was loaded.
  void writeRune(const std::string& name, int width) {
    TPixmap pm(width, 10);
    // Every pixel has the same value, so the only thing that tells the rune files apart is the
    // width each test chooses (11, 12, 21).
    for (std::size_t i = 0; i < pm.pixels.size(); ++i) pm.pixels[i] = 200;
    std::filesystem::create_directories(root + "gfx/gui/screen-map/runes");
    ASSERT_TRUE(harness::writeRgbPng(root + "gfx/gui/screen-map/runes/" + name, pm));
  }

  // A stage block; levels are named s<id>-<k>.lvl and written as empty levels.
  std::string stage(int i, int id, int title, int firstText, int lastText, int levels,
                    const std::string& extra = "") {
    std::string s = "\tstage" + std::to_string(i) + " {\n\t\tid = " + std::to_string(id) +
                    "\n\t\tdim = 10, 20\n\t\ttitle = " + std::to_string(title) +
                    "\n\t\timage = \"gfx/stage.png\"\n\t\trune = 300, 450\n\t\ttexts = " +
                    std::to_string(firstText) + ", " + std::to_string(lastText) + ", 2\n" + extra +
                    "\t\tlevels {\n\t\t\ti = " + std::to_string(levels) + "\n";
    for (int k = 1; k <= levels; ++k) {
      // The stage file stores the path relative to the content root, while the level file itself
      // is written under root, so loading has to put the root in front for the level to be found.
      const std::string file = "data/s" + std::to_string(id) + "-" + std::to_string(k) + ".lvl";
      harness::writeFile(root + file, "level {\n}\n");
      s += "\t\t\tlevel" + std::to_string(k) + " = \"" + file + "\"\n";
    }
    return s + "\t\t}\n\t}\n";
  }

  // The count in the header is written separately from the blocks, so a caller can give a count
  // that does not match the blocks; the catalogue is reloaded on every call and replaces what an
  // earlier call loaded.
  void writeStages(int count, const std::string& blocks) {
    harness::writeFile(root + "data/stages.dat",
                       "stages {\n\ti = " + std::to_string(count) + "\n" + blocks + "}\n");
    levelManager().setupStagesFrom(root + "data/stages.dat");
  }

  // root is this test's temporary content folder; savedRoot holds the global content root from
  // before SetUp.
  std::string root, savedRoot;
};

TEST_F(LevelManagerTest, ReadsStagesWithTextsRunesObjectivesAndLevels) {
  writeRune("run-1.png", 11);
  writeRune("run-1-dark.png", 12);
  writeRune("run-2.png", 21);
  const std::string objectives =
      "\t\tobjectives {\n\t\t\ti = 2\n\t\t\tobjective1 = 0, 1500\n\t\t\tobjective2 = 3.9, 12.5\n\t\t}\n";
  // The first stage in the file has id 5: its runes are still the files numbered 1.
  writeStages(2, stage(1, 5, 3, 2, 4, 3, objectives) + stage(2, 1, 1, 5, 5, 1));

  ASSERT_EQ(levelManager().stages.size(), 2u);
  const StagePtr first = levelManager().stages[0];
  EXPECT_EQ(first->id, 5);
  EXPECT_EQ(first->x, 10);
  EXPECT_EQ(first->y, 20);
  EXPECT_EQ(first->title, "Old Keep") << "title = 3 is line 3";
  EXPECT_EQ(first->texts, (std::vector<std::string>{"two", "three", "four"}));
  EXPECT_EQ(first->fontN, 2);
  EXPECT_EQ(first->imgUrl, "gfx/stage.png");
  ASSERT_TRUE(first->hasRuneDim);
  EXPECT_FLOAT_EQ(first->runeDim.x, 300);
  EXPECT_FLOAT_EQ(first->runeDim.y, 450);
  ASSERT_TRUE(first->rune);
  EXPECT_EQ(first->rune->width, 11);
  ASSERT_TRUE(first->runeGrey);
  EXPECT_EQ(first->runeGrey->width, 12);
  ASSERT_EQ(first->objectives.size(), 2u);
  // objective2 is written as 3.9, 12.5, so the kind comes back as 3 while the target keeps its
  // fraction.
  EXPECT_EQ(first->objectives[1].typ, 3) << "kinds truncate";
  EXPECT_FLOAT_EQ(first->objectives[1].value, 12.5f) << "targets are read as they are";
  ASSERT_EQ(first->levelCount(), 3);
  EXPECT_EQ(first->levelsUrls[2], root + "data/s5-3.lvl") << "levels lie behind the content root";

  const StagePtr second = levelManager().getStageById(1);
  ASSERT_EQ(second, levelManager().stages[1]);
  EXPECT_EQ(second->rune->width, 21);
  // Stage id 1 is second in the file, so it uses run-2.png; no run-2-dark.png was written, so its
  // grey rune stays null.
  EXPECT_EQ(second->runeGrey, nullptr) << "a missing rune is no rune";
  EXPECT_EQ(levelManager().getStageById(7), nullptr);
}

// Each case reloads the catalogue and replaces the previous result. A count above the blocks still
// gives that many stages, and every one of them, whether it has a block or not, must come back
// with no levels.
TEST_F(LevelManagerTest, BrokenStageFilesLoadWithinBounds) {
  struct Case {
    const char* what;
    std::string file;
    size_t stages;
  } const cases[] = {
      {"no file", "", 0},
      {"negative count", "stages {\n\ti = -3\n}\n", 0},
      {"NaN count", "stages {\n\ti = nan\n}\n", 0},
      {"count beyond the blocks", "stages {\n\ti = 2\n\tstage1 {\n\t\tid = 1\n\t}\n}\n", 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    if (!k.file.empty()) harness::writeFile(root + "data/broken.dat", k.file);
    // The "no file" case points at a path that is never written, so it tests a missing file rather
    // than an empty one.
    levelManager().setupStagesFrom(root + (k.file.empty() ? "data/none.dat" : "data/broken.dat"));
    EXPECT_EQ(levelManager().stages.size(), k.stages);
    for (const StagePtr& s : levelManager().stages) EXPECT_EQ(s->levelCount(), 0);
  }
  // A title line that is not there shows the missing-line text.
  writeStages(1, stage(1, 1, 40, 0, 0, 1));
  // title = 40 is far beyond the three title lines, and texts = 0, 0 gives no story lines.
  EXPECT_EQ(levelManager().stages[0]->title, "(BEYOND TEXT ARRAY LENGTH!)");
  EXPECT_TRUE(levelManager().stages[0]->texts.empty());
}

TEST_F(LevelManagerTest, LevelsOutsideTheStageAreNull) {
  writeStages(1, stage(1, 1, 1, 1, 1, 2));
  const StagePtr s = levelManager().getStageById(1);
  // Levels are numbered from 1: 0 and -1 fall below this two-level stage, and 3 and 1000 fall
  // above it.
  for (int k : {0, -1, 3, 1000}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s->getLevel(k), nullptr);
    EXPECT_EQ(s->getLevelForFreePlay(k), nullptr);
  }
  const LevelPtr level = s->getLevelForFreePlay(2);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->sourcePath(), root + "data/s1-2.lvl");
}

// Which stage and level the free-play pick chose, over many picks.
struct Picks {
  std::set<std::pair<int, int>> seen;  // (stage, level)
  int nulls = 0;
};

Picks pickMany(int n) {
  Picks picks;
  for (int i = 0; i < n; ++i) {
    // Both numbers are zeroed before each pick, so the values read afterwards are the ones this
    // pick announced.
    currentProfile().freeLevelNumber = currentProfile().freeStageNumber = 0;
    const LevelPtr picked = levelManager().getRandomLevel();
    const int level = currentProfile().freeLevelNumber, stage = currentProfile().freeStageNumber;
    if (!picked) {
      ++picks.nulls;
      continue;
    }
    picks.seen.insert({stage, level});
    // The level handed out is the one announced.
    EXPECT_NE(picked->sourcePath().find("s" + std::to_string(stage) + "-" + std::to_string(level) + ".lvl"),
              std::string::npos);
  }
  return picks;
}

TEST_F(LevelManagerTest, FreePlayPicksOnlyReachedStagesAndExistingLevels) {
  // A fixed seed makes the sequence of random picks the same on every run.
  seedRnd(99);
  // Stage 1 holds only three levels: a pick for a stage without a record must not ask
  // stage 1 for levels 4..10.
  writeStages(5, stage(1, 1, 1, 1, 1, 3) + stage(2, 2, 2, 1, 1, 4) + stage(3, 3, 3, 1, 1, 2) +
                     stage(4, 4, 1, 1, 1, 4) + stage(5, 5, 1, 1, 1, 4));

  // No stage records: stage 1 only.
  Picks picks = pickMany(60);
  EXPECT_EQ(picks.nulls, 0);
  EXPECT_EQ(picks.seen, (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}}));

  // Records for stages 1 to 3: levels of those stages only, every one of them reachable.
  const auto recordsFor = [](std::initializer_list<int> ids) {
    // The records are replaced rather than added to, so each call sets exactly which stages count
    // as reached.
    currentProfile().stages.clear();
    for (const int id : ids) {
      currentProfile().stages.push_back(std::make_shared<TStageData>());
      currentProfile().stages.back()->id = id;
    }
  };
  recordsFor({1, 2, 3});
  // 400 picks are enough here to reach all nine stage and level pairs of stages 1 to 3 with the
  // fixed seed.
  picks = pickMany(400);
  EXPECT_EQ(picks.nulls, 0);
  std::set<std::pair<int, int>> expected;
  for (int l = 1; l <= 3; ++l) expected.insert({1, l});
  for (int l = 1; l <= 4; ++l) expected.insert({2, l});
  for (int l = 1; l <= 2; ++l) expected.insert({3, l});
  EXPECT_EQ(picks.seen, expected);

  // A record for stage 3 only (stages 1 and 2 erased): picks of 1 or 2 fall back to stage 1.
  recordsFor({3});
  picks = pickMany(200);
  EXPECT_EQ(picks.nulls, 0);
  // Stage 3 has a record while stages 1 and 2 do not, so every pick must land on stage 3 or fall
  // back to stage 1.
  for (const auto& [s, l] : picks.seen) EXPECT_TRUE(s == 1 || s == 3) << s << "-" << l;
}

TEST_F(LevelManagerTest, StageRecordsKeepTheirHighestAndSumTheScores) {
  TStageData data;
  data.highestMultiplier = 2.5f;  // only rises
  data.longestDrive = 3;
  data.scores = 999;  // recomputed
  for (auto [m, d, s] : {std::tuple{1.5f, 7, 100}, std::tuple{2.0f, 12, 250}, std::tuple{1.0f, 4, 50}}) {
    auto level = std::make_shared<TLevelData>();
    level->id = static_cast<int>(data.levels.size()) + 1;
    level->multiplier = m;
    level->longestDrive = d;
    level->scores = s;
    data.levels.push_back(level);
  }
  // Worked through: the largest level multiplier is 2.0, so the stored 2.5 stays; longestDrive
  // becomes the largest of 7, 12 and 4, which is 12; scores become 100 + 250 + 50 = 400 and
  // replace 999.
  data.findTheHighest();
  EXPECT_FLOAT_EQ(data.highestMultiplier, 2.5f);
  EXPECT_EQ(data.longestDrive, 12);
  EXPECT_EQ(data.scores, 400);
  EXPECT_EQ(data.getLevelData(2), data.levels[1]);
  EXPECT_EQ(data.getLevelData(9), nullptr);
}

TEST_F(LevelManagerTest, RuneGlowPulsesAndOnlyDevelopersClickRunes) {
  writeRune("run-1.png", 11);
  writeStages(1, stage(1, 1, 1, 1, 1, 1));
  TStage& s = *levelManager().stages[0];
  // One unit per update, so 200 updates are enough for the glow to reach 1 and fall back at least
  // once.
  setFrameStep(1);
  float highest = 0;
  bool fellBack = false;
  for (int i = 0; i < 200; ++i) {
    s.update();
    highest = std::max(highest, s.a);
    // This only turns true after the glow has already reached 1 and then drops below it, which
    // proves it pulses rather than staying lit.
    fellBack = fellBack || (highest == 1 && s.a < 1);
  }
  EXPECT_EQ(highest, 1);
  EXPECT_TRUE(fellBack) << "the glow pulses";

  TMouse mouse;
  struct Case {
    int cheats, x, y;
    bool clicked;
  } const cases[] = {{0, 310, 460, false}, {1, 310, 460, true}, {1, 276, 426, true}, {1, 330, 460, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y) + " cheats " + std::to_string(k.cheats));
    globals().cheats = k.cheats;
    mouse.x = k.x;
    mouse.y = k.y;
    EXPECT_EQ(s.update(), k.clicked);
  }
  // cheats is a global, so it is reset to keep later tests from running with it on.
  globals().cheats = 0;
}

}  // namespace
