// The options panel, drawn over the title or the card table: the carved board with the
// volume grooves and switch rows painted in, the filled volume bar the game cuts to the
// volume, the minus and plus buttons, the switch states, the caption plates and the
// walnut button that closes the panel. The game tests fixed screen areas (the bars' drag
// areas, the switch rows), so the board is laid out in screen coordinates and moved into
// the picture; the board and plates come from boards.cpp so the panel matches the level's
// end and the title.
#include "dice.h"
#include "recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gfxgen {

using namespace palette;
using namespace hud;

namespace {

constexpr double kPi = std::numbers::pi;

// The board picture covers screen x 192..832, y 96..746 (the GUI centres it on (512, 421)).
constexpr int kPanelW = 640;
constexpr int kPanelH = 650;
constexpr double kLeft = 512 - kPanelW / 2.0;
constexpr double kTop = 96;
double px(double screen_x) { return screen_x - kLeft; }
double py(double screen_y) { return screen_y - kTop; }

// The volume bars: the game draws the fill (kBarW x kBarH) with its top left here.
constexpr int kBarW = 269;
constexpr int kBarH = 16;
constexpr double kBarX = 404;
constexpr double kMusicBarY = 292;
constexpr double kEffectsBarY = 381;

// The switch rows the game toggles on a click: x 415..630, each row's y span.
constexpr double kRowX0 = 415, kRowX1 = 630;
constexpr std::array<std::array<double, 2>, 4> kRows{{{430, 467}, {470, 507}, {510, 547}, {550, 587}}};

constexpr Rgb kInk = hex(0x3a2412);

// The fill's outline: a pill with round ends.
void pill(cairo_t* cr, double x, double y, double w, double h) { rounded_rect(cr, x, y, w, h, h / 2); }

// The empty channel a volume bar fills: dark glass sunk in a gold collar, the same pill as
// the fill so the fill sits in it exactly. x, y: the fill's top left in picture points.
void groove(cairo_t* cr, double x, double y) {
    const double w = kBarW, h = kBarH;
    const Shape collar = [=](cairo_t* c) { pill(c, x - 4, y - 4, w + 8, h + 8); };
    const Shape channel = [=](cairo_t* c) { pill(c, x, y, w, h); };
    soft_shadow(cr, collar, 0, 1.5, 2, black, 0.45);
    gold_fill(cr, [=](cairo_t* c) {
        pill(c, x - 4, y - 4, w + 8, h + 8);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        pill(c, x, y, w, h);
    }, x - 4, y - 4, w + 8, h + 8, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    channel(cr);
    const Pattern glass = linear(0, y, 0, y + h, {{0.0, hex(0x120a05)}, {0.55, hex(0x2a1a0e)}, {1.0, hex(0x3c2a18)}});
    cairo_set_source(cr, glass.get());
    cairo_fill(cr);
    inner_shadow(cr, channel, 0, 2.5, 3, black, 0.9);
    // A faint reflection along the glass, where the fill's own highlight will run.
    cairo_save(cr);
    channel(cr);
    cairo_clip(cr);
    cairo_move_to(cr, x + 8, y + h * 0.62);
    cairo_line_to(cr, x + w - 8, y + h * 0.62);
    set_colour(cr, hex(0xffe2b8), 0.08);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Ink ticks under the collar at every quarter, longer at the ends and the middle.
    for (int i = 0; i <= 4; ++i) {
        const double tx = x + 4 + (w - 8) * i / 4.0;
        const double len = i % 2 == 0 ? 5 : 3;
        cairo_move_to(cr, tx + 0.5, y + h + 7);
        cairo_line_to(cr, tx + 0.5, y + h + 7 + len);
        set_colour(cr, kInk, 0.45);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// A row the game toggles on a click: a faint ledger band the width of its mouse area.
void switch_row(cairo_t* cr, double y0, double y1) {
    const double x = px(kRowX0), y = py(y0) + 2, w = kRowX1 - kRowX0, h = y1 - y0 - 4;
    const Shape band = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, 8); };
    cairo_new_path(cr);
    band(cr);
    set_colour(cr, card_edge, 0.13);
    cairo_fill(cr);
    inner_shadow(cr, band, 0, 1.5, 1, hex(0x5a3d1c), 0.35);
    inner_shadow(cr, band, 0, -1, 1, white, 0.4);
}

// A small ebony roundel with a gold emblem at the left of each volume groove.
enum class Badge { Note, Bell };

void badge(cairo_t* cr, Badge which, double cx, double cy) {
    roundel(cr, cx, cy, 16, false, which == Badge::Note ? 301 : 302, 2.4);
    if (which == Badge::Note) {
        // Two beamed quavers.
        const Shape notes = [=](cairo_t* c) {
            for (const double hx : {cx - 6.5, cx + 4.5}) {
                const double hy = hx < cx ? cy + 6 : cy + 4;
                cairo_save(c);
                cairo_translate(c, hx, hy);
                cairo_rotate(c, -0.35);
                cairo_scale(c, 3.8, 2.8);
                circle(c, 0, 0, 1);
                cairo_restore(c);
                cairo_rectangle(c, hx + 2.3, hy - 13, 1.8, 13);
            }
            cairo_move_to(c, cx - 4.2, cy - 7);
            cairo_line_to(c, cx + 6.8, cy - 9);
            cairo_line_to(c, cx + 6.8, cy - 5.4);
            cairo_line_to(c, cx - 4.2, cy - 3.4);
            cairo_close_path(c);
        };
        gold_fill(cr, notes, cx - 11, cy - 10, 20, 20, 1.2);
    } else {
        // A hand bell with its clapper.
        const Shape bell = [=](cairo_t* c) {
            cairo_move_to(c, cx - 9, cy + 6);
            cairo_curve_to(c, cx - 6, cy + 4, cx - 7, cy - 8, cx, cy - 8);
            cairo_curve_to(c, cx + 7, cy - 8, cx + 6, cy + 4, cx + 9, cy + 6);
            cairo_close_path(c);
            circle(c, cx, cy - 10, 2);
            circle(c, cx, cy + 8.5, 2.4);
        };
        gold_fill(cr, bell, cx - 9, cy - 12, 18, 22, 1.2);
        // Two strokes of sound either side.
        for (const double s : {-1.0, 1.0}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy - 1, 12.5, s > 0 ? -0.6 : kPi - 0.35, s > 0 ? 0.35 : kPi + 0.6);
            set_colour(cr, gold_light, 0.75);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
}

enum class Icon { Check, Restart, Tower, Quill, Medal };

void icon(cairo_t* cr, Icon which, double cx, double cy) {
    switch (which) {
    case Icon::Check: check_icon(cr, cx, cy); break;
    case Icon::Restart: {
        // An arrow chasing its tail round three quarters of a circle.
        const double r = 7.5;
        const double a0 = -kPi * 0.35, a1 = kPi * 1.25;
        const Shape ring = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, cx, cy + 1, r + 1.7, a0, a1);
            cairo_arc_negative(c, cx, cy + 1, r - 1.7, a1, a0);
            cairo_close_path(c);
            // The head at the start of the ring, pointing back along it.
            const double hx = cx + std::cos(a0) * r, hy = cy + 1 + std::sin(a0) * r;
            const double tx = -std::sin(a0), ty = std::cos(a0);  // along the ring
            const double nx = std::cos(a0), ny = std::sin(a0);   // outward
            cairo_move_to(c, hx + nx * 5.2, hy + ny * 5.2);
            cairo_line_to(c, hx - tx * 6.5, hy - ty * 6.5);
            cairo_line_to(c, hx - nx * 5.2, hy - ny * 5.2);
            cairo_close_path(c);
        };
        gold_fill(cr, ring, cx - 10, cy - 9, 20, 20, 1.5);
        break;
    }
    case Icon::Tower: {
        // A castle tower with battlements and a dark arched door: back to the title.
        const Shape tower = [=](cairo_t* c) {
            cairo_move_to(c, cx - 7, cy + 10);
            cairo_line_to(c, cx - 6, cy - 4);
            cairo_line_to(c, cx - 8, cy - 4);
            cairo_line_to(c, cx - 8, cy - 10);
            for (int i = 0; i < 3; ++i) {
                const double x = cx - 8 + i * 6;
                cairo_line_to(c, x + 3.2, cy - 10);
                cairo_line_to(c, x + 3.2, cy - 7.5);
                cairo_line_to(c, x + 6, cy - 7.5);
                if (i < 2) cairo_line_to(c, x + 6, cy - 10);
            }
            cairo_line_to(c, cx + 10, cy - 7.5);
            cairo_line_to(c, cx + 10, cy - 4);
            cairo_line_to(c, cx + 8, cy - 4);
            cairo_line_to(c, cx + 9, cy + 10);
            cairo_close_path(c);
        };
        gold_fill(cr, tower, cx - 8, cy - 10, 18, 20, 1.5);
        cairo_move_to(cr, cx - 2.6, cy + 10);
        cairo_line_to(cr, cx - 2.6, cy + 4);
        cairo_arc(cr, cx + 0.5, cy + 4, 3.1, kPi, 2 * kPi);
        cairo_line_to(cr, cx + 3.6, cy + 10);
        cairo_close_path(cr);
        set_colour(cr, hex(0x2a1806), 0.85);
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 0.2, cy - 3.5, 1.6, 3.2);
        set_colour(cr, hex(0x2a1806), 0.7);
        cairo_fill(cr);
        break;
    }
    case Icon::Quill: quill_icon(cr, cx, cy); break;
    case Icon::Medal: medal_icon(cr, cx, cy); break;
    }
}

// Caption plates, the title's family: the icon on a roundel at the left.
constexpr int kPlateW = 176;
constexpr int kPlateH = 50;
constexpr double kPlateIconX = 28, kPlateIconY = 24;  // the caption is centred between x 46 and 166

// The walnut button that closes the panel: a green roundel with a check at its right.
constexpr int kOkW = 192;
constexpr int kOkH = 62;
constexpr double kOkIconX = 162, kOkIconY = 30;  // the caption is centred left of x 140

// The switch states: a parchment box in a gold frame, empty or checked.
constexpr int kTickSize = 36;

}  // namespace

Canvas options_panel(const Context&) {
    Canvas canvas(kPanelW, kPanelH);
    cairo_t* cr = canvas.cr();
    board(cr, kPanelW, kPanelH, 311);
    const double sheet_x = kBoardMargin + kBoardFrame, sheet_w = kPanelW - 2 * (kBoardMargin + kBoardFrame);
    // Lamplight pooled under the title, so the ink reads crisply.
    wash(cr, px(512), py(176), 190, 46, 0.45);
    // The title's underline (the title is written above it at screen y 156).
    divider(cr, px(512), py(210), 150);

    // The sound section in a recess: an emblem at the left of each groove, the minus and
    // plus buttons at its ends, the labels above.
    inset(cr, px(262), py(238), 500, 178, 312, false);
    groove(cr, px(kBarX), py(kMusicBarY));
    groove(cr, px(kBarX), py(kEffectsBarY));
    badge(cr, Badge::Note, px(312), py(kMusicBarY + kBarH / 2.0));
    badge(cr, Badge::Bell, px(312), py(kEffectsBarY + kBarH / 2.0));

    // The switches, flanked by laurel seals.
    for (const auto& row : kRows) switch_row(cr, row[0], row[1]);
    for (const double sx : {328.0, 712.0}) {
        cairo_save(cr);
        cairo_translate(cr, px(sx), py(508));
        cairo_scale(cr, 0.68, 0.68);
        laurel_seal(cr, 0, 0);
        cairo_restore(cr);
    }
    // A faint ink rule between the switches and the buttons.
    const double rule_y = py(596);
    cairo_move_to(cr, sheet_x + 40, rule_y + 0.5);
    cairo_line_to(cr, sheet_x + sheet_w - 40, rule_y + 0.5);
    const Pattern fade = linear(sheet_x + 40, 0, sheet_x + sheet_w - 40, 0,
                                {{0.0, kInk, 0.0}, {0.15, kInk, 0.22}, {0.85, kInk, 0.22}, {1.0, kInk, 0.0}});
    cairo_set_source(cr, fade.get());
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return canvas;
}

// The filled volume bar: warm amber in glass, lit along its top; the game cuts it to the volume.
Canvas options_volume_fill(const Context&) {
    Canvas canvas(kBarW, kBarH);
    cairo_t* cr = canvas.cr();
    const double w = kBarW, h = kBarH;
    const Shape body = [=](cairo_t* c) { pill(c, 0.5, 0.5, w - 1, h - 1); };
    cairo_new_path(cr);
    body(cr);
    const Pattern amber = linear(0, 0, 0, h, {{0.0, hex(0xffe9a0)}, {0.3, hex(0xf6c04a)}, {0.65, hex(0xd98a1c)},
                                              {1.0, hex(0x8a4a0c)}});
    cairo_set_source(cr, amber.get());
    cairo_fill(cr);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    // Warmer toward the full end, as if the light gathers there.
    const Pattern glow = linear(0, 0, w, 0, {{0.0, hex(0xb05a10), 0.25}, {0.6, hex(0xffd070), 0.0},
                                             {1.0, hex(0xffe8a8), 0.25}});
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);
    // Slow swirls and a few bubbles in the liquid, placed unevenly so no pattern repeats.
    Dice dice(371);
    for (int i = 0; i < 10; ++i) {
        const double x = dice(6, w - 30), y = h * dice(0.55, 0.8), len = dice(14, 28);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - dice(1, 3), x + len * 0.6, y + dice(1, 3), x + len, y - dice(0, 1.5));
        set_colour(cr, hex(0xffe6a0), dice(0.1, 0.22));
        cairo_set_line_width(cr, dice(0.8, 1.4));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 12; ++i) {
        const double x = dice(8, w - 8), y = h * dice(0.5, 0.78), r = dice(0.6, 1.3);
        circle(cr, x, y, r);
        set_colour(cr, hex(0xfff4d0), dice(0.35, 0.7));
        cairo_fill(cr);
    }
    // The glass's highlight: a bright streak along the upper third.
    const Pattern streak = linear(0, 2, 0, 7, {{0.0, white, 0.85}, {1.0, white, 0.0}});
    cairo_set_source(cr, streak.get());
    pill(cr, 5, 2.2, w - 10, 4.6);
    cairo_fill(cr);
    cairo_restore(cr);
    inner_shadow(cr, body, 0, -1.5, 1, hex(0x5a2a04), 0.55);
    cairo_new_path(cr);
    body(cr);
    set_colour(cr, hex(0x6a3806), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return canvas;
}

// plus: the plus button, else the minus: a gold-rimmed ebony roundel with a gold sign.
Canvas options_step_button(const Context&, bool plus) {
    constexpr int kSize = 48;
    constexpr double c = kSize / 2.0;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    soft_shadow(cr, [=](cairo_t* k) { circle(k, c, c, 19); }, 0.5, 2, 2, black, 0.6);
    roundel(cr, c, c - 0.5, 16, false, plus ? 321 : 322, 3.2);
    // A lamp-lit sheen over the wood.
    const Pattern sheen = radial(c - 5, c - 8, 1, 18, {{0.0, hex(0xffe2b8), 0.22}, {1.0, hex(0xffe2b8), 0.0}});
    cairo_set_source(cr, sheen.get());
    circle(cr, c, c - 0.5, 16);
    cairo_fill(cr);
    // One outline for the whole sign, so no seams show where the plus's bars cross.
    const Shape sign = [=](cairo_t* k) {
        constexpr double a = 8.5, t = 2.7;
        if (!plus) {
            rounded_rect(k, c - a, c - t, 2 * a, 2 * t, 1.6);
            return;
        }
        const double pts[12][2] = {{-t, -a}, {t, -a}, {t, -t}, {a, -t}, {a, t},  {t, t},
                                   {t, a},   {-t, a}, {-t, t}, {-a, t}, {-a, -t}, {-t, -t}};
        for (const auto& p : pts) cairo_line_to(k, c + p[0], c + p[1]);
        cairo_close_path(k);
    };
    gold_fill(cr, sign, c - 8.5, c - 8.5, 17, 17, 1.5);
    return canvas;
}

// on: checked. A square of parchment sunk in a gold frame; the check is drawn in green ink
// with a gold edge and runs out over the frame, as if ticked by hand.
Canvas options_tick(const Context&, bool on) {
    Canvas canvas(kTickSize, kTickSize);
    cairo_t* cr = canvas.cr();
    constexpr double x = 7, y = 8, s = 22;
    const Shape box = [=](cairo_t* k) { rounded_rect(k, x, y, s, s, 4); };
    soft_shadow(cr, [=](cairo_t* k) { rounded_rect(k, x - 2.5, y - 2.5, s + 5, s + 5, 6); }, 0.5, 1.5, 1, black, 0.55);
    gold_fill(cr, [=](cairo_t* k) {
        rounded_rect(k, x - 2.5, y - 2.5, s + 5, s + 5, 6);
        cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
        rounded_rect(k, x, y, s, s, 4);
    }, x - 2.5, y - 2.5, s + 5, s + 5, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    parchment_fill(cr, box, x, y, s, s, on ? 331 : 332, 0.05);
    inner_shadow(cr, box, 0.5, 2, 2, hex(0x3a2208), 0.7);
    if (!on) return canvas;
    const auto check = [](cairo_t* k) {
        cairo_move_to(k, 11, 19);
        cairo_curve_to(k, 13, 20.5, 15, 23, 16.5, 26);
        cairo_curve_to(k, 20, 18, 25, 10, 32, 4);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    soft_shadow(cr, [&](cairo_t* k) {
        check(k);
        cairo_set_line_width(k, 5);
        cairo_stroke_preserve(k);
    }, 0.5, 1.5, 1, black, 0.45);
    check(cr);
    set_colour(cr, hex(0x2a1806), 0.9);
    cairo_set_line_width(cr, 5.6);
    cairo_stroke(cr);
    check(cr);
    const Pattern metal = linear(0, 4, 0, 26, {{0.0, hex(0xfff4c8)}, {0.4, gold_light}, {1.0, gold}});
    cairo_set_source(cr, metal.get());
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    check(cr);
    const Pattern ink = linear(0, 4, 0, 26, {{0.0, hex(0x3f9a5a)}, {1.0, hex(0x1f6a3c)}});
    cairo_set_source(cr, ink.get());
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    return canvas;
}

// icon: 0 restart, 1 main menu (a tower), 2 credits (a quill), 3 awards (a medal).
Canvas options_button(const Context&, int which) {
    const Icon kind = std::array{Icon::Restart, Icon::Tower, Icon::Quill, Icon::Medal}[std::clamp(which, 0, 3)];
    Canvas canvas(kPlateW, kPlateH);
    cairo_t* cr = canvas.cr();
    tan_plate(cr, kPlateW, kPlateH, 340 + which);
    roundel(cr, kPlateIconX, kPlateIconY, 15, false, 350 + which, 2.4);
    icon(cr, kind, kPlateIconX, kPlateIconY);
    return canvas;
}

Canvas options_ok_button(const Context&) {
    Canvas canvas(kOkW, kOkH);
    cairo_t* cr = canvas.cr();
    walnut_button(cr, kOkW, kOkH, 361);
    stud(cr, 12, kOkIconY, 2.4);
    roundel(cr, kOkIconX, kOkIconY, 17, true, 363, 2.2);
    icon(cr, Icon::Check, kOkIconX, kOkIconY);
    return canvas;
}

}  // namespace gfxgen
