#pragma once
// Bushes: plants painted on their own and placed on a table background, swaying back and
// forth by turning about their root. Their kinds come from "data/bushes.dat"; a kind's
// picture is decoded when a background places the first bush of that kind and let go
// with the last such bush.
#include <list>
#include <memory>
#include <string>

#include "engine/image.h"

class TBushData;
using BushDataPtr = std::shared_ptr<TBushData>;

class TBushData {
 public:
  int id = 0;
  float amplituda = 0;  // sway, degrees to each side
  float speed = 0;      // phase change per frame step
  float handleX = 0, handleY = 0;  // the root in picture pixels: the pivot of the sway
  std::string url;      // picture path below the content root

  // The picture with its handle at the root, decoded on first use while bushes hold it.
  ImagePtr image();
  // True while some bush holds the decoded picture.
  bool imageLoaded() const { return !img.expired(); }

  // The first kind with that id; null when there is none.
  static BushDataPtr getBushData(int id);

 private:
  std::weak_ptr<TImage> img;
};

class TBush {
 public:
  BushDataPtr bd;
  ImagePtr img;      // the kind's picture, held while this bush lives
  float per = 0;     // sway phase, -1 .. 1
  float dPer = 1;    // the side it is swinging to, -1 or +1
  float x = 0, y = 0;
  float sx = 1, sy = 1;

  virtual ~TBush() = default;
  virtual void draw();
  virtual void update();
  // The current turn in degrees.
  virtual float getRot() const;
  // A random side and phase, so neighbours do not swing in step.
  virtual void reset();
};
using BushPtr = std::shared_ptr<TBush>;

// Every bush kind in file order, for the whole run.
std::list<BushDataPtr>& bushKinds();
// Reads "data/bushes.dat" behind the content root into the kind list, replacing it.
void loadBushes();
// The same from another record file (picture paths still get the content root).
void loadBushesFrom(const std::string& path);
// A bush of that kind at (x, y), scaled (a negative scale mirrors it); null, with a
// message on stderr, when the kind does not exist.
BushPtr createBush(int id, float x, float y, float sx, float sy);
