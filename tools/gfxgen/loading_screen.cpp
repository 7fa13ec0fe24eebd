// The loading screen, the first picture a player sees: a storybook valley at dusk under the
// game's name in gold, and the progress bar the screen fills over it.
//
// The screen draws the bar (loading.png) centred at (512, 675), first whole at 30 % as its
// empty groove and then its left part at full strength, and writes "Loading..." in white
// (size 28) from y 720. So the bottom band is the near bank in deep shade, and the bar is
// painted full: a glass tube of amber light in a gold rim that reads at either strength.
//
// The valley is painted in layers like the title's night landscape, in the last light of a
// set sun: sky, far mountains, the castle on its crag, the valley floor with its river, the
// village hill, the near bank, the trees that frame it; every rim faces the afterglow.
#include "dice.h"
#include "recipes.h"
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace gfxgen {

using namespace palette;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr double kPi = std::numbers::pi;
// The loading screen's own stream of numbers.
constexpr std::uint32_t kLoadSalt = 41;

// Where the sun went down: the afterglow spreads from here and lights every rim.
constexpr Pt kSun = {606, 436};
// The young moon low in the west of the glow, and the evening star.
constexpr Pt kMoon = {792, 286};
constexpr Pt kStar = {262, 298};

// The game's name: centred on x 512, its baseline here.
constexpr double kNameBaseline = 206;
constexpr double kNameSize = 128;
constexpr int kTitleNameWidth = 440, kTitleNameHeight = 180;
constexpr double kTitleNameBaseline = 96, kTitleNameSize = 84;

// The near bank's top along the bottom; the bar (y 658..692) and the text (720..750) lie on it.
double bank_y(double x) {
    const double t = (x - 512) / 512;
    return 628 - 70 * std::pow(std::abs(t), 2.4) + 4 * std::sin(x / 37.0) + 2.5 * std::sin(x / 13.0 + 1);
}

// A rolling line: a few sines with fixed phases.
double rolling(double x, double base, double height, std::uint32_t seed) {
    Dice dice(seed, kLoadSalt);
    double y = base;
    double amplitude = height;
    double frequency = 2.0;
    for (int k = 0; k < 4; ++k) {
        y += amplitude * std::sin(x / kWidth * frequency * kPi + dice(0, 2 * kPi));
        amplitude *= 0.45;
        frequency *= 2.3;
    }
    return y;
}

// A small fir: a narrow stack of drooping tiers.
void fir(cairo_t* cr, double x, double ground, double height) {
    const double half = height * 0.22;
    cairo_move_to(cr, x, ground - height);
    for (int tier = 1; tier <= 4; ++tier) {
        const double y = ground - height + height * 0.22 * tier;
        const double w = half * (0.45 + 0.18 * tier);
        cairo_line_to(cr, x + w, y);
        cairo_line_to(cr, x + w * 0.45, y - height * 0.04);
    }
    cairo_line_to(cr, x + half * 0.2, ground);
    cairo_line_to(cr, x - half * 0.2, ground);
    for (int tier = 4; tier >= 1; --tier) {
        const double y = ground - height + height * 0.22 * tier;
        const double w = half * (0.45 + 0.18 * tier);
        cairo_line_to(cr, x - w * 0.45, y - height * 0.04);
        cairo_line_to(cr, x - w, y);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A round-crowned tree: a short trunk under a knot of overlapping puffs.
void round_tree(cairo_t* cr, double x, double ground, double height, std::uint32_t seed) {
    Dice dice(seed, kLoadSalt);
    cairo_rectangle(cr, x - height * 0.05, ground - height * 0.45, height * 0.1, height * 0.45);
    cairo_fill(cr);
    const double r = height * 0.3;
    const double cy = ground - height + r;
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + dice(-0.3, 0.3);
        const double d = r * dice(0.35, 0.55);
        hud::circle(cr, x + std::cos(a) * d, cy + std::sin(a) * d * 0.8, r * dice(0.55, 0.75));
    }
    hud::circle(cr, x, cy, r * 0.8);
    cairo_fill(cr);
}

// Lights ----------------------------------------------------------------------------------

const Rgb kWarmCore = hex(0xfff0b8);
const Rgb kWarmLight = hex(0xffd27a);
const Rgb kWarmAmber = hex(0xf09a3e);

// A lit window: warm glass with a cross of glazing bars and a faint halo round it.
void window(cairo_t* cr, double cx, double cy, double w, double h) {
    const Pattern halo = radial(cx, cy, 0, 5 + std::max(w, h) * 1.3,
                                {{0.0, kWarmLight, 0.45}, {0.5, kWarmAmber, 0.12}, {1.0, kWarmAmber, 0.0}});
    cairo_set_source(cr, halo.get());
    hud::circle(cr, cx, cy, 5 + std::max(w, h) * 1.3);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - w / 2, cy - h / 2, w, h);
    const Pattern glass = linear(0, cy - h / 2, 0, cy + h / 2, {{0.0, kWarmCore}, {0.6, kWarmLight}, {1.0, kWarmAmber}});
    cairo_set_source(cr, glass.get());
    cairo_fill(cr);
    if (w >= 4) {
        cairo_move_to(cr, cx, cy - h / 2);
        cairo_line_to(cr, cx, cy + h / 2);
        cairo_move_to(cr, cx - w / 2, cy);
        cairo_line_to(cr, cx + w / 2, cy);
        set_colour(cr, hex(0x5a3412), 0.7);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

// Sky --------------------------------------------------------------------------------------

void paint_sky(cairo_t* cr) {
    const Pattern sky = linear(0, 0, 0, 452, {{0.0, hex(0x0b0f2c)}, {0.22, hex(0x171d4a)}, {0.42, hex(0x2f3166)},
                                              {0.6, hex(0x5e4676)}, {0.76, hex(0xa8637a)}, {0.88, hex(0xe08c6e)},
                                              {1.0, hex(0xf6bd7c)}});
    cairo_set_source(cr, sky.get());
    cairo_paint(cr);
    // The afterglow: a wide warm dome over where the sun went down.
    cairo_save(cr);
    cairo_translate(cr, kSun.x, kSun.y);
    cairo_scale(cr, 1.7, 1.0);
    const Pattern glow = radial(0, 0, 0, 300, {{0.0, hex(0xffe2a8), 0.85}, {0.18, hex(0xffc27e), 0.5},
                                               {0.5, hex(0xe88a74), 0.16}, {1.0, hex(0xe88a74), 0.0}});
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // Stars come out in the dark half of the sky, thinning toward the glow.
    Dice dice(5, kLoadSalt);
    for (int i = 0; i < 380; ++i) {
        const double x = dice(0, kWidth);
        const double y = std::pow(dice(0, 1), 1.6) * 300;
        const double r = dice(0.4, 1.1);
        const double a = dice(0.25, 0.85) * std::clamp(1.0 - y / 300, 0.0, 1.0);
        if (a <= 0.04) continue;
        set_colour(cr, dice(0, 1) < 0.2 ? hex(0xffe9c8) : hex(0xe6ecff), a);
        hud::circle(cr, x, y, r);
        cairo_fill(cr);
    }
    // A few brighter ones with a small cross of light, kept off the name.
    const Pt bright[] = {{88, 58}, {176, 214}, {392, 44}, {688, 36}, {868, 128}, {956, 40}, {60, 300}, {930, 250}};
    for (const Pt& p : bright) hud::twinkle(cr, p.x, p.y, 3.2, hex(0xdfe8ff), 0.8);
    hud::twinkle(cr, kStar.x, kStar.y, 5.5, hex(0xfff2d8), 0.95);
}

void paint_moon(cairo_t* cr) {
    const Pattern halo = radial(kMoon.x, kMoon.y, 6, 60, {{0.0, hex(0xfff1cf), 0.35}, {1.0, hex(0xfff1cf), 0.0}});
    cairo_set_source(cr, halo.get());
    hud::circle(cr, kMoon.x, kMoon.y, 60);
    cairo_fill(cr);
    // A thin crescent lit from the sun's side.
    cairo_push_group(cr);
    hud::circle(cr, kMoon.x, kMoon.y, 15);
    const Pattern disc = radial(kMoon.x - 6, kMoon.y + 4, 1, 18, {{0.0, hex(0xfffbe8)}, {1.0, hex(0xf3dca4)}});
    cairo_set_source(cr, disc.get());
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    hud::circle(cr, kMoon.x + 6.5, kMoon.y - 4.5, 14);
    set_colour(cr, black);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Long thin clouds lit from below by the afterglow.
struct Streak {
    double cx, cy, rx, ry;
};

void paint_clouds(cairo_t* cr) {
    constexpr Streak kStreaks[] = {
        {150, 330, 150, 9}, {250, 346, 120, 6},  {90, 352, 90, 5},   {880, 318, 160, 10},
        {960, 340, 110, 6}, {740, 352, 120, 5},  {440, 362, 110, 5}, {640, 372, 90, 4},
    };
    const Canvas shape = silhouette([&](cairo_t* m) {
        Dice dice(7, kLoadSalt);
        for (const Streak& s : kStreaks) {
            // Each streak: a flat skirt and a few low puffs along its top.
            cairo_save(m);
            cairo_translate(m, s.cx, s.cy);
            cairo_scale(m, s.rx, s.ry);
            hud::circle(m, 0, 0, 1);
            cairo_restore(m);
            cairo_fill(m);
            const int n = static_cast<int>(s.rx / 30);
            for (int i = 0; i < n; ++i) {
                const double t = (i + 0.5) / n;
                const double x = s.cx - s.rx * 0.7 + t * s.rx * 1.4;
                const double r = s.ry * std::sin(t * kPi) * dice(0.9, 1.6);
                hud::circle(m, x, s.cy - r * 0.4, r);
                cairo_fill(m);
            }
        }
    });
    blur(shape, 2);
    lay(cr, shape, linear(0, 300, 0, 380, {{0.0, hex(0x4a3a6a)}, {1.0, hex(0x6a4a70)}}), 0.9);
    Canvas rim = rim_toward(shape, kSun.x, kSun.y + 200, 4);
    blur(rim, 1);
    lay(cr, rim, hex(0xffc49a), 0.85);
}

// Land -------------------------------------------------------------------------------------

constexpr Pt kRange[] = {{-10, 372}, {52, 352}, {118, 370}, {190, 338}, {262, 364}, {330, 350}, {404, 380},
                         {470, 396}, {536, 410}, {600, 426}, {664, 414}, {724, 392}, {792, 362}, {858, 342},
                         {926, 366}, {992, 348}, {1034, 358}};

void paint_far_mountains(cairo_t* cr) {
    Dice dice(11, kLoadSalt);
    std::vector<Pt> line;
    for (std::size_t i = 0; i + 1 < std::size(kRange); ++i) {
        const Pt a = kRange[i];
        const Pt b = kRange[i + 1];
        const int steps = static_cast<int>((b.x - a.x) / 7);
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const double sag = std::sin(t * kPi) * 5;
            line.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + sag + dice(-2, 2)});
        }
    }
    line.push_back(kRange[std::size(kRange) - 1]);
    const Canvas shape = silhouette([&](cairo_t* m) {
        cairo_move_to(m, -10, 520);
        for (const Pt& p : line) cairo_line_to(m, p.x, p.y);
        cairo_line_to(m, 1034, 520);
        cairo_close_path(m);
        cairo_fill(m);
    });
    lay(cr, shape, linear(0, 340, 0, 440, {{0.0, hex(0x5a4a82)}, {1.0, hex(0x6e5488)}}));
    // Gullies on the side away from the glow.
    const Canvas gullies = silhouette([&](cairo_t* m) {
        Dice d(12, kLoadSalt);
        for (const Pt& peak : kRange) {
            const double away = peak.x < kSun.x ? -1 : 1;
            for (int g = 0; g < 3; ++g) {
                const double len = d(24, 56);
                const double spread = d(0.3, 0.9);
                cairo_move_to(m, peak.x + away * d(0, 5), peak.y + d(2, 5));
                cairo_curve_to(m, peak.x + away * len * spread * 0.4, peak.y + len * 0.4,
                               peak.x + away * len * spread * 0.7, peak.y + len * 0.7, peak.x + away * len * spread,
                               peak.y + len);
                cairo_set_line_width(m, d(2, 4.5));
                cairo_stroke(m);
            }
        }
    });
    blur(gullies, 2);
    cairo_save(cr);
    cairo_push_group(cr);
    lay(cr, gullies, hex(0x3a2f62), 0.55);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, shape.surface(), 0, 0);
    cairo_restore(cr);
    Canvas rim = rim_toward(shape, kSun.x, kSun.y - 40, 3);
    blur(rim, 1);
    lay(cr, rim, hex(0xffcf9e), 0.7);
    // Warm haze at their feet.
    lay(cr, shape, linear(0, 380, 0, 446, {{0.0, hex(0xe9a08c), 0.0}, {1.0, hex(0xe9a08c), 0.55}}));
}

void paint_far_hills(cairo_t* cr) {
    const Canvas shape = silhouette([](cairo_t* m) {
        cairo_move_to(m, -10, 560);
        for (int x = -10; x <= 1034; x += 6) cairo_line_to(m, x, rolling(x, 432, 9, 21));
        cairo_line_to(m, 1034, 560);
        cairo_close_path(m);
        cairo_fill(m);
        Dice dice(22, kLoadSalt);
        for (double x = -6; x < 1030; x += dice(5, 12)) {
            if (std::abs(x - kSun.x) < 60 && dice(0, 1) < 0.6) continue;  // a gap where the glow shines through
            fir(m, x, rolling(x, 432, 9, 21) + 3, dice(8, 19));
        }
    });
    lay(cr, shape, linear(0, 410, 0, 470, {{0.0, hex(0x40355f)}, {1.0, hex(0x3a3160)}}));
    Canvas rim = rim_toward(shape, kSun.x, kSun.y - 60, 2);
    lay(cr, rim, hex(0xf6b488), 0.5);
    lay(cr, shape, linear(0, 432, 0, 470, {{0.0, hex(0xd08a8a), 0.0}, {1.0, hex(0xd08a8a), 0.3}}));
}

// Soft bands of mist lying between the layers, warm in the afterglow.
void paint_mist(cairo_t* cr, double y, double thickness, double alpha, std::uint32_t seed, Rgb colour) {
    const Canvas band = silhouette([&](cairo_t* m) {
        Dice dice(seed, kLoadSalt);
        for (double x = -80; x < kWidth + 80; x += dice(40, 90)) {
            cairo_save(m);
            cairo_translate(m, x, y + dice(-0.3, 0.3) * thickness);
            cairo_scale(m, dice(70, 150), thickness * dice(0.4, 0.75));
            hud::circle(m, 0, 0, 1);
            cairo_restore(m);
            set_colour(m, white, dice(0.5, 1.0));
            cairo_fill(m);
        }
    });
    blur(band, static_cast<int>(thickness * 0.45));
    lay(cr, band, colour, alpha);
}

// The castle on its crag at the left of the valley.
void castle_shape(cairo_t* m) {
    // The crag.
    smooth_through(m, {{150, 470}, {200, 440}, {244, 414}, {282, 402}, {330, 400}, {372, 410}, {410, 432}, {450, 470}});
    cairo_line_to(m, 450, 520);
    cairo_line_to(m, 150, 520);
    cairo_close_path(m);
    cairo_fill(m);
    // Curtain wall and hall.
    cairo_rectangle(m, 262, 380, 100, 26);
    cairo_fill(m);
    cairo_move_to(m, 282, 382);
    cairo_line_to(m, 298, 366);
    cairo_line_to(m, 334, 366);
    cairo_line_to(m, 350, 382);
    cairo_close_path(m);
    cairo_fill(m);
    // Battlements along the wall.
    for (double x = 262; x < 360; x += 8) cairo_rectangle(m, x, 376, 4.5, 5);
    cairo_fill(m);
    // Keep with its spire, and two round towers with cones.
    cairo_rectangle(m, 302, 336, 24, 46);
    cairo_fill(m);
    cairo_move_to(m, 299, 338);
    cairo_line_to(m, 314, 300);
    cairo_line_to(m, 329, 338);
    cairo_close_path(m);
    cairo_fill(m);
    cairo_rectangle(m, 313.4, 288, 1.2, 14);
    cairo_fill(m);
    cairo_move_to(m, 314.6, 288);
    cairo_line_to(m, 326, 291);
    cairo_line_to(m, 314.6, 294);
    cairo_close_path(m);
    cairo_fill(m);
    for (const double tx : {262.0, 356.0}) {
        cairo_rectangle(m, tx - 8, 354, 16, 40);
        cairo_fill(m);
        cairo_move_to(m, tx - 10.5, 356);
        cairo_line_to(m, tx, tx < 300 ? 330 : 334);
        cairo_line_to(m, tx + 10.5, 356);
        cairo_close_path(m);
        cairo_fill(m);
    }
}

void paint_castle(cairo_t* cr) {
    const Canvas shape = silhouette(castle_shape);
    lay(cr, shape, linear(0, 300, 0, 470, {{0.0, hex(0x2f2850)}, {1.0, hex(0x29244a)}}));
    Canvas rim = rim_toward(shape, kSun.x, kSun.y - 80, 2);
    lay(cr, rim, hex(0xffc08a), 0.6);
    // Firs clinging to the crag's flanks.
    const Canvas firs = silhouette([](cairo_t* m) {
        Dice dice(31, kLoadSalt);
        for (double x = 160; x < 440; x += dice(7, 14)) {
            if (x > 250 && x < 372) continue;
            const double ground = x < 300 ? 470 - (x - 150) * 0.5 : 400 + (x - 372) * 0.9 + 10;
            fir(m, x, ground + 4, dice(10, 20));
        }
    });
    lay(cr, firs, hex(0x231f40));
    Canvas fir_rim = rim_toward(firs, kSun.x, kSun.y - 80, 1.5);
    lay(cr, fir_rim, hex(0xf0a880), 0.45);
    // Its lit windows.
    const double windows[][4] = {{262, 368, 3, 5}, {356, 370, 3, 5}, {308, 354, 3, 5}, {320, 354, 3, 5},
                                 {314, 370, 4, 6}, {290, 392, 3, 4}, {340, 392, 3, 4}};
    for (const auto& w : windows) window(cr, w[0], w[1], w[2], w[3]);
}

// The valley floor from the far hills to the near bank, with the river winding across it.
constexpr Pt kRiver[] = {{604, 440}, {594, 452}, {572, 466}, {582, 482}, {620, 498}, {636, 516},
                         {612, 538}, {562, 560}, {524, 590}, {512, 625}, {520, 690}};

// The river's half width at a height: a thread far off, broad near.
double river_half(double y) { return 1.5 + std::pow(std::max(0.0, y - 440) / 250, 1.5) * 70; }

// Points along the river's middle, close together (Catmull-Rom through kRiver).
std::vector<Pt> river_course() {
    std::vector<Pt> out;
    const std::size_t n = std::size(kRiver);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Pt p0 = kRiver[i == 0 ? 0 : i - 1], p1 = kRiver[i], p2 = kRiver[i + 1];
        const Pt p3 = kRiver[std::min(i + 2, n - 1)];
        for (int k = 0; k < 24; ++k) {
            const double t = k / 24.0, t2 = t * t, t3 = t2 * t;
            const auto at = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    out.push_back(kRiver[n - 1]);
    return out;
}

// The water: flat ellipses along the course, as a river lies seen from a slant.
void river_path(cairo_t* m) {
    for (const Pt& p : river_course()) {
        const double h = river_half(p.y);
        cairo_save(m);
        cairo_translate(m, p.x, p.y);
        cairo_scale(m, h, h * 0.32 + 1);
        hud::circle(m, 0, 0, 1);
        cairo_restore(m);
    }
    cairo_fill(m);
}

// Where the river's middle crosses height y.
double river_x(double y) {
    const std::vector<Pt> course = river_course();
    for (std::size_t i = 0; i + 1 < course.size(); ++i) {
        const Pt a = course[i], b = course[i + 1];
        if ((y >= a.y && y <= b.y) || (y <= a.y && y >= b.y)) {
            const double t = std::abs(b.y - a.y) < 1e-6 ? 0 : (y - a.y) / (b.y - a.y);
            return a.x + (b.x - a.x) * t;
        }
    }
    return course.back().x;
}

void paint_valley(cairo_t* cr) {
    const Canvas floor = silhouette([](cairo_t* m) {
        cairo_move_to(m, -10, 800);
        for (int x = -10; x <= 1034; x += 8) cairo_line_to(m, x, rolling(x, 446, 4, 41));
        cairo_line_to(m, 1034, 800);
        cairo_close_path(m);
        cairo_fill(m);
    });
    lay(cr, floor, linear(0, 440, 0, 700, {{0.0, hex(0x3a3260)}, {0.3, hex(0x2b2b55)}, {1.0, hex(0x1a1c3a)}}));
    // Fields and hedgerows faintly on the far floor.
    const Canvas fields = silhouette([](cairo_t* m) {
        Dice dice(43, kLoadSalt);
        for (int i = 0; i < 26; ++i) {
            const double y = dice(452, 520);
            const double x = dice(0, kWidth);
            const double w = dice(30, 90) * (0.5 + (y - 440) / 80);
            cairo_move_to(m, x - w, y);
            cairo_curve_to(m, x - w * 0.3, y - dice(1, 3), x + w * 0.3, y + dice(-2, 2), x + w, y + dice(-2, 2));
            cairo_set_line_width(m, dice(1, 2.2));
            cairo_stroke(m);
        }
    });
    blur(fields, 1);
    lay(cr, fields, hex(0x1e1d3e), 0.5);
    // Meadows catching the last light near the river, darker copses between them.
    const Canvas meadows = silhouette([](cairo_t* m) {
        Dice dice(45, kLoadSalt);
        for (int i = 0; i < 18; ++i) {
            const double y = dice(456, 560);
            const double x = river_x(y) + dice(-220, 220);
            cairo_save(m);
            cairo_translate(m, x, y);
            cairo_scale(m, dice(30, 80) * (0.4 + (y - 440) / 120), dice(3, 7) * (0.4 + (y - 440) / 120));
            hud::circle(m, 0, 0, 1);
            cairo_restore(m);
            set_colour(m, white, dice(0.4, 1));
            cairo_fill(m);
        }
    });
    blur(meadows, 4);
    lay(cr, meadows, hex(0x6a5286), 0.35);
    const Canvas copses = silhouette([](cairo_t* m) {
        Dice dice(46, kLoadSalt);
        for (int i = 0; i < 16; ++i) {
            const double y = dice(452, 530);
            const double x = dice(20, 1000);
            if (std::abs(x - river_x(y)) < river_half(y) + 12) continue;
            const double k = 0.5 + (y - 440) / 90;
            // A low clump of crowns, wider than tall.
            for (int j = 0; j < 5; ++j) {
                hud::circle(m, x + j * 3 * k + dice(-1, 1), y - dice(1, 2.5) * k, dice(1.8, 3.2) * k);
            }
            cairo_fill(m);
        }
    });
    lay(cr, copses, hex(0x1c1a38), 0.8);
    Canvas copse_rim = rim_toward(copses, kSun.x, kSun.y - 60, 1);
    lay(cr, copse_rim, hex(0xe8a07c), 0.22);
    // The river mirrors the sky: bright where it comes out of the glow, cooler nearer.
    const Canvas river = silhouette(river_path);
    lay(cr, river, linear(0, 440, 0, 680, {{0.0, hex(0xffd9a0)}, {0.22, hex(0xf0a47c)}, {0.5, hex(0xa86a80)},
                                          {0.8, hex(0x5a4a7a)}, {1.0, hex(0x3a3562)}}));
    // Ripples across it, and the glow trembling down its middle.
    const Canvas ripples = silhouette([](cairo_t* m) {
        Dice dice(44, kLoadSalt);
        for (int i = 0; i < 160; ++i) {
            const double y = 450 + std::pow(dice(0, 1), 0.8) * 230;
            const double half = river_half(y);
            const double cx = river_x(y);
            const double x = cx + dice(-0.8, 0.8) * half;
            const double len = dice(3, 10) * (0.4 + (y - 440) / 200);
            cairo_move_to(m, x - len, y);
            cairo_line_to(m, x + len, y);
            set_colour(m, white, dice(0.3, 1));
            cairo_set_line_width(m, dice(0.7, 1.4));
            cairo_stroke(m);
        }
    });
    cairo_save(cr);
    cairo_push_group(cr);
    lay(cr, ripples, hex(0xffe6c0), 0.55);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, river.surface(), 0, 0);
    cairo_restore(cr);
    // Dark banks along the water.
    Canvas bank = rim_toward(river, 0, -2000, 2.5);
    lay(cr, bank, hex(0x141430), 0.5);
}

// The hills either side of the river: round shoulders, steepening where they fall to it.
double right_hill_y(double x) {
    const double t = std::clamp((1034 - x) / 444, 0.0, 1.2);
    return 455 + 190 * std::pow(t, 2.2) + rolling(x, 0, 3, 51);
}
double left_hill_y(double x) {
    const double t = std::clamp((x + 10) / 480, 0.0, 1.2);
    return 474 + 170 * std::pow(t, 2.4) + rolling(x, 0, 3, 52);
}

// A cottage on a hill: centre x, how far below the hill's top its ground lies, width, wall
// and roof heights, lit windows (1 or 2).
struct Cottage {
    double x, below, w, wall, roof;
    int windows;
};

// The village over the right hill's shoulder, the back row first; a few farms on the left.
constexpr Cottage kVillage[] = {
    {772, 10, 22, 11, 10, 1}, {812, 8, 26, 12, 11, 2},  {904, 6, 22, 11, 10, 1},  {946, 8, 26, 12, 11, 2},
    {990, 7, 22, 11, 10, 1},  {790, 32, 30, 15, 13, 2}, {834, 30, 26, 14, 12, 1}, {922, 30, 32, 15, 13, 2},
    {968, 28, 28, 14, 12, 1}, {808, 58, 34, 17, 15, 1}, {860, 56, 36, 18, 15, 2}, {944, 54, 34, 17, 15, 2},
};
constexpr Cottage kFarms[] = {{96, 14, 26, 12, 11, 1}, {150, 18, 30, 14, 12, 2}, {60, 40, 30, 15, 13, 2}};

// The church among the village: nave, tower and spire.
constexpr double kChurchX = 846;

double ground_of(const Cottage& c, bool right) { return (right ? right_hill_y(c.x) : left_hill_y(c.x)) + c.below; }

void cottage_shape(cairo_t* m, const Cottage& c, double ground) {
    const double x0 = c.x - c.w / 2;
    cairo_rectangle(m, x0, ground - c.wall, c.w, c.wall + 4);
    cairo_move_to(m, x0 - 3, ground - c.wall + 1);
    cairo_line_to(m, c.x, ground - c.wall - c.roof);
    cairo_line_to(m, x0 + c.w + 3, ground - c.wall + 1);
    cairo_close_path(m);
    const double chimney = c.x + (static_cast<int>(c.x) % 2 == 0 ? c.w * 0.22 : -c.w * 0.26);
    cairo_rectangle(m, chimney - 2, ground - c.wall - c.roof * 0.9, 4, c.roof * 0.6);
    cairo_fill(m);
}

// A cottage painted: plaster walls lit on the side toward the glow, a slate roof, a chimney.
void cottage_body(cairo_t* cr, const Cottage& c, double ground) {
    const double x0 = c.x - c.w / 2;
    const bool lit_left = c.x > kSun.x;
    const Rgb lit = hex(0x7a6488), shade = hex(0x443a62);
    const Pattern plaster = linear(x0, 0, x0 + c.w, 0, {{0.0, lit_left ? lit : shade}, {1.0, lit_left ? shade : lit}});
    cairo_rectangle(cr, x0, ground - c.wall, c.w, c.wall + 4);
    cairo_set_source(cr, plaster.get());
    cairo_fill(cr);
    const double chimney = c.x + (static_cast<int>(c.x) % 2 == 0 ? c.w * 0.22 : -c.w * 0.26);
    cairo_rectangle(cr, chimney - 2, ground - c.wall - c.roof * 0.9, 4, c.roof * 0.6);
    set_colour(cr, hex(0x2a2444));
    cairo_fill(cr);
    cairo_move_to(cr, x0 - 3, ground - c.wall + 1);
    cairo_line_to(cr, c.x, ground - c.wall - c.roof);
    cairo_line_to(cr, x0 + c.w + 3, ground - c.wall + 1);
    cairo_close_path(cr);
    const Pattern slate = linear(0, ground - c.wall - c.roof, 0, ground - c.wall,
                                 {{0.0, hex(0x3e3660)}, {1.0, hex(0x231f3e)}});
    cairo_set_source(cr, slate.get());
    cairo_fill(cr);
}

void cottage_lights(cairo_t* cr, const Cottage& c, double ground) {
    const double wy = ground - c.wall * 0.5;
    if (c.windows == 1) {
        window(cr, c.x + c.w * 0.18, wy, c.w * 0.16, c.wall * 0.34);
    } else {
        window(cr, c.x - c.w * 0.24, wy, c.w * 0.14, c.wall * 0.32);
        window(cr, c.x + c.w * 0.24, wy, c.w * 0.14, c.wall * 0.32);
    }
}

void church_shape(cairo_t* m, double ground) {
    const double x = kChurchX;
    cairo_rectangle(m, x - 4, ground - 18, 34, 22);
    cairo_move_to(m, x - 6, ground - 17);
    cairo_line_to(m, x + 13, ground - 30);
    cairo_line_to(m, x + 32, ground - 17);
    cairo_close_path(m);
    cairo_rectangle(m, x - 16, ground - 36, 14, 40);
    cairo_move_to(m, x - 18, ground - 35);
    cairo_line_to(m, x - 9, ground - 60);
    cairo_line_to(m, x, ground - 35);
    cairo_close_path(m);
    cairo_fill(m);
}

// Hedgerows along a hill's face: dark lines following its contour, beaded with bushes.
void hedgerows(cairo_t* m, bool right, std::uint32_t seed) {
    Dice dice(seed, kLoadSalt);
    for (int k = 1; k <= 5; ++k) {
        const double drop = k * 24 + dice(-6, 6);
        const double x0 = right ? 560 : -10, x1 = right ? 1034 : 480;
        bool started = false;
        for (double x = x0; x <= x1; x += 4) {
            const double top = right ? right_hill_y(x) : left_hill_y(x);
            const double y = top + drop + 3 * std::sin(x / 41.0 + k);
            // Only where the face below the top is deep enough to hold it.
            const double edge_gap = right ? (x - 560) : (480 - x);
            if (y > 700 || edge_gap < drop * 0.8) {
                started = false;
                continue;
            }
            if (!started) {
                cairo_move_to(m, x, y);
                started = true;
            } else {
                cairo_line_to(m, x, y);
            }
        }
        cairo_set_line_width(m, 1.6);
        cairo_stroke(m);
        for (double x = x0; x <= x1; x += dice(10, 26)) {
            const double edge_gap = right ? (x - 560) : (480 - x);
            if (edge_gap < drop * 0.8) continue;
            const double y = (right ? right_hill_y(x) : left_hill_y(x)) + drop + 3 * std::sin(x / 41.0 + k);
            if (y > 700) continue;
            hud::circle(m, x, y - 1.5, dice(1.8, 3.4));
            cairo_fill(m);
        }
    }
}

void paint_hills(cairo_t* cr) {
    const double church_ground = right_hill_y(kChurchX) + 40;
    struct Side {
        bool right;
        double light_x;
    };
    for (const Side side : {Side{true, kSun.x - 300}, Side{false, kSun.x + 300}}) {
        const Canvas hill = silhouette([&](cairo_t* m) {
            const double x0 = side.right ? 540 : -10, x1 = side.right ? 1034 : 500;
            cairo_move_to(m, x0, 760);
            for (double x = x0; x <= x1; x += 4) {
                cairo_line_to(m, x, side.right ? right_hill_y(x) : left_hill_y(x));
            }
            cairo_line_to(m, x1, 760);
            cairo_close_path(m);
            cairo_fill(m);
        });
        lay(cr, hill, linear(0, 450, 0, 660, {{0.0, hex(0x2a2650)}, {0.5, hex(0x201e42)}, {1.0, hex(0x151630)}}));
        // Light catching the shoulder toward the glow, fading down the face.
        Canvas rim = rim_toward(hill, side.light_x, kSun.y - 160, 2.5);
        blur(rim, 2);
        lay(cr, rim, hex(0xf6b488), 0.3);
        cairo_save(cr);
        cairo_push_group(cr);
        const Pattern warm = linear(0, 450, 0, 560, {{0.0, hex(0xb0708a), 0.28}, {1.0, hex(0xb0708a), 0.0}});
        cairo_set_source(cr, warm.get());
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_mask_surface(cr, hill.surface(), 0, 0);
        cairo_restore(cr);
        const Canvas hedges = silhouette([&](cairo_t* m) { hedgerows(m, side.right, side.right ? 54 : 55); });
        cairo_save(cr);
        cairo_push_group(cr);
        lay(cr, hedges, hex(0x14142c), 0.5);
        cairo_pop_group_to_source(cr);
        cairo_mask_surface(cr, hill.surface(), 0, 0);
        cairo_restore(cr);
    }
    // Trees dotted over both hills, darker than the grass, rimmed toward the glow.
    const Canvas trees = silhouette([](cairo_t* m) {
        Dice dice(53, kLoadSalt);
        for (double x = 620; x < 1030; x += dice(16, 40)) {
            const double g = right_hill_y(x) + dice(4, 80);
            if (x < 760 && g < right_hill_y(x) + 8) continue;
            if (dice(0, 1) < 0.55) {
                round_tree(m, x, g, dice(12, 22), seedAt(x));
            } else {
                fir(m, x, g, dice(14, 26));
            }
        }
        for (double x = 0; x < 440; x += dice(14, 34)) {
            const double g = left_hill_y(x) + dice(4, 70);
            if (dice(0, 1) < 0.55) {
                round_tree(m, x, g, dice(12, 22), seedAt(x) + 7);
            } else {
                fir(m, x, g, dice(14, 26));
            }
        }
    });
    lay(cr, trees, hex(0x15152d), 0.95);
    Canvas tree_rim = rim_toward(trees, kSun.x, kSun.y - 100, 1.5);
    lay(cr, tree_rim, hex(0xe8a07c), 0.45);
    // The village and the farms: walls lit on the glow's side, slate roofs, warm windows.
    for (const Cottage& c : kVillage) cottage_body(cr, c, ground_of(c, true));
    for (const Cottage& c : kFarms) cottage_body(cr, c, ground_of(c, false));
    const Canvas church = silhouette([&](cairo_t* m) { church_shape(m, church_ground); });
    lay(cr, church, linear(kChurchX - 18, 0, kChurchX + 32, 0, {{0.0, hex(0x7a6488)}, {1.0, hex(0x463c66)}}));
    const Canvas houses = silhouette([&](cairo_t* m) {
        for (const Cottage& c : kVillage) cottage_shape(m, c, ground_of(c, true));
        for (const Cottage& c : kFarms) cottage_shape(m, c, ground_of(c, false));
        church_shape(m, church_ground);
    });
    Canvas house_rim = rim_toward(houses, kSun.x, kSun.y - 60, 1.5);
    lay(cr, house_rim, hex(0xffcf9e), 0.5);
    for (const Cottage& c : kVillage) cottage_lights(cr, c, ground_of(c, true));
    for (const Cottage& c : kFarms) cottage_lights(cr, c, ground_of(c, false));
    window(cr, kChurchX - 9, church_ground - 26, 3.5, 6);
    window(cr, kChurchX + 13, church_ground - 9, 4, 6);
}

// The road from the village down to the bridge and on across the valley floor.
void paint_road(cairo_t* cr) {
    const Canvas road = silhouette([](cairo_t* m) {
        smooth_through(m, {{860, 506}, {800, 514}, {740, 512}, {700, 508}, {668, 506}});
        smooth_through(m, {{606, 506}, {570, 500}, {520, 490}, {460, 480}, {400, 470}});
        cairo_set_line_width(m, 2.6);
        cairo_stroke(m);
    });
    blur(road, 1);
    lay(cr, road, hex(0x8a6a82), 0.6);
}

// A stone bridge of two arches where the road crosses the river.
void paint_bridge(cairo_t* cr) {
    const double x0 = 602, x1 = 672, deck = 504;
    const Canvas shape = silhouette([=](cairo_t* m) {
        cairo_move_to(m, x0, deck + 10);
        cairo_curve_to(m, x0 + 16, deck - 3, x1 - 16, deck - 3, x1, deck + 10);
        cairo_line_to(m, x1, deck + 16);
        // Two arches cut from below.
        for (int k = 1; k >= 0; --k) {
            const double ax = x0 + (x1 - x0) * (0.3 + 0.4 * k);
            cairo_line_to(m, ax + 12, deck + 16);
            cairo_arc_negative(m, ax, deck + 16, 12, 0, kPi);
        }
        cairo_line_to(m, x0, deck + 16);
        cairo_close_path(m);
        cairo_fill(m);
    });
    lay(cr, shape, linear(0, deck, 0, deck + 16, {{0.0, hex(0x5e4e72)}, {1.0, hex(0x2e2848)}}));
    Canvas rim = rim_toward(shape, kSun.x, kSun.y - 200, 1.5);
    lay(cr, rim, hex(0xffd4a8), 0.75);
    // Its dark reflection in the water.
    cairo_save(cr);
    cairo_push_group(cr);
    cairo_translate(cr, 0, 2 * (deck + 16));
    cairo_scale(cr, 1, -1);
    lay(cr, shape, hex(0x241f40), 0.5);
    cairo_pop_group_to_source(cr);
    const Canvas river = silhouette(river_path);
    cairo_mask_surface(cr, river.surface(), 0, 0);
    cairo_restore(cr);
    // A lantern at the bridge's crown.
    window(cr, (x0 + x1) / 2, deck - 7, 2.5, 4);
}

// A fern: an arching stem with paired leaflets shrinking toward its tip.
void fern(cairo_t* m, double x, double ground, double height, double lean) {
    const Pt root{x, ground}, tip{x + lean * height, ground - height};
    const Pt c1{x + lean * height * 0.1, ground - height * 0.5}, c2{x + lean * height * 0.6, ground - height * 0.95};
    cairo_set_line_width(m, 1.6);
    cairo_move_to(m, root.x, root.y);
    cairo_curve_to(m, c1.x, c1.y, c2.x, c2.y, tip.x, tip.y);
    cairo_stroke(m);
    for (int i = 1; i < 14; ++i) {
        const double t = i / 14.0;
        const Pt p = bezier(root, c1, c2, tip, t);
        const Pt q = bezier(root, c1, c2, tip, std::min(1.0, t + 0.02));
        const double along = std::atan2(q.y - p.y, q.x - p.x);
        const double len = height * 0.22 * (1 - t * 0.8);
        leaf_path(m, p.x, p.y, len, len * 0.28, along - 1.1);
        leaf_path(m, p.x, p.y, len, len * 0.28, along + 1.1);
    }
    cairo_fill(m);
}

// The near bank along the bottom: deep shade under a fringe of grass against the glow,
// ferns and reeds rising at its sides.
void paint_near_bank(cairo_t* cr) {
    const Canvas shape = silhouette([](cairo_t* m) {
        cairo_move_to(m, -10, 800);
        for (int x = -10; x <= 1034; x += 4) cairo_line_to(m, x, bank_y(x));
        cairo_line_to(m, 1034, 800);
        cairo_close_path(m);
        cairo_fill(m);
        // Grass blades along its top edge, taller toward the sides.
        Dice dice(61, kLoadSalt);
        for (double x = -6; x < 1030; x += dice(2, 5)) {
            const double base = bank_y(x) + 3;
            const double h = dice(4, 12) * (std::abs(x - 512) > 300 ? 1.7 : 1.0);
            const double lean = dice(-4, 4);
            cairo_move_to(m, x - 1.4, base);
            cairo_curve_to(m, x - 1, base - h * 0.4, x + lean * 0.4, base - h * 0.7, x + lean, base - h);
            cairo_curve_to(m, x + lean * 0.4 + 0.6, base - h * 0.7, x + 1, base - h * 0.4, x + 1.4, base);
            cairo_close_path(m);
            cairo_fill(m);
        }
        fern(m, 170, bank_y(170) + 10, 70, -0.5);
        fern(m, 200, bank_y(200) + 10, 56, 0.4);
        fern(m, 140, bank_y(140) + 14, 48, 0.2);
        fern(m, 846, bank_y(846) + 10, 64, 0.5);
        fern(m, 816, bank_y(816) + 12, 50, -0.3);
        // Reeds at the water's edge where the river runs under the bank.
        for (int i = 0; i < 9; ++i) {
            const double x = 430 + i * 7 + (i % 3) * 3, h = 26 + (i * 7) % 17;
            limb(m, {x, bank_y(x) + 6}, {x, bank_y(x) - h * 0.4}, {x + 2, bank_y(x) - h * 0.8}, {x + 4 - (i % 2) * 8, bank_y(x) - h},
                 2.2, 0.6);
        }
    });
    lay(cr, shape, linear(0, 560, 0, 768, {{0.0, hex(0x15152c)}, {0.25, hex(0x0e0f22)}, {1.0, hex(0x06060e)}}));
    Canvas rim = rim_toward(shape, kSun.x, kSun.y - 200, 1.5);
    lay(cr, rim, hex(0xe8a07c), 0.4);
}

// The trees that frame the valley: a broad old tree at the left, firs at the right.
void left_tree(cairo_t* m) {
    // The trunk leans in from the edge; boughs carry the crown over the top-left corner.
    limb(m, {-40, 780}, {24, 640}, {40, 470}, {62, 330}, 96, 38);
    limb(m, {56, 360}, {100, 306}, {142, 268}, {172, 244}, 24, 7);
    limb(m, {52, 420}, {14, 366}, {-10, 330}, {-30, 310}, 30, 10);
    limb(m, {64, 344}, {72, 268}, {88, 206}, {112, 160}, 26, 8);
    // The crown: a mass of overlapping puffs along the boughs, clear of the name, its edge
    // broken into knots of leaves.
    Dice dice(71, kLoadSalt);
    const double puffs[][3] = {{-10, 60, 80}, {56, 30, 66}, {122, 76, 50}, {-20, 168, 74}, {56, 140, 62},
                               {136, 176, 42}, {4, 250, 58}, {86, 236, 46}, {-20, 330, 46}, {164, 232, 26},
                               {112, 12, 48}, {174, 34, 28}, {100, 120, 44}, {30, 200, 50}};
    for (const auto& p : puffs) {
        hud::circle(m, p[0], p[1], p[2] * 0.82);
        cairo_fill(m);
    }
    for (const auto& p : puffs) {
        const int knots = static_cast<int>(p[2] * 0.8);
        for (int i = 0; i < knots; ++i) {
            const double a = dice(0, 2 * kPi);
            const double r = p[2] * dice(0.76, 1.0);
            const double kx = p[0] + std::cos(a) * r, ky = p[1] + std::sin(a) * r;
            hud::circle(m, kx, ky, p[2] * dice(0.08, 0.14));
            for (int k = 0; k < 5; ++k) {
                leaf_path(m, kx + dice(-3, 3), ky + dice(-3, 3), dice(6, 10), dice(2.6, 4), a + dice(-1.4, 1.4));
            }
        }
        cairo_fill(m);
    }
}

// A fir of drooping skirts, tier on tier, each overlapping the one below, needle tips
// bristling along their scalloped hems.
void fir_tree(cairo_t* m, double x, double ground, double height, std::uint32_t seed) {
    Dice dice(seed, kLoadSalt);
    const double top = ground - height;
    limb(m, {x, ground}, {x, ground - height * 0.4}, {x, top + height * 0.3}, {x, top + 4}, height * 0.035, 2);
    const int tiers = 12;
    for (int i = 0; i < tiers; ++i) {
        const double t = static_cast<double>(i) / (tiers - 1);
        const double y = top + height * 0.9 * std::pow(t, 1.1);
        const double reach = height * (0.045 + 0.2 * std::pow(t, 0.9)) * dice(0.9, 1.1);
        const double depth = height * (0.07 + 0.06 * t);
        const double hem = y + depth;
        cairo_move_to(m, x, y - depth * 0.5);
        cairo_curve_to(m, x - reach * 0.35, y, x - reach * 0.8, hem - depth * 0.2, x - reach, hem + depth * 0.12);
        // The hem: scallops between bough tips, rising a little toward the trunk.
        const int scallops = std::max(3, static_cast<int>(reach / 9));
        for (int k = 0; k < scallops * 2; ++k) {
            const double u0 = -1 + static_cast<double>(k) / scallops;
            const double u1 = -1 + static_cast<double>(k + 1) / scallops;
            const double y0 = hem + depth * 0.12 * std::abs(u0) - depth * 0.1 * (1 - std::abs(u0));
            const double y1 = hem + depth * 0.12 * std::abs(u1) - depth * 0.1 * (1 - std::abs(u1));
            const double mx = x + reach * (u0 + u1) / 2;
            cairo_curve_to(m, mx - reach * 0.3 / scallops, std::max(y0, y1) + depth * 0.22, mx + reach * 0.3 / scallops,
                           std::max(y0, y1) + depth * 0.22, x + reach * u1, y1);
        }
        cairo_curve_to(m, x + reach * 0.8, hem - depth * 0.2, x + reach * 0.35, y, x, y - depth * 0.5);
        cairo_close_path(m);
        cairo_fill(m);
        // Needles hanging from the hem.
        const int needles = static_cast<int>(reach * 1.2);
        for (int k = 0; k < needles; ++k) {
            const double u = dice(-1, 1);
            const double nx = x + reach * u;
            const double ny = hem + depth * 0.1 * std::abs(u) - depth * 0.08;
            cairo_move_to(m, nx - 1, ny - 2);
            cairo_line_to(m, nx + u * dice(0, 4), ny + dice(3, 9));
            cairo_line_to(m, nx + 1, ny - 2);
            cairo_close_path(m);
        }
        cairo_fill(m);
    }
}

void paint_frame_trees(cairo_t* cr) {
    const Canvas shape = silhouette([](cairo_t* m) {
        left_tree(m);
        fir_tree(m, 948, 700, 560, 1);
        fir_tree(m, 1012, 760, 700, 2);
    });
    lay(cr, shape, linear(0, 0, 0, 768, {{0.0, hex(0x0d0f24)}, {1.0, hex(0x07081a)}}));
    // The leaves' volume: lighter sprays toward the glow, kept inside the silhouette.
    const Canvas sheen = silhouette([](cairo_t* m) {
        Dice dice(72, kLoadSalt);
        for (int i = 0; i < 700; ++i) {
            const double x = dice(-40, 200), y = dice(0, 380);
            const double toward = std::clamp((x + 40) / 240, 0.0, 1.0);
            leaf_path(m, x, y, dice(5, 10), dice(2.5, 4), dice(-kPi, kPi));
            set_colour(m, white, dice(0.15, 0.8) * (0.3 + 0.7 * toward));
            cairo_fill(m);
        }
        for (int i = 0; i < 500; ++i) {
            const double x = dice(850, 1034), y = dice(120, 720);
            cairo_move_to(m, x, y);
            cairo_line_to(m, x + dice(-7, 7), y + dice(3, 7));
            set_colour(m, white, dice(0.2, 0.7));
            cairo_set_line_width(m, 1.2);
            cairo_stroke(m);
        }
    });
    cairo_save(cr);
    cairo_push_group(cr);
    lay(cr, sheen, hex(0x2e2c52), 0.8);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, shape.surface(), 0, 0);
    cairo_restore(cr);
    // Light only on the edges that face the valley, the way it falls from low in the west.
    Canvas rim = rim_toward(shape, 512, kSun.y - 120, 2);
    blur(rim, 1);
    lay(cr, rim, hex(0xd8907a), 0.4);
}

// Fireflies over the meadow, clear of the bar and its text.
void paint_fireflies(cairo_t* cr) {
    Dice dice(81, kLoadSalt);
    for (int i = 0; i < 34; ++i) {
        const double x = dice(30, 994);
        const double y = dice(560, 740);
        if (y > bank_y(x) - 20 && x > 200 && x < 824) continue;
        const double r = dice(0.9, 1.8);
        const Pattern halo = radial(x, y, 0, r * 6, {{0.0, hex(0xe8ff9a), 0.5}, {1.0, hex(0xb6f45c), 0.0}});
        cairo_set_source(cr, halo.get());
        hud::circle(cr, x, y, r * 6);
        cairo_fill(cr);
        set_colour(cr, hex(0xf4ffc4), 0.95);
        hud::circle(cr, x, y, r);
        cairo_fill(cr);
    }
}

// The name --------------------------------------------------------------------------------

// The game's name in gold leaf: a warm glow in the sky behind it, a dark outline, a metal
// rim, a bright fill bevelled top and bottom, and a flourish under it.
// The game's name in gold letters with a flourish under it; its strokes, glow and curls
// scale with the size, so the title's smaller name matches the loading screen's.
void name_lettering(cairo_t* cr, const Typeface& typeface, const std::string& text, double cx, double baseline,
                    double size) {
    const double k = size / kNameSize;
    const cairo_text_extents_t box = hud::ink_box(typeface, size, text);
    const double top = baseline + box.y_bearing, bottom = top + box.height;
    const auto path = [&](cairo_t* c) { text_path(c, typeface, size, text, cx, baseline, Align::Centre); };
    const Canvas glow = silhouette([&](cairo_t* m) {
        path(m);
        cairo_set_line_width(m, 18 * k);
        cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(m);
        cairo_fill(m);
    });
    blur(glow, 20 * k);
    lay(cr, glow, hex(0xffb868), 0.42);
    soft_shadow(cr, [&](cairo_t* c) {
        path(c);
        cairo_set_line_width(c, 10 * k);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(c);
    }, 2 * k, 6 * k, 5 * k, black, 0.85);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path(cr);
    set_colour(cr, hex(0x21120a));
    cairo_set_line_width(cr, 10 * k);
    cairo_stroke(cr);
    path(cr);
    const Pattern rim = gold_pattern(0, top - 6 * k, 0, bottom + 6 * k);
    cairo_set_source(cr, rim.get());
    cairo_set_line_width(cr, 6 * k);
    cairo_stroke(cr);
    path(cr);
    set_colour(cr, hex(0x3a2106), 0.9);
    cairo_set_line_width(cr, 1.8 * k);
    cairo_stroke(cr);
    path(cr);
    const Pattern fill = linear(0, top, 0, bottom, {{0.0, hex(0xfffcec)}, {0.22, hex(0xfbe9a8)}, {0.5, hex(0xeec35e)},
                                                    {0.52, hex(0xd39e3c)}, {0.75, hex(0xe8b850)}, {1.0, hex(0xa8782a)}});
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    cairo_restore(cr);
    hud::inner_shadow(cr, path, 0, -3 * k, 2 * k, hex(0x6a4010), 0.75);
    hud::inner_shadow(cr, path, 0, 2.5 * k, k, hex(0xfffcec), 0.9);
    // A few glints on the letters.
    hud::twinkle(cr, cx - box.width / 2 + 18 * k, top + 6 * k, 7 * k, hex(0xfff4d0), 0.9);
    hud::twinkle(cr, cx + box.width * 0.21, top + 30 * k, 5 * k, hex(0xfff4d0), 0.75);
    hud::twinkle(cr, cx + box.width / 2 - 6 * k, top + 4 * k, 6 * k, hex(0xfff4d0), 0.85);
    // The flourish: gold wire from a knot in the middle out to curls, leaves along it.
    const double y = bottom + 26 * k, half = box.width / 2 - 10 * k;
    for (const double s : {-1.0, 1.0}) {
        hud::gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, cx + s * 22 * k, y);
            cairo_curve_to(c, cx + s * half * 0.35, y - 7 * k, cx + s * half * 0.65, y + 7 * k, cx + s * (half - 16 * k), y);
            hud::scroll_path(c, cx + s * (half - 9 * k), y - 4 * k, 7.5 * k, kPi * 0.5, 0.9, -s);
        }, cx - half, y - 12 * k, 2 * half, 20 * k, 2.2 * k);
        for (int i = 0; i < 3; ++i) {
            const double lx = cx + s * half * (0.25 + i * 0.22);
            const double ly = y + (i == 1 ? 3 : -2) * k;
            leaf(cr, lx, ly, (13 - i * 1.5) * k, 5 * k, s > 0 ? (i % 2 ? 0.5 : -0.5) : kPi - (i % 2 ? 0.5 : -0.5), gold,
                 gold_dark, 0.95);
        }
        leaf(cr, cx + s * 8 * k, y, 17 * k, 7 * k, s > 0 ? -0.12 : kPi + 0.12, gold_light, gold_dark, 0.95);
        leaf(cr, cx + s * 7 * k, y + 1.5 * k, 12 * k, 5 * k, s > 0 ? 0.55 : kPi - 0.55, gold, gold_dark, 0.9);
    }
    const hud::Glass ember{hex(0xfff0c0), hex(0xe08a2a), hex(0x6a2a06), hex(0xffb050), 0.95};
    hud::glass_orb(cr, cx, y, 6.5 * k, ember, 18 * k, 0.5);
}

}  // namespace

Canvas loading_background(const Context& context) {
    Canvas canvas(kWidth, kHeight, PngKind::Rgb);
    cairo_t* cr = canvas.cr();
    paint_sky(cr);
    paint_moon(cr);
    paint_clouds(cr);
    paint_far_mountains(cr);
    paint_far_hills(cr);
    paint_mist(cr, 440, 16, 0.35, 91, hex(0xe2a49a));
    paint_castle(cr);
    paint_valley(cr);
    paint_mist(cr, 470, 18, 0.25, 92, hex(0xc89aa8));
    paint_road(cr);
    paint_bridge(cr);
    paint_hills(cr);
    paint_mist(cr, 560, 22, 0.2, 93, hex(0x9a88b0));
    paint_near_bank(cr);
    paint_frame_trees(cr);
    paint_fireflies(cr);
    vignette(cr, 0, 0, kWidth, kHeight, 0.45);
    name_lettering(cr, context.typeface, "Tarnwick", 512, kNameBaseline, kNameSize);
    grain(canvas, 1.4, 95, kLoadSalt);
    return canvas;
}

// The game's name for the title's night sky: the loading screen's lettering, smaller, on
// a clear sheet.
Canvas title_name(const Context& context) {
    Canvas canvas(kTitleNameWidth, kTitleNameHeight);
    name_lettering(canvas.cr(), context.typeface, "Tarnwick", kTitleNameWidth / 2.0, kTitleNameBaseline,
                   kTitleNameSize);
    return canvas;
}

// The full bar: amber light in a glass tube with a gold rim.
Canvas loading_bar(const Context&) {
    constexpr int kW = 520, kH = 34;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    const double w = kW, h = kH;
    constexpr double kRim = 4;
    const auto pill = [](cairo_t* c, double x, double y, double pw, double ph) { rounded_rect(c, x, y, pw, ph, ph / 2); };
    const hud::Shape tube = [=](cairo_t* c) { pill(c, kRim, kRim, w - 2 * kRim, h - 2 * kRim); };
    // The light inside: pale where it is hottest along the middle, deep amber at the walls.
    cairo_new_path(cr);
    tube(cr);
    const Pattern amber = linear(0, kRim, 0, h - kRim, {{0.0, hex(0xffe7a0)}, {0.22, hex(0xffc454)},
                                                        {0.5, hex(0xf49a24)}, {0.8, hex(0xc0600e)},
                                                        {1.0, hex(0x7a3406)}});
    cairo_set_source(cr, amber.get());
    cairo_fill(cr);
    cairo_save(cr);
    tube(cr);
    cairo_clip(cr);
    const Pattern core = linear(0, h * 0.3, 0, h * 0.7, {{0.0, hex(0xfff4cc), 0.0}, {0.5, hex(0xfff4cc), 0.45},
                                                         {1.0, hex(0xfff4cc), 0.0}});
    cairo_set_source(cr, core.get());
    cairo_rectangle(cr, 0, h * 0.3, w, h * 0.4);
    cairo_fill(cr);
    // Slow swirls and sparks drifting in the light, placed unevenly so nothing repeats.
    Dice dice(97, kLoadSalt);
    for (int i = 0; i < 26; ++i) {
        const double x = dice(10, w - 40), y = h * dice(0.4, 0.72), len = dice(16, 34);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - dice(1, 3), x + len * 0.6, y + dice(1, 3), x + len, y - dice(0, 1.5));
        set_colour(cr, hex(0xfff0b0), dice(0.12, 0.28));
        cairo_set_line_width(cr, dice(0.8, 1.5));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 40; ++i) {
        const double x = dice(8, w - 8), y = h * dice(0.35, 0.75), r = dice(0.6, 1.5);
        const Pattern spark = radial(x, y, 0, r * 3, {{0.0, white, 0.9}, {0.4, hex(0xfff0c0), 0.5}, {1.0, hex(0xffd070), 0.0}});
        cairo_set_source(cr, spark.get());
        hud::circle(cr, x, y, r * 3);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    hud::inner_shadow(cr, tube, 0, 2, 2, hex(0x5a2004), 0.55);
    hud::inner_shadow(cr, tube, 0, -1.5, 1, hex(0x5a2004), 0.45);
    // The glass: a bright streak along the top, a softer one caught near the bottom.
    cairo_save(cr);
    tube(cr);
    cairo_clip(cr);
    const Pattern streak = linear(0, kRim + 2, 0, kRim + 8.5, {{0.0, white, 0.95}, {0.5, white, 0.5}, {1.0, white, 0.0}});
    cairo_set_source(cr, streak.get());
    pill(cr, kRim + 9, kRim + 2.2, w - 2 * kRim - 18, 6.5);
    cairo_fill(cr);
    cairo_move_to(cr, kRim + 16, h - kRim - 4.5);
    cairo_line_to(cr, w - kRim - 16, h - kRim - 4.5);
    set_colour(cr, hex(0xffe0a0), 0.45);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The gold rim round it, and a collar near each end.
    // Lit along the top and dark underneath, like a ring of polished metal round the glass.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    pill(cr, 0.5, 0.5, w - 1, h - 1);
    pill(cr, kRim, kRim, w - 2 * kRim, h - 2 * kRim);
    const Pattern metal = linear(0, 0, 0, h, {{0.0, hex(0xfff4c8)}, {0.2, gold_light}, {0.5, gold}, {0.8, gold_dark},
                                              {1.0, hex(0x5a3a0a)}});
    cairo_set_source(cr, metal.get());
    cairo_fill(cr);
    cairo_restore(cr);
    pill(cr, 0.5, 0.5, w - 1, h - 1);
    set_colour(cr, hex(0x3a2507), 0.85);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    pill(cr, kRim - 0.3, kRim - 0.3, w - 2 * kRim + 0.6, h - 2 * kRim + 0.6);
    set_colour(cr, hex(0x3a2507), 0.7);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    for (const double x : {20.0, w - 20}) {
        hud::gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, x - 2.5, 1, 5, h - 2, 2); }, x - 2.5, 1, 5, h - 2, 0);
    }
    return canvas;
}

}  // namespace gfxgen
