// The shop: a merchant's room in lamplight, shown full screen over the level's end. A
// carved walnut cabinet holds twelve velvet niches, each with a small round stand where
// the game sets an item picture (centres x 250 + 150c, y 210 + 150r); the coin plaque
// hangs at the top left (the game writes the coins, white, centred on (125, 115)), a
// lantern lights the button column on the right, and a counter runs along the foot. The
// game draws black description boxes below the items of the upper rows and above those of
// the lowest, so the wall at the left and the counter under the cabinet stay plain.
// Also here: the glow behind the chosen item, the owned badge, the lights behind the buy
// and sell buttons, and the buttons themselves, in the level end's and options' family.
#include "dice.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gfxgen {

Canvas level_end_tick(const Context&, bool on);

using namespace palette;
using namespace hud;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kW = 1024;
constexpr int kH = 768;

// The item grid.
constexpr double kColX[4] = {250, 400, 550, 700};
constexpr double kRowY[3] = {210, 360, 510};

// The cabinet round the grid; each niche is kNicheW wide, from kNicheTop above its item's
// centre to kNicheFloor below it.
constexpr double kCabX0 = 158, kCabX1 = 792, kCabY0 = 118, kCabY1 = 596;
constexpr double kNicheW = 128, kNicheTop = 72, kNicheFloor = 52;

// The coin plaque: the game writes the figure centred on (125, 115).
constexpr double kPlaqueX = 16, kPlaqueY = 50, kPlaqueW = 200, kPlaqueH = 104;
constexpr double kCoinsX = 125, kCoinsY = 115;

// The title's plate on the cabinet's crown (the GUI writes the title on it).
constexpr double kTitleX = 475, kTitleY = 84, kTitleW = 156, kTitleH = 46;

// The lantern over the button column, and the candle on the counter.
constexpr double kLanternX = 910, kLanternY = 140, kLanternScale = 1.3;
constexpr double kCandleX = 66, kFlameY = 526;

// The counter's top edge.
constexpr double kCounterY = 612;

// Buttons: the buy button is a walnut board, the others are caption plates.
constexpr int kBuyW = 192, kBuyH = 62;
constexpr double kBuyIconX = 162, kBuyIconY = 30;  // the caption is centred left of x 140
constexpr int kPlateW = 176, kPlateH = 50;
constexpr double kPlateIconX = 28, kPlateIconY = 24;  // the caption is centred right of x 46
// The lights behind the buy and sell buttons reach this far past them.
constexpr int kGlowReach = 30;

// The shop's walls: old dark boards, cooler and darker than the cabinet's walnut.
const Wood kWallWood{hex(0x5c3c26), hex(0x3a2416), hex(0x22140b), hex(0x0e0704)};
constexpr Rgb kLamp = hex(0xffb858);
constexpr Rgb kVelvet = hex(0x143c2c);
constexpr Rgb kVelvetDeep = hex(0x05120c);

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

// A pool of warm light added to what is drawn, as a lamp brightens what it falls on.
void light_pool(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    const Pattern pool = radial(0, 0, 0, 1, {{0.0, colour, alpha}, {0.4, colour, alpha * 0.5}, {1.0, colour, 0.0}});
    cairo_set_source(cr, pool.get());
    circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A chain of oval links hanging from (x, y0) to (x, y1).
void chain(cairo_t* cr, double x, double y0, double y1) {
    const double link = 9;
    int i = 0;
    for (double y = y0; y < y1 - 2; y += link - 2, ++i) {
        const bool flat = i % 2 == 1;
        cairo_save(cr);
        cairo_translate(cr, x, y + link / 2);
        cairo_scale(cr, flat ? 1.2 : 3.2, link / 2);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        set_colour(cr, hex(0x1a0f05), 0.8);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        const Pattern metal = gold_pattern(x - 4, y, x + 4, y + link);
        cairo_set_source(cr, metal.get());
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
}

// The back wall: upright boards, a dado rail, shadowed toward the ceiling and the corners.
void wall(cairo_t* cr) {
    Dice dice(701);
    double x = -8;
    int n = 0;
    while (x < kW) {
        const double w = dice(58, 84);
        const Shape plank = [=](cairo_t* c) { cairo_rectangle(c, x, 0, w, kH); };
        wood(cr, plank, x, 0, w, kH, kWallWood, true, 710 + n);
        // A dark seam and a faint lit edge.
        cairo_rectangle(cr, x + w - 1.5, 0, 1.5, kH);
        set_colour(cr, black, 0.7);
        cairo_fill(cr);
        cairo_rectangle(cr, x, 0, 1, kH);
        set_colour(cr, hex(0xffd8a8), 0.08);
        cairo_fill(cr);
        // Nail heads where the boards meet the rails behind them.
        for (const double y : {60.0, 700.0}) {
            circle(cr, x + w / 2, y, 2);
            set_colour(cr, hex(0x0a0502), 0.6);
            cairo_fill(cr);
        }
        x += w;
        ++n;
    }
    // The dado rail at each side of the cabinet.
    const Shape rail = [](cairo_t* c) { cairo_rectangle(c, -4, 452, kW + 8, 16); };
    soft_shadow(cr, rail, 0, 5, 6, black, 0.6);
    wood(cr, rail, 0, 452, kW, 16, kWalnut, false, 730);
    raised_bevel(cr, rail, 2);
    // Shade: the ceiling's gloom at the top, the corners falling away.
    const Pattern top = linear(0, 0, 0, kH, {{0.0, black, 0.55}, {0.3, black, 0.15}, {0.7, black, 0.1}, {1.0, black, 0.4}});
    cairo_set_source(cr, top.get());
    cairo_paint(cr);
}

// The ceiling beam the plaque and the lantern hang from.
void beam(cairo_t* cr) {
    const Shape b = [](cairo_t* c) { cairo_rectangle(c, -4, -4, kW + 8, 30); };
    soft_shadow(cr, b, 0, 8, 10, black, 0.8);
    wood(cr, b, 0, 0, kW, 26, kWalnut, false, 740);
    cairo_rectangle(cr, 0, 0, kW, 26);
    set_colour(cr, black, 0.35);
    cairo_fill(cr);
    raised_bevel(cr, b, 2);
    gold_rule(cr, 0, 23, kW, 23, 1.4);
}

// One niche of the cabinet: velvet sunk into the wood under a rounded arch, a small round
// stand on its floor.
// The opening of the niche round the item at (cx, cy).
void niche_path(cairo_t* c, double cx, double cy) {
    const double x = cx - kNicheW / 2, y = cy - kNicheTop, w = kNicheW, h = kNicheTop + kNicheFloor;
    const double arch = 34;
    cairo_move_to(c, x, y + h);
    cairo_line_to(c, x, y + arch);
    cairo_curve_to(c, x, y + arch * 0.35, x + arch * 0.35, y, x + arch, y);
    cairo_line_to(c, x + w - arch, y);
    cairo_curve_to(c, x + w - arch * 0.35, y, x + w, y + arch * 0.35, x + w, y + arch);
    cairo_line_to(c, x + w, y + h);
    cairo_close_path(c);
}

void niche(cairo_t* cr, double cx, double cy, std::uint32_t seed) {
    const double x = cx - kNicheW / 2, y = cy - kNicheTop, w = kNicheW, h = kNicheTop + kNicheFloor;
    const Shape hole = [=](cairo_t* c) { niche_path(c, cx, cy); };
    cairo_new_path(cr);
    hole(cr);
    const Pattern velvet = radial(cx, cy - 10, 6, 100, {{0.0, mix(kVelvet, hex(0x4a8058), 0.35)}, {0.55, kVelvet}, {1.0, kVelvetDeep}});
    cairo_set_source(cr, velvet.get());
    cairo_fill(cr);
    // The pile: fine speckle, lighter on the lit side.
    cairo_save(cr);
    hole(cr);
    cairo_clip(cr);
    Dice dice(seed, 3);
    for (int i = 0; i < 500; ++i) {
        const double px = x + dice(0, w), py = y + dice(0, h);
        cairo_rectangle(cr, px, py, 1, 1);
        set_colour(cr, dice(0, 1) < 0.5 ? black : hex(0x8ac898), dice(0.05, 0.14));
        cairo_fill(cr);
    }
    // Light from above the arch falls on the velvet behind the item.
    light_pool(cr, cx, cy - 6, 58, 62, hex(0xffd890), 0.16);
    // The floor: the shelf's top seen from just above, and the stand on it.
    const double floor_y = cy + 30;
    const Shape shelf = [=](cairo_t* c) { cairo_rectangle(c, x, floor_y, w, h - (floor_y - y)); };
    wood(cr, shelf, x, floor_y, w, h - (floor_y - y), kWalnut, false, seed + 1);
    const Pattern deep = linear(0, floor_y, 0, y + h, {{0.0, black, 0.55}, {1.0, black, 0.05}});
    cairo_set_source(cr, deep.get());
    cairo_rectangle(cr, x, floor_y, w, h - (floor_y - y));
    cairo_fill(cr);
    cairo_restore(cr);
    inner_shadow(cr, hole, 0, 10, 12, black, 0.85);
    inner_shadow(cr, hole, 6, 0, 8, black, 0.45);
    inner_shadow(cr, hole, -6, 0, 8, black, 0.45);
    // The stand: a gold-rimmed walnut disc.
    const double sy = cy + 40;
    soft_shadow(cr, [=](cairo_t* c) { ellipse(c, cx, sy + 2, 46, 10); }, 0, 2, 3, black, 0.7);
    gold_fill(cr, [=](cairo_t* c) { ellipse(c, cx, sy + 1.5, 45, 10.5); }, cx - 45, sy - 9, 90, 21, 0);
    const Shape top = [=](cairo_t* c) { ellipse(c, cx, sy - 1, 41, 8); };
    wood(cr, top, cx - 41, sy - 9, 82, 16, kEbony, false, seed + 2);
    inner_shadow(cr, top, 0, 1.5, 2, black, 0.5);
    const Pattern sheen = linear(cx - 41, 0, cx + 41, 0,
                                 {{0.0, hex(0xffe2b8), 0.0}, {0.35, hex(0xffe2b8), 0.14}, {1.0, hex(0xffe2b8), 0.0}});
    cairo_set_source(cr, sheen.get());
    ellipse(cr, cx, sy - 1, 41, 8);
    cairo_fill(cr);
    // The opening's gold bead and the keystone.
    gold_line(cr, hole, x, y, w, h, 1.8);
    stud(cr, cx, y - 5, 3.2);
}

// A fluted pilaster from y0 to y1 centred on cx.
void pilaster(cairo_t* cr, double cx, double y0, double y1, double w, std::uint32_t seed) {
    const Shape s = [=](cairo_t* c) { cairo_rectangle(c, cx - w / 2, y0, w, y1 - y0); };
    wood(cr, s, cx - w / 2, y0, w, y1 - y0, kWalnut, true, seed);
    raised_bevel(cr, s, 2);
    for (const double f : {-0.25, 0.0, 0.25}) {
        const double fx = cx + f * w;
        rounded_rect(cr, fx - 1.6, y0 + 14, 3.2, y1 - y0 - 28, 1.6);
        set_colour(cr, black, 0.45);
        cairo_fill(cr);
        cairo_move_to(cr, fx + 1.4, y0 + 15);
        cairo_line_to(cr, fx + 1.4, y1 - 15);
        set_colour(cr, hex(0xffe2b8), 0.15);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

// A horizontal moulding across the cabinet from x0 to x1, its top at y.
void moulding(cairo_t* cr, double x0, double x1, double y, double h, std::uint32_t seed, bool gilt_edge) {
    const Shape s = [=](cairo_t* c) { rounded_rect(c, x0, y, x1 - x0, h, 3); };
    soft_shadow(cr, s, 0, 5, 5, black, 0.7);
    wood(cr, s, x0, y, x1 - x0, h, kWalnut, false, seed);
    raised_bevel(cr, s, 2);
    if (gilt_edge) gold_rule(cr, x0 + 4, y + 2.5, x1 - 4, y + 2.5, 1.6);
}

// The cabinet's crown: an arched pediment with curls and leaves round the title plate.
void pediment(cairo_t* cr) {
    const double cx = kTitleX;
    const Shape arch = [=](cairo_t* c) {
        cairo_move_to(c, cx - 132, 106);
        cairo_curve_to(c, cx - 118, 72, cx - 80, 50, cx, 48);
        cairo_curve_to(c, cx + 80, 50, cx + 118, 72, cx + 132, 106);
        cairo_close_path(c);
    };
    soft_shadow(cr, arch, 2, 6, 8, black, 0.75);
    wood(cr, arch, cx - 132, 48, 264, 58, kWalnut, false, 751);
    raised_bevel(cr, arch, 2.5);
    gold_line(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx - 124, 104);
        cairo_curve_to(c, cx - 111, 74, cx - 76, 55, cx, 53.5);
        cairo_curve_to(c, cx + 76, 55, cx + 111, 74, cx + 124, 104);
    }, cx - 124, 53, 248, 51, 2);
    for (const double s : {-1.0, 1.0}) {
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, cx + s * 84, 98);
            cairo_curve_to(c, cx + s * 96, 94, cx + s * 108, 88, cx + s * 104, 78);
            scroll_path(c, cx + s * 97, 80, 8, s > 0 ? 0.0 : kPi, 1.1, -s);
        }, cx - 112, 70, 224, 30, 2.2);
        leaf(cr, cx + s * 86, 95, 14, 6, s > 0 ? -0.5 : kPi + 0.5, gold, gold_dark, 0.95);
        leaf(cr, cx + s * 118, 101, 12, 5, s > 0 ? -1.9 : kPi + 1.9, gold_light, gold_dark, 0.9);
    }
    // The plate: tan parchment in a gold rim, lit from the lantern's side.
    const double x = cx - kTitleW / 2, y = kTitleY - kTitleH / 2;
    const Shape plate = [=](cairo_t* c) { rounded_rect(c, x, y, kTitleW, kTitleH, 12); };
    soft_shadow(cr, plate, 1, 3, 3, black, 0.7);
    parchment_fill(cr, plate, x, y, kTitleW, kTitleH, 752, 0.05);
    cairo_save(cr);
    plate(cr);
    cairo_clip(cr);
    const Pattern tan = linear(0, y, 0, y + kTitleH, {{0.0, hex(0xc8a878), 0.25}, {1.0, hex(0x9a7a4a), 0.4}});
    cairo_set_source(cr, tan.get());
    cairo_paint(cr);
    cairo_restore(cr);
    lamp_light(cr, plate, x, y, kTitleW);
    raised_bevel(cr, plate, 1.5);
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, x + 1.2, y + 1.2, kTitleW - 2.4, kTitleH - 2.4, 11); }, x, y,
              kTitleW, kTitleH, 2.2);
    for (const double s : {-1.0, 1.0}) stud(cr, cx + s * (kTitleW / 2 - 10), kTitleY, 2.4);
}

void cabinet(cairo_t* cr) {
    const Shape body = [](cairo_t* c) { cairo_rectangle(c, kCabX0, kCabY0, kCabX1 - kCabX0, kCabY1 - kCabY0); };
    // Its shadow on the wall, long and soft.
    soft_shadow(cr, [](cairo_t* c) { rounded_rect(c, kCabX0 - 10, kCabY0 - 30, kCabX1 - kCabX0 + 20, kCabY1 - kCabY0 + 40, 20); },
                10, 16, 22, black, 0.85);
    pediment(cr);
    wood(cr, body, kCabX0, kCabY0, kCabX1 - kCabX0, kCabY1 - kCabY0, kWalnut, false, 760);
    // A little darker than the panels round the title, so the niches lead.
    cairo_rectangle(cr, kCabX0, kCabY0, kCabX1 - kCabX0, kCabY1 - kCabY0);
    set_colour(cr, black, 0.18);
    cairo_fill(cr);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) niche(cr, kColX[c], kRowY[r], 770 + 10 * (r * 4 + c));
    }
    // The shelves' front edges under each row.
    for (int r = 0; r < 3; ++r) {
        const double y = kRowY[r] + kNicheFloor;
        moulding(cr, kCabX0 + 18, kCabX1 - 18, y, r == 2 ? 16 : 14, 900 + r, true);
    }
    // Pilasters at the sides, the cornice over them, the plinth below.
    pilaster(cr, kCabX0 + 10, kCabY0 + 8, kCabY1 - 4, 26, 910);
    pilaster(cr, kCabX1 - 10, kCabY0 + 8, kCabY1 - 4, 26, 911);
    for (const double px : {kCabX0 + 10, kCabX1 - 10}) {
        for (const double y : {kCabY0 + 18, kCabY1 - 16}) {
            gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, px - 15, y - 4, 30, 8, 3); }, px - 15, y - 4, 30, 8, 1.5);
        }
        for (int r = 0; r < 3; ++r) {
            // A rosette on each pilaster level with a row.
            const double ry = kRowY[r] - 8;
            for (int i = 0; i < 4; ++i) {
                const double a = kPi / 4 + i * kPi / 2;
                leaf(cr, px + std::cos(a) * 2.5, ry + std::sin(a) * 2.5, 8, 4, a, gold, gold_dark, 0.95);
            }
            stud(cr, px, ry, 3.8);
        }
    }
    moulding(cr, kCabX0 - 14, kCabX1 + 14, kCabY0 - 14, 22, 920, false);
    gold_rule(cr, kCabX0 - 8, kCabY0 - 4, kCabX1 + 8, kCabY0 - 4, 1.6);
    // Dentils under the cornice.
    for (double x = kCabX0 + 30; x < kCabX1 - 26; x += 16) {
        const Shape d = [=](cairo_t* c) { cairo_rectangle(c, x, kCabY0 + 8, 9, 6); };
        cairo_new_path(cr);
        d(cr);
        set_colour(cr, hex(0x6a4428));
        cairo_fill(cr);
        raised_bevel(cr, d, 1);
    }
    moulding(cr, kCabX0 - 10, kCabX1 + 10, kCabY1 - 6, 18, 921, true);
    for (const double f : {0.25, 0.5, 0.75}) stud(cr, kCabX0 + (kCabX1 - kCabX0) * f, kCabY1 + 3, 3);
    // Lamplight across the cabinet's face from the upper right.
    cairo_save(cr);
    cairo_rectangle(cr, kCabX0 - 14, 40, kCabX1 - kCabX0 + 28, kCabY1 - 30);
    cairo_clip(cr);
    const Pattern light = radial(kLanternX - 80, kLanternY - 40, 40, 760,
                                 {{0.0, kLamp, 0.16}, {0.6, kLamp, 0.05}, {1.0, kLamp, 0.0}});
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
    cairo_restore(cr);
}

// The coin plaque hanging from the beam: a walnut board, a parchment label for the
// caption, a gold coin and a dark window for the figure.
void plaque(cairo_t* cr, const Context& context) {
    const double x = kPlaqueX, y = kPlaqueY, w = kPlaqueW, h = kPlaqueH;
    chain(cr, x + 34, 18, y + 6);
    chain(cr, x + w - 34, 18, y + 6);
    const Shape board = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, 14); };
    soft_shadow(cr, board, 6, 10, 10, black, 0.8);
    wood(cr, board, x, y, w, h, kWalnut, false, 780);
    raised_bevel(cr, board, 2.5);
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, x + 3, y + 3, w - 6, h - 6, 11.5); }, x, y, w, h, 2.2);
    for (const double px : {x + 34, x + w - 34}) stud(cr, px, y + 8, 3.4);
    // The caption's label.
    const double lx = x + 22, ly = y + 11, lw = w - 44, lh = 27;
    const Shape label = [=](cairo_t* c) { rounded_rect(c, lx, ly, lw, lh, 8); };
    soft_shadow(cr, label, 0, 1.5, 1, black, 0.7);
    parchment_fill(cr, label, lx, ly, lw, lh, 781, 0.04);
    lamp_light(cr, label, lx, ly, lw);
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, lx - 0.6, ly - 0.6, lw + 1.2, lh + 1.2, 8.5); }, lx, ly, lw, lh, 1.1);
    // The figure's window: dark wood, centred on the point the game writes at.
    const double fw = 116, fh = 36, fx = kCoinsX - fw / 2 + 4, fy = kCoinsY - fh / 2 + 1;
    const Shape window = [=](cairo_t* c) { rounded_rect(c, fx, fy, fw, fh, 9); };
    gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, fx - 3, fy - 3, fw + 6, fh + 6, 11); }, fx - 3, fy - 3, fw + 6, fh + 6, 1.5);
    wood(cr, window, fx, fy, fw, fh, kEbony, false, 782);
    cairo_new_path(cr);
    window(cr);
    set_colour(cr, black, 0.35);
    cairo_fill(cr);
    inner_shadow(cr, window, 0, 3, 3, black, 0.9);
    // The coin, the game's own token.
    const Canvas coin = coin_gold(context);
    cairo_save(cr);
    cairo_translate(cr, x + 34, kCoinsY + 1);
    cairo_scale(cr, 0.95, 0.95);
    cairo_set_source_surface(cr, coin.surface(), -kTokenSize / 2.0, -kTokenSize / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The lantern over the buttons: a gold cage round warm glass with a candle flame.
void lantern(cairo_t* cr) {
    const double cx = kLanternX, cy = kLanternY;
    chain(cr, cx, 18, cy - kLanternScale * 58);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, kLanternScale, kLanternScale);
    cairo_translate(cr, -cx, -cy);
    const Shape glass = [=](cairo_t* c) {
        cairo_move_to(c, cx - 20, cy - 30);
        cairo_line_to(c, cx + 20, cy - 30);
        cairo_line_to(c, cx + 25, cy + 32);
        cairo_line_to(c, cx - 25, cy + 32);
        cairo_close_path(c);
    };
    soft_shadow(cr, glass, 6, 12, 10, black, 0.5);
    cairo_new_path(cr);
    glass(cr);
    const Pattern inside = radial(cx, cy + 6, 2, 40, {{0.0, hex(0xfffbe8)}, {0.3, hex(0xffe090)}, {0.75, hex(0xf0a040)}, {1.0, hex(0x9a5010)}});
    cairo_set_source(cr, inside.get());
    cairo_fill(cr);
    // The candle and its flame.
    rounded_rect(cr, cx - 5, cy + 8, 10, 24, 2);
    set_colour(cr, hex(0xfff0d0));
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - 12);
    cairo_curve_to(cr, cx + 6, cy - 2, cx + 5, cy + 5, cx, cy + 6);
    cairo_curve_to(cr, cx - 5, cy + 5, cx - 6, cy - 2, cx, cy - 12);
    set_colour(cr, white, 0.95);
    cairo_fill(cr);
    // The cage: posts, a band, the roof with its ring, the base.
    for (const double s : {-1.0, 1.0}) {
        gold_fill(cr, [=](cairo_t* c) {
            cairo_move_to(c, cx + s * 18, cy - 31);
            cairo_line_to(c, cx + s * 23, cy - 31);
            cairo_line_to(c, cx + s * 28.5, cy + 33);
            cairo_line_to(c, cx + s * 23, cy + 33);
            cairo_close_path(c);
        }, cx - 29, cy - 31, 58, 64, 1);
    }
    gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, cx - 25, cy - 2, 50, 4, 1.5); }, cx - 25, cy - 2, 50, 4, 0);
    gold_fill(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx - 30, cy - 28);
        cairo_curve_to(c, cx - 24, cy - 42, cx - 12, cy - 50, cx, cy - 51);
        cairo_curve_to(c, cx + 12, cy - 50, cx + 24, cy - 42, cx + 30, cy - 28);
        cairo_close_path(c);
    }, cx - 30, cy - 51, 60, 23, 2);
    gold_line(cr, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, cx, cy - 57, 6, 0, 2 * kPi);
    }, cx - 6, cy - 63, 12, 12, 2.4);
    stud(cr, cx, cy - 50, 3.4);
    gold_fill(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx - 31, cy + 31);
        cairo_line_to(c, cx + 31, cy + 31);
        cairo_line_to(c, cx + 24, cy + 43);
        cairo_line_to(c, cx - 24, cy + 43);
        cairo_close_path(c);
    }, cx - 31, cy + 31, 62, 12, 2);
    gold_fill(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx - 8, cy + 43);
        cairo_line_to(c, cx + 8, cy + 43);
        cairo_line_to(c, cx, cy + 54);
        cairo_close_path(c);
    }, cx - 8, cy + 43, 16, 11, 1);
    cairo_move_to(cr, cx - 14, cy - 24);
    cairo_line_to(cr, cx - 19, cy + 26);
    set_colour(cr, white, 0.4);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The counter along the foot of the room: a thick top, panelled front.
void counter(cairo_t* cr) {
    const double y = kCounterY;
    const Shape front = [=](cairo_t* c) { cairo_rectangle(c, -4, y + 22, kW + 8, kH - y); };
    const Shape top = [=](cairo_t* c) { cairo_rectangle(c, -4, y, kW + 8, 26); };
    soft_shadow(cr, top, 0, -6, 10, black, 0.6);
    wood(cr, front, 0, y + 22, kW, kH - y - 22, kWalnut, false, 930);
    cairo_rectangle(cr, 0, y + 22, kW, kH - y - 22);
    set_colour(cr, black, 0.3);
    cairo_fill(cr);
    // Sunk panels with a gold bead; the last frames the closing button.
    const double panels[][2] = {{22, 300}, {322, 628}, {650, 800}, {822, 1002}};
    for (const auto& p : panels) {
        const Shape s = [=](cairo_t* c) { rounded_rect(c, p[0], y + 46, p[1] - p[0], kH - y - 66, 8); };
        cairo_new_path(cr);
        s(cr);
        set_colour(cr, black, 0.2);
        cairo_fill(cr);
        sunken_bevel(cr, s, 2.5);
        gold_line(cr, [=](cairo_t* c) { rounded_rect(c, p[0] - 3, y + 43, p[1] - p[0] + 6, kH - y - 60, 10); }, p[0],
                  y + 43, p[1] - p[0], kH - y - 60, 1.2);
        if (p[0] > 800) continue;
        // A carved knot of gold leaves in the middle of the panel, and studs at its ends.
        const double mx = (p[0] + p[1]) / 2, my = y + 46 + (kH - y - 66) / 2;
        for (const double sx : {-1.0, 1.0}) {
            gold_line(cr, [=](cairo_t* c) {
                cairo_move_to(c, mx + sx * 14, my);
                cairo_curve_to(c, mx + sx * 30, my - 10, mx + sx * 46, my + 8, mx + sx * 58, my);
                scroll_path(c, mx + sx * 62, my - 3, 5, sx > 0 ? kPi : 0, 0.9, sx);
            }, mx - 70, my - 12, 140, 24, 1.4);
            leaf(cr, mx + sx * 6, my, 15, 6, sx > 0 ? -0.2 : kPi + 0.2, gold, gold_dark, 0.95);
            leaf(cr, mx + sx * 5, my + 1, 11, 4.5, sx > 0 ? 0.5 : kPi - 0.5, gold_light, gold_dark, 0.9);
            stud(cr, sx < 0 ? p[0] + 16 : p[1] - 16, my, 2.6);
        }
        stud(cr, mx, my, 3.4);
    }
    wood(cr, top, 0, y, kW, 26, kWalnut, false, 931);
    const Pattern lit = linear(0, y, 0, y + 26, {{0.0, hex(0xffe2b8), 0.2}, {0.5, hex(0xffe2b8), 0.04}, {1.0, black, 0.35}});
    cairo_set_source(cr, lit.get());
    cairo_rectangle(cr, -4, y, kW + 8, 26);
    cairo_fill(cr);
    gold_rule(cr, 0, y + 1.5, kW, y + 1.5, 1.6);
    gold_rule(cr, 0, y + 24, kW, y + 24, 1.2);
}

// A brass candlestick on the counter at the far left, its flame lighting the wall.
void candle(cairo_t* cr) {
    const double cx = kCandleX, base = kCounterY + 8;
    soft_shadow(cr, [=](cairo_t* c) { ellipse(c, cx + 8, base + 2, 30, 6); }, 0, 0, 4, black, 0.7);
    gold_fill(cr, [=](cairo_t* c) { ellipse(c, cx, base - 2, 26, 7); }, cx - 26, base - 9, 52, 14, 1.5);
    gold_fill(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx - 5, base - 6);
        cairo_curve_to(c, cx - 4, base - 20, cx - 8, base - 26, cx - 3, base - 34);
        cairo_line_to(c, cx + 3, base - 34);
        cairo_curve_to(c, cx + 8, base - 26, cx + 4, base - 20, cx + 5, base - 6);
        cairo_close_path(c);
    }, cx - 8, base - 34, 16, 28, 1);
    gold_fill(cr, [=](cairo_t* c) { ellipse(c, cx, base - 36, 14, 4); }, cx - 14, base - 40, 28, 8, 1);
    // The candle, its wax run down one side.
    const double top = kFlameY + 14;
    const Shape wax = [=](cairo_t* c) { rounded_rect(c, cx - 7, top, 14, base - 38 - top, 2); };
    cairo_new_path(cr);
    wax(cr);
    const Pattern body = linear(cx - 7, 0, cx + 7, 0, {{0.0, hex(0xfff4dc)}, {0.5, hex(0xf4e2bc)}, {1.0, hex(0xb8a07a)}});
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    rounded_rect(cr, cx + 2, top, 4, 22, 2);
    set_colour(cr, hex(0xfff8e8), 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, top - 4);
    set_colour(cr, hex(0x2a1806));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, kFlameY - 14);
    cairo_curve_to(cr, cx + 6, kFlameY - 2, cx + 5, kFlameY + 8, cx, kFlameY + 9);
    cairo_curve_to(cr, cx - 5, kFlameY + 8, cx - 6, kFlameY - 2, cx, kFlameY - 14);
    const Pattern flame = radial(cx, kFlameY + 4, 1, 14, {{0.0, white}, {0.5, hex(0xffe890)}, {1.0, hex(0xff9a30)}});
    cairo_set_source(cr, flame.get());
    cairo_fill(cr);
}

// The glow behind a button of w x h: its outline, blurred, warm in the middle.
Canvas button_light(int w, int h, double radius, Rgb colour) {
    Canvas canvas(w + 2 * kGlowReach, h + 2 * kGlowReach);
    cairo_t* cr = canvas.cr();
    soft_shadow(cr, [=](cairo_t* c) { rounded_rect(c, kGlowReach + 2, kGlowReach + 2, w - 4, h - 4, radius); }, 0, 0,
                kGlowReach / 3, colour, 1.0);
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, (w + 2 * kGlowReach) / 2.0, (h + 2 * kGlowReach) / 2.0);
    const Pattern bloom = radial(0, 0, 0, 1, {{0.0, mix(colour, white, 0.4), 0.5}, {0.7, colour, 0.25}, {1.0, colour, 0.0}});
    cairo_set_source(cr, bloom.get());
    circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    return canvas;
}

// A balance with two pans: selling.
void scales_icon(cairo_t* cr, double cx, double cy) {
    const Shape frame = [=](cairo_t* c) {
        rounded_rect(c, cx - 1.2, cy - 9, 2.4, 18, 1);
        rounded_rect(c, cx - 10, cy - 7.5, 20, 2.2, 1);
        rounded_rect(c, cx - 6, cy + 8, 12, 2.6, 1);
    };
    gold_fill(cr, frame, cx - 10, cy - 9, 20, 20, 1.2);
    for (const double s : {-1.0, 1.0}) {
        const double px = cx + s * 8.5;
        cairo_move_to(cr, px, cy - 6);
        cairo_line_to(cr, px - 4, cy + 1);
        cairo_move_to(cr, px, cy - 6);
        cairo_line_to(cr, px + 4, cy + 1);
        set_colour(cr, gold_light, 0.85);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        gold_fill(cr, [=](cairo_t* c) {
            cairo_move_to(c, px - 5, cy + 1);
            cairo_line_to(c, px + 5, cy + 1);
            cairo_curve_to(c, px + 4, cy + 5, px - 4, cy + 5, px - 5, cy + 1);
            cairo_close_path(c);
        }, px - 5, cy + 1, 10, 4, 1);
    }
    circle(cr, cx, cy - 10, 1.8);
    set_colour(cr, gold_light);
    cairo_fill(cr);
}

// A left-pointing arrow: back to the level's end.
void back_icon(cairo_t* cr, double cx, double cy) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, -1, 1);
    gold_fill(cr, [](cairo_t* c) { arrow_path(c, 0, 0, 9); }, -8, -9, 18, 18, 1.5);
    cairo_restore(cr);
}

}  // namespace

Canvas shop_panel(const Context& context) {
    Canvas canvas(kW, kH, PngKind::Rgb);
    cairo_t* cr = canvas.cr();
    wall(cr);
    cabinet(cr);
    counter(cr);
    beam(cr);
    plaque(cr, context);
    // A gentle vignette pulls the eye to the cabinet; the lamps then light the room.
    cairo_save(cr);
    cairo_scale(cr, kW / 2.0, kH / 2.0);
    const Pattern edge = radial(0.93, 0.9, 0.5, 1.5, {{0.0, black, 0.0}, {1.0, black, 0.55}});
    cairo_set_source(cr, edge.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // Lamplight is warm: a soft amber grade over the room, but not the velvet, which
    // would turn olive under it.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, kW, kH);
    for (const double y : kRowY) {
        for (const double x : kColX) niche_path(cr, x, y);
    }
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOFT_LIGHT);
    set_colour(cr, hex(0xffa048), 0.4);
    cairo_paint(cr);
    cairo_restore(cr);
    light_pool(cr, kLanternX, kLanternY + 70, 300, 380, kLamp, 0.2);
    light_pool(cr, kLanternX, kLanternY, 120, 120, hex(0xffd890), 0.22);
    light_pool(cr, kCandleX, kFlameY, 190, 210, kLamp, 0.2);
    light_pool(cr, kCandleX, kFlameY, 40, 40, hex(0xffe0a0), 0.35);
    lantern(cr);
    candle(cr);
    return canvas;
}

// The glow behind the chosen item: warm gold, brightest where the item hides it, clear at
// its edge, with a few sparks round it.
Canvas shop_choice_glow(const Context&) {
    constexpr int kSize = 130;
    constexpr double c = kSize / 2.0;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    const Pattern glow = radial(c, c, 0, c,
                                {{0.0, hex(0xfff8e0), 0.95}, {0.35, hex(0xffe49a), 0.8}, {0.62, hex(0xffc458), 0.5},
                                 {0.85, hex(0xf0a030), 0.16}, {1.0, hex(0xf0a030), 0.0}});
    cairo_set_source(cr, glow.get());
    circle(cr, c, c, c);
    cairo_fill(cr);
    Dice dice(801);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + dice(-0.2, 0.2);
        const double r = dice(48, 56);
        twinkle(cr, c + std::cos(a) * r, c + std::sin(a) * r, dice(2, 3.5), hex(0xfff4c8), dice(0.6, 0.9));
    }
    return canvas;
}

// The owned badge: the level end's cleared seal, an emerald with a gold check.
Canvas shop_owned_tick(const Context& context) { return level_end_tick(context, true); }

// buy: the light behind the buy button, else the sell button's.
Canvas shop_button_light(const Context&, bool buy) {
    return buy ? button_light(kBuyW, kBuyH, 15, hex(0xffc860)) : button_light(kPlateW, kPlateH, 14, hex(0xffb070));
}

Canvas shop_buy_button(const Context&) {
    Canvas canvas(kBuyW, kBuyH);
    cairo_t* cr = canvas.cr();
    walnut_button(cr, kBuyW, kBuyH, 941);
    stud(cr, 12, kBuyIconY, 2.4);
    roundel(cr, kBuyIconX, kBuyIconY, 17, true, 943, 2.2);
    coins_icon(cr, kBuyIconX, kBuyIconY);
    return canvas;
}

// sell: the sell plate (a balance), else the closing plate (an arrow back).
Canvas shop_plate_button(const Context&, bool sell) {
    Canvas canvas(kPlateW, kPlateH);
    cairo_t* cr = canvas.cr();
    tan_plate(cr, kPlateW, kPlateH, sell ? 951 : 952);
    roundel(cr, kPlateIconX, kPlateIconY, 15, false, sell ? 953 : 954, 2.4);
    if (sell) {
        scales_icon(cr, kPlateIconX, kPlateIconY);
    } else {
        back_icon(cr, kPlateIconX, kPlateIconY);
    }
    return canvas;
}

}  // namespace gfxgen

namespace gfxgen {

// The card that tells about the item under the pointer: a dark walnut-ink panel with a gold
// rim and studs, lamplight pooled under the title, for white and gold writing. The panel's
// box is 240 x height; the picture adds the rim's 8 pixels round it.
Canvas shop_tooltip(const Context&, int height) {
    constexpr int kBoxW = 240, kRim = 8;
    const int w = kBoxW + 2 * kRim, h = height + 2 * kRim;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const Shape outer = [=](cairo_t* c) { rounded_rect(c, 2, 2, w - 4, h - 4, 12); };
    const Shape inner = [=](cairo_t* c) { rounded_rect(c, kRim, kRim, kBoxW, height, 7); };
    soft_shadow(cr, outer, 0, 2, 3, black, 0.5);
    wood(cr, outer, 0, 0, w, h, kWalnut, false, 1241);
    raised_bevel(cr, outer, 1.5);
    gold_border(cr, 3.5, 3.5, w - 7, h - 7, 11, 2.2);
    inner(cr);
    const Pattern sheet = linear(0, kRim, 0, kRim + height,
                                 {{0.0, hex(0x2c2230), 0.97}, {0.45, hex(0x1c1620), 0.97}, {1.0, hex(0x120e14), 0.97}});
    cairo_set_source(cr, sheet.get());
    cairo_fill(cr);
    // Lamplight over the title line, and a thin gold rule under it.
    cairo_save(cr);
    inner(cr);
    cairo_clip(cr);
    cairo_translate(cr, w / 2.0, kRim + 16);
    cairo_scale(cr, 130, 40);
    const Pattern lamp = radial(0, 0, 0, 1, {{0.0, hex(0xffc870), 0.22}, {1.0, hex(0xffc870), 0.0}});
    cairo_set_source(cr, lamp.get());
    circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    const double rule = kRim + 36;
    cairo_move_to(cr, w / 2.0 - 80, rule + 0.5);
    cairo_line_to(cr, w / 2.0 + 80, rule + 0.5);
    const Pattern fade = linear(w / 2.0 - 80, 0, w / 2.0 + 80, 0,
                                {{0.0, gold, 0.0}, {0.2, gold, 0.7}, {0.8, gold, 0.7}, {1.0, gold, 0.0}});
    cairo_set_source(cr, fade.get());
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    stud(cr, w / 2.0, rule + 0.5, 2);
    sunken_bevel(cr, inner, 2);
    for (const double x : {kRim + 1.0, w - kRim - 1.0})
        for (const double y : {kRim + 1.0, h - kRim - 1.0}) stud(cr, x, y, 2.4);
    return canvas;
}

}  // namespace gfxgen
