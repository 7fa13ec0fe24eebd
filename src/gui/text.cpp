/*
 * Holds the text helpers of the GUI: error notices with an optional watcher, quote-aware
 * splitting, marker extraction, alignment names, and word-wrapped text boxes. textBoxRows breaks
 * text into rows that fit a width in the current font. drawTextBox draws those rows one under
 * another with the chosen alignment and returns their total height. The strike-through variants
 * run through the same rows and draw a line across each one. The font is set before any measuring,
 * so the rows are measured in the font passed or, for null, in the one already current. A row is
 * textHeight() plus the spacing tall.
 */
#include "gui/text.h"

#include <algorithm>
#include <climits>

#include "engine/draw.h"
#include "engine/files.h"
#include "engine/text.h"
#include "gui/gui_object.h"

namespace {

// The top of row n of a box at y: GUI files may place a box anywhere an int reaches, so the
// sum saturates instead of wrapping.
int rowTop(int y, int rowHeight, std::size_t n) {
  // For example, y = INT_MAX - 5, rowHeight 20 and n = 1 clamp to INT_MAX instead of going
  // negative.
  const long long top = static_cast<long long>(y) + static_cast<long long>(rowHeight) * static_cast<long long>(n);
  return static_cast<int>(std::clamp<long long>(top, INT_MIN, INT_MAX));
}

ErrorNoticeWatcher& noticeWatcher() {
  static ErrorNoticeWatcher* const watcher = new ErrorNoticeWatcher;  // lives as long as the process
  return *watcher;
}

bool startsAt(const std::string& text, size_t pos, const std::string& part) {
  // An empty part never matches, so an empty separator or marker string never takes effect.
  return !part.empty() && text.compare(pos, part.size(), part) == 0;
}

// One walk over text for both marker operations.
void walkMarkers(const std::string& text, const std::string& open, const std::string& close,
                 std::vector<std::string>* markers, std::string* outside) {
  // A double quote flips the quoted state and is dropped from both outputs; inside quotes, the
  // open and close markers are plain text.
  bool quoted = false;
  bool inMarker = false;
  std::string marker;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      quoted = !quoted;
      ++i;
      continue;
    }
    if (!quoted && startsAt(text, i, open)) {
      // A second opening before a close gives a notice and restarts the marker, so the text
      // collected so far is lost.
      if (inMarker)
        errorNotice("BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :" + text);
      inMarker = true;
      marker.clear();
      i += open.size();
      continue;
    }
    if (!quoted && startsAt(text, i, close)) {
      if (inMarker) {
        if (markers) markers->push_back(marker);
        inMarker = false;
      } else {
        // A close with no opening gives a notice; the close itself is skipped.
        errorNotice("BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :" + text);
      }
      i += close.size();
      continue;
    }
    // A marker still open at the end of the text appears in neither output.
    if (inMarker)
      marker += text[i];
    else if (outside)
      *outside += text[i];
    ++i;
  }
}

// The row height of the current font plus the spacing.
int rowHeight(int spacing) { return textHeight() + spacing; }

// Left edge of a centred row: the half width drops its remainder, the position truncates.
int centredX(int x, float width, const std::string& row) {
  // The row's half width uses integer division: x 10, width 101 and a row 31 wide give 10 + 50.5 -
  // 15 = 45.5, drawn at 45.
  return static_cast<int>(static_cast<float>(x) + width / 2 - static_cast<float>(textWidth(row) / 2));
}

// Draws one row of the box. last: the final row, which justified text leaves left-aligned.
void drawRow(const std::string& row, int x, int y, float width, TextAlign align, bool last) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  switch (align) {
    case ALIGN_LEFT:
      drawText(row, fx, fy);
      break;
    case ALIGN_RIGHT:
      // The row's right end sits on x + width.
      drawText(row, fx + width - static_cast<float>(textWidth(row)), fy);
      break;
    case ALIGN_CENTER:
      drawText(row, static_cast<float>(centredX(x, width, row)), fy);
      break;
    case ALIGN_JUSTIFY: {
      if (last) {
        drawText(row, fx, fy);
        break;
      }
      // Words come from splitting the row on single spaces; a row of one word is drawn
      // left-aligned.
      const std::vector<std::string> words = splitQuoted(row + " ", " ");
      if (words.size() <= 1) {
        drawText(row, fx, fy);
        break;
      }
      std::string joined;
      for (const std::string& w : words) joined += w;
      // The space left after the words is shared evenly between the gaps: width 100 and words 20,
      // 30 and 10 wide give a gap of 20, putting the words at x, x + 40 and x + 90.
      const float gap = (width - static_cast<float>(textWidth(joined))) /
                        static_cast<float>(words.size() - 1);
      std::string before;
      for (size_t j = 0; j < words.size(); ++j) {
        // Each word starts after the measured width of all earlier words joined, plus one gap per
        // earlier word.
        drawText(words[j], fx + static_cast<float>(j) * gap + static_cast<float>(textWidth(before)),
                 fy);
        before += words[j];
      }
      break;
    }
  }
}

// Strikes through each row of the box, without drawing the text, and returns the box height.
int drawStruck(const std::string& text, int x, int y, float width, float progress,
               const std::string& align, TImageFont* font, int spacing) {
  const TextAlign a = alignFromName(align);
  if (font) setImageFont(font);
  const int h = rowHeight(spacing);
  const std::vector<std::string> rows = textBoxRows(text, width);
  for (size_t n = 0; n < rows.size(); ++n) {
    // Only LEFT and CENTER rows get a line; RIGHT and JUSTIFY draw nothing but still return the
    // full height.
    if (a != ALIGN_LEFT && a != ALIGN_CENTER) continue;
    const float left = a == ALIGN_LEFT ? static_cast<float>(x)
                                       : static_cast<float>(centredX(x, width, rows[n]));
    // The line sits halfway down the row, with the half height taken in whole pixels.
    const float yl = static_cast<float>(rowTop(y, h, n)) + static_cast<float>(h / 2);
    // progress is the drawn fraction of the row: 0.5 over a row 80 wide draws 40 pixels.
    const float length = static_cast<float>(textWidth(rows[n])) * progress;
    // The end pixel is lit; an empty row (or no progress) gets no stray dot.
    if (length > 0) drawLine(left, yl, left + length, yl);
  }
  return h * static_cast<int>(rows.size());
}

}  // namespace

void errorNotice(const std::string& message) {
  // The watcher, when one is set, receives the same prefixed text before notify shows it.
  const std::string text = " >> BLAD! << : " + message;
  if (noticeWatcher()) noticeWatcher()(text);
  notify(text);
}

ErrorNoticeWatcher watchErrorNotices(ErrorNoticeWatcher watcher) {
  // The previous watcher is returned so a caller can put it back; passing an empty one stops the
  // watching.
  ErrorNoticeWatcher previous = std::move(noticeWatcher());
  noticeWatcher() = std::move(watcher);
  return previous;
}

// Removes every double quote, wherever it stands.
std::string stripQuotes(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '"') out += c;
  return out;
}

std::vector<std::string> splitQuoted(const std::string& text, const std::string& separator,
                                     const std::string& open, const std::string& close) {
  // Splits on the separator outside quotes; text between open and close is kept whole, separators
  // included, and the markers themselves are dropped. "a  b" on " " gives "a", "" and "b", but a
  // trailing empty piece is dropped.
  std::vector<std::string> pieces;
  std::string piece;
  bool quoted = false;
  size_t i = 0;
  // Byte-wise matching is safe on UTF-8: a whole character never matches inside another.
  while (i < text.size()) {
    if (quoted) {
      if (startsAt(text, i, close)) {
        quoted = false;
        i += close.size();
      } else {
        piece += text[i++];
      }
      continue;
    }
    if (startsAt(text, i, separator)) {
      pieces.push_back(piece);
      piece.clear();
      i += separator.size();
    } else if (!open.empty() && startsAt(text, i, open)) {
      quoted = true;
      i += open.size();
    } else if (!open.empty() && startsAt(text, i, close)) {
      i += close.size();
    } else {
      piece += text[i++];
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

// Returns 1 for an empty string.
int isDigits(const std::string& text) {
  for (char c : text)
    if (c < '0' || c > '9') return 0;
  return 1;
}

std::vector<std::string> extractMarkers(const std::string& text, const std::string& open,
                                        const std::string& close) {
  std::vector<std::string> markers;
  walkMarkers(text, open, close, &markers, nullptr);
  return markers;
}

std::string removeMarkers(const std::string& text, const std::string& open,
                          const std::string& close) {
  std::string outside;
  walkMarkers(text, open, close, nullptr, &outside);
  return outside;
}

std::vector<std::string> dropEmpty(const std::vector<std::string>& parts) {
  std::vector<std::string> kept;
  // Parts are trimmed only for the test; kept ones stay as they were.
  for (const std::string& p : parts)
    if (!str::trim(p).empty()) kept.push_back(p);
  return kept;
}

TextAlign alignFromName(const std::string& name) {
  const std::string a = str::upper(str::trim(name));
  if (a == "RIGHT") return ALIGN_RIGHT;
  if (a == "CENTER") return ALIGN_CENTER;
  if (a == "JUSTIFY") return ALIGN_JUSTIFY;
  // Unknown or empty names give LEFT, whereas alignName turns an unknown value into "".
  return ALIGN_LEFT;
}

std::string alignName(int align) {
  switch (align) {
    case ALIGN_RIGHT: return "RIGHT";
    case ALIGN_LEFT: return "LEFT";
    case ALIGN_CENTER: return "CENTER";
    case ALIGN_JUSTIFY: return "JUSTIFY";
    // Callers treat "" as not drawable: TText draws nothing and measures 0.
    default: return "";
  }
}

std::vector<std::string> textBoxRows(const std::string& text, float width) {
  // Every single space separates, so two spaces keep an empty word between them.
  const std::vector<std::string> words = splitQuoted(text + " ", " ");
  std::vector<std::string> rows;
  std::string row;
  for (const std::string& w : words) {
    // The space counts even on an empty row, as the layout always did.
    if (static_cast<float>(textWidth(row + " " + w)) <= width) {
      row = row.empty() ? w : row + " " + w;
    } else {
      rows.push_back(str::trim(row));
      row = w;
    }
  }
  // The last row is always added, so empty text still makes one empty row, one row tall.
  rows.push_back(str::trim(row));
  return rows;
}

int drawTextBox(const std::string& text, int x, int y, float width, const std::string& align,
                TImageFont* font, int spacing) {
  const TextAlign a = alignFromName(align);
  if (font) setImageFont(font);
  const int h = rowHeight(spacing);
  const std::vector<std::string> rows = textBoxRows(text, width);
  for (size_t n = 0; n < rows.size(); ++n)
    drawRow(rows[n], x, rowTop(y, h, n), width, a, n + 1 == rows.size());
  // Height is rows × row height: three rows of a 16-pixel font with spacing 2 give 54.
  return h * static_cast<int>(rows.size());
}

int drawStruckTextBox(const std::string& text, int x, int y, float width,
                      const std::string& align, TImageFont* font, int spacing) {
  // Progress 1 draws each line across its whole row.
  return drawStruck(text, x, y, width, 1, align, font, spacing);
}

int drawStruckTextBoxProgress(const std::string& text, int x, int y, float width, float progress,
                              const std::string& align, TImageFont* font, int spacing) {
  return drawStruck(text, x, y, width, progress, align, font, spacing);
}

void drawOutlinedText(const std::string& text, float x, float y, const TRGB* outline,
                      const TRGB* colour, const std::string& align) {
  // The align name is upper-cased but not trimmed; CENTER uses half the width in whole pixels.
  const std::string a = str::upper(align);
  float left = x;
  if (a == "RIGHT")
    left = x - static_cast<float>(textWidth(text));
  else if (a == "CENTER")
    left = x - static_cast<float>(textWidth(text) / 2);
  if (outline)
    setColor(outline->r, outline->g, outline->b);
  else
    setColor(0, 0, 0);
  // Four copies shifted one pixel diagonally form the outline, black without an outline colour;
  // the text then goes on top, white without a colour.
  static const float offsets[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& o : offsets) drawText(text, left + o[0], y + o[1]);
  if (colour)
    setColor(colour->r, colour->g, colour->b);
  else
    setColor(255, 255, 255);
  drawText(text, left, y);
}

std::string drawTextTail(const std::string& text, int x, int y, int width) {
  // Working in code points keeps every cut on a whole UTF-8 character.
  const std::u32string chars = str::toU32(text);
  // Characters are dropped from the front one at a time, each candidate prefixed with "..", until
  // one fits the width. Even text that fits whole gets the "..". When ".." alone is too wide,
  // nothing is drawn and "" is returned.
  for (size_t i = 0; i <= chars.size(); ++i) {
    const std::string candidate = ".." + str::fromU32(chars.substr(i));
    if (textWidth(candidate) <= width) {
      drawText(candidate, static_cast<float>(x), static_cast<float>(y));
      return candidate;
    }
  }
  return "";
}
