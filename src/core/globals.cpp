/*
 * Holds the one shared globals record and the loading helpers built on it: images that warn on
 * failure or centre their handle, fonts cached by path and size, and web-service addresses read
 * from the content's record file.
 */
#include "core/globals.h"

#include <list>

#include "data/record_file.h"
#include "engine/files.h"
#include "engine/text.h"

namespace {

struct TMyFont {
  std::string url;
  int size = 0;
  FontPtr font;
};

std::list<TMyFont>& fontCache() {
  static std::list<TMyFont>* const fonts = new std::list<TMyFont>;  // lives as long as the process
  return *fonts;
}

}  // namespace

TGameGlobals& globals() {
  static TGameGlobals* const state = new TGameGlobals;  // lives as long as the process
  return *state;
}

ImagePtr loadImageWithWarning(const std::string& path, int flags) {
  ImagePtr image = loadImage(path, flags);
  if (!image) notify("Couldn't load image file: " + path + " - program will probably crash!");
  return image;
}

ImagePtr loadCentredImage(const std::string& path, bool warn) {
  const std::string full = globals().contentRoot + path;
  ImagePtr image = warn ? loadImageWithWarning(full) : loadImage(full);
  if (image) midHandleImage(image);
  return image;
}

TImageFont* getFont(const std::string& path, int size) {
  // Upper-cased so that paths differing only in case share one cache entry.
  const std::string url = str::upper(path);
  for (const TMyFont& f : fontCache())
    if (f.url == url && f.size == size) return f.font.get();
  // Every text shares the one embedded typeface, whatever file the caller names.
  fontCache().push_back({url, size, loadImageFont("incbin::font.ttf", size, FONT_SMOOTH)});
  // List elements never move and are never erased, so the raw font pointers handed out here stay
  // usable for the whole run.
  return fontCache().back().font.get();
}

std::string serviceAddress(const std::string& name) {
  const TRCMFile file = openRecordFile(globals().contentRoot + "data/services.dat");
  // The key is the name behind a services:: prefix, so "launcher" reads services::launcher.
  const std::string address = str::trim(file.getString("services::" + name));
  return isOpenableURL(address) ? address : "";
}
