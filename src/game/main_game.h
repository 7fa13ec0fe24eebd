#pragma once
// The card table: TMainGame is the screen on which one level is played. The rules of play
// (which card may go onto the spot, the deck, the drive and its combo, points, hints and
// undo) live in main_game_rules.cpp; the deal, the state machine and the end of a level in
// main_game_flow.cpp; the drawing of the table in main_game_draw.cpp.
//
// The table calls its cards, level, flights, undo, swords, tokens, magic cards, particles,
// captions, its head-up display (main_game_hud.cpp), the sound, awards, tutorial and the
// newsletter sign-up directly.
#include <string>
#include <vector>

#include "engine/image.h"
#include "frame/screen.h"
#include "gui/gui_object.h"
#include "game/card.h"
#include "game/card_data.h"
#include "game/level.h"
#include "game/level_manager.h"

// A left click meant for the table: not one on a tip that lets play go on beneath it.
bool tableClicked();

class TImageFont;
class TSword;
using SwordPtr = std::shared_ptr<TSword>;

class TMainGame : public TEkran {
 public:
  // Rule fields.
  static constexpr int MIN_LONG_DRIVE = 5;
  static constexpr int CONST_WAIT_TIME = 1000;
  LevelPtr level;
  std::string state;
  int clickTime = 0;
  int checkTime = 0;
  // The quest stage being played, its record in the profile, the stage's score before this
  // level, and which of its objectives were met when the level began.
  StagePtr actStage;
  StageDataPtr actStageData;
  int allStageScores = 0;
  std::vector<int> objectiveAchieved;
  int waitingTime = 0;
  int waitTime = 0;
  int secondTime = 0;
  CardPtr over;
  CardList showedCards;
  CardList goodCards;
  int deckOver = 0;
  int deckCardOver = 0, deckWaitTime = 0;
  int kartaPominieta = 0;
  float swordShowX = 815, swordShowY = 500;
  int remDriveN = 0;
  int pomDeckCardsLeft = 0;
  int runesOfTarnwick = 0;
  int fadeToWhite = 0;
  float undoA = 0, dUndoA = 0;
  float endCAlpha = 0, dEndCAlpha = 0;
  float endHandA = 0, dEndHandA = 0;
  int endHandTime = 0;  // when the end-hand seal last came up
  float deckAlpha = 0, dDeckAlpha = 0;
  float deckOverA = 0, dDeckOverA = 0;
  float deckHelpA = 0, dDeckHelpA = 0;
  float endA = 0, dEndA = 0;
  float comboA = 0, dComboA = 0;
  // The last result the table handed to the profile.
  int recordedTotal = 0;
  // An undo asked for while a move was still landing; it runs as soon as it can.
  bool undoPending = false;
  // Play by keys: the focus rests on a face-up table card, the deck or an owned sword.
  // Where it last stood, so it can follow the play when its card leaves.
  CardPtr focusCard;
  SwordPtr focusSword;
  bool focusDeck = false;
  float focusX = 0, focusY = 0;
  // Hints the player asked for (key H, the hint button): how many this level has used,
  // what the last one points at (a card, an owned sword or the deck) and its pulse. A hint
  // asked for while a move is still landing is worked out once the table lies still.
  int hintsUsed = 0;
  bool hintPending = false;
  CardPtr hintCard;
  SwordPtr hintSword;
  bool hintDeck = false;
  float hintA = 0, dHintA = 0;
  std::size_t hintMark = 0;  // the table as it lay when the hint was given

  // Head-up display ----------------------------------------------------------------------
  ImagePtr guiMenu, guiCash, guiDrive;  // stage-name, cash and multiplier panels
  ImagePtr guiDeckHolder[2];            // with the counter window, without
  ImagePtr deckHolder;                  // the one in use this level
  ImagePtr guiPanelL, guiPanelP;        // side pillars of the level end screen
  ImagePtr endHand, endCombo;
  ImagePtr bulb[4];
  ImagePtr bulbSmall, bulbSmall2, bulbGreen;
  // The multiplier bulbs; the one showing the multiplier receives the drive trail's glitter.
  float bulbX[4] = {};
  float bulbY[4] = {};
  float bx[20] = {}, by[20] = {};  // the multiplier lights
  float bulbA[4] = {}, dBulbA[4] = {};
  float tba[4] = {}, dTba[4] = {};  // multiplier text on each bulb
  float ba[20] = {}, dba[20] = {};
  int numerBulb = 0;
  float greenB = 0, dGreenB = 0;  // the drive bulb
  float trzas = 0, dTrzas = 0;    // screen shake phase and its target
  int eCount = 0;                 // half-swings of the shake left
  float endH = 0;                 // end-hand text height; places the end-hand button
  TImageFont* nameFont = nullptr;
  TImageFont* licznikFont = nullptr;
  TImageFont* multiFont = nullptr;
  TImageFont* endFont = nullptr;
  std::string txtUndo = "UNDO";
  // Deck holder picture size; the deck area and the level's deck geometry follow it.
  float deckHolderW = 470, deckHolderH = 168;
  // Developer overlay (cheat flag, key F3): update, draw and present times of recent frames.
  bool showFrameTimes = false;

  TMainGame();

  // Loads the table's pictures, fonts, texts and GUI (once, while the game loads).
  void setup() override;
  void _setupDims();
  void _setupFontsAndText();
  void _setupGFX();

  // Rules -------------------------------------------------------------------------------
  void addDeckCard();
  void addScore(float points);
  void addColumnResource(TCard& card);
  void addDriveResource();
  void LongDrive_add();
  void LongDrive_end();
  // An ace links a king and a two; suits play no part. Symmetric.
  static bool checkSequence(int seqA, int seqB);
  bool checkSequence(const CardDataPtr& a, const CardDataPtr& b) const;
  // The top card: the last card on its way to the spot, else the spot's last kind.
  CardDataPtr getFirstCard() const;
  // Whether the kind may go onto the spot now.
  bool isPlayable(const TCardData& kind) const;
  // A sword card uncovered on the table, or drawn from the deck (fromDeck).
  void pickSword(TCard& card, bool fromDeck = false);
  void useCard(const CardPtr& card);
  // What a click on the deck does: the next card, or the end of the hand.
  void drawFromDeck();
  // Arrows, Enter, Space and D at the table; the ring round the focus.
  void _update_keys();
  void _drawKeyFocus();
  // Drops the focus (a new deal); the next key finds a playable card.
  void resetKeyFocus();
  void _update_cardOver();
  void _update_deckCardOver();
  void _update_deckOver();
  void _update_time();
  void _update_hint();
  // The hint button or key H: the best play pulses (now, or once the table lies still).
  void askHint();
  // Gives an asked-for hint as soon as it can; the pulse ends when the table changes.
  void _updateAskedHint();
  // Puts out the asked-for hint's pulse.
  void dropHint();
  void _update_objectives();
  void _updateUndo();
  void _updateGUI();
  void _updateEndA();
  void _updateComboAlpha();
  void _updateDeckHelpA();
  void _prepareDeckCard();
  // The end-hand seal stands over the emptied deck: cards are left, no combo waits, and
  // the level is still being played.
  bool endHandOffered() const;
  // The seal takes a click: fully shown, and long enough up that a click meant for the
  // deck's last card cannot land on it.
  bool endHandArmed() const;
  // The undo button: spends an undo only when something was undone. True when undone.
  bool undo();
  // Takes the last move back without spending an undo (also the developer key Z).
  bool undoLast();
  // The drive trail has arrived: the multiplier rises by (driveLength - 5) / 10.
  void raiseMultiplier(int driveLength);
  float getMaxDriveMultiplier() const;
  // Where the bulb carrying the multiplier stands.
  TDim getComboDim() const;
  // Sideways offset of the cash panel and score while the screen shakes.
  float getAdXForCashPanel() const;
  // Starts the screen shake (a token landed).
  void zatrzas();
  void _updateBulbA();
  void _updateGreenBulb();
  void _updateZatrzas();
  void _updateMouseLook();
  void _controlKEYBOARD();

  // Flow --------------------------------------------------------------------------------
  void setLevel(LevelPtr newLevel);
  std::string mainLoop();
  void prepare();
  void _prepareBegin();
  void _prepareSelf();
  void finish();
  void setState(const std::string& name);
  void _updateState();
  void _update_STATE_begin();
  void _update_STATE_normal();
  void _update_STATE_caption();
  void _update_STATE_perfect();
  void _update_STATE_perfect2();
  void _update_STATE_perfect3();
  void _update_STATE_end();
  void _update_STATE_wait_for_caption();
  void _update_STATE_wait_for_caption1();
  void waitForCaption();
  void waitForCaption1();
  void END_LEVEL();
  void deckCardsFlyOut();
  // A newsletter sign-up's gift: three swords the player does not own.
  void Add3WildCards();
  // The in-game menu (the options panel over the table), then its choice acted on:
  // "RESTART", "MAIN-MENU", or anything else to play on.
  void goMenu();
  void menuChoice(const std::string& choice);
  // Hands the result to the profile (and keeps it in recordedTotal).
  void recordResult(int total);
  // Cards-left bonus: 0 left 500, 1 250, 2 150, 3 100, 4 50, more 0.
  static int cardsLeftBonus(int cardsLeft);
  // What the level is worth once over: (score + bonus [+ 5 % with "KASA+5"]) * multiplier.
  int levelTotal() const;
  void update() override;
  // One frame of play without the screen's input and fades: the state step, flights and
  // the display values. Tests drive the rules with it.
  void updatePlay();

  // Drawing -----------------------------------------------------------------------------
  void draw() override;
  void _drawBack();
  void _drawCards();
  void _drawDeck();
  void _drawSpot();
  void _drawSwords();
  void _drawEndDrive();
  void _drawPanele();
  void _drawCashPanel();
  void _drawInfo();
  void _drawRunes();
  // The stage and level line of the stage-name panel.
  std::string stageText() const;
  // The centre of the deck counter's window.
  TLevelPoint deckCounterDim() const;
  // Outlined text: black outline and shadow, then the colour (white when null).
  void _drawText(const std::string& text, float x, float y, const TRGB* colour, float a) const;
  void _drawDEBUG();
  // Frame timing figures for the developer overlay.
  void _drawFrameTimes();

  // Whether undo may run now: in "NORMAL", no sword in use, no token on its way.
  bool mayUndo() const;

  // Neighbours -------------------------------------------------------------------------
  bool haveItem(const std::string& item) const;
  void caption(const std::string& name, float x, float y, int ms) const;
  bool hintLevel() const;
  int& undoCount();
  bool swordInUse() const;
};

// The one game screen.
TMainGame& mainGame();
