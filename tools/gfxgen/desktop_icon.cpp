// The desktop's picture of the game (menus, docks, the software centre): three cards
// fanned out of a mossy hill under a dusk sky, lit warm from behind, with a rune stone
// glowing at the hill's foot. Drawn in a 512-unit square and scaled to each size, so every
// size is sharp; the smallest sizes drop the fine detail that would only blur.
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace gfxgen {

using namespace palette;

namespace {

constexpr double kUnits = 512;
constexpr double kPi = std::numbers::pi;
constexpr double kCx = 256, kCy = 262, kRadius = 232;  // the round badge
constexpr double kCardScale = 1.75;                   // card units to icon units
constexpr double kPivotX = 256, kPivotY = 455;        // where the fan turns, deep in the hill
constexpr double kPivotBelowFoot = 60;                // icon units from a card's foot to the pivot

void badge_path(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, kCx, kCy, kRadius, 0, 2 * kPi);
}

// The near hill the cards stand in: a rounded mound, highest a little left of centre.
void hill_path(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 418);
    cairo_curve_to(cr, 80, 372, 170, 352, 250, 354);
    cairo_curve_to(cr, 340, 356, 430, 372, kUnits, 408);
    cairo_line_to(cr, kUnits, kUnits);
    cairo_line_to(cr, 0, kUnits);
    cairo_close_path(cr);
}

// The far hills behind the fan, blue with distance.
void far_hills_path(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 340);
    cairo_curve_to(cr, 60, 300, 120, 292, 170, 318);
    cairo_curve_to(cr, 230, 282, 300, 270, 360, 306);
    cairo_curve_to(cr, 410, 286, 470, 292, kUnits, 326);
    cairo_line_to(cr, kUnits, kUnits);
    cairo_line_to(cr, 0, kUnits);
    cairo_close_path(cr);
}

// A card standing in the fan, turned by `degrees` about the pivot below the hill.
// `px` is one icon unit in pixels; shadows are placed and blurred in pixels.
template <typename Paint>
void fanned(cairo_t* cr, double degrees, double px, Paint paint) {
    cairo_save(cr);
    cairo_translate(cr, kPivotX, kPivotY);
    cairo_rotate(cr, degrees * kPi / 180.0);
    cairo_translate(cr, -kCardWidth * kCardScale / 2, -kCardHeight * kCardScale - kPivotBelowFoot);
    cairo_scale(cr, kCardScale, kCardScale);
    soft_shadow(
        cr, [](cairo_t* c) { rounded_rect(c, 0, 0, kCardWidth, kCardHeight, kCardRadius); }, 6 * px, 9 * px,
        std::max(1, static_cast<int>(10 * px)), hex(0x0b1420), 0.55);
    paint(cr);
    cairo_restore(cr);
}

// Cards reduced to their shapes: a cream face with one large pip, or a plain back.
void plain_face(cairo_t* cr, Suit suit) {
    rounded_rect(cr, 0, 0, kCardWidth, kCardHeight, kCardRadius * 1.4);
    const Pattern paper = linear(0, 0, kCardWidth, kCardHeight, {{0.0, cream}, {1.0, cream_shade}});
    cairo_set_source(cr, paper.get());
    cairo_fill_preserve(cr);
    set_colour(cr, card_edge);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    pip(cr, suit, kCardWidth / 2.0, kCardHeight * 0.36, 76);
}

void plain_back(cairo_t* cr) {
    rounded_rect(cr, 0, 0, kCardWidth, kCardHeight, kCardRadius * 1.4);
    const Pattern field = linear(0, 0, 0, kCardHeight, {{0.0, kBackEmberWine.field_top}, {1.0, kBackEmberWine.edge_bottom}});
    cairo_set_source(cr, field.get());
    cairo_fill_preserve(cr);
    set_colour(cr, gold);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

void sky(cairo_t* cr) {
    badge_path(cr);
    const Pattern dusk_sky = linear(0, kCy - kRadius, 0, kCy + kRadius,
                                    {{0.0, dusk_deep}, {0.45, dusk}, {0.75, hex(0x6a5a5c)}, {1.0, hex(0x8a6a48)}});
    cairo_set_source(cr, dusk_sky.get());
    cairo_fill(cr);
    // The warm light behind the fan, rising over the hill.
    badge_path(cr);
    const Pattern glow = radial(256, 250, 30, 250,
                                {{0.0, gold_light, 0.95}, {0.4, gold, 0.55}, {1.0, gold, 0.0}});
    cairo_set_source(cr, glow.get());
    cairo_fill(cr);
}

void stars(cairo_t* cr) {
    const double spots[][3] = {{118, 118, 3.2}, {162, 78, 2.2}, {372, 96, 2.8}, {410, 150, 2.0},
                               {92, 190, 1.8}, {330, 62, 1.6}, {436, 222, 1.6}};
    for (const auto& s : spots) {
        const Pattern twinkle = radial(s[0], s[1], 0, s[2] * 3, {{0.0, cream, 0.95}, {1.0, cream, 0.0}});
        cairo_set_source(cr, twinkle.get());
        cairo_arc(cr, s[0], s[1], s[2] * 3, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void far_hills(cairo_t* cr) {
    far_hills_path(cr);
    const Pattern haze = linear(0, 270, 0, 420, {{0.0, hex(0x4b6a72)}, {1.0, hex(0x2b4650)}});
    cairo_set_source(cr, haze.get());
    cairo_fill(cr);
    // The glow behind lights their ridges.
    far_hills_path(cr);
    const Pattern rim = radial(256, 250, 30, 240, {{0.0, gold_light, 0.45}, {1.0, gold_light, 0.0}});
    cairo_set_source(cr, rim.get());
    cairo_fill(cr);
}

void hill(cairo_t* cr, bool detailed) {
    hill_path(cr);
    const Pattern moss = linear(0, 340, 0, kUnits, {{0.0, forest_light}, {0.35, forest}, {1.0, forest_deep}});
    cairo_set_source(cr, moss.get());
    cairo_fill(cr);
    // The warm light catching the hill's crest.
    cairo_save(cr);
    hill_path(cr);
    cairo_clip(cr);
    const Pattern crest = radial(250, 340, 20, 200, {{0.0, gold_light, 0.50}, {1.0, gold_light, 0.0}});
    cairo_set_source(cr, crest.get());
    cairo_paint(cr);
    if (detailed) {
        // Tufts of moss and fern along the crest.
        const double tufts[][2] = {{52, 404}, {112, 378}, {176, 362}, {300, 358}, {352, 362}, {470, 396}};
        for (const auto& t : tufts) {
            for (int i = -2; i <= 2; ++i) {
                leaf(cr, t[0] + i * 4, t[1] + 10, 30 - std::abs(i) * 4, 9, -kPi / 2 + i * 0.38, forest_light,
                     forest_deep);
            }
        }
    }
    cairo_restore(cr);
}

// A standing stone at the hill's foot with a rune cut in glowing gold.
void rune_stone(cairo_t* cr, double px, bool detailed) {
    const double x = 380, y = 376, w = 58, h = 80;
    const auto stone = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, x - w / 2, y + h);
        cairo_curve_to(c, x - w / 2 - 4, y + h * 0.4, x - w * 0.38, y + 4, x - 4, y);
        cairo_curve_to(c, x + w * 0.3, y - 2, x + w / 2 + 2, y + h * 0.35, x + w / 2, y + h);
        cairo_close_path(c);
    };
    soft_shadow(cr, stone, -8 * px, 5 * px, std::max(1, static_cast<int>(8 * px)), hex(0x0b1420), 0.5);
    stone(cr);
    const Pattern rock = linear(x - w / 2, y, x + w / 2, y + h, {{0.0, hex(0xa39b8c)}, {1.0, hex(0x44464c)}});
    cairo_set_source(cr, rock.get());
    cairo_fill(cr);
    // Lit from the fan's glow on its left.
    stone(cr);
    const Pattern lit = linear(x - w / 2, 0, x + w / 2, 0, {{0.0, gold_light, 0.35}, {0.6, gold_light, 0.0}});
    cairo_set_source(cr, lit.get());
    cairo_fill(cr);
    // The rune's glow, then its gold inlay.
    const double gx = x + 1, gy = y + h * 0.5, half = h * 0.26;
    const Pattern halo = radial(gx, gy, 2, half * 2.4, {{0.0, gold_light, 0.75}, {1.0, gold, 0.0}});
    cairo_set_source(cr, halo.get());
    cairo_arc(cr, gx, gy, half * 2.2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stage_rune_path(cr, 1, gx, gy, half);
    gold_stroke(cr, gx - half, gy - half, 2 * half, 2 * half, detailed ? 7 : 11);
    if (detailed) {
        // Moss creeping up the stone's foot.
        for (int i = 0; i < 5; ++i)
            leaf(cr, x - w / 2 + 8 + i * 12, y + h - 2, 20, 7, -kPi / 2 + (i - 2) * 0.35, forest_light, forest_deep);
    }
}

Canvas desktop_icon(const Context& context, int size) {
    Canvas icon(size, size);
    cairo_t* cr = icon.cr();
    cairo_scale(cr, size / kUnits, size / kUnits);
    const bool detailed = size >= 64;
    const double px = size / kUnits;

    // The badge's own shadow, then everything inside it.
    soft_shadow(cr, badge_path, 0, 8 * px, std::max(1, static_cast<int>(10 * px)), black, 0.45);
    cairo_save(cr);
    badge_path(cr);
    cairo_clip(cr);
    sky(cr);
    if (detailed) stars(cr);
    far_hills(cr);
    // The fan: a back on the left, the queen of hearts in the middle, the ace of spades on
    // the right, their feet sunk in the hill.
    if (detailed) {
        fanned(cr, -26, px, [](cairo_t* c) { paint_card_back(c, kBackEmberWine); });
        fanned(cr, 0, px, [&](cairo_t* c) { paint_card_face(c, context.typeface, 12, Suit::Hearts); });
        fanned(cr, 26, px, [&](cairo_t* c) { paint_card_face(c, context.typeface, 14, Suit::Spades); });
    } else {
        fanned(cr, -26, px, plain_back);
        fanned(cr, 0, px, [](cairo_t* c) { plain_face(c, Suit::Hearts); });
        fanned(cr, 26, px, [](cairo_t* c) { plain_face(c, Suit::Spades); });
    }
    hill(cr, detailed);
    if (size >= 32) rune_stone(cr, px, detailed);
    if (detailed) vignette(cr, 0, 0, kUnits, kUnits, 0.25);
    cairo_restore(cr);

    // The thin gold rim.
    badge_path(cr);
    gold_stroke(cr, kCx - kRadius, kCy - kRadius, 2 * kRadius, 2 * kRadius, detailed ? 9 : 22);
    return icon;
}

// One {"path", ...} entry per line: the build reads its output list from these lines.
constexpr Entry kDesktopRecipes[] = {
    {"hicolor/16x16/apps/icon.png", [](const Context& c) { return desktop_icon(c, 16); }},
    {"hicolor/32x32/apps/icon.png", [](const Context& c) { return desktop_icon(c, 32); }},
    {"hicolor/48x48/apps/icon.png", [](const Context& c) { return desktop_icon(c, 48); }},
    {"hicolor/64x64/apps/icon.png", [](const Context& c) { return desktop_icon(c, 64); }},
    {"hicolor/128x128/apps/icon.png", [](const Context& c) { return desktop_icon(c, 128); }},
    {"hicolor/256x256/apps/icon.png", [](const Context& c) { return desktop_icon(c, 256); }},
    {"hicolor/512x512/apps/icon.png", [](const Context& c) { return desktop_icon(c, 512); }},
};

}  // namespace

std::span<const Entry> desktop_recipes() { return kDesktopRecipes; }

}  // namespace gfxgen
