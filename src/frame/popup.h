#pragma once
// The pop-up: a scroll over any screen with one text and either two buttons (a yes/no
// question) or one (a message). It runs its own frames until it has faded out, then the
// caller goes on with the answer.

#include <string>
#include <vector>

#include "engine/image.h"
#include "frame/screen.h"

class TImageFont;
class TText;

class TPopUp : public TEkran {
 public:
  std::string txt;
  ImagePtr img1;  // the question's scroll
  ImagePtr img2;  // the message's scroll
  ImagePtr img;   // the one in use
  int answer = 0;  // 1 yes, 0 no
  std::string txtYes, txtNo, txtOk;

  TPopUp();

  void setup() override;
  void draw() override;
  void update() override;
  void prepare(const std::string& text, TEkran* screen, int showNo);
  int mainLoop(const std::string& text, TEkran* screen, int showNo);

 private:
  float yesX_ = 0, noX_ = 0;  // where the GUI file puts the two buttons
  TImageFont* textFont_ = nullptr;  // the text's font and top in the GUI file
  float textY_ = 0;

  // Places the text so that it ends above bottom.
  void fitText(TText& t1, float bottom);
};

TPopUp& popUp();

// A question over `screen`: 1 for yes (its button or Enter), 0 for no (its button or Escape).
int popUpYesNo(const std::string& text, TEkran* screen);
// A message over `screen`, closed by its button, Enter or Escape.
int popUpOk(const std::string& text, TEkran* screen);

// Something the player must be told that happened away from any screen (a save that failed,
// a damaged file set aside): it waits until a screen shows it with showNotices. A text is
// told once per run, however often it is posted.
// once: what makes two texts the same notice ("" for the text itself).
void postNotice(const std::string& text, const std::string& once = "");
bool noticesWaiting();
// The notices not shown yet, oldest first.
const std::vector<std::string>& waitingNotices();
// Forgets every notice, told or waiting (a test's fresh start).
void resetNotices();
// The waiting notices, one message each, over `screen`.
void showNotices(TEkran* screen);
