#pragma once
// Where a player clicks a GUI item (the middle of its mouse area), or a choice of the
// question on screen.

#include <string>

#include "gui/gui.h"
#include "gui/gui_object.h"
#include "screens/table_overlay.h"

namespace harness {

struct ItemPoint {
  bool found = false;
  float x = 0, y = 0;
};

inline ItemPoint itemCentre(const TGui* gui, const std::string& name) {
  ItemPoint p;
  const GuiObjectPtr item = gui ? gui->getItem(name) : nullptr;
  if (!item) return p;
  p.found = true;
  p.x = (item->dim->x1 + item->dim->x2) / 2;
  p.y = (item->dim->y1 + item->dim->y2) / 2;
  return p;
}

// The middle of the n-th choice of the question panel; found once it is fully shown and
// still waiting for its answer.
inline ItemPoint questionChoice(int n) {
  ItemPoint p;
  const TQuestion& q = question();
  if (!q.isOpen() || q.answered() || q.alpha < 1) return p;
  p.found = true;
  p.x = 512;
  p.y = q.choiceTop(n) + TTableOverlay::kChoiceHeight / 2;
  return p;
}

}  // namespace harness
