#pragma once
// Captions: the short-lived pictures thrown over the table to tell the player what just
// happened ("Play!", "Combo!", "Ice cleared!", the cards left, the spinning x5). A picture
// caption zooms in, holds, then fades and shrinks away; a special caption spins in from
// double size, holds until its deadline, then fades away. Each removes itself from the
// list it lives in when its life is over; a list argument of null means the live list.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/image.h"
#include "gui/gui_object.h"

class TCaption;
using CaptionPtr = std::shared_ptr<TCaption>;
using CaptionList = std::list<CaptionPtr>;

class TCaption : public std::enable_shared_from_this<TCaption> {
 public:
  TImageFont* font = nullptr;
  CaptionList* list = nullptr;
  float x = 0, y = 0;
  float a = 1, da = 0, aSpeed = 0.05f;
  float sx = 1, dsx = 0, sxSpeed = 0.05f;
  float sy = 1, dsy = 0, sySpeed = 0.05f;
  std::string txt;
  float r = 0, rSpeed = 0.05f;
  float p = 0, dp = 0, pSpeed = 0.01f;
  float ax = 0, ay = 0;
  TRGB rgb;
  int blend = 3;  // alpha

  virtual ~TCaption() = default;

  virtual void draw() {}
  // Each answers 1 only in the step that reaches the target.
  virtual int _updateAlpha();
  virtual void _updateScale();
  virtual int _updatePercent();
  virtual void _updateRotation();
  virtual void _updatePosition();
  virtual void update();
  // Scale, progress, turn and place, in that order: the steps every update shares.
  void _updateMotion();
  // Leaves its list (the list it was made in, even if the live list was replaced since).
  virtual void destroy();
};

class TImgCaption : public TCaption {
 public:
  ImagePtr img;
  int time = 0;  // first the hold in milliseconds, then the clock reading it ends at

  void draw() override;
  void update() override;
  // The hold is over: fade and shrink away.
  virtual void switchMe();
};

class TSpecImgCaption : public TImgCaption {
 public:
  void draw() override;
  void update() override;
  // The deadline has come: fade away, no longer turning.
  virtual void startKilling();
};

// The captions on screen.
CaptionList& liveCaptions();
// The live list starts afresh (a level ends); captions of the old list are dropped.
void clearCaptions();
// The caption pictures, by table index; 24 entries, null where nothing is loaded.
std::vector<ImagePtr>& captionImages();
// Fills the picture table from "gfx/captions/<language>/".
void loadCaptionImages();
// The picture of a caption by its file name without ".png" ("play", "5x-multiplier");
// null when there is none.
ImagePtr captionImage(const std::string& name);

// A picture caption at (x, y) that holds for time milliseconds; null without a picture.
CaptionPtr createImgCaption(const ImagePtr& img, float x, float y, int time, CaptionList* list = nullptr);
// A special caption that holds until delay milliseconds from now; null without a picture.
CaptionPtr createSpecImgCaption(const ImagePtr& img, float x, float y, int delay,
                                CaptionList* list = nullptr);
void updateCaptions(CaptionList* list = nullptr);
void drawCaptions(CaptionList* list = nullptr);
