// The table backgrounds' painting kit; the scenes themselves are in background_scenes.cpp.
#include "backgrounds.h"

#include "dice.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace gfxgen {

namespace tablebg {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;

// The card area's middle, and how far the calm reaches round it.
constexpr Pt kTableMiddle{512, 345};
constexpr double kCalmRx = 540;
constexpr double kCalmRy = 250;

// 0 in the middle of the card area, 1 at and beyond its rim.
double edge_weight(double x, double y) {
    const double dx = (x - kTableMiddle.x) / kCalmRx;
    const double dy = (y - kTableMiddle.y) / kCalmRy;
    // The distance is normalised so the calm ellipse has radius 1, then stretched so the weight is
    // 0 out to about 0.13 of the radii and reaches 1 exactly on the ellipse. For example, (782,
    // 345) gives dx = 0.5, dy = 0, so 0.5 * 1.15 - 0.15 = 0.425.
    return std::clamp(std::hypot(dx, dy) * 1.15 - 0.15, 0.0, 1.0);
}

}  // namespace

// Every mask is made at the picture's full size, so it lines up pixel for pixel with the canvas it
// is laid on.
Canvas mask(const Draw& draw) { return silhouette(draw, kWidth, kHeight); }

void sky(cairo_t* cr, std::initializer_list<Stop> stops, double bottom) {
    // The gradient runs straight down from y = 0. Below `bottom`, cairo's default padding for
    // gradients carries the last stop's colour on to the foot of the picture.
    Pattern p(cairo_pattern_create_linear(0, 0, 0, bottom));
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p.get(), s.offset, s.colour.r, s.colour.g, s.colour.b, s.alpha);
    cairo_set_source(cr, p.get());
    cairo_paint(cr);
}

void sun(cairo_t* cr, Pt at, double disc, Rgb core, Rgb halo, double reach, double strength) {
    // The halo is at full `strength` in the centre and 0.8 of it at 0.08 of `reach`. It turns to
    // the halo colour at 0.35 by 0.3 of `reach` and is clear at `reach`. With reach 400 those
    // points fall at 32, 120 and 400 px.
    const Pattern p = radial(at.x, at.y, 0, reach,
                             {{0.0, core, strength}, {0.08, core, strength * 0.8}, {0.3, halo, strength * 0.35}, {1.0, halo, 0.0}});
    cairo_set_source(cr, p.get());
    cairo_paint(cr);
    if (disc > 0) {
        // A soft pool 2.2 times the disc's radius, at half strength, is laid before the disc, so
        // the disc sits in a glow.
        story::pool(cr, at.x, at.y, disc * 2.2, disc * 2.2, core, 0.5 * strength);
        cairo_arc(cr, at.x, at.y, disc, 0, 2 * kPi);
        // The disc is the core mixed 0.6 toward white. Its alpha is 1.1 times the strength, capped
        // at 1.
        set_colour(cr, mix(core, white, 0.6), std::min(1.0, strength * 1.1));
        cairo_fill(cr);
    }
}

void fill(cairo_t* cr, const Canvas& m, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    lay(cr, m, linear(0, y0, 0, y1, {{0.0, top}, {1.0, bottom}}), alpha);
}

void rim(cairo_t* cr, const Canvas& m, Pt light, Rgb colour, double alpha, double reach, int soften) {
    // Every rim is worked out over the whole frame, not just the mask's own box.
    story::rim(cr, kFrame, m, light, reach, colour, alpha, soften);
}

Canvas land(const Line& y, Crest crest, double tree, std::uint32_t seed) {
    return mask([&](cairo_t* m) {
        // The ground path runs 20 px past both sides and 10 px below the bottom, so the land has
        // no gap at the frame's edges.
        story::ground_path(m, y, -20, kWidth + 20, kHeight + 10);
        cairo_fill(m);
        // The salt keeps this stream apart from other pictures that use the same seed. The same
        // seed always gives the same crest.
        Dice dice(seed, kSalt);
        if (crest == Crest::Firs) {
            // Firs step 0.35 to 0.9 of a tree's height apart, starting and ending 16 px outside
            // the frame, so the edge trees are cut by it.
            for (double x = -16; x < kWidth + 16; x += dice(tree * 0.35, tree * 0.9)) {
                // Each fir's foot is sunk 0.15 of `tree` below the line, so it roots into the land
                // instead of standing on its rim.
                story::fir(m, x, y(x) + tree * 0.15, tree * dice(0.6, 1.15));
            }
        } else if (crest == Crest::Crowns) {
            for (double x = -16; x < kWidth + 16; x += dice(tree * 0.5, tree * 1.4)) {
                const double r = tree * dice(0.35, 0.55);
                // Each crown's centre is raised half its radius above the line, and its leaf size
                // is at least 3. seedAt on the crown's x gives each crown its own pattern.
                story::crown(m, x, y(x) - r * 0.5, r, r * 0.8, std::max(3.0, r * 0.25), seedAt(x * 13 + seed));
            }
        }
    });
}

void grass(cairo_t* cr, const Canvas& ground, double y0, double y1, Rgb tip, Rgb root, double alpha, int count,
           std::uint32_t seed) {
    story::inside(cr, kFrame, ground, [&] {
        Dice dice(seed, kSalt);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < count; ++i) {
            const double x = dice(-10, kWidth + 10);
            const double y = dice(y0, y1);
            // depth is 0 at y0 and 1 at y1. The floor of 1 keeps an empty or inverted band from
            // dividing by zero.
            const double depth = (y - y0) / std::max(1.0, y1 - y0);
            const double weight = edge_weight(x, y);
            // A blade is kept with chance 0.25 + 0.75 * weight: 25% in the middle of the card area
            // and all of them at its rim. Skipped blades have already used three draws, so
            // reordering the draws changes every blade after them.
            if (dice(0, 1) > 0.25 + 0.75 * weight) continue;
            // Blades lower in the band, which are nearer, grow from 0.5 up to 1.8 times their 2 to
            // 5 px base height.
            const double h = dice(2, 5) * (0.5 + depth * 1.3);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + dice(-1.5, 1.5) * (0.5 + depth), y - h);
            // About 30% of blades take the tip colour. Alpha is also cut toward the middle, to a
            // quarter at the centre.
            set_colour(cr, dice(0, 1) < 0.3 ? tip : root, alpha * dice(0.3, 1.0) * (0.25 + 0.75 * weight));
            cairo_set_line_width(cr, 0.8 + depth * 0.8);
            cairo_stroke(cr);
        }
    });
}

void calm(cairo_t* cr, Rgb tone, double alpha) {
    Pattern veil = radial(0, 0, 0.0, 1.0, {{0.0, tone, alpha}, {0.6, tone, alpha * 0.75}, {1.0, tone, 0.0}});
    cairo_matrix_t m;
    // Pattern space is reached by first moving the table's middle to the origin and then dividing
    // by the calm radii. The unit-radius gradient therefore fills the 540 x 250 ellipse. A point
    // 0.6 of the way out along either radius gets alpha * 0.75.
    cairo_matrix_init_scale(&m, 1.0 / kCalmRx, 1.0 / kCalmRy);
    cairo_matrix_translate(&m, -kTableMiddle.x, -kTableMiddle.y);
    cairo_pattern_set_matrix(veil.get(), &m);
    cairo_set_source(cr, veil.get());
    // Outside radius 1, the padded last stop is fully clear, so the paint leaves the picture
    // beyond the ellipse untouched.
    cairo_paint(cr);
}

namespace {

struct Fir {
    // x is the fir's centre line, ground is the y it stands on, and height is its full height.
    double x, ground, height;
};

constexpr int kFirTiers = 7;

// One drooping tier of a big fir, counted from the top: a concave skirt with a ragged hem.
void fir_tier(cairo_t* c, const Fir& f, int t) {
    // The seed comes from the fir's x and the tier. near_tree's mask pass and paint_fir therefore
    // get the same ragged hem, and the paint lines up with the mask.
    Dice dice(seedAt(f.x * 7 + t), kSalt);
    // The tiers step down over 0.8 of the height. Every tier but the first starts 2% of the height
    // higher, so it overlaps the one above. For height 800 on ground 800, tier 1 starts at 91.4 -
    // 16 = 75.4.
    const double top = f.ground - f.height + f.height * 0.8 * t / kFirTiers - (t == 0 ? 0 : f.height * 0.02);
    const double hem = top + f.height * (t == 0 ? 0.2 : 0.24);
    // The half-width grows from about 0.068 of the height at the top tier to 0.19 at the bottom
    // one: 54 and 152 px on an 800 px fir.
    const double half = f.height * 0.19 * (0.25 + 0.75 * (t + 1) / kFirTiers);
    cairo_move_to(c, f.x, top);
    cairo_curve_to(c, f.x + half * 0.25, top + (hem - top) * 0.5, f.x + half * 0.7, hem - 6, f.x + half, hem + 4);
    // There is one tooth for about every 22 px of tier width, and never fewer than 3. A 304 px
    // wide tier gets 13.
    const int teeth = std::max(3, static_cast<int>(half * 2 / 22));
    for (int i = 1; i <= teeth; ++i) {
        const double u = static_cast<double>(i) / teeth;
        const double hx = f.x + half - u * half * 2;
        // The teeth walk from the right edge to the left. Each tip rises 6 to 14 px above the hem,
        // and the notches between them hang lowest near the middle.
        cairo_line_to(c, hx + half / teeth, hem - dice(6, 14));
        cairo_line_to(c, hx, hem + dice(0, 8) - std::abs(u - 0.5) * 8);
    }
    cairo_curve_to(c, f.x - half * 0.7, hem - 6, f.x - half * 0.25, top + (hem - top) * 0.5, f.x, top);
    cairo_close_path(c);
}

// Paints a big fir tier by tier from the bottom up, each lit along its top and on the side
// toward the light, dark at its hem where the next tier hangs over.
void paint_fir(cairo_t* cr, const Fir& f, const Woods& w) {
    // The side of the tree nearer the light gets the sheen. The other side gets the shade.
    const bool lit_left = w.light.x < f.x;
    // Tiers are painted bottom first, so each higher tier covers the top of the one below it, as
    // in the mask.
    for (int t = kFirTiers - 1; t >= 0; --t) {
        // The gradient's span uses the plain tier spacing and a 0.24 hem for every tier.
        const double top = f.ground - f.height + f.height * 0.8 * t / kFirTiers;
        const double hem = top + f.height * 0.24;
        const double half = f.height * 0.19 * (0.25 + 0.75 * (t + 1) / kFirTiers);
        fir_tier(cr, f, t);
        cairo_set_source(cr, linear(0, top, 0, hem, {{0.0, mix(w.top, w.sheen, 0.35)}, {0.6, w.top}, {1.0, w.bottom}}).get());
        // The path is kept, so the side shading below fills the same tier.
        cairo_fill_preserve(cr);
        // This horizontal wash is 0.35 sheen on the lit side, clear in the middle, and 0.45
        // body-bottom colour on the shaded side.
        cairo_set_source(cr, linear(f.x - half, 0, f.x + half, 0,
                                    {{0.0, lit_left ? w.sheen : w.bottom, lit_left ? 0.35 : 0.45}, {0.5, w.top, 0.0},
                                     {1.0, lit_left ? w.bottom : w.sheen, lit_left ? 0.45 : 0.35}}).get());
        cairo_fill(cr);
    }
}

// A near tree at an edge, its roots below the picture and its crown over the top corner;
// `in` is +1 at the left edge (the table lies to the right) and -1 at the right. Crowns go
// to `crowns` for their sheen.
void near_tree(cairo_t* m, Tree kind, double edge, double in, double reach, std::uint32_t seed, std::vector<Crown>& crowns,
               std::vector<Fir>& firs) {
    Dice dice(seed, kSalt);
    // The trunk is moved from 10 px outward to 30 px inward of the edge.
    const double x = edge + in * dice(-10, 30);
    auto add_crown = [&](double cx, double cy, double rx, double ry, double leaf) {
        // The crown's seed adds the number of crowns recorded so far, so each crown in a call
        // differs. The crown is both drawn into the mask and kept for the sheen pass.
        const Crown c{cx, cy, rx, ry, leaf, seed * 17 + static_cast<std::uint32_t>(crowns.size())};
        story::crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
        crowns.push_back(c);
    };
    switch (kind) {
    case Tree::Fir:
        // A smaller fir 110 to 150 px in, standing at y 700, is followed by an 800 px fir whose
        // foot is below the picture. The loop draws every fir in the shared list so far.
        firs.push_back({x + in * dice(110, 150), 700, dice(480, 560)});
        firs.push_back({x + in * 20, 800, 800});
        for (const Fir& f : firs) {
            for (int t = 0; t < kFirTiers; ++t) {
                fir_tier(m, f, t);
                cairo_fill(m);
            }
            // A trunk stub 4% of the height wide fills from the lowest tier's hem to the ground.
            // On the 800 px fir that is y 640 to 800.
            cairo_rectangle(m, f.x - f.height * 0.02, f.ground - f.height * 0.2, f.height * 0.04, f.height * 0.2);
            cairo_fill(m);
        }
        return;
    case Tree::Pine: {
        // Bent by the sea wind: the trunk leans in, the needles lie in flat shelves.
        const Pt top{x + in * reach * 0.45, 40};
        limb(m, {x, 800}, {x + in * 10, 500}, {x + in * reach * 0.1, 200}, top, 56, 18);
        limb(m, {x + in * 18, 380}, {x + in * 70, 340}, {x + in * 120, 330}, {x + in * reach * 0.7, 300}, 20, 6);
        // Each shelf is given as the fraction of `reach` it sits out at, its y and a size scale.
        // It holds three flat crowns, 60 * scale apart.
        const double shelves[][3] = {{0.45, 40, 1.0}, {0.7, 300, 0.75}, {0.1, 170, 0.8}, {0.3, -10, 0.9}};
        for (const auto& s : shelves) {
            const double cx = x + in * reach * s[0];
            for (int k = 0; k < 3; ++k) {
                add_crown(cx + in * (k - 1) * 60 * s[2] + dice(-10, 10), s[1] + dice(-8, 8), 70 * s[2], 26 * s[2], 9);
            }
        }
        return;
    }
    case Tree::Dead: {
        // The trunk starts 30 px outside x below the picture and ends above the top.
        limb(m, {x - in * 30, 800}, {x, 500}, {x + in * 40, 300}, {x + in * 20, -20}, 80, 24);
        for (int i = 0; i < 5; ++i) {
            // Five branches step up by 110 px from y 560, each jittered by 20 px. The lowest is
            // cut to 0.7 of its length.
            const double by = 560 - i * 110 + dice(-20, 20);
            const double bx = x + in * (10 + i * 4);
            const double len = dice(120, 220) * (i == 0 ? 0.7 : 1.0);
            // Even branches reach fully inward and odd ones half as far.
            const double dir = i % 2 == 0 ? in : in * 0.5;
            limb(m, {bx, by}, {bx + dir * len * 0.4, by - len * 0.05}, {bx + dir * len * 0.7, by - len * 0.4},
                 {bx + dir * len, by - len * dice(0.3, 0.7)}, 18, 2);
            // A short twig forks off at 0.6 of the branch's length.
            limb(m, {bx + dir * len * 0.6, by - len * 0.25}, {bx + dir * len * 0.8, by - len * 0.2}, {bx + dir * len * 0.9, by},
                 {bx + dir * len * 1.05, by + len * 0.12}, 6, 1.5);
        }
        return;
    }
    case Tree::Oak:
    case Tree::Willow:
    case Tree::Birch: {
        // Birch trunks are 46 thick against 84 for oak and willow, and every bough and root is
        // scaled from this.
        const double trunk = kind == Tree::Birch ? 46 : 84;
        const Pt fork{x + in * 40, 250};
        limb(m, {x - in * 20, 800}, {x + in * 10, 600}, {x + in * 20, 400}, fork, trunk, trunk * 0.6);
        // A root flaring out at the foot.
        limb(m, {x, 760}, {x + in * 40, 760}, {x + in * 70, 780}, {x + in * 110, 800}, trunk * 0.45, 6);
        if (kind == Tree::Willow) {
            // Boughs arching up into a row of crowns, and a curtain of strands falling from them.
            for (int i = 0; i < 3; ++i) {
                // The boughs end at 0.2, 0.55 and 0.9 of `reach`, at y 70, 95 and 120.
                const double u = 0.2 + i * 0.35;
                const Pt end{x + in * reach * u, 70.0 + i * 25};
                limb(m, fork, {fork.x + in * reach * u * 0.2, fork.y - 90}, {end.x - in * 30, end.y + 50}, end, trunk * 0.4, trunk * 0.15);
                add_crown(end.x, end.y - 10, reach * 0.36, 62, 12);
            }
            for (int i = 0; i < 46; ++i) {
                // Strands start from just outside the boughs' span at either end. The factor on
                // the length leaves strands at the inner end at about 0.65 of the outer ones.
                const double u = dice(-0.1, 1.05);
                const double sx = x + in * reach * u;
                const double sy = 80 + u * 60 + dice(0, 30);
                const double len = dice(180, 420) * (1.1 - u * 0.45);
                const double sway = dice(-14, 14);
                limb(m, {sx, sy}, {sx + sway * 0.2, sy + len * 0.4}, {sx + sway, sy + len * 0.8}, {sx + sway, sy + len}, 4, 1.5);
                // A leaf hangs about every 0.045 along the strand, roughly 22 per strand. Leaves
                // follow the sway as t squared, pointing down within 0.6 radians.
                for (double t = 0.05; t < 1.0; t += 0.045) {
                    leaf_path(m, sx + sway * t * t, sy + len * t, 15, 4.5, kPi / 2 + dice(-0.6, 0.6));
                    cairo_fill(m);
                }
            }
        } else {
            for (int i = 0; i < 3; ++i) {
                // The three boughs end between 0.55 of `reach` and the full reach, at heights from
                // 40 to 200.
                const Pt end{x + in * reach * dice(0.55, 1.0), dice(40, 200)};
                limb(m, fork, {fork.x + in * 40, fork.y - 40}, {end.x - in * 60, end.y + 30}, end, trunk * 0.35, trunk * 0.1);
                add_crown(end.x, end.y, dice(80, 120), dice(55, 80), kind == Tree::Birch ? 10 : 14);
            }
            // Four more crowns fill in near the trunk. Some rise as high as y -60, so the foliage
            // runs off the top of the picture.
            for (int i = 0; i < 4; ++i) add_crown(x + in * dice(-40, reach * 0.5), dice(-60, 160), dice(90, 130), dice(60, 90), 14);
        }
        return;
    }
    }
}

// A tree farther off, standing on `ground`.
void far_tree(cairo_t* m, Tree kind, double x, double ground, double height, std::uint32_t seed, std::vector<Crown>& crowns) {
    Dice dice(seed, kSalt);
    switch (kind) {
    case Tree::Fir:
        // Far firs use the same small fir as the land crests.
        story::fir(m, x, ground, height);
        return;
    case Tree::Dead:
        limb(m, {x, ground + 4}, {x, ground - height * 0.4}, {x + dice(-20, 20), ground - height * 0.7}, {x + dice(-30, 30), ground - height},
             height * 0.07, 2);
        for (int i = 0; i < 3; ++i) {
            // The three branches sit at 0.45, 0.6 and 0.75 of the height, alternating sides.
            const double by = ground - height * (0.45 + i * 0.15);
            const double dir = i % 2 == 0 ? 1.0 : -1.0;
            limb(m, {x, by}, {x + dir * height * 0.1, by - 4}, {x + dir * height * 0.2, by - height * 0.1}, {x + dir * height * 0.28, by - height * 0.2},
                 height * 0.025, 1);
        }
        return;
    default: {
        // Oak, willow, pine and birch take this case. Their trunks rise to 0.6 of the height under
        // a crown centred at 0.62.
        const double trunk = height * (kind == Tree::Birch ? 0.05 : 0.08);
        limb(m, {x, ground + 4}, {x, ground - height * 0.3}, {x, ground - height * 0.5}, {x, ground - height * 0.6}, trunk, trunk * 0.6);
        // Pine crowns are squashed to 0.45 of their width. The others are at 0.85.
        const double r = height * (kind == Tree::Pine ? 0.32 : 0.33);
        const Crown c{x, ground - height * 0.62, r, r * (kind == Tree::Pine ? 0.45 : 0.85), std::max(5.0, height * 0.04), seed};
        story::crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
        crowns.push_back(c);
        if (kind == Tree::Willow) {
            for (int i = 0; i < 12; ++i) {
                // Willow strands fall from points across the crown's width.
                const double sx = x + dice(-1, 1) * r;
                limb(m, {sx, c.y}, {sx, c.y + height * 0.2}, {sx, c.y + height * 0.4}, {sx + dice(-3, 3), c.y + height * dice(0.3, 0.55)}, 3, 1);
            }
        }
        return;
    }
    }
}

}  // namespace

void edge_woods(cairo_t* cr, const Woods& w) {
    // One list collects crowns for the far rank's sheen. It is cleared and reused for the near
    // trees.
    std::vector<Crown> crowns;
    Dice dice(w.seed, kSalt);
    // Trees on the far ground at both sides, paler with the air between; then the near
    // ones framing the table, dark against the light.
    crowns.clear();
    const Canvas far = mask([&](cairo_t* m) {
        // Without far trees the mask stays blank, and the fill, sheen and rim below lay nothing
        // visible from it.
        if (!w.far_trees) return;
        for (const double in : {1.0, -1.0}) {
            const double edge = in > 0 ? 0.0 : kWidth;
            for (int i = 0; i < 4; ++i) {
                // There are four trees per side. `in` is +1 from the left edge and -1 from the
                // right, and each rank stands about 55 px farther in.
                const double x = edge + in * (i * 55 + dice(20, 60));
                const double g = w.horizon + i * 6 + dice(0, 12);
                // Each rank stands 6 px lower and is 15% shorter. The seeds differ by rank and,
                // through the +9, by side.
                far_tree(m, w.kind, x, g, dice(130, 210) * (1.0 - i * 0.15), w.seed * 31 + static_cast<std::uint32_t>(i) + (in > 0 ? 0u : 9u),
                         crowns);
            }
        }
    });
    // Far trees are mixed halfway toward the haze, so they read as distant.
    const Rgb far_top = mix(w.top, w.haze, 0.55);
    const Rgb far_bottom = mix(w.bottom, w.haze, 0.5);
    // The far rank's gradient spans from 220 px above the horizon to 20 px below it.
    fill(cr, far, w.horizon - 220, w.horizon + 20, far_top, far_bottom);
    story::inside(cr, kFrame, far, [&] {
        for (const Crown& c : crowns) story::crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, w.light, mix(w.sheen, w.haze, 0.4), 0.4, c.seed);
    });
    rim(cr, far, w.light, w.rim, w.rim_alpha * 0.7, 2, 0);
    // Clearing the list keeps the near sheen pass from painting over the far crowns again.
    crowns.clear();
    std::vector<Fir> firs;
    const Canvas near = mask([&](cairo_t* m) {
        near_tree(m, w.kind, 0, 1.0, w.reach, w.seed * 7 + 1, crowns, firs);
        near_tree(m, w.kind, kWidth, -1.0, w.reach, w.seed * 7 + 2, crowns, firs);
    });
    fill(cr, near, 0, kHeight, w.top, w.bottom);
    // Only fir woods leave entries here. Their tiers are painted over the flat fill so each tier
    // reads separately.
    for (const Fir& f : firs) paint_fir(cr, f, w);
    story::inside(cr, kFrame, near, [&] {
        for (const Crown& c : crowns) story::crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, w.light, w.sheen, 0.55, c.seed);
        // Bark lit on the side toward the light.
        story::pool(cr, w.light.x < kWidth / 2.0 ? 60 : kWidth - 60, 420, 60, 300, w.sheen, 0.18);
    });
    // The near rim is wider, softened, and at full rim alpha. The far one is at 0.7.
    rim(cr, near, w.light, w.rim, w.rim_alpha, 3, 1);
}

void corner_banks(cairo_t* cr, Rgb top, Rgb bottom, Rgb rim_colour, Pt light, std::uint32_t seed) {
    std::vector<Crown> crowns;
    const Canvas banks = mask([&](cairo_t* m) {
        Dice dice(seed, kSalt);
        for (const double in : {1.0, -1.0}) {
            const double edge = in > 0 ? 0.0 : kWidth;
            // There are seven mounds per corner, each about 34 px farther in, 7% smaller and 9 px
            // lower than the last.
            for (int i = 0; i < 7; ++i) {
                const double x = edge + in * (i * 34 + dice(-10, 10) - 20);
                const double r = dice(34, 56) * (1.0 - i * 0.07);
                const double y = kHeight - 30 + i * 9 + dice(-8, 8);
                // The crown's seed is worked out the same way for the mask and the record, so the
                // sheen matches the shape.
                story::crown(m, x, y, r, r * 0.75, 9, seedAt(x * 3 + seed));
                crowns.push_back({x, y, r, r * 0.75, 9, seedAt(x * 3 + seed)});
            }
        }
    });
    // The bank's gradient covers only the bottom 120 px, where the mounds lie.
    fill(cr, banks, kHeight - 120, kHeight, top, bottom);
    story::inside(cr, kFrame, banks, [&] {
        for (const Crown& c : crowns) story::crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, light, mix(top, rim_colour, 0.4), 0.4, c.seed);
    });
    rim(cr, banks, light, rim_colour, 0.5, 2, 1);
}

void water(cairo_t* cr, const Canvas& m, double y0, double y1, Rgb far, Rgb near, Rgb shine, double glint_x,
           std::uint32_t seed) {
    fill(cr, m, y0, y1, far, near);
    story::inside(cr, kFrame, m, [&] {
        // The glint pool sits 10 px below the water's top, under glint_x.
        story::pool(cr, glint_x, y0 + 10, 260, 80, shine, 0.35);
        Dice dice(seed, kSalt);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 220; ++i) {
            const double y = dice(y0, y1);
            const double depth = (y - y0) / std::max(1.0, y1 - y0);
            // Crowded under the light, sparse elsewhere and faint under the cards.
            const double x = dice(0, 1) < 0.5 ? glint_x + dice(-1, 1) * (60 + depth * 180) : dice(0, kWidth);
            // Nearer lines are up to 1.9 times their 6 to 26 px base length, and up to 2 px thick.
            const double len = dice(6, 26) * (0.4 + depth * 1.5);
            cairo_move_to(cr, x - len / 2, y);
            cairo_line_to(cr, x + len / 2, y);
            // Lines drop to 40% strength in the middle of the card area and lose up to 40% more
            // toward the near edge.
            set_colour(cr, shine, dice(0.1, 0.35) * (0.4 + 0.6 * edge_weight(x, y)) * (1.0 - depth * 0.4));
            cairo_set_line_width(cr, 1 + depth);
            cairo_stroke(cr);
        }
    });
}

void finish(const Canvas& canvas, cairo_t* cr, double vignette, std::uint32_t seed) {
    story::finish(canvas, cr, kFrame, vignette, seed);
    // The table is drawn with black, cyan and magenta as mask colours: nothing here may be
    // any of them, so no channel goes below a few steps above zero.
    cairo_surface_t* s = canvas.surface();
    // cairo requires a flush before the pixel data is read or changed directly, and the mark below
    // after it.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < canvas.height(); ++y) {
        // The stride is in bytes, so each row is found from the byte pointer before being read as
        // 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            // The top byte is kept as it is. Only the three colour bytes are raised.
            std::uint32_t p = row[x] & 0xff000000u;
            for (const int shift : {16, 8, 0}) {
                // Each colour byte is floored at 5, so 0xff000203 becomes 0xff050505.
                const std::uint32_t c = std::max<std::uint32_t>((row[x] >> shift) & 0xffu, 5u);
                p |= c << shift;
            }
            row[x] = p;
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace tablebg

Canvas table_background(const Context&, int stage) {
    Canvas canvas(tablebg::kWidth, tablebg::kHeight, PngKind::Rgb);
    // A stage outside 1 to kStageCount paints the nearest end scene. For example, 0 gives scene 1.
    tablebg::paint_stage(canvas, std::clamp(stage, 1, kStageCount));
    return canvas;
}

}  // namespace gfxgen
