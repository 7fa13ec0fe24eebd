// The boards the level end opens over itself: the album of magic cards and the frame behind
// a card shown large, and the board of awards; and the board of a player's statistics, of
// the awards' size, which the title and the players' panel open. The game centres each on the screen and
// writes and lays its things at fixed screen places, so each board is laid out in screen
// points and moved into the picture. The boards come from boards.cpp, so they read with
// the level end, the options panel and the title's dialogs.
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

// Gold wire either side of a title: a stud and leaves at the inner end, a curl at the outer.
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

// --- the album of magic cards ------------------------------------------------------------

// The game centres the picture on the screen, so it covers x 192..832, y 10..758; the board
// stands in its lower part, from y 30, tall enough that its OK button (at y 692) sits on the
// sheet below the rings of cards, which reach down to y 662.
constexpr int kAlbumW = 640;
constexpr int kAlbumH = 748;
constexpr Place kAlbumAt{512 - kAlbumW / 2.0, 384 - kAlbumH / 2.0};
constexpr double kAlbumBoardTop = 30;

// The title (size 24) is written centred from y 120. The cards lie on three rings round
// (506, 415), radii 215, 150 and 85, each card 43 x 63 turned to face outward; the outer
// ring's corners reach 248 from the middle.
constexpr double kTitleTop = 120;
constexpr double kRingX = 506, kRingY = 415;
constexpr double kRings[3] = {215, 150, 85};
constexpr double kDiscR = 254;

// The sunk disc the cards lie on: a shade darker than the sheet, a gold bead at its edge,
// the rings' tracks in faint ink, and a small compass star in the middle.
void card_disc(cairo_t* cr, double cx, double cy) {
    const Shape disc = [=](cairo_t* c) { circle(c, cx, cy, kDiscR); };
    cairo_save(cr);
    cairo_new_path(cr);
    disc(cr);
    const Pattern shade = radial(cx, cy - 40, 20, kDiscR, {{0.0, card_edge, 0.1}, {0.7, card_edge, 0.16}, {1.0, hex(0x8a6433), 0.26}});
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
    cairo_restore(cr);
    inner_shadow(cr, disc, 0, 3, 4, hex(0x3a2208), 0.5);
    inner_shadow(cr, disc, 0, -1.5, 1, white, 0.45);
    gold_line(cr, [=](cairo_t* c) { circle(c, cx, cy, kDiscR + 1.5); }, cx - kDiscR, cy - kDiscR, 2 * kDiscR, 2 * kDiscR, 1.6);
    // A ring of ink dots just outside the bead, and studs at the quarters.
    for (int i = 0; i < 96; ++i) {
        const double a = i * 2 * kPi / 96;
        circle(cr, cx + std::cos(a) * (kDiscR + 8), cy + std::sin(a) * (kDiscR + 8), i % 4 == 0 ? 1.1 : 0.7);
        set_colour(cr, kInk, 0.3);
        cairo_fill(cr);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = -kPi / 2 + i * kPi / 4;
        stud(cr, cx + std::cos(a) * (kDiscR + 1.5), cy + std::sin(a) * (kDiscR + 1.5), i % 2 == 0 ? 3 : 2.2);
    }
    // The tracks the cards ride on.
    for (const double r : kRings) {
        circle(cr, cx, cy, r);
        set_colour(cr, kInk, 0.14);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        circle(cr, cx, cy + 1, r);
        set_colour(cr, white, 0.22);
        cairo_stroke(cr);
    }
    // The compass star in the middle, inside the inner ring's cards (which start 53 out).
    const auto star = [=](cairo_t* c, double r0, double r1, int points, double turn) {
        for (int i = 0; i < points * 2; ++i) {
            const double a = turn - kPi / 2 + i * kPi / points;
            const double r = i % 2 == 0 ? r0 : r1;
            if (i == 0) {
                cairo_move_to(c, cx + std::cos(a) * r, cy + std::sin(a) * r);
            } else {
                cairo_line_to(c, cx + std::cos(a) * r, cy + std::sin(a) * r);
            }
        }
        cairo_close_path(c);
    };
    star(cr, 30, 7, 4, kPi / 4);
    set_colour(cr, kInk, 0.1);
    cairo_fill(cr);
    star(cr, 40, 8, 4, 0);
    set_colour(cr, kInk, 0.16);
    cairo_fill_preserve(cr);
    set_colour(cr, kInk, 0.3);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    circle(cr, cx, cy, 44);
    set_colour(cr, kInk, 0.18);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    stud(cr, cx, cy, 3.4);
}

// --- the frame behind a card shown large --------------------------------------------------

// A plate of 140 x 190 round the card (96 x 140), with room for its shadow.
constexpr int kShowW = 160;
constexpr int kShowH = 210;
constexpr double kPlateW = 140, kPlateH = 190;

// --- the awards' board ------------------------------------------------------------------

// The game centres the picture on the screen, so it covers x 62..962, y 52..716; the board
// stands in it from y 76, so the crest sits just over the title; its button is at (512, 648).
constexpr int kAwardsW = 900;
constexpr int kAwardsH = 664;
constexpr Place kAwardsAt{512 - kAwardsW / 2.0, 384 - kAwardsH / 2.0};
constexpr double kAwardsBoardTop = 76;

// The title (size 28) from y 145; the awards in two columns centred on x 320 and 704, seven
// to a column from y 215, 60 apart: the name (size 26) from the row's top, its line (size
// 14) from 27 below it. Thirteen awards: the right column's last place stays empty.
constexpr double kAwardsTitleTop = 145;
constexpr double kColumns[2] = {320, 704};
constexpr double kRowTop = 215, kRowStep = 60;
constexpr int kAwardCount = 13;
constexpr double kRowHalfW = 172;

// A faint ledger band under one award, with a sprig of gold at either end.
void award_row(cairo_t* cr, const Place& at, double cx, double top) {
    const double x = at.x(cx - kRowHalfW), y = at.y(top - 3), w = 2 * kRowHalfW, h = 53;
    const Shape band = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, 10); };
    cairo_new_path(cr);
    band(cr);
    set_colour(cr, card_edge, 0.12);
    cairo_fill(cr);
    inner_shadow(cr, band, 0, 1.5, 1, hex(0x5a3d1c), 0.3);
    inner_shadow(cr, band, 0, -1, 1, white, 0.45);
    // An upright sprig of gold at either end.
    for (const double s : {-1.0, 1.0}) {
        const double sx = at.x(cx + s * (kRowHalfW - 12)), sy = at.y(top + 23);
        leaf(cr, sx, sy - 2, 11, 4, -kPi / 2, gold, gold_dark, 0.9);
        leaf(cr, sx, sy + 2, 11, 4, kPi / 2, gold_light, gold_dark, 0.9);
        stud(cr, sx, sy, 2.2);
    }
}

}  // namespace

Canvas magic_album_panel(const Context&) {
    Canvas canvas(kAlbumW, kAlbumH);
    cairo_t* cr = canvas.cr();
    const Place& at = kAlbumAt;
    cairo_save(cr);
    cairo_translate(cr, 0, at.y(kAlbumBoardTop));
    board(cr, kAlbumW, static_cast<int>(kAlbumH - at.y(kAlbumBoardTop)), 1201);
    cairo_restore(cr);
    wash(cr, at.x(512), at.y(kTitleTop + 14), 190, 34, 0.5);
    title_flourish(cr, at.x(512), at.y(kTitleTop + 16), 92, 168);
    wash(cr, at.x(kRingX), at.y(kRingY), 270, 270, 0.18);
    card_disc(cr, at.x(kRingX), at.y(kRingY));
    return canvas;
}

// A gold-rimmed plate of dark green velvet with a soft light in its middle where the card lies.
Canvas magic_album_show(const Context&) {
    Canvas canvas(kShowW, kShowH);
    cairo_t* cr = canvas.cr();
    const double x = (kShowW - kPlateW) / 2, y = (kShowH - kPlateH) / 2 - 1;
    const double cx = kShowW / 2.0, cy = kShowH / 2.0;
    const Shape outer = [=](cairo_t* c) { rounded_rect(c, x, y, kPlateW, kPlateH, 14); };
    const double b = 6;  // the gold frame's width
    const Shape velvet = [=](cairo_t* c) { rounded_rect(c, x + b, y + b, kPlateW - 2 * b, kPlateH - 2 * b, 9); };
    soft_shadow(cr, outer, 1, 4, 5, black, 0.75);
    gold_fill(cr, [=](cairo_t* c) {
        rounded_rect(c, x, y, kPlateW, kPlateH, 14);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        rounded_rect(c, x + b, y + b, kPlateW - 2 * b, kPlateH - 2 * b, 9);
    }, x, y, kPlateW, kPlateH, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_save(cr);
    cairo_new_path(cr);
    velvet(cr);
    cairo_clip(cr);
    const Pattern cloth = radial(cx, cy - 8, 10, kPlateH * 0.62,
                                 {{0.0, hex(0x2f7a52)}, {0.45, hex(0x1a5236)}, {1.0, hex(0x081e12)}});
    cairo_set_source(cr, cloth.get());
    cairo_paint(cr);
    // The nap of the velvet: fine flecks lighter and darker.
    Dice dice(1211, 7);
    for (int i = 0; i < 900; ++i) {
        const double fx = x + dice(0, kPlateW), fy = y + dice(0, kPlateH);
        cairo_rectangle(cr, fx, fy, 1, 1);
        set_colour(cr, dice(0, 1) < 0.5 ? hex(0x6ac890) : black, dice(0.04, 0.12));
        cairo_fill(cr);
    }
    // Golden light gathered where the card lies, so its edges stand clear of the cloth.
    const Pattern light = radial(cx, cy, 30, 96, {{0.0, hex(0xffe6a0), 0.32}, {1.0, hex(0xffe6a0), 0.0}});
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
    cairo_restore(cr);
    inner_shadow(cr, velvet, 0, 3, 4, black, 0.75);
    // A fine bead inside the frame and leaves in the corners, outside the card.
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, x + b + 4, y + b + 4, kPlateW - 2 * b - 8, kPlateH - 2 * b - 8, 6); },
              x, y, kPlateW, kPlateH, 0.9);
    for (const double sx : {-1.0, 1.0}) {
        for (const double sy : {-1.0, 1.0}) {
            const double px = cx + sx * (kPlateW / 2 - b - 9), py = cy + sy * (kPlateH / 2 - b - 9);
            const double a = std::atan2(-sy, -sx);
            leaf(cr, px, py, 10, 4, a + 0.55, gold, gold_dark, 0.9);
            leaf(cr, px, py, 10, 4, a - 0.55, gold_light, gold_dark, 0.9);
            stud(cr, px, py, 2.2);
        }
    }
    // The card's own shadow on the cloth, showing past its lower right edges.
    soft_shadow(cr, [=](cairo_t* c) { rounded_rect(c, cx - kCardWidth / 2.0, cy - kCardHeight / 2.0, kCardWidth, kCardHeight, kCardRadius); },
                2, 4, 4, black, 0.6);
    raised_bevel(cr, outer, 1);
    return canvas;
}

Canvas awards_panel(const Context&) {
    Canvas canvas(kAwardsW, kAwardsH);
    cairo_t* cr = canvas.cr();
    const Place& at = kAwardsAt;
    cairo_save(cr);
    cairo_translate(cr, 0, at.y(kAwardsBoardTop));
    board(cr, kAwardsW, static_cast<int>(kAwardsH - at.y(kAwardsBoardTop)), 1221);
    cairo_restore(cr);
    wash(cr, at.x(512), at.y(kAwardsTitleTop + 17), 210, 36, 0.5);
    divider(cr, at.x(512), at.y(194), 170);
    // The two columns and a gold rule between them.
    for (int n = 0; n < kAwardCount; ++n) {
        award_row(cr, at, kColumns[n < 7 ? 0 : 1], kRowTop + kRowStep * (n % 7));
    }
    gold_rule(cr, at.x(512), at.y(kRowTop), at.x(512), at.y(kRowTop + kRowStep * 6 + 50), 1.2);
    for (int i = 0; i < 7; ++i) stud(cr, at.x(512), at.y(kRowTop + kRowStep * i + 25), i % 3 == 0 ? 2.8 : 2);
    // The empty last place of the right column takes a laurel seal.
    cairo_save(cr);
    cairo_translate(cr, at.x(kColumns[1]), at.y(kRowTop + kRowStep * 6 + 24));
    cairo_scale(cr, 0.46, 0.46);
    laurel_seal(cr, 0, 0);
    cairo_restore(cr);
    return canvas;
}

// --- the statistics ----------------------------------------------------------------------

// The board of the awards' size. Under the title, two insets the game writes into: the
// figures (labels from x 108, quest and free play centred on x 348 and 450, headings
// centred on y 236, ten rows from y 272, 29 apart, a note from y 560) and the stages
// (names from x 536, best scores right-aligned at 816, ticks on x 877, twelve rows from
// y 272, 27.5 apart).
constexpr double kStatsInsetTop = 214, kStatsInsetH = 390, kStatsInsetW = 412;
constexpr double kStatsInsetX[2] = {92, 520};
constexpr double kStatsHeadMid = 236;

// A ledger band along one row: a faint stripe on every other row, so the eye follows it.
void ledger_stripe(cairo_t* cr, const Place& at, double x0, double x1, double mid, double h) {
    const Shape band = [=](cairo_t* c) { rounded_rect(c, at.x(x0), at.y(mid - h / 2), x1 - x0, h, 6); };
    cairo_new_path(cr);
    band(cr);
    set_colour(cr, card_edge, 0.13);
    cairo_fill(cr);
    inner_shadow(cr, band, 0, 1, 1, hex(0x5a3d1c), 0.2);
}

// The heading band across the top of an inset: tan, lit from above, a gold bead under it.
void heading_band(cairo_t* cr, const Place& at, double x0, double x1) {
    const double y = kStatsHeadMid - 15, h = 30;
    const Shape band = [=](cairo_t* c) { rounded_rect(c, at.x(x0), at.y(y), x1 - x0, h, 7); };
    cairo_new_path(cr);
    band(cr);
    const Pattern tan = linear(0, at.y(y), 0, at.y(y + h), {{0.0, hex(0xd8bf8a), 0.7}, {1.0, hex(0xb89a68), 0.7}});
    cairo_set_source(cr, tan.get());
    cairo_fill(cr);
    inner_shadow(cr, band, 0, -1, 1, white, 0.5);
    gold_rule(cr, at.x(x0 + 6), at.y(y + h + 2), at.x(x1 - 6), at.y(y + h + 2), 1.1);
}

Canvas stats_panel(const Context&) {
    Canvas canvas(kAwardsW, kAwardsH);
    cairo_t* cr = canvas.cr();
    const Place& at = kAwardsAt;
    cairo_save(cr);
    cairo_translate(cr, 0, at.y(kAwardsBoardTop));
    board(cr, kAwardsW, static_cast<int>(kAwardsH - at.y(kAwardsBoardTop)), 1231);
    cairo_restore(cr);
    wash(cr, at.x(512), at.y(kAwardsTitleTop + 17), 230, 36, 0.5);
    divider(cr, at.x(512), at.y(196), 190);
    for (int side = 0; side < 2; ++side) {
        const double x0 = kStatsInsetX[side], x1 = x0 + kStatsInsetW;
        inset(cr, at.x(x0), at.y(kStatsInsetTop), kStatsInsetW, kStatsInsetH, 1233 + side, false);
        heading_band(cr, at, x0 + 6, x1 - 6);
        const int rows = side == 0 ? 10 : 12;
        const double top = 272, step = side == 0 ? 29 : 27.5;
        for (int r = 0; r < rows; r += 2) ledger_stripe(cr, at, x0 + 8, x1 - 8, top + step * r, step - 3);
    }
    // Fine gold rules between the columns: the labels and the two ways of playing; the
    // stage names, their scores and their ticks.
    const double ruleTop = kStatsHeadMid + 19, figuresBottom = 272 + 29 * 9 + 14, stagesBottom = 272 + 27.5 * 11 + 14;
    for (const double x : {298.0, 399.0})
        gold_rule(cr, at.x(x), at.y(ruleTop), at.x(x), at.y(figuresBottom), 0.9);
    for (const double x : {726.0, 826.0})
        gold_rule(cr, at.x(x), at.y(ruleTop), at.x(x), at.y(stagesBottom), 0.9);
    // Studs on the seam between the two insets.
    for (int i = 0; i < 5; ++i) stud(cr, at.x(512), at.y(kStatsInsetTop + 30 + i * 82), i % 2 == 0 ? 2.8 : 2);
    return canvas;
}

}  // namespace gfxgen

namespace gfxgen {

// The board an award is announced on: a small walnut frame with its laurel seal standing
// on the top rail, a lamp-lit sheet for the three lines and a divider under the first.
Canvas award_announcement(const Context&) {
    constexpr int kW = 580, kH = 300;
    constexpr double kBoardTop = 52, kSealY = 58;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, 0, kBoardTop);
    board(cr, kW, static_cast<int>(kH - kBoardTop), 1231);
    cairo_restore(cr);
    wash(cr, kW / 2.0, 188, 230, 70, 0.55);
    divider(cr, kW / 2.0, 146, 150);
    soft_shadow(cr, [](cairo_t* c) { circle(c, kW / 2.0, kSealY, 56); }, 0, 4, 6, black, 0.55);
    cairo_save(cr);
    cairo_translate(cr, kW / 2.0, kSealY);
    cairo_scale(cr, 0.9, 0.9);
    laurel_seal(cr, 0, 0);
    cairo_restore(cr);
    return canvas;
}

}  // namespace gfxgen
