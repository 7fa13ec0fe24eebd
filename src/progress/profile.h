#pragma once
// A player's profile: where the quest stands (stage, level and the level in progress),
// the results of every stage and level played, lifetime records, the score that is spent
// in the shop, swords, magic cards, bought items, awards, the tutorial lessons still to
// show and a few play settings. Each profile lives in a folder of its own under the data
// folder ("Profiles/<ID>/profile.dat", with "questlevel.lvl" beside it).
//
// The owned swords and the magic card lists with their operations come from
// TOwnedSwords and TMagicCollection, which the card table works with.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "game/card_data.h"
#include "game/level.h"
#include "game/level_manager.h"
#include "game/magic.h"
#include "game/sword.h"
#include "progress/shop_item.h"

class TProfile;
using ProfilePtr = std::shared_ptr<TProfile>;

// A player's lifetime figures for one way of playing, the quest or free play. They outlive
// every quest: a new quest, a lost stage or the end of the last one leaves them as they are.
struct TPlayStats {
  // A level ending with this many cards or fewer on the table earns a bonus: it is won.
  static constexpr int kMostCardsLeftWon = 4;
  int levelsPlayed = 0;
  int levelsWon = 0;
  int perfectLevels = 0;  // the table cleared
  int bestLevelTotal = 0;
  int longestDrive = 0;
  int magicCardsFound = 0;
  int hintsUsed = 0;
  int secondsPlayed = 0;

  // One finished level.
  void addLevel(int total, int cardsLeft, int drive, int magicCards, int hints);
  // Levels won as a whole percentage of those played (0 before the first).
  int wonPercent() const;
  bool operator==(const TPlayStats&) const = default;
};

// A quest stage's best over every quest: its best score and whether it was ever mastered
// (all of its objectives met). Today's quest keeps its own record in the profile's stages.
struct TStageBest {
  int id = 0;
  int bestScore = 0;
  int mastered = 0;
  bool operator==(const TStageBest&) const = default;
};

class TProfile : public TOwnedSwords, public TMagicCollection {
 public:
  std::string name;
  LevelPtr questLevel;  // the quest level in progress; null: nothing to resume
  StagePtr stage;       // catalogue entry of stageID
  int stageID = 1;
  int levelID = 1;
  int freeLevelNumber = 0;
  int freeStageNumber = 0;
  int isQuestLevel = 0;  // the quest flag as a light load read it
  std::list<StageDataPtr> stages;
  // swords (TOwnedSwords)
  std::list<ShopItemPtr> items;
  std::list<int> awards;  // award ids
  // magicCards, awaitingMagicCards (TMagicCollection)
  CardDataList stageCards;  // the magic cards held when the stage began
  std::string where;        // "MAIN-GAME" or "MAPA": where a resumed quest goes
  int undos = 0;
  int longestDrive = 0;
  float multiplier = 1;
  int score = 0;
  int cardsLightUp = 1;
  // foundMagicCardsN (TMagicCollection)
  std::string tryb = "QUEST";
  int time = 0;  // seconds played in the current level
  float ALL_SCORES = 0;
  float ALL_LONGEST_DRIVE = 0;
  float ALL_HIGHEST_MULTIPLIER = 0;
  std::list<std::string> lekcjeTutoriala;  // ids of the tutorial tips still to show
  TPlayStats questStats, freeStats;
  std::vector<TStageBest> stageBests;  // in the order first played

  // False for a profile read by the light load: it is never written, so a quick look at
  // the profiles before the catalogues exist cannot overwrite what they hold.
  bool fullyLoaded = true;

  // A finished quest level whose step the quest has not taken yet ("GET-NEXT-LEVEL" or
  // "LOSE-STAGE"), with the level dealt for after it. While it waits, every save writes
  // the profile as it will be once the step is taken, so a game closed on the level end
  // board (or anywhere before the next level) counts the level once and goes on from the
  // next one.
  std::string pendingStep;
  LevelPtr pendingLevel;

  // A player's folder name: the upper-cased name with each 16-bit character written as
  // its decimal code and "-" ("Anna" gives "65-78-78-65-").
  static std::string idOf(const std::string& name);
  std::string getMyID() const { return idOf(name); }
  // The (upper-cased) name a folder name stands for; surrogate pairs are left as they are.
  static std::string nameOfId(const std::string& id);
  // The profile's folder under the data folder.
  std::string folder() const;

  // Lays out the owned swords on their arc at once.
  void setupAllSwords();
  // The first three quest levels show play hints.
  bool hintLevel() const;
  std::string getWildCardsString() const;
  std::string getShopItemsString() const;
  int countLevelN() const { return (stageID - 1) * 10 + levelID; }
  int countPerfects() const;
  bool haveAward(int id) const;
  bool haveSword(int cardId) const;

  // Writes the profile file (and the quest level beside it); false when it could not be
  // written, or when the profile has no name or was only lightly loaded. The level is
  // written first under a name of its own, then the profile naming it, then older level
  // files go: the file on disk always names a level of its own save.
  bool save() const;
  // A profile from its file; null when the file does not exist. light reads only the
  // standard entries (before the catalogues exist). A file that cannot be read is set aside
  // (setAsideDamaged) and the player told; the profile then starts afresh.
  static ProfilePtr load(const std::string& path, bool light = false);

  bool canResumeQuest() const { return questLevel != nullptr; }
  // A new quest from its first level. keepAwards: the awards stay (a quest started after
  // the last one was finished, when there was nothing in progress to give up).
  void QUEST_startNew(bool keepAwards = false);
  // The level just finished is paid and recorded; the quest's next step is decided and
  // its level dealt (not yet on the table). See pendingStep.
  void recordLevelEnd(bool stageLost);
  // Takes the waiting step; the next screen: "MAIN-GAME", "MAPA" or "END-STORY" ("" when
  // no step waits). The table is not touched: the caller hands it questLevel.
  std::string takePendingStep();
  // Records a finished quest level with its total (nothing in free play).
  void UPDATE_levelAndStage(int total);
  // The figures of the way being played (tryb).
  TPlayStats& playStats() { return tryb == "FREE-PLAY" ? freeStats : questStats; }
  // A finished level counted in the figures of the way it was played; in the quest the
  // stage's best follows its record (after UPDATE_levelAndStage).
  void countLevelPlayed(int total, int cardsLeft, int drive, int magicCards, int hints);
  // The stage's best over every quest, with today's record; zeros for a stage never played.
  TStageBest stageBest(int id) const;
  // The best score of any quest stage.
  int bestStageScore() const;
  StageDataPtr getStageData(int id) const;
  StageDataPtr getActStage() const { return getStageData(stageID); }
  int getActStageScores() const;
  // Advances the quest; the next screen: "MAIN-GAME", "MAPA" or "END-STORY".
  std::string getNextLevel();
  void eraseStageData(int id);
  // Deals the current quest level afresh and gives it to the card table.
  void loadMyLevel();
  // The same without the table: stage and questLevel, with the level's undos and items.
  void dealMyLevel();

  ShopItemPtr getMyItem2(int id) const;
  ShopItemPtr getMyItem(const std::string& pwrID) const;
  bool haveItem(const std::string& pwrID) const { return getMyItem(pwrID) != nullptr; }
  float getMaxDriveMultiplier() const { return haveItem("MAX-MULTI-7") ? 7.0f : 5.0f; }
  // One undo per level, and one more for each of the items "UNDO-1" and "UNDO-2".
  int undosPerLevel() const { return 1 + (haveItem("UNDO-1") ? 1 : 0) + (haveItem("UNDO-2") ? 1 : 0); }

 private:
  // The quest level's file in the profile's folder as the file on disk names it ("" for
  // none), "questlevel.lvl" for files from before levels were saved under their own names.
  mutable std::string levelFile_;

  bool resumableLevel() const;
  bool write() const;
  // The quest data of the waiting step; marks is false for a copy being saved, which
  // must leave the card catalogue alone.
  std::string applyStep(bool marks);
  void resetQuest(bool keepAwards);
  void writeTo(TRCMFile& file) const;
  void readStandards(const TRCMFile& file);
  void readRest(const TRCMFile& file, const std::string& folderPath);
};

// Line n (from 1) of the players' texts ("txt/<language>/profileManager.txt"), read when
// first asked for: the profiles are read before the screens load their texts.
std::string profileText(int line);

// Tells the player, once per run, that their progress cannot be saved in folder, and why
// (error: the errno of the failure).
void tellSaveFailed(int error, const std::string& folder);

// The profile being played: the profile manager's current one. There always is one: when
// the manager has none, an unnamed profile that is never written stands in.
TProfile& currentProfile();
