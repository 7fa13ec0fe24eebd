/*
 * Counts play time at the table and, once enough minutes have passed, opens a modal newsletter
 * sign-up panel over it. The panel's objects come from the bracket blocks of newsletter.dat and
 * the lines of newsletter.txt, rebuilt by Reload. The table calls check() each frame. check() runs
 * mainloop(), which goes prepare(), then the dialog frames, then a final _updateSending().
 * update() turns typed keys and button clicks into signUp(), later() or dontShowAgain(). The
 * request runs on another thread through a std::future, polled each frame. Counters and flags are
 * read by loadState and written by saveState in a record file whose keys carry a per-game prefix.
 */
#include "progress/newsletter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

#include "core/globals.h"
#include "core/mouse.h"
#include "data/record_file.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/popup.h"

namespace {

// Reload prefixes contentRoot for the text and data files, but the image loads get this path bare.
constexpr const char* kDir = "gfx/newsletter/";
// The caret flips every 500 ms, so one full blink lasts a second.
constexpr int kBlinkMs = 500;
// Caps the server's answer at 64 KiB, that is 65536 bytes.
constexpr std::size_t kMaxAnswer = 64 * 1024;
constexpr const char* kDontShowText = "Dont show newsletter in this game";
constexpr int kReloadKey = 'L';
constexpr int kShowNowKey = 192;  // the key left of 1

// Text lines of newsletter.txt the form itself uses.
constexpr int kLineName = 1, kLineEmail = 2, kLineInvalid = 3, kLineSending = 4, kLineFailed = 5;

long now() { return static_cast<long>(millisecs()); }

// Example: a productFolder of "My Game-2" gives "NewsLetter::My_Game_2::", so each game's counters
// get their own keys in the shared file.
std::string gameKey() {
  std::string game = globals().productFolder;
  std::replace(game.begin(), game.end(), '-', '_');
  std::replace(game.begin(), game.end(), ' ', '_');
  return "NewsLetter::" + game + "::";
}

// The tail of text that fits in width pixels with the current font.
std::string tailThatFits(const std::u32string& text, float width) {
  // Drops characters from the front until the rest fits, so the end of the entry stays visible;
  // the result is empty when not even one character fits.
  std::u32string shown = text;
  while (!shown.empty() && static_cast<float>(textWidth(str::fromU32(shown))) > width) shown.erase(0, 1);
  return str::fromU32(shown);
}

// An absent parameter gives the fallback; a present one is clamped, so 300 becomes 255 and -5
// becomes 0.
int colour(const TEnBlock& block, const char* key, int fallback) {
  return block.GetParam(key).empty() ? fallback : std::clamp(block.GetParamInt(key), 0, 255);
}

}  // namespace

// ---- the request -------------------------------------------------------------------------

THttpRequest TNewsletterSender::SendSub(const std::string& name, const std::string& email) const {
  THttpRequest request = multipartPost(endpoint, {{"name", name}, {"email", email}, {"list", list}, {"boolean", "true"}});
  request.connectTimeoutMs = connectTimeoutMs;
  request.timeoutMs = timeoutMs;
  request.maxBytes = kMaxAnswer;
  return request;
}

// Anything but a failed response counts as Done unless the last non-empty line of headers plus
// body equals kInvalidAnswer. An empty body therefore counts as Done.
SignUpResult signUpResult(const THttpResponse& response) {
  if (!response.ok()) return SignUpResult::Failed;
  const std::string last = lastNonEmptyLine(response.headers + response.body);
  if (last == TNewsLetter::kInvalidAnswer) return SignUpResult::InvalidEmail;
  return SignUpResult::Done;
}

bool plausibleEmail(const std::string& email) {
  if (email.empty() || email.size() > 254) return false;
  for (const unsigned char c : email) {
    if (c <= 32 || c == 127) return false;
  }
  const std::size_t at = email.find('@');
  if (at == 0 || at == std::string::npos || email.find('@', at + 1) != std::string::npos) return false;
  const std::string domain = email.substr(at + 1);
  const std::size_t dot = domain.find('.');
  return dot != std::string::npos && dot > 0 && domain.back() != '.' && domain.find("..") == std::string::npos;
}

// ---- panel objects ---------------------------------------------------------------------

std::vector<std::string> TNLText::wrap() const {
  // Greedy wrap: the runs of empty words left by repeated spaces are skipped. A single word wider
  // than width still gets a line of its own, because the width test only splits when the line
  // already holds a word.
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : str::split(text, " ")) {
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && textWidth(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void TNLText::draw(float cx, float cy, float a) const {
  if (!isVisible) return;
  setImageFont(Font);
  setColor(r, g, b);
  setAlpha(a);
  // The alignment is trimmed and upper-cased, so "center " works too; any unknown value draws
  // left-aligned.
  const std::string how = str::upper(str::trim(align));
  const std::vector<std::string> lines = wrap();
  const float left = cx + x;
  float top = cy + y;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const int w = textWidth(line);
    if (how == "RIGHT") {
      drawText(line, left + static_cast<float>(width - w), top);
    } else if (how == "CENTER") {
      // Rounds the box centre down to an int, then subtracts half the width in integer division.
      // Example: left 100.5, width 200, w 51 gives int(200.5) - 25 = 175.
      drawText(line, static_cast<float>(static_cast<int>(left + static_cast<float>(width) / 2) - w / 2), top);
    } else if (how == "JUSTIFY" && i + 1 < lines.size()) {
      const std::vector<std::string> words = str::split(line, " ");
      int wordsWidth = 0;
      for (const std::string& word : words) wordsWidth += textWidth(word);
      // The spare width is spread between the words. Example: width 200 and words totalling 140 px
      // over three words give a gap of 30.
      const float gap = words.size() > 1 ? static_cast<float>(width - wordsWidth) / static_cast<float>(words.size() - 1) : 8;
      float at = left;
      for (const std::string& word : words) {
        drawText(word, at, top);
        at += static_cast<float>(textWidth(word)) + gap;
      }
    } else {
      drawText(line, left, top);
    }
    top += static_cast<float>(textHeight() + 1);
  }
  // The font is reset so later text does not inherit it.
  setImageFont(nullptr);
}

void TNLButton::update(float cx, float cy, float a) {
  setImageFont(Font);
  // The button's box is its text plus 24 px in width and 12 px in height, centred on x, y.
  ww = static_cast<float>(textWidth(text) + 24);
  hh = static_cast<float>(textHeight() + 12);
  setImageFont(nullptr);
  xx = cx + x - ww / 2;
  yy = cy + y - hh / 2;
  const TMouse* mouse = gMouse();
  // Hover needs the panel fully faded in (a == 1), so a button cannot be pressed while the panel
  // fades.
  isOver = isVisible && isActive && a == 1 && mouse && mouse->inRect(xx, yy, ww, hh);
  doa = isOver ? 1.0f : 0.0f;
  // The glow eases 20 % of the way each frame, going 0.2, 0.36, 0.488 from 0, and snaps once it is
  // within 0.01.
  oa += (doa - oa) * 0.2f;
  if (std::abs(doa - oa) < 0.01f) oa = doa;
  // clicked stays 1 until TNewsLetter::update reads and clears it.
  if (isOver && mouse->leftPressed) clicked = 1;
}

void TNLButton::draw(float cx, float cy, float a) const {
  if (!isVisible) return;
  setImageFont(Font);
  const float left = cx + x - static_cast<float>(textWidth(text)) / 2;
  const float top = cy + y - static_cast<float>(textHeight()) / 2;
  setColor(r, g, b);
  // An inactive button is drawn at 40 % alpha.
  setAlpha(a * (isActive ? 1.0f : 0.4f));
  drawText(text, left, top);
  // A second pass in light blend, up to 60 % alpha, makes the hover glow.
  if (oa > 0) {
    setBlend(BLEND_LIGHT);
    setAlpha(a * oa * 0.6f);
    drawText(text, left, top);
    setBlend(BLEND_ALPHA);
  }
  setImageFont(nullptr);
}

void TNLImage::draw(float cx, float cy, float a) const {
  if (!isVisible || !img) return;
  // The transform is reset after the draw so later images are not rotated or scaled.
  setTransform(rot, scale, scale);
  setColor(255, 255, 255);
  setAlpha(a * alpha);
  drawImage(img, cx + x, cy + y);
  setTransform(0, 1, 1);
}

// ---- the sign-up ---------------------------------------------------------------------------

TNewsLetter& newsletter() {
  static TNewsLetter* const instance = new TNewsLetter;  // lives as long as the process
  return *instance;
}

TNewsLetter::TNewsLetter() { id = "NEWSLETTER"; }

// This state file lives in the maker folder and is shared by games; the dont-show marker lives in
// the game's own data folder.
std::string TNewsLetter::statePath() { return globals().makerFolder + "/Newsletter.dat"; }

std::string TNewsLetter::dontShowPath() { return globals().dataFolder + "/DontShowMeNewsLetter.txt"; }

bool TNewsLetter::available() const { return globals().newsletter && !sender.endpoint.empty(); }

void TNewsLetter::loadState() {
  sender.endpoint = serviceAddress("newsletter");
  // A first start has no counters yet: nothing to read, nothing to report.
  const TRCMFile file = fileType(statePath()) == 1 ? openSavedRecordFile(statePath()) : TRCMFile{};
  const std::string game = gameKey();
  // Subscribed has no game prefix, so a sign-up recorded by one game sharing this file stops the
  // offer in all of them.
  subscribed = file.getFloat("NewsLetter::Subscribed") != 0;
  // The clamps keep stored values in range: seconds 0 to 59, minutes 0 to kOfferMinutes, showings
  // 0 or more.
  seconds = std::clamp(str::toInt(file.getString(game + "Seconds")), 0, 59);
  minutes = std::clamp(str::toInt(file.getString(game + "Minutes")), 0, kOfferMinutes);
  howManyTimes = std::max(0, str::toInt(file.getString(game + "HowManyTimes")));
  // Only the marker file's presence matters; its text is never read.
  dontShow = fileType(dontShowPath()) == 1;
}

void TNewsLetter::saveState() const {
  // Nothing is written when the offer is unavailable or there is no maker folder to write into.
  if (!available() || globals().makerFolder.empty()) return;
  // The file is shared with the team's other games: their entries stay.
  TRCMFile file = fileType(statePath()) == 1 ? openSavedRecordFile(statePath()) : TRCMFile{};
  const std::string game = gameKey();
  file.setFloat("NewsLetter::Subscribed", static_cast<float>(subscribed));
  file.setFloat(game + "Seconds", static_cast<float>(seconds));
  file.setFloat(game + "Minutes", static_cast<float>(minutes));
  file.setFloat(game + "HowManyTimes", static_cast<float>(howManyTimes));
  createFolder(globals().makerFolder);
  file.save(statePath());
  // The marker is written once and never removed here.
  if (dontShow && fileType(dontShowPath()) != 1) saveText(kDontShowText, dontShowPath());
}

bool TNewsLetter::check(TEkran* table) {
  // The clock does not run during a fade, after a sign-up, after "don't show" or without a table.
  if (!available() || subscribed || dontShow || !table || table->fade != 0) return false;
  // With cheats on, this key opens the panel at once, whatever the counters say.
  if (globals().cheats && keyHit(kShowNowKey)) return mainloop(table) == 1;
  const long t = now();
  // Example: nextTick 10500 and a call at 13000 give 2500 > 2000, so counting restarts with
  // nextTick 14000.
  if (nextTick == 0 || t - nextTick > 2000) nextTick = t + 1000;  // a pause does not count
  if (t < nextTick) return false;
  nextTick = t + 1000;
  // One second is counted per 1000 ms. The state is saved at each full minute, so progress
  // survives quitting.
  if (++seconds < 60) return false;
  seconds = 0;
  ++minutes;
  saveState();
  // Returns true only when the panel ends with a confirmed sign-up.
  if (minutes < kOfferMinutes) return false;
  return mainloop(table) == 1;
}

void TNewsLetter::Setup() {
  if (!loaded) Reload();
}

void TNewsLetter::Reload() {
  loaded = true;
  const std::string root = globals().contentRoot;
  texts = loadTextFile(root + kDir + "newsletter.txt");
  try {
    blocks = parseBracketBlocks(loadText(root + kDir + "newsletter.dat"));
  } catch (const FileError&) {
    blocks.clear();
  }
  panel = loadCentredImage(std::string(kDir) + "panel.png");
  // An empty block stands in for a missing SETTINGS block, so every lookup gives an empty
  // parameter or zero.
  static const TEnBlock none;
  const TEnBlock* found = findBlock(blocks, "SETTINGS");
  const TEnBlock& settings = found ? *found : none;
  const int size = settings.GetParamInt("FontSize");
  // A size of 0 or less, or an absent one, means 22; anything over 96 is capped at 96.
  entryFont = getFont(root + "gfx/fonts/serif.ttf", size > 0 ? std::min(size, 96) : 22);
  sender.list = settings.GetParam("PCList");
  objects.clear();
  for (const TEnBlock& block : blocks) {
    if (str::upper(block.name) == "SETTINGS") continue;
    const std::string type = block.GetParam("Type");
    std::unique_ptr<TNLObj> object;
    // Type names are matched as written; blocks of other types are dropped.
    if (type == "TEXT") {
      auto text = std::make_unique<TNLText>();
      text->width = block.GetParamInt("Width");
      text->align = block.GetParam("align");
      object = std::move(text);
    } else if (type == "TEXTBUTTON") {
      object = std::make_unique<TNLButton>();
    } else if (type == "IMAGE") {
      auto image = std::make_unique<TNLImage>();
      image->img = loadCentredImage(std::string(kDir) + str::lower(block.GetParam("url")));
      image->alpha = block.GetParam("alpha").empty() ? 1.0f : block.GetParamFloat("alpha");
      image->scale = block.GetParam("scale").empty() ? 1.0f : block.GetParamFloat("scale");
      image->rot = block.GetParamFloat("rotation");
      object = std::move(image);
    } else {
      continue;
    }
    object->id = str::upper(block.name);
    object->x = block.GetParamFloat("x");
    object->y = block.GetParamFloat("y");
    // An object without colour parameters is drawn in 60, 40, 25.
    object->r = colour(block, "rgb_red", 60);
    object->g = colour(block, "rgb_green", 40);
    object->b = colour(block, "rgb_blue", 25);
    if (type != "IMAGE") {
      // Only text and buttons get a text line and a font; images keep neither.
      object->text = str::trim(getText(texts, block.GetParamInt("TextLine")));
      const int fontSize = block.GetParamInt("FontSize");
      object->Font = getFont(root + "gfx/fonts/serif.ttf", fontSize > 0 ? std::min(fontSize, 96) : 22);
    }
    objects.push_back(std::move(object));
  }
}

// The first object with that id is returned. It is nullptr when no object has the id or the object
// is not a button. Ids are upper-cased by Reload, so callers pass upper case.
TNLButton* TNewsLetter::button(const std::string& buttonId) const {
  for (const auto& object : objects) {
    if (object->id == buttonId) return dynamic_cast<TNLButton*>(object.get());
  }
  return nullptr;
}

// With no PanelX or PanelY setting, the panel centres on 512, 384.
float TNewsLetter::centreX() const {
  const TEnBlock* settings = findBlock(blocks, "SETTINGS");
  return settings && !settings->GetParam("PanelX").empty() ? settings->GetParamFloat("PanelX") : 512;
}

float TNewsLetter::centreY() const {
  const TEnBlock* settings = findBlock(blocks, "SETTINGS");
  return settings && !settings->GetParam("PanelY").empty() ? settings->GetParamFloat("PanelY") : 384;
}

// which is 0 for the name box and 1 for the email box. Both are placed relative to the panel
// centre and are at least 40 by 16 px.
void TNewsLetter::entryBox(int which, float& x, float& y, float& w, float& h) const {
  static const TEnBlock none;
  const TEnBlock* found = findBlock(blocks, "SETTINGS");
  const TEnBlock& s = found ? *found : none;
  x = centreX() + s.GetParamFloat(which == 0 ? "NameX" : "MailX");
  y = centreY() + s.GetParamFloat(which == 0 ? "NameY" : "MailY");
  w = std::max(40.0f, s.GetParamFloat("RectWidth"));
  h = std::max(16.0f, s.GetParamFloat("RectHeight"));
}

void TNewsLetter::prepare(TEkran* screen) {
  Setup();
  ekran = screen;
  // Counts each showing; from the third showing on, the don't-show button appears. The count is
  // stored at the next saveState.
  ++howManyTimes;
  result = 0;
  status.clear();
  // Typing starts in the name box unless a name is already there from an earlier showing.
  field = name.empty() ? 0 : 1;
  if (TNLButton* declined = button("DONTSHOW")) declined->isVisible = declined->isActive = howManyTimes >= 3;
  _prepareDialog();
}

int TNewsLetter::mainloop(TEkran* screen) {
  prepare(screen);
  runDialogFrames();
  // Only quitting closes the panel while the server is asked: wait out the request (its
  // time-out bounds the wait) so it never outlives the game.
  _updateSending();
  // Pending keys and the mouse are cleared so the input that closed the panel does not reach the
  // table.
  flushKeys();
  if (TMouse* mouse = gMouse()) mouse->clear();
  return result;
}

void TNewsLetter::signUp() {
  // Ignored while a request is pending or the email is empty.
  if (sending.valid() || email.empty()) return;
  const std::string address = str::trim(str::fromU32(email));
  if (!plausibleEmail(address)) {
    popUpOk(str::trim(getText(texts, kLineInvalid)), this);
    _prepareDelta();
    return;
  }
  const long t = now();
  // The request timestamp moves only when a request is actually sent.
  if (sender.tooFast(t)) return;
  sender.lastRequestMs = t;
  status = str::trim(getText(texts, kLineSending));
  const THttpRequest request = sender.SendSub(str::trim(str::fromU32(name)), address);
  // The request is captured by value; _updateSending collects the future.
  sending = std::async(std::launch::async, [request] { return httpRequest(request); });
}

void TNewsLetter::later() {
  // The form on its way decides: the panel waits for the answer, never the table.
  if (sending.valid()) return;
  // Zeroing the counters makes the offer return after another kOfferMinutes minutes of play.
  seconds = 0;
  minutes = 0;
  saveState();
  dAlpha = 0;
}

void TNewsLetter::dontShowAgain() {
  if (sending.valid()) return;
  dontShow = 1;
  saveState();
  dAlpha = 0;
}

void TNewsLetter::_updateSending() {
  if (!sending.valid()) return;
  // While the panel is open this only polls; after it closes, get() blocks until the answer
  // arrives.
  if (open_ && sending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  const THttpResponse response = sending.get();
  // Done also sets dontShow, so the offer never returns. An invalid email shows the popup only
  // while the panel is open. Failed keeps the form and shows a status line, so the player can try
  // again.
  switch (signUpResult(response)) {
    case SignUpResult::Done:
      status.clear();
      result = 1;
      subscribed = 1;
      dontShow = 1;
      saveState();
      dAlpha = 0;
      break;
    case SignUpResult::InvalidEmail:
      status.clear();
      if (open_) {
        popUpOk(str::trim(getText(texts, kLineInvalid)), this);
        _prepareDelta();
      }
      break;
    case SignUpResult::Failed:
      if (!response.error.empty()) std::cerr << "Newsletter sign-up failed: " << response.error << std::endl;
      status = str::trim(getText(texts, kLineFailed));
      break;
  }
}

void TNewsLetter::_typeChar(char32_t c) {
  std::u32string& entry = field == 0 ? name : email;
  if (c == key::BACKSPACE) {
    if (!entry.empty()) entry.pop_back();
  } else if (c == key::TAB || c == key::ENTER) {
    // Tab and Enter switch fields instead of sending.
    field = 1 - field;
  } else if (c >= 32 && c != 127 && entry.size() < kMaxEntry) {
    entry += c;
  }
  // The name's first letter is upper-cased after every key.
  if (!name.empty()) name[0] = str::toU32(str::upper(str::fromU32(name.substr(0, 1))))[0];
}

void TNewsLetter::_updateEntry() {
  const long t = now();
  if (t - caretTime >= 0) {
    caretTime = t + kBlinkMs;
    caretOn = 1 - caretOn;
  }
  // Typing is taken only once the panel is fully faded in.
  if (alpha != 1) return;
  for (char32_t c = getChar(); c != 0; c = getChar()) {
    // Escape is skipped here because update() handles it as "later".
    if (c != key::ESCAPE) _typeChar(c);
  }
  // A click on a box, or on its label left of it, picks that field.
  const TMouse* mouse = gMouse();
  if (mouse && mouse->leftPressed) {
    for (int which = 0; which < 2; ++which) {
      float x, y, w, h;
      entryBox(which, x, y, w, h);
      // The hit area reaches 220 px left of the box so that the label also picks the field.
      if (mouse->inRect(x - 220, y, w + 220, h)) field = which;
    }
  }
}

void TNewsLetter::update() {
  standardFrameUpdate();
  _updateAlpha();
  if (globals().cheats && keyDown(key::LALT) && keyHit(kReloadKey)) Reload();
  // Escape does nothing while the panel fades out or a request is pending.
  if (keyHit(key::ESCAPE) && dAlpha != 0 && !sending.valid()) later();
  _updateEntry();
  _updateSending();
  if (TNLButton* go = button("SIGNUP")) go->isActive = !email.empty() && !sending.valid();
  // Closing the panel while the form is on its way would leave the table waiting for the
  // answer, and the answer might sign up a player who said later.
  if (TNLButton* notNow = button("LATER")) notNow->isActive = !sending.valid();
  if (TNLButton* declined = button("DONTSHOW")) declined->isActive = declined->isVisible && !sending.valid();
  for (const auto& object : objects) object->update(centreX(), centreY(), alpha);
  for (const auto& object : objects) {
    auto* pressed = dynamic_cast<TNLButton*>(object.get());
    if (!pressed || !pressed->clicked) continue;
    pressed->clicked = 0;
    // Clicks are consumed but ignored once the panel is closing.
    if (dAlpha == 0) continue;
    if (pressed->id == "SIGNUP") signUp();
    else if (pressed->id == "LATER") later();
    else if (pressed->id == "DONTSHOW") dontShowAgain();
  }
}

void TNewsLetter::_drawEntry(int which) const {
  static const TEnBlock none;
  const TEnBlock* found = findBlock(blocks, "SETTINGS");
  const TEnBlock& s = found ? *found : none;
  float x, y, w, h;
  entryBox(which, x, y, w, h);
  const TMouse* mouse = gMouse();
  // Hover is tested on the box alone, not on its label.
  const bool over = mouse && mouse->inRect(x, y, w, h);
  // The box.
  if (over) setColor(colour(s, "Over_Red", 255), colour(s, "Over_Green", 250), colour(s, "Over_Blue", 235));
  else setColor(colour(s, "RectRGB_Red", 250), colour(s, "RectRGB_Green", 244), colour(s, "RectRGB_Blue", 225));
  setAlpha(alpha * 0.9f);
  drawRect(x, y, w, h);
  // The label, right-aligned against the box.
  setImageFont(entryFont);
  setColor(colour(s, "RGB_Red", 60), colour(s, "RGB_Green", 40), colour(s, "RGB_Blue", 25));
  setAlpha(alpha);
  const std::string label = str::trim(getText(texts, which == 0 ? kLineName : kLineEmail));
  const float textY = y + (h - static_cast<float>(textHeight())) / 2;
  // The label's right edge sits XDist px left of the box.
  drawText(label, x - s.GetParamFloat("XDist") - static_cast<float>(textWidth(label)), textY);
  // The entry, by its tail when it is wider than the box, and the caret.
  const std::string shown = tailThatFits(which == 0 ? name : email, w - 16);
  drawText(shown, x + 6, textY);
  // The caret is hidden while the form is on its way.
  if (which == field && caretOn && !sending.valid()) {
    const float cw = std::max(1.0f, s.GetParamFloat("CursorWidth"));
    const float ch = s.GetParam("CursorHeight").empty() ? static_cast<float>(textHeight()) : s.GetParamFloat("CursorHeight");
    drawRect(x + 7 + static_cast<float>(textWidth(shown)), y + (h - ch) / 2, cw, ch);
  }
  setImageFont(nullptr);
}

void TNewsLetter::draw() {
  // The table is drawn darkened behind the panel.
  drawBehindDarkened(0.55f);
  setAlpha(alpha);
  const TEnBlock* settings = findBlock(blocks, "SETTINGS");
  const float scale = settings && !settings->GetParam("PanelScale").empty() ? settings->GetParamFloat("PanelScale") : 1;
  if (panel) {
    setScale(scale, scale);
    drawImage(panel, centreX(), centreY());
    setScale(1, 1);
  }
  for (const auto& object : objects) object->draw(centreX(), centreY(), alpha);
  _drawEntry(0);
  _drawEntry(1);
  if (!status.empty()) {
    float x, y, w, h;
    entryBox(1, x, y, w, h);
    setImageFont(entryFont);
    setColor(120, 40, 20);
    setAlpha(alpha);
    // The status line is centred on the panel, 6 px below the email box.
    drawText(status, centreX() - static_cast<float>(textWidth(status)) / 2, y + h + 6);
    setImageFont(nullptr);
  }
  drawStandards();
}
