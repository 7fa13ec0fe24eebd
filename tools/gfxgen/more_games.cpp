// The more-games screen: a calm backdrop (the story's bright valley, softened and dimmed
// to dusk so the game pictures stand out on it), its "Read more" labels and its three
// buttons: back to the title, and the arrows that slide the row of games.
#include "recipes.h"
#include "scenery.h"

#include <algorithm>
#include <numbers>

namespace gfxgen {

Canvas story_valley(const Context&, int mood);

using namespace palette;
using namespace hud;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kLabelW = 190;
constexpr int kLabelH = 54;
constexpr int kButton = 64;
constexpr double kPi = std::numbers::pi;

// A gold-rimmed ebony roundel filling a button picture, lit from the upper left.
void button_face(cairo_t* cr, std::uint32_t seed) {
    constexpr double c = kButton / 2.0;
    soft_shadow(cr, [=](cairo_t* k) { circle(k, c, c, 26); }, 0.5, 2, 2, black, 0.6);
    roundel(cr, c, c - 0.5, 22, false, seed, 3.6);
    const Pattern sheen = radial(c - 7, c - 10, 1, 24, {{0.0, hex(0xffe2b8), 0.22}, {1.0, hex(0xffe2b8), 0.0}});
    cairo_set_source(cr, sheen.get());
    circle(cr, c, c - 0.5, 22);
    cairo_fill(cr);
}

}  // namespace

Canvas more_games_back(const Context& context) {
    const Canvas valley = story_valley(context, 0);
    Canvas canvas(kWidth, kHeight, PngKind::Rgb);
    cairo_t* cr = canvas.cr();
    // The valley scaled to cover the screen, centred.
    const double scale = std::max(double(kWidth) / valley.width(), double(kHeight) / valley.height());
    cairo_save(cr);
    cairo_translate(cr, (kWidth - valley.width() * scale) / 2, (kHeight - valley.height() * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, valley.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // Out of focus, so nothing in it competes with the pictures in front.
    blur(canvas, 7);
    // Dusk over it: deeper at the top and bottom, a little lighter behind the row of games.
    const Rgb night = hex(0x162338), evening = hex(0x25405f);
    const Pattern shade = linear(0, 0, 0, kHeight,
                                 {{0.0, night, 0.72}, {0.45, evening, 0.5}, {0.75, night, 0.58}, {1.0, night, 0.8}});
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    const Pattern lamp = radial(300, 340, 20, 520, {{0.0, hex(0xffe2b0), 0.16}, {1.0, hex(0xffe2b0), 0.0}});
    cairo_set_source(cr, lamp.get());
    cairo_paint(cr);
    vignette(cr, 0, 0, kWidth, kHeight, 0.55);
    grain(canvas, 0.02, 2401, 1);
    return canvas;
}

// lit: the label of the game under the mouse, glowing gold; else brown ink on parchment.
Canvas more_games_read(const Context& context, bool lit) {
    Canvas canvas(kLabelW, kLabelH);
    cairo_t* cr = canvas.cr();
    tan_plate(cr, kLabelW, kLabelH, lit ? 2412 : 2411);
    const std::string words = "Read more";
    const double size = 23;
    const double baseline = kLabelH / 2.0 + 5;
    if (lit) {
        const Pattern glow = radial(kLabelW / 2.0, kLabelH / 2.0 - 3, 4, kLabelW / 2.0,
                                    {{0.0, hex(0xfff0c0), 0.55}, {1.0, hex(0xfff0c0), 0.0}});
        cairo_set_source(cr, glow.get());
        rounded_rect(cr, 6, 5, kLabelW - 12, kLabelH - 12, 14);
        cairo_fill(cr);
        gold_words(cr, context.typeface, size, words, kLabelW / 2.0, baseline, 2.2);
        return canvas;
    }
    text_path(cr, context.typeface, size, words, kLabelW / 2.0, baseline + 1, Align::Centre);
    set_colour(cr, hex(0xfff7de), 0.8);
    cairo_fill(cr);
    text_path(cr, context.typeface, size, words, kLabelW / 2.0, baseline, Align::Centre);
    set_colour(cr, hex(0x3a2412));
    cairo_fill(cr);
    return canvas;
}

// next: the arrow points right (the later games), else left.
Canvas more_games_arrow(const Context&, bool next) {
    Canvas canvas(kButton, kButton);
    cairo_t* cr = canvas.cr();
    button_face(cr, next ? 2421 : 2422);
    constexpr double c = kButton / 2.0;
    const Shape arrow = [=](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, c, c - 0.5);
        if (!next) cairo_scale(k, -1, 1);
        arrow_path(k, 0, 0, 12);
        cairo_restore(k);
    };
    gold_fill(cr, arrow, c - 12, c - 12, 24, 24, 1.5);
    return canvas;
}

// Back to the title: a gold cross on the roundel.
Canvas more_games_exit(const Context&) {
    Canvas canvas(kButton, kButton);
    cairo_t* cr = canvas.cr();
    button_face(cr, 2423);
    constexpr double c = kButton / 2.0;
    const Shape cross = [=](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, c, c - 0.5);
        cairo_rotate(k, kPi / 4);
        constexpr double a = 11, t = 3;
        const double pts[12][2] = {{-t, -a}, {t, -a}, {t, -t}, {a, -t}, {a, t},  {t, t},
                                   {t, a},   {-t, a}, {-t, t}, {-a, t}, {-a, -t}, {-t, -t}};
        for (const auto& p : pts) cairo_line_to(k, p[0], p[1]);
        cairo_close_path(k);
        cairo_restore(k);
    };
    gold_fill(cr, cross, c - 12, c - 12, 24, 24, 1.5);
    return canvas;
}

}  // namespace gfxgen
