/*
 * Builds and runs the more-games screen. setup reads the list into 2N+4 slots, with the games from
 * ind on, and createTabs gives each slot a resting x, scale and alpha. A slide moves p toward dP,
 * drawing each tab partway toward its neighbour slot. When p arrives, check rotates the games one
 * slot. mainLoop repeats update and draw until Escape or EXIT sets dFade.
 */
#include "extras/more_games.h"

#include <algorithm>
#include <cmath>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "data/record_file.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "frame/frame.h"

namespace {

constexpr const char* kListPath = "data/MORE_GAMES.dat";
constexpr const char* kDir = "gfx/gui/more/";

std::string root() { return globals().contentRoot; }

}  // namespace

TMoreGames& moreGames() {
  static TMoreGames* const instance = new TMoreGames;  // lives as long as the process
  return *instance;
}

void TMoreGames::setup() {
  back = loadCentredImage(std::string(kDir) + "back.jpg");
  read = loadCentredImage(std::string(kDir) + "read.png");
  read2 = loadCentredImage(std::string(kDir) + "read2.png");
  Gui = loadGui(root() + kDir + "more.gui");

  const TRCMFile file = openRecordFile(root() + kListPath);
  const int n = readRecordCount(file, "games::i", kMaxGames, kListPath);
  // With n = 3 there are 10 slots and ind is 5: the games sit in slots 5 to 7, with empty slots on
  // both sides.
  tabs.assign(static_cast<size_t>(2 * n + 4), TGameCom{});
  ind = (2 * n + 4) / 2;
  for (int k = 1; k <= n; ++k) {
    const std::string key = "games::game" + std::to_string(k) + "::";
    TGameCom& tab = tabs[static_cast<size_t>(ind + k - 1)];
    const std::string gfx = readContentPath(file, key + "gfx", kListPath);
    // A missing picture leaves the tab empty: nothing to show, nothing to click.
    if (!gfx.empty()) tab.img = loadCentredImage(gfx);
    const float id = file.getFloat(key + "id");
    // The float is range-checked before the cast, which is undefined for values an int cannot
    // hold; anything else becomes 0.
    tab.id = std::isfinite(id) && std::fabs(id) < 1e9f ? static_cast<int>(id) : 0;
    tab.url = file.getString(key + "url");
  }
  p = dP = 0;
  over = 0;
  createTabs();
}

int TMoreGames::gameCount() const {
  return static_cast<int>(std::count_if(tabs.begin(), tabs.end(), [](const TGameCom& t) { return t.img != nullptr; }));
}

void TMoreGames::createTabs() {
  const int n = static_cast<int>(tabs.size());
  if (ind < 0 || ind >= n) return;
  tabs[ind].s = 1;
  tabs[ind].x = kFirstX;
  tabs[ind].a = 1;
  // Each slot to the right is 0.8 times the size and 200 further on: ind+1 sits at 410 with scale
  // 0.8, and ind+2 at 610 with scale 0.64.
  for (int i = ind + 1; i < n; ++i) {
    tabs[i].s = tabs[i - 1].s * 0.8f;
    tabs[i].x = kFirstX + 0.5f * kSpacing * static_cast<float>(i - ind);
    tabs[i].a = 1;
  }
  // The slots behind the current one lie far to the left, grown and invisible: a tab slid
  // out flies off while it fades.
  for (int i = ind - 1; i >= 0; --i) {
    // Slot ind-1 gets scale 1.2 at -390, and ind-2 gets 1.44 at -990.
    tabs[i].s = tabs[i + 1].s * 1.2f;
    tabs[i].a = 0;
    tabs[i].x = kFirstX - 1.5f * kSpacing * static_cast<float>(ind - i);
  }
}

void TMoreGames::check() {
  if (p != dP || dP == 0) return;
  // Only the games move; x, s and a belong to the slots and are laid out again.
  if (dP < 0) std::rotate(tabs.begin(), tabs.begin() + 1, tabs.end());
  else std::rotate(tabs.rbegin(), tabs.rbegin() + 1, tabs.rend());
  // std::rotate carried x, s and a along with the games, so the slots' values are put back here.
  createTabs();
  p = dP = 0;
}

bool TMoreGames::holdsGame(int slot) const {
  return slot >= 0 && slot < static_cast<int>(tabs.size()) && tabs[slot].img != nullptr;
}

int TMoreGames::target(int i) const {
  // Sliding left every tab heads for the slot before it, sliding right for the one after.
  const int j = p < 0 ? i - 1 : p > 0 ? i + 1 : i;
  return j >= 0 && j < static_cast<int>(tabs.size()) ? j : i;
}

// Eases the slide. A p of -0.5 gives sin 45°, about 0.71, so the tab in slot ind+1 is drawn at 410
// + 0.71 × (210 − 410), about 268.
float TMoreGames::glide() const { return sinDeg(90 * std::fabs(p)); }

float TMoreGames::drawnX(int i) const { return tabs[i].x + glide() * (tabs[target(i)].x - tabs[i].x); }
float TMoreGames::drawnScale(int i) const { return tabs[i].s + glide() * (tabs[target(i)].s - tabs[i].s); }
float TMoreGames::drawnAlpha(int i) const { return tabs[i].a + glide() * (tabs[target(i)].a - tabs[i].a); }

bool TMoreGames::open(const std::string& url) {
  return openURL(url);
}

void TMoreGames::updateMouse() {
  over = 0;
  TMouse* mouse = gMouse();
  // Only a resting row with a game in the current slot can be pointed at.
  if (!mouse || p != 0 || dP != 0 || !holdsGame(ind)) return;
  const TGameCom& tab = tabs[ind];
  const float w = static_cast<float>(tab.img->width) * tab.s;
  const float h = static_cast<float>(tab.img->height) * tab.s;
  // The box is the picture's size at the slot's scale, centred on the tab as its picture is.
  if (!mouse->inRect(tab.x - w / 2, kTabY - h / 2, w, h)) return;
  over = 1;
  if (mouse->leftPressed) {
    open(tab.url);
    mouse->clear();
  }
}

void TMoreGames::updateSlide() {
  const auto held = [this](const char* name) {
    const GuiObjectPtr item = Gui ? Gui->getItem(name) : nullptr;
    // A GUI arrow counts only while visible, active, under the mouse, and held or clicked.
    return item && item->_v && item->_a && item->_over && (item->_holded || item->_clicked);
  };
  if (p == 0 && dP == 0) {
    // A slide starts only at rest and only toward a neighbour holding a game. NEXT sets dP to -1,
    // bringing slot ind+1 to the front.
    if ((keyDown(key::LEFT) || held("NEXT")) && holdsGame(ind + 1)) dP = -1;
    else if ((keyDown(key::RIGHT) || held("PREV")) && holdsGame(ind - 1)) dP = 1;
  }
  approach(p, dP, kSlideRate);
  check();
}

void TMoreGames::update() {
  standardFrameUpdate();
  updateMouse();
  if (Gui) Gui->update();
  updateSlide();
  if (keyHit(key::ESCAPE) || (Gui && Gui->clickedItem("EXIT"))) dFade = 1;
}

void TMoreGames::draw() {
  setBlend(BLEND_ALPHA);
  setColor(255, 255, 255);
  setAlpha(1);
  setScale(1, 1);
  setRotation(0);
  if (back) drawImage(back, 512, 384);
  // Drawn from the last slot down, so lower slots paint over higher ones.
  for (int i = static_cast<int>(tabs.size()) - 1; i >= 0; --i) {
    const TGameCom& tab = tabs[i];
    if (!tab.img) continue;
    const float x = drawnX(i);
    const float s = drawnScale(i);
    const float a = drawnAlpha(i);
    setBlend(BLEND_ALPHA);
    setScale(s, s);
    setColor(0, 0, 0);
    // A black copy at 30% of the tab's alpha, offset by 10 times the scale, forms its shadow.
    setAlpha(0.3f * a);
    drawImage(tab.img, x + 10 * s, kTabY + 10 * s);
    setColor(255, 255, 255);
    setAlpha(a);
    drawImage(tab.img, x, kTabY);
    const bool lit = over && i == ind;
    if (lit) {
      setBlend(BLEND_LIGHT);
      setAlpha(0.3f);
      drawImage(tab.img, x, kTabY);
      setBlend(BLEND_ALPHA);
      setAlpha(a);
    }
    if (const ImagePtr& label = lit ? read2 : read) drawImage(label, x, kTabY + 160 * s);
  }
  setBlend(BLEND_ALPHA);
  setColor(255, 255, 255);
  setAlpha(1);
  setScale(1, 1);
  if (Gui) Gui->draw();
}

std::string TMoreGames::mainLoop() {
  // The screen stands at once; no fade in or out.
  fade = 1;
  dFade = 0;
  p = dP = 0;
  // Leftover input is dropped before the first frame, and the mouse is flushed again on leaving.
  flushKeys();
  flushMouse();
  for (int i = 0; i < 25; ++i) frameTimerStep();
  while (!appTerminatePending()) {
    cls();
    update();
    draw();
    flipFrame();
    // Checked after the frame is shown, so the frame in which Escape or EXIT was hit is still
    // drawn.
    if (dFade == 1) break;
  }
  flushMouse();
  return "MAIN-MENU";
}
