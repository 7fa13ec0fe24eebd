#pragma once
// Clouds: translucent mist drifting slowly across the lower part of the title screen,
// fading in, living 10 to 20 seconds and fading out, ten at a time in two layers drawn at
// two depths of the picture (behind and in front of its trees).
#include <list>
#include <memory>

class TChmura;
using ChmuraPtr = std::shared_ptr<TChmura>;
using ChmuraList = std::list<ChmuraPtr>;

class TChmura {
 public:
  float x = 0, y = 0;
  float ax = 0, ay = 0;  // velocity per frame step
  int time = 0;          // clock reading at which it starts to fade out
  ChmuraList* myList = nullptr;
  int n = 0;  // picture 0 .. 4
  float a = 0, da = 0;
  int pauseTime = 0;

  // Loads the five pictures; the clouds then hold still on the pause screen.
  static void setup();
  // A new cloud at a random place of the lower screen, fading in.
  static ChmuraPtr createChmura(float speed);
  // Every cloud moves and fades; a new one comes while there are fewer than ten.
  static void updateAll(float speed);
  // The two layers; per is the title screen's opening progress (0 .. 1).
  static void drawAll(float per);
  static void drawAll2(float per);
  // Every cloud holds still while the game is in the background.
  static void pause();
  static void resume();
  static void clearAll();
  // Both layers, for a screen to look at.
  static ChmuraList& layerA();
  static ChmuraList& layerB();

  void update();
  void draw(float per) const;
  void destroy();
};
