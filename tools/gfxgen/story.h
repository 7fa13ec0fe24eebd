// The story's painting kit, shared by story.cpp (the kit itself and the skip button) and
// story_scenes.cpp (the pictures of every part).
//
// A part of the story is a stack of layers that glide and zoom until they all come to rest
// centred on the screen at scale 1 when the part ends. So every layer is painted in scene
// coordinates: the 1024 x 768 screen as it looks at that last moment, whatever the size of
// the layer's own picture (which is centred on the screen's centre, and bigger than the
// screen where the layer must keep covering it while it moves).
#pragma once

#include "canvas.h"
#include "dice.h"
#include "paint.h"
#include "scenery.h"

#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace gfxgen::story {

constexpr double kPi = std::numbers::pi;
// The story pictures' own stream of numbers.
constexpr std::uint32_t kSalt = 41;

using Draw = std::function<void(cairo_t*)>;

// A layer's picture: its size, and where scene (0, 0) falls in it.
struct Frame {
    int w, h;
    double ox() const { return w / 2.0 - 512; }
    double oy() const { return h / 2.0 - 384; }
};

// Opaque backdrops are JPEGs (Rgb); cut-out layers keep their alpha.
Canvas make(const Frame& f, PngKind kind);
// A white shape drawn in scene coordinates on a mask the size of the layer.
Canvas shape(const Frame& f, const Draw& draw);
// A pattern written in scene coordinates, for lay() on the layer's picture.
Pattern at(const Frame& f, Pattern p);
// Lays a colour or a pattern (in scene coordinates, from at()) through a mask, wherever the
// drawing origin stands.
void put(cairo_t* cr, const Canvas& mask, const Pattern& pattern, double alpha = 1.0);
void put(cairo_t* cr, const Canvas& mask, Rgb colour, double alpha = 1.0);
// Lays the rim of `mask` facing the light at `light` (scene coordinates).
void rim(cairo_t* cr, const Frame& f, const Canvas& mask, Pt light, double reach, Rgb colour, double alpha, int soften = 0);
// Paints what `draw` paints (in scene coordinates) only inside the mask's shape.
void inside(cairo_t* cr, const Frame& f, const Canvas& mask, const std::function<void()>& draw);
// Draws straight onto the layer in scene coordinates while it lives.
class OnScene {
public:
    OnScene(cairo_t* cr, const Frame& f);
    ~OnScene();
    OnScene(const OnScene&) = delete;
    OnScene& operator=(const OnScene&) = delete;

private:
    cairo_t* cr_;
};

// Shapes and washes -----------------------------------------------------------------------

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A soft round pool of colour fading to nothing at its rim.
void pool(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha);
// A warm light: a bright core in a wide falling-off halo.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb core, Rgb halo, double alpha);
// A rolling line: a few sines with fixed phases.
double rolling(double x, double base, double height, std::uint32_t seed);
// Points of a smooth curve through `pts`, about `step` apart.
std::vector<Pt> spline(const std::vector<Pt>& pts, double step);
// A closed ground shape under the line y(x) from x0 to x1, down to `bottom`.
void ground_path(cairo_t* cr, const std::function<double(double)>& y, double x0, double x1, double bottom);
// A closed band between the lines top(x) and bottom(x) from x0 to x1.
void band_path(cairo_t* cr, const std::function<double(double)>& top, const std::function<double(double)>& bottom,
               double x0, double x1);

// Sky and weather ---------------------------------------------------------------------------

// A bank of cloud: puffs along a flat base.
struct Cloud {
    double cx, cy, width, height;
    std::uint32_t seed;
};
// Clouds lit from `light`: body from top to base colour, a bright rim toward the light.
void clouds(cairo_t* cr, const Frame& f, const std::vector<Cloud>& banks, Rgb top, Rgb base, Rgb lit, Pt light,
            double alpha);
// Soft bands of mist lying across x0..x1 at y.
void mist(cairo_t* cr, const Frame& f, double x0, double x1, double y, double thickness, Rgb colour, double alpha,
          std::uint32_t seed);
// Faint stars over the sky above `below`.
void stars(cairo_t* cr, double x0, double x1, double below, int count, double alpha, std::uint32_t seed);
// Light falling in shafts from `from`, spreading between the angles a0..a1.
void rays(cairo_t* cr, Pt from, double a0, double a1, int count, double length, Rgb colour, double alpha);
// Floating motes of light in a box.
void motes(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Rgb colour, double alpha,
           std::uint32_t seed);

// Plants --------------------------------------------------------------------------------------

// A small fir of drooping tiers (a mask shape).
void fir(cairo_t* m, double x, double ground, double height);
// A round crown of leaves: a solid heart and leaves at its rim (a mask shape).
void crown(cairo_t* m, double x, double y, double rx, double ry, double leaf, std::uint32_t seed);
// Lighter leaves over a crown on the side toward the light.
void crown_sheen(cairo_t* cr, double x, double y, double rx, double ry, double leaf, Pt light, Rgb colour,
                 double alpha, std::uint32_t seed);
// A broadleaf tree: trunk and boughs, then crowns (a mask shape); returns nothing, the crowns
// it used are appended to `crowns` (x, y, rx, ry) for a sheen.
struct Crown {
    double x, y, rx, ry, leaf;
    std::uint32_t seed;
};
void broadleaf(cairo_t* m, double x, double ground, double height, std::uint32_t seed, std::vector<Crown>* crowns);
// A fern: an arching stem with paired leaflets, from its root at (x, ground).
void fern(cairo_t* m, double x, double ground, double height, double lean, std::uint32_t seed);
// A tuft of grass blades.
void grass_tuft(cairo_t* m, double x, double ground, double height, std::uint32_t seed);
// A flower: petals round a heart.
void flower(cairo_t* cr, double x, double y, double r, int petals, Rgb petal, Rgb heart, double turn);

// Buildings -----------------------------------------------------------------------------------

// A cottage standing on `ground`, centred on x.
struct Cottage {
    double x, ground, w, wall, roof;
    bool flip;  // chimney on the other side
};
void cottage_shape(cairo_t* m, const Cottage& c);
// Walls, timber, roof and chimney; windows lit when `lit` (0..1).
void cottage(cairo_t* cr, const Cottage& c, Rgb wall, Rgb wall_shade, Rgb roof, Rgb roof_light, bool light_left,
             double lit);

// People ------------------------------------------------------------------------------------

// The young traveller, in a hooded cloak: walking toward +x (side), seen from behind, or seated
// at a table facing +x. `h` is the standing height; (x, ground) the feet.
enum class Pose { Walking, Back, Seated, Armchair, Raised };
void traveller(cairo_t* m, Pose pose, double x, double ground, double h);
// Where the traveller's lantern hangs (walking and from behind), for its glow.
Pt lantern_at(Pose pose, double x, double ground, double h);
// A lantern body with its glass lit.
void lantern(cairo_t* cr, double x, double y, double size, double lit);
// A villager: a plain figure, skirted or in a tunic, arms out when dancing.
void villager(cairo_t* m, double x, double ground, double h, bool skirt, double arms, bool mirror);

// Cards -------------------------------------------------------------------------------------

// Paints a card's picture centred on (cx, cy), scaled and turned, with a soft shadow.
void card_at(cairo_t* cr, const Canvas& card, double cx, double cy, double scale, double angle, double shadow);

// Runes -------------------------------------------------------------------------------------

// A stage rune drawn in light: a wide soft halo, a golden stroke, a white-hot core.
void glowing_rune(cairo_t* cr, int index, double cx, double cy, double half, double strength);

// Finishing ---------------------------------------------------------------------------------

// A vignette over the part of the backdrop the screen shows at the end.
void finish(const Canvas& canvas, cairo_t* cr, const Frame& f, double vignette_strength, std::uint32_t seed);

}  // namespace gfxgen::story
