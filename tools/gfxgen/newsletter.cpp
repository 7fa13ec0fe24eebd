// The newsletter sign-up panel: a walnut board like the level end's, ivy creeping over its
// corners, a sealed letter with a quill and rowan riding on its top rail instead of the crest. The game writes the title, the
// message, the two labels, draws the entry boxes and writes the buttons' captions at fixed
// points about the panel's centre, so the picture keeps those places calm and only marks
// them: a slot under each entry box and a plate behind the sign-up caption.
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

// Drawn centred on the screen; the game's places are given about the panel's centre.
constexpr int kPanelW = 640;
constexpr int kPanelH = 440;
constexpr double kCx = kPanelW / 2.0, kCy = kPanelH / 2.0;
double px(double x) { return kCx + x; }
double py(double y) { return kCy + y; }

// The board stands lower than the picture's top, so the letter can sit astride its rail;
// the bottom rail is narrower, as the small captions are written just above it.
constexpr double kBoardL = 8, kBoardR = 632, kBoardT = 30, kBoardB = 434;
constexpr double kRail = 24, kBottomRail = 20;
constexpr double kSheetL = kBoardL + kRail, kSheetR = kBoardR - kRail;
constexpr double kSheetT = kBoardT + kRail, kSheetB = kBoardB - kBottomRail;

// The entry boxes: x -110..220, 36 tall, centred on y 10 and y 60.
constexpr double kBoxL = -110, kBoxR = 220, kBoxH = 36;
constexpr double kRowY[] = {10, 60};

constexpr Rgb kInk = hex(0x3a2412);
constexpr Rgb kWax = hex(0xa82620);

void frame(cairo_t* cr) {
    const double bw = kBoardR - kBoardL, bh = kBoardB - kBoardT;
    const Shape outer = [=](cairo_t* c) { rounded_rect(c, kBoardL, kBoardT, bw, bh, 22); };
    const double sw = kSheetR - kSheetL, sh = kSheetB - kSheetT;
    const Shape sheet = [=](cairo_t* c) { rounded_rect(c, kSheetL, kSheetT, sw, sh, 12); };
    soft_shadow(cr, outer, 0, 2, 4, black, 0.75);
    wood(cr, outer, kBoardL, kBoardT, bw, bh, kWalnut, false, 601);
    raised_bevel(cr, outer, 3);
    // Lamplight from the upper left warms the wood too.
    cairo_save(cr);
    outer(cr);
    cairo_clip(cr);
    const Pattern glow = radial(kBoardL + bw * 0.3, kBoardT, 20, bw * 0.8,
                                {{0.0, hex(0xffd9a0), 0.16}, {1.0, hex(0xffd9a0), 0.0}});
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);
    cairo_restore(cr);
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, kBoardL + 3.5, kBoardT + 3.5, bw - 7, bh - 7, 19); }, kBoardL,
              kBoardT, bw, bh, 2.4);
    // A carved groove along the middle of the side and top rails.
    for (const double d : {0.0, 1.0}) {
        rounded_rect(cr, kBoardL + 12 + d, kBoardT + 12 + d, bw - 24, bh - 22, 14);
        set_colour(cr, d == 0 ? black : hex(0xffe2b8), d == 0 ? 0.5 : 0.16);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
    // The sheet lies in a rebate, the rails' shadow falling on it.
    soft_shadow(cr, sheet, 0, 1.5, 2, black, 0.85);
    parchment_fill(cr, sheet, kSheetL, kSheetT, sw, sh, 602, 0.06);
    cairo_save(cr);
    sheet(cr);
    cairo_clip(cr);
    const Pattern light = radial(kSheetL + sw * 0.38, kSheetT + sh * 0.3, 20, std::max(sw, sh) * 0.8,
                                 {{0.0, hex(0xfff6dc), 0.4}, {1.0, hex(0xfff6dc), 0.0}});
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
    cairo_restore(cr);
    inner_shadow(cr, sheet, 0, 5, 7, hex(0x2a1606), 0.45);
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, kSheetL - 1.5, kSheetT - 1.5, sw + 3, sh + 3, 13); }, kSheetL,
              kSheetT, sw, sh, 1.8);
    corner_plate(cr, kSheetL - 3, kSheetT - 3, 1, 1, 22);
    corner_plate(cr, kSheetR + 3, kSheetT - 3, -1, 1, 22);
    corner_plate(cr, kSheetL - 3, kSheetB + 3, 1, -1, 20);
    corner_plate(cr, kSheetR + 3, kSheetB + 3, -1, -1, 20);
    // Rosettes where the rails meet.
    for (const double cx : {kBoardL + 12, kBoardR - 12}) {
        for (const double cy : {kBoardT + 12, kBoardB - 10}) {
            for (int i = 0; i < 4; ++i) {
                const double a = kPi / 4 + i * kPi / 2;
                leaf(cr, cx + std::cos(a) * 3, cy + std::sin(a) * 3, 8.5, 4.2, a, gold, gold_dark, 0.95);
            }
            stud(cr, cx, cy, 4.4);
        }
    }
    stud(cr, kBoardL + 12, kBoardT + bh / 2, 3);
    stud(cr, kBoardR - 12, kBoardT + bh / 2, 3);
    for (const double f : {0.2, 0.8}) stud(cr, kBoardL + bw * f, kBoardT + 12, 3);
    for (const double f : {0.25, 0.75}) stud(cr, kBoardL + bw * f, kBoardB - 10, 2.6);
    // A knot of leaves in the middle of the bottom rail.
    const double bx = kCx, by = kBoardB - 10;
    for (const double s : {-1.0, 1.0}) {
        leaf(cr, bx + s * 5, by, 17, 6.5, s > 0 ? -0.12 : kPi + 0.12, gold, gold_dark, 0.95);
        leaf(cr, bx + s * 4, by + 1, 12, 4.5, s > 0 ? 0.4 : kPi - 0.4, gold_light, gold_dark, 0.9);
    }
    stud(cr, bx, by, 3.2);
}

// An ivy leaf from its stalk's end (x, y) toward `angle`: two rounded lobes at the base,
// a pointed tip, pale veins.
void ivy_leaf(cairo_t* cr, double x, double y, double size, double angle, Rgb fill) {
    const double l = size, w = size * 0.8;
    const Shape blade = [=](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, x, y);
        cairo_rotate(c, angle);
        cairo_move_to(c, 0, 0);
        cairo_curve_to(c, -0.15 * l, -0.5 * w, 0.3 * l, -0.75 * w, 0.5 * l, -0.38 * w);
        cairo_curve_to(c, 0.62 * l, -0.3 * w, 0.85 * l, -0.16 * w, l, 0);
        cairo_curve_to(c, 0.85 * l, 0.16 * w, 0.62 * l, 0.3 * w, 0.5 * l, 0.38 * w);
        cairo_curve_to(c, 0.3 * l, 0.75 * w, -0.15 * l, 0.5 * w, 0, 0);
        cairo_close_path(c);
        cairo_restore(c);
    };
    soft_shadow(cr, blade, 1, 2, 2, black, 0.5);
    cairo_new_path(cr);
    blade(cr);
    const double gx = x + std::cos(angle - 0.6) * l * 0.3, gy = y + std::sin(angle - 0.6) * l * 0.3;
    const Pattern body = radial(gx, gy, 0, l, {{0.0, mix(fill, hex(0xd8f0a0), 0.35)}, {0.6, fill},
                                               {1.0, mix(fill, hex(0x0a1a0c), 0.5)}});
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0.05 * l, 0);
    cairo_line_to(cr, 0.85 * l, 0);
    for (const double s : {-1.0, 1.0}) {
        cairo_move_to(cr, 0.08 * l, 0);
        cairo_line_to(cr, 0.4 * l, s * 0.42 * w);
    }
    set_colour(cr, hex(0xd8f0b0), 0.45);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    blade(cr);
    set_colour(cr, hex(0x0a200e), 0.6);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

// Ivy creeping over the frame from (x, y), its stem heading toward `angle`; side +1 or -1
// keeps its leaves to one side of the stem (0: both).
void ivy(cairo_t* cr, double x, double y, double angle, double length, int side, std::uint32_t seed) {
    Dice dice(seed, 3);
    const double ca = std::cos(angle), sa = std::sin(angle);
    const double nx = -sa, ny = ca;  // across the stem
    const auto at = [&](double t) {
        const double off = std::sin(t * 5.5) * 4;
        return std::pair{x + ca * length * t + nx * off, y + sa * length * t + ny * off};
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i <= 24; ++i) {
            const auto p = at(i / 24.0);
            const double sx = p.first + (pass == 0 ? 0.8 : 0), sy = p.second + (pass == 0 ? 1.6 : 0);
            if (i == 0) {
                cairo_move_to(cr, sx, sy);
            } else {
                cairo_line_to(cr, sx, sy);
            }
        }
        set_colour(cr, pass == 0 ? black : hex(0x5a4a22), pass == 0 ? 0.45 : 1.0);
        cairo_set_line_width(cr, 2.8 - pass * 0.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    const int leaves = static_cast<int>(length / 12);
    for (int i = 0; i < leaves; ++i) {
        const double t = (i + 0.5) / leaves;
        const auto p = at(t);
        const double s = side != 0 ? side : (i % 2 == 0 ? 1 : -1);
        const double a = angle + s * dice(0.7, 1.2);
        const double size = 17 - 7 * t + dice(-1.5, 1.5);
        // A short stalk, then the leaf.
        const double lx = p.first + std::cos(a) * 3, ly = p.second + std::sin(a) * 3;
        cairo_move_to(cr, p.first, p.second);
        cairo_line_to(cr, lx, ly);
        set_colour(cr, hex(0x3a4a1a));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        ivy_leaf(cr, lx, ly, size, a, mix(hex(0x24542c), hex(0x4f8a3e), dice(0, 1)));
    }
}

// A feather quill from its nib (x0, y0) to its tip (x1, y1), cream with brown bars.
void feather(cairo_t* cr, double x0, double y0, double x1, double y1) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    // In these coordinates the quill runs along +x from the nib; the vane starts a quarter in.
    const double v0 = len * 0.22;
    const Shape vane = [=](cairo_t* c) {
        cairo_move_to(c, v0, 0);
        cairo_curve_to(c, v0 + len * 0.15, -16, len * 0.75, -22, len * 0.97, -8);
        cairo_curve_to(c, len * 1.01, -4, len * 1.0, 0, len * 0.98, 2);
        cairo_curve_to(c, len * 0.8, 11, len * 0.4, 13, v0, 0);
        cairo_close_path(c);
    };
    soft_shadow(cr, vane, 2, 4, 4, black, 0.55);
    cairo_new_path(cr);
    vane(cr);
    const Pattern body = linear(0, -16, 0, 12, {{0.0, hex(0xfffaf0)}, {0.5, hex(0xf0e6d2)}, {1.0, hex(0xc8b898)}});
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    cairo_save(cr);
    vane(cr);
    cairo_clip(cr);
    // Soft brown bars toward the tip, and the barbs' fine lines.
    for (int i = 0; i < 4; ++i) {
        const double bx = len * (0.55 + i * 0.11);
        cairo_move_to(cr, bx, 2);
        cairo_curve_to(cr, bx + 6, -6, bx + 10, -14, bx + 14, -26);
        cairo_line_to(cr, bx + 22, -26);
        cairo_curve_to(cr, bx + 18, -10, bx + 12, 0, bx + 12, 14);
        cairo_line_to(cr, bx + 2, 14);
        cairo_close_path(cr);
        set_colour(cr, hex(0x8a6a44), 0.28);
        cairo_fill(cr);
    }
    for (int i = 0; i < 22; ++i) {
        const double bx = v0 + 6 + i * (len - v0 - 10) / 22.0;
        cairo_move_to(cr, bx, -0.5);
        cairo_line_to(cr, bx + 11, -22);
        cairo_move_to(cr, bx, 0.5);
        cairo_line_to(cr, bx + 7, 11);
    }
    set_colour(cr, hex(0x6a5236), 0.22);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // Two notches where the barbs have parted.
    for (const double f : {0.42, 0.68}) {
        cairo_move_to(cr, len * f, -1);
        cairo_line_to(cr, len * f + 10, -13);
        cairo_line_to(cr, len * f + 13, -12);
        cairo_close_path(cr);
        set_colour(cr, hex(0x8a7050), 0.5);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    vane(cr);
    set_colour(cr, hex(0x6a5236), 0.55);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The shaft, then the inked nib.
    cairo_move_to(cr, 5, 0);
    cairo_curve_to(cr, len * 0.4, -1, len * 0.75, -2, len - 4, -1.5);
    set_colour(cr, hex(0xfffaf0));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0.5);
    cairo_line_to(cr, 14, -0.8);
    cairo_line_to(cr, 14, 1.8);
    cairo_close_path(cr);
    set_colour(cr, hex(0x241610));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A blot of red wax pressed with a leaf, centred on (cx, cy).
void wax_seal(cairo_t* cr, double cx, double cy, double r) {
    const Shape blot = [=](cairo_t* c) {
        Dice dice(611, 2);
        for (int i = 0; i <= 18; ++i) {
            const double a = i * 2 * kPi / 18;
            const double rr = r * (i % 18 == 0 ? 1.0 : dice(0.9, 1.08));
            if (i == 0) {
                cairo_move_to(c, cx + std::cos(a) * r, cy + std::sin(a) * r);
            } else {
                const double am = a - kPi / 18;
                cairo_curve_to(c, cx + std::cos(am) * rr * 1.06, cy + std::sin(am) * rr * 1.06,
                               cx + std::cos(am) * rr * 1.06, cy + std::sin(am) * rr * 1.06,
                               cx + std::cos(a) * (i == 18 ? r : rr), cy + std::sin(a) * (i == 18 ? r : rr));
            }
        }
        cairo_close_path(c);
    };
    soft_shadow(cr, blot, 1, 2.5, 3, black, 0.65);
    cairo_new_path(cr);
    blot(cr);
    const Pattern wax = radial(cx - r * 0.35, cy - r * 0.4, 1, r * 1.4,
                               {{0.0, hex(0xe0544a)}, {0.45, kWax}, {1.0, hex(0x4a0a0a)}});
    cairo_set_source(cr, wax.get());
    cairo_fill(cr);
    inner_shadow(cr, blot, 0, -1.5, 2, black, 0.4);
    // The pressed face: a sunk ring, a leaf raised in it.
    const double ri = r * 0.66;
    const Shape face = [=](cairo_t* c) { circle(c, cx, cy, ri); };
    cairo_new_path(cr);
    face(cr);
    const Pattern sunk = radial(cx, cy, 0, ri, {{0.0, hex(0xb23028)}, {1.0, hex(0x7a1614)}});
    cairo_set_source(cr, sunk.get());
    cairo_fill(cr);
    inner_shadow(cr, face, 0.5, 1.5, 2, hex(0x2a0404), 0.8);
    circle(cr, cx, cy, ri + 0.8);
    set_colour(cr, hex(0xff9a80), 0.3);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    const double ll = ri * 1.5, lw = ri * 0.75, la = -kPi / 2 - 0.6;
    const double lx = cx - std::cos(la) * ll * 0.5, ly = cy - std::sin(la) * ll * 0.5;
    leaf(cr, lx + 0.6, ly + 0.9, ll, lw, la, hex(0x4a0808), hex(0x4a0808), 0.7);
    leaf(cr, lx, ly, ll, lw, la, hex(0xc8443a), hex(0x6a1010), 1.0);
    leaf(cr, lx - 0.3, ly - 0.3, ll * 0.7, lw * 0.35, la - 0.12, hex(0xffb8a0), hex(0xffb8a0), 0.3);
    // Gloss on the wax.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.45, cy - r * 0.55);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, r * 0.32, r * 0.14);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    set_colour(cr, white, 0.45);
    cairo_fill(cr);
}

// The sealed letter astride the top rail, centred on (cx, cy), tilted a little.
void letter(cairo_t* cr, double cx, double cy) {
    constexpr double w = 116, h = 60;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.045);
    const Shape body = [=](cairo_t* c) { rounded_rect(c, -w / 2, -h / 2, w, h, 4); };
    soft_shadow(cr, body, 2, 4, 5, black, 0.6);
    parchment_fill(cr, body, -w / 2, -h / 2, w, h, 612, 0.04);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    const Pattern paper = linear(0, -h / 2, 0, h / 2, {{0.0, hex(0xfff8e6), 0.6}, {1.0, hex(0xe8d6b0), 0.3}});
    cairo_set_source(cr, paper.get());
    cairo_paint(cr);
    // The folds at the back: side flaps a shade lighter, the bottom flap a shade darker.
    for (const double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * w / 2, -h / 2);
        cairo_line_to(cr, s * 6, 4);
        cairo_line_to(cr, s * w / 2, h / 2);
        cairo_close_path(cr);
        set_colour(cr, white, 0.18);
        cairo_fill(cr);
    }
    const Shape bottom = [=](cairo_t* c) {
        cairo_move_to(c, -w / 2, h / 2);
        cairo_line_to(c, -6, 3);
        cairo_curve_to(c, -2, 0, 2, 0, 6, 3);
        cairo_line_to(c, w / 2, h / 2);
        cairo_close_path(c);
    };
    soft_shadow(cr, bottom, 0, -1.5, 2, hex(0x5a3d1c), 0.35);
    cairo_new_path(cr);
    bottom(cr);
    const Pattern under = linear(0, 0, 0, h / 2, {{0.0, hex(0xeadbb8)}, {1.0, hex(0xd8c49a)}});
    cairo_set_source(cr, under.get());
    cairo_fill(cr);
    // The top flap, closed over the rest and casting its shadow on them.
    const Shape flap = [=](cairo_t* c) {
        cairo_move_to(c, -w / 2, -h / 2);
        cairo_line_to(c, w / 2, -h / 2);
        cairo_line_to(c, 8, 6);
        cairo_curve_to(c, 3, 10, -3, 10, -8, 6);
        cairo_close_path(c);
    };
    soft_shadow(cr, flap, 0, 3, 4, hex(0x3a2208), 0.45);
    cairo_new_path(cr);
    flap(cr);
    const Pattern lid = linear(0, -h / 2, 0, 10, {{0.0, hex(0xfff9ea)}, {1.0, hex(0xf0e2c0)}});
    cairo_set_source(cr, lid.get());
    cairo_fill_preserve(cr);
    set_colour(cr, hex(0x8a6a40), 0.45);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Edges and a faint stamp-like frame in the corner.
    cairo_new_path(cr);
    body(cr);
    set_colour(cr, hex(0x7a5a30), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    wax_seal(cr, 0, 7, 15.5);
    cairo_restore(cr);
}

// A sprig of leaves and rowan berries tucked behind the letter's corner at (x, y).
void berry_sprig(cairo_t* cr, double x, double y) {
    constexpr double kLeaf[][3] = {{-2.75, 32, 0.0}, {-2.35, 30, 0.6}, {-2.0, 22, 0.3}, {-3.05, 26, 0.8}};
    for (const auto& l : kLeaf) {
        const double a = l[0], size = l[1];
        const Shape blade = [=](cairo_t* c) { leaf_path(c, x, y, size, size * 0.42, a); };
        soft_shadow(cr, blade, 1, 2.5, 3, black, 0.5);
        leaf(cr, x, y, size, size * 0.42, a, mix(hex(0x2a5e34), hex(0x5a9446), l[2]), hex(0x173a1e), 1.0);
        leaf(cr, x, y, size * 0.75, size * 0.14, a - 0.08, hex(0xe0f4b0), hex(0xe0f4b0), 0.25);
    }
    constexpr double kBerry[][2] = {{-26, -4}, {-20, -11}, {-31, -11}, {-25, -18}, {-15, -17}};
    for (const auto& b : kBerry) {
        const double bx = x + b[0], by = y + b[1];
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, bx, by);
    }
    set_colour(cr, hex(0x4a3a1a));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    for (const auto& b : kBerry) {
        const double bx = x + b[0], by = y + b[1];
        soft_shadow(cr, [=](cairo_t* c) { circle(c, bx, by, 3.6); }, 0.6, 1.4, 1, black, 0.6);
        circle(cr, bx, by, 3.6);
        const Pattern berry = radial(bx - 1.2, by - 1.4, 0, 4.6, {{0.0, hex(0xff9a70)}, {0.4, hex(0xd8402a)},
                                                                 {1.0, hex(0x6a100c)}});
        cairo_set_source(cr, berry.get());
        cairo_fill(cr);
        circle(cr, bx - 1.1, by - 1.3, 0.9);
        set_colour(cr, white, 0.8);
        cairo_fill(cr);
    }
}

// Gold wire and leaves reaching out along the top rail from the letter.
void rail_sprigs(cairo_t* cr, double cx, double y) {
    for (const double s : {-1.0, 1.0}) {
        gold_line(cr, [=](cairo_t* c) {
            cairo_move_to(c, cx + s * 66, y);
            cairo_curve_to(c, cx + s * 90, y + 2, cx + s * 112, y - 4, cx + s * 126, y - 6);
            scroll_path(c, cx + s * 120, y - 11, 6, s > 0 ? 0.4 : kPi - 0.4, 1.1, -s);
        }, cx - 135, y - 20, 270, 30, 2.2);
        leaf(cr, cx + s * 82, y + 1, 14, 6, s > 0 ? -0.5 : kPi + 0.5, gold_light, gold_dark, 0.95);
        leaf(cr, cx + s * 96, y, 13, 5.5, s > 0 ? 0.45 : kPi - 0.45, gold, gold_dark, 0.95);
        leaf(cr, cx + s * 108, y - 3, 11, 5, s > 0 ? -0.7 : kPi + 0.7, gold, gold_dark, 0.9);
        stud(cr, cx + s * 70, y, 2.6);
    }
}

// A recessed slot the game's entry box sits in, a little larger than the box.
void slot(cairo_t* cr, double cy) {
    const double x = px(kBoxL) - 5, y = py(cy) - kBoxH / 2 - 5, w = kBoxR - kBoxL + 10, h = kBoxH + 10;
    const Shape s = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, 9); };
    cairo_new_path(cr);
    s(cr);
    set_colour(cr, hex(0x8a6a40), 0.16);
    cairo_fill(cr);
    inner_shadow(cr, s, 0, 2.5, 3, hex(0x3a2208), 0.5);
    inner_shadow(cr, s, 0, -1, 1, white, 0.5);
    // The sheet's lip catches the light below the slot.
    cairo_move_to(cr, x + 8, y + h + 0.8);
    cairo_line_to(cr, x + w - 8, y + h + 0.8);
    set_colour(cr, white, 0.4);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A wine-red ribbon, the seal's colour, behind the sign-up plate, its swallow tails folding back at the ends.
void ribbon(cairo_t* cr, double cx, double cy, double half, double tall) {
    const Rgb face = hex(0x7a2a22), dark = hex(0x3a0e0c), lit = hex(0xb04a3a);
    constexpr double kDrop = 9;  // how far the tails hang below the band
    for (const double s : {-1.0, 1.0}) {
        // The tail behind: from under the band's end out to the notch.
        const double e = cx + s * half, in = e - s * 22, t = cx + s * (half + 36);
        const double top = cy - tall / 2 + kDrop, bottom = cy + tall / 2 + kDrop;
        const Shape tail = [=](cairo_t* c) {
            cairo_move_to(c, in, top);
            cairo_line_to(c, t, top);
            cairo_line_to(c, t - s * 11, (top + bottom) / 2);
            cairo_line_to(c, t, bottom);
            cairo_line_to(c, in, bottom);
            cairo_close_path(c);
        };
        soft_shadow(cr, tail, 1, 3, 3, black, 0.55);
        cairo_new_path(cr);
        tail(cr);
        const Pattern cloth = linear(0, top, 0, bottom, {{0.0, mix(face, dark, 0.3)}, {1.0, mix(face, dark, 0.8)}});
        cairo_set_source(cr, cloth.get());
        cairo_fill(cr);
        // The fold where the band turns back into the tail.
        cairo_move_to(cr, e - s * kDrop, cy + tall / 2);
        cairo_line_to(cr, e, cy + tall / 2);
        cairo_line_to(cr, e - s * kDrop, bottom);
        cairo_close_path(cr);
        set_colour(cr, hex(0x240606));
        cairo_fill(cr);
    }
    const Shape band = [=](cairo_t* c) { cairo_rectangle(c, cx - half, cy - tall / 2, 2 * half, tall); };
    soft_shadow(cr, band, 0, 3, 3, black, 0.5);
    cairo_new_path(cr);
    band(cr);
    const Pattern cloth = linear(0, cy - tall / 2, 0, cy + tall / 2,
                                 {{0.0, lit}, {0.35, face}, {1.0, mix(face, dark, 0.6)}});
    cairo_set_source(cr, cloth.get());
    cairo_fill(cr);
    // Stitched gold edges.
    for (const double y : {cy - tall / 2 + 3, cy + tall / 2 - 3}) {
        cairo_move_to(cr, cx - half + 2, y);
        cairo_line_to(cr, cx + half - 2, y);
    }
    cairo_save(cr);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    set_colour(cr, gold_light, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The plate the sign-up caption is written on, in cream letters: green enamel like the
// game's go-ahead roundels, rimmed in gold, over the ribbon.
void sign_up_plate(cairo_t* cr, double cx, double cy, double w, double h) {
    ribbon(cr, cx, cy, w / 2 + 24, 30);
    const double x = cx - w / 2, y = cy - h / 2;
    const Shape rim = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, 15); };
    const Shape plate = [=](cairo_t* c) { rounded_rect(c, x + 3.5, y + 3.5, w - 7, h - 7, 12); };
    soft_shadow(cr, rim, 1, 4, 4, black, 0.65);
    gold_fill(cr, [=](cairo_t* c) {
        rounded_rect(c, x, y, w, h, 15);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        rounded_rect(c, x + 3.5, y + 3.5, w - 7, h - 7, 12);
    }, x, y, w, h, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    plate(cr);
    const Pattern enamel = radial(cx - w * 0.15, y - h * 0.2, 4, w * 0.75,
                                  {{0.0, hex(0x3f8a58)}, {0.55, hex(0x1f5c36)}, {1.0, hex(0x0c2c18)}});
    cairo_set_source(cr, enamel.get());
    cairo_fill(cr);
    cairo_save(cr);
    plate(cr);
    cairo_clip(cr);
    // A glassy sheen across the upper half, fading before the caption's middle.
    const Pattern sheen = linear(0, y + 3.5, 0, cy + 2, {{0.0, hex(0xd8ffe0), 0.28}, {1.0, hex(0xd8ffe0), 0.0}});
    cairo_set_source(cr, sheen.get());
    rounded_rect(cr, x + 8, y + 5, w - 16, h / 2 - 3, 8);
    cairo_fill(cr);
    cairo_restore(cr);
    inner_shadow(cr, plate, 0, 2, 2, black, 0.7);
    inner_shadow(cr, plate, 0, -1.5, 2, hex(0x8adca0), 0.25);
    // A fine inner bead, and nails at the ends clear of the caption.
    rounded_rect(cr, x + 7.5, y + 7.5, w - 15, h - 15, 9);
    set_colour(cr, gold, 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    stud(cr, x + 15, cy, 2.4);
    stud(cr, x + w - 15, cy, 2.4);
}

// A faint ink rule, fading at its ends.
void ink_rule(cairo_t* cr, double x0, double x1, double y, double alpha) {
    cairo_move_to(cr, x0, y + 0.5);
    cairo_line_to(cr, x1, y + 0.5);
    const Pattern fade = linear(x0, 0, x1, 0,
                                {{0.0, kInk, 0.0}, {0.12, kInk, alpha}, {0.88, kInk, alpha}, {1.0, kInk, 0.0}});
    cairo_set_source(cr, fade.get());
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

Canvas newsletter_panel(const Context&) {
    Canvas canvas(kPanelW, kPanelH);
    cairo_t* cr = canvas.cr();
    frame(cr);
    ivy(cr, kBoardL + 10, kBoardB - 14, -1.5, 130, 0, 621);
    ivy(cr, kBoardL + 16, kBoardB - 9, -0.04, 46, -1, 622);
    ivy(cr, kBoardR - 10, kBoardT + 34, 1.6, 86, 0, 623);
    // Pools of lighter parchment under the title and the message keep the ink crisp.
    wash(cr, px(0), py(-140), 200, 26, 0.4);
    wash(cr, px(0), py(-60), 290, 58, 0.3);
    for (const double y : kRowY) slot(cr, y);
    ink_rule(cr, px(-260), px(260), py(95), 0.22);
    sign_up_plate(cr, px(0), py(130), 200, 48);
    // The letter over the top rail, rowan and a quill tucked behind it, gold sprigs either side.
    rail_sprigs(cr, kCx, kBoardT + 12);
    berry_sprig(cr, kCx - 54, 40);
    feather(cr, kCx - 94, 66, kCx + 132, 9);
    letter(cr, kCx, 33);
    return canvas;
}

}  // namespace gfxgen
