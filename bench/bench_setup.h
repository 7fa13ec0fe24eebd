#pragma once
// One headless window for every benchmark: offscreen video, the software renderer, the
// installation folder as the working folder. SDL's own signal handlers stay out, so
// SIGTERM and Ctrl+C stop a run at once.

#include <cstdlib>

#include "engine/draw.h"
#include "engine/files.h"

inline void openBenchGraphics() {
  static const bool opened = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    changeDir(TARNWICK_BUILD_GAME_DIR);
    openGraphics(1024, 768);
    return true;
  }();
  (void)opened;
}
