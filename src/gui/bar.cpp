/*
 * Runs a menu bar: a themed strip of top-level menus whose titles drop down boxes of command lines
 * and nested sub-menus. createFromList reads the bar's entries and builds the menus recursively
 * through getMenu. _poukladajMenu and getReady then lay out titles, boxes and lines once. Each
 * frame TBelka::updateMe clears the ids reported last frame, then every menu's TBarTitle::update
 * tests the mouse and calls TMenu::updateMe, which opens, closes or switches boxes and then
 * updates its own lines, a chosen line reporting back through __CLICK. The bar's _actualMenu is
 * state the menus share: it names the open top-level menu, so opening one closes another.
 */
#include "gui/bar.h"

#include <algorithm>

#include "core/delta_time.h"
#include "core/mouse.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "gui/gui.h"
#include "gui/gui_text.h"
#include "gui/text.h"

namespace {

// Boxes and lines fade over about 17 frames at 60 frames per second.
constexpr float kFadeRate = 0.06f;

// Selects a font (null keeps the current one) and gives its row height.
int selectFont(TImageFont* font) {
  if (font) setImageFont(font);
  return textHeight();
}

// Leaves that font selected; with a null font the width is taken in whichever font was selected
// last.
int widthIn(TImageFont* font, const std::string& text) {
  selectFont(font);
  return textWidth(text);
}

// Splits "name:rest" at the first colon; without one, all of it is the name.
void splitPath(const std::string& path, std::string& name, std::string& rest) {
  // Only the first colon cuts: "edit:paste:special" gives name "edit" and rest "paste:special",
  // which getBarTitle resolves one level down.
  const size_t colon = path.find(':');
  name = colon == std::string::npos ? path : path.substr(0, colon);
  rest = colon == std::string::npos ? "" : path.substr(colon + 1);
}

}  // namespace

// TBarTitle ----------------------------------------------------------------------------

void TBarTitle::_createRect() {
  // Two pixels wider than the text and one pixel to the left, without the bar's offset; update
  // replaces this rect every frame.
  const int h = selectFont(_font);
  rect = makeDim(dim->x - 1, dim->y, static_cast<float>(textWidth(title) + 2),
                 static_cast<float>(h));
}

void TBarTitle::update() {
  // A click lasts one frame: it is cleared before the mouse test, so a press is reported only in
  // the frame it happens.
  _clicked = 0;
  const int h = selectFont(_font);
  // A zero size means not yet sized. Lines already have the box width from getReady, so in
  // practice top-level titles take their text width and font height here on their first update.
  if (dim->w == 0) dim->w = static_cast<float>(textWidth(title));
  if (dim->h == 0) dim->h = static_cast<float>(h);
  const float bx = _belka ? _belka->dim->x : 0, by = _belka ? _belka->dim->y : 0;
  // The mouse area in screen terms: the text position plus the bar's, five pixels wider on each
  // side and one row tall.
  rect = makeDim(dim->x + bx - 5, dim->y + by, dim->w + 10, dim->h);
  TMouse* mouse = gMouse();
  // Only a title with some alpha takes the mouse; a fully faded line under the pointer can be
  // neither hovered nor chosen.
  if (_alpha != 0) {
    const bool inside = mouse && mouse->inRect(static_cast<float>(truncToInt(rect->x)),
                                               static_cast<float>(truncToInt(rect->y)),
                                               static_cast<float>(truncToInt(rect->w)),
                                               static_cast<float>(truncToInt(rect->h)));
    _over = inside ? 1 : 0;
    // A disabled line is shown greyed and must not be chosen: it leaves the press alone.
    if (inside && mouse->leftPressed && (_active || asMenu())) {
      _clicked = 1;
      mouse->leftPressed = 0;  // later objects in this frame do not see the press
    }
    // The title's own test runs first, so updateMe sees this frame's _over and _clicked.
    if (TMenu* menu = asMenu()) menu->updateMe();
  } else {
    _over = 0;
    _clicked = 0;
  }
  approach(_alpha, _dAlpha, kFadeRate);
  // Menu titles never report ids. A plain active line reports a click in preference to a hover;
  // __CLICK sets _overOp as well.
  if (!asMenu() && _belka && _active) {
    if (_clicked)
      _belka->__CLICK(id);
    else if (_over)
      _belka->__OVER(id);
  }
}

void TBarTitle::draw() {
  // A fully faded title draws nothing, and that includes a menu's box and lines, which are drawn
  // from here.
  if (_alpha == 0) return;
  setAlpha(_alpha);
  selectFont(_font);
  const ThemePtr theme = _belka ? _belka->theme : nullptr;
  // The hover highlight is the theme's back colour over rect at 30 percent of the title's alpha;
  // for example, _alpha 0.5 draws it at 0.15.
  if (_over && _active && theme) {
    setColor(theme->backRGB->r, theme->backRGB->g, theme->backRGB->b);
    setBlend(BLEND_ALPHA);
    setAlpha(0.3f * _alpha);
    drawRect(rect->x, rect->y, rect->w, rect->h);
    setAlpha(_alpha);
  }
  // Inactive lines draw at half strength and never get the highlight.
  if (!_active) setAlpha(0.5f * _alpha);
  if (theme) setColor(theme->textRGB->r, theme->textRGB->g, theme->textRGB->b);
  // Menu lines carry a two-space prefix; the check mark takes its place.
  const std::string shown = checked ? "* " + str::mid(title, 3) : title;
  const float bx = _belka ? _belka->dim->x : 0, by = _belka ? _belka->dim->y : 0;
  drawText(shown, dim->x + bx, dim->y + by);
  // The colour goes back to white so later drawing is not tinted by the theme's text colour.
  setColor(255, 255, 255);
  // The box and lines are drawn after the title, so they lie over it.
  if (TMenu* menu = asMenu()) menu->drawMe();
}

// TMenu --------------------------------------------------------------------------------

int TMenu::_getMaxWidth() {
  int widest = 0;
  for (const BarTitlePtr& line : _barTitles)
    widest = std::max(widest, widthIn(line->_font, line->title));
  return widest + widthIn(_font, "* ");
}

void TMenu::_setRect(float offset) {
  const int maxWidth = _getMaxWidth();
  // Half a row of the menu font as padding, then one row per line at that line's font height plus
  // one pixel; menu font 20 and three 20-pixel lines give 10 + 3 * 21 = 73.
  int height = selectFont(_font) / 2;
  for (const BarTitlePtr& line : _barTitles) height += selectFont(line->_font) + 1;
  const int fontHeight = selectFont(_font);
  _comRect->x = dim->x + offset;
  // A top-level box starts one and a half rows below its title (30 pixels for a 20-pixel font); a
  // sub-menu's box starts level with its title.
  _comRect->y = _first ? dim->y + 1.5f * static_cast<float>(fontHeight) : dim->y;
  _comRect->w = static_cast<float>(maxWidth + 40);
  _comRect->h = static_cast<float>(height);
}

void TMenu::_rozwin() {
  // Only the targets change here; the visible fade happens in update and updateMe.
  for (const BarTitlePtr& line : _barTitles) line->_dAlpha = 1;
  _dBoxA = 1;
}

void TMenu::_zwin() {
  for (const BarTitlePtr& line : _barTitles) {
    line->_dAlpha = 0;
    // Recurses so that no nested box stays open; the bar's _actualMenu is left as it is.
    if (TMenu* sub = line->asMenu()) sub->_zwin();
  }
  _dBoxA = 0;
}

void TMenu::_zwinBezwzglednie() {
  if (_belka) {
    _belka->_activated = 0;
    _belka->_actualMenu = nullptr;
  }
  // A top-level title stays on the bar; a sub-menu's title fades out along with its parent's
  // lines.
  if (!_first) _dAlpha = 0;
  _dBoxA = 0;
  for (const BarTitlePtr& line : _barTitles) {
    line->_dAlpha = 0;
    // An open sub-menu would otherwise come back open with its parent.
    if (TMenu* sub = line->asMenu()) sub->_zwin();
  }
}

void TMenu::updateMe() {
  TMouse* mouse = gMouse();
  const float bx = _belka ? _belka->dim->x : 0, by = _belka ? _belka->dim->y : 0;
  // The box is kept relative to the bar, so the bar's position is added for the screen-space mouse
  // test.
  const bool inBox = mouse && mouse->inRect(_comRect->x + bx, _comRect->y + by, _comRect->w,
                                            _comRect->h);
  if (_first && _clicked && _belka) {
    // Only one top-level menu is open at a time, however the mouse got here.
    if (_belka->_actualMenu && _belka->_actualMenu != this) _belka->_actualMenu->_zwin();
    _belka->_actualMenu = this;
  }
  if (_first) {
    // A press outside the box, while it is still unconsumed and not on this title, closes
    // everything and clears the bar's open menu.
    if (mouse && mouse->leftPressed && !inBox && !_clicked) _zwinBezwzglednie();
  } else if (!inBox && !_clicked && !_rozwiniety) {
    _dBoxA = 0;
    for (const BarTitlePtr& line : _barTitles) line->_dAlpha = 0;
  }
  // A sub-menu opens on hover alone. A top-level menu opens only on a click, or on a hover while
  // another top-level menu is open (below).
  if ((!_first && _over) || _clicked) _rozwin();
  if (_first && _over && _belka && _belka->_actualMenu && _belka->_actualMenu != this) {
    _belka->_actualMenu->_zwin();
    _rozwin();
    _belka->_actualMenu = this;
  }
  approach(_boxA, _dBoxA, kFadeRate);
  // _rozwiniety is rebuilt from the children's targets after they update, so the test above reads
  // last frame's value.
  _rozwiniety = 0;
  for (const BarTitlePtr& line : _barTitles) {
    line->update();
    if (TMenu* sub = line->asMenu(); sub && sub->_dBoxA == 1) _rozwiniety = 1;
  }
}

void TMenu::_drawBox() {
  // Without a theme there is no box, though the lines still draw.
  if (!_belka || !_belka->theme) return;
  const float bx = _belka->dim->x, by = _belka->dim->y;
  setAlpha(_boxA);
  // The box reaches five pixels above the first row and five pixels past the right edge of the
  // rect.
  _belka->theme->drawMenuBox(truncToInt(_comRect->x + bx),
                             truncToInt(_comRect->y + by - 5),
                             truncToInt(_comRect->x + _comRect->w + bx + 5),
                             truncToInt(_comRect->y + _comRect->h + by));
}

void TMenu::drawMe() {
  if (_boxA > 0) _drawBox();
  for (const BarTitlePtr& line : _barTitles)
    if (!line->asMenu()) line->draw();
  for (const BarTitlePtr& line : _barTitles)
    if (line->asMenu()) line->draw();
}

BarTitlePtr TMenu::getBarTitle(const std::string& path) {
  std::string name, rest;
  splitPath(path, name, rest);
  for (const BarTitlePtr& line : _barTitles) {
    if (line->id != name) continue;
    // The first line with a matching id wins. Any rest after a plain line is ignored and the line
    // is returned; a sub-menu named with no rest returns its title.
    if (TMenu* sub = line->asMenu(); sub && !rest.empty()) return sub->getBarTitle(rest);
    return line;
  }
  return nullptr;
}

void TMenu::getReady(float offset) {
  // Top-level boxes are placed by _poukladajMenu's _setRect(0) before this call, so only sub-menus
  // size their box here.
  if (!_first) _setRect(offset);
  const int maxWidth = _getMaxWidth();
  // Lines sit 10 pixels in from the box edge, and the rows follow one another at each line's font
  // height plus one.
  float x = static_cast<float>(truncToInt(_comRect->x + 10));
  float y = static_cast<float>(truncToInt(_comRect->y));
  for (const BarTitlePtr& line : _barTitles) {
    line->dim->x = x;
    line->dim->y = y;
    line->_createRect();
    if (TMenu* sub = line->asMenu()) {
      // Each sub-menu gets a fresh box, which its getReady places the parent's widest-line width
      // to the right of the sub-menu's own title.
      sub->_comRect = std::make_shared<TDim>();
      sub->getReady(static_cast<float>(maxWidth));
    }
    y += static_cast<float>(selectFont(line->_font) + 1);
  }
  // Widths are set to the widest only after the layout, so every highlight spans the box and
  // update keeps these widths rather than the text's.
  for (const BarTitlePtr& line : _barTitles) {
    line->dim->w = static_cast<float>(maxWidth);
    line->rect->w = static_cast<float>(maxWidth);
  }
}

// TBelka -------------------------------------------------------------------------------

TBelka::TBelka() { _class = GUI_BAR; }

// Unlike splitPath, a path without a colon is taken as all line path with an empty menu name.
// "File:open" matches menu "file" in any case, then line "open" exactly.
BarTitlePtr TBelka::getBarTitle(const std::string& path) {
  std::string name, rest;
  const size_t colon = path.find(':');
  name = colon == std::string::npos ? "" : path.substr(0, colon);
  rest = colon == std::string::npos ? path : path.substr(colon + 1);
  for (const MenuPtr& menu : _menusList)
    if (str::equalsIgnoreCase(menu->id, name)) return menu->getBarTitle(rest);
  errorNotice("Nie znaleziono " + name + " w belce :" + _id);
  return nullptr;
}

void TBelka::updateMe(int px, int py) {
  // Last frame's ids are cleared before the menus update, so _clickedOp and _overOp hold only what
  // this frame reported.
  _clean();
  _updateMenus(px, py);
}

void TBelka::updateClass(int px, int py) { updateMe(px, py); }

void TBelka::draw(float px, float py) {
  // The bar strip is drawn first and the menus over it; without a theme only the menus draw.
  if (theme) {
    setAlpha(_alpha);
    theme->drawBar(dim->x + px, dim->y + py, dim->w, _scale);
  }
  _drawMenus();
}

void TBelka::_zwinMenusy() {
  for (const MenuPtr& menu : _menusList) menu->_zwin();
}

void TBelka::__CLICK(const std::string& id) {
  _zwinMenusy();
  // Choosing ends the menu session: passing over another title must not reopen menus.
  _actualMenu = nullptr;
  _clickedOp = id;
  // A click also counts as a hover, so _overOp names the chosen line too.
  _overOp = id;
}

void TBelka::__OVER(const std::string& id) { _overOp = id; }

void TBelka::_drawMenus() {
  for (const MenuPtr& menu : _menusList) menu->draw();
}

void TBelka::_updateMenus(int, int) {
  for (const MenuPtr& menu : _menusList) menu->update();
}

void TBelka::getReady() {
  // The ends are the theme's first and third bar pieces; a width of 600 with 20-pixel ends
  // stretches the middle over 560.
  const float left = theme ? static_cast<float>(imageWidth(theme->bar[0])) : 0;
  const float right = theme ? static_cast<float>(imageWidth(theme->bar[2])) : 0;
  _widthScale = dim->w - left - right;
}

void TBelka::_poukladajMenu() {
  const int fontHeight = selectFont(_font);
  // Titles are centred vertically: half the bar height less half the font height, the latter
  // rounded down by integer division; a bar of 30 with a font of 17 gives 15 - 8 = 7.
  const float y0 = static_cast<float>(truncToInt(dim->h / 2 - static_cast<float>(fontHeight / 2)));
  float x = 10;
  for (const MenuPtr& menu : _menusList) {
    menu->dim->x = x;
    menu->dim->y = y0;
    // Top-level titles are shown at once and stay active; their boxes still start closed.
    menu->_alpha = menu->_dAlpha = 1;
    menu->_active = 1;
    // The box must be placed before getReady, which skips it for top-level menus and lays the
    // lines out from it.
    menu->_setRect(0);
    menu->_parent = nullptr;
    const int t = widthIn(menu->_font, menu->title);
    menu->getReady(0);
    // The next title starts 30 pixels past this one's text; titles 40 and 60 wide start at 10 and
    // 80, and the one after at 170.
    x += static_cast<float>(t + 30);
  }
}

void TBelka::_clean() {
  _clickedOp.clear();
  _overOp.clear();
}

std::shared_ptr<TBelka> TBelka::createFromList(const std::string& name, const TGuiEntries& entries,
                                               TGui* gui) {
  auto bar = std::make_shared<TBelka>();
  bar->_id = name;
  // Missing coordinates default to 0, so POSITION "12" puts the bar at (12, 0).
  const std::vector<int> p = declaredInts(entryValue(entries, "POSITION", "0 0"));
  bar->dim = makeDim(p.size() > 0 ? static_cast<float>(p[0]) : 0,
                     p.size() > 1 ? static_cast<float>(p[1]) : 0);
  bar->dim->w = static_cast<float>(str::toInt(entryValue(entries, "WIDTH", "0")));
  bool found = false;
  const std::string font = entryValue(entries, "FONT", "", &found);
  if (found) bar->_font = declaredFont(font, gui);
  const std::string themeName = entryValue(entries, "TEMAT", "", &found);
  if (found) bar->theme = findTheme(themeName, gui);
  // Without TEMAT, or when it is not found, the last theme is used; with no theme at all the bar
  // has zero height and draws no strip.
  if (!bar->theme) bar->theme = lastTheme();
  if (!bar->theme) errorNotice("No theme asigned for bar object!");
  bar->dim->h = bar->theme ? static_cast<float>(bar->theme->barHeight) : 0;
  bar->dim->update();
  // The order matters: getReady needs the theme, and _poukladajMenu needs the menus that
  // createMenus builds.
  bar->getReady();
  bar->createMenus(entries, gui);
  bar->_poukladajMenu();
  return bar;
}

void TBelka::createMenus(const TGuiEntries& entries, TGui* gui) {
  // Only nested blocks become menus; plain entries such as POSITION belong to the bar itself.
  for (const auto& token : entries)
    if (auto block = std::dynamic_pointer_cast<TSmallObject>(token))
      _menusList.push_back(getMenu(block->_tokeny, block->_name, 1, gui));
}

MenuPtr TBelka::getMenu(const TGuiEntries& entries, const std::string& name, int first, TGui* gui,
                        int depth) {
  auto menu = std::make_shared<TMenu>();
  menu->_belka = this;
  menu->id = name;
  menu->_first = first;
  // Menus and their lines start in the bar's font; a COMMAND may name its own.
  menu->_font = _font;
  for (const auto& token : entries) {
    if (auto block = std::dynamic_pointer_cast<TSmallObject>(token)) {
      // The bar itself is the first level of nesting.
      if (depth + 1 >= kMaxGuiNesting) {
        errorNotice("Zbyt gleboko zagniezdzony blok :" + block->_name);
        continue;
      }
      MenuPtr sub = getMenu(block->_tokeny, block->_name, 0, gui, depth + 1);
      sub->_parent = menu.get();
      menu->_barTitles.push_back(sub);
      continue;
    }
    auto entry = std::dynamic_pointer_cast<TSimpleEntry>(token);
    if (!entry) continue;
    const std::string key = str::upper(entry->_typ);
    const std::string value = stripQuotes(entry->_value);
    // TITLE gives the menu's shown name as written, without the two-space prefix that lines get.
    if (key == "TITLE") {
      menu->title = value;
    } else if (key == "COMMAND") {
      // A COMMAND is "id|title|font", the last two optional; "open|Open file" gives id "open",
      // shown as "  Open file" in the bar's font.
      const std::vector<std::string> parts = splitQuoted(value, "|");
      auto line = std::make_shared<TBarTitle>();
      line->id = parts.size() > 0 ? parts[0] : "";
      line->title = "  " + (parts.size() > 1 ? parts[1] : "");
      line->_font = _font;
      if (parts.size() > 2) {
        const std::shared_ptr<TRGMFont> f = TRGMFont::getByID(parts[2], gui);
        if (f)
          line->_font = f->_font;
        else
          errorNotice("Nie znaleziono czcionki : " + value);
      }
      line->_belka = this;
      line->_parent = menu.get();
      menu->_barTitles.push_back(line);
    } else if (key == "FONT") {
      // FONT is only looked up, with a notice when unknown; no font is changed here.
      if (!TRGMFont::getByID(value, gui)) errorNotice("Nie znaleziono czcionki : " + value);
    }
  }
  return menu;
}
