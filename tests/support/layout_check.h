#pragma once
// The layout check: every text a draw writes is read back from the engine (where its
// glyphs landed). A text must stay on the screen, clear of every other text, and either
// wholly inside a button or clear of it.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw.h"
#include "gui/button.h"
#include "gui/gui.h"

namespace layout {

struct Box {
  float x1, y1, x2, y2;
  bool overlaps(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
  bool inside(const Box& o) const { return x1 >= o.x1 && y1 >= o.y1 && x2 <= o.x2 && y2 <= o.y2; }
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
}

struct Shown {
  std::string text;
  Box box;
};

// The texts a draw wrote, seen ones only; a text drawn again within a few pixels of
// itself (its shadow or outline) counts once, as the box round both.
inline std::vector<Shown> textsOf(const std::vector<TDrawnText>& log) {
  std::vector<Shown> out;
  for (const TDrawnText& t : log) {
    if (t.alpha < 0.05f) continue;
    const Box box{t.x1, t.y1, t.x2, t.y2};
    const auto twin = std::find_if(out.begin(), out.end(), [&](const Shown& s) {
      return s.text == t.text && std::abs(s.box.x1 - box.x1) <= 5 && std::abs(s.box.y1 - box.y1) <= 5;
    });
    if (twin == out.end()) {
      out.push_back({t.text, box});
    } else {
      twin->box = {std::min(twin->box.x1, box.x1), std::min(twin->box.y1, box.y1), std::max(twin->box.x2, box.x2),
                   std::max(twin->box.y2, box.y2)};
    }
  }
  return out;
}

// The buttons a screen shows and takes clicks on, by their pictures' places.
inline std::vector<std::pair<std::string, Box>> buttonsOf(const TGui* gui) {
  std::vector<std::pair<std::string, Box>> out;
  if (!gui) return out;
  for (const GuiObjectPtr& o : gui->_listaObiektow) {
    const auto* button = dynamic_cast<const TButton*>(o.get());
    if (!button || !o->_v || !o->_a || o->_alpha < 0.05f || !button->_image) continue;
    out.push_back({o->_id, {o->dim->x1, o->dim->y1, o->dim->x2, o->dim->y2}});
  }
  return out;
}

// What is wrong with a screen's texts, a line each ("" when nothing).
inline std::string layoutFaults(const std::vector<Shown>& texts, const std::vector<std::pair<std::string, Box>>& buttons) {
  std::ostringstream faults;
  const Box screen{0, 0, 1024, 768};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Shown& a = texts[i];
    if (!a.box.inside(screen)) faults << "\"" << a.text << "\" leaves the screen " << a.box << "\n";
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Shown& b = texts[j];
      if (a.box.overlaps(b.box))
        faults << "\"" << a.text << "\" " << a.box << " overlaps \"" << b.text << "\" " << b.box << "\n";
    }
    for (const auto& [id, box] : buttons)
      if (a.box.overlaps(box) && !a.box.inside(box))
        faults << "\"" << a.text << "\" " << a.box << " runs into the button " << id << " " << box << "\n";
  }
  return faults.str();
}

// Draws once with the texts recorded (the frame cleared first) and answers the faults, a
// line each ("" when none); a draw that writes nothing is a fault too.
template <class Draw>
std::string faultsOf(const TGui* gui, Draw draw) {
  std::vector<TDrawnText> log;
  cls();
  recordDrawnTexts(&log);
  draw();
  recordDrawnTexts(nullptr);
  const std::vector<Shown> texts = textsOf(log);
  if (texts.empty()) return "nothing was written\n";
  return layoutFaults(texts, buttonsOf(gui));
}

}  // namespace layout
