#pragma once
// The level end screen: over the still-visible table it works out the level's result
// (score, cards-left bonus, the shop's +5 %, the multiplier), writes it into the player's
// profile, shows the level's, the stage's and the player's figures and the stage's
// objectives, and decides whether the quest goes on or the stage is lost. While no level
// end is on screen it answers the table's objective questions.
#include <list>
#include <string>
#include <vector>

#include "engine/image.h"
#include "frame/screen.h"
#include "game/level_manager.h"

class TImageFont;

// One objective as shown: its text, its target and whether it is met.
struct TObjectiveText {
  std::string txt1, txt2;
  int value = 0;
  int win = 0;
  std::string txt;

  // The rows it is written in at the current font: wrapped within 270 pixels, the rows
  // as even as their count allows (no word left alone on the last).
  std::vector<std::string> rows() const;
  float wrapWidth() const;
  // Word-wrapped as rows() and centred on x; a met objective is greyed and struck
  // through, one still open glows magenta by glow. Answers the height drawn.
  int draw(float x, float y, float alpha, float glow) const;
  // Greyed, struck through up to progress (0 to 1).
  int draw2(float x, float y, float alpha, float unused, float progress) const;
};

class TLevelEndScreen : public TEkran {
 public:
  ImagePtr img, img2;  // the boards for the quest and for free play
  TImageFont* font = nullptr;     // level numbers and cards-left counts
  TImageFont* font2 = nullptr;
  TImageFont* font3 = nullptr;
  TImageFont* fontObj = nullptr;  // row labels and objective lines
  ImagePtr tickOn, tickOff;
  float panelS = 0.7f, dPanelS = 1;
  std::string state;
  float tAlpha = 0, dTAlpha = 0;
  std::string txtLevele, txtCardsLeft, txtObjectives, txtAchieved, txtNotAllObjectives, txtOf;
  std::string txtObjDesc[4];
  std::list<TObjectiveText> objectivesList;
  std::string txtLongestDrive, txtScores, txtAdditional, txtAdd;
  // The board's title for a cleared table and for a hand ended with cards left, and the
  // count of cards left when no bonus row names it.
  std::string txtLevelComplete, txtHandOver, txtCardsOnTable;
  // How many hints the level used (one, and more), shown only when it used any.
  std::string txtHintUsed, txtHintsUsed;
  int _longestDrive = 0;
  float _longestMultiplier = 1;
  int _scores = 0;
  std::string _time;
  int _bonusScore = 0;
  int _allStageScores = 0;
  float _allStageMultiplier = 0;
  int _allStageDrive = 0;
  int _allMagicCards = 0;
  int _foundMagicCards = 0;
  int _additional = 0;
  int _totalScore = 0;
  int _allObjectives = 0;
  int cardsObj = 0;
  int loadLevelAgain = 0;
  float tabX = 390, tabY = 200;
  std::string txtPerfects[10];
  // The stage is lost when the player leaves (its last level, objectives missed); the
  // board says so while it is up.
  bool stageLostAhead = false;

  TLevelEndScreen();

  void setup() override;
  void draw() override;
  void update() override;

  void _drawBack();
  void _drawCiemn();
  void _drawPanel();
  void _drawTabs();
  void _drawTabsInfo();
  void _drawInfo();
  void _drawObjectives();
  void _updateState();
  void _updateSpec();
  void _updateBack();
  void _updateGUI();

  void _prepareSelf();
  // The level's result, recorded in the profile and added to its score. show is 0 when the
  // player left the level through the in-game menu.
  void _prepareStats(int show);
  void _prepareLevelTotal_QUEST();
  void _prepareLevelTotal_FREEPLAY();
  void _prepareObjectives();
  void _prepareGuiStats();
  void _prepareGuiStats_QUEST();
  void _prepareGuiStats_FREEPLAY();
  void _prepareButtonsCheck();
  // Objectives this level met: the scroll that strikes them through, over the table.
  void _prepareCheck();
  void prepare();
  // The objectives, the board's figures and the quest's next step, recorded and saved.
  void _prepareOutcome();
  // "" to go on with the quest, or "LOSE-STAGE".
  std::string mainLoop();
  void cheat();
  void goNext();
  // The shop over this screen; the board waits behind it.
  void goShop();
  void goMagicCards();
  void goAwards();
  // Whether its loop is running.
  bool isOpen() const { return open_; }

  int checkAllObjectives() const;
  std::vector<int> getObjectivesTab();
  int isPerfect() const;
  std::list<TObjectiveText> createObjectivesList() const;
  int objectiveAchieved(int index) const;
  int objectiveAchieved1(int index) const;
  int objectiveAchieved2(int index);
  int countScores() const;
  int _checkScore2(const TObjective& o) const;
  int _checkPerfects2(const TObjective& o) const;
  int _checkDrive2(const TObjective& o) const;
  int _checkCardsLeft2(const TObjective& o) const;
  int _checkScore(const TObjective& o);
  int _checkPerfects(const TObjective& o) const;
  int _checkDrive(const TObjective& o) const;
  int _checkCardsLeft(const TObjective& o) const;
  TObjectiveText createObjText(const TObjective& o, int kind, int value);
  TObjectiveText createObjText2(const TObjective& o, int kind, int value, int index) const;

 private:
  bool open_ = false;
  // The objective's check by kind: the level end's family (first) or the one used during
  // play (second).
  int check(const TObjective& o, bool duringPlay) const;
  std::string objectiveText(int kind, int value) const;
  // The level total's label, and the figures both boards show, for "quest" or "free".
  void prepareLevelTotal(const std::string& mode);
  void prepareLevelFigures(const std::string& mode);
  void setText(const std::string& item, const std::string& text) const;
  void show(const std::string& item, bool visible) const;
};

TLevelEndScreen& levelEndScreen();
