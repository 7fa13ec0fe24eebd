/*
 * Implements the drawing kit over Cairo: gradients built from stop lists and returned as owning
 * Pattern handles, path builders (rounded_rect, leaf_path, rune_path, suit_path, text_path) that
 * only add to the current path, and painters that consume it or paint directly. gold_border
 * depends on building the path first and then calling gold_stroke. Most painters bracket their
 * changes in cairo_save/cairo_restore so the caller's source, line width and transform come back
 * unchanged; text_path does not, and leaves its font settings on the context. Every Typeface
 * shares one lazily started FreeType library.
 */
#include "paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace gfxgen {

void set_colour(cairo_t* cr, Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

// Gradients --------------------------------------------------------------------------

namespace {

// Adds the stops in list order and wraps the newly created pattern, so the returned Pattern
// destroys it when dropped; offsets go to Cairo unchecked and each Stop's alpha defaults to 1.
Pattern with_stops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.colour.r, s.colour.g, s.colour.b, s.alpha);
    }
    return Pattern(pattern);
}

}  // namespace

Pattern linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    return with_stops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

Pattern radial(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
    // Both circles share the centre (cx, cy), so the result is concentric rings from r0 to r1
    // rather than Cairo's general two-circle cone.
    return with_stops(cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), stops);
}

Pattern gold_pattern(double x0, double y0, double x1, double y1) {
    using namespace palette;
    // Base gold alternates with light bands at 0.22 and 1.0 and a dark band at 0.62, giving the
    // metallic sheen along the line.
    return linear(x0, y0, x1, y1,
                  {{0.0, gold}, {0.22, gold_light}, {0.42, gold}, {0.62, gold_dark}, {0.82, gold},
                   {1.0, gold_light}});
}

// Shapes -----------------------------------------------------------------------------

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    constexpr double quarter = std::numbers::pi / 2;
    // Clamps the radius so opposite arcs never overlap: w=10, h=4, r=5 gives r=2, turning the
    // short sides into semicircles.
    r = std::min({r, w / 2, h / 2});
    // Starts a fresh sub-path so the first arc is not joined by a line to any existing current
    // point.
    cairo_new_sub_path(cr);
    // Corners run clockwise in Cairo's y-down space from the top right; cairo_arc draws the
    // straight side from each arc's end to the next arc's start.
    cairo_arc(cr, x + w - r, y + r, r, -quarter, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, quarter);
    cairo_arc(cr, x + r, y + h - r, r, quarter, 2 * quarter);
    cairo_arc(cr, x + r, y + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

void gold_stroke(cairo_t* cr, double x, double y, double w, double h, double line_width) {
    // The gradient spans the given box rather than the path's own extents, so strokes sharing a
    // box get matching bands; the stroke consumes the current path.
    const Pattern gold = gold_pattern(x, y, x + w, y + h);
    cairo_save(cr);
    cairo_set_source(cr, gold.get());
    cairo_set_line_width(cr, line_width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void gold_border(cairo_t* cr, double x, double y, double w, double h, double r, double line_width) {
    const double half = line_width / 2;
    // Insetting by half the line width puts the stroke's outer edge on (x, y, w, h), and shrinking
    // the radius by the same amount keeps the outer curve at r: r=8, line_width=2 gives a path at
    // x+1 with radius 7, clamped to 0 when line_width exceeds 2r.
    rounded_rect(cr, x + half, y + half, w - line_width, h - line_width, std::max(0.0, r - half));
    gold_stroke(cr, x, y, w, h, line_width);
}

void vignette(cairo_t* cr, double x, double y, double w, double h, double strength) {
    // The pattern lives in a unit space where the box runs from -1 to 1: shading starts at radius
    // 0.45 and is full at 1.45, so corners (about 1.41 away) are nearly full while the middle
    // stays clear.
    Pattern shade = radial(0, 0, 0.45, 1.45, {{0.0, palette::black, 0.0}, {1.0, palette::black, strength}});
    cairo_matrix_t m;
    // Cairo's pattern matrix maps user space to pattern space; translating then scaling sends the
    // box centre to 0 and its edges to ±1, e.g. w=200 maps the left edge to (−100)·2/200 = −1.
    // Unequal w and h stretch the falloff into an ellipse.
    cairo_matrix_init_scale(&m, 2 / w, 2 / h);
    cairo_matrix_translate(&m, -(x + w / 2), -(y + h / 2));
    cairo_pattern_set_matrix(shade.get(), &m);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip keeps cairo_paint inside the box; beyond r1 a Cairo gradient pads with its last
    // stop, so it would otherwise darken everything.
    cairo_clip(cr);
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    cairo_restore(cr);
}

namespace {

// One box-blur pass along a line of `count` samples `step` bytes apart.
void blur_line(unsigned char* first, int count, std::ptrdiff_t step, int radius, std::vector<int>& scratch) {
    // The line is overwritten in place as the window slides, so the original samples are copied
    // first and all sums read the copy.
    scratch.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) scratch[static_cast<std::size_t>(i)] = first[i * step];
    const int width = 2 * radius + 1;
    int sum = 0;
    // The window for the first output spans -radius..radius; samples past either end count as
    // zero, so edges fade toward transparent.
    for (int i = -radius; i <= radius; ++i) sum += i >= 0 && i < count ? scratch[static_cast<std::size_t>(i)] : 0;
    for (int i = 0; i < count; ++i) {
        // Always divides by the full window, including near the ends: radius 1 over a first pixel
        // of 255 with a 255 neighbour gives 510/3 = 170. Integer division truncates.
        first[i * step] = static_cast<unsigned char>(sum / width);
        // Slides the window one sample: the oldest leaves and the next enters, keeping each step
        // constant-time.
        const int leaving = i - radius;
        const int entering = i + radius + 1;
        if (leaving >= 0) sum -= scratch[static_cast<std::size_t>(leaving)];
        if (entering < count) sum += scratch[static_cast<std::size_t>(entering)];
    }
}

// Three box passes each way come close to a Gaussian.
void blur_a8(cairo_surface_t* surface, int radius) {
    // A zero or negative radius leaves the mask sharp.
    if (radius <= 0) return;
    // Flush before touching pixels directly and mark dirty afterwards so Cairo neither misses
    // pending drawing nor keeps stale cached data.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // Rows may be padded, so rows start stride bytes apart and columns step by stride.
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<int> scratch;
    // Each pass blurs all rows and then all columns with a window of 2·radius+1.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) blur_line(data + static_cast<std::ptrdiff_t>(y) * stride, w, 1, radius, scratch);
        for (int x = 0; x < w; ++x) blur_line(data + x, h, stride, radius, scratch);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

void soft_shadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy,
                 int blur_radius, Rgb colour, double alpha) {
    // The target must be an image surface; the mask matches its pixel size so it can be laid over
    // at device (0, 0).
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target);
    const int h = cairo_image_surface_get_height(target);
    // A new A8 image surface starts fully transparent, so only the filled shape carries alpha.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mcr = cairo_create(mask);
    cairo_matrix_t m;
    // The device offset (dx, dy) is applied before the caller's matrix, so the offset is in pixels
    // whatever scale or rotation cr has; cr's own path is never touched.
    cairo_get_matrix(cr, &m);
    cairo_translate(mcr, dx, dy);
    cairo_transform(mcr, &m);
    shape(mcr);
    cairo_set_source_rgba(mcr, 0, 0, 0, 1);
    cairo_fill(mcr);
    cairo_destroy(mcr);
    blur_a8(mask, blur_radius);

    cairo_save(cr);
    // With the identity matrix the mask at (0, 0) lines up pixel for pixel with the target; cr's
    // clip still limits the paint.
    cairo_identity_matrix(cr);
    set_colour(cr, colour, alpha);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

// Ornaments --------------------------------------------------------------------------

void leaf_path(cairo_t* cr, double x, double y, double length, double width, double angle) {
    // Save/restore reverts only the transform; Cairo fixes path coordinates as they are added, so
    // the rotated leaf stays in the path.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double half = width / 2;
    cairo_move_to(cr, 0, 0);
    // Two mirrored curves run from the base to the tip at (length, 0) and back, symmetric about
    // the leaf's axis.
    cairo_curve_to(cr, length * 0.25, -half * 1.3, length * 0.7, -half * 1.1, length, 0);
    cairo_curve_to(cr, length * 0.7, half * 1.1, length * 0.25, half * 1.3, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb fill, Rgb vein,
          double alpha) {
    cairo_save(cr);
    leaf_path(cr, x, y, length, width, angle);
    set_colour(cr, fill, alpha);
    cairo_fill(cr);
    // leaf_path left the transform unchanged, so it is applied again here to draw the vein along
    // the same axis, from 8% to 82% of the length.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, length * 0.08, 0);
    cairo_line_to(cr, length * 0.82, 0);
    // Keeps narrow leaves' veins visible: width 3 would give 0.36, raised to 0.6.
    cairo_set_line_width(cr, std::max(0.6, width * 0.12));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, vein, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void rune_path(cairo_t* cr, Rune rune, double cx, double cy, double height) {
    // Unit marks, 1 tall and centred; scaled by hand so the caller's line width is untouched.
    auto move = [&](double x, double y) { cairo_move_to(cr, cx + x * height, cy + y * height); };
    // Offsets are in units of height about (cx, cy) with y down, so -0.5 is the top; each move
    // begins a separate stroke.
    auto line = [&](double x, double y) { cairo_line_to(cr, cx + x * height, cy + y * height); };
    switch (rune) {
    case Rune::Algiz:
        move(0, -0.5); line(0, 0.5);
        move(-0.3, -0.38); line(0, -0.04); line(0.3, -0.38);
        break;
    case Rune::Ingwaz:
        move(-0.25, -0.5); line(0.25, 0); line(-0.25, 0.5);
        move(0.25, -0.5); line(-0.25, 0); line(0.25, 0.5);
        break;
    case Rune::Othala:
        move(0.28, 0.5); line(-0.3, -0.12); line(0, -0.5); line(0.3, -0.12); line(-0.28, 0.5);
        break;
    case Rune::Dagaz:
        // Closing returns to (-0.3, -0.5), adding the left upright of the bow shape.
        move(-0.3, -0.5); line(0.3, 0.5); line(0.3, -0.5); line(-0.3, 0.5);
        cairo_close_path(cr);
        break;
    case Rune::Sowilo:
        move(0.16, -0.5); line(-0.2, -0.08); line(0.2, 0.08); line(-0.16, 0.5);
        break;
    }
}

// Suits ------------------------------------------------------------------------------

Rgb suit_colour(Suit suit, SuitColours colours) {
    // Only diamonds and clubs change in four colours; hearts stay ember and spades ink in both
    // schemes.
    if (colours == SuitColours::FourColour) {
        if (suit == Suit::Diamonds) return palette::sapphire;
        if (suit == Suit::Clubs) return palette::clover;
    }
    return suit == Suit::Hearts || suit == Suit::Diamonds ? palette::ember : palette::ink;
}

void suit_path(cairo_t* cr, Suit suit, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Shapes are drawn in a unit box from -0.5 to 0.5; the final restore reverts the scale while
    // the path keeps its scaled coordinates.
    cairo_scale(cr, size, size);
    cairo_new_sub_path(cr);
    switch (suit) {
    case Suit::Hearts:
        cairo_move_to(cr, 0, 0.5);
        cairo_curve_to(cr, -0.14, 0.3, -0.5, 0.08, -0.5, -0.2);
        cairo_curve_to(cr, -0.5, -0.4, -0.36, -0.5, -0.25, -0.5);
        cairo_curve_to(cr, -0.11, -0.5, -0.03, -0.42, 0, -0.3);
        cairo_curve_to(cr, 0.03, -0.42, 0.11, -0.5, 0.25, -0.5);
        cairo_curve_to(cr, 0.36, -0.5, 0.5, -0.4, 0.5, -0.2);
        cairo_curve_to(cr, 0.5, 0.08, 0.14, 0.3, 0, 0.5);
        cairo_close_path(cr);
        break;
    case Suit::Diamonds:
        cairo_move_to(cr, 0, -0.5);
        cairo_curve_to(cr, 0.1, -0.3, 0.24, -0.13, 0.38, 0);
        cairo_curve_to(cr, 0.24, 0.13, 0.1, 0.3, 0, 0.5);
        cairo_curve_to(cr, -0.1, 0.3, -0.24, 0.13, -0.38, 0);
        cairo_curve_to(cr, -0.24, -0.13, -0.1, -0.3, 0, -0.5);
        cairo_close_path(cr);
        break;
    case Suit::Spades:
        cairo_move_to(cr, 0, -0.5);
        cairo_curve_to(cr, 0.14, -0.3, 0.48, -0.12, 0.48, 0.12);
        cairo_curve_to(cr, 0.48, 0.3, 0.36, 0.37, 0.24, 0.37);
        cairo_curve_to(cr, 0.13, 0.37, 0.06, 0.3, 0.03, 0.22);
        cairo_curve_to(cr, 0.05, 0.36, 0.1, 0.45, 0.19, 0.5);
        // Straight foot across the bottom of the stem.
        cairo_line_to(cr, -0.19, 0.5);
        cairo_curve_to(cr, -0.1, 0.45, -0.05, 0.36, -0.03, 0.22);
        cairo_curve_to(cr, -0.06, 0.3, -0.13, 0.37, -0.24, 0.37);
        cairo_curve_to(cr, -0.36, 0.37, -0.48, 0.3, -0.48, 0.12);
        cairo_curve_to(cr, -0.48, -0.12, -0.14, -0.3, 0, -0.5);
        cairo_close_path(cr);
        break;
    case Suit::Clubs: {
        // Lobes, hub and stem all wind the same way so the non-zero rule unites them.
        constexpr double tau = 2 * std::numbers::pi;
        constexpr double lobe = 0.215;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -0.27, lobe, 0, tau);
        cairo_new_sub_path(cr);
        cairo_arc(cr, -0.26, 0.09, lobe, 0, tau);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.26, 0.09, lobe, 0, tau);
        cairo_new_sub_path(cr);
        // The hub fills the gap where the three lobes meet; the stem starts inside it at y=0.05 so
        // there is no seam.
        cairo_arc(cr, 0, 0.0, 0.13, 0, tau);
        cairo_move_to(cr, -0.045, 0.05);
        cairo_line_to(cr, 0.045, 0.05);
        cairo_curve_to(cr, 0.06, 0.3, 0.1, 0.44, 0.19, 0.5);
        cairo_line_to(cr, -0.19, 0.5);
        cairo_curve_to(cr, -0.1, 0.44, -0.06, 0.3, -0.045, 0.05);
        cairo_close_path(cr);
        break;
    }
    }
    cairo_restore(cr);
}

void pip(cairo_t* cr, Suit suit, double cx, double cy, double size, SuitColours colours) {
    cairo_save(cr);
    // The winding rule is needed for the club's overlapping sub-paths; even-odd would punch holes
    // where lobes overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    suit_path(cr, suit, cx, cy, size);
    set_colour(cr, suit_colour(suit, colours));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Text -------------------------------------------------------------------------------

namespace {

FT_Library freetype() {
    // Kept for the whole run: Cairo may hold on to faces until exit.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType could not start");
        return lib;
    }();
    return library;
}

// Only the object's address matters: it names the slot holding the FreeType face.
const cairo_user_data_key_t ft_face_key{};

}  // namespace

Typeface::Typeface(const std::string& ttf_file) {
    FT_Face ft_face = nullptr;
    // Loads face 0 of the file.
    if (FT_New_Face(freetype(), ttf_file.c_str(), 0, &ft_face) != 0) {
        throw std::runtime_error("cannot load the typeface " + ttf_file);
    }
    face_ = cairo_ft_font_face_create_for_ft_face(ft_face, 0);
    // Cairo releases the FreeType face when its own face goes away.
    const cairo_status_t status = cairo_font_face_set_user_data(
        face_, &ft_face_key, ft_face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    if (status != CAIRO_STATUS_SUCCESS) {
        // Before the attachment succeeded Cairo did not own ft_face, so both are released here.
        cairo_font_face_destroy(face_);
        FT_Done_Face(ft_face);
        throw std::runtime_error("cannot use the typeface " + ttf_file);
    }
}

// Drops this object's reference only; copying is deleted so two destructors never release the same
// reference.
Typeface::~Typeface() { cairo_font_face_destroy(face_); }

void text_path(cairo_t* cr, const Typeface& typeface, double size, const std::string& text, double x,
               double baseline, Align align) {
    // Set without save/restore, so later text drawn on cr inherits this face, size and unhinted
    // options.
    cairo_set_font_face(cr, typeface.face());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // With hinting off, outlines and advances scale exactly with size instead of snapping to the
    // pixel grid.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);

    cairo_text_extents_t ink;
    cairo_text_extents(cr, text.c_str(), &ink);
    // Aligns the ink, not the glyph origin: x=100, x_bearing=2, width=40 centred gives start=78,
    // so the ink spans 80..120 around 100.
    double start = x - ink.x_bearing;
    if (align == Align::Centre) start -= ink.width / 2;
    if (align == Align::Right) start -= ink.width;
    cairo_move_to(cr, start, baseline);
    cairo_text_path(cr, text.c_str());
}

}  // namespace gfxgen
