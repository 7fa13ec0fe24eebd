/*
 * Shows a scroll over the calling screen that offers to resume the saved quest, start a new one or
 * leave. mainLoop stores the caller in ekran, and that screen keeps being updated through
 * updateBehind and drawn underneath while the black cover darkens it to half. mainLoop then runs
 * the dialog's frames and returns wynik. The first click on a button, or Escape, sets wynik to
 * "CONTINUE", "NEW" or an empty string and starts the scroll fading out.
 */
#include "screens/quest_continue.h"

#include "core/globals.h"
#include "core/mouse.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "gui/gui.h"

namespace {

constexpr const char* kDir = "gfx/gui/continueQuest/";

}  // namespace

TQuestContinue& questContinue() {
  static TQuestContinue* const instance = new TQuestContinue;  // lives as long as the process
  return *instance;
}

TQuestContinue::TQuestContinue() { id = "QUEST-CONTINUE"; }

void TQuestContinue::setup() {
  img = loadCentredImage(std::string(kDir) + "scroll.png");
  Gui = loadGui(globals().contentRoot + kDir + "continue.gui");
}

void TQuestContinue::prepare(TEkran* title) {
  ekran = title;
  fade = 0;
  dFade = 0.5f;  // the title darkens to half behind the scroll
  wynik.clear();
  _prepareDialog();
}

std::string TQuestContinue::mainLoop(TEkran* title) {
  prepare(title);
  runDialogFrames();
  return wynik;
}

void TQuestContinue::update() {
  standardFrameUpdate();
  if (ekran) ekran->updateBehind();
  _updateAlpha();
  _updateFade();
  if (!Gui) return;
  Gui->setGuiAlpha(alpha);
  Gui->update();
  // Clicks count only when the scroll is fully shown and not yet leaving, so only one choice is
  // taken.
  if (alpha < 1 || dAlpha == 0) return;
  const char* chosen = nullptr;
  if (Gui->clickedItem("resume")) chosen = "CONTINUE";
  else if (Gui->clickedItem("new")) chosen = "NEW";
  else if (Gui->clickedItem("exit") || keyHit(key::ESCAPE)) chosen = "";
  if (!chosen) return;
  wynik = chosen;
  // dAlpha 0 fades the scroll out, and dFade 0 lifts the darkening from the screen behind.
  dAlpha = 0;
  dFade = 0;
}

void TQuestContinue::_drawBack() {
  if (ekran) ekran->draw();
  _drawBlackFade();
}

void TQuestContinue::_drawPanel() {
  drawStandards();
  setAlpha(alpha);
  if (img) drawImage(img, 512, 358);
  drawStandards();
  // Alpha is set again after drawStandards so that the GUI fades together with the scroll.
  setAlpha(alpha);
  _drawGui();
  drawStandards();
}

void TQuestContinue::draw() {
  _drawBack();
  _drawPanel();
}
