// The small dialogs that open over the title: the players' board (the game writes the
// names on its slate), the name entry's scroll with its writing field, and the scroll
// that asks how to go on with a saved quest; with their buttons. The game writes into
// fixed screen places, so each picture is laid out in screen points and moved into the
// picture. Boards, plates and roundels come from boards.cpp and hud.cpp, so these read
// with the options panel and the pop-ups.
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
constexpr Rgb kInk = hex(0x3a2412);

// Screen points to picture points for a picture whose top left lies at (left, top).
struct Place {
    double left, top;
    double x(double screen_x) const { return screen_x - left; }
    double y(double screen_y) const { return screen_y - top; }
};

// --- the players' board ----------------------------------------------------------------

// The board covers screen x 290..840, y 140..670; the game draws it from its top left.
constexpr int kBoardW = 550;
constexpr int kBoardH = 530;
constexpr Place kBoardAt{290, 140};

// The slate the game writes the names on (size 20): ten rows from y 245, 24 apart, the
// capitals 9..22 below a row's top; a row answers the mouse across x 360..620.
constexpr double kSlateX0 = 355, kSlateX1 = 625, kSlateY0 = 235, kSlateY1 = 500;
constexpr double kRowTop = 245, kRowStep = 24, kRowCaps = 15.5;
constexpr int kRows = 10;

// The scroll arrows' column and the action buttons' column (screen x). The buttons start at
// y 299, below the title's name ribbon (y 245..291) that opens the board, so the second
// click of a double click there finds none; a seal takes the column's top instead.
constexpr double kArrowX = 648, kArrowUpY = 258, kArrowDownY = 472;
constexpr double kColumnX = 736, kSealY = 258;

// The title (size 28) is written centred over the board from y 184, below the crest.
constexpr double kTitleX = 565, kTitleMidY = 206.5;

// A recessed writing slate: dark stone in a gold bead, faint bands under alternate rows.
void slate(cairo_t* cr, const Place& at) {
    const double x = at.x(kSlateX0), y = at.y(kSlateY0), w = kSlateX1 - kSlateX0, h = kSlateY1 - kSlateY0;
    const Shape face = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, 9); };
    const Shape rim = [=](cairo_t* c) { rounded_rect(c, x - 5, y - 5, w + 10, h + 10, 13); };
    // Cut into the parchment: the sheet's lip throws a shadow round the gold.
    soft_shadow(cr, rim, 0, 2, 3, hex(0x3a2208), 0.55);
    gold_fill(cr, [=](cairo_t* c) {
        rounded_rect(c, x - 5, y - 5, w + 10, h + 10, 13);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        rounded_rect(c, x, y, w, h, 9);
    }, x - 5, y - 5, w + 10, h + 10, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_save(cr);
    cairo_new_path(cr);
    face(cr);
    cairo_clip(cr);
    const Pattern stone = linear(x, y, x + w * 0.4, y + h,
                                 {{0.0, hex(0x27302f)}, {0.5, hex(0x1c2423)}, {1.0, hex(0x141a1a)}});
    cairo_set_source(cr, stone.get());
    cairo_paint(cr);
    // The stone's own life: soft clouds, then fine specks and a few old chalk smears.
    Dice dice(401, 3);
    for (int i = 0; i < 26; ++i) {
        const double bx = x + dice(0, w), by = y + dice(0, h), r = dice(18, 60);
        const Pattern cloud = radial(bx, by, 0, r, {{0.0, hex(0x5a6c68), dice(0.04, 0.1)}, {1.0, hex(0x5a6c68), 0.0}});
        cairo_set_source(cr, cloud.get());
        cairo_paint(cr);
    }
    for (int i = 0; i < 900; ++i) {
        circle(cr, x + dice(0, w), y + dice(0, h), dice(0.3, 0.8));
        set_colour(cr, dice(0, 1) < 0.5 ? hex(0x8a9a94) : black, dice(0.05, 0.18));
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) {
        const double sx = x + dice(20, w - 60), sy = y + dice(20, h - 20), len = dice(30, 70);
        cairo_move_to(cr, sx, sy);
        cairo_curve_to(cr, sx + len * 0.3, sy - dice(2, 6), sx + len * 0.7, sy + dice(2, 6), sx + len, sy);
        set_colour(cr, hex(0xc8d4cc), 0.035);
        cairo_set_line_width(cr, dice(6, 12));
        cairo_stroke(cr);
    }
    // Every other row a shade lighter, so a name is easy to follow across.
    for (int r = 0; r < kRows; r += 2) {
        const double ry = at.y(kRowTop + r * kRowStep + kRowCaps) - kRowStep / 2;
        rounded_rect(cr, x + 7, ry, w - 14, kRowStep, 5);
        set_colour(cr, hex(0x9ab0a8), 0.055);
        cairo_fill(cr);
    }
    // Lamplight from the upper left, caught on the polished stone.
    const Pattern sheen = radial(x + w * 0.2, y, 10, w * 0.9, {{0.0, hex(0xfff0d0), 0.1}, {1.0, hex(0xfff0d0), 0.0}});
    cairo_set_source(cr, sheen.get());
    cairo_paint(cr);
    cairo_restore(cr);
    inner_shadow(cr, face, 0, 4, 5, black, 0.9);
    inner_shadow(cr, face, 0, -1, 1, hex(0xa8b8b0), 0.18);
    // Nails at the bead's corners.
    for (const double fx : {x - 2.5, x + w + 2.5}) {
        for (const double fy : {y - 2.5, y + h + 2.5}) stud(cr, fx, fy, 3.4);
    }
}

// The channel between the scroll arrows, like the groove a slider runs in.
void arrow_track(cairo_t* cr, const Place& at) {
    const double cx = at.x(kArrowX), y0 = at.y(kArrowUpY + 26), y1 = at.y(kArrowDownY - 26);
    const Shape channel = [=](cairo_t* c) { rounded_rect(c, cx - 4, y0, 8, y1 - y0, 4); };
    gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, cx - 7, y0 - 3, 14, y1 - y0 + 6, 7); }, cx - 7, y0 - 3, 14,
              y1 - y0 + 6, 1.5);
    cairo_new_path(cr);
    channel(cr);
    set_colour(cr, hex(0x1c2423));
    cairo_fill(cr);
    inner_shadow(cr, channel, 0, 2, 2, black, 0.9);
    for (int i = 1; i < 6; ++i) {
        const double ty = y0 + (y1 - y0) * i / 6.0;
        cairo_move_to(cr, cx - 11, ty + 0.5);
        cairo_line_to(cr, cx - 8, ty + 0.5);
        cairo_move_to(cr, cx + 8, ty + 0.5);
        cairo_line_to(cr, cx + 11, ty + 0.5);
    }
    set_colour(cr, kInk, 0.4);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Gold wire either side of the title, ending in curls, with a leaf where the word begins.
void title_flourish(cairo_t* cr, double cx, double y, double gap, double reach) {
    for (const double s : {-1.0, 1.0}) {
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, cx + s * gap, y);
            cairo_line_to(c, cx + s * (reach - 9), y);
            scroll_path(c, cx + s * (reach - 6), y - 2.5, 4, kPi * 0.5, 0.85, -s);
        }, cx - reach, y - 6, 2 * reach, 8, 1.3);
        leaf(cr, cx + s * (gap + 2), y, 13, 5, s > 0 ? -0.2 : kPi + 0.2, gold, gold_dark, 0.95);
        leaf(cr, cx + s * (gap + 4), y + 1, 10, 4, s > 0 ? 0.45 : kPi - 0.45, gold_light, gold_dark, 0.9);
        stud(cr, cx + s * (gap - 2), y, 2.2);
    }
}

// --- scrolls -----------------------------------------------------------------------------

// The rolls' radius, how far the sheet stays inside the picture's sides (room for the
// spindles and their knobs), and the spindles' reach past the rolls.
constexpr double kRollR = 17;
constexpr double kSheetInset = 48;
constexpr double kSpindle = 14;

// A paper roll lying across the picture at y, on a turned walnut spindle with gold knobs.
void roll(cairo_t* cr, double w, double y, std::uint32_t seed) {
    const double x0 = kSheetInset - 8, x1 = w - kSheetInset + 8;
    const Shape body = [=](cairo_t* c) { rounded_rect(c, x0, y - kRollR, x1 - x0, 2 * kRollR, 4); };
    for (const double s : {-1.0, 1.0}) {
        const double ex = s < 0 ? x0 : x1;
        const double sx = s < 0 ? ex - kSpindle : ex;
        const Shape rod = [=](cairo_t* c) { rounded_rect(c, sx - 2, y - 6.5, kSpindle + 4, 13, 3); };
        soft_shadow(cr, rod, 1, 3, 3, black, 0.6);
        cairo_new_path(cr);
        rod(cr);
        const Pattern turned = linear(0, y - 6.5, 0, y + 6.5, {{0.0, kWalnut.light}, {0.35, kWalnut.mid}, {1.0, kWalnut.deep}});
        cairo_set_source(cr, turned.get());
        cairo_fill(cr);
        const double kx = s < 0 ? ex - kSpindle : ex + kSpindle;
        gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, kx - 3.5, y - 9.5, 7, 19, 2.5); }, kx - 3.5, y - 9.5, 7, 19, 1);
        // A turned finial: a bead, then an acorn-shaped knob.
        const double bx = kx + s * 11;
        soft_shadow(cr, [=](cairo_t* c) { circle(c, bx, y, 9.5); }, 1, 3, 3, black, 0.6);
        circle(cr, bx, y, 9.5);
        const Pattern dome = radial(bx - 3.5, y - 4, 0, 12.5,
                                    {{0.0, hex(0xfffbe6)}, {0.3, gold_light}, {0.65, gold}, {1.0, gold_dark}});
        cairo_set_source(cr, dome.get());
        cairo_fill(cr);
        circle(cr, bx, y, 9.1);
        set_colour(cr, hex(0x4a2f08), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        for (const double r : {5.5, 2.5}) {
            circle(cr, bx, y, r);
            set_colour(cr, gold_dark, 0.45);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        stud(cr, bx + s * 10, y, 3);
    }
    soft_shadow(cr, body, 1, 5, 5, black, 0.6);
    parchment_fill(cr, body, x0, y - kRollR, x1 - x0, 2 * kRollR, seed, 0.05);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    // Round: lit along its upper third, dark beneath.
    const Pattern shade = linear(0, y - kRollR, 0, y + kRollR,
                                 {{0.0, hex(0x5a3d1c), 0.5}, {0.25, white, 0.4}, {0.45, white, 0.08},
                                  {0.75, hex(0x5a3d1c), 0.35}, {1.0, hex(0x3a2208), 0.8}});
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    Dice dice(seed, 7);
    for (int i = 0; i < 3; ++i) {
        const double ly = y - kRollR * 0.6 + i * kRollR * 0.55 + dice(-1, 1);
        cairo_move_to(cr, x0 + 6, ly);
        cairo_line_to(cr, x1 - 6, ly + dice(-0.6, 0.6));
        set_colour(cr, hex(0x6a4a24), 0.18);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The spiral where the paper winds on.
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

// A faded ink corner of the sheet's border, legs toward (sx, sy), a gold leaf at each end.
void ink_corner(cairo_t* cr, double x, double y, double sx, double sy) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x + sx * 36, y);
    cairo_line_to(cr, x + sx * 8, y);
    cairo_curve_to(cr, x + sx * 2, y, x, y + sy * 2, x, y + sy * 8);
    cairo_line_to(cr, x, y + sy * 36);
    set_colour(cr, kInk, 0.4);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    circle(cr, x + sx * 6, y + sy * 6, 1.6);
    set_colour(cr, kInk, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    leaf(cr, x + sx * 40, y, 9, 3.5, sx > 0 ? 0.0 : kPi, gold, gold_dark, 0.85);
    leaf(cr, x, y + sy * 40, 9, 3.5, sy > 0 ? kPi / 2 : -kPi / 2, gold, gold_dark, 0.85);
}

// A w x h scroll: the sheet hangs between two rolls, ruled with ink corners.
Canvas scroll(int w, int h, std::uint32_t seed) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const double top = kRollR + 8, bottom = h - kRollR - 8;
    const double x = kSheetInset, sw = w - 2 * kSheetInset;
    // Parchment sways a little at its sides.
    const Shape sheet = [=](cairo_t* c) {
        cairo_move_to(c, x, top);
        cairo_line_to(c, x + sw, top);
        cairo_curve_to(c, x + sw - 3, top + (bottom - top) * 0.35, x + sw + 3, top + (bottom - top) * 0.65, x + sw,
                       bottom);
        cairo_line_to(c, x, bottom);
        cairo_curve_to(c, x - 3, top + (bottom - top) * 0.65, x + 3, top + (bottom - top) * 0.35, x, top);
        cairo_close_path(c);
    };
    soft_shadow(cr, sheet, 4, 8, 10, black, 0.7);
    parchment_fill(cr, sheet, x, top, sw, bottom - top, seed, 0.08);
    cairo_save(cr);
    sheet(cr);
    cairo_clip(cr);
    const Pattern light = radial(x + sw * 0.35, top + (bottom - top) * 0.3, 20, std::max(sw, bottom - top) * 0.8,
                                 {{0.0, hex(0xfff6dc), 0.4}, {1.0, hex(0xfff6dc), 0.0}});
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
    // The sheet darkens where it curves into the rolls.
    const Pattern curl = linear(0, top, 0, bottom, {{0.0, hex(0x5a3d1c), 0.45}, {0.08, hex(0x5a3d1c), 0.0},
                                                    {0.92, hex(0x5a3d1c), 0.0}, {1.0, hex(0x5a3d1c), 0.5}});
    cairo_set_source(cr, curl.get());
    cairo_paint(cr);
    cairo_restore(cr);
    const double bx = x + 16, by = top + 18, bw = sw - 32, bh = bottom - top - 36;
    ink_corner(cr, bx, by, 1, 1);
    ink_corner(cr, bx + bw, by, -1, 1);
    ink_corner(cr, bx, by + bh, 1, -1);
    ink_corner(cr, bx + bw, by + bh, -1, -1);
    roll(cr, w, kRollR + 6, seed + 1);
    roll(cr, w, h - kRollR - 8, seed + 2);
    return canvas;
}

// --- the name entry ------------------------------------------------------------------

// The scroll is drawn centred on (512, 440). The game writes the prompt (size 26) from
// y 360, the name (size 24, its baseline at 467) from y 440 with a cursor block 35 tall,
// and a notice from y 490; the buttons stand below at y 552, clear of the board's own
// buttons beneath (from y 577).
constexpr int kEntryW = 480;
constexpr int kEntryH = 360;
constexpr Place kEntryAt{512 - kEntryW / 2.0, 440 - kEntryH / 2.0};

// The field the name is typed into, and the line its letters stand on.
constexpr double kFieldW = 340, kFieldTop = 434, kFieldBottom = 482, kNameBaseline = 467;

void writing_field(cairo_t* cr, const Place& at) {
    const double x = at.x(512 - kFieldW / 2), y = at.y(kFieldTop), w = kFieldW, h = kFieldBottom - kFieldTop;
    const Shape field = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, 8); };
    cairo_new_path(cr);
    field(cr);
    const Pattern paper = linear(0, y, 0, y + h, {{0.0, hex(0xf1e5c6)}, {1.0, hex(0xfcf7e8)}});
    cairo_set_source(cr, paper.get());
    cairo_fill(cr);
    inner_shadow(cr, field, 0, 2.5, 3, hex(0x5a3d1c), 0.55);
    inner_shadow(cr, field, 0, -1, 1, white, 0.7);
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, x - 1.2, y - 1.2, w + 2.4, h + 2.4, 9); }, x, y, w, h, 1.2);
    // The inked line the letters stand on, fading at its ends.
    const double line_y = at.y(kNameBaseline) + 2.5;
    cairo_move_to(cr, x + 14, line_y);
    cairo_line_to(cr, x + w - 14, line_y);
    const Pattern ink = linear(x + 14, 0, x + w - 14, 0,
                               {{0.0, kInk, 0.0}, {0.12, kInk, 0.4}, {0.88, kInk, 0.4}, {1.0, kInk, 0.0}});
    cairo_set_source(cr, ink.get());
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// An inkwell with a quill standing in it, between two short gold wires: over the prompt.
void inkwell(cairo_t* cr, double cx, double cy) {
    for (const double s : {-1.0, 1.0}) {
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, cx + s * 30, cy + 6);
            cairo_line_to(c, cx + s * 92, cy + 6);
            scroll_path(c, cx + s * 95, cy + 3.5, 4, kPi * 0.5, 0.85, -s);
        }, cx - 100, cy, 200, 10, 1.3);
        leaf(cr, cx + s * 34, cy + 6, 12, 4.5, s > 0 ? -0.2 : kPi + 0.2, gold, gold_dark, 0.95);
    }
    // The quill first: the bottle hides its foot.
    cairo_save(cr);
    cairo_translate(cr, cx + 9, cy - 9);
    cairo_rotate(cr, 0.25);
    cairo_scale(cr, 1.35, 1.35);
    quill_icon(cr, 0, 0);
    cairo_restore(cr);
    const Shape bottle = [=](cairo_t* c) {
        cairo_move_to(c, cx - 8, cy - 3);
        cairo_curve_to(c, cx - 15, cy - 1, cx - 16, cy + 9, cx - 13, cy + 13);
        cairo_line_to(c, cx + 13, cy + 13);
        cairo_curve_to(c, cx + 16, cy + 9, cx + 15, cy - 1, cx + 8, cy - 3);
        cairo_close_path(c);
    };
    soft_shadow(cr, bottle, 1, 2, 2, black, 0.55);
    cairo_new_path(cr);
    bottle(cr);
    const Pattern glass = radial(cx - 5, cy + 1, 1, 18, {{0.0, hex(0x3a4a6a)}, {0.6, hex(0x141c2c)}, {1.0, hex(0x06080e)}});
    cairo_set_source(cr, glass.get());
    cairo_fill(cr);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - 10, cy + 1);
    cairo_curve_to(cr, cx - 12, cy + 4, cx - 12, cy + 8, cx - 10, cy + 10);
    set_colour(cr, white, 0.55);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, cx - 8.5, cy - 6, 17, 4.5, 1.5); }, cx - 8.5, cy - 6, 17, 4.5, 1);
    gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, cx - 15, cy + 12, 30, 3.5, 1.5); }, cx - 15, cy + 12, 30, 3.5, 1);
}

// --- the quest's scroll ----------------------------------------------------------------

// Drawn centred on (512, 358). Its buttons stand at x 392..632 and clear of the title's
// quest button (y 306..382) that opens it: the one to go on above, the others below a
// divider.
constexpr int kQuestW = 440;
constexpr int kQuestH = 450;
constexpr Place kQuestAt{512 - kQuestW / 2.0, 358 - kQuestH / 2.0};

// --- buttons -------------------------------------------------------------------------

enum class Icon { Plus, Quill, Cross, Check, Arrow, Back, Compass, Chart };

void cross_icon(cairo_t* cr, double cx, double cy, double a, double t) {
    // One outline for both bars, so no seam shows where they cross.
    const Shape cross = [=](cairo_t* c) {
        const double pts[12][2] = {{-t, -a}, {t, -a}, {t, -t}, {a, -t}, {a, t},  {t, t},
                                   {t, a},   {-t, a}, {-t, t}, {-a, t}, {-a, -t}, {-t, -t}};
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_rotate(c, kPi / 4);
        for (const auto& p : pts) cairo_line_to(c, p[0], p[1]);
        cairo_close_path(c);
        cairo_restore(c);
    };
    gold_fill(cr, cross, cx - a, cy - a, 2 * a, 2 * a, 1.2);
}

void plus_icon(cairo_t* cr, double cx, double cy) {
    const Shape plus = [=](cairo_t* c) {
        constexpr double a = 7.5, t = 2.3;
        const double pts[12][2] = {{-t, -a}, {t, -a}, {t, -t}, {a, -t}, {a, t},  {t, t},
                                   {t, a},   {-t, a}, {-t, t}, {-a, t}, {-a, -t}, {-t, -t}};
        for (const auto& p : pts) cairo_line_to(c, cx + p[0], cy + p[1]);
        cairo_close_path(c);
    };
    gold_fill(cr, plus, cx - 7.5, cy - 7.5, 15, 15, 1.3);
}

// A compass rose: the long points north and south, east and west, short ones between.
void compass_icon(cairo_t* cr, double cx, double cy) {
    const Shape rose = [=](cairo_t* c) {
        for (int i = 0; i < 16; ++i) {
            const double a = -kPi / 2 + i * kPi / 8;
            const double r = i % 4 == 0 ? 10.5 : (i % 2 == 0 ? 6 : 2.6);
            if (i == 0) {
                cairo_move_to(c, cx + std::cos(a) * r, cy + std::sin(a) * r);
            } else {
                cairo_line_to(c, cx + std::cos(a) * r, cy + std::sin(a) * r);
            }
        }
        cairo_close_path(c);
    };
    gold_fill(cr, rose, cx - 10, cy - 10, 20, 20, 1.3);
    // The shaded half of each long point, as on a drawn compass.
    for (int i = 0; i < 4; ++i) {
        const double a = -kPi / 2 + i * kPi / 2;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * 10.5, cy + std::sin(a) * 10.5);
        cairo_line_to(cr, cx + std::cos(a + kPi / 8) * 2.6, cy + std::sin(a + kPi / 8) * 2.6);
        cairo_close_path(cr);
        set_colour(cr, hex(0x6a4a12), 0.45);
        cairo_fill(cr);
    }
    stud(cr, cx, cy, 1.6);
}

void icon(cairo_t* cr, Icon which, double cx, double cy) {
    switch (which) {
    case Icon::Plus: plus_icon(cr, cx, cy); break;
    case Icon::Quill: quill_icon(cr, cx, cy); break;
    case Icon::Cross: cross_icon(cr, cx, cy, 7.5, 2.0); break;
    case Icon::Check: check_icon(cr, cx, cy); break;
    case Icon::Chart: chart_icon(cr, cx, cy); break;
    case Icon::Arrow:
        gold_fill(cr, [=](cairo_t* c) { arrow_path(c, cx, cy, 9); }, cx - 8, cy - 9, 18, 18, 1.5);
        break;
    case Icon::Back:
        gold_fill(cr, [=](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, cx, cy);
            cairo_scale(c, -1, 1);
            arrow_path(c, 0, 0, 8.5);
            cairo_restore(c);
        }, cx - 9, cy - 9, 18, 18, 1.5);
        break;
    case Icon::Compass: compass_icon(cr, cx, cy); break;
    }
}

// The face of a button's roundel: green enamel, dark wood, or wine-red enamel for deleting.
enum class Face { Green, Wood, Wine };

void badge(cairo_t* cr, double cx, double cy, double r, Face face, std::uint32_t seed) {
    roundel(cr, cx, cy, r, face == Face::Green, seed, 2.3);
    if (face != Face::Wine) return;
    const Shape disc = [=](cairo_t* c) { circle(c, cx, cy, r); };
    cairo_new_path(cr);
    disc(cr);
    const Pattern wine = radial(cx - r * 0.3, cy - r * 0.4, 1, r * 1.4,
                                {{0.0, hex(0xc8504a)}, {0.6, ember_dark}, {1.0, hex(0x3a0a0c)}});
    cairo_set_source(cr, wine.get());
    cairo_fill(cr);
    inner_shadow(cr, disc, 0, 2, 2, black, 0.8);
}

// A tan caption plate with its roundel at the left; the caption sits right of the roundel
// (the GUI file moves it there with ADDDIM).
constexpr double kPlateIconX = 25;

Canvas plate(int w, int h, Face face, Icon which, std::uint32_t seed) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    tan_plate(cr, w, h, seed);
    const double cy = (h - 2) / 2.0;
    // A nail at the far end where the caption leaves room for one.
    if (w >= 200) stud(cr, w - 17, cy, 2.2);
    badge(cr, kPlateIconX, cy, 13, face, seed + 1);
    icon(cr, which, kPlateIconX, cy);
    return canvas;
}

// The scroll arrows: an ebony roundel with a gold chevron, up or down.
Canvas arrow_button(bool up) {
    constexpr int kSize = 44;
    constexpr double c = kSize / 2.0;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    soft_shadow(cr, [=](cairo_t* k) { circle(k, c, c, 17.5); }, 0.5, 2, 2, black, 0.6);
    roundel(cr, c, c - 0.5, 15, false, up ? 421 : 422, 2.8);
    const Pattern sheen = radial(c - 5, c - 8, 1, 17, {{0.0, hex(0xffe2b8), 0.22}, {1.0, hex(0xffe2b8), 0.0}});
    cairo_set_source(cr, sheen.get());
    circle(cr, c, c - 0.5, 15);
    cairo_fill(cr);
    const double s = up ? -1 : 1;  // the way the chevron points
    const Shape chevron = [=](cairo_t* k) {
        cairo_move_to(k, c, c + s * 7.5 - 0.5);
        cairo_line_to(k, c + 9, c - s * 3.5 - 0.5);
        cairo_line_to(k, c + 5.5, c - s * 7 - 0.5);
        cairo_line_to(k, c, c + s * 0.5 - 0.5);
        cairo_line_to(k, c - 5.5, c - s * 7 - 0.5);
        cairo_line_to(k, c - 9, c - s * 3.5 - 0.5);
        cairo_close_path(k);
    };
    gold_fill(cr, chevron, c - 9, c - 8, 18, 16, 1.4);
    return canvas;
}

// The walnut button that goes on with the quest: a green roundel with the arrow at its right,
// as on the title's quest button.
constexpr int kResumeW = 240;
constexpr int kResumeH = 62;

}  // namespace

Canvas players_panel(const Context&) {
    Canvas canvas(kBoardW, kBoardH);
    cairo_t* cr = canvas.cr();
    const Place& at = kBoardAt;
    board(cr, kBoardW, kBoardH, 411);
    wash(cr, at.x(kTitleX), at.y(kTitleMidY), 150, 30, 0.45);
    title_flourish(cr, at.x(kTitleX), at.y(kTitleMidY + 1), 62, 150);
    wash(cr, at.x((kSlateX0 + kSlateX1) / 2), at.y((kSlateY0 + kSlateY1) / 2), 190, 170, 0.25);
    slate(cr, at);
    arrow_track(cr, at);
    // The action column starts with a laurel seal, as on the options panel.
    cairo_save(cr);
    cairo_translate(cr, at.x(kColumnX), at.y(kSealY));
    cairo_scale(cr, 0.56, 0.56);
    laurel_seal(cr, 0, 0);
    cairo_restore(cr);
    // A faint ink rule above the answer buttons.
    const double rule_y = at.y(558) + 0.5, rx0 = at.x(352), rx1 = at.x(780);
    cairo_move_to(cr, rx0, rule_y);
    cairo_line_to(cr, rx1, rule_y);
    const Pattern fade = linear(rx0, 0, rx1, 0, {{0.0, kInk, 0.0}, {0.12, kInk, 0.22}, {0.88, kInk, 0.22}, {1.0, kInk, 0.0}});
    cairo_set_source(cr, fade.get());
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return canvas;
}

// 0 new, 1 rename, 2 delete, 3 OK, 4 cancel, 5 statistics.
Canvas players_button(const Context&, int which) {
    switch (which) {
    case 5: return plate(124, 46, Face::Wood, Icon::Chart, 441);
    case 0: return plate(124, 46, Face::Green, Icon::Plus, 431);
    case 1: return plate(124, 46, Face::Wood, Icon::Quill, 433);
    case 2: return plate(124, 46, Face::Wine, Icon::Cross, 435);
    case 3: return plate(116, 46, Face::Green, Icon::Check, 437);
    default: return plate(116, 46, Face::Wood, Icon::Cross, 439);
    }
}

Canvas players_arrow(const Context&, bool up) { return arrow_button(up); }

Canvas name_entry_panel(const Context&) {
    Canvas canvas = scroll(kEntryW, kEntryH, 451);
    wash(canvas.cr(), kEntryAt.x(512), kEntryAt.y(380), 130, 26, 0.35);
    inkwell(canvas.cr(), kEntryAt.x(512), kEntryAt.y(330));
    writing_field(canvas.cr(), kEntryAt);
    return canvas;
}

// ok: the green check, else the cross.
Canvas name_entry_button(const Context&, bool ok) {
    return ok ? plate(116, 44, Face::Green, Icon::Check, 455) : plate(116, 44, Face::Wood, Icon::Cross, 457);
}

Canvas quest_scroll(const Context&) {
    Canvas canvas = scroll(kQuestW, kQuestH, 461);
    cairo_t* cr = canvas.cr();
    const Place& at = kQuestAt;
    wash(cr, at.x(512), at.y(206), 150, 28, 0.45);
    divider(cr, at.x(512), at.y(344), 104);
    return canvas;
}

// 0 continue (the walnut button), 1 new quest, 2 back.
Canvas quest_button(const Context&, int which) {
    if (which == 1) return plate(240, 50, Face::Wood, Icon::Compass, 471);
    if (which == 2) return plate(240, 50, Face::Wood, Icon::Back, 473);
    Canvas canvas(kResumeW, kResumeH);
    cairo_t* cr = canvas.cr();
    walnut_button(cr, kResumeW, kResumeH, 475);
    const double cy = (kResumeH - 8) / 2.0 + 0.5;
    stud(cr, 12, cy, 2.4);
    badge(cr, kResumeW - 31, cy, 14, Face::Green, 477);
    icon(cr, Icon::Arrow, kResumeW - 30.5, cy);
    return canvas;
}

}  // namespace gfxgen
