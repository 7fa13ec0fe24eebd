// The story's painting kit (story.h) and the skip button of the story screens.
#include "story.h"

#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace gfxgen {

namespace story {

using namespace palette;

// Sizes the canvas to the frame's full w by h, so scenes drawn through OnScene and masks from
// shape all share one pixel grid.
Canvas make(const Frame& f, PngKind kind) { return Canvas(f.w, f.h, kind); }

// The mask is f.w by f.h canvas pixels, but the callback shifts by the frame offset before calling
// draw, so draw works in the same scene coordinates that OnScene sets up and the result lines up
// with put at the canvas origin.
Canvas shape(const Frame& f, const Draw& draw) {
    return silhouette(
        [&](cairo_t* m) {
            cairo_translate(m, f.ox(), f.oy());
            draw(m);
        },
        f.w, f.h);
}

// A cairo pattern matrix maps user space to pattern space, so translating by minus the offset lets
// a gradient built in scene coordinates line up with a mask laid at canvas pixels; e.g. with ox
// 40, canvas x 100 reads the gradient at scene x 60, which is where shape drew scene x 60.
Pattern at(const Frame& f, Pattern p) {
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, -f.ox(), -f.oy());
    cairo_pattern_set_matrix(p.get(), &m);
    return p;
}

// Masks are in canvas pixels, so the transform is reset to identity to lay them at the canvas
// origin even inside an OnScene; save/restore hands the caller's transform back unchanged.
void put(cairo_t* cr, const Canvas& mask, const Pattern& pattern, double alpha) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    lay(cr, mask, pattern, alpha);
    cairo_restore(cr);
}

// Same as the pattern overload, with a flat colour.
void put(cairo_t* cr, const Canvas& mask, Rgb colour, double alpha) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    lay(cr, mask, colour, alpha);
    cairo_restore(cr);
}

// The light is given in scene coordinates and shifted by the frame offset because the mask, and so
// rim_toward, works in canvas pixels; the edge is softened by `soften` before it is composited.
void rim(cairo_t* cr, const Frame& f, const Canvas& mask, Pt light, double reach, Rgb colour, double alpha, int soften) {
    Canvas edge = rim_toward(mask, light.x + f.ox(), light.y + f.oy(), reach);
    blur(edge, soften);
    put(cr, edge, colour, alpha);
}

// The group and the mask share canvas pixel space under the identity matrix; only draw sees the
// scene offset. The inner save/restore scopes that translate and keeps the saves balanced inside
// the group before pop_group, so the mask surface lands at canvas (0, 0).
void inside(cairo_t* cr, const Frame& f, const Canvas& mask, const std::function<void()>& draw) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_translate(cr, f.ox(), f.oy());
    draw();
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, mask.surface(), 0, 0);
    cairo_restore(cr);
}

// Saves and shifts by the frame offset for the object's lifetime, so scene code in that scope
// draws in scene coordinates; the destructor's restore pops that save, so any saves made in
// between must be restored first.
OnScene::OnScene(cairo_t* cr, const Frame& f) : cr_(cr) {
    cairo_save(cr);
    cairo_translate(cr, f.ox(), f.oy());
}

OnScene::~OnScene() { cairo_restore(cr_); }

// Shapes and washes -----------------------------------------------------------------------

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Builds a unit circle under a scale, then restores before any fill or stroke, so the path
    // keeps the elliptical shape while later line widths are not stretched by rx and ry. The new
    // sub-path stops the arc joining a current point, and the caller does the filling.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// The gradient is built in the unit space of the scaled transform, so one radial pattern becomes
// an elliptical pool: full alpha at the centre, half alpha at 0.55 of the radius and clear at the
// rim.
void pool(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    const Pattern p = radial(0, 0, 0, 1, {{0.0, colour, alpha}, {0.55, colour, alpha * 0.5}, {1.0, colour, 0.0}});
    cairo_set_source(cr, p.get());
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Unlike pool, no scaling, so the glow is always round; the core colour holds to 0.12 of the
// radius and hands over to the halo, which fades to nothing at r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb core, Rgb halo, double alpha) {
    const Pattern p = radial(cx, cy, 0, r,
                             {{0.0, core, alpha}, {0.12, core, alpha * 0.75}, {0.35, halo, alpha * 0.3}, {1.0, halo, 0.0}});
    cairo_set_source(cr, p.get());
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
}

// Four sine octaves summed: amplitudes height, 0.45, 0.2025 and 0.091 of it, frequencies 2, 4.6,
// 10.58 and 24.33, where frequency 2 gives a period of 1024 units. The Dice is rebuilt from the
// seed on every call, so each x gets the same four phases. y stays within base plus or minus about
// 1.74 times height.
double rolling(double x, double base, double height, std::uint32_t seed) {
    Dice dice(seed, kSalt);
    double y = base;
    double amplitude = height;
    double frequency = 2.0;
    for (int k = 0; k < 4; ++k) {
        y += amplitude * std::sin(x / 1024 * frequency * kPi + dice(0, 2 * kPi));
        amplitude *= 0.45;
        frequency *= 2.3;
    }
    return y;
}

// A uniform Catmull-Rom curve through pts; at the first and last segments the missing neighbour is
// replaced by the end point itself.
std::vector<Pt> spline(const std::vector<Pt>& pts, double step) {
    std::vector<Pt> out;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Pt p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
        const Pt p3 = pts[std::min(i + 2, pts.size() - 1)];
        // Samples per segment scale with its length, at least 2; e.g. a 50-unit segment with step
        // 10 gives n 5 and t at 0, 0.2, 0.4, 0.6 and 0.8.
        const int n = std::max(2, static_cast<int>(std::hypot(p2.x - p1.x, p2.y - p1.y) / step));
        for (int k = 0; k < n; ++k) {
            // t never reaches 1, since the next segment starts at that point; the last point of
            // all is appended after the loop, so a single point comes back unchanged.
            const double t = static_cast<double>(k) / n, t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    out.push_back(pts.back());
    return out;
}

// Closes the region under y from x0 to x1 down to bottom, sampling every 6 units plus an exact
// sample at x1; e.g. x0 0 and x1 20 samples 0, 6, 12, 18 and 20. The first edge rises straight
// from (x0, bottom).
void ground_path(cairo_t* cr, const std::function<double(double)>& y, double x0, double x1, double bottom) {
    cairo_move_to(cr, x0, bottom);
    for (double x = x0; x < x1; x += 6) cairo_line_to(cr, x, y(x));
    cairo_line_to(cr, x1, y(x1));
    cairo_line_to(cr, x1, bottom);
    cairo_close_path(cr);
}

// Runs along top from x0 to x1, then back along bottom from x1 to x0, so the two edges form one
// closed band; both are sampled every 6 units with exact end samples.
void band_path(cairo_t* cr, const std::function<double(double)>& top, const std::function<double(double)>& bottom,
               double x0, double x1) {
    cairo_move_to(cr, x0, top(x0));
    for (double x = x0; x < x1; x += 6) cairo_line_to(cr, x, top(x));
    cairo_line_to(cr, x1, top(x1));
    for (double x = x1; x > x0; x -= 6) cairo_line_to(cr, x, bottom(x));
    cairo_line_to(cr, x0, bottom(x0));
    cairo_close_path(cr);
}

// Sky and weather ---------------------------------------------------------------------------

namespace {

// One puff per 30 units of width, at least 4; e.g. width 240 gives 8. Each arc is filled at once,
// so the puffs are separate discs merged by the fill.
void cloud_puffs(cairo_t* m, const Cloud& c) {
    Dice dice(c.seed, kSalt);
    const int n = std::max(4, static_cast<int>(c.width / 30));
    cairo_save(m);
    // A flat base: nothing below it.
    cairo_rectangle(m, c.cx - c.width, c.cy - c.height * 4, c.width * 2, c.height * 4 + c.height * 0.3);
    cairo_clip(m);
    for (int i = 0; i < n; ++i) {
        // Puffs sit at evenly spaced centres, and sin(t pi) peaks mid-bank, so puff radius swells
        // from 0.3 of the height at the ends toward 1.05 in the middle before the random factor.
        const double t = (i + 0.5) / n;
        const double bulge = std::sin(t * kPi);
        const double x = c.cx - c.width / 2 + t * c.width + dice(-10, 10);
        const double r = c.height * (0.3 + 0.75 * bulge) * dice(0.65, 1.1);
        const double y = c.cy - r * dice(0.25, 0.6);
        cairo_arc(m, x, y, r, 0, 2 * kPi);
        cairo_fill(m);
        // Smaller puffs heaped on the big ones.
        if (bulge > 0.5 && dice(0, 1) < 0.7) {
            const double r2 = r * dice(0.45, 0.7);
            cairo_arc(m, x + dice(-r, r) * 0.5, y - r * 0.65, r2, 0, 2 * kPi);
            cairo_fill(m);
        }
    }
    // A flattened ellipse fills the belly between the puffs down to the clipped base.
    ellipse(m, c.cx, c.cy + c.height * 0.05, c.width * 0.55, c.height * 0.3);
    cairo_fill(m);
    cairo_restore(m);
}

}  // namespace

void clouds(cairo_t* cr, const Frame& f, const std::vector<Cloud>& banks, Rgb top, Rgb base, Rgb lit, Pt light,
            double alpha) {
    // Each bank gets its own mask, blurred lightly, then filled with a vertical gradient from 1.6
    // heights above cy down to the flat base at 0.3 below; at() lines that gradient up with the
    // canvas-space mask.
    for (const Cloud& c : banks) {
        const Canvas mask = shape(f, [&](cairo_t* m) { cloud_puffs(m, c); });
        blur(mask, 2);
        put(cr, mask, at(f, linear(0, c.cy - c.height * 1.6, 0, c.cy + c.height * 0.3, {{0.0, top}, {1.0, base}})),
            alpha);
        // Bright edges toward the light, and a soft inner glow on that side.
        Canvas edge = rim_toward(mask, light.x + f.ox(), light.y + f.oy(), 10);
        blur(edge, 4);
        put(cr, edge, lit, 0.75 * alpha);
        Canvas thin = rim_toward(mask, light.x + f.ox(), light.y + f.oy(), 3);
        put(cr, thin, lit, 0.8 * alpha);
    }
}

void mist(cairo_t* cr, const Frame& f, double x0, double x1, double y, double thickness, Rgb colour, double alpha,
          std::uint32_t seed) {
    // The mask is a chain of ellipses stepping right by a random 40 to 100 units, each 80 to 170
    // wide and jittered up or down by 30% of the thickness. Restore comes before the fill so the
    // fill runs on the untransformed path.
    const Canvas band = shape(f, [&](cairo_t* m) {
        Dice dice(seed, kSalt);
        for (double x = x0; x < x1; x += dice(40, 100)) {
            cairo_save(m);
            cairo_translate(m, x, y + dice(-0.3, 0.3) * thickness);
            cairo_scale(m, dice(80, 170), thickness * dice(0.4, 0.8));
            cairo_arc(m, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(m);
            // White with random alpha only sets how much each ellipse covers the mask; the real
            // colour comes from put.
            set_colour(m, white, dice(0.5, 1.0));
            cairo_fill(m);
        }
    });
    // The blur grows with the thickness, at least 2; e.g. thickness 30 gives 13.
    blur(band, std::max(2, static_cast<int>(thickness * 0.45)));
    put(cr, band, colour, alpha);
}

void stars(cairo_t* cr, double x0, double x1, double below, int count, double alpha, std::uint32_t seed) {
    Dice dice(seed, kSalt);
    for (int i = 0; i < count; ++i) {
        const double x = dice(x0, x1);
        // Raising the draw to the power 1.4 packs stars toward y 0; e.g. a draw of 0.5 lands at
        // about 0.38 of `below`.
        const double y = std::pow(dice(0, 1), 1.4) * below;
        const double r = dice(0.5, 1.3);
        // Stars fade with depth, down to 40% of their alpha at `below`.
        set_colour(cr, hex(0xf2f4ff), alpha * dice(0.25, 1.0) * (1 - y / below * 0.6));
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void rays(cairo_t* cr, Pt from, double a0, double a1, int count, double length, Rgb colour, double alpha) {
    for (int i = 0; i < count; ++i) {
        // Angles run evenly from a0 to a1 with both ends included; a single ray takes the middle
        // angle.
        const double a = a0 + (a1 - a0) * (count == 1 ? 0.5 : static_cast<double>(i) / (count - 1));
        // (i * 7) % 3 cycles 0, 1, 2 with i, so wedge half-widths repeat 0.018, 0.038 and 0.058
        // radians.
        const double spread = 0.018 + 0.02 * ((i * 7) % 3);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, from.x + std::cos(a - spread) * length, from.y + std::sin(a - spread) * length);
        cairo_line_to(cr, from.x + std::cos(a + spread) * length, from.y + std::sin(a + spread) * length);
        cairo_close_path(cr);
        // Each wedge has its own radial gradient from the shared origin, fading to half alpha
        // midway and to clear at length.
        const Pattern p = radial(from.x, from.y, 0, length, {{0.0, colour, alpha}, {0.5, colour, alpha * 0.45}, {1.0, colour, 0.0}});
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
    }
}

void motes(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Rgb colour, double alpha,
           std::uint32_t seed) {
    Dice dice(seed, kSalt);
    for (int i = 0; i < count; ++i) {
        const double x = dice(x0, x1);
        const double y = dice(y0, y1);
        const double r = dice(1.0, 2.6);
        const double a = alpha * dice(0.4, 1.0);
        // A faint pool four times the mote's radius at half its alpha, then a bright core at 0.6
        // of the radius, 70% of the way to white.
        pool(cr, x, y, r * 4, r * 4, colour, a * 0.5);
        set_colour(cr, mix(colour, white, 0.7), a);
        cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// Plants --------------------------------------------------------------------------------------

void fir(cairo_t* m, double x, double ground, double height) {
    const double half = height * 0.2;
    cairo_move_to(m, x, ground - height);
    for (int tier = 1; tier <= 4; ++tier) {
        // Tier edges fall at 0.22, 0.44, 0.66 and 0.88 of the height below the tip; widths grow
        // from 0.63 to 1.17 of half, so the widest tier spans about 0.23 of the height each side.
        const double y = ground - height + height * 0.22 * tier;
        const double w = half * (0.45 + 0.18 * tier);
        cairo_line_to(m, x + w, y);
        // Each tier steps back in to 45% of its width, a little higher, to cut the notch before
        // the next tier.
        cairo_line_to(m, x + w * 0.45, y - height * 0.04);
    }
    cairo_line_to(m, x + half * 0.2, ground);
    cairo_line_to(m, x - half * 0.2, ground);
    for (int tier = 4; tier >= 1; --tier) {
        const double y = ground - height + height * 0.22 * tier;
        const double w = half * (0.45 + 0.18 * tier);
        cairo_line_to(m, x - w * 0.45, y - height * 0.04);
        cairo_line_to(m, x - w, y);
    }
    cairo_close_path(m);
    cairo_fill(m);
}

void crown(cairo_t* m, double x, double y, double rx, double ry, double leaf, std::uint32_t seed) {
    Dice dice(seed, kSalt);
    // A heart ellipse at 0.74 of the radii, then seven lobes spaced evenly with up to 0.3 radians
    // of jitter, set out at 0.42 of the radii.
    ellipse(m, x, y, rx * 0.74, ry * 0.74);
    cairo_fill(m);
    // Lobes round the heart, then leaves bristling at the rim.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * kPi / 7 + dice(-0.3, 0.3);
        ellipse(m, x + std::cos(a) * rx * 0.42, y + std::sin(a) * ry * 0.42, rx * dice(0.42, 0.55), ry * dice(0.42, 0.55));
        cairo_fill(m);
    }
    // Leaves scale with the crown's size over their own; e.g. rx 60, ry 40 and leaf 10 give 100
    // times 0.9 over 4, so 22 leaves.
    const int count = static_cast<int>((rx + ry) * 0.9 / std::max(4.0, leaf * 0.35));
    for (int i = 0; i < count; ++i) {
        const double a = dice(0, 2 * kPi);
        // The square root pushes leaves toward the rim, between about 0.67 and 1 of the way out.
        const double r = std::sqrt(dice(0.45, 1.0));
        const double px = x + std::cos(a) * rx * r * 0.86;
        const double py = y + std::sin(a) * ry * r * 0.86;
        // atan2 of the ellipse-scaled offset is the angle from the centre to the leaf's spot, so
        // leaves point outward, give or take 0.6 radians.
        const double out = std::atan2(std::sin(a) * ry, std::cos(a) * rx) + dice(-0.6, 0.6);
        leaf_path(m, px, py, leaf * dice(0.75, 1.25), leaf * dice(0.45, 0.62), out);
        cairo_fill(m);
    }
}

void crown_sheen(cairo_t* cr, double x, double y, double rx, double ry, double leaf, Pt light, Rgb colour,
                 double alpha, std::uint32_t seed) {
    // The offset seed gives the sheen its own draws, apart from the ones crown used for the same
    // crown.
    Dice dice(seed + 1000, kSalt);
    const double mx = light.x - x;
    const double my = light.y - y;
    // At least 1, so a light sitting on the crown's centre does not divide by zero.
    const double ml = std::max(1.0, std::hypot(mx, my));
    const int count = static_cast<int>((rx + ry) * 1.1 / std::max(4.0, leaf * 0.4));
    for (int i = 0; i < count; ++i) {
        const double a = dice(0, 2 * kPi);
        const double r = std::sqrt(dice(0.05, 1.0));
        const double ux = std::cos(a) * r;
        const double uy = std::sin(a) * r;
        // The dot product with the unit light direction is scaled by r, so sheen is strongest on
        // the rim facing the light; e.g. a spot on the far side gives a negative value, clamps to
        // 0 and is skipped.
        const double facing = std::clamp((ux * mx + uy * my) / ml + 0.15, 0.0, 1.0);
        if (facing < 0.12) continue;
        leaf_path(cr, x + ux * rx * 0.88, y + uy * ry * 0.88, leaf * dice(0.7, 1.1), leaf * 0.5, dice(0, 2 * kPi));
        set_colour(cr, colour, alpha * facing * dice(0.45, 1.0));
        cairo_fill(cr);
    }
}

void broadleaf(cairo_t* m, double x, double ground, double height, std::uint32_t seed, std::vector<Crown>* crowns) {
    Dice dice(seed, kSalt);
    // The trunk is 7% of the height wide and forks at 45% up; its base starts 2 units below ground
    // so no gap shows at the foot.
    const double trunk = height * 0.07;
    const double fork = ground - height * 0.45;
    limb(m, {x, ground + 2}, {x - trunk * 0.2, ground - height * 0.2}, {x + trunk * 0.2, fork + height * 0.08},
         {x, fork}, trunk, trunk * 0.7);
    // Boughs out of the fork into the crowns.
    const double top = ground - height;
    const double spread = height * 0.36;
    // Four crowns: a wide middle one, two flanking ones set 0.55 of the spread out and a smaller
    // top one; the top one's x is the only random draw here.
    const Crown parts[] = {
        {x, top + height * 0.3, spread * 0.8, height * 0.26, height * 0.05, seed * 3 + 1},
        {x - spread * 0.55, top + height * 0.42, spread * 0.6, height * 0.2, height * 0.045, seed * 3 + 2},
        {x + spread * 0.55, top + height * 0.4, spread * 0.62, height * 0.21, height * 0.045, seed * 3 + 3},
        {x + dice(-0.2, 0.2) * spread, top + height * 0.16, spread * 0.55, height * 0.17, height * 0.042, seed * 3 + 4},
    };
    // All boughs are drawn before any crown so the crowns cover the bough ends.
    for (const Crown& c : parts) {
        limb(m, {x, fork}, {x + (c.x - x) * 0.3, fork - height * 0.06}, {x + (c.x - x) * 0.7, c.y + height * 0.1},
             {c.x, c.y + c.ry * 0.3}, trunk * 0.55, trunk * 0.2);
    }
    for (const Crown& c : parts) {
        crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
        // Each crown is appended, when crowns is not null, in the order drawn, with the same
        // fields crown_sheen takes.
        if (crowns != nullptr) crowns->push_back(c);
    }
}

void fern(cairo_t* m, double x, double ground, double height, double lean, std::uint32_t seed) {
    Dice dice(seed, kSalt);
    // The stalk runs from 4 units below ground, rising to 1.05 of the height and curling back down
    // to 0.85 at x plus lean.
    const Pt a{x, ground + 4};
    const Pt b{x + lean * 0.1, ground - height * 0.7};
    const Pt c{x + lean * 0.6, ground - height * 1.05};
    const Pt d{x + lean, ground - height * 0.85};
    limb(m, a, b, c, d, std::max(2.0, height * 0.03), 1);
    // 21 leaflet pairs at t 0.16 to 0.96; the direction is the chord to t plus 0.01, and each pair
    // sits about 60 degrees either side of it, shrinking toward the tip to 3 units plus a share of
    // the height.
    for (double t = 0.16; t < 0.98; t += 0.04) {
        const Pt p = bezier(a, b, c, d, t);
        const Pt q = bezier(a, b, c, d, t + 0.01);
        const double dir = std::atan2(q.y - p.y, q.x - p.x);
        const double len = height * 0.24 * (1 - t) + 3;
        leaf_path(m, p.x, p.y, len * dice(0.85, 1.1), len * 0.34, dir - 1.05);
        cairo_fill(m);
        leaf_path(m, p.x, p.y, len * dice(0.85, 1.1), len * 0.34, dir + 1.05);
        cairo_fill(m);
    }
}

void grass_tuft(cairo_t* m, double x, double ground, double height, std::uint32_t seed) {
    Dice dice(seed, kSalt);
    // Eight blades, each 50 to 100% of the height, leaning up to half its own height either way;
    // the bases start 4 units below ground and taper from at least 1.6 wide to 0.5.
    for (int i = 0; i < 8; ++i) {
        const double h = height * dice(0.5, 1.0);
        const double lean = dice(-0.5, 0.5) * h;
        const double bx = x + dice(-height * 0.1, height * 0.1);
        limb(m, {bx, ground + 4}, {bx + lean * 0.1, ground - h * 0.5}, {bx + lean * 0.5, ground - h * 0.9},
             {bx + lean, ground - h}, std::max(1.6, height * 0.05), 0.5);
    }
}

void flower(cairo_t* cr, double x, double y, double r, int petals, Rgb petal, Rgb heart, double turn) {
    for (int i = 0; i < petals; ++i) {
        const double a = turn + i * 2 * kPi / petals;
        // Petal centres sit on an ellipse 0.55 r across by 0.4 r down; every even petal is mixed
        // 15% toward white so neighbours alternate.
        ellipse(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.4, r * 0.48, r * 0.32);
        set_colour(cr, mix(petal, white, i % 2 == 0 ? 0.15 : 0.0));
        cairo_fill(cr);
    }
    // The heart is filled last so it covers the inner ends of the petals.
    cairo_arc(cr, x, y, r * 0.28, 0, 2 * kPi);
    set_colour(cr, heart);
    cairo_fill(cr);
}

// Buildings -----------------------------------------------------------------------------------

void cottage_shape(cairo_t* m, const Cottage& c) {
    // The same geometry as cottage (chimney, walls running 3 units below ground, roof with 10%
    // overhang each side) in a single fill, for a mask; a change to either function must be
    // matched in the other.
    const double x0 = c.x - c.w / 2;
    const double chimney = c.x + (c.flip ? -c.w * 0.26 : c.w * 0.22);
    cairo_rectangle(m, chimney - c.w * 0.06, c.ground - c.wall - c.roof * 0.95, c.w * 0.12, c.roof * 0.6);
    cairo_rectangle(m, x0, c.ground - c.wall, c.w, c.wall + 3);
    cairo_move_to(m, x0 - c.w * 0.1, c.ground - c.wall + 2);
    cairo_line_to(m, c.x, c.ground - c.wall - c.roof);
    cairo_line_to(m, x0 + c.w * 1.1, c.ground - c.wall + 2);
    cairo_close_path(m);
    cairo_fill(m);
}

void cottage(cairo_t* cr, const Cottage& c, Rgb wall, Rgb wall_shade, Rgb roof, Rgb roof_light, bool light_left,
             double lit) {
    const double x0 = c.x - c.w / 2;
    const double top = c.ground - c.wall;
    // The plaster shades across the width from the lit side to the shaded one.
    const Pattern plaster = linear(x0, 0, x0 + c.w, 0, {{0.0, light_left ? wall : wall_shade}, {1.0, light_left ? wall_shade : wall}});
    cairo_rectangle(cr, x0, top, c.w, c.wall + 3);
    cairo_set_source(cr, plaster.get());
    cairo_fill(cr);
    // Timber frame.
    set_colour(cr, mix(wall_shade, black, 0.45), 0.75);
    cairo_set_line_width(cr, std::max(1.0, c.w * 0.035));
    cairo_rectangle(cr, x0 + 0.6, top + 0.6, c.w - 1.2, c.wall);
    cairo_move_to(cr, x0, top + c.wall * 0.45);
    cairo_line_to(cr, x0 + c.w, top + c.wall * 0.45);
    cairo_move_to(cr, x0 + c.w * 0.5, top);
    cairo_line_to(cr, x0 + c.w * 0.5, top + c.wall * 0.45);
    cairo_stroke(cr);
    // Windows and the door.
    const double ww = c.w * 0.16;
    const double wh = c.wall * 0.3;
    const double wy = top + c.wall * 0.55;
    // Two windows at 20% and 64% of the width; any lit above 0 gives warm glass and a glow scaled
    // by lit, otherwise the glass is a dark mix.
    for (const double wx : {x0 + c.w * 0.2, x0 + c.w * 0.64}) {
        cairo_rectangle(cr, wx, wy, ww, wh);
        if (lit > 0) {
            const Pattern glass = linear(0, wy, 0, wy + wh, {{0.0, hex(0xffe6a0)}, {1.0, hex(0xeb9841)}});
            cairo_set_source(cr, glass.get());
        } else {
            set_colour(cr, mix(wall_shade, hex(0x1c2430), 0.6));
        }
        cairo_fill(cr);
        if (lit > 0) pool(cr, wx + ww / 2, wy + wh / 2, ww * 2.2, ww * 2.2, hex(0xffc060), 0.35 * lit);
    }
    rounded_rect(cr, x0 + c.w * 0.44, c.ground - c.wall * 0.5, c.w * 0.14, c.wall * 0.5 + 2, c.w * 0.05);
    set_colour(cr, mix(wall_shade, hex(0x3a2416), 0.7));
    cairo_fill(cr);
    // Chimney, then the roof with its courses.
    const double chimney = c.x + (c.flip ? -c.w * 0.26 : c.w * 0.22);
    cairo_rectangle(cr, chimney - c.w * 0.06, c.ground - c.wall - c.roof * 0.95, c.w * 0.12, c.roof * 0.6);
    set_colour(cr, mix(wall_shade, hex(0x6a4a3a), 0.5));
    cairo_fill(cr);
    cairo_move_to(cr, x0 - c.w * 0.1, top + 2);
    cairo_line_to(cr, c.x, top - c.roof);
    cairo_line_to(cr, x0 + c.w * 1.1, top + 2);
    cairo_close_path(cr);
    const Pattern tiles = linear(x0, top - c.roof, x0 + c.w, top,
                                 {{0.0, light_left ? roof_light : roof}, {0.5, roof}, {1.0, light_left ? mix(roof, black, 0.25) : roof_light}});
    cairo_set_source(cr, tiles.get());
    // fill_preserve keeps the roof path for the clip that confines the tile courses.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    set_colour(cr, mix(roof, black, 0.35), 0.45);
    cairo_set_line_width(cr, std::max(0.7, c.w * 0.02));
    // Courses start 0.22 of the roof height below the ridge and repeat every fifth of it, at least
    // 2.5 units; e.g. roof 30 gives a line every 6 units. The lines overrun the width and the clip
    // trims them.
    for (double y = top - c.roof + c.roof * 0.22; y < top + 2; y += std::max(2.5, c.roof * 0.2)) {
        cairo_move_to(cr, x0 - c.w * 0.2, y);
        cairo_line_to(cr, x0 + c.w * 1.2, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Eaves' shadow on the wall.
    const Pattern eave = linear(0, top, 0, top + c.wall * 0.25, {{0.0, black, 0.35}, {1.0, black, 0.0}});
    cairo_rectangle(cr, x0, top, c.w, c.wall * 0.25);
    cairo_set_source(cr, eave.get());
    cairo_fill(cr);
}

// People ------------------------------------------------------------------------------------

namespace {

// Paths in units of the traveller's height, from the feet at (0, 0), y up.
struct Body {
    // px and py turn height units into pixels; v goes up, so py subtracts from ground. E.g. h 100
    // and v 0.5 give ground minus 50.
    cairo_t* m;
    double x, ground, h;
    double px(double u) const { return x + u * h; }
    double py(double v) const { return ground - v * h; }
    void move(double u, double v) const { cairo_move_to(m, px(u), py(v)); }
    void line(double u, double v) const { cairo_line_to(m, px(u), py(v)); }
    void curve(double u1, double v1, double u2, double v2, double u3, double v3) const {
        cairo_curve_to(m, px(u1), py(v1), px(u2), py(v2), px(u3), py(v3));
    }
    void fill() const {
        cairo_close_path(m);
        cairo_fill(m);
    }
    void round(double u, double v, double r) const {
        cairo_new_sub_path(m);
        cairo_arc(m, px(u), py(v), r * h, 0, 2 * kPi);
        cairo_fill(m);
    }
    // A limb from (u0, v0) to (u1, v1) bending through (ub, vb), w0 wide to w1.
    void arm(double u0, double v0, double ub, double vb, double u1, double v1, double w0, double w1) const {
        // Both bezier controls are the bend point, so one point shapes the limb; widths scale with
        // h like the coordinates.
        limb(m, {px(u0), py(v0)}, {px(ub), py(vb)}, {px(ub), py(vb)}, {px(u1), py(v1)}, w0 * h, w1 * h);
    }
    // A boot: the leg from the knee down and the foot pointing toward `toe` (+1 forward).
    void boot(double ku, double kv, double fu, double toe) const {
        // The shin runs from the knee to the ankle at 0.035 up; toe scales every foot offset in x,
        // so 1 points the foot to +x, a negative value points it to -x and 0.4 shortens it for a
        // view from behind.
        arm(ku, kv, (ku + fu) / 2, kv * 0.5, fu, 0.035, 0.06, 0.05);
        move(fu - 0.035 * toe, 0.0);
        curve(fu - 0.04 * toe, 0.06, fu + 0.03 * toe, 0.065, fu + 0.07 * toe, 0.02);
        line(fu + 0.075 * toe, 0.0);
        fill();
    }
};

// A hood seen from the side, facing +x: round over the head, its point falling back.
void side_hood(const Body& b, double u, double v, double r) {
    // Four curves close one outline; the point of the hood trails back to -x at 1.9 head radii
    // behind and 1.45 above the centre.
    b.move(u - r * 1.1, v - r * 0.9);
    b.curve(u - r * 1.5, v + r * 0.2, u - r * 1.6, v + r * 1.0, u - r * 1.9, v + r * 1.45);
    b.curve(u - r * 1.0, v + r * 1.4, u - r * 0.2, v + r * 1.35, u + r * 0.5, v + r * 1.05);
    b.curve(u + r * 1.1, v + r * 0.7, u + r * 1.25, v - r * 0.1, u + r * 1.05, v - r * 0.75);
    b.curve(u + r * 0.7, v - r * 1.25, u - r * 0.5, v - r * 1.3, u - r * 1.1, v - r * 0.9);
    b.fill();
}

// A hood seen from behind: a rounded peak.
void back_hood(const Body& b, double u, double v, double r) {
    // The peak leans slightly to +x and rises to 1.75 head radii above the centre.
    b.move(u - r * 1.2, v - r * 1.2);
    b.curve(u - r * 1.45, v + r * 0.2, u - r * 0.9, v + r * 1.2, u - r * 0.1, v + r * 1.5);
    b.curve(u + r * 0.1, v + r * 1.7, u + r * 0.2, v + r * 1.75, u + r * 0.3, v + r * 1.6);
    b.curve(u + r * 1.0, v + r * 1.1, u + r * 1.45, v + r * 0.2, u + r * 1.2, v - r * 1.2);
    b.fill();
}

}  // namespace

void traveller(cairo_t* m, Pose pose, double x, double ground, double h) {
    // Everything is filled or stroked with whatever source m holds, and later parts cover earlier
    // ones, so the draw order in each pose is the layering.
    const Body b{m, x, ground, h};
    constexpr double r = 0.085;  // the head
    // The round cap is set without a save, so it stays on m after return.
    cairo_set_line_cap(m, CAIRO_LINE_CAP_ROUND);
    switch (pose) {
        case Pose::Walking: {
            // The staff in the far hand.
            cairo_set_line_width(m, h * 0.02);
            // The staff is drawn first, so the legs, cloak and arms cover it.
            b.move(-0.2, 0.0);
            b.line(-0.1, 1.02);
            cairo_stroke(m);
            // Legs in mid-stride below the hem.
            b.arm(-0.01, 0.36, -0.05, 0.2, -0.1, 0.05, 0.07, 0.05);
            b.boot(-0.08, 0.1, -0.11, 1);
            b.arm(0.04, 0.36, 0.09, 0.2, 0.13, 0.05, 0.07, 0.05);
            b.boot(0.12, 0.1, 0.14, 1);
            // The pack on the back, then the cloak blowing back from the shoulders.
            b.move(-0.08, 0.79);
            b.line(-0.19, 0.77);
            b.curve(-0.23, 0.71, -0.23, 0.6, -0.2, 0.54);
            b.line(-0.09, 0.56);
            b.fill();
            b.move(0.07, 0.8);
            b.curve(0.12, 0.66, 0.15, 0.46, 0.16, 0.3);
            b.curve(0.06, 0.27, -0.1, 0.27, -0.3, 0.33);
            b.curve(-0.24, 0.42, -0.2, 0.56, -0.17, 0.66);
            b.curve(-0.14, 0.76, -0.08, 0.82, -0.02, 0.85);
            b.fill();
            side_hood(b, 0.04, 0.89, r);
            b.arm(0.06, 0.74, 0.14, 0.66, 0.21, 0.58, 0.07, 0.045);
            b.arm(-0.04, 0.73, -0.09, 0.68, -0.12, 0.66, 0.06, 0.045);
            // A hand on the lantern's ring.
            b.round(0.215, 0.575, 0.03);
            break;
        }
        case Pose::Back:
        case Pose::Raised: {
            // Back and Raised share the legs, cloak and hood and differ only in the arms.
            const bool raised = pose == Pose::Raised;
            b.arm(-0.05, 0.34, -0.055, 0.2, -0.06, 0.05, 0.075, 0.055);
            b.boot(-0.06, 0.1, -0.06, -0.4);
            b.arm(0.05, 0.34, 0.055, 0.2, 0.06, 0.05, 0.075, 0.055);
            b.boot(0.06, 0.1, 0.06, 0.4);
            // A bell of cloak from the shoulders, a little fuller at the hem.
            b.move(-0.1, 0.82);
            b.curve(-0.17, 0.72, -0.21, 0.5, -0.23, 0.26);
            b.curve(-0.12, 0.22, 0.1, 0.22, 0.23, 0.26);
            b.curve(0.21, 0.5, 0.17, 0.72, 0.1, 0.82);
            b.curve(0.05, 0.85, -0.05, 0.85, -0.1, 0.82);
            b.fill();
            back_hood(b, 0.0, 0.88, r);
            if (raised) {
                b.arm(-0.1, 0.76, -0.2, 0.86, -0.26, 1.06, 0.07, 0.045);
                b.arm(0.1, 0.76, 0.2, 0.86, 0.26, 1.06, 0.07, 0.045);
                b.round(-0.265, 1.08, 0.03);
                b.round(0.265, 1.08, 0.03);
            } else {
                // The lantern held out at the right, the staff at the left.
                b.arm(0.11, 0.76, 0.22, 0.72, 0.3, 0.66, 0.07, 0.045);
                // The lantern hand is at (0.305, 0.655), 0.085 of the height above where
                // lantern_at places the lantern.
                b.round(0.305, 0.655, 0.03);
                cairo_set_line_width(m, h * 0.02);
                b.move(-0.27, 0.0);
                b.line(-0.24, 1.0);
                cairo_stroke(m);
                b.arm(-0.11, 0.76, -0.18, 0.7, -0.235, 0.64, 0.065, 0.045);
            }
            break;
        }
        case Pose::Seated: {
            // On a stool (the scene draws it) whose seat is at 0.33, leaning to a table at +x.
            b.arm(0.02, 0.36, 0.12, 0.38, 0.21, 0.35, 0.1, 0.075);
            b.boot(0.21, 0.35, 0.23, 1);
            // The cloak over the back and down past the seat.
            b.move(0.04, 0.84);
            b.curve(-0.05, 0.78, -0.1, 0.62, -0.11, 0.46);
            b.curve(-0.12, 0.36, -0.13, 0.28, -0.14, 0.22);
            b.curve(-0.04, 0.2, 0.06, 0.24, 0.12, 0.3);
            b.curve(0.14, 0.42, 0.18, 0.56, 0.19, 0.68);
            b.curve(0.16, 0.76, 0.11, 0.83, 0.04, 0.84);
            b.fill();
            side_hood(b, 0.14, 0.85, r);
            // The arm reaching out over the table to the cards.
            b.arm(0.11, 0.7, 0.28, 0.6, 0.5, 0.55, 0.075, 0.05);
            b.round(0.52, 0.55, 0.032);
            break;
        }
        case Pose::Armchair: {
            // Settled back in a chair (the scene draws it), facing the fire at +x.
            b.arm(0.0, 0.34, 0.13, 0.38, 0.24, 0.33, 0.1, 0.075);
            b.boot(0.24, 0.33, 0.29, 1);
            b.move(-0.04, 0.78);
            b.curve(-0.12, 0.7, -0.15, 0.52, -0.13, 0.36);
            b.curve(-0.12, 0.3, -0.04, 0.27, 0.05, 0.28);
            b.curve(0.1, 0.36, 0.11, 0.5, 0.1, 0.62);
            b.curve(0.08, 0.72, 0.04, 0.78, -0.04, 0.78);
            b.fill();
            // Hood down on the shoulders, head bare, hair tied back.
            b.move(-0.12, 0.74);
            b.curve(-0.14, 0.8, -0.06, 0.84, 0.04, 0.78);
            b.curve(0.0, 0.72, -0.08, 0.7, -0.12, 0.74);
            b.fill();
            // With the hood down, the head is a plain circle, with a small nose to +x and a knot
            // of hair behind.
            b.round(0.0, 0.86, 0.078);
            b.move(0.07, 0.88);
            b.line(0.1, 0.84);
            b.line(0.07, 0.83);
            b.fill();
            b.round(-0.07, 0.84, 0.035);
            // Hands together in the lap, holding the deck.
            b.arm(0.02, 0.7, 0.1, 0.56, 0.16, 0.46, 0.07, 0.05);
            b.round(0.165, 0.455, 0.032);
            break;
        }
    }
}

Pt lantern_at(Pose pose, double x, double ground, double h) {
    // Every pose but Walking gets the Back pose's position, including Raised, Seated and Armchair.
    if (pose == Pose::Walking) return {x + h * 0.215, ground - h * 0.49};
    return {x + h * 0.305, ground - h * 0.57};
}

void lantern(cairo_t* cr, double x, double y, double size, double lit) {
    // The handle and cap, the glass, the base.
    set_colour(cr, hex(0x1d1712));
    cairo_set_line_width(cr, size * 0.1);
    // Angles from pi to 2 pi cover the upper half of the circle in cairo's y-down space, making
    // the handle arch over the cap.
    cairo_arc(cr, x, y - size * 0.62, size * 0.22, kPi, 2 * kPi);
    cairo_stroke(cr);
    rounded_rect(cr, x - size * 0.3, y - size * 0.42, size * 0.6, size * 0.78, size * 0.08);
    // lit blends each stop from dark to warm; 0 gives dull glass and 1 full glow.
    const Pattern glass = radial(x, y, 0, size * 0.6, {{0.0, mix(hex(0x6a5030), hex(0xfff2c0), lit)}, {1.0, mix(hex(0x3a2a18), hex(0xf0a040), lit)}});
    cairo_set_source(cr, glass.get());
    cairo_fill(cr);
    set_colour(cr, hex(0x1d1712));
    cairo_move_to(cr, x - size * 0.42, y - size * 0.4);
    cairo_line_to(cr, x, y - size * 0.62);
    cairo_line_to(cr, x + size * 0.42, y - size * 0.4);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, x - size * 0.36, y + size * 0.34, size * 0.72, size * 0.12);
    cairo_fill(cr);
    cairo_set_line_width(cr, size * 0.06);
    // The bar is stroked last so it shows over the glass.
    cairo_move_to(cr, x, y - size * 0.4);
    cairo_line_to(cr, x, y + size * 0.34);
    cairo_stroke(cr);
}

void villager(cairo_t* m, double x, double ground, double h, bool skirt, double arms, bool mirror) {
    // s mirrors the skirt hem corners and the leg splay, and picks which arm lifts fully.
    const double s = mirror ? -1 : 1;
    const double r = h * 0.09;
    // The head's top touches ground minus h.
    cairo_arc(m, x, ground - h + r, r, 0, 2 * kPi);
    cairo_fill(m);
    if (skirt) {
        cairo_move_to(m, x - h * 0.08, ground - h * 0.8);
        cairo_line_to(m, x + h * 0.08, ground - h * 0.8);
        cairo_curve_to(m, x + h * 0.1, ground - h * 0.6, x + h * 0.2, ground - h * 0.3, x + h * 0.24 * s, ground - h * 0.08);
        cairo_curve_to(m, x + h * 0.05, ground - h * 0.04, x - h * 0.1, ground - h * 0.05, x - h * 0.22 * s, ground - h * 0.1);
        cairo_curve_to(m, x - h * 0.18, ground - h * 0.3, x - h * 0.1, ground - h * 0.6, x - h * 0.08, ground - h * 0.8);
        cairo_close_path(m);
        cairo_fill(m);
        const Body b{m, x, ground, h};
        b.arm(-0.04, 0.14, -0.045, 0.08, -0.05, 0.03, 0.05, 0.045);
        b.arm(0.04, 0.14, 0.05, 0.08, 0.06, 0.03, 0.05, 0.045);
    } else {
        rounded_rect(m, x - h * 0.1, ground - h * 0.8, h * 0.2, h * 0.4, h * 0.06);
        cairo_fill(m);
        const Body b{m, x, ground, h};
        b.arm(-0.05, 0.44, -0.07 * s, 0.22, -0.1 * s, 0.03, 0.07, 0.055);
        b.arm(0.05, 0.44, 0.07 * s, 0.22, 0.1 * s, 0.03, 0.07, 0.055);
    }
    // Arms: 0 hanging, 1 flung up in a dance.
    for (const double side : {-1.0, 1.0}) {
        // The arm on the s side lifts by `arms` and the other by half; e.g. arms 1 with s 1 puts
        // the right hand at x plus 0.28 h and ground minus h, and the left at x minus 0.22 h and
        // ground minus 0.725 h.
        const double lift = side * s > 0 ? arms : arms * 0.5;
        const Pt shoulder{x + side * h * 0.08, ground - h * 0.76};
        const Pt hand{x + side * h * (0.16 + 0.12 * lift), ground - h * (0.45 + 0.55 * lift)};
        limb(m, shoulder, {shoulder.x + side * h * 0.05, shoulder.y + h * 0.05},
             {hand.x - side * h * 0.02, hand.y + (shoulder.y - hand.y) * 0.3}, hand, h * 0.055, h * 0.04);
    }
}

// Cards -------------------------------------------------------------------------------------

void card_at(cairo_t* cr, const Canvas& card, double cx, double cy, double scale, double angle, double shadow) {
    // The card is drawn centred on (cx, cy), rotated by angle and scaled, with its shadow under
    // the same transform so it turns with the card.
    const double w = card.width();
    const double h = card.height();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    if (shadow > 0) {
        soft_shadow(cr, [&](cairo_t* c) { rounded_rect(c, -w / 2, -h / 2, w, h, kCardRadius); }, 3, 5, 6, black, shadow);
    }
    cairo_set_source_surface(cr, card.surface(), -w / 2, -h / 2);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Runes -------------------------------------------------------------------------------------

void glowing_rune(cairo_t* cr, int index, double cx, double cy, double half, double strength) {
    // Two pools of light first, then the rune stroked three times: a wide dim amber pass, a gold
    // one and a thin near-white core.
    pool(cr, cx, cy, half * 3.4, half * 3.4, hex(0xffd27a), 0.55 * strength);
    pool(cr, cx, cy, half * 1.7, half * 1.7, hex(0xfff0c0), 0.5 * strength);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    // The path is rebuilt for each pass because cairo_stroke consumes it.
    stage_rune_path(cr, index, cx, cy, half);
    set_colour(cr, hex(0xf3b24a), 0.55 * strength);
    cairo_set_line_width(cr, half * 0.42);
    cairo_stroke(cr);
    cairo_new_path(cr);
    stage_rune_path(cr, index, cx, cy, half);
    set_colour(cr, gold_light, strength);
    cairo_set_line_width(cr, half * 0.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    stage_rune_path(cr, index, cx, cy, half);
    set_colour(cr, hex(0xfffbea), strength);
    cairo_set_line_width(cr, half * 0.08);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Finishing ---------------------------------------------------------------------------------

void finish(const Canvas& canvas, cairo_t* cr, const Frame& f, double vignette_strength, std::uint32_t seed) {
    // Darker toward the edges of what the screen shows, and on out over the margins.
    Pattern shade = radial(0, 0, 0.5, 1.5, {{0.0, black, 0.0}, {1.0, black, vignette_strength}});
    // Pattern space is (user minus (ox plus 512, oy plus 384)) over (560, 330), so the vignette
    // centres on scene point (512, 384) and is clear within 280 by 165 units, reaching full
    // strength at 840 by 495; e.g. 420 to the right of centre sits at radius 0.75, giving a
    // quarter of the strength.
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, 1.0 / 560, 1.0 / 330);
    cairo_matrix_translate(&m, -(f.ox() + 512), -(f.oy() + 384));
    cairo_pattern_set_matrix(shade.get(), &m);
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    // Grain goes on after the vignette so it also covers the darkened margins.
    grain(canvas, 1.4, seed, kSalt);
}

}  // namespace story

// The skip button ---------------------------------------------------------------------------

Canvas story_skip_button(const Context&) {
    constexpr int kW = 118;
    constexpr int kH = 40;
    // A 118 by 40 canvas: the roundel is centred at (97, 19) with radius 11.
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    hud::tan_plate(cr, kW, kH, 1401);
    // A small gold arrow in a dark roundel at the right; the caption sits left of it.
    hud::roundel(cr, kW - 21, kH / 2.0 - 1, 11, false, 1402, 2);
    const hud::Shape arrow = [&](cairo_t* c) { hud::arrow_path(c, kW - 21, kH / 2.0 - 1, 6); };
    // The 12 by 12 gold box starts 6 left of and 6 above the roundel's centre, matching the arrow
    // drawn at size 6 there.
    hud::gold_fill(cr, arrow, kW - 27, kH / 2.0 - 7, 12, 12, 1);
    return canvas;
}

}  // namespace gfxgen
