// The title screen's menu: a carved signboard standing in the night landscape, its
// buttons, and the owl perched on its apex. The board is drawn at screen (558, 210) and
// the owl at (744, 185) with handle (51, 116), so the owl's feet meet the board's apex
// and the game can draw pupils into the empty eyes at picture points (42, 40), (65, 40).
// Materials come from hud.cpp, so the board belongs with the table's plaques and boards.
#include "dice.h"
#include "recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <numbers>

namespace gfxgen {

using namespace palette;
using namespace hud;

namespace {

constexpr double kPi = std::numbers::pi;

// The board picture; the signboard's apex is at its top edge, under the owl's feet.
constexpr int kBoardW = 372;
constexpr int kBoardH = 550;
constexpr double kApexX = 744 - 558;  // the owl's x in picture points
constexpr double kSignL = 12, kSignR = kBoardW - 12;
constexpr double kSignTop = 0;       // apex
constexpr double kSignShoulder = 30;  // where the arch meets the sides
constexpr double kSignBottom = 516;
constexpr double kRail = 22;  // carved wood round the parchment

constexpr Rgb kMoon = hex(0xb8cbef);  // cool light from the night sky
constexpr Rgb kLamp = hex(0xffc978);  // warm light from the village

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// The sign's outline inset by d: an arched top rising to the apex, straight sides, round
// lower corners.
void sign_path(cairo_t* cr, double d) {
    const double l = kSignL + d, r = kSignR - d, top = kSignTop + d, sh = kSignShoulder + d * 0.6;
    const double b = kSignBottom - d, rad = std::max(4.0, 18 - d * 0.5);
    cairo_move_to(cr, l, sh + 6);
    cairo_curve_to(cr, l, sh - 2, l + 4, sh - 6, l + 14, sh - 8);
    cairo_curve_to(cr, l + 80, sh - 14, kApexX - 60, top, kApexX, top);
    cairo_curve_to(cr, kApexX + 60, top, r - 80, sh - 14, r - 14, sh - 8);
    cairo_curve_to(cr, r - 4, sh - 6, r, sh - 2, r, sh + 6);
    cairo_line_to(cr, r, b - rad);
    cairo_arc(cr, r - rad, b - rad, rad, 0, kPi / 2);
    cairo_line_to(cr, l + rad, b);
    cairo_arc(cr, l + rad, b - rad, rad, kPi / 2, kPi);
    cairo_close_path(cr);
}

// A tuft of night grass rising from (x, y), `spread` wide.
void grass(cairo_t* cr, double x, double y, double spread, double height, std::uint32_t seed) {
    Dice dice(seed, 41);
    const int blades = static_cast<int>(spread / 2.5) + 4;
    for (int i = 0; i < blades; ++i) {
        const double bx = x + dice(-spread / 2, spread / 2);
        const double h = height * dice(0.45, 1.0);
        const double lean = dice(-0.5, 0.5) * h;
        const double w = dice(1.6, 3.2);
        cairo_move_to(cr, bx - w, y);
        cairo_curve_to(cr, bx - w * 0.5, y - h * 0.5, bx + lean * 0.5, y - h * 0.8, bx + lean, y - h);
        cairo_curve_to(cr, bx + lean * 0.5 + w * 0.3, y - h * 0.8, bx + w * 0.5, y - h * 0.5, bx + w, y);
        cairo_close_path(cr);
        const Pattern blade = linear(0, y - h, 0, y, {{0.0, mix(hex(0x3d6a58), kMoon, 0.25)}, {1.0, hex(0x0d1f1c)}});
        cairo_set_source(cr, blade.get());
        cairo_fill(cr);
    }
}

// Ivy climbing from (x0, y0) along a gentle wave up to y1; leaves alternate sides.
void ivy(cairo_t* cr, double x0, double y0, double y1, double sway, std::uint32_t seed) {
    Dice dice(seed, 47);
    const auto at = [=](double t) {
        return std::pair<double, double>(x0 + sway * std::sin(t * 7.5), y0 + (y1 - y0) * t);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        for (int i = 0; i <= 60; ++i) {
            const auto [px, py] = at(i / 60.0);
            if (i == 0) {
                cairo_move_to(cr, px + pass * -0.4, py);
            } else {
                cairo_line_to(cr, px + pass * -0.4, py);
            }
        }
        set_colour(cr, pass == 0 ? hex(0x1a1408) : hex(0x5a6a3a), pass == 0 ? 0.8 : 0.7);
        cairo_set_line_width(cr, pass == 0 ? 2.4 : 1.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    const int leaves = static_cast<int>(std::abs(y1 - y0) / 13);
    for (int i = 1; i <= leaves; ++i) {
        const double t = (i + dice(-0.2, 0.2)) / (leaves + 0.5);
        // Plain copies: the shadow's lambda captures them.
        const auto point = at(t);
        const double px = std::get<0>(point), py = std::get<1>(point);
        const double side = i % 2 ? -1 : 1;
        const double a = -kPi / 2 + side * dice(0.7, 1.2);
        const double len = dice(13, 18) * (1 - t * 0.3);
        soft_shadow(cr, [=](cairo_t* c) { leaf_path(c, px, py, len, len * 0.75, a); }, 1, 1.5, 1, black, 0.45);
        leaf(cr, px, py, len, len * 0.75, a, mix(hex(0x3c7035), kMoon, dice(0.05, 0.3)), hex(0x12260f), 1.0);
        // Moonlight on the upper edge of each leaf.
        cairo_save(cr);
        leaf_path(cr, px - 0.4, py - 0.6, len, len * 0.75, a);
        set_colour(cr, kMoon, 0.3);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// A wooden leg of the sign, from y0 into the ground at y1.
void post(cairo_t* cr, double cx, double y0, double y1, std::uint32_t seed) {
    const double w = 20;
    const Shape leg = [=](cairo_t* c) { rounded_rect(c, cx - w / 2, y0, w, y1 - y0, 3); };
    soft_shadow(cr, leg, 3, 2, 4, black, 0.6);
    wood(cr, leg, cx - w / 2, y0, w, y1 - y0, kWalnut, true, seed);
    // Night: the lower leg sinks into shadow toward the grass.
    cairo_save(cr);
    leg(cr);
    cairo_clip(cr);
    const Pattern dusk = linear(0, y0, 0, y1, {{0.0, black, 0.1}, {1.0, hex(0x05080c), 0.75}});
    cairo_set_source(cr, dusk.get());
    cairo_paint(cr);
    cairo_restore(cr);
    raised_bevel(cr, leg, 1.5);
}


enum class Icon { Arrow, Cards, Cog, Quill, Door, Star, Chart };

void icon(cairo_t* cr, Icon which, double cx, double cy) {
    switch (which) {
    case Icon::Arrow:
        gold_fill(cr, [=](cairo_t* c) { arrow_path(c, cx, cy, 10); }, cx - 9, cy - 10, 20, 20, 1.5);
        break;
    case Icon::Cards:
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
            set_colour(cr, card_edge);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
            if (i == 1) pip(cr, Suit::Hearts, 0, 0, 7);
            cairo_restore(cr);
        }
        break;
    case Icon::Cog: {
        const Shape cog = [=](cairo_t* c) {
            const int teeth = 8;
            for (int i = 0; i < teeth * 4; ++i) {
                const double a = -kPi / 2 + i * 2 * kPi / (teeth * 4);
                const double r = (i % 4 == 1 || i % 4 == 2) ? 10 : 7.6;
                if (i == 0) {
                    cairo_move_to(c, cx + std::cos(a) * r, cy + std::sin(a) * r);
                } else {
                    cairo_line_to(c, cx + std::cos(a) * r, cy + std::sin(a) * r);
                }
            }
            cairo_close_path(c);
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            circle(c, cx, cy, 3.2);
        };
        gold_fill(cr, cog, cx - 10, cy - 10, 20, 20, 1.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
    }
    case Icon::Quill: {
        quill_icon(cr, cx, cy);
        break;
    }
    case Icon::Door: {
        const Shape door = [=](cairo_t* c) {
            cairo_move_to(c, cx - 7, cy + 10);
            cairo_line_to(c, cx - 7, cy - 3);
            cairo_arc(c, cx, cy - 3, 7, kPi, 2 * kPi);
            cairo_line_to(c, cx + 7, cy + 10);
            cairo_close_path(c);
        };
        gold_fill(cr, door, cx - 7, cy - 10, 14, 20, 1.5);
        for (const double dx : {-2.4, 2.4}) {
            cairo_move_to(cr, cx + dx, cy - 6);
            cairo_line_to(cr, cx + dx, cy + 9);
        }
        set_colour(cr, hex(0x4a2f08), 0.65);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        stud(cr, cx + 4.4, cy + 2, 1.3);
        break;
    }
    case Icon::Star:
        twinkle(cr, cx, cy, 9, gold, 1.0);
        break;
    case Icon::Chart:
        chart_icon(cr, cx, cy);
        break;
    }
}

// Plates for the board's buttons: tan parchment with a gold rim, the icon on the left.
constexpr int kPlateW = 236;
constexpr int kPlateH = 50;
constexpr double kPlateIconX = 28, kPlateIconY = 24;

// The quest button: a walnut board round a parchment sheet, the arrow roundel on the right.
constexpr int kPlayW = 288;
constexpr int kPlayH = 76;
constexpr double kPlayIconX = 248, kPlayIconY = 36;

// The welcome ribbon: the game writes the player's name across its middle.
constexpr int kRibbonW = 286;
constexpr int kRibbonH = 46;

// The owl ----------------------------------------------------------------------------

constexpr int kOwlW = 102;
constexpr int kOwlH = 140;
constexpr double kEyeLX = 42, kEyeRX = 65, kEyeY = 40;  // where the game draws pupils
constexpr double kEyeR = 7;

constexpr Rgb kFeatherLight = hex(0xb8855a);
constexpr Rgb kFeather = hex(0x8a5a34);
constexpr Rgb kFeatherDark = hex(0x4e2f18);
constexpr Rgb kFeatherDeep = hex(0x2c190b);
constexpr Rgb kDisc = hex(0xe6c9a0);
constexpr Rgb kBelly = hex(0xecd5ae);
constexpr Rgb kTalon = hex(0xd79a45);

enum class Eyes { Startled, Settling, Empty, Shut };

// Soft scallops of feathers: short arcs in rows over the region the caller clipped to.
void scallops(cairo_t* cr, double x0, double y0, double x1, double y1, double step, Rgb colour, double alpha,
              std::uint32_t seed) {
    Dice dice(seed, 53);
    int row = 0;
    for (double y = y0; y < y1; y += step * 0.8, ++row) {
        for (double x = x0 + (row % 2) * step / 2; x < x1; x += step) {
            const double jx = dice(-1, 1), jy = dice(-0.8, 0.8);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + jx, y + jy, step * 0.45, 0.2 * kPi, 0.8 * kPi);
            set_colour(cr, colour, alpha * dice(0.6, 1.0));
            cairo_set_line_width(cr, dice(0.7, 1.2));
            cairo_stroke(cr);
        }
    }
}

// An ear tuft rooted at (x, y) leaning outward by s (+1 right, -1 left).
void tuft_path(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x - s * 6, y + 8);
    cairo_curve_to(cr, x - s * 4, y - 2, x + s * 2, y - 10, x + s * 8, y - 17);
    cairo_curve_to(cr, x + s * 9, y - 8, x + s * 12, y - 1, x + s * 16, y + 6);
    cairo_close_path(cr);
}

void owl_head_path(cairo_t* cr) {
    // Wide and round, slightly flatter on top, the brow dipping between the tufts.
    cairo_move_to(cr, 53.5, 15);
    cairo_curve_to(cr, 70, 12, 88, 18, 90, 40);
    cairo_curve_to(cr, 92, 60, 76, 72, 53.5, 72);
    cairo_curve_to(cr, 31, 72, 15, 60, 17, 40);
    cairo_curve_to(cr, 19, 18, 37, 12, 53.5, 15);
    cairo_close_path(cr);
}

void owl_body_path(cairo_t* cr) { ellipse(cr, 53.5, 97, 38, 36); }

void owl_wing_path(cairo_t* cr, double s) {
    // s = -1 the left wing, +1 the right; the tips fall in three feathers.
    const double x = 53.5 + s * 36;
    cairo_move_to(cr, x - s * 2, 66);
    cairo_curve_to(cr, x + s * 6, 82, x + s * 5, 108, x - s * 4, 126);
    cairo_line_to(cr, x - s * 9, 119);
    cairo_line_to(cr, x - s * 12, 127);
    cairo_line_to(cr, x - s * 15, 120);
    cairo_line_to(cr, x - s * 19, 126);
    cairo_curve_to(cr, x - s * 18, 106, x - s * 16, 84, x - s * 8, 68);
    cairo_close_path(cr);
}

void eye_white(cairo_t* cr, double cx, double cy, double r) {
    // A dark rim, a thin amber ring, then the ivory the game's pupils sit on.
    circle(cr, cx, cy, r + 1.6);
    set_colour(cr, kFeatherDeep);
    cairo_fill(cr);
    circle(cr, cx, cy, r + 0.3);
    set_colour(cr, hex(0xe0a43a));
    cairo_fill(cr);
    circle(cr, cx, cy, r - 0.7);
    const Pattern ivory = radial(cx - r * 0.2, cy + r * 0.2, 0, r, {{0.0, hex(0xfffdf2)}, {0.75, hex(0xfbf1d6)},
                                                                       {1.0, hex(0xe8d4a8)}});
    cairo_set_source(cr, ivory.get());
    cairo_fill(cr);
    // The brow shades the top of the eye a little.
    inner_shadow(cr, [=](cairo_t* c) { circle(c, cx, cy, r - 0.7); }, 0, 1.5, 1, hex(0x6a4a20), 0.45);
}

void pupil(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    const Pattern dark = radial(cx - r * 0.3, cy - r * 0.3, 0, r, {{0.0, hex(0x3a2a20)}, {1.0, hex(0x0c0806)}});
    cairo_set_source(cr, dark.get());
    cairo_fill(cr);
    circle(cr, cx - r * 0.35, cy - r * 0.4, std::max(0.6, r * 0.3));
    set_colour(cr, white, 0.95);
    cairo_fill(cr);
}

void shut_eye(cairo_t* cr, double cx, double cy, double r) {
    // The lid: soft feathers over the eye, closed in a contented curve with three lashes.
    circle(cr, cx, cy, r + 1.2);
    const Pattern lid = linear(0, cy - r, 0, cy + r, {{0.0, mix(kDisc, kFeather, 0.35)}, {1.0, mix(kDisc, kFeather, 0.15)}});
    cairo_set_source(cr, lid.get());
    cairo_fill(cr);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 3.5, r * 0.95, 0.18 * kPi, 0.82 * kPi);
    set_colour(cr, kFeatherDeep, 0.95);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    for (const double a : {0.3, 0.5, 0.7}) {
        const double px = cx + std::cos(a * kPi) * r * 0.95, py = cy - 3.5 + std::sin(a * kPi) * r * 0.95;
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + std::cos(a * kPi) * 2.4, py + std::sin(a * kPi) * 2.4);
    }
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

Canvas owl(Eyes eyes) {
    Canvas canvas(kOwlW, kOwlH);
    cairo_t* cr = canvas.cr();
    const auto silhouette = [](cairo_t* c) {
        owl_body_path(c);
        owl_head_path(c);
        tuft_path(c, 26, 22, -1);
        tuft_path(c, 81, 22, 1);
        owl_wing_path(c, -1);
        owl_wing_path(c, 1);
    };
    // Where the feet grip the board's apex, a contact shadow.
    soft_shadow(cr, [](cairo_t* c) { ellipse(c, 54, 137, 30, 3); }, 0, 0, 2, black, 0.5);
    // Tail feathers just behind the feet.
    for (const double dx : {-7.0, 0.0, 7.0}) {
        ellipse(cr, 53.5 + dx, 130, 5, 7);
        set_colour(cr, mix(kFeatherDark, kFeatherDeep, 0.3));
        cairo_fill(cr);
    }
    // A dark edge round the whole bird so it reads against the night.
    soft_shadow(cr, silhouette, 0, 0, 2, kFeatherDeep, 0.9);

    // Ear tufts, behind the head.
    for (const double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        tuft_path(cr, s < 0 ? 26 : 81, 22, s);
        const Pattern tuft = linear(0, 4, 0, 30, {{0.0, kFeatherDark}, {0.5, kFeather}, {1.0, kFeatherLight}});
        cairo_set_source(cr, tuft.get());
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            const double bx = (s < 0 ? 26 : 81) + s * (1 + i * 3.5);
            cairo_move_to(cr, bx, 24);
            cairo_curve_to(cr, bx + s * 2, 16, bx + s * 4, 12, bx + s * (6 + i), 6 + i * 2);
        }
        set_colour(cr, kFeatherDeep, 0.45);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }

    // Body, lit from the upper left.
    cairo_new_path(cr);
    owl_body_path(cr);
    const Pattern body = radial(40, 72, 4, 62, {{0.0, kFeatherLight}, {0.55, kFeather}, {1.0, kFeatherDark}});
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    // The pale belly with rows of soft chevrons.
    const Shape belly = [](cairo_t* c) { ellipse(c, 53.5, 103, 25, 28); };
    cairo_new_path(cr);
    belly(cr);
    const Pattern pale = radial(48, 88, 2, 34, {{0.0, mix(kBelly, white, 0.25)}, {0.7, kBelly}, {1.0, mix(kBelly, kFeather, 0.45)}});
    cairo_set_source(cr, pale.get());
    cairo_fill(cr);
    cairo_save(cr);
    belly(cr);
    cairo_clip(cr);
    scallops(cr, 30, 80, 78, 130, 7, kFeather, 0.75, 3);
    cairo_restore(cr);
    inner_shadow(cr, belly, 0, 0, 3, kFeather, 0.5);
    cairo_save(cr);
    owl_body_path(cr);
    cairo_clip(cr);
    scallops(cr, 18, 64, 90, 132, 9, kFeatherDeep, 0.25, 4);
    cairo_restore(cr);

    // Wings folded at the sides.
    for (const double s : {-1.0, 1.0}) {
        const Shape wing = [s](cairo_t* c) { owl_wing_path(c, s); };
        soft_shadow(cr, wing, -s * 1.5, 1.5, 2, kFeatherDeep, 0.6);
        cairo_new_path(cr);
        wing(cr);
        const Pattern w = linear(53.5 + s * 18, 66, 53.5 + s * 36, 126,
                                 {{0.0, s < 0 ? kFeatherLight : kFeather}, {0.6, kFeather}, {1.0, kFeatherDark}});
        cairo_set_source(cr, w.get());
        cairo_fill(cr);
        cairo_save(cr);
        wing(cr);
        cairo_clip(cr);
        // Coverts as scallops high up, long flight feathers below.
        scallops(cr, 53.5 + s * 14 - 8, 70, 53.5 + s * 38 + 8, 96, 6, kFeatherDeep, 0.45, s < 0 ? 5 : 6);
        for (int i = 0; i < 3; ++i) {
            const double x = 53.5 + s * (22 + i * 4.5);
            cairo_move_to(cr, x, 96);
            cairo_curve_to(cr, x + s * 2, 106, x + s * 1, 114, x - s * 2, 124);
        }
        set_colour(cr, kFeatherDeep, 0.5);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        cairo_restore(cr);
        inner_shadow(cr, wing, s * 0.8, -1.2, 1, hex(0xf0c896), 0.35);
    }

    // Feet gripping the apex: three toes each, dark claws curling over the edge.
    for (const double fx : {43.0, 64.0}) {
        for (int t = -1; t <= 1; ++t) {
            const double tx = fx + t * 4.2;
            const Shape toe = [=](cairo_t* c) { rounded_rect(c, tx - 2.1, 126, 4.2, 11, 2.1); };
            soft_shadow(cr, toe, 0.5, 1, 1, black, 0.5);
            cairo_new_path(cr);
            toe(cr);
            const Pattern skin = linear(tx - 2, 0, tx + 2, 0, {{0.0, mix(kTalon, white, 0.3)}, {1.0, mix(kTalon, black, 0.3)}});
            cairo_set_source(cr, skin.get());
            cairo_fill(cr);
            cairo_move_to(cr, tx - 1.6, 135.5);
            cairo_curve_to(cr, tx - 1.4, 138.5, tx + 0.6, 139.8, tx + 1.6, 139);
            cairo_line_to(cr, tx + 1.6, 135.5);
            cairo_close_path(cr);
            set_colour(cr, hex(0x2a1a10));
            cairo_fill(cr);
        }
        // Feathered ankles fall over the toes.
        ellipse(cr, fx, 126, 8.5, 4.5);
        set_colour(cr, mix(kBelly, kFeather, 0.35));
        cairo_fill(cr);
    }

    // Head.
    const Shape head = [](cairo_t* c) { owl_head_path(c); };
    soft_shadow(cr, head, 0, 2.5, 3, kFeatherDeep, 0.6);
    cairo_new_path(cr);
    head(cr);
    const Pattern crown = radial(40, 24, 3, 62, {{0.0, kFeatherLight}, {0.5, kFeather}, {1.0, kFeatherDark}});
    cairo_set_source(cr, crown.get());
    cairo_fill(cr);
    cairo_save(cr);
    head(cr);
    cairo_clip(cr);
    scallops(cr, 16, 14, 92, 34, 7, kFeatherDeep, 0.3, 7);
    cairo_restore(cr);
    // The facial disc: two pale rounds about the eyes, feathered at the rim.
    const Shape disc = [](cairo_t* c) {
        circle(c, kEyeLX, kEyeY + 1, 15.5);
        circle(c, kEyeRX, kEyeY + 1, 15.5);
    };
    soft_shadow(cr, disc, 0, 0, 2, kFeatherDeep, 0.5);
    cairo_new_path(cr);
    disc(cr);
    const Pattern face = radial(53.5, 44, 4, 30, {{0.0, mix(kDisc, white, 0.35)}, {0.7, kDisc}, {1.0, mix(kDisc, kFeather, 0.4)}});
    cairo_set_source(cr, face.get());
    cairo_fill(cr);
    cairo_save(cr);
    disc(cr);
    cairo_clip(cr);
    for (const double ex : {kEyeLX, kEyeRX}) {
        for (int i = 0; i < 20; ++i) {
            const double a = i * 2 * kPi / 20;
            cairo_move_to(cr, ex + std::cos(a) * 9.5, kEyeY + 1 + std::sin(a) * 9.5);
            cairo_line_to(cr, ex + std::cos(a) * 14.5, kEyeY + 1 + std::sin(a) * 14.5);
        }
    }
    set_colour(cr, kFeather, 0.22);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Rosy cheeks, for a friendly face.
    for (const double cx : {31.0, 76.0}) {
        const Pattern blush = radial(cx, 52, 0, 7, {{0.0, hex(0xe88a6a), 0.45}, {1.0, hex(0xe88a6a), 0.0}});
        cairo_set_source(cr, blush.get());
        circle(cr, cx, 52, 7);
        cairo_fill(cr);
    }
    // A soft brow: the disc's rims meet in a V over the beak.
    cairo_move_to(cr, 29, 27);
    cairo_curve_to(cr, 38, 22, 48, 25, 53.5, 33);
    cairo_curve_to(cr, 59, 25, 69, 22, 78, 27);
    set_colour(cr, kFeatherDark, 0.75);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);

    // Eyes.
    switch (eyes) {
    case Eyes::Empty:
        eye_white(cr, kEyeLX, kEyeY, kEyeR);
        eye_white(cr, kEyeRX, kEyeY, kEyeR);
        break;
    case Eyes::Startled:
        for (const double ex : {kEyeLX, kEyeRX}) {
            eye_white(cr, ex, kEyeY, kEyeR + 1.8);
            pupil(cr, ex, kEyeY, 2.1);
        }
        break;
    case Eyes::Settling:
        for (const double ex : {kEyeLX, kEyeRX}) {
            eye_white(cr, ex, kEyeY, kEyeR + 0.6);
            pupil(cr, ex, kEyeY, 2.6);
        }
        break;
    case Eyes::Shut:
        shut_eye(cr, kEyeLX, kEyeY, kEyeR);
        shut_eye(cr, kEyeRX, kEyeY, kEyeR);
        break;
    }

    // The beak, hooked and horn-coloured.
    const Shape beak = [](cairo_t* c) {
        cairo_move_to(c, 49.5, 45);
        cairo_curve_to(c, 51.5, 43.5, 55.5, 43.5, 57.5, 45);
        cairo_curve_to(c, 57.5, 50, 55.5, 55, 53.5, 57);
        cairo_curve_to(c, 51.5, 55, 49.5, 50, 49.5, 45);
        cairo_close_path(c);
    };
    soft_shadow(cr, beak, 0.5, 1.2, 1, kFeatherDeep, 0.6);
    cairo_new_path(cr);
    beak(cr);
    const Pattern horn = linear(50, 44, 57, 56, {{0.0, hex(0xf2c46a)}, {0.6, hex(0xc98a2c)}, {1.0, hex(0x7a4a14)}});
    cairo_set_source(cr, horn.get());
    cairo_fill(cr);
    circle(cr, 52.2, 46.5, 0.9);
    set_colour(cr, white, 0.7);
    cairo_fill(cr);

    // Moonlight along the upper left edge of the head and body.
    cairo_save(cr);
    cairo_new_path(cr);
    owl_head_path(cr);
    owl_body_path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    owl_head_path(cr);
    owl_body_path(cr);
    const Pattern rim = linear(20, 14, 70, 80, {{0.0, kMoon, 0.7}, {0.45, kMoon, 0.0}});
    cairo_set_source(cr, rim.get());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    return canvas;
}

}  // namespace

Canvas title_menu_board(const Context&) {
    Canvas canvas(kBoardW, kBoardH);
    cairo_t* cr = canvas.cr();

    // The ground: a pool of shadow where the legs stand, then the legs in their grass.
    const double ground = kBoardH - 14;
    soft_shadow(cr, [=](cairo_t* c) { ellipse(c, kApexX + 6, ground, 170, 9); }, 0, 0, 6, black, 0.55);
    for (const double lx : {72.0, 300.0}) {
        post(cr, lx, kSignBottom - 30, ground + 2, lx < 100 ? 201 : 202);
        grass(cr, lx - 6, ground + 4, 60, 30, lx < 100 ? 1 : 2);
        grass(cr, lx + 10, ground + 6, 40, 20, lx < 100 ? 3 : 4);
    }

    // The sign itself.
    const Shape outer = [](cairo_t* c) { sign_path(c, 0); };
    const Shape inlay = [](cairo_t* c) { sign_path(c, kRail); };
    soft_shadow(cr, outer, 4, 6, 8, black, 0.75);
    wood(cr, outer, kSignL, kSignTop, kSignR - kSignL, kSignBottom - kSignTop, kWalnut, false, 203);
    raised_bevel(cr, outer, 3);
    // Moonlight catches the arched top.
    cairo_save(cr);
    outer(cr);
    cairo_clip(cr);
    const Pattern moon = linear(0, 0, 0, 40, {{0.0, kMoon, 0.28}, {1.0, kMoon, 0.0}});
    cairo_set_source(cr, moon.get());
    cairo_paint(cr);
    cairo_restore(cr);
    gold_line(cr, [](cairo_t* c) { sign_path(c, 4); }, kSignL, kSignTop, kSignR - kSignL, kSignBottom, 2.2);
    // A carved groove along the middle of the rails.
    for (const double d : {0.0, 1.0}) {
        cairo_new_path(cr);
        sign_path(cr, 12 + d);
        set_colour(cr, d == 0 ? black : hex(0xffe2b8), d == 0 ? 0.5 : 0.16);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }

    // The parchment inlay in its rebate, warmed by lamplight from the upper left.
    const double ix = kSignL + kRail, iy = kSignTop + kRail, iw = kSignR - kSignL - 2 * kRail;
    const double ih = kSignBottom - kSignTop - 2 * kRail;
    soft_shadow(cr, inlay, 0, 1.5, 2, black, 0.85);
    parchment_fill(cr, inlay, ix, iy, iw, ih, 204, 0.07);
    cairo_save(cr);
    inlay(cr);
    cairo_clip(cr);
    const Pattern lamp = radial(ix + iw * 0.3, iy + ih * 0.2, 10, ih * 0.9,
                                {{0.0, hex(0xfff3d2), 0.4}, {1.0, hex(0xfff3d2), 0.0}});
    cairo_set_source(cr, lamp.get());
    cairo_paint(cr);
    // Night falls over the lower right of the sheet.
    const Pattern night = linear(ix, iy, ix + iw * 0.6, iy + ih,
                                 {{0.5, hex(0x1a1830), 0.0}, {1.0, hex(0x1a1830), 0.3}});
    cairo_set_source(cr, night.get());
    cairo_paint(cr);
    vignette(cr, ix, iy, iw, ih, 0.35);
    cairo_restore(cr);
    inner_shadow(cr, inlay, 0, 5, 7, hex(0x2a1606), 0.5);
    gold_line(cr, [](cairo_t* c) { sign_path(c, kRail - 1.5); }, ix, iy, iw, ih, 1.8);

    // Brass at the inlay's lower corners, a knot of leaves on each shoulder of the arch.
    corner_plate(cr, ix - 3, kSignBottom - kRail + 3, 1, -1, 24);
    corner_plate(cr, ix + iw + 3, kSignBottom - kRail + 3, -1, -1, 24);
    for (const double s : {-1.0, 1.0}) {
        const double cx = s < 0 ? kSignL + 30 : kSignR - 30, cy = kSignShoulder + 2;
        for (int i = 0; i < 5; ++i) {
            const double a = -kPi / 2 + (i - 2) * 0.55;
            leaf(cr, cx, cy, i == 2 ? 16 : 12, i == 2 ? 7 : 5.5, a + (s < 0 ? 0 : 0), i % 2 ? gold_light : gold,
                 gold_dark, 0.95);
        }
        stud(cr, cx, cy, 4.2);
        // A curl of gold wire running up the arch toward the owl.
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, cx + s * -8, cy - 2);
            cairo_curve_to(c, cx - s * 30, cy - 10, kApexX - s * 90, 16, kApexX - s * 62, 12);
            scroll_path(c, kApexX - s * 58, 15.5, 4.5, s < 0 ? -kPi * 0.5 : -kPi * 0.5, 0.9, s);
        }, kSignL, 0, kSignR - kSignL, cy, 1.4);
        // Leaves sprouting along the wire.
        const double ex = kApexX - s * 62;
        for (int i = 0; i < 3; ++i) {
            const double t = 0.3 + i * 0.22;
            const double px = cx + (ex - cx) * t, py = cy - 6 + (12 - cy) * t * 0.9;
            leaf(cr, px, py + 1, 10, 4.5, s < 0 ? -0.5 : -kPi + 0.5, i % 2 ? gold : gold_light, gold_dark, 0.9);
        }
    }
    // Rosettes at the lower corners of the rails, studs along them.
    for (const double fx : {kSignL + 11, kSignR - 11}) {
        const double cy = kSignBottom - 11;
        for (int i = 0; i < 4; ++i) {
            const double a = kPi / 4 + i * kPi / 2;
            leaf(cr, fx + std::cos(a) * 3, cy + std::sin(a) * 3, 8, 4, a, gold, gold_dark, 0.95);
        }
        stud(cr, fx, cy, 4.2);
        for (const double f : {0.3, 0.55, 0.8}) stud(cr, fx, kSignShoulder + (kSignBottom - kSignShoulder) * f, 2.8);
    }
    for (const double f : {0.3, 0.7}) stud(cr, kSignL + (kSignR - kSignL) * f, kSignBottom - 11, 2.8);

    // Where the owl grips the apex, its shadow falls on the rail.
    soft_shadow(cr, [](cairo_t* c) { ellipse(c, kApexX + 1, 2, 30, 4); }, 0, 0, 3, black, 0.6);

    // Ivy climbs the left leg and up the rail; a sprig hangs from the right shoulder.
    ivy(cr, 66, ground, kSignBottom - 8, 4, 301);
    ivy(cr, kSignL + 6, kSignBottom - 4, 330, 5, 302);
    ivy(cr, kSignR - 5, kSignShoulder + 4, 110, 4, 303);

    // Gold dividers: under the welcome ribbon and the quest button, and before quitting.
    divider(cr, kApexX, 167, 120);
    divider(cr, kApexX, 392, 90);
    return canvas;
}

Canvas title_play_button(const Context&) {
    Canvas canvas(kPlayW, kPlayH);
    cairo_t* cr = canvas.cr();
    const Shape board = [](cairo_t* c) { rounded_rect(c, 6, 5, kPlayW - 12, kPlayH - 14, 18); };
    const Shape sheet = [](cairo_t* c) { rounded_rect(c, 15, 14, kPlayW - 30, kPlayH - 32, 10); };
    soft_shadow(cr, board, 1, 4, 4, black, 0.7);
    wood(cr, board, 6, 5, kPlayW - 12, kPlayH - 14, kWalnut, false, 205);
    raised_bevel(cr, board, 2.5);
    gold_line(cr, [](cairo_t* c) { rounded_rect(c, 8, 7, kPlayW - 16, kPlayH - 18, 16); }, 6, 5, kPlayW - 12,
              kPlayH - 14, 2.2);
    soft_shadow(cr, sheet, 0, 1.5, 1, black, 0.75);
    parchment_fill(cr, sheet, 15, 14, kPlayW - 30, kPlayH - 32, 206, 0.04);
    lamp_light(cr, sheet, 15, 14, kPlayW - 30);
    gold_line(cr, [](cairo_t* c) { rounded_rect(c, 14.4, 13.4, kPlayW - 28.8, kPlayH - 30.8, 10.5); }, 15, 14,
              kPlayW - 30, kPlayH - 32, 1.1);
    for (const double x : {28.0, 196.0}) {
        leaf(cr, x, kPlayIconY + 16, 10, 4.5, x < 100 ? -0.25 : kPi + 0.25, gold, gold_dark, 0.9);
    }
    stud(cr, 15, kPlayIconY, 2.6);
    roundel(cr, kPlayIconX, kPlayIconY, 21, true, 207, 2.4);
    icon(cr, Icon::Arrow, kPlayIconX + 1, kPlayIconY);
    return canvas;
}

// icon: 0 cards (free play), 1 cog (options), 2 quill (credits), 3 door (quit), 4 star (more),
// 5 chart (statistics).
Canvas title_button(const Context&, int which) {
    const Icon kind =
        std::array{Icon::Cards, Icon::Cog, Icon::Quill, Icon::Door, Icon::Star, Icon::Chart}[std::clamp(which, 0, 5)];
    Canvas canvas(kPlateW, kPlateH);
    cairo_t* cr = canvas.cr();
    tan_plate(cr, kPlateW, kPlateH, 210 + which);
    stud(cr, kPlateW - 20, kPlateIconY, 2.4);
    roundel(cr, kPlateIconX, kPlateIconY, 15, false, 220 + which, 2.4);
    icon(cr, kind, kPlateIconX, kPlateIconY);
    return canvas;
}

Canvas title_welcome_ribbon(const Context&) {
    Canvas canvas(kRibbonW, kRibbonH);
    cairo_t* cr = canvas.cr();
    constexpr double top = 6, bottom = kRibbonH - 10, mid = (top + bottom) / 2;
    // The tails fold back behind the band, darker, cut in a swallowtail.
    for (const double s : {-1.0, 1.0}) {
        const double x0 = s < 0 ? 36 : kRibbonW - 36, x1 = s < 0 ? 4 : kRibbonW - 4;
        const Shape tail = [=](cairo_t* c) {
            cairo_move_to(c, x0, top + 5);
            cairo_line_to(c, x1, top + 5);
            cairo_line_to(c, x1 - s * 9, mid + 2.5);
            cairo_line_to(c, x1, bottom + 5);
            cairo_line_to(c, x0, bottom + 5);
            cairo_close_path(c);
        };
        soft_shadow(cr, tail, 0.5, 2, 2, black, 0.6);
        parchment_fill(cr, tail, std::min(x0, x1), top + 5, std::abs(x1 - x0), bottom - top, 230, 0.05);
        cairo_save(cr);
        tail(cr);
        cairo_clip(cr);
        set_colour(cr, hex(0x6a4a26), 0.35);
        cairo_paint(cr);
        cairo_restore(cr);
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, x0, top + 6.5);
            cairo_line_to(c, x1, top + 6.5);
            cairo_move_to(c, x1, bottom + 3.5);
            cairo_line_to(c, x0, bottom + 3.5);
        }, std::min(x0, x1), top, std::abs(x1 - x0), bottom - top, 1.0);
        // The fold, in shade.
        const double fx = s < 0 ? 28 : kRibbonW - 28;
        cairo_move_to(cr, fx, bottom);
        cairo_line_to(cr, fx + s * -8 + s * 8, bottom + 5);
        cairo_line_to(cr, fx - s * 8 + s * 16, bottom + 5);
        cairo_close_path(cr);
        set_colour(cr, hex(0x3a2410), 0.6);
        cairo_fill(cr);
    }
    // The band, gently bowed like cloth held at both ends.
    const Shape band = [=](cairo_t* c) {
        cairo_move_to(c, 24, top);
        cairo_curve_to(c, 100, top + 3, kRibbonW - 100, top + 3, kRibbonW - 24, top);
        cairo_line_to(c, kRibbonW - 28, bottom);
        cairo_curve_to(c, kRibbonW - 100, bottom + 3, 100, bottom + 3, 28, bottom);
        cairo_close_path(c);
    };
    soft_shadow(cr, band, 1, 3, 3, black, 0.6);
    parchment_fill(cr, band, 24, top, kRibbonW - 48, bottom - top, 231, 0.04);
    lamp_light(cr, band, 24, top, kRibbonW - 48);
    // Cloth: a soft sheen along the middle and shade at the edges.
    cairo_save(cr);
    band(cr);
    cairo_clip(cr);
    const Pattern cloth = linear(0, top, 0, bottom + 3,
                                 {{0.0, hex(0x6a4a26), 0.25}, {0.35, white, 0.12}, {1.0, hex(0x6a4a26), 0.3}});
    cairo_set_source(cr, cloth.get());
    cairo_paint(cr);
    cairo_restore(cr);
    gold_line(cr, [=](cairo_t* c) {
        cairo_move_to(c, 26, top + 2.5);
        cairo_curve_to(c, 100, top + 5.5, kRibbonW - 100, top + 5.5, kRibbonW - 26, top + 2.5);
        cairo_move_to(c, kRibbonW - 29, bottom - 2.5);
        cairo_curve_to(c, kRibbonW - 100, bottom + 0.5, 100, bottom + 0.5, 29, bottom - 2.5);
    }, 24, top, kRibbonW - 48, bottom - top, 1.1);
    for (const double s : {-1.0, 1.0}) {
        const double x = s < 0 ? 38 : kRibbonW - 38;
        leaf(cr, x, mid + 1, 11, 4.5, s < 0 ? kPi + 0.2 : -0.2, gold, gold_dark, 0.9);
        leaf(cr, x, mid + 1, 9, 4, s < 0 ? kPi - 0.5 : 0.5, gold_light, gold_dark, 0.9);
    }
    return canvas;
}

Canvas title_owl(const Context&, int frame) {
    switch (frame) {
    case 1: return owl(Eyes::Startled);
    case 2: return owl(Eyes::Settling);
    case 4: return owl(Eyes::Shut);
    default: return owl(Eyes::Empty);
    }
}

Canvas title_owl_pupil(const Context&) {
    Canvas canvas(6, 6);
    cairo_t* cr = canvas.cr();
    circle(cr, 3, 3, 2.9);
    const Pattern dark = radial(2.4, 2.4, 0, 3, {{0.0, hex(0x3a2a20)}, {0.7, hex(0x140c08)}, {1.0, hex(0x0a0604)}});
    cairo_set_source(cr, dark.get());
    cairo_fill(cr);
    circle(cr, 2.1, 2.0, 0.8);
    set_colour(cr, white, 0.95);
    cairo_fill(cr);
    return canvas;
}

}  // namespace gfxgen
