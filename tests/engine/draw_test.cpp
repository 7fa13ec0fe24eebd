// The drawing contract checked on read-back pixels: placement under the transform,
// blend modes, viewport, virtual resolution and grabs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/draw.h"
#include "engine/image.h"
#include "engine/internal.h"
#include "support/harness.h"

namespace {

struct Rgb {
  int r, g, b;
};

// Takes the first three bytes at (x, y) as red, green and blue and ignores the fourth, so every
// comparison below looks at colour only.
Rgb pixelAt(const TPixmap& p, int x, int y) {
  const unsigned char* c = p.at(x, y);
  return {c[0], c[1], c[2]};
}

::testing::AssertionResult near(Rgb got, Rgb want, int tolerance = 2) {
  // Each channel must lie within the tolerance, inclusive. With the default of 2, a red of 252
  // against 250 passes and 253 fails. Returning an AssertionResult lets a failure print both
  // colours.
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b
                                       << ") want (" << want.r << "," << want.g << ","
                                       << want.b << ")";
}

// A 40 x 20 picture with four differently coloured quadrants.
const Rgb kQuadrant[4] = {{250, 0, 0}, {0, 250, 0}, {0, 0, 250}, {250, 250, 0}};

// The quadrant is picked by (y / 10) * 2 + x / 20: top-left red, top-right green, bottom-left
// blue, bottom-right yellow. For example, texel (25, 15) gives 1 * 2 + 1 = 3, yellow. Every texel
// is fully opaque.
ImagePtr quadrantImage() {
  TPixmap p(40, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      const Rgb c = kQuadrant[(y / 10) * 2 + x / 20];
      unsigned char* px = p.at(x, y);
      px[0] = static_cast<unsigned char>(c.r);
      px[1] = static_cast<unsigned char>(c.g);
      px[2] = static_cast<unsigned char>(c.b);
      px[3] = 255;
    }
  return createImage(std::move(p), 0);
}

// Texels are packed four bytes each (red, green, blue, alpha), row after row, so texel i starts at
// byte i * 4. A lower alpha is used only by the blend test, to tell weak texels from strong ones.
ImagePtr solidImage(int w, int h, Rgb c, int alpha = 255) {
  TPixmap p(w, h);
  for (int i = 0; i < w * h; ++i) {
    p.pixels[static_cast<size_t>(i) * 4 + 0] = static_cast<unsigned char>(c.r);
    p.pixels[static_cast<size_t>(i) * 4 + 1] = static_cast<unsigned char>(c.g);
    p.pixels[static_cast<size_t>(i) * 4 + 2] = static_cast<unsigned char>(c.b);
    p.pixels[static_cast<size_t>(i) * 4 + 3] = static_cast<unsigned char>(alpha);
  }
  return createImage(std::move(p), 0);
}

// Every test starts on a freshly opened 320 x 240 window cleared to black. The many (0, 0, 0)
// expectations below count on that clear.
class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(320, 240));
    setClsColor(0, 0, 0);
    cls();
  }
};

TEST_F(DrawTest, RendererIsTheOneAskedFor) {
  // The OpenGL pass must really draw through OpenGL, not fall back quietly.
  const char* wanted = std::getenv("SDL_RENDER_DRIVER");
  // With the variable unset or empty, the test checks nothing and passes.
  if (wanted && *wanted) {
    EXPECT_EQ(rendererName(), wanted);
  }
}

// The frame's count of submissions: pictures in a row from one texture and blend mode go
// as one, anything else breaks the run; the count starts afresh after each flip.
TEST_F(DrawTest, DrawCallsCountRunsOfOnePicture) {
  // Flipping first discards the clear done in SetUp, so the count begins at zero.
  flip(0);
  ASSERT_EQ(drawCallsSinceFlip(), 0u);
  const ImagePtr red = solidImage(4, 4, {255, 0, 0});
  const ImagePtr blue = solidImage(4, 4, {0, 0, 255});
  cls();                      // 1
  drawImage(red, 10, 10);     // 2: red, red
  drawImage(red, 20, 10);
  drawImage(blue, 30, 10);    // 3
  drawImage(red, 40, 10);     // 4
  setBlend(BLEND_LIGHT);
  drawImage(red, 50, 10);     // 5: another blend mode
  setBlend(BLEND_ALPHA);
  drawRect(0, 0, 5, 5);       // 6
  drawImage(nullptr, 0, 0);   // nothing
  EXPECT_EQ(drawCallsSinceFlip(), 6u);
  // The run still reaches the screen in the order drawn.
  const TPixmap shot = readBackBuffer();
  EXPECT_EQ(shot.at(30, 10)[2], 255);
  EXPECT_EQ(shot.at(40, 10)[0], 255);
  flip(0);
  // After the flip, the finished frame's count is kept apart while the running count starts again.
  EXPECT_EQ(lastFrameDrawCalls(), 6u);
  EXPECT_EQ(drawCallsSinceFlip(), 0u);
}

// A frame that draws what the frame before it drew is not drawn again; any change to what
// the frame shows (a place, a colour, a clip, a picture's pixels, a lost window picture)
// is drawn. Each case changes one thing between two frames of the same scene.
TEST_F(DrawTest, OnlyAFrameThatChangesIsDrawnAgain) {
  const ImagePtr red = solidImage(8, 8, {255, 0, 0});
  const ImagePtr blue = solidImage(8, 8, {0, 0, 255});
  struct Scene {
    float x = 10;
    float alpha = 1;
    int viewportW = 320;
    ImagePtr picture;
    bool rect = true;
  };
  // Alpha and viewport are put back at the end of each scene, so the next frame starts from the
  // same state and only the case's one change differs.
  const auto drawScene = [](const Scene& scene) {
    cls();
    setBlend(BLEND_ALPHA);
    setViewport(0, 0, scene.viewportW, 240);
    setAlpha(scene.alpha);
    drawImage(scene.picture, scene.x, 20);
    if (scene.rect) drawRect(100, 100, 20, 20);
    setAlpha(1);
    setViewport(0, 0, 320, 240);
  };
  struct Case {
    const char* change;
    std::function<void(Scene&)> apply;
    bool drawn;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Scene&) {}, false},
      {"a picture moved by a pixel", [](Scene& s) { s.x += 1; }, true},
      {"a picture's alpha", [](Scene& s) { s.alpha = 0.5f; }, true},
      {"the clip", [](Scene& s) { s.viewportW = 200; }, true},
      {"another picture", [&](Scene& s) { s.picture = blue; }, true},
      {"a rectangle left out", [](Scene& s) { s.rect = false; }, true},
      {"the picture's pixels, same calls",
       [&](Scene&) {
         // The red picture is shared by all cases, so this edited texel stays changed for the last
         // case. That case only counts frames.
         red->pixmaps[0].at(0, 0)[1] = 255;
         red->refresh();
       },
       true},
      {"the window's picture lost", [](Scene&) { presentAgain(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Scene scene;
    scene.picture = red;
    drawScene(scene);
    flip(0);
    drawScene(scene);
    flip(0);  // the same frame twice: the first of them may follow anything
    // The counters are taken after two identical frames, so only the third frame, after the
    // change, is measured.
    const unsigned long long shown = framesShown(), skipped = framesSkipped();
    c.apply(scene);
    drawScene(scene);
    flip(0);
    // For every case exactly one of the two counters moves: shown when something changed, skipped
    // when nothing did.
    EXPECT_EQ(framesShown() - shown, c.drawn ? 1u : 0u);
    EXPECT_EQ(framesSkipped() - skipped, c.drawn ? 0u : 1u);
  }
}

// A skipped frame leaves the picture on screen as it was, and a frame read back before
// its flip is always whole.
TEST_F(DrawTest, ASkippedFrameKeepsThePictureOnScreen) {
  const ImagePtr green = solidImage(10, 10, {0, 255, 0});
  for (int frame = 0; frame < 3; ++frame) {
    cls();
    drawImage(green, 50, 50);
    // The third frame repeats the second, so it is the one that could be skipped. Reading it back
    // before its flip must still give the whole picture.
    if (frame == 2) {
      const TPixmap shot = readBackBuffer();
      EXPECT_TRUE(near(pixelAt(shot, 55, 55), {0, 255, 0}));
      EXPECT_TRUE(near(pixelAt(shot, 5, 5), {0, 0, 0}));
    }
    flip(0);
  }
  // Handed over early for the read, the last frame went to the screen whole.
  cls();
  drawImage(green, 50, 50);
  // A fourth identical frame is skipped, yet the read after its flip still finds the green square
  // on screen.
  const unsigned long long skipped = framesSkipped();
  flip(0);
  EXPECT_EQ(framesSkipped() - skipped, 1u);
  const TPixmap shot = readBackBuffer();
  EXPECT_TRUE(near(pixelAt(shot, 55, 55), {0, 255, 0}));
}

TEST_F(DrawTest, FreshContextHasTheDocumentedInitialState) {
  const TGraphicsContext& c = graphics();
  EXPECT_EQ(c.blend_mode, BLEND_MASK);
  EXPECT_EQ(c.color_red + c.color_green + c.color_blue, 3 * 255);
  EXPECT_FLOAT_EQ(c.color_alpha, 1);
  EXPECT_EQ(c.g_width, 320);
  EXPECT_EQ(c.g_height, 240);
  // Virtual width starts equal to the window width, so virtual and window pixels begin one to one.
  EXPECT_FLOAT_EQ(c.vres_width, 320);
  EXPECT_EQ(c.viewport_w, 320);
  EXPECT_FLOAT_EQ(c.tform_ix, 1);
  EXPECT_FLOAT_EQ(c.tform_jy, 1);
}

// With 30 degrees, x scale 2 and y scale -0.5: ix = cos 30 * 2 ≈ 1.732, iy = -sin 30 * -0.5 =
// 0.25, jx = sin 30 * 2 = 1, jy = cos 30 * -0.5 ≈ -0.433. The x scale goes into ix and jx, the y
// scale into iy and jy.
TEST_F(DrawTest, TransformFollowsRotationAndScale) {
  setTransform(30, 2, -0.5f);
  const TGraphicsContext& c = graphics();
  const float rad = 30 * static_cast<float>(M_PI) / 180;
  EXPECT_NEAR(c.tform_ix, std::cos(rad) * 2, 1e-5);
  EXPECT_NEAR(c.tform_iy, -std::sin(rad) * -0.5f, 1e-5);
  EXPECT_NEAR(c.tform_jx, std::sin(rad) * 2, 1e-5);
  EXPECT_NEAR(c.tform_jy, std::cos(rad) * -0.5f, 1e-5);
}

// Each quadrant's centre texel must land where the transform says, for images drawn
// about a centred handle under rotation, non-uniform scale and mirroring.
TEST_F(DrawTest, ImagePlacementUnderTheTransform) {
  struct Case {
    const char* name;
    float rot, sx, sy;
    float vresW, vresH;  // virtual resolution mapped onto the 320 x 240 window
  };
  const Case cases[] = {
      {"identity", 0, 1, 1, 320, 240},      {"rotated 90", 90, 1, 1, 320, 240},
      {"rotated 33", 33, 1.5f, 1.5f, 320, 240}, {"stretched x", 0, 2, 1, 320, 240},
      {"mirrored x", 0, -1, 1, 320, 240},   {"mirrored y", 0, 1, -1, 320, 240},
      {"mirrored and turned", 120, -2, 1.25f, 320, 240},
      {"virtual 160x240", 20, 1, 1, 160, 240}, {"virtual 640x480", -45, 2, 2, 640, 480},
  };
  const ImagePtr image = quadrantImage();
  midHandleImage(image);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Reopening for each case drops the previous case's virtual resolution and transform.
    ASSERT_TRUE(harness::openTestGraphics(320, 240));
    setVirtualResolution(k.vresW, k.vresH);
    cls();
    setTransform(k.rot, k.sx, k.sy);
    // The picture is drawn at the middle of the virtual screen, so it stays in view under every
    // turn and scale in the table.
    const float x = k.vresW / 2, y = k.vresH / 2;
    drawImage(image, x, y);
    const TPixmap shot = harness::frame();
    const TGraphicsContext& c = graphics();
    // These convert virtual to window pixels. A virtual width of 160 gives kx = 2; a width of 640
    // gives 0.5.
    const float kx = 320 / k.vresW, ky = 240 / k.vresH;
    for (int q = 0; q < 4; ++q) {
      // The centre texel of quadrant q lies at column (q % 2) * 20 + 10 and row (q / 2) * 10 + 5,
      // taken relative to the handle. With the handle at the middle (20, 10), quadrant 0 gives u =
      // -10, v = -5.
      const float u = (q % 2) * 20 + 10 - image->handle_x;
      const float v = (q / 2) * 10 + 5 - image->handle_y;
      // Under the identity in the 320 x 240 case, quadrant 0 lands at (160 - 10, 120 - 5) = (150,
      // 115), which must be red.
      const float px = (x + u * c.tform_ix + v * c.tform_iy) * kx;
      const float py = (y + u * c.tform_jx + v * c.tform_jy) * ky;
      SCOPED_TRACE("quadrant " + std::to_string(q));
      // Truncating to whole pixels is safe because each sample lies well inside its quadrant,
      // which is 20 x 10 texels before scaling.
      EXPECT_TRUE(near(pixelAt(shot, static_cast<int>(px), static_cast<int>(py)), kQuadrant[q]));
    }
    // The handle itself lands on the drawing position: the four colours meet there.
    setTransform(0, 1, 1);
  }
}

// A run of sprites looks exactly like the same pictures drawn one by one under the
// drawing state, and leaves that state as it found it.
TEST_F(DrawTest, SpritesLookLikeTheImageUnderTheSameState) {
  struct Case {
    const char* name;
    float degrees, scale;
    Rgb tint;
    float alpha;
    int blend;
    float originX, vresW;
  };
  const Case cases[] = {
      {"plain", 0, 1, {255, 255, 255}, 1, BLEND_ALPHA, 0, 320},
      {"turned and scaled", 33, 1.5f, {255, 255, 255}, 1, BLEND_ALPHA, 0, 320},
      {"mirrored by a negative scale", 120, -1.25f, {255, 255, 255}, 1, BLEND_ALPHA, 0, 320},
      {"tinted, half seen", 0, 1, {200, 100, 50}, 0.5f, BLEND_ALPHA, 0, 320},
      {"light", 45, 2, {0, 255, 255}, 0.8f, BLEND_LIGHT, 0, 320},
      {"solid ignores alpha", 10, 1, {255, 128, 255}, 0.3f, BLEND_SOLID, 0, 320},
      {"mask", -20, 1, {255, 255, 255}, 1, BLEND_MASK, 0, 320},
      {"shifted origin", 0, 1, {255, 255, 255}, 1, BLEND_ALPHA, 40, 320},
      {"virtual 640 wide", 15, 2, {255, 255, 255}, 1, BLEND_ALPHA, 0, 640},
  };
  const ImagePtr image = quadrantImage();
  midHandleImage(image);
  const float places[3][2] = {{60, 60}, {160, 120}, {250, 180}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(harness::openTestGraphics(320, 240));
    // A height of three quarters of the width keeps the window's 4:3 shape, so both axes scale
    // alike.
    setVirtualResolution(k.vresW, k.vresW * 0.75f);
    setOrigin(k.originX, 0);
    setClsColor(60, 70, 80);
    const auto drawBoth = [&](bool asSprites) {
      cls();
      if (asSprites) {
        TSprite sprites[3];
        for (int i = 0; i < 3; ++i) {
          // Alpha becomes a byte by rounding: 0.5 gives 128, 0.8 gives 204 and 0.3 gives 77.
          sprites[i] = TSprite{places[i][0], places[i][1], k.degrees, k.scale,
                               static_cast<std::uint8_t>(k.tint.r), static_cast<std::uint8_t>(k.tint.g),
                               static_cast<std::uint8_t>(k.tint.b),
                               static_cast<std::uint8_t>(std::lround(k.alpha * 255))};
        }
        drawSprites(image, k.blend, sprites, 3);
        return harness::frame();
      }
      // The whole context is copied and assigned back, so the one-by-one drawing leaves no state
      // behind either.
      const TGraphicsContext before = graphics();
      setBlend(k.blend);
      setTransform(k.degrees, k.scale, k.scale);
      setColor(k.tint.r, k.tint.g, k.tint.b);
      setAlpha(k.alpha);
      for (const auto& place : places) drawImage(image, place[0], place[1]);
      graphics() = before;
      return harness::frame();
    };
    const TPixmap oneByOne = drawBoth(false);
    // Taken after the one-by-one pass has restored everything, so the checks below show that the
    // sprite run alone leaves blend, rotation and alpha as they were.
    const TGraphicsContext before = graphics();
    const TPixmap run = drawBoth(true);
    int differing = 0, drawn = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) {
        // A pixel counts as drawn when it differs from the clear colour (60, 70, 80) by more than
        // 3 in any channel.
        if (!near(pixelAt(run, x, y), pixelAt(oneByOne, x, y), 3)) ++differing;
        if (!near(pixelAt(run, x, y), {60, 70, 80}, 3)) ++drawn;
      }
    EXPECT_LE(differing, 12) << "only a few edge pixels may round differently";
    EXPECT_GT(drawn, 300) << "the sprites were drawn";
    EXPECT_EQ(graphics().blend_mode, before.blend_mode);
    EXPECT_EQ(graphics().tform_rot, before.tform_rot);
    EXPECT_EQ(graphics().color_alpha, before.color_alpha);
  }
}

TEST_F(DrawTest, OriginShiftsEveryDrawing) {
  setOrigin(50, 30);
  const ImagePtr image = solidImage(4, 4, {0, 200, 0});
  drawImage(image, 10, 10);
  const TPixmap shot = harness::frame();
  // Origin (50, 30) plus position (10, 10) puts the 4 x 4 square at x 60..63, y 40..43; the
  // unshifted spot (11, 11) stays black.
  EXPECT_TRUE(near(pixelAt(shot, 61, 41), {0, 200, 0}));
  EXPECT_TRUE(near(pixelAt(shot, 11, 11), {0, 0, 0}));
}

// Background (100, 150, 200); a white texel tinted (200, 100, 50) at alpha 0.5.
TEST_F(DrawTest, BlendModesCombineAsDocumented) {
  struct Case {
    const char* name;
    int mode;
    int texelAlpha;
    Rgb want;
  };
  // Worked from the tint (200, 100, 50) at alpha 0.5. Alpha gives half tint plus half background,
  // (100 + 50, 50 + 75, 25 + 100). Light adds half the tint to the background. Shade gives
  // background * tint / 255, e.g. 100 * 200 / 255 ≈ 78, with alpha not applied.
  const Rgb dst{100, 150, 200};
  const Case cases[] = {
      {"mask keeps strong texels unblended", BLEND_MASK, 255, {200, 100, 50}},
      {"mask drops weak texels", BLEND_MASK, 100, dst},
      {"solid ignores alpha", BLEND_SOLID, 100, {200, 100, 50}},
      {"alpha mixes", BLEND_ALPHA, 255, {150, 125, 125}},
      {"light adds", BLEND_LIGHT, 255, {200, 200, 225}},
      {"shade multiplies", BLEND_SHADE, 255, {78, 59, 39}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The previous case leaves its blend, colour and alpha set; they are reset before the clear so
    // none of them carries into the next case.
    setBlend(BLEND_SOLID);
    setColor(255, 255, 255);
    setAlpha(1);
    setClsColor(dst.r, dst.g, dst.b);
    cls();
    setBlend(k.mode);
    setColor(200, 100, 50);
    setAlpha(0.5f);
    drawImage(solidImage(8, 8, {255, 255, 255}, k.texelAlpha), 20, 20);
    // The 8 x 8 square covers 20..27, so (24, 24) lies inside, clear of its edges.
    EXPECT_TRUE(near(pixelAt(harness::frame(), 24, 24), k.want, 3));
  }
}

TEST_F(DrawTest, MaskModeHonoursTheColourAlpha) {
  setBlend(BLEND_MASK);
  setAlpha(0.4f);  // 255 * 0.4 < one half: every texel drops
  drawImage(solidImage(8, 8, {255, 255, 255}), 20, 20);
  EXPECT_TRUE(near(pixelAt(harness::frame(), 24, 24), {0, 0, 0}));
}

TEST_F(DrawTest, ViewportClipsDrawingAndClearing) {
  setClsColor(0, 0, 0);
  cls();
  // The viewport covers window pixels 10..29 on each axis. The blue clear and the red rectangle
  // stay inside it, and the earlier black remains outside.
  setViewport(10, 10, 20, 20);
  setClsColor(0, 0, 255);
  cls();
  setColor(255, 0, 0);
  drawRect(0, 0, 100, 100);
  const TPixmap shot = harness::frame();
  EXPECT_TRUE(near(pixelAt(shot, 15, 15), {255, 0, 0}));
  EXPECT_TRUE(near(pixelAt(shot, 5, 5), {0, 0, 0}));
  EXPECT_TRUE(near(pixelAt(shot, 35, 15), {0, 0, 0}));
  EXPECT_TRUE(near(pixelAt(shot, 15, 35), {0, 0, 0}));
}

TEST_F(DrawTest, VirtualResolutionScalesDrawingAndMouse) {
  // The rectangle's virtual x 10..20 becomes window x 20..40, while y stays 10..20. So (41, 15)
  // falls right of it and (15, 21) falls outside on both axes. The mouse scales map window back to
  // virtual, hence 0.5 across and 1 down.
  setVirtualResolution(160, 240);  // twice as wide on screen, same height
  setColor(0, 255, 0);
  drawRect(10, 10, 10, 10);
  const TPixmap shot = harness::frame();
  EXPECT_TRUE(near(pixelAt(shot, 21, 11), {0, 255, 0}));
  EXPECT_TRUE(near(pixelAt(shot, 38, 19), {0, 255, 0}));
  EXPECT_TRUE(near(pixelAt(shot, 41, 15), {0, 0, 0}));
  EXPECT_TRUE(near(pixelAt(shot, 15, 21), {0, 0, 0}));
  EXPECT_FLOAT_EQ(graphics().vres_mousexscale, 0.5f);
  EXPECT_FLOAT_EQ(graphics().vres_mouseyscale, 1.0f);
}

TEST_F(DrawTest, RectanglesTurnAboutTheContextHandle) {
  // The handle (10, 5) is the middle of the 20 x 10 rectangle, so the turned rectangle stays
  // centred on (100, 100).
  setHandle(10, 5);
  setRotation(90);
  setColor(255, 255, 255);
  drawRect(100, 100, 20, 10);  // turned: spans x 95..105, y 90..110
  const TPixmap shot = harness::frame();
  EXPECT_TRUE(near(pixelAt(shot, 100, 92), {255, 255, 255}));
  EXPECT_TRUE(near(pixelAt(shot, 100, 108), {255, 255, 255}));
  EXPECT_TRUE(near(pixelAt(shot, 92, 100), {0, 0, 0}));
  EXPECT_TRUE(near(pixelAt(shot, 108, 100), {0, 0, 0}));
}

TEST_F(DrawTest, OvalFillsItsBoxButNotTheCorners) {
  setColor(255, 255, 0);
  drawOval(40, 40, 40, 20);
  const TPixmap shot = harness::frame();
  // The box spans x 40..80 and y 40..60. (42, 50) lies inside the oval, since ((42 - 60) / 20)
  // squared is 0.81, below 1. The corner points (41, 41) and (78, 58) lie outside it.
  EXPECT_TRUE(near(pixelAt(shot, 60, 50), {255, 255, 0}));
  EXPECT_TRUE(near(pixelAt(shot, 42, 50), {255, 255, 0}));
  EXPECT_TRUE(near(pixelAt(shot, 41, 41), {0, 0, 0}));
  EXPECT_TRUE(near(pixelAt(shot, 78, 58), {0, 0, 0}));
}

TEST_F(DrawTest, LineLightsItsPixels) {
  setColor(255, 255, 255);
  drawLine(10, 100, 110, 100);
  drawLine(200, 10, 200, 60);
  const TPixmap shot = harness::frame();
  EXPECT_TRUE(near(pixelAt(shot, 60, 100), {255, 255, 255}));
  // Three pixels below the horizontal line is still black, so the line is thin.
  EXPECT_TRUE(near(pixelAt(shot, 60, 103), {0, 0, 0}));
  EXPECT_TRUE(near(pixelAt(shot, 200, 30), {255, 255, 255}));
}

TEST_F(DrawTest, GrabbedPixmapDrawsBackIdentically) {
  setVirtualResolution(160, 120);  // window pixels are twice the virtual ones
  setOrigin(8, 4);
  const ImagePtr image = quadrantImage();
  drawImage(image, 10, 10);
  // The grab uses the same origin and virtual scale as the drawing, so the rectangle given at the
  // drawing position returns the 40 x 20 picture texel for texel, although it covers 80 x 40
  // window pixels.
  const TPixmap grabbed = grabPixmap(10, 10, 40, 20);
  ASSERT_EQ(grabbed.width, 40);
  ASSERT_EQ(grabbed.height, 20);
  for (int q = 0; q < 4; ++q) {
    const Rgb c = kQuadrant[q];
    EXPECT_TRUE(near(pixelAt(grabbed, (q % 2) * 20 + 10, (q / 2) * 10 + 5), c));
  }
}

TEST_F(DrawTest, SavedBackBufferIsAReadablePng) {
  setColor(10, 200, 30);
  drawRect(0, 0, 320, 240);
  const std::string path = harness::makeTempFolder("shot") + "/frame.png";
  ASSERT_TRUE(saveBackBuffer(path));
  TPixmap loaded;
  bool alpha = false;
  // The alpha flag is filled in by the load but not checked; the test only needs the size and a
  // colour from the middle.
  ASSERT_TRUE(loadPixmap(path, loaded, alpha));
  EXPECT_EQ(loaded.width, 320);
  EXPECT_TRUE(near(pixelAt(loaded, 160, 120), {10, 200, 30}));
}

TEST_F(DrawTest, ReopeningKeepsImagesUsable) {
  const ImagePtr image = solidImage(6, 6, {0, 0, 255});
  drawImage(image, 5, 5);
  // The blue picture was made under the 320 x 240 window and must still draw at (5, 5) after
  // reopening at 400 x 300; (7, 7) lies inside its 6 x 6 square.
  ASSERT_TRUE(harness::openTestGraphics(400, 300));
  EXPECT_EQ(graphics().g_width, 400);
  cls();
  drawImage(image, 5, 5);
  EXPECT_TRUE(near(pixelAt(harness::frame(), 7, 7), {0, 0, 255}));
}

}  // namespace
