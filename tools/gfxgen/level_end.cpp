// The level's end screen: the results boards (quest and free play), the per-level ticks,
// the gold divider, and the continue, shop, magic-cards and awards buttons. The boards
// grow from the screen's centre (512, 384) and the game writes on them at fixed screen
// points, so every section is placed in screen coordinates and moved into the picture.
// Materials come from hud.cpp and the board from boards.cpp, so the boards belong with the
// table's pillars and plaques.
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gfxgen {

using namespace palette;
using namespace hud;

namespace {

constexpr double kPi = std::numbers::pi;

// A board centred on the screen: screen points to picture points.
struct Board {
    int w, h;
    double x(double screen_x) const { return screen_x - (512 - w / 2.0); }
    double y(double screen_y) const { return screen_y - (384 - h / 2.0); }
};

// Quest board: screen x 140..884, y 72..696; free play board: x 192..832, y 128..640.
constexpr Board kQuest{764, 644};
constexpr Board kFree{660, 532};

constexpr Rgb kInk = hex(0x3a2412);

// A faint ink rule, as if drawn with a pen and straightedge.
void ink_rule(cairo_t* cr, double x0, double x1, double y, double alpha) {
    cairo_move_to(cr, x0, y + 0.5);
    cairo_line_to(cr, x1, y + 0.5);
    const Pattern fade = linear(x0, 0, x1, 0,
            {{0.0, kInk, 0.0}, {0.08, kInk, alpha}, {0.92, kInk, alpha}, {1.0, kInk, 0.0}});
    cairo_set_source(cr, fade.get());
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A sprig at the left end of the level strip.
void sprig(cairo_t* cr, double x, double y) {
    gold_line(cr, [=](cairo_t* c) {
        cairo_move_to(c, x, y + 6);
        cairo_curve_to(c, x + 20, y + 2, x + 38, y - 4, x + 56, y - 2);
        scroll_path(c, x + 6, y - 2, 8, kPi * 0.5, 0.9, 1);
    }, x - 4, y - 12, 64, 24, 1.6);
    for (int i = 0; i < 4; ++i) {
        const double px = x + 14 + i * 11, py = y + 2 - i * 1.6;
        leaf(cr, px, py, 12 - i, 5, -0.9 - i * 0.05, i % 2 ? gold : gold_light, gold_dark, 0.95);
        leaf(cr, px + 4, py, 11 - i, 4.5, 0.6, i % 2 ? gold_light : gold, gold_dark, 0.9);
    }
}


enum class Icon { Arrow, Coins, Cards, Medal };

void button_icon(cairo_t* cr, Icon icon, double cx, double cy) {
    switch (icon) {
    case Icon::Arrow:
        gold_fill(cr, [=](cairo_t* c) { arrow_path(c, cx, cy, 9); }, cx - 8, cy - 9, 18, 18, 1.5);
        break;
    case Icon::Coins:
        coins_icon(cr, cx, cy);
        break;
    case Icon::Cards:
        // Two cards fanned, the front one magic: gold edged with a twinkle.
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx + (i == 0 ? -3 : 3), cy + 1);
            cairo_rotate(cr, i == 0 ? -0.3 : 0.2);
            const Shape card = [](cairo_t* c) { rounded_rect(c, -5.5, -8, 11, 16, 1.8); };
            soft_shadow(cr, card, 0.5, 1, 1, black, 0.7);
            cairo_new_path(cr);
            card(cr);
            set_colour(cr, i == 0 ? cream_shade : cream);
            cairo_fill_preserve(cr);
            if (i == 1) {
                const Pattern edge = gold_pattern(-6, -8, 6, 8);
                cairo_set_source(cr, edge.get());
            } else {
                set_colour(cr, card_edge);
            }
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        twinkle(cr, cx + 3.4, cy + 1.5, 5, gold, 1.0);
        break;
    case Icon::Medal: {
        medal_icon(cr, cx, cy);
        break;
    }
    }
}

// Caption plates: parchment with a gold rim, the icon on a roundel at the left end.
constexpr int kPlateW = 172;
constexpr int kPlateH = 48;
constexpr double kPlateIconX = 27, kPlateIconY = 23;  // the caption is centred right of x 46

// The continue button: a walnut board round a parchment sheet, a green arrow roundel on the right.
constexpr int kGoW = 192;
constexpr int kGoH = 62;
constexpr double kGoIconX = 162, kGoIconY = 30;  // the caption is centred left of x 140

}  // namespace

Canvas level_end_panel(const Context&) {
    Canvas canvas(kQuest.w, kQuest.h);
    cairo_t* cr = canvas.cr();
    const Board b = kQuest;
    board(cr, b.w, b.h, 91);

    // The level strip: numbers at y 200 and ticks at y 240 from x 390 in steps of 43,
    // the cards-left column after the last level, the row labels right-aligned to x 365.
    inset(cr, b.x(184), b.y(170), 668, 92, 92, true);
    ink_rule(cr, b.x(372), b.x(848), b.y(219), 0.3);
    sprig(cr, b.x(198), b.y(218));

    // The results: two columns of rows 22 apart from y 279, either side of a gold rule;
    // every other row is shaded like a ledger.
    inset(cr, b.x(180), b.y(276), 664, 118, 93, false);
    for (int row = 0; row < 5; row += 2) {
        for (const double x0 : {188.0, 530.0}) {
            const Shape band = [=](cairo_t* c) { rounded_rect(c, b.x(x0), b.y(282 + 22 * row), 306, 22, 4); };
            cairo_new_path(cr);
            band(cr);
            set_colour(cr, card_edge, 0.09);
            cairo_fill(cr);
        }
    }
    gold_rule(cr, b.x(512), b.y(284), b.x(512), b.y(387), 1.4);
    stud(cr, b.x(512), b.y(335), 2.4);

    // The objectives: lines centred on x 475 from y 430, their heading just above.
    wash(cr, b.x(475), b.y(520), 175, 130, 0.5);
    laurel_seal(cr, b.x(248), b.y(540));
    return canvas;
}

Canvas level_end_panel_free(const Context&) {
    Canvas canvas(kFree.w, kFree.h);
    cairo_t* cr = canvas.cr();
    const Board b = kFree;
    board(cr, b.w, b.h, 95);
    // A title at y 178, then one column of results, rows from y 226; rules above the level
    // total and above the all-time rows.
    inset(cr, b.x(244), b.y(216), 536, 284, 96, false);
    gold_rule(cr, b.x(262), b.y(336), b.x(762), b.y(336), 1.2);
    gold_rule(cr, b.x(262), b.y(420), b.x(762), b.y(420), 1.2);
    wash(cr, b.x(512), b.y(358), 250, 140, 0.3);
    cairo_save(cr);
    cairo_translate(cr, b.x(300), b.y(560));
    cairo_scale(cr, 0.8, 0.8);
    laurel_seal(cr, 0, 0);
    cairo_restore(cr);
    return canvas;
}

Canvas level_end_tick(const Context&, bool on) {
    constexpr int kSize = 32;
    constexpr double c = kSize / 2.0;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    if (!on) {
        // An empty setting: a plain bronze collar round a sunk hollow, waiting for its seal.
        const Shape hollow = [=](cairo_t* k) { circle(k, c, c - 0.5, 10); };
        soft_shadow(cr, [=](cairo_t* k) { circle(k, c, c - 0.5, 12.5); }, 0.5, 1.5, 1, black, 0.5);
        circle(cr, c, c - 0.5, 12.5);
        const Pattern bronze = linear(c - 12, c - 12, c + 6, c + 12,
                                      {{0.0, hex(0xc8a266)}, {0.5, hex(0x8e6a38)}, {1.0, hex(0x5a3e1c)}});
        cairo_set_source(cr, bronze.get());
        cairo_fill(cr);
        cairo_new_path(cr);
        hollow(cr);
        const Pattern well = radial(c, c + 2, 1, 12, {{0.0, hex(0x9a8058)}, {1.0, hex(0x6a5234)}});
        cairo_set_source(cr, well.get());
        cairo_fill(cr);
        inner_shadow(cr, hollow, 0.5, 2, 2, hex(0x1a0e04), 0.8);
        return canvas;
    }
    const Shape ring = [=](cairo_t* k) {
        circle(k, c, c - 0.5, 13.5);
        cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
        circle(k, c, c - 0.5, 10.5);
    };
    gold_fill(cr, ring, c - 13.5, c - 14, 27, 27, 1.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const Glass emerald{hex(0xb8f8c4), hex(0x2a9a52), hex(0x08341a), hex(0x50d080), 0.9};
    glass_orb(cr, c, c - 0.5, 10.5, emerald, 0, 0);
    const auto check = [=](cairo_t* k) {
        cairo_move_to(k, c - 5.5, c - 0.5);
        cairo_line_to(k, c - 1.5, c + 4);
        cairo_line_to(k, c + 6, c - 6);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    check(cr);
    set_colour(cr, hex(0x06200f), 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    check(cr);
    const Pattern metal = linear(0, c - 6, 0, c + 4, {{0.0, hex(0xfffbea)}, {0.5, gold_light}, {1.0, gold}});
    cairo_set_source(cr, metal.get());
    cairo_set_line_width(cr, 2.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    return canvas;
}

Canvas level_end_divider(const Context&) {
    constexpr int kW = 640;
    constexpr int kH = 18;
    constexpr double mid = kW / 2.0, y = kH / 2.0;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    for (const double s : {-1.0, 1.0}) {
        // The wire thins toward its ends, which curl back.
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, mid + s * 16, y);
            cairo_line_to(c, mid + s * 250, y);
        }, mid - 260, y - 2, 520, 4, 1.6);
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, mid + s * 250, y);
            cairo_line_to(c, mid + s * 300, y);
            scroll_path(c, mid + s * 303, y - 2.5, 4, s > 0 ? kPi * 0.5 : kPi * 0.5, 0.85, -s);
        }, mid - 310, y - 7, 620, 10, 1.0);
        leaf(cr, mid + s * 8, y, 15, 5.5, s > 0 ? -0.12 : kPi + 0.12, gold, gold_dark, 0.95);
        leaf(cr, mid + s * 6, y + 1, 10, 4, s > 0 ? 0.5 : kPi - 0.5, gold_light, gold_dark, 0.9);
    }
    gold_fill(cr, [=](cairo_t* c) {
        cairo_move_to(c, mid, y - 6);
        cairo_line_to(c, mid + 5, y);
        cairo_line_to(c, mid, y + 6);
        cairo_line_to(c, mid - 5, y);
        cairo_close_path(c);
    }, mid - 5, y - 6, 10, 12, 1.2);
    return canvas;
}

// icon: 0 arrow (continue), 1 coins (shop), 2 cards (magic cards), 3 medal (awards).
Canvas level_end_button(const Context&, int icon) {
    const Icon kind = static_cast<Icon>(std::clamp(icon, 0, 3));
    if (kind == Icon::Arrow) {
        Canvas canvas(kGoW, kGoH);
        cairo_t* cr = canvas.cr();
        walnut_button(cr, kGoW, kGoH, 97);
        stud(cr, 12, kGoIconY, 2.4);
        roundel(cr, kGoIconX, kGoIconY, 17, true, 99, 2.2);
        button_icon(cr, kind, kGoIconX, kGoIconY);
        return canvas;
    }
    Canvas canvas(kPlateW, kPlateH);
    cairo_t* cr = canvas.cr();
    const Shape plate = [](cairo_t* c) { rounded_rect(c, 6, 5, kPlateW - 12, kPlateH - 12, 13); };
    soft_shadow(cr, plate, 0, 2, 2, black, 0.6);
    parchment_fill(cr, plate, 6, 5, kPlateW - 12, kPlateH - 12, 100 + icon, 0.05);
    raised_bevel(cr, plate, 1.5);
    gold_line(cr, [](cairo_t* c) { rounded_rect(c, 7.2, 6.2, kPlateW - 14.4, kPlateH - 14.4, 12); }, 6, 5,
              kPlateW - 12, kPlateH - 12, 2.2);
    roundel(cr, kPlateIconX, kPlateIconY, 15, false, 110 + icon, 2.2);
    button_icon(cr, kind, kPlateIconX, kPlateIconY);
    return canvas;
}

}  // namespace gfxgen
