#pragma once
// Tests that play the quest with the shipped content: the installation folder as the
// working folder, the card, sword and stage catalogues, a fresh table and player, and a
// private data folder for the profiles.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../game/table_state.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "engine/input.h"
#include "engine/random.h"
#include "game/card_data.h"
#include "game/level_manager.h"
#include "game/main_game.h"
#include "game/sword.h"
#include "support/harness.h"

class WithGameContent : public ::testing::Test {
 protected:
  void SetUp() override {
    resetTableState();
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(harness::gameFolder());
    savedRoot_ = globals().contentRoot;
    savedData_ = globals().dataFolder;
    globals().contentRoot = "";
    globals().dataFolder = harness::makeTempFolder("players");
    static const bool loaded = [] {
      loadCardCatalogue();
      loadSwordCatalogue();
      return true;
    }();
    (void)loaded;
    levelManager().setup();
    seedRnd(7);
  }
  void TearDown() override {
    frameObserver() = nullptr;
    resetTableState();
    globals().contentRoot = savedRoot_;
    globals().dataFolder = savedData_;
    std::filesystem::current_path(previous_);
  }

 private:
  std::filesystem::path previous_;
  std::string savedRoot_, savedData_;
};

// The same on a 1024 x 768 window, with the card table's pictures loaded, a mouse and no
// input left over: for the screens around the table, which draw it or start it.
class WithGameScreens : public WithGameContent {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    setVirtualDisplay(1024, 768, 2);
    WithGameContent::SetUp();
    mainGame().setup();
    flushKeys();
    flushMouse();
    mouse_ = std::make_unique<TMouse>();
  }

 private:
  std::unique_ptr<TMouse> mouse_;
};
