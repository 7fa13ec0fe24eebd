/*
 * Pixel and path helpers shared by the scenery pictures: blurring a canvas in place, finding a
 * shape's lit rim, painting through a mask, making white silhouettes, adding grain, and building
 * smooth curves and tapered limbs. The pixel helpers read cairo image data as 32-bit words with
 * alpha in the top byte, so each one flushes the surface before touching memory and marks it dirty
 * afterwards so cairo sees the change. A silhouette canvas can serve as the shape for rim_toward
 * or the mask for lay, and blur can soften either first.
 */
#include "scenery.h"

#include "dice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace gfxgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Any coordinate outside the canvas reads as alpha 0, so probes past the edge count as empty.
std::uint8_t alpha_at(const unsigned char* data, int stride, int w, int h, int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return static_cast<std::uint8_t>(
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x] >> 24);
}

// One box pass along `count` pixels `step` bytes apart, all four channels; samples past the
// ends repeat the end pixel.
void blur_run(unsigned char* first, int count, std::ptrdiff_t step, int radius, std::vector<int>& scratch) {
    // The run is copied first so the running sum reads the original values while `first` is
    // overwritten.
    scratch.resize(static_cast<std::size_t>(count) * 4);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c) scratch[static_cast<std::size_t>(i * 4 + c)] = first[i * step + c];
    }
    // Clamping repeats the end pixels: with radius 2 at i = 0 the window reads pixel 0 three
    // times, then pixels 1 and 2.
    auto at = [&](int i, int c) { return scratch[static_cast<std::size_t>(std::clamp(i, 0, count - 1) * 4 + c)]; };
    const int width = 2 * radius + 1;
    for (int c = 0; c < 4; ++c) {
        int sum = 0;
        // Primes the window centred on pixel 0.
        for (int i = -radius; i <= radius; ++i) sum += at(i, c);
        for (int i = 0; i < count; ++i) {
            // Adding width / 2 rounds to nearest: radius 1 and sum 7 give (7 + 1) / 3 = 2.
            first[i * step + c] = static_cast<unsigned char>((sum + width / 2) / width);
            // Slides the window one pixel by adding the pixel entering on the right and dropping
            // the one leaving on the left.
            sum += at(i + radius + 1, c) - at(i - radius, c);
        }
    }
}

}  // namespace

// Three box passes each way: close to a Gaussian of about `radius`.
void blur(const Canvas& canvas, int radius) {
    // A zero or negative radius leaves the canvas untouched.
    if (radius <= 0) return;
    cairo_surface_t* s = canvas.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = canvas.width();
    const int h = canvas.height();
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        // Rows step 4 bytes between pixels and columns step one stride; each pass blurs all rows,
        // then all columns.
        for (int y = 0; y < h; ++y) blur_run(data + static_cast<std::ptrdiff_t>(y) * stride, w, 4, radius, scratch);
        for (int x = 0; x < w; ++x) blur_run(data + static_cast<std::ptrdiff_t>(x) * 4, h, stride, radius, scratch);
    }
    cairo_surface_mark_dirty(s);
}

// The lit edge of a shape: the pixels of `shape` whose neighbour `reach` pixels further
// toward the light (lx, ly) lies outside it. A white mask of the same size.
Canvas rim_toward(const Canvas& shape, double lx, double ly, double reach) {
    const int w = shape.width();
    const int h = shape.height();
    Canvas out(w, h);
    cairo_surface_flush(shape.surface());
    const unsigned char* src = cairo_image_surface_get_data(shape.surface());
    const int src_stride = cairo_image_surface_get_stride(shape.surface());
    unsigned char* dst = cairo_image_surface_get_data(out.surface());
    const int dst_stride = cairo_image_surface_get_stride(out.surface());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dst_stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = alpha_at(src, src_stride, w, h, x, y);
            // Transparent pixels are skipped and never written.
            if (a == 0) continue;
            const double dx = lx - x;
            const double dy = ly - y;
            const double len = std::hypot(dx, dy);
            // A pixel within one unit of the light has no usable direction, so it is skipped.
            if (len < 1) continue;
            const int sx = static_cast<int>(std::lround(x + dx / len * reach));
            const int sy = static_cast<int>(std::lround(y + dy / len * reach));
            const std::uint32_t b = alpha_at(src, src_stride, w, h, sx, sy);
            // The pixel's alpha is scaled by how empty the probe is: a = 255 gives 255 when the
            // probe's alpha is 0 and 0 when it is 255.
            const std::uint32_t v = a * (255 - b) / 255;
            // Premultiplied white: all four bytes equal v.
            row[x] = v << 24 | v << 16 | v << 8 | v;
        }
    }
    cairo_surface_mark_dirty(out.surface());
    return out;
}

// Paints the source set on cr through the alpha of `mask`, scaled by alpha.
void lay(cairo_t* cr, const Canvas& mask, double alpha) {
    // At full alpha the mask is applied directly; otherwise the masked paint goes into a group, so
    // the extra alpha scales the result once.
    if (alpha >= 1.0) {
        cairo_mask_surface(cr, mask.surface(), 0, 0);
        return;
    }
    cairo_push_group(cr);
    cairo_mask_surface(cr, mask.surface(), 0, 0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// Leaves the pattern set as cr's source afterwards.
void lay(cairo_t* cr, const Canvas& mask, const Pattern& pattern, double alpha) {
    cairo_set_source(cr, pattern.get());
    lay(cr, mask, alpha);
}

void lay(cairo_t* cr, const Canvas& mask, Rgb colour, double alpha) {
    set_colour(cr, colour);
    lay(cr, mask, alpha);
}

// A full-screen white shape drawn by `draw` (which fills its own paths).
Canvas silhouette(const std::function<void(cairo_t*)>& draw, int w, int h) {
    Canvas shape(w, h);
    // The white source is set before draw runs, so draw's fills come out white unless it changes
    // the source.
    cairo_set_source_rgb(shape.cr(), 1, 1, 1);
    draw(shape.cr());
    return shape;
}

// A faint grain so the wide gradients do not band in the JPEG.
void grain(const Canvas& canvas, double amount, std::uint32_t seed, std::uint32_t salt) {
    cairo_surface_t* s = canvas.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    Dice dice(seed, salt);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            // Each pixel gets one rounded offset in [-amount, amount], added to all three colour
            // bytes so the noise is grey; the alpha byte is kept.
            const int n = static_cast<int>(std::lround(dice(-amount, amount)));
            std::uint32_t p = row[x] & 0xff000000u;
            for (const int shift : {16, 8, 0}) {
                const int c = std::clamp(static_cast<int>((row[x] >> shift) & 0xff) + n, 0, 255);
                p |= static_cast<std::uint32_t>(c) << shift;
            }
            row[x] = p;
        }
    }
    cairo_surface_mark_dirty(s);
}

// A smooth curve through the points (Catmull-Rom as Bezier pieces), continuing the path.
void smooth_through(cairo_t* cr, const std::vector<Pt>& pts, bool start) {
    if (pts.empty()) return;
    // When start is false, a straight line joins the curve to the current path instead of
    // beginning a new sub-path.
    if (start) {
        cairo_move_to(cr, pts[0].x, pts[0].y);
    } else {
        cairo_line_to(cr, pts[0].x, pts[0].y);
    }
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        // At the ends the end point stands in for the missing neighbour; each control point lies
        // one sixth of the neighbours' difference from its point.
        const Pt p0 = pts[i == 0 ? 0 : i - 1];
        const Pt p1 = pts[i];
        const Pt p2 = pts[i + 1];
        const Pt p3 = pts[std::min(i + 2, pts.size() - 1)];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
}

Pt bezier(Pt a, Pt b, Pt c, Pt d, double t) {
    const double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// A limb along a Bezier, w0 wide at its root and w1 at its tip.
void limb(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, double w0, double w1) {
    constexpr int kSteps = 28;
    std::vector<Pt> left, right;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const Pt p = bezier(a, b, c, d, t);
        // The tangent comes from points 0.01 either side of t, clamped at the ends; turning it to
        // (-dy, dx) gives the normal.
        const Pt q = bezier(a, b, c, d, std::min(1.0, t + 0.01));
        const Pt o = bezier(a, b, c, d, std::max(0.0, t - 0.01));
        double nx = -(q.y - o.y);
        double ny = q.x - o.x;
        const double len = std::max(1e-9, std::hypot(nx, ny));
        nx /= len;
        ny /= len;
        // The width changes linearly along t: w0 = 10 and w1 = 2 give half = 3 at t = 0.5.
        const double half = (w0 + (w1 - w0) * t) / 2;
        left.push_back({p.x + nx * half, p.y + ny * half});
        right.push_back({p.x - nx * half, p.y - ny * half});
    }
    // The outline runs out along the left edge and back along the right, making one closed shape.
    cairo_move_to(cr, left[0].x, left[0].y);
    for (const Pt& p : left) cairo_line_to(cr, p.x, p.y);
    for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
    cairo_fill(cr);
    // A disc of diameter w1 rounds off the tip.
    cairo_arc(cr, d.x, d.y, w1 / 2, 0, 2 * kPi);
    cairo_fill(cr);
}

}  // namespace gfxgen
