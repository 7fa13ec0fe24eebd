// The card table's head-up display along the top of the screen: the stage plaque, the
// cash panel, the multiplier panel with its bulbs and lamps, and the digit strip; plus the
// small kit of materials they share with hud_panels.cpp: carved wood, parchment, gold trim
// and glass. Light falls from the upper left, as on the cards and the backgrounds.
// The game places text and sprites at fixed points inside these pictures, so every
// feature's position is a named constant in picture coordinates.
#include "dice.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace gfxgen {

using namespace palette;

namespace {
constexpr double kPi = std::numbers::pi;
// Every Dice below takes this salt. Dice starts from seed * 2654435761 + salt, so a wood or
// parchment seed used here draws a different stream from the same seed used with another salt.
constexpr std::uint32_t kHudSalt = 23;  // the head-up display's own stream of numbers
}  // namespace

namespace hud {

const Wood kWalnut{hex(0x7e5232), hex(0x51311b), hex(0x2e1b0d), hex(0x180c05)};
const Wood kEbony{hex(0x5e4030), hex(0x3a2519), hex(0x21140c), hex(0x0f0805)};

// Starts a new sub-path instead of joining the current point, so several circles can share one
// path. The socket's collar depends on this to put a hole circle inside an outer circle under the
// even-odd rule.
void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// Clips to the shape, then shadows its complement: an 8000-unit square centred on the origin with
// the shape cut out. Shifted by (dx, dy), the complement's shadow spills inward across the edge
// the offset points away from. A positive dy therefore darkens the top inside edge, and a negative
// dy the bottom.
void inner_shadow(cairo_t* cr, const Shape& shape, double dx, double dy, int blur, Rgb colour, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    // The shadow of everything outside the shape, cast inward.
    soft_shadow(cr, [&](cairo_t* c) {
        // The even-odd rule cuts the shape out of the square whichever way the shape's own path
        // winds.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(c, -4000, -4000, 8000, 8000);
        shape(c);
    }, dx, dy, blur, colour, alpha);
    cairo_restore(cr);
}

// Cream pushed down lights the top inside edge, and black pushed up darkens the bottom, matching
// the upper-left light. The blur is the depth truncated to an int, so depth 2.5 blurs by 2 and a
// depth below 1 blurs by 0.
void raised_bevel(cairo_t* cr, const Shape& shape, double depth) {
    inner_shadow(cr, shape, 0, depth, static_cast<int>(depth), hex(0xffe9c4), 0.32);
    inner_shadow(cr, shape, 0, -depth, static_cast<int>(depth), black, 0.55);
}

// The reverse of raised_bevel: a heavier black along the top inside edge and a faint cream along
// the bottom at 0.6 of the depth.
void sunken_bevel(cairo_t* cr, const Shape& shape, double depth) {
    inner_shadow(cr, shape, 0, depth, static_cast<int>(depth + 1), black, 0.75);
    inner_shadow(cr, shape, 0, -depth * 0.6, static_cast<int>(depth), hex(0xffe9c4), 0.18);
}

// The shape decides what is painted, and x, y, w and h only place the base gradient, the grain and
// the sheen. `vertical` runs the grain down the board instead of across it.
void wood(cairo_t* cr, const Shape& shape, double x, double y, double w, double h, const Wood& tone, bool vertical,
          std::uint32_t seed) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    // Across the grain the board is rounded a little: lit on the near side, dark beyond.
    const Pattern base = vertical ? linear(x, 0, x + w, 0,
            {{0.0, tone.mid}, {0.25, tone.light}, {0.6, tone.mid}, {1.0, tone.dark}})
                                  : linear(0, y, 0, y + h, {{0.0, tone.light}, {0.35, tone.mid}, {1.0, tone.dark}});
    cairo_set_source(cr, base.get());
    cairo_paint(cr);
    // Grain: long wavy strokes, dark and light, with a few wider rings between them.
    Dice dice(seed, kHudSalt);
    const double length = vertical ? h : w;
    const double across = vertical ? w : h;
    // One grain line per 2.2 units across the grain, plus four. The drive panel's 126-unit height
    // gives int(57.3) + 4 = 61 lines.
    const int lines = static_cast<int>(across / 2.2) + 4;
    for (int i = 0; i < lines; ++i) {
        // Each line gets an even slot from -4 to across + 4, jittered by up to 0.4 of a slot, so
        // neighbouring lines stay between 0.2 and 1.8 slots apart before they wave.
        const double v0 = -4 + (across + 8) * (i + dice(-0.4, 0.4)) / lines;
        // A slow wave of amplitude 0.6 to 2.6 and a faster one of 0.2 to 0.9 are summed to bend
        // each line.
        const double a1 = dice(0.6, 2.6), f1 = dice(0.008, 0.02), p1 = dice(0, 2 * kPi);
        const double a2 = dice(0.2, 0.9), f2 = dice(0.04, 0.09), p2 = dice(0, 2 * kPi);
        cairo_new_path(cr);
        // Runs 10 units past both ends in steps of 4, so strokes leave the clip rather than
        // stopping inside the board. u starts at exactly -10, so only the first point is a move.
        for (double u = -10; u <= length + 10; u += 4) {
            const double v = v0 + a1 * std::sin(u * f1 + p1) + a2 * std::sin(u * f2 + p2);
            const double px = vertical ? x + v : x + u;
            const double py = vertical ? y + u : y + v;
            if (u <= -10) {
                cairo_move_to(cr, px, py);
            } else {
                cairo_line_to(cr, px, py);
            }
        }
        // About 62 in 100 lines are dark, drawn at alpha 0.14 to 0.34; the light ones get only
        // 0.07 to 0.18.
        const bool dark = dice(0, 1) < 0.62;
        set_colour(cr, dark ? tone.deep : tone.light, dark ? dice(0.14, 0.34) : dice(0.07, 0.18));
        cairo_set_line_width(cr, dice(0.5, 1.7));
        cairo_stroke(cr);
    }
    // A broad sheen from the upper left.
    const Pattern sheen = linear(x, y, x + w * 0.7, y + h, {{0.0, hex(0xffe2b8), 0.13}, {0.5, hex(0xffe2b8), 0.0}});
    cairo_set_source(cr, sheen.get());
    cairo_paint(cr);
    cairo_restore(cr);
}

// Paints a pale gradient, blots and fibres inside the shape's clip, then darkens the edges. mottle
// scales each blot's strongest alpha.
void parchment_fill(cairo_t* cr, const Shape& shape, double x, double y, double w, double h, std::uint32_t seed,
                    double mottle) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    const Pattern base = linear(x, y, x + w * 0.3, y + h,
            {{0.0, mix(cream, parchment, 0.25)}, {0.6, mix(parchment, cream, 0.35)}, {1.0, parchment}});
    cairo_set_source(cr, base.get());
    cairo_paint(cr);
    // Faint clouds of age, kept pale so writing stays calm on top.
    Dice dice(seed, kHudSalt);
    // One blot per 900 square units, plus three. The stage plaque's 322 by 60 sheet gets int(21.5)
    // + 3 = 24 blots and 144 fibres.
    const int blots = static_cast<int>(w * h / 900) + 3;
    for (int i = 0; i < blots; ++i) {
        const double bx = x + dice(0, w), by = y + dice(0, h), r = dice(8, 30);
        // A blot's centre alpha is mottle times 0.3 to 1.0, fading to nothing at its radius of 8
        // to 30 units.
        const Pattern blot = radial(bx, by, 0, r, {{0.0, card_edge, mottle * dice(0.3, 1.0)}, {1.0, card_edge, 0.0}});
        cairo_set_source(cr, blot.get());
        cairo_paint(cr);
    }
    // Fibres: short faint strokes along the sheet.
    for (int i = 0; i < blots * 6; ++i) {
        const double fx = x + dice(0, w), fy = y + dice(0, h), len = dice(4, 14);
        cairo_move_to(cr, fx, fy);
        cairo_curve_to(cr, fx + len * 0.3, fy + dice(-1, 1), fx + len * 0.7, fy + dice(-1, 1), fx + len,
                       fy + dice(-0.6, 0.6));
        set_colour(cr, dice(0, 1) < 0.5 ? card_edge : white, dice(0.05, 0.14));
        cairo_set_line_width(cr, dice(0.4, 0.9));
        cairo_stroke(cr);
    }
    // The clip is lifted first because inner_shadow saves, clips to the shape and restores on its
    // own.
    cairo_restore(cr);
    // Burnt, darker edges.
    inner_shadow(cr, shape, 0, 0, 6, hex(0x8a6433), 0.55);
    inner_shadow(cr, shape, 0, 2, 2, hex(0x5a3d1c), 0.35);
}

// Each stroke consumes the path, so it is built three times. The passes are a dark rim 1.6 wider,
// the gold wire, then a thin bright line shifted up and left. For width 3 the highlight moves by
// (-0.36, -0.66) and is 0.84 wide, never under 0.6. x, y, w and h only span the gold gradient.
void gold_line(cairo_t* cr, const Shape& path, double x, double y, double w, double h, double width) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Clears anything left on the context, since path() only appends.
    cairo_new_path(cr);
    path(cr);
    set_colour(cr, hex(0x2a1806), 0.75);
    cairo_set_line_width(cr, width + 1.6);
    cairo_stroke(cr);
    path(cr);
    const Pattern gold = gold_pattern(x, y, x + w, y + h);
    cairo_set_source(cr, gold.get());
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // A bright edge along the top of the wire.
    cairo_translate(cr, -width * 0.12, -width * 0.22);
    path(cr);
    set_colour(cr, hex(0xfff4c8), 0.45);
    cairo_set_line_width(cr, std::max(0.6, width * 0.28));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The gradient box is widened by the line width in both directions, so a flat rule still gets a
// box with height. The beam's rule at y 14.5 gets a box 1.8 high.
void gold_rule(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    gold_line(cr, [=](cairo_t* c) {
        cairo_move_to(c, x0, y0);
        cairo_line_to(c, x1, y1);
    }, std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + width, std::abs(y1 - y0) + width, width);
}

// A positive shadow is cast half its value right and its full value down, blurred by int(shadow +
// 1): shadow 2 gives offset (1, 2) and blur 3. Zero or less casts none. The two inner shadows then
// put dark along the lower-right inside edge and light along the upper left.
void gold_fill(cairo_t* cr, const Shape& shape, double x, double y, double w, double h, double shadow) {
    if (shadow > 0) soft_shadow(cr, shape, shadow * 0.5, shadow, static_cast<int>(shadow + 1), black, 0.55);
    cairo_save(cr);
    // Each use of the shape on cr here sits inside a save and restore, which also resets any fill
    // rule the shape sets, as the even-odd rings of socket and the cash window do.
    cairo_new_path(cr);
    shape(cr);
    const Pattern body = linear(x, y, x + w * 0.35, y + h,
            {{0.0, gold_light}, {0.4, gold}, {0.75, hex(0xb0842e)}, {1.0, gold_dark}});
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    cairo_restore(cr);
    inner_shadow(cr, shape, -0.6, -1.4, 1, hex(0x4a2f08), 0.75);
    inner_shadow(cr, shape, 0.5, 1.2, 1, hex(0xfff6d0), 0.7);
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    set_colour(cr, hex(0x3a2507), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A gold dome, highlighted up and left of centre, with a dark ring 0.3 inside its rim. The drop
// shadow is a fixed 0.6 by 1.2 whatever the radius.
void stud(cairo_t* cr, double cx, double cy, double r) {
    soft_shadow(cr, [=](cairo_t* c) { circle(c, cx, cy, r); }, 0.6, 1.2, 1, black, 0.6);
    circle(cr, cx, cy, r);
    const Pattern dome = radial(cx - r * 0.35, cy - r * 0.4, 0, r * 1.3,
            {{0.0, hex(0xfffbe6)}, {0.3, gold_light}, {0.65, gold}, {1.0, gold_dark}});
    cairo_set_source(cr, dome.get());
    cairo_fill(cr);
    circle(cr, cx, cy, r - 0.3);
    set_colour(cr, hex(0x4a2f08), 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

// rim widens the gold ring past the face radius r. The face is green enamel or ebony grain seeded
// by seed, with a dark inner shadow along its top.
void roundel(cairo_t* cr, double cx, double cy, double r, bool enamel, std::uint32_t seed, double rim) {
    const Shape face = [=](cairo_t* c) { circle(c, cx, cy, r); };
    gold_fill(cr, [=](cairo_t* c) { circle(c, cx, cy, r + rim); }, cx - r - 2, cy - r - 2, 2 * r + 4, 2 * r + 4, 1.5);
    if (enamel) {
        cairo_new_path(cr);
        face(cr);
        const Pattern green = radial(cx - r * 0.3, cy - r * 0.4, 1, r * 1.4,
                                     {{0.0, hex(0x4aa06a)}, {0.6, hex(0x1f6a3c)}, {1.0, hex(0x0a2a16)}});
        cairo_set_source(cr, green.get());
        cairo_fill(cr);
    } else {
        wood(cr, face, cx - r, cy - r, 2 * r, 2 * r, kEbony, false, seed);
    }
    inner_shadow(cr, face, 0, 2, 2, black, 0.8);
}

// sx and sy, each +1 or -1, choose which way the plate runs from the corner (x, y). leg is the
// length of both straight edges. The stud and leaf sit on the diagonal, and the leaf points along
// it: sx = sy = 1 gives an angle of pi/4.
void corner_plate(cairo_t* cr, double x, double y, double sx, double sy, double leg) {
    const Shape plate = [=](cairo_t* c) {
        cairo_move_to(c, x, y);
        cairo_line_to(c, x + sx * leg, y);
        cairo_curve_to(c, x + sx * (leg - 3), y + sy * 5, x + sx * 14, y + sy * 7, x + sx * 10, y + sy * 10);
        cairo_curve_to(c, x + sx * 7, y + sy * 14, x + sx * 5, y + sy * (leg - 3), x, y + sy * leg);
        cairo_close_path(c);
    };
    gold_fill(cr, plate, std::min(x, x + sx * leg), std::min(y, y + sy * leg), leg, leg, 1.5);
    stud(cr, x + sx * 6.5, y + sy * 6.5, 2.6);
    leaf(cr, x + sx * 8.5, y + sy * 8.5, 11, 4.5, std::atan2(sy, sx), gold, gold_dark, 0.9);
}

// A solid right-pointing arrow whose outline sits 1 unit right of cx. With half 10, the shaft runs
// from cx - 9 to cx + 1, 4 above and below cy, and the tip is at cx + 11.
void arrow_path(cairo_t* cr, double cx, double cy, double half) {
    const double shaft = half * 0.4;
    cairo_move_to(cr, cx - half + 1, cy - shaft);
    cairo_line_to(cr, cx + 1, cy - shaft);
    cairo_line_to(cr, cx + 1, cy - half);
    cairo_line_to(cr, cx + half + 1, cy);
    cairo_line_to(cr, cx + 1, cy + half);
    cairo_line_to(cr, cx + 1, cy + shaft);
    cairo_line_to(cr, cx - half + 1, cy + shaft);
    cairo_close_path(cr);
}

// Begins with a move to its outer end, so the curl starts its own sub-path and does not join what
// came before.
void scroll_path(cairo_t* cr, double cx, double cy, double r, double start, double turns, double direction) {
    // An Archimedean curl from its outer end at `start` winding inward.
    const int steps = static_cast<int>(std::max(12.0, turns * 48));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // The sign of direction sets which way the curl winds; callers here pass s or -s with s =
        // ±1.
        const double a = start + direction * t * turns * 2 * kPi;
        // The radius shrinks linearly to 22 percent of r at the inner end.
        const double rr = r * (1 - 0.78 * t);
        const double px = cx + std::cos(a) * rr, py = cy + std::sin(a) * rr;
        if (i == 0) {
            cairo_move_to(cr, px, py);
        } else {
            cairo_line_to(cr, px, py);
        }
    }
}

// The halo is drawn only when glow_r exceeds r and glow_alpha is positive; sockets and jewels pass
// 0, 0 for none. After it come the body, the clipped inner lights, a specular dot and a dark rim
// line, each over the last.
void glass_orb(cairo_t* cr, double cx, double cy, double r, const Glass& g, double glow_r, double glow_alpha) {
    if (glow_r > r && glow_alpha > 0) {
        // The halo starts at 0.9 r, under the glass's edge, so it meets the body without a gap.
        const Pattern glow = radial(cx, cy, r * 0.9, glow_r,
                {{0.0, g.glow, glow_alpha}, {0.35, g.glow, glow_alpha * 0.45}, {0.7, g.glow, glow_alpha * 0.12},
                 {1.0, g.glow, 0.0}});
        cairo_set_source(cr, glow.get());
        circle(cr, cx, cy, glow_r);
        cairo_fill(cr);
    }
    // The body: light gathered in the middle, deepening to the rim.
    circle(cr, cx, cy, r);
    const Pattern body = radial(cx - r * 0.12, cy - r * 0.08, 0, r * 1.05,
                                {{0.0, g.core}, {0.35, mix(g.core, g.body, 0.6)}, {0.7, g.body}, {0.92, g.rim},
                                 {1.0, mix(g.rim, black, 0.35)}});
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    cairo_save(cr);
    circle(cr, cx, cy, r);
    cairo_clip(cr);
    // Light caught in the lower glass, as in a real bead.
    const Pattern catchlight = radial(cx + r * 0.12, cy + r * 0.75, 0, r * 0.75,
            {{0.0, g.core, 0.75}, {1.0, g.core, 0.0}});
    cairo_set_source(cr, catchlight.get());
    cairo_paint(cr);
    // Window reflection on the upper left.
    cairo_translate(cr, cx - r * 0.34, cy - r * 0.44);
    cairo_rotate(cr, -0.55);
    cairo_scale(cr, 1.0, 0.55);
    const Pattern shine = radial(0, 0, 0, r * 0.44,
            {{0.0, white, 0.9 * g.shine}, {0.55, white, 0.45 * g.shine}, {1.0, white, 0.0}});
    cairo_set_source(cr, shine.get());
    circle(cr, 0, 0, r * 0.44);
    cairo_fill(cr);
    cairo_restore(cr);
    // The hard highlight has radius 0.09 r, but at least 0.5.
    circle(cr, cx - r * 0.42, cy - r * 0.46, std::max(0.5, r * 0.09));
    set_colour(cr, white, 0.95 * g.shine);
    cairo_fill(cr);
    circle(cr, cx, cy, r - 0.4);
    set_colour(cr, mix(g.rim, black, 0.5), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// bezel is the collar's width beyond the glass radius r; tint colours the unlit glass.
void socket(cairo_t* cr, double cx, double cy, double r, double bezel, Rgb tint) {
    // A gold collar round a sunk cup of dark glass.
    soft_shadow(cr, [=](cairo_t* c) { circle(c, cx, cy, r + bezel); }, 1, 2, 2, black, 0.6);
    // An outer and an inner circle under the even-odd rule make a ring, so only the collar is
    // gilded and the cup stays open.
    gold_fill(cr, [=](cairo_t* c) {
        circle(c, cx, cy, r + bezel);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        circle(c, cx, cy, r);
    }, cx - r - bezel, cy - r - bezel, 2 * (r + bezel), 2 * (r + bezel), 0);
    // Winding is set explicitly before the orb's circles are filled, whatever fill rule the ring
    // shape left behind.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Made from the tint pushed toward black, so each empty socket hints at its bulb's colour.
    const Glass dark{mix(tint, black, 0.55), mix(tint, black, 0.8), hex(0x050302), tint, 0.45};
    glass_orb(cr, cx, cy, r, dark, 0, 0);
    inner_shadow(cr, [=](cairo_t* c) { circle(c, cx, cy, r); }, 0.5, 1.5, 2, black, 0.7);
}

// Measures on a throwaway 4 by 4 canvas. text_path runs first and its path is discarded, and
// cairo_text_extents reports for the context's current font. Only y_bearing and width are read by
// callers here.
cairo_text_extents_t ink_box(const Typeface& typeface, double size, const std::string& text) {
    Canvas scratch(4, 4);
    cairo_t* cr = scratch.cr();
    text_path(cr, typeface, size, text, 0, 0, Align::Left);
    cairo_new_path(cr);
    cairo_text_extents_t box;
    cairo_text_extents(cr, text.c_str(), &box);
    return box;
}

// Centred on cx with its base at baseline. The shadow is of the words thickened by an outline-wide
// stroke each side. The words then get a dark outline and a gold gradient running from the ink's
// top to the baseline. y_bearing is negative for ink above the baseline: baseline 40 with
// y_bearing -28 puts top at 12.
void gold_words(cairo_t* cr, const Typeface& typeface, double size, const std::string& text, double cx, double baseline,
                double outline) {
    const cairo_text_extents_t box = ink_box(typeface, size, text);
    const double top = baseline + box.y_bearing;
    soft_shadow(cr, [&](cairo_t* c) {
        text_path(c, typeface, size, text, cx, baseline, Align::Centre);
        cairo_set_line_width(c, outline * 2);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(c);
    }, 0.5, 1.5, 2, black, 0.7);
    text_path(cr, typeface, size, text, cx, baseline, Align::Centre);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_colour(cr, hex(0x2b1a0b));
    cairo_set_line_width(cr, outline);
    cairo_stroke_preserve(cr);
    const Pattern fill = linear(0, top, 0, baseline,
            {{0.0, hex(0xfffbea)}, {0.4, gold_light}, {0.8, gold}, {1.0, hex(0xb98a2e)}});
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

void twinkle(cairo_t* cr, double cx, double cy, double size, Rgb colour, double alpha) {
    const Pattern halo = radial(cx, cy, 0, size * 1.6, {{0.0, colour, 0.6 * alpha}, {1.0, colour, 0.0}});
    cairo_set_source(cr, halo.get());
    circle(cr, cx, cy, size * 1.6);
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = -kPi / 2 + i * kPi / 4;
        const double r = i % 2 == 0 ? size : size * 0.2;
        if (i == 0) {
            cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        } else {
            cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
    }
    cairo_close_path(cr);
    set_colour(cr, mix(colour, white, 0.6), alpha);
    cairo_fill(cr);
}

}  // namespace hud

using namespace hud;

namespace {

// --- multiplier bulbs and lamps --------------------------------------------------------

constexpr int kBulbSize = 50;
constexpr double kBulbR = 17.5;   // glass, inside the panel's sockets (radius 18)

// Amber, orange, red-orange and a hot magenta-violet: the heat climbs with the multiplier.
const Glass kBulbGlass[4] = {
    {hex(0xf6b24a), hex(0xd9801a), hex(0x7a3a06), hex(0xffc250), 1.0},
    {hex(0xf48a3a), hex(0xd45a12), hex(0x7a2604), hex(0xff9a3a), 1.0},
    {hex(0xec5a3a), hex(0xc4301e), hex(0x6a1006), hex(0xff6a3a), 1.0},
    {hex(0xd860c8), hex(0x9c2a9a), hex(0x440c52), hex(0xf060d8), 1.0},
};

// Tints of the same glass unlit, for the panel's empty sockets.
const Rgb kBulbTint[4] = {hex(0x8a6420), hex(0x8a4a1c), hex(0x7a2a1a), hex(0x6a2a66)};

// --- multiplier panel layout (picture coordinates) ----------------------------------------

constexpr int kDriveW = 344;
constexpr int kDriveH = 136;
constexpr double kDriveAxis = 164;  // the panel is symmetric about this x
struct Point {
    double x, y;
};
// The socket at index i is tinted with kBulbTint[i], the unlit colour of the bulb of heat i + 1.
constexpr Point kBulbAt[4] = {{45, 59}, {101, 76}, {227, 76}, {284, 59}};
constexpr double kBulbSocketR = 18;
// The first ten lamps run from the top left down to the middle, and the last ten from the middle
// up to the right. Each ten is threaded by one gold wire in array order, so reordering points
// changes the wire's course.
constexpr Point kLampAt[20] = {{23, 42},  {36, 34},  {52, 33},  {65, 41},  {71, 53},  {72, 68},  {73, 83},
                               {79, 96},  {92, 104}, {106, 104}, {223, 103}, {236, 103}, {249, 96}, {256, 83},
                               {256, 68}, {257, 53}, {264, 41}, {277, 33}, {293, 34}, {305, 42}};
constexpr Point kGreenAt{164, 82};
constexpr double kGreenSocketR = 26;

// The hanging outline, left half; the right half is its mirror about kDriveAxis.
void drive_outline(cairo_t* cr, double inset) {
    // Builds one closed path: from y -10 down the left side and along the bottom to the axis, then
    // back up the right by the mirrored curves in reverse. inset pulls the sides in and the bottom
    // up, while points fixed in x keep the swag: at inset 7 the left top corner is at x 13.
    auto half = [&](bool right, bool forward) {
        // Points from the top corner down to the middle of the lower edge.
        const double pts[][6] = {
            {6 + inset, 40, 7 + inset, 62, 16 + inset * 0.8, 80},
            {26 + inset * 0.6, 101 - inset * 0.3, 52, 112 - inset, 82, 116 - inset},
            {104, 120 - inset, 122, 119 - inset, 134, 116 - inset},
            {146, 122 - inset, 154, 126 - inset, kDriveAxis, 126 - inset},
        };
        // Mirrors x about kDriveAxis: x 6 on the left becomes 322 on the right.
        auto X = [&](double x) { return right ? 2 * kDriveAxis - x : x; };
        if (forward) {
            cairo_line_to(cr, X(6 + inset), inset);
            for (const auto& p : pts) cairo_curve_to(cr, X(p[0]), p[1], X(p[2]), p[3], X(p[4]), p[5]);
        } else {
            // Walk the same curves back up: each segment reversed.
            const double starts[][2] = {
                {6 + inset, inset}, {16 + inset * 0.8, 80}, {82, 116 - inset}, {134, 116 - inset}};
            for (int i = 3; i >= 0; --i) {
                const auto& p = pts[i];
                cairo_curve_to(cr, X(p[2]), p[3], X(p[0]), p[1], X(starts[i][0]), starts[i][1]);
            }
        }
    };
    // Starting above the canvas hides the top edge, so the panel seems to hang from beyond the
    // picture.
    cairo_move_to(cr, 6 + inset, -10);
    half(false, true);
    half(true, false);
    cairo_line_to(cr, 2 * kDriveAxis - 6 - inset, -10);
    cairo_close_path(cr);
}

}  // namespace

Canvas hud_bulb(const Context&, int heat) {
    Canvas canvas(kBulbSize, kBulbSize);
    const Glass& g = kBulbGlass[std::clamp(heat, 1, 4) - 1];
    glass_orb(canvas.cr(), kBulbSize / 2.0, kBulbSize / 2.0, kBulbR, g, 24.5, 0.75);
    return canvas;
}

Canvas hud_lamp(const Context&, bool lit) {
    // The glass radius of 3.6 matches the dark cup the drive panel paints at each lamp position.
    // The lit glow reaches 6, exactly the canvas edge.
    Canvas canvas(12, 12);
    cairo_t* cr = canvas.cr();
    if (lit) {
        const Glass warm{hex(0xfffbe8), hex(0xffd66a), hex(0xb07418), hex(0xffdf80), 1.0};
        glass_orb(cr, 6, 6, 3.6, warm, 6, 0.85);
    } else {
        const Glass dark{hex(0x6a5030), hex(0x2a1c10), hex(0x0a0604), hex(0x000000), 0.6};
        glass_orb(cr, 6, 6, 3.6, dark, 0, 0);
    }
    return canvas;
}

Canvas hud_bulb_green(const Context&) {
    Canvas canvas(60, 60);
    cairo_t* cr = canvas.cr();
    const Glass emerald{hex(0xc8ffb0), hex(0x2fbf5a), hex(0x0b4a22), hex(0x5cf08a), 1.0};
    glass_orb(cr, 30, 30, 20, emerald, 29.5, 0.7);
    // Specks of light on a ring about the glass.
    Dice dice(5, 31);
    for (int i = 0; i < 9; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 9 + dice(-0.15, 0.15);
        const double r = dice(23, 26.5);
        twinkle(cr, 30 + std::cos(a) * r, 30 + std::sin(a) * r, dice(1.6, 2.8), hex(0xc8ffc0), dice(0.7, 1.0));
    }
    return canvas;
}

// Painted back to front, so later layers cover earlier ones. The beam overlaps the outline's top,
// and the lamp collars sit over the wires.
Canvas hud_drive_panel(const Context&) {
    Canvas canvas(kDriveW, kDriveH);
    cairo_t* cr = canvas.cr();
    const Shape body = [](cairo_t* c) { drive_outline(c, 0); };

    soft_shadow(cr, body, 0, 4, 4, black, 0.7);
    // The 330 by 126 box covers the outline, whose right side reaches 2 * 164 - 6 = 322 and whose
    // lowest point is at y 126.
    wood(cr, body, 0, 0, 330, 126, kEbony, false, 7);
    raised_bevel(cr, body, 2.5);
    // A carved groove inside the rim, then the gold bead on the edge.
    cairo_save(cr);
    // The groove is stroked twice: a faint light line shifted 0.8 down, then a dark one in place.
    // It reads as cut into wood lit from above.
    cairo_translate(cr, 0, 0.8);
    drive_outline(cr, 7);
    set_colour(cr, hex(0xffe2b8), 0.18);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    drive_outline(cr, 7);
    set_colour(cr, black, 0.55);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    gold_line(cr, [](cairo_t* c) { drive_outline(c, 2.4); }, 0, 0, 330, 126, 3);
    // Warm light pools under the crest.
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    const Pattern pool = radial(kDriveAxis, 40, 10, 170, {{0.0, hex(0xffd890), 0.16}, {1.0, hex(0xffd890), 0.0}});
    cairo_set_source(cr, pool.get());
    cairo_paint(cr);
    cairo_restore(cr);

    // The beam it hangs from, running on off the right edge of the screen.
    const Shape beam = [](cairo_t* c) {
        cairo_move_to(c, kDriveW + 10, -2);
        cairo_line_to(c, 10, -2);
        cairo_curve_to(c, 2, -2, 0, 6, 0, 8);
        cairo_curve_to(c, 0, 12, 4, 17, 10, 17);
        cairo_line_to(c, kDriveW + 10, 17);
        cairo_close_path(c);
    };
    soft_shadow(cr, beam, 0, 3, 3, black, 0.65);
    wood(cr, beam, 0, 0, kDriveW, 17, kEbony, false, 3);
    raised_bevel(cr, beam, 1.5);
    gold_rule(cr, 12, 14.5, kDriveW + 4, 14.5, 1.8);
    stud(cr, 9, 8.5, 4.5);
    for (const double x : {60.0, 268.0, 330.0}) stud(cr, x, 7, 2.6);

    // Gold wires threading each arc of lamps.
    for (int side = 0; side < 2; ++side) {
        // side is captured by value, and each wire joins kLampAt[side * 10] to kLampAt[side * 10 +
        // 9].
        gold_line(cr, [side](cairo_t* c) {
            for (int i = 0; i < 10; ++i) {
                const Point& p = kLampAt[side * 10 + i];
                if (i == 0) {
                    cairo_move_to(c, p.x, p.y);
                } else {
                    cairo_line_to(c, p.x, p.y);
                }
            }
        }, 0, 20, 330, 90, 1.3);
    }

    // The crest above the drive bulb: a gold shield flanked by curls and leaves.
    const double cx = kDriveAxis;
    // s = -1 draws the left flourish and +1 the right. Left angles are pi minus the right ones,
    // and the curl's direction is -s, so the two sides are mirror images.
    for (const double s : {-1.0, 1.0}) {
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, cx + s * 12, 40);
            cairo_curve_to(c, cx + s * 30, 44, cx + s * 44, 36, cx + s * 46, 24);
            scroll_path(c, cx + s * 38, 22, 8, s > 0 ? 0.1 : kPi - 0.1, 1.1, -s);
        }, cx - 50, 10, 100, 40, 2.2);
        leaf(cr, cx + s * 22, 45, 13, 6, s > 0 ? 0.35 : kPi - 0.35, gold, gold_dark, 0.95);
        leaf(cr, cx + s * 30, 42, 11, 5, s > 0 ? -0.25 : kPi + 0.25, gold_light, gold_dark, 0.9);
    }
    // The shield spans cx ± 16 and y 10 to 48, just above the green socket's collar, whose top is
    // at 82 - 26 - 4 = 52.
    const Shape shield = [=](cairo_t* c) {
        cairo_move_to(c, cx - 15, 10);
        cairo_curve_to(c, cx - 6, 13, cx + 6, 13, cx + 15, 10);
        cairo_curve_to(c, cx + 16, 28, cx + 10, 40, cx, 48);
        cairo_curve_to(c, cx - 10, 40, cx - 16, 28, cx - 15, 10);
        cairo_close_path(c);
    };
    gold_fill(cr, shield, cx - 16, 10, 32, 38, 2);
    // The enamel field is the shield drawn about 4 units smaller, so a band of gold shows round
    // it.
    const Shape field = [=](cairo_t* c) {
        cairo_move_to(c, cx - 11, 14.5);
        cairo_curve_to(c, cx - 4, 16.5, cx + 4, 16.5, cx + 11, 14.5);
        cairo_curve_to(c, cx + 12, 28, cx + 7, 37, cx, 43);
        cairo_curve_to(c, cx - 7, 37, cx - 12, 28, cx - 11, 14.5);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    field(cr);
    const Pattern enamel = radial(cx - 2, 22, 1, 26, {{0.0, hex(0x3f8a5a)}, {1.0, hex(0x0e2a18)}});
    cairo_set_source(cr, enamel.get());
    cairo_fill(cr);
    inner_shadow(cr, field, 0, 1.5, 2, black, 0.7);
    rune_path(cr, Rune::Sowilo, cx, 28, 16);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_colour(cr, gold_light);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_restore(cr);

    // Sockets: four bulbs, the drive bulb, then the lamps over the wires.
    for (int i = 0; i < 4; ++i) socket(cr, kBulbAt[i].x, kBulbAt[i].y, kBulbSocketR, 3.2, kBulbTint[i]);
    socket(cr, kGreenAt.x, kGreenAt.y, kGreenSocketR, 4, hex(0x1c5a34));
    for (const Point& p : kLampAt) {
        soft_shadow(cr, [&](cairo_t* c) { circle(c, p.x, p.y, 5.2); }, 0.5, 1, 1, black, 0.6);
        gold_fill(cr, [&](cairo_t* c) { circle(c, p.x, p.y, 5.2); }, p.x - 5, p.y - 5, 10, 10, 0);
        circle(cr, p.x, p.y, 3.6);
        set_colour(cr, hex(0x120a05));
        cairo_fill(cr);
    }
    return canvas;
}

// --- the digit strip -------------------------------------------------------------------

namespace {

constexpr int kDigitCell = 30;
constexpr int kDigitH = 34;
constexpr double kDigitBaseline = 31;
constexpr double kDigitSize = 37;
constexpr double kDigitInkWidth = 12.6;  // the plain glyph; weight and outline add 1.6 each side

}  // namespace

Canvas hud_digit_strip(const Context& ctx) {
    // Eleven 30-wide cells, digits 0 to 9 then the point, so glyph i is centred at 30i + 15 on a
    // 330 by 34 strip.
    const std::string glyphs[11] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "."};
    // One narrowing for all the digits, set by the widest, so they stay one family.
    double widest = 0;
    for (int i = 0; i < 10; ++i) widest = std::max(widest, ink_box(ctx.typeface, kDigitSize, glyphs[i]).width);
    // If the widest digit's ink is 18 units, squeeze is 12.6 / 18 = 0.7. Faces whose digits are
    // all 12.6 or narrower stay unscaled. The point is not measured but takes the same squeeze.
    const double squeeze = std::min(1.0, kDigitInkWidth / widest);
    Canvas canvas(11 * kDigitCell, kDigitH);
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < 11; ++i) {
        const double cx = i * kDigitCell + kDigitCell / 2.0;
        const double size = i == 10 ? kDigitSize * 1.15 : kDigitSize;  // a rounder, plainer point
        // The save and restore undo only the transform. Cairo keeps the path, already in device
        // space, so the squeezed glyph stays ready to shadow, stroke and fill.
        auto glyph = [&](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, cx, kDigitBaseline);
            cairo_scale(c, squeeze, 1.0);
            text_path(c, ctx.typeface, size, glyphs[i], 0, 0, Align::Centre);
            cairo_restore(c);
        };
        // Measured unsqueezed: only y_bearing is used, and the horizontal squeeze does not change
        // it.
        const cairo_text_extents_t box = ink_box(ctx.typeface, size, glyphs[i]);
        const double top = kDigitBaseline + box.y_bearing;
        soft_shadow(cr, [&](cairo_t* c) {
            glyph(c);
            cairo_set_line_width(c, 3.4);
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(c);
        }, 0.8, 1.6, 1, black, 0.75);
        glyph(cr);
        cairo_save(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        set_colour(cr, hex(0x120c08), 0.95);
        // The dark outline is 3.2 wide, 1.6 each side, as kDigitInkWidth allows for: 12.6 + 3.2 =
        // 15.8 fits a 30 cell. The gradient then strokes 1.1 wide and fills, adding 0.55 each
        // side.
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        // The typeface is a book face; a white stroke under the fill gives it weight.
        const Pattern fill = linear(0, top, 0, kDigitBaseline, {{0.0, white}, {0.55, white}, {1.0, hex(0xe6e0d4)}});
        cairo_set_source(cr, fill.get());
        cairo_set_line_width(cr, 1.1);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    return canvas;
}

// --- stage name plaque -----------------------------------------------------------------

namespace {

constexpr int kStageW = 350;
constexpr int kStageH = 84;
constexpr double kStageMid = 175;  // the name is centred here, its top at y 26

// The board, hanging from above the top edge; a gentle swag along its lower edge.
void stage_outline(cairo_t* c, double inset) {
    // The sides hang from y -12 down to side, the corners round over round units, and the lower
    // edge swags down to mid at kStageMid. Inset 0 gives x 8 to 342, corners at 62 with radius 14
    // and a swag at 69. Inset 10 gives x 18 to 332, 52, radius 4 and 59.
    const double l = 8 + inset, r = kStageW - 8 - inset;
    const double side = 62 - inset, mid = 69 - inset;
    const double round = std::max(4.0, 14 - inset);
    cairo_move_to(c, l, -12);
    cairo_line_to(c, r, -12);
    cairo_line_to(c, r, side - round);
    cairo_curve_to(c, r, side - round * 0.45, r - round * 0.45, side, r - round, side);
    cairo_curve_to(c, 270, side, 230, mid, kStageMid, mid);
    cairo_curve_to(c, 120, mid, 80, side, l + round, side);
    cairo_curve_to(c, l + round * 0.45, side, l, side - round * 0.45, l, side - round);
    cairo_close_path(c);
}

}  // namespace

// Builds the wood board with its bevel and outer gold bead, then the parchment sheet set in by 10
// with a rebate shadow. Next come a lighter wash for the name and a fine bead at inset 9.4, then
// flourishes, studs and the jewel at the swag.
Canvas hud_stage_plaque(const Context&) {
    Canvas canvas(kStageW, kStageH);
    cairo_t* cr = canvas.cr();
    const Shape board = [](cairo_t* c) { stage_outline(c, 0); };
    const Shape sheet = [](cairo_t* c) { stage_outline(c, 10); };
    soft_shadow(cr, board, 0, 3, 4, black, 0.7);
    wood(cr, board, 0, 0, kStageW, 70, kEbony, false, 11);
    raised_bevel(cr, board, 2);
    gold_line(cr, [](cairo_t* c) { stage_outline(c, 2.2); }, 0, 0, kStageW, 70, 2.6);
    // The parchment sits in a rebate: a shadow line round it, then a fine gold bead.
    soft_shadow(cr, sheet, 0, 1.5, 2, black, 0.8);
    parchment_fill(cr, sheet, 14, 0, kStageW - 28, 60, 4, 0.07);
    // Keep the writing band calm: a soft lighter wash where the name goes.
    cairo_save(cr);
    sheet(cr);
    cairo_clip(cr);
    // A unit circle scaled to 170 by 22 gives an ellipse 340 wide and 44 high centred at (175,
    // 37), clipped to the sheet.
    cairo_translate(cr, kStageMid, 37);
    cairo_scale(cr, 170, 22);
    const Pattern wash = radial(0, 0, 0, 1, {{0.0, cream, 0.55}, {0.7, cream, 0.25}, {1.0, cream, 0.0}});
    cairo_set_source(cr, wash.get());
    circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    gold_line(cr, [](cairo_t* c) { stage_outline(c, 9.4); }, 0, 0, kStageW, 70, 1.2);
    // Fine gold flourishes above the writing band: in the corners and over the middle.
    for (const double s : {-1.0, 1.0}) {
        // For s = +1 the corner flourish starts at x 24 and runs right; for s = -1 it starts at
        // 326 and runs left.
        const double x0 = s > 0 ? 24 : kStageW - 24;
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, x0, 20);
            cairo_curve_to(c, x0, 10, x0 + s * 4, 6, x0 + s * 16, 6);
            cairo_curve_to(c, x0 + s * 30, 6, x0 + s * 34, 14, x0 + s * 28, 16);
            scroll_path(c, x0 + s * 25, 12.5, 4.5, s > 0 ? kPi * 0.25 : kPi * 0.75, 0.85, -s);
        }, x0 - 34, 4, 68, 16, 1.3);
        leaf(cr, x0 + s * 14, 12, 8, 3.5, s > 0 ? 0.5 : kPi - 0.5, gold, gold_dark, 0.85);
        // The middle pair start 5 units either side of kStageMid and reach 34 out. The stud drawn
        // after them covers their meeting point.
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, kStageMid + s * 5, 13);
            cairo_curve_to(c, kStageMid + s * 16, 7, kStageMid + s * 26, 10, kStageMid + s * 34, 14);
            scroll_path(c, kStageMid + s * 30, 11, 4, s > 0 ? kPi * 0.5 : kPi * 0.5, 0.8, s);
        }, kStageMid - 36, 6, 72, 10, 1.2);
    }
    stud(cr, kStageMid, 13, 2.2);
    // Studs at the lower corners, a jewel at the swag.
    stud(cr, 15, 53, 3);
    stud(cr, kStageW - 15, 53, 3);
    // The drop spans x 162 to 188 and y 62 to 78, across the swag's lowest point at 69; the
    // emerald sits in it at y 68.5.
    const Shape drop = [](cairo_t* c) {
        cairo_move_to(c, kStageMid - 13, 64);
        cairo_curve_to(c, kStageMid - 8, 62, kStageMid + 8, 62, kStageMid + 13, 64);
        cairo_curve_to(c, kStageMid + 11, 71, kStageMid + 5, 75, kStageMid, 78);
        cairo_curve_to(c, kStageMid - 5, 75, kStageMid - 11, 71, kStageMid - 13, 64);
        cairo_close_path(c);
    };
    gold_fill(cr, drop, kStageMid - 13, 62, 26, 16, 2);
    const Glass emerald{hex(0x9ff0b0), hex(0x1f8a48), hex(0x06301a), hex(0x40c070), 0.9};
    glass_orb(cr, kStageMid, 68.5, 4.2, emerald, 0, 0);
    for (const double s : {-1.0, 1.0}) {
        leaf(cr, kStageMid + s * 15, 66, 12, 5, s > 0 ? 0.25 : kPi - 0.25, gold, gold_dark, 0.95);
    }
    return canvas;
}

// --- cash panel ------------------------------------------------------------------------

namespace {

constexpr int kCashW = 260;
constexpr int kCashH = 110;
constexpr double kCashMid = 140;  // the score is centred here, from y 48 to 82
constexpr double kWinX = 65, kWinY = 43, kWinW = 150, kWinH = 44;
constexpr Point kCoinAt{43, 65};
constexpr Point kGemAt{237, 65};

// A rounded rectangle from x 30 to 250 and y 28 to 102, with circular lobes at the coin and the
// gem as separate overlapping sub-paths. An inset shrinks all of them: at inset 4 the rectangle
// runs 34 to 246 and the lobes have radius 16.
void cash_outline(cairo_t* c, double inset) {
    const double l = kCashMid - 110 + inset, r = kCashMid + 110 - inset;
    const double t = 28 + inset, b = 102 - inset;
    rounded_rect(c, l, t, r - l, b - t, std::max(3.0, 16 - inset));
    // Round lobes at both ends hold the coin and the gem.
    const double lobe = std::max(6.0, 20 - inset);
    cairo_new_sub_path(c);
    cairo_arc(c, kCoinAt.x, kCoinAt.y, lobe, 0, 2 * kPi);
    cairo_new_sub_path(c);
    cairo_arc(c, kGemAt.x, kGemAt.y, lobe, 0, 2 * kPi);
}

}  // namespace

Canvas hud_cash_panel(const Context&) {
    Canvas canvas(kCashW, kCashH);
    cairo_t* cr = canvas.cr();
    const Shape body = [](cairo_t* c) { cash_outline(c, 0); };
    soft_shadow(cr, body, 0, 3, 4, black, 0.75);
    // The box from x 20 to 260 covers the lobes, whose outer points are at 43 - 20 = 23 and 237 +
    // 20 = 257.
    wood(cr, body, 20, 28, 240, 76, kEbony, false, 13);
    raised_bevel(cr, body, 2);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    const Pattern pool = radial(kCashMid, 30, 10, 130, {{0.0, hex(0xffd890), 0.18}, {1.0, hex(0xffd890), 0.0}});
    cairo_set_source(cr, pool.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // Gold on the outer edge; the union's outline is stroked through a scratch mask.
    {
        Canvas edge(kCashW, kCashH);
        cairo_t* ec = edge.cr();
        cash_outline(ec, 0);
        set_colour(ec, white);
        cairo_fill(ec);
        cairo_set_operator(ec, CAIRO_OPERATOR_DEST_OUT);
        cash_outline(ec, 4);
        cairo_fill(ec);
        cairo_set_operator(ec, CAIRO_OPERATOR_OVER);
        cairo_save(cr);
        const Pattern gold = gold_pattern(18, 28, 262, 102);
        cairo_set_source(cr, gold.get());
        cairo_mask_surface(cr, edge.surface(), 0, 0);
        cairo_restore(cr);
        // Pushed up, the dark shadow lands along the lower inside edge of the band.
        inner_shadow(cr, body, 0, -1.2, 1, hex(0x4a2f08), 0.6);
    }

    // Crest: a gold fan of rays over the window, curls either side.
    for (const double s : {-1.0, 1.0}) {
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, kCashMid + s * 20, 30);
            cairo_curve_to(c, kCashMid + s * 34, 31, kCashMid + s * 44, 26, kCashMid + s * 46, 18);
            scroll_path(c, kCashMid + s * 39, 17, 7, s > 0 ? 0.2 : kPi - 0.2, 1.1, -s);
        }, kCashMid - 50, 8, 100, 26, 2.2);
    }
    // Half a disc of radius 21 centred at (140, 33). The arc from pi to 2 pi runs over the top
    // because y grows downward.
    const Shape fan = [](cairo_t* c) {
        cairo_move_to(c, kCashMid - 21, 33);
        cairo_arc(c, kCashMid, 33, 21, kPi, 2 * kPi);
        cairo_close_path(c);
    };
    gold_fill(cr, fan, kCashMid - 21, 12, 42, 21, 2);
    cairo_save(cr);
    // Seven rays at each eighth of the half-turn, leaving out both ends, from radius 7 to 19,
    // stroked together in one pass.
    for (int i = 1; i < 8; ++i) {
        const double a = kPi + i * kPi / 8;
        cairo_move_to(cr, kCashMid + std::cos(a) * 7, 33 + std::sin(a) * 7);
        cairo_line_to(cr, kCashMid + std::cos(a) * 19, 33 + std::sin(a) * 19);
    }
    set_colour(cr, hex(0x5e4210), 0.75);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    const Glass ruby{hex(0xffb0a0), hex(0xc8302a), hex(0x4a0c10), hex(0xff6050), 1.0};
    // The ruby, radius 5 at y 27, sits on the fan just above its base at y 33.
    glass_orb(cr, kCashMid, 27, 5, ruby, 0, 0);

    // The dark window the score is written in, behind a gold bezel.
    const Shape bezel = [](cairo_t* c) { rounded_rect(c, kWinX - 4, kWinY - 4, kWinW + 8, kWinH + 8, 13); };
    const Shape window = [](cairo_t* c) { rounded_rect(c, kWinX, kWinY, kWinW, kWinH, 10); };
    // The bezel rectangle with the window cut out under even-odd leaves 4 units of gold round the
    // 150 by 44 window.
    gold_fill(cr, [&](cairo_t* c) {
        bezel(c);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        window(c);
    }, kWinX - 4, kWinY - 4, kWinW + 8, kWinH + 8, 1.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    window(cr);
    const Pattern glass = linear(0, kWinY, 0, kWinY + kWinH,
            {{0.0, hex(0x07040a)}, {0.6, hex(0x160d0a)}, {1.0, hex(0x2a1a10)}});
    cairo_set_source(cr, glass.get());
    cairo_fill(cr);
    // The shadow, pushed down 4, darkens the window's top. The warm light centred 6 below its
    // bottom brightens the lower part.
    inner_shadow(cr, window, 0, 4, 4, black, 0.9);
    cairo_save(cr);
    window(cr);
    cairo_clip(cr);
    const Pattern warm = radial(kCashMid, kWinY + kWinH + 6, 4, 80,
            {{0.0, hex(0xd08a3a), 0.28}, {1.0, hex(0xd08a3a), 0.0}});
    cairo_set_source(cr, warm.get());
    cairo_paint(cr);
    cairo_restore(cr);

    // A gold coin on the left, a ruby on the right.
    const Shape coin = [](cairo_t* c) { circle(c, kCoinAt.x, kCoinAt.y, 14); };
    gold_fill(cr, coin, kCoinAt.x - 14, kCoinAt.y - 14, 28, 28, 2);
    circle(cr, kCoinAt.x, kCoinAt.y, 10.5);
    set_colour(cr, hex(0x6a4a12), 0.7);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_save(cr);
    // The rune is stroked twice: a light copy shifted 0.7 down and right, then a dark copy in
    // place. A light edge shows on the lower right of each stroke, as on a cut.
    cairo_translate(cr, 0.7, 0.7);
    rune_path(cr, Rune::Sowilo, kCoinAt.x, kCoinAt.y, 13);
    set_colour(cr, gold_light, 0.9);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    rune_path(cr, Rune::Sowilo, kCoinAt.x, kCoinAt.y, 13);
    set_colour(cr, hex(0x5e4210));
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // A gold setting of radius 13 round a ruby of 9.5 leaves a 3.5-unit gold ring.
    gold_fill(cr, [](cairo_t* c) { circle(c, kGemAt.x, kGemAt.y, 13); }, kGemAt.x - 13, kGemAt.y - 13, 26, 26, 2);
    glass_orb(cr, kGemAt.x, kGemAt.y, 9.5, ruby, 0, 0);
    return canvas;
}

}  // namespace gfxgen
