#pragma once
// Cards on the table. TCard is one card lying on the table: where it lies, how it
// is turned and scaled, whether it is face up and playable, the obstacles on it
// (rocks, ice, snow) and the small animations that make it flip, glow when hovered,
// flash red when refused, pulse as a hint and shine as a magic card. Its kind comes
// from the card catalogue (card_data.h).
#include <list>
#include <memory>
#include <string>

#include "effects/particles.h"
#include "game/card_data.h"
#include "gui/gui_object.h"

class TCard;
class TLevel;
class TFlyingCard;
class TResource;

using CardPtr = std::shared_ptr<TCard>;
using CardList = std::list<CardPtr>;

// The hint pulse all hinted cards share: rises and falls between 0 and 1.
struct TCardHintPulse {
  float value = 0;
  float target = 0;
};
TCardHintPulse& cardHintPulse();

// Resets the collision layers, writes a's outline and tells whether b's outline overlaps it.
bool cardsOverlap(TCard& a, TCard& b);
// Distance of two centres, each axis truncated to whole pixels first.
float centreDistance(const TCard& a, const TCard& b);

// Cards are held by shared pointers (the level's list, flights); a card that removes
// itself from its level mid-update keeps itself alive until the update returns.
class TCard : public std::enable_shared_from_this<TCard> {
 public:
  float x = 0, y = 0;  // centre; a card at (0, 0) is not drawn
  float sx = 1, sy = 1;  // flip scale
  float alpha = 1;
  float scale = 1;
  float rot = 0;  // degrees
  int side = 0;   // 1 face shown, 0 back shown
  int forceSide = 0;
  float overA = 0, dOverA = 0;  // hover glow and its target
  float negA = 0;               // refused red flash
  float p = 0;                  // flip progress 0..1
  float moa = 0, dMoa = 0;      // magic outline cross-fade and its target
  int hint = 0;
  float waterFrame = 0;  // ice cell 0..8
  std::string state;     // "", "SHOW", "SHOW-FORCE"
  int odkryta = 0;       // uncovered: face up and playable
  int utrudnienie1 = 0;  // rocks
  int utrudnienie2 = 0;  // ice
  int utrudnienie3 = 0;  // snow
  std::shared_ptr<TFlyingCard> flyingCard;
  TLevel* myLevel = nullptr;  // the level holds its cards, so the card only points back
  std::shared_ptr<TResource> res;
  CardDataPtr cd;
  int numerRewersu = 0;  // card back 0..5
  float specFrameAlpha[9] = {};  // alpha of each rock cell

  virtual ~TCard() = default;

  // Flip scale for the angle (degrees); writes side. The second argument is unused.
  virtual float countXSCaleBYRot(float angle, float ignored = 0);
  virtual void drawRewers();
  // True when the profile's hint level is on.
  virtual bool hinted();
  virtual void _drawOverNormal();
  virtual void _drawOver();
  virtual void _drawNeg();
  virtual void _drawHint();
  // The pulse of the card an asked-for hint points at.
  virtual void _drawAskedHint();
  virtual void _drawMagicOutline();
  virtual void draw();
  virtual void drawSnowStuff();
  virtual void drawRockStuff();
  virtual void drawRockStuff_EDITOR();
  // Pixel-exact: the pointer image at the mouse against the card's mask as drawn.
  virtual bool _updateOver();
  virtual void _updateOverAlpha();
  virtual void _updateNegativeAlpha();
  virtual void _updateSideData();
  virtual void _update_STATE_show();
  virtual void _update_STATE_show_force();
  virtual void _updateState();
  // Steps the shared hint pulse; the game screen calls it once per frame.
  static void _updatehint();
  virtual void _updateSpecCard();
  virtual void _updateWaterFrame();
  virtual void _updateMagicOutline();
  // One frame of the card; true when the mouse is over it.
  virtual bool update();
  // The level editor's hover test: no flying or uncovered conditions.
  virtual bool EDITOR_over();
  // The level editor's drawing; hovered marks the editor's hovered card.
  virtual void EDITOR_draw(bool hovered = false);
  virtual void setState(const std::string& name);
  virtual void moveMe(float fromX, float fromY, float toX, float toY, int delay);
  virtual void moveMe1(float fromX, float fromY, float toX, float toY, int delay);
  virtual void moveMe2(float fromX, float fromY, float toX, float toY, int delay);
  virtual void moveMeWithCheck(float fromX, float fromY, float toX, float toY, int delay);
  virtual void generateWaterParticles();
  virtual void generateSnowParticles();
  virtual void generateRockParticles();
  virtual void generateFlyToComboParticles();
  virtual void flyOut();
  virtual void flyOut2();
  virtual void changeToSword();
  virtual void changeToNormal();
  virtual void showUp();
  virtual void showSand();
  // The card's own covering check against the table cards after it (they lie on top);
  // the level's covering pass runs it for every table card in table order. It may
  // remove this card (the hammer, a picked-up sword) from `cards`.
  virtual void CHECK_Cover(CardList& cards, int initial);
  // Writes the card's mask (scale 1, its rotation) into collision layer 1.
  virtual void collide1();
  // Whether the card's mask (scale 1, its rotation) overlaps collision layer 1.
  virtual bool collide2();

 private:
  // The face lit by a glow of that strength and colour (hint pulses).
  void drawGlow(float glow, TRGB light = {});
  void drawFace(int iceFlag, int iceFrame) const;
  void drawBack() const;
  bool maskUnderPointer();
  void startFlight(const std::string& kind, float fromX, float fromY, float toX, float toY,
                   int delay, bool levelCheck);
  // Rock or snow fragments: 11 falling right of the card and 11 to either side below it.
  void burst(const std::string& sound, void (*fragment)(float, float, int, bool, ParticleList*));
};
