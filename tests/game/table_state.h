#pragma once
// The card game keeps its single instances (the table, the catalogue of stages, the player's
// profile), the hooks of parts not built yet and its live lists (flights, undo events,
// tokens) in globals; every card-game test starts and ends with a fresh table and none.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "effects/captions.h"
#include "effects/particles.h"
#include "effects/rot_part.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "engine/image.h"
#include "game/card.h"
#include "game/events.h"
#include "game/flight.h"
#include "game/level.h"
#include "game/level_manager.h"
#include "game/magic.h"
#include "game/main_game.h"
#include "game/resource.h"
#include "game/sword.h"
#include "progress/profile_manager.h"

inline void resetTableState() {
  mainGame() = TMainGame{};
  levelManager().stages.clear();
  // A fresh player past the first stage (its hints and its rule for level 2), with the
  // undo a level gives.
  profileManager() = TProfileManager{};
  currentProfile().stageID = 2;
  currentProfile().undos = 1;
  swordPlay() = TSwordPlay{};
  magicTable().clear();
  resourcesInPlay().clear();
  resetFlightLists();
  clearUndoEvents();
  pomWaterX() = 0;
  cardHintPulse() = TCardHintPulse{};
  clearEffects();
  clearCaptions();
  liveRotParts().clear();
  captionImages().assign(captionImages().size(), nullptr);
  useFakeClock(true);  // the harness runs every test on the fake clock
}

// A shop item known only by its id and power id.
inline ShopItemPtr shopItem(int id, const std::string& pwrId) {
  auto item = std::make_shared<TShopItem>();
  item->id = id;
  item->pwrID = pwrId;
  return item;
}

// The current player owns exactly these shop items (by power id).
inline void ownItems(std::initializer_list<const char*> pwrIds) {
  currentProfile().items.clear();
  int id = 0;
  for (const char* pwrId : pwrIds) currentProfile().items.push_back(shopItem(++id, pwrId));
}

// The level record the profile keeps for its current stage and level; null when none.
inline LevelDataPtr currentLevelRecord() {
  const StageDataPtr stage = currentProfile().getActStage();
  return stage ? stage->getLevelData(currentProfile().levelID) : nullptr;
}

// The next modal loop (the level end screen) runs on the fake clock, and the player goes
// on with Enter once it has had time to show; the loop is given up after 3000 frames.
inline void goOnAtTheNextBoard() {
  frameObserver() = [frames = 0]() mutable {
    advanceFakeClock(17);
    if (++frames > 90) {
      injectKey(key::ENTER, true);
      injectKey(key::ENTER, false);
    }
    if (frames == 3000) injectQuit();
  };
}

// Ends the watch goOnAtTheNextBoard set; a quit it injected is not left for later loops.
inline void endBoardWatch() {
  frameObserver() = nullptr;
  appTerminate();
}

// The caption names the table raises.
inline const std::vector<std::string>& captionNames() {
  static const std::vector<std::string> names = {
      "1-card", "2-cards", "3-cards", "4-cards", "perfect", "5x-multiplier", "7x-multiplier",
      "new-magic-card", "combo", "play", "hammer-found", "ice-cleared"};
  return names;
}

// A tiny stand-in picture for every caption, so the captions the table raises show up in
// the live list (without pictures none is made).
inline void useTestCaptionPictures() {
  std::vector<ImagePtr>& images = captionImages();
  for (std::size_t i = 0; i < images.size(); ++i) images[i] = createImage(TPixmap(2, 2), 0);
}

// The names of the captions on screen, oldest first.
inline std::vector<std::string> captionsOnScreen() {
  std::vector<std::string> out;
  for (const CaptionPtr& c : liveCaptions()) {
    const auto* picture = dynamic_cast<const TImgCaption*>(c.get());
    for (const std::string& name : captionNames())
      if (picture && picture->img && picture->img == captionImage(name)) out.push_back(name);
  }
  return out;
}

// A white picture with its handle in the middle: a card mask, a stand-in particle.
inline ImagePtr whiteTestPicture(int w, int h) {
  TPixmap pm(w, h);
  std::fill(pm.pixels.begin(), pm.pixels.end(), 255);
  ImagePtr img = createImage(std::move(pm), 0);
  midHandleImage(img);
  return img;
}

// One suit in the card catalogue: ids 1 .. 13 are the ranks 2 .. A.
inline void addOneSuitToCatalogue() {
  for (int seq = 2; seq <= 14; ++seq) {
    auto kind = std::make_shared<TCardData>();
    kind->id = seq - 1;
    kind->seqN = seq;
    kind->nazwa = std::to_string(seq);
    addToCardCatalogue(kind);
  }
}

