// Painting scenes by masks, shared by the title landscape and the story: a shape is drawn
// white on its own canvas, then laid onto the picture in a colour or gradient, blurred into
// mist or glow, or rimmed on the side that faces the light.
#pragma once

#include "canvas.h"
#include "paint.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace gfxgen {

struct Pt {
    double x, y;
};

// Three box passes each way over all four channels: close to a Gaussian of about `radius`.
void blur(const Canvas& canvas, int radius);

// The lit edge of a shape: the pixels of `shape` whose neighbour `reach` pixels further
// toward the light (lx, ly) lies outside it. A white mask of the same size.
Canvas rim_toward(const Canvas& shape, double lx, double ly, double reach);

// Paints the source set on cr through the alpha of `mask`, scaled by alpha.
void lay(cairo_t* cr, const Canvas& mask, double alpha = 1.0);
void lay(cairo_t* cr, const Canvas& mask, const Pattern& pattern, double alpha = 1.0);
void lay(cairo_t* cr, const Canvas& mask, Rgb colour, double alpha = 1.0);

// A white shape drawn by `draw` (which fills its own paths) on a w x h canvas.
Canvas silhouette(const std::function<void(cairo_t*)>& draw, int w = 1024, int h = 768);

// A faint grain so wide gradients do not band in a JPEG; salt picks the picture's numbers.
void grain(const Canvas& canvas, double amount, std::uint32_t seed, std::uint32_t salt);

// A smooth curve through the points (Catmull-Rom as Bezier pieces), continuing the path
// when start is false.
void smooth_through(cairo_t* cr, const std::vector<Pt>& pts, bool start = true);

Pt bezier(Pt a, Pt b, Pt c, Pt d, double t);

// Fills a limb along a Bezier, w0 wide at its root and w1 at its tip.
void limb(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, double w0, double w1);

}  // namespace gfxgen
