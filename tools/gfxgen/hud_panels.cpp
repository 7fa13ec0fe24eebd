// The table's lower pictures: the deck tray, the end-hand seal, the combo marker, the
// undo tab and buttons, the hint button, the menu tab, and the tall pillars that frame the
// level's end.
// They share the materials in hud.cpp; as there, every point the game writes or draws at
// is a named constant in picture coordinates.
#include "dice.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace gfxgen {

using namespace palette;
using namespace hud;

namespace {

constexpr double kPi = std::numbers::pi;

// Felt for the card beds: a deep forest baize.
constexpr Rgb kFelt = hex(0x1f4a33);
constexpr Rgb kFeltDeep = hex(0x0c2417);

// An L of gold plate hugging a corner at (x, y); sx, sy (+1 or -1) point along its legs.
void corner_fitting(cairo_t* cr, double x, double y, double sx, double sy, double leg) {
    const Shape plate = [=](cairo_t* c) {
        cairo_move_to(c, x, y);
        cairo_line_to(c, x + sx * leg, y);
        cairo_curve_to(c, x + sx * (leg - 2), y + sy * 4, x + sx * 12, y + sy * 6, x + sx * 8, y + sy * 8);
        cairo_curve_to(c, x + sx * 6, y + sy * 12, x + sy * 0 + sx * 4, y + sy * (leg - 2), x, y + sy * leg);
        cairo_close_path(c);
    };
    gold_fill(cr, plate, std::min(x, x + sx * leg), std::min(y, y + sy * leg), leg, leg, 1.5);
    stud(cr, x + sx * 5.5, y + sy * 5.5, 2.4);
}

// A recessed felt bed with a gold bead round its mouth and small gold corners.
void card_bed(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed) {
    const Shape mouth = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, 9); };
    cairo_new_path(cr);
    mouth(cr);
    const Pattern felt = radial(x + w * 0.45, y + h * 0.4, 4, std::max(w, h) * 0.75, {{0.0, kFelt}, {1.0, kFeltDeep}});
    cairo_set_source(cr, felt.get());
    cairo_fill(cr);
    // Nap of the felt: fine speckle.
    cairo_save(cr);
    mouth(cr);
    cairo_clip(cr);
    Dice dice(seed, 29);
    for (int i = 0; i < static_cast<int>(w * h / 14); ++i) {
        circle(cr, x + dice(0, w), y + dice(0, h), dice(0.3, 0.8));
        set_colour(cr, dice(0, 1) < 0.5 ? black : hex(0x6aa07a), dice(0.05, 0.14));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    inner_shadow(cr, mouth, 0, 5, 5, black, 0.85);
    inner_shadow(cr, mouth, 0, 0, 3, black, 0.5);
    inner_shadow(cr, mouth, 0, -1.5, 1, hex(0xffe2b8), 0.25);
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, x - 1.5, y - 1.5, w + 3, h + 3, 10); }, x, y, w, h, 1.8);
    corner_fitting(cr, x - 3, y - 3, 1, 1, 16);
    corner_fitting(cr, x + w + 3, y - 3, -1, 1, 16);
    corner_fitting(cr, x - 3, y + h + 3, 1, -1, 16);
    corner_fitting(cr, x + w + 3, y + h + 3, -1, -1, 16);
}

// Turns a finished picture grey and dim, for buttons that cannot be used.
void grey_out(Canvas& canvas, double dim) {
    cairo_surface_t* s = canvas.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            unsigned char* p = data + y * stride + x * 4;  // premultiplied B, G, R, A
            const double grey = (0.11 * p[0] + 0.59 * p[1] + 0.3 * p[2]) * dim;
            // A faint warm cast keeps the grey in the family of the parchment.
            p[0] = static_cast<unsigned char>(std::min<double>(p[3], grey * 0.94));
            p[1] = static_cast<unsigned char>(std::min<double>(p[3], grey * 0.98));
            p[2] = static_cast<unsigned char>(std::min<double>(p[3], grey * 1.02));
        }
    }
    cairo_surface_mark_dirty(s);
}

// --- deck tray -------------------------------------------------------------------------

constexpr int kTrayW = 470;
constexpr int kTrayH = 168;
// Beds round the cards: the fan's card centres run from x 103 to 205, the discard's is
// at x 393, all at y 92, cards 96 x 140.
constexpr double kFanBedX = 49, kFanBedW = 212;
constexpr double kDiscardBedX = 336, kDiscardBedW = 114;
constexpr double kBedY = 15, kBedH = 150;
// The cards-left number is written here: in the carved panel between the beds, where
// neither the fan nor the pile ever lies (the game places the number to match).
constexpr double kCounterX = (kFanBedX + kFanBedW + kDiscardBedX) / 2, kCounterY = 90;
constexpr double kCounterRx = 18, kCounterRy = 16;
constexpr double kRailY = 95;  // the left rail's carving

void tray_outline(cairo_t* c) { rounded_rect(c, 2, 2, kTrayW - 4, kTrayH - 3, 16); }

void oval(cairo_t* c, double cx, double cy, double rx, double ry) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, rx, ry);
    cairo_new_sub_path(c);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(c);
    cairo_restore(c);
}

}  // namespace

Canvas hud_deck_tray(const Context&, bool counter) {
    Canvas canvas(kTrayW, kTrayH);
    cairo_t* cr = canvas.cr();
    const Shape tray = tray_outline;
    soft_shadow(cr, tray, 0, 2, 3, black, 0.7);
    wood(cr, tray, 2, 2, kTrayW - 4, kTrayH - 3, kWalnut, false, 17);
    raised_bevel(cr, tray, 2.5);
    gold_line(cr, [](cairo_t* c) { rounded_rect(c, 4.5, 4.5, kTrayW - 9, kTrayH - 8, 14); }, 0, 0, kTrayW, kTrayH, 2.4);
    // A carved groove along the top rail.
    for (const double dy : {0.0, 1.0}) {
        cairo_move_to(cr, 22, 9.5 + dy);
        cairo_line_to(cr, kTrayW - 22, 9.5 + dy);
        set_colour(cr, dy == 0 ? black : hex(0xffe2b8), dy == 0 ? 0.45 : 0.18);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }

    card_bed(cr, kFanBedX, kBedY, kFanBedW, kBedH, 1);
    card_bed(cr, kDiscardBedX, kBedY, kDiscardBedW, kBedH, 2);

    // Between the beds: a carved panel with a gold medallion and curls.
    const double mid = (kFanBedX + kFanBedW + kDiscardBedX) / 2;
    const Shape panel = [=](cairo_t* c) { rounded_rect(c, mid - 24, 22, 48, 136, 12); };
    sunken_bevel(cr, panel, 2);
    for (const double s : {-1.0, 1.0}) {
        for (const double t : {-1.0, 1.0}) {
            // A lyre of curls above and below the medallion.
            gold_line(cr, [=](cairo_t* c) {
                cairo_move_to(c, mid + t * 3, 90 + s * 19);
                cairo_curve_to(c, mid + t * 14, 90 + s * 26, mid + t * 15, 90 + s * 40, mid + t * 9, 90 + s * 47);
                scroll_path(c, mid + t * 5, 90 + s * 43, 5.5, std::atan2(s * 4, t * 4), 0.95, -t * s);
            }, mid - 16, 30, 32, 120, 2);
        }
        leaf(cr, mid, 90 + s * 50, 12, 5.5, s > 0 ? kPi / 2 : -kPi / 2, gold, gold_dark, 0.95);
        stud(cr, mid, 90 + s * 68, 2.6);
    }
    if (!counter) {
        gold_fill(cr, [=](cairo_t* c) { circle(c, mid, 90, 17); }, mid - 17, 73, 34, 34, 2);
        circle(cr, mid, 90, 12.5);
        set_colour(cr, hex(0x5e4210), 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        const Glass emerald{hex(0xa8f0b8), hex(0x238c4c), hex(0x073018), hex(0x40c070), 0.95};
        glass_orb(cr, mid, 90, 10, emerald, 0, 0);
    }

    // The counter window in place of the medallion; the left end keeps its carving.
    if (counter) {
        const Shape bezel = [](cairo_t* c) { oval(c, kCounterX, kCounterY, kCounterRx + 4, kCounterRy + 4); };
        const Shape window = [](cairo_t* c) { oval(c, kCounterX, kCounterY, kCounterRx, kCounterRy); };
        gold_fill(cr, [&](cairo_t* c) {
            bezel(c);
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            window(c);
        }, kCounterX - 24, kCounterY - 21, 48, 42, 2);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        window(cr);
        const Pattern glass = linear(0, kCounterY - kCounterRy, 0, kCounterY + kCounterRy,
                                     {{0.0, hex(0x06040a)}, {0.6, hex(0x140c0a)}, {1.0, hex(0x2e1c10)}});
        cairo_set_source(cr, glass.get());
        cairo_fill(cr);
        inner_shadow(cr, window, 0, 3, 3, black, 0.9);
        cairo_save(cr);
        window(cr);
        cairo_clip(cr);
        const Pattern warm = radial(kCounterX, kCounterY + kCounterRy + 4, 2, 26,
                {{0.0, hex(0xd08a3a), 0.3}, {1.0, hex(0xd08a3a), 0.0}});
        cairo_set_source(cr, warm.get());
        cairo_paint(cr);
        cairo_restore(cr);
    }
    {
        // The rail's own carving: a sunk oval holding a four-leaf rosette.
        constexpr double kRailMid = 26;
        const Shape rosette = [](cairo_t* c) { oval(c, kRailMid, kRailY, 11, 16); };
        sunken_bevel(cr, rosette, 1.5);
        for (int i = 0; i < 4; ++i) {
            const double a = i * kPi / 2 - kPi / 2;
            leaf(cr, kRailMid + std::cos(a) * 2, kRailY + std::sin(a) * 2, i % 2 == 0 ? 12 : 8, 5.5, a,
                 hex(0x8a5a34), hex(0x2a160a), 0.8);
        }
        stud(cr, kRailMid, kRailY, 3);
    }
    stud(cr, 25, 26, 3);
    stud(cr, 25, 147, 3);
    stud(cr, kTrayW - 10, 26, 2.6);
    stud(cr, kTrayW - 10, 147, 2.6);
    return canvas;
}

// --- end-hand seal ---------------------------------------------------------------------

namespace {

constexpr int kSealSize = 110;
constexpr double kSealC = kSealSize / 2.0;

// Poured wax never sets quite round.
void seal_outline(cairo_t* c, double r) {
    for (int i = 0; i <= 120; ++i) {
        const double a = i * 2 * kPi / 120;
        const double rr = r + 1.4 * std::sin(5 * a + 0.7) + 0.9 * std::sin(9 * a + 2.1) + 0.5 * std::sin(14 * a);
        const double x = kSealC + std::cos(a) * rr, y = kSealC + std::sin(a) * rr;
        if (i == 0) {
            cairo_move_to(c, x, y);
        } else {
            cairo_line_to(c, x, y);
        }
    }
    cairo_close_path(c);
}

}  // namespace

Canvas hud_end_hand(const Context& ctx) {
    Canvas canvas(kSealSize, kSealSize);
    cairo_t* cr = canvas.cr();
    const Shape seal = [](cairo_t* c) { seal_outline(c, 41); };
    // The glow stays round and inside the picture; kept moderate, the game adds the picture over itself.
    const Pattern glow = radial(kSealC, kSealC, 36, kSealC - 1,
            {{0.0, gold_light, 0.9}, {0.35, gold, 0.45}, {1.0, gold, 0.0}});
    cairo_set_source(cr, glow.get());
    circle(cr, kSealC, kSealC, kSealC - 1);
    cairo_fill(cr);
    soft_shadow(cr, seal, 1, 3, 3, black, 0.65);
    cairo_new_path(cr);
    seal(cr);
    const Pattern wax = radial(kSealC - 12, kSealC - 14, 2, 56,
            {{0.0, hex(0xe2604c)}, {0.35, ember}, {0.8, ember_dark}, {1.0, hex(0x3e0a0a)}});
    cairo_set_source(cr, wax.get());
    cairo_fill(cr);
    raised_bevel(cr, seal, 3);
    // A gold wire round the wax gives the medallion its lit rim.
    gold_line(cr, [](cairo_t* c) { seal_outline(c, 40.2); }, 14, 14, 82, 82, 1.8);
    // The stamp's ring, pressed into the wax.
    const Shape ring = [](cairo_t* c) {
        circle(c, kSealC, kSealC, 35.5);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        circle(c, kSealC, kSealC, 32.5);
    };
    cairo_new_path(cr);
    ring(cr);
    set_colour(cr, hex(0x5a1010), 0.9);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    inner_shadow(cr, ring, 0, 1.2, 1, black, 0.8);
    inner_shadow(cr, ring, 0, -1, 1, hex(0xff9a80), 0.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The words, sized to sit inside the ring.
    double size = 21;
    const double widest = std::max(ink_box(ctx.typeface, size, "HAND").width, ink_box(ctx.typeface, size, "END").width);
    if (widest > 52) size *= 52 / widest;
    gold_words(cr, ctx.typeface, size, "END", kSealC, kSealC - 3, 2.4);
    gold_words(cr, ctx.typeface, size, "HAND", kSealC, kSealC + 18, 2.4);
    for (const double s : {-1.0, 1.0}) {
        leaf(cr, kSealC + s * 19, kSealC - 10, 9, 4, s > 0 ? -0.2 : kPi + 0.2, gold_light, gold_dark, 0.95);
    }
    // A gleam on the wax.
    cairo_save(cr);
    cairo_translate(cr, kSealC - 22, kSealC - 26);
    cairo_rotate(cr, -0.7);
    cairo_scale(cr, 1.0, 0.4);
    const Pattern shine = radial(0, 0, 0, 14, {{0.0, white, 0.45}, {1.0, white, 0.0}});
    cairo_set_source(cr, shine.get());
    circle(cr, 0, 0, 14);
    cairo_fill(cr);
    cairo_restore(cr);
    return canvas;
}

// --- combo marker ----------------------------------------------------------------------

namespace {

constexpr int kComboW = 124;
constexpr int kComboH = 164;
constexpr double kComboCardX = (kComboW - kCardWidth) / 2.0;   // the card it surrounds
constexpr double kComboCardY = (kComboH - kCardHeight) / 2.0;

}  // namespace

Canvas hud_end_combo(const Context& ctx) {
    Canvas canvas(kComboW, kComboH);
    cairo_t* cr = canvas.cr();
    const double x = kComboCardX - 2, y = kComboCardY - 2, w = kCardWidth + 4, h = kCardHeight + 4;
    const Shape frame = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, kCardRadius + 2); };
    auto ring = [&](double width) {
        return [=](cairo_t* c) {
            frame(c);
            cairo_set_line_width(c, width);
            cairo_stroke(c);
        };
    };
    // Glow on both sides of the frame.
    soft_shadow(cr, ring(8), 0, 0, 3, gold, 0.9);
    soft_shadow(cr, ring(4), 0, 0, 2, gold_light, 0.9);
    gold_line(cr, frame, x, y, w, h, 2.6);
    // Curls in the corners.
    const double corners[4][3] = {
        {x + 6, y + 6, 0}, {x + w - 6, y + 6, 1}, {x + 6, y + h - 6, 3}, {x + w - 6, y + h - 6, 2}};
    for (const auto& k : corners) {
        const double sx = k[2] == 0 || k[2] == 3 ? 1 : -1;
        const double sy = k[2] < 2 ? 1 : -1;
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, k[0] + sx * 16, k[1]);
            cairo_curve_to(c, k[0] + sx * 6, k[1], k[0], k[1] + sy * 4, k[0], k[1] + sy * 14);
            scroll_path(c, k[0] + sx * 6, k[1] + sy * 6, 4, sx > 0 ? kPi : 0, 0.9, sx * sy);
        }, x, y, w, h, 1.6);
    }

    // "COMBO" on a ribbon across the top.
    const double ry = kComboCardY + 26;
    const Shape ribbon = [=](cairo_t* c) {
        cairo_move_to(c, 4, ry - 11);
        cairo_line_to(c, kComboW - 4, ry - 11);
        cairo_line_to(c, kComboW - 10, ry);
        cairo_line_to(c, kComboW - 4, ry + 11);
        cairo_line_to(c, 4, ry + 11);
        cairo_line_to(c, 10, ry);
        cairo_close_path(c);
    };
    soft_shadow(cr, ribbon, 1, 3, 3, black, 0.7);
    cairo_new_path(cr);
    ribbon(cr);
    const Pattern cloth = linear(0, ry - 11, 0, ry + 11, {{0.0, hex(0xd4493a)}, {0.45, ember}, {1.0, ember_dark}});
    cairo_set_source(cr, cloth.get());
    cairo_fill(cr);
    raised_bevel(cr, ribbon, 1.5);
    gold_line(cr, [=](cairo_t* c) {
        cairo_move_to(c, 7, ry - 8.5);
        cairo_line_to(c, kComboW - 7, ry - 8.5);
        cairo_move_to(c, 7, ry + 8.5);
        cairo_line_to(c, kComboW - 7, ry + 8.5);
    }, 0, ry - 10, kComboW, 20, 1.1);
    double size = 19;
    const double word = ink_box(ctx.typeface, size, "COMBO").width;
    if (word > 84) size *= 84 / word;
    gold_words(cr, ctx.typeface, size, "COMBO", kComboW / 2.0, ry + 6.5, 2.2);

    // A glowing arrow pointing down into the deck, and the word under it.
    const double ax = kComboW / 2.0;
    const Shape arrow = [=](cairo_t* c) {
        cairo_move_to(c, ax - 7, 86);
        cairo_line_to(c, ax + 7, 86);
        cairo_line_to(c, ax + 7, 103);
        cairo_line_to(c, ax + 16, 103);
        cairo_line_to(c, ax, 121);
        cairo_line_to(c, ax - 16, 103);
        cairo_line_to(c, ax - 7, 103);
        cairo_close_path(c);
    };
    soft_shadow(cr, arrow, 0, 0, 5, gold, 0.95);
    soft_shadow(cr, [&](cairo_t* c) {
        arrow(c);
        cairo_set_line_width(c, 3);
        cairo_stroke_preserve(c);
    }, 0, 0, 1, hex(0x2b1a0b), 0.9);
    gold_fill(cr, arrow, ax - 16, 86, 32, 35, 0);
    const double click = ink_box(ctx.typeface, 16, "CLICK!").width;
    gold_words(cr, ctx.typeface, click > 60 ? 16 * 60 / click : 16, "CLICK!", ax, 140, 2.2);
    return canvas;
}

// --- pillars framing the level's end ----------------------------------------------------

namespace {

constexpr int kPillarW = 165;
constexpr int kPillarH = 780;
// The left pillar's (12, 6) is the screen's corner; the shaft's inner edge is at x 122.
constexpr double kShaftL = 2, kShaftR = 122;
constexpr double kShaftTop = 96, kShaftBottom = 684;

// A horizontal moulding: a rounded band of wood or gold from x0 to x1.
void band(cairo_t* cr, double x0, double x1, double y, double h, bool gilt, std::uint32_t seed) {
    const Shape s = [=](cairo_t* c) { rounded_rect(c, x0, y, x1 - x0, h, std::min(h / 2, 6.0)); };
    soft_shadow(cr, s, 2, 3, 3, black, 0.6);
    if (gilt) {
        // Rounded like a torus: a bright line along its crown.
        cairo_new_path(cr);
        s(cr);
        const Pattern metal = linear(0, y, 0, y + h,
                {{0.0, gold}, {0.3, hex(0xfff6d0)}, {0.5, gold_light}, {0.8, gold}, {1.0, gold_dark}});
        cairo_set_source(cr, metal.get());
        cairo_fill(cr);
        inner_shadow(cr, s, 0, -1.2, 1, hex(0x4a2f08), 0.8);
        cairo_new_path(cr);
        s(cr);
        set_colour(cr, hex(0x3a2507), 0.7);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    } else {
        wood(cr, s, x0, y, x1 - x0, h, kWalnut, false, seed);
        raised_bevel(cr, s, 2);
    }
}

// A row of small carved blocks under a moulding whose lower edge is at y.
void dentils(cairo_t* cr, double x0, double x1, double y) {
    for (double x = x0 + 3; x + 7 <= x1; x += 11) {
        const Shape block = [=](cairo_t* c) { rounded_rect(c, x, y, 7, 8, 1.5); };
        soft_shadow(cr, block, 1, 2, 1, black, 0.6);
        wood(cr, block, x, y, 7, 8, kWalnut, false, static_cast<std::uint32_t>(static_cast<std::int64_t>(x)));
        raised_bevel(cr, block, 1);
    }
}

// The left pillar, lit from the upper left; the right one is its mirror.
void pillar(cairo_t* cr) {
    constexpr double kShaftLength = kShaftBottom - kShaftTop + 20;
    const Shape shaft = [](cairo_t* c) {
        cairo_rectangle(c, kShaftL, kShaftTop - 10, kShaftR - kShaftL, kShaftLength);
    };
    soft_shadow(cr, shaft, 8, 0, 7, black, 0.7);
    wood(cr, shaft, kShaftL, kShaftTop - 10, kShaftR - kShaftL, kShaftBottom - kShaftTop + 20, kWalnut, true, 41);
    // Flutes: sunk channels, shaded across, rounded at their ends.
    for (const double fx : {34.0, 60.0, 86.0}) {
        const Shape flute = [=](cairo_t* c) { rounded_rect(c, fx - 7, kShaftTop + 40, 14, kShaftLength - 100, 7); };
        cairo_new_path(cr);
        flute(cr);
        const Pattern groove = linear(fx - 7, 0, fx + 7, 0,
                {{0.0, black, 0.55}, {0.45, black, 0.2}, {1.0, hex(0xffe2b8), 0.12}});
        cairo_set_source(cr, groove.get());
        cairo_fill(cr);
        inner_shadow(cr, flute, 1.5, 2, 2, black, 0.55);
    }
    // The inner edge: a gold bead and rim light.
    const Pattern rim = linear(kShaftR - 14, 0, kShaftR, 0, {{0.0, black, 0.0}, {0.6, black, 0.35}, {1.0, black, 0.6}});
    cairo_set_source(cr, rim.get());
    cairo_rectangle(cr, kShaftR - 14, kShaftTop - 10, 14, kShaftBottom - kShaftTop + 20);
    cairo_fill(cr);
    gold_rule(cr, kShaftR - 5, kShaftTop, kShaftR - 5, kShaftBottom, 3);
    gold_rule(cr, 14, kShaftTop, 14, kShaftBottom, 2);

    // A gold vine climbing between the flutes.
    gold_line(cr, [](cairo_t* c) {
        for (double y = kShaftBottom - 30; y >= kShaftTop + 30; y -= 4) {
            const double x = 60 + 26 * std::sin((y - kShaftTop) / 62.0);
            if (y >= kShaftBottom - 30) {
                cairo_move_to(c, x, y);
            } else {
                cairo_line_to(c, x, y);
            }
        }
    }, 30, 0, 60, kPillarH, 1.8);
    int n = 0;
    for (double y = kShaftBottom - 44; y >= kShaftTop + 36; y -= 19, ++n) {
        const double x = 60 + 26 * std::sin((y - kShaftTop) / 62.0);
        const double side = n % 2 == 0 ? 1 : -1;
        const bool big = n % 3 == 0;
        leaf(cr, x, y, big ? 14 : 11, big ? 6.5 : 5, -kPi / 2 + side, n % 2 == 0 ? gold : gold_light, gold_dark, 0.95);
    }
    for (const double end : {kShaftTop + 30.0, kShaftBottom - 30.0}) {
        const double x = 60 + 26 * std::sin((end - kShaftTop) / 62.0);
        const double turn = end < kPillarH / 2 ? 1 : -1;
        gold_line(cr, [=](cairo_t* c) { scroll_path(c, x + 6, end, 6, kPi, 1.0, turn); }, x - 6, end - 8, 16, 16, 1.6);
    }

    // Gold bands, and a jewelled medallion at the middle.
    band(cr, kShaftL - 4, kShaftR + 4, 246, 12, true, 0);
    band(cr, kShaftL - 4, kShaftR + 4, 534, 12, true, 0);
    for (const double y : {252.0, 540.0}) {
        for (const double x : {30.0, 62.0, 94.0}) stud(cr, x, y, 2.4);
    }
    const double my = 392;
    gold_fill(cr, [=](cairo_t* c) { circle(c, 62, my, 34); }, 28, my - 34, 68, 68, 4);
    cairo_new_path(cr);
    circle(cr, 62, my, 27);
    const Pattern well = radial(58, my - 4, 2, 30, {{0.0, hex(0x4a2c18)}, {1.0, hex(0x1a0c05)}});
    cairo_set_source(cr, well.get());
    cairo_fill(cr);
    inner_shadow(cr, [=](cairo_t* c) { circle(c, 62, my, 27); }, 1, 2.5, 3, black, 0.8);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        leaf(cr, 62 + std::cos(a) * 9, my + std::sin(a) * 9, 13, 5.5, a, gold, gold_dark, 0.95);
    }
    const Glass emerald{hex(0xa8f0b8), hex(0x238c4c), hex(0x073018), hex(0x40c070), 0.95};
    glass_orb(cr, 62, my, 9, emerald, 0, 0);

    // Capital: slab, ovolo and necking, with a gold volute at the inner corner.
    band(cr, kShaftL - 6, kShaftR + 14, 70, 26, false, 43);
    gold_rule(cr, 2, 88.5, kShaftR + 10, 88.5, 2);
    band(cr, kShaftL - 10, kShaftR + 26, 30, 40, false, 44);
    band(cr, kShaftL - 12, kShaftR + 34, 0, 32, false, 45);
    gold_rule(cr, 2, 27, kShaftR + 28, 27, 2.4);
    gold_rule(cr, 2, 64, kShaftR + 20, 64, 1.8);
    dentils(cr, kShaftL - 6, kShaftR + 12, 96);
    gold_line(cr, [](cairo_t* c) { scroll_path(c, kShaftR + 14, 50, 17, -kPi / 2, 1.35, 1); }, kShaftR - 4, 32, 36, 36,
              3.2);
    stud(cr, kShaftR + 14, 50, 3.2);
    for (const double x : {26.0, 58.0, 90.0}) stud(cr, x, 49, 3);

    // Base: torus and plinth.
    band(cr, kShaftL - 6, kShaftR + 14, kShaftBottom, 22, true, 0);
    band(cr, kShaftL - 10, kShaftR + 26, kShaftBottom + 22, 34, false, 46);
    band(cr, kShaftL - 12, kShaftR + 34, kShaftBottom + 56, kPillarH - kShaftBottom - 56, false, 47);
    gold_rule(cr, 2, kShaftBottom + 62, kShaftR + 28, kShaftBottom + 62, 2.4);
    gold_line(cr, [](cairo_t* c) { scroll_path(c, kShaftR + 14, kShaftBottom + 39, 14, kPi / 2, 1.35, -1); },
              kShaftR - 2, 700, 32, 32, 2.6);
    for (const double x : {26.0, 58.0, 90.0}) stud(cr, x, kShaftBottom + 39, 3);
}

}  // namespace

Canvas hud_pillar(const Context&, bool right) {
    Canvas canvas(kPillarW, kPillarH);
    cairo_t* cr = canvas.cr();
    if (right) {
        cairo_translate(cr, kPillarW, 0);
        cairo_scale(cr, -1, 1);
    }
    pillar(cr);
    return canvas;
}

// --- undo tab and buttons --------------------------------------------------------------

namespace {

constexpr int kTabW = 260;
constexpr int kTabH = 64;
constexpr double kTabTop = 8, kTabBottom = 54;
constexpr double kTabEnd = 244;  // stops short of the deck tray when slid fully out

void tab_outline(cairo_t* c, double inset) {
    const double r = (kTabBottom - kTabTop) / 2 - inset;
    const double cy = (kTabTop + kTabBottom) / 2;
    cairo_move_to(c, -20, kTabTop + inset);
    cairo_line_to(c, kTabEnd - r - inset, kTabTop + inset);
    cairo_arc(c, kTabEnd - r - inset, cy, r, -kPi / 2, kPi / 2);
    cairo_line_to(c, -20, kTabBottom - inset);
    cairo_close_path(c);
}

constexpr int kUndoW = 130;
constexpr int kUndoH = 48;
constexpr double kUndoIconX = 26, kUndoIconY = 23;  // the caption goes right of x 48

constexpr int kMenuW = 120;
constexpr int kMenuH = 52;
constexpr double kMenuTop = 9, kMenuBottom = 44;  // the board; the chains rise above it

}  // namespace

Canvas hud_undo_tab(const Context&) {
    Canvas canvas(kTabW, kTabH);
    cairo_t* cr = canvas.cr();
    const Shape tab = [](cairo_t* c) { tab_outline(c, 0); };
    soft_shadow(cr, tab, 1, 3, 3, black, 0.7);
    wood(cr, tab, 0, kTabTop, kTabW, kTabBottom - kTabTop, kWalnut, false, 51);
    raised_bevel(cr, tab, 2.5);
    // Trim only on the half that shows: gold bead round the right end, fading into the wood.
    cairo_save(cr);
    const Pattern fade = linear(110, 0, 170, 0, {{0.0, black, 0.0}, {1.0, black, 1.0}});
    cairo_push_group(cr);
    gold_line(cr, [](cairo_t* c) {
        const double r = (kTabBottom - kTabTop) / 2 - 4;
        const double cy = (kTabTop + kTabBottom) / 2;
        cairo_move_to(c, 100, kTabTop + 4);
        cairo_line_to(c, kTabEnd - 4 - r, kTabTop + 4);
        cairo_arc(c, kTabEnd - 4 - r, cy, r, -kPi / 2, kPi / 2);
        cairo_line_to(c, 100, kTabBottom - 4);
    }, 100, kTabTop, kTabW - 100, kTabBottom - kTabTop, 2.2);
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, fade.get());
    cairo_restore(cr);
    stud(cr, kTabEnd - 12, (kTabTop + kTabBottom) / 2, 3.2);
    return canvas;
}

Canvas hud_undo_button(const Context&, bool off) {
    Canvas canvas(kUndoW, kUndoH);
    cairo_t* cr = canvas.cr();
    const Shape plate = [](cairo_t* c) { rounded_rect(c, 6, 5, kUndoW - 12, kUndoH - 12, 13); };
    soft_shadow(cr, plate, 0, 2, 2, black, 0.6);
    parchment_fill(cr, plate, 6, 5, kUndoW - 12, kUndoH - 12, 61, 0.05);
    raised_bevel(cr, plate, 1.5);
    gold_line(cr, [](cairo_t* c) { rounded_rect(c, 7.2, 6.2, kUndoW - 14.4, kUndoH - 14.4, 12); }, 6, 5, kUndoW - 12,
              kUndoH - 12, 2.2);
    // The icon: a gold back-arrow on a dark wooden roundel.
    const Shape roundel = [](cairo_t* c) { circle(c, kUndoIconX, kUndoIconY, 15); };
    const Shape collar = [](cairo_t* c) { circle(c, kUndoIconX, kUndoIconY, 17); };
    gold_fill(cr, collar, kUndoIconX - 17, kUndoIconY - 17, 34, 34, 1.5);
    wood(cr, roundel, kUndoIconX - 15, kUndoIconY - 15, 30, 30, kEbony, false, 62);
    inner_shadow(cr, roundel, 0, 2, 2, black, 0.8);
    // A hooked shaft, its head pointing back to the left.
    const double cx = kUndoIconX + 1, cy = kUndoIconY;
    gold_line(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx - 4, cy - 5);
        cairo_line_to(c, cx + 1, cy - 5);
        cairo_arc(c, cx + 1, cy + 1, 6, -kPi / 2, kPi / 2);
        cairo_line_to(c, cx - 5, cy + 7);
    }, cx - 8, cy - 8, 16, 16, 3.4);
    gold_fill(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx - 11.5, cy - 5);
        cairo_line_to(c, cx - 3, cy - 11.5);
        cairo_line_to(c, cx - 3, cy + 1.5);
        cairo_close_path(c);
    }, cx - 12, cy - 12, 10, 14, 1);
    if (off) grey_out(canvas, 0.72);
    return canvas;
}

// The hint button: a round ebony boss in a gold collar, a lantern's spark lit inside it.
// It stands over the undo tab's left end, clear of the deck tray.
Canvas hud_hint_button(const Context&) {
    constexpr int kSize = 60;
    constexpr double c = kSize / 2.0, kCollar = 25, kBoss = 21.5;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    const Shape collar = [=](cairo_t* k) { circle(k, c, c, kCollar); };
    const Shape boss = [=](cairo_t* k) { circle(k, c, c, kBoss); };
    soft_shadow(cr, collar, 1, 3, 3, black, 0.7);
    gold_fill(cr, collar, c - kCollar, c - kCollar, 2 * kCollar, 2 * kCollar, 1.8);
    wood(cr, boss, c - kBoss, c - kBoss, 2 * kBoss, 2 * kBoss, kEbony, false, 63);
    inner_shadow(cr, boss, 0, 2, 3, black, 0.85);
    // Warm light pooled round the spark, as if the boss were a lantern's window.
    cairo_save(cr);
    boss(cr);
    cairo_clip(cr);
    const Pattern pool = radial(c, c - 1, 0, kBoss, {{0.0, gold_light, 0.55}, {0.45, gold, 0.22}, {1.0, gold_dark, 0.0}});
    cairo_set_source(cr, pool.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // The spark: a four-pointed star with shorter rays between its points.
    const auto star = [=](cairo_t* k, double longRay, double shortRay, double waist) {
        for (int i = 0; i < 8; ++i) {
            const double a = -kPi / 2 + i * kPi / 4;
            const double r = i % 2 == 0 ? longRay : shortRay;
            const double b = a + kPi / 8;
            if (i == 0) cairo_move_to(k, c + r * std::cos(a), c + r * std::sin(a));
            else cairo_line_to(k, c + r * std::cos(a), c + r * std::sin(a));
            cairo_line_to(k, c + waist * std::cos(b), c + waist * std::sin(b));
        }
        cairo_close_path(k);
    };
    soft_shadow(cr, [=](cairo_t* k) { star(k, 15, 8, 3.6); }, 0, 1.5, 1.5, black, 0.6);
    gold_fill(cr, [=](cairo_t* k) { star(k, 15, 8, 3.6); }, c - 15, c - 15, 30, 30, 1.2);
    // A bright heart where the light comes from.
    const Pattern heart = radial(c - 1, c - 1.5, 0, 5, {{0.0, white, 0.95}, {0.6, gold_light, 0.6}, {1.0, gold_light, 0.0}});
    cairo_set_source(cr, heart.get());
    circle(cr, c, c, 5);
    cairo_fill(cr);
    raised_bevel(cr, collar, 1.5);
    return canvas;
}

Canvas hud_menu_tab(const Context&) {
    // It hangs on two short chains just under the stage plaque; the caption is centred.
    Canvas canvas(kMenuW, kMenuH);
    cairo_t* cr = canvas.cr();
    const Shape board = [](cairo_t* c) { rounded_rect(c, 6, kMenuTop, kMenuW - 12, kMenuBottom - kMenuTop, 11); };
    const Shape sheet = [](cairo_t* c) {
        rounded_rect(c, 12, kMenuTop + 6, kMenuW - 24, kMenuBottom - kMenuTop - 12, 6);
    };
    for (const double x : {24.0, kMenuW - 24.0}) {
        // Two links: an upright ring, then one seen edge on.
        soft_shadow(cr, [=](cairo_t* c) { rounded_rect(c, x - 2.5, -2, 5, kMenuTop + 4, 2.5); }, 1, 1.5, 1, black, 0.6);
        gold_line(cr, [=](cairo_t* c) { oval(c, x, 2, 2.6, 4.2); }, x - 3, -2, 6, 8, 1.4);
        gold_rule(cr, x, 6, x, kMenuTop + 3, 1.8);
    }
    soft_shadow(cr, board, 0, 2, 2, black, 0.65);
    wood(cr, board, 6, kMenuTop, kMenuW - 12, kMenuBottom - kMenuTop, kEbony, false, 71);
    raised_bevel(cr, board, 1.5);
    gold_line(cr, [](cairo_t* c) {
        rounded_rect(c, 7.2, kMenuTop + 1.2, kMenuW - 14.4, kMenuBottom - kMenuTop - 2.4, 10);
    }, 6, kMenuTop, kMenuW - 12, kMenuBottom - kMenuTop, 2);
    soft_shadow(cr, sheet, 0, 1, 1, black, 0.7);
    parchment_fill(cr, sheet, 12, kMenuTop + 6, kMenuW - 24, kMenuBottom - kMenuTop - 12, 72, 0.05);
    gold_line(cr, [](cairo_t* c) {
        rounded_rect(c, 11.6, kMenuTop + 5.6, kMenuW - 23.2, kMenuBottom - kMenuTop - 11.2, 6.5);
    }, 6, kMenuTop, kMenuW - 12, kMenuBottom - kMenuTop, 0.9);
    stud(cr, 24, kMenuTop + 3, 2.2);
    stud(cr, kMenuW - 24, kMenuTop + 3, 2.2);
    return canvas;
}

}  // namespace gfxgen
