#pragma once
// The picture story told when a quest begins, and its closing story after the last stage.
// A show is a run of parts; each part is a stack of layers gliding towards the screen's
// centre while they zoom, and the next part cross-fades in over the last second of the one
// before. Captions fade and grow on top, black bars frame the picture, and "skip" ends the
// show in a white flash. Everything runs on the millisecond clock, whatever the frame rate.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/image.h"
#include "frame/screen.h"

class TStoryLayer {
 public:
  ImagePtr img;  // handle at its centre
  float dx = 0, dy = 0;
  float ImgScale[2] = {1, 1};  // scale at the end of the part, at its start

  // per: 1 at the part's start, 0 at its end.
  float countScale(float per) const;
  void draw(float alpha, float per) const;
};

class TStory;

class TStoryPart {
 public:
  std::vector<TStoryLayer> layers;  // first at the bottom
  int time = 0;                     // milliseconds
  float alpha = 0;
  float dAlpha = 1;
  float per = 0;  // 1 at the start, 0 at the end, below 0 afterwards
  long long endTime = 0;
  long long startTime = 0;  // when the fade-in is complete
  long long pam = 0;        // when paused
  int normalStory = 1;      // 0 for the closing story

  void draw() const;
  void pause();
  void resume();
  // Asks `screen` for the next part in this part's last second while it is the one shown.
  void update(TStory& screen);
  float getPer() const;
  void reset();
};
using StoryPartPtr = std::shared_ptr<TStoryPart>;

class TStoryTxt {
 public:
  int fontN = 0;
  float x = 0, y = 0;  // centre of the block
  std::vector<std::string> txt;
  long long startTime = 0;
  int lifeTime = 0;
  long long endTime = 0;  // 0 until it has appeared
  long long pauseTime = 0;
  float a = 0;
  float s = 0;

  void pause();
  void resume();
  float height() const;
  void draw(float f) const;
  // False once its life is over: the show then drops it.
  bool update();
  // The lines of a text line, split at every "#ENTER#".
  void createTextData(const std::string& text);

  static void pauseAll(std::list<TStoryTxt>& texts);
  static void resumeAll(std::list<TStoryTxt>& texts);
};

// The two caption fonts: 0 at size 26, 1 at size 32.
TImageFont* storyFont(int n);

class TStory : public TEkran {
 public:
  std::list<StoryPartPtr> parts;  // still to show
  std::list<TStoryTxt> storyTexts;
  StoryPartPtr newPart;  // shown, or fading in
  StoryPartPtr oldPart;  // the one before, beneath it

  TStory();

  void pause();
  void resume();
  void loadStory();
  void _drawStory() const;
  void _drawBars() const;
  void _drawTexts() const;
  void _updateParts();
  void _updateTexts();
  void prepare();
  std::string mainloop();
  void nextPart();
  // Loads the caption fonts and reads the captions afresh.
  void setup() override;
  void draw() override;
  void update() override;

  // While the show runs: the pause screen holds it still.
  bool running() const { return running_; }

 protected:
  // The files of one show, below the game folder.
  struct Files {
    const char* parts;
    const char* texts;
    const char* lines;
    const char* gui;
  };
  TStory(const std::string& screenId, const Files& files, int normal);
  // What follows the last frame of the show.
  virtual std::string finish();

 private:
  Files files_;
  int normal_;
  bool running_ = false;
};

// The closing story: no music of its own, and the credits roll after it.
class TOutro : public TStory {
 public:
  TOutro();

 protected:
  std::string finish() override;
};

TStory& story();
TOutro& outro();

// The pause screen holds the opening story still, parts and captions alike; the closing
// story is not held.
void pauseShows();
void resumeShows();
