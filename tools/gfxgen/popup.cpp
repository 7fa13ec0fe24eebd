// The pop-ups: a parchment scroll between two paper rolls on wooden spindles, drawn centred
// on the screen at (512, 384). The larger one carries messages (the buy pop-up writes from
// y 250 to 560 and shows a card at (512, 364)); the smaller one asks questions. Their
// yes and no buttons are caption plates in the options panel's family.
#include "dice.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gfxgen {

using namespace palette;
using namespace hud;

namespace {

constexpr double kPi = std::numbers::pi;

// The rolls' radius, how far the sheet stays inside the picture's sides, and the spindles'
// reach past the rolls.
constexpr double kRollR = 17;
constexpr double kSheetInset = 48;
constexpr double kSpindle = 14;

constexpr Rgb kInk = hex(0x3a2412);

// A rolled end of the sheet lying across the picture at y: a paper cylinder with its
// spiral showing at each end, the spindle and its gold knobs beyond.
void roll(cairo_t* cr, double w, double y, std::uint32_t seed) {
    const double x0 = kSheetInset - 8, x1 = w - kSheetInset + 8;
    const Shape body = [=](cairo_t* c) { rounded_rect(c, x0, y - kRollR, x1 - x0, 2 * kRollR, 4); };
    // The spindle runs right through; its ends show first.
    for (const double s : {-1.0, 1.0}) {
        const double ex = s < 0 ? x0 : x1;
        const double sx = s < 0 ? ex - kSpindle : ex;
        const Shape rod = [=](cairo_t* c) { rounded_rect(c, sx - 2, y - 7, kSpindle + 4, 14, 3); };
        soft_shadow(cr, rod, 1, 3, 3, black, 0.6);
        cairo_new_path(cr);
        rod(cr);
        const Pattern turned = linear(0, y - 7, 0, y + 7,
                                      {{0.0, kWalnut.light}, {0.35, kWalnut.mid}, {1.0, kWalnut.deep}});
        cairo_set_source(cr, turned.get());
        cairo_fill(cr);
        // A gold collar, then a turned knob with a gold cap.
        const double kx = s < 0 ? ex - kSpindle : ex + kSpindle;
        gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, kx - 3.5, y - 10, 7, 20, 2.5); }, kx - 3.5, y - 10, 7, 20, 1);
        const double bx = kx + s * 10;
        soft_shadow(cr, [=](cairo_t* c) { circle(c, bx, y, 10); }, 1, 3, 3, black, 0.6);
        circle(cr, bx, y, 10);
        const Pattern dome = radial(bx - 3.5, y - 4, 0, 13,
                                    {{0.0, hex(0xfffbe6)}, {0.3, gold_light}, {0.65, gold}, {1.0, gold_dark}});
        cairo_set_source(cr, dome.get());
        cairo_fill(cr);
        circle(cr, bx, y, 9.6);
        set_colour(cr, hex(0x4a2f08), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        circle(cr, bx, y, 6);
        set_colour(cr, hex(0x8e671d), 0.5);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        stud(cr, bx + s * 10, y, 3.2);
    }
    soft_shadow(cr, body, 1, 5, 5, black, 0.6);
    parchment_fill(cr, body, x0, y - kRollR, x1 - x0, 2 * kRollR, seed, 0.05);
    // Round it: light along the upper third, dark underneath.
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    const Pattern shade = linear(0, y - kRollR, 0, y + kRollR,
                                 {{0.0, hex(0x5a3d1c), 0.5}, {0.25, white, 0.4}, {0.45, white, 0.08}, {0.75, hex(0x5a3d1c), 0.35},
                                  {1.0, hex(0x3a2208), 0.8}});
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    // Faint lines where the turns of the roll lie on each other.
    Dice dice(seed, 5);
    for (int i = 0; i < 3; ++i) {
        const double ly = y - kRollR * 0.6 + i * kRollR * 0.55 + dice(-1, 1);
        cairo_move_to(cr, x0 + 6, ly);
        cairo_line_to(cr, x1 - 6, ly + dice(-0.6, 0.6));
        set_colour(cr, hex(0x6a4a24), 0.18);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The spiral at each end.
    for (const double s : {-1.0, 1.0}) {
        const double ex = s < 0 ? x0 + 4 : x1 - 4;
        cairo_save(cr);
        cairo_translate(cr, ex, y);
        cairo_scale(cr, 0.32, 1);
        circle(cr, 0, 0, kRollR - 0.5);
        cairo_restore(cr);
        const Pattern end = linear(0, y - kRollR, 0, y + kRollR, {{0.0, hex(0xf0e0bc)}, {1.0, hex(0xa8885a)}});
        cairo_set_source(cr, end.get());
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, ex, y);
        cairo_scale(cr, 0.32, 1);
        scroll_path(cr, 0, 0, kRollR - 2, s < 0 ? kPi : 0, 2.2, 1);
        cairo_restore(cr);
        set_colour(cr, hex(0x6a4a24), 0.7);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    gold_rule(cr, x0 + 10, y - kRollR + 4, x0 + 10, y + kRollR - 4, 1.4);
    gold_rule(cr, x1 - 10, y - kRollR + 4, x1 - 10, y + kRollR - 4, 1.4);
}

// A small ink curl in a corner of the sheet, its legs toward (sx, sy).
void ink_corner(cairo_t* cr, double x, double y, double sx, double sy) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x + sx * 40, y);
    cairo_line_to(cr, x + sx * 8, y);
    cairo_curve_to(cr, x + sx * 2, y, x, y + sy * 2, x, y + sy * 8);
    cairo_line_to(cr, x, y + sy * 40);
    set_colour(cr, kInk, 0.4);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    scroll_path(cr, x + sx * 10, y + sy * 10, 5, sx > 0 ? (sy > 0 ? kPi : kPi) : 0, 0.9, sx * sy);
    set_colour(cr, kInk, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    leaf(cr, x + sx * 44, y, 9, 3.5, sx > 0 ? 0.0 : kPi, gold, gold_dark, 0.85);
    leaf(cr, x, y + sy * 44, 9, 3.5, sy > 0 ? kPi / 2 : -kPi / 2, gold, gold_dark, 0.85);
}

Canvas scroll(int w, int h, std::uint32_t seed) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const double top = kRollR + 8, bottom = h - kRollR - 8;
    const double x = kSheetInset, sw = w - 2 * kSheetInset;
    // The sheet sways a little at its sides, as parchment does.
    const Shape sheet = [=](cairo_t* c) {
        cairo_move_to(c, x, top);
        cairo_line_to(c, x + sw, top);
        cairo_curve_to(c, x + sw - 3, top + (bottom - top) * 0.35, x + sw + 3, top + (bottom - top) * 0.65, x + sw, bottom);
        cairo_line_to(c, x, bottom);
        cairo_curve_to(c, x - 3, top + (bottom - top) * 0.65, x + 3, top + (bottom - top) * 0.35, x, top);
        cairo_close_path(c);
    };
    soft_shadow(cr, sheet, 4, 8, 10, black, 0.7);
    parchment_fill(cr, sheet, x, top, sw, bottom - top, seed, 0.08);
    cairo_save(cr);
    sheet(cr);
    cairo_clip(cr);
    // Lamplight from the upper left; the sheet darkens as it curves into the rolls.
    const Pattern light = radial(x + sw * 0.35, top + (bottom - top) * 0.3, 20, std::max(sw, bottom - top) * 0.8,
                                 {{0.0, hex(0xfff6dc), 0.4}, {1.0, hex(0xfff6dc), 0.0}});
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
    const Pattern curl = linear(0, top, 0, bottom, {{0.0, hex(0x5a3d1c), 0.45}, {0.07, hex(0x5a3d1c), 0.0},
                                                    {0.93, hex(0x5a3d1c), 0.0}, {1.0, hex(0x5a3d1c), 0.5}});
    cairo_set_source(cr, curl.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // A ruled border in faded ink, gold leaves at its corners.
    const double bx = x + 16, by = top + 18, bw = sw - 32, bh = bottom - top - 36;
    ink_corner(cr, bx, by, 1, 1);
    ink_corner(cr, bx + bw, by, -1, 1);
    ink_corner(cr, bx, by + bh, 1, -1);
    ink_corner(cr, bx + bw, by + bh, -1, -1);
    roll(cr, w, kRollR + 6, seed + 1);
    roll(cr, w, h - kRollR - 8, seed + 2);
    return canvas;
}

// A 136 x 48 caption plate with its roundel at the left: yes (green, a check) or no (a cross).
constexpr int kAnswerW = 136;
constexpr int kAnswerH = 48;
constexpr double kAnswerIconX = 26, kAnswerIconY = 23;  // the caption is centred right of x 44

void cross_icon(cairo_t* cr, double cx, double cy) {
    // One outline for the whole cross, so no seams show where its bars meet.
    const Shape cross = [=](cairo_t* c) {
        constexpr double a = 8, t = 2.1;
        const double pts[12][2] = {{-t, -a}, {t, -a}, {t, -t}, {a, -t}, {a, t},  {t, t},
                                   {t, a},   {-t, a}, {-t, t}, {-a, t}, {-a, -t}, {-t, -t}};
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_rotate(c, kPi / 4);
        for (const auto& p : pts) cairo_line_to(c, p[0], p[1]);
        cairo_close_path(c);
        cairo_restore(c);
    };
    gold_fill(cr, cross, cx - 7, cy - 7, 14, 14, 1.2);
}

}  // namespace

// question: the smaller scroll that asks, else the message scroll.
Canvas popup_scroll(const Context&, bool question) {
    return question ? scroll(460, 420, 961) : scroll(500, 440, 965);
}

Canvas popup_button(const Context&, bool yes) {
    Canvas canvas(kAnswerW, kAnswerH);
    cairo_t* cr = canvas.cr();
    tan_plate(cr, kAnswerW, kAnswerH, yes ? 971 : 972);
    roundel(cr, kAnswerIconX, kAnswerIconY, 14, yes, yes ? 973 : 974, 2.2);
    if (yes) {
        check_icon(cr, kAnswerIconX, kAnswerIconY);
    } else {
        cross_icon(cr, kAnswerIconX, kAnswerIconY);
    }
    return canvas;
}

}  // namespace gfxgen
