/*
 * Builds the TEXT and FONT declarations of a GUI file into objects, using helpers that turn entry
 * values into numbers, flags, fonts and texts. TText::createFromList resolves its FONT through
 * TRGMFont::getByID at build time. A font must therefore be filed in the same gui's list, or the
 * global list without a gui, before a text names it. A text value of the form "[path|n]" is
 * replaced by a line read from a text file through odczytajTekst, which substitutes the game
 * language into the path. TText draws through drawTextBox and keeps the drawn height in dim->h.
 */
#include "gui/gui_text.h"

#include "core/globals.h"
#include "data/texts.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "gui/gui.h"
#include "gui/text.h"

namespace {

// Width given to a text whose POSITION has no third number, so its rows only break on words wider
// than this.
constexpr float kNoWrap = 10000000;

}  // namespace

// Declaration helpers ------------------------------------------------------------------

std::vector<int> declaredInts(const std::string& value) {
  std::vector<int> numbers;
  for (const std::string& part : splitQuoted(value, " "))
    if (!part.empty()) numbers.push_back(truncToInt(str::toDouble(part)));
  return numbers;
}

int declaredFlag(const std::string& value) { return str::upper(value) == "TRUE" ? 1 : 0; }

TImageFont* declaredFont(const std::string& name, TGui* gui) {
  // A missing name gives a notice and null; a name whose font failed to load returns its null
  // _font without a notice.
  const std::shared_ptr<TRGMFont> font = TRGMFont::getByID(name, gui);
  if (!font) {
    errorNotice("Nie znaleziono czcionki : " + name);
    return nullptr;
  }
  return font->_font;
}

std::string declaredText(const std::string& value, const TGui* gui) {
  const std::string t = str::trim(value);
  // The trimmed value must start with "[", end with "]" and hold a "|": "[txt/menu.txt|3]"
  // qualifies, "[menu]" does not and comes back as written, untrimmed.
  if (t.size() >= 2 && t.front() == '[' && t.back() == ']' && t.find('|') != std::string::npos)
    return TText::odczytajTekst(t, gui ? gui->remPath : "");
  return value;
}

// TText --------------------------------------------------------------------------------

TText::TText() { _class = GUI_TEXT; }

void TText::setAlign(const std::string& name) {
  const std::string a = str::upper(name);
  // No trimming here, so " LEFT" matches nothing and leaves _align unchanged.
  if (a == "LEFT") _align = ALIGN_LEFT;
  else if (a == "RIGHT") _align = ALIGN_RIGHT;
  else if (a == "CENTER") _align = ALIGN_CENTER;
  else if (a == "JUSTIFY") _align = ALIGN_JUSTIFY;
}

int TText::countH() {
  // An _align outside the four constants has no name, so nothing is measured and the height is 0.
  const std::string align = alignName(_align);
  if (align.empty()) return 0;
  // Measuring draws at dim->x, dim->y with no parent offset.
  setScale(_scale, _scale);
  return drawTextBox(_txt, truncToInt(dim->x), truncToInt(dim->y), dim->w, align, _font,
                     truncToInt(_adW));
}

void TText::draw(float px, float py) {
  // Without a colour object the text keeps the current colour.
  if (rgb) setColor(rgb->r, rgb->g, rgb->b);
  // At alpha 0 nothing is drawn and dim->h keeps its last value.
  if (_alpha == 0) return;
  const std::string align = alignName(_align);
  if (align.empty()) return;
  setAlpha(_alpha);
  setScale(_scale, _scale);
  // The shadow is drawn first, one pixel right and down, so the text covers it; the text colour is
  // restored afterwards.
  if (_shadow && shRGB) {
    setColor(shRGB->r, shRGB->g, shRGB->b);
    drawTextBox(_txt, truncToInt(dim->x + px + 1), truncToInt(dim->y + py + 1), dim->w, align,
                _font, truncToInt(_adW));
    if (rgb) setColor(rgb->r, rgb->g, rgb->b);
  }
  // The height from each draw is kept in dim->h, so it follows changes to _txt once the text has
  // been drawn.
  dim->h = static_cast<float>(drawTextBox(_txt, truncToInt(dim->x + px), truncToInt(dim->y + py),
                                          dim->w, align, _font, truncToInt(_adW)));
}

void TText::updateMe(int, int) {}

void TText::updateClass(int px, int py) { updateMe(px, py); }

std::shared_ptr<TText> TText::createFromList(const std::string& name, const TGuiEntries& entries,
                                             TGui* gui) {
  auto text = std::make_shared<TText>();
  text->_id = name;
  // POSITION is "x y [width]"; missing numbers fall back to 0, and to kNoWrap for the width.
  const std::vector<int> pos = declaredInts(entryValue(entries, "POSITION", "0 0"));
  text->dim = makeDim(pos.size() > 0 ? static_cast<float>(pos[0]) : 0,
                      pos.size() > 1 ? static_cast<float>(pos[1]) : 0);
  text->dim->w = pos.size() > 2 ? static_cast<float>(pos[2]) : kNoWrap;
  text->_txt = declaredText(entryValue(entries, "TXT"), gui);
  bool found = false;
  const std::string font = entryValue(entries, "FONT", "", &found);
  // FONT is applied only when present; an unknown name gives a notice and leaves a null font,
  // which keeps the current one.
  if (found) text->_font = declaredFont(font, gui);
  const std::string rgb = entryValue(entries, "RGB", "", &found);
  if (found) {
    const std::vector<int> c = declaredInts(rgb);
    // RGB "-1" clears the colour, so the text draws in whatever colour is current; fewer than
    // three numbers leave rgb as it was.
    if (!c.empty() && c[0] == -1)
      text->rgb = nullptr;
    else if (c.size() >= 3)
      text->rgb = makeRGB(c[0], c[1], c[2]);
  }
  const std::string shadow = entryValue(entries, "SHADOW", "", &found);
  if (found) {
    const std::vector<int> c = declaredInts(shadow);
    // Any SHADOW entry turns the shadow on; without three numbers its colour is black.
    text->_shadow = 1;
    text->shRGB = c.size() >= 3 ? makeRGB(c[0], c[1], c[2]) : makeRGB(0, 0, 0);
  }
  const std::string align = entryValue(entries, "ALIGN", "", &found);
  if (found) text->setAlign(str::trim(align));
  // VISIBLE and ACTIVE default to TRUE; any other value, such as "yes", gives 0.
  text->_v = declaredFlag(entryValue(entries, "VISIBLE", "TRUE"));
  text->_a = declaredFlag(entryValue(entries, "ACTIVE", "TRUE"));
  return text;
}

std::string TText::odczytajTekst(const std::string& reference, const std::string& otherFolder) {
  std::string inner = str::trim(reference);
  // At most one bracket is removed from each end.
  if (!inner.empty() && inner.front() == '[') inner.erase(0, 1);
  if (!inner.empty() && inner.back() == ']') inner.pop_back();
  const std::vector<std::string> parts = splitQuoted(inner, "|");
  const std::string path = parts.empty() ? "" : parts[0];
  const int line = parts.size() > 1 ? str::toInt(parts[1]) : 0;
  const std::string here = str::replaceAll(path, "#LANG#", gameLanguage());
  const bool relative = !path.empty() && path.front() != '/';
  // The other folder is tried only for a relative path that is not a file as written (after the
  // language substitution) but is one under that folder.
  if (relative && !otherFolder.empty() && fileType(resolvePath(here)) != 1 &&
      fileType(resolvePath(otherFolder + "/" + here)) == 1)
    return getText(loadTextFile(otherFolder + "/" + path), line);
  return getText(loadTextFile(path), line);
}

// TRGMFont -----------------------------------------------------------------------------

std::vector<std::shared_ptr<TRGMFont>>& globalFonts() {
  static std::vector<std::shared_ptr<TRGMFont>>* const fonts = new std::vector<std::shared_ptr<TRGMFont>>;  // lives as long as the process
  return *fonts;
}

std::shared_ptr<TRGMFont> TRGMFont::createFromList(const std::string& name,
                                                   const TGuiEntries& entries, TGui* gui) {
  bool found = false;
  // URL is required: without it there is a notice and no font is filed.
  const std::string url = entryValue(entries, "URL", "", &found);
  if (!found) {
    errorNotice("Nie podano scierzki do czcionki.");
    return nullptr;
  }
  // SIZE defaults to 12 and is read with str::toInt.
  const std::string size = entryValue(entries, "SIZE", "12");
  auto font = std::make_shared<TRGMFont>();
  font->_id = name;
  font->_font = getFont(url, str::toInt(size));
  // A font that failed to load is still filed under its name, with a null _font.
  if (!font->_font) errorNotice("Nie moge znalezc czcionki : " + url);
  if (gui)
    gui->_fonts.push_back(font);
  else
    globalFonts().push_back(font);
  return font;
}

std::shared_ptr<TRGMFont> TRGMFont::getByID(const std::string& name, TGui* gui) {
  // The same gui-or-global choice as createFromList, so a font is found only through the list it
  // was filed in; the first match wins, and a later duplicate name is never returned.
  const auto& fonts = gui ? gui->_fonts : globalFonts();
  for (const auto& f : fonts)
    if (f && str::equalsIgnoreCase(f->_id, name)) return f;
  return nullptr;
}
