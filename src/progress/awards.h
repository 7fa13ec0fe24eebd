#pragma once
// Awards: thirteen achievements a player earns once per quest. Their names come from
// "data/awards.dat" and the award texts; their conditions are fixed here, one check per
// award, run by the card table and the level end screen at fixed moments. An award earned
// by its own check is announced over the screen that ran it; a check may also hand out the
// lower awards of its family quietly.

#include <memory>
#include <string>
#include <vector>

#include "engine/font.h"
#include "frame/screen.h"

struct TAward {
  int id = 0;
  std::string title;
  std::string descr;

  // Whether the current player holds the award.
  static bool haveAward(int id);
  // Gives the award without a word, unless it is held already or unknown.
  static void giveAward2(int id);

  static int check_apprentice(TEkran* screen);
  static int check_journeyman(TEkran* screen);
  static int check_master(TEkran* screen);
  static int check_easyCombo(TEkran* screen);
  static int check_superCombo(TEkran* screen);
  static int check_MegaCombo(TEkran* screen);
  static int check_outstandingCombo(TEkran* screen);
  static int check_perfect1(TEkran* screen);
  static int check_perfect2(TEkran* screen);
  static int check_perfect3(TEkran* screen);
  static int check_magicCards1(TEkran* screen);
  static int check_magicCards2(TEkran* screen);
  static int check_magicCards3(TEkran* screen);

  // The checks as their callers run them: the highest first, so one long combo shows one
  // pop-up and hands the lower awards out quietly.
  static void checkCombos(TEkran* screen);
  static void checkMagicCards(TEkran* screen);
  static void checkPerfects(TEkran* screen);
  static void checkStageMasters(TEkran* screen);
};
using AwardPtr = std::shared_ptr<TAward>;

// Every award of the catalogue, in file order.
std::vector<AwardPtr>& awardList();
// Reads the catalogue and the award texts into a new list.
void loadAwards(const std::string& path = "data/awards.dat");
// The first award with that id, or null.
AwardPtr getAwardById(int id);

// The award pop-up: the heading, the award's name and what it was for on a small framed
// board, over the darkened screen that ran the check, for two seconds or until a click.
class TGiveAward : public TEkran {
 public:
  static constexpr int kShowMs = 2000;
  static constexpr float kBoardX = 512, kBoardY = 400;  // the board's centre
  ImagePtr board;
  TImageFont* font1 = nullptr;
  TImageFont* font2 = nullptr;
  TImageFont* font3 = nullptr;
  std::string txtInfo;
  AwardPtr award;
  int time = 0;

  void setup() override;
  void prepare(const AwardPtr& shown, TEkran* screen);
  // Shows the award, then gives it to the current player.
  void mainLoop(const AwardPtr& shown, TEkran* screen);
  void update() override;
  void draw() override;
  void _drawBack();
  void _drawAward();
};

TGiveAward& giveAward();
