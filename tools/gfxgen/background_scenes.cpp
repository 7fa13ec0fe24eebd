// The twelve table backgrounds, one for each stage of the quest: the places of the quest
// map's vignettes painted large, from a spring morning at the Mossy Gate through amber
// evening, misty fells and the lantern-lit marsh to the golden Heartwood.
#include "backgrounds.h"

#include "dice.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

namespace gfxgen::tablebg {

using namespace palette;
using story::ellipse;
using story::glow;
using story::pool;
using story::rolling;

namespace {

// Paints the twelve table backgrounds with cairo, one painter per quest stage, chosen by
// `paint_stage` from a 1-based stage number. Each painter lays its picture back to front on the
// canvas's context: sky, sun and clouds, far land, mist, the middle ground, the scene's own
// landmark, then the shared foreground of edge woods, corner banks, floating motes and `finish`.
// Every layer paints over what came before, so the order of calls sets what covers what. Land,
// water and foliage are first built as `Canvas` masks and then reused by `fill`, `story::inside`
// and `rim`. Each mask must therefore exist before the layers that clip to it or light its edge.
// All scatter comes from `Dice` seeded with fixed numbers or positions, so a given stage paints
// the same picture on every run.
constexpr double kPi = std::numbers::pi;

// Shared pieces ------------------------------------------------------------------------------

// A mossy stone arch standing on `ground`, its opening `span` wide.
void stone_arch(cairo_t* cr, double cx, double ground, double span, double pier, double block, Rgb light, Rgb dark,
                Rgb moss, std::uint32_t seed) {
    // One random stream serves the pier stones, ring stones, moss and ivy in that order. Adding,
    // removing or reordering any draw shifts every later stone, pool and leaf of this arch.
    Dice dice(seed, kSalt);
    // The ring's inner radius is `half`, so the opening is exactly `span` wide, and the pier
    // stones line up against it.
    const double half = span / 2;
    // Draws one dressed stone. Its corner radius is a quarter of its shorter side. It is filled
    // with a diagonal gradient from a slightly whitened to a darkened random tint between `light`
    // and `dark`. `cairo_fill_preserve` keeps the path so the outline stroke can follow the same
    // shape.
    auto stone = [&](double x0, double y0, double w, double h) {
        rounded_rect(cr, x0, y0, w, h, std::min(w, h) * 0.25);
        const Rgb c = mix(light, dark, dice(0.0, 0.35));
        cairo_set_source(cr, linear(x0, y0, x0 + w * 0.7, y0 + h, {{0.0, mix(c, white, 0.1)}, {1.0, mix(c, dark, 0.55)}}).get());
        cairo_fill_preserve(cr);
        set_colour(cr, mix(dark, black, 0.45), 0.6);
        cairo_set_line_width(cr, std::max(0.8, block * 0.05));
        cairo_stroke(cr);
    };
    // Counts the pier courses that fit `pier` at 0.8 block per course, truncating. For the Mossy
    // Gate (pier 104, block 21) that is 104 / 16.8 = 6.19, so 6 courses. A pier shorter than 0.8
    // block gives no courses, and the ring then springs straight from `ground`.
    const int courses = static_cast<int>(pier / (block * 0.8));
    for (int i = 0; i < courses; ++i) {
        // Courses step 0.8 block, but each stone is only 0.78 block tall, which leaves a thin
        // joint between courses.
        const double y = ground - (i + 1) * block * 0.8;
        // The left stone's right face sits at `cx - half` and the right stone's left face at `cx +
        // half`, so the piers frame the opening; the ±1 px jitter keeps them from looking ruled.
        stone(cx - half - block + dice(-1, 1), y, block, block * 0.78);
        stone(cx + half + dice(-1, 1), y, block, block * 0.78);
    }
    // The spring line is the top of the piers and the centre of the ring's arcs. With 6 courses of
    // 16.8 on ground 342 it lands at 342 - 100.8 = 241.2.
    const double spring = ground - courses * block * 0.8;
    // The nine ring stones split the half turn from π to 2π. In cairo's y-down space that is the
    // upper semicircle. Each wedge is π/9 wide.
    const int pieces = 9;
    for (int i = 0; i < pieces; ++i) {
        // Trimming 0.012 rad off each end of a wedge leaves a dark gap between neighbouring ring
        // stones.
        const double a0 = kPi + i * kPi / pieces + 0.012;
        const double a1 = kPi + (i + 1) * kPi / pieces - 0.012;
        cairo_new_path(cr);
        // The outer arc runs forward and the inner arc backward, so the two join into one closed
        // wedge. Only stone 4 (pieces / 2 with integer division), the middle one, reaches 0.2
        // block further out as the keystone.
        cairo_arc(cr, cx, spring, half + block + (i == pieces / 2 ? block * 0.2 : 0), a0, a1);
        cairo_arc_negative(cr, cx, spring, half, a1, a0);
        cairo_close_path(cr);
        const Rgb c = mix(light, dark, dice(0.0, 0.3));
        // A radial gradient from the opening's edge to the ring's outer edge darkens each stone
        // toward the opening and lightens it outward.
        cairo_set_source(cr, radial(cx, spring, half, half + block, {{0.0, mix(c, dark, 0.4)}, {1.0, mix(c, white, 0.08)}}).get());
        cairo_fill_preserve(cr);
        set_colour(cr, mix(dark, black, 0.45), 0.6);
        cairo_set_line_width(cr, std::max(0.8, block * 0.05));
        cairo_stroke(cr);
    }
    // Moss on the ring's crown, ivy down the piers.
    for (int i = 0; i < 50; ++i) {
        // Angles cover 8% to 92% of the upper half, so moss keeps off the ring's feet. Radii from
        // 0.7 to 1.1 block beyond the opening put it on the ring and just outside it.
        const double a = kPi + dice(0.08, 0.92) * kPi;
        const double r = half + block * dice(0.7, 1.1);
        pool(cr, cx + std::cos(a) * r, spring + std::sin(a) * r, block * 0.4, block * 0.22, moss, 0.55);
    }
    for (int k = 0; k < 4; ++k) {
        // Even strands hang on the left pier and odd ones on the right, two per pier.
        const double side = k % 2 == 0 ? -1 : 1;
        double x = cx + side * (half + block * dice(0.2, 0.8));
        // Each strand hangs 40% to 90% of the pier's height. Leaves are set every 0.3 block from
        // just above the spring line, and each step drifts the strand sideways by up to 0.15
        // block.
        const double len = pier * dice(0.4, 0.9);
        for (double t = 0; t < len; t += block * 0.3) {
            x += dice(-0.15, 0.15) * block;
            // An angle of π/2 points the leaf downward in y-down space; ±1.2 rad lets the leaves
            // splay.
            leaf(cr, x, spring - block * 0.4 + t, block * dice(0.35, 0.5), block * 0.22, kPi / 2 + dice(-1.2, 1.2),
                 mix(moss, white, dice(0, 0.2)), mix(moss, black, 0.4), 0.9);
        }
    }
}

// A worn path from the foot of the picture to `to`, its edges soft, under the light `lit`.
void path(cairo_t* cr, const std::vector<Pt>& way, double near_half, double far_half, Rgb far, Rgb near, double alpha) {
    // The way points run from the near foot to the far end. After smoothing, the first point gives
    // the near y and the last gives the far y.
    const std::vector<Pt> pts = story::spline(way, 5);
    const double y_far = pts.back().y;
    const double y_near = pts.front().y;
    // The half width follows y linearly from `far_half` at the far end to `near_half` at the near
    // end, clamped beyond both. For the Mossy Gate (far 340, near 790, 8 to 80) a point at y 565
    // is halfway and gets 8 + 72 × 0.5 = 44.
    auto half = [&](double y) { return far_half + (near_half - far_half) * std::clamp((y - y_far) / (y_near - y_far), 0.0, 1.0); };
    // The mask is one ribbon: the left edge traced from near to far, then the right edge traced
    // back from far to near, closed into a polygon.
    Canvas m = mask([&](cairo_t* c) {
        std::vector<Pt> left, right;
        for (const Pt& p : pts) {
            left.push_back({p.x - half(p.y), p.y});
            right.push_back({p.x + half(p.y), p.y});
        }
        cairo_move_to(c, left[0].x, left[0].y);
        for (const Pt& p : left) cairo_line_to(c, p.x, p.y);
        for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(c, it->x, it->y);
        cairo_close_path(c);
        cairo_fill(c);
    });
    // Blurring the mask softens the path's edges into the grass before it is coloured.
    blur(m, 3);
    // The ribbon is coloured from `far` at the far end to `near` at the foot, so the colour
    // follows the same y range the width uses.
    fill(cr, m, y_far, y_near, far, near, alpha);
}

// Standing stones: a tall rough slab with a chipped top, its face toward the light lit,
// lichen and a crack or two.
void standing_stone(cairo_t* cr, double x, double ground, double h, double lean, Pt light, Rgb lit, Rgb body, Rgb shade) {
    // The seed comes from the stone's position and height, so stones in one scene differ from each
    // other yet repeat from run to run.
    Dice dice(seedAt(x * 5 + h), kSalt);
    // The stone's width is about a third of its height.
    const double w = h * 0.34;
    // Nine points run from the bottom-left corner up over the top and down to the bottom-right.
    // The base points sit 4 px below `ground` so the stone looks sunk in the turf. `lean` shifts
    // the upper points more than the lower ones, and the random heights of the three top points
    // make the chipped crown.
    std::vector<Pt> outline = {{x - w * 0.5, ground + 4},
                               {x - w * dice(0.5, 0.58), ground - h * 0.35},
                               {x - w * dice(0.38, 0.48) + lean * 0.7, ground - h * 0.8},
                               {x - w * 0.2 + lean, ground - h * dice(0.95, 1.0)},
                               {x + w * 0.12 + lean, ground - h * dice(0.86, 0.94)},
                               {x + w * 0.32 + lean, ground - h * dice(0.9, 0.97)},
                               {x + w * dice(0.42, 0.5) + lean * 0.6, ground - h * 0.7},
                               {x + w * dice(0.48, 0.56), ground - h * 0.3},
                               {x + w * 0.52, ground + 4}};
    // This lambda rebuilds the outline because each `cairo_fill` and `cairo_clip` consumes the
    // current path. Inside this function it hides the free function `path`.
    auto path = [&](cairo_t* c) {
        cairo_move_to(c, outline[0].x, outline[0].y);
        for (const Pt& p : outline) cairo_line_to(c, p.x, p.y);
        cairo_close_path(c);
    };
    // The shadow is pushed away from the light by 8% of the stone's horizontal distance from it.
    // For a stone at x 130 with the light at 330 that is -16 px, so the shadow falls left.
    pool(cr, x + (x - light.x) * 0.08, ground + 2, w * 1.3, w * 0.22, hex(0x10140e), 0.6);
    // Picks the side stops of the horizontal gradient. With the light to the left, the left edge
    // is lit and fades into `body`. Otherwise the left edge is in `shade` and the right edge takes
    // a little light.
    const bool lit_left = light.x < x;
    path(cr);
    cairo_set_source(cr, linear(x - w * 0.6, 0, x + w * 0.6, 0,
                                {{0.0, lit_left ? lit : shade}, {0.3, lit_left ? mix(lit, body, 0.6) : body}, {0.7, body},
                                 {1.0, lit_left ? body : mix(lit, body, 0.2)}}).get());
    cairo_fill(cr);
    path(cr);
    // A second pass over the same outline adds a faint white at the top that fades out and then
    // darkens toward the base.
    cairo_set_source(cr, linear(0, ground - h, 0, ground, {{0.0, white, 0.06}, {0.6, black, 0.0}, {1.0, black, 0.4}}).get());
    cairo_fill(cr);
    // The clip keeps lichen and cracks within the stone's outline. `cairo_restore` drops the clip
    // so later drawing is not cut to the stone.
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    // Lichen and cracks.
    for (int i = 0; i < 7; ++i) {
        // Seven lichen patches sit between 10% and 85% of the stone's height, within ±0.4 of its
        // width from the centre.
        pool(cr, x + dice(-0.4, 0.4) * w, ground - h * dice(0.1, 0.85), w * dice(0.08, 0.18), w * dice(0.05, 0.1), hex(0x9aa070), 0.45);
    }
    // Each of the two cracks is four segments. Every segment goes 6% of the height downward and
    // wanders up to 8% of the width sideways.
    for (int i = 0; i < 2; ++i) {
        double cx = x + dice(-0.3, 0.3) * w;
        double cy = ground - h * dice(0.4, 0.9);
        cairo_move_to(cr, cx, cy);
        for (int k = 0; k < 4; ++k) {
            cx += dice(-0.08, 0.08) * w;
            cy += h * 0.06;
            cairo_line_to(cr, cx, cy);
        }
        set_colour(cr, mix(shade, black, 0.4), 0.6);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A broken column, lit on one side, a band of shade where its drum joins.
void column(cairo_t* cr, double x, double ground, double h, double w, double broken, Pt light, Rgb lit, Rgb body, Rgb shade) {
    // The side lit by the light is judged only by whether `light.x` lies left of the column's
    // centre.
    const bool lit_left = light.x < x;
    // The outline has straight sides and a broken top. The left corner stands `broken` above the
    // shaft height, a notch dips 0.4 × `broken` below it near the middle, and the right corner
    // stands half as high as the left.
    cairo_move_to(cr, x - w / 2, ground);
    cairo_line_to(cr, x - w / 2, ground - h);
    cairo_line_to(cr, x - w * 0.15, ground - h - broken);
    cairo_line_to(cr, x + w * 0.15, ground - h + broken * 0.4);
    cairo_line_to(cr, x + w / 2, ground - h - broken * 0.5);
    cairo_line_to(cr, x + w / 2, ground);
    cairo_close_path(cr);
    // Unlike `standing_stone`, both edges switch with the light: the lit side takes `lit` and the
    // far side takes `shade`.
    cairo_set_source(cr, linear(x - w / 2, 0, x + w / 2, 0,
                                {{0.0, lit_left ? lit : shade}, {0.3, lit_left ? mix(lit, body, 0.5) : body}, {0.7, body}, {1.0, lit_left ? shade : lit}}).get());
    cairo_fill(cr);
    set_colour(cr, shade, 0.5);
    cairo_set_line_width(cr, 1.2);
    // Drum joints are spaced 1.6 widths apart upward from the ground and stop below the top. For w
    // 38 and h 210 the step is 60.8, giving joints at 60.8, 121.6 and 182.4 above ground.
    for (double y = ground - w * 1.6; y > ground - h; y -= w * 1.6) {
        cairo_move_to(cr, x - w / 2, y);
        cairo_line_to(cr, x + w / 2, y);
    }
    // Flutes.
    for (double f = -0.3; f <= 0.31; f += 0.2) {
        cairo_move_to(cr, x + f * w, ground - 4);
        cairo_line_to(cr, x + f * w, ground - h + 4);
    }
    // One stroke draws every joint and flute queued above, in the shade colour set before the
    // loop.
    cairo_stroke(cr);
    // The plinth is 1.4 widths wide and straddles the ground line at the column's foot.
    rounded_rect(cr, x - w * 0.7, ground - w * 0.4, w * 1.4, w * 0.45, 2);
    set_colour(cr, mix(body, shade, 0.4));
    cairo_fill(cr);
}

// Ivy leaves scattered over a box.
void ivy(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Rgb colour, std::uint32_t seed) {
    // The same seed gives the same scatter. Leaves are placed uniformly in the box with random
    // size, angle and whitening, so `count` sets the density.
    Dice dice(seed, kSalt);
    for (int i = 0; i < count; ++i) {
        leaf(cr, dice(x0, x1), dice(y0, y1), dice(7, 13), dice(4, 6), dice(0, 2 * kPi), mix(colour, white, dice(0, 0.25)),
             mix(colour, black, 0.45), 0.9);
    }
}

// A warm hanging light: its glow, and its glass.
void lantern_light(cairo_t* cr, double x, double y, double size, double strength) {
    // The glow reaches nine times the lantern's size, and `strength` scales only the glow's
    // opacity, not the lantern drawn over it.
    glow(cr, x, y, size * 9, hex(0xfff0b8), hex(0xf0a040), 0.55 * strength);
    story::lantern(cr, x, y, size, 1.0);
}

// A floating marsh light, and its wavering reflection when there is water below it.
void wisp(cairo_t* cr, double x, double y, double r, double water_y, Rgb colour) {
    // The halo spans eight radii and the bright core 0.6 of one radius; the halo's inner colour is
    // the wisp's colour mixed halfway toward a pale tint.
    glow(cr, x, y, r * 8, mix(colour, hex(0xfff4d0), 0.5), colour, 0.75);
    cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
    set_colour(cr, hex(0xfff6dc));
    cairo_fill(cr);
    // A reflection is drawn only for a positive water line lying below the wisp. Passing 0, or a
    // line above the wisp, gives no reflection.
    if (water_y > 0 && water_y > y) {
        // A smear of light down the still water, broken into a few ripples.
        const double ry = water_y + (water_y - y) * 0.6;
        pool(cr, x, ry, r * 2.2, r * 6, colour, 0.35);
        // Seeding from the position gives each wisp its own ripple pattern, the same on every run.
        Dice dice(seedAt(x * 3 + y), kSalt);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Four ripple strokes start 3 radii above the reflection's centre and are spaced 2 radii
        // apart. Each is 15% narrower and 0.1 fainter than the one before, fading from 0.5 to 0.2
        // opacity.
        for (int i = 0; i < 4; ++i) {
            const double yy = ry - r * 3 + i * r * 2 + dice(-1, 1);
            const double half = r * dice(0.8, 1.8) * (1 - i * 0.15);
            cairo_move_to(cr, x - half + dice(-2, 2), yy);
            cairo_line_to(cr, x + half + dice(-2, 2), yy);
            set_colour(cr, mix(colour, hex(0xfff4d0), 0.4), 0.5 - i * 0.1);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    }
}

// A range of peaks along `base`: each a jagged triangle with its sunlit face and a snow cap.
void peaks(cairo_t* cr, double base, double height, double x0, double x1, double step, Pt light, Rgb lit, Rgb body, Rgb shade,
           Rgb snow, double snow_line, std::uint32_t seed) {
    // The tops are drawn first from this stream and the saddles later inside the mask lambda.
    // Changing the number of tops therefore also moves every saddle.
    Dice dice(seed, kSalt);
    std::vector<Pt> tops;
    // Tops are spaced 0.7 to 1.3 `step` apart from `x0` until `x1`. Each rises between 55% and
    // 100% of `height` above `base`.
    for (double x = x0; x < x1; x += step * dice(0.7, 1.3)) tops.push_back({x, base - height * dice(0.55, 1.0)});
    // The range outline starts and ends 200 px below `base`, one step beyond each end, so its foot
    // is never open. Between neighbouring tops it dips to a saddle near their midpoint, 20% to 40%
    // of `height` below the lower of the two tops.
    const Canvas range = mask([&](cairo_t* m) {
        cairo_move_to(m, x0 - step, base + 200);
        for (std::size_t i = 0; i < tops.size(); ++i) {
            const Pt t = tops[i];
            if (i > 0) {
                const Pt p = tops[i - 1];
                cairo_line_to(m, (p.x + t.x) / 2 + dice(-10, 10), std::max(p.y, t.y) + height * dice(0.2, 0.4));
            }
            cairo_line_to(m, t.x, t.y);
        }
        cairo_line_to(m, x1 + step, base + 200);
        cairo_close_path(m);
        cairo_fill(m);
    });
    // The range is coloured from `body` at the highest possible top down to `shade` 60 px below
    // the base.
    fill(cr, range, base - height, base + 60, body, shade);
    // The faces toward the light, and snow above the line.
    story::inside(cr, kFrame, range, [&] {
        for (std::size_t i = 0; i < tops.size(); ++i) {
            const Pt t = tops[i];
            // `dir` points from each top toward the side the light is on, so the lit face slopes
            // down toward the light.
            const double dir = light.x < t.x ? -1.0 : 1.0;
            cairo_move_to(cr, t.x, t.y);
            // The lit face is a thin triangle from the top down to 60 px below the base, reaching
            // 0.9 of `height` sideways. Its gradient fades from 55% opacity at the top to none.
            cairo_line_to(cr, t.x + dir * height * 0.9, base + 60);
            cairo_line_to(cr, t.x + dir * height * 0.05, base + 60);
            cairo_close_path(cr);
            cairo_set_source(cr, linear(0, t.y, 0, base + 60, {{0.0, lit, 0.55}, {1.0, lit, 0.0}}).get());
            cairo_fill(cr);
            // The snow cap scales with how far the top stands above the base. A top 130 px up with
            // `snow_line` 0.3 gets a cap of 39. Caps of 4 px or less are skipped.
            const double cap = (base - t.y) * snow_line;
            if (cap > 4) {
                cairo_move_to(cr, t.x, t.y - 2);
                cairo_line_to(cr, t.x + cap * 0.8, t.y + cap);
                cairo_line_to(cr, t.x + cap * 0.3, t.y + cap * 0.8);
                cairo_line_to(cr, t.x, t.y + cap * 1.1);
                cairo_line_to(cr, t.x - cap * 0.35, t.y + cap * 0.75);
                cairo_line_to(cr, t.x - cap * 0.8, t.y + cap);
                cairo_close_path(cr);
                set_colour(cr, snow, 0.85);
                cairo_fill(cr);
            }
        }
    });
    // The rim uses a whitened snow colour, so the range's edges toward the light catch a pale
    // highlight.
    rim(cr, range, light, mix(snow, white, 0.3), 0.5, 1.5);
}

// A few birds far off, wings up in shallow vees.
void birds(cairo_t* cr, double x, double y, int count, double size, Rgb colour, std::uint32_t seed) {
    Dice dice(seed, kSalt);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // Birds scatter within ±6 sizes across and ±3 sizes up and down of the given point; each
        // gets its own size between 0.6 and 1.1.
        const double bx = x + dice(-1, 1) * size * 6;
        const double by = y + dice(-1, 1) * size * 3;
        const double s = size * dice(0.6, 1.1);
        const double lift = dice(0.3, 0.7);
        // Each bird is two curves meeting at the body point (bx, by). `lift` raises the wingtips
        // between 0.3 and 0.7 of the bird's size above it.
        cairo_move_to(cr, bx - s, by - s * lift);
        cairo_curve_to(cr, bx - s * 0.6, by - s * lift * 1.2, bx - s * 0.2, by - s * 0.3, bx, by);
        cairo_curve_to(cr, bx + s * 0.2, by - s * 0.3, bx + s * 0.6, by - s * lift * 1.2, bx + s, by - s * lift);
        set_colour(cr, colour, 0.7);
        // The stroke is never thinner than 1 px, so the smallest birds stay visible.
        cairo_set_line_width(cr, std::max(1.0, s * 0.18));
        cairo_stroke(cr);
    }
}

// Fireflies or motes: tiny lights with halos.
void lights(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Rgb colour, double alpha, std::uint32_t seed) {
    // Hands all arguments through unchanged to `story::motes`.
    story::motes(cr, x0, y0, x1, y1, count, colour, alpha, seed);
}

// The stages -----------------------------------------------------------------------------------

// 1: The Mossy Gate, a spring morning. A mossy arch on the rise ahead, the sun behind it,
// firs at both hands and a path through the meadow.
void mossy_gate(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The light point is shared by the sun, every rim and the edge woods. The arch stands at the
    // same x of 700, so the sun sits behind its opening.
    const Pt light{700, 215};
    sky(cr, {{0.0, hex(0x4f7690)}, {0.45, hex(0x98b8b4)}, {0.8, hex(0xe6e2b4)}, {1.0, hex(0xf6e8bc)}}, 330);
    // Until `stone_arch`, everything is drawn behind the arch, so the far ridge and mist sit
    // beyond it.
    sun(cr, light, 0, hex(0xfff6d8), hex(0xffe2a0), 520, 0.85);
    story::clouds(cr, kFrame, {{180, 160, 300, 24, 11}, {560, 110, 260, 18, 12}, {900, 150, 300, 22, 13}}, hex(0xeef0e0),
                  hex(0x98aab0), hex(0xfff4d0), light, 0.75);
    const auto far_y = [](double x) { return rolling(x, 305, 12, 101); };
    const Canvas far = land(far_y, Crest::Firs, 34, 102);
    fill(cr, far, 260, 360, hex(0x8ea892), hex(0x6e8c70));
    rim(cr, far, light, hex(0xfff2c8), 0.6);
    story::mist(cr, kFrame, -100, 1124, 316, 16, hex(0xf4ecd0), 0.4, 103);
    // This pool of light is drawn before the arch, so the arch's stones stand dark against the
    // glow in its opening.
    pool(cr, 700, 290, 150, 110, hex(0xfff0c0), 0.6);
    // Opening 84, pier 104, block 21: six courses, spring line at 241.2, and a ring whose keystone
    // peaks near y 138.
    stone_arch(cr, 700, 342, 84, 104, 21, hex(0xb8b49a), hex(0x5a6048), hex(0x7ea04a), 104);
    // The meadow's line gets an extra downward offset left of x 560, reaching 560 × 0.03 = 16.8 px
    // at the left edge. The ground therefore sinks a little toward the left.
    const auto mid_y = [](double x) { return rolling(x, 346, 9, 105) + std::max(0.0, 560 - x) * 0.03; };
    const Canvas mid = land(mid_y, Crest::Bare, 0, 0);
    fill(cr, mid, 330, 768, hex(0x6a8a50), hex(0x243c24));
    grass(cr, mid, 350, 768, hex(0xd8e0a0), hex(0x22381e), 0.5, 2600, 106);
    // The path starts below the picture's foot and ends at (700, 340), just at the arch's base. It
    // narrows from a half width of 80 at the foot to 8 at the gate.
    path(cr, {{300, 790}, {380, 660}, {520, 520}, {640, 410}, {700, 340}}, 80, 8, hex(0xc8c09a), hex(0x6a6446), 0.5);
    // The sunlit patch is limited to the meadow mask, so it cannot spill onto the sky or the arch.
    story::inside(cr, kFrame, mid, [&] { pool(cr, 660, 400, 420, 90, hex(0xfff0c0), 0.18); });
    rim(cr, mid, light, hex(0xfff2c8), 0.5);
    calm(cr, hex(0x3a5236), 0.46);
    // The edge woods and corner banks are painted after the meadow and path, so they frame the
    // scene in front of both.
    edge_woods(cr, {Tree::Fir, hex(0x2e4a3e), hex(0x17281e), hex(0x5e8a62), hex(0xfff0c0), 0.6, hex(0x9ab0a0), light, 352, 240, 107});
    corner_banks(cr, hex(0x3a5a32), hex(0x16261a), hex(0xe8f0b0), light, 108);
    // The motes hang in a box around the arch and its light.
    lights(cr, 600, 260, 800, 380, 18, hex(0xfff0b0), 0.8, 109);
    finish(canvas, cr, 0.5, 110);
}

// 2: Fernwood Path: deep in the wood, tall trunks fading into green light, ferns along a
// path that runs away into the brightness.
void fernwood(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // High in the picture, the light feeds the shafts through the trunks and the rim light on the
    // ferns.
    const Pt light{520, 120};
    sky(cr, {{0.0, hex(0x728e60)}, {0.5, hex(0xb2c088)}, {1.0, hex(0xa6b67a)}}, 420);
    sun(cr, light, 0, hex(0xfffae0), hex(0xe8f0a8), 600, 0.65);
    // Ranks of trunks, paler and thinner with distance, mist between them.
    const double ranks[][4] = {{0.22, 16, 34, 201}, {0.45, 26, 60, 202}, {0.7, 40, 90, 203}};
    for (const auto& r : ranks) {
        const double depth = r[0];
        const Canvas trunks = mask([&](cairo_t* m) {
            Dice dice(static_cast<std::uint32_t>(r[3]), kSalt);
            // The next trunk lies between 1 and 2.4 times the rank's minimum spacing away, so
            // nearer ranks are both wider and sparser.
            for (double x = dice(-20, 40); x < kWidth + 20; x += dice(r[2], r[2] * 2.4)) {
                // Trunks are skipped near x 512 to keep the glade open where the path runs. The
                // clear half width grows with depth: 60 + 0.45 × 60 = 87 px for the middle rank.
                if (std::abs(x - 512) < 60 + depth * 60) continue;
                const double w = dice(r[1] * 0.7, r[1] * 1.2);
                // Nearer ranks stand lower on the floor, so they read as closer.
                const double foot = 380 + depth * 30;
                // Each trunk runs from just below its foot to 20 px above the picture's top, so
                // none ends in mid-air.
                limb(m, {x, foot + 8}, {x - w * 0.1, 300}, {x + w * 0.1, 150}, {x, -20}, w * 1.25, w);
            }
        });
        // Colours darken with depth, so the far rank is palest and each rank sinks into the green
        // haze behind it.
        const Rgb near = mix(hex(0xb4c49a), hex(0x3a4a32), depth);
        fill(cr, trunks, 0, 420, mix(near, hex(0xc8d4a0), 0.25), near);
        rim(cr, trunks, light, hex(0xf4f4c0), 0.5 * depth, 3, 1);
        // Each rank gets its own mist band at its foot. Its seed is the rank's seed plus 10, so it
        // does not repeat the trunk scatter.
        story::mist(cr, kFrame, -100, 1124, 330 + depth * 40, 40, hex(0xd8e4b0), 0.4, static_cast<std::uint32_t>(r[3]) + 10);
    }
    // The shafts are drawn over all three ranks and their mist, before the canopy covers the top.
    story::rays(cr, light, kPi * 0.3, kPi * 0.7, 7, 700, hex(0xfaf8d0), 0.12);
    // The canopy overhead.
    const Canvas canopy = mask([&](cairo_t* m) {
        Dice dice(204, kSalt);
        for (double x = -40; x < kWidth + 40; x += dice(40, 80)) {
            // Crowns sit between 40 above and 30 below the top edge, plus a drop that grows with
            // the square of the distance from the centre, up to 60 at the edges. The canopy
            // therefore hangs lowest at the sides.
            const double y = dice(-40, 30) + std::pow(std::abs(x - 512) / 512, 2) * 60;
            story::crown(m, x, y, dice(70, 110), dice(40, 60), 14, seedAt(x + 204));
        }
    });
    fill(cr, canopy, 0, 160, hex(0x2e4a2a), hex(0x4a6a36));
    // The canopy's rim light comes from a point below it in the middle, as if the glade below lit
    // its underside.
    rim(cr, canopy, {512, 400}, hex(0xe8f0a0), 0.45, 3, 1);
    const auto floor_y = [](double x) { return rolling(x, 402, 5, 205); };
    const Canvas ground = land(floor_y, Crest::Bare, 0, 0);
    fill(cr, ground, 390, 768, hex(0x6a8446), hex(0x1e3220));
    grass(cr, ground, 400, 768, hex(0xc8d890), hex(0x1e301c), 0.45, 2200, 206);
    // The path wanders and narrows from a half width of 120 to 6 where it meets the floor line
    // near y 402.
    path(cr, {{540, 800}, {470, 660}, {520, 520}, {500, 440}, {512, 404}}, 120, 6, hex(0xd8d4a0), hex(0x6a5e40), 0.45);
    // The bright patch marks where the path enters the light.
    story::inside(cr, kFrame, ground, [&] { pool(cr, 512, 410, 300, 60, hex(0xfff8d0), 0.35); });
    calm(cr, hex(0x3e5436), 0.46);
    // Small far lanterns along the path, where it goes into the light.
    lantern_light(cr, 452, 398, 9, 0.7);
    lantern_light(cr, 575, 392, 8, 0.6);
    edge_woods(cr, {Tree::Oak, hex(0x2a3e26), hex(0x141e12), hex(0x6a8a4a), hex(0xf0f4b8), 0.55, hex(0xb8c89a), light, 404, 250, 207, false});
    // Ferns crowd the floor at both hands.
    const Canvas ferns = mask([&](cairo_t* m) {
        Dice dice(208, kSalt);
        // The sixteen ferns alternate between a left band and a right band. `in` flips the sign of
        // the fourth argument between the two sides.
        for (int i = 0; i < 16; ++i) {
            const double in = i % 2 == 0 ? 1.0 : -1.0;
            const double x = in > 0 ? dice(-20, 200) : dice(824, 1044);
            const double g = dice(620, 790);
            story::fern(m, x, g, dice(90, 150), in * dice(40, 110), seedAt(x + g));
        }
    });
    // The ferns are filled after the edge woods, so they crowd in front of the trees.
    fill(cr, ferns, 520, 768, hex(0x5a8040), hex(0x1a3018));
    rim(cr, ferns, light, hex(0xe8f4a8), 0.55, 2);
    lights(cr, 320, 250, 720, 420, 26, hex(0xf8f8c0), 0.7, 209);
    finish(canvas, cr, 0.55, 210);
}

// 3: Willow Ford: a slow river across the way, stepping stones over it, willows trailing
// their fronds at both banks. Kept medium-dark: the credits scroll over it.
void willow_ford(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The light sits up and to the left, so the stepping stones' rims and the rushes are lit from
    // that side.
    const Pt light{360, 190};
    sky(cr, {{0.0, hex(0x3a5062)}, {0.5, hex(0x7a9498)}, {1.0, hex(0xc8cca8)}}, 320);
    sun(cr, light, 0, hex(0xf8f0d0), hex(0xd8d8b0), 460, 0.6);
    story::clouds(cr, kFrame, {{240, 130, 340, 26, 21}, {760, 170, 380, 24, 22}}, hex(0xc8d0c8), hex(0x6a7a84), hex(0xf8f0d0),
                  light, 0.6);
    const Canvas far = land([](double x) { return rolling(x, 300, 16, 301); }, Crest::Crowns, 30, 302);
    fill(cr, far, 260, 340, hex(0x6e8486), hex(0x5a7070));
    rim(cr, far, light, hex(0xf0ecc8), 0.4);
    story::mist(cr, kFrame, -100, 1124, 318, 18, hex(0xc8d0c0), 0.45, 303);
    const auto bank_y = [](double x) { return rolling(x, 338, 6, 304); };
    const Canvas bank = land(bank_y, Crest::Bare, 0, 0);
    fill(cr, bank, 330, 380, hex(0x5a7250), hex(0x3e5238));
    // The river, then the near bank below it.
    const auto river_y = [](double x) { return rolling(x, 362, 4, 305); };
    // The near shore rises toward both side edges by up to 40 px, so the bank stands highest at
    // the corners and lowest mid-table.
    const auto shore_y = [](double x) { return rolling(x, 520, 14, 306) + std::pow((x - 512) / 512, 2) * -40; };
    // The river is the band between the far river line and the near shore line, running 20 px past
    // each side of the picture.
    const Canvas river = mask([&](cairo_t* m) {
        story::band_path(m, river_y, shore_y, -20, kWidth + 20);
        cairo_fill(m);
    });
    water(cr, river, 360, 540, hex(0x7e9496), hex(0x2c4448), hex(0xe8ecd0), 360, 307);
    // Stepping stones across, lit on their upper sides, each with its ripple.
    Dice dice(308, kSalt);
    for (int i = 0; i < 7; ++i) {
        // `t` runs from 0 at the near left to 1 at the far right in seven even steps. Stones move
        // from x 250 to 770 and from y 500 up to 376, and their radius shrinks from 26 to 14 with
        // distance.
        const double t = i / 6.0;
        const double x = 250 + t * 520 + dice(-12, 12);
        const double y = 500 - t * 124 + dice(-4, 4);
        const double rx = 26 - t * 12;
        // Each stone has a pale ripple ellipse, wider than the stone and offset downward, beneath
        // it.
        ellipse(cr, x, y + rx * 0.3, rx * 1.5, rx * 0.45);
        set_colour(cr, hex(0xd8e0d0), 0.2);
        cairo_fill(cr);
        ellipse(cr, x, y, rx, rx * 0.42);
        cairo_set_source(cr, linear(0, y - rx * 0.4, 0, y + rx * 0.4, {{0.0, hex(0x9a9a88)}, {1.0, hex(0x3e4640)}}).get());
        cairo_fill(cr);
    }
    // The shore is laid after the stones, so any stone below the shore line is covered by the near
    // bank.
    const Canvas shore = land(shore_y, Crest::Bare, 0, 0);
    fill(cr, shore, 480, 768, hex(0x4a6640), hex(0x1a2a1a));
    // Two dark pools shade the corners under the willows and a pale band lights the bend. A 6 px
    // stroke along the shore line gives the water a dark lip, and only the part inside the shore
    // mask shows.
    story::inside(cr, kFrame, shore, [&] {
        // Shade under the willows, a lit bend of the bank, and the water's dark lip.
        pool(cr, 80, 640, 260, 160, hex(0x101c12), 0.5);
        pool(cr, 944, 640, 260, 160, hex(0x101c12), 0.5);
        pool(cr, 430, 560, 360, 50, hex(0xd8dca8), 0.14);
        cairo_set_line_width(cr, 6);
        story::ground_path(cr, shore_y, -20, kWidth + 20, kHeight + 10);
        set_colour(cr, hex(0x1a2a1e), 0.5);
        cairo_stroke(cr);
    });
    grass(cr, shore, 500, 768, hex(0xc0d090), hex(0x1a2a18), 0.45, 1600, 309);
    rim(cr, shore, light, hex(0xe8ecc0), 0.25);
    // Rushes along the water's edge toward both banks.
    const Canvas rushes = mask([&](cairo_t* m) {
        Dice tufts(313, kSalt);
        // The sixty rushes alternate between the left and right bank bands. Each stands on the
        // shore line plus up to 10 px lower, 16 to 40 px tall, and bends sideways toward its tip.
        for (int i = 0; i < 60; ++i) {
            const double x = i % 2 == 0 ? tufts(-20, 300) : tufts(724, 1044);
            const double g = shore_y(x) + tufts(0, 10);
            const double h = tufts(16, 40);
            limb(m, {x, g + 3}, {x, g - h * 0.5}, {x + tufts(-6, 6), g - h * 0.9}, {x + tufts(-10, 10), g - h}, 3, 0.6);
        }
    });
    // The rushes are filled over the shore grass, so they stand at the water's edge in front of
    // it.
    fill(cr, rushes, 440, 560, hex(0x5a7046), hex(0x24361e));
    rim(cr, rushes, light, hex(0xe0e8b0), 0.4);
    calm(cr, hex(0x2e4242), 0.38);
    edge_woods(cr, {Tree::Willow, hex(0x3a4e32), hex(0x18241a), hex(0x94a868), hex(0xf0f0c0), 0.5, hex(0x7a9090), light, 346, 260, 310});
    corner_banks(cr, hex(0x2e4a30), hex(0x101c14), hex(0xd0e0a8), light, 311);
    finish(canvas, cr, 0.65, 312);
}

// 4: Old Mill Hills: a bright afternoon over patchwork fields, the mill turning on the
// right-hand hill, round trees at the edges.
void mill_hills(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The light is at the upper left, so the lit faces of the mill's tower and cap are on its
    // left.
    const Pt light{190, 110};
    sky(cr, {{0.0, hex(0x3e6a9a)}, {0.55, hex(0x8ab4cc)}, {1.0, hex(0xf0e0b0)}}, 320);
    sun(cr, light, 0, hex(0xfffae0), hex(0xffe8b0), 520, 0.75);
    story::clouds(cr, kFrame, {{420, 140, 380, 34, 31}, {820, 110, 320, 28, 32}, {120, 220, 240, 18, 33}, {640, 230, 260, 16, 34}},
                  hex(0xffffff), hex(0xa8b8c8), hex(0xfffae8), light, 0.85);
    const Canvas far = land([](double x) { return rolling(x, 300, 18, 401); }, Crest::Crowns, 20, 402);
    fill(cr, far, 260, 330, hex(0x8aa4a8), hex(0x7a9494));
    rim(cr, far, light, hex(0xfff4d0), 0.45);
    story::mist(cr, kFrame, -100, 1124, 312, 14, hex(0xf4eedc), 0.4, 403);
    // The mill's hill rising at the right; fields across everything.
    const auto hill_y = [](double x) { return rolling(x, 340, 10, 404) - 64 * std::exp(-std::pow((x - 700) / 190, 2)); };
    const Canvas hills = land(hill_y, Crest::Bare, 0, 0);
    fill(cr, hills, 240, 768, hex(0x7a9450), hex(0x2e4628));
    story::inside(cr, kFrame, hills, [&] {
        // Patchwork strips following the slope, and hedgerows between them.
        Dice dice(405, kSalt);
        // Five field tints are cycled through the strips by index.
        const Rgb tints[] = {hex(0xc8b060), hex(0x7e9a48), hex(0xa0a850), hex(0x6a8a40), hex(0xb89a58)};
        for (int i = 0; i < 9; ++i) {
            // Strip tops move down quadratically, so lower strips are spaced wider: strip 0 at
            // 330, strip 4 at 482, strip 8 at 730. Each strip is 24 + 6i deep, so nearer strips
            // are also taller.
            const double y0 = 330 + i * 26 + i * i * 3.0;
            const double y1 = y0 + 24 + i * 6.0;
            cairo_move_to(cr, -20, y0 + dice(-10, 10));
            // Strip edges follow the hill's shape scaled by 1 - i/10, with a 10 px sine sway.
            // Strip 0 follows the full bump, while strip 8 keeps only 20% of it.
            for (double x = 0; x <= kWidth + 20; x += 40) cairo_line_to(cr, x, y0 + (hill_y(x) - 340) * (1 - i / 10.0) + 10 * std::sin(x / 170 + i));
            for (double x = kWidth + 20; x >= -20; x -= 40) cairo_line_to(cr, x, y1 + (hill_y(x) - 340) * (1 - i / 10.0) + 10 * std::sin(x / 170 + i));
            cairo_close_path(cr);
            set_colour(cr, tints[i % 5], 0.14);
            cairo_fill(cr);
            // Hedgerows are drawn only along strips 1, 4 and 7.
            if (i % 3 != 1) continue;
            // A hedgerow along the strip's upper edge, darker at the sides than mid-table.
            for (double x = dice(-20, 20); x < kWidth + 20; x += dice(8, 14)) {
                const double y = y0 + (hill_y(x) - 340) * (1 - i / 10.0) + 10 * std::sin(x / 170 + i);
                ellipse(cr, x, y - 2, 7 + i * 1.4, 3.5 + i * 0.8);
                // Opacity rises with the square of the distance from x 512, capped at 420 px away.
                // It runs from 0.06 in the middle to 0.40 at the sides; at x 302 it is 0.06 + 0.34
                // × 0.25 = 0.145.
                set_colour(cr, hex(0x2e4a28), 0.06 + 0.34 * std::pow(std::min(1.0, std::abs(x - 512) / 420), 2));
                cairo_fill(cr);
            }
        }
    });
    grass(cr, hills, 360, 768, hex(0xf0e8a8), hex(0x2a4024), 0.4, 1800, 406);
    rim(cr, hills, light, hex(0xfff4c8), 0.5);
    // The windmill: a tapered white tower, a thatched cap, four lattice sails.
    const double mx = 700, mg = hill_y(700) + 6;
    // The tower is a trapezoid 52 px wide at the base, 34 px at the top and 96 px tall. Its
    // gradient goes from light on the left to dark on the right.
    cairo_move_to(cr, mx - 26, mg);
    cairo_line_to(cr, mx - 17, mg - 96);
    cairo_line_to(cr, mx + 17, mg - 96);
    cairo_line_to(cr, mx + 26, mg);
    cairo_close_path(cr);
    cairo_set_source(cr, linear(mx - 26, 0, mx + 26, 0, {{0.0, hex(0xf4ecd8)}, {0.6, hex(0xd0c4a8)}, {1.0, hex(0x8a8070)}}).get());
    cairo_fill(cr);
    rounded_rect(cr, mx - 5, mg - 24, 10, 24, 4);
    set_colour(cr, hex(0x4a3828));
    cairo_fill(cr);
    cairo_move_to(cr, mx - 22, mg - 94);
    cairo_curve_to(cr, mx - 18, mg - 122, mx + 18, mg - 122, mx + 22, mg - 94);
    cairo_close_path(cr);
    cairo_set_source(cr, linear(mx - 22, 0, mx + 22, 0, {{0.0, hex(0xb87a4a)}, {1.0, hex(0x5a3a24)}}).get());
    cairo_fill(cr);
    // The hub sits 104 px above the foot, 2 px left of the tower's axis, just above the cap.
    const Pt hub{mx - 2, mg - 104};
    // The four sails are a quarter turn apart, starting at 0.35 rad. Each is drawn in its own
    // rotated frame and undone by save and restore, so the next sail starts unrotated.
    for (int i = 0; i < 4; ++i) {
        const double a = 0.35 + i * kPi / 2;
        cairo_save(cr);
        cairo_translate(cr, hub.x, hub.y);
        cairo_rotate(cr, a);
        // In the sail's frame the stock runs from 8 to 92 along x. The cloth spans 22 to 90 just
        // below it, crossed by lattice bars every 11 px (22 to 88) and one lengthwise bar at 8.
        cairo_rectangle(cr, 8, -1.5, 84, 3);
        set_colour(cr, hex(0x5a4430));
        cairo_fill(cr);
        cairo_rectangle(cr, 22, 1.5, 68, 13);
        set_colour(cr, hex(0xf4ead0), 0.85);
        cairo_fill(cr);
        set_colour(cr, hex(0x6a5440), 0.8);
        cairo_set_line_width(cr, 1);
        for (double s = 22; s <= 90; s += 11) {
            cairo_move_to(cr, s, 1.5);
            cairo_line_to(cr, s, 14.5);
        }
        cairo_move_to(cr, 22, 8);
        cairo_line_to(cr, 90, 8);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The hub boss is drawn last, over the roots of all four sails.
    cairo_arc(cr, hub.x, hub.y, 4, 0, 2 * kPi);
    set_colour(cr, hex(0x3a2a1a));
    cairo_fill(cr);
    birds(cr, 300, 190, 5, 7, hex(0x3a4a5a), 412);
    calm(cr, hex(0x46603a), 0.42);
    edge_woods(cr, {Tree::Oak, hex(0x34522e), hex(0x1a2c18), hex(0x8ab05a), hex(0xfff4c0), 0.65, hex(0x9ab0b0), light, 350, 210, 407});
    corner_banks(cr, hex(0x42602e), hex(0x1a2a16), hex(0xf4f0b0), light, 408);
    finish(canvas, cr, 0.45, 409);
}

// 5: Stones of Ebb: late afternoon on a tidal coast, the sea going out under a rose sky,
// a ring of standing stones on the headland, one with its rune awake.
void stones_of_ebb(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The light sits low, near the horizon at y 288, casting the sun road on the sand and turf.
    const Pt light{330, 262};
    sky(cr, {{0.0, hex(0x3e4a78)}, {0.5, hex(0x9a88a8)}, {0.85, hex(0xf0c0a0)}, {1.0, hex(0xf8d8b0)}}, 290);
    sun(cr, light, 22, hex(0xfff2d0), hex(0xf8c090), 520, 0.9);
    story::clouds(cr, kFrame, {{620, 140, 420, 26, 41}, {180, 110, 300, 20, 42}, {900, 220, 240, 14, 43}}, hex(0xf8c8b0),
                  hex(0x7a6a90), hex(0xfff0d0), light, 0.8);
    // The sea to the horizon, a far headland at the right.
    const Canvas sea = mask([](cairo_t* m) {
        cairo_rectangle(m, -10, 288, kWidth + 20, 300);
        cairo_fill(m);
    });
    water(cr, sea, 288, 460, hex(0xb0a0b8), hex(0x4a5670), hex(0xfff0d0), light.x, 501);
    // The far headland's outline curves up from x 690 to the right edge and drops to a flat base
    // at y 310.
    const Canvas far = mask([](cairo_t* m) {
        cairo_move_to(m, 690, 300);
        cairo_curve_to(m, 760, 280, 820, 262, 900, 256);
        cairo_line_to(m, kWidth + 10, 250);
        cairo_line_to(m, kWidth + 10, 310);
        cairo_close_path(m);
        cairo_fill(m);
    });
    fill(cr, far, 250, 310, hex(0x7a7490), hex(0x6a6884));
    rim(cr, far, light, hex(0xffe0c0), 0.5);
    story::mist(cr, kFrame, -100, 1124, 300, 12, hex(0xf8d8c8), 0.4, 503);
    // Wet sand where the tide has gone out, then the headland's turf.
    const auto sand_y = [](double x) { return rolling(x, 380, 10, 504); };
    const Canvas sand = land(sand_y, Crest::Bare, 0, 0);
    fill(cr, sand, 370, 470, hex(0x9a8a8a), hex(0x6a5e62), 0.85);
    story::inside(cr, kFrame, sand, [&] { pool(cr, light.x, 400, 200, 30, hex(0xffe8c8), 0.3); });
    // The turf rises by up to 60 px toward both edges, making the headland's shoulders at the
    // corners.
    const auto turf_y = [](double x) { return rolling(x, 440, 16, 505) - std::pow((x - 512) / 512, 2) * 60; };
    const Canvas turf = land(turf_y, Crest::Bare, 0, 0);
    fill(cr, turf, 380, 768, hex(0x6a7452), hex(0x222a20));
    story::inside(cr, kFrame, turf, [&] {
        // The low sun across the turf, darker hollows, and thrift in flower toward the edges.
        pool(cr, light.x, 440, 380, 50, hex(0xffd8a8), 0.25);
        Dice dice(511, kSalt);
        for (int i = 0; i < 40; ++i) {
            pool(cr, dice(-40, 1064), dice(450, 768), dice(60, 140), dice(10, 24), hex(0x1e2418), 0.25);
        }
        // The 160 thrift flowers alternate between the left and right bands. Their radius grows by
        // 1 px per 110 px down from 1.5 at y 440, reaching about 4.5 at y 768.
        for (int i = 0; i < 160; ++i) {
            const double x = i % 2 == 0 ? dice(-10, 260) : dice(764, 1034);
            const double y = dice(440, 768);
            const double r = 1.5 + (y - 440) / 110;
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            set_colour(cr, mix(hex(0xe890b0), hex(0x8a5070), dice(0, 1)), 0.7);
            cairo_fill(cr);
        }
    });
    grass(cr, turf, 400, 768, hex(0xf0d8a8), hex(0x1e261c), 0.45, 2000, 506);
    rim(cr, turf, light, hex(0xffe0b8), 0.5);
    birds(cr, 560, 200, 4, 6, hex(0x4a3a50), 512);
    calm(cr, hex(0x4a4c4c), 0.4);
    // The stones: far ones small on the sand's edge, tall ones at both hands.
    const Rgb lit = hex(0xc0a498), body = hex(0x564c5c), shade = hex(0x282230);
    // Each far stone row holds x, ground and height, and every far stone gets a lean of 2. Their
    // colours are pulled toward the body and a pale tint so they recede.
    const double far_stones[][3] = {{200, 420, 60}, {262, 416, 48}, {770, 410, 52}, {826, 414, 62}};
    for (const auto& s : far_stones) standing_stone(cr, s[0], s[1], s[2], 2, light, mix(lit, body, 0.3), mix(body, hex(0xb0a0b0), 0.3), mix(shade, body, 0.3));
    // The edge woods come between the far stones and the near ones, so the trees overlap the far
    // ring while the tall near stones stand in front of the trees.
    edge_woods(cr, {Tree::Pine, hex(0x2e3a34), hex(0x161c1a), hex(0x7a7a5a), hex(0xffd8b0), 0.55, hex(0xb0a0b8), light, 392, 230, 507});
    // Each near stone row holds x, ground, height and lean. Negative leans tip the top left and
    // positive ones tip it right.
    const double near_stones[][4] = {{130, 560, 220, -6}, {235, 515, 160, 4}, {815, 525, 180, -4}, {915, 585, 240, 6}};
    for (const auto& s : near_stones) standing_stone(cr, s[0], s[1], s[2], s[3], light, lit, body, shade);
    // The rune is placed on the near stone at x 815, 55% of its 180 px height up from its ground
    // at 525: 525 - 99 = 426.
    story::glowing_rune(cr, 5, 815, 525 - 180 * 0.55, 20, 0.9);
    corner_banks(cr, hex(0x3a4632), hex(0x141a14), hex(0xffe0b8), light, 508);
    lights(cr, 60, 150, 300, 420, 10, hex(0xffe8c0), 0.6, 509);
    finish(canvas, cr, 0.5, 510);
}

// 6: The Amber River: evening gold poured down a wide river between autumn woods, the
// sun sitting on the water.
void amber_river(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The light sits on the river's axis at the horizon, where the sun's road starts.
    const Pt light{512, 276};
    sky(cr, {{0.0, hex(0x4a3e60)}, {0.45, hex(0xb0706a)}, {0.8, hex(0xf0b070)}, {1.0, hex(0xffd890)}}, 300);
    sun(cr, light, 30, hex(0xfff0c0), hex(0xf8a850), 620, 1.0);
    story::clouds(cr, kFrame, {{200, 150, 380, 26, 51}, {820, 120, 420, 28, 52}, {520, 200, 200, 12, 53}}, hex(0xf8b888),
                  hex(0x6a4a6a), hex(0xffe8b0), light, 0.8);
    const Canvas far = land([](double x) { return rolling(x, 288, 10, 601); }, Crest::Crowns, 24, 602);
    fill(cr, far, 250, 320, hex(0x9a6a6a), hex(0x7a5a5a));
    rim(cr, far, light, hex(0xffd8a0), 0.6);
    story::mist(cr, kFrame, -100, 1124, 298, 14, hex(0xffc890), 0.5, 603);
    // The river bends toward the viewer, widening as it comes.
    const auto left_bank = [](double y) { return 492 - (y - 290) * 1.3 - 60 * std::sin((y - 290) / 90); };
    const auto right_bank = [](double y) { return 534 + (y - 290) * 1.5 - 50 * std::sin((y - 290) / 90); };
    // The banks are a full rectangle under the river, and the river mask is painted over them.
    const Canvas banks = mask([&](cairo_t* m) {
        cairo_rectangle(m, -20, 290, kWidth + 40, 500);
        cairo_fill(m);
    });
    fill(cr, banks, 290, 768, hex(0x9a7a40), hex(0x3a2616));
    grass(cr, banks, 300, 768, hex(0xf8d088), hex(0x2a1e12), 0.45, 1800, 604);
    // The river is traced down the left bank and back up the right bank every 10 px. Each bank
    // gets its own small sine wobble.
    const Canvas river = mask([&](cairo_t* m) {
        cairo_move_to(m, left_bank(290), 290);
        for (double y = 290; y <= 780; y += 10) cairo_line_to(m, left_bank(y) + 8 * std::sin(y / 23), y);
        for (double y = 780; y >= 290; y -= 10) cairo_line_to(m, right_bank(y) + 8 * std::sin(y / 19 + 1), y);
        cairo_close_path(m);
        cairo_fill(m);
    });
    // The river mask is blurred so the water melts into the banks.
    blur(river, 2);
    water(cr, river, 290, 768, hex(0xf8c878), hex(0x7a4a2a), hex(0xfff0c0), light.x, 605);
    story::inside(cr, kFrame, river, [&] {
        // The sun's road on the water.
        pool(cr, light.x, 300, 60, 30, hex(0xfff0c0), 0.7);
        pool(cr, light.x, 420, 90, 150, hex(0xffd890), 0.3);
    });
    // A punt far off on the gold, its pole against the light.
    set_colour(cr, hex(0x3a2418));
    ellipse(cr, 548, 338, 22, 3);
    cairo_fill(cr);
    cairo_rectangle(cr, 552, 318, 4, 18);
    cairo_fill(cr);
    cairo_arc(cr, 554, 315, 3.2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_move_to(cr, 548, 310);
    cairo_line_to(cr, 570, 346);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Low autumn trees along both banks.
    std::vector<Crown> crowns;
    const Canvas copse = mask([&](cairo_t* m) {
        Dice dice(606, kSalt);
        for (int i = 0; i < 14; ++i) {
            // The trees alternate banks. `t` sets the distance: the foot runs from y 310 to 460
            // and the crown radius from 16 to 52. Each tree stands 30 to 150 px outside the bank
            // at its foot's y. With t = 0.5 the foot is at 385, the radius 34 and the crown centre
            // 1.6 × 34 above the foot, at 330.6.
            const bool left = i % 2 == 0;
            const double t = dice(0, 1);
            const double foot = 310 + t * 150;
            const double x = left ? left_bank(foot) - dice(30, 150) : right_bank(foot) + dice(30, 150);
            const double r = 16 + t * 36;
            const double y = foot - r * 1.6;
            limb(m, {x, foot + 2}, {x, y + r}, {x, y + r * 0.5}, {x, y}, r * 0.18, r * 0.1);
            story::crown(m, x, y, r, r * 0.8, 6 + t * 6, seedAt(x * 3 + y));
            crowns.push_back({x, y, r, r * 0.8, 6 + t * 6, seedAt(x * 3 + y)});
        }
    });
    fill(cr, copse, 250, 520, hex(0xa05a2a), hex(0x5a3018));
    // The sheen is clipped to the copse, so it lights only the crowns and trunks the mask holds.
    story::inside(cr, kFrame, copse, [&] {
        for (const Crown& c : crowns) story::crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, light, hex(0xf8b040), 0.6, c.seed);
    });
    rim(cr, copse, light, hex(0xffe0a0), 0.7);
    calm(cr, hex(0x5a4030), 0.42);
    edge_woods(cr, {Tree::Oak, hex(0x5a3420), hex(0x24140c), hex(0xe08a3a), hex(0xffd890), 0.7, hex(0xc88a6a), light, 318, 240, 607});
    corner_banks(cr, hex(0x6a3e20), hex(0x22140a), hex(0xffd090), light, 608);
    lights(cr, 100, 200, 924, 500, 30, hex(0xffd890), 0.6, 609);
    finish(canvas, cr, 0.5, 610);
}

// 7: Owlhollow: the wood at night under a full moon, an old hollow oak at the left with
// its owl, fireflies over the mossy floor.
void owlhollow(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The light serves as the moon. It sits upper right, opposite the hollow oak at the left edge,
    // so the oak's rim faces it.
    const Pt light{655, 150};
    sky(cr, {{0.0, hex(0x0e1830)}, {0.6, hex(0x1e3256)}, {1.0, hex(0x36507a)}}, 340);
    // The stars go on first, so the moon's glow and the clouds lie over them.
    story::stars(cr, 0, kWidth, 300, 160, 0.8, 701);
    sun(cr, light, 40, hex(0xf0f4ff), hex(0x8aa8d8), 420, 0.75);
    story::clouds(cr, kFrame, {{560, 170, 300, 18, 61}, {980, 90, 260, 14, 62}}, hex(0x6a7ea0), hex(0x1e2c48), hex(0xdce8ff),
                  light, 0.6);
    // The far firs and the middle crowns each get a mist band at their foot, so the two ranges
    // separate into depth.
    const Canvas far = land([](double x) { return rolling(x, 320, 14, 702); }, Crest::Firs, 44, 703);
    fill(cr, far, 250, 360, hex(0x2c4266), hex(0x22364e));
    rim(cr, far, light, hex(0xc8d8ff), 0.5);
    story::mist(cr, kFrame, -100, 1124, 340, 22, hex(0x6a84aa), 0.5, 704);
    const Canvas mid = land([](double x) { return rolling(x, 362, 10, 705); }, Crest::Crowns, 46, 706);
    fill(cr, mid, 300, 420, hex(0x22385a), hex(0x1a2c3e));
    rim(cr, mid, light, hex(0xb8ccf0), 0.45);
    story::mist(cr, kFrame, -100, 1124, 392, 18, hex(0x5a7498), 0.4, 707);
    const Canvas floor = land([](double x) { return rolling(x, 400, 6, 708); }, Crest::Bare, 0, 0);
    fill(cr, floor, 390, 768, hex(0x3a5a6c), hex(0x142430));
    grass(cr, floor, 400, 768, hex(0x9ab8d0), hex(0x0e1a20), 0.35, 1600, 709);
    story::inside(cr, kFrame, floor, [&] { pool(cr, 700, 430, 380, 70, hex(0x8aa8d0), 0.2); });
    calm(cr, hex(0x2e4c60), 0.42);
    edge_woods(cr, {Tree::Oak, hex(0x1a2a3e), hex(0x0c141c), hex(0x4a6a8a), hex(0xd0e0ff), 0.6, hex(0x3a5478), light, 398, 240, 710});
    // The old hollow oak at the left edge, its owl awake in the hollow.
    const Canvas oak = mask([](cairo_t* m) {
        limb(m, {-60, 790}, {10, 560}, {-20, 300}, {40, 60}, 210, 120);
        limb(m, {60, 180}, {140, 140}, {200, 160}, {260, 110}, 34, 10);
        limb(m, {40, 300}, {110, 290}, {150, 250}, {190, 240}, 24, 8);
        // Roots over the floor.
        limb(m, {40, 700}, {90, 720}, {130, 740}, {190, 770}, 40, 10);
    });
    fill(cr, oak, 0, 768, hex(0x2a3648), hex(0x10161e));
    story::inside(cr, kFrame, oak, [&] {
        // The 26 bark streaks fall in a band from x -40 to 150, so most land on the trunk. Each is
        // randomly light or dark, giving ridged bark.
        Dice dice(711, kSalt);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 26; ++i) {
            const double x = dice(-40, 150);
            cairo_move_to(cr, x, dice(100, 760));
            cairo_rel_curve_to(cr, dice(-6, 6), 40, dice(-6, 6), 80, dice(-8, 8), dice(90, 180));
            set_colour(cr, dice(0, 1) < 0.5 ? hex(0x5a6e88) : hex(0x080c12), 0.45);
            cairo_set_line_width(cr, dice(1.5, 3.5));
            cairo_stroke(cr);
        }
    });
    // The oak is rimmed after the bark streaks, so its moonlit edge sits on top of them.
    rim(cr, oak, light, hex(0xd8e4ff), 0.65, 3, 1);
    // The hollow, and the owl in it.
    const double hx = 62, hy = 420;
    ellipse(cr, hx, hy, 34, 52);
    set_colour(cr, hex(0x0c1016));
    cairo_fill(cr);
    ellipse(cr, hx + 2, hy + 14, 22, 30);
    cairo_set_source(cr, radial(hx - 6, hy, 2, 30, {{0.0, hex(0xa08a6a)}, {1.0, hex(0x4a3a2a)}}).get());
    cairo_fill(cr);
    // Each eye is a glow, an amber disc and a dark pupil, 9 px left and 11 px right of the owl's
    // centre line.
    for (const double ex : {-9.0, 11.0}) {
        glow(cr, hx + 2 + ex, hy + 6, 14, hex(0xfff0a0), hex(0xf0a030), 0.6);
        cairo_arc(cr, hx + 2 + ex, hy + 6, 5.5, 0, 2 * kPi);
        set_colour(cr, hex(0xf8c840));
        cairo_fill(cr);
        cairo_arc(cr, hx + 2 + ex, hy + 6, 2.4, 0, 2 * kPi);
        set_colour(cr, hex(0x1a1008));
        cairo_fill(cr);
    }
    cairo_move_to(cr, hx + 2, hy + 12);
    cairo_line_to(cr, hx - 1, hy + 18);
    cairo_line_to(cr, hx + 5, hy + 18);
    cairo_close_path(cr);
    set_colour(cr, hex(0xd8a040));
    cairo_fill(cr);
    // The ear tufts are triangles above the eyes, 18 px left and 20 px right.
    for (const double ex : {-18.0, 20.0}) {
        cairo_move_to(cr, hx + 2 + ex * 0.6, hy - 8);
        cairo_line_to(cr, hx + 2 + ex, hy - 18);
        cairo_line_to(cr, hx + 2 + ex * 0.35, hy - 4);
        cairo_close_path(cr);
        set_colour(cr, hex(0x6a5a44));
        cairo_fill(cr);
    }
    corner_banks(cr, hex(0x1e3444), hex(0x0a1218), hex(0xb8d0f0), light, 712);
    // The 60 fireflies spread over nearly the whole lower part of the picture.
    lights(cr, 20, 300, 1004, 740, 60, hex(0xe8f890), 0.9, 713);
    finish(canvas, cr, 0.55, 714);
}

// 8: Ruins of Caern: the last rose of dusk over broken columns and a fallen arch, ivy on
// the stones, a rune still glowing on one of them.
void ruins_of_caern(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The light is low and just right of centre, so the columns' right faces catch the afterglow.
    const Pt light{600, 300};
    sky(cr, {{0.0, hex(0x2a2a4e)}, {0.45, hex(0x6e5278)}, {0.85, hex(0xd8887a)}, {1.0, hex(0xf0a884)}}, 320);
    // Fewer, fainter stars than Owlhollow show the sky only beginning to darken.
    story::stars(cr, 0, kWidth, 140, 50, 0.5, 801);
    sun(cr, light, 0, hex(0xffd8a8), hex(0xe88070), 560, 0.8);
    story::clouds(cr, kFrame, {{300, 180, 420, 20, 71}, {800, 130, 380, 22, 72}}, hex(0xe89088), hex(0x4a3a5e), hex(0xffd0a0), light,
                  0.75);
    const Canvas far = land([](double x) { return rolling(x, 310, 20, 802); }, Crest::Bare, 0, 0);
    fill(cr, far, 270, 340, hex(0x7a6080), hex(0x5e4e6a));
    rim(cr, far, light, hex(0xffc8a8), 0.55);
    story::mist(cr, kFrame, -100, 1124, 330, 16, hex(0xe0a0a0), 0.4, 803);
    // The middle ground rises by up to 40 px toward both edges.
    const auto mid_y = [](double x) { return rolling(x, 380, 14, 804) - std::pow((x - 512) / 512, 2) * 40; };
    const Canvas mid = land(mid_y, Crest::Bare, 0, 0);
    fill(cr, mid, 330, 768, hex(0x6e6a56), hex(0x262418));
    story::inside(cr, kFrame, mid, [&] {
        // The afterglow lying along the grass, and an old paved way running to the colonnade.
        pool(cr, 600, 400, 420, 70, hex(0xf0a080), 0.3);
        Dice flags(812, kSalt);
        for (int row = 0; row < 9; ++row) {
            // Rows of flagstones move down quadratically, from y 400 to about 781 for row 8.
            // `depth` runs from about 0.03 to 1.03 and widens each flag from 18 toward 80 px. Each
            // row is 20 px further left, so the way curves toward the viewer.
            const double y = 400 + row * row * 4.2 + row * 14;
            const double depth = (y - 390) / 380;
            const double cx = 610 - row * 20;
            // Five flags per row, centred on the row's centre and spaced 1.05 flag widths apart.
            for (int k = -2; k <= 2; ++k) {
                const double w = 18 + depth * 60;
                rounded_rect(cr, cx + k * w * 1.05 - w / 2 + flags(-3, 3), y, w, 5 + depth * 18, 2 + depth * 4);
                set_colour(cr, mix(hex(0x8a8070), hex(0x4a4438), flags(0, 1)), 0.22 + 0.1 * depth);
                cairo_fill(cr);
            }
        }
    });
    grass(cr, mid, 370, 768, hex(0xe8c0a0), hex(0x1e1c18), 0.4, 1800, 805);
    rim(cr, mid, light, hex(0xffc8a8), 0.5);
    const Rgb lit = hex(0xe8c4b0), body = hex(0x9a8a88), shade = hex(0x3e3440);
    // At the left: the broken arch's pier and ring, a column; at the right, a colonnade.
    const double gl = mid_y(260) + 8;
    // The tall column is 210 px high with a small break. The short one is 110 px high, set 10 px
    // lower, and broken more deeply.
    column(cr, 230, gl, 210, 38, 6, light, lit, body, shade);
    column(cr, 350, gl + 10, 110, 34, 16, light, lit, body, shade);
    // A fallen drum at the broken column's foot.
    ellipse(cr, 395, gl + 4, 24, 12);
    set_colour(cr, shade);
    cairo_fill(cr);
    rounded_rect(cr, 370, gl - 8, 50, 22, 6);
    cairo_set_source(cr, linear(0, gl - 8, 0, gl + 14, {{0.0, mix(lit, body, 0.4)}, {1.0, shade}}).get());
    cairo_fill(cr);
    // The colonnade's ground is taken from x 780, 10 px below the surface.
    const double gr = mid_y(780) + 10;
    const double cols[][3] = {{690, 150, 12}, {755, 200, 8}, {820, 110, 22}, {885, 180, 10}};
    // Each colonnade row holds x, height and break depth. The foot drops 0.08 px for every px
    // right of 690, so the column at 885 stands 15.6 px lower.
    for (const auto& c : cols) column(cr, c[0], gr + (c[0] - 690) * 0.08, c[1], 32, c[2], light, lit, body, shade);
    // The base slab is drawn after the columns, covering their feet across the full colonnade
    // width.
    rounded_rect(cr, 670, gr - 8, 236, 14, 3);
    set_colour(cr, mix(body, shade, 0.5));
    cairo_fill(cr);
    // The ivy boxes cover the tall column's face up 240 px and the second colonnade column up 200
    // px.
    ivy(cr, 200, gl - 240, 260, gl, 60, hex(0x5a7040), 806);
    ivy(cr, 735, gr - 200, 775, gr, 40, hex(0x5a7040), 807);
    // The rune sits on the tall column, 130 px above its foot.
    story::glowing_rune(cr, 8, 230, gl - 130, 16, 0.85);
    // Fallen blocks in the grass.
    Dice dice(808, kSalt);
    for (int i = 0; i < 6; ++i) {
        // Three blocks lie in the left band and three in the right, between y 560 and 690.
        const double x = i < 3 ? dice(60, 260) : dice(760, 940);
        const double y = dice(560, 690);
        const double w = dice(50, 90);
        const double h = w * dice(0.35, 0.5);
        // `tilt` raises one end of each block by half its value and lowers the other, so the block
        // sits askew in the turf.
        const double tilt = dice(-6, 6);
        pool(cr, x + w * 0.55, y + h + 2, w * 0.7, h * 0.3, hex(0x100c0a), 0.5);
        // A squared block half sunk in the turf: its lit top, its face, moss on it.
        cairo_move_to(cr, x, y + tilt * 0.5);
        cairo_line_to(cr, x + w * 0.2, y - h * 0.35 + tilt * 0.5);
        cairo_line_to(cr, x + w * 1.1, y - h * 0.35 - tilt * 0.5);
        cairo_line_to(cr, x + w, y - tilt * 0.5);
        cairo_close_path(cr);
        set_colour(cr, mix(lit, body, 0.35));
        cairo_fill(cr);
        // The front face runs from that edge down to the base, with a short return on the right
        // giving the block's depth.
        cairo_move_to(cr, x, y + tilt * 0.5);
        cairo_line_to(cr, x + w, y - tilt * 0.5);
        cairo_line_to(cr, x + w * 1.1, y - h * 0.35 - tilt * 0.5);
        cairo_line_to(cr, x + w * 1.1, y + h * 0.6);
        cairo_line_to(cr, x + w, y + h);
        cairo_line_to(cr, x, y + h);
        cairo_close_path(cr);
        cairo_set_source(cr, linear(0, y, 0, y + h, {{0.0, body}, {1.0, shade}}).get());
        cairo_fill(cr);
        pool(cr, x + w * dice(0.2, 0.8), y - h * 0.1, w * 0.3, h * 0.25, hex(0x6a7a44), 0.7);
        // Seeding each block's ivy from its position gives every block its own leaves.
        ivy(cr, x, y + h * 0.6, x + w, y + h, 5, hex(0x4a6038), seedAt(x + y));
    }
    calm(cr, hex(0x3e3a3a), 0.35);
    edge_woods(cr, {Tree::Birch, hex(0x2e3030), hex(0x141416), hex(0x8a7a6a), hex(0xffc8a8), 0.55, hex(0x8a7088), light, 392, 130, 809});
    corner_banks(cr, hex(0x34382a), hex(0x121410), hex(0xf8c0a0), light, 810);
    finish(canvas, cr, 0.55, 811);
}

// 9: The Misty Fells: mountains rank behind rank, mist lying in the valleys, a cairn on
// the heather at the right.
void misty_fells(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The light is upper left, so the peaks' lit faces fall to their left.
    const Pt light{230, 150};
    sky(cr, {{0.0, hex(0x6a829a)}, {0.55, hex(0xb0c0c8)}, {1.0, hex(0xe4e2d8)}}, 300);
    sun(cr, light, 0, hex(0xfffcf0), hex(0xe8eae0), 480, 0.7);
    story::clouds(cr, kFrame, {{640, 110, 460, 26, 81}, {160, 210, 320, 18, 82}}, hex(0xf4f4f0), hex(0x9aa4b0), hex(0xffffff), light,
                  0.7);
    // The far range is lighter and carries more snow (0.3 against 0.2). A mist band between the
    // two ranges lays the nearer one in front.
    peaks(cr, 300, 170, -40, 1080, 150, light, hex(0xe8ecf0), hex(0xa4b0bc), hex(0x8a98a8), hex(0xf8faff), 0.3, 901);
    story::mist(cr, kFrame, -100, 1124, 300, 30, hex(0xe8ecf0), 0.8, 902);
    peaks(cr, 360, 130, -80, 1100, 170, light, hex(0xc8d0d0), hex(0x7a8a96), hex(0x5e6e7a), hex(0xe8eef4), 0.2, 903);
    story::mist(cr, kFrame, -100, 1124, 365, 30, hex(0xdce2e8), 0.75, 904);
    const auto moor_y = [](double x) { return rolling(x, 410, 14, 905); };
    const Canvas moor = land(moor_y, Crest::Bare, 0, 0);
    fill(cr, moor, 390, 768, hex(0x6e7462), hex(0x24262a));
    story::inside(cr, kFrame, moor, [&] {
        Dice dice(906, kSalt);
        // Heather in drifts, denser toward the sides.
        for (int i = 0; i < 90; ++i) {
            // Each heather drift goes left or right at random, so the middle of the moor stays
            // clear.
            const double x = dice(0, 1) < 0.5 ? dice(-40, 300) : dice(724, 1064);
            const double y = dice(420, 768);
            pool(cr, x, y, dice(30, 70), dice(8, 16), hex(0x7a4a72), 0.3);
        }
    });
    grass(cr, moor, 410, 768, hex(0xe0d8c8), hex(0x22242a), 0.4, 1800, 907);
    rim(cr, moor, light, hex(0xf8f4e8), 0.45);
    story::mist(cr, kFrame, -100, 1124, 440, 26, hex(0xd0d8e0), 0.35, 908);
    // The cairn: stones heaped smaller to the top.
    double y = moor_y(770) + 34;
    pool(cr, 775, y, 50, 8, hex(0x14161a), 0.5);
    // Six stones shrink from 48 to 13 px wide and from 14 to 9 px tall, and every other stone is
    // shifted 3 px right. Each step lifts `y` by one less than the stone's height, so neighbours
    // overlap by 1 px.
    for (int i = 0; i < 6; ++i) {
        const double w = 48 - i * 7;
        const double h = 14 - i * 1.0;
        rounded_rect(cr, 770 - w / 2 + (i % 2) * 3, y - h, w, h, h * 0.45);
        cairo_set_source(cr, linear(0, y - h, 0, y, {{0.0, hex(0xb8bcc0)}, {1.0, hex(0x4a4e58)}}).get());
        cairo_fill(cr);
        y -= h - 1;
    }
    birds(cr, 420, 120, 3, 8, hex(0x4a5460), 912);
    calm(cr, hex(0x4a5058), 0.4);
    edge_woods(cr, {Tree::Fir, hex(0x2e3c44), hex(0x161c22), hex(0x6a7a84), hex(0xf4f4e8), 0.5, hex(0xb0bcc8), light, 418, 200, 909});
    corner_banks(cr, hex(0x4a3e48), hex(0x18161c), hex(0xe8d8e8), light, 910);
    finish(canvas, cr, 0.45, 911);
}

// 10: Lantern Marsh: a still night marsh, lights floating over the water and doubled in it,
// reeds on the tussocks and a dead tree leaning at the right.
void lantern_marsh(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The rims use this light, while the sun's glow below is set lower, at y 320, nearer the
    // water's horizon.
    const Pt light{330, 250};
    sky(cr, {{0.0, hex(0x0c1a22)}, {0.6, hex(0x1a343a)}, {1.0, hex(0x3a5a50)}}, 330);
    story::stars(cr, 0, kWidth, 260, 120, 0.7, 1001);
    sun(cr, {330, 320}, 0, hex(0xc8e8c0), hex(0x4a8070), 500, 0.5);
    const Canvas far = land([](double x) { return rolling(x, 318, 10, 1002); }, Crest::Crowns, 30, 1003);
    fill(cr, far, 270, 340, hex(0x1e3a3a), hex(0x163030));
    rim(cr, far, light, hex(0xa8d8c0), 0.35);
    story::mist(cr, kFrame, -100, 1124, 332, 22, hex(0x5a8a7a), 0.5, 1004);
    // The marsh water is one band from the horizon at 330 to the picture's foot; the tussocks are
    // painted over it.
    const Canvas marsh = mask([](cairo_t* m) {
        cairo_rectangle(m, -10, 330, kWidth + 20, 460);
        cairo_fill(m);
    });
    water(cr, marsh, 330, 768, hex(0x4a7068), hex(0x0e1e20), hex(0xb8e0c8), light.x, 1005);
    // Tussocks of grass standing out of the water.
    const Canvas tussocks = mask([](cairo_t* m) {
        Dice dice(1006, kSalt);
        for (int i = 0; i < 16; ++i) {
            // `depth` grows from the horizon down: a tussock at y 360 gets 0.075 and one at 720
            // gets 0.975. Width, height and blade thickness all scale with it.
            const double y = dice(360, 720);
            const double depth = (y - 330) / 400;
            // Tussocks alternate between the left band and the right band, leaving the middle open
            // water.
            const double x = i % 2 == 0 ? dice(-40, 240) : dice(784, 1064);
            const double w = 24 + depth * 60;
            ellipse(m, x, y, w, 3 + depth * 7);
            cairo_fill(m);
            // Blades springing out of the tussock.
            for (int k = 0; k < 14; ++k) {
                const double bx = x + dice(-0.8, 0.8) * w;
                // A blade's height shrinks toward the tussock's edge, to as little as half at the
                // rim. Its lean mixes a random part with 0.3 of its offset from the centre, so
                // edge blades splay outward.
                const double h = (10 + depth * 50) * dice(0.5, 1.0) * (1 - std::abs(bx - x) / w * 0.5);
                const double lean = dice(-0.4, 0.4) * h + (bx - x) * 0.3;
                limb(m, {bx, y + 2}, {bx, y - h * 0.5}, {bx + lean * 0.6, y - h * 0.9}, {bx + lean, y - h}, 1.5 + depth * 2.5, 0.5);
            }
        }
        // A row of overlapping flat ellipses near y 345 forms the far bank's edge along the whole
        // width.
        for (double x = -20; x < 1044; x += 40) {
            ellipse(m, x, 345 + std::sin(x / 90) * 4, 50, 6);
            cairo_fill(m);
        }
    });
    fill(cr, tussocks, 330, 768, hex(0x2e4a3a), hex(0x0e1c16));
    rim(cr, tussocks, light, hex(0xa8d0b0), 0.4);
    story::mist(cr, kFrame, -100, 1124, 372, 16, hex(0x6a9a88), 0.3, 1011);
    story::mist(cr, kFrame, -100, 1124, 470, 22, hex(0x5a8a78), 0.2, 1012);
    calm(cr, hex(0x24443e), 0.36);
    edge_woods(cr, {Tree::Dead, hex(0x1a2a2a), hex(0x0c1414), hex(0x3a5a50), hex(0xb8e0c8), 0.45, hex(0x3a5a50), light, 346, 220, 1007});
    corner_banks(cr, hex(0x1e3a30), hex(0x0a1410), hex(0xa8d8b8), light, 1008);
    // The lights: warm ones drifting at the edges and out over the water near the horizon.
    const double wisps[][3] = {{90, 250, 7}, {170, 330, 5}, {290, 300, 4}, {400, 318, 3}, {640, 310, 3.5},
                               {760, 290, 5}, {900, 240, 7}, {960, 360, 6}, {60, 470, 8}, {950, 520, 8}};
    for (const auto& w : wisps) wisp(cr, w[0], w[1], w[2] * 1.5, w[1] < 332 ? 336 : w[1] + 40, hex(0xffb850));
    // A lantern hung from the dead tree's bough at the right.
    cairo_move_to(cr, 985, 120);
    cairo_line_to(cr, 985, 152);
    set_colour(cr, hex(0x1a1410));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    lantern_light(cr, 985, 170, 18, 0.9);
    lights(cr, 20, 200, 1004, 600, 30, hex(0xc8f0a0), 0.7, 1009);
    finish(canvas, cr, 0.5, 1010);
}

// 11: Tower of Runes: a violet night, the old tower on its crag at the right with lit
// windows, runes drifting about it in the sky.
void tower_of_runes(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The light is upper right near the tower, so the crag's and far trees' rims face it.
    const Pt light{840, 200};
    sky(cr, {{0.0, hex(0x181234)}, {0.55, hex(0x3a2a66)}, {1.0, hex(0x8a5a8e)}}, 340);
    story::stars(cr, 0, kWidth, 320, 200, 0.85, 1101);
    sun(cr, light, 0, hex(0xf8e0ff), hex(0x9a6ac8), 520, 0.55);
    const Canvas far = land([](double x) { return rolling(x, 320, 18, 1102); }, Crest::Firs, 30, 1103);
    fill(cr, far, 270, 350, hex(0x4a3a6e), hex(0x3a2e5a));
    rim(cr, far, light, hex(0xe0c8ff), 0.45);
    story::mist(cr, kFrame, -100, 1124, 340, 20, hex(0x8a6ab0), 0.45, 1104);
    // The crag, and the tower on it.
    const auto crag_y = [](double x) { return rolling(x, 380, 10, 1105) - 110 * std::exp(-std::pow((x - 770) / 150, 2)); };
    const Canvas crag = land(crag_y, Crest::Bare, 0, 0);
    fill(cr, crag, 260, 768, hex(0x5a4c80), hex(0x201a34));
    grass(cr, crag, 300, 768, hex(0xc8b0e8), hex(0x14101e), 0.35, 1600, 1106);
    rim(cr, crag, light, hex(0xe8d0ff), 0.45);
    // The old way up to the tower, and boulders at both hands.
    path(cr, {{180, 800}, {260, 660}, {470, 520}, {640, 430}, {730, 365}, {770, crag_y(770) + 6}}, 70, 6, hex(0x9a88b8),
         hex(0x4a3e66), 0.35);
    {
        Dice dice(1111, kSalt);
        for (int i = 0; i < 8; ++i) {
            const double x = i % 2 == 0 ? dice(40, 250) : dice(780, 990);
            const double g = dice(470, 700);
            // Boulders grow toward the viewer: the random width is scaled by 0.6 at y 470 up to
            // 1.1 at y 700.
            const double w = dice(30, 70) * (0.6 + (g - 470) / 460);
            pool(cr, x + w * 0.3, g + 2, w * 1.1, w * 0.2, hex(0x0e0a18), 0.5);
            cairo_move_to(cr, x - w, g);
            cairo_curve_to(cr, x - w, g - w * 0.7, x - w * 0.2, g - w * 0.9, x + w * 0.3, g - w * 0.75);
            cairo_curve_to(cr, x + w * 0.9, g - w * 0.6, x + w, g - w * 0.2, x + w * 0.9, g);
            cairo_close_path(cr);
            cairo_set_source(cr, linear(x - w, g - w, x + w, g, {{0.0, hex(0x6a5a90)}, {0.45, hex(0x3a3058)}, {1.0, hex(0x1a1428)}}).get());
            cairo_fill(cr);
        }
    }
    // The tower is centred at x 770, its foot 8 px into the crag, 200 px tall and 56 px wide at
    // the top.
    const double tx = 770, tg = crag_y(770) + 8, th = 200, tw = 56;
    // The tower body widens by 6 px on each side at the base. Five merlons share the top width
    // plus 8, each 64 / 5 - 4 = 8.8 px wide, over a 6 px band, and a spire rises 80 px above the
    // merlons.
    const Canvas tower = mask([&](cairo_t* m) {
        cairo_move_to(m, tx - tw / 2 - 6, tg);
        cairo_line_to(m, tx - tw / 2, tg - th);
        cairo_line_to(m, tx + tw / 2, tg - th);
        cairo_line_to(m, tx + tw / 2 + 6, tg);
        cairo_close_path(m);
        cairo_fill(m);
        // Battlements.
        for (int i = 0; i < 5; ++i) cairo_rectangle(m, tx - tw / 2 - 4 + i * (tw + 8) / 5.0, tg - th - 12, (tw + 8) / 5.0 - 4, 14);
        cairo_rectangle(m, tx - tw / 2 - 4, tg - th - 2, tw + 8, 6);
        cairo_fill(m);
        cairo_move_to(m, tx - tw / 2 - 2, tg - th - 12);
        cairo_line_to(m, tx, tg - th - 80);
        cairo_line_to(m, tx + tw / 2 + 2, tg - th - 12);
        cairo_close_path(m);
        cairo_fill(m);
    });
    // The glow is laid before the tower, so it haloes the tower from behind.
    glow(cr, tx, tg - th * 0.6, 260, hex(0xe8c8ff), hex(0x8a5ac8), 0.35);
    lay(cr, tower, linear(tx - tw / 2, 0, tx + tw / 2, 0, {{0.0, hex(0x6a5a8a)}, {0.5, hex(0x9a88b0)}, {1.0, hex(0x4a3a66)}}));
    // The stone courses are every 14 px and are drawn wider than the tower, since the clip trims
    // them to its outline. The spire is then repainted over them with its own darker gradient.
    story::inside(cr, kFrame, tower, [&] {
        set_colour(cr, hex(0x2a2040), 0.5);
        cairo_set_line_width(cr, 1);
        for (double y = tg - 14; y > tg - th; y -= 14) {
            cairo_move_to(cr, tx - tw, y);
            cairo_line_to(cr, tx + tw, y);
        }
        cairo_stroke(cr);
        cairo_move_to(cr, tx - tw / 2 - 2, tg - th - 12);
        cairo_line_to(cr, tx, tg - th - 80);
        cairo_line_to(cr, tx + tw / 2 + 2, tg - th - 12);
        cairo_close_path(cr);
        cairo_set_source(cr, linear(tx - tw / 2, 0, tx + tw / 2, 0, {{0.0, hex(0x5a5aa0)}, {1.0, hex(0x2a2a5a)}}).get());
        cairo_fill(cr);
    });
    // The tower's rim takes its light from (700, 100), not the scene's light point.
    rim(cr, tower, {700, 100}, hex(0xf0e0ff), 0.5);
    // Three windows are stacked 62 px apart, from 60 px above the tower's foot, each with its own
    // warm glow.
    for (int i = 0; i < 3; ++i) {
        const double wy = tg - 60 - i * 62;
        glow(cr, tx, wy, 40, hex(0xfff0c0), hex(0xf0a040), 0.45);
        rounded_rect(cr, tx - 6, wy - 11, 12, 22, 6);
        set_colour(cr, hex(0xffe0a0));
        cairo_fill(cr);
    }
    // Runes drifting round the tower and across the sky band.
    const double runes[][4] = {{680, 170, 2, 11}, {860, 150, 4, 12}, {650, 280, 7, 9}, {900, 250, 9, 10},
                               {200, 190, 1, 10}, {330, 150, 11, 9}, {120, 290, 6, 10}};
    for (const auto& r : runes) story::glowing_rune(cr, static_cast<int>(r[2]), r[0], r[1], r[3], 0.7);
    calm(cr, hex(0x453a6a), 0.42);
    edge_woods(cr, {Tree::Pine, hex(0x221c3a), hex(0x0e0c1a), hex(0x5a4a8a), hex(0xe0c8ff), 0.5, hex(0x5a4a80), light, 382, 190, 1107});
    corner_banks(cr, hex(0x2a2444), hex(0x0e0c18), hex(0xd8c0ff), light, 1108);
    lights(cr, 600, 100, 1020, 420, 24, hex(0xf0d8ff), 0.6, 1109);
    finish(canvas, cr, 0.5, 1110);
}

// The Heartwood's roots, left to right: side, reach from the middle, where they sink.
constexpr double kHeartRoots[][3] = {{-1, 262, 522}, {-1, 170, 534}, {-1, 80, 544}, {1, 90, 546}, {1, 180, 536}, {1, 266, 526}};

// 12: The Heartwood: the great ancient tree itself, its golden crown over everything, the
// light of the heart glowing through the air, roots running out to the table's edges.
void heartwood(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The light sits at the centre, behind the great tree, so the rays and the meadow's rims
    // spread from there.
    const Pt light{512, 250};
    sky(cr, {{0.0, hex(0x8a5a2e)}, {0.5, hex(0xe0a850)}, {1.0, hex(0xffe0a0)}}, 360);
    sun(cr, light, 0, hex(0xfff8d8), hex(0xffc860), 640, 0.9);
    const Canvas far = land([](double x) { return rolling(x, 330, 12, 1201); }, Crest::Crowns, 30, 1202);
    fill(cr, far, 290, 360, hex(0xb08a5a), hex(0x9a7a4a));
    rim(cr, far, light, hex(0xfff0c0), 0.6);
    story::mist(cr, kFrame, -100, 1124, 340, 24, hex(0xffe8b0), 0.55, 1203);
    const Canvas meadow = land([](double x) { return rolling(x, 372, 8, 1204); }, Crest::Bare, 0, 0);
    fill(cr, meadow, 360, 768, hex(0x8a8a48), hex(0x2e2a14));
    grass(cr, meadow, 380, 768, hex(0xfff0a0), hex(0x2a2410), 0.45, 2200, 1205);
    // The rays fan wider and fainter than the Fernwood's: 11 beams over 0.15π to 0.85π at 0.06
    // opacity.
    story::rays(cr, light, kPi * 0.15, kPi * 0.85, 11, 800, hex(0xfff4c8), 0.06);
    // The great tree: a broad trunk behind the table's middle, roots running out across
    // the meadow, a crown spreading over the whole sky band.
    const Canvas trunk = mask([](cairo_t* m) {
        // The bole flares into its roots where it meets the ground.
        cairo_move_to(m, 452, 110);
        cairo_curve_to(m, 440, 250, 450, 360, 420, 430);
        cairo_curve_to(m, 390, 490, 320, 515, 250, 530);
        for (const auto& r : kHeartRoots) {
            if (r[0] > 0) continue;
            cairo_line_to(m, 512 - r[1], r[2] + 4);
        }
        cairo_line_to(m, 512, 548);
        for (int i = static_cast<int>(std::size(kHeartRoots)) - 1; i >= 0; --i) {
            const auto& r = kHeartRoots[i];
            if (r[0] < 0) continue;
            cairo_line_to(m, 512 + r[1], r[2] + 4);
        }
        cairo_line_to(m, 780, 530);
        cairo_curve_to(m, 700, 515, 630, 490, 604, 430);
        cairo_curve_to(m, 576, 360, 584, 250, 572, 110);
        cairo_close_path(m);
        cairo_fill(m);
        // Boughs into the crown.
        limb(m, {512, 200}, {420, 150}, {330, 140}, {220, 90}, 60, 20);
        limb(m, {512, 200}, {600, 150}, {700, 130}, {810, 90}, 60, 20);
        limb(m, {512, 150}, {480, 100}, {440, 60}, {400, 20}, 50, 20);
        limb(m, {512, 150}, {550, 100}, {600, 60}, {640, 20}, 50, 20);
    });
    fill(cr, trunk, 100, 520, hex(0x7a5a3a), hex(0x3a2818));
    story::inside(cr, kFrame, trunk, [&] {
        // The 40 bark streaks are limited to x 430–600 and y 130–440, the bole's middle. Each is
        // randomly light or dark.
        Dice dice(1206, kSalt);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 40; ++i) {
            const double x = dice(430, 600);
            cairo_move_to(cr, x, dice(130, 440));
            cairo_rel_curve_to(cr, dice(-8, 8), 30, dice(-8, 8), 60, dice(-10, 10), dice(60, 140));
            set_colour(cr, dice(0, 1) < 0.5 ? hex(0xc89a60) : hex(0x2a1a0e), 0.35);
            cairo_set_line_width(cr, dice(1.5, 4));
            cairo_stroke(cr);
        }
        // The roots' ridges running down into the turf.
        for (const auto& r : kHeartRoots) {
            const double s = r[0];
            cairo_move_to(cr, 512 + s * 40, 380);
            cairo_curve_to(cr, 512 + s * 60, 450, 512 + s * r[1] * 0.6, r[2] - 20, 512 + s * r[1], r[2] + 6);
            set_colour(cr, hex(0x2a1c10), 0.45);
            cairo_set_line_width(cr, 10);
            cairo_stroke_preserve(cr);
            set_colour(cr, hex(0xc89a60), 0.3);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        // The heart's light on the bark, and the rune carved there.
        pool(cr, 512, 300, 90, 110, hex(0xffd890), 0.35);
    });
    rim(cr, trunk, {300, 100}, hex(0xffe8b0), 0.5, 3, 1);
    // The roots sink into the turf.
    story::mist(cr, kFrame, 220, 804, 540, 14, hex(0x5e5a2c), 0.55, 1212);
    // The rune is drawn on the bole at the centre of the light pool, after the trunk's rim.
    story::glowing_rune(cr, 12, 512, 300, 22, 0.8);
    // As in the Amber River, `crowns` records each crown while the mask is drawn, so the sheen
    // later matches it exactly.
    std::vector<Crown> crowns;
    const Canvas canopy = mask([&](cairo_t* m) {
        Dice dice(1207, kSalt);
        for (int i = 0; i < 26; ++i) {
            const double x = dice(-40, 1064);
            // Crowns sit between 40 above the top and 110 below it. They drop lower toward the
            // sides with the square of the distance from the centre, by up to 120 at the edges.
            const double y = dice(-40, 110) + std::pow(std::abs(x - 512) / 512, 2) * 120;
            const double r = dice(70, 120);
            story::crown(m, x, y, r, r * 0.7, 16, seedAt(x * 7 + y));
            crowns.push_back({x, y, r, r * 0.7, 16, seedAt(x * 7 + y)});
        }
    });
    fill(cr, canopy, 0, 260, hex(0x8a6a20), hex(0x5a4a18));
    story::inside(cr, kFrame, canopy, [&] {
        // The sheen and the canopy's rim are lit from below the crown's centre, as if by the
        // heart's light rising, rather than from the scene's light point.
        for (const Crown& c : crowns) story::crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, {512, 400}, hex(0xffd860), 0.65, c.seed);
    });
    rim(cr, canopy, {512, 420}, hex(0xfff0b0), 0.6, 3, 1);
    calm(cr, hex(0x4e3e22), 0.42);
    edge_woods(cr, {Tree::Oak, hex(0x4a4020), hex(0x1e1a0c), hex(0xd8b050), hex(0xfff0b0), 0.6, hex(0xd8b070), light, 372, 240, 1208});
    corner_banks(cr, hex(0x5a5220), hex(0x1e1a0a), hex(0xfff0b0), light, 1209);
    // The 80 motes fill most of the picture, the most of any stage.
    lights(cr, 40, 120, 984, 700, 80, hex(0xffe8a0), 0.8, 1210);
    finish(canvas, cr, 0.45, 1211);
}

}  // namespace

// `stage` counts from 1: stage 1 paints the Mossy Gate and stage 12 the Heartwood. It must lie in
// 1 to 12, since the table is indexed with `stage - 1` and no bounds check is made.
void paint_stage(const Canvas& canvas, int stage) {
    using Painter = void (*)(const Canvas&);
    // The order of this table is the order of the quest, so moving an entry changes which
    // background each stage number paints.
    static constexpr Painter kStages[] = {mossy_gate,     fernwood,    willow_ford,   mill_hills,     stones_of_ebb, amber_river,
                                          owlhollow,      ruins_of_caern, misty_fells, lantern_marsh, tower_of_runes, heartwood};
    kStages[stage - 1](canvas);
}

}  // namespace gfxgen::tablebg
