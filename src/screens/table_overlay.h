#pragma once
// TEMPORARY screen over the card table, until the options panel exists: the in-game menu
// (play on, restart, back to the title). It runs modally inside the table's frame loop and
// draws the table, frozen, under a darkened panel.

#include <string>
#include <vector>

#include "frame/screen.h"

class TTableOverlay : public TEkran {
 public:
  struct Choice {
    std::string label;
    std::string result;
  };

  std::string mainLoop();
  void update() override;
  void draw() override;

  // The choices' places, in design coordinates.
  float choiceTop(int i) const;
  static constexpr float kChoiceWidth = 340, kChoiceHeight = 52, kChoiceLeft = 512 - kChoiceWidth / 2;
  int hovered() const { return hovered_; }
  // What the panel shows: its heading and the figures under it.
  const std::string& heading() const { return heading_; }
  const std::vector<std::string>& lines() const { return lines_; }
  // Whether the panel's loop is running.
  bool isOpen() const { return open_; }

 protected:
  std::string heading_;
  std::vector<std::string> lines_;  // figures shown under the heading
  std::vector<Choice> choices_;
  std::string escapeResult_;

  virtual void fill() = 0;

 private:
  int hovered_ = -1;
  bool decided_ = false;
  bool open_ = false;
  std::vector<float> glow_;
};

// The in-game menu: "CONTINUE", "RESTART" or "MAIN-MENU".
class TGameMenu : public TTableOverlay {
 protected:
  void fill() override;
};

TGameMenu& gameMenu();
