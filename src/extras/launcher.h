#pragma once
// The launcher: a promotion screen shown once at start-up, before the title, when
// "data/launcher.txt" lies in the installation folder. A full-screen background, a row of
// the team's other games (each opens its web page), one banner (a link too) and a play
// button that leaves. What it shows is a package, "launcher.dat" and the pictures it names,
// kept in the data folder: the game ships the first one, and the update thread fetches
// newer ones in the background, which are read at the next start.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/image.h"

// One game in the row; its picture's handle is the middle of its top edge.
class TLauncherIcon {
 public:
  float x = 0, y = 0;
  float per = 0, dPer = 0;  // highlight alpha and its target
  int over = 0, lock = 0;
  int nr = 0;  // place in the row, from 0
  ImagePtr gfx;
  std::string url, appId;

  // reachable: the mouse lies inside the icon window and the row is at rest.
  void update(bool reachable);
  void draw() const;
};

// The one banner under the row; its picture is centre-handled.
class TLauncherBaner {
 public:
  float x = 0, y = 0;
  float per = 0, dPer = 0;
  int over = 0, lock = 0;
  ImagePtr gfx;
  std::string url, appId;

  void update();
  void draw() const;
};

class TLauncherButton {
 public:
  float x = 0, y = 0;
  float per = 0, dPer = 0;
  int over = 0, lock = 0;
  int clicked = 0;
  ImagePtr gfx;  // centre-handled; null when the picture is missing (never over)
  int id = 0;

  // A button with the picture at path below the content root, centred on (x, y).
  static TLauncherButton create(int id, const std::string& path, float x, float y);
  void update();
  void draw() const;
  // Whether it was clicked since the last call.
  int isClicked();
};

class TLauncher {
 public:
  // More than this is broken content: further icons are left out, further lines unread.
  static constexpr int kMaxIcons = 1000;
  static constexpr int kMaxLines = 100000;
  // The package's pictures together, decoded: 64 MiB of RGBA. More refuses the package.
  static constexpr std::uint64_t kMaxPackagePixels = 16ull << 20;

  int version = -1;  // the package's; -1 before reading, 0 after a fault
  std::string appId;
  std::string preferencesLocation;  // the data folder
  std::vector<TLauncherIcon> icons;
  std::optional<TLauncherBaner> baner;
  int loading = 0;
  int corrupted = 0;  // the package did not load: no screen, and the next check downloads it
  int iconsInRow = 5, iconsSize = 100, iconsX = 512, iconsY = 90, iconsSpace = 50;
  float tx = 0, dTx = 0;  // the row's scroll offset and its target
  float fade = 0, dFade = 0;
  TLauncherButton bLeft, bRight, bPlay;
  ImagePtr background, moreGames;

  // Once at start-up, whether the screen will show or not: copies the shipped package on
  // the first run and reads the package. Needs the display open, for the pictures.
  void init(const std::string& appId);
  // The screen, then the update thread.
  void showAndUpdate();
  // The screen shows once at most: afterwards its pictures go. The version read stays.
  void releasePictures();
  // Starts the update thread for the package read (unless still reading it).
  void request();
  // Copies the package shipped with the game into the data folder when none is there.
  void checkPackage();
  void prepare();
  // Reads the package: "launcher.dat" and its pictures, and lays the row out.
  void setup();
  void draw();
  void update();
  void slideLeft();
  void slideRight();
  void updateIconPosition(TLauncherIcon& icon) const;
  // Whether x lies inside the icon window.
  bool xInViewPort(float x) const;
  // Runs the screen until it has faded to black after Play, or the window is closing.
  // Skipped with "noLauncher.txt", a package that did not load, or no play button.
  void mainLoop();

  // data folder + "/launcher/package", where the update thread installs packages.
  std::string packageFolder() const;
  // The icon window's width.
  int rowWidth() const { return iconsInRow * iconsSize + (iconsInRow - 1) * iconsSpace; }

 private:
  // Reads "launcher.dat" in folder; throws at the first fault.
  void readPackage(const std::string& folder);
};

TLauncher& launcher();
