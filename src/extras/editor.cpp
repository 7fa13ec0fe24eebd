/*
 * The level editor screen and its own file dialog. Each frame, update either gives input to the
 * open dialog and, once it closes, finishes the pending save or load, or else finds the card under
 * the pointer, applies mouse edits and then keyboard commands. Cards are laid from the level's
 * deck, dragged, turned with the wheel and marked with obstacles, and recomputeCover re-marks
 * which cards lie free after these changes. mainGame().level is kept pointing at the editor's
 * level so the table's panels and deck holder draw for it.
 */
#include "extras/editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "core/globals.h"
#include "core/mouse.h"
#include "effects/background.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "game/card_data.h"
#include "game/main_game.h"

namespace {

// Used at size 12 for the help texts and at size 18 for the dialog.
constexpr const char* kFont = "gfx/fonts/font.ttf";
// The size of the gold outline drawn at the pointer, centred where the next card would go.
constexpr float kCardW = 96, kCardH = 140;
// The dialog: a panel in the middle of the screen with a name row and a list of files.
constexpr float kDialogX = 262, kDialogY = 150, kDialogW = 500, kDialogH = 468;
// The list starts 118 pixels below the dialog's top. Its 15 rows of 20 pixels end at y 568, above
// the hint line at kDialogY + kDialogH - 32 = 586.
constexpr float kListY = kDialogY + 118, kRowH = 20;
constexpr int kRows = 15;
// The limit in fileName and for typing.
constexpr std::size_t kMaxName = 64;

// A developer text: black one pixel down and right, then white over it.
void shadowedText(const std::string& text, float x, float y) {
  setBlend(BLEND_ALPHA);
  setAlpha(1);
  setColor(0, 0, 0);
  drawText(text, x + 1, y + 1);
  setColor(255, 255, 255);
  drawText(text, x, y);
}

// Four 2-pixel bars inside the edge, an outline with nothing filled.
void frameRect(float x, float y, float w, float h) {
  drawRect(x, y, w, 2);
  drawRect(x, y + h - 2, w, 2);
  drawRect(x, y, 2, h);
  drawRect(x + w - 2, y, 2, h);
}

// With the error_code a missing or unreadable folder gives an empty list instead of an exception.
// The extension is compared in lower case, so "A.LVL" counts. Only names are kept, sorted, without
// the folder.
std::vector<std::string> levelFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && str::lower(entry.path().extension().string()) == ".lvl")
      files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

bool shiftDown() { return keyDown(key::LSHIFT) || keyDown(key::RSHIFT) || keyDown(key::SHIFT); }

}  // namespace

// The file dialog ------------------------------------------------------------------------

std::string TLevelFileDialog::fileName(const std::string& typed) {
  // A leading dot is refused, which also covers "." and "..". Every character must come from the
  // fixed set, so no separator can take the name out of the folder. "  my level " becomes "my
  // level.lvl", and "a.txt" is kept as it is.
  const std::string name = str::trim(typed);
  if (name.empty() || name.size() > kMaxName || name == "." || name == ".." || name.front() == '.') return "";
  for (const char c : name) {
    const bool fine = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.' || c == ' ';
    if (!fine) return "";
  }
  return std::filesystem::path(name).has_extension() ? name : name + ".lvl";
}

// When saving, name keeps what it held before; level_save then puts in the edited file's name.
// When loading, the first file is preselected.
void TLevelFileDialog::show(const std::string& folder, bool forSaving) {
  open = true;
  saving = forSaving;
  title = "Select level file to save";
  files = levelFilesIn(folder);
  first = 0;
  if (!forSaving) name = files.empty() ? "" : files.front();
  // The key that opened the dialog is not the first letter of the name.
  flushKeys();
  flushMouse();
}

std::string TLevelFileDialog::update(const std::string& folder) {
  if (!open) return "";
  // Drains every character typed this frame: 27 is Escape, 13 Enter and 8 Backspace.
  for (char32_t c = getChar(); c != 0; c = getChar()) {
    if (c == 27) {
      open = false;
      return "";
    }
    if (c == 13) {
      const std::string file = fileName(name);
      // An unusable name, or when loading a name not in the list, leaves the dialog open.
      if (file.empty()) continue;
      if (!saving && std::find(files.begin(), files.end(), file) == files.end()) continue;
      open = false;
      // The folder is joined without a separator, so it must end with one, as the default
      // "data/levels/" does.
      return folder + file;
    }
    if (c == 8) {
      if (!name.empty()) name.pop_back();
    } else if (c >= 32 && c < 127 && name.size() < kMaxName) {
      name += static_cast<char>(c);
    }
  }
  // Up and Down pick the neighbouring file; the list scrolls to keep it in sight.
  const auto at = std::find(files.begin(), files.end(), name);
  // -1 when the name matches no file. Down then picks index 0, and Up gives max(-2, 0), also the
  // first file.
  int index = at == files.end() ? -1 : static_cast<int>(at - files.begin());
  if (keyHit(key::DOWN) > 0 && !files.empty()) index = std::min(index + 1, static_cast<int>(files.size()) - 1);
  if (keyHit(key::UP) > 0 && !files.empty()) index = std::max(index - 1, 0);
  TMouse* mouse = gMouse();
  if (mouse && mouse->leftPressed && mouse->x >= kDialogX && mouse->x < kDialogX + kDialogW && mouse->y >= kListY &&
      mouse->y < kListY + kRows * kRowH) {
    // A click 45 pixels below kListY falls in row 2 (45 / 20 = 2.25), which is file first + 2.
    // Clicks below the last file change nothing.
    const int row = first + static_cast<int>((static_cast<float>(mouse->y) - kListY) / kRowH);
    if (row < static_cast<int>(files.size())) index = row;
  }
  // Scrolls just enough. Picking index 20 with first 0 sets first to 20 - 15 + 1 = 6, so rows 6 to
  // 20 are shown.
  if (index >= 0 && index < static_cast<int>(files.size())) {
    name = files[static_cast<std::size_t>(index)];
    if (index < first) first = index;
    if (index >= first + kRows) first = index - kRows + 1;
  }
  return "";
}

void TLevelFileDialog::draw(TImageFont* font) const {
  if (!open) return;
  setBlend(BLEND_ALPHA);
  setTransform(0, 1, 1);
  setColor(0, 0, 0);
  setAlpha(0.6f);
  // Dims the whole 1024 x 768 screen behind the panel.
  drawRect(0, 0, 1024, 768);
  setColor(28, 32, 40);
  setAlpha(0.95f);
  drawRect(kDialogX, kDialogY, kDialogW, kDialogH);
  setColor(214, 178, 92);
  setAlpha(1);
  frameRect(kDialogX, kDialogY, kDialogW, kDialogH);
  setImageFont(font);
  shadowedText(title, kDialogX + 20, kDialogY + 16);
  shadowedText(saving ? "Save as:" : "Load:", kDialogX + 20, kDialogY + 52);
  // The name with a caret.
  setColor(255, 255, 255);
  setAlpha(0.12f);
  drawRect(kDialogX + 100, kDialogY + 48, kDialogW - 120, 28);
  // The caret blinks each half second. A space takes its place, so the text width stays the same.
  const std::string shown = name + ((millisecs() / 500) % 2 == 0 ? "_" : " ");
  shadowedText(shown, kDialogX + 108, kDialogY + 52);
  shadowedText("Level Files (*.lvl)", kDialogX + 20, kDialogY + 88);
  for (int row = 0; row < kRows && first + row < static_cast<int>(files.size()); ++row) {
    const std::string& file = files[static_cast<std::size_t>(first + row)];
    const float y = kListY + static_cast<float>(row) * kRowH;
    if (file == name) {
      setColor(214, 178, 92);
      setAlpha(0.35f);
      drawRect(kDialogX + 16, y, kDialogW - 32, kRowH);
    }
    shadowedText(file, kDialogX + 24, y + 1);
  }
  shadowedText("Enter - OK  |  Escape - cancel  |  Up / Down or click - pick a file", kDialogX + 20,
               kDialogY + kDialogH - 32);
  setImageFont(nullptr);
  setColor(255, 255, 255);
}

// The editor -----------------------------------------------------------------------------

TEditor& editor() {
  // Never destroyed, so the editor is never torn down at exit while it may still be in use.
  static TEditor* const instance = new TEditor;  // lives as long as the process
  return *instance;
}

void TEditor::setup() { smallFont = getFont(kFont, 12); }

void TEditor::prepare() {
  STANDARD_DATA();
  fade = 1;
  dFade = 0;
  wynik = "";
  _exit = 0;
  // Takes the current wheel reading, so wheel turns made before the editor opened do not turn a
  // card.
  lastWheel_ = mouseZ();
  dialog.open = false;
  pending_ = Pending::NONE;
  dragged_.reset();
  dragging_ = false;
  // Loads the font when setup has not run.
  if (!smallFont) setup();
  level_new();
  flushKeys();
  flushMouse();
}

std::string TEditor::mainLoop() {
  prepare();
  runFrames();
  // Lets go of the edited level and its cards once the frames end. wynik is "MAIN-MENU" after
  // leaving with Escape.
  mainGame().level.reset();
  level.reset();
  overCard.reset();
  dragged_.reset();
  return wynik;
}

void TEditor::level_new() {
  // Unsaved changes are dropped without asking, and changed is cleared.
  level = newEmptyLevel();
  // The table draws its panels and deck holder for this level; nothing of it is played.
  mainGame().level = level;
  levelUrl = "";
  changed = false;
  overCard.reset();
}

void TEditor::level_save() {
  dialog.show(levelsFolder, true);
  // Presets the edited file's name, so Enter saves over it.
  if (!levelUrl.empty()) dialog.name = std::filesystem::path(levelUrl).filename().string();
  pending_ = Pending::SAVE;
}

void TEditor::level_load() {
  dialog.show(levelsFolder, false);
  pending_ = Pending::LOAD;
}

void TEditor::finishDialog(const std::string& path) {
  const Pending what = pending_;
  // pending_ is cleared and input flushed before acting, so the Enter or click that closed the
  // dialog does not also act in the editor. An empty path means it was cancelled.
  pending_ = Pending::NONE;
  flushKeys();
  flushMouse();
  if (path.empty()) return;
  if (what == Pending::SAVE) {
    std::error_code ec;
    std::filesystem::create_directories(levelsFolder, ec);
    // A fresh level: its table as laid out, nothing played yet.
    level->allCardsCount = static_cast<int>(level->cards.size());
    level->init_COLUMNS();
    level->allColumns = static_cast<int>(level->columns.size());
    for (const CardPtr& card : level->cards) {
      card->side = 0;
      card->odkryta = 0;
      card->utrudnienie3 = 0;
    }
    if (saveLevel(*level, path)) {
      levelUrl = path;
      changed = false;
    } else {
      popUpOk("The level could not be saved to " + path, this);
    }
    recomputeCover();
  } else if (what == Pending::LOAD) {
    auto loaded = std::make_shared<TLevel>();
    loaded->_loadAsLaidOut(path);
    // Points each card at the new level before the level replaces the old one.
    for (const CardPtr& card : loaded->cards) card->myLevel = loaded.get();
    level = loaded;
    mainGame().level = level;
    recomputeCover();
    levelUrl = path;
    changed = false;
    overCard.reset();
  }
}

CardPtr TEditor::createNewCard(const CardDataPtr& kind, float x, float y, float rotation) {
  // Null without a kind or a level. The card is appended, so it lies over every earlier card in
  // recomputeCover.
  if (!kind || !level) return nullptr;
  auto card = std::make_shared<TCard>();
  card->cd = kind;
  card->x = x;
  card->y = y;
  card->rot = rotation;
  card->numerRewersu = level->numerRewersu;
  card->myLevel = level.get();
  level->cards.push_back(card);
  changed = true;
  return card;
}

void TEditor::putSpecCard(int kind) {
  const TLevelPoint at = getMouseCardPos();
  // The cover is recomputed only when a card was made.
  if (createNewCard(getCardDataById(kind), at.x, at.y, static_cast<float>(actRot))) recomputeCover();
}

// Called each frame while Shift and an arrow are held, one pixel a frame.
void TEditor::moveAllCards(float dx, float dy) {
  if (!level || level->cards.empty()) return;
  for (const CardPtr& card : level->cards) {
    card->x += dx;
    card->y += dy;
  }
  changed = true;
  recomputeCover();
}

// Which cards lie free, as the deal will see them. Not the table's covering pass: that one
// plays what it finds (the hammer flies off the table, swords are picked up).
void TEditor::recomputeCover() {
  // A card is free when no later card in the list is both within kCoverDistance of its centre and
  // overlapping it. It shows its face when free or forced, but never while utrudnienie1 is set. A
  // forced card with utrudnienie1 still lies face down.
  if (!level) return;
  for (auto it = level->cards.begin(); it != level->cards.end(); ++it) {
    TCard& card = **it;
    bool free = true;
    for (auto later = std::next(it); later != level->cards.end() && free; ++later)
      free = !(centreDistance(card, **later) < kCoverDistance && cardsOverlap(card, **later));
    card.odkryta = free ? 1 : 0;
    card.side = (free || card.forceSide) && !card.utrudnienie1 ? 1 : 0;
  }
}

int TEditor::copies(const CardDataPtr& kind) const {
  int n = 0;
  // Each bool match adds 1.
  for (const CardPtr& card : level->cards) n += card->cd == kind;
  for (const CardDataPtr& inDeck : level->deck) n += inDeck == kind;
  return n;
}

void TEditor::addDeckCards(int n) {
  if (!level) return;
  // Every standard card by how many copies the level holds, so one deck is used up
  // before a second copy of anything, and a third never comes.
  for (int round = 0; round < 2 && n > 0; ++round) {
    std::vector<CardDataPtr> pool;
    for (const CardDataPtr& kind : getStandardCards())
      if (copies(kind) == round) pool.push_back(kind);
    while (n > 0 && !pool.empty()) {
      const std::size_t i = static_cast<std::size_t>(rndInt(0, static_cast<int>(pool.size()) - 1));
      level->deck.push_back(pool[i]);
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
      --n;
      changed = true;
    }
  }
}

void TEditor::stepBackground(int delta) {
  const int count = static_cast<int>(backgroundCatalogue().size());
  if (!level || count == 0) return;
  int id = level->backGroundId + delta;
  // Wraps both ways. With 8 backgrounds, 8 + 1 gives 1 and 1 - 1 gives 8.
  if (id < 1) id = count;
  if (id > count) id = 1;
  level->backGroundId = id;
  level->background = getBackground(id);
  // Frees the other backgrounds before loading the chosen one.
  releaseBackgroundsExcept(level->background.get());
  if (level->background) level->background->loadMe();
  changed = true;
}

TLevelPoint TEditor::getMouseCardPos() const {
  const TMouse* mouse = gMouse();
  // (0, 0) when there is no mouse.
  const float x = mouse ? static_cast<float>(mouse->x) : 0, y = mouse ? static_cast<float>(mouse->y) : 0;
  return toGrid ? snapped({x, y}) : TLevelPoint{x, y};
}

TLevelPoint TEditor::snapped(TLevelPoint p) {
  // Truncates each coordinate to a multiple of kGrid. x 137 gives 5 * 25 = 125.
  return {static_cast<float>(truncToInt(p.x / kGrid) * kGrid), static_cast<float>(truncToInt(p.y / kGrid) * kGrid)};
}

void TEditor::_updateCards() {
  overCard.reset();
  // While a card is dragged, no card counts as under the pointer, so the wheel and keys act on
  // nothing.
  if (!level || dragging_) return;
  for (const CardPtr& card : level->cards)
    if (card->EDITOR_over()) overCard = card;
}

void TEditor::layNextCard(const TLevelPoint& at) {
  // An empty deck gets up to 52 cards. When every standard kind is already there twice, it stays
  // empty and nothing is laid.
  if (level->deck.empty()) addDeckCards(52);
  if (level->deck.empty()) return;
  const CardDataPtr kind = level->deck.front();
  level->deck.pop_front();
  createNewCard(kind, at.x, at.y, static_cast<float>(actRot));
  recomputeCover();
}

void TEditor::_updateEdition() {
  TMouse* mouse = gMouse();
  if (!mouse || !level) return;
  const TLevelPoint at = getMouseCardPos();
  if (mouse->leftPressed) {
    pressX_ = mouse->x;
    pressY_ = mouse->y;
    // Holding starts on a press over a card. A press on the bare table lays a card at once.
    dragged_ = overCard;
    dragging_ = false;
    // The card keeps the spot where it was taken hold of.
    if (dragged_) {
      // Card position minus pointer position, added back while dragging so the card does not jump
      // to the pointer.
      grabX_ = dragged_->x - static_cast<float>(mouse->x);
      grabY_ = dragged_->y - static_cast<float>(mouse->y);
    }
    // On the bare table a click lays the next card of the deck at once.
    if (!dragged_) layNextCard(at);
  } else if (mouse->leftHolded && dragged_) {
    // A card held and pulled moves with the pointer.
    if (!dragging_ && std::abs(mouse->x - pressX_) + std::abs(mouse->y - pressY_) > 5) dragging_ = true;
    // Dragging begins after the pointer moves more than 5 pixels in x plus y. 3 right and 3 down
    // gives 6.
    if (dragging_) {
      TLevelPoint to{static_cast<float>(mouse->x) + grabX_, static_cast<float>(mouse->y) + grabY_};
      if (toGrid) to = snapped(to);
      dragged_->x = to.x;
      dragged_->y = to.y;
      changed = true;
    }
  } else if (dragged_) {
    // Let go: a card that was not pulled was clicked, and the next card goes on it.
    if (dragging_) {
      // The cover is checked only on release, not on every dragged frame.
      recomputeCover();
    } else {
      // The press point, not the release point, so the new card lands where the card was clicked
      // and lies over it.
      TLevelPoint to{static_cast<float>(pressX_), static_cast<float>(pressY_)};
      layNextCard(toGrid ? snapped(to) : to);
    }
    dragged_.reset();
    dragging_ = false;
  }
  // Every key press is taken each frame, so one made away from the cards does not act
  // later on the next card the pointer meets.
  const bool sand = keyHit('Z') > 0, water = keyHit('W') > 0, force = keyHit('F') > 0;
  // The wheel change since the last frame.
  const int wheel = mouseZ(), turn = wheel - lastWheel_;
  lastWheel_ = wheel;
  if (!overCard) return;
  bool edited = sand || water || force;
  if (sand) overCard->utrudnienie1 = overCard->utrudnienie1 ? 0 : 1;
  if (water) overCard->utrudnienie2 = overCard->utrudnienie2 ? 0 : 1;
  if (force) overCard->forceSide = overCard->forceSide ? 0 : 1;
  // The wheel turns the card; new cards follow the last turn.
  if (turn != 0) {
    // fmod keeps the angle within -360 to 360. Turning down from 0 gives -15, and 345 + 15 gives
    // 0.
    overCard->rot = std::fmod(overCard->rot + static_cast<float>(turn * kRotationStep), 360.0f);
    actRot = truncToInt(overCard->rot);
    edited = true;
  }
  if (mouse->rightPressed) {
    // Right-pressing removes the card under the pointer.
    level->removeCard(*overCard);
    overCard.reset();
    edited = true;
  }
  if (edited) {
    changed = true;
    recomputeCover();
  }
}

void TEditor::_control_KEYBOARD() {
  if (keyHit(key::ESCAPE) > 0) {
    // With no changes Escape leaves at once. Either way the keys are flushed, so the answer key
    // does not act as a command.
    if (!changed || popUpYesNo("Leave the editor? This level has changes that are not saved.", this)) {
      wynik = "MAIN-MENU";
      dFade = 1;
    }
    flushKeys();
    return;
  }
  if (keyHit('G') > 0) toGrid = toGrid ? 0 : 1;
  if (keyHit('N') > 0) level_new();
  if (keyHit('S') > 0) {
    level_save();
    // Returns so no other command acts in the frame the dialog opens.
    return;
  }
  if (keyHit('L') > 0) {
    level_load();
    return;
  }
  if (keyHit(key::SPACE) > 0) putSpecCard(kHammerCardId);
  // F1 to F5 add 10, 15, 20, 25 or 52 cards.
  const int adds[] = {10, 15, 20, 25, 52};
  for (int k = 0; k < 5; ++k)
    if (keyHit(key::F1 + k) > 0) addDeckCards(adds[k]);
  if (shiftDown()) {
    const float dx = (keyDown(key::RIGHT) ? 1.0f : 0.0f) - (keyDown(key::LEFT) ? 1.0f : 0.0f);
    const float dy = (keyDown(key::DOWN) ? 1.0f : 0.0f) - (keyDown(key::UP) ? 1.0f : 0.0f);
    if (dx != 0 || dy != 0) moveAllCards(dx, dy);
    // With Shift held, the arrow hits are used up, so releasing Shift does not step the
    // background.
    keyHit(key::LEFT);
    keyHit(key::RIGHT);
  } else {
    if (keyHit(key::LEFT) > 0) stepBackground(-1);
    if (keyHit(key::RIGHT) > 0) stepBackground(1);
  }
}

void TEditor::update() {
  standardFrameUpdate();
  _updateFade();
  if (level && level->background) level->background->update();
  // While the dialog is open it takes all input. finishDialog runs in the frame it closes, chosen
  // or cancelled.
  if (dialog.open) {
    const std::string chosen = dialog.update(levelsFolder);
    if (!dialog.open) finishDialog(chosen);
    return;
  }
  // A fade-out under way means the editor is being left, so no more edits are taken.
  if (dFade == 1) return;
  _updateCards();
  _updateEdition();
  _control_KEYBOARD();
}

void TEditor::_drawBack() {
  drawStandards();
  // drawStandards runs between the layers, resetting draw state each may have changed.
  if (level) level->drawBackGround();
  drawStandards();
  mainGame()._drawPanele();
  mainGame()._drawDeck();
  drawStandards();
}

void TEditor::_drawCards() {
  if (!level) return;
  for (const CardPtr& card : level->cards) card->EDITOR_draw(card == overCard);
  drawStandards();
}

void TEditor::_drawMouseCard() {
  const TLevelPoint at = getMouseCardPos();
  setBlend(BLEND_ALPHA);
  setColor(214, 178, 92);
  setAlpha(0.8f);
  setTransform(0, 1, 1);
  frameRect(at.x - kCardW / 2, at.y - kCardH / 2, kCardW, kCardH);
  drawStandards();
}

void TEditor::_drawInfo() {
  setImageFont(smallFont);
  if (overCard) {
    const TMouse* mouse = gMouse();
    const float x = mouse ? static_cast<float>(mouse->x) : 0, y = mouse ? static_cast<float>(mouse->y) : 0;
    setBlend(BLEND_ALPHA);
    setColor(0, 0, 0);
    setAlpha(0.5f);
    drawRect(x, y, 220, 60);
    setAlpha(1);
    setColor(255, 255, 255);
    drawText("Z - rocks on / off", x + 6, y + 4);
    drawText("W - ice on / off", x + 6, y + 22);
    drawText("F - always face up on / off", x + 6, y + 40);
  }
  // At least 12 pixels of text plus 2 of spacing per line.
  const float line = static_cast<float>(std::max(textHeight(), 12) + 2);
  const std::string lines[] = {
      "F1 - add 10 cards | F2 - add 15 cards | F3 - add 20 cards | F4 - add 25 cards | F5 - add deck",
      "CARDS: " + std::to_string(level ? level->cards.size() : 0) + "   DECK : " +
          std::to_string(level ? level->deck.size() : 0),
      "SPACE - lay the hammer  |  S - save level  |  L - load level  |  N - new level",
      "FILE NAME : " + levelUrl,
      "G - grid " + std::string(toGrid ? "on" : "off") + "  |  drag - move a card  |  wheel - turn it  |  "
          "right click - remove it  |  Left / Right - background " + std::to_string(level ? level->backGroundId : 0) +
          "  |  Shift + arrows - move all" + (changed ? "   (not saved)" : ""),
  };
  // A dark band under the lines, so they read over the table's plaques and light skies.
  setBlend(BLEND_ALPHA);
  setColor(0, 0, 0);
  setAlpha(0.55f);
  // 4 pixels above and below the five lines.
  drawRect(0, 0, 1024, 8 + line * static_cast<float>(std::size(lines)));
  float y = 4;
  for (const std::string& text : lines) {
    shadowedText(text, 6, y);
    y += line;
  }
  setImageFont(nullptr);
  drawStandards();
}

void TEditor::draw() {
  _drawBack();
  _drawCards();
  _drawInfo();
  // The card outline is hidden behind the open dialog. The dialog draws over the cards and help,
  // and the black fade covers everything.
  if (!dialog.open) _drawMouseCard();
  dialog.draw(getFont(kFont, 18));
  _drawGui();
  _drawBlackFade();
  drawStandards();
}
