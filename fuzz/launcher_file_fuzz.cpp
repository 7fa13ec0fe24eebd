// launcher.dat, any bytes, as the package folder holds it beside two pictures (a.png,
// 10 x 10, and b.png, 20 x 20): read as a start reads it, written back from what was read
// (the game has no writer of its own: this one writes the plainest file for it), read
// again. What was read survives, and writing it again gives the same text. Whatever the
// file names, no start decodes more than the package's cap, and every icon fits its place.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/files.h"
#include "engine/image.h"
#include "extras/launcher.h"
#include "fuzz_support.h"

namespace {

std::string pictureName(const ImagePtr& gfx) { return gfx && gfx->width == 10 ? "a.png" : "b.png"; }

// The package as read, in the plainest form the format has; lines in Latin-1 as the game
// writes them.
std::string write(const TLauncher& l, const std::string& path) {
  std::unique_ptr<TStream> out = TStream::openWrite(path);
  fuzz::check(out != nullptr);
  for (const char* line : {"<HEADER>", "HEADERVARS|5", "ICONVARS|3", "BANERVARS|4", "ALTBANERVARS|3"})
    out->writeLine(line);
  out->writeLine("VERSION|" + std::to_string(l.version));
  for (const TLauncherIcon& icon : l.icons) {
    out->writeLine("<ICON>");
    out->writeLine("APPID|" + icon.appId);
    out->writeLine("URL|" + icon.url);
    out->writeLine("GFX|" + pictureName(icon.gfx));
  }
  if (l.baner) {
    out->writeLine("<BANER>");
    out->writeLine("APPID|" + l.baner->appId);
    out->writeLine("URL|" + l.baner->url);
    out->writeLine("GFX|" + pictureName(l.baner->gfx));
    out->writeLine("SHOWIFBUY|1");
  }
  out.reset();
  return fuzz::bytesOf(path);
}

bool sameRead(const TLauncher& a, const TLauncher& b) {
  if (a.version != b.version || a.corrupted != b.corrupted || a.icons.size() != b.icons.size() ||
      a.baner.has_value() != b.baner.has_value() || a.iconsX != b.iconsX)
    return false;
  for (std::size_t k = 0; k < a.icons.size(); ++k) {
    const TLauncherIcon &x = a.icons[k], &y = b.icons[k];
    if (x.appId != y.appId || x.url != y.url || x.nr != y.nr || pictureName(x.gfx) != pictureName(y.gfx)) return false;
  }
  return !a.baner || (a.baner->appId == b.baner->appId && a.baner->url == b.baner->url &&
                      pictureName(a.baner->gfx) == pictureName(b.baner->gfx));
}

// Reads the package as a start does; the pixels it decoded.
std::uint64_t read(TLauncher& l) {
  l.appId = "tarnwick";
  l.preferencesLocation = globals().dataFolder;
  const std::uint64_t before = decodedPixelCount();
  l.setup();
  return decodedPixelCount() - before;
}

std::string package() { return globals().dataFolder + "/launcher/package"; }

TPixmap flat(int side) {
  TPixmap pixmap(side, side);
  for (unsigned char& byte : pixmap.pixels) byte = 200;
  return pixmap;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  fuzz::usePlayerFolders();
  // A content root of the launcher's own with one-pixel screen pictures, so a start costs
  // what its package costs.
  const std::string root = fuzz::scratchFolder() + "/launcher-root/";
  for (const char* name : {"left.png", "right.png", "play.png", "moreGames.png", "background.jpg"}) {
    fuzz::writeFile(root + "gfx/launcher/" + name, nullptr, 0);
    savePixmapPNG(flat(1), root + "gfx/launcher/" + name);
  }
  globals().contentRoot = root;
  fuzz::writeFile(package() + "/a.png", nullptr, 0);
  savePixmapPNG(flat(10), package() + "/a.png");
  savePixmapPNG(flat(20), package() + "/b.png");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = package() + "/launcher.dat";
  fuzz::writeFile(file, data, size);
  TLauncher first;
  const std::uint64_t decoded = read(first);
  fuzz::check(decoded <= TLauncher::kMaxPackagePixels + 5);
  for (const TLauncherIcon& icon : first.icons)
    fuzz::check(icon.gfx && icon.gfx->width <= first.iconsSize + first.iconsSpace && icon.gfx->height <= 768 - first.iconsY);
  if (first.corrupted) return 0;

  const std::string written = write(first, file);
  TLauncher second;
  read(second);
  fuzz::check(sameRead(first, second));
  fuzz::check(write(second, file) == written);
  return 0;
}
