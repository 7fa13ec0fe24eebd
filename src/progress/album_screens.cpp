/*
 * Three dialog screens, each a single process-wide instance: an album that lays the magic cards on
 * three rings and enlarges an owned card under the pointer, a scroll that drops in with shrinking
 * bounces and strikes through objectives just met, and a two-column list of awards. Each follows
 * the same order: setup loads pictures, GUI, fonts and texts once; prepare resets the per-showing
 * state; mainloop runs frames until the screen closes; update advances the state and draw paints
 * layers in a fixed order. The album and awards screens run through runDialogFrames, whose
 * callback sets dAlpha to 0 on their button or Escape. The objectives scroll runs its own loop
 * until it has flown out.
 */
#include "progress/album_screens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "data/texts.h"
#include "effects/captions.h"
#include "effects/particles.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "gui/gui.h"
#include "gui/text.h"
#include "progress/awards.h"
#include "progress/profile.h"
#include "sound/global_snd.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The album's collision layer: apart from the table's cards.
constexpr unsigned kAlbumLayer = 1u << 1;
// The objectives scroll's text block: below its heading, above its button.
constexpr float kObjectivesTop = 325, kObjectivesMiddle = 420, kObjectivesRoom = 190;
constexpr float kAchievedWidth = 360;  // "All objectives achieved!" in two rows at most

// Read afresh on each call, so a changed content root applies to later loads.
std::string root() { return globals().contentRoot; }

// Used with 90 × a 0..1 value to ease it. For example, alpha 0.5 gives sin 45° ≈ 0.71.
float sinDeg(float degrees) { return std::sin(degrees * kPi / 180); }

bool owned(const CardDataPtr& card) {
  const CardDataList& mine = currentProfile().magicCards;
  // Ownership is by pointer identity in the profile's list. A null card is never owned.
  return card && std::find(mine.begin(), mine.end(), card) != mine.end();
}

// Centred on x at y in the current font.
void centredText(const std::string& text, float x, float y) {
  // The width is halved in integers before conversion, so a 101-pixel text shifts left by 50.
  drawText(text, x - static_cast<float>(textWidth(text) / 2), y);
}

}  // namespace

TMagicCardsScreen& magicCardsScreen() {
  static TMagicCardsScreen* const instance = new TMagicCardsScreen;  // lives as long as the process
  return *instance;
}

TObjectivesDone& objectivesDone() {
  static TObjectivesDone* const instance = new TObjectivesDone;
  return *instance;
}

TAwardsScreen& awardsScreen() {
  static TAwardsScreen* const instance = new TAwardsScreen;
  return *instance;
}

// The album of magic cards -----------------------------------------------------------------

TMagicCardsScreen::TMagicCardsScreen() { id = "MAGIC-CARDS"; }

void TMagicCardsScreen::setup() {
  img = loadCentredImage("gfx/gui/magic-cards/panel.png");
  cardShow = loadCentredImage("gfx/gui/magic-cards/show.png");
  Gui = loadGui(root() + "gfx/gui/magic-cards/magicCards.gui");
  txtTitle = str::trim(getText(loadTextFile(root() + "txt/#LANG#/magicCards.txt"), 1));
  font = getFont(root() + "gfx/fonts/serif.ttf", 24);
}

// Cards start at the top (−90°) and go round by ring.step degrees each. The fmod keeps the angle
// in 0..360, since the angle is never below −90.
void TMagicCardsScreen::place(const Ring& ring, std::size_t n, float& x, float& y, float& degrees) {
  const float angle = -90 + ring.step * static_cast<float>(n);
  x = kX + ring.radius * std::cos(angle * kPi / 180);
  y = kY + ring.radius * std::sin(angle * kPi / 180);
  // Each card faces out from the centre.
  const float a = std::fmod(angle + 360, 360.0f);
  // For example, angle 0 gives a = 0 and 90°. Angle 30 gives 300°. Angle −90 gives a = 270 and
  // 360°.
  degrees = (a > 0 && a < 180) ? a + 270 : a + 90;
}

void TMagicCardsScreen::prepare() {
  fade = dFade = 0;
  // −2 starts the enlarged card below the hidden value −1, so nothing shows at first.
  showA = dShowA = -2;
  showCard = overCard = nullptr;
  list1.clear();
  list2.clear();
  list3.clear();
  CardDataList* lists[3] = {&list1, &list2, &list3};
  std::size_t ring = 0;
  // Rings fill in order, each taking up to its size in cards. Catalogue cards past the third
  // ring's capacity are not shown.
  for (const CardDataPtr& card : magicCardCatalogue()) {
    while (ring < 3 && lists[ring]->size() >= kRings[ring].size) ++ring;
    if (ring == 3) break;
    lists[ring]->push_back(card);
  }
  _prepareDialog();
}

void TMagicCardsScreen::mainloop() {
  prepare();
  runDialogFrames([this] {
    // Once closing has begun, further clicks and keys are ignored.
    if (dAlpha == 0) return;
    if ((Gui && Gui->clickedItem("ok")) || keyHit(key::ESCAPE)) dAlpha = 0;
  });
  flushKeys();
}

// Fade follows the eased alpha up to half darkness.
void TMagicCardsScreen::_updateFade() { fade = dFade = 0.5f * sinDeg(90 * alpha); }

void TMagicCardsScreen::_updateCards() {
  overCard = nullptr;
  const TMouse* mouse = gMouse();
  const ImagePtr& pointer = globals().pointerImage;
  // Hover only counts once the album is fully shown. Until then any enlarged card fades away.
  if (!mouse || !pointer || alpha < 1) {
    dShowA = -1;
    return;
  }
  const CardDataList* lists[3] = {&list1, &list2, &list3};
  for (int r = 0; r < 3; ++r) {
    std::size_t n = 0;
    for (const CardDataPtr& card : *lists[r]) {
      float x = 0, y = 0, degrees = 0;
      place(kRings[r], n++, x, y, degrees);
      if (!card || !card->img) continue;
      // The same transform as _drawList, so the hit area matches the drawn card. Collisions are
      // reset per card, so only that card is on the layer when the pointer is tested. Where cards
      // overlap, the last one tested wins.
      setTransform(degrees, 0.45f, 0.45f);
      resetCollisions();
      collideImage(card->img, x, y, card->frame, 0, kAlbumLayer);
      // The transform is cleared before the pointer test so the pointer is tested unrotated and at
      // full size.
      setTransform(0, 1, 1);
      if (!collideImage(pointer, static_cast<float>(mouse->x), static_cast<float>(mouse->y), 0, kAlbumLayer, 0).empty())
        overCard = card;
    }
  }
  // Cards not yet owned give no enlarged view.
  if (overCard && !owned(overCard)) overCard = nullptr;
  if (overCard) {
    showCard = overCard;
    dShowA = 1;
  } else {
    dShowA = -1;
  }
}

// Fades in at 0.05 per step up to its target and out three times faster. Once below zero it snaps
// to −1, the hidden target. For example, falling from 1, the seventh step reaches −0.05 and
// becomes −1.
void TMagicCardsScreen::_updateShow() {
  if (showA < dShowA) {
    showA = std::min(dShowA, showA + 0.05f * frameStep());
  } else if (showA > dShowA) {
    showA -= 0.15f * frameStep();
    if (showA < 0) showA = -1;
  }
}

void TMagicCardsScreen::update() {
  standardFrameUpdate();
  _updateAlpha();
  // Alpha is updated before the fade because the fade is derived from it.
  _updateFade();
  if (Gui) {
    Gui->setGuiAlpha(alpha);
    Gui->update();
  }
  _updateCards();
  _updateShow();
}

void TMagicCardsScreen::_drawBack() {
  if (ekran) ekran->draw();
}

void TMagicCardsScreen::_drawFade() {
  drawStandards();
  setColor(0, 0, 0);
  setAlpha(fade);
  // The rectangle covers the 1024×768 layout, whose centre (512, 384) the panels are drawn at.
  drawRect(0, 0, 1024, 768);
  drawStandards();
}

void TMagicCardsScreen::_drawPanel() {
  drawStandards();
  const float a = sinDeg(90 * alpha);
  setAlpha(a);
  if (img) drawImage(img, 512, 384);
  setImageFont(font);
  setColor(0, 0, 0);
  centredText(txtTitle, 512, 120);
  setImageFont(nullptr);
  drawStandards();
}

void TMagicCardsScreen::drawMagicCard(const CardDataPtr& card, float x, float y) {
  if (!card || !card->img) return;
  // A card not yet owned appears only as its dark 30% silhouette in place. An owned one gets that
  // shadow 1 pixel down-right and the full-colour card over it.
  const bool mine = owned(card);
  setColor(0, 0, 0);
  setAlpha(0.3f * alpha);
  drawImage(card->img, x + (mine ? 1.0f : 0.0f), y + (mine ? 1.0f : 0.0f), card->frame);
  if (!mine) return;
  setColor(255, 255, 255);
  setAlpha(alpha);
  drawImage(card->img, x, y, card->frame);
}

void TMagicCardsScreen::_drawList(const CardDataList& list, const Ring& ring) {
  std::size_t n = 0;
  for (const CardDataPtr& card : list) {
    float x = 0, y = 0, degrees = 0;
    place(ring, n++, x, y, degrees);
    setTransform(degrees, 0.45f, 0.45f);
    drawMagicCard(card, x, y);
  }
  // Reset after the ring so later drawing is not rotated or shrunk.
  setTransform(0, 1, 1);
}

void TMagicCardsScreen::_drawCards() {
  setBlend(BLEND_ALPHA);
  _drawList(list1, kRings[0]);
  _drawList(list2, kRings[1]);
  _drawList(list3, kRings[2]);
  drawStandards();
}

void TMagicCardsScreen::_drawShow() {
  if (!showCard || showA <= 0) return;
  drawStandards();
  // showA is capped at 1 here. Values of zero or less have already returned.
  setAlpha(std::min(showA, 1.0f) * alpha);
  if (cardShow) drawImage(cardShow, 512, 384);
  if (showCard->img) drawImage(showCard->img, 512, 384, showCard->frame);
  drawStandards();
}

// Layers from back to front: the screen behind, darkening, panel and title, GUI, cards, then the
// enlarged card on top.
void TMagicCardsScreen::draw() {
  _drawBack();
  _drawFade();
  _drawPanel();
  setAlpha(alpha);
  _drawGui();
  _drawCards();
  _drawShow();
}

// The objectives just met --------------------------------------------------------------------

TObjectivesDone::TObjectivesDone() { id = "OBJECTIVES-DONE"; }

void TObjectivesDone::setup() {
  img = loadCentredImage("gfx/gui/popUp/scroll2.png");
  Gui = loadGui(root() + "gfx/gui/objectivesPanel/panel.gui");
  const std::string serif = root() + "gfx/fonts/serif.ttf";
  font = getFont(serif, 26);
  font2 = getFont(serif, 30);
  font3 = getFont(serif, 36);
  fontSmall = getFont(serif, 19);
  const TTxtFile texts = loadTextFile(root() + "txt/#LANG#/levelEndScreen.txt");
  txtObjectives = str::trim(getText(texts, 10));
  txtAchieved = str::trim(getText(texts, 11));
}

// Each bounce is 2.5 times lower and 20% faster, with speed capped at 1. From 1000 the heights run
// 400, 160, 64, 25.6, 10.24, 4.1, 1.64, then 0.66, which drops to 0 and ends the bouncing.
void TObjectivesDone::cutJump() {
  jump /= 2.5f;
  if (jump < 1) jump = 0;
  jSpeed = std::min(jSpeed * 1.2f, 1.0f);
}

void TObjectivesDone::_prepareObjectives() {
  objectivesList = levelEndScreen().createObjectivesList();
  // An empty list counts as all achieved.
  allObjectivesDone = std::all_of(objectivesList.begin(), objectivesList.end(), [](const TObjectiveText& o) { return o.win; });
}

bool TObjectivesDone::naLiscie(int index) const {
  // cele holds indices as decimal text, so index 3 matches "3" only.
  return std::find(cele.begin(), cele.end(), std::to_string(index)) != cele.end();
}

void TObjectivesDone::_prepareObjectivesDone() {
  int i = 0;
  // Listed objectives are marked won before the all-done check is repeated.
  for (TObjectiveText& o : objectivesList)
    if (naLiscie(i++)) o.win = 1;
  allObjectivesDone = std::all_of(objectivesList.begin(), objectivesList.end(), [](const TObjectiveText& o) { return o.win; });
}

void TObjectivesDone::prepare(TEkran* screen, const std::vector<std::string>& list) {
  ekran = screen;
  cele = list;
  fade = 0;
  dFade = 0.7f;
  jSpeed = 0.04f;
  jump = 1000;
  // jumpPer 1 heading to 0 starts the scroll at the top of its fall.
  jumpPer = 1;
  dJumpPer = 0;
  gAlpha = 0;
  cutJump();  // the first drop: from 400 pixels up
  jumpH = jump;
  state = "BEGIN";
  crossA = achievedA = 0;
  _exit = 0;
  _prepareObjectives();
  _prepareDialog();
}

void TObjectivesDone::mainloop(TEkran* screen, const std::vector<std::string>& list) {
  prepare(screen, list);
  open_ = true;
  // The loop ends when the exit flight finishes or the application is terminating. open_ is true
  // only while it runs.
  while (!_exit && !appTerminatePending()) {
    cls();
    update();
    draw();
    flipFrame();
  }
  open_ = false;
  // Pointer and keys are cleared so the closing click or key is not seen by the screen beneath.
  if (TMouse* mouse = gMouse()) mouse->clear();
  flushMouse();
  flushKeys();
}

// jumpPer travels between 0 (at rest) and 1 (at full height), and its target flips on each
// arrival. Each landing at 0 calls cutJump. Reaching the top with jump at 1000 happens only after
// goExit, since prepare has already cut the first jump to 400.
void TObjectivesDone::_updateJump() {
  const float step = jSpeed * frameStep();
  if (jumpPer < dJumpPer) {
    jumpPer += step;
    if (jumpPer >= dJumpPer) {
      if (jump == 1000) _exit = 1;  // flown out at the top
      jumpPer = dJumpPer;
      dJumpPer = dJumpPer == 0 ? 1.0f : 0.0f;
    }
  } else if (jumpPer > dJumpPer) {
    jumpPer -= step;
    if (jumpPer <= dJumpPer) {
      jumpPer = dJumpPer;
      dJumpPer = dJumpPer == 0 ? 1.0f : 0.0f;
      cutJump();
    }
  }
  // For example, jump 400 with jumpPer 0.5 lifts the scroll about 283 pixels.
  jumpH = jump * sinDeg(90 * jumpPer);
}

void TObjectivesDone::_updateState() {
  if (state == "BEGIN") {
    _updateJump();
    // Bouncing ends when cutJump drops the height below 1, after which the GUI fades in at 0.05
    // per step.
    if (jump == 0) {
      gAlpha = std::min(1.0f, gAlpha + 0.05f * frameStep());
      if (gAlpha >= 1) {
        state = "WAIT";
        flushMouse();
        globalSnd().playMySound("goal-achieved");
        _prepareObjectivesDone();
      }
    }
  } else if (state == "WAIT") {
    // The strike-through takes about 50 steps. Only after it completes, and only if every
    // objective is met, does the achieved message fade in.
    crossA = std::min(1.0f, crossA + 0.02f * frameStep());
    if (crossA >= 1 && allObjectivesDone) achievedA = std::min(1.0f, achievedA + 0.02f * frameStep());
  } else if (state == "END") {
    _updateJump();
  }
}

void TObjectivesDone::_updateGUI() {
  if (!Gui) return;
  for (const GuiObjectPtr& o : Gui->_listaObiektow) {
    o->_alpha = o->_dAlpha = gAlpha;
    // Objects keep their own x and ride 542 pixels down, less the scroll's lift.
    o->setPosition(o->dim->x, 542 - jumpH);
  }
  Gui->update();
  // The button counts once the scroll has settled and its lines are struck through.
  if (state == "WAIT" && Gui->clickedItem("ok")) goExit();
}

// The scroll flies from rest to 1000 pixels up, with the darkening fading out on the way.
// _updateJump ends the loop at the top.
void TObjectivesDone::goExit() {
  jump = 1000;
  jumpPer = 0;
  dJumpPer = 1;
  jSpeed = 0.05f;
  dFade = 0;
  state = "END";
}

void TObjectivesDone::update() {
  standardFrameUpdate();
  updateEmitters();
  updateParticles();
  updateCaptions();
  // State runs before the GUI so buttons follow this frame's jumpH.
  _updateState();
  _updateGUI();
  _updateFade();
  _updateAlpha();
  if (state == "WAIT" && (keyHit(key::ENTER) || keyHit(key::ESCAPE))) goExit();
}

void TObjectivesDone::_drawBack() {
  if (ekran) ekran->draw();
}

void TObjectivesDone::_drawFade() {
  drawStandards();
  setColor(0, 0, 0);
  setAlpha(fade);
  drawRect(0, 0, 1024, 768);
  drawStandards();
}

void TObjectivesDone::_drawPanel() {
  drawStandards();
  setAlpha(alpha);
  if (img) drawImage(img, 512, 384 - jumpH);
  setImageFont(font2);
  setColor(0, 0, 0);
  // The heading fades out as the achieved message fades in.
  setAlpha(std::max(0.0f, gAlpha - achievedA));
  centredText(txtObjectives, 512, 280 - jumpH);
  setImageFont(nullptr);
  drawStandards();
}

void TObjectivesDone::_drawObj() {
  setImageFont(font);
  const float a = std::max(0.0f, gAlpha - achievedA);
  // The lines are centred on the scroll (their 270-pixel boxes start at x 370) and, as a
  // block, between the heading and the button, however many rows they wrap to.
  const float x = 370 + 135;
  // Lines are measured by drawing them far off-screen with zero alpha, summing the heights that
  // draw returns.
  const auto height = [&] {
    float sum = 0;
    for (const TObjectiveText& o : objectivesList) sum += static_cast<float>(o.draw(x, -1000, 0, 0));
    return sum;
  };
  float total = height();
  if (total > kObjectivesRoom && fontSmall) {
    // Many long objectives: a smaller hand keeps them on the scroll.
    setImageFont(fontSmall);
    total = height();
  }
  // For example, 150 pixels of lines start at 345. Anything over 190 pixels starts at the top
  // limit of 325.
  float y = std::max(kObjectivesTop, kObjectivesMiddle - total / 2);
  int i = 0;
  for (const TObjectiveText& o : objectivesList) {
    // Objectives met this time are drawn with their strike-through at crossA's progress. The rest
    // are drawn plainly.
    if (naLiscie(i))
      y += static_cast<float>(o.draw2(x, y - jumpH, a, 0, crossA));
    else
      y += static_cast<float>(o.draw(x, y - jumpH, a, 0));
    ++i;
  }
  setImageFont(nullptr);
  drawStandards();
}

void TObjectivesDone::_drawAchieved() {
  if (achievedA <= 0) return;
  // Centred in the lines' place, as wide as the scroll's writing allows.
  setImageFont(font3);
  const float rows = static_cast<float>(textBoxRows(txtAchieved, kAchievedWidth).size());
  // Vertically centred on the same middle as the lines. For example, 2 rows of 40 pixels start at
  // 380 less the lift. The box spans x 332 to 692.
  const float top = kObjectivesMiddle - rows * static_cast<float>(textHeight()) / 2 - jumpH;
  setColor(0, 0, 0);
  setAlpha(achievedA);
  drawTextBox(txtAchieved, static_cast<int>(512 - kAchievedWidth / 2), static_cast<int>(top), kAchievedWidth, "CENTER",
              font3);
  setImageFont(nullptr);
  drawStandards();
}

void TObjectivesDone::draw() {
  _drawBack();
  _drawFade();
  _drawPanel();
  _drawObj();
  _drawAchieved();
  // The GUI is drawn last, over the scroll and its text.
  drawStandards();
  _drawGui();
}

// The awards --------------------------------------------------------------------------------

TAwardsScreen::TAwardsScreen() { id = "AWARDS"; }

void TAwardsScreen::setup() {
  img = loadCentredImage("gfx/gui/screen-awards/panel.png");
  Gui = loadGui(root() + "gfx/gui/screen-awards/awards.gui");
  const std::string serif = root() + "gfx/fonts/serif.ttf";
  font = getFont(serif, 22);
  font2 = getFont(serif, 14);
  font3 = getFont(serif, 28);
  txtTitle = str::trim(getText(loadTextFile(root() + "txt/#LANG#/awards.txt"), 28));
}

void TAwardsScreen::place(std::size_t n, float& x, float& y) {
  // The first 7 awards go in the left column and the rest in the right, in rows 60 pixels apart
  // from 215. For example, n = 9 gives (704, 335).
  x = n < 7 ? 320.0f : 704.0f;
  y = 215 + 60 * static_cast<float>(n < 7 ? n : (n - 7) % 7);
}

void TAwardsScreen::prepare(TEkran* screen) {
  ekran = screen;
  _prepareDialog();
}

void TAwardsScreen::mainloop(TEkran* screen) {
  prepare(screen);
  runDialogFrames([this] {
    if (dAlpha == 0) return;
    if ((Gui && Gui->clickedItem("go")) || keyHit(key::ESCAPE)) dAlpha = 0;
  });
  flushKeys();
}

void TAwardsScreen::update() {
  standardFrameUpdate();
  _updateAlpha();
  if (Gui) {
    Gui->setGuiAlpha(alpha);
    Gui->update();
  }
}

void TAwardsScreen::_drawBack() { drawBehindDarkened(0.5f); }

void TAwardsScreen::_drawPanel() {
  drawStandards();
  setAlpha(alpha);
  if (img) drawImage(img, 512, 384);
  setImageFont(font3);
  const float w = static_cast<float>(textWidth(txtTitle) / 2);
  setColor(0, 0, 0);
  setAlpha(0.3f * alpha);
  // A 30% dark copy 1 pixel right and down gives the title its shadow.
  drawText(txtTitle, 513 - w, 146);
  setAlpha(alpha);
  drawText(txtTitle, 512 - w, 145);
  setImageFont(nullptr);
  drawStandards();
}

// An award's name on its plate with what it is for under it, clear of the name's
// descenders; a held award's name in red, one still to earn in a muted sepia that reads.
void TAwardsScreen::_drawAwardOK(int index, float x, float y) {
  // The index must be within awardList and name a non-null award. _drawAwards checks both before
  // calling.
  const AwardPtr& award = awardList()[static_cast<std::size_t>(index)];
  setImageFont(font);
  setColor(0, 0, 0);
  setAlpha(0.3f * alpha);
  centredText(award->title, x + 1, y + kAwardTitleDY + 1);
  setColor(150, 5, 5);
  setAlpha(alpha);
  centredText(award->title, x, y + kAwardTitleDY);
  setImageFont(font2);
  setColor(0, 0, 0);
  centredText(award->descr, x, y + kAwardDescrDY);
}

void TAwardsScreen::_drawAwardNotOK(int index, float x, float y) {
  const AwardPtr& award = awardList()[static_cast<std::size_t>(index)];
  setImageFont(font);
  setColor(128, 112, 90);
  setAlpha(alpha);
  centredText(award->title, x, y + kAwardTitleDY);
  setImageFont(font2);
  setColor(70, 58, 44);
  centredText(award->descr, x, y + kAwardDescrDY);
}

void TAwardsScreen::_drawAwards() {
  const std::vector<AwardPtr>& awards = awardList();
  for (std::size_t n = 0; n < awards.size(); ++n) {
    // A null entry is skipped but keeps its place, leaving an empty slot.
    if (!awards[n]) continue;
    float x = 0, y = 0;
    place(n, x, y);
    // Whether an award is held is looked up by its id on each draw.
    if (TAward::haveAward(awards[n]->id))
      _drawAwardOK(static_cast<int>(n), x, y);
    else
      _drawAwardNotOK(static_cast<int>(n), x, y);
  }
  setImageFont(nullptr);
  drawStandards();
}

void TAwardsScreen::draw() {
  _drawBack();
  _drawPanel();
  _drawAwards();
  // The GUI is drawn at the screen's own alpha, over the panel and awards.
  setAlpha(alpha);
  _drawGui();
}
