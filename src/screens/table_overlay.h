#pragma once
// TEMPORARY panel until the pop-ups exist: questions over another screen. It runs modally
// inside the frame loop of the screen behind it and draws that screen, frozen, under a
// darkened panel.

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
  // Whether the panel's loop is running, and whether its choice is made (it is fading out).
  bool isOpen() const { return open_; }
  bool answered() const { return decided_; }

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

// A question over the screen behind it (`ekran`; the card table when none): its answer, or
// escapeResult for Escape.
class TQuestion : public TTableOverlay {
 public:
  std::string ask(TEkran* behind, const std::string& heading, const std::vector<Choice>& choices,
                  const std::string& escapeResult);

 protected:
  void fill() override;

 private:
  std::string askedHeading_;
  std::vector<Choice> askedChoices_;
  std::string askedEscape_;
};

TQuestion& question();
