// The launcher shown before the title: a woodland clearing at dusk, a signpost of many
// arrows and lanterns, with a carved shelf hung from the boughs along the top where the
// game sets its row of 100 x 100 icons (tops at y 90, centred on x 512). The shelf's back
// is kept dark and even so any icon reads on it; the play button (centred at 512, 500)
// stands on the path, and the banner (600 x 140 about 512, 670) covers the near ground,
// so both places are left calm. The button, the heading and the arrows are cut-outs.
#include "dice.h"
#include "recipes.h"
#include "story.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gfxgen {

using namespace palette;
using namespace story;

namespace {

// Frame shared by every full-screen layer; launcher_background builds its canvas at this 1024 x
// 768 size.
constexpr Frame kScreen{1024, 768};
// Base seed for the scene. Each randomised step adds its own offset (+1 to +63), so no two steps
// here share a seed. The button canvases use their own fixed seeds (9201 to 9210).
constexpr std::uint32_t kSeed = 9100;

// The afterglow on the horizon, between the woods; the lanterns' warm light.
constexpr Pt kGlow{520, 430};
// Lantern colour, used for the lamp glows, the warm washes on the arrows, the post and the stump,
// and the rims cast by the shelf lamps.
constexpr Rgb kFlame = hex(0xffb85a);
// Passed to glow as the inner colour, with kFlame as the outer one.
constexpr Rgb kFlameCore = hex(0xfff2c4);

// The shelf: its outer edge, the dark back inside the rails, the ledge the icons stand on.
constexpr double kShelfL = 70, kShelfR = 954, kShelfT = 24, kShelfB = 246;
// Inset from the shelf's outer edge to the dark back. With kShelfL 70 and kShelfT 24, the back
// starts at (85, 39) and is 884 - 30 = 854 wide.
constexpr double kRail = 15;
// Top of the ledge. Icons 100 high with tops at y 90 end at 190, four pixels above it.
constexpr double kLedgeY = 194;
// The signpost's foot and the lanterns hung under the shelf's ends.
constexpr Pt kPost{178, 652};
// The lantern on the signpost's bracket, 84 px right of the post at x 178. It is also the light
// source for the clearing's warm pool and the foreground rim.
constexpr Pt kSignLamp{262, 470};
// Both lamps hang at y 300, 34 px in from the shelf's outer ends (104 - 70 and 954 - 920). They
// serve as light sources for the trunk rims and the leaf sheen.
constexpr Pt kShelfLamps[] = {{104, 300}, {920, 300}};

// Skyline of the far hills, rolling about y 408. The far firs are planted along the same line.
double far_hill_y(double x) { return rolling(x, 408, 14, kSeed + 1); }
// The squared term is 0 at x 520 and grows toward the sides, where it adds about 30 px at x 0 and
// 28 px at x 1024. The near hills therefore sag lower at the screen's edges.
double near_hill_y(double x) { return rolling(x, 446, 10, kSeed + 2) + std::pow((x - 520) / 600, 2) * 40; }
// The clearing's floor: low in the middle, rising into the woods at both sides.
double clearing_y(double x) { return 464 - std::pow((x - 512) / 520, 2) * 36 + 3 * std::sin(x / 53); }

// The top of the woods' mass at the left; the right mirrors it. It dips to the ground
// before the clearing's middle.
double wood_top_left(double x) { return 330 + x * 0.2 + std::max(0.0, x - 190) * 1.3; }
// Reads the left profile at the mirrored x, so x 834 gives the same top as x 190, which is 330 +
// 38 = 368.
double wood_top_right(double x) { return wood_top_left(1024 - x); }

// The path from below the screen up through the clearing to the gap in the far hills.
const std::vector<Pt>& path_line() {
    // Built once on first call and then shared by path_shape and the path details in
    // paint_clearing. The control points run from y 800, below the screen, up to 444 at the far
    // hills.
    static const std::vector<Pt> kLine =
        spline({{470, 800}, {500, 700}, {560, 610}, {540, 545}, {494, 500}, {510, 470}, {548, 452}, {566, 444}}, 4);
    return kLine;
}
// Half-width of the path: 3 px at and above y 440, then growing with (y - 440) / 330 raised to the
// power 1.4. For example, y 600 gives 3 + 0.363 * 120 ≈ 46.5, and y 770 gives 123.
double path_half(double y) { return 3 + std::pow(std::max(0.0, y - 440) / 330, 1.4) * 120; }

// Adds a closed outline and does not fill it. The left edge walks the points in order and the
// right edge walks them in reverse, so the outline never crosses itself. It reads c[0], so
// path_line must not be empty.
void path_shape(cairo_t* m) {
    const std::vector<Pt>& c = path_line();
    cairo_move_to(m, c[0].x - path_half(c[0].y), c[0].y);
    for (const Pt& p : c) cairo_line_to(m, p.x - path_half(p.y), p.y);
    for (auto it = c.rbegin(); it != c.rend(); ++it) cairo_line_to(m, it->x + path_half(it->y), it->y);
    cairo_close_path(m);
}

// First layer drawn. cairo_paint covers the whole canvas, so every later layer lies over sky.
void paint_sky(cairo_t* cr) {
    const Pattern sky = linear(0, 0, 0, 440, {{0.0, hex(0x11162c)}, {0.3, hex(0x24264c)}, {0.55, hex(0x4c3c6c)},
                                              {0.78, hex(0xb06a7c)}, {0.92, hex(0xf0a27c)}, {1.0, hex(0xffcf90)}});
    cairo_set_source(cr, sky.get());
    cairo_paint(cr);
    stars(cr, 0, 1024, 300, 90, 0.7, kSeed + 3);
    // Radial glow centred on kGlow, from radius 10 out to 560, with alpha falling to 0 at the last
    // stop so it has no hard edge.
    const Pattern halo = radial(kGlow.x, kGlow.y, 10, 560, {{0.0, hex(0xfff0c0), 0.9}, {0.15, hex(0xffc080), 0.5},
                                                            {0.45, hex(0xe08070), 0.14}, {1.0, hex(0xe08070), 0.0}});
    cairo_set_source(cr, halo.get());
    cairo_paint(cr);
}

// The far hills are drawn first and the near hills after them, so the near ones cover the far.
// Each set is built as a mask, filled through put with a gradient, rimmed toward kGlow, then
// softened with mist.
void paint_far_land(cairo_t* cr) {
    const Frame f = kScreen;
    const std::vector<Cloud> banks = {{300, 318, 300, 16, kSeed + 4}, {720, 300, 380, 20, kSeed + 5},
                                      {520, 362, 240, 10, kSeed + 6}, {900, 352, 200, 10, kSeed + 7}};
    clouds(cr, f, banks, hex(0x5a4672), hex(0x3a2e52), hex(0xffc8a0), kGlow, 0.85);
    const Canvas far = shape(f, [](cairo_t* m) {
        ground_path(m, far_hill_y, -10, 1034, 520);
        cairo_fill(m);
        Dice dice(kSeed + 8, kSalt);
        // Spacing is drawn anew for each tree, 8 to 18 px. The loop runs from -6 to 1030, past
        // both edges, so no gap shows at the border.
        for (double x = -6; x < 1030; x += dice(8, 18)) fir(m, x, far_hill_y(x) + 3, dice(9, 20));
    });
    put(cr, far, linear(0, 380, 0, 460, {{0.0, hex(0x7a6492)}, {1.0, hex(0x574a74)}}));
    rim(cr, f, far, kGlow, 2, hex(0xffd8b0), 0.7);
    mist(cr, f, 0, 1024, 424, 18, hex(0xf0b8a8), 0.55, kSeed + 9);
    // Nearer hills, a hamlet on the right one with its windows lit.
    const Canvas near = shape(f, [](cairo_t* m) {
        ground_path(m, near_hill_y, -10, 1034, 560);
        cairo_fill(m);
        Dice dice(kSeed + 10, kSalt);
        for (double x = -6; x < 1030; x += dice(14, 30)) {
            // Keeps x 420 to 640 bare, around where the path ends at (566, 444). The continue
            // skips the size draw but not the step draw, so moving this gap changes the sizes of
            // every tree after it.
            if (x > 420 && x < 640) continue;
            fir(m, x, near_hill_y(x) + 4, dice(16, 30));
        }
    });
    put(cr, near, linear(0, 420, 0, 500, {{0.0, hex(0x4a4264)}, {1.0, hex(0x333450)}}));
    rim(cr, f, near, kGlow, 2, hex(0xffc8a0), 0.55);
    // Each cottage's ground is written in the loop below from near_hill_y, so the cottages stay
    // seated if the hill curve changes.
    constexpr Cottage kHamlet[] = {{668, 0, 22, 12, 12, false}, {694, 0, 18, 10, 11, true}, {720, 0, 24, 12, 13, false}};
    // Taken by value, so setting ground leaves the constexpr array untouched.
    for (Cottage c : kHamlet) {
        c.ground = near_hill_y(c.x) + 3;
        cottage(cr, c, hex(0x8a7a8a), hex(0x5a4e62), hex(0x4a3450), hex(0x7a5468), true, 1.0);
    }
    mist(cr, f, 0, 1024, 458, 14, hex(0xd8a0a0), 0.35, kSeed + 11);
}

// The woods at both sides of the clearing, dark against the afterglow.
void paint_side_woods(cairo_t* cr) {
    const Frame f = kScreen;
    // Filled while the mask is built, so the sheen pass after put can revisit the same crowns.
    std::vector<Crown> crowns;
    const Canvas wood = shape(f, [&](cairo_t* m) {
        // A solid mass behind the trunks, so the sky shows only above the crowns.
        band_path(m, wood_top_left, [](double x) { return clearing_y(x) + 8; }, -10, 270);
        band_path(m, wood_top_right, [](double x) { return clearing_y(x) + 8; }, 754, 1034);
        cairo_fill(m);
        Dice dice(kSeed + 12, kSalt);
        // Crowns are skipped between x 240 and 784 to leave the middle open. Each crown sits 0.2 r
        // below the wood top and is 1.2 times as wide as it is tall.
        for (double x = -10; x < 1034; x += dice(22, 36)) {
            if (x > 240 && x < 784) continue;
            const double r = dice(18, 30);
            // Crowns left of centre follow the left profile and the rest follow the mirrored one.
            const Crown c{x, (x < 512 ? wood_top_left(x) : wood_top_right(x)) + r * 0.2, r * 1.2, r, 9, seedAt(x * 23)};
            crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
            crowns.push_back(c);
        }
        for (const double side : {-1.0, 1.0}) {
            // Trees stand 190 to 600 px from centre on each side, growing 0.5 px taller per pixel
            // outward. For example, d 390 gives 270 plus a draw from -20 to 30, and a fir gets 1.1
            // times that.
            for (double d = 190; d < 600; d += dice(34, 60)) {
                const double x = 512 + side * d;
                const double g = clearing_y(x) + 6;
                const double h = 170 + (d - 190) * 0.5 + dice(-20, 30);
                if (dice(0, 1) < 0.5) {
                    fir(m, x, g, h * 1.1);
                } else {
                    broadleaf(m, x, g, h, seedAt(x * 3), &crowns);
                }
            }
            // Undergrowth starts 180 px out. Each crown is raised 0.3 r above the clearing line
            // and is 1.4 times as wide as it is tall.
            for (double d = 180; d < 600; d += dice(18, 30)) {
                const double x = 512 + side * d, r = dice(12, 22);
                const Crown c{x, clearing_y(x) - r * 0.3, r * 1.4, r, 7, seedAt(x * 13)};
                crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
                crowns.push_back(c);
            }
        }
    });
    put(cr, wood, linear(0, 200, 0, 560, {{0.0, hex(0x2a2c44)}, {0.6, hex(0x1e2630)}, {1.0, hex(0x141c1c)}}));
    // Clipped to the wood mask, so the sheen lights only leaves and never the sky.
    inside(cr, f, wood, [&] {
        for (const Crown& c : crowns) crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, kGlow, hex(0x6a5a7a), 0.4, c.seed);
    });
    rim(cr, f, wood, kGlow, 2.5, hex(0xffb890), 0.7);
    // Evening mist gathering at the wood's foot.
    mist(cr, f, 0, 300, 446, 14, hex(0xb8a0b8), 0.3, kSeed + 16);
    // The right strip mirrors the left one at 300 px wide, with its own seed.
    mist(cr, f, 724, 1024, 446, 14, hex(0xb8a0b8), 0.3, kSeed + 17);
}

// The ground is one mask from clearing_y down to y 780. Every later detail in this function is
// drawn inside it and so is clipped to the ground.
void paint_clearing(cairo_t* cr) {
    const Frame f = kScreen;
    const Canvas ground = shape(f, [](cairo_t* m) {
        ground_path(m, clearing_y, -10, 1034, 780);
        cairo_fill(m);
    });
    put(cr, ground, linear(0, 430, 0, 768, {{0.0, hex(0x6a6062)}, {0.15, hex(0x4a5046)}, {0.5, hex(0x2a3628)},
                                            {1.0, hex(0x111810)}}));
    inside(cr, f, ground, [&] {
        // The afterglow along the grass toward the horizon, lantern light near the post.
        pool(cr, kGlow.x, 476, 380, 50, hex(0xffc890), 0.3);
        pool(cr, kSignLamp.x, 600, 200, 70, kFlame, 0.22);
        Dice dice(kSeed + 13, kSalt);
        // One Dice feeds the grass, flowers, path flecks and edge grass in turn, so changing any
        // count here reshuffles everything after it. Height is scaled by 0.5 + (y - 460) / 180,
        // which is 0.56 at y 470 and 2.21 at y 768, so nearer blades are taller.
        for (int i = 0; i < 1400; ++i) {
            const double x = dice(-10, 1034);
            const double y = dice(470, 768);
            const double h = dice(3, 9) * (0.5 + (y - 460) / 180);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + dice(-2, 2), y - h);
            const bool lit = dice(0, 1) < 0.4;
            // Lit blades fade toward the viewer. Their alpha factor 1.2 - (y - 460) / 400 is 1.175
            // at y 470 and 0.43 at y 768.
            set_colour(cr, lit ? hex(0xd8c090) : hex(0x16200f), dice(0.12, 0.35) * (lit ? 1.2 - (y - 460) / 400 : 1));
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        }
        // Shade under the wood's edge, wildflowers out in the grass away from the path.
        for (double x = -10; x < 1034; x += 6) {
            const double d = std::abs(x - 512);
            if (d < 170) continue;
            pool(cr, x, clearing_y(x) + 6, 26, 12, hex(0x0a0e0a), 0.3 * std::min(1.0, (d - 170) / 80));
        }
        const Rgb petals[] = {hex(0xd8c8f0), hex(0xf0c0d0), hex(0xfff0d0), hex(0xb8c8f8)};
        constexpr Pt kPatches[] = {{110, 500}, {300, 560}, {250, 490}, {740, 500}, {900, 540}, {800, 590}, {660, 480}};
        // The flowers go into a group that is painted once at 0.7, so overlapping petals do not
        // stack their alpha.
        cairo_push_group(cr);
        // The 110 flowers cycle through the 7 patches and the 4 petal colours. Spread and size
        // grow with depth: a patch at y 560 scatters ±75 px with radius about 2.5, while one at y
        // 480 scatters ±35.
        for (int i = 0; i < 110; ++i) {
            const Pt c = kPatches[i % 7];
            const double x = c.x + dice(-50, 50) * (0.5 + (c.y - 460) / 100), y = c.y + dice(-14, 14);
            const double r = 1.1 + (y - 460) / 70;
            flower(cr, x, y, r, 5, petals[i % 4], hex(0xffd870), dice(0, 1));
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.7);
        // The path, pale and worn, lit from the glow ahead.
        path_shape(cr);
        const Pattern earth = linear(0, 440, 0, 768, {{0.0, hex(0xf0c89a)}, {0.25, hex(0xb8946c)}, {0.7, hex(0x6a5038)},
                                                      {1.0, hex(0x3a2a1e)}});
        cairo_set_source(cr, earth.get());
        cairo_fill(cr);
        const std::vector<Pt>& line = path_line();
        for (int i = 0; i < 140; ++i) {
            // The upper bound of size - 0.01 keeps the truncated index at most size - 1, given a
            // draw within its range.
            const Pt p = line[static_cast<std::size_t>(dice(0, static_cast<double>(line.size()) - 0.01))];
            // Scale grows with depth, from 0.4 at y 440 to 2.4 at y 760.
            const double s = 0.4 + (p.y - 440) / 160;
            // The offset stays within 0.8 of the half-width, keeping flecks inside the path's
            // edges.
            ellipse(cr, p.x + dice(-0.8, 0.8) * path_half(p.y), p.y + dice(-2, 2), dice(1, 3) * s, dice(0.5, 1.2) * s);
            set_colour(cr, dice(0, 1) < 0.5 ? hex(0x4a3624) : hex(0xe8c8a0), dice(0.2, 0.5));
            cairo_fill(cr);
        }
        // Grass creeping over the path's edges.
        for (int i = 0; i < 260; ++i) {
            const Pt p = line[static_cast<std::size_t>(dice(0, static_cast<double>(line.size()) - 0.01))];
            const double side = dice(0, 1) < 0.5 ? -1 : 1;
            // Placed at 0.85 to 1.05 of the half-width from the line, so tufts straddle the path's
            // edge.
            const double x = p.x + side * path_half(p.y) * dice(0.85, 1.05);
            const double h = dice(3, 8) * (0.4 + (p.y - 440) / 200);
            cairo_move_to(cr, x, p.y);
            cairo_line_to(cr, x + dice(-2, 2), p.y - h);
            set_colour(cr, hex(0x2a3a1e), 0.6);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    });
    rim(cr, f, ground, kGlow, 2, hex(0xffd8a8), 0.4);
}

// The great trees framing the screen, their boughs meeting over the shelf.
void paint_frame_trees(cairo_t* cr) {
    const Frame f = kScreen;
    // Trunks first: rounded bark, dark at the screen's edge, the lanterns warming the inner side.
    const Canvas trunks = shape(f, [](cairo_t* m) {
        limb(m, {-40, 800}, {40, 600}, {-14, 330}, {44, 40}, 136, 54);
        limb(m, {1064, 800}, {984, 600}, {1038, 330}, {980, 40}, 136, 54);
        limb(m, {40, 120}, {200, 40}, {380, 10}, {560, -10}, 44, 16);
        limb(m, {990, 120}, {830, 40}, {640, 6}, {470, -14}, 44, 16);
        // Roots spreading into the grass.
        limb(m, {30, 700}, {60, 740}, {90, 760}, {130, 772}, 30, 6);
        limb(m, {994, 700}, {964, 740}, {934, 760}, {894, 772}, 30, 6);
    });
    put(cr, trunks, linear(0, 0, 0, 768, {{0.0, hex(0x1a1a1e)}, {1.0, hex(0x121412)}}));
    inside(cr, f, trunks, [&] {
        for (const double side : {-1.0, 1.0}) {
            // Shading runs from the off-screen outer x to the inner x across a 160-wide strip. The
            // left strip covers x -40 to 120 and the right covers 904 to 1064.
            const double outer = side < 0 ? -30 : 1054, inner = side < 0 ? 80 : 944;
            const Pattern round = linear(outer, 0, inner, 0, {{0.0, black, 0.5}, {0.55, hex(0x3a3028), 0.3},
                                                              {0.85, hex(0x6a4a30), 0.45}, {1.0, hex(0x2a2420), 0.2}});
            cairo_set_source(cr, round.get());
            cairo_rectangle(cr, side < 0 ? -40 : 904, 0, 160, 800);
            cairo_fill(cr);
        }
        Dice dice(kSeed + 15, kSalt);
        // Bark strokes alternate sides with i % 2 and start below the screen at y 780. Every fifth
        // stroke takes the lighter colour at a fixed 0.2 alpha.
        for (int i = 0; i < 60; ++i) {
            const double side = i % 2 == 0 ? -1 : 1;
            const double x0 = side < 0 ? dice(-20, 70) : 1024 - dice(-20, 70);
            cairo_move_to(cr, x0, 780);
            cairo_curve_to(cr, x0 + side * 20, 600, x0 + side * dice(-10, 10), 400, x0 - side * dice(10, 40), dice(60, 300));
            set_colour(cr, i % 5 == 0 ? hex(0x8a6a48) : black, i % 5 == 0 ? 0.2 : dice(0.2, 0.4));
            cairo_set_line_width(cr, dice(1, 3.5));
            cairo_stroke(cr);
        }
        // Moss on the roots and low on the bark.
        for (int i = 0; i < 70; ++i) {
            // Alternates sides the same way as the bark strokes, low on the trunks, from y 560 to
            // 780.
            const double side = i % 2 == 0 ? -1 : 1;
            const double y = dice(560, 780);
            const double x = side < 0 ? dice(0, 90) : 1024 - dice(0, 90);
            pool(cr, x, y, dice(8, 18), dice(4, 8), hex(0x3a5a2a), 0.35);
        }
    });
    rim(cr, f, trunks, kShelfLamps[0], 3, kFlame, 0.3, 2);
    rim(cr, f, trunks, kShelfLamps[1], 3, kFlame, 0.3, 2);
    rim(cr, f, trunks, kGlow, 2, hex(0xffb890), 0.18);
    std::vector<Crown> crowns;
    const Canvas leaves = shape(f, [&](cairo_t* m) {
        Dice dice(kSeed + 14, kSalt);
        // Canopy crowns start at y -24 and drop 0.7 px for each pixel within 160 of an edge. At x
        // 0 this gives about y 88 ± 10; from x 160 to 864 they stay near -24.
        for (double x = -40; x < 1070; x += dice(50, 80)) {
            const double edge = std::min(x, 1024 - x);
            const double y = -24 + std::max(0.0, 160 - edge) * 0.7 + dice(-10, 10);
            const Crown c{x, y, dice(60, 90), dice(34, 48), 14, seedAt(x * 5)};
            crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
            crowns.push_back(c);
        }
        // Leafy sprays hanging down the edges beside the shelf.
        for (const double side : {-1.0, 1.0}) {
            // Sprays from y 80 to 330 on each side, centred 0 to 40 px beyond the screen's edge.
            for (double y = 80; y < 330; y += dice(50, 70)) {
                const double x = side < 0 ? dice(-40, 0) : 1024 + dice(0, 40);
                // Side enters the seed, so left and right sprays at the same y differ.
                const Crown c{x, y, dice(36, 50), dice(26, 36), 11, seedAt(y * 7 + side * 3 + 100)};
                crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
                crowns.push_back(c);
            }
        }
    });
    put(cr, leaves, linear(0, 0, 0, 400, {{0.0, hex(0x121a1c)}, {1.0, hex(0x1c2824)}}));
    inside(cr, f, leaves, [&] {
        for (const Crown& c : crowns) crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, kGlow, hex(0x4a5a50), 0.55, c.seed);
        // One extra sheen pass per shelf lamp, seeded at +7 so it differs from the kGlow pass.
        for (const Pt& p : kShelfLamps) {
            for (const Crown& c : crowns) crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, p, hex(0x9a7a3a), 0.5, c.seed + 7);
        }
    });
    rim(cr, f, leaves, kGlow, 2, hex(0xffb890), 0.35);
}

// A plank pointing toward +x (or -x when `dir` < 0) from the post at (x, y), turned by `tilt`.
void sign_arrow(cairo_t* cr, double x, double y, double length, double dir, double tilt, int mark, std::uint32_t seed) {
    // Board height. The board runs from x -14, behind the post, to length, with its last 18 px
    // tapering to the point.
    constexpr double kH = 26;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    // A dir of -1 mirrors the x axis, so one outline serves both left and right arrows. Everything
    // until the restore at the end is drawn in this mirrored space.
    cairo_scale(cr, dir, 1);
    const hud::Shape board = [=](cairo_t* c) {
        cairo_move_to(c, -14, -kH / 2);
        cairo_line_to(c, length - 18, -kH / 2);
        cairo_line_to(c, length, 0);
        cairo_line_to(c, length - 18, kH / 2);
        cairo_line_to(c, -14, kH / 2);
        cairo_close_path(c);
    };
    soft_shadow(cr, board, 2 * dir, 4, 4, black, 0.6);
    hud::wood(cr, board, -14, -kH / 2, length + 14, kH, hud::kWalnut, false, seed);
    hud::raised_bevel(cr, board, 2);
    // The lantern's light on the board's face, stronger near the post.
    cairo_save(cr);
    board(cr);
    cairo_clip(cr);
    // The gradient runs along the board's own axis from the post outward, so the post end is the
    // warmest whichever way the arrow points.
    const Pattern warm = linear(0, 0, length, 0, {{0.0, kFlame, 0.28}, {1.0, kFlame, 0.06}});
    cairo_set_source(cr, warm.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // A painted suit on each board: every arrow leads to another game.
    cairo_save(cr);
    // Scaling by dir a second time multiplies out to 1 and undoes the mirror, while the tilt
    // stays. px therefore has to carry dir itself to land at 55% of the board's length on the
    // correct side.
    cairo_scale(cr, dir, 1);  // keep the pip upright and unmirrored
    const double px = dir * (length * 0.55);
    const Suit suits[] = {Suit::Hearts, Suit::Spades, Suit::Diamonds, Suit::Clubs};
    // mark % 4 chooses the suit. paint_signpost passes marks 0 to 3, and 1 once more.
    const Suit s = suits[mark % 4];
    // A dark copy offset by (0.8, 1.2) goes first as the pip's shadow.
    suit_path(cr, s, px + 0.8, 1.2, 15);
    set_colour(cr, black, 0.45);
    cairo_fill(cr);
    suit_path(cr, s, px, 0, 15);
    set_colour(cr, s == Suit::Hearts || s == Suit::Diamonds ? hex(0xd8584a) : hex(0xf0e2c0), 0.92);
    cairo_fill(cr);
    cairo_restore(cr);
    // The stud sits at the origin, which is the point where the board meets the post.
    hud::stud(cr, 0, 0, 2.6);
    cairo_restore(cr);
}

void paint_signpost(cairo_t* cr) {
    const double x = kPost.x, top = 296;
    // The post is 18 px wide at its foot and narrows to a point at y 296.
    const hud::Shape post = [=](cairo_t* c) {
        cairo_move_to(c, x - 9, kPost.y + 4);
        cairo_line_to(c, x - 7, top + 10);
        cairo_line_to(c, x, top);
        cairo_line_to(c, x + 7, top + 10);
        cairo_line_to(c, x + 9, kPost.y + 4);
        cairo_close_path(c);
    };
    // The post's shadow thrown across the grass, away from the lantern.
    pool(cr, x - 40, kPost.y + 4, 70, 10, black, 0.5);
    soft_shadow(cr, post, 3, 3, 4, black, 0.6);
    hud::wood(cr, post, x - 9, top, 18, kPost.y - top, hud::kWalnut, true, kSeed + 20);
    hud::raised_bevel(cr, post, 1.5);
    cairo_save(cr);
    post(cr);
    cairo_clip(cr);
    // Dark on the left and warm on the right, the side facing the sign lantern.
    const Pattern warm = linear(x - 9, 0, x + 9, 0, {{0.0, black, 0.3}, {1.0, kFlame, 0.3}});
    cairo_set_source(cr, warm.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // The arrows, every way at once.
    sign_arrow(cr, x, 330, 118, 1, -0.1, 0, kSeed + 21);
    sign_arrow(cr, x, 362, 112, -1, 0.12, 1, kSeed + 22);
    sign_arrow(cr, x, 398, 124, 1, 0.08, 2, kSeed + 23);
    sign_arrow(cr, x, 432, 100, -1, -0.09, 3, kSeed + 24);
    sign_arrow(cr, x, 312, 84, -1, -0.28, 1, kSeed + 25);
    // A cap on the post, and moss and a fern at its foot.
    const hud::Shape cap = [=](cairo_t* c) {
        cairo_move_to(c, x - 13, top + 6);
        cairo_line_to(c, x, top - 10);
        cairo_line_to(c, x + 13, top + 6);
        cairo_close_path(c);
    };
    soft_shadow(cr, cap, 1, 2, 2, black, 0.6);
    hud::wood(cr, cap, x - 13, top - 10, 26, 16, hud::kEbony, false, kSeed + 26);
    // The bracket and the lantern hanging from it.
    cairo_move_to(cr, x + 6, kSignLamp.y - 40);
    // The arm at lamp y - 40 and the diagonal brace are stroked together at 3.2 px.
    cairo_line_to(cr, kSignLamp.x + 6, kSignLamp.y - 40);
    cairo_move_to(cr, x + 6, kSignLamp.y - 20);
    cairo_line_to(cr, x + 30, kSignLamp.y - 40);
    set_colour(cr, hex(0x1d1712));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    // The hanger runs from the arm down to the lantern's top at lamp y - 22.
    cairo_move_to(cr, kSignLamp.x, kSignLamp.y - 40);
    cairo_line_to(cr, kSignLamp.x, kSignLamp.y - 22);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A wide faint glow goes behind the lantern and a small bright one over it, so the lantern
    // looks lit from inside.
    glow(cr, kSignLamp.x, kSignLamp.y, 150, kFlameCore, kFlame, 0.55);
    lantern(cr, kSignLamp.x, kSignLamp.y, 24, 1.0);
    glow(cr, kSignLamp.x, kSignLamp.y, 26, kFlameCore, kFlame, 0.5);
}

// A mossy stump with a ring of glowing toadstools, at the right of the clearing.
void paint_stump(cairo_t* cr) {
    // Centre x and ground line for the stump.
    const double cx = 872, g = 656;
    const hud::Shape stump = [=](cairo_t* c) {
        cairo_move_to(c, cx - 58, g + 6);
        cairo_curve_to(c, cx - 40, g - 10, cx - 40, g - 50, cx - 36, g - 78);
        cairo_curve_to(c, cx - 12, g - 86, cx + 16, g - 86, cx + 38, g - 78);
        cairo_curve_to(c, cx + 40, g - 50, cx + 44, g - 10, cx + 66, g + 6);
        cairo_close_path(c);
    };
    // The ground shadow is drawn first, so the stump stands on it.
    pool(cr, cx, g + 4, 90, 14, black, 0.55);
    hud::wood(cr, stump, cx - 60, g - 90, 126, 100, hud::kWalnut, true, kSeed + 30);
    cairo_save(cr);
    stump(cr);
    cairo_clip(cr);
    // Faintly warm on the left, toward the signpost, darkening to 0.6 black on the right.
    const Pattern shade = linear(cx - 60, 0, cx + 66, 0, {{0.0, kFlame, 0.12}, {0.5, black, 0.25}, {1.0, black, 0.6}});
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // The cut top, its rings, moss over the shoulders.
    ellipse(cr, cx + 1, g - 80, 37, 9);
    const Pattern cut = radial(cx - 6, g - 82, 2, 40, {{0.0, hex(0xb89468)}, {0.7, hex(0x8a6644)}, {1.0, hex(0x4a3220)}});
    cairo_set_source(cr, cut.get());
    cairo_fill(cr);
    // Rings at 30, 55 and 80% of the cut top's radii.
    for (const double r : {0.3, 0.55, 0.8}) {
        ellipse(cr, cx, g - 80, 37 * r, 9 * r);
        set_colour(cr, hex(0x5a3e24), 0.5);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // Moss in small leaves over the cut's far rim and down the shaded side.
    Dice dice(kSeed + 31, kSalt);
    for (int i = 0; i < 46; ++i) {
        // Angles from 3.4 to 6.0 rad lie between π and 2π, where sin is negative, which is the
        // cut's far rim. Every third leaf is dropped 4 to 50 px down the side.
        const double a = dice(3.4, 6.0);
        const double mx = cx + std::cos(a) * 37, my = g - 80 + std::sin(a) * 9 + (i % 3 == 0 ? dice(4, 50) : 0);
        leaf(cr, mx, my, dice(5, 8), dice(3, 4), dice(0, 2 * kPi), mix(hex(0x2e4a24), hex(0x6a8a3a), dice(0, 1)),
             hex(0x1a2a12), 0.85);
    }
    // Toadstools: red caps with pale spots, their own faint glow.
    constexpr double kCaps[][3] = {{-70, 8, 11}, {-54, 12, 8}, {70, 6, 12}, {88, 12, 8}, {-20, 14, 6}};
    // Each row gives an x offset from cx, a y offset from g, and a cap radius.
    for (const auto& t : kCaps) {
        const double x = cx + t[0], y = g + t[1], r = t[2];
        glow(cr, x, y - r, r * 5, hex(0xffe0b0), hex(0xff9060), 0.25);
        // Stem 0.44 r wide rising 0.9 r from the base.
        cairo_rectangle(cr, x - r * 0.22, y - r * 0.9, r * 0.44, r * 0.9);
        set_colour(cr, hex(0xe8dcc0));
        cairo_fill(cr);
        // The Bezier dome peaks at y - r(0.25 * 0.8 + 0.75 * 1.9) = y - 1.625 r.
        cairo_move_to(cr, x - r, y - r * 0.8);
        cairo_curve_to(cr, x - r, y - r * 1.9, x + r, y - r * 1.9, x + r, y - r * 0.8);
        cairo_close_path(cr);
        const Pattern capfill = radial(x - r * 0.3, y - r * 1.5, 0, r * 1.4, {{0.0, hex(0xff8a6a)}, {0.5, hex(0xc8342a)}, {1.0, hex(0x6a1210)}});
        cairo_set_source(cr, capfill.get());
        cairo_fill(cr);
        // Spots at 1.25 to 1.4 r up, inside the dome, each of radius 0.13 r.
        constexpr double kSpots[][2] = {{-0.45, 1.25}, {0.1, 1.4}, {0.5, 1.25}};
        for (const auto& spot : kSpots) {
            cairo_arc(cr, x + spot[0] * r, y - r * spot[1], r * 0.13, 0, 2 * kPi);
            set_colour(cr, hex(0xfff4e0), 0.9);
            cairo_fill(cr);
        }
    }
}

// Ferns and grass at the bottom corners, darkest of all, the lanterns catching their tips.
void paint_foreground(cairo_t* cr) {
    const Frame f = kScreen;
    // Every fern and tuft is rooted at y 770 to 800, at or below the bottom edge, so the plants
    // rise out of the frame.
    const Canvas near = shape(f, [](cairo_t* m) {
        Dice dice(kSeed + 40, kSalt);
        fern(m, 40, 780, 230, 140, kSeed + 41);
        fern(m, 90, 790, 180, 160, kSeed + 42);
        fern(m, 10, 770, 200, 60, kSeed + 43);
        fern(m, 1000, 780, 200, -110, kSeed + 44);
        fern(m, 960, 800, 130, -120, kSeed + 45);
        fern(m, 1016, 770, 190, -60, kSeed + 46);
        // Tall tufts only within 240 px of an edge. Their height factor 1.2 - edge / 300 is 1.2 at
        // the edge and 0.4 at 240.
        for (double x = -10; x < 1034; x += dice(14, 26)) {
            const double edge = std::min(x, 1024 - x);
            if (edge > 240) continue;
            grass_tuft(m, x, 772, dice(30, 60) * (1.2 - edge / 300), seedAt(x * 17));
        }
        // Short tufts across the middle, rooted at y 778 below the screen, so only their tips
        // show.
        for (double x = 200; x < 830; x += dice(16, 30)) grass_tuft(m, x, 778, dice(12, 22), seedAt(x * 19));
    });
    put(cr, near, linear(0, 540, 0, 768, {{0.0, hex(0x1e2a1a)}, {1.0, hex(0x0a100a)}}));
    rim(cr, f, near, kSignLamp, 2, kFlame, 0.55);
    rim(cr, f, near, kGlow, 2, hex(0xffc8a0), 0.3);
}

// The hanging shelf along the top: walnut rails, a dark lacquered back, and a ledge.
void paint_shelf(cairo_t* cr) {
    // w is 884 and h is 222.
    const double w = kShelfR - kShelfL, h = kShelfB - kShelfT;
    const hud::Shape outer = [=](cairo_t* c) { rounded_rect(c, kShelfL, kShelfT, w, h, 18); };
    // The inner back: il 85, it 39, iw 854, ih 155.
    const double il = kShelfL + kRail, it = kShelfT + kRail, iw = w - 2 * kRail, ih = kLedgeY - it;
    // The back runs 20 px past the ledge top, to y 214, so the ledge drawn later overlaps it and
    // leaves no seam.
    const hud::Shape back = [=](cairo_t* c) { rounded_rect(c, il, it, iw, ih + 20, 8); };
    // The chains it hangs by, from the bough above.
    for (const double x : {230.0, 794.0}) {
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, x, 4 + i * 8, 3, 5);
            set_colour(cr, hex(0x0c0a08));
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            ellipse(cr, x, 4 + i * 8, 3, 5);
            set_colour(cr, hex(0x8a7a5a), 0.6);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    // The frame is drawn first, then the back, then the ledge, each covering the one before.
    soft_shadow(cr, outer, 0, 8, 12, black, 0.8);
    hud::wood(cr, outer, kShelfL, kShelfT, w, h, hud::kWalnut, false, kSeed + 50);
    hud::raised_bevel(cr, outer, 3);
    hud::gold_line(cr, [=](cairo_t* c) { rounded_rect(c, kShelfL + 4, kShelfT + 4, w - 8, h - 8, 15); }, kShelfL,
                   kShelfT, w, h, 2.2);
    // The studs sit where the chains meet the top rail.
    for (const double x : {230.0, 794.0}) hud::stud(cr, x, kShelfT + 7, 3.4);
    // The back: dark and even, the lantern light soft from below, nothing busy.
    soft_shadow(cr, back, 0, 1.5, 2, black, 0.9);
    hud::wood(cr, back, il, it, iw, ih + 20, hud::kEbony, false, kSeed + 51);
    cairo_save(cr);
    back(cr);
    cairo_clip(cr);
    // Darkens the back from its top down to the ledge.
    const Pattern calm = linear(0, it, 0, kLedgeY, {{0.0, hex(0x0c0806), 0.75}, {1.0, hex(0x1a100a), 0.55}});
    cairo_set_source(cr, calm.get());
    cairo_paint(cr);
    // Soft light centred at (512, 224), below the ledge, fading out by radius 520.
    const Pattern light = radial(512, kLedgeY + 30, 20, 520, {{0.0, hex(0xffc070), 0.16}, {1.0, hex(0xffc070), 0.0}});
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
    cairo_restore(cr);
    hud::inner_shadow(cr, back, 0, 6, 8, black, 0.8);
    // Traces 1.5 px outside the back, with height ih + 23 to match the back's extra 20 px.
    hud::gold_line(cr, [=](cairo_t* c) { rounded_rect(c, il - 1.5, it - 1.5, iw + 3, ih + 23, 9); }, il, it, iw, ih, 1.4);
    // The ledge the icons stand on: a lit top, a front face, a shadow under its lip.
    const hud::Shape ledge = [=](cairo_t* c) { rounded_rect(c, il - 6, kLedgeY, iw + 12, 22, 4); };
    // The ledge overhangs the back by 6 px each side, spanning x 79 to 945 and y 194 to 216.
    soft_shadow(cr, ledge, 0, 5, 5, black, 0.75);
    hud::wood(cr, ledge, il - 6, kLedgeY, iw + 12, 22, hud::kWalnut, false, kSeed + 52);
    cairo_rectangle(cr, il - 4, kLedgeY + 1, iw + 8, 4);
    // A 4 px lit strip along the ledge top, brightest at the middle.
    const Pattern top = linear(il, 0, il + iw, 0, {{0.0, hex(0xffd9a0), 0.15}, {0.5, hex(0xffd9a0), 0.4}, {1.0, hex(0xffd9a0), 0.15}});
    cairo_set_source(cr, top.get());
    cairo_fill(cr);
    hud::raised_bevel(cr, ledge, 1.5);
    hud::gold_rule(cr, il + 10, kLedgeY + 14, il + iw - 10, kLedgeY + 14, 1.2);
    // Gold corner plates on the back's upper corners, and leaves at the ledge's ends.
    hud::corner_plate(cr, il + 1, it + 1, 1, 1, 20);
    // Mirrored in x for the right corner.
    hud::corner_plate(cr, il + iw - 1, it + 1, -1, 1, 20);
    for (const double s : {-1.0, 1.0}) {
        // Leaves at x 78 and 946, y 205. Each right-hand angle is the left one reflected, π -
        // angle.
        const double x = s < 0 ? kShelfL + 8 : kShelfR - 8, y = kLedgeY + 11;
        leaf(cr, x, y, 14, 6, s < 0 ? -0.6 : kPi + 0.6, gold, gold_dark, 0.95);
        leaf(cr, x, y, 12, 5, s < 0 ? 0.5 : kPi - 0.5, gold_light, gold_dark, 0.9);
        hud::stud(cr, x, y, 3);
    }
    // Studs on the rails at y 24 + 222 * 0.3 ≈ 90.6.
    for (const double x : {kShelfL + 8, kShelfR - 8}) hud::stud(cr, x, kShelfT + h * 0.3, 2.6);
    // Ivy trailing from the bough over the shelf's top corners.
    Dice dice(kSeed + 53, kSalt);
    // Ivy starts 40 px in from each end. Eight leaves per side at y 16 to 51 drift 1 to 4 px
    // outward each step.
    for (const double s : {-1.0, 1.0}) {
        double x = s < 0 ? kShelfL + 40 : kShelfR - 40;
        for (double y = kShelfT - 8; y < kShelfT + 30; y += 5) {
            x += s * dice(1, 4);
            leaf(cr, x, y, dice(9, 14), dice(5, 7), dice(0, 2 * kPi), mix(hex(0x24542c), hex(0x5a8a3e), dice(0, 1)), hex(0x102a14), 0.95);
        }
    }
}

// Lanterns hung under the shelf's ends, on short chains.
void paint_shelf_lanterns(cairo_t* cr) {
    // Chain from just under the shelf, at y 244, to the lantern's top at y 278.
    for (const Pt& p : kShelfLamps) {
        cairo_move_to(cr, p.x, kShelfB - 2);
        cairo_line_to(cr, p.x, p.y - 22);
        set_colour(cr, hex(0x1d1712));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        glow(cr, p.x, p.y, 170, kFlameCore, kFlame, 0.45);
        lantern(cr, p.x, p.y, 26, 1.0);
        glow(cr, p.x, p.y, 30, kFlameCore, kFlame, 0.45);
    }
}

// Gold-rimmed chevron buttons: a walnut capsule round a dark sunk panel.
Canvas arrow_button(bool right) {
    // A 48 x 96 canvas. The wood seeds differ by direction, so left and right grain differ.
    constexpr int kW = 48, kH = 96;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    const hud::Shape body = [](cairo_t* c) { rounded_rect(c, 4, 3, kW - 8, kH - 9, 18); };
    const hud::Shape well = [](cairo_t* c) { rounded_rect(c, 10, 10, kW - 20, kH - 23, 12); };
    soft_shadow(cr, body, 0.5, 3, 3, black, 0.7);
    hud::wood(cr, body, 4, 3, kW - 8, kH - 9, hud::kWalnut, true, right ? 9201 : 9202);
    hud::raised_bevel(cr, body, 2);
    hud::gold_line(cr, [](cairo_t* c) { rounded_rect(c, 6, 5, kW - 12, kH - 13, 16); }, 4, 3, kW - 8, kH - 9, 1.8);
    hud::wood(cr, well, 10, 10, kW - 20, kH - 23, hud::kEbony, true, right ? 9203 : 9204);
    hud::sunken_bevel(cr, well, 2);
    // cy is 46.5, the middle of the body, which spans y 3 to 90. d flips every x offset of the
    // chevron.
    const double cx = kW / 2.0, cy = (kH - 3) / 2.0, d = right ? 1 : -1;
    // The tip is at cx + 9d and the notch at cx - 0.5d, so the chevron points along d.
    const hud::Shape chevron = [=](cairo_t* c) {
        cairo_move_to(c, cx - d * 7, cy - 19);
        cairo_line_to(c, cx + d * 9, cy);
        cairo_line_to(c, cx - d * 7, cy + 19);
        cairo_line_to(c, cx - d * 12, cy + 14);
        cairo_line_to(c, cx - d * 0.5, cy);
        cairo_line_to(c, cx - d * 12, cy - 14);
        cairo_close_path(c);
    };
    // The 24 x 38 box spans cx ± 12, which covers the chevron for either value of d.
    hud::gold_fill(cr, chevron, cx - 12, cy - 19, 24, 38, 1.5);
    hud::stud(cr, cx, 9.5, 2.2);
    hud::stud(cr, cx, kH - 12.5, 2.2);
    return canvas;
}

}  // namespace

// Layers are drawn back to front on one canvas, so each call covers what came before. The context
// is not used.
Canvas launcher_background(const Context&) {
    // An Rgb canvas, unlike the button canvases; paint_sky covers every pixel first.
    Canvas canvas(kScreen.w, kScreen.h, PngKind::Rgb);
    cairo_t* cr = canvas.cr();
    paint_sky(cr);
    paint_far_land(cr);
    paint_side_woods(cr);
    paint_clearing(cr);
    // These motes are drawn before the stump and signpost, so both cover them. The corner motes
    // come after the foreground.
    motes(cr, 300, 440, 760, 600, 24, hex(0xd8ff90), 0.6, kSeed + 60);
    paint_stump(cr);
    paint_signpost(cr);
    paint_frame_trees(cr);
    paint_foreground(cr);
    motes(cr, 60, 560, 260, 740, 10, hex(0xd8ff90), 0.7, kSeed + 61);
    motes(cr, 780, 520, 980, 740, 10, hex(0xd8ff90), 0.7, kSeed + 62);
    // The shelf follows the trees and the foreground so it covers the boughs. Its lanterns follow
    // it so their chains hang from its underside.
    paint_shelf(cr);
    paint_shelf_lanterns(cr);
    // Applied last, over the whole scene.
    finish(canvas, cr, kScreen, 0.35, kSeed + 63);
    return canvas;
}

Canvas launcher_more_games(const Context& context) {
    // The band spans cx ± 122, x 28 to 272. The tails reach half + 26 = 148 from cx, x 2 to 298,
    // inside the 300 width.
    constexpr int kW = 300, kH = 44;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    const Rgb face = hex(0x7a2a22), dark = hex(0x3a0e0c), lit = hex(0xb04a3a);
    constexpr double top = 4, bottom = 34, half = 122, cx = kW / 2.0;
    // Swallow tails folded back behind the band's ends.
    for (const double s : {-1.0, 1.0}) {
        // The tails are drawn first and 6 px lower, so the band covers their inner ends.
        const double in = cx + s * (half - 20), out = cx + s * (half + 26);
        const hud::Shape tail = [=](cairo_t* c) {
            cairo_move_to(c, in, top + 6);
            cairo_line_to(c, out, top + 6);
            cairo_line_to(c, out - s * 10, (top + bottom) / 2 + 6);
            cairo_line_to(c, out, bottom + 6);
            cairo_line_to(c, in, bottom + 6);
            cairo_close_path(c);
        };
        soft_shadow(cr, tail, 0.5, 2, 2, black, 0.6);
        // Clears any current path, so the fill uses only the tail outline.
        cairo_new_path(cr);
        tail(cr);
        const Pattern cloth = linear(0, top + 6, 0, bottom + 6, {{0.0, mix(face, dark, 0.3)}, {1.0, mix(face, dark, 0.8)}});
        cairo_set_source(cr, cloth.get());
        cairo_fill(cr);
        // A dark fold where the band's lower corner turns into the tail.
        cairo_move_to(cr, cx + s * (half - 6), bottom);
        cairo_line_to(cr, cx + s * half, bottom);
        cairo_line_to(cr, cx + s * (half - 6), bottom + 6);
        cairo_close_path(cr);
        set_colour(cr, hex(0x240606));
        cairo_fill(cr);
    }
    // The band, bowed a little, with stitched gold edges.
    const hud::Shape band = [=](cairo_t* c) {
        cairo_move_to(c, cx - half, top);
        // Control points 2 px above the ends bow the top edge upward; the bottom edge bows the
        // same way.
        cairo_curve_to(c, cx - half * 0.4, top - 2, cx + half * 0.4, top - 2, cx + half, top);
        cairo_line_to(c, cx + half, bottom);
        cairo_curve_to(c, cx + half * 0.4, bottom - 2, cx - half * 0.4, bottom - 2, cx - half, bottom);
        cairo_close_path(c);
    };
    soft_shadow(cr, band, 0, 2.5, 3, black, 0.6);
    cairo_new_path(cr);
    band(cr);
    const Pattern cloth = linear(0, top, 0, bottom, {{0.0, lit}, {0.35, face}, {1.0, mix(face, dark, 0.6)}});
    cairo_set_source(cr, cloth.get());
    cairo_fill(cr);
    cairo_save(cr);
    const double dash[] = {4, 3};
    // The dash is set inside save and restore so it ends there. Both stitch lines are stroked
    // together.
    cairo_set_dash(cr, dash, 2, 0);
    for (const double y : {top + 3.0, bottom - 3.5}) {
        cairo_move_to(cr, cx - half + 3, y);
        cairo_curve_to(cr, cx - half * 0.4, y - 2, cx + half * 0.4, y - 2, cx + half - 3, y);
    }
    set_colour(cr, gold_light, 0.75);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    hud::gold_words(cr, context.typeface, 24, "More games", cx, 27, 3.2);
    for (const double s : {-1.0, 1.0}) {
        leaf(cr, cx + s * (half - 12), (top + bottom) / 2, 10, 4.5, s < 0 ? kPi - 0.2 : 0.2, gold, gold_dark, 0.95);
        hud::stud(cr, cx + s * (half - 10), (top + bottom) / 2, 2.2);
    }
    return canvas;
}

Canvas launcher_play(const Context& context) {
    // The body is 210 x 62 at (5, 3) with radius 28. The enamel plate is inset 9 and 8.
    constexpr int kW = 220, kH = 72;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    constexpr double x = 5, y = 3, w = kW - 10, h = kH - 10, r = 28;
    const hud::Shape body = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, r); };
    const hud::Shape plate = [=](cairo_t* c) { rounded_rect(c, x + 9, y + 8, w - 18, h - 16, r - 8); };
    soft_shadow(cr, body, 1, 4, 4, black, 0.75);
    hud::wood(cr, body, x, y, w, h, hud::kWalnut, false, 9210);
    hud::raised_bevel(cr, body, 2.5);
    hud::gold_line(cr, [=](cairo_t* c) { rounded_rect(c, x + 2.5, y + 2.5, w - 5, h - 5, r - 2.5); }, x, y, w, h, 2);
    // The gold rim round the green enamel, like the game's go-ahead plates.
    hud::gold_fill(cr, [=](cairo_t* c) {
        rounded_rect(c, x + 6, y + 5, w - 12, h - 10, r - 5);
        // Under even-odd the inner rectangle becomes a hole, leaving a gold ring 3 px wide between
        // insets 6 and 9.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        rounded_rect(c, x + 9, y + 8, w - 18, h - 16, r - 8);
    }, x + 6, y + 5, w - 12, h - 10, 0);
    // The lambda above set the even-odd rule on the context it was given; setting winding here
    // keeps later fills solid.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    plate(cr);
    // Centred at (88, about -9.4), above the plate, so the enamel is brightest at its upper left.
    const Pattern enamel = radial(kW * 0.4, y - h * 0.2, 4, w * 0.7,
                                  {{0.0, hex(0x4a9a64)}, {0.55, hex(0x1f5c36)}, {1.0, hex(0x0a2614)}});
    cairo_set_source(cr, enamel.get());
    cairo_fill(cr);
    cairo_save(cr);
    plate(cr);
    cairo_clip(cr);
    // The sheen fades from y 11 to y 34, the plate's middle.
    const Pattern sheen = linear(0, y + 8, 0, y + h / 2, {{0.0, hex(0xd8ffe0), 0.32}, {1.0, hex(0xd8ffe0), 0.0}});
    cairo_set_source(cr, sheen.get());
    rounded_rect(cr, x + 18, y + 10, w - 36, h / 2 - 8, 12);
    cairo_fill(cr);
    cairo_restore(cr);
    // Dark shading from above and a faint light edge from below (offset -1.5) give the plate
    // depth.
    hud::inner_shadow(cr, plate, 0, 2, 2, black, 0.7);
    hud::inner_shadow(cr, plate, 0, -1.5, 2, hex(0x8adca0), 0.25);
    // The word, with a sprig of gold leaves either side.
    const double cx = kW / 2.0, cy = y + h / 2;
    const cairo_text_extents_t box = hud::ink_box(context.typeface, 36, "Play");
    // Sets the baseline so the ink box's middle lands on cy. y_bearing is the offset from the
    // baseline to the top of the ink.
    const double baseline = cy - (box.y_bearing + box.height / 2);
    hud::gold_words(cr, context.typeface, 36, "Play", cx, baseline, 3.5);
    for (const double s : {-1.0, 1.0}) {
        // Each sprig sits 14 px beyond the word's ink on its side.
        const double lx = cx + s * (box.width / 2 + 14);
        leaf(cr, lx, cy, 15, 6, s < 0 ? kPi + 0.35 : -0.35, gold_light, gold_dark, 0.95);
        leaf(cr, lx, cy, 13, 5.5, s < 0 ? kPi - 0.45 : 0.45, gold, gold_dark, 0.95);
        hud::stud(cr, lx, cy, 2.4);
    }
    return canvas;
}

// Both directions come from the shared arrow_button.
Canvas launcher_arrow(const Context&, bool right) { return arrow_button(right); }

}  // namespace gfxgen
