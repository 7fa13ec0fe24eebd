// Particle pictures. The glows, stars, dots and the ring are tinted by the game and
// added onto the screen, so they are pure white with the shape held in alpha alone, and
// every edge fades out well before the border of the picture. The drops, pebbles and snow
// lumps are shown as they are; they spin in flight, so their halos are centred and only
// the light on the shape itself comes from the upper left, as on the painted tables.
#include "dice.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace gfxgen {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;


double smooth(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Fills a white picture whose alpha is `alpha(dx, dy)`, measured from the centre in
// pixels; each pixel averages a 4 x 4 grid so thin rays stay smooth.
Canvas white_field(int width, int height, const std::function<double(double, double)>& alpha) {
    Canvas canvas(width, height);
    cairo_surface_t* s = canvas.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    constexpr int kSub = 4;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            for (int j = 0; j < kSub; ++j) {
                for (int i = 0; i < kSub; ++i) {
                    const double px = x + (i + 0.5) / kSub - cx;
                    const double py = y + (j + 0.5) / kSub - cy;
                    sum += std::clamp(alpha(px, py), 0.0, 1.0);
                }
            }
            const auto a = static_cast<std::uint32_t>(std::lround(sum / (kSub * kSub) * 255.0));
            row[x] = a << 24 | a << 16 | a << 8 | a;  // premultiplied white
        }
    }
    cairo_surface_mark_dirty(s);
    return canvas;
}

// A glow that is bright in the middle and thins out like light, not like a disc:
// a tight core over a wide haze, brought to nothing by `reach`.
double glow(double r, double core, double haze, double reach) {
    const double fade = 1 - smooth(reach * 0.55, reach, r);
    const double v = 0.65 * std::exp(-(r * r) / (core * core)) + 0.35 * std::exp(-(r * r) / (haze * haze));
    return v * fade;
}

// One ray of a star along the x axis: thin, brightest at the centre, tapering to a point.
double ray(double along, double across, double length, double width) {
    const double t = std::abs(along) / length;
    if (t >= 1) return 0;
    const double taper = std::pow(1 - t, 1.6);
    const double w = width * (0.25 + 0.75 * (1 - t));
    return taper * std::exp(-(across * across) / (w * w));
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// A closed outline through the given corners, each corner rounded off by `round`
// (0 sharp, 1 fully rounded): stones and shards need a little of both.
void blob_path(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, double round) {
    const std::size_t n = pts.size();
    auto toward = [](std::pair<double, double> a, std::pair<double, double> b, double t) {
        return std::pair{a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t};
    };
    for (std::size_t i = 0; i < n; ++i) {
        const auto& prev = pts[(i + n - 1) % n];
        const auto& p = pts[i];
        const auto& next = pts[(i + 1) % n];
        const auto in = toward(p, prev, round * 0.5);
        const auto out = toward(p, next, round * 0.5);
        if (i == 0) {
            cairo_move_to(cr, in.first, in.second);
        } else {
            cairo_line_to(cr, in.first, in.second);
        }
        const auto c0 = toward(in, p, 0.6);
        const auto c1 = toward(out, p, 0.6);
        cairo_curve_to(cr, c0.first, c0.second, c1.first, c1.second, out.first, out.second);
    }
    cairo_close_path(cr);
}

// Ice and water tones.
constexpr Rgb kWaterPale = hex(0xeef8ff);
constexpr Rgb kWater = hex(0x9fcbef);
constexpr Rgb kWaterDeep = hex(0x3d78b0);
constexpr Rgb kWaterRim = hex(0x24527f);
constexpr Rgb kIceLight = hex(0xf2fbff);
constexpr Rgb kIce = hex(0xbfe0f6);
constexpr Rgb kIceShade = hex(0x78aed8);

// A small white twinkle: a cross of two thin soft lines and a dot.
void twinkle(cairo_t* cr, double x, double y, double size, double alpha) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, white, alpha * 0.8);
    cairo_set_line_width(cr, 0.55);
    cairo_move_to(cr, x - size, y);
    cairo_line_to(cr, x + size, y);
    cairo_move_to(cr, x, y - size);
    cairo_line_to(cr, x, y + size);
    cairo_stroke(cr);
    circle(cr, x, y, 0.7);
    set_colour(cr, white, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Water drop: clear blue body, dark rim, a bright glint toward the light and the light
// it lets through pooled on the far side.
Canvas water_drop(double tip_y, double body_r, double lean) {
    Canvas canvas(12, 18);
    cairo_t* cr = canvas.cr();
    const double cx = 6;
    const double cy = 15.9 - body_r;
    auto shape = [&](cairo_t* c) {
        cairo_move_to(c, cx + lean, tip_y);
        cairo_curve_to(c, cx + lean + body_r * 0.2, tip_y + (cy - tip_y) * 0.35, cx + body_r, cy - body_r * 0.9,
                       cx + body_r, cy);
        cairo_arc(c, cx, cy, body_r, 0, kPi);
        cairo_curve_to(c, cx - body_r, cy - body_r * 0.9, cx + lean - body_r * 0.2,
                       tip_y + (cy - tip_y) * 0.35, cx + lean, tip_y);
        cairo_close_path(c);
    };
    soft_shadow(cr, shape, 0, 0, 1, dusk_deep, 0.45);
    shape(cr);
    const Pattern body = linear(0, tip_y, 0, cy + body_r,
                                {{0.0, kWaterPale, 0.75}, {0.45, kWater, 0.8}, {1.0, kWaterDeep, 0.92}});
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    // Light through the drop gathers low on the side away from the glint.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    const Pattern pool = radial(cx + body_r * 0.25, cy + body_r * 0.45, 0, body_r * 0.9,
                                {{0.0, kWaterPale, 0.9}, {1.0, kWaterPale, 0.0}});
    cairo_set_source(cr, pool.get());
    cairo_paint(cr);
    cairo_restore(cr);
    set_colour(cr, kWaterRim, 0.85);
    cairo_set_line_width(cr, 0.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Glint.
    cairo_save(cr);
    cairo_translate(cr, cx - body_r * 0.42, cy - body_r * 0.35);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 0.6, 1.0);
    circle(cr, 0, 0, body_r * 0.42);
    set_colour(cr, white, 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
    circle(cr, cx + body_r * 0.45, cy - body_r * 0.7, 0.55);
    set_colour(cr, white, 0.7);
    cairo_fill(cr);
    return canvas;
}

// Ice shard: a splinter with a lit face and a shaded face split along its ridge.
Canvas ice_shard(const std::vector<std::pair<double, double>>& outline, std::size_t top, std::size_t bottom) {
    Canvas canvas(12, 18);
    cairo_t* cr = canvas.cr();
    auto shape = [&](cairo_t* c) { blob_path(c, outline, 0.15); };
    soft_shadow(cr, shape, 0, 0, 1, dusk_deep, 0.5);
    shape(cr);
    const Pattern body = linear(2, 1, 10, 17, {{0.0, kIceLight, 0.95}, {0.55, kIce, 0.9}, {1.0, kIceShade, 0.92}});
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    // The face right of the ridge turns from the light.
    const auto [tx, ty] = outline[top];
    const auto [bx, by] = outline[bottom];
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_move_to(cr, tx, ty);
    for (std::size_t i = top; i != bottom; i = (i + 1) % outline.size()) {
        cairo_line_to(cr, outline[i].first, outline[i].second);
    }
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, (tx + bx) / 2 - 0.4, (ty + by) / 2);
    cairo_close_path(cr);
    const Pattern shade = linear(tx, ty, bx, by, {{0.0, kIceShade, 0.6}, {1.0, kWaterDeep, 0.75}});
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
    // Ridge: a bright line where the two faces meet.
    cairo_move_to(cr, tx, ty);
    cairo_line_to(cr, (tx + bx) / 2 - 0.4, (ty + by) / 2);
    cairo_line_to(cr, bx, by);
    set_colour(cr, white, 0.75);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
    shape(cr);
    set_colour(cr, kWaterRim, 0.85);
    cairo_set_line_width(cr, 0.75);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    twinkle(cr, tx - 0.4 + (bx - tx) * 0.22, ty + 2.6, 1.8, 0.95);
    return canvas;
}

// Pebble: a rounded stone lit from the upper left, a dark shadow side, grain and a chip.
Canvas pebble(std::uint32_t seed, Rgb base, int corners, double r, double squash, double round) {
    Canvas canvas(16, 16);
    cairo_t* cr = canvas.cr();
    Dice dice(seed);
    const double cx = 8;
    const double cy = 8;
    const double phase = dice(0, 2 * kPi);
    std::vector<std::pair<double, double>> pts;
    for (int k = 0; k < corners; ++k) {
        const double a = phase + 2 * kPi * (k + dice(-0.2, 0.2)) / corners;
        const double rr = r * dice(0.78, 1.08);
        pts.emplace_back(cx + std::cos(a) * rr, cy + std::sin(a) * rr * squash);
    }
    auto shape = [&](cairo_t* c) { blob_path(c, pts, round); };
    soft_shadow(cr, shape, 0, 0, 1, ink, 0.6);
    shape(cr);
    const Pattern fill = radial(cx - r * 0.35, cy - r * 0.4, 0.5, r * 1.5,
                                {{0.0, mix(base, cream, 0.55)}, {0.45, base}, {1.0, mix(base, ink, 0.6)}});
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // Grain: faint light and dark flecks.
    for (int i = 0; i < 9; ++i) {
        circle(cr, cx + dice(-r, r), cy + dice(-r, r), dice(0.35, 0.7));
        set_colour(cr, i % 2 == 0 ? ink : cream, dice(0.15, 0.3));
        cairo_fill(cr);
    }
    // Core shadow on the side away from the light.
    const Pattern core = radial(cx + r * 0.75, cy + r * 0.8, 0, r * 1.1,
                                {{0.0, ink, 0.45}, {1.0, ink, 0.0}});
    cairo_set_source(cr, core.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // A chipped facet catching the light.
    const double fa = -kPi * 0.75 + dice(-0.3, 0.3);
    cairo_move_to(cr, cx + std::cos(fa) * r * 0.15, cy + std::sin(fa) * r * 0.15);
    cairo_line_to(cr, cx + std::cos(fa - 0.7) * r * 0.6, cy + std::sin(fa - 0.7) * r * 0.6 * squash);
    cairo_line_to(cr, cx + std::cos(fa + 0.6) * r * 0.62, cy + std::sin(fa + 0.6) * r * 0.62 * squash);
    cairo_close_path(cr);
    set_colour(cr, mix(base, cream, 0.7), 0.45);
    cairo_fill(cr);
    shape(cr);
    set_colour(cr, hex(0x2e2923), 0.95);
    cairo_set_line_width(cr, 0.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Rim light on the lit shoulder.
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_arc(cr, cx + 0.6, cy + 0.6, r * 0.92, kPi * 1.05, kPi * 1.55);
    set_colour(cr, mix(base, cream, 0.8), 0.6);
    cairo_set_line_width(cr, 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    return canvas;
}

// Snow lump: a few balls packed together, white where the light falls, blue in the
// creases, with a glitter of ice.
Canvas snow_clump(std::uint32_t seed, int balls, double spread) {
    Canvas canvas(16, 16);
    cairo_t* cr = canvas.cr();
    Dice dice(seed);
    struct Ball {
        double x, y, r;
    };
    std::vector<Ball> lump;
    lump.push_back({8 + dice(-0.6, 0.6), 8 + dice(-0.6, 0.6), dice(3.6, 4.2)});
    for (int i = 1; i < balls; ++i) {
        const double a = 2 * kPi * i / (balls - 1) + dice(-0.5, 0.5);
        const double d = spread * dice(0.7, 1.0);
        lump.push_back({8 + std::cos(a) * d, 8 + std::sin(a) * d, dice(2.0, 3.0)});
    }
    auto shape = [&](cairo_t* c) {
        for (const Ball& b : lump) circle(c, b.x, b.y, b.r);
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    soft_shadow(cr, shape, 0, 0, 1, dusk_deep, 0.55);
    // Outline: each ball stroked, then every fill laid over the inner strokes.
    for (const Ball& b : lump) circle(cr, b.x, b.y, b.r + 0.35);
    set_colour(cr, hex(0x5f82aa), 0.9);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    const Pattern body = linear(3, 3, 13, 13, {{0.0, white}, {0.5, hex(0xe6f0fa)}, {1.0, hex(0xa9c1dc)}});
    shape(cr);
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    // Each ball rounded by its own light and shade.
    for (const Ball& b : lump) {
        circle(cr, b.x, b.y, b.r);
        const Pattern ball = radial(b.x - b.r * 0.35, b.y - b.r * 0.4, 0, b.r * 1.15,
                                    {{0.0, white, 0.95}, {0.55, hex(0xeaf2fb), 0.5}, {1.0, hex(0x8eaacb), 0.55}});
        cairo_set_source(cr, ball.get());
        cairo_fill(cr);
    }
    // Glitter.
    for (int i = 0; i < 3; ++i) {
        const Ball& b = lump[static_cast<std::size_t>(dice(0, static_cast<double>(lump.size())))];
        circle(cr, b.x + dice(-b.r, b.r) * 0.5, b.y + dice(-b.r, b.r) * 0.5, 0.45);
        set_colour(cr, white);
        cairo_fill(cr);
    }
    twinkle(cr, lump[0].x - lump[0].r * 0.35, lump[0].y - lump[0].r * 0.4, 1.6, 0.9);
    return canvas;
}

}  // namespace

Canvas particle_glow(const Context&) {
    return white_field(32, 32, [](double x, double y) { return glow(std::hypot(x, y), 4.6, 9.0, 15.5); });
}

// Long soft rays on the axes around a small glowing heart.
Canvas particle_star(const Context&) {
    return white_field(32, 32, [](double x, double y) {
        const double r = std::hypot(x, y);
        const double rays = std::max(ray(x, y, 15.0, 1.3), ray(y, x, 15.0, 1.3));
        return std::min(1.0, rays + glow(r, 2.2, 5.0, 11.0));
    });
}

// A hard little spark: a white-hot point, four rays and faint diagonal glints.
Canvas particle_spark(const Context&) {
    return white_field(24, 24, [](double x, double y) {
        const double r = std::hypot(x, y);
        const double u = (x + y) / std::numbers::sqrt2;
        const double v = (x - y) / std::numbers::sqrt2;
        const double main = std::max(ray(x, y, 11.0, 1.0), ray(y, x, 11.0, 1.0));
        const double diag = 0.45 * std::max(ray(u, v, 6.0, 0.8), ray(v, u, 6.0, 0.8));
        return std::min(1.0, main + diag + glow(r, 1.8, 4.0, 8.5));
    });
}

// Dots carry trails and bursts: a firm centre so each reads as one bead, soft all round.
Canvas particle_dot_small(const Context&) {
    return white_field(16, 16, [](double x, double y) {
        const double r = std::hypot(x, y);
        return 1.05 * (1 - smooth(1.5, 6.5, r)) * (0.55 + 0.45 * std::exp(-r * r / 6.0));
    });
}

Canvas particle_dot_large(const Context&) {
    return white_field(24, 24, [](double x, double y) {
        const double r = std::hypot(x, y);
        return 1.05 * (1 - smooth(2.0, 10.5, r)) * (0.5 + 0.5 * std::exp(-r * r / 14.0));
    });
}

// A thin bright band with a faint haze inside it, so when the game blows it up the
// band stays crisp and the middle does not go empty at once.
Canvas particle_ring(const Context&) {
    return white_field(64, 64, [](double x, double y) {
        const double r = std::hypot(x, y);
        const double d = r - 27.0;
        const double band = std::exp(-(d * d) / 1.6);
        const double halo = 0.25 * std::exp(-(d * d) / 12.0);
        const double inner = 0.08 * smooth(8, 26, r) * (1 - smooth(26, 28, r));
        return (band + halo + inner) * (1 - smooth(29.5, 31.5, r));
    });
}

Canvas particle_drop(const Context&, int variant) {
    if (variant == 1) return water_drop(2.0, 4.4, 0.0);
    return water_drop(5.0, 3.9, 0.8);
}

Canvas particle_shard(const Context&, int variant) {
    if (variant == 1) return ice_shard({{5.6, 1.8}, {10.0, 6.4}, {8.4, 16.2}, {3.6, 14.2}, {2.0, 5.8}}, 0, 2);
    return ice_shard({{7.4, 1.8}, {9.4, 8.0}, {6.6, 16.3}, {2.8, 11.8}, {3.6, 4.8}}, 0, 2);
}

Canvas particle_pebble(const Context&, int variant) {
    if (variant == 1) return pebble(5, hex(0x8d8577), 7, 6.0, 0.85, 0.85);
    return pebble(23, hex(0x7a6d5e), 5, 6.2, 0.8, 0.3);
}

Canvas particle_snow(const Context&, int variant) {
    if (variant == 1) return snow_clump(4, 4, 3.2);
    if (variant == 2) return snow_clump(9, 5, 3.6);
    return snow_clump(17, 3, 2.8);
}

}  // namespace gfxgen
