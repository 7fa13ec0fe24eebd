/*
 * Runs the picture shows: the opening story, and the closing one as a subclass that rolls the
 * credits after it. prepare reads the parts and captions from the show's files, turns the
 * captions' start offsets into clock times and asks nextPart for the first part. mainloop then
 * updates and draws frames until the flash is full, Escape is pressed or the app is closing. In
 * its last second the shown part asks the show for the next one, and nextPart moves it to oldPart
 * so the two cross-fade. All timing reads millis64, so pausing shifts every stored time by the
 * span paused.
 */
#include "screens/story.h"

#include <algorithm>

#include "core/globals.h"
#include "data/record_file.h"
#include "data/texts.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "frame/credits.h"
#include "frame/frame.h"
#include "gui/gui.h"
#include "sound/global_snd.h"

namespace {

// The cross-fade: a new part fades in over the last second of the one before.
constexpr int kFadeMs = 1000;
// Centre of the 1024 by 768 design screen: every layer glides towards it and ends its part centred
// here.
constexpr float kCentreX = 512, kCentreY = 384;
// Height of each black bar, at the top and at the bottom of the picture.
constexpr float kBarHeight = 100;

std::string root() { return globals().contentRoot; }
long long now() { return millis64(); }

TImageFont* g_storyFont[2] = {};

// A negative count from the file reads as 0, so its loop runs no times.
int count(const TRCMFile& file, const std::string& key) { return std::max(0, truncToInt(file.getFloat(key))); }

}  // namespace

// The index is clamped to 0..1; both fonts are null until setup has run, and the callers check for
// that.
TImageFont* storyFont(int n) { return g_storyFont[std::clamp(n, 0, 1)]; }

TStory& story() {
  static TStory* const instance = new TStory;  // lives as long as the process
  return *instance;
}

TOutro& outro() {
  static TOutro* const instance = new TOutro;
  return *instance;
}

namespace {

// The closing story runs on while the game is in the background.
TStory* runningShow() { return story().running() ? &story() : nullptr; }

}  // namespace

// Captions and parts are shifted alike, so the whole show resumes where it stopped.
void pauseShows() {
  if (TStory* show = runningShow()) {
    TStoryTxt::pauseAll(show->storyTexts);
    show->pause();
  }
}

void resumeShows() {
  if (TStory* show = runningShow()) {
    TStoryTxt::resumeAll(show->storyTexts);
    show->resume();
  }
}

// Layers ---------------------------------------------------------------------------------

float TStoryLayer::countScale(float per) const { return ImgScale[0] + (ImgScale[1] - ImgScale[0]) * per; }

void TStoryLayer::draw(float alpha, float per) const {
  if (!img) return;
  // With ImgScale {1, 1.2} the scale is 1.2 at the start, 1.1 halfway and 1 at the end.
  const float scale = countScale(per);
  setScale(scale, scale);
  setRotation(0);
  setColor(255, 255, 255);
  setBlend(BLEND_ALPHA);
  setAlpha(alpha);
  // per 1 puts the picture's middle at (1024 - dx, 768 - dy) and per 0 at the centre: with dx 400
  // it glides from x 624 at the part's start to 512 at its end.
  drawImage(img, kCentreX + (kCentreX - dx) * per, kCentreY + (kCentreY - dy) * per);
}

// Parts ----------------------------------------------------------------------------------

void TStoryPart::draw() const {
  for (const TStoryLayer& layer : layers) layer.draw(alpha, per);
}

void TStoryPart::pause() { pam = now(); }

// Both times move by the paused span, so per and the fade carry on where they stopped.
void TStoryPart::resume() {
  const long long span = now() - pam;
  endTime += span;
  startTime += span;
}

void TStoryPart::update(TStory& screen) {
  const long long t = now();
  // Only the shown part asks, and it asks on every frame of its last second, because nextPart
  // refuses while this part is still fading in. With time 6000 the next part starts at 5000 ms and
  // is fully in at 6000.
  if (t > endTime - kFadeMs && screen.newPart.get() == this) screen.nextPart();
  // startTime lies one fade after reset, so alpha climbs from 0 at reset to 1 at startTime: 500 ms
  // in it is 0.5.
  alpha = t < startTime ? 1 - static_cast<float>(startTime - t) / kFadeMs : 1;
  per = getPer();
}

float TStoryPart::getPer() const {
  // A part without a duration has nothing to glide through: it stands at its end.
  if (time <= 0) return 0;
  // endTime is the reset time plus time, so this is 1 at reset and 0 at endTime.
  return static_cast<float>(endTime - now()) / static_cast<float>(time);
}

void TStoryPart::reset() {
  const long long t = now();
  endTime = t + time;
  startTime = t + kFadeMs;
}

// Captions -------------------------------------------------------------------------------

void TStoryTxt::pause() { pauseTime = now(); }

void TStoryTxt::resume() {
  const long long span = now() - pauseTime;
  startTime += span;
  // An endTime of 0 means the caption has not appeared; its end is set on its first visible frame,
  // so there is nothing to shift yet.
  if (endTime != 0) endTime += span;
}

void TStoryTxt::pauseAll(std::list<TStoryTxt>& texts) {
  for (TStoryTxt& t : texts) t.pause();
}

void TStoryTxt::resumeAll(std::list<TStoryTxt>& texts) {
  for (TStoryTxt& t : texts) t.resume();
}

float TStoryTxt::height() const {
  TImageFont* font = storyFont(fontN);
  // One unscaled font height per line.
  return font ? static_cast<float>(txt.size() * static_cast<std::size_t>(font->Height())) : 0;
}

void TStoryTxt::createTextData(const std::string& text) { txt = str::split(text, "#ENTER#"); }

bool TStoryTxt::update() {
  const long long t = now();
  // Not due yet: kept in the list, but neither timed nor drawn.
  if (t < startTime) return true;
  // The life counts from the first frame on which the caption is due.
  if (endTime == 0) endTime = t + lifeTime;
  // A caption without a life stays invisible: with lifeTime 0 it lives this one frame, and with a
  // negative one it is dropped at once.
  if (lifeTime <= 0) {
    s = 1;
    a = 0;
    return t <= endTime;
  }
  const float r = static_cast<float>(endTime - t);
  const float life = static_cast<float>(lifeTime);
  // The caption grows from 0.85 on its first frame to 1 at its end.
  s = 0.85f + 0.15f * (1 - r / life);
  // With lifeTime 5000: r 4500 gives 0.5 while fading in, r 3500 gives 1, and r 500 gives 0.5
  // while fading out; between r 1000 and 3000 a keeps its value from the frame before.
  if (r <= kFadeMs) a = r / kFadeMs;
  else if (life - 2 * kFadeMs < r && r < life - kFadeMs) a = 1;
  else if (r >= life - kFadeMs) a = (life - r) / kFadeMs;
  // Holds a in 0..1, as when r has gone negative once endTime has passed.
  a = std::clamp(a, 0.0f, 1.0f);
  return t <= endTime;
}

void TStoryTxt::draw(float f) const {
  // Captions not yet due sit in the list but are not drawn.
  if (now() < startTime || txt.empty()) return;
  TImageFont* font = storyFont(fontN);
  if (!font) return;
  setImageFont(font);
  setColor(255, 255, 255);
  setScale(s, s);
  setRotation(0);
  setBlend(BLEND_ALPHA);
  setAlpha(a * f);
  const float line = static_cast<float>(font->Height());
  // The block is centred vertically on y; each trimmed line is centred horizontally on x at its
  // width scaled by s.
  float y0 = y - height() / 2;
  for (const std::string& l : txt) {
    const std::string shown = str::trim(l);
    drawText(shown, x - static_cast<float>(textWidth(shown) / 2) * s, y0);
    y0 += line;
  }
  // The scale is put back for whatever is drawn next.
  setScale(1, 1);
}

// The show -------------------------------------------------------------------------------

TStory::TStory() : TStory("STORY", {"data/story.dat", "data/story-texts.dat", "txt/#LANG#/story-texts.txt", "gfx/story/story.gui"}, 1) {}

// normal_ decides whether prepare starts the story music; files_ names the show's four files.
TStory::TStory(const std::string& screenId, const Files& files, int normal) : files_(files), normal_(normal) {
  id = screenId;
}

TOutro::TOutro() : TStory("END-STORY", {"data/outro.dat", "data/outro-texts.dat", "txt/#LANG#/outro-texts.txt", "gfx/story/outro.gui"}, 0) {}

void TStory::loadStory() {
  parts.clear();
  TRCMFile file;
  file.Load(root() + files_.parts);
  // Keys as the file holds them: story::i parts; for each part story::screenN:: time and layers;
  // for each layer layerL:: img, scale (end, start) and dim.
  const int n = count(file, "story::i");
  for (int p = 1; p <= n; ++p) {
    const std::string key = "story::screen" + std::to_string(p) + "::";
    auto part = std::make_shared<TStoryPart>();
    part->time = truncToInt(file.getFloat(key + "time"));
    part->normalStory = normal_;
    const int layers = count(file, key + "layers");
    for (int l = 1; l <= layers; ++l) {
      const std::string lkey = key + "layer" + std::to_string(l) + "::";
      TStoryLayer layer;
      // Cut-out layers keep cyan as their see-through colour; the colour stays set, as the
      // pictures of every later loader expect of a show.
      setMaskColor(0, 255, 255);
      layer.img = loadImage(root() + file.getString(lkey + "img"));
      layer.ImgScale[0] = file.getFloat(lkey + "scale", 0);
      layer.ImgScale[1] = file.getFloat(lkey + "scale", 1);
      layer.dx = file.getFloat(lkey + "dim", 0);
      layer.dy = file.getFloat(lkey + "dim", 1);
      // The handle at the centre makes dx and dy place the picture's middle.
      if (layer.img) midHandleImage(layer.img);
      part->layers.push_back(std::move(layer));
    }
    parts.push_back(std::move(part));
  }
  // The skip button that mainloop checks comes from this GUI.
  Gui = loadGui(root() + files_.gui);
}

void TStory::setup() {
  const std::string serif = root() + "gfx/fonts/serif.ttf";
  g_storyFont[0] = getFont(serif, 26);
  g_storyFont[1] = getFont(serif, 32);
  storyTexts.clear();
  TRCMFile file;
  file.Load(root() + files_.texts);
  const TTxtFile lines = loadTextFile(root() + files_.lines);
  const int n = count(file, "story::i");
  for (int i = 1; i <= n; ++i) {
    const std::string key = "story::text" + std::to_string(i) + "::";
    TStoryTxt t;
    // The txt entry is an index into the language's text file; its #ENTER# marks become separate
    // lines.
    t.createTextData(getText(lines, truncToInt(file.getFloat(key + "txt"))));
    t.x = file.getFloat(key + "dim", 0);
    t.y = file.getFloat(key + "dim", 1);
    // Milliseconds after the show begins; prepare adds the clock time to it.
    t.startTime = truncToInt(file.getFloat(key + "startTime"));
    t.lifeTime = truncToInt(file.getFloat(key + "lifeTime"));
    t.fontN = std::clamp(truncToInt(file.getFloat(key + "font")), 0, 1);
    storyTexts.push_back(std::move(t));
  }
}

void TStory::nextPart() {
  if (parts.empty()) {
    dFade = 1;  // the last part has had its time: out in a white flash
    return;
  }
  if (newPart && newPart->alpha < 1) return;  // never replaced before it is fully in
  oldPart = newPart;
  // The list is used up, so each part is shown once per loading, and oldPart keeps the one before
  // it alive for the cross-fade.
  newPart = parts.front();
  parts.pop_front();
  newPart->alpha = 0;
  newPart->dAlpha = 1;
  newPart->reset();
}

void TStory::prepare() {
  newPart = nullptr;
  oldPart = nullptr;
  loadStory();
  setup();
  fade = 1;
  dFade = 0;
  // After the flash is set: a show without parts (its file missing) ends at once instead of
  // waiting for a part that never comes.
  nextPart();
  alpha = 1;
  dAlpha = 1;
  wynik.clear();
  const long long t = now();
  // Caption times from the file are offsets: a startTime of 2000 read at a clock of 50000 becomes
  // 52000.
  for (TStoryTxt& text : storyTexts) text.startTime += t;
  // Only the opening story starts this piece; the closing one leaves the music as it is.
  if (normal_) globalSnd().playMyMusic("level-9");
  _prepareDelta();
}

void TStory::pause() {
  if (newPart) newPart->pause();
  if (oldPart) oldPart->pause();
}

void TStory::resume() {
  if (newPart) newPart->resume();
  if (oldPart) oldPart->resume();
}

void TStory::_updateParts() {
  // Held by value: a part that asks for the next one moves itself to oldPart.
  const StoryPartPtr old = oldPart, current = newPart;
  if (old) old->update(*this);
  if (current) current->update(*this);
}

void TStory::_updateTexts() {
  // Captions whose update returns false are removed, so the list shrinks as the show goes on.
  storyTexts.remove_if([](TStoryTxt& t) { return !t.update(); });
}

void TStory::update() {
  standardFrameUpdate();
  _updateFade();
  _updateAlpha();
  _updateParts();
  _updateTexts();
  _updateGui();
}

void TStory::_drawStory() const {
  setColor(255, 255, 255);
  setBlend(BLEND_ALPHA);
  setScale(1, 1);
  setAlpha(1);
  setRotation(0);
  // The old part is drawn first, so the new one fades in over it.
  if (oldPart) oldPart->draw();
  if (newPart) newPart->draw();
}

void TStory::_drawBars() const {
  setScale(1, 1);
  setRotation(0);
  setAlpha(1);
  setColor(0, 0, 0);
  // Drawn after the picture, so the bars cover whatever a layer shows beyond them.
  drawRect(0, 0, 1024, kBarHeight);
  drawRect(0, 768 - kBarHeight, 1024, kBarHeight);
}

void TStory::_drawTexts() const {
  for (const TStoryTxt& t : storyTexts) t.draw(1);
  // The caption font is unset so that later text does not use it.
  setImageFont(nullptr);
}

void TStory::draw() {
  _drawStory();
  _drawBars();
  _drawTexts();
  drawStandards();
  _drawGui();
  // The flash goes last, over the GUI and everything else.
  _drawFade();
}

std::string TStory::mainloop() {
  prepare();
  // pauseShows acts only while this flag is set.
  running_ = true;
  // Ends when fade is 1 while dFade is 1, or when the app is closing.
  while (!(fade == 1 && dFade == 1) && !appTerminatePending()) {
    cls();
    update();
    draw();
    flipFrame();
    // Escape leaves at once, without the flash.
    if (keyHit(key::ESCAPE)) break;
    // skip sets the flash going; the loop ends once it is full.
    if (Gui && Gui->clickedItem("skip")) dFade = 1;
  }
  running_ = false;
  // The pictures are read afresh for each showing; none is kept in between.
  parts.clear();
  newPart = oldPart = nullptr;
  flushKeys();
  if (appTerminatePending()) return "END";  // the window was closed
  return finish();
}

// The opening story leads to the map.
std::string TStory::finish() { return "MAPA"; }

std::string TOutro::finish() {
  // The credits run over this show; a window closed during them still ends the game.
  credits().mainLoop(this);
  if (appTerminatePending()) return "END";
  return "MAIN-MENU";
}
