// The title screen's pictures: the night landscape (back.jpg), the foreground trees that
// frame it (tree-layer.png), the seven glow layers the screen adds over them and the mist
// puffs that drift across its lower half.
//
// The landscape is painted in layers like the table backgrounds: sky and moon, far
// mountains, the castle on its crag, the village hill, the lake, the near bank, with mist
// between them. Every lit window, lantern and firefly is listed once (scene_lights), so
// the painting and the glow layers that brighten it cannot drift apart; a glow that would
// be cut off by the edge of its layer stops the generator.
//
// Screen facts the composition follows (content.md §10.1, §11.4): star sparkles are drawn
// by code over the clear sky at x 140..392, y 74..233; the menu board covers x 558..930,
// y 210..760 and the owl sits above it at x 703..797, y 70..206; mist puffs drift across
// y 480..705; the landscape zooms 1.2 -> 1 and the trees 1.4 -> 1 about the centre.
#include "dice.h"
#include "recipes.h"
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace gfxgen {

using namespace palette;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr double kPi = std::numbers::pi;
// The title pictures' own stream of numbers.
constexpr std::uint32_t kTitleSalt = 23;

// The moon: the one cool light of the scene; rims everywhere face it.
constexpr double kMoonX = 505;
constexpr double kMoonY = 118;
constexpr double kMoonR = 30;

// Where the far water meets the village hill, and where the near bank begins.
constexpr double kShoreY = 592;

// A rolling line: a few sines with fixed phases.
double rolling(double x, double base, double height, std::uint32_t seed) {
    Dice dice(seed, kTitleSalt);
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
    const double half = height * 0.2;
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

// The scene's lights -----------------------------------------------------------------------

// A glow layer: its top-left corner on the 1024 x 768 screen and its size.
struct Box {
    int x, y, w, h;
};

// lights-1 .. lights-7, corners fixed by the title screen's code.
constexpr Box kGlowLayers[7] = {
    {0, 482, 1024, 110},   // 1: the village windows on the hill above the lake
    {0, 572, 709, 196},    // 2: the pier lanterns, the rowing boat, their reflections
    {0, 643, 1024, 125},   // 3: fireflies among the foreground trees (zooms with the trees)
    {709, 636, 315, 132},  // 4: the far boat and the jetty lantern at the right
    {22, 322, 540, 170},   // 5: the hamlet and windmill on the left hill, the castle's hall
    {470, 322, 554, 170},  // 6: the castle keep and east tower, the farms on the right hill
    {800, 322, 224, 170},  // 7: the watchtower at the right edge
};

enum class Lamp { Window, Arch, Round, Lantern, Glint, Firefly };

struct Light {
    Lamp lamp;
    double x, y;  // centre, screen pixels
    double w, h;  // the opening (windows) or the streak (glints)
    int layer;    // 1..7
};

// The reach of a light's glow from its centre, across and down.
Pt glow_reach(const Light& l) {
    switch (l.lamp) {
        case Lamp::Lantern: return {20, 20};
        case Lamp::Firefly: return {9, 9};
        case Lamp::Glint: return {l.w / 2 + 5, l.h / 2 + 5};
        default: {
            const double r = 6 + 0.9 * std::max(l.w, l.h);
            return {r, r};
        }
    }
}

// A cottage: centre x, ground line, width, wall height, roof height, lit windows (0..2),
// a lit door, the glow layer its lights belong to.
struct Cottage {
    double x, ground, w, wall, roof;
    int windows;
    bool door;
    int layer;
};

// The hamlet on the left hill (behind the windmill).
constexpr Cottage kHamlet[] = {
    {108, 387, 34, 16, 14, 1, false, 5},
    {144, 385, 26, 14, 12, 1, false, 5},
    {262, 392, 32, 15, 14, 2, false, 5},
};

// Farms on the right hill, mostly behind the menu board (seen while the title zooms).
constexpr Cottage kFarms[] = {
    {628, 448, 30, 14, 13, 1, false, 6},
    {690, 440, 36, 16, 14, 2, false, 6},
    {772, 436, 30, 14, 13, 1, false, 6},
    {846, 440, 34, 15, 14, 2, false, 6},
};

// The village on the slope above the lake: the back row first.
constexpr Cottage kVillage[] = {
    {152, 540, 40, 22, 20, 2, false, 1},
    {210, 536, 34, 20, 18, 1, false, 1},
    {268, 540, 38, 22, 19, 2, false, 1},
    {404, 540, 40, 22, 20, 1, false, 1},
    {462, 536, 36, 20, 19, 2, false, 1},
    {518, 542, 34, 20, 18, 1, false, 1},
    {640, 540, 40, 22, 20, 2, false, 1},
    {716, 536, 36, 20, 18, 1, false, 1},
    {800, 540, 40, 22, 20, 2, false, 1},
    {880, 538, 34, 20, 18, 1, false, 1},
    // front row
    {122, 570, 44, 26, 22, 2, true, 1},
    {186, 574, 36, 22, 19, 1, false, 1},
    {244, 572, 42, 24, 21, 2, true, 1},
    {372, 574, 40, 24, 20, 1, true, 1},
    {432, 570, 44, 26, 22, 2, false, 1},
    {494, 574, 36, 22, 19, 1, true, 1},
    {600, 572, 44, 24, 21, 2, true, 1},
    {680, 574, 40, 24, 20, 1, false, 1},
    {760, 572, 42, 24, 21, 2, true, 1},
    {840, 574, 40, 22, 20, 1, false, 1},
    {968, 566, 40, 22, 20, 1, true, 1},
};

// The church among the back row.
constexpr double kChurchX = 332;
constexpr double kChurchGround = 542;

// The castle's lit openings (the upper windows of the keep stay dark).
constexpr Light kCastleWindows[] = {
    {Lamp::Arch, 360, 358, 6, 10, 5},  // west tower
    {Lamp::Arch, 360, 392, 6, 10, 5},
    {Lamp::Arch, 400, 372, 6, 12, 5},  // great hall
    {Lamp::Arch, 416, 372, 6, 12, 5},
    {Lamp::Arch, 432, 372, 6, 12, 5},
    {Lamp::Arch, 448, 372, 6, 12, 5},
    {Lamp::Arch, 490, 348, 7, 12, 6},  // keep
    {Lamp::Arch, 512, 348, 7, 12, 6},
    {Lamp::Arch, 501, 404, 10, 14, 6},  // the gate
    {Lamp::Arch, 545, 346, 5, 10, 6},   // east tower
};

constexpr Light kWindmillWindow = {Lamp::Arch, 205, 368, 5, 8, 5};
constexpr Light kWatchtowerWindows[] = {
    {Lamp::Arch, 958, 374, 5, 9, 7},
    {Lamp::Arch, 958, 404, 5, 9, 7},
};

// The pier reaches from the near bank at the left out into the lake.
constexpr Pt kPierRoot = {96, 664};
constexpr Pt kPierEnd = {372, 630};
double pier_deck_y(double x) {
    return kPierRoot.y + (kPierEnd.y - kPierRoot.y) * (x - kPierRoot.x) / (kPierEnd.x - kPierRoot.x);
}
constexpr double kPierLanterns[] = {196, 284, 364};
constexpr double kLanternPost = 24;  // lantern above the deck

// Boats: hull centre and the lantern on a pole at their stern.
struct Boat {
    double x, y, length;
    int layer;
};
constexpr Boat kBoats[] = {{452, 668, 56, 2}, {800, 690, 50, 4}};

// The jetty post at the right with its lantern, on the water's edge.
constexpr Pt kJettyLantern = {958, 664};

// The near bank's edge: it rises at the left, where the pier starts, and runs low to the right.
constexpr Pt kNearBank[] = {{-10, 636}, {60, 648}, {140, 672}, {240, 694}, {360, 706}, {520, 712},
                            {700, 710}, {860, 702}, {960, 694}, {1034, 686}};

// Where the water ends in front, near enough for placing reflections.
double near_bank_y(double x) {
    for (std::size_t i = 0; i + 1 < std::size(kNearBank); ++i) {
        const Pt a = kNearBank[i];
        const Pt b = kNearBank[i + 1];
        if (x <= b.x) return a.y + (b.y - a.y) * std::clamp((x - a.x) / (b.x - a.x), 0.0, 1.0);
    }
    return kNearBank[std::size(kNearBank) - 1].y;
}

// A light's broken reflection under it, only where it falls on open water.
void add_reflection(std::vector<Light>& out, double x, double y, double w, double h, int layer) {
    if (y + h / 2 < near_bank_y(x) - 4) out.push_back({Lamp::Glint, x, y, w, h, layer});
}

// Windows and doors of a cottage.
void cottage_lights(const Cottage& c, std::vector<Light>& out) {
    const double y = c.ground - c.wall * 0.52;
    const double ww = std::round(c.w * 0.14);
    const double wh = std::round(c.wall * 0.36);
    if (c.windows == 1) out.push_back({Lamp::Window, c.door ? c.x - c.w * 0.2 : c.x, y, ww, wh, c.layer});
    if (c.windows == 2) {
        out.push_back({Lamp::Window, c.x - c.w * 0.24, y, ww, wh, c.layer});
        out.push_back({Lamp::Window, c.x + c.w * 0.24, y, ww, wh, c.layer});
    }
    if (c.door) out.push_back({Lamp::Arch, c.x + c.w * 0.05, c.ground - 5.5, 6, 11, c.layer});
}

// Where the fireflies hang among the undergrowth of the tree layer.
std::vector<Light> fireflies() {
    std::vector<Light> out;
    Dice dice(91, kTitleSalt);
    for (int i = 0; i < 16; ++i) out.push_back({Lamp::Firefly, dice(30, 540), dice(664, 750), 0, 0, 3});
    for (int i = 0; i < 4; ++i) out.push_back({Lamp::Firefly, dice(940, 1012), dice(664, 748), 0, 0, 3});
    for (int i = 0; i < 3; ++i) out.push_back({Lamp::Firefly, dice(560, 930), dice(690, 750), 0, 0, 3});
    return out;
}

// Every light of the landscape and of the tree layer, each in exactly one glow layer.
std::vector<Light> scene_lights() {
    std::vector<Light> out;
    for (const Cottage& c : kHamlet) cottage_lights(c, out);
    out.push_back(kWindmillWindow);
    for (const Light& l : kCastleWindows) out.push_back(l);
    for (const Cottage& c : kFarms) cottage_lights(c, out);
    for (const Light& l : kWatchtowerWindows) out.push_back(l);
    for (const Cottage& c : kVillage) cottage_lights(c, out);
    out.push_back({Lamp::Round, kChurchX + 9, kChurchGround - 46, 7, 7, 1});
    out.push_back({Lamp::Arch, kChurchX - 6, kChurchGround - 12, 5, 10, 1});
    // Pier lanterns and their broken reflections below the deck.
    for (const double x : kPierLanterns) {
        const double lantern = pier_deck_y(x) - kLanternPost;
        out.push_back({Lamp::Lantern, x, lantern, 6, 8, 2});
        add_reflection(out, x, pier_deck_y(x) + kLanternPost + 10, 10, 26, 2);
    }
    for (const Boat& b : kBoats) {
        out.push_back({Lamp::Lantern, b.x + b.length * 0.32, b.y - 22, 5, 7, b.layer});
        add_reflection(out, b.x + b.length * 0.32, b.y + 18, 8, 20, b.layer);
    }
    out.push_back({Lamp::Lantern, kJettyLantern.x, kJettyLantern.y, 6, 8, 4});
    add_reflection(out, kJettyLantern.x, kJettyLantern.y + 30, 9, 18, 4);
    for (const Light& l : fireflies()) out.push_back(l);
    return out;
}

// Painting the lights into the landscape --------------------------------------------------

const Rgb kWarmCore = hex(0xfff0b8);
const Rgb kWarmLight = hex(0xffd27a);
const Rgb kWarmAmber = hex(0xf09a3e);
const Rgb kWarmDeep = hex(0xd8702a);
const Rgb kFireflyCore = hex(0xf4ffc4);
const Rgb kFireflyGreen = hex(0xb6f45c);

void opening_path(cairo_t* cr, const Light& l) {
    const double x0 = l.x - l.w / 2;
    const double y0 = l.y - l.h / 2;
    if (l.lamp == Lamp::Round) {
        cairo_arc(cr, l.x, l.y, l.w / 2, 0, 2 * kPi);
    } else if (l.lamp == Lamp::Arch) {
        cairo_move_to(cr, x0, y0 + l.h);
        cairo_line_to(cr, x0, y0 + l.w / 2);
        cairo_arc(cr, l.x, y0 + l.w / 2, l.w / 2, kPi, 2 * kPi);
        cairo_line_to(cr, x0 + l.w, y0 + l.h);
        cairo_close_path(cr);
    } else {
        cairo_rectangle(cr, x0, y0, l.w, l.h);
    }
}

// A lit opening as the landscape shows it: warm glass, dark glazing bars, a faint halo
// that the glow layer strengthens.
void paint_opening(cairo_t* cr, const Light& l) {
    const double reach = glow_reach(l).x;
    const Pattern halo = radial(l.x, l.y, 0, reach * 0.9, {{0.0, kWarmLight, 0.3}, {0.4, kWarmAmber, 0.12}, {1.0, kWarmAmber, 0.0}});
    cairo_set_source(cr, halo.get());
    cairo_arc(cr, l.x, l.y, reach, 0, 2 * kPi);
    cairo_fill(cr);
    opening_path(cr, l);
    const Pattern glass = linear(0, l.y - l.h / 2, 0, l.y + l.h / 2, {{0.0, hex(0xffe6a0)}, {1.0, hex(0xeb9841)}});
    cairo_set_source(cr, glass.get());
    cairo_fill(cr);
    if (l.w >= 5 && l.lamp != Lamp::Round) {
        set_colour(cr, hex(0x5a3a22), 0.75);
        cairo_set_line_width(cr, 0.9);
        cairo_move_to(cr, l.x, l.y - l.h / 2 + 1);
        cairo_line_to(cr, l.x, l.y + l.h / 2);
        cairo_move_to(cr, l.x - l.w / 2, l.y + l.h * 0.08);
        cairo_line_to(cr, l.x + l.w / 2, l.y + l.h * 0.08);
        cairo_stroke(cr);
    }
}

// A lantern body: glass box, dark cap and base.
void paint_lantern(cairo_t* cr, const Light& l) {
    const Pattern halo = radial(l.x, l.y, 0, 22, {{0.0, kWarmLight, 0.45}, {0.3, kWarmAmber, 0.18}, {1.0, kWarmAmber, 0.0}});
    cairo_set_source(cr, halo.get());
    cairo_arc(cr, l.x, l.y, 22, 0, 2 * kPi);
    cairo_fill(cr);
    rounded_rect(cr, l.x - l.w / 2, l.y - l.h / 2, l.w, l.h, 1.2);
    const Pattern glass = radial(l.x, l.y, 0, l.h * 0.7, {{0.0, kWarmCore}, {1.0, kWarmAmber}});
    cairo_set_source(cr, glass.get());
    cairo_fill(cr);
    set_colour(cr, hex(0x1b1f2c));
    cairo_move_to(cr, l.x - l.w / 2 - 1.5, l.y - l.h / 2);
    cairo_line_to(cr, l.x, l.y - l.h / 2 - 3.5);
    cairo_line_to(cr, l.x + l.w / 2 + 1.5, l.y - l.h / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, l.x - l.w / 2 - 0.5, l.y + l.h / 2 - 0.5, l.w + 1, 1.6);
    cairo_fill(cr);
}

// A lantern's light broken on the ripples.
void paint_glint(cairo_t* cr, const Light& l, double alpha) {
    Dice dice(static_cast<std::uint32_t>(l.x * 7 + l.y), kTitleSalt);
    for (double y = l.y - l.h / 2; y < l.y + l.h / 2; y += 2.6) {
        const double t = (y - (l.y - l.h / 2)) / l.h;
        const double half = l.w / 2 * (0.5 + 0.5 * std::sin(t * kPi)) * dice(0.5, 1.0);
        const double shift = dice(-1.5, 1.5);
        cairo_move_to(cr, l.x - half + shift, y);
        cairo_line_to(cr, l.x + half + shift, y);
        set_colour(cr, mix(kWarmLight, kWarmDeep, t), alpha * (1 - t * 0.7));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

void paint_light(cairo_t* cr, const Light& l) {
    switch (l.lamp) {
        case Lamp::Lantern: paint_lantern(cr, l); break;
        case Lamp::Glint: paint_glint(cr, l, 0.55); break;
        case Lamp::Firefly: break;  // on the tree layer
        default: paint_opening(cr, l); break;
    }
}

// Sky ------------------------------------------------------------------------------------

void paint_sky(cairo_t* cr) {
    const Pattern sky = linear(0, 0, 0, 470, {{0.0, hex(0x101a40)}, {0.4, hex(0x1b2d5f)}, {0.75, hex(0x2f4b82)}, {1.0, hex(0x557aa8)}});
    cairo_set_source(cr, sky.get());
    cairo_paint(cr);
    // Moonlight spreading through the air.
    const Pattern halo = radial(kMoonX, kMoonY, kMoonR, 360, {{0.0, hex(0xc9daf6), 0.42}, {0.18, hex(0xa5bde6), 0.2}, {0.55, hex(0x7f9bd0), 0.06}, {1.0, hex(0x7f9bd0), 0.0}});
    cairo_set_source(cr, halo.get());
    cairo_paint(cr);
    // Faint stars everywhere; the bright ones are the code's sparkles.
    Dice dice(3, kTitleSalt);
    for (int i = 0; i < 320; ++i) {
        const double x = dice(0, kWidth);
        const double y = std::pow(dice(0, 1), 1.5) * 330;
        const double moon = std::hypot(x - kMoonX, y - kMoonY);
        const double r = dice(0.45, 1.15);
        const double a = dice(0.2, 0.75) * std::clamp((moon - 90) / 220, 0.0, 1.0);
        if (a <= 0.02) continue;
        set_colour(cr, hex(0xe9efff), a);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void paint_moon(cairo_t* cr) {
    const Pattern glow = radial(kMoonX, kMoonY, kMoonR * 0.9, kMoonR * 2.6, {{0.0, hex(0xfdf6dc), 0.5}, {0.4, hex(0xd8e4fa), 0.15}, {1.0, hex(0xc8d8f5), 0.0}});
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);
    cairo_arc(cr, kMoonX, kMoonY, kMoonR, 0, 2 * kPi);
    const Pattern disc = radial(kMoonX - 9, kMoonY - 9, 2, kMoonR * 1.25, {{0.0, hex(0xfffcee)}, {0.6, hex(0xf4eed3)}, {1.0, hex(0xd9d2b2)}});
    cairo_set_source(cr, disc.get());
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const double maria[][4] = {{-10, -6, 9, 7}, {6, 4, 11, 8}, {-4, 14, 7, 5}, {12, -12, 5, 4}, {-16, 8, 5, 6}};
    for (const auto& m : maria) {
        cairo_save(cr);
        cairo_translate(cr, kMoonX + m[0], kMoonY + m[1]);
        cairo_scale(cr, m[2], m[3]);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        set_colour(cr, hex(0xcbc3a2), 0.45);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A bank of cloud: puffs along a flat base, lit from the moon.
struct SkyCloud {
    double cx, cy, width, height;
    std::uint32_t seed;
    double alpha;
};

constexpr SkyCloud kSkyClouds[] = {
    {668, 156, 420, 40, 1, 0.95},  // passing under the moon, trailing right
    {880, 62, 330, 36, 2, 0.9},    // high over the owl's corner
    {790, 258, 400, 34, 3, 0.85},  // low, behind the board
    {286, 280, 440, 26, 4, 0.75},  // low over the far mountains, below the stars
    {20, 40, 230, 32, 5, 0.85},    // the top-left corner, clear of the stars
    {590, 208, 220, 20, 6, 0.7},
    {1000, 170, 160, 26, 7, 0.8},
};

void cloud_puffs(cairo_t* m, const SkyCloud& c) {
    Dice dice(c.seed, kTitleSalt);
    const int n = std::max(4, static_cast<int>(c.width / 26));
    cairo_save(m);
    cairo_rectangle(m, c.cx - c.width, c.cy - c.height * 3, c.width * 2, c.height * 3 + c.height * 0.32);
    cairo_clip(m);
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        const double bulge = std::sin(t * kPi);
        const double x = c.cx - c.width / 2 + t * c.width + dice(-8, 8);
        const double r = c.height * (0.3 + 0.7 * bulge) * dice(0.65, 1.1);
        const double y = c.cy - r * dice(0.2, 0.55);
        cairo_arc(m, x, y, r, 0, 2 * kPi);
        cairo_fill(m);
    }
    // A long flat skirt ties the puffs together.
    cairo_save(m);
    cairo_translate(m, c.cx, c.cy + c.height * 0.05);
    cairo_scale(m, c.width * 0.55, c.height * 0.3);
    cairo_arc(m, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(m);
    cairo_fill(m);
    cairo_restore(m);
}

void paint_sky_clouds(cairo_t* cr) {
    for (const SkyCloud& c : kSkyClouds) {
        const Canvas shape = silhouette([&](cairo_t* m) { cloud_puffs(m, c); });
        blur(shape, 3);
        const Pattern body = linear(0, c.cy - c.height * 1.2, 0, c.cy + c.height * 0.35,
                                    {{0.0, hex(0x6e87b8)}, {0.55, hex(0x4a6398)}, {1.0, hex(0x2d4475)}});
        lay(cr, shape, body, c.alpha);
        // Silver lining toward the moon, fading with distance from it.
        const double near = std::clamp(1.25 - std::hypot(c.cx - kMoonX, c.cy - kMoonY) / 600, 0.25, 1.0);
        Canvas rim = rim_toward(shape, kMoonX, kMoonY, 7);
        blur(rim, 2);
        lay(cr, rim, hex(0xe6eeff), 0.9 * near * c.alpha);
    }
}

// Thin bright streaks across the moon's face.
void paint_moon_veil(cairo_t* cr) {
    const Canvas veil = silhouette([](cairo_t* m) {
        const double streaks[][4] = {{kMoonX + 20, kMoonY + 22, 120, 6}, {kMoonX - 30, kMoonY + 34, 90, 5}};
        for (const auto& s : streaks) {
            cairo_save(m);
            cairo_translate(m, s[0], s[1]);
            cairo_scale(m, s[2], s[3]);
            cairo_arc(m, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(m);
            cairo_fill(m);
        }
    });
    blur(veil, 3);
    lay(cr, veil, hex(0x8ea6d4), 0.55);
}

// Land -----------------------------------------------------------------------------------

// The far range: key peaks with jagged rock between them.
constexpr Pt kFarRange[] = {{-10, 300}, {48, 274}, {104, 294}, {172, 256}, {236, 282}, {302, 262},
                            {362, 292}, {420, 286}, {474, 262}, {532, 240}, {598, 200}, {662, 242},
                            {728, 222}, {792, 252}, {852, 206}, {914, 248}, {974, 228}, {1034, 262}};

void paint_far_mountains(cairo_t* cr) {
    Dice dice(11, kTitleSalt);
    std::vector<Pt> line;
    for (std::size_t i = 0; i + 1 < std::size(kFarRange); ++i) {
        const Pt a = kFarRange[i];
        const Pt b = kFarRange[i + 1];
        const int steps = static_cast<int>((b.x - a.x) / 7);
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            // Slopes sag a little between peaks and carry small crags.
            const double sag = std::sin(t * kPi) * 6;
            line.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + sag + dice(-2.5, 2.5)});
        }
    }
    line.push_back(kFarRange[std::size(kFarRange) - 1]);
    const Canvas shape = silhouette([&](cairo_t* m) {
        cairo_move_to(m, -10, 480);
        for (const Pt& p : line) cairo_line_to(m, p.x, p.y);
        cairo_line_to(m, 1034, 480);
        cairo_close_path(m);
        cairo_fill(m);
    });
    lay(cr, shape, linear(0, 200, 0, 380, {{0.0, hex(0x5673a2)}, {1.0, hex(0x3a5487)}}));
    // Gullies falling from each peak on the side away from the moon.
    const Canvas gullies = silhouette([&](cairo_t* m) {
        Dice d(12, kTitleSalt);
        for (const Pt& peak : kFarRange) {
            const double away = peak.x < kMoonX ? -1 : 1;
            for (int g = 0; g < 3; ++g) {
                const double len = d(30, 70);
                const double spread = d(0.25, 0.9);
                cairo_move_to(m, peak.x + away * d(0, 6), peak.y + d(2, 6));
                cairo_curve_to(m, peak.x + away * len * spread * 0.4, peak.y + len * 0.4,
                               peak.x + away * len * spread * 0.7, peak.y + len * 0.7,
                               peak.x + away * len * spread, peak.y + len);
                cairo_set_line_width(m, d(2, 5));
                cairo_stroke(m);
            }
        }
    });
    blur(gullies, 2);
    cairo_save(cr);
    cairo_push_group(cr);
    lay(cr, gullies, hex(0x2a3f6e), 0.5);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, shape.surface(), 0, 0);
    cairo_restore(cr);
    Canvas rim = rim_toward(shape, kMoonX, kMoonY, 3);
    blur(rim, 1);
    lay(cr, rim, hex(0xd0ddf8), 0.55);
    // Haze gathering at the mountains' feet.
    lay(cr, shape, linear(0, 268, 0, 360, {{0.0, hex(0x86a2cc), 0.0}, {1.0, hex(0x86a2cc), 0.6}}));
}

void paint_far_hills(cairo_t* cr) {
    const Canvas shape = silhouette([](cairo_t* m) {
        cairo_move_to(m, -10, 500);
        for (int x = -10; x <= 1034; x += 6) cairo_line_to(m, x, rolling(x, 352, 12, 21));
        cairo_line_to(m, 1034, 500);
        cairo_close_path(m);
        cairo_fill(m);
        Dice dice(22, kTitleSalt);
        for (double x = -6; x < 1030; x += dice(6, 13)) fir(m, x, rolling(x, 352, 12, 21) + 3, dice(9, 22));
    });
    lay(cr, shape, linear(0, 320, 0, 440, {{0.0, hex(0x304674)}, {1.0, hex(0x263a63)}}));
    Canvas rim = rim_toward(shape, kMoonX, kMoonY, 2);
    lay(cr, rim, hex(0xa8bde6), 0.45);
    lay(cr, shape, linear(0, 360, 0, 430, {{0.0, hex(0x7d98c4), 0.0}, {1.0, hex(0x7d98c4), 0.3}}));
}

// A cottage: plastered walls lit from the moon's side, a steep roof, a chimney.
void cottage_body(cairo_t* cr, const Cottage& c, Rgb wall, Rgb roof, Rgb shade) {
    const double x0 = c.x - c.w / 2;
    const double lit_left = c.x > kMoonX;
    const Pattern plaster = linear(x0, 0, x0 + c.w, 0, {{0.0, lit_left ? wall : shade}, {1.0, lit_left ? shade : wall}});
    cairo_rectangle(cr, x0, c.ground - c.wall, c.w, c.wall + 4);
    cairo_set_source(cr, plaster.get());
    cairo_fill(cr);
    // Timber beams.
    set_colour(cr, mix(shade, black, 0.3), 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_rectangle(cr, x0 + 0.6, c.ground - c.wall + 0.6, c.w - 1.2, c.wall);
    cairo_move_to(cr, x0, c.ground - c.wall * 0.62);
    cairo_line_to(cr, x0 + c.w, c.ground - c.wall * 0.62);
    cairo_stroke(cr);
    // Chimney then roof.
    const double chimney = c.x + (static_cast<int>(c.x) % 2 == 0 ? c.w * 0.22 : -c.w * 0.26);
    cairo_rectangle(cr, chimney - 2.5, c.ground - c.wall - c.roof * 0.95, 5, c.roof * 0.6);
    set_colour(cr, mix(roof, black, 0.1));
    cairo_fill(cr);
    cairo_move_to(cr, x0 - 4, c.ground - c.wall + 1);
    cairo_line_to(cr, c.x, c.ground - c.wall - c.roof);
    cairo_line_to(cr, x0 + c.w + 4, c.ground - c.wall + 1);
    cairo_close_path(cr);
    const Pattern slate = linear(0, c.ground - c.wall - c.roof, 0, c.ground - c.wall, {{0.0, mix(roof, hex(0x8aa0cc), 0.25)}, {1.0, roof}});
    cairo_set_source(cr, slate.get());
    cairo_fill(cr);
}

// A cottage's silhouette, for rims.
void cottage_shape(cairo_t* m, const Cottage& c) {
    const double x0 = c.x - c.w / 2;
    cairo_rectangle(m, x0, c.ground - c.wall, c.w, c.wall + 4);
    cairo_move_to(m, x0 - 4, c.ground - c.wall + 1);
    cairo_line_to(m, c.x, c.ground - c.wall - c.roof);
    cairo_line_to(m, x0 + c.w + 4, c.ground - c.wall + 1);
    cairo_close_path(m);
    cairo_fill(m);
}

void paint_left_hill(cairo_t* cr) {
    const Canvas shape = silhouette([](cairo_t* m) {
        smooth_through(m, {{-10, 392}, {60, 384}, {140, 382}, {220, 386}, {292, 398}, {340, 420}, {372, 452}, {392, 500}});
        cairo_line_to(m, -10, 500);
        cairo_close_path(m);
        cairo_fill(m);
    });
    lay(cr, shape, linear(0, 380, 0, 480, {{0.0, hex(0x2a3f6a)}, {1.0, hex(0x1e2f52)}}));
    lay(cr, rim_toward(shape, kMoonX, kMoonY, 2), hex(0x9fb5e0), 0.45);
    // Firs on the crest at both ends and copses down the slope below the hamlet, darker
    // than the grass they stand in.
    const Canvas trees = silhouette([](cairo_t* m) {
        Dice dice(31, kTitleSalt);
        for (double x = 2; x < 80; x += dice(9, 15)) fir(m, x, 390, dice(18, 34));
        for (double x = 292; x < 340; x += dice(8, 14)) fir(m, x, 404 + (x - 292) * 0.4, dice(16, 28));
        for (const Pt copse : {Pt{40, 430}, Pt{120, 446}, Pt{240, 432}, Pt{300, 458}}) {
            for (int i = 0; i < 6; ++i) fir(m, copse.x + dice(-22, 22), copse.y + dice(-6, 8), dice(12, 22));
        }
    });
    lay(cr, trees, linear(0, 350, 0, 470, {{0.0, hex(0x1f3056)}, {1.0, hex(0x182644)}}));
    lay(cr, rim_toward(trees, kMoonX, kMoonY, 1.5), hex(0x9fb5e0), 0.45);

    // The windmill: a tapering tower, a cap, four lattice sails.
    const double mx = 205;
    const double base = 388;
    const Canvas mill = silhouette([&](cairo_t* m) {
        cairo_move_to(m, mx - 13, base);
        cairo_line_to(m, mx - 8, base - 50);
        cairo_line_to(m, mx + 8, base - 50);
        cairo_line_to(m, mx + 13, base);
        cairo_close_path(m);
        cairo_fill(m);
        cairo_move_to(m, mx - 11, base - 49);
        cairo_curve_to(m, mx - 8, base - 62, mx + 8, base - 62, mx + 11, base - 49);
        cairo_close_path(m);
        cairo_fill(m);
    });
    lay(cr, mill, linear(mx - 13, 0, mx + 13, 0, {{0.0, hex(0x3a4f7c)}, {1.0, hex(0x283a62)}}));
    lay(cr, rim_toward(mill, kMoonX, kMoonY, 2), hex(0xb8cbef), 0.6);
    const Canvas sails = silhouette([&](cairo_t* m) {
        const double hub_y = base - 52;
        for (int k = 0; k < 4; ++k) {
            cairo_save(m);
            cairo_translate(m, mx, hub_y);
            cairo_rotate(m, 0.42 + k * kPi / 2);
            cairo_rectangle(m, 2, -0.8, 40, 1.6);
            cairo_fill(m);
            cairo_set_line_width(m, 0.8);
            cairo_rectangle(m, 8, 1, 32, 7);
            cairo_stroke(m);
            for (double s = 12; s < 40; s += 5) {
                cairo_move_to(m, s, 1);
                cairo_line_to(m, s, 8);
            }
            cairo_stroke(m);
            cairo_restore(m);
        }
        cairo_arc(m, mx, hub_y, 2.5, 0, 2 * kPi);
        cairo_fill(m);
    });
    lay(cr, sails, hex(0x1c2a4a));
    lay(cr, rim_toward(sails, kMoonX, kMoonY, 1), hex(0x9fb5e0), 0.5);

    const Canvas houses = silhouette([](cairo_t* m) {
        for (const Cottage& c : kHamlet) cottage_shape(m, c);
    });
    for (const Cottage& c : kHamlet) cottage_body(cr, c, hex(0x43567e), hex(0x222f52), hex(0x2c3c62));
    lay(cr, rim_toward(houses, kMoonX, kMoonY, 1.5), hex(0xb8cbef), 0.5);
}

// The crag under the castle.
void paint_crag(cairo_t* cr) {
    const Canvas shape = silhouette([](cairo_t* m) {
        smooth_through(m, {{296, 520}, {318, 470}, {334, 440}, {346, 420}, {360, 414}});
        cairo_line_to(m, 566, 414);
        smooth_through(m, {{566, 414}, {584, 428}, {598, 452}, {622, 486}, {648, 520}}, false);
        cairo_close_path(m);
        cairo_fill(m);
    });
    lay(cr, shape, linear(330, 410, 600, 500, {{0.0, hex(0x33466f)}, {0.5, hex(0x283a62)}, {1.0, hex(0x1b2a4c)}}));
    // The road from the gate, winding down into the mist.
    cairo_save(cr);
    cairo_push_group(cr);
    cairo_move_to(cr, 501, 418);
    cairo_curve_to(cr, 500, 432, 456, 436, 462, 450);
    cairo_curve_to(cr, 468, 464, 540, 466, 548, 482);
    cairo_curve_to(cr, 552, 492, 520, 500, 500, 508);
    set_colour(cr, hex(0x5a6e98), 0.8);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, shape.surface(), 0, 0);
    cairo_restore(cr);
    // Cracks and ledges in the rock.
    const Canvas cracks = silhouette([](cairo_t* m) {
        Dice dice(41, kTitleSalt);
        cairo_set_line_width(m, 1.2);
        for (int i = 0; i < 22; ++i) {
            const double x = dice(320, 630);
            const double y = dice(420, 510);
            cairo_move_to(m, x, y);
            cairo_line_to(m, x + dice(-6, 6), y + dice(8, 22));
            cairo_line_to(m, x + dice(-10, 10), y + dice(20, 36));
        }
        cairo_stroke(m);
    });
    cairo_save(cr);
    cairo_push_group(cr);
    lay(cr, cracks, hex(0x172442), 0.4);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, shape.surface(), 0, 0);
    cairo_restore(cr);
    lay(cr, rim_toward(shape, kMoonX, kMoonY, 2.5), hex(0xaabfe8), 0.5);
    // Firs clinging to the flanks.
    const Canvas trees = silhouette([](cairo_t* m) {
        Dice dice(43, kTitleSalt);
        for (int i = 0; i < 16; ++i) {
            const bool west = i % 2 == 0;
            const double t = dice(0, 1);
            const double x = west ? 322 + t * 40 : 566 + t * 60;
            const double ground = west ? 480 - t * 62 : 420 + t * 64;
            fir(m, x, ground + dice(0, 14), dice(14, 26));
        }
    });
    lay(cr, trees, hex(0x1a2849));
    lay(cr, rim_toward(trees, kMoonX, kMoonY, 1.5), hex(0x9fb5e0), 0.5);
}

// The castle: curtain wall, west tower, great hall, keep with turret and flag, east tower.
void castle_shape(cairo_t* m) {
    cairo_rectangle(m, 356, 392, 212, 26);
    for (double x = 356; x < 566; x += 13) cairo_rectangle(m, x, 385, 8, 8);
    cairo_fill(m);
    // Hall and its hipped roof.
    cairo_rectangle(m, 384, 352, 84, 42);
    cairo_move_to(m, 380, 354);
    cairo_line_to(m, 396, 322);
    cairo_line_to(m, 456, 322);
    cairo_line_to(m, 472, 354);
    cairo_close_path(m);
    cairo_fill(m);
    // Keep, battlements, turret, spire, flag.
    cairo_rectangle(m, 472, 300, 56, 94);
    for (double x = 472; x < 528; x += 12) cairo_rectangle(m, x, 292, 7, 9);
    cairo_rectangle(m, 476, 262, 18, 40);
    cairo_move_to(m, 471, 265);
    cairo_line_to(m, 485, 226);
    cairo_line_to(m, 499, 265);
    cairo_close_path(m);
    cairo_fill(m);
    cairo_set_line_width(m, 1.2);
    cairo_move_to(m, 485, 228);
    cairo_line_to(m, 485, 210);
    cairo_stroke(m);
    cairo_move_to(m, 485, 210);
    cairo_curve_to(m, 492, 208, 496, 214, 503, 212);
    cairo_line_to(m, 499, 217);
    cairo_curve_to(m, 494, 219, 490, 215, 485, 218);
    cairo_close_path(m);
    cairo_fill(m);
    // West tower, then east tower, each with a cone.
    cairo_rectangle(m, 342, 338, 36, 80);
    cairo_move_to(m, 336, 341);
    cairo_line_to(m, 360, 282);
    cairo_line_to(m, 384, 341);
    cairo_close_path(m);
    cairo_rectangle(m, 533, 326, 24, 68);
    cairo_move_to(m, 528, 329);
    cairo_line_to(m, 545, 284);
    cairo_line_to(m, 562, 329);
    cairo_close_path(m);
    cairo_fill(m);
}

void paint_castle(cairo_t* cr) {
    const Canvas shape = silhouette(castle_shape);
    lay(cr, shape, linear(0, 226, 0, 418, {{0.0, hex(0x4a5f90)}, {1.0, hex(0x2f4270)}}));
    // Each tower darker on the side away from the moon; roofs in slate.
    auto shade_block = [&](double x0, double x1, double y0, double y1) {
        const bool lit_right = (x0 + x1) / 2 < kMoonX;
        const Pattern side = linear(x0, 0, x1, 0, {{0.0, hex(0x18244a), lit_right ? 0.45 : 0.0}, {1.0, hex(0x18244a), lit_right ? 0.0 : 0.45}});
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        cairo_set_source(cr, side.get());
        cairo_fill(cr);
    };
    shade_block(342, 378, 338, 418);
    shade_block(472, 528, 300, 394);
    shade_block(476, 494, 262, 302);
    shade_block(533, 557, 326, 394);
    auto roof = [&](double l, double apex_x, double apex_y, double r, double eave) {
        cairo_move_to(cr, l, eave);
        cairo_line_to(cr, apex_x, apex_y);
        cairo_line_to(cr, r, eave);
        cairo_close_path(cr);
        const Pattern slate = linear(l, 0, r, 0, {{0.0, hex(0x2a3763)}, {0.5, hex(0x34447a)}, {1.0, hex(0x1c274c)}});
        cairo_set_source(cr, slate.get());
        cairo_fill(cr);
    };
    roof(336, 360, 282, 384, 341);
    roof(528, 545, 284, 562, 329);
    roof(471, 485, 226, 499, 265);
    cairo_move_to(cr, 380, 354);
    cairo_line_to(cr, 396, 322);
    cairo_line_to(cr, 456, 322);
    cairo_line_to(cr, 472, 354);
    cairo_close_path(cr);
    set_colour(cr, hex(0x27335d));
    cairo_fill(cr);
    // Stone courses.
    set_colour(cr, hex(0x1c2a50), 0.35);
    cairo_set_line_width(cr, 1);
    for (double y = 398; y < 418; y += 6) {
        cairo_move_to(cr, 356, y);
        cairo_line_to(cr, 568, y);
    }
    cairo_stroke(cr);
    // Unlit slits high in the keep and the towers.
    set_colour(cr, hex(0x141d3a));
    for (const Pt p : {Pt{485, 278}, Pt{489, 316}, Pt{511, 316}, Pt{360, 318}, Pt{545, 310}}) {
        rounded_rect(cr, p.x - 2, p.y - 4, 4, 8, 1.5);
        cairo_fill(cr);
    }
    lay(cr, rim_toward(shape, kMoonX, kMoonY, 2), hex(0xc3d3f4), 0.65);
}

// The far hill at the right with its farms and the watchtower.
void paint_right_hill(cairo_t* cr) {
    const Canvas shape = silhouette([](cairo_t* m) {
        smooth_through(m, {{560, 500}, {600, 462}, {660, 446}, {740, 436}, {820, 436}, {900, 432}, {960, 428}, {1034, 432}});
        cairo_line_to(m, 1034, 520);
        cairo_line_to(m, 560, 520);
        cairo_close_path(m);
        cairo_fill(m);
        Dice dice(51, kTitleSalt);
        for (double x = 600; x < 930; x += dice(10, 22)) fir(m, x, 440 + dice(0, 10), dice(16, 30));
    });
    lay(cr, shape, linear(0, 420, 0, 520, {{0.0, hex(0x293e69)}, {1.0, hex(0x1d2d50)}}));
    lay(cr, rim_toward(shape, kMoonX, kMoonY, 2), hex(0x9fb5e0), 0.4);
    for (const Cottage& c : kFarms) cottage_body(cr, c, hex(0x42557e), hex(0x212e52), hex(0x2b3b61));
    // The watchtower: a slim round tower with a cone, on the hilltop by the edge.
    const Canvas tower = silhouette([](cairo_t* m) {
        cairo_rectangle(m, 946, 356, 24, 76);
        cairo_move_to(m, 941, 359);
        cairo_line_to(m, 958, 318);
        cairo_line_to(m, 975, 359);
        cairo_close_path(m);
        cairo_fill(m);
    });
    lay(cr, tower, linear(946, 0, 970, 0, {{0.0, hex(0x465b8a)}, {1.0, hex(0x2a3c66)}}));
    lay(cr, rim_toward(tower, kMoonX, kMoonY, 2), hex(0xc3d3f4), 0.6);
}

// The village hill: a dark slope with a crest of firs, the church and the cottages.
void paint_village(cairo_t* cr) {
    const Canvas shape = silhouette([](cairo_t* m) {
        smooth_through(m, {{-10, 486}, {110, 476}, {250, 484}, {370, 494}, {480, 488}, {580, 478}, {720, 486}, {860, 476}, {1034, 488}});
        cairo_line_to(m, 1034, kShoreY + 4);
        cairo_line_to(m, -10, kShoreY + 4);
        cairo_close_path(m);
        cairo_fill(m);
    });
    lay(cr, shape, linear(0, 476, 0, kShoreY, {{0.0, hex(0x22345a)}, {1.0, hex(0x17243f)}}));
    lay(cr, rim_toward(shape, kMoonX, kMoonY, 2), hex(0x9fb5e0), 0.35);
    // Firs along the crest and between the rows.
    const Canvas trees = silhouette([](cairo_t* m) {
        Dice dice(61, kTitleSalt);
        for (double x = -6; x < 1030; x += dice(9, 20)) fir(m, x, 500 + dice(-6, 10), dice(22, 44));
        for (const double x : {96.0, 300.0, 352.0, 548.0, 575.0, 920.0, 1000.0}) fir(m, x, 548 + dice(-4, 6), dice(30, 48));
    });
    lay(cr, trees, linear(0, 450, 0, 560, {{0.0, hex(0x1d2f52)}, {1.0, hex(0x142038)}}));
    lay(cr, rim_toward(trees, kMoonX, kMoonY, 2), hex(0x9fb5e0), 0.25);

    // The church: nave, tower and spire.
    const double cx = kChurchX;
    const double g = kChurchGround;
    const Canvas church = silhouette([&](cairo_t* m) {
        cairo_rectangle(m, cx - 24, g - 26, 30, 28);
        cairo_move_to(m, cx - 27, g - 25);
        cairo_line_to(m, cx - 9, g - 42);
        cairo_line_to(m, cx + 9, g - 25);
        cairo_close_path(m);
        cairo_rectangle(m, cx + 1, g - 58, 16, 60);
        cairo_move_to(m, cx - 1, g - 56);
        cairo_line_to(m, cx + 9, g - 94);
        cairo_line_to(m, cx + 19, g - 56);
        cairo_close_path(m);
        cairo_fill(m);
        cairo_set_line_width(m, 1.2);
        cairo_move_to(m, cx + 9, g - 94);
        cairo_line_to(m, cx + 9, g - 104);
        cairo_move_to(m, cx + 5.5, g - 100);
        cairo_line_to(m, cx + 12.5, g - 100);
        cairo_stroke(m);
    });
    lay(cr, church, linear(cx - 24, 0, cx + 18, 0, {{0.0, hex(0x3e5381)}, {1.0, hex(0x2b3d68)}}));
    lay(cr, rim_toward(church, kMoonX, kMoonY, 1.5), hex(0xc3d3f4), 0.55);

    const Canvas houses = silhouette([](cairo_t* m) {
        for (const Cottage& c : kVillage) cottage_shape(m, c);
    });
    // Each cottage sits in its own patch of shade with a shrub or two beside it.
    const Canvas yards = silhouette([](cairo_t* m) {
        Dice dice(63, kTitleSalt);
        for (const Cottage& c : kVillage) {
            for (const double side : {-1.0, 1.0}) {
                if (dice(0, 1) < 0.35) continue;
                const double x = c.x + side * (c.w / 2 + dice(3, 9));
                const double r = dice(4, 8);
                cairo_arc(m, x, c.ground + 2 - r * 0.6, r, 0, 2 * kPi);
                cairo_arc(m, x + side * r * 0.8, c.ground + 3 - r * 0.4, r * 0.7, 0, 2 * kPi);
                cairo_fill(m);
            }
        }
        // A low hedge along the water's edge.
        for (double x = -10; x < 1034; x += 9) {
            cairo_arc(m, x, kShoreY - 2 + std::sin(x * 0.13) * 1.5, 5.5 + std::sin(x * 0.37) * 1.5, 0, 2 * kPi);
        }
        cairo_fill(m);
    });
    for (const Cottage& c : kVillage) {
        cairo_save(cr);
        cairo_translate(cr, c.x, c.ground + 3);
        cairo_scale(cr, c.w * 0.85, 7);
        const Pattern pool = radial(0, 0, 0, 1, {{0.0, hex(0x0c1428), 0.6}, {1.0, hex(0x0c1428), 0.0}});
        cairo_set_source(cr, pool.get());
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    for (const Cottage& c : kVillage) cottage_body(cr, c, hex(0x46597f), hex(0x1f2b4d), hex(0x2c3b60));
    lay(cr, rim_toward(houses, kMoonX, kMoonY, 1.5), hex(0xc3d3f4), 0.45);
    lay(cr, yards, hex(0x142039));
    lay(cr, rim_toward(yards, kMoonX, kMoonY, 1.5), hex(0x8ea6d2), 0.4);
    // Warm air over the village where the windows light it.
    const Pattern warmth = radial(0, 0, 0, 1, {{0.0, kWarmAmber, 0.1}, {1.0, kWarmAmber, 0.0}});
    cairo_save(cr);
    cairo_translate(cr, 330, 548);
    cairo_scale(cr, 300, 70);
    cairo_set_source(cr, warmth.get());
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

void near_bank_path(cairo_t* m) {
    smooth_through(m, std::vector<Pt>(std::begin(kNearBank), std::end(kNearBank)));
    cairo_line_to(m, 1034, 780);
    cairo_line_to(m, -10, 780);
    cairo_close_path(m);
}

void paint_lake(cairo_t* cr) {
    cairo_rectangle(cr, 0, kShoreY - 6, kWidth, kHeight - kShoreY + 6);
    const Pattern water = linear(0, kShoreY, 0, 720, {{0.0, hex(0x3f5b8c)}, {0.35, hex(0x2c4373)}, {1.0, hex(0x1a2a4d)}});
    cairo_set_source(cr, water.get());
    cairo_fill(cr);
    // The hill's dark reflection under the far shore.
    const Pattern mirror = linear(0, kShoreY, 0, kShoreY + 36, {{0.0, hex(0x121c34), 0.65}, {1.0, hex(0x121c34), 0.0}});
    cairo_rectangle(cr, 0, kShoreY, kWidth, 36);
    cairo_set_source(cr, mirror.get());
    cairo_fill(cr);
    // Ripples.
    Dice dice(71, kTitleSalt);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 140; ++i) {
        const double y = dice(kShoreY + 4, 716);
        const double x = dice(-20, kWidth);
        const double len = dice(10, 50) * (0.5 + (y - kShoreY) / 120);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        set_colour(cr, hex(0x9db6dd), dice(0.05, 0.14));
        cairo_stroke(cr);
    }
    // The moon's path across the water.
    for (double y = kShoreY + 6; y < 712; y += 2.8) {
        const double t = (y - kShoreY) / 120;
        for (int k = 0; k < 2; ++k) {
            const double half = (6 + t * 46) * dice(0.3, 1.0);
            const double x = kMoonX + dice(-1, 1) * (4 + t * 26);
            cairo_move_to(cr, x - half, y);
            cairo_line_to(cr, x + half, y);
            set_colour(cr, hex(0xe3ecff), (0.5 - t * 0.32) * dice(0.4, 1.0));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    // Window lights of the village trembling on the water (static; only lanterns pulse there).
    for (const Cottage& c : kVillage) {
        std::vector<Light> lights;
        cottage_lights(c, lights);
        for (const Light& l : lights) {
            const double y = kShoreY + (kShoreY - l.y) * 0.8 + 4;
            if (y > 700) continue;
            paint_glint(cr, {Lamp::Glint, l.x, y, 7, 12, 1}, 0.28);
        }
    }
}

void paint_pier_and_boats(cairo_t* cr) {
    const Canvas shape = silhouette([](cairo_t* m) {
        // Deck: a plank strip narrowing into the distance.
        cairo_move_to(m, kPierRoot.x, kPierRoot.y - 3);
        cairo_line_to(m, kPierEnd.x, kPierEnd.y - 2);
        cairo_line_to(m, kPierEnd.x, kPierEnd.y + 2);
        cairo_line_to(m, kPierRoot.x, kPierRoot.y + 5);
        cairo_close_path(m);
        cairo_fill(m);
        // Piles into the water.
        for (double x = kPierRoot.x + 20; x <= kPierEnd.x; x += 34) {
            const double y = pier_deck_y(x);
            cairo_rectangle(m, x - 1.5, y, 3, 10 - (x - kPierRoot.x) / 60);
        }
        cairo_fill(m);
        // Lantern posts.
        for (const double x : kPierLanterns) {
            const double y = pier_deck_y(x);
            cairo_rectangle(m, x - 1.2, y - kLanternPost + 4, 2.4, kLanternPost - 4);
            cairo_rectangle(m, x - 1.2, y - kLanternPost + 4, 6, 1.6);  // the hook
        }
        cairo_fill(m);
        // Boats: a shallow hull and a pole at the stern.
        for (const Boat& b : kBoats) {
            cairo_move_to(m, b.x - b.length / 2, b.y - 5);
            cairo_curve_to(m, b.x - b.length * 0.3, b.y + 5, b.x + b.length * 0.3, b.y + 5, b.x + b.length / 2, b.y - 6);
            cairo_line_to(m, b.x - b.length / 2, b.y - 5);
            cairo_close_path(m);
            cairo_fill(m);
            cairo_rectangle(m, b.x + b.length * 0.32 - 1, b.y - 18, 2, 14);
            cairo_fill(m);
        }
        // The jetty post at the right.
        cairo_rectangle(m, kJettyLantern.x - 1.6, kJettyLantern.y + 4, 3.2, 30);
        cairo_fill(m);
    });
    lay(cr, shape, hex(0x161f36));
    lay(cr, rim_toward(shape, kMoonX, kMoonY, 1.2), hex(0x8fa6d2), 0.55);
    // Dark reflections of the boats.
    for (const Boat& b : kBoats) {
        cairo_save(cr);
        cairo_translate(cr, b.x, b.y + 4);
        cairo_scale(cr, b.length * 0.5, 4);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        set_colour(cr, hex(0x10182c), 0.45);
        cairo_fill(cr);
    }
}

void paint_near_bank(cairo_t* cr) {
    const Canvas shape = silhouette([](cairo_t* m) {
        near_bank_path(m);
        cairo_fill(m);
        // Reeds along the water's edge.
        Dice dice(81, kTitleSalt);
        for (int i = 0; i < 120; ++i) {
            const double x = dice(-10, 1030);
            const double ground = near_bank_y(x);
            const double h = dice(10, 30);
            const double lean = dice(-6, 6);
            limb(m, {x, ground + 6}, {x + lean * 0.2, ground - h * 0.4}, {x + lean * 0.6, ground - h * 0.8}, {x + lean, ground - h}, 2.2, 0.6);
        }
    });
    lay(cr, shape, linear(0, 640, 0, 768, {{0.0, hex(0x1a2540)}, {1.0, hex(0x141c31)}}));
    lay(cr, rim_toward(shape, kMoonX, kMoonY, 1.5), hex(0x8ea6d2), 0.4);
}

// Soft bands of mist lying between the layers.
void paint_mist(cairo_t* cr, double y, double thickness, double alpha, std::uint32_t seed) {
    const Canvas band = silhouette([&](cairo_t* m) {
        Dice dice(seed, kTitleSalt);
        for (double x = -80; x < kWidth + 80; x += dice(40, 90)) {
            cairo_save(m);
            cairo_translate(m, x, y + dice(-0.3, 0.3) * thickness);
            cairo_scale(m, dice(70, 150), thickness * dice(0.4, 0.75));
            cairo_arc(m, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(m);
            set_colour(m, white, dice(0.5, 1.0));
            cairo_fill(m);
        }
    });
    blur(band, static_cast<int>(thickness * 0.45));
    lay(cr, band, hex(0xa9bfe0), alpha);
}

// Tree layer -----------------------------------------------------------------------------

// A cluster of leaves filling an ellipse: a solid heart, leaves at the rim.
struct Cluster {
    double x, y, rx, ry, leaf;
    std::uint32_t seed;
};

void leaf_cluster(cairo_t* m, const Cluster& c) {
    Dice dice(c.seed, kTitleSalt);
    cairo_save(m);
    cairo_translate(m, c.x, c.y);
    cairo_scale(m, c.rx * 0.72, c.ry * 0.72);
    cairo_arc(m, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(m);
    cairo_fill(m);
    const int count = static_cast<int>((c.rx + c.ry) * 1.1);
    for (int i = 0; i < count; ++i) {
        const double a = dice(0, 2 * kPi);
        const double r = std::sqrt(dice(0.25, 1.0));
        const double x = c.x + std::cos(a) * c.rx * r * 0.85;
        const double y = c.y + std::sin(a) * c.ry * r * 0.85;
        // Leaves point outward and droop a little.
        const double out = std::atan2(std::sin(a) * c.ry, std::cos(a) * c.rx) + dice(-0.6, 0.6);
        const double angle = out + (std::cos(out) > 0 ? 0.25 : -0.25) * (std::sin(out) < 0 ? 1 : 0.4);
        leaf_path(m, x, y, c.leaf * dice(0.75, 1.25), c.leaf * dice(0.42, 0.6), angle);
        cairo_fill(m);
    }
}

// Lighter leaves inside a cluster, more of them on the side toward the moon: the crown's
// volume. Drawn on the picture, clipped to the silhouette by the caller.
void leaf_sheen(cairo_t* cr, const Cluster& c, Rgb colour, double alpha) {
    Dice dice(c.seed + 1000, kTitleSalt);
    const double mx = kMoonX - c.x;
    const double my = kMoonY - c.y;
    const double ml = std::max(1.0, std::hypot(mx, my));
    const int count = static_cast<int>((c.rx + c.ry) * 0.8);
    for (int i = 0; i < count; ++i) {
        const double a = dice(0, 2 * kPi);
        const double r = std::sqrt(dice(0.05, 1.0));
        const double ux = std::cos(a) * r;
        const double uy = std::sin(a) * r;
        const double facing = std::clamp((ux * mx + uy * my) / ml, 0.0, 1.0);
        if (facing < 0.15) continue;
        leaf_path(cr, c.x + ux * c.rx * 0.9, c.y + uy * c.ry * 0.9, c.leaf * dice(0.7, 1.1), c.leaf * 0.5, dice(0, 2 * kPi));
        set_colour(cr, colour, alpha * facing * dice(0.5, 1.0));
        cairo_fill(cr);
    }
}

// The oak's crown and the ivy on it, clear of the starry sky (x 140..392, y 74..233).
constexpr Cluster kOakCrown[] = {
    {4, 30, 140, 96, 20, 101},  {128, 8, 92, 44, 18, 102},   {236, -2, 80, 38, 17, 103},
    {336, -16, 70, 34, 16, 104}, {22, 178, 84, 92, 19, 105},  {-6, 322, 72, 80, 19, 106},
    {104, 100, 30, 52, 15, 107}, {92, 222, 22, 40, 14, 108}, {12, 460, 44, 56, 17, 109},
};

// Bushes along the bottom and in the corners.
std::vector<Cluster> bushes() {
    std::vector<Cluster> out = {{40, 716, 120, 92, 20, 301}, {170, 762, 96, 46, 18, 302}, {1012, 744, 64, 56, 17, 303}};
    Dice dice(305, kTitleSalt);
    for (double x = 250; x < 960; x += dice(50, 80)) {
        out.push_back({x, kHeight + 12, dice(40, 60), dice(26, 38), 15, static_cast<std::uint32_t>(x)});
    }
    return out;
}

// A fir bough from `start` toward `angle` (0 = right, pi = left): a drooping shelf of
// needles, deepest near its root, with a soft scalloped underside and needle tips bristling
// along every edge; smaller sprays branch off it while depth > 0.
void fir_spray(cairo_t* m, Pt start, double angle, double length, std::uint32_t seed, int depth) {
    Dice dice(seed, kTitleSalt);
    const double dx = std::cos(angle);
    const double dy = std::sin(angle);
    const Pt a = start;
    const Pt b{start.x + dx * length * 0.35, start.y + dy * length * 0.35 - length * 0.04};
    const Pt c{start.x + dx * length * 0.7, start.y + dy * length * 0.7 + length * 0.06};
    const Pt d{start.x + dx * length, start.y + dy * length + length * 0.2};
    limb(m, a, b, c, d, std::max(2.0, length * 0.045), 1.0);
    const double phase1 = dice(0, 2 * kPi);
    const double phase2 = dice(0, 2 * kPi);
    const double depth_px = length * 0.17 + 8;
    const int n = std::max(12, static_cast<int>(length / 2));
    std::vector<Pt> upper, lower;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const Pt p = bezier(a, b, c, d, t);
        const double s = t * length;
        // Scallops: clumps of needles hanging from the stem every so often.
        const double scallop = 0.72 + 0.28 * std::abs(std::sin(s / 11 + phase1)) + 0.1 * std::sin(s / 5 + phase2);
        const double hang = depth_px * (1 - 0.72 * t) * scallop;
        upper.push_back({p.x, p.y - (2 + 4 * (1 - t))});
        lower.push_back({p.x, p.y + hang});
    }
    cairo_move_to(m, upper[0].x, upper[0].y);
    for (const Pt& p : upper) cairo_line_to(m, p.x, p.y);
    cairo_line_to(m, d.x + dx * 5, d.y + 2);
    for (auto it = lower.rbegin(); it != lower.rend(); ++it) cairo_line_to(m, it->x, it->y);
    cairo_close_path(m);
    cairo_fill(m);
    // Needles bristling from the edges, raked toward the tip; hanging ones below.
    const double side = dx < 0 ? -1 : 1;
    const double toward_tip = dx < 0 ? kPi : 0;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const Pt p = lower[i];
        for (int k = 0; k < 2; ++k) {
            leaf_path(m, p.x + dice(-1, 1), p.y - dice(2, 5), dice(5, 11), dice(1.4, 2.2), kPi / 2 - side * dice(-0.2, 0.75));
            cairo_fill(m);
        }
        if (i % 2 == 0) {
            const Pt u = upper[i];
            leaf_path(m, u.x, u.y + 2, dice(4, 8), 1.6, toward_tip - side * dice(0.3, 1.0));
            cairo_fill(m);
        }
    }
    for (int k = 0; k < 6; ++k) {
        leaf_path(m, d.x, d.y, dice(5, 10), 1.6, toward_tip + side * dice(-0.6, 0.9));
        cairo_fill(m);
    }
    if (depth <= 0) return;
    for (const double t : {0.28, 0.5, 0.72}) {
        if (length * (1 - t) < 40) continue;
        const Pt p = bezier(a, b, c, d, t);
        fir_spray(m, {p.x, p.y + 2}, angle - side * dice(0.3, 0.6), length * dice(0.25, 0.38),
                  seed * 7 + static_cast<std::uint32_t>(t * 100), depth - 1);
    }
}

// A fern: an arching stem with paired leaflets shrinking toward the tip.
void fern(cairo_t* m, double x, double height, double lean, std::uint32_t seed) {
    Dice dice(seed, kTitleSalt);
    const Pt a{x, kHeight + 4};
    const Pt b{x + lean * 0.1, kHeight - height * 0.7};
    const Pt c{x + lean * 0.6, kHeight - height * 1.05};
    const Pt d{x + lean, kHeight - height * 0.85};
    limb(m, a, b, c, d, 3, 1);
    for (double t = 0.18; t < 0.98; t += 0.045) {
        const Pt p = bezier(a, b, c, d, t);
        const Pt q = bezier(a, b, c, d, t + 0.01);
        const double dir = std::atan2(q.y - p.y, q.x - p.x);
        const double len = height * 0.24 * (1 - t) + 3;
        leaf_path(m, p.x, p.y, len * dice(0.85, 1.1), len * 0.36, dir - 1.0);
        cairo_fill(m);
        leaf_path(m, p.x, p.y, len * dice(0.85, 1.1), len * 0.36, dir + 1.0);
        cairo_fill(m);
    }
}

void grass_tuft(cairo_t* m, double x, double height, std::uint32_t seed) {
    Dice dice(seed, kTitleSalt);
    for (int i = 0; i < 7; ++i) {
        const double h = height * dice(0.5, 1.0);
        const double lean = dice(-0.5, 0.5) * h;
        const double bx = x + dice(-6, 6);
        limb(m, {bx, kHeight + 4}, {bx + lean * 0.1, kHeight - h * 0.5}, {bx + lean * 0.5, kHeight - h * 0.9}, {bx + lean, kHeight - h}, 3.2, 0.5);
    }
}

// The oak's trunk: it leans in from the left edge, swelling at the root and at a knot.
void oak_trunk_path(cairo_t* m) {
    cairo_move_to(m, -40, 778);
    cairo_line_to(m, -40, -10);
    smooth_through(m, {{40, -10}, {46, 90}, {40, 190}, {54, 280}, {50, 360}, {60, 440}, {58, 520}, {70, 610}, {88, 700}, {120, 778}}, false);
    cairo_close_path(m);
}

void left_oak(cairo_t* m) {
    oak_trunk_path(m);
    cairo_fill(m);
    // Roots spreading at the foot, a broken stub, the boughs into the crown.
    limb(m, {70, 690}, {110, 712}, {140, 744}, {176, 778}, 22, 6);
    limb(m, {50, 410}, {68, 404}, {80, 396}, {90, 392}, 14, 7);
    limb(m, {34, 250}, {62, 150}, {100, 66}, {220, 34}, 30, 10);
    limb(m, {200, 38}, {260, 20}, {310, 10}, {380, -6}, 11, 4);
    limb(m, {40, 140}, {70, 110}, {100, 92}, {118, 70}, 14, 4);
    for (const Cluster& c : kOakCrown) leaf_cluster(m, c);
}

void right_fir(cairo_t* m) {
    // The trunk stands just past the edge; only its left flank shows, tapering upward.
    cairo_move_to(m, 1010, -10);
    cairo_line_to(m, 1034, -10);
    cairo_line_to(m, 1034, 778);
    cairo_line_to(m, 1000, 778);
    cairo_curve_to(m, 1004, 560, 1008, 260, 1010, -10);
    cairo_close_path(m);
    cairo_fill(m);
    // Long boughs across the top-right corner (the owl sits at x 703..797, y 70..206),
    // short ones below so the watchtower, the cottage and the jetty lantern stay clear.
    struct Bough {
        double y, length, tilt;
    };
    const Bough boughs[] = {{-34, 290, 0.02}, {-2, 236, 0.1},  {36, 214, 0.04}, {72, 176, 0.14},
                            {112, 156, 0.08}, {150, 118, 0.18}, {194, 92, 0.12}, {238, 70, 0.2},
                            {290, 44, 0.24},  {470, 30, 0.3},   {524, 26, 0.34}, {606, 38, 0.3},
                            {694, 46, 0.28}};
    std::uint32_t seed = 211;
    for (const Bough& b : boughs) {
        fir_spray(m, {1014, b.y}, kPi - b.tilt * 0.5, b.length, seed++, b.length > 120 ? 1 : 0);
    }
}

void undergrowth(cairo_t* m) {
    for (const Cluster& c : bushes()) leaf_cluster(m, c);
    // Ferns and grass rising in front.
    fern(m, 120, 120, 70, 311);
    fern(m, 210, 90, -50, 312);
    fern(m, 330, 80, 60, 313);
    fern(m, 480, 96, -70, 314);
    fern(m, 520, 70, 50, 315);
    fern(m, 980, 96, -60, 316);
    Dice dice(317, kTitleSalt);
    for (const double x : {60.0, 250.0, 290.0, 410.0, 450.0, 560.0, 950.0}) grass_tuft(m, x, dice(40, 70), static_cast<std::uint32_t>(x) + 7);
}

// Bark: long lighter streaks and dark furrows down the oak's trunk.
void oak_bark(cairo_t* cr) {
    cairo_save(cr);
    oak_trunk_path(cr);
    cairo_clip(cr);
    Dice dice(331, kTitleSalt);
    for (int i = 0; i < 26; ++i) {
        const double x = dice(-10, 60);
        const double y0 = dice(-20, 700);
        const double len = dice(60, 200);
        const double sway = dice(-6, 6);
        cairo_move_to(cr, x, y0);
        cairo_curve_to(cr, x + sway, y0 + len * 0.3, x - sway, y0 + len * 0.7, x + sway * 0.5 + len * 0.04, y0 + len);
        const bool furrow = i % 3 == 0;
        set_colour(cr, furrow ? hex(0x070d16) : hex(0x1e2f47), furrow ? 0.6 : dice(0.25, 0.5));
        cairo_set_line_width(cr, dice(1.5, 4));
        cairo_stroke(cr);
    }
    // A knot hole.
    cairo_save(cr);
    cairo_translate(cr, 30, 540);
    cairo_scale(cr, 7, 12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    set_colour(cr, hex(0x060b12), 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Glow layers ------------------------------------------------------------------------------

// Draws one light's glow in a layer whose corner is (ox, oy); additive, so black is nothing.
void glow(cairo_t* cr, const Light& l, double ox, double oy) {
    const double x = l.x - ox;
    const double y = l.y - oy;
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    switch (l.lamp) {
        case Lamp::Lantern: {
            const Pattern g = radial(x, y, 0, 20, {{0.0, kWarmCore, 1.0}, {0.14, kWarmLight, 0.8}, {0.45, kWarmAmber, 0.3}, {1.0, kWarmDeep, 0.0}});
            cairo_set_source(cr, g.get());
            cairo_arc(cr, x, y, 20, 0, 2 * kPi);
            cairo_fill(cr);
            break;
        }
        case Lamp::Firefly: {
            const Pattern g = radial(x, y, 0, 9, {{0.0, kFireflyCore, 1.0}, {0.2, kFireflyGreen, 0.75}, {0.55, kFireflyGreen, 0.2}, {1.0, kFireflyGreen, 0.0}});
            cairo_set_source(cr, g.get());
            cairo_arc(cr, x, y, 9, 0, 2 * kPi);
            cairo_fill(cr);
            break;
        }
        case Lamp::Glint: {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, l.w / 2 + 5, l.h / 2 + 5);
            const Pattern g = radial(0, 0, 0, 1, {{0.0, kWarmLight, 0.5}, {0.5, kWarmAmber, 0.2}, {1.0, kWarmDeep, 0.0}});
            cairo_set_source(cr, g.get());
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_translate(cr, -ox, -oy);
            paint_glint(cr, l, 0.9);
            cairo_translate(cr, ox, oy);
            break;
        }
        default: {
            const double r = glow_reach(l).x;
            const Pattern g = radial(x, y, 0, r, {{0.0, kWarmLight, 0.85}, {0.25, kWarmAmber, 0.42}, {0.6, kWarmDeep, 0.1}, {1.0, kWarmDeep, 0.0}});
            cairo_set_source(cr, g.get());
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, -ox, -oy);
            opening_path(cr, l);
            cairo_restore(cr);
            set_colour(cr, kWarmCore, 0.9);
            cairo_fill(cr);
            break;
        }
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Mist puffs -------------------------------------------------------------------------------

constexpr int kPuffWidth = 200;
constexpr int kPuffHeight = 80;

// A puff's ellipses: centre, radii, strength.
struct Blob {
    double x, y, rx, ry, a;
};

}  // namespace

Canvas title_back(const Context&) {
    Canvas canvas(kWidth, kHeight, PngKind::Rgb);
    cairo_t* cr = canvas.cr();
    paint_sky(cr);
    paint_moon(cr);
    paint_sky_clouds(cr);
    paint_moon_veil(cr);
    paint_far_mountains(cr);
    paint_far_hills(cr);
    paint_right_hill(cr);
    paint_left_hill(cr);
    paint_crag(cr);
    paint_castle(cr);
    paint_mist(cr, 446, 20, 0.22, 401);
    paint_village(cr);
    paint_mist(cr, 494, 26, 0.4, 402);
    paint_lake(cr);
    paint_mist(cr, kShoreY + 2, 14, 0.38, 403);
    paint_pier_and_boats(cr);
    paint_near_bank(cr);
    for (const Light& l : scene_lights()) paint_light(cr, l);
    paint_mist(cr, 690, 20, 0.3, 404);
    vignette(cr, 0, 0, kWidth, kHeight, 0.4);
    grain(canvas, 1.6, 405, kTitleSalt);
    return canvas;
}

Canvas title_tree_layer(const Context&) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    const Canvas shape = silhouette([](cairo_t* m) {
        left_oak(m);
        right_fir(m);
        undergrowth(m);
    });
    lay(cr, shape, linear(0, 0, 0, kHeight, {{0.0, hex(0x101c2e)}, {0.6, hex(0x0e1a28)}, {1.0, hex(0x0c1620)}}));
    // Bark and the crown's volume, kept inside the silhouette.
    cairo_push_group(cr);
    oak_bark(cr);
    for (const Cluster& c : kOakCrown) leaf_sheen(cr, c, hex(0x22364f), 0.55);
    for (const Cluster& c : bushes()) leaf_sheen(cr, c, hex(0x1f3248), 0.45);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, shape.surface(), 0, 0);
    // Moonlight catching the edges that face it.
    lay(cr, rim_toward(shape, kMoonX, kMoonY, 2.2), hex(0x9cb6e2), 0.5);
    // The lanterns on the lake warm the undergrowth in front of them.
    cairo_save(cr);
    const Pattern reach = radial(280, 640, 40, 330, {{0.0, kWarmAmber, 1.0}, {1.0, kWarmAmber, 0.0}});
    cairo_rectangle(cr, 0, 560, 600, 208);
    cairo_clip(cr);
    lay(cr, rim_toward(shape, 280, 620, 2), reach, 0.4);
    cairo_restore(cr);
    // Fireflies: small points the glow layer makes shine.
    for (const Light& l : fireflies()) {
        const Pattern dot = radial(l.x, l.y, 0, 2.6, {{0.0, kFireflyCore, 1.0}, {0.5, kFireflyGreen, 0.8}, {1.0, kFireflyGreen, 0.0}});
        cairo_set_source(cr, dot.get());
        cairo_arc(cr, l.x, l.y, 2.6, 0, 2 * kPi);
        cairo_fill(cr);
    }
    return canvas;
}

Canvas title_lights(const Context&, int layer) {
    if (layer < 1 || layer > 7) throw std::invalid_argument("title lights: layer " + std::to_string(layer));
    const Box box = kGlowLayers[layer - 1];
    if (box.x + box.w > kWidth || box.y + box.h > kHeight) {
        throw std::logic_error("title lights-" + std::to_string(layer) + " runs off the screen");
    }
    Canvas canvas(box.w, box.h);
    cairo_t* cr = canvas.cr();
    for (const Light& l : scene_lights()) {
        if (l.layer != layer) continue;
        const Pt reach = glow_reach(l);
        if (l.x - reach.x < box.x || l.x + reach.x > box.x + box.w || l.y - reach.y < box.y ||
            l.y + reach.y > box.y + box.h) {
            throw std::logic_error("title lights-" + std::to_string(layer) + ": the glow at (" +
                                   std::to_string(static_cast<int>(l.x)) + ", " + std::to_string(static_cast<int>(l.y)) +
                                   ") leaves the layer");
        }
        glow(cr, l, box.x, box.y);
    }
    return canvas;
}

Canvas title_cloud(const Context&, int variant) {
    // Each puff designed at half its on-screen size; the ellipses stay clear of the edges so
    // the feathering reaches nothing before the border.
    static const std::vector<Blob> kShapes[5] = {
        // 1: a long low bank
        {{40, 50, 34, 14, 0.8}, {72, 44, 36, 18, 1.0}, {108, 42, 38, 20, 1.0}, {142, 46, 34, 16, 0.9}, {166, 52, 24, 10, 0.7}, {100, 54, 70, 10, 0.8}},
        // 2: two humps, the bigger leading
        {{128, 40, 40, 24, 1.0}, {80, 46, 30, 18, 0.85}, {50, 52, 24, 10, 0.6}, {150, 50, 28, 12, 0.8}, {100, 54, 60, 10, 0.7}},
        // 3: a thin wisp, slightly tilted
        {{50, 46, 34, 7, 0.7}, {96, 41, 46, 9, 0.9}, {140, 36, 34, 8, 0.75}, {168, 32, 16, 5, 0.5}, {112, 46, 30, 5, 0.5}},
        // 4: a round puff with small ones about it
        {{100, 40, 34, 26, 1.0}, {64, 48, 20, 14, 0.75}, {138, 46, 22, 15, 0.8}, {118, 28, 16, 12, 0.6}, {100, 54, 52, 9, 0.7}},
        // 5: a head at the right and a tail thinning to the left
        {{140, 42, 30, 20, 1.0}, {104, 46, 28, 14, 0.8}, {70, 48, 26, 9, 0.6}, {38, 50, 20, 6, 0.4}, {160, 50, 18, 10, 0.7}},
    };
    if (variant < 1 || variant > 5) throw std::invalid_argument("title cloud: variant " + std::to_string(variant));
    Canvas canvas(kPuffWidth, kPuffHeight);
    cairo_t* cr = canvas.cr();
    Dice dice(static_cast<std::uint32_t>(500 + variant), kTitleSalt);
    for (const Blob& b : kShapes[variant - 1]) {
        // A few jittered copies make the edge irregular.
        for (int k = 0; k < 4; ++k) {
            const double jx = dice(-0.15, 0.15) * b.rx;
            const double jy = dice(-0.2, 0.2) * b.ry;
            cairo_save(cr);
            cairo_translate(cr, b.x + jx, b.y + jy);
            cairo_scale(cr, b.rx * dice(0.8, 1.0), b.ry * dice(0.8, 1.0));
            const Pattern g = radial(0, 0, 0, 1, {{0.0, white, b.a * 0.45}, {0.6, white, b.a * 0.3}, {1.0, white, 0.0}});
            cairo_set_source(cr, g.get());
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    blur(canvas, 4);
    // A faint cool underside; white on top.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    const Pattern shade = linear(0, 20, 0, 70, {{0.0, white, 0.0}, {1.0, hex(0xc9d6ea), 0.5}});
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Feather to nothing at the border.
    cairo_surface_t* s = canvas.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kPuffHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < kPuffWidth; ++x) {
            const double edge = std::min({x + 0.5, kPuffWidth - x - 0.5, y + 0.5, kPuffHeight - y - 0.5});
            const double f = std::clamp(edge / 10.0, 0.0, 1.0);
            const double k = f * f * (3 - 2 * f);
            std::uint32_t p = 0;
            for (const int shift : {24, 16, 8, 0}) {
                p |= static_cast<std::uint32_t>(std::lround(((row[x] >> shift) & 0xff) * k)) << shift;
            }
            row[x] = p;
        }
    }
    cairo_surface_mark_dirty(s);
    return canvas;
}

}  // namespace gfxgen
