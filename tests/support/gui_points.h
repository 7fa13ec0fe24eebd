#pragma once
// Where a player clicks a GUI item (the middle of its mouse area), or a button of the
// pop-up on screen.

#include <string>

#include "gui/gui.h"
#include "gui/gui_object.h"
#include "frame/popup.h"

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

// The middle of the pop-up's "yes" (0) or "no" (1); found once the pop-up is fully shown
// and still waiting for its answer.
inline ItemPoint popUpChoice(int n) {
  const TPopUp& pop = popUp();
  if (!pop.isOpen() || pop.alpha < 1 || pop.dAlpha < 1) return ItemPoint{};
  return itemCentre(pop.Gui.get(), n == 0 ? "yes" : "no");
}

}  // namespace harness
