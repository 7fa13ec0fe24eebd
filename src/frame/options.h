#pragma once
// The player's settings (full screen, wide screen, own cursor, four-colour suits, volumes): stored in the
// data folder, applied to the display, the cursor and the sound. The same object is the
// options panel, shown over the title screen and, as the in-game menu, over the table.

#include <string>

#include "engine/image.h"
#include "frame/screen.h"

class TOptions : public TEkran {
 public:
  // Where the volume bars lie and how far they reach (design coordinates).
  static constexpr float kBarLeft = 406, kBarWidth = 265;
  static constexpr float kMusicBarTop = 279, kSoundBarTop = 368, kBarHeight = 30;
  // The rows that switch the display, the cursor and the card faces' colours.
  static constexpr float kSwitchLeft = 415, kSwitchWidth = 215, kSwitchHeight = 37;
  static constexpr float kFullScreenTop = 430, kWideScreenTop = 470, kCursorTop = 510,
                         kFourColourTop = 550;

  ImagePtr pasek;
  int fullScreen = 1;
  int wideScreen = 0;
  int customCursor = 0;
  int fourColour = 0;  // card faces in four colours: hearts red, diamonds blue, clubs green, spades black
  float fade2 = 0, dFade2 = 0;
  float soundVol = 0.5f;
  float musicVol = 0.5f;
  int debugMode = 1;
  float zarAlpha = 0, dZarAlpha = 0;
  int holdedMusic = 0, holdedSound = 0;

  // Hides the system pointer while the game draws its own cursor.
  void setupMouse();
  // Writes the six settings to the settings file.
  void saveOptions();
  // Reads the settings, writing the defaults first when the file is missing.
  void loadOptions();
  // Opens the display the settings ask for, with the design area mapped onto it.
  void openScreen();
  void switchScreen();
  // The full-screen keys: the same switch as the panel's row, saved at once, with the
  // panel's switches following when it is open.
  void switchScreenAndSave();
  void switchWideScreen();
  void switchCursor();
  void switchFourColour();
  // Keeps both volumes within 0..1 and hands them to the sound manager.
  void checkSoundStuff();

  // The panel ----------------------------------------------------------------------------
  void setup() override;
  void draw() override;
  void update() override;
  // Runs the panel over `screen` until it has closed: "" for play on, "RESTART" or
  // "MAIN-MENU" (those two only offered when `inGame`, as the table's menu).
  std::string mainLoop(TEkran* screen, bool inGame);
  void prepare(TEkran* screen, bool inGame);
  void goRESTART();
  void goCREDITS();
  void goAWARDS();
  void goMAINMENU();
  void goClose();

  void _drawPasek(float x, float y, float fraction);
  void _drawBars();
  void _drawFade2();
  void _updateGUIOperations();
  void _updateFade2();
  void _updateControls();
  bool mouseInMusicA() const;
  bool mouseInMusicB() const;
  bool mouseInSoundA() const;
  bool mouseInSoundB() const;

  // data folder + "/Data/settings.dat"
  static std::string settingsPath();

 private:
  void showSwitches();
  bool inGame_ = false;
  std::string txtBack_, txtPlayOn_;
};

// The one options object, made at start-up.
TOptions& options();
