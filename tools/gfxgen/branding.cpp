// The team's own logo screen, shown at start-up: a lantern glowing on a dark, warm ground,
// framed by two leaf sprays, and the team's name in gold beneath it.
#include "recipes.h"
#include "scenery.h"

#include <cmath>
#include <numbers>

namespace gfxgen {

using namespace palette;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr double kPi = std::numbers::pi;
constexpr double kCx = 512, kCy = 300;

// The lantern: a ring on top, a cap, four glass panes in a dark iron frame and a base.
void lantern(cairo_t* cr) {
    // The light first, so the frame sits dark against it.
    const Pattern halo = radial(kCx, kCy + 10, 0, 300, {{0.0, hex(0xffd98a), 0.55}, {0.35, hex(0xf0a040), 0.18}, {1.0, hex(0xf0a040), 0.0}});
    cairo_set_source(cr, halo.get());
    cairo_paint(cr);

    const Rgb iron = hex(0x2b2118);
    // Glass: a warm gradient, brightest at the flame.
    rounded_rect(cr, kCx - 52, kCy - 60, 104, 140, 10);
    const Pattern glass = radial(kCx, kCy + 20, 4, 90, {{0.0, hex(0xfff6d8)}, {0.35, hex(0xffd27a)}, {1.0, hex(0xc87a2a)}});
    cairo_set_source(cr, glass.get());
    cairo_fill(cr);
    // The flame.
    cairo_move_to(cr, kCx, kCy - 14);
    cairo_curve_to(cr, kCx + 16, kCy + 10, kCx + 14, kCy + 36, kCx, kCy + 40);
    cairo_curve_to(cr, kCx - 14, kCy + 36, kCx - 16, kCy + 10, kCx, kCy - 14);
    set_colour(cr, hex(0xffffff), 0.9);
    cairo_fill(cr);
    // Frame bars and panes.
    set_colour(cr, iron);
    cairo_set_line_width(cr, 7);
    rounded_rect(cr, kCx - 52, kCy - 60, 104, 140, 10);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, kCx, kCy - 60);
    cairo_line_to(cr, kCx, kCy - 22);
    cairo_move_to(cr, kCx, kCy + 52);
    cairo_line_to(cr, kCx, kCy + 80);
    cairo_stroke(cr);
    // Cap and base in gold-rimmed iron.
    cairo_move_to(cr, kCx - 66, kCy - 60);
    cairo_line_to(cr, kCx - 30, kCy - 98);
    cairo_line_to(cr, kCx + 30, kCy - 98);
    cairo_line_to(cr, kCx + 66, kCy - 60);
    cairo_close_path(cr);
    set_colour(cr, iron);
    cairo_fill_preserve(cr);
    gold_stroke(cr, kCx - 66, kCy - 98, 132, 38, 3);
    rounded_rect(cr, kCx - 64, kCy + 80, 128, 20, 5);
    set_colour(cr, iron);
    cairo_fill_preserve(cr);
    gold_stroke(cr, kCx - 64, kCy + 80, 128, 20, 3);
    // The ring.
    cairo_new_path(cr);
    cairo_arc(cr, kCx, kCy - 116, 18, 0, 2 * kPi);
    gold_stroke(cr, kCx - 18, kCy - 134, 36, 36, 5);
}

// A spray of leaves curving out from under the lantern, mirrored by `side` (-1 or 1).
void spray(cairo_t* cr, double side) {
    const Rgb stem = hex(0x4d3a1c);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, stem);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, kCx + side * 40, kCy + 96);
    cairo_curve_to(cr, kCx + side * 140, kCy + 110, kCx + side * 210, kCy + 40, kCx + side * 220, kCy - 40);
    cairo_stroke(cr);
    for (int i = 0; i < 7; ++i) {
        const double t = 0.15 + 0.12 * i;
        const Pt p = bezier({kCx + side * 40, kCy + 96}, {kCx + side * 140, kCy + 110}, {kCx + side * 210, kCy + 40},
                            {kCx + side * 220, kCy - 40}, t);
        const double up = -kPi / 2 + side * (0.9 - 0.1 * i);
        const double down = kPi / 2 + side * (-1.2 + 0.12 * i);
        const Rgb fill = mix(hex(0x3f7a45), hex(0x8fb35a), 0.1 * i);
        leaf(cr, p.x, p.y, 46 - 2.5 * i, 18, (i % 2) ? up : down, fill, hex(0x23452a));
    }
}

}  // namespace

Canvas team_logo(const Context& context) {
    Canvas canvas(kWidth, kHeight, PngKind::Rgb);
    cairo_t* cr = canvas.cr();
    // A deep warm ground, lighter where the lantern hangs.
    const Pattern ground = radial(kCx, kCy, 40, 720, {{0.0, hex(0x3a2a1a)}, {0.5, hex(0x1e1812)}, {1.0, hex(0x0c0a08)}});
    cairo_set_source(cr, ground.get());
    cairo_paint(cr);
    spray(cr, -1);
    spray(cr, 1);
    lantern(cr);

    // The name, in gold with a soft shadow, and a line of small print beneath.
    const std::string name = "The Tarnwick Team";
    soft_shadow(cr, [&](cairo_t* c) { text_path(c, context.typeface, 76, name, kCx, 560, Align::Centre); }, 0, 5, 8,
                hex(0x000000), 0.8);
    text_path(cr, context.typeface, 76, name, kCx, 560, Align::Centre);
    const Pattern gilt = gold_pattern(kCx - 330, 500, kCx + 330, 575);
    cairo_set_source(cr, gilt.get());
    cairo_fill(cr);
    text_path(cr, context.typeface, 26, "made with care, card by card", kCx, 612, Align::Centre);
    set_colour(cr, hex(0xd9c7a0), 0.85);
    cairo_fill(cr);

    vignette(cr, 0, 0, kWidth, kHeight, 0.6);
    grain(canvas, 3, 77, 5);
    return canvas;
}

}  // namespace gfxgen
