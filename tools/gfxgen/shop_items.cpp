// The shop's goods: one small painted object per power, drawn about the centre of a
// 100 x 100 picture that stands on its niche's pad. Each says what it does at a glance
// (an undo token, a lit multiplier bulb, a peeled card), in the one family of gold,
// parchment, glass and walnut, with a soft shadow falling down and to the right.
// Cards are the game's own pictures scaled down, so a wild card here is the wild card
// the table deals.
#include "dice.h"
#include "recipes.h"

#include <cmath>
#include <numbers>
#include <string>

namespace gfxgen {

using namespace palette;
using namespace hud;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kItem = 100;

// Warm glass for lamps, the multiplier bulbs' first heat made brighter.
const Glass kAmber{hex(0xfffbe8), hex(0xffbf48), hex(0x9a5a0c), hex(0xffcf70), 1.0};

// A soft pool of light behind an object, so it glows off the dark niche.
// It must fade out inside the picture: keep r within the centre's distance to every side.
void halo(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha) {
    const Pattern light = radial(cx, cy, 0, r, {{0.0, colour, alpha}, {0.35, colour, alpha * 0.45}, {0.7, colour, alpha * 0.1},
                                                {1.0, colour, 0.0}});
    cairo_set_source(cr, light.get());
    circle(cr, cx, cy, r);
    cairo_fill(cr);
}

// The dark oval an object leaves on the pad it stands on.
void contact_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    const Pattern pool = radial(0, 0, 0, 1, {{0.0, black, alpha}, {0.55, black, alpha * 0.55}, {1.0, black, 0.0}});
    cairo_set_source(cr, pool.get());
    circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// One 96 x 140 cell of a card picture (a strip cell or a single card), centred on (cx, cy),
// scaled and turned, with its shadow.
void card(cairo_t* cr, const Canvas& picture, int cell, double cx, double cy, double scale, double angle,
          double shadow = 1.0) {
    const auto place = [=](cairo_t* c) {
        cairo_translate(c, cx, cy);
        cairo_rotate(c, angle);
        cairo_scale(c, scale, scale);
        cairo_translate(c, -kCardWidth / 2.0, -kCardHeight / 2.0);
    };
    if (shadow > 0) {
        soft_shadow(cr, [=](cairo_t* c) {
            cairo_save(c);
            place(c);
            rounded_rect(c, 0, 0, kCardWidth, kCardHeight, kCardRadius);
            cairo_restore(c);
        }, 1.5, 3, 3, black, 0.55 * shadow);
    }
    cairo_save(cr);
    place(cr);
    rounded_rect(cr, 0, 0, kCardWidth, kCardHeight, kCardRadius);
    cairo_clip(cr);
    cairo_set_source_surface(cr, picture.surface(), -cell * kCardWidth, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// An arrow running back round three quarters of a circle: undo. r is the ring's middle,
// t its half thickness, head the arrowhead's half width.
void undo_arrow(cairo_t* cr, double cx, double cy, double r, double t, double head) {
    const double a0 = -kPi * 0.25, a1 = kPi * 1.15;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r + t, a0, a1);
    cairo_arc_negative(cr, cx, cy, r - t, a1, a0);
    cairo_close_path(cr);
    // The head at the ring's start, pointing back against the way the ring runs.
    const double hx = cx + std::cos(a0) * r, hy = cy + std::sin(a0) * r;
    const double tx = -std::sin(a0), ty = std::cos(a0);  // along the ring
    const double nx = std::cos(a0), ny = std::sin(a0);   // outward
    cairo_move_to(cr, hx + nx * head, hy + ny * head);
    cairo_line_to(cr, hx - tx * head * 1.3, hy - ty * head * 1.3);
    cairo_line_to(cr, hx - nx * head, hy - ny * head);
    cairo_close_path(cr);
}

// A brass token: a gold rim round an ebony face with the undo arrow raised in gold.
void undo_token(cairo_t* cr, double cx, double cy, double r, std::uint32_t seed) {
    soft_shadow(cr, [=](cairo_t* c) { circle(c, cx, cy, r + r * 0.14); }, 1.5, 3.5, 4, black, 0.6);
    roundel(cr, cx, cy, r, false, seed, r * 0.14);
    // A fine bead inside the rim and a lamp-lit sheen across the wood.
    circle(cr, cx, cy, r * 0.86);
    set_colour(cr, gold, 0.45);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    const Pattern sheen = radial(cx - r * 0.35, cy - r * 0.45, 1, r * 1.1, {{0.0, hex(0xffe2b8), 0.3}, {1.0, hex(0xffe2b8), 0.0}});
    cairo_set_source(cr, sheen.get());
    circle(cr, cx, cy, r);
    cairo_fill(cr);
    const double s = r / 30.0;
    gold_fill(cr, [=](cairo_t* c) { undo_arrow(c, cx, cy + s, 15 * s, 3.6 * s, 8 * s); }, cx - 20 * s, cy - 20 * s, 40 * s,
              40 * s, 1.8 * s);
}

// A percentage written on a small ember ribbon along the bottom of a picture.
void ribbon_label(cairo_t* cr, const Typeface& typeface, const std::string& text, double cx, double cy, double w) {
    const double h = 17;
    const Shape band = [=](cairo_t* c) {
        cairo_move_to(c, cx - w / 2 - 6, cy - h / 2);
        cairo_line_to(c, cx + w / 2 + 6, cy - h / 2);
        cairo_line_to(c, cx + w / 2, cy);
        cairo_line_to(c, cx + w / 2 + 6, cy + h / 2);
        cairo_line_to(c, cx - w / 2 - 6, cy + h / 2);
        cairo_line_to(c, cx - w / 2, cy);
        cairo_close_path(c);
    };
    soft_shadow(cr, band, 1, 2, 2, black, 0.6);
    cairo_new_path(cr);
    band(cr);
    const Pattern red = linear(0, cy - h / 2, 0, cy + h / 2, {{0.0, hex(0xd0483a)}, {0.5, ember}, {1.0, ember_dark}});
    cairo_set_source(cr, red.get());
    cairo_fill(cr);
    for (const double y : {cy - h / 2 + 2.2, cy + h / 2 - 2.2}) {
        cairo_move_to(cr, cx - w / 2 - 2, y);
        cairo_line_to(cr, cx + w / 2 + 2, y);
    }
    set_colour(cr, gold_light, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    text_path(cr, typeface, 14, text, cx, cy + 5, Align::Centre);
    set_colour(cr, hex(0x3a0a08), 0.8);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    set_colour(cr, hex(0xfff2cc));
    cairo_fill(cr);
}

// Dark lettering with a pale rim, for words on bright glass.
void etched(cairo_t* cr, const Typeface& typeface, double size, const std::string& text, double cx, double baseline,
            Rgb ink_colour) {
    text_path(cr, typeface, size, text, cx, baseline, Align::Centre);
    set_colour(cr, hex(0xfff6d8), 0.7);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke_preserve(cr);
    set_colour(cr, ink_colour);
    cairo_fill(cr);
}

}  // namespace

// CARD: the game's own wild card leaning on a card back, with a glint of magic.
Canvas shop_item_wild_card(const Context& context) {
    Canvas canvas(kItem, kItem);
    cairo_t* cr = canvas.cr();
    const Canvas swords = sword_strip(context);
    const Canvas back = card_back(context, kBackDuskForest);
    halo(cr, 50, 50, 48, gold_light, 0.4);
    contact_shadow(cr, 52, 88, 34, 6, 0.5);
    card(cr, back, 0, 61, 51, 0.52, 0.24);
    card(cr, swords, 12, 41, 50, 0.56, -0.13);
    twinkle(cr, 74, 20, 6, gold_light, 1.0);
    twinkle(cr, 20, 74, 4, gold_light, 0.9);
    twinkle(cr, 82, 60, 3, gold_light, 0.8);
    return canvas;
}

// UNDO-1: one brass token bearing the undo arrow.
Canvas shop_item_undo(const Context&) {
    Canvas canvas(kItem, kItem);
    cairo_t* cr = canvas.cr();
    contact_shadow(cr, 52, 86, 32, 6, 0.45);
    undo_token(cr, 50, 49, 32, 601);
    return canvas;
}

// UNDO-2: two tokens, one behind the other.
Canvas shop_item_undo_second(const Context&) {
    Canvas canvas(kItem, kItem);
    cairo_t* cr = canvas.cr();
    contact_shadow(cr, 54, 88, 36, 6, 0.45);
    undo_token(cr, 36, 36, 24, 602);
    undo_token(cr, 62, 60, 26, 603);
    return canvas;
}

// MULTI-START: a lit amber bulb in a gold cap, the starting multiplier written on the glass.
Canvas shop_item_head_start(const Context& context) {
    Canvas canvas(kItem, kItem);
    cairo_t* cr = canvas.cr();
    constexpr double cx = 50, cy = 40, r = 27;
    halo(cr, cx, 46, 46, hex(0xffc860), 0.6);
    contact_shadow(cr, 52, 90, 20, 4.5, 0.5);
    glass_orb(cr, cx, cy, r, kAmber, 0, 0);
    // A glowing filament behind the figure.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - 9, cy + 22);
    cairo_curve_to(cr, cx - 12, cy + 8, cx - 14, cy - 10, cx - 6, cy - 12);
    cairo_move_to(cr, cx + 9, cy + 22);
    cairo_curve_to(cr, cx + 12, cy + 8, cx + 14, cy - 10, cx + 6, cy - 12);
    set_colour(cr, white, 0.55);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    etched(cr, context.typeface, 22, "1.5", cx, cy + 8, hex(0x5a2404));
    // The cap: a collar, three threads and a tip.
    const double top = cy + r - 6;
    gold_fill(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx - 15, top);
        cairo_curve_to(c, cx - 8, top + 3, cx + 8, top + 3, cx + 15, top);
        cairo_line_to(c, cx + 12, top + 9);
        cairo_line_to(c, cx - 12, top + 9);
        cairo_close_path(c);
    }, cx - 15, top, 30, 9, 1.5);
    for (int i = 0; i < 3; ++i) {
        const double y = top + 9 + i * 5;
        gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, cx - 11.5 + i, y, 23 - 2 * i, 5, 2.2); }, cx - 12, y, 24, 5, 0);
    }
    gold_fill(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx - 6, top + 24);
        cairo_line_to(c, cx + 6, top + 24);
        cairo_curve_to(c, cx + 5, top + 29, cx - 5, top + 29, cx - 6, top + 24);
        cairo_close_path(c);
    }, cx - 6, top + 24, 12, 5, 1);
    twinkle(cr, cx + 24, cy - 24, 5, hex(0xffe6a0), 0.9);
    return canvas;
}

// MAX-MULTI-7: a gauge with seven gems climbing from amber to violet, its needle at the last.
Canvas shop_item_high_stakes(const Context& context) {
    Canvas canvas(kItem, kItem);
    cairo_t* cr = canvas.cr();
    constexpr double cx = 50, cy = 60, R = 40;
    const Shape body = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, cx, cy, R, kPi, 2 * kPi);
        cairo_line_to(c, cx + R, cy + 6);
        cairo_line_to(c, cx - R, cy + 6);
        cairo_close_path(c);
    };
    const Shape face = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, cx, cy, R - 6, kPi, 2 * kPi);
        cairo_close_path(c);
    };
    contact_shadow(cr, 52, 84, 40, 5, 0.45);
    soft_shadow(cr, body, 1.5, 3.5, 4, black, 0.6);
    gold_fill(cr, body, cx - R, cy - R, 2 * R, R + 6, 0);
    cairo_new_path(cr);
    face(cr);
    set_colour(cr, black);
    cairo_fill(cr);
    parchment_fill(cr, face, cx - R + 6, cy - R + 6, 2 * R - 12, R - 6, 611, 0.05);
    inner_shadow(cr, face, 0, 2, 2, hex(0x3a2208), 0.6);
    // Ticks between the gems.
    constexpr double a_first = kPi + 0.3, a_last = 2 * kPi - 0.3;
    for (int i = 0; i <= 12; ++i) {
        const double a = a_first + (a_last - a_first) * i / 12.0;
        const double r0 = i % 2 == 0 ? R - 16 : R - 12;
        cairo_move_to(cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
        cairo_line_to(cr, cx + std::cos(a) * (R - 9), cy + std::sin(a) * (R - 9));
    }
    set_colour(cr, hex(0x3a2412), 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Seven gems: the heat of the multiplier bulbs, the seventh a violet.
    const Glass gems[7] = {
        {hex(0xfff0b0), hex(0xe0a020), hex(0x7a4a06), hex(0xffd060), 0.9},
        {hex(0xffd890), hex(0xe08a22), hex(0x7a3a06), hex(0xffb050), 0.9},
        {hex(0xffc080), hex(0xe0641a), hex(0x7a2604), hex(0xff9040), 0.9},
        {hex(0xffa080), hex(0xd8401e), hex(0x6a1006), hex(0xff6a3a), 0.9},
        {hex(0xff90a0), hex(0xc82848), hex(0x5a0a1a), hex(0xff5070), 0.9},
        {hex(0xf0a0e0), hex(0xb030a0), hex(0x4a0c4a), hex(0xf060d8), 0.9},
        {hex(0xe8c0ff), hex(0x8a3ad8), hex(0x2a0c5a), hex(0xc080ff), 1.0},
    };
    for (int i = 0; i < 7; ++i) {
        const double a = a_first + (a_last - a_first) * i / 6.0;
        const double gr = 3.2 + i * 0.35;
        const double gx = cx + std::cos(a) * (R - 22), gy = cy + std::sin(a) * (R - 22);
        glass_orb(cr, gx, gy, gr, gems[i], i == 6 ? gr * 3 : 0, 0.6);
    }
    // The needle points at the seventh gem.
    const double an = a_last;
    const double tipx = cx + std::cos(an) * (R - 27), tipy = cy + std::sin(an) * (R - 27);
    const double nx = -std::sin(an), ny = std::cos(an);
    soft_shadow(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx + nx * 2.6, cy + ny * 2.6);
        cairo_line_to(c, tipx, tipy);
        cairo_line_to(c, cx - nx * 2.6, cy - ny * 2.6);
        cairo_close_path(c);
    }, 0.8, 1.8, 1, black, 0.6);
    cairo_move_to(cr, cx + nx * 2.6, cy + ny * 2.6);
    cairo_line_to(cr, tipx, tipy);
    cairo_line_to(cr, cx - nx * 2.6, cy - ny * 2.6);
    cairo_close_path(cr);
    const Pattern steel = linear(cx, cy - 3, cx, cy + 3, {{0.0, hex(0xd0483a)}, {1.0, ember_dark}});
    cairo_set_source(cr, steel.get());
    cairo_fill(cr);
    stud(cr, cx, cy, 5);
    // The figure on a plate below the dial.
    gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, cx - 17, cy + 8, 34, 24, 6); }, cx - 17, cy + 8, 34, 24, 2);
    const Shape plate = [=](cairo_t* c) { rounded_rect(c, cx - 14, cy + 11, 28, 18, 4); };
    wood(cr, plate, cx - 14, cy + 11, 28, 18, kEbony, false, 612);
    inner_shadow(cr, plate, 0, 1.5, 1, black, 0.8);
    gold_words(cr, context.typeface, 17, "x7", cx, cy + 26, 1.6);
    return canvas;
}

// Peek (ODKRYCIE-10): a face-down card with its corner curled back to show the face.
// Insight (ODKRYCIE-20): an eye watching over three cards turned face up.
Canvas shop_item_peek(const Context& context) {
    Canvas canvas(kItem, kItem);
    cairo_t* cr = canvas.cr();
    const Canvas back = card_back(context, kBackDuskForest);
    contact_shadow(cr, 52, 88, 32, 6, 0.5);
    constexpr double cx = 50, cy = 46, scale = 0.6, angle = -0.1;
    // The fold runs from P on the bottom edge to Q on the right edge (card points).
    constexpr double px = 34, py = 140, qx = 96, qy = 66;
    const double dx = qx - px, dy = qy - py, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    // The corner (96, 140) mirrored across the fold.
    const double wx = 96 - px, wy = 140 - py, along = wx * ux + wy * uy;
    const double rx = px + 2 * along * ux - wx, ry = py + 2 * along * uy - wy;
    const auto place = [=](cairo_t* c) {
        cairo_translate(c, cx, cy);
        cairo_rotate(c, angle);
        cairo_scale(c, scale, scale);
        cairo_translate(c, -kCardWidth / 2.0, -kCardHeight / 2.0);
    };
    const auto rest = [=](cairo_t* c) {  // the card less the lifted corner
        cairo_move_to(c, 0, 0);
        cairo_line_to(c, 96, 0);
        cairo_line_to(c, qx, qy);
        cairo_line_to(c, px, py);
        cairo_line_to(c, 0, 140);
        cairo_close_path(c);
    };
    const auto flap = [=](cairo_t* c) {
        cairo_move_to(c, px, py);
        cairo_curve_to(c, px + (rx - px) * 0.5 + 4, py + (ry - py) * 0.5 + 6, rx - 4, ry + 6, rx, ry);
        cairo_curve_to(c, rx + 6, ry - 2, qx + (rx - qx) * 0.5 + 6, qy + (ry - qy) * 0.5 + 2, qx, qy);
        cairo_close_path(c);
    };
    soft_shadow(cr, [=](cairo_t* c) {
        cairo_save(c);
        place(c);
        rest(c);
        cairo_restore(c);
    }, 1.5, 3, 3, black, 0.55);
    cairo_save(cr);
    place(cr);
    cairo_save(cr);
    rounded_rect(cr, 0, 0, kCardWidth, kCardHeight, kCardRadius);
    cairo_clip(cr);
    rest(cr);
    cairo_clip(cr);
    cairo_set_source_surface(cr, back.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    // The flap's shadow on the back, then the flap: the card's cream face, shaded toward the fold.
    cairo_save(cr);
    rest(cr);
    cairo_clip(cr);
    cairo_identity_matrix(cr);
    soft_shadow(cr, [=](cairo_t* c) {
        cairo_save(c);
        place(c);
        flap(c);
        cairo_restore(c);
    }, 2, 3, 3, black, 0.6);
    cairo_restore(cr);
    flap(cr);
    const double mx = (px + qx) / 2, my = (py + qy) / 2;
    const Pattern curl = linear(mx, my, rx, ry, {{0.0, hex(0xc9b88e)}, {0.35, cream}, {0.8, hex(0xfffdf4)}, {1.0, cream_shade}});
    cairo_set_source(cr, curl.get());
    cairo_fill_preserve(cr);
    set_colour(cr, card_edge);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The face's corner: the rank by the tip, a heart further in.
    const double ax = rx + (mx - rx) * 0.22, ay = ry + (my - ry) * 0.22;
    text_path(cr, context.typeface, 24, "A", ax, ay + 9, Align::Centre);
    set_colour(cr, suit_colour(Suit::Hearts));
    cairo_fill(cr);
    pip(cr, Suit::Hearts, rx + (mx - rx) * 0.58, ry + (my - ry) * 0.58 + 2, 22);
    cairo_restore(cr);
    twinkle(cr, 78, 18, 5, gold_light, 0.9);
    ribbon_label(cr, context.typeface, "10%", 36, 85, 34);
    return canvas;
}

Canvas shop_item_insight(const Context& context) {
    Canvas canvas(kItem, kItem);
    cairo_t* cr = canvas.cr();
    const Canvas hearts = suit_strip(context, Suit::Hearts, false);
    const Canvas spades = suit_strip(context, Suit::Spades, false);
    const Canvas diamonds = suit_strip(context, Suit::Diamonds, false);
    contact_shadow(cr, 50, 90, 36, 6, 0.5);
    // Three cards fanned from a point below them.
    const struct {
        const Canvas* strip;
        int cell;
        double a;
    } fan[] = {{&spades, 5, -0.42}, {&diamonds, 10, 0.0}, {&hearts, 12, 0.42}};
    for (const auto& f : fan) {
        const double a = f.a;
        card(cr, *f.strip, f.cell, 50 + std::sin(a) * 30, 92 - std::cos(a) * 30 - 6, 0.4, a, 0.8);
    }
    // The eye above them, in a blaze of rays.
    constexpr double ex = 50, ey = 28;
    for (int i = 0; i < 12; ++i) {
        const double a = -kPi / 2 + (i - 5.5) * 0.2;
        cairo_move_to(cr, ex + std::cos(a) * 17, ey + std::sin(a) * 13);
        cairo_line_to(cr, ex + std::cos(a) * (i % 2 ? 25 : 30), ey + std::sin(a) * (i % 2 ? 20 : 24));
    }
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, gold_light, 0.85);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    halo(cr, ex, ey, 26, hex(0xfff0c0), 0.45);
    const Shape almond = [=](cairo_t* c) {
        cairo_move_to(c, ex - 22, ey);
        cairo_curve_to(c, ex - 10, ey - 15, ex + 10, ey - 15, ex + 22, ey);
        cairo_curve_to(c, ex + 10, ey + 15, ex - 10, ey + 15, ex - 22, ey);
        cairo_close_path(c);
    };
    soft_shadow(cr, almond, 1, 2.5, 2, black, 0.6);
    gold_fill(cr, almond, ex - 22, ey - 12, 44, 24, 0);
    const Shape white_of = [=](cairo_t* c) {
        cairo_move_to(c, ex - 17, ey);
        cairo_curve_to(c, ex - 8, ey - 10.5, ex + 8, ey - 10.5, ex + 17, ey);
        cairo_curve_to(c, ex + 8, ey + 10.5, ex - 8, ey + 10.5, ex - 17, ey);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    white_of(cr);
    set_colour(cr, cream);
    cairo_fill(cr);
    inner_shadow(cr, white_of, 0, 2, 2, hex(0x5a3d1c), 0.6);
    cairo_save(cr);
    white_of(cr);
    cairo_clip(cr);
    const Glass iris{hex(0xcfe8ff), hex(0x3a78c0), hex(0x0c2448), hex(0x80c0ff), 1.0};
    glass_orb(cr, ex, ey, 7.5, iris, 0, 0);
    circle(cr, ex, ey, 3);
    set_colour(cr, hex(0x0a0f1a));
    cairo_fill(cr);
    circle(cr, ex - 2.4, ey - 2.6, 1.3);
    set_colour(cr, white, 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
    ribbon_label(cr, context.typeface, "20%", 50, 86, 34);
    return canvas;
}

// DECK-CARDS: a thick deck, its edges showing, and the five more it holds.
Canvas shop_item_bigger_deck(const Context& context) {
    Canvas canvas(kItem, kItem);
    cairo_t* cr = canvas.cr();
    const Canvas back = card_back(context, kBackDuskForest);
    contact_shadow(cr, 50, 86, 36, 6, 0.55);
    constexpr int kLayers = 12;
    constexpr double scale = 0.46, angle = -0.1;
    const auto at = [](int i) { return std::pair<double, double>(46 + (kLayers - 1 - i) * 0.7, 40 + (kLayers - 1 - i) * 1.4); };
    {
        // Plain names, not a structured binding: clang will not let a lambda capture one.
        const double bx = at(0).first, by = at(0).second;
        soft_shadow(cr, [=](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, bx, by);
            cairo_rotate(c, angle);
            cairo_scale(c, scale, scale);
            rounded_rect(c, -48, -70, 96, 140, kCardRadius);
            cairo_restore(c);
        }, 1.5, 3, 3, black, 0.6);
    }
    // The cards under the top one: cream edges, each a shade darker toward the bottom.
    for (int i = 0; i < kLayers - 1; ++i) {
        const auto [x, y] = at(i);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_scale(cr, scale, scale);
        rounded_rect(cr, -48, -70, 96, 140, kCardRadius);
        set_colour(cr, mix(cream_shade, card_edge, 0.5 * (kLayers - 1 - i) / kLayers));
        cairo_fill_preserve(cr);
        set_colour(cr, hex(0x6a5634), 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    const auto [tx, ty] = at(kLayers - 1);
    card(cr, back, 0, tx, ty, scale, angle, 0);
    gold_words(cr, context.typeface, 28, "+5", 74, 87, 2.4);
    return canvas;
}

// KASA+5: a leather purse tied with gold cord, coins spilling at its foot.
Canvas shop_item_purse(const Context& context) {
    Canvas canvas(kItem, kItem);
    cairo_t* cr = canvas.cr();
    const Canvas coin = coin_gold(context);
    contact_shadow(cr, 50, 88, 38, 6, 0.55);
    const Shape bag = [](cairo_t* c) {
        cairo_move_to(c, 41, 33);
        cairo_curve_to(c, 30, 42, 17, 56, 19, 72);
        cairo_curve_to(c, 21, 86, 36, 91, 50, 91);
        cairo_curve_to(c, 64, 91, 79, 86, 81, 72);
        cairo_curve_to(c, 83, 56, 70, 42, 59, 33);
        cairo_close_path(c);
    };
    const Shape frill = [](cairo_t* c) {
        cairo_move_to(c, 42, 35);
        cairo_curve_to(c, 36, 30, 30, 22, 33, 15);
        cairo_curve_to(c, 38, 19, 42, 13, 46, 17);
        cairo_curve_to(c, 49, 11, 53, 11, 55, 17);
        cairo_curve_to(c, 59, 13, 63, 19, 67, 15);
        cairo_curve_to(c, 70, 22, 64, 30, 58, 35);
        cairo_close_path(c);
    };
    constexpr Rgb kLeatherLight = hex(0xa8562c);
    constexpr Rgb kLeather = hex(0x6e3016);
    constexpr Rgb kLeatherDark = hex(0x34140a);
    for (const Shape& s : {frill, bag}) {
        soft_shadow(cr, s, 1.5, 3.5, 4, black, 0.55);
        cairo_new_path(cr);
        s(cr);
        const Pattern hide = radial(38, 48, 2, 50, {{0.0, kLeatherLight}, {0.5, kLeather}, {1.0, kLeatherDark}});
        cairo_set_source(cr, hide.get());
        cairo_fill(cr);
        inner_shadow(cr, s, 0, -2, 3, black, 0.5);
        inner_shadow(cr, s, 0, 1.5, 2, hex(0xffc890), 0.25);
    }
    // Folds gathered under the cord.
    cairo_save(cr);
    bag(cr);
    cairo_clip(cr);
    for (const double s : {-1.0, 1.0}) {
        for (int i = 0; i < 2; ++i) {
            const double x0 = 50 + s * (3 + i * 5);
            cairo_move_to(cr, x0, 36);
            cairo_curve_to(cr, x0 + s * (6 + i * 4), 48, x0 + s * (10 + i * 8), 58, x0 + s * (12 + i * 10), 66);
        }
    }
    set_colour(cr, kLeatherDark, 0.5);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Stitching along the lower seam.
    const double dash[] = {2.4, 2.0};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 23, 74);
    cairo_curve_to(cr, 26, 85, 38, 87, 50, 87);
    cairo_curve_to(cr, 62, 87, 74, 85, 77, 74);
    set_colour(cr, hex(0xe8c890), 0.75);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A gold plate on the front with the bonus on it.
    const Shape plate = [](cairo_t* c) { rounded_rect(c, 37, 56, 26, 18, 5); };
    gold_fill(cr, plate, 37, 56, 26, 18, 1.5);
    etched(cr, context.typeface, 13, "5%", 50, 69.5, hex(0x4a2a06));
    // The cord: a gold band round the neck, a knot and two tassels.
    gold_fill(cr, [](cairo_t* c) {
        cairo_move_to(c, 39, 31);
        cairo_curve_to(c, 46, 35, 54, 35, 61, 31);
        cairo_line_to(c, 62, 36);
        cairo_curve_to(c, 54, 40, 46, 40, 38, 36);
        cairo_close_path(c);
    }, 38, 31, 24, 9, 1.2);
    for (const double s : {-1.0, 1.0}) {
        cairo_move_to(cr, 56, 36);
        cairo_curve_to(cr, 58 + s * 2, 42, 60 + s * 6, 46, 60 + s * 7, 52);
        set_colour(cr, hex(0x5a3a08));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke_preserve(cr);
        set_colour(cr, gold);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        gold_fill(cr, [=](cairo_t* c) {
            cairo_move_to(c, 60 + s * 7, 50);
            cairo_line_to(c, 63 + s * 7, 57);
            cairo_line_to(c, 57 + s * 7, 57);
            cairo_close_path(c);
        }, 57 + s * 7, 50, 6, 7, 1);
    }
    stud(cr, 56, 36, 3.2);
    // Coins at its foot.
    const auto place_coin = [&](double x, double y, double s) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, coin.surface(), -kTokenSize / 2.0, -kTokenSize / 2.0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_paint(cr);
        cairo_restore(cr);
    };
    place_coin(79, 80, 0.58);
    place_coin(64, 86, 0.5);
    place_coin(21, 84, 0.46);
    twinkle(cr, 86, 74, 4, gold_light, 0.9);
    return canvas;
}

// LICZNIK: a little walnut abacus with beads of ruby, amber and emerald glass.
Canvas shop_item_counter(const Context&) {
    Canvas canvas(kItem, kItem);
    cairo_t* cr = canvas.cr();
    contact_shadow(cr, 50, 86, 40, 6, 0.55);
    const Shape frame = [](cairo_t* c) {
        rounded_rect(c, 10, 20, 80, 62, 7);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        rounded_rect(c, 19, 29, 62, 44, 3);
    };
    const Shape opening = [](cairo_t* c) { rounded_rect(c, 19, 29, 62, 44, 3); };
    soft_shadow(cr, [](cairo_t* c) { rounded_rect(c, 10, 20, 80, 62, 7); }, 1.5, 3.5, 4, black, 0.6);
    // The back board, dark, seen through the frame.
    wood(cr, opening, 19, 29, 62, 44, kEbony, false, 621);
    inner_shadow(cr, opening, 0, 3, 3, black, 0.85);
    constexpr double rows[3] = {38, 51, 64};
    for (const double y : rows) gold_rule(cr, 19, y, 81, y, 1.6);
    const Glass beads[3] = {
        {hex(0xffb0a0), hex(0xc4301e), hex(0x5a0a06), hex(0xff6a3a), 0.9},
        {hex(0xfff0b0), hex(0xe0a020), hex(0x7a4a06), hex(0xffd060), 0.9},
        {hex(0xc8ffc8), hex(0x2a9a52), hex(0x08341a), hex(0x50d080), 0.9},
    };
    // How many beads sit to the left in each row.
    constexpr int left[3] = {3, 1, 4};
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 5; ++i) {
            const double x = i < left[row] ? 25 + i * 8.5 : 75 - (4 - i) * 8.5;
            const double y = rows[row];
            soft_shadow(cr, [=](cairo_t* c) { circle(c, x, y, 4.4); }, 0.8, 1.6, 1, black, 0.6);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 0.9, 1.0);
            glass_orb(cr, 0, 0, 4.8, beads[row], 0, 0);
            cairo_restore(cr);
        }
    }
    wood(cr, frame, 10, 20, 80, 62, kWalnut, false, 622);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    raised_bevel(cr, frame, 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    gold_line(cr, [](cairo_t* c) { rounded_rect(c, 18, 28, 64, 46, 3.5); }, 18, 28, 64, 46, 1.2);
    for (const double x : {14.5, 85.5}) {
        for (const double y : {24.5, 77.5}) stud(cr, x, y, 2.4);
    }
    // Two short feet.
    for (const double x : {18.0, 74.0}) {
        gold_fill(cr, [=](cairo_t* c) { rounded_rect(c, x, 81, 8, 5, 2); }, x, 81, 8, 5, 1);
    }
    return canvas;
}

// SHOW-CARD: a crystal ball on a gold claw stand, the next card glimmering inside.
Canvas shop_item_foresight(const Context&) {
    Canvas canvas(kItem, kItem);
    cairo_t* cr = canvas.cr();
    constexpr double cx = 50, cy = 42, r = 30;
    halo(cr, cx, 48, 47, hex(0xb898ff), 0.45);
    contact_shadow(cr, 52, 90, 30, 5, 0.55);
    // The stand: a round foot and three claws.
    gold_fill(cr, [](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 50, 84);
        cairo_scale(c, 24, 6);
        circle(c, 0, 0, 1);
        cairo_restore(c);
    }, 26, 78, 48, 12, 2);
    gold_fill(cr, [](cairo_t* c) {
        cairo_move_to(c, 36, 82);
        cairo_curve_to(c, 38, 76, 42, 72, 50, 71);
        cairo_curve_to(c, 58, 72, 62, 76, 64, 82);
        cairo_close_path(c);
    }, 36, 71, 28, 11, 0);
    const Glass crystal{hex(0xf0e8ff), hex(0x7a64d8), hex(0x22125e), hex(0xa890ff), 1.0};
    soft_shadow(cr, [=](cairo_t* c) { circle(c, cx, cy, r); }, 1.5, 3.5, 4, black, 0.5);
    glass_orb(cr, cx, cy, r, crystal, 0, 0);
    cairo_save(cr);
    circle(cr, cx, cy, r - 1);
    cairo_clip(cr);
    // Mist swirling round the card.
    Dice dice(631);
    for (int i = 0; i < 7; ++i) {
        const double a = dice(0, 2 * kPi), rr = dice(10, 24);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + dice(-3, 3), cy + dice(-2, 4), rr, a, a + dice(1.2, 2.4));
        set_colour(cr, hex(0xe8ddff), dice(0.18, 0.35));
        cairo_set_line_width(cr, dice(1.5, 3.5));
        cairo_stroke(cr);
    }
    // The card, faint and tilted, as if rising through the glass.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 2);
    cairo_rotate(cr, 0.12);
    const Pattern glow = radial(0, 0, 2, 22, {{0.0, hex(0xfff4d8), 0.6}, {1.0, hex(0xfff4d8), 0.0}});
    cairo_set_source(cr, glow.get());
    circle(cr, 0, 0, 22);
    cairo_fill(cr);
    rounded_rect(cr, -10, -14, 20, 28, 3);
    set_colour(cr, cream, 0.82);
    cairo_fill_preserve(cr);
    set_colour(cr, gold, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    pip(cr, Suit::Hearts, 0, 0, 11);
    cairo_restore(cr);
    // The glass's own window light over everything inside.
    cairo_translate(cr, cx - r * 0.34, cy - r * 0.44);
    cairo_rotate(cr, -0.55);
    cairo_scale(cr, 1.0, 0.55);
    const Pattern shine = radial(0, 0, 0, r * 0.44, {{0.0, white, 0.75}, {0.55, white, 0.35}, {1.0, white, 0.0}});
    cairo_set_source(cr, shine.get());
    circle(cr, 0, 0, r * 0.44);
    cairo_fill(cr);
    cairo_restore(cr);
    // A gold collar where the ball sits in its claws.
    for (const double s : {-1.0, 1.0}) {
        gold_fill(cr, [=](cairo_t* c) {
            cairo_move_to(c, 50 + s * 12, 74);
            cairo_curve_to(c, 50 + s * 16, 70, 50 + s * 20, 66, 50 + s * 19, 62);
            cairo_line_to(c, 50 + s * 15, 66);
            cairo_curve_to(c, 50 + s * 13, 69, 50 + s * 9, 71, 50 + s * 8, 74);
            cairo_close_path(c);
        }, 50 + s * 12 - 8, 60, 16, 15, 0.8);
    }
    twinkle(cr, 80, 18, 5, hex(0xe8ddff), 0.95);
    twinkle(cr, 18, 30, 3.5, hex(0xe8ddff), 0.85);
    return canvas;
}

// HINT: a small lantern with a glowing rune in its glass.
Canvas shop_item_guiding_light(const Context&) {
    Canvas canvas(kItem, kItem);
    cairo_t* cr = canvas.cr();
    constexpr double cx = 50;
    halo(cr, cx, 50, 48, hex(0x8cf0a0), 0.55);
    contact_shadow(cr, 52, 90, 24, 5, 0.55);
    const Shape glass = [](cairo_t* c) {
        cairo_move_to(c, 37, 32);
        cairo_line_to(c, 63, 32);
        cairo_line_to(c, 66, 72);
        cairo_line_to(c, 34, 72);
        cairo_close_path(c);
    };
    soft_shadow(cr, glass, 1.5, 3.5, 4, black, 0.5);
    cairo_new_path(cr);
    glass(cr);
    const Pattern light = radial(cx, 54, 2, 26, {{0.0, hex(0xf4fff0)}, {0.35, hex(0xa8f8b8)}, {0.8, hex(0x2fbf5a)}, {1.0, hex(0x0f5a2a)}});
    cairo_set_source(cr, light.get());
    cairo_fill(cr);
    // The rune, burning brighter than the glass.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    rune_path(cr, Rune::Algiz, cx, 53, 22);
    set_colour(cr, hex(0xfffbe0), 0.5);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    rune_path(cr, Rune::Algiz, cx, 53, 22);
    set_colour(cr, hex(0xfff6c0));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The frame: corner posts, a roof with a ring, a base.
    for (const double s : {-1.0, 1.0}) {
        gold_fill(cr, [=](cairo_t* c) {
            cairo_move_to(c, cx + s * 12, 31);
            cairo_line_to(c, cx + s * 16, 31);
            cairo_line_to(c, cx + s * 19.5, 73);
            cairo_line_to(c, cx + s * 15, 73);
            cairo_close_path(c);
        }, cx - 20, 31, 40, 42, 1);
    }
    gold_fill(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx - 18, 33);
        cairo_curve_to(c, cx - 14, 24, cx - 7, 19, cx, 18);
        cairo_curve_to(c, cx + 7, 19, cx + 14, 24, cx + 18, 33);
        cairo_close_path(c);
    }, cx - 18, 18, 36, 15, 1.5);
    gold_line(cr, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, cx, 12, 5.5, 0, 2 * kPi);
    }, cx - 6, 6, 12, 12, 2.2);
    stud(cr, cx, 19, 3);
    gold_fill(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx - 21, 72);
        cairo_line_to(c, cx + 21, 72);
        cairo_line_to(c, cx + 17, 82);
        cairo_line_to(c, cx - 17, 82);
        cairo_close_path(c);
    }, cx - 21, 72, 42, 10, 1.5);
    gold_rule(cr, cx - 17, 86, cx + 17, 86, 2.4);
    // A bright streak down the glass.
    cairo_move_to(cr, 40, 36);
    cairo_line_to(cr, 38.5, 66);
    set_colour(cr, white, 0.45);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    twinkle(cr, 78, 30, 4.5, hex(0xd8ffd8), 0.9);
    twinkle(cr, 22, 44, 3.5, hex(0xd8ffd8), 0.8);
    return canvas;
}

}  // namespace gfxgen
