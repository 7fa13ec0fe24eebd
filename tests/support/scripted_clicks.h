#pragma once
// Clicks and keys as a player makes them, one action at a time on the frames of a running
// game: the pointer moves, the button goes down a few frames later and up in the next
// frame, then the player waits a little before acting again.

#include "engine/input.h"

namespace harness {

class ScriptedClicks {
 public:
  ScriptedClicks(int pressAfter, int waitAfter) : pressAfter_(pressAfter), waitAfter_(waitAfter) {}

  // Call first in every frame: true while an action is still under way, so the script
  // does nothing else in that frame.
  bool busy() {
    if (pending_ > 0) {
      if (--pending_ == 0) {
        injectMouseButton(1, true);
        release_ = true;
      }
      return true;
    }
    if (release_) {
      injectMouseButton(1, false);
      release_ = false;
      wait_ = waitAfter_;
      return true;
    }
    return wait_ > 0 && --wait_ > 0;
  }
  void clickAt(float x, float y) {
    injectMouseMove(static_cast<int>(x), static_cast<int>(y));
    pending_ = pressAfter_;
  }
  static void press(int code) {
    injectKey(code, true);
    injectKey(code, false);
  }

 private:
  int pressAfter_, waitAfter_;
  int pending_ = 0;
  bool release_ = false;
  int wait_ = 0;
};

}  // namespace harness
