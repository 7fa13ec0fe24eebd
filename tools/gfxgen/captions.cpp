// Caption pictures: the word-art the table throws over the play to say what just happened.
// They land on any table picture, dark forest or pale ruins, so every word has a dark
// outline, a soft dark halo and a drop shadow. The pictures zoom in from 1.4x (the
// medallions spin in from 2x), so they are sized to stay inside the screen at the start
// of the move; every word is measured and the picture is cut around it, never through it.
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace gfxgen {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;

// The colours of one caption: the vertical fill, the bevel rim just inside the outline,
// the outline (whose colour also tints the halo) and the sprigs and sparkles.
struct Tint {
    Rgb top, mid, bottom;
    Rgb rim, outline;
    Rgb leaf_light, leaf_dark;
    Rgb sparkle;
};

constexpr Tint kGoldTint{hex(0xfffbea), hex(0xf7df8e), hex(0xc98e2e), hex(0x9a6a1c), hex(0x2b1a0b),
                         hex(0xe9cf78), hex(0x8e671d), hex(0xfff3c4)};
constexpr Tint kIceTint{hex(0xffffff), hex(0xcdeaf6), hex(0x6fa6c9), hex(0x3c6a90), hex(0x0f2034),
                        hex(0xd9f0fa), hex(0x5d8fb3), hex(0xf2fbff)};
constexpr Tint kStoneTint{hex(0xfbf0dc), hex(0xdcc6a2), hex(0x9a7e60), hex(0x5b4d3f), hex(0x1f1813),
                          hex(0xc9b89a), hex(0x6c5c4a), hex(0xffe6b0)};

enum class Extra { None, Festive, Frost };

cairo_text_extents_t measure(cairo_t* cr, const Typeface& typeface, double size, const std::string& text) {
    cairo_save(cr);
    text_path(cr, typeface, size, text, 0, 0, Align::Left);  // same font options as drawing
    cairo_new_path(cr);
    cairo_text_extents_t box;
    cairo_text_extents(cr, text.c_str(), &box);
    cairo_restore(cr);
    return box;
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// Four-pointed sparkle centred on (cx, cy).
void sparkle_path(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 8; ++i) {
        const double a = -kPi / 2 + i * kPi / 4;
        const double r = i % 2 == 0 ? outer : inner;
        if (i == 0) {
            cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        } else {
            cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
    }
    cairo_close_path(cr);
}

// A sparkle with a faint dark halo so it still shows on parchment.
void sparkle(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
    soft_shadow(cr, [&](cairo_t* c) { sparkle_path(c, cx, cy, size * 1.05, size * 0.3); }, 0, 0, 2, ink, 0.45);
    sparkle_path(cr, cx, cy, size, size * 0.22);
    const Pattern glow = radial(cx, cy, 0, size, {{0.0, white}, {0.5, colour}, {1.0, colour, 0.85}});
    cairo_set_source(cr, glow.get());
    cairo_fill(cr);
}

// A leaf sprig growing outward from (x, y); side -1 grows left, +1 right. The stem is
// left as the current path for the caller; sprig_leaves visits the leaves along it.
void sprig_stem(cairo_t* cr, double x, double y, double side, double length) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + side * length * 0.35, y + length * 0.18, x + side * length * 0.7, y + length * 0.12,
                   x + side * length, y - length * 0.12);
}

// Leaf positions along the stem: base point, length, width and angle.
struct LeafSpot {
    double t, length, width, angle;  // angle for a right-growing sprig, radians
};
constexpr LeafSpot kSprigLeaves[] = {
    {0.30, 17, 8.5, -1.05},
    {0.52, 15, 7.5, 0.75},
    {0.74, 15, 7.5, -0.85},
    {1.00, 19, 9.0, -0.2},
};

void sprig_leaves(cairo_t* cr, double x, double y, double side, double length,
                  void (*each)(cairo_t*, double, double, double, double, double, void*), void* data) {
    for (const LeafSpot& s : kSprigLeaves) {
        // Points on the stem curve (a cubic Bezier, evaluated directly).
        const double t = s.t;
        const double u = 1 - t;
        const double px = u * u * u * 0 + 3 * u * u * t * 0.35 + 3 * u * t * t * 0.7 + t * t * t * 1.0;
        const double py = 3 * u * u * t * 0.18 + 3 * u * t * t * 0.12 - t * t * t * 0.12;
        const double bx = x + side * px * length;
        const double by = y + py * length;
        const double angle = side > 0 ? s.angle : kPi - s.angle;
        each(cr, bx, by, s.length, s.width, angle, data);
    }
}

void add_leaf_path(cairo_t* cr, double x, double y, double length, double width, double angle, void*) {
    leaf_path(cr, x, y, length, width, angle);
}

struct LeafPaint {
    const Tint* tint;
};

void paint_leaf(cairo_t* cr, double x, double y, double length, double width, double angle, void* data) {
    const Tint& t = *static_cast<LeafPaint*>(data)->tint;
    leaf_path(cr, x, y, length, width, angle);
    set_colour(cr, t.outline);
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    const Pattern fill = linear(x, y - width, x, y + width, {{0.0, t.leaf_light}, {1.0, mix(t.leaf_light, t.leaf_dark, 0.7)}});
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, length * 0.12, 0);
    cairo_line_to(cr, length * 0.8, 0);
    set_colour(cr, t.leaf_dark, 0.9);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Strokes the current path wide and fills it too, in the mask soft_shadow hands us, so the
// shadow follows the outlined word rather than its bare letters.
void widen(cairo_t* c, double width) {
    cairo_set_line_width(c, width);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(c);
}

// The outlined word with its bevel rim, vertical gradient fill and top gloss.
// (cx, baseline) centres the ink; ink_top and ink_bottom bound the gradient.
void draw_word(cairo_t* cr, const Typeface& typeface, double size, const std::string& text, double cx,
               double baseline, double ink_top, double ink_bottom, const Tint& t, double outline) {
    const double h = ink_bottom - ink_top;
    text_path(cr, typeface, size, text, cx, baseline, Align::Centre);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_colour(cr, t.outline);
    cairo_set_line_width(cr, outline);
    cairo_stroke_preserve(cr);
    set_colour(cr, t.rim);
    cairo_set_line_width(cr, outline * 0.42);
    cairo_stroke_preserve(cr);
    const Pattern fill = linear(0, ink_top, 0, ink_bottom,
                                {{0.0, t.top}, {0.42, t.mid}, {0.78, t.bottom}, {1.0, mix(t.bottom, t.rim, 0.5)}});
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);
    // Gloss on the upper part of the letters, as if lit from above.
    cairo_clip(cr);
    const Pattern gloss =
        linear(0, ink_top, 0, ink_top + h * 0.5, {{0.0, white, 0.55}, {0.8, white, 0.08}, {1.0, white, 0.0}});
    cairo_set_source(cr, gloss.get());
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

constexpr double kWordSize = 92;        // largest type size of a caption
constexpr double kMaxInkWidth = 420;    // longer captions get smaller type
constexpr double kSprigLength = 50;     // leaf sprigs either side of the word
constexpr double kSprigGap = 14;        // between the word and a sprig
constexpr double kPad = 30;             // halo room around everything
constexpr double kShadowDy = 5;

Canvas word_caption(const Context& ctx, const std::string& text, const Tint& t, Extra extra) {
    // Measure on a scratch surface first: the picture is cut around the measured word.
    double size = kWordSize;
    cairo_text_extents_t box;
    {
        Canvas scratch(4, 4);
        box = measure(scratch.cr(), ctx.typeface, size, text);
        if (box.width > kMaxInkWidth) {
            size *= kMaxInkWidth / box.width;
            box = measure(scratch.cr(), ctx.typeface, size, text);
        }
    }
    const double outline = std::max(7.0, size * 0.1);
    const double side = kSprigGap + kSprigLength + 10;  // sprig plus its leaf tips
    const double extra_top = extra == Extra::None ? 0 : 10;
    const int width = static_cast<int>(std::ceil(box.width + 2 * (side + kPad)));
    const int height = static_cast<int>(std::ceil(std::max(box.height, 70.0) + 2 * kPad + outline + kShadowDy + 2 * extra_top));
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();

    const double cx = width / 2.0;
    const double mid_y = (height - kShadowDy) / 2.0;
    // The inked word sits in the middle, a little above the drop shadow.
    const double baseline = mid_y - (box.y_bearing + box.height / 2);
    const double ink_top = baseline + box.y_bearing;
    const double ink_bottom = ink_top + box.height;
    const double left_x = cx - box.width / 2 - kSprigGap;
    const double right_x = cx + box.width / 2 + kSprigGap;
    const double sprig_y = mid_y + 4;

    auto everything = [&](cairo_t* c, double stroke) {
        for (const double s : {-1.0, 1.0}) {
            sprig_stem(c, s < 0 ? left_x : right_x, sprig_y, s, kSprigLength);
            cairo_set_line_width(c, stroke * 0.5 + 3);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(c);
            sprig_leaves(c, s < 0 ? left_x : right_x, sprig_y, s, kSprigLength, add_leaf_path, nullptr);
        }
        text_path(c, ctx.typeface, size, text, cx, baseline, Align::Centre);
        widen(c, stroke);
    };

    // A warm burst behind the festive words, faint enough to stay calm.
    if (extra == Extra::Festive) {
        cairo_save(cr);
        cairo_translate(cr, cx, mid_y);
        cairo_scale(cr, (box.width / 2 + side) / (height / 2.0), 1.0);
        const Pattern burst = radial(0, 0, 0, height / 2.0 - 8, {{0.0, gold_light, 0.5}, {0.55, gold, 0.22}, {1.0, gold, 0.0}});
        cairo_set_source(cr, burst.get());
        cairo_paint(cr);
        cairo_restore(cr);
    }
    if (extra == Extra::Frost) {
        cairo_save(cr);
        cairo_translate(cr, cx, mid_y);
        cairo_scale(cr, (box.width / 2 + side) / (height / 2.0), 1.0);
        const Pattern burst =
            radial(0, 0, 0, height / 2.0 - 8, {{0.0, hex(0xdff4ff), 0.4}, {0.6, hex(0x9fd0ea), 0.16}, {1.0, hex(0x9fd0ea), 0.0}});
        cairo_set_source(cr, burst.get());
        cairo_paint(cr);
        cairo_restore(cr);
    }

    // Halo and drop shadow.
    soft_shadow(cr, [&](cairo_t* c) { everything(c, outline + 10); }, 0, 1, 5, t.outline, 0.5);
    soft_shadow(cr, [&](cairo_t* c) { everything(c, outline); }, 2, kShadowDy, 3, ink, 0.6);

    // Sprigs: stem then leaves.
    for (const double s : {-1.0, 1.0}) {
        const double x = s < 0 ? left_x : right_x;
        sprig_stem(cr, x, sprig_y, s, kSprigLength);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        set_colour(cr, t.outline);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke_preserve(cr);
        set_colour(cr, t.leaf_dark);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        LeafPaint paint{&t};
        sprig_leaves(cr, x, sprig_y, s, kSprigLength, paint_leaf, &paint);
    }

    draw_word(cr, ctx.typeface, size, text, cx, baseline, ink_top, ink_bottom, t, outline);

    if (extra == Extra::Festive || extra == Extra::Frost) {
        const double l = cx - box.width / 2;
        const double r = cx + box.width / 2;
        sparkle(cr, l + 6, ink_top - 2, 13, t.sparkle);
        sparkle(cr, r - 10, ink_top + 4, 10, t.sparkle);
        sparkle(cr, r + 16, ink_bottom - 10, 8, t.sparkle);
        sparkle(cr, l + box.width * 0.45, ink_bottom + 6, 7, t.sparkle);
    }
    return canvas;
}

// The multiplier medallions spin in, so they are round, every shadow is centred and
// the rune ring reads the same at any turn.
constexpr int kMedalSize = 360;
constexpr double kMC = kMedalSize / 2.0;
constexpr double kMedalR = 150;   // outer rim
constexpr double kBandR = 138;    // inner edge of the milled rim
constexpr double kFieldR = 104;   // enamel field inside the rune ring

constexpr Rune kRingRunes[] = {Rune::Algiz, Rune::Ingwaz, Rune::Othala, Rune::Dagaz, Rune::Sowilo};

Canvas multiplier_medallion(const Context& ctx, const std::string& digit, Rgb enamel_light, Rgb enamel_dark) {
    Canvas canvas(kMedalSize, kMedalSize);
    cairo_t* cr = canvas.cr();

    soft_shadow(cr, [](cairo_t* c) { circle(c, kMC, kMC, kMedalR + 3); }, 0, 0, 8, ink, 0.7);

    // Rim: metallic gold lit from the upper left, milled at its edge.
    circle(cr, kMC, kMC, kMedalR);
    const Pattern rim = linear(kMC - kMedalR, kMC - kMedalR, kMC + kMedalR, kMC + kMedalR,
                               {{0.0, gold_light}, {0.3, gold}, {0.65, gold_dark}, {0.85, gold}, {1.0, gold_light}});
    cairo_set_source(cr, rim.get());
    cairo_fill(cr);
    cairo_save(cr);
    set_colour(cr, hex(0x5e4210), 0.45);
    cairo_set_line_width(cr, 2.0);
    for (int i = 0; i < 96; ++i) {
        const double a = i * 2 * kPi / 96;
        cairo_move_to(cr, kMC + std::cos(a) * (kBandR + 2), kMC + std::sin(a) * (kBandR + 2));
        cairo_line_to(cr, kMC + std::cos(a) * (kMedalR - 2), kMC + std::sin(a) * (kMedalR - 2));
    }
    cairo_stroke(cr);
    cairo_restore(cr);

    // Rune ring: a sunk band, darker toward the light, with the runes embossed in it.
    circle(cr, kMC, kMC, kBandR);
    const Pattern band = linear(kMC - kBandR, kMC - kBandR, kMC + kBandR, kMC + kBandR,
                                {{0.0, gold_dark}, {0.45, gold}, {1.0, gold_light}});
    cairo_set_source(cr, band.get());
    cairo_fill(cr);
    const double ring_mid = (kBandR + kFieldR) / 2 + 1;
    for (int i = 0; i < 15; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 15;
        cairo_save(cr);
        cairo_translate(cr, kMC + std::cos(a) * ring_mid, kMC + std::sin(a) * ring_mid);
        cairo_rotate(cr, a + kPi / 2);
        rune_path(cr, kRingRunes[i % 5], 0, 0, 20);
        cairo_restore(cr);
        // Copied after the restore, so the path comes back in canvas coordinates.
        cairo_path_t* path = cairo_copy_path(cr);
        cairo_new_path(cr);
        // Emboss: light edge offset down-right in screen space, dark mark on top.
        for (const int pass : {0, 1}) {
            cairo_save(cr);
            if (pass == 0) cairo_translate(cr, 1.2, 1.2);
            cairo_new_path(cr);
            cairo_append_path(cr, path);
            set_colour(cr, pass == 0 ? gold_light : hex(0x4a330c), 0.95);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 3.4);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        cairo_path_destroy(path);
    }
    circle(cr, kMC, kMC, kBandR);
    set_colour(cr, hex(0x5e4210), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // Enamel field with a raised gold bezel.
    circle(cr, kMC, kMC, kFieldR + 5);
    const Pattern bezel = linear(kMC - kFieldR, kMC - kFieldR, kMC + kFieldR, kMC + kFieldR,
                                 {{0.0, gold_light}, {0.5, gold}, {1.0, hex(0x5e4210)}});
    cairo_set_source(cr, bezel.get());
    cairo_fill(cr);
    circle(cr, kMC, kMC, kFieldR);
    const Pattern enamel = radial(kMC, kMC - 20, 10, kFieldR + 10, {{0.0, enamel_light}, {1.0, enamel_dark}});
    cairo_set_source(cr, enamel.get());
    cairo_fill(cr);
    // Faint rays in the enamel, so the turn of the medallion shows even in its middle.
    cairo_save(cr);
    circle(cr, kMC, kMC, kFieldR - 4);
    cairo_clip(cr);
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * kPi / 24;
        const double w = 2 * kPi / 24 * 0.28;
        cairo_move_to(cr, kMC, kMC);
        cairo_arc(cr, kMC, kMC, kFieldR, a - w, a + w);
        cairo_close_path(cr);
    }
    const Pattern rays = radial(kMC, kMC, 20, kFieldR, {{0.0, gold_light, 0.0}, {0.5, gold_light, 0.14}, {1.0, gold_light, 0.04}});
    cairo_set_source(cr, rays.get());
    cairo_fill(cr);
    cairo_restore(cr);
    // Inner shadow along the top of the field: it sits below the bezel.
    cairo_save(cr);
    circle(cr, kMC, kMC, kFieldR);
    cairo_clip(cr);
    circle(cr, kMC, kMC + 6, kFieldR);
    circle(cr, kMC, kMC, kFieldR + 30);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set_colour(cr, ink, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);

    // The figure: a small "x" before a big digit, measured together and centred.
    const double digit_size = 168;
    const double x_size = 96;
    Canvas scratch(4, 4);
    const cairo_text_extents_t dbox = measure(scratch.cr(), ctx.typeface, digit_size, digit);
    const cairo_text_extents_t xbox = measure(scratch.cr(), ctx.typeface, x_size, "x");
    const double gap = 6;
    const double total = xbox.width + gap + dbox.width;
    const double left = kMC - total / 2 - 2;
    const double baseline = kMC - (dbox.y_bearing + dbox.height / 2) + 2;
    const double x_centre = left + xbox.width / 2;
    const double d_centre = left + xbox.width + gap + dbox.width / 2;
    const double top = baseline + dbox.y_bearing;
    const double bottom = baseline + dbox.y_bearing + dbox.height;
    soft_shadow(cr, [&](cairo_t* c) {
        text_path(c, ctx.typeface, digit_size, digit, d_centre, baseline, Align::Centre);
        text_path(c, ctx.typeface, x_size, "x", x_centre, baseline, Align::Centre);
        widen(c, 14);
    }, 0, 0, 5, ink, 0.65);
    draw_word(cr, ctx.typeface, x_size, "x", x_centre, baseline, top, bottom, kGoldTint, 9);
    draw_word(cr, ctx.typeface, digit_size, digit, d_centre, baseline, top, bottom, kGoldTint, 11);

    // Outer edge line and a gleam on the upper left of the rim.
    circle(cr, kMC, kMC, kMedalR - 0.8);
    set_colour(cr, hex(0x3e2a08), 0.95);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, kMC - kMedalR * 0.55, kMC - kMedalR * 0.6);
    cairo_rotate(cr, -0.75);
    cairo_scale(cr, 1.0, 0.35);
    const Pattern shine = radial(0, 0, 0, 60, {{0.0, white, 0.7}, {1.0, white, 0.0}});
    cairo_set_source(cr, shine.get());
    cairo_arc(cr, 0, 0, 60, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    return canvas;
}

}  // namespace

Canvas caption_cards_left(const Context& ctx, int cards) {
    return word_caption(ctx, cards == 1 ? "1 card left" : std::to_string(cards) + " cards left", kGoldTint, Extra::None);
}

Canvas caption_perfect(const Context& ctx) { return word_caption(ctx, "Perfect!", kGoldTint, Extra::Festive); }
Canvas caption_combo(const Context& ctx) { return word_caption(ctx, "Combo!", kGoldTint, Extra::Festive); }
Canvas caption_play(const Context& ctx) { return word_caption(ctx, "Play!", kGoldTint, Extra::None); }
Canvas caption_new_magic_card(const Context& ctx) {
    return word_caption(ctx, "New magic card!", kGoldTint, Extra::Festive);
}
Canvas caption_hammer_found(const Context& ctx) {
    return word_caption(ctx, "Hammer found!", kStoneTint, Extra::None);
}
Canvas caption_ice_cleared(const Context& ctx) { return word_caption(ctx, "Ice cleared!", kIceTint, Extra::Frost); }

// x5 on forest-green enamel, x7 on a deeper ember enamel: the rarer one looks richer.
Canvas caption_multiplier(const Context& ctx, int times) {
    if (times >= 7) return multiplier_medallion(ctx, std::to_string(times), hex(0x9c3a2c), hex(0x4a1416));
    return multiplier_medallion(ctx, std::to_string(times), hex(0x3f7a55), hex(0x12301f));
}

}  // namespace gfxgen
