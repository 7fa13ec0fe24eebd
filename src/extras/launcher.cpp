#include "extras/launcher.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "data/record_file.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/folder_copy.h"
#include "engine/input.h"
#include "engine/text.h"
#include "extras/launcher_update.h"
#include "frame/frame.h"
#include "frame/options.h"

namespace {

constexpr float kLit = 0.3f, kLitRate = 0.05f;
constexpr float kFadeRate = 0.05f, kSlideRate = 50;
constexpr float kBanerX = 512, kBanerY = 670;
constexpr int kScreenWidth = 1024, kScreenHeight = 768;

std::string root() { return globals().contentRoot; }

// A fault in the package; the number names it in the log.
struct LoadFault {
  int code;
};

std::string faultMessage(int code) {
  // The fourth has always been spelt this way in the log.
  return code == 4 ? "loder error4" : "loader error" + std::to_string(code);
}

// Lines of "launcher.dat", at most TLauncher::kMaxLines of them: past that (or past the
// end) every line reads "".
class PackageLines {
 public:
  explicit PackageLines(std::unique_ptr<TStream> stream) : stream_(std::move(stream)) {}
  bool atEnd() {
    if (read_ >= TLauncher::kMaxLines && !capped_) {
      capped_ = true;
      std::fprintf(stderr, "launcher.dat: more than %d lines; the rest is not read\n", TLauncher::kMaxLines);
    }
    return capped_ || stream_->eof();
  }
  std::string next() {
    if (atEnd()) return "";
    ++read_;
    return stream_->readLine();
  }

 private:
  std::unique_ptr<TStream> stream_;
  int read_ = 0;
  bool capped_ = false;
};

// "key|value": false unless the line holds exactly one "|".
bool dataLine(const std::string& line, std::string& key, std::string& value) {
  const size_t bar = line.find('|');
  if (bar == std::string::npos || line.find('|', bar + 1) != std::string::npos) return false;
  key = line.substr(0, bar);
  value = line.substr(bar + 1);
  return true;
}

// A decimal integer, written plainly: a value that reads as 0 must be exactly "0".
bool readInt(const std::string& value, int& out) {
  const char* end = value.data() + value.size();
  const std::from_chars_result r = std::from_chars(value.data(), end, out);
  if (r.ec != std::errc() || r.ptr != end) return false;
  return out != 0 || value == "0";
}

// A picture named by the package: a plain file name inside its folder.
bool plainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

// The package's pictures. Each file is decoded once however many blocks name it, and only
// after its header has shown that it fits where it is shown and that the package's pictures
// stay within TLauncher::kMaxPackagePixels together: a package of a few kilobytes could
// otherwise name one huge picture a thousand times at every start.
class PackagePictures {
 public:
  enum class Use { Icon, Banner };

  explicit PackagePictures(std::string folder) : folder_(std::move(folder)) {}

  // The picture for one use, no larger than maxWidth x maxHeight; null (and the reason in
  // the log) when it is refused or cannot be read.
  ImagePtr get(const std::string& name, Use use, int maxWidth, int maxHeight) {
    if (!plainFileName(name)) {
      if (!name.empty()) std::fprintf(stderr, "launcher.dat: the picture name \"%s\" is refused\n", name.c_str());
      return nullptr;
    }
    const auto key = std::make_pair(name, use);
    if (const auto known = images_.find(key); known != images_.end()) return known->second;
    const std::string path = folder_ + "/" + name;
    int w = 0, h = 0;
    if (!readPictureSize(path, w, h)) {
      std::fprintf(stderr, "Couldn't load image file: %s\n", path.c_str());
      return nullptr;
    }
    if (w > maxWidth || h > maxHeight) {
      std::fprintf(stderr, "launcher.dat: the picture %s is %d x %d, larger than the %d x %d it is shown in; refused\n",
                   name.c_str(), w, h, maxWidth, maxHeight);
      return nullptr;
    }
    // The same file in another use shares its pixels, but not its handle.
    ImagePtr other;
    for (const auto& [otherKey, image] : images_)
      if (otherKey.first == name) other = image;
    const std::uint64_t pixels = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
    if (pixels > TLauncher::kMaxPackagePixels - pixels_) {
      std::fprintf(stderr,
                   "launcher.dat: the package's pictures come to more than %llu pixels (at %s); the package is refused\n",
                   static_cast<unsigned long long>(TLauncher::kMaxPackagePixels), name.c_str());
      return nullptr;
    }
    ImagePtr image;
    if (other) {
      std::vector<TPixmap> frames;
      for (int i = 0; i < other->frameCount(); ++i) frames.push_back(other->pixels(i));
      image = createImage(std::move(frames), other->flags);
    } else {
      TPixmap pixmap;
      bool hasAlpha = false;
      if (!loadPixmap(path, pixmap, hasAlpha) || pixmap.width != w || pixmap.height != h) {
        std::fprintf(stderr, "Couldn't load image file: %s\n", path.c_str());
        return nullptr;
      }
      image = createImage(std::move(pixmap), IMAGE_DEFAULT, hasAlpha);
    }
    pixels_ += pixels;
    images_[key] = image;
    return image;
  }

 private:
  std::string folder_;
  std::map<std::pair<std::string, Use>, ImagePtr> images_;
  std::uint64_t pixels_ = 0;
};

// Only web addresses are ever opened; anything else is dropped as it is read.
std::string webAddress(const std::string& url) {
  if (url.empty() || isOpenableURL(url)) return url;
  std::fprintf(stderr, "launcher.dat: \"%s\" is not a web address; not opened\n", url.c_str());
  return "";
}

// One block's data lines.
struct Block {
  std::string appId, url, gfx;
  int showIfBuy = 0;
};

Block readBlock(PackageLines& lines, int count, int lineFault, int numberFault) {
  Block block;
  std::string key, value;
  for (int i = 0; i < count; ++i) {
    if (!dataLine(lines.next(), key, value)) throw LoadFault{lineFault};
    if (key == "APPID") block.appId = value;
    else if (key == "URL") block.url = value;
    else if (key == "GFX") block.gfx = value;
    else if (key == "SHOWIFBUY" && numberFault != 0 && !readInt(value, block.showIfBuy)) throw LoadFault{numberFault};
  }
  return block;
}

// The item is over when overNow; returns true once per press of the left button on it.
bool pressOnce(bool overNow, int& over, int& lock, float& per, float& dPer) {
  over = overNow ? 1 : 0;
  dPer = over ? kLit : 0;
  approach(per, dPer, kLitRate);
  const TMouse* mouse = gMouse();
  if (!mouse || !(mouse->leftPressed || mouse->leftHolded)) {
    lock = 0;
    return false;
  }
  if (!over || lock) return false;
  lock = 1;
  return true;
}

bool mouseOverCentred(const ImagePtr& gfx, float x, float y) {
  const TMouse* mouse = gMouse();
  if (!gfx || !mouse) return false;
  const float w = static_cast<float>(gfx->width), h = static_cast<float>(gfx->height);
  return mouse->inRect(x - w / 2, y - h / 2, w, h);
}

// The picture, and once more lit by the highlight.
void drawLit(const ImagePtr& gfx, float x, float y, float per) {
  drawImage(gfx, x, y);
  if (per <= 0) return;
  setBlend(BLEND_LIGHT);
  setAlpha(per);
  drawImage(gfx, x, y);
  setBlend(BLEND_ALPHA);
  setAlpha(1);
}

}  // namespace

TLauncher& launcher() {
  static TLauncher* const instance = new TLauncher;  // lives as long as the process
  return *instance;
}

// ---- the items ---------------------------------------------------------------------------

void TLauncherIcon::update(bool reachable) {
  const TMouse* mouse = gMouse();
  bool overNow = false;
  if (reachable && gfx && mouse) {
    const float w = static_cast<float>(gfx->width);
    overNow = mouse->inRect(x - w / 2, y, w, static_cast<float>(gfx->height));
  }
  if (pressOnce(overNow, over, lock, per, dPer)) openURL(url);
}

void TLauncherIcon::draw() const { drawLit(gfx, x, y, per); }

void TLauncherBaner::update() {
  if (pressOnce(mouseOverCentred(gfx, x, y), over, lock, per, dPer)) openURL(url);
}

void TLauncherBaner::draw() const { drawLit(gfx, x, y, per); }

TLauncherButton TLauncherButton::create(int id, const std::string& path, float x, float y) {
  TLauncherButton button;
  button.id = id;
  button.gfx = loadCentredImage(path);
  button.x = x;
  button.y = y;
  return button;
}

void TLauncherButton::update() {
  if (pressOnce(mouseOverCentred(gfx, x, y), over, lock, per, dPer)) clicked = 1;
}

void TLauncherButton::draw() const { drawLit(gfx, x, y, per); }

int TLauncherButton::isClicked() {
  const int was = clicked;
  clicked = 0;
  return was;
}

// ---- the package -------------------------------------------------------------------------

void TLauncher::init(const std::string& id) {
  appId = id;
  preferencesLocation = globals().dataFolder;
  checkPackage();
  setup();
}

std::string TLauncher::packageFolder() const {
  return preferencesLocation.empty() ? "" : preferencesLocation + "/launcher/package";
}

void TLauncher::checkPackage() {
  const std::string folder = packageFolder();
  if (folder.empty() || fileType(folder) != 0) return;
  const std::string launcherFolder = preferencesLocation + "/launcher";
  createFolder(launcherFolder);
  createFolder(folder);
  const std::string shipped = resolvePath(root() + "gfx/launcher/package");
  if (!copyFolderTree(shipped, folder))
    std::fprintf(stderr, "Could not copy the launcher's package from %s to %s\n", shipped.c_str(), folder.c_str());
  grantAccess(launcherFolder);
  grantAccess(folder);
}

void TLauncher::setup() {
  const bool local = fileType(root() + "localLauncher.txt") != 0;
  if (local) std::fprintf(stderr, "Local launcher\n");
  const std::string folder = local ? root() + "gfx/launcher/package" : packageFolder();
  version = -1;
  iconsInRow = 5;
  iconsSize = 100;
  iconsX = 512;
  iconsY = 90;
  iconsSpace = 50;
  icons.clear();
  baner.reset();
  corrupted = 0;
  tx = dTx = 0;

  const int half = iconsInRow * (iconsSize + iconsSpace) / 2;
  bLeft = TLauncherButton::create(1, "gfx/launcher/left.png", static_cast<float>(iconsX - half - 5),
                                  static_cast<float>(iconsY + iconsSize / 2));
  bLeft.x -= static_cast<float>(imageWidth(bLeft.gfx) / 2);
  bRight = TLauncherButton::create(1, "gfx/launcher/right.png", static_cast<float>(iconsX + half + 5),
                                   static_cast<float>(iconsY + iconsSize / 2));
  bRight.x += static_cast<float>(imageWidth(bRight.gfx) / 2);
  bPlay = TLauncherButton::create(1, "gfx/launcher/play.png", 512, 500);
  background = loadImage(root() + "gfx/launcher/background.jpg", IMAGE_FILTERED);
  moreGames = loadImage(root() + "gfx/launcher/moreGames.png");

  loading = 1;
  try {
    if (folder.empty()) throw LoadFault{1};
    readPackage(folder);
    // A short row stands centred on the screen.
    const int n = static_cast<int>(icons.size());
    if (n >= 1 && n <= 4) iconsX = (5 - n) * iconsSize / 2 + (5 - n) * iconsSpace / 2 + 512;
  } catch (const LoadFault& fault) {
    std::fprintf(stderr, "%s\n", faultMessage(fault.code).c_str());
    version = 0;
    corrupted = 1;
  }
  loading = 0;
}

void TLauncher::readPackage(const std::string& folder) {
  PackagePictures pictures(folder);
  // An icon is no wider than its place in the row and no taller than the screen below it;
  // a banner no larger than the screen.
  const int iconWidth = iconsSize + iconsSpace, iconHeight = kScreenHeight - iconsY;
  std::unique_ptr<TStream> stream = TStream::openRead(folder + "/launcher.dat");
  if (!stream) throw LoadFault{1};
  PackageLines lines(std::move(stream));
  if (lines.next() != "<HEADER>") throw LoadFault{2};
  std::string key, value;
  if (!dataLine(lines.next(), key, value)) throw LoadFault{3};
  int headerLines = 0;
  if (key != "HEADERVARS" || !readInt(value, headerLines) || headerLines == 0) throw LoadFault{4};

  // A block kind whose size the header does not give is not recognised.
  std::optional<int> iconVars, banerVars, altBanerVars, packageVersion;
  // A later banner replaces an earlier one, centred at its place low on the screen.
  const auto useBaner = [this](TLauncherBaner b, const Block& block) {
    midHandleImage(b.gfx);
    b.x = kBanerX;
    b.y = kBanerY;
    b.appId = block.appId;
    b.url = webAddress(block.url);
    baner = std::move(b);
  };
  const auto count = [&value](std::optional<int>& into, int fault) {
    int n = 0;
    if (!readInt(value, n)) throw LoadFault{fault};
    into = n;
  };
  for (int i = 1; i < headerLines; ++i) {
    if (!dataLine(lines.next(), key, value)) throw LoadFault{5};
    if (key == "ICONVARS") count(iconVars, 6);
    else if (key == "BANERVARS") count(banerVars, 7);
    else if (key == "ALTBANERVARS") count(altBanerVars, 8);
    else if (key == "VERSION") count(packageVersion, 9);
  }
  if (!packageVersion) throw LoadFault{10};
  version = *packageVersion;

  bool altBanerWanted = false;
  bool iconsCapped = false;
  while (!lines.atEnd()) {
    const std::string line = lines.next();
    if (line == "<ICON>" && iconVars) {
      const Block block = readBlock(lines, *iconVars, 11, 0);
      if (static_cast<int>(icons.size()) >= kMaxIcons) {
        if (!iconsCapped) std::fprintf(stderr, "launcher.dat: more than %d icons; the rest are left out\n", kMaxIcons);
        iconsCapped = true;
        continue;
      }
      TLauncherIcon icon;
      icon.gfx = pictures.get(block.gfx, PackagePictures::Use::Icon, iconWidth, iconHeight);
      if (!icon.gfx) throw LoadFault{12};
      setImageHandle(icon.gfx, static_cast<float>(icon.gfx->width / 2), 0);
      if (block.appId == appId) continue;  // this very game
      icon.appId = block.appId;
      icon.url = webAddress(str::replaceAll(block.url, "$UTMSOURCE$", appId));
      icon.nr = static_cast<int>(icons.size());
      icons.push_back(std::move(icon));
    } else if (line == "<BANER>" && banerVars) {
      const Block block = readBlock(lines, *banerVars, 13, 14);
      TLauncherBaner b;
      b.gfx = pictures.get(block.gfx, PackagePictures::Use::Banner, kScreenWidth, kScreenHeight);
      if (!b.gfx) throw LoadFault{15};
      // Its own banner with SHOWIFBUY 0 gives way to the alternative one.
      if (block.appId == appId && block.showIfBuy == 0) {
        altBanerWanted = true;
        continue;
      }
      useBaner(std::move(b), block);
    } else if (line == "<ALTBANER>" && altBanerVars && altBanerWanted) {
      const Block block = readBlock(lines, *altBanerVars, 16, 0);
      TLauncherBaner b;
      b.gfx = pictures.get(block.gfx, PackagePictures::Use::Banner, kScreenWidth, kScreenHeight);
      if (!b.gfx) throw LoadFault{17};
      useBaner(std::move(b), block);
    }
  }
}

void TLauncher::request() {
  if (loading) return;
  TLauncherUpdate& updater = launcherUpdate();
  updater.serviceUrl = serviceAddress("launcher");
  updater.start(version, packageFolder());
}

// ---- the screen --------------------------------------------------------------------------

void TLauncher::updateIconPosition(TLauncherIcon& icon) const {
  const int w = rowWidth();
  icon.x = static_cast<float>(iconsX + iconsSize / 2 + icon.nr * iconsSize + icon.nr * iconsSpace - w / 2) - tx;
  icon.y = static_cast<float>(iconsY);
}

bool TLauncher::xInViewPort(float x) const {
  const int w = rowWidth();
  return static_cast<float>(iconsX - w / 2) <= x && x <= static_cast<float>(iconsX + w - w / 2);
}

void TLauncher::slideLeft() {
  if (tx != dTx || static_cast<int>(icons.size()) <= iconsInRow) return;
  dTx -= static_cast<float>(iconsInRow * (iconsSize + iconsSpace));
  if (dTx < 0) dTx = 0;
}

void TLauncher::slideRight() {
  const int n = static_cast<int>(icons.size());
  if (tx != dTx || n <= iconsInRow) return;
  const float last = static_cast<float>((n - iconsInRow) * (iconsSize + iconsSpace));
  dTx += static_cast<float>(iconsInRow * (iconsSize + iconsSpace));
  if (dTx > last) dTx = last;
}

void TLauncher::prepare() {
  tx = dTx = 0;
  fade = 1;
  dFade = 0;
  flushMouse();
  if (TMouse* mouse = gMouse()) mouse->clear();
}

void TLauncher::update() {
  approach(fade, dFade, kFadeRate);
  if (baner) baner->update();
  const TMouse* mouse = gMouse();
  const bool reachable = tx == dTx && mouse && xInViewPort(static_cast<float>(mouse->x));
  for (TLauncherIcon& icon : icons) {
    updateIconPosition(icon);
    icon.update(reachable);
  }
  approach(tx, dTx, kSlideRate);
  const bool arrows = static_cast<int>(icons.size()) > iconsInRow;
  if (arrows) {
    bLeft.update();
    bRight.update();
  }
  bPlay.update();
  if (bLeft.isClicked()) slideLeft();
  if (bRight.isClicked()) slideRight();
  if (bPlay.isClicked()) dFade = 1;
}

void TLauncher::draw() {
  setColor(255, 255, 255);
  setAlpha(1);
  setScale(1, 1);
  setRotation(0);
  setBlend(BLEND_ALPHA);
  drawImage(background, 0, 0);
  const int n = static_cast<int>(icons.size());
  if (n > 0) {
    const int x = n >= iconsInRow ? 160 : 512 - (n * iconsSize + (n - 1) * iconsSpace) / 2;
    drawImage(moreGames, static_cast<float>(x), 40);
  }
  if (baner) baner->draw();
  // The row shows only inside the icon window, also while it slides.
  int vx = 0, vy = 0, vw = 0, vh = 0;
  getViewport(vx, vy, vw, vh);
  const int w = rowWidth();
  setVirtualViewport(static_cast<float>(iconsX - w / 2), 0, static_cast<float>(w), 768);
  for (const TLauncherIcon& icon : icons) icon.draw();
  setViewport(vx, vy, vw, vh);
  if (n > iconsInRow) {
    bLeft.draw();
    bRight.draw();
  }
  bPlay.draw();
  setColor(0, 0, 0);
  setAlpha(fade);
  drawRect(0, 0, 1024, 768);
  setColor(255, 255, 255);
  setAlpha(1);
}

void TLauncher::mainLoop() {
  prepare();
  if (fileType(root() + "noLauncher.txt") != 0 || corrupted) return;
  // Without its play button the screen could not be left.
  if (!bPlay.gfx) {
    std::fprintf(stderr, "The launcher has no play button (gfx/launcher/play.png); not shown\n");
    return;
  }
  // The system pointer alone while the launcher stands.
  showMouse();
  if (TMouse* mouse = gMouse()) mouse->hide();
  frameTimerStep();
  // A close request ends the screen and is left for the frames after it.
  while (!(fade == 1 && dFade == 1) && !appTerminatePending()) {
    cls();
    standardFrameUpdate();
    draw();
    update();
    flipFrame();
  }
  options().setupMouse();
  flushMouse();
  if (TMouse* mouse = gMouse()) mouse->clear();
}

void TLauncher::showAndUpdate() {
  mainLoop();
  request();
}

void TLauncher::releasePictures() {
  icons.clear();
  baner.reset();
  bLeft.gfx = bRight.gfx = bPlay.gfx = nullptr;
  background = moreGames = nullptr;
}
