#pragma once
// The loading screen: the first thing a player sees. A painted picture, a bar that fills as
// the game's content loads in five stages (the catalogues before the profiles that name
// their entries), and a white flash into the title. Each item's loading time is kept, so
// the start-up can report its figures (TARNWICK_STARTUP_TIMES).

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/font.h"
#include "engine/image.h"
#include "frame/screen.h"

class TLoadingScreen : public TEkran {
 public:
  ImagePtr back;
  TImageFont* font = nullptr;
  std::string txtLoading;
  int p = 0;  // progress steps done
  int maxProgress = 39;
  ImagePtr Img;  // the bar
  // Whether the stages draw the screen (the game) or only load (tools and tests).
  bool shown = false;
  // Each item's name and its loading time in milliseconds.
  std::vector<std::pair<std::string, double>> times;

  TLoadingScreen();

  // The picture, the bar and the line; then the empty bar is on screen.
  void open();
  void draw() override;
  void _drawBack();
  void _drawProgress();
  void _drawText();
  void drawNormal();
  void PART1();
  void PART2();
  void PART3();
  void PART4();
  void PART5();
  void fadeUp();
  void progress();
  // Loads ahead while something else is on screen (the logos): at least one item, then
  // more until budgetMs have passed. True once everything is loaded.
  bool loadAhead(double budgetMs);
  // Every stage in order, or what loading ahead left of them: shown on screen and ending
  // in the white flash, or quietly.
  void loadAll(bool onScreen);

 private:
  std::chrono::steady_clock::time_point lastFrame_;  // when the last frame was shown
  double lastFrameCostMs_ = 0;                         // and how long it took to draw
  // The stages' items in order, and the next to load; empty when no loading is under way.
  std::vector<std::pair<const char*, void (*)()>> queue_;
  std::size_t next_ = 0;
  // Queues one item of a stage.
  void item(const char* name, void (*load)());
  // Queues every stage's items, unless a loading is under way already.
  void begin();
  // Runs the next item, keeps its time, and moves the bar on; false when none is left.
  bool loadNext();
};

TLoadingScreen& loadingScreen();
