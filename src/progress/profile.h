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

  // False for a profile read by the light load: it is never written, so a quick look at
  // the profiles before the catalogues exist cannot overwrite what they hold.
  bool fullyLoaded = true;

  // A player's folder name: the upper-cased name with each 16-bit character written as
  // its decimal code and "-" ("Anna" gives "65-78-78-65-").
  static std::string idOf(const std::string& name);
  std::string getMyID() const { return idOf(name); }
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
  // written, or when the profile has no name or was only lightly loaded.
  bool save() const;
  // A profile from its file; null when the file does not exist. light reads only the
  // standard entries (before the catalogues exist).
  static ProfilePtr load(const std::string& path, bool light = false);

  bool canResumeQuest() const { return questLevel != nullptr; }
  void QUEST_startNew();
  // Records a finished quest level with its total (nothing in free play).
  void UPDATE_levelAndStage(int total);
  StageDataPtr getStageData(int id) const;
  StageDataPtr getActStage() const { return getStageData(stageID); }
  int getActStageScores() const;
  // Advances the quest; the next screen: "MAIN-GAME", "MAPA" or "END-STORY".
  std::string getNextLevel();
  void eraseStageData(int id);
  // Deals the current quest level afresh and gives it to the card table.
  void loadMyLevel();

  ShopItemPtr getMyItem2(int id) const;
  ShopItemPtr getMyItem(const std::string& pwrID) const;
  bool haveItem(const std::string& pwrID) const { return getMyItem(pwrID) != nullptr; }
  float getMaxDriveMultiplier() const { return haveItem("MAX-MULTI-7") ? 7.0f : 5.0f; }
  // One undo per level, and one more for each of the items "UNDO-1" and "UNDO-2".
  int undosPerLevel() const { return 1 + (haveItem("UNDO-1") ? 1 : 0) + (haveItem("UNDO-2") ? 1 : 0); }

 private:
  bool resumableLevel() const;
  void writeTo(TRCMFile& file) const;
  void readStandards(const TRCMFile& file);
  void readRest(const TRCMFile& file, const std::string& folderPath);
};

// The profile being played: the profile manager's current one. There always is one: when
// the manager has none, an unnamed profile that is never written stands in.
TProfile& currentProfile();
