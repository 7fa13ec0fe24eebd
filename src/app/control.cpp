#include "app/control.h"

#include <cstdio>

#include "core/globals.h"
#include "engine/input.h"
#include "engine/text.h"
#include "extras/editor.h"
#include "extras/launcher_update.h"
#include "extras/more_games.h"
#include "frame/frame.h"
#include "frame/options.h"
#include "game/level.h"
#include "game/main_game.h"
#include "progress/profile_manager.h"
#include "screens/level_preview.h"
#include "screens/main_menu.h"
#include "screens/map.h"
#include "screens/story.h"
#include "sound/global_snd.h"

int Control::isPlayerPlayingLevel() {
  return str::upper(globals().controllerResult) == "MAIN-GAME" ? 1 : 0;
}

void Control::start() { globals().controllerResult = "MAIN-MENU"; }

namespace {

std::string playLevel() {
  if (!mainGame().level) return "MAIN-MENU";
  mainGame().draw();
  return mainGame().mainLoop();
}

}  // namespace

std::string Control::NEW_Quest() {
  TProfile& p = currentProfile();
  // Giving up a quest in progress (the title asks first) starts from nothing; after a
  // finished quest there is nothing to give up, and the awards stay.
  p.QUEST_startNew(!p.canResumeQuest());
  p.levelID = 1;
  p.stageID = 1;
  // In quest mode before the deal: the deal places magic cards only in the quest.
  p.tryb = "QUEST";
  p.loadMyLevel();
  if (p.questLevel) mainGame().setLevel(p.questLevel);
  return "STORY";
}

std::string Control::RESUME_Quest() {
  TProfile& p = currentProfile();
  p.tryb = "QUEST";
  if (!p.questLevel) return "NEW-QUEST";
  mainGame().setLevel(p.questLevel);
  if (p.where.empty()) return "NEW-QUEST";
  // Only the table or the map is ever saved there; anything else in an edited or damaged
  // file (a result that quits, or erases a stage) goes to the map.
  const std::string where = str::upper(p.where);
  if (where == "MAIN-GAME" || where == "MAPA") return where;
  std::fprintf(stderr, "A saved quest cannot resume at \"%s\"; the map opens\n", p.where.c_str());
  return "MAPA";
}

namespace {

// The step the level end recorded, with its level handed to the table.
std::string takeRecordedStep(TProfile& p) {
  const std::string next = p.takePendingStep();
  if (next != "END-STORY" && p.questLevel) mainGame().setLevel(p.questLevel);
  return next;
}

}  // namespace

std::string Control::QUEST_getNextLevel() {
  TProfile& p = currentProfile();
  if (p.tryb == "FREE-PLAY") return "MAIN-MENU";
  if (!p.pendingStep.empty()) return takeRecordedStep(p);
  return p.getNextLevel();
}

std::string Control::RESTART_Level() {
  TProfile& p = currentProfile();
  if (p.tryb == "FREE-PLAY") {
    // A free-play level is dealt again from its file.
    const LevelPtr& level = mainGame().level;
    if (!level || level->sourcePath().empty()) return "MAIN-MENU";
    p.undos = p.undosPerLevel();
    mainGame().setLevel(loadLevel(level->sourcePath(), 1, 0, 0));
    return "MAIN-GAME";
  }
  p.loadMyLevel();
  if (p.questLevel) mainGame().setLevel(p.questLevel);
  return "MAIN-GAME";
}

std::string Control::STAGE_LOST() {
  TProfile& p = currentProfile();
  if (!p.pendingStep.empty()) return takeRecordedStep(p);
  p.eraseStageData(p.stageID);
  p.levelID = 1;
  p.loadMyLevel();
  return "MAPA";
}

std::string Control::dispatch(const std::string& result) {
  const std::string r = str::upper(result);
  if (r == "MAIN-MENU") return mainMenu().mainLoop();
  if (r == "VIEW-LEVELS") return levelPreview().mainLoop();  // temporary, with the title
  if (r == "EDITOR") return editor().mainLoop();
  if (r == "MORE") return moreGames().mainLoop();
  if (r == "FREE-PLAY") {
    // The title screen has picked the level and given it to the game screen.
    return mainGame().level ? mainGame().mainLoop() : "MAIN-MENU";
  }
  if (r == "NEW-QUEST") return NEW_Quest();
  if (r == "MAPA") return mapa().mainloop();
  if (r == "STORY") return story().mainloop();
  if (r == "END-STORY") return outro().mainloop();
  if (r == "RESUME-QUEST") return RESUME_Quest();
  if (r == "MAIN-GAME") return playLevel();
  if (r == "GET-NEXT-LEVEL") return QUEST_getNextLevel();
  if (r == "RESTART-LEVEL") return RESTART_Level();
  if (r == "LOSE-STAGE") return STAGE_LOST();
  // Anything else is a result no screen answers: back to the title screen.
  std::fprintf(stderr, "No screen for the result \"%s\"; back to the title screen\n", result.c_str());
  return "MAIN-MENU";
}

void Control::mainLoop() {
  while (str::upper(globals().controllerResult) != "END") {
    globals().controllerResult = dispatch(globals().controllerResult);
    profileManager().save();
    pollSystem();
    flushKeys();
    flushMouse();
  }
}

void Control::shutDown() {
  globalSnd().stopMusic();
  profileManager().save();
  // The package update may be half-way; it gets a moment to stop cleanly.
  launcherUpdate().stop(2000);
  shutDownBeforeExit();
}
