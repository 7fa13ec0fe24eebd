#pragma once
// The headless harness: offscreen video, software renderer, null audio, a private data
// folder and the fake clock, so tests drive the real engine without a screen.

#include <cstdlib>
#include <string>

#include "engine/draw.h"
#include "engine/image.h"

namespace harness {

// Sets the headless environment (unless the caller already chose, e.g. an OpenGL pass)
// and points XDG_DATA_HOME and HOME at a fresh temporary folder. Safe to call again.
void setupEnvironment();
// The temporary folder made for this run; removed at exit.
const std::string& dataFolder();
// A new empty folder below the run's temporary folder.
std::string makeTempFolder(const std::string& name);
// Opens (or re-opens) the offscreen window at this size with a fresh drawing state
// and a black frame.
bool openTestGraphics(int width = 1024, int height = 768);
// The back buffer as drawn so far (call before flip).
TPixmap frame();
// The installation folder assembled by the build.
std::string gameFolder();

// With TARNWICK_KEEP_SCREENSHOTS naming a folder: the screen drawn again (its frame has
// been presented already) and kept there as name.
template <class Screen>
void keepScreenshot(Screen& screen, const std::string& name) {
  const char* dir = std::getenv("TARNWICK_KEEP_SCREENSHOTS");
  if (!dir) return;
  cls();
  screen.draw();
  saveBackBuffer(std::string(dir) + "/" + name);
  cls();
}

// A whole file's bytes ("" when it cannot be read), and writing them (folders made).
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

// Writes test pictures: an RGB PNG (no alpha channel) and a baseline (or progressive) JPEG.
bool writeRgbPng(const std::string& path, const TPixmap& pixmap);
bool writeJpeg(const std::string& path, const TPixmap& pixmap, int quality = 95,
               bool progressive = false);

// A disk that takes no file larger than bytes, for this process's writes while it lives:
// a write past it fails as on a full disk, for root too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long oldSoft_ = 0;
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace harness
