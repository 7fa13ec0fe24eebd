// The player's profile: its file kept exactly, the light and the full load, the quest's
// progress level by level and stage by stage, and the level in progress kept across a
// restart.

#include "progress/profile.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "game_content_fixture.h"
#include "core/globals.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/text.h"
#include "frame/popup.h"
#include "game/card_data.h"
#include "game/level_manager.h"
#include "game/main_game.h"
#include "progress/awards.h"
#include "progress/profile_manager.h"
#include "progress/tutorial.h"
#include "support/harness.h"

namespace {

class ProfileTest : public WithGameContent {
 protected:
  void SetUp() override {
    WithGameContent::SetUp();
    createFolder(globals().dataFolder + "/Profiles");
    shopItemCatalogue() = {item(1, "UNDO-1"), item(4, "MULTI-START"), item(7, "KASA+5")};
    savedAwards_ = awardList();
    awardList().clear();
    for (int id : {4, 8}) {
      awardList().push_back(std::make_shared<TAward>());
      awardList().back()->id = id;
    }
    savedTips_ = tutorial().tips;
    tutorial().tips.clear();
    for (const char* id : {"DECK", "SWORDS"}) {
      tutorial().tips.push_back(std::make_shared<TTip>());
      tutorial().tips.back()->id = id;
    }
  }
  void TearDown() override {
    shopItemCatalogue().clear();
    awardList() = savedAwards_;
    tutorial().tips = savedTips_;
    WithGameContent::TearDown();
  }
  std::vector<AwardPtr> savedAwards_;
  std::vector<TipPtr> savedTips_;

  static ShopItemPtr item(int id, const char* pwrId) { return shopItem(id, pwrId); }

  // A player part-way through stage 2 with something in every list.
  static ProfilePtr busyPlayer() {
    auto p = std::make_shared<TProfile>();
    p->name = "Anna";
    p->tryb = "QUEST";
    p->stageID = 2;
    p->levelID = 3;
    p->freeLevelNumber = 4;
    p->freeStageNumber = 1;
    p->time = 75;
    p->cardsLightUp = 0;
    p->where = "MAIN-GAME";
    p->undos = 2;
    p->longestDrive = 14;
    p->multiplier = 2.5f;
    p->score = 12345;
    p->ALL_SCORES = 4321;
    p->ALL_LONGEST_DRIVE = 14;
    p->ALL_HIGHEST_MULTIPLIER = 3.7f;
    for (int s = 1; s <= 2; ++s) {
      auto stage = std::make_shared<TStageData>();
      stage->id = s;
      stage->passed = s == 1 ? 1 : 0;
      for (int l = 1; l <= (s == 1 ? 10 : 2); ++l) {
        auto level = std::make_shared<TLevelData>();
        level->id = l;
        level->passed = 1;
        level->cardsLeft = l % 3;
        level->multiplier = 1 + 0.1f * static_cast<float>(l);
        level->longestDrive = l + 5;
        level->scores = 100 * l + s;
        stage->levels.push_back(level);
      }
      stage->findTheHighest();
      p->stages.push_back(stage);
    }
    for (int id : {205, 211}) p->swords.push_back(newSword(id));
    for (int id : {301, 320}) p->addMagicCard(getCardDataById(id));
    p->foundMagicCardsN = 1;
    p->addAwaitingMagicCard(getCardDataById(333));
    p->items = {shopItemCatalogue().front(), shopItemCatalogue().back()};
    p->lekcjeTutoriala = {"DECK", "SWORDS"};
    p->awards = {4, 8};
    p->stageCards = {getCardDataById(301)};
    p->stage = levelManager().getStageById(2);
    p->questLevel = p->stage->getLevel(3);
    return p;
  }

  static std::string profileFile(const TProfile& p) { return p.folder() + "/profile.dat"; }
};

TEST_F(ProfileTest, TheFolderNameComesFromTheUpperCasedName) {
  EXPECT_EQ(TProfile::idOf("Anna"), "65-78-78-65-");
  EXPECT_EQ(TProfile::idOf("anna"), TProfile::idOf("ANNA")) << "one folder for both";
  EXPECT_EQ(TProfile::idOf("Zoë"), "90-79-203-") << "codes above 127 in decimal";
  EXPECT_EQ(TProfile::idOf(""), "");
}

TEST_F(ProfileTest, AProfileReadsBackWhole) {
  const ProfilePtr saved = busyPlayer();
  ASSERT_TRUE(saved->save());
  const std::string first = harness::readFile(profileFile(*saved));

  const ProfilePtr loaded = TProfile::load(profileFile(*saved));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "Anna");
  EXPECT_EQ(loaded->stageID, 2);
  EXPECT_EQ(loaded->levelID, 3);
  EXPECT_EQ(loaded->stage, levelManager().getStageById(2));
  EXPECT_EQ(loaded->freeLevelNumber, 4);
  EXPECT_EQ(loaded->time, 75);
  EXPECT_EQ(loaded->cardsLightUp, 0);
  EXPECT_EQ(loaded->where, "MAIN-GAME");
  EXPECT_EQ(loaded->undos, 2);
  EXPECT_EQ(loaded->score, 12345);
  EXPECT_FLOAT_EQ(loaded->multiplier, 2.5f);
  EXPECT_FLOAT_EQ(loaded->ALL_HIGHEST_MULTIPLIER, 3.7f);
  ASSERT_EQ(loaded->stages.size(), 2u);
  EXPECT_EQ(loaded->stages.front()->levels.size(), 10u);
  EXPECT_EQ(loaded->stages.back()->levels.back()->scores, 202);
  EXPECT_EQ(loaded->countPerfects(), saved->countPerfects());
  EXPECT_EQ(loaded->getWildCardsString(), "5 J");
  EXPECT_EQ(loaded->getShopItemsString(), "1 7");
  EXPECT_EQ(loaded->magicCards.size(), 2u);
  EXPECT_EQ(loaded->foundMagicCardsN, 1) << "the stored count, not the cards read";
  ASSERT_EQ(loaded->awaitingMagicCards.size(), 1u);
  EXPECT_EQ(loaded->awaitingMagicCards.front()->id, 333);
  EXPECT_EQ(loaded->lekcjeTutoriala, (std::list<std::string>{"DECK", "SWORDS"}));
  EXPECT_EQ(loaded->awards, (std::list<int>{4, 8}));
  ASSERT_TRUE(loaded->questLevel) << "the level in progress";

  // Written again, the file is the same to the byte.
  ASSERT_TRUE(loaded->save());
  EXPECT_EQ(harness::readFile(profileFile(*saved)), first);
}

// The keys as the game has always written them, in their order (two letter cases, as the
// older files have them).
TEST_F(ProfileTest, TheFileKeepsItsKeysAndOrder) {
  auto p = std::make_shared<TProfile>();
  p->name = "Bo";
  ASSERT_TRUE(p->save());
  const std::string text = harness::readFile(profileFile(*p));
  std::size_t at = 0;
  for (const char* key : {"name = \"Bo\"", "stageID = 1", "levelId = 1", "freeStageID = 0", "freeLevelID = 0",
                          "time = 0", "cardsLightUp = 1", "where = \"\"", "undos = 0", "tryb = \"QUEST\"",
                          "foundMagicCards = 0", "questLevel = 0", "stats", "longestDrive = 0", "multiplier = 1",
                          "score = 0", "ALL_SCORES = 0", "stages", "i = 0", "swords", "magicCards",
                          "awaitingmagicCards", "items", "tutorial", "awards", "stageCards"}) {
    const std::size_t found = text.find(key, at);
    ASSERT_NE(found, std::string::npos) << key << " after " << at << " in\n" << text;
    at = found;
  }
  EXPECT_EQ(text.find("stage1"), std::string::npos) << "no stage keys without records";
}

TEST_F(ProfileTest, ALightLoadReadsTheStandardsAndIsNeverWritten) {
  const ProfilePtr saved = busyPlayer();
  ASSERT_TRUE(saved->save());
  const std::string before = harness::readFile(profileFile(*saved));

  const ProfilePtr light = TProfile::load(profileFile(*saved), true);
  ASSERT_TRUE(light);
  EXPECT_EQ(light->stageID, 2);
  EXPECT_EQ(light->isQuestLevel, 1);
  EXPECT_FALSE(light->questLevel);
  EXPECT_TRUE(light->stages.empty()) << "only the standard entries";
  EXPECT_TRUE(light->swords.empty());
  EXPECT_FALSE(light->save());
  EXPECT_EQ(harness::readFile(profileFile(*saved)), before);

  // Nor by the profile manager: a game closed during start-up keeps the whole profile.
  TProfileManager& manager = profileManager();
  manager.profiles = {saved};
  manager.profile = saved;
  ASSERT_TRUE(manager.save());
  manager.loadProfiles2();
  ASSERT_TRUE(manager.profile);
  EXPECT_FALSE(manager.profile->fullyLoaded);
  manager.save();
  EXPECT_EQ(harness::readFile(profileFile(*saved)), before);
  manager.loadProfiles();
  ASSERT_TRUE(manager.profile);
  EXPECT_EQ(manager.profile->stages.size(), 2u);
  EXPECT_EQ(manager.profile->name, "Anna");
}

TEST_F(ProfileTest, ACutShortFileLoadsAndIsKeptAside) {
  const ProfilePtr saved = busyPlayer();
  ASSERT_TRUE(saved->save());
  const std::string whole = harness::readFile(profileFile(*saved));
  for (std::size_t cut = 0; cut < whole.size(); cut += 10) {
    SCOPED_TRACE(cut);
    harness::writeFile(profileFile(*saved), whole.substr(0, cut));
    testing::internal::CaptureStderr();
    const ProfilePtr loaded = TProfile::load(profileFile(*saved));
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(loaded) << "a damaged profile still gives a player";
    if (cut > 0) {
      // What is left of the player's file is not overwritten at the next save.
      EXPECT_EQ(harness::readFile(profileFile(*saved) + ".damaged-1"), whole.substr(0, cut));
    }
    deleteFile(profileFile(*saved) + ".damaged-1");
  }
}

// A file damaged again and again: each copy is kept beside the others, never renamed over
// one, the newest five stay, and the player is told where the copy is.
TEST_F(ProfileTest, DamagedCopiesAreKeptSideBySideAndThePlayerIsTold) {
  const ProfilePtr saved = busyPlayer();
  ASSERT_TRUE(saved->save());
  const std::string file = profileFile(*saved);
  resetNotices();
  for (int damage = 1; damage <= 7; ++damage) {
    harness::writeFile(file, "cut short " + std::to_string(damage));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(TProfile::load(file));
    testing::internal::GetCapturedStderr();
  }
  for (int copy = 1; copy <= 7; ++copy) {
    SCOPED_TRACE(copy);
    const std::string path = file + ".damaged-" + std::to_string(copy);
    if (copy <= 2) {
      EXPECT_EQ(fileType(path), 0) << "the oldest go";
    } else {
      EXPECT_EQ(harness::readFile(path), "cut short " + std::to_string(copy));
    }
  }
  ASSERT_FALSE(waitingNotices().empty());
  EXPECT_NE(waitingNotices().front().find("profile.dat.damaged-1"), std::string::npos) << waitingNotices().front();
  EXPECT_NE(waitingNotices().front().find("ANNA"), std::string::npos) << "names the player";
  resetNotices();
}

// The level and the profile are written as two files: each save writes its level under a
// new name before the profile that names it, so a save cut off between the two leaves the
// earlier pair whole (the kill test above checks the pairs), and one level file stays.
TEST_F(ProfileTest, EachSaveNamesALevelFileOfItsOwn) {
  const ProfilePtr player = busyPlayer();
  player->questLevel->score = 11;
  ASSERT_TRUE(player->save());
  const std::string folder = player->folder();
  const auto levelFiles = [&folder] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".lvl") names.push_back(entry.path().filename().string());
    return names;
  };
  ASSERT_EQ(levelFiles().size(), 1u);
  const std::string first = levelFiles().front();
  EXPECT_NE(harness::readFile(profileFile(*player)).find(first), std::string::npos) << "the profile names its level";

  // A later save died after its level was written: that level is not the profile's.
  const std::string dead = "questlevel-00000000000000ff.lvl";
  harness::writeFile(folder + "/" + dead, "level {\n\tdata {\n\t\tscore = 77\n\t}\n}\n");
  ProfilePtr loaded = TProfile::load(profileFile(*player));
  ASSERT_TRUE(loaded && loaded->questLevel);
  EXPECT_EQ(loaded->questLevel->score, 11);
  loaded->questLevel->score = 12;
  ASSERT_TRUE(loaded->save());
  ASSERT_EQ(levelFiles().size(), 1u) << "the files of earlier saves go once the profile names the new one";
  EXPECT_NE(levelFiles().front(), first) << "a changed level is written under a new name";
  EXPECT_EQ(TProfile::load(profileFile(*player))->questLevel->score, 12);

  // A profile from before levels had names of their own reads its "questlevel.lvl".
  std::string text = harness::readFile(profileFile(*player));
  const std::size_t entry = text.find("questLevelFile");
  ASSERT_NE(entry, std::string::npos);
  text.erase(entry, text.find('\n', entry) - entry);
  harness::writeFile(profileFile(*player), text);
  std::filesystem::rename(folder + "/" + levelFiles().front(), folder + "/questlevel.lvl");
  loaded = TProfile::load(profileFile(*player));
  ASSERT_TRUE(loaded && loaded->questLevel);
  EXPECT_EQ(loaded->questLevel->score, 12);
}

// A quest under way whose level file is gone, or holds no table: the quest goes on at the
// same stage and level, dealt afresh; it neither starts over nor resumes an empty table
// (which would end at once and pay the level again).
TEST_F(ProfileTest, AQuestLevelGoneOrEmptyIsDealtAgain) {
  const struct {
    const char* what;
    const char* level;  // nullptr: the file removed
  } cases[] = {{"the file removed", nullptr}, {"a table with nothing on it", "level {\n\tdata {\n\t\tscore = 5\n\t}\n}\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProfilePtr player = busyPlayer();
    ASSERT_TRUE(player->save());
    for (const auto& entry : std::filesystem::directory_iterator(player->folder())) {
      if (entry.path().extension() != ".lvl") continue;
      if (c.level)
        harness::writeFile(entry.path().string(), c.level);
      else
        std::filesystem::remove(entry.path());
    }
    const ProfilePtr loaded = TProfile::load(profileFile(*player));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->stageID, 2);
    EXPECT_EQ(loaded->levelID, 3);
    EXPECT_TRUE(loaded->canResumeQuest());
    ASSERT_TRUE(loaded->questLevel);
    EXPECT_FALSE(loaded->questLevel->cards.empty()) << "a table to play";
    EXPECT_EQ(loaded->questLevel->score, 0);
  }
}

// A level's end: the result is paid and the quest's next step taken in what is saved at
// once, while the game in memory takes the step only when the board has closed; both end
// the same way.
// A wild card bought in the shop on the level end board, while the quest's step waits,
// keeps its rank: in a save made on the board, once the step is taken, and after a restart.
TEST_F(ProfileTest, AWildCardBoughtOnTheBoardKeepsItsRank) {
  const ProfilePtr p = busyPlayer();
  p->stageID = 1;
  p->levelID = 4;
  p->swords.clear();
  p->recordLevelEnd(false);
  const SwordDataPtr four = getSwordDataBySeq(4);
  ASSERT_TRUE(four);
  p->add(newSword(four->id));  // as the shop buys it
  const auto ranks = [](const TProfile& profile) {
    std::vector<int> out;
    for (const SwordPtr& sword : profile.swords) out.push_back(sword->seqN());
    return out;
  };
  ASSERT_TRUE(p->save());
  ProfilePtr saved = TProfile::load(profileFile(*p));
  ASSERT_TRUE(saved);
  EXPECT_EQ(ranks(*saved), std::vector<int>{4}) << "closed on the board";
  EXPECT_EQ(saved->levelID, 5);
  EXPECT_EQ(p->takePendingStep(), "MAIN-GAME");
  EXPECT_EQ(ranks(*p), std::vector<int>{4}) << "on the next level's table";
  ASSERT_TRUE(p->save());
  saved = TProfile::load(profileFile(*p));
  ASSERT_TRUE(saved);
  EXPECT_EQ(ranks(*saved), std::vector<int>{4}) << "after a restart";
}

TEST_F(ProfileTest, ARecordedLevelEndIsSavedAsTheStepTaken) {
  struct Case {
    const char* what;
    int stage, level;
    bool lost;
    int stageAfter, levelAfter;
    const char* next;
  };
  const int stages = static_cast<int>(levelManager().stages.size());
  const int lastLevel = levelManager().getStageById(stages)->levelCount();
  const Case cases[] = {
      {"the next level", 2, 3, false, 2, 4, "MAIN-GAME"},
      {"the next stage", 1, levelManager().getStageById(1)->levelCount(), false, 2, 1, "MAPA"},
      {"the stage lost", 2, levelManager().getStageById(2)->levelCount(), true, 2, 1, "MAPA"},
      {"the quest's end", stages, lastLevel, false, 1, 1, "END-STORY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProfilePtr p = busyPlayer();
    p->stageID = c.stage;
    p->levelID = c.level;
    p->stageCards = {};
    p->questStats.levelsPlayed = 30;
    p->recordLevelEnd(c.lost);
    ASSERT_TRUE(p->save());
    EXPECT_EQ(p->levelID, c.level) << "the game in memory waits for the board";
    const ProfilePtr saved = TProfile::load(profileFile(*p));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->stageID, c.stageAfter);
    EXPECT_EQ(saved->levelID, c.levelAfter);
    EXPECT_EQ(saved->awards, p->awards) << "awards outlive a quest";
    EXPECT_EQ(saved->questStats.levelsPlayed, 30) << "the figures outlive every step of the quest";
    EXPECT_EQ(p->takePendingStep(), c.next);
    EXPECT_EQ(p->questStats.levelsPlayed, 30);
    EXPECT_EQ(p->stageID, c.stageAfter);
    EXPECT_EQ(p->levelID, c.levelAfter);
    EXPECT_EQ(p->score, saved->score);
    EXPECT_EQ(p->stages.size(), saved->stages.size());
    EXPECT_EQ(p->where, saved->where);
    if (std::string(c.next) != "END-STORY") {
      ASSERT_TRUE(p->questLevel && saved->questLevel);
      EXPECT_EQ(saved->questLevel->cards.size(), p->questLevel->cards.size()) << "the same deal";
      EXPECT_EQ(saved->questLevel->deck, p->questLevel->deck);
    } else {
      EXPECT_FALSE(saved->questLevel);
      EXPECT_EQ(p->awards, (std::list<int>{4, 8}));
    }
    if (c.lost) {
      EXPECT_FALSE(saved->getStageData(c.stage)) << "the lost stage's records go";
    }
    EXPECT_EQ(p->takePendingStep(), "") << "taken once";
  }
}

// The lifetime figures: written with the profile and read back whole; a file from before
// they were kept reads them as zeros, keeps everything else, and takes them at its next save.
TEST_F(ProfileTest, TheFiguresReadBackAndAnOlderFileReadsThemAsZeros) {
  const ProfilePtr saved = busyPlayer();
  saved->questStats = {12, 9, 3, 4100, 17, 5, 2, 3725};
  saved->freeStats = {4, 1, 0, 650, 8, 1, 6, 600};
  saved->stageBests = {{1, 5000, 1}, {5, 700, 0}};
  ASSERT_TRUE(saved->save());
  const ProfilePtr loaded = TProfile::load(profileFile(*saved));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->questStats, saved->questStats);
  EXPECT_EQ(loaded->freeStats, saved->freeStats);
  EXPECT_EQ(loaded->stageBests, saved->stageBests);

  // The same file without the figures' group, as the game wrote it before.
  std::string text = harness::readFile(profileFile(*saved));
  const std::size_t group = text.find("record");
  ASSERT_NE(group, std::string::npos) << text;
  const std::size_t lineStart = text.rfind('\n', group) + 1;
  std::size_t end = text.find('{', group);
  for (int depth = 1; depth > 0 && end != std::string::npos;) {
    end = text.find_first_of("{}", end + 1);
    if (end != std::string::npos) depth += text[end] == '{' ? 1 : -1;
  }
  ASSERT_NE(end, std::string::npos);
  text.erase(lineStart, text.find('\n', end) + 1 - lineStart);
  ASSERT_EQ(text.find("levelsPlayed"), std::string::npos) << text;
  harness::writeFile(profileFile(*saved), text);

  const ProfilePtr old = TProfile::load(profileFile(*saved));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->questStats, TPlayStats{});
  EXPECT_EQ(old->freeStats, TPlayStats{});
  EXPECT_TRUE(old->stageBests.empty());
  EXPECT_EQ(old->score, 12345) << "the rest of the file as it was";
  EXPECT_EQ(old->stages.size(), 2u);
  // The quest under way still shows: its stage records are the stages' best so far.
  EXPECT_EQ(old->stageBest(1).bestScore, saved->getStageData(1)->scores);
  EXPECT_EQ(old->stageBest(3), (TStageBest{3, 0, 0})) << "a stage never played";

  old->questStats.levelsPlayed = 1;
  ASSERT_TRUE(old->save());
  const ProfilePtr again = TProfile::load(profileFile(*saved));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->questStats.levelsPlayed, 1);
  EXPECT_EQ(again->score, 12345);
}

// Each finished level counts in the figures of the way it was played, never in the other's.
TEST_F(ProfileTest, ALevelCountsInTheFiguresOfTheWayItWasPlayed) {
  struct Level {
    const char* tryb;
    int total, cardsLeft, drive, magicCards, hints;
  } const levels[] = {
      {"QUEST", 900, 0, 12, 2, 1},      // cleared: won and perfect
      {"QUEST", 300, 5, 20, 0, 0},      // five left: played, not won
      {"FREE-PLAY", 450, 4, 7, 1, 3},   // four left: won
      {"QUEST", 1200, 4, 6, 0, 2},      // the best quest total
      {"FREE-PLAY", 200, 11, 3, 0, 0},
  };
  TProfile& p = currentProfile();
  p.QUEST_startNew();
  for (const Level& l : levels) {
    p.tryb = l.tryb;
    p.countLevelPlayed(l.total, l.cardsLeft, l.drive, l.magicCards, l.hints);
  }
  EXPECT_EQ(p.questStats, (TPlayStats{3, 2, 1, 1200, 20, 2, 3, 0}));
  EXPECT_EQ(p.freeStats, (TPlayStats{2, 1, 0, 450, 7, 1, 3, 0}));
  EXPECT_EQ(p.questStats.wonPercent(), 66) << "two of three, in whole percent";
  EXPECT_EQ(TPlayStats{}.wonPercent(), 0) << "nothing played yet";
  EXPECT_TRUE(p.stageBests.empty()) << "no stage record was made, so no stage was played";
}

// A stage's best score and whether it was mastered outlive its quest: a lost stage, a new
// quest or a worse replay leaves them.
TEST_F(ProfileTest, AStagesBestOutlivesItsQuest) {
  TProfile p;
  p.name = "Cara";
  p.QUEST_startNew();
  const StagePtr stage = levelManager().getStageById(1);
  ASSERT_TRUE(stage);
  stage->objectives = {{TObjective::SCORE, 1000}, {TObjective::CARDS_LEFT, 20}};
  const auto playStage = [&p, &stage](int eachTotal, int cardsLeft, bool firstTime) {
    p.stageID = 1;
    for (int l = 1; l <= stage->levelCount(); ++l) {
      p.levelID = l;
      mainGame().level = std::make_shared<TLevel>();
      mainGame().level->cards.resize(static_cast<std::size_t>(cardsLeft));
      p.UPDATE_levelAndStage(eachTotal);
      p.countLevelPlayed(eachTotal, cardsLeft, 0, 0, 0);
      if (firstTime && l == 1) {
        EXPECT_EQ(p.stageBest(1).mastered, 0) << "a stage half played has met nothing yet";
      }
    }
  };
  const int levels = stage->levelCount();
  playStage(150, 1, true);
  EXPECT_EQ(p.stageBest(1), (TStageBest{1, 150 * levels, 1}));
  EXPECT_EQ(p.bestStageScore(), 150 * levels);

  p.QUEST_startNew();
  EXPECT_TRUE(p.stages.empty());
  playStage(50, 5, false);  // worse, and too many cards left
  EXPECT_EQ(p.stageBest(1), (TStageBest{1, 150 * levels, 1})) << "the best stays";
  EXPECT_EQ(p.getStageData(1)->scores, 50 * levels) << "today's record is the quest's own";

  ASSERT_TRUE(p.save());
  const ProfilePtr loaded = TProfile::load(profileFile(p));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->stageBest(1), (TStageBest{1, 150 * levels, 1}));
  EXPECT_EQ(loaded->stageBests.size(), 1u) << "one entry per stage";
}

// A list of players that is damaged or gone does not cost anyone their progress: the
// players come back from their folders, the damaged list is kept, and a player made with a
// name already on disk takes up its progress instead of overwriting it.
TEST_F(ProfileTest, ADamagedOrMissingListIsRebuiltFromThePlayersFolders) {
  struct Case {
    const char* what;
    std::string (*damage)(const std::string&);
    bool keptAside;
  } const cases[] = {
      {"cut in half", [](const std::string& t) { return t.substr(0, t.size() / 2); }, true},
      {"filled with NULs", [](const std::string& t) { return std::string(t.size(), '\0'); }, true},
      {"deleted", [](const std::string&) { return std::string(); }, false},
      {"a count that is no number", [](const std::string& t) { return str::replaceAll(t, "i = 2", "i = l"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    globals().dataFolder = harness::makeTempFolder("players");
    resetNotices();
    profileManager() = TProfileManager{};
    profileManager().createNewProfile2("Anna");
    currentProfile().stageID = 5;
    currentProfile().score = 1234;
    profileManager().createNewProfile2("PLAYER");
    currentProfile().stageID = 3;
    currentProfile().score = 9999;
    ASSERT_TRUE(profileManager().save());
    const std::string list = TProfileManager::listPath();
    const std::string text = harness::readFile(list);
    ASSERT_NE(text.find("i = 2"), std::string::npos);
    if (std::string(c.what) == "deleted")
      deleteFile(list);
    else
      harness::writeFile(list, c.damage(text));

    // The start-up's two reads, then the default player the loading screen makes.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    profileManager() = TProfileManager{};
    profileManager().loadProfiles2();
    profileManager().loadProfiles();
    if (!profileManager().profile) profileManager().createNewProfile2("PLAYER");
    profileManager().createNewProfile2("PLAYER");
    ASSERT_TRUE(profileManager().save());
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();

    for (const auto& [who, stage, score] : {std::tuple{"Anna", 5, 1234}, std::tuple{"PLAYER", 3, 9999}}) {
      const std::string name = who;
      SCOPED_TRACE(name);
      const auto& all = profileManager().profiles;
      const auto found = std::find_if(all.begin(), all.end(), [&name](const ProfilePtr& p) { return p->name == name; });
      ASSERT_NE(found, all.end()) << "back on the list";
      EXPECT_EQ((*found)->stageID, stage);
      EXPECT_EQ((*found)->score, score);
      const ProfilePtr onDisk = TProfile::load(globals().dataFolder + "/Profiles/" + TProfile::idOf(name) + "/profile.dat");
      ASSERT_TRUE(onDisk);
      EXPECT_EQ(onDisk->score, score) << "never overwritten by a fresh player";
    }
    EXPECT_EQ(profileManager().profiles.size(), 2u);
    EXPECT_EQ(fileType(list + ".damaged-1") == 1, c.keptAside);
    if (c.keptAside) {
      EXPECT_EQ(harness::readFile(list + ".damaged-1"), c.damage(text));
      EXPECT_FALSE(waitingNotices().empty()) << "the player is told";
    }
    profileManager() = TProfileManager{};
    profileManager().loadProfiles();
    EXPECT_EQ(profileManager().profiles.size(), 2u) << "the list was written again whole";
  }
  resetNotices();
}

// Saving where nothing can be written (a file stands where the players' folder should be,
// which stops root too) fails, and the player is told once why.
TEST_F(ProfileTest, ASaveThatFailsIsToldOnce) {
  resetNotices();
  profileManager() = TProfileManager{};
  std::filesystem::remove_all(globals().dataFolder + "/Profiles");
  harness::writeFile(globals().dataFolder + "/Profiles", "not a folder");
  testing::internal::CaptureStderr();
  profileManager().createNewProfile2("Anna");
  EXPECT_FALSE(profileManager().save());
  EXPECT_FALSE(profileManager().save());
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(waitingNotices().size(), 1u) << "once, however often it fails";
  EXPECT_NE(waitingNotices().front().find("cannot be saved"), std::string::npos) << waitingNotices().front();
  EXPECT_NE(waitingNotices().front().find("save folder"), std::string::npos) << "says where";
  resetNotices();
}

// At start-up the list is read lightly, then whole: a damaged file set aside by the first
// read must not cost the player their place on the list.
TEST_F(ProfileTest, ADamagedProfileKeepsItsPlayerThroughTheStartUpLoads) {
  profileManager().createNewProfile2("Bram");
  profileManager().createNewProfile2("Anna");  // the one playing
  const std::string annaFile = profileFile(*profileManager().profile);
  harness::writeFile(annaFile, "profile\n{\n\tscore = 12");  // cut short

  testing::internal::CaptureStderr();
  profileManager() = TProfileManager{};
  profileManager().loadProfiles2();
  profileManager().loadProfiles();
  testing::internal::GetCapturedStderr();
  const auto names = [] {
    std::vector<std::string> out;
    for (const ProfilePtr& p : profileManager().profiles) out.push_back(p->name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Bram", "Anna"}));
  ASSERT_TRUE(profileManager().profile);
  EXPECT_EQ(profileManager().profile->name, "Anna");
  EXPECT_TRUE(profileManager().profile->fullyLoaded);
  EXPECT_EQ(harness::readFile(annaFile + ".damaged-1"), "profile\n{\n\tscore = 12");
  ASSERT_TRUE(profileManager().save());

  // The next start lists both again, Anna's file whole.
  profileManager() = TProfileManager{};
  profileManager().loadProfiles();
  EXPECT_EQ(names(), (std::vector<std::string>{"Bram", "Anna"}));
  EXPECT_EQ(fileType(annaFile), 1);
  EXPECT_EQ(fileType(annaFile + ".damaged-1"), 1) << "the damaged bytes are still kept";
}

TEST_F(ProfileTest, AReplayedLevelKeepsTheLatestResultAndTheBestRecord) {
  TProfile& p = currentProfile();
  p.stageID = 3;
  p.levelID = 2;
  mainGame().level = std::make_shared<TLevel>();
  mainGame().level->driveMN = 2;
  mainGame().level->longestDrive = 9;
  mainGame().level->cards.resize(2);
  p.UPDATE_levelAndStage(800);
  mainGame().level->cards.clear();
  mainGame().level->driveMN = 1.5f;
  p.UPDATE_levelAndStage(300);
  ASSERT_EQ(p.stages.size(), 1u);
  const LevelDataPtr record = p.getActStage()->getLevelData(2);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->scores, 300) << "the latest, not the best";
  EXPECT_EQ(record->cardsLeft, 0);
  EXPECT_FLOAT_EQ(record->multiplier, 1.5f);
  EXPECT_EQ(p.ALL_SCORES, 800);
  EXPECT_FLOAT_EQ(p.ALL_HIGHEST_MULTIPLIER, 2);
  EXPECT_EQ(p.getActStageScores(), 300);

  p.tryb = "FREE-PLAY";
  p.UPDATE_levelAndStage(5000);
  EXPECT_EQ(p.getActStage()->getLevelData(2)->scores, 300) << "free play keeps no records";
}

// Level by level through a stage, into the next stage, and past the last one.
TEST_F(ProfileTest, TheQuestAdvancesLevelByLevelAndStageByStage) {
  TProfile& p = currentProfile();
  p.QUEST_startNew();
  p.items = {shopItemCatalogue().front()};  // "UNDO-1"
  p.loadMyLevel();
  ASSERT_TRUE(p.questLevel);
  EXPECT_EQ(mainGame().level, p.questLevel);
  EXPECT_EQ(p.undos, 2);
  const int levels = levelManager().getStageById(1)->levelCount();
  for (int l = 2; l <= levels; ++l) {
    EXPECT_EQ(p.getNextLevel(), "MAIN-GAME");
    EXPECT_EQ(p.levelID, l);
  }
  p.addMagicCard(getCardDataById(305));
  EXPECT_EQ(p.getNextLevel(), "MAPA");
  EXPECT_EQ(p.stageID, 2);
  EXPECT_EQ(p.levelID, 1);
  EXPECT_EQ(p.stageCards, p.magicCards) << "what the new stage began with";
  EXPECT_EQ(p.time, 0);

  p.stageID = static_cast<int>(levelManager().stages.size());
  p.levelID = levelManager().getStageById(p.stageID)->levelCount();
  p.score = 999;
  EXPECT_EQ(p.getNextLevel(), "END-STORY");
  EXPECT_EQ(p.stageID, 1);
  EXPECT_EQ(p.levelID, 1);
  EXPECT_EQ(p.score, 0);
  EXPECT_TRUE(p.swords.empty() && p.items.empty() && p.magicCards.empty());
  EXPECT_FALSE(p.questLevel);
}

TEST_F(ProfileTest, AStartingItemSetsTheLevelsMultiplier) {
  TProfile& p = currentProfile();
  p.items = {shopItemCatalogue().front(), *std::next(shopItemCatalogue().begin())};  // UNDO-1, MULTI-START
  p.loadMyLevel();
  ASSERT_TRUE(p.questLevel);
  EXPECT_FLOAT_EQ(p.questLevel->driveMN, 1.5f);
  EXPECT_EQ(p.getMaxDriveMultiplier(), 5.0f);
  p.items.push_back(item(9, "MAX-MULTI-7"));
  EXPECT_EQ(p.getMaxDriveMultiplier(), 7.0f);
}

// The level in progress comes back after the game is closed: same table, deck and spot.
TEST_F(ProfileTest, TheLevelInProgressSurvivesARestart) {
  const ProfilePtr saved = busyPlayer();
  const TLevel& level = *saved->questLevel;
  ASSERT_TRUE(saved->save());
  const ProfilePtr loaded = TProfile::load(profileFile(*saved));
  ASSERT_TRUE(loaded && loaded->questLevel);
  const TLevel& again = *loaded->questLevel;
  ASSERT_EQ(again.cards.size(), level.cards.size());
  auto a = level.cards.begin();
  for (const CardPtr& card : again.cards) {
    EXPECT_EQ(card->cd, (*a)->cd);
    EXPECT_FLOAT_EQ(card->x, (*a)->x);
    EXPECT_FLOAT_EQ(card->y, (*a)->y);
    ++a;
  }
  EXPECT_EQ(again.deck, level.deck);
  EXPECT_EQ(again.spot, level.spot);
}

// Whatever a name holds, it cannot break the profile or the list it is written into.
TEST_F(ProfileTest, ANameWithRecordCharactersReadsBackWhole) {
  for (const char* name : {"JO \"ACE\"", "A=B", "{X}", "100%", "\"", "SEMI;COLON", "A,B", " LEAD"}) {
    SCOPED_TRACE(name);
    profileManager() = TProfileManager{};
    profileManager().createNewProfile2(name);
    currentProfile().score = 77;
    ASSERT_TRUE(profileManager().save());
    profileManager() = TProfileManager{};
    profileManager().loadProfiles();
    ASSERT_TRUE(profileManager().profile);
    EXPECT_EQ(currentProfile().name, name);
    EXPECT_EQ(currentProfile().score, 77) << "the rest of the file is intact";
    EXPECT_EQ(TProfile::load(profileFile(currentProfile()))->name, name);
  }
}

// A level whose table the level end screen has cleared is over: nothing comes back of it.
TEST_F(ProfileTest, AFinishedLevelIsNotKeptToResume) {
  const ProfilePtr saved = busyPlayer();
  saved->questLevel->cards.clear();
  saved->questLevel->deck.clear();
  saved->questLevel->spot.clear();
  ASSERT_TRUE(saved->save());
  const ProfilePtr loaded = TProfile::load(profileFile(*saved));
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->canResumeQuest());
}

// Saves cut off by a kill at any moment leave the last whole profile, never a broken one.
TEST_F(ProfileTest, AKillDuringSavesNeverLeavesABrokenProfile) {
  const ProfilePtr player = busyPlayer();
  // Every save keeps the coins and the last level's score equal: a file mixing two saves
  // would show them apart.
  player->score = player->stages.back()->levels.back()->scores = -1;
  player->questLevel->score = -1;
  ASSERT_TRUE(player->save());
  std::mt19937 random(5);
  int cutShort = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0; i < 200; ++i) {
        player->score = i;
        player->stages.back()->levels.back()->scores = i;
        player->questLevel->score = static_cast<float>(i);
        player->save();
      }
      std::_Exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++cutShort;
    testing::internal::CaptureStderr();
    const ProfilePtr loaded = TProfile::load(profileFile(*player));
    const std::string notices = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(notices, "") << "read without complaint";
    EXPECT_EQ(loaded->name, "Anna");
    ASSERT_EQ(loaded->stages.size(), 2u);
    EXPECT_EQ(loaded->stages.back()->levels.back()->scores, loaded->score) << "one save, not two halves";
    ASSERT_TRUE(loaded->questLevel);
    EXPECT_EQ(static_cast<int>(loaded->questLevel->score), loaded->score) << "the level of the same save";
  }
  EXPECT_GE(cutShort, 6) << "most rounds are killed in the middle of their saves";
}

}  // namespace
