#pragma once
// The effects the game asks the sound manager for: a catalogue of the effect names the game
// plays, without sound files, whose request counts show what was asked for and how often.

#include <string>
#include <vector>

#include "sound/global_snd.h"

namespace harness {

class HeardEffects {
 public:
  HeardEffects() {
    saved_ = globalSnd().sounds;
    savedVolume_ = globalSnd().soundVol;
    globalSnd().sounds.clear();
    for (const char* name : kNames) {
      auto effect = std::make_shared<TSoundData>();
      effect->id = name;
      globalSnd().sounds.push_back(effect);
    }
    globalSnd().soundVol = 0.5f;
  }
  ~HeardEffects() {
    globalSnd().sounds = saved_;
    globalSnd().soundVol = savedVolume_;
  }
  HeardEffects(const HeardEffects&) = delete;
  HeardEffects& operator=(const HeardEffects&) = delete;

  // Each effect asked for, as often as it was asked for, in catalogue order.
  std::vector<std::string> names() const {
    std::vector<std::string> heard;
    for (const SoundDataPtr& effect : globalSnd().sounds)
      for (int i = 0; i < effect->requests; ++i) heard.push_back(effect->id);
    return heard;
  }
  int count(const std::string& name) const {
    const SoundDataPtr effect = globalSnd().getSoundData(name);
    return effect ? effect->requests : 0;
  }
  void clear() {
    for (const SoundDataPtr& effect : globalSnd().sounds) effect->requests = 0;
  }

  // Every effect the game plays by name.
  static constexpr const char* kNames[] = {
      "click",      "test",         "bad",         "rocks-uncover",    "deck-card",         "cards-move",
      "combo-start", "end-combo",   "end-level-normal", "end-level-perfect", "use-wildcard", "card-holder",
      "plusk",      "snow",         "stone",       "spec-card-find",   "card-fly-0",        "card-fly-1",
      "coin-1",     "coin-2",       "goal-achieved"};

 private:
  std::vector<SoundDataPtr> saved_;
  float savedVolume_ = 0;
};

}  // namespace harness
