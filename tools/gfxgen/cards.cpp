// Card pictures: the silhouette, the backs and the faces. Every card shares one outline
// (kCardWidth x kCardHeight, corner radius kCardRadius) so masks, faces and backs line up.
#include "recipes.h"

#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

namespace gfxgen {

using namespace palette;

// The fields feed paint_card_back: edge_top and edge_bottom shade the outer band, field_top and
// field_bottom the inset field, cell tints the lattice diamonds, sprig colours the lattice leaves,
// medallion fills the centre oval and rune picks its glyph.
const BackColours kBackDuskForest{
    .edge_top = dusk,
    .edge_bottom = dusk_deep,
    .field_top = forest,
    .field_bottom = forest_deep,
    .cell = dusk,
    .medallion = dusk_deep,
    .sprig = forest_light,
    .rune = Rune::Algiz,
};

// The other four colourways of the same back, and the gold back of the magic cards.
const BackColours kBackEmberWine{
    .edge_top = hex(0x6e1f22),
    .edge_bottom = hex(0x3f1013),
    .field_top = hex(0x8a2a27),
    .field_bottom = hex(0x511617),
    .cell = hex(0x5e1a1c),
    .medallion = hex(0x3f1013),
    .sprig = hex(0xc0613f),
    .rune = Rune::Ingwaz,
};

const BackColours kBackRiverBlue{
    .edge_top = dusk_deep,
    .edge_bottom = hex(0x0e1726),
    .field_top = dusk_light,
    .field_bottom = dusk,
    .cell = hex(0x1f3957),
    .medallion = hex(0x14243a),
    .sprig = hex(0x6f9fc0),
    .rune = Rune::Othala,
};

const BackColours kBackMossBark{
    .edge_top = hex(0x4a3a22),
    .edge_bottom = hex(0x2c2214),
    .field_top = hex(0x6b6a32),
    .field_bottom = hex(0x3f4020),
    .cell = hex(0x4b4424),
    .medallion = hex(0x2c2214),
    .sprig = hex(0x9aa04c),
    .rune = Rune::Dagaz,
};

const BackColours kBackTwilight{
    .edge_top = hex(0x3a2750),
    .edge_bottom = hex(0x1f1530),
    .field_top = hex(0x57407a),
    .field_bottom = hex(0x32244a),
    .cell = hex(0x3f2c5c),
    .medallion = hex(0x241838),
    .sprig = hex(0x9a86c4),
    .rune = Rune::Sowilo,
};

// The five colourways each carry a different rune; the gold back reuses Sowilo, the same rune as
// kBackTwilight.
const BackColours kBackGold{
    .edge_top = hex(0xb8862c),
    .edge_bottom = hex(0x7a5414),
    .field_top = hex(0xe2b954),
    .field_bottom = hex(0xa77a26),
    .cell = hex(0xc4952f),
    .medallion = hex(0x6e4a12),
    .sprig = hex(0xfbe7a4),
    .rune = Rune::Sowilo,
};

namespace {

// Held as double so expressions such as kW / 2 keep their fractions whatever integer type the card
// size has.
constexpr double kW = kCardWidth;
constexpr double kH = kCardHeight;
constexpr double kPi = std::numbers::pi;

// Builds the path only; callers fill it (the mask) or clip to it (faces and backs).
void card_outline(cairo_t* cr) { rounded_rect(cr, 0, 0, kW, kH, kCardRadius); }

// A fine dark line just inside the outline so stacked cards separate.
void card_edge_line(cairo_t* cr, Rgb colour, double alpha) {
    // The 0.5 inset centres the 1-wide stroke half a unit inside the outline, so on a
    // pixel-aligned canvas it covers the outermost whole pixel row. The radius shrinks by the same
    // amount so the line stays concentric with the outline.
    rounded_rect(cr, 0.5, 0.5, kW - 1, kH - 1, kCardRadius - 0.5);
    set_colour(cr, colour, alpha);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The unit circle is built under a translate and scale, and the restore drops only the transform:
// the path keeps its ellipse shape, and a later stroke uses the normal line width. The new
// sub-path keeps the ellipse from joining any current point.
void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Diamond lattice over the field: alternate cells tinted, tiny sprigs in the others,
// faint gold lines and dots where the lines cross.
void back_lattice(cairo_t* cr, const BackColours& colours, double x, double y, double w, double h) {
    // Diamonds are 12 wide and 14 tall. nx and ny count half-fields in steps plus two spare, so
    // the grid overruns the field. For example, a 100-wide field gives nx = int(100 / 24) + 2 = 6,
    // and i runs from -6 to 6, reaching cx ± 72 against a half-width of 50.
    constexpr double step_x = 12;
    constexpr double step_y = 14;
    const double cx = x + w / 2;
    const double cy = y + h / 2;
    const int nx = static_cast<int>(w / step_x / 2) + 2;
    const int ny = static_cast<int>(h / step_y / 2) + 2;

    auto diamond = [&](double px, double py) {
        cairo_move_to(cr, px, py - step_y / 2);
        cairo_line_to(cr, px + step_x / 2, py);
        cairo_line_to(cr, px, py + step_y / 2);
        cairo_line_to(cr, px - step_x / 2, py);
        cairo_close_path(cr);
    };
    for (int j = -ny; j <= ny; ++j) {
        for (int i = -nx; i <= nx; ++i) {
            const double px = cx + i * step_x;
            const double py = cy + j * step_y;
            // A checkerboard on (i + j). In C++ the remainder of a negative odd sum is -1, not 1,
            // but it is still non-zero, so the parity test also holds left of and above the
            // centre.
            if ((i + j) % 2 == 0) {
                diamond(px, py);
                set_colour(cr, colours.cell, 0.55);
                cairo_fill(cr);
            } else {
                leaf(cr, px, py + 3, 6, 3.2, -kPi / 2, colours.sprig, colours.field_bottom, 0.8);
            }
            // Cells of the offset grid fill the gaps between these.
            diamond(px + step_x / 2, py + step_y / 2);
            set_colour(cr, colours.cell, 0.22);
            cairo_fill(cr);
        }
    }
    // Lattice lines: two families of diagonals through the diamond corners.
    cairo_set_line_width(cr, 0.7);
    set_colour(cr, gold, 0.32);
    // The slope 14/12 matches the diamond edges, which rise 7 over a run of 6. Each line passes
    // through (cx + 12k + 6, cy), the side corner of diamond k. It runs h to either side in x, and
    // because the slope is above 1 it covers the field height. k spans four times nx, so lines
    // that start far off-centre still sweep across the corners.
    const double slope = step_y / step_x;
    for (int k = -nx * 4; k <= nx * 4; ++k) {
        const double x0 = cx + (k + 0.5) * step_x;
        cairo_move_to(cr, x0 - h, cy - h * slope);
        cairo_line_to(cr, x0 + h, cy + h * slope);
        cairo_move_to(cr, x0 + h, cy - h * slope);
        cairo_line_to(cr, x0 - h, cy + h * slope);
    }
    cairo_stroke(cr);
    set_colour(cr, gold_light, 0.5);
    for (int j = -ny; j <= ny; ++j) {
        for (int i = -nx; i <= nx; ++i) {
            // Dots sit on the side corners of the diamonds, half a step right of each centre,
            // where the two line families cross. All arcs go into one path and take a single fill.
            const double px = cx + i * step_x + step_x / 2;
            const double py = cy + j * step_y;
            cairo_new_sub_path(cr);
            cairo_arc(cr, px, py, 0.8, 0, 2 * kPi);
        }
    }
    cairo_fill(cr);
}

// Centre oval with a gold ring, a rune and leaf sprigs above and below.
void back_medallion(cairo_t* cr, const BackColours& colours) {
    const double cx = kW / 2;
    const double cy = kH / 2;
    constexpr double rx = 21;
    constexpr double ry = 29;

    // The shadow shape is one unit larger than the oval, so the shadow shows around the ring's
    // edge.
    soft_shadow(cr, [&](cairo_t* c) { ellipse_path(c, cx, cy, rx + 1, ry + 1); }, 0, 1.5, 3, black, 0.55);
    ellipse_path(cr, cx, cy, rx, ry);
    // The gradient centre is 6 above the middle, which lights the oval from the top. Its outer
    // radius of ry + 4 = 33 reaches past the oval, so the rim never hits the end stop.
    const Pattern fill = radial(cx, cy - 6, 2, ry + 4,
                                {{0.0, mix(colours.medallion, colours.edge_top, 0.8)}, {1.0, colours.medallion}});
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);

    ellipse_path(cr, cx, cy, rx - 0.7, ry - 0.7);
    // gold_stroke strokes the current path, here the ring 0.7 inside the oval edge. The box passed
    // is the oval's full bounding box.
    gold_stroke(cr, cx - rx, cy - ry, 2 * rx, 2 * ry, 1.4);
    ellipse_path(cr, cx, cy, rx - 3.5, ry - 3.5);
    set_colour(cr, gold, 0.45);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);

    // Sprigs that cross the ring top and bottom, gold on the dusk band.
    for (const double side : {-1.0, 1.0}) {
        const double y = cy + side * (ry + 3);
        leaf(cr, cx, y, 9, 4.5, side * kPi / 2, gold, gold_dark);
        leaf(cr, cx, y, 7, 3.5, side * kPi / 2 - 0.9, gold, gold_dark, 0.9);
        leaf(cr, cx, y, 7, 3.5, side * kPi / 2 + 0.9, gold, gold_dark, 0.9);
    }

    // The rune: a soft glow under a crisp gold stroke.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is built twice because cairo_stroke consumes it. The wide, faint first stroke forms
    // a glow, and the thin gold stroke laid on top gives the crisp rune.
    rune_path(cr, colours.rune, cx, cy, 30);
    set_colour(cr, gold_light, 0.18);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    rune_path(cr, colours.rune, cx, cy, 30);
    gold_stroke(cr, cx - 10, cy - 15, 20, 30, 2.2);
}

// Hearts are always red. Diamonds count as red only in the two-colour scheme; under any other
// SuitColours value they are not.
bool red_pip(Suit suit, SuitColours colours) {
    return suit == Suit::Hearts || (suit == Suit::Diamonds && colours == SuitColours::TwoColour);
}

// The small stones beside a crown's pip: blue beside a red pip, red beside the others.
Rgb side_stone(Suit suit, SuitColours colours) { return red_pip(suit, colours) ? dusk : ember_dark; }

// A five-pointed gold crown, `width` wide, centred on (cx, cy), with a suit gem on the band.
void crown(cairo_t* cr, double cx, double cy, double width, Suit suit, SuitColours colours) {
    // Coordinates are in crown widths: x runs from -0.5 to 0.5 and negative y points up from cy.
    struct Point {
        double x, y;
    };
    // Unit crown, 1 wide; tips alternate high and low.
    constexpr Point tips[] = {{-0.5, -0.3}, {-0.25, -0.16}, {0, -0.42}, {0.25, -0.16}, {0.5, -0.3}};
    constexpr Point valleys[] = {{-0.37, 0.0}, {-0.13, -0.02}, {0.13, -0.02}, {0.37, 0.0}};
    constexpr double band_top = 0.1;
    constexpr double band_bottom = 0.32;

    // The same lambda feeds both the shadow and the fill. The whole shape is built under the
    // scaled transform, which is then restored, so strokes afterwards use normal units. The body
    // path starts and ends on the band's top edge, 0.44 out from centre. The band and the tip
    // balls are added as separate sub-paths.
    auto body = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_scale(c, width, width);
        cairo_move_to(c, -0.44, band_top + 0.02);
        cairo_line_to(c, tips[0].x, tips[0].y);
        for (int i = 0; i < 4; ++i) {
            cairo_line_to(c, valleys[i].x, valleys[i].y);
            cairo_line_to(c, tips[i + 1].x, tips[i + 1].y);
        }
        cairo_line_to(c, 0.44, band_top + 0.02);
        cairo_close_path(c);
        rounded_rect(c, -0.47, band_top, 0.94, band_bottom - band_top, 0.04);
        for (const Point& t : tips) {
            cairo_new_sub_path(c);
            cairo_arc(c, t.x, t.y - 0.03, t.y < -0.2 ? 0.055 : 0.045, 0, 2 * kPi);
        }
        cairo_restore(c);
    };

    soft_shadow(cr, body, 0.8, 1.6, 2, ink, 0.45);

    // The gradient runs from cy - 0.5·width, about the top of the highest ball (centre -0.45,
    // radius 0.055), down to the band bottom. For width 42 that is cy - 21 to cy + 13.44.
    const double top = cy - 0.5 * width;
    const double bottom = cy + band_bottom * width;
    const Pattern metal = linear(
        cx, top, cx, bottom, {{0.0, gold_light}, {0.45, gold}, {0.75, mix(gold, gold_dark, 0.4)}, {1.0, gold_dark}});
    body(cr);
    cairo_set_source(cr, metal.get());
    cairo_fill_preserve(cr);
    set_colour(cr, gold_dark);
    cairo_set_line_width(cr, 0.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);

    // Band: a light rim along its top edge, a pip as centre stone, two small dark stones.
    const double band_y = cy + (band_top + band_bottom) / 2 * width;
    cairo_move_to(cr, cx - 0.44 * width, cy + band_top * width + 1);
    cairo_line_to(cr, cx + 0.44 * width, cy + band_top * width + 1);
    set_colour(cr, gold_light, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    pip(cr, suit, cx, band_y, 0.2 * width, colours);
    for (const double side : {-1.0, 1.0}) {
        ellipse_path(cr, cx + side * 0.28 * width, band_y, 0.05 * width, 0.06 * width);
        set_colour(cr, side_stone(suit, colours));
        cairo_fill(cr);
    }
}

// Face treatments: plain cream, or the warm gold of a magic card.
enum class Finish { Plain, Gold };

// These replace cream and cream_shade on Finish::Gold faces. court_panel also uses the light one
// as its paper base.
constexpr Rgb kGoldPaperLight = hex(0xfbecc0);
constexpr Rgb kGoldPaperDeep = hex(0xe9cf8c);

// Runs `draw` once upright and once turned half round about the card centre.
template <typename Draw>
void both_ends(cairo_t* cr, Draw draw) {
    // Turn 1 translates to (kW, kH) and rotates by π, which maps each point (x, y) to (kW - x, kH
    // - y). For example, a corner pip at (12, 35) lands at (kW - 12, kH - 35). The save and
    // restore keep the turn from leaking into the next pass or into the caller.
    for (int turn = 0; turn < 2; ++turn) {
        cairo_save(cr);
        if (turn == 1) {
            cairo_translate(cr, kW, kH);
            cairo_rotate(cr, kPi);
        }
        draw();
        cairo_restore(cr);
    }
}

// Rank text centred on column_x; "10" is squeezed so it stays inside the index column.
void rank_text(cairo_t* cr, const Typeface& typeface, double size, const char* rank, double column_x,
               double baseline) {
    // Only multi-character ranks, which among the names used here means "10", are squeezed. The
    // scale comes after the translate and the text is centred at x = 0, so the squeeze narrows the
    // text about column_x and keeps it centred there.
    const bool wide = std::string_view(rank).size() > 1;
    cairo_save(cr);
    cairo_translate(cr, column_x, 0);
    cairo_scale(cr, wide ? 0.72 : 1.0, 1.0);
    // text_path only builds the path; the caller chooses the colour and fills it.
    text_path(cr, typeface, size, rank, 0, baseline, Align::Centre);
    cairo_restore(cr);
}

// Rank above pip in the top-left corner; drawn twice, once turned for the other corner.
void corner_index(cairo_t* cr, const Typeface& typeface, const char* rank, Suit suit, SuitColours colours) {
    constexpr double column_x = 12;
    constexpr double rank_size = 26;
    constexpr double rank_baseline = 25;
    constexpr double pip_y = 35;
    constexpr double pip_size = 13;
    // The rank path is filled before pip is called, so the pip starts from an empty path and is
    // not merged with the letters.
    both_ends(cr, [&] {
        rank_text(cr, typeface, rank_size, rank, column_x, rank_baseline);
        set_colour(cr, suit_colour(suit, colours));
        cairo_fill(cr);
        pip(cr, suit, column_x, pip_y, pip_size, colours);
    });
}

void face_base(cairo_t* cr, Finish finish) {
    card_outline(cr);
    // The clip is deliberately left in place so later drawing stays inside the card. draw_face's
    // save and restore lift it afterwards; court_face works on a fresh canvas and never lifts it.
    cairo_clip(cr);
    const Pattern paper = finish == Finish::Gold
                              ? linear(0, 0, kW, kH, {{0.0, kGoldPaperLight}, {1.0, kGoldPaperDeep}})
                              : linear(0, 0, kW, kH, {{0.0, cream}, {1.0, cream_shade}});
    cairo_set_source(cr, paper.get());
    cairo_paint(cr);
}

// Magic faces: light pooling in from the edge, a gold rim and two small sparkles.
void glow_frame(cairo_t* cr) {
    // Each stroke is centred on the outline, and the clip from face_base hides its outer half. The
    // visible bands are therefore 7, 4.5 and 2.5 deep, and their alphas stack toward the edge.
    for (const auto& [width, alpha] : {std::pair{14.0, 0.10}, {9.0, 0.14}, {5.0, 0.2}}) {
        rounded_rect(cr, 0, 0, kW, kH, kCardRadius);
        set_colour(cr, gold_light, alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    gold_border(cr, 2, 2, kW - 4, kH - 4, kCardRadius - 2, 1.6);
    // Four-pointed star: each point joins the next through control points only 0.12·r off the
    // centre, which pinches the sides inward.
    auto sparkle = [&](double x, double y, double r) {
        cairo_move_to(cr, x, y - r);
        cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
        cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
        cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
        cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
        cairo_close_path(cr);
        set_colour(cr, white, 0.9);
        cairo_fill(cr);
    };
    // The sparkles go in the top-right and bottom-left corners, 9 in from each edge. The corner
    // indices occupy the other two corners.
    sparkle(kW - 9, 9, 5);
    sparkle(9, kH - 9, 5);
}

// Pip centres of the number cards on a unit grid: x -1 left, 0 centre, 1 right column;
// y 0 top row .. 1 bottom row. Pips below the middle are drawn turned round.
struct PipSpot {
    // x is in columns and y in fractions of the span from the top pip row to the bottom one;
    // number_pips turns these into card coordinates.
    double x, y;
};

// Ranks other than 2 to 10 fall to the default and return an empty list, so they get no pips.
// Centre pips at exactly y = 0.5 (ranks 3, 5 and 9) are not above 0.5, so they stay upright.
std::vector<PipSpot> pip_layout(int rank) {
    constexpr double third = 1.0 / 3.0;
    std::vector<PipSpot> spots;
    auto column_pair = [&](std::initializer_list<double> rows) {
        for (const double y : rows) {
            spots.push_back({-1, y});
            spots.push_back({1, y});
        }
    };
    switch (rank) {
    case 2: spots = {{0, 0}, {0, 1}}; break;
    case 3: spots = {{0, 0}, {0, 0.5}, {0, 1}}; break;
    case 4: column_pair({0, 1}); break;
    case 5: column_pair({0, 1}); spots.push_back({0, 0.5}); break;
    case 6: column_pair({0, 0.5, 1}); break;
    case 7: column_pair({0, 0.5, 1}); spots.push_back({0, 0.25}); break;
    case 8: column_pair({0, 0.5, 1}); spots.push_back({0, 0.25}); spots.push_back({0, 0.75}); break;
    // Four rows at thirds, plus one centre pip. For ten, the two centre pips sit at 1/6 and 5/6,
    // between the outer rows.
    case 9: column_pair({0, third, 2 * third, 1}); spots.push_back({0, 0.5}); break;
    case 10: column_pair({0, third, 2 * third, 1}); spots.push_back({0, third / 2}); spots.push_back({0, 1 - third / 2}); break;
    default: break;
    }
    return spots;
}

void number_pips(cairo_t* cr, int rank, Suit suit, SuitColours colours) {
    // Nine and ten need the full height and slightly smaller pips to keep clear of each other.
    const bool crowded = rank >= 9;
    const double column_gap = 15.5;
    // The bottom row mirrors the top margin. For example, rank 9 uses top 22 and pip size 15.5,
    // and spot (1, 1/3) lands at x = kW/2 + 15.5, y = 22 + (kH - 44)/3.
    const double top = crowded ? 22 : 25;
    const double bottom = kH - top;
    const double size = crowded ? 15.5 : 17;
    for (const PipSpot& s : pip_layout(rank)) {
        const double x = kW / 2 + s.x * column_gap;
        const double y = top + s.y * (bottom - top);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The rotation happens before the shadow is drawn, so on turned pips the 0.4/0.8 shadow
        // offset turns with them.
        if (s.y > 0.5) cairo_rotate(cr, kPi);
        // A whisper of shadow keeps the pips crisp on the paper.
        suit_path(cr, suit, 0.4, 0.8, size);
        set_colour(cr, ink, 0.12);
        cairo_fill(cr);
        pip(cr, suit, 0, 0, size, colours);
        cairo_restore(cr);
    }
}

// The ace: one large pip on a gold ring with leaf sprigs.
void ace_pip(cairo_t* cr, Suit suit, SuitColours colours) {
    const double cx = kW / 2;
    const double cy = kH / 2;
    // cairo_paint covers the whole clip, and the radial fade to zero alpha at radius 38 keeps the
    // glow round.
    const Pattern halo = radial(cx, cy, 4, 38, {{0.0, gold_light, 0.55}, {1.0, gold_light, 0.0}});
    cairo_set_source(cr, halo.get());
    cairo_paint(cr);

    // The four angles are the diagonals at 45°, 135°, 225° and 315°. With the 22/26 offsets, the
    // first leaf sits near (cx + 15.6, cy + 18.4), just inside the 27 ring, and each leaf points
    // away from the centre.
    for (const double a : {0.25, 0.75, 1.25, 1.75}) {
        const double angle = a * kPi;
        leaf(cr, cx + std::cos(angle) * 22, cy + std::sin(angle) * 26, 14, 6, angle, forest, forest_deep);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 27, 0, 2 * kPi);
    gold_stroke(cr, cx - 27, cy - 27, 54, 54, 1.6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 30.5, 0, 2 * kPi);
    set_colour(cr, gold, 0.5);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);

    soft_shadow(cr, [&](cairo_t* c) { suit_path(c, suit, cx, cy, 40); }, 0.8, 1.5, 2, ink, 0.4);
    pip(cr, suit, cx, cy, 40, colours);
    // Fine inner line and a highlight make it read as an inlaid piece rather than a stamp.
    suit_path(cr, suit, cx, cy, 31);
    set_colour(cr, cream, 0.55);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The size-40 suit path is rebuilt as a clip so the shine paints only over the pip. The save
    // and restore remove the clip afterwards.
    suit_path(cr, suit, cx, cy, 40);
    const Pattern shine = linear(cx - 20, cy - 20, cx + 10, cy + 10, {{0.0, white, 0.35}, {0.6, white, 0.0}});
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_source(cr, shine.get());
    cairo_paint(cr);
    cairo_restore(cr);
}

// A queen's tiara: a curved band with three arched peaks, pearls and a pip gem.
void tiara(cairo_t* cr, double cx, double cy, double width, Suit suit, SuitColours colours) {
    // The first sub-path is the arched crest, which closes along a shallow curve that the band's
    // top edge repeats. The second sub-path is the band. Pearl mounts at each peak are added in
    // the same scaled frame.
    auto body = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_scale(c, width, width);
        cairo_move_to(c, -0.48, 0.12);
        cairo_curve_to(c, -0.44, -0.05, -0.34, -0.12, -0.27, -0.2);
        cairo_curve_to(c, -0.2, -0.1, -0.14, -0.06, -0.1, -0.08);
        cairo_curve_to(c, -0.06, -0.2, -0.02, -0.3, 0, -0.4);
        cairo_curve_to(c, 0.02, -0.3, 0.06, -0.2, 0.1, -0.08);
        cairo_curve_to(c, 0.14, -0.06, 0.2, -0.1, 0.27, -0.2);
        cairo_curve_to(c, 0.34, -0.12, 0.44, -0.05, 0.48, 0.12);
        cairo_curve_to(c, 0.2, 0.04, -0.2, 0.04, -0.48, 0.12);
        cairo_close_path(c);
        cairo_move_to(c, -0.48, 0.12);
        cairo_curve_to(c, -0.2, 0.04, 0.2, 0.04, 0.48, 0.12);
        cairo_line_to(c, 0.47, 0.24);
        cairo_curve_to(c, 0.2, 0.16, -0.2, 0.16, -0.47, 0.24);
        cairo_close_path(c);
        for (const PipSpot p : {PipSpot{-0.27, -0.24}, {0, -0.45}, {0.27, -0.24}}) {
            cairo_new_sub_path(c);
            cairo_arc(c, p.x, p.y, 0.05, 0, 2 * kPi);
        }
        cairo_restore(c);
    };
    soft_shadow(cr, body, 0.8, 1.6, 2, ink, 0.45);
    const Pattern metal = linear(cx, cy - 0.45 * width, cx, cy + 0.24 * width,
                                 {{0.0, gold_light}, {0.5, gold}, {1.0, gold_dark}});
    body(cr);
    cairo_set_source(cr, metal.get());
    cairo_fill_preserve(cr);
    set_colour(cr, gold_dark);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The cream pearls have radius 0.035·width and sit on the 0.05·width gold mounts from body,
    // leaving a gold rim. At width 42 these are 1.47 and 2.1.
    for (const PipSpot p : {PipSpot{-0.27, -0.24}, {0, -0.45}, {0.27, -0.24}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p.x * width, cy + p.y * width, 0.035 * width, 0, 2 * kPi);
        set_colour(cr, cream);
        cairo_fill(cr);
    }
    pip(cr, suit, cx, cy - 0.1 * width, 0.2 * width, colours);
}

// A straight sword, point up, centred on cx from tip_y; `length` long.
void sword_shape(cairo_t* cr, double cx, double tip_y, double length, double blade_width) {
    // The guard sits at 68% of the length from the tip and the grip ends at 90%. The point tapers
    // over the first 1.4 blade widths.
    const double guard_y = tip_y + length * 0.68;
    const double grip_end = tip_y + length * 0.9;
    auto blade = [&](cairo_t* c) {
        cairo_move_to(c, cx, tip_y);
        cairo_line_to(c, cx + blade_width / 2, tip_y + blade_width * 1.4);
        cairo_line_to(c, cx + blade_width / 2, guard_y);
        cairo_line_to(c, cx - blade_width / 2, guard_y);
        cairo_line_to(c, cx - blade_width / 2, tip_y + blade_width * 1.4);
        cairo_close_path(c);
    };
    soft_shadow(cr, blade, 0.8, 1.5, 2, ink, 0.4);
    blade(cr);
    // The gradient changes sharply between 0.48 and 0.52, which draws a light/dark ridge down the
    // blade's centre.
    const Pattern steel = linear(cx - blade_width / 2, 0, cx + blade_width / 2, 0,
                                 {{0.0, hex(0xd9dfe6)}, {0.48, hex(0xf4f7fa)}, {0.52, hex(0x9aa6b4)}, {1.0, hex(0x6f7b8a)}});
    cairo_set_source(cr, steel.get());
    cairo_fill_preserve(cr);
    set_colour(cr, hex(0x3c4652));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Fuller down the middle.
    cairo_move_to(cr, cx, tip_y + blade_width * 2);
    cairo_line_to(cr, cx, guard_y - 3);
    set_colour(cr, hex(0x5f6b7a), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);

    const double guard_w = blade_width * 3.6;
    // Guard and grip are two sub-paths filled in one pass with one gold pattern. The pommel below
    // reuses the same pattern and is then outlined.
    rounded_rect(cr, cx - guard_w / 2, guard_y, guard_w, blade_width * 0.7, blade_width * 0.3);
    rounded_rect(cr, cx - blade_width * 0.32, guard_y, blade_width * 0.64, grip_end - guard_y, 1);
    const Pattern metal = gold_pattern(cx - guard_w / 2, guard_y, cx + guard_w / 2, grip_end);
    cairo_set_source(cr, metal.get());
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, grip_end + blade_width * 0.45, blade_width * 0.55, 0, 2 * kPi);
    cairo_set_source(cr, metal.get());
    cairo_fill_preserve(cr);
    set_colour(cr, gold_dark);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

// A jack's heater shield with the pip on it, a sword standing behind.
void shield(cairo_t* cr, double cx, double cy, double width, Suit suit, SuitColours colours) {
    // The sword is drawn first so the shield covers its middle. At width 30: the tip is at cy -
    // 31.5, the blade is 4.8 wide, and the guard at cy + 10.3 is hidden behind the shield, which
    // spans cy - 15.5 to cy + 19. The grip end at cy + 23.9 and the pommel show below it.
    sword_shape(cr, cx, cy - width * 1.05, width * 2.05, width * 0.16);
    const double h = width * 1.15;
    auto body = [&](cairo_t* c) {
        const double top = cy - h * 0.45;
        cairo_move_to(c, cx - width / 2, top);
        cairo_curve_to(c, cx - width * 0.2, top - width * 0.08, cx + width * 0.2, top - width * 0.08, cx + width / 2, top);
        cairo_curve_to(c, cx + width / 2, top + h * 0.55, cx + width * 0.3, top + h * 0.85, cx, top + h);
        cairo_curve_to(c, cx - width * 0.3, top + h * 0.85, cx - width / 2, top + h * 0.55, cx - width / 2, top);
        cairo_close_path(c);
    };
    soft_shadow(cr, body, 0.8, 1.6, 2, ink, 0.45);
    body(cr);
    // A field that stands apart from the pip: dusk behind red and green, forest behind black and blue.
    const bool dusk_field = red_pip(suit, colours) || (suit == Suit::Clubs && colours == SuitColours::FourColour);
    // For example, Spades always get forest, and Diamonds get dusk only in the two-colour scheme.
    const Rgb field = dusk_field ? dusk : forest;
    const Pattern fill = linear(cx, cy - h / 2, cx, cy + h / 2, {{0.0, mix(field, white, 0.15)}, {1.0, mix(field, black, 0.3)}});
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);
    gold_stroke(cr, cx - width / 2, cy - h / 2, width, h, 2.2);
    // A cream suit shape at half the width is filled first, then a suit-coloured one at 0.36 on
    // top, leaving a cream outline around the pip.
    suit_path(cr, suit, cx, cy - h * 0.03, width * 0.5);
    set_colour(cr, cream);
    cairo_fill(cr);
    suit_path(cr, suit, cx, cy - h * 0.03, width * 0.36);
    set_colour(cr, suit_colour(suit, colours));
    cairo_fill(cr);
}
}  // namespace

// The card outline filled white, the same shape that every face and back is clipped to.
Canvas card_mask(const Context&) {
    Canvas canvas(kCardWidth, kCardHeight);
    cairo_t* cr = canvas.cr();
    card_outline(cr);
    set_colour(cr, white);
    cairo_fill(cr);
    return canvas;
}

Canvas card_back(const Context&, const BackColours& colours) {
    Canvas canvas(kCardWidth, kCardHeight);
    paint_card_back(canvas.cr(), colours);
    return canvas;
}

void paint_card_back(cairo_t* cr, const BackColours& colours) {
    // The outer save and restore drop the outline clip before returning, so the caller's clip and
    // state are unchanged.
    cairo_save(cr);
    card_outline(cr);
    cairo_clip(cr);

    // The vertical gradient fills the whole card, but only a 5-wide band of it stays visible
    // around the inset field.
    const Pattern band = linear(0, 0, 0, kH, {{0.0, colours.edge_top}, {1.0, colours.edge_bottom}});
    cairo_set_source(cr, band.get());
    cairo_paint(cr);

    constexpr double inset = 5;
    const double fx = inset;
    const double fy = inset;
    const double fw = kW - 2 * inset;
    const double fh = kH - 2 * inset;
    // The nested save confines the field, lattice and vignette to the inset rectangle. Restoring
    // it afterwards lets the gold border straddle the field edge and the medallion draw over the
    // whole card.
    cairo_save(cr);
    rounded_rect(cr, fx, fy, fw, fh, 4);
    cairo_clip(cr);
    const Pattern field = linear(0, fy, 0, fy + fh, {{0.0, colours.field_top}, {1.0, colours.field_bottom}});
    cairo_set_source(cr, field.get());
    cairo_paint(cr);
    back_lattice(cr, colours, fx, fy, fw, fh);
    vignette(cr, fx, fy, fw, fh, 0.45);
    cairo_restore(cr);

    gold_border(cr, fx - 1, fy - 1, fw + 2, fh + 2, 5, 1.1);
    back_medallion(cr, colours);

    // A breath of light from the top left, then the dark edge line.
    const Pattern sheen = linear(0, 0, kW, kH, {{0.0, white, 0.10}, {0.5, white, 0.0}});
    cairo_set_source(cr, sheen.get());
    cairo_paint(cr);
    card_edge_line(cr, black, 0.55);
    cairo_restore(cr);
}

namespace {

// The parchment panel between the index columns, with a pip on a leaf sprig at each end.
void court_panel(cairo_t* cr, Suit suit, Finish finish, SuitColours colours) {
    constexpr double frame_x = 25;
    constexpr double frame_y = 10;
    constexpr double frame_w = kW - 2 * frame_x;
    constexpr double frame_h = kH - 2 * frame_y;
    const Rgb paper = finish == Finish::Gold ? kGoldPaperLight : cream;
    rounded_rect(cr, frame_x, frame_y, frame_w, frame_h, 4);
    const Pattern panel = radial(kW / 2, kH / 2, 4, frame_h * 0.6,
                                 {{0.0, mix(paper, parchment, 0.25)}, {1.0, mix(paper, parchment, 0.75)}});
    cairo_set_source(cr, panel.get());
    cairo_fill(cr);
    gold_border(cr, frame_x, frame_y, frame_w, frame_h, 4, 1.0);

    both_ends(cr, [&] {
        const double pip_y = frame_y + 17;
        const double stem_y = pip_y + 8;
        for (const double side : {-1.0, 1.0}) {
            leaf(cr, kW / 2 + side * 1.5, stem_y, 11, 4.4, -kPi / 2 + side * 1.2, forest, forest_deep);
            leaf(cr, kW / 2 + side * 1.5, stem_y, 7, 3.4, -kPi / 2 + side * 2.0, forest_light, forest_deep);
        }
        pip(cr, suit, kW / 2, pip_y, 13, colours);
    });
}

// One face drawn at the origin; the caller places it in its cell.
void draw_face(cairo_t* cr, const Typeface& typeface, int rank, Suit suit, Finish finish, SuitColours colours) {
    // Two leading blanks make the index equal to the rank, so names cover ranks 2 to 14. The table
    // holds 15 entries, so rank must lie between 0 and 14.
    static constexpr const char* kNames[] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    cairo_save(cr);
    face_base(cr, finish);
    // Ranks 2 to 10 get pips and 14 the ace; 11, 12 and 13 reach the court branch.
    if (rank <= 10) {
        number_pips(cr, rank, suit, colours);
    } else if (rank == 14) {
        ace_pip(cr, suit, colours);
    } else {
        court_panel(cr, suit, finish, colours);
        if (rank == 11) shield(cr, kW / 2, kH / 2 + 2, 30, suit, colours);
        if (rank == 12) tiara(cr, kW / 2, kH / 2 + 3, 42, suit, colours);
        if (rank == 13) crown(cr, kW / 2, kH / 2 + 2, 42, suit, colours);
    }
    // Drawing order matters: the index goes after the body so it sits on top. The gold glow goes
    // next, still inside face_base's clip so its outer halves are hidden. The edge line goes last.
    corner_index(cr, typeface, kNames[rank], suit, colours);
    if (finish == Finish::Gold) glow_frame(cr);
    card_edge_line(cr, finish == Finish::Gold ? gold_dark : card_edge, 0.9);
    cairo_restore(cr);
}

}  // namespace

void paint_card_face(cairo_t* cr, const Typeface& typeface, int rank, Suit suit) {
    // Always plain and two-colour, whatever SuitColours the context holds.
    draw_face(cr, typeface, rank, suit, Finish::Plain, SuitColours::TwoColour);
}

// Takes the rank as text and the emblem as a choice, so any rank string can be paired with any of
// the three emblems. There is no default case, so an emblem value outside these three draws no
// emblem.
Canvas court_face(const Context& context, const char* rank, Suit suit, Emblem emblem) {
    Canvas canvas(kCardWidth, kCardHeight);
    cairo_t* cr = canvas.cr();
    face_base(cr, Finish::Plain);
    court_panel(cr, suit, Finish::Plain, context.suits);
    switch (emblem) {
    case Emblem::Crown: crown(cr, kW / 2, kH / 2 + 2, 42, suit, context.suits); break;
    case Emblem::Tiara: tiara(cr, kW / 2, kH / 2 + 3, 42, suit, context.suits); break;
    case Emblem::Shield: shield(cr, kW / 2, kH / 2 + 2, 30, suit, context.suits); break;
    }
    corner_index(cr, context.typeface, rank, suit, context.suits);
    card_edge_line(cr, card_edge, 0.9);
    return canvas;
}

Canvas suit_strip(const Context& context, Suit suit, bool magic) {
    constexpr int kRanks = 13;
    Canvas canvas(kCardWidth * kRanks, kCardHeight);
    cairo_t* cr = canvas.cr();
    // Cell i holds rank i + 2: the two at x = 0 and the ace (rank 14) at x = 12·kW.
    for (int i = 0; i < kRanks; ++i) {
        cairo_save(cr);
        cairo_translate(cr, i * kW, 0);
        draw_face(cr, context.typeface, i + 2, suit, magic ? Finish::Gold : Finish::Plain, context.suits);
        cairo_restore(cr);
    }
    return canvas;
}

// Wild cards: the lower part hides below the sword arc, so rank and blade sit up top.
Canvas sword_strip(const Context& context) {
    // No padding here, because the loop index i maps directly to a name.
    static constexpr const char* kNames[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    constexpr Rgb steel_light = hex(0xe6edf2);
    constexpr Rgb steel_deep = hex(0xb9c8d4);
    Canvas canvas(kCardWidth * 13, kCardHeight);
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < 13; ++i) {
        cairo_save(cr);
        cairo_translate(cr, i * kW, 0);
        card_outline(cr);
        cairo_clip(cr);
        const Pattern paper = linear(0, 0, 0, kH, {{0.0, steel_light}, {1.0, steel_deep}});
        cairo_set_source(cr, paper.get());
        cairo_paint(cr);
        // A dusk-blue ground behind the blade.
        rounded_rect(cr, 28, 6, kW - 56, 74, 5);
        const Pattern ground = linear(0, 6, 0, 80, {{0.0, dusk_light}, {1.0, dusk}});
        cairo_set_source(cr, ground.get());
        cairo_fill(cr);
        gold_border(cr, 28, 6, kW - 56, 74, 5, 1.2);
        for (const double side : {-1.0, 1.0}) {
            leaf(cr, kW / 2, 66, 14, 5, -kPi / 2 + side * 1.0, forest_light, forest_deep);
        }
        sword_shape(cr, kW / 2, 10, 96, 9);

        for (const double side : {-1.0, 1.0}) {
            // The rank columns sit 14 in from each side; both corners are drawn upright rather
            // than turned.
            const double x = side < 0 ? 14 : kW - 14;
            rank_text(cr, context.typeface, 26, kNames[i], x, 27);
            set_colour(cr, dusk_deep);
            cairo_fill(cr);
            rune_path(cr, Rune::Sowilo, x, 40, 12);
            gold_stroke(cr, x - 4, 34, 8, 12, 1.8);
        }
        // Below the fold: a quiet rune band only.
        cairo_move_to(cr, 14, 118);
        cairo_line_to(cr, kW - 14, 118);
        gold_stroke(cr, 14, 117, kW - 28, 2, 1);
        rune_path(cr, Rune::Algiz, kW / 2, 128, 10);
        set_colour(cr, dusk, 0.6);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        gold_border(cr, 2, 2, kW - 4, kH - 4, kCardRadius - 2, 1.2);
        card_edge_line(cr, dusk_deep, 0.8);
        cairo_restore(cr);
    }
    return canvas;
}

// Drawn at half size on the table, so made at twice the card size with bold lines.
Canvas hammer_card(const Context&) {
    // All coordinates below are in this doubled space, including the corner radius 2·kCardRadius.
    constexpr double w = 2 * kW;
    constexpr double h = 2 * kH;
    Canvas canvas(2 * kCardWidth, 2 * kCardHeight);
    cairo_t* cr = canvas.cr();
    rounded_rect(cr, 0, 0, w, h, 2 * kCardRadius);
    cairo_clip(cr);
    const Pattern paper = linear(0, 0, w, h, {{0.0, parchment}, {1.0, hex(0xcdb98a)}});
    cairo_set_source(cr, paper.get());
    cairo_paint(cr);
    const Pattern glow = radial(w / 2, h / 2, 10, 110, {{0.0, gold_light, 0.8}, {1.0, gold_light, 0.0}});
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);
    vignette(cr, 0, 0, w, h, 0.35);

    cairo_save(cr);
    // The hammer is placed 6 right and 8 below the centre, then shrunk to 0.85 and tilted by -π/5
    // (36°).
    cairo_translate(cr, w / 2 + 6, h / 2 + 8);
    cairo_scale(cr, 0.85, 0.85);
    cairo_rotate(cr, -kPi / 5);
    // Handle.
    auto handle = [](cairo_t* c) { rounded_rect(c, -8, -40, 16, 150, 7); };
    auto head = [](cairo_t* c) {
        cairo_move_to(c, -52, -78);
        cairo_line_to(c, 46, -78);
        cairo_curve_to(c, 56, -78, 60, -72, 60, -60);
        cairo_line_to(c, 60, -34);
        cairo_curve_to(c, 60, -22, 56, -16, 46, -16);
        cairo_line_to(c, -52, -16);
        cairo_line_to(c, -60, -28);
        cairo_line_to(c, -60, -66);
        cairo_close_path(c);
    };
    // Both shadows are laid before either shape, so neither shape's shadow falls on the other.
    soft_shadow(cr, handle, 3, 5, 5, ink, 0.45);
    soft_shadow(cr, head, 3, 5, 5, ink, 0.45);
    handle(cr);
    const Pattern wood = linear(-8, 0, 8, 0, {{0.0, hex(0x6b4226)}, {0.4, hex(0xa8703f)}, {1.0, hex(0x4e2f1a)}});
    cairo_set_source(cr, wood.get());
    cairo_fill_preserve(cr);
    set_colour(cr, hex(0x2e1b0f));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Three 6-tall rings at y 70, 82 and 94 are filled together with one gold gradient spanning y
    // 70 to 100.
    for (const double y : {70.0, 82.0, 94.0}) {
        rounded_rect(cr, -10, y, 20, 6, 2);
    }
    const Pattern wrap = gold_pattern(-10, 70, 10, 100);
    cairo_set_source(cr, wrap.get());
    cairo_fill(cr);
    head(cr);
    const Pattern iron = linear(0, -78, 0, -16, {{0.0, hex(0xc9d1d8)}, {0.45, hex(0x8b96a1)}, {1.0, hex(0x4b5560)}});
    cairo_set_source(cr, iron.get());
    cairo_fill_preserve(cr);
    set_colour(cr, hex(0x262d34));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    rune_path(cr, Rune::Dagaz, 0, -47, 36);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    gold_stroke(cr, -12, -65, 24, 36, 4);
    cairo_restore(cr);

    // The radii shrink by the insets (6 and 1), keeping the border and the 2-wide outer line
    // concentric with the clipped outline.
    gold_border(cr, 6, 6, w - 12, h - 12, 2 * kCardRadius - 6, 3);
    rounded_rect(cr, 1, 1, w - 2, h - 2, 2 * kCardRadius - 1);
    set_colour(cr, gold_dark, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return canvas;
}
}  // namespace gfxgen
