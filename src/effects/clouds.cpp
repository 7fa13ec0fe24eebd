// Clouds of the title screen.
#include "effects/clouds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/frame.h"

namespace {

// Pictures chmura1.png to chmura5.png; a cloud's n picks one of them, 0 to kPictures - 1.
constexpr int kPictures = 5;
// Cap for both layers together; updateAll adds at most one cloud per call while below it.
constexpr std::size_t kClouds = 10;

std::vector<ImagePtr>& pictures() {
  static std::vector<ImagePtr>* const images = new std::vector<ImagePtr>;  // lives as long as the process
  return *images;
}

int clockNow() { return static_cast<int>(millisecs()); }

// Clock readings compared across the 32-bit wrap.
bool passed(int reading) { return static_cast<int>(millisecs() - static_cast<unsigned>(reading)) > 0; }

// Each cloud's draw sets scale and alpha, so both return to 1 after the layer.
void drawLayer(const ChmuraList& layer, float per) {
  for (const ChmuraPtr& cloud : layer) cloud->draw(per);
  setScale(1, 1);
  setAlpha(1);
}

}  // namespace

ChmuraList& TChmura::layerA() {
  static ChmuraList* const list = new ChmuraList;  // lives as long as the process
  return *list;
}

ChmuraList& TChmura::layerB() {
  static ChmuraList* const list = new ChmuraList;  // lives as long as the process
  return *list;
}

void TChmura::setup() {
  // A cloud's life runs on the clock: it must not age while the game is in the background.
  [[maybe_unused]] static const bool paused = (addPauseHandler(pause, resume), true);
  pictures().clear();
  for (int i = 1; i <= kPictures; ++i) {
    ImagePtr image = loadImage(globals().contentRoot + "gfx/effects/clouds/chmura" + std::to_string(i) + ".png");
    if (image) midHandleImage(image);
    // A failed load is pushed as null so index n keeps matching its file; draw skips it.
    pictures().push_back(image);
  }
}

ChmuraPtr TChmura::createChmura(float speed) {
  auto cloud = std::make_shared<TChmura>();
  // Speed is 0.1 to 0.25 times speed per frame step; ay stays 0, so clouds drift only sideways.
  cloud->ax = rnd(0.1f, 0.25f) * speed;
  cloud->ay = 0;
  cloud->x = static_cast<float>(rndInt(0, 1024));
  cloud->y = static_cast<float>(rndInt(480, 705));
  cloud->a = 0;
  cloud->da = 1;
  cloud->n = rndInt(0, kPictures - 1);
  // Fade-out begins 10 to 20 seconds after creation.
  cloud->time = clockNow() + rndInt(10, 20) * 1000;
  cloud->myList = rndInt(0, 1) == 0 ? &layerA() : &layerB();
  cloud->myList->push_back(cloud);
  return cloud;
}

void TChmura::update() {
  if (passed(time)) da = 0;
  approach(a, da, 0.008f);
  // Only a cloud that is fading out and fully transparent ends; a fresh cloud also has a == 0 but
  // da == 1, so it stays.
  if (da == 0 && a == 0) destroy();
  x += ax * frameStep();
  y += ay * frameStep();
}

void TChmura::destroy() { myList = nullptr; }

void TChmura::updateAll(float speed) {
  for (ChmuraList* layer : {&layerA(), &layerB()}) {
    const ChmuraList clouds = *layer;  // a cloud may leave while the layer is walked
    for (const ChmuraPtr& cloud : clouds) cloud->update();
    layer->remove_if([](const ChmuraPtr& cloud) { return cloud->myList == nullptr; });
  }
  if (layerA().size() + layerB().size() < kClouds) createChmura(speed);
}

void TChmura::draw(float per) const {
  if (n < 0 || n >= static_cast<int>(pictures().size()) || !pictures()[static_cast<std::size_t>(n)]) return;
  // Depth shrinks as the title opens. per 0 gives z 0.2, scale 2.8 and positions pushed 20 %
  // further out from the centre (512, 384); per 1 gives z 0, scale 2 and positions unchanged.
  const float z = 0.2f - 0.2f * sinDeg(90 * per);
  setBlend(BLEND_ALPHA);
  setColor(255, 255, 255);
  setRotation(0);
  setAlpha(0.3f * a);
  setScale(2 + 4 * z, 2 + 4 * z);
  drawImage(pictures()[static_cast<std::size_t>(n)], 512 + (x - 512) * (1 + z), 384 + (y - 384) * (1 + z));
}

void TChmura::drawAll(float per) { drawLayer(layerA(), per); }
void TChmura::drawAll2(float per) { drawLayer(layerB(), per); }

void TChmura::pause() {
  for (ChmuraList* layer : {&layerA(), &layerB()})
    for (const ChmuraPtr& cloud : *layer) cloud->pauseTime = clockNow();
}

void TChmura::resume() {
  for (ChmuraList* layer : {&layerA(), &layerB()})
    for (const ChmuraPtr& cloud : *layer) cloud->time += clockNow() - cloud->pauseTime;
}

void TChmura::clearAll() {
  layerA().clear();
  layerB().clear();
}
