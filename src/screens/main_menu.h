#pragma once
// The title screen: a painted night landscape that zooms in when the game starts, a tree
// layer, seven pulsing light layers, drifting clouds, sparkling stars, an owl that blinks
// and watches the mouse, and the menu board with its buttons (the quest, free play, the
// player's name, statistics, quit).

#include <string>

#include "engine/font.h"
#include "engine/image.h"
#include "frame/screen.h"

// The owl on the menu board.
class TSowa {
 public:
  float frame = 0;
  int time = 0;   // clock reading of the next blink
  int state = 0;  // 0 idle, 1 blinking, 2 eyes wide
  ImagePtr img[9];
  float x = 744, y = 185;
  ImagePtr oko;  // the pupil

  void setup();
  // The eyes follow the mouse while they are open.
  void _drawEyes() const;
  // per is the title's opening progress: the owl keeps its eyes shut during the zoom.
  void draw(float per);
  void update();
  // Startled by a click.
  void eyes();
};

// One glow layer of the landscape, pulsing slowly.
class TLightLayer {
 public:
  ImagePtr img;
  float alpha = 0, dAlpha = 0;
  float x = 0, y = 0;  // centre

  void update();
  // Zooms about the screen centre with its picture: layer 3 with the trees, the others with
  // the landscape.
  void draw(float zoom) const;
};

class TMainMenu : public TEkran {
 public:
  ImagePtr back;
  ImagePtr menuGfx;
  ImagePtr nameGfx;  // the game's name over the night sky
  TImageFont* bannerFont = nullptr;  // the welcome ribbon's own font, before any shrinking
  TLightLayer lightLayer[7];
  ImagePtr tree;
  TSowa sowa;
  float menuA = 0, dMenuA = 0;
  float per = 0, dPer = 0;
  int firstTime = 1;
  float starDim[26][2] = {};
  int time = 0;
  int starInterwal = 500;
  std::string txtHello[3];
  std::string txtAreYouSure, txtAreYouSure2, txtPlayer;

  TMainMenu();

  void setup() override;
  void draw() override;
  void update() override;

  void _drawLightLayers() const;
  void _drawBack();
  void _updatePer();
  // For screens drawn over the title: the stars keep moving.
  void _updateFromOtherScreen();
  void updateBehind() override { _updateFromOtherScreen(); }
  void _updateOwl();
  void _updateState();
  void _updateStarParticles();
  void _prepareProfileManagerButton();
  void _prepareSelf();
  void prepare();
  std::string mainLoop();
  void _controlKEYBOARD();
  void _controlGUI();
  void goFreePlay();
  void goMore();
  // The level editor (developers only: E with the cheat flag).
  void goEditor();
  void goProfileManager();
  void goQuest();
  void goSettings();
  void goCredits();
  // The current player's figures on their board.
  void goStats();
  void goExit();
  void goOut();

  // The landscape's zoom (1.2 -> 1) and the trees' (1.4 -> 1) at opening progress per.
  static float zoomBack(float per);
  static float zoomTree(float per);

 private:
  void _setupTxt();
  void _setupGFX();
  void _setupLights();
  void _setupDims();
};

TMainMenu& mainMenu();
