#pragma once
// The partner logo screens at start-up: up to ten full-screen pictures
// "gfx/branding/partnerscreen-<n>.jpg", each fading in from black, standing for two
// seconds (a click after the first half second cuts that short) and fading out.
#include <list>

#include "engine/image.h"
#include "frame/screen.h"

class TBranding : public TEkran {
 public:
  static constexpr int kMaxScreens = 10;
  static constexpr int kShowMs = 2000;
  // A click counts once a picture has stood this long.
  static constexpr int kSkippableAfterMs = 500;

  std::list<ImagePtr> imgList;  // the pictures still to come
  ImagePtr aktImg;              // the picture on screen
  int time = 0;                 // clock reading at which it starts fading out

  // Loads every partner picture there is, in number order.
  void setup() override;
  void prepare();
  void getNextImg();
  void update() override;
  void draw() override;
  // Shows them all; returns at once when there are none.
  void mainLoop();
  // The same a frame at a time, for work done between the frames (the loading): begin
  // answers whether there is anything to show, showFrame shows the next frame and answers
  // false once the last picture has gone (and lets the pictures go).
  bool begin();
  bool showFrame();
  // The picture stands in full, neither fading in nor out.
  bool standingStill() const;
};

TBranding& branding();
