#pragma once
// Glowing specks circling the drive bulb of the card table: the longer the running drive,
// the more of them (two per card of the drive). Each fades in, circles its own ellipse
// around the bulb while it spins, starts fading out after half a second to a second and a
// half, and removes itself once it has faded.
#include <list>
#include <memory>

#include "gui/gui_object.h"

class TRotPart {
 public:
  // Where the specks circle: next to the table's drive bulb.
  static constexpr float kCentreX = 843, kCentreY = 80;
  static constexpr float kHalfWidth = 27, kHalfHeight = 40;

  float x = 0, y = 0;
  float r = 0;           // angle on its ellipse, degrees
  float rSpeed = 1.5f;   // degrees of r per frame step
  float rotSpeed = 0;    // degrees of spin per frame step
  float w = 0, h = 0;    // half axes of its ellipse
  float a = 0, da = 0;   // alpha and its target
  float cr = 0;          // spin angle, degrees
  int t = 0;             // clock reading at which it starts fading out
  TRGB rgb;              // not used for drawing
  int n = 0;             // particle picture 0 or 1

  TRotPart();
  virtual ~TRotPart() = default;

  virtual void update();
  // screenAlpha: the table's fade-in alpha.
  virtual void draw(float screenAlpha);

  // One frame for the list: refills it up to twice the drive, then moves every part.
  static void updateAll(int drive);
  static void drawAll(float screenAlpha);
  // Starts fading the last part out unless one is fading already.
  static void eraseOne();
  static void addNew();
};

using RotPartPtr = std::shared_ptr<TRotPart>;

// The live specks, in the order they were added.
std::list<RotPartPtr>& liveRotParts();
