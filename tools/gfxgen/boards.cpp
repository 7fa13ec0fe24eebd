// Boards, plates and icons the screens around the table share, so the level's end, the
// title and the options panel read as one set: the carved walnut board with its crest, its
// recessed insets, the tan caption plates and the walnut button, all in the hud.cpp materials.
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gfxgen {

using namespace palette;

namespace hud {

namespace {

constexpr double kPi = std::numbers::pi;

// The crest over the top rail: curls and leaves either side of a gold shield with an emerald.
void crest(cairo_t* cr, double cx, double top) {
    // s = -1 draws the left half and +1 the right one. Angles are mirrored as pi minus the angle.
    for (const double s : {-1.0, 1.0}) {
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, cx + s * 16, top + 30);
            cairo_curve_to(c, cx + s * 40, top + 34, cx + s * 62, top + 26, cx + s * 66, top + 14);
            // The curl's turn is passed as -s, so the two ends curl in mirror to each other.
            scroll_path(c, cx + s * 56, top + 12, 10, s > 0 ? 0.1 : kPi - 0.1, 1.15, -s);
        }, cx - 70, top, 140, 40, 2.6);
        leaf(cr, cx + s * 30, top + 34, 16, 7, s > 0 ? 0.3 : kPi - 0.3, gold, gold_dark, 0.95);
        leaf(cr, cx + s * 42, top + 30, 13, 6, s > 0 ? -0.3 : kPi + 0.3, gold_light, gold_dark, 0.9);
        leaf(cr, cx + s * 24, top + 40, 11, 5, s > 0 ? 0.9 : kPi - 0.9, gold, gold_dark, 0.9);
    }
    // The shield is 38 px wide and 50 px tall, with a dipped top edge and a point at the bottom.
    const Shape shield = [=](cairo_t* c) {
        cairo_move_to(c, cx - 19, top + 2);
        cairo_curve_to(c, cx - 8, top + 6, cx + 8, top + 6, cx + 19, top + 2);
        cairo_curve_to(c, cx + 20, top + 26, cx + 12, top + 40, cx, top + 50);
        cairo_curve_to(c, cx - 12, top + 40, cx - 20, top + 26, cx - 19, top + 2);
        cairo_close_path(c);
    };
    gold_fill(cr, shield, cx - 20, top, 40, 50, 3);
    // The enamel field follows the shield's outline about 5 px inside it, so a gold border shows
    // all round.
    const Shape field = [=](cairo_t* c) {
        cairo_move_to(c, cx - 14, top + 7.5);
        cairo_curve_to(c, cx - 5, top + 10, cx + 5, top + 10, cx + 14, top + 7.5);
        cairo_curve_to(c, cx + 15, top + 25, cx + 9, top + 36, cx, top + 44);
        cairo_curve_to(c, cx - 9, top + 36, cx - 15, top + 25, cx - 14, top + 7.5);
        cairo_close_path(c);
    };
    // A fresh path keeps anything left on the context from being filled with the field.
    cairo_new_path(cr);
    field(cr);
    // The enamel is lit from just left of centre near the top, pale green to almost black at 34
    // px.
    const Pattern enamel = radial(cx - 3, top + 16, 1, 34, {{0.0, hex(0x3f8a5a)}, {1.0, hex(0x0e2a18)}});
    cairo_set_source(cr, enamel.get());
    cairo_fill(cr);
    inner_shadow(cr, field, 0, 1.5, 2, black, 0.7);
    const Glass emerald{hex(0xa8f0b8), hex(0x238c4c), hex(0x073018), hex(0x40c070), 0.95};
    // The emerald sits in the upper part of the field and a stud near its point.
    glass_orb(cr, cx, top + 22, 7.5, emerald, 0, 0);
    stud(cr, cx, top + 37, 2.4);
}

}  // namespace

void wash(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The unit circle and gradient are both built in the scaled space, so the gradient follows the
    // rx x ry ellipse. The restore undoes the scale.
    cairo_scale(cr, rx, ry);
    // The wash is full `alpha` at the centre, 0.55 of it at 65% of the radii, and clear at the
    // rim.
    const Pattern pool = radial(0, 0, 0, 1, {{0.0, cream, alpha}, {0.65, cream, alpha * 0.55}, {1.0, cream, 0.0}});
    cairo_set_source(cr, pool.get());
    circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

void board(cairo_t* cr, int w, int h, std::uint32_t seed) {
    // The board is inset by kBoardMargin on every side, leaving room for its shadow.
    const double x0 = kBoardMargin, y0 = kBoardMargin, bw = w - 2 * kBoardMargin, bh = h - 2 * kBoardMargin;
    const Shape outer = [=](cairo_t* c) { rounded_rect(c, x0, y0, bw, bh, 24); };
    // The parchment sheet is a further kBoardFrame inside the board. The ring between them is the
    // rails.
    const double sx = x0 + kBoardFrame, sy = y0 + kBoardFrame, sw = bw - 2 * kBoardFrame, sh = bh - 2 * kBoardFrame;
    const Shape sheet = [=](cairo_t* c) { rounded_rect(c, sx, sy, sw, sh, 12); };
    soft_shadow(cr, outer, 0, 3, 6, black, 0.8);
    wood(cr, outer, x0, y0, bw, bh, kWalnut, false, seed);
    raised_bevel(cr, outer, 3);
    // The gold line sits 3.5 px inside the edge with radius 21, following the board's 24 px
    // corners.
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, x0 + 3.5, y0 + 3.5, bw - 7, bh - 7, 21); }, x0, y0, bw, bh, 2.4);
    // A carved groove along the middle of the rails.
    for (const double d : {0.0, 1.0}) {
        // A dark line is followed by a faint light one 1 px lower right, which makes the groove
        // look cut. It runs 13 px in from the edge, the same line the rosettes and studs sit on.
        rounded_rect(cr, x0 + 13 + d, y0 + 13 + d, bw - 26, bh - 26, 16);
        set_colour(cr, d == 0 ? black : hex(0xffe2b8), d == 0 ? 0.5 : 0.16);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
    // The sheet sits in a rebate: a dark line round it, the rails' shadow falling on it.
    soft_shadow(cr, sheet, 0, 1.5, 2, black, 0.85);
    // Seed + 1 gives the parchment a pattern different from the wood's.
    parchment_fill(cr, sheet, sx, sy, sw, sh, seed + 1, 0.06);
    cairo_save(cr);
    sheet(cr);
    cairo_clip(cr);
    // The light pool is clipped to the sheet. It centres at 35% across and 25% down and fades out
    // at 0.8 of the sheet's longer side.
    const Pattern light = radial(sx + sw * 0.35, sy + sh * 0.25, 20, std::max(sw, sh) * 0.8,
                                 {{0.0, hex(0xfff6dc), 0.35}, {1.0, hex(0xfff6dc), 0.0}});
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
    cairo_restore(cr);
    inner_shadow(cr, sheet, 0, 5, 7, hex(0x2a1606), 0.45);
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, sx - 1.5, sy - 1.5, sw + 3, sh + 3, 13); }, sx, sy, sw, sh, 1.8);
    // The sign pairs point each plate's arms inward from its corner.
    corner_plate(cr, sx - 3, sy - 3, 1, 1, 22);
    corner_plate(cr, sx + sw + 3, sy - 3, -1, 1, 22);
    corner_plate(cr, sx - 3, sy + sh + 3, 1, -1, 22);
    corner_plate(cr, sx + sw + 3, sy + sh + 3, -1, -1, 22);
    // Rosettes where the rails meet: a gold boss in a ring of leaves.
    for (const double fx : {0.0, 1.0}) {
        for (const double fy : {0.0, 1.0}) {
            const double cx = fx == 0 ? x0 + 13 : x0 + bw - 13, cy = fy == 0 ? y0 + 13 : y0 + bh - 13;
            for (int i = 0; i < 4; ++i) {
                // The four leaves point out at the diagonals from 3 px off the boss.
                const double a = kPi / 4 + i * kPi / 2;
                leaf(cr, cx + std::cos(a) * 3, cy + std::sin(a) * 3, 9, 4.5, a, gold, gold_dark, 0.95);
            }
            stud(cr, cx, cy, 4.6);
        }
    }
    // Studs on the rails, and the crest over the top one.
    for (const double f : {0.25, 0.75}) {
        // The studs sit at the quarters of the top and bottom rails and the thirds of the side
        // rails.
        stud(cr, x0 + bw * f, y0 + 13, 3);
        stud(cr, x0 + bw * f, y0 + bh - 13, 3);
    }
    for (const double f : {0.33, 0.67}) {
        stud(cr, x0 + 13, y0 + bh * f, 3);
        stud(cr, x0 + bw - 13, y0 + bh * f, 3);
    }
    // The crest starts 4 px above the board's top and is centred on the picture, which is also the
    // board's centre.
    crest(cr, w / 2.0, y0 - 4);
    // A knot of leaves on the bottom rail.
    const double bx = w / 2.0, by = y0 + bh - 13;
    for (const double s : {-1.0, 1.0}) {
        leaf(cr, bx + s * 5, by, 18, 7, s > 0 ? -0.15 : kPi + 0.15, gold, gold_dark, 0.95);
        leaf(cr, bx + s * 4, by + 1, 13, 5, s > 0 ? 0.45 : kPi - 0.45, gold_light, gold_dark, 0.9);
    }
    stud(cr, bx, by, 3.4);
}

void inset(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed, bool tan) {
    const Shape s = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, 9); };
    parchment_fill(cr, s, x, y, w, h, seed, 0.03);
    cairo_save(cr);
    s(cr);
    cairo_clip(cr);
    // A tan inset takes a darker tan wash. Otherwise a cream wash is used, paler at the bottom.
    const Pattern pale = tan ? linear(0, y, 0, y + h, {{0.0, hex(0xb89a68), 0.42}, {1.0, hex(0xa88a58), 0.5}})
                             : linear(0, y, 0, y + h, {{0.0, cream, 0.55}, {1.0, cream, 0.3}});
    cairo_set_source(cr, pale.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // A dark shadow falls from the top and a faint light edge from below, so the inset reads as
    // sunk into the sheet.
    inner_shadow(cr, s, 0, 3, 3, hex(0x3a2208), 0.55);
    inner_shadow(cr, s, 0, -1, 1, white, 0.6);
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, x - 1.2, y - 1.2, w + 2.4, h + 2.4, 10); }, x, y, w, h, 1.3);
}

void lamp_light(cairo_t* cr, const Shape& s, double x, double y, double w) {
    cairo_save(cr);
    // Any leftover path is dropped, so the clip is the shape alone.
    cairo_new_path(cr);
    s(cr);
    cairo_clip(cr);
    // The light centres on the top edge at 30% across and fades out at 0.7 of the width.
    const Pattern light = radial(x + w * 0.3, y, 4, w * 0.7, {{0.0, hex(0xfff6dc), 0.45}, {1.0, hex(0xfff6dc), 0.0}});
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
    cairo_restore(cr);
}

void divider(cairo_t* cr, double cx, double y, double half) {
    for (const double s : {-1.0, 1.0}) {
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, cx + s * 14, y);
            // Each line runs from 14 px off centre to 10 px short of `half`, where the scroll
            // curls back.
            cairo_line_to(c, cx + s * (half - 10), y);
            scroll_path(c, cx + s * (half - 7), y - 2.5, 4, kPi * 0.5, 0.85, -s);
        }, cx - half, y - 6, 2 * half, 8, 1.3);
        leaf(cr, cx + s * 6, y, 14, 5.5, s > 0 ? -0.15 : kPi + 0.15, gold, gold_dark, 0.95);
        leaf(cr, cx + s * 5, y + 1, 10, 4, s > 0 ? 0.5 : kPi - 0.5, gold_light, gold_dark, 0.9);
    }
    stud(cr, cx, y, 2.6);
}

void laurel_seal(cairo_t* cr, double cx, double cy) {
    for (const double s : {-1.0, 1.0}) {
        // Two branches rise from the bottom, one up each side.
        gold_line(cr, [=](cairo_t* c) {
            // Angles grow clockwise from the right. pi/2 is straight down, so each arc leaves a
            // 0.35 radian gap beside the bottom and rises up its own side.
            cairo_arc(c, cx, cy, 50, s > 0 ? kPi / 2 - 2.7 : kPi / 2 + 0.35, s > 0 ? kPi / 2 - 0.35 : kPi / 2 + 2.7);
        }, cx - 50, cy - 50, 100, 100, 1.6);
        for (int i = 0; i < 9; ++i) {
            // Leaves step 0.27 radians up the branch, from 0.45 to 2.61 off the bottom, all on the
            // arc.
            const double a = kPi / 2 - s * (0.45 + i * 0.27);
            const double px = cx + std::cos(a) * 50, py = cy + std::sin(a) * 50;
            // Turning the radius by a quarter turn gives the branch's tangent, and the two leaves
            // splay 0.7 and 0.9 either side of it.
            const double along = a - s * kPi / 2;  // the way the branch grows
            leaf(cr, px, py, 14 - i * 0.4, 6, along + s * 0.7, i % 2 ? gold : gold_light, gold_dark, 0.95);
            leaf(cr, px, py, 12 - i * 0.4, 5, along - s * 0.9, i % 2 ? gold_light : gold, gold_dark, 0.9);
        }
    }
    const Shape ring = [=](cairo_t* c) {
        circle(c, cx, cy, 38);
        // Even-odd leaves only the 7 px band between radii 38 and 31.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        circle(c, cx, cy, 31);
    };
    gold_fill(cr, ring, cx - 38, cy - 38, 76, 76, 3);
    // The ring's path set even-odd on the context it drew on. Winding is restored here so later
    // fills on cr keep the default rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const Shape well = [=](cairo_t* c) { circle(c, cx, cy, 31); };
    // The fixed seed gives the ebony well the same grain on every seal.
    wood(cr, well, cx - 31, cy - 31, 62, 62, kEbony, false, 88);
    inner_shadow(cr, well, 1, 3, 4, black, 0.85);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The rune is first stroked wider in black, offset down and right as its shadow, then in gold
    // on top.
    rune_path(cr, Rune::Othala, cx + 0.8, cy + 1.2, 32);
    set_colour(cr, black, 0.6);
    cairo_set_line_width(cr, 4.4);
    cairo_stroke(cr);
    rune_path(cr, Rune::Othala, cx, cy, 32);
    const Pattern metal = gold_pattern(cx - 14, cy - 16, cx + 14, cy + 16);
    cairo_set_source(cr, metal.get());
    cairo_set_line_width(cr, 3.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = -kPi / 4 + i * kPi / 2;
        // The four studs sit at the diagonals, on the ring's midline at (38 + 31) / 2 = 34.5.
        stud(cr, cx + std::cos(a) * 34.5, cy + std::sin(a) * 34.5, 1.8);
    }
    // A leaf pointing down closes the gap the arcs leave at the bottom.
    leaf(cr, cx, cy + 50, 12, 5, kPi / 2, gold, gold_dark, 0.95);
}

void tan_plate(cairo_t* cr, int w, int h, std::uint32_t seed) {
    // The plate is inset 6 px at the sides, 5 px at the top and 7 px at the bottom, leaving room
    // for its shadow.
    const Shape plate = [=](cairo_t* c) { rounded_rect(c, 6, 5, w - 12, h - 12, 14); };
    soft_shadow(cr, plate, 1, 3, 3, black, 0.6);
    parchment_fill(cr, plate, 6, 5, w - 12, h - 12, seed, 0.05);
    cairo_save(cr);
    plate(cr);
    cairo_clip(cr);
    // A deeper tan than the board's sheet, so the plate stands off it.
    const Pattern tan = linear(0, 5, 0, h - 7, {{0.0, hex(0xc8a878), 0.35}, {1.0, hex(0x9a7a4a), 0.5}});
    cairo_set_source(cr, tan.get());
    cairo_paint(cr);
    cairo_restore(cr);
    lamp_light(cr, plate, 6, 5, w - 12);
    raised_bevel(cr, plate, 1.5);
    // The gold line runs 1.2 px inside the plate's edge.
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, 7.2, 6.2, w - 14.4, h - 14.4, 13); }, 6, 5, w - 12, h - 12, 2.2);
}

void walnut_button(cairo_t* cr, int w, int h, std::uint32_t seed) {
    // The parchment sheet sits 7 px inside the walnut board on every side.
    const Shape board = [=](cairo_t* c) { rounded_rect(c, 5, 4, w - 10, h - 12, 15); };
    const Shape sheet = [=](cairo_t* c) { rounded_rect(c, 12, 11, w - 24, h - 26, 9); };
    soft_shadow(cr, board, 0, 3, 3, black, 0.7);
    wood(cr, board, 5, 4, w - 10, h - 12, kWalnut, false, seed);
    raised_bevel(cr, board, 2);
    // The gold lines run 1.5 px inside the board and 0.6 px outside the sheet.
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, 6.5, 5.5, w - 13, h - 15, 14); }, 5, 4, w - 10, h - 12, 2.2);
    soft_shadow(cr, sheet, 0, 1, 1, black, 0.7);
    parchment_fill(cr, sheet, 12, 11, w - 24, h - 26, seed + 1, 0.04);
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, 11.4, 10.4, w - 22.8, h - 24.8, 9.5); }, 12, 11, w - 24, h - 26,
              1);
}

void quill_icon(cairo_t* cr, double cx, double cy) {
    // A feather slanting down to its nib, with a few barbs cut into the vane.
    const Shape vane = [=](cairo_t* c) {
        cairo_move_to(c, cx - 7, cy + 9);
        // The vane runs from the nib at lower left to the tip at upper right.
        cairo_curve_to(c, cx - 6, cy - 2, cx + 2, cy - 10, cx + 10, cy - 11);
        cairo_curve_to(c, cx + 8, cy - 3, cx + 1, cy + 5, cx - 7, cy + 9);
        cairo_close_path(c);
    };
    gold_fill(cr, vane, cx - 8, cy - 11, 18, 20, 1.5);
    for (int i = 0; i < 4; ++i) {
        const double t = 0.3 + i * 0.15;
        // The barbs start on the straight line from nib to tip, at 0.3 to 0.75 of the way along,
        // and slant down to the right.
        const double px = cx - 7 + 17 * t, py = cy + 9 - 20 * t;
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + 3.5, py + 1.2);
        set_colour(cr, hex(0x4a2f08), 0.7);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx - 7, cy + 9);
    // The nib is a short dark stroke continuing the quill down to the left.
    cairo_line_to(cr, cx - 10, cy + 12);
    set_colour(cr, hex(0x2a1806), 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void coins_icon(cairo_t* cr, double cx, double cy) {
    // A little stack of three coins, one more leaning on it.
    for (int i = 0; i < 3; ++i) {
        // The coins are drawn bottom first, each 4 px higher, so each covers the one below. Only
        // the bottom one gets the 1.5.
        const double y = cy + 6 - i * 4;
        gold_fill(cr, [=](cairo_t* c) {
            // The path keeps its ellipse shape after the restore, and only the scale is undone.
            cairo_save(c);
            cairo_translate(c, cx - 3, y);
            cairo_scale(c, 7.5, 3.2);
            circle(c, 0, 0, 1);
            cairo_restore(c);
        }, cx - 10, y - 3, 15, 7, i == 0 ? 1.5 : 0);
    }
    gold_fill(cr, [=](cairo_t* c) { circle(c, cx + 5, cy + 1, 6.5); }, cx - 2, cy - 6, 13, 13, 1);
    // An inner ring on the leaning coin marks its rim.
    circle(cr, cx + 5, cy + 1, 4);
    set_colour(cr, hex(0x6a4a12), 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

void check_icon(cairo_t* cr, double cx, double cy) {
    const auto check = [=](cairo_t* c) {
        cairo_move_to(c, cx - 7.5, cy);
        cairo_line_to(c, cx - 2.5, cy + 5.5);
        cairo_line_to(c, cx + 7.5, cy - 6.5);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The shadow is the same tick drawn 0.6, 1.4 px lower right, wider and in dark green.
    cairo_translate(cr, 0.6, 1.4);
    check(cr);
    set_colour(cr, hex(0x06200f), 0.8);
    cairo_set_line_width(cr, 5.6);
    cairo_stroke(cr);
    // Moving back by the same offset puts the gold tick where the shadow's origin was.
    cairo_translate(cr, -0.6, -1.4);
    check(cr);
    const Pattern metal = linear(0, cy - 7, 0, cy + 6, {{0.0, hex(0xfffbea)}, {0.45, gold_light}, {1.0, gold}});
    cairo_set_source(cr, metal.get());
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void chart_icon(cairo_t* cr, double cx, double cy) {
    // Three gold bars rising left to right on an inked ground line.
    const double heights[3] = {8, 13, 19};
    for (int i = 0; i < 3; ++i) {
        // The bars are 5 px wide and 6.5 px apart. Their feet are on y = cy + 9, just above the
        // ground line.
        const double x = cx - 9 + i * 6.5, h = heights[i];
        gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, x, cy + 9 - h, 5, h, 1.2); }, x, cy + 9 - h, 5, h, 1.2);
    }
    cairo_move_to(cr, cx - 11, cy + 10);
    cairo_line_to(cr, cx + 11, cy + 10);
    set_colour(cr, hex(0x4a2f08), 0.8);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

void medal_icon(cairo_t* cr, double cx, double cy) {
    // Ribbon tails, then a gold disc with a star.
    for (const double s : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + s * 1, cy - 11);
        cairo_line_to(cr, cx + s * 7, cy - 11);
        cairo_line_to(cr, cx + s * 3, cy - 1);
        cairo_line_to(cr, cx - s * 2, cy - 1);
        cairo_close_path(cr);
        // The two tails are in different reds, so they read as folded.
        set_colour(cr, s < 0 ? ember : ember_dark);
        cairo_fill(cr);
    }
    gold_fill(cr, [=](cairo_t* c) { circle(c, cx, cy + 3, 7.5); }, cx - 7.5, cy - 4.5, 15, 15, 1.5);
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        // The ten points alternate between radius 4.6 and 2 every 36 degrees, starting straight
        // up. They are centred on the disc at cy + 3.
        const double r = i % 2 == 0 ? 4.6 : 2;
        if (i == 0) {
            cairo_move_to(cr, cx + std::cos(a) * r, cy + 3 + std::sin(a) * r);
        } else {
            cairo_line_to(cr, cx + std::cos(a) * r, cy + 3 + std::sin(a) * r);
        }
    }
    cairo_close_path(cr);
    set_colour(cr, hex(0x7a5410), 0.85);
    cairo_fill(cr);
}

}  // namespace hud

}  // namespace gfxgen
