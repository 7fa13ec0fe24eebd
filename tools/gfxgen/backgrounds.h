// The table backgrounds' painting kit (backgrounds.cpp), shared with the twelve scenes
// (background_scenes.cpp). A scene is painted back to front on a 1024 x 768 picture: sky,
// far land, the stage's landmark near the horizon, the ground the cards lie on, the woods
// at its edges, then light. The middle, under the cards, is kept calm and mid-dark.
#pragma once

#include "canvas.h"
#include "paint.h"
#include "scenery.h"
#include "story.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace gfxgen::tablebg {

using story::Crown;
using story::Frame;

inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 768;
inline constexpr Frame kFrame{kWidth, kHeight};
// The backgrounds' own stream of numbers, apart from the other pictures' with the same seeds.
inline constexpr std::uint32_t kSalt = 7;

using Line = std::function<double(double)>;
using Draw = std::function<void(cairo_t*)>;

// A white shape on a full-size mask.
Canvas mask(const Draw& draw);

// The sky from the top down to `bottom`, through the stops.
void sky(cairo_t* cr, std::initializer_list<Stop> stops, double bottom);
// A sun or moon: a halo `reach` wide, then a disc of radius `disc` (none when 0).
void sun(cairo_t* cr, Pt at, double disc, Rgb core, Rgb halo, double reach, double strength);

// Lays a mask in a vertical gradient from `top` at y0 to `bottom` at y1.
void fill(cairo_t* cr, const Canvas& m, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
// The rim of a mask facing the light.
void rim(cairo_t* cr, const Canvas& m, Pt light, Rgb colour, double alpha, double reach = 2, int soften = 0);

// What stands along a ridge's crest.
enum class Crest { Bare, Firs, Crowns };
// Land under the line y(x), with small trees `tree` tall along its crest.
Canvas land(const Line& y, Crest crest, double tree, std::uint32_t seed);

// Short strokes of grass over a ground mask, fewer and fainter toward the middle where the
// cards lie; tip and root are the lit and shaded stroke colours.
void grass(cairo_t* cr, const Canvas& ground, double y0, double y1, Rgb tip, Rgb root, double alpha, int count,
           std::uint32_t seed);

// Calms the card area toward one tone.
void calm(cairo_t* cr, Rgb tone, double alpha);

// The woods at both edges of the table.
enum class Tree { Fir, Oak, Willow, Pine, Dead, Birch };
struct Woods {
    Tree kind;
    Rgb top, bottom;    // the body, from the crowns to the roots
    Rgb sheen;          // leaves turned to the light
    Rgb rim;            // the lit edge
    double rim_alpha;
    Rgb haze;           // the air the far trees fade into
    Pt light;
    double horizon;     // where the far trees stand
    double reach;       // how far the near crowns spread in from the edges
    std::uint32_t seed;
    bool far_trees = true;  // a rank of smaller trees off on the far ground
};
void edge_woods(cairo_t* cr, const Woods& w);

// Low mounds of undergrowth at both bottom corners, under the undo tab and the sword, on
// which the swaying bushes root.
void corner_banks(cairo_t* cr, Rgb top, Rgb bottom, Rgb rim_colour, Pt light, std::uint32_t seed);

// Water in the band below y_top: a gradient, a shimmer of lines, a glint under the light.
void water(cairo_t* cr, const Canvas& m, double y0, double y1, Rgb far, Rgb near, Rgb shine, double glint_x,
           std::uint32_t seed);

// A vignette, grain, and no colour darker than the table's mask colours allow.
void finish(const Canvas& canvas, cairo_t* cr, double vignette, std::uint32_t seed);

// The scenes, one per quest stage (background_scenes.cpp).
void paint_stage(const Canvas& canvas, int stage);

}  // namespace gfxgen::tablebg
