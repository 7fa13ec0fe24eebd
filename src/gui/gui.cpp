#include "gui/gui.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "core/globals.h"
#include "core/mouse.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/text.h"
#include "gui/bar.h"
#include "gui/button.h"
#include "gui/focus.h"
#include "gui/gui_text.h"
#include "gui/text.h"
#include "gui/text_entry.h"
#include "gui/window.h"
#include "sound/global_snd.h"

namespace {

// The GUI whose update last looked at the keys: the one on top.
const TGui* g_keyGui = nullptr;

// The folder part of a path ("" for a bare file name).
std::string folderOf(const std::string& path) {
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// The working folder is the GUI file's own while it loads, and always comes back.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& saved) : saved_(saved) {}
  ~WorkingFolder() { changeDir(saved_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::string saved_;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A whole number or a decimal, optionally signed.
bool isNumber(const std::string& text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9')
      digits = true;
    else if (text[i] == '.' && !point)
      point = true;
    else
      return false;
  }
  return digits;
}

// Keys whose values are lists of numbers, and the words some of them also allow.
bool numbersExpected(const std::string& typ, const std::string& key, const std::string& value) {
  static const char* const kNumeric[] = {"POSITION", "RGB", "ADDDIM", "OVERAD", "SIZE", "WIDTH"};
  for (const char* k : kNumeric)
    if (key == k) return true;
  if (key == "OUTLINE") return str::upper(str::trim(value)) != "NONE";
  if (key == "SHADOW") return typ == "BUTTON" || typ == "TEXT";
  return false;
}

// Every number a declaration gives must read as one: "abc" silently becoming 0 would put a
// button in the corner with no word why.
void checkNumbers(const TSmallObject& d) {
  for (const auto& t : d._tokeny) {
    const auto* e = dynamic_cast<const TSimpleEntry*>(t.get());
    if (!e) continue;
    const std::string key = str::upper(e->_typ);
    if (!numbersExpected(d._typ, key, e->_value)) continue;
    for (const std::string& part : str::split(str::trim(e->_value), " "))
      if (!part.empty() && !isNumber(part)) {
        errorNotice("Nieprawidlowa wartosc : " + e->_typ + " = " + e->_value);
        break;
      }
  }
}

// The file a value names: the whole value for pictures, fonts and themes, the part before
// "|" for a text reference "[file|line]"; "" when the value names no file.
std::string namedFile(const std::string& key, const std::string& value) {
  if (key == "GFX" || key == "ADDGFX" || key == "URL") return value;
  const std::string t = str::trim(value);
  const size_t bar = t.find('|');
  if (key != "TXT" || t.size() < 2 || t.front() != '[' || t.back() != ']' || bar == std::string::npos)
    return "";
  return str::trim(t.substr(1, bar - 1));
}

// Files a declaration names lie inside the installation folder: a path that is absolute or
// climbs out with ".." is dropped with a notice, as if the value were not given.
void keepPathsInside(TSmallObject& d) {
  for (const auto& t : d._tokeny) {
    auto* e = dynamic_cast<TSimpleEntry*>(t.get());
    if (!e || e->_value.empty()) continue;
    const std::string named = namedFile(str::upper(e->_typ), e->_value);
    if (named.empty() || isContentPath(named)) continue;
    errorNotice("Sciezka poza folderem gry : " + e->_typ + " = " + e->_value);
    e->_value.clear();
  }
}

// Moves pos past the "}" that closes the block just opened, without recursing.
void skipBlock(const TGuiWords& tokens, size_t& pos) {
  for (int open = 1; pos < tokens.size() && open > 0; ++pos) {
    if (tokens[pos].is("{")) ++open;
    if (tokens[pos].is("}")) --open;
  }
}

}  // namespace

// Parsing records ----------------------------------------------------------------------

void TSimpleEntry::wyprintuj(const std::string& indent) const {
  std::printf("%s%s = %s\n", indent.c_str(), _typ.c_str(), _value.c_str());
}

void TSmallObject::wyprintuj(const std::string& indent) const {
  std::printf("%s%s %s {\n", indent.c_str(), _typ.c_str(), _name.c_str());
  for (const auto& t : _tokeny)
    if (t) t->wyprintuj(indent + "  ");
  std::printf("%s}\n", indent.c_str());
}

std::string entryValue(const TGuiEntries& entries, const std::string& key, const std::string& def,
                       bool* found) {
  const std::string wanted = str::upper(key);
  const TSimpleEntry* last = nullptr;
  for (const auto& t : entries)
    if (const auto* e = dynamic_cast<const TSimpleEntry*>(t.get()))
      if (str::upper(e->_typ) == wanted) last = e;
  if (found) *found = last != nullptr;
  return last ? last->_value : def;
}

// TGui ---------------------------------------------------------------------------------

TGui::TGui() { clear(); }

void TGui::clear() {
  _listaObiektow.clear();
  _clicked.clear();
  _over.clear();
}

void TGui::setGuiAlpha(float a) {
  for (const auto& o : _listaObiektow) {
    o->_alpha = a;
    o->_dAlpha = a;
  }
}

GuiObjectPtr TGui::getItem(const std::string& name) const {
  for (const auto& o : _listaObiektow)
    if (str::equalsIgnoreCase(o->_id, name)) return o;
  return nullptr;
}

void TGui::addItem(const GuiObjectPtr& object) {
  if (object) _listaObiektow.push_back(object);
}

int TGui::clickedItem(const std::string& name) {
  // The click was heard in update; asking for it must not sound it again.
  return !_clicked.empty() && str::equalsIgnoreCase(_clicked, name) ? 1 : 0;
}

void TGui::update() {
  _clicked.clear();
  _over.clear();
  // A copy: an object's update may not pull the list from under the loop.
  const std::vector<GuiObjectPtr> objects = _listaObiektow;
  for (const auto& o : objects) {
    o->update(0, 0);
    if (auto* selector = dynamic_cast<TGuiSelector*>(o.get())) {
      if (!selector->_clickedOp.empty()) _clicked = selector->_clickedOp;
      if (!selector->_overOp.empty()) _over = selector->_overOp;
      if (!_clicked.empty()) selector->_clean();
    } else {
      if (o->_clicked) _clicked = o->_id;
      if (o->_over) _over = o->_id;
    }
  }
  // Ctrl+L reloads the GUI file. A lone L is left to the screen (the level editor loads
  // levels with it): the press is taken only while both keys are down, so an L pressed
  // earlier on its own cannot fire when Ctrl goes down later.
  if (globals().guiReload && keyDown(key::LCONTROL) && keyDown(kGuiReloadKey) && keyHit(kGuiReloadKey) > 0)
    reload();
  if (!_over.empty())
    if (TMouse* mouse = gMouse()) mouse->setCursor("over");
  _updateKeyFocus();
  if (!_clicked.empty()) globalSnd().click();
}

bool TGui::focusable(const TGuiObject& o) {
  return o._class == GUI_BUTTON && o._v && o._a && o._alpha >= 0.5f && o.dim->x2 > o.dim->x1 && !o._id.empty();
}

std::vector<GuiObjectPtr> TGui::focusableItems() const {
  std::vector<GuiObjectPtr> items;
  for (const GuiObjectPtr& o : _listaObiektow)
    if (focusable(*o)) items.push_back(o);
  return items;
}

void TGui::_updateKeyFocus() {
  if (keyFocus == 0) return;
  g_keyGui = this;
  const std::vector<GuiObjectPtr> items = focusableItems();
  if (items.empty()) return;  // the keys stay for the screen
  int at = -1;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (str::equalsIgnoreCase(items[i]->_id, _focused)) at = static_cast<int>(i);
  // The focused button went (a switch showing its other side, a row scrolled away): the
  // focus stays where it was, on the button nearest that place.
  if (at < 0 && !_focused.empty()) {
    float best = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const GuiObjectPtr& o = items[i];
      const float d = std::hypot((o->dim->x1 + o->dim->x2) / 2 - _focusBox.centreX(),
                                 (o->dim->y1 + o->dim->y2) / 2 - _focusBox.centreY());
      if (at < 0 || d < best) {
        at = static_cast<int>(i);
        best = d;
      }
    }
  }
  const int count = static_cast<int>(items.size());
  int next = at;
  for (int n = keyHit(key::TAB); n > 0; --n) next = next < 0 ? 0 : (next + (keyDown(key::SHIFT) ? count - 1 : 1)) % count;
  if (keyFocus == 2 && !typing && !hasTextEntry()) {
    std::vector<TFocusBox> boxes;
    for (const GuiObjectPtr& o : items) boxes.push_back({o->dim->x1, o->dim->y1, o->dim->x2, o->dim->y2});
    next = followArrows(boxes, next);
  }
  // The focus comes with the first Tab or arrow: until then Enter keeps the screen's own
  // meaning (on, yes, landing the title's zoom).
  if (next < 0) return;
  if (next != at && at >= 0) globalSnd().over();
  const GuiObjectPtr& focused = items[static_cast<std::size_t>(next)];
  _focused = focused->_id;
  _focusBox = {focused->dim->x1, focused->dim->y1, focused->dim->x2, focused->dim->y2};
  if (navigatingByKeys() && _clicked.empty() && keyHit(key::ENTER) > 0) _clicked = _focused;
}

bool TGui::hasTextEntry() const {
  for (const GuiObjectPtr& o : _listaObiektow)
    if (o->_class == GUI_TEXT_ENTRY && o->_v && o->_a) return true;
  return false;
}

void TGui::draw() {
  for (const auto& o : _listaObiektow) {
    if (o->_v) o->draw(0, 0);
    setColor(255, 255, 255);
  }
  // The ring only on the GUI that last took the keys, and only while they are in use.
  if (g_keyGui != this || _focused.empty() || !navigatingByKeys()) return;
  const GuiObjectPtr o = getItem(_focused);
  if (!o || !focusable(*o)) return;
  drawFocusRing({o->dim->x1, o->dim->y1, o->dim->x2, o->dim->y2}, millisecs(), o->_alpha);
}

void TGui::reload() { Load(_myPath); }

TGuiWords TGui::stworzListyTokenow(const std::string& text) const {
  TGuiWords tokens;
  TGuiWord word;
  bool quoted = false;
  bool tooLong = false;
  auto finish = [&] {
    word.text = str::trim(word.text);
    // "" written on purpose is an empty value, not nothing.
    if (!word.text.empty() || word.quoted) tokens.push_back(word);
    word = TGuiWord();
  };
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      word.quoted = true;
      continue;
    }
    if (!quoted && isSpace(c)) {
      finish();
      continue;
    }
    if (word.text.size() >= kMaxGuiToken) {
      tooLong = true;
      continue;
    }
    word.text += c;
  }
  finish();
  if (tooLong)
    errorNotice("Za dlugi wpis w pliku (ponad " + std::to_string(kMaxGuiToken) + " znakow) : " +
                _myPath);
  return tokens;
}

std::vector<TGuiWords> TGui::_odbierzDeklaracje(const TGuiWords& tokens) const {
  std::vector<TGuiWords> declarations;
  TGuiWords current;
  int depth = 0;
  bool opened = false;
  for (const TGuiWord& t : tokens) {
    current.push_back(t);
    if (t.is("{")) {
      ++depth;
      opened = true;
    } else if (t.is("}") && !opened) {
      // A stray "}" between declarations would swallow the next one.
      current.pop_back();
      errorNotice("Nieprawidlowy wpis :}");
    } else if (t.is("}")) {
      if (--depth == 0) {
        declarations.push_back(std::move(current));
        current.clear();
        opened = false;
      }
    }
  }
  if (!current.empty()) declarations.push_back(std::move(current));
  return declarations;
}

std::shared_ptr<TSmallObject> TGui::dodajObiektZlozony(const std::string& typ,
                                                       const std::string& name,
                                                       const TGuiWords& tokens, size_t& pos,
                                                       bool nestable, int depth) {
  auto block = std::make_shared<TSmallObject>();
  block->_typ = typ;
  block->_name = name;
  int state = 1;
  std::string key;
  while (pos < tokens.size()) {
    const TGuiWord& t = tokens[pos++];
    if (t.is("}")) return block;  // the block's end, whatever state it left
    switch (state) {
      case 1:
        key = t.text;
        state = 2;
        break;
      case 2:
        if (t.is("=")) {
          state = 3;
        } else if (nestable && pos < tokens.size() && tokens[pos].is("{")) {
          ++pos;
          if (depth < kMaxGuiNesting) {
            block->_tokeny.push_back(dodajObiektZlozony(key, t.text, tokens, pos, true, depth + 1));
          } else {
            errorNotice("Zbyt gleboko zagniezdzony blok :" + t.text);
            skipBlock(tokens, pos);
          }
          state = 1;
        } else {
          errorNotice("Nieprawidlowy wpis :" + t.text);
          state = 3;
        }
        break;
      default:
        block->_tokeny.push_back(std::make_shared<TSimpleEntry>(key, t.text));
        state = 1;
        break;
    }
  }
  return block;
}

std::shared_ptr<TSmallObject> TGui::_createSimpleEntry(const TGuiWords& tokens) {
  if (tokens.size() < 2) return nullptr;
  const std::string typ = str::upper(tokens[0].text);
  size_t pos = 2;
  if (pos < tokens.size() && tokens[pos].is("{")) ++pos;
  return dodajObiektZlozony(typ, tokens[1].text, tokens, pos, typ == "BAR");
}

void TGui::dodajObiekt(const TSmallObject& d) {
  const std::string& typ = d._typ;
  const TGuiEntries& e = d._tokeny;
  if (typ == "BUTTON")
    addItem(TButton::CreateFromList(d._name, e, this));
  else if (typ == "TEXT")
    addItem(TText::createFromList(d._name, e, this));
  else if (typ == "WINDOW")
    addItem(TWindow::CreateFromList(d._name, e, this));
  else if (typ == "TEXTENTRY")
    addItem(TTextEntry::createFromList(d._name, e, this));
  else if (typ == "ANIM")
    addItem(TRGMAnimation::createFromList(d._name, e, this));
  else if (typ == "FONT")
    TRGMFont::createFromList(d._name, e, this);  // files itself in _fonts
  else if (typ == "THEME")
    TTheme::createFromList(d._name, e, this);  // files itself in _themes and the global list
  else if (typ == "BAR")
    addItem(TBelka::createFromList(d._name, e, this));
  // Unknown types are skipped: files may carry declarations for other versions.
}

void TGui::Load(const std::string& path) {
  remPath = currentDir();
  const std::string real = resolvePath(path);
  _myPath = absolutePath(real);
  clear();
  std::string text;
  try {
    text = loadText(real);
  } catch (const std::exception&) {
    errorNotice("Plik : " + _myPath + " nie istenieje!");
    return;
  }
  const TGuiWords tokens = stworzListyTokenow(text);
  const WorkingFolder restore(remPath);
  const std::string folder = folderOf(_myPath);
  if (!folder.empty()) changeDir(folder);
  for (const TGuiWords& declaration : _odbierzDeklaracje(tokens)) {
    try {
      if (const auto d = _createSimpleEntry(declaration)) {
        checkNumbers(*d);
        keepPathsInside(*d);
        dodajObiekt(*d);
      }
    } catch (const std::exception& ex) {
      // A broken declaration costs only itself.
      errorNotice(std::string("Nieprawidlowy wpis :") + ex.what());
    }
  }
}

GuiPtr loadGui(const std::string& path) {
  auto gui = std::make_shared<TGui>();
  const std::string real = resolvePath(path);
  if (fileType(real) == 1)
    gui->Load(real);
  else
    errorNotice("Plik : " + absolutePath(path) + " nie istenieje!");
  return gui;
}

void showItem(TGui& gui, const std::string& name, bool shown) {
  if (const GuiObjectPtr item = gui.getItem(name)) item->setState(shown ? 1 : 0, shown ? 1 : 0);
}
