// The quest map screen: the painted world map with its dotted path, the twelve stage
// vignettes, the carved frame laid over them, and the map's two buttons.
// The map is an inked-and-washed storybook chart; places sit beside the rune spots
// (stages.dat) so the runes, drawn by the game, land on calm ground.
#include "dice.h"
#include "recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace gfxgen {

using namespace palette;
using namespace hud;

namespace {

constexpr double kPi = std::numbers::pi;
// Passed as the second argument to every Dice built for the map and the vignettes, so these
// generators share one salt and differ only by their seeds.
constexpr std::uint32_t kMapSalt = 31;
// Size of the map canvas. Every hard-coded coordinate below is in these pixels: the reserved()
// boxes, the scatter ranges, the peaks and the scroll sheets. Changing the size moves none of
// them.
constexpr int kMapW = 1024;
constexpr int kMapH = 768;

// A plain point in canvas pixels. It serves the map geometry (coast, river, runes) and the
// vignette helpers alike.
struct Pt {
    double x, y;
};

// Rune centres from stages.dat, in quest order.
constexpr std::array<Pt, 12> kRunes{{{110, 455}, {205, 520}, {305, 465}, {400, 530}, {480, 440}, {525, 330},
                                     {600, 225}, {705, 175}, {805, 250}, {885, 350}, {820, 460}, {935, 525}}};

// Ink and paint tones for the map symbols. The vignettes reuse kLeaf, kLeafDark and kInk where
// they mix leaf colours.
constexpr Rgb kInk = hex(0x4a3320);
constexpr Rgb kInkDeep = hex(0x2e2014);
constexpr Rgb kWater = hex(0x5f97a0);
constexpr Rgb kWaterDeep = hex(0x3d6f84);
constexpr Rgb kMeadow = hex(0x8fae62);
constexpr Rgb kLeaf = hex(0x4f8446);
constexpr Rgb kLeafDark = hex(0x25502f);
constexpr Rgb kStone = hex(0xa79d8a);

// Straight-line distance. The spline step counts, min_dist, the river and rune clearances, and the
// dash spacing of the quest path all rest on it.
double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Points of a Catmull-Rom curve through `pts`, about `step` pixels apart.
std::vector<Pt> spline(const std::vector<Pt>& pts, double step) {
    std::vector<Pt> out;
    // Each segment p1 to p2 is shaped by its neighbours p0 and p3. At the first and last segment
    // the missing neighbour is clamped to the end point itself, so the curve still starts on the
    // first control point.
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Pt p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
        const Pt p3 = pts[std::min(i + 2, pts.size() - 1)];
        // Number of samples for this segment, at least 2. For example, a 50 px segment with step 4
        // gives 12 samples and a 5 px one still gives 2. Samples run from t = 0 up to (n-1)/n, so
        // no segment emits its own end point; the next segment starts there.
        const int n = std::max(2, static_cast<int>(dist(p1, p2) / step));
        for (int k = 0; k < n; ++k) {
            const double t = static_cast<double>(k) / n, t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double c, double d) {
                // Uniform Catmull-Rom basis. At t = 0 it yields b (p1) and at t = 1 it would yield
                // c (p2), so consecutive segments join without gaps.
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // No segment emits t = 1, so the last control point is appended explicitly to make the curve
    // reach it. The input must not be empty; with a single point the loop is skipped and only that
    // point is returned.
    out.push_back(pts.back());
    return out;
}

// Starts a new sub-path at the first point and joins the rest with straight lines. It neither
// closes, fills nor strokes, so each caller finishes the path its own way. Needs at least one
// point.
void poly(cairo_t* cr, const std::vector<Pt>& pts) {
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
}

// A soft round pool of colour (washes, glows, shadows).
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha) {
    // Scaling by rx and ry turns the unit circle into an ellipse and stretches the radial gradient
    // with it, so one unit gradient serves every size and aspect.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Alpha falls from the given value at the centre to 60% of it at 0.6 of the radius, then to
    // zero at the rim. The pool therefore has no visible edge.
    const Pattern p = radial(0, 0, 0, 1, {{0.0, colour, alpha}, {0.6, colour, alpha * 0.6}, {1.0, colour, 0.0}});
    cairo_set_source(cr, p.get());
    circle(cr, 0, 0, 1);
    cairo_fill(cr);
    // The fill happens inside the save, so the scale shapes only this blob. The path and source
    // left behind must not be relied on by callers.
    cairo_restore(cr);
}

// Map geography ------------------------------------------------------------------------

// The coast of the bay at the lower left; the sea lies below and left of it.
const std::vector<Pt>& coast() {
    // Built once on first call into a function-local static and shared by every later call:
    // in_sea, the sea clip, the shallows, the shore ink and the sand all read these samples, taken
    // about 4 px apart. The ends lie off the canvas at x -10 and y 780, so the shore leaves the
    // picture on both sides.
    static const std::vector<Pt> pts = spline({{-10, 552}, {40, 566}, {78, 598}, {118, 618}, {160, 650}, {205, 676},
                                               {250, 712}, {292, 738}, {318, 780}},
                                              4);
    return pts;
}

// The river from the lake under the ridge, past the amber bank and the ford, to the bay.
const std::vector<Pt>& river() {
    // Sampled about 3 px apart from the lake at (470, 198) down to the bay near y 742, and cached
    // like the coast. min_dist walks every sample, so a finer step makes free_ground and the field
    // and stone tests slower, not just the river drawing smoother.
    static const std::vector<Pt> pts =
        spline({{470, 198}, {505, 232}, {545, 266}, {574, 318}, {552, 374}, {492, 402}, {422, 414}, {352, 418},
                {296, 420}, {256, 440}, {238, 468}, {252, 500}, {276, 540}, {292, 590}, {290, 645}, {282, 700}, {276, 742}},
               3);
    return pts;
}

// Brute-force nearest-sample distance. For an empty list it returns 1e9, which reads as far from
// everything.
double min_dist(const std::vector<Pt>& pts, Pt p) {
    double best = 1e9;
    for (const Pt& q : pts) best = std::min(best, dist(p, q));
    return best;
}

// Finds the coast segment whose x span holds p.x and compares p.y with the shore height there.
// Anything lower than 6 px above the shore line counts as sea, so a thin strip of beach counts as
// water too.
bool in_sea(Pt p) {
    for (std::size_t i = 0; i + 1 < coast().size(); ++i) {
        const Pt a = coast()[i], b = coast()[i + 1];
        // Half-open span test in either direction, so a point on a shared vertex matches only one
        // segment. The first matching segment decides and the function returns at once.
        if ((a.x <= p.x && p.x < b.x) || (b.x <= p.x && p.x < a.x)) {
            // Linear interpolation along the segment. The span test never passes when a.x equals
            // b.x, so this never divides by zero.
            const double y = a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x);
            return p.y > y - 6;
        }
    }
    // No segment spans p.x. Left of the canvas counts as sea; right of the coast's last x (318)
    // counts as land.
    return p.x < 0;
}

// Places where nothing busy may be drawn: rune spots, the frame, the text scrolls, the buttons.
bool reserved(Pt p, double margin) {
    // Each rune keeps a disc of radius 36 + margin clear. A negative margin shrinks every test
    // here, as the waves do with -8.
    for (const Pt& r : kRunes)
        if (dist(p, r) < 36 + margin) return true;
    // The box at the upper left under the stage frame, centred on (236, 266). The quest map lays a
    // plain wash there before the scroll sheets.
    if (p.x > 66 - margin && p.x < 406 + margin && p.y > 128 - margin && p.y < 404 + margin) return true;
    // The strip at the top behind the upper scroll sheet, which is drawn at x 232–792, y 26–140, 4
    // px inside this box.
    if (p.x > 228 - margin && p.x < 796 + margin && p.y < 142 + margin) return true;
    // The lower scroll sheet's box. The sheet itself spans x 348–678 from y 556 down.
    if (p.x > 344 - margin && p.x < 682 + margin && p.y > 552 - margin) return true;
    // The two boxes at the lower left and lower right corners. Like the others, they grow by
    // margin on every side.
    if (p.x > 20 - margin && p.x < 222 + margin && p.y > 676 - margin) return true;
    if (p.x > 800 - margin && p.x < 1004 + margin && p.y > 676 - margin) return true;
    return false;
}

// Ground a symbol may stand on: outside every reserved box, not sea even when tested margin px
// higher, and more than 12 + margin px from each river sample. For example, with margin 2 trees
// keep 14 px from the river and 38 px from a rune centre.
bool free_ground(Pt p, double margin) {
    return !reserved(p, margin) && !in_sea({p.x, p.y - margin}) && min_dist(river(), p) > 12 + margin;
}

// Small inked map symbols -------------------------------------------------------------

void ground_shadow(cairo_t* cr, double x, double y, double w) { blob(cr, x + w * 0.35, y, w * 0.8, w * 0.28, kInkDeep, 0.28); }

// An inked fir with its foot at (x, y) and tip at y - h. With w = 0.42·h the foliage spans about
// ±0.62·w, so a 20 px tree is roughly 10 px wide. The foliage stops at 0.16·h above the foot, and
// a short trunk fills the gap.
void map_conifer(cairo_t* cr, double x, double y, double h, Rgb tone) {
    // Shadow first, so foliage and trunk paint over it. The shadow's width is tied to the tree's
    // height.
    ground_shadow(cr, x, y, h * 0.45);
    const double w = h * 0.42;
    cairo_move_to(cr, x, y - h);
    cairo_curve_to(cr, x + w * 0.2, y - h * 0.7, x + w * 0.55, y - h * 0.35, x + w * 0.62, y - h * 0.16);
    cairo_line_to(cr, x - w * 0.62, y - h * 0.16);
    cairo_curve_to(cr, x - w * 0.55, y - h * 0.35, x - w * 0.2, y - h * 0.7, x, y - h);
    cairo_close_path(cr);
    // Horizontal gradient, lightened toward gold on the left and inked on the right. This matches
    // the light from the upper left that quest_map paints last.
    const Pattern fill = linear(x - w * 0.6, 0, x + w * 0.6, 0,
                                {{0.0, mix(tone, gold_light, 0.3)}, {0.45, tone}, {1.0, mix(tone, kInkDeep, 0.45)}});
    cairo_set_source(cr, fill.get());
    // fill_preserve keeps the outline path, so the ink stroke traces exactly the filled shape.
    cairo_fill_preserve(cr);
    set_colour(cr, kInkDeep, 0.75);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The trunk runs from the foliage's lower edge down to the foot. It is stroked after the
    // outline, so it sits on top of it.
    cairo_move_to(cr, x, y - h * 0.16);
    cairo_line_to(cr, x, y);
    cairo_set_line_width(cr, 1.6);
    set_colour(cr, kInk);
    cairo_stroke(cr);
}

void map_oak(cairo_t* cr, double x, double y, double h, Rgb tone, std::uint32_t seed) {
    // The four lobe radii below are drawn from a Dice built from this tree's seed.
    Dice dice(seed, kMapSalt);
    ground_shadow(cr, x, y, h * 0.5);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - h * 0.4);
    cairo_set_line_width(cr, 1.8);
    set_colour(cr, kInk);
    cairo_stroke(cr);
    // Crown radius r = 0.34·h with centre cy = y - h + r, so the crown's top sits near y - h. For
    // example, h 20 gives r 6.8 and cy = y - 13.2.
    const double r = h * 0.34;
    const double cy = y - h + r;
    cairo_new_path(cr);
    // Four lobes fanned over the top, at angles -π/2 + (i - 1.5)·0.9 (about -2.92 to -0.22 rad),
    // plus a larger central circle. All five go into one path, so they are filled and inked
    // together.
    for (int i = 0; i < 4; ++i) {
        const double a = -kPi / 2 + (i - 1.5) * 0.9;
        // A fresh sub-path keeps cairo from joining each circle to the end of the previous one
        // with a stray line.
        cairo_new_sub_path(cr);
        circle(cr, x + std::cos(a) * r * 0.45, cy + r * 0.15 + std::sin(a) * r * 0.35, r * dice(0.62, 0.78));
    }
    cairo_new_sub_path(cr);
    circle(cr, x, cy + r * 0.1, r * 0.8);
    // Nonzero winding fills the overlapping circles as one solid crown, where even-odd could punch
    // holes at the overlaps. The outline still traces every circle, so the inner arcs show as
    // faint ink.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const Pattern fill = radial(x - r * 0.4, cy - r * 0.4, r * 0.1, r * 1.5,
                                {{0.0, mix(tone, gold_light, 0.4)}, {0.55, tone}, {1.0, mix(tone, kInkDeep, 0.5)}});
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);
    set_colour(cr, kInkDeep, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// A mountain with a lit west face, a shaded east face with hatching and a snow cap.
void mountain(cairo_t* cr, double x, double base, double h, double w, std::uint32_t seed, bool snow) {
    Dice dice(seed, kMapSalt);
    // The peak leans sideways by a draw from ±12% of the base width, so neighbouring peaks don't
    // look stamped.
    const double px = x + dice(-0.12, 0.12) * w;
    const Pt left{x - w / 2, base}, right{x + w / 2, base}, peak{px, base - h};
    // Shoulder points: the left one sits 45–60% of the height up, the right one 40–55%. Both the
    // faces and the ridge outline pass through them.
    const Pt sl{x - w * 0.22, base - h * dice(0.45, 0.6)}, sr{x + w * 0.25, base - h * dice(0.4, 0.55)};
    // A ground shadow offset to the right, away from the light.
    blob(cr, x + w * 0.2, base - 2, w * 0.7, h * 0.14, kInkDeep, 0.2);
    // lit face
    cairo_move_to(cr, left.x, left.y);
    cairo_line_to(cr, sl.x, sl.y);
    cairo_line_to(cr, peak.x, peak.y);
    cairo_line_to(cr, px + w * 0.04, base);
    cairo_close_path(cr);
    const Pattern lit = linear(0, base - h, 0, base, {{0.0, hex(0xe9dcc0)}, {0.5, hex(0xc7b48e)}, {1.0, hex(0x9c9a73)}});
    cairo_set_source(cr, lit.get());
    cairo_fill(cr);
    // shade face
    cairo_move_to(cr, peak.x, peak.y);
    cairo_line_to(cr, sr.x, sr.y);
    cairo_line_to(cr, right.x, right.y);
    cairo_line_to(cr, px + w * 0.04, base);
    cairo_close_path(cr);
    const Pattern shade = linear(0, base - h, 0, base, {{0.0, hex(0x8f8a86)}, {1.0, hex(0x6b6d5a)}});
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
    // Five hatch strokes at t = 1/6 … 5/6. Each starts 90% of the way along that fraction of the
    // peak-to-right-foot edge and falls to the base 2 px up. All of them are gathered in one path
    // and stroked once.
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0;
        cairo_move_to(cr, peak.x + (right.x - peak.x) * t * 0.9 + 2, peak.y + (right.y - peak.y) * t * 0.9);
        cairo_line_to(cr, peak.x + (right.x - peak.x) * t * 0.9 - w * 0.05, base - 2);
    }
    set_colour(cr, kInk, 0.3);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Snow cap reaching 45% down the right ridge and 40% down the left, with a jagged lower edge
    // 22–30% of the height below the peak. It is filled before the ridge ink, so the outline
    // crosses over it.
    if (snow) {
        cairo_move_to(cr, peak.x, peak.y);
        cairo_line_to(cr, peak.x + (sr.x - peak.x) * 0.45, peak.y + (sr.y - peak.y) * 0.45);
        cairo_line_to(cr, peak.x + w * 0.03, peak.y + h * 0.22);
        cairo_line_to(cr, peak.x - w * 0.06, peak.y + h * 0.3);
        cairo_line_to(cr, peak.x + (sl.x - peak.x) * 0.4, peak.y + (sl.y - peak.y) * 0.4);
        cairo_close_path(cr);
        set_colour(cr, hex(0xfbf6ea), 0.95);
        cairo_fill(cr);
    }
    // Ridge outline last, over the fills and snow. The base is left open, so the mountain rests on
    // the wash without a hard foot line.
    cairo_move_to(cr, left.x, left.y);
    cairo_line_to(cr, sl.x, sl.y);
    cairo_line_to(cr, peak.x, peak.y);
    cairo_line_to(cr, sr.x, sr.y);
    cairo_line_to(cr, right.x, right.y);
    set_colour(cr, kInkDeep, 0.8);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void hill(cairo_t* cr, double x, double base, double w, double h, Rgb tone) {
    blob(cr, x + w * 0.15, base, w * 0.6, h * 0.3, kInkDeep, 0.18);
    cairo_move_to(cr, x - w / 2, base);
    cairo_curve_to(cr, x - w * 0.3, base - h * 1.1, x + w * 0.25, base - h * 1.15, x + w / 2, base);
    cairo_close_path(cr);
    const Pattern fill = linear(x - w / 2, base - h, x + w / 2, base,
                                {{0.0, mix(tone, gold_light, 0.45)}, {0.5, tone}, {1.0, mix(tone, kInkDeep, 0.35)}});
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    cairo_move_to(cr, x - w / 2, base);
    cairo_curve_to(cr, x - w * 0.3, base - h * 1.1, x + w * 0.25, base - h * 1.15, x + w / 2, base);
    set_colour(cr, kInkDeep, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Four hatch strokes on the right flank, starting at x + 0.08·w and stepping 0.09·w right.
    // Each starts lower than the last (0.55·h down to 0.25·h above the base) and slants down to
    // the foot.
    for (int i = 0; i < 4; ++i) {
        const double hx = x + w * (0.08 + i * 0.09);
        cairo_move_to(cr, hx, base - h * (0.55 - i * 0.1));
        cairo_line_to(cr, hx + w * 0.06, base - 2);
    }
    set_colour(cr, kInk, 0.3);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// A small mill: a tapered body 24 px tall (14 px wide at the foot, 9 at the top), a roof to 30 px,
// and four sails hubbed 22 px up.
void windmill(cairo_t* cr, double x, double base) {
    const Shape body = [=](cairo_t* c) {
        cairo_move_to(c, x - 7, base);
        cairo_line_to(c, x - 4.5, base - 24);
        cairo_line_to(c, x + 4.5, base - 24);
        cairo_line_to(c, x + 7, base);
        cairo_close_path(c);
    };
    // The body Shape is built twice: filled first, then inked after the roof, so the outline lies
    // over the roof's lower edge.
    body(cr);
    const Pattern wall = linear(x - 7, 0, x + 7, 0, {{0.0, cream}, {1.0, hex(0xb9a27a)}});
    cairo_set_source(cr, wall.get());
    cairo_fill(cr);
    cairo_move_to(cr, x - 6, base - 23);
    cairo_line_to(cr, x, base - 30);
    cairo_line_to(cr, x + 6, base - 23);
    cairo_close_path(cr);
    set_colour(cr, ember_dark);
    cairo_fill(cr);
    body(cr);
    set_colour(cr, kInkDeep, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Four sails a quarter turn apart, starting at 0.4 rad. Each gets a spar from the hub to
    // radius 16, then a cloth quad between radii 5 and 16 trailing the spar by 0.35 to 0.6 rad.
    // Line width is set again each time because the cloth's outline narrows it to 0.7.
    for (int i = 0; i < 4; ++i) {
        const double a = 0.4 + i * kPi / 2;
        cairo_move_to(cr, x, base - 22);
        cairo_line_to(cr, x + std::cos(a) * 16, base - 22 + std::sin(a) * 16);
        cairo_set_line_width(cr, 1.2);
        set_colour(cr, kInk);
        cairo_stroke(cr);
        cairo_move_to(cr, x + std::cos(a) * 5, base - 22 + std::sin(a) * 5);
        cairo_line_to(cr, x + std::cos(a) * 16, base - 22 + std::sin(a) * 16);
        cairo_line_to(cr, x + std::cos(a + 0.35) * 15, base - 22 + std::sin(a + 0.35) * 15);
        cairo_line_to(cr, x + std::cos(a + 0.6) * 6, base - 22 + std::sin(a + 0.6) * 6);
        cairo_close_path(cr);
        set_colour(cr, cream, 0.9);
        cairo_fill_preserve(cr);
        set_colour(cr, kInk, 0.7);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
}

// A standing stone h tall, about 0.44·h wide at the foot, with its top leaning right. The Shape is
// built once for the gradient fill and once for the ink.
void standing_stone(cairo_t* cr, double x, double base, double h) {
    ground_shadow(cr, x, base, h * 0.5);
    const Shape s = [=](cairo_t* c) {
        cairo_move_to(c, x - h * 0.22, base);
        cairo_curve_to(c, x - h * 0.28, base - h * 0.6, x - h * 0.1, base - h, x + h * 0.05, base - h);
        cairo_curve_to(c, x + h * 0.22, base - h * 0.9, x + h * 0.25, base - h * 0.4, x + h * 0.2, base);
        cairo_close_path(c);
    };
    s(cr);
    const Pattern fill = linear(x - h * 0.25, 0, x + h * 0.25, 0, {{0.0, hex(0xd8d0bd)}, {0.5, kStone}, {1.0, hex(0x6d6657)}});
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    s(cr);
    set_colour(cr, kInkDeep, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The outline of a column w wide standing h high on base, broken off `broken` deep; crack
// sets where the break dips and how far its right side rises again.
void broken_column_path(cairo_t* c, double x, double base, double h, double w, double broken, double crack) {
    // Worked with column(650, 190, 30, 9, 6) and crack 0.15. The left edge rises to y 160. The
    // break climbs to (649.1, 154), dips to (651.35, 161.8), then rises to the right top at
    // (654.5, 157) before the right edge drops to the base.
    cairo_move_to(c, x - w / 2, base);
    cairo_line_to(c, x - w / 2, base - h);
    cairo_line_to(c, x - w * 0.1, base - h - broken);
    cairo_line_to(c, x + w * crack, base - h + broken * 2 * crack);
    cairo_line_to(c, x + w / 2, base - h - broken * (0.2 + 2 * crack));
    cairo_line_to(c, x + w / 2, base);
    cairo_close_path(c);
}

void column(cairo_t* cr, double x, double base, double h, double w, double broken) {
    ground_shadow(cr, x, base, w);
    // The columns always break with crack 0.15; the ruins vignette uses the same path with 0.2.
    const Shape s = [=](cairo_t* c) { broken_column_path(c, x, base, h, w, broken, 0.15); };
    s(cr);
    const Pattern fill = linear(x - w / 2, 0, x + w / 2, 0, {{0.0, hex(0xe4dccb)}, {0.55, kStone}, {1.0, hex(0x756d5d)}});
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    s(cr);
    set_colour(cr, kInkDeep, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Drum joints every 0.3·h upward while still below the nominal top. With h 30 that gives
    // joints 9, 18 and 27 px above the base. All are gathered and stroked once.
    for (double yy = base - h * 0.3; yy > base - h; yy -= h * 0.3) {
        cairo_move_to(cr, x - w / 2, yy);
        cairo_line_to(cr, x + w / 2, yy);
    }
    set_colour(cr, kInk, 0.35);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

void tower(cairo_t* cr, double x, double base, double h, double w) {
    // Shadow wider than the tower and pushed right, away from the light.
    blob(cr, x + w * 0.5, base, w * 1.2, w * 0.35, kInkDeep, 0.3);
    const Shape body = [=](cairo_t* c) { cairo_rectangle(c, x - w / 2, base - h, w, h); };
    body(cr);
    const Pattern wall = linear(x - w / 2, 0, x + w / 2, 0, {{0.0, hex(0xe8dcc2)}, {0.5, hex(0xb8a888)}, {1.0, hex(0x6f6452)}});
    cairo_set_source(cr, wall.get());
    cairo_fill(cr);
    // battlements and a pointed roof
    for (int i = 0; i < 3; ++i) {
        // Three merlons across w + 2 px, each (w + 2)/3 - 2 wide and 4 tall. With w 14 each is
        // about 3.3 px wide.
        cairo_rectangle(cr, x - w / 2 - 1 + i * (w + 2) / 3, base - h - 4, (w + 2) / 3 - 2, 4);
    }
    set_colour(cr, hex(0xb8a888));
    cairo_fill(cr);
    cairo_move_to(cr, x - w * 0.42, base - h - 4);
    // The roof rises 1.3·w above the battlements. With w 14 its apex is about 18 px above the wall
    // top.
    cairo_line_to(cr, x, base - h - w * 1.3);
    cairo_line_to(cr, x + w * 0.42, base - h - 4);
    cairo_close_path(cr);
    const Pattern roof = linear(x - w / 2, 0, x + w / 2, 0, {{0.0, dusk_light}, {1.0, dusk_deep}});
    cairo_set_source(cr, roof.get());
    cairo_fill(cr);
    // Only the wall is inked; the merlons and roof stay unoutlined.
    body(cr);
    set_colour(cr, kInkDeep, 0.85);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Two lit windows, 0.35·h and 0.7·h up the wall, each 3.2 × 6.
    for (int i = 0; i < 2; ++i) {
        rounded_rect(cr, x - 1.6, base - h * (0.35 + i * 0.35), 3.2, 6, 1.5);
        set_colour(cr, gold_light);
        cairo_fill(cr);
    }
    // A faint gold glow over the whole tower, painted last so it also warms the roof.
    blob(cr, x, base - h * 0.5, w * 1.6, h * 0.5, gold_light, 0.18);
}

void reed_tuft(cairo_t* cr, double x, double y, double h) {
    // Five blades from i = -2 to 2, fanning outward. The outer blades end 2 px lower per step from
    // the centre. All are stroked once.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x + i * 1.5, y);
        cairo_curve_to(cr, x + i * 2, y - h * 0.5, x + i * 3.2, y - h * 0.8, x + i * 4, y - h + std::abs(i) * 2);
    }
    set_colour(cr, hex(0x4e6b34), 0.85);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// The gentle lean of a written ribbon-scroll, pale so ink on it stays crisp.
void scroll_sheet(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed) {
    // The top and bottom edges bow in opposite waves and are inset 14 px at each side, where the
    // rolled ends sit. The shadow, the parchment and the final ink all use this one shape.
    const Shape sheet = [=](cairo_t* c) {
        cairo_move_to(c, x + 14, y + 6);
        cairo_curve_to(c, x + w * 0.35, y - 2, x + w * 0.65, y + 10, x + w - 14, y + 4);
        cairo_line_to(c, x + w - 14, y + h - 6);
        cairo_curve_to(c, x + w * 0.65, y + h + 2, x + w * 0.35, y + h - 10, x + 14, y + h - 4);
        cairo_close_path(c);
    };
    soft_shadow(cr, sheet, 3, 5, 6, kInkDeep, 0.45);
    parchment_fill(cr, sheet, x, y, w, h, seed, 0.05);
    // Lift the writing area toward cream.
    blob(cr, x + w / 2, y + h / 2, w * 0.48, h * 0.5, cream, 0.55);
    // Rolled ends.
    for (const double ex : {x + 14, x + w - 14}) {
        // The left end's sheet corners are at y+6 and y+h-4, the right end's at y+4 and y+h-6.
        // Each roll follows its own side's height.
        const double top = ex < x + w / 2 ? y + 6 : y + 4;
        const double bottom = ex < x + w / 2 ? y + h - 4 : y + h - 6;
        // The roll is 18 wide and 12 px taller than the sheet edge, with radius 9, so its ends are
        // fully round and overhang the sheet by 6 px.
        const Shape roll = [=](cairo_t* c) { rounded_rect(c, ex - 9, top - 6, 18, bottom - top + 12, 9); };
        soft_shadow(cr, roll, 2, 3, 3, kInkDeep, 0.4);
        const Pattern p = linear(ex - 9, 0, ex + 9, 0,
                                 {{0.0, hex(0xa0814f)}, {0.35, hex(0xf3e6c4)}, {0.7, parchment}, {1.0, hex(0x8a6a3c)}});
        roll(cr);
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
        roll(cr);
        set_colour(cr, kInk, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The sheet's ink outline is drawn after the rolls, so the edge line crosses over their inner
    // halves.
    sheet(cr);
    set_colour(cr, kInk, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void compass(cairo_t* cr, double cx, double cy, double r) {
    blob(cr, cx + 3, cy + 4, r * 1.1, r * 1.1, kInkDeep, 0.3);
    // A parchment face at 0.72·r with an ink ring, then a thinner ring at 0.62·r. The points reach
    // r and overlap both rings.
    circle(cr, cx, cy, r * 0.72);
    set_colour(cr, parchment, 0.85);
    cairo_fill_preserve(cr);
    set_colour(cr, kInk, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    circle(cr, cx, cy, r * 0.62);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // Eight points. Even i are the cardinal points at full length r; odd i are the diagonals at
    // 0.6·r. i = 0 points up (-π/2) and alone gets ember colours.
    for (int i = 0; i < 8; ++i) {
        const double a = -kPi / 2 + i * kPi / 4;
        const double len = i % 2 == 0 ? r : r * 0.6;
        // Each point is two triangles split along its axis, one light and one dark. The base
        // corner sits at 0.22 of the length, ±0.15 rad off the axis for cardinals and ±0.2 rad for
        // diagonals.
        for (int side = 0; side < 2; ++side) {
            const double sa = a + (side == 0 ? 0.5 : -0.5) * (i % 2 == 0 ? 0.3 : 0.4);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * len, cy + std::sin(a) * len);
            cairo_line_to(cr, cx + std::cos(sa) * len * 0.22, cy + std::sin(sa) * len * 0.22);
            cairo_close_path(cr);
            set_colour(cr, side == 0 ? (i == 0 ? ember : gold) : (i == 0 ? ember_dark : gold_dark));
            cairo_fill_preserve(cr);
            set_colour(cr, kInkDeep, 0.8);
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
        }
    }
    stud(cr, cx, cy, 3);
}

// A small boat: hull between x ± 16, mast 26 px tall, a larger sail to the right and a smaller one
// to the left, over a water shadow.
void little_ship(cairo_t* cr, double x, double y) {
    blob(cr, x + 4, y + 3, 22, 5, kWaterDeep, 0.5);
    cairo_move_to(cr, x - 16, y - 4);
    cairo_curve_to(cr, x - 10, y + 4, x + 10, y + 4, x + 17, y - 5);
    cairo_close_path(cr);
    set_colour(cr, hex(0x7a4a26));
    cairo_fill_preserve(cr);
    set_colour(cr, kInkDeep, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y - 2);
    cairo_line_to(cr, x, y - 28);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 1.5, y - 27);
    cairo_curve_to(cr, x + 10, y - 22, x + 12, y - 14, x + 13, y - 7);
    cairo_line_to(cr, x + 1.5, y - 7);
    cairo_close_path(cr);
    set_colour(cr, cream);
    cairo_fill_preserve(cr);
    set_colour(cr, kInk, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 1.5, y - 24);
    cairo_curve_to(cr, x - 7, y - 18, x - 9, y - 12, x - 10, y - 7);
    cairo_line_to(cr, x - 1.5, y - 7);
    cairo_close_path(cr);
    set_colour(cr, hex(0xe6d2a8));
    cairo_fill_preserve(cr);
    set_colour(cr, kInk, 0.8);
    cairo_stroke(cr);
}

}  // namespace

// Paints the whole map back to front on an opaque RGB canvas: base and parchment, washes, sea,
// river, marsh, fields, depth-sorted symbols, landmarks, rune clearings, the path, the scroll
// sheets, then light and border. Later layers cover earlier ones. The rune clearings come after
// every symbol so they soften whatever stands at a rune spot.
Canvas quest_map(const Context&) {
    Canvas canvas(kMapW, kMapH, PngKind::Rgb);
    cairo_t* cr = canvas.cr();
    // Round caps for every stroke, unless a helper changes them. The river segments and the dotted
    // path rely on this for seamless joints and round dots.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Shape page = [](cairo_t* c) { cairo_rectangle(c, 0, 0, kMapW, kMapH); };
    // Base colour under the parchment fill.
    set_colour(cr, hex(0x6b4a2a));
    cairo_paint(cr);
    parchment_fill(cr, page, 0, 0, kMapW, kMapH, 501, 0.12);

    // One Dice feeds both wash loops in turn.
    Dice dice(502, kMapSalt);
    // Watercolour washes of the land: meadows, the dark woods, the grey fells.
    for (int i = 0; i < 110; ++i) {
        const Pt p{dice(0, kMapW), dice(0, kMapH)};
        if (in_sea(p)) continue;
        blob(cr, p.x, p.y, dice(40, 110), dice(30, 80), kMeadow, 0.3);
    }
    // 40 tan and green washes with no sea test. The sea laid afterwards hides any that fall on
    // water.
    for (int i = 0; i < 40; ++i) {
        const Pt p{dice(0, kMapW), dice(0, kMapH)};
        blob(cr, p.x, p.y, dice(50, 120), dice(40, 90), i % 2 ? hex(0xc9a86a) : hex(0x9fb877), 0.2);
    }
    // Forest floors under the woods, darker at their hearts.
    for (const std::array<double, 5> w : {std::array<double, 5>{95, 500, 130, 110, 0.55}, {225, 585, 110, 70, 0.45},
                                          {615, 245, 85, 80, 0.5}, {475, 235, 70, 90, 0.35}, {945, 565, 120, 140, 0.6},
                                          {120, 70, 140, 70, 0.4}, {30, 280, 50, 150, 0.4}, {775, 630, 90, 60, 0.4},
                                          {580, 650, 60, 50, 0.35}}) {
        // Each entry is {x, y, rx, ry, alpha}. A darker core at 60% size sits 10% of ry lower, at
        // half the alpha, so the woods read darker at their hearts.
        blob(cr, w[0], w[1], w[2], w[3], kLeaf, w[4]);
        blob(cr, w[0], w[1] + w[3] * 0.1, w[2] * 0.6, w[3] * 0.6, kLeafDark, w[4] * 0.5);
    }
    // The wash under the peaks at the upper right, laid before the peaks are drawn over it.
    blob(cr, 880, 170, 190, 130, hex(0x8f8a7a), 0.45);
    blob(cr, 900, 360, 110, 70, hex(0x6e9a86), 0.5);  // the marsh
    blob(cr, 660, 470, 170, 120, hex(0xa9b86a), 0.5);  // the open middle country
    // The bay.
    {
        // The sea region is the coast polyline closed through (-20, 800), below and left of the
        // canvas. Clipping to it keeps the gradient, shallows and waves on the water side only.
        cairo_save(cr);
        poly(cr, coast());
        // The coast ends at (318, 780). This point, and the close back to (-10, 552), wrap the
        // lower-left corner.
        cairo_line_to(cr, -20, 800);
        cairo_close_path(cr);
        cairo_clip(cr);
        // Gradient from (250, 600) toward (0, 768): paler near the shore, deepest at the
        // lower-left corner.
        const Pattern sea = linear(250, 600, 0, 768, {{0.0, mix(kWater, parchment, 0.35)}, {0.5, kWater}, {1.0, kWaterDeep}});
        cairo_set_source(cr, sea.get());
        cairo_paint(cr);
        // Shallows along the shore, as old charts draw them: bands following the coast.
        for (int band = 0; band < 4; ++band) {
            poly(cr, coast());
            set_colour(cr, band % 2 == 0 ? cream : kWaterDeep, band % 2 == 0 ? 0.28 - band * 0.05 : 0.12);
            cairo_set_line_width(cr, 46 - band * 11);
            cairo_stroke(cr);
        }
        // A separate Dice with its own seed places the waves.
        Dice waves(503, kMapSalt);
        for (int i = 0; i < 60; ++i) {
            const Pt p{waves(0, 320), waves(560, 768)};
            // A wave is kept only where the point 14 px above it is still sea, which keeps waves
            // off the shallows at the shore. It must also lie outside the reserved areas shrunk by
            // 8 px.
            if (!in_sea({p.x, p.y - 14}) || reserved(p, -8)) continue;
            const double w = waves(6, 12);
            // Two shallow humps, 2·w wide in all, centred on the point.
            cairo_move_to(cr, p.x - w, p.y);
            cairo_curve_to(cr, p.x - w / 2, p.y - 3, p.x - w / 4, p.y - 3, p.x, p.y);
            cairo_curve_to(cr, p.x + w / 4, p.y - 3, p.x + w / 2, p.y - 3, p.x + w, p.y);
            set_colour(cr, cream, 0.55);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        // The clip ends here, so the coast ink is stroked at full width over both land and sea.
        cairo_restore(cr);
        poly(cr, coast());
        set_colour(cr, kInkDeep, 0.75);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // Sand along the shore.
        cairo_save(cr);
        // The sand stroke is the coast shifted 5 px up, so it lies on the land side of the ink
        // line.
        cairo_translate(cr, 0, -5);
        poly(cr, coast());
        set_colour(cr, hex(0xf0ddb0), 0.6);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    // The lake and the river, banks inked, widening toward the bay.
    {
        // Lake: a unit circle scaled to 30 × 17 around (470, 192). Restoring before the stroke
        // keeps the outline an even 3.4 px; stroking under the scale would distort it. The fill
        // then covers the inner half of that stroke.
        cairo_save(cr);
        cairo_translate(cr, 470, 192);
        cairo_scale(cr, 30, 17);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        set_colour(cr, kInkDeep, 0.7);
        cairo_set_line_width(cr, 3.4);
        cairo_stroke_preserve(cr);
        // The lake's light centre sits up and left of the lake's middle, matching the map's light.
        const Pattern lake = radial(462, 186, 2, 32, {{0.0, mix(kWater, cream, 0.45)}, {1.0, kWater}});
        cairo_set_source(cr, lake.get());
        cairo_fill(cr);
        const std::vector<Pt>& r = river();
        const std::size_t n = r.size();
        // Three passes over every segment: an ink bank 2.6 px wider, then the water, then a thin
        // pale line down the middle. Finishing each pass over the whole river before the next
        // keeps later banks from covering earlier water.
        for (int pass = 0; pass < 3; ++pass) {
            for (std::size_t i = 0; i + 1 < n; ++i) {
                // t runs from 0 at the lake to just under 1 at the bay, so the water grows from 4
                // to about 14 px wide. Segments are stroked one by one so each can have its own
                // width; round caps hide the joints.
                const double t = static_cast<double>(i) / n;
                const double w = 4 + t * 10;
                cairo_move_to(cr, r[i].x, r[i].y);
                cairo_line_to(cr, r[i + 1].x, r[i + 1].y);
                if (pass == 0) {
                    set_colour(cr, kInkDeep, 0.7);
                    cairo_set_line_width(cr, w + 2.6);
                } else if (pass == 1) {
                    set_colour(cr, mix(kWater, kWaterDeep, t * 0.5));
                    cairo_set_line_width(cr, w);
                } else {
                    set_colour(cr, cream, 0.45);
                    cairo_set_line_width(cr, w * 0.22);
                }
                cairo_stroke(cr);
            }
        }
        // Reeds at the lake's left and right shores. They are drawn after the river so they stand
        // over the banks.
        reed_tuft(cr, 440, 200, 10);
        reed_tuft(cr, 500, 205, 9);
    }

    // Lantern Marsh: still pools among reeds.
    {
        Dice marsh(504, kMapSalt);
        // 16 pools in the box x 840–1010, y 300–420. Any pool whose centre lies within the
        // reserved areas grown by 2 is skipped before its size is drawn.
        for (int i = 0; i < 16; ++i) {
            const Pt p{marsh(840, 1010), marsh(300, 420)};
            if (reserved(p, 2)) continue;
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_scale(cr, marsh(8, 16), marsh(3, 6));
            circle(cr, 0, 0, 1);
            cairo_restore(cr);
            // Restoring before fill and stroke gives each pool an even 0.8 px outline, as with the
            // lake.
            set_colour(cr, mix(kWater, kMeadow, 0.25), 0.85);
            cairo_fill_preserve(cr);
            set_colour(cr, kInk, 0.5);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        // 40 reed tufts in a slightly larger box than the pools, kept 4 px clear of reserved
        // areas. They are drawn after the pools, so reeds stand in front.
        for (int i = 0; i < 40; ++i) {
            const Pt p{marsh(830, 1015), marsh(300, 430)};
            if (reserved(p, 4)) continue;
            reed_tuft(cr, p.x, p.y, marsh(7, 12));
        }
    }

    // Fields in the open middle country.
    {
        Dice fields(505, kMapSalt);
        for (int i = 0; i < 14; ++i) {
            const Pt p{fields(560, 790), fields(370, 560)};
            // Fields keep 22 px clear of every reserved area and at least 34 px from the river,
            // wider than free_ground's margin, so they don't touch the banks.
            if (reserved(p, 22) || min_dist(river(), p) < 34) continue;
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            // A tilt of up to ±0.4 rad. The furrows below are drawn in this rotated frame, so they
            // follow the field's tilt.
            cairo_rotate(cr, fields(-0.4, 0.4));
            const double w = fields(22, 36), h = fields(14, 22);
            cairo_rectangle(cr, -w / 2, -h / 2, w, h);
            // Colour cycles with i % 3. The cycle counts every candidate, including skipped ones,
            // so drawn fields need not alternate evenly.
            set_colour(cr, i % 3 == 0 ? hex(0xd9b86a) : (i % 3 == 1 ? hex(0xa8b86a) : hex(0xc9a070)), 0.55);
            cairo_fill_preserve(cr);
            set_colour(cr, kInk, 0.35);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            // Furrows every 3.5 px, starting 3 px inside the top edge and inset 1 px at each side.
            for (double yy = -h / 2 + 3; yy < h / 2; yy += 3.5) {
                cairo_move_to(cr, -w / 2 + 1, yy);
                cairo_line_to(cr, w / 2 - 1, yy);
            }
            set_colour(cr, kInk, 0.15);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }

    // Everything standing on the land, drawn from the back (top) to the front.
    struct Thing {
        int kind;  // 0 conifer, 1 oak, 2 mountain, 3 hill
        Pt p;
        // size is the height for trees and mountains and the width for hills. extra is a
        // mountain's base width and is unused for other kinds.
        double size, extra;
        // Per-thing seed: the tree tone, the oak lobes and each mountain's shape draw from Dice
        // built on it.
        std::uint32_t seed;
    };
    std::vector<Thing> things;
    // Tries count candidates in [x0, x1] × [y0, y1] with sizes size0 to size1. conifers is the
    // chance of a conifer, otherwise an oak. A candidate is kept only if its foot (margin 2) and a
    // point 0.7·size above it are free ground, so crowns don't reach into reserved areas or the
    // river.
    auto scatter = [&](double x0, double x1, double y0, double y1, int count, double conifers, double size0,
                       double size1, std::uint32_t seed) {
        Dice d(seed, kMapSalt);
        for (int i = 0; i < count; ++i) {
            const Pt p{d(x0, x1), d(y0, y1)};
            const double s = d(size0, size1);
            const int kind = d(0, 1) < conifers ? 0 : 1;
            if (!free_ground(p, 2) || !free_ground({p.x, p.y - s * 0.7}, 0)) continue;
            // seed·100 + i gives each kept thing a seed unique within its call. For example, the
            // Heartwood's candidate i = 11 gets 1511. Calls with many candidates can overlap the
            // next call's range.
            things.push_back({kind, p, s, 0, seed * 100 + static_cast<std::uint32_t>(i)});
        }
    };
    // Rejected candidates are dropped, not retried, so count is an upper bound. The calls add to
    // one shared vector, which is sorted before drawing.
    scatter(0, 190, 400, 600, 260, 0.7, 18, 27, 11);     // the Mossy Gate woods
    scatter(120, 330, 500, 660, 170, 0.35, 16, 24, 12);  // fern woods
    scatter(540, 690, 170, 320, 170, 0.25, 17, 25, 13);  // Owlhollow oaks
    scatter(410, 540, 140, 320, 90, 0.6, 15, 22, 14);    // woods by the lake
    scatter(840, 1024, 430, 690, 320, 0.3, 18, 30, 15);  // the Heartwood
    scatter(0, 240, 10, 130, 90, 0.6, 15, 22, 16);       // north-west woods
    scatter(0, 70, 130, 420, 70, 0.6, 16, 22, 17);       // west edge
    scatter(640, 800, 300, 420, 20, 0.2, 14, 19, 18);    // copses in the middle country
    scatter(690, 860, 560, 700, 70, 0.4, 15, 22, 19);    // southern woods
    scatter(520, 640, 580, 720, 30, 0.3, 14, 20, 20);    // copse by the scroll
    // The fells: peaks round the Misty Fells rune, the ruins' ridge behind the Caern.
    const std::array<std::array<double, 4>, 16> peaks{{{800, 120, 70, 80}, {870, 110, 90, 96},  {950, 118, 80, 90},
                                                       {1010, 140, 70, 80}, {845, 186, 62, 80}, {930, 196, 84, 100},
                                                       {1000, 230, 66, 80}, {880, 268, 56, 70}, {960, 292, 50, 72},
                                                       {760, 60, 44, 60},   {830, 56, 40, 56},  {910, 50, 46, 60},
                                                       {990, 62, 44, 60},   {740, 262, 40, 56}, {640, 128, 36, 52},
                                                       {1030, 190, 60, 70}}};
    // Each peak entry is {x, base y, height, base width}.
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const Pt base{peaks[i][0], peaks[i][1]};
        bool clear = true;
        // A peak is dropped if any rune lies within half its width + 30 px horizontally and
        // between 30 px above its summit and 34 px below its base. The runes are drawn by the
        // game, so this keeps them off mountains.
        for (const Pt& r : kRunes)
            if (std::abs(base.x - r.x) < peaks[i][3] / 2 + 30 && r.y > base.y - peaks[i][2] - 30 && r.y < base.y + 34)
                clear = false;
        // Peaks whose foot is reserved are dropped too. For example, {640, 128} falls inside the
        // upper scroll's box.
        if (!clear || reserved(base, 0)) continue;
        // Mountain seeds 600 + index, separate from the scatter seeds.
        things.push_back({2, base, peaks[i][2], peaks[i][3], static_cast<std::uint32_t>(600 + i)});
    }
    // Hill entries are {x, base y, width}. Height is 0.45 of the width when drawn, and the seed is
    // unused.
    const std::array<std::array<double, 3>, 8> hills{{{452, 500, 54}, {352, 552, 48}, {640, 420, 56}, {700, 500, 50},
                                                      {600, 530, 44}, {565, 478, 40}, {790, 540, 46}, {745, 390, 40}}};
    for (const auto& h : hills)
        things.push_back({3, {h[0], h[1]}, h[2], 0, 0});
    // Sorting by foot y paints things higher on the map first, so lower symbols overlap those
    // behind them. std::sort isn't stable, so things with equal y may draw in either order.
    std::sort(things.begin(), things.end(), [](const Thing& a, const Thing& b) { return a.p.y < b.p.y; });
    for (const Thing& t : things) {
        switch (t.kind) {
            case 0:
                // The conifer tone is mixed 20–80% from kLeafDark toward kLeaf, drawn from a fresh
                // Dice on the thing's seed.
                map_conifer(cr, t.p.x, t.p.y, t.size, mix(kLeafDark, kLeaf, Dice(t.seed, kMapSalt)(0.2, 0.8)));
                break;
            // The oak tone goes from kLeaf up to halfway toward kMeadow. The same seed also shapes
            // the oak's lobes.
            case 1: map_oak(cr, t.p.x, t.p.y, t.size, mix(kLeaf, kMeadow, Dice(t.seed, kMapSalt)(0, 0.5)), t.seed); break;
            // Only peaks taller than 55 px get snow. A 56 px peak does; the 52 and 56-or-less ones
            // near the front do not.
            case 2: mountain(cr, t.p.x, t.p.y, t.size, t.extra, t.seed, t.size > 55); break;
            // Hills share one tone and take their height as 0.45 of their width.
            default: hill(cr, t.p.x, t.p.y, t.size, t.size * 0.45, mix(kMeadow, hex(0xc2a66a), 0.35)); break;
        }
    }
    // Mist drifting through the fells.
    for (const Pt m : {Pt{900, 150}, Pt{980, 240}, Pt{850, 300}, Pt{780, 90}})
        blob(cr, m.x, m.y, 80, 14, cream, 0.55);

    // Landmarks beside their runes.
    windmill(cr, 452, 478);
    // Six stones on a 48 × 34 ellipse around (480, 440), the fifth rune's centre. Stones within 14
    // px of the river are left out, and each stone's foot sits 6 px below its ring point.
    for (const double a : {-0.2, 0.5, 1.1, 2.4, 3.0, 3.7}) {
        const Pt s{480 + std::cos(a) * 48, 440 + std::sin(a) * 34};
        if (min_dist(river(), s) > 14) standing_stone(cr, s.x, s.y + 6, 15);
    }
    // Four broken columns in two pairs, each pair a taller and a shorter stump with different
    // break depths.
    column(cr, 650, 190, 30, 9, 6);
    column(cr, 666, 196, 20, 9, 8);
    column(cr, 752, 200, 34, 9, 5);
    column(cr, 768, 204, 16, 9, 7);
    cairo_move_to(cr, 746, 168);
    // The arc starts at angle π, which is (746, 168), the current point. No joining line is added,
    // so only a 5 px stone arc from π to 1.7π is stroked.
    cairo_arc(cr, 760, 168, 14, kPi, kPi * 1.7);
    set_colour(cr, kStone);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    tower(cr, 772, 478, 48, 14);
    // Five small lights: a gold glow with a white dot at each centre.
    for (const Pt l : {Pt{860, 320}, Pt{925, 312}, Pt{955, 390}, Pt{848, 395}, Pt{975, 340}}) {
        blob(cr, l.x, l.y, 9, 9, gold_light, 0.8);
        circle(cr, l.x, l.y, 1.6);
        set_colour(cr, white);
        cairo_fill(cr);
    }
    // The Heartwood's great tree.
    map_oak(cr, 985, 470, 52, mix(kLeaf, gold, 0.35), 777);
    // Glow over the great oak's crown. With h 52 the crown centre works out near y 436, close to
    // this blob's 440.
    blob(cr, 985, 440, 40, 32, gold_light, 0.25);
    // The ship and compass both stand on the sea, drawn over the waves and shallows.
    little_ship(cr, 118, 668);
    compass(cr, 56, 612, 32);

    // Calm spots for the runes: a pale clearing under each.
    for (const Pt& r : kRunes) blob(cr, r.x, r.y, 44, 40, mix(cream, parchment, 0.3), 0.9);

    // The dotted quest path, leaving each rune's spot clear.
    {
        // The path starts off the left edge at (-10, 400), passes (40, 430), then visits every
        // rune in quest order. Sampling at 1 px lets the dash spacing be measured along the curve.
        std::vector<Pt> way{{-10, 400}, {40, 430}};
        way.insert(way.end(), kRunes.begin(), kRunes.end());
        const std::vector<Pt> pts = spline(way, 1);
        // run accumulates arc length. Each time it reaches 11 px a dash is placed and run resets,
        // giving one dash about every 11 px.
        double run = 0;
        for (std::size_t i = 1; i < pts.size(); ++i) {
            run += dist(pts[i], pts[i - 1]);
            if (run < 11) continue;
            run = 0;
            bool near = false;
            // Dashes within 33 px of any rune are skipped, leaving the rune's clearing open. run
            // has already reset, so the spacing continues after the gap.
            for (const Pt& r : kRunes) near = near || dist(pts[i], r) < 33;
            if (near) continue;
            // Each dash spans from three samples back to the current one, about 3 px at this step.
            // For i < 3 the unsigned i - 3 wraps to a huge value, fails the bound test, and index
            // 0 is used instead.
            const Pt a = pts[i - 3 < pts.size() ? i - 3 : 0], b = pts[i];
            // Two strokes per dash: a 5.5 px pale underlay, then a 3 px dark dash on top. The
            // round caps make each a short rounded dot.
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            set_colour(cr, cream, 0.7);
            cairo_set_line_width(cr, 5.5);
            cairo_stroke(cr);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            set_colour(cr, ember_dark, 0.9);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }

    // The plain ground under the stage frame, the two written scrolls.
    blob(cr, 236, 266, 190, 160, parchment, 0.6);
    // These rectangles sit 4 px inside the reserved boxes for the two scrolls, so nothing busy is
    // drawn under them.
    scroll_sheet(cr, 232, 26, 560, 114, 506);
    scroll_sheet(cr, 348, 556, 330, 172, 507);

    // Warm light from the upper left, and the chart's inked border.
    const Pattern light = radial(200, 120, 40, 900, {{0.0, gold_light, 0.16}, {1.0, gold_light, 0.0}});
    // The warm light and vignette come after the scrolls, so they tint the sheets as well as the
    // land.
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
    vignette(cr, 0, 0, kMapW, kMapH, 0.35);
    // The outer 2.4 px border and the 1 px inner rule are 6 px apart. The .5 coordinates centre
    // the 1 px rule on a pixel row, so it stays crisp.
    cairo_rectangle(cr, 7.5, 7.5, kMapW - 15, kMapH - 15);
    set_colour(cr, kInkDeep, 0.85);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_rectangle(cr, 13.5, 13.5, kMapW - 27, kMapH - 27);
    set_colour(cr, kInk, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return canvas;
}

// Stage vignettes ------------------------------------------------------------------------
// Small painted scenes, 250 x 210, layered like the table backgrounds: sky, far land,
// the place itself, a dark foreground, then light. Opaque RGB, so magenta is never used.

namespace {

// Vignette size. v_ridge, v_mist, v_water and v_grass all span the full width, and v_ridge_y
// scales its frequencies by kVW.
constexpr int kVW = 250;
constexpr int kVH = 210;

// Paints the whole canvas with a vertical gradient from top to horizon_y, then a radial glow
// around sun that fades out by glow_r. Each scene calls this first, since it covers everything.
void v_sky(cairo_t* cr, Rgb top, Rgb horizon, double horizon_y, Pt sun, Rgb glow, double glow_r) {
    const Pattern g = linear(0, 0, 0, horizon_y, {{0.0, top}, {1.0, horizon}});
    cairo_set_source(cr, g.get());
    cairo_paint(cr);
    const Pattern s = radial(sun.x, sun.y, 2, glow_r, {{0.0, glow, 0.9}, {0.25, glow, 0.35}, {1.0, glow, 0.0}});
    cairo_set_source(cr, s.get());
    cairo_paint(cr);
}

// Ridge height at x: base plus four sine octaves, each with 0.45 the amplitude and 2.3 times the
// frequency of the last. The sum can reach about 1.74·amp from base. The Dice is rebuilt from seed
// on every call, so all x share the same phases; scene_mill uses this to stand its mill on a
// filled ridge.
double v_ridge_y(double x, double base, double amp, std::uint32_t seed) {
    Dice dice(seed, kMapSalt);
    double y = base, a = amp, f = 1.2;
    for (int k = 0; k < 4; ++k) {
        y += a * std::sin(x / kVW * f * kPi + dice(0, 2 * kPi));
        a *= 0.45;
        f *= 2.3;
    }
    return y;
}

// Fills from the bottom edge up to the ridge line, sampled every 3 px. The gradient starts at base
// - amp, though the summed octaves can rise above that.
void v_ridge(cairo_t* cr, double base, double amp, std::uint32_t seed, Rgb top, Rgb bottom) {
    cairo_move_to(cr, 0, kVH);
    for (int x = 0; x <= kVW; x += 3) cairo_line_to(cr, x, v_ridge_y(x, base, amp, seed));
    cairo_line_to(cr, kVW, kVH);
    cairo_close_path(cr);
    const Pattern p = linear(0, base - amp, 0, kVH, {{0.0, top}, {1.0, bottom}});
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
}

// Four stacked tiers, each starting 0.2·h lower and growing from 0.4 to 1.06 of w = 0.34·h, plus a
// short trunk. All sub-paths are filled together with one gradient, so overlaps show no seams.
void v_conifer(cairo_t* cr, double x, double ground, double h, Rgb colour, Rgb rim) {
    const double w = h * 0.34;
    cairo_new_path(cr);
    for (int tier = 0; tier < 4; ++tier) {
        const double top = ground - h + tier * h * 0.2;
        const double bottom = top + h * 0.4;
        const double half = w * (0.4 + tier * 0.22) / 2;
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + half * 0.4, top + (bottom - top) * 0.5, x + half * 0.8, bottom - 2, x + half, bottom);
        cairo_line_to(cr, x - half, bottom);
        cairo_curve_to(cr, x - half * 0.8, bottom - 2, x - half * 0.4, top + (bottom - top) * 0.5, x, top);
        cairo_close_path(cr);
    }
    cairo_rectangle(cr, x - h * 0.025, ground - h * 0.12, h * 0.05, h * 0.12);
    const Pattern p = linear(x - w / 2, 0, x + w / 2, 0, {{0.0, mix(colour, rim, 0.45)}, {0.4, colour}, {1.0, mix(colour, black, 0.3)}});
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
}

// A trunk tapering to 0.6·h, then a crown of 11 balls around 0.66·h above the ground. Each ball
// has its own radial highlight toward the upper left.
void v_tree(cairo_t* cr, double x, double ground, double h, Rgb colour, Rgb light, std::uint32_t seed) {
    Dice dice(seed, kMapSalt);
    set_colour(cr, mix(colour, hex(0x20160c), 0.5));
    cairo_move_to(cr, x - h * 0.05, ground);
    cairo_curve_to(cr, x - h * 0.03, ground - h * 0.3, x - h * 0.02, ground - h * 0.5, x - h * 0.015, ground - h * 0.6);
    cairo_line_to(cr, x + h * 0.015, ground - h * 0.6);
    cairo_curve_to(cr, x + h * 0.02, ground - h * 0.5, x + h * 0.03, ground - h * 0.3, x + h * 0.05, ground);
    cairo_fill(cr);
    const double cy = ground - h * 0.66;
    for (int i = 0; i < 11; ++i) {
        const double bx = x + dice(-0.3, 0.3) * h, by = cy + dice(-0.26, 0.16) * h, r = dice(0.12, 0.2) * h;
        const Pattern b = radial(bx - r * 0.4, by - r * 0.5, r * 0.1, r * 1.3, {{0.0, light}, {1.0, colour}});
        cairo_set_source(cr, b.get());
        circle(cr, bx, by, r);
        cairo_fill(cr);
    }
}

// A band 2·thickness tall centred on y. Its alpha peaks at the middle and fades to zero at both
// edges.
void v_mist(cairo_t* cr, double y, double thickness, Rgb colour, double alpha) {
    const Pattern p = linear(0, y - thickness, 0, y + thickness, {{0.0, colour, 0.0}, {0.5, colour, alpha}, {1.0, colour, 0.0}});
    cairo_set_source(cr, p.get());
    cairo_rectangle(cr, 0, y - thickness, kVW, thickness * 2);
    cairo_fill(cr);
}

// count thin wedges (±0.03 rad, 400 px long) spread evenly from a0 to a1. On screen, cairo angles
// turn clockwise, so 1.2–1.95 points mostly down. std::max keeps count 1 from dividing by zero and
// gives one ray at a0.
void v_rays(cairo_t* cr, Pt from, Rgb colour, double alpha, double a0, double a1, int count) {
    for (int i = 0; i < count; ++i) {
        const double a = a0 + (a1 - a0) * i / std::max(1, count - 1);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, from.x + std::cos(a - 0.03) * 400, from.y + std::sin(a - 0.03) * 400);
        cairo_line_to(cr, from.x + std::cos(a + 0.03) * 400, from.y + std::sin(a + 0.03) * 400);
        cairo_close_path(cr);
        // Each wedge fades out by 260 px from its origin.
        const Pattern p = radial(from.x, from.y, 0, 260, {{0.0, colour, alpha}, {1.0, colour, 0.0}});
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
    }
}

// count motes in the given box, each a soft glow of radius 3·r with a small core lightened 60%
// toward white.
void v_motes(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Rgb colour, std::uint32_t seed) {
    Dice dice(seed, kMapSalt);
    for (int i = 0; i < count; ++i) {
        const double x = dice(x0, x1), y = dice(y0, y1), r = dice(1.2, 2.6);
        blob(cr, x, y, r * 3, r * 3, colour, 0.45);
        circle(cr, x, y, r * 0.5);
        set_colour(cr, mix(colour, white, 0.6));
        cairo_fill(cr);
    }
}

// A ground band from ground to the bottom, with a 4 px sine edge whose phase comes from seed. Then
// 160 blades scattered 5 px past each side and the bottom, so the edges stay covered.
void v_grass(cairo_t* cr, double ground, Rgb dark, Rgb tip, std::uint32_t seed) {
    Dice dice(seed, kMapSalt);
    const Pattern p = linear(0, ground, 0, kVH, {{0.0, mix(dark, tip, 0.3)}, {1.0, mix(dark, black, 0.3)}});
    cairo_move_to(cr, 0, kVH);
    for (int x = 0; x <= kVW; x += 5) cairo_line_to(cr, x, ground + 4 * std::sin(x * 0.05 + seed));
    cairo_line_to(cr, kVW, kVH);
    cairo_close_path(cr);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    for (int i = 0; i < 160; ++i) {
        const double x = dice(-5, kVW + 5), y = dice(ground, kVH + 5), h = dice(5, 13);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + dice(-1, 1), y - h * 0.5, x + dice(-3, 3), y - h * 0.8, x + dice(-4, 4), y - h);
        set_colour(cr, mix(dark, tip, dice(0.1, 0.9)), 0.9);
        cairo_set_line_width(cr, dice(0.8, 1.5));
        cairo_stroke(cr);
    }
}

// The stem sags by 0.2·len over its length. Nine leaflet pairs follow the same quadratic sag,
// shrinking from about 0.26·len near the base to 0.10·len near the tip, angled ±1.1 rad from the
// stem direction.
void v_fern(cairo_t* cr, double x, double y, double len, double angle, Rgb colour) {
    const double dx = std::cos(angle), dy = std::sin(angle);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + dx * len * 0.4, y + dy * len * 0.4, x + dx * len * 0.8 - dy * len * 0.05,
                   y + dy * len * 0.8 + len * 0.1, x + dx * len, y + dy * len + len * 0.2);
    set_colour(cr, mix(colour, black, 0.3));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 1; i < 10; ++i) {
        const double t = i / 10.0;
        const double px = x + dx * len * t, py = y + dy * len * t + len * 0.2 * t * t;
        const double l = len * 0.28 * (1 - t * 0.7);
        leaf(cr, px, py, l, l * 0.35, angle - 1.1, mix(colour, gold_light, 0.15 * (1 - t)), colour, 0.95);
        leaf(cr, px, py, l, l * 0.35, angle + 1.1, colour, mix(colour, black, 0.3), 0.95);
    }
}

// A diagonal light-to-dark gradient, corner radius 20% of the shorter side, and an outline
// darkened toward black.
void v_stone_block(cairo_t* cr, double x, double y, double w, double h, Rgb light, Rgb dark) {
    const Pattern p = linear(x, y, x + w, y + h, {{0.0, light}, {1.0, dark}});
    rounded_rect(cr, x, y, w, h, std::min(w, h) * 0.2);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    set_colour(cr, mix(dark, black, 0.4), 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// A glow, then the rune traced twice: a wide gold stroke (0.2·size) with a thin pale core
// (0.08·size) over it. The path is rebuilt because cairo_stroke consumes it.
void v_glow_rune(cairo_t* cr, double cx, double cy, double size, Rune rune) {
    blob(cr, cx, cy, size * 2.2, size * 2.2, gold_light, 0.6);
    rune_path(cr, rune, cx, cy, size);
    set_colour(cr, gold, 0.9);
    cairo_set_line_width(cr, size * 0.2);
    cairo_stroke(cr);
    rune_path(cr, rune, cx, cy, size);
    set_colour(cr, hex(0xfffbe6));
    cairo_set_line_width(cr, size * 0.08);
    cairo_stroke(cr);
}

// A band from y0 to y1, shading from far at the top to near at the bottom. 50 glints grow longer
// toward the viewer, by a factor from 0.4 at y0 to 1.4 at y1; y1 must exceed y0.
void v_water(cairo_t* cr, double y0, double y1, Rgb near, Rgb far, Rgb shine, std::uint32_t seed) {
    const Pattern p = linear(0, y0, 0, y1, {{0.0, far}, {1.0, near}});
    cairo_rectangle(cr, 0, y0, kVW, y1 - y0);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    Dice dice(seed, kMapSalt);
    for (int i = 0; i < 50; ++i) {
        const double y = dice(y0 + 2, y1), x = dice(0, kVW), l = dice(4, 18) * (0.4 + (y - y0) / (y1 - y0));
        cairo_move_to(cr, x - l / 2, y);
        cairo_line_to(cr, x + l / 2, y);
        set_colour(cr, shine, dice(0.15, 0.45));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Warm light from the upper left, then a vignette. The owl and marsh scenes skip this and call
// vignette directly.
void v_finish(cairo_t* cr, Rgb warm) {
    const Pattern light = radial(60, 30, 10, 260, {{0.0, warm, 0.12}, {1.0, warm, 0.0}});
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
    vignette(cr, 0, 0, kVW, kVH, 0.45);
}

// 1 The Mossy Gate: a mossy stone arch at the wood's edge, morning light through it.
void scene_gate(cairo_t* cr) {
    v_sky(cr, hex(0x6f94a8), hex(0xe9e4bb), 120, {125, 110}, hex(0xfff4c8), 150);
    v_ridge(cr, 105, 10, 1, hex(0x8fa78c), hex(0x6f8f70));
    // Sixteen far conifers, 17 px apart, each planted on a ridge line (base 112, seed 2) that is
    // never filled. Their heights cycle 40, 48, 56.
    for (int i = 0; i < 16; ++i) v_conifer(cr, i * 17 - 5, v_ridge_y(i * 17, 112, 8, 2), 40 + (i % 3) * 8, hex(0x54735c), hex(0xd9e3b8));
    v_ridge(cr, 150, 6, 3, hex(0x6f9150), hex(0x3c5f2f));
    v_rays(cr, {125, 105}, hex(0xfff4c8), 0.25, 1.2, 1.95, 5);
    // path through the arch
    cairo_move_to(cr, 110, 150);
    cairo_curve_to(cr, 100, 170, 70, 190, 60, 212);
    cairo_line_to(cr, 170, 212);
    cairo_curve_to(cr, 155, 190, 140, 170, 140, 150);
    cairo_close_path(cr);
    const Pattern path = linear(0, 150, 0, 210, {{0.0, hex(0xe9d9a8)}, {1.0, hex(0x9c7d4e)}});
    cairo_set_source(cr, path.get());
    cairo_fill(cr);
    // the arch
    const Rgb sl = hex(0xc9c2ac), sd = hex(0x6f6a5c);
    // Two piers of five 26 × 19 blocks stacked every 20 px, from y 160 up to y 80. Their x ranges,
    // 66–92 and 158–184, equal 125 ∓ 33..59, so the piers line up exactly with the arch ring.
    for (int i = 0; i < 5; ++i) {
        v_stone_block(cr, 66, 160 - i * 20, 26, 19, sl, sd);
        v_stone_block(cr, 158, 160 - i * 20, 26, 19, sl, sd);
    }
    // The loop runs to i = 8 but breaks there, so eight voussoirs are drawn (i 0–7). Each is an
    // annular sector of π/8 between radii 33 and 59 across the upper half.
    for (int i = 0; i <= 8; ++i) {
        const double a = kPi + i * kPi / 8;
        const double a2 = kPi + (i + 1) * kPi / 8;
        if (i == 8) break;
        cairo_move_to(cr, 125 + std::cos(a) * 33, 80 + std::sin(a) * 33);
        cairo_line_to(cr, 125 + std::cos(a) * 59, 80 + std::sin(a) * 59);
        cairo_arc(cr, 125, 80, 59, a, a2);
        cairo_line_to(cr, 125 + std::cos(a2) * 33, 80 + std::sin(a2) * 33);
        cairo_arc_negative(cr, 125, 80, 33, a2, a);
        cairo_close_path(cr);
        // Every voussoir uses the same gradient box, so the shading flows across the whole arch
        // rather than repeating stone by stone.
        const Pattern p = linear(70, 20, 180, 90, {{0.0, sl}, {1.0, sd}});
        cairo_set_source(cr, p.get());
        cairo_fill_preserve(cr);
        set_colour(cr, hex(0x3a372f), 0.6);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // moss and ivy
    Dice dice(4, kMapSalt);
    // 70 leaves. The first 40 lie on the arch ring at radii 34–62; the rest hang on the piers, odd
    // i at x ≈ 70 and even i at x ≈ 180, at heights 70–170.
    for (int i = 0; i < 70; ++i) {
        const double a = dice(kPi, 2 * kPi), r = dice(34, 62);
        const double x = i < 40 ? 125 + std::cos(a) * r : (i % 2 ? 70 : 180) + dice(-6, 6);
        const double y = i < 40 ? 80 + std::sin(a) * r : dice(70, 170);
        leaf(cr, x, y, dice(5, 9), dice(3, 4.5), dice(0, 2 * kPi), mix(kLeaf, gold_light, dice(0, 0.4)), kLeafDark, 0.9);
    }
    // The rune sits at (125, 33), inside the ring between radii 47 and 59 above the centre, where
    // the keystone is.
    v_glow_rune(cr, 125, 33, 14, Rune::Algiz);
    // Two 200 px foreground conifers at the edges, their feet below the bottom edge, framing the
    // arch.
    v_conifer(cr, 8, 215, 200, hex(0x1f3a2a), hex(0x6f9a70));
    v_conifer(cr, 240, 215, 190, hex(0x1c3426), hex(0x6f9a70));
    v_grass(cr, 188, hex(0x2d4a22), hex(0x8fb060), 5);
    v_motes(cr, 80, 60, 170, 170, 10, gold_light, 6);
    v_finish(cr, hex(0xfff0c0));
}

// 2 Fernwood Path: a path winding between tall trunks and ferns, lanterns waking.
void scene_fern(cairo_t* cr) {
    v_sky(cr, hex(0x3d5e4a), hex(0xcfdcae), 150, {140, 120}, hex(0xf6f0c0), 120);
    Dice dice(7, kMapSalt);
    // Three layers of trunks, from thin and pale at the back to wide and dark in front. Trunks
    // within 20 + 10·layer px of x 140 are skipped to keep the path open, and each layer has one
    // candidate fewer (7, 6, 5).
    for (int layer = 0; layer < 3; ++layer) {
        const Rgb c = mix(hex(0x9fb393), hex(0x2a3a26), layer * 0.4);
        for (int i = 0; i < 7 - layer; ++i) {
            const double x = dice(-10, kVW + 10);
            if (std::abs(x - 140) < 20 + layer * 10) continue;
            const double w = 6 + layer * 6;
            cairo_rectangle(cr, x - w / 2, 0, w, kVH);
            const Pattern t = linear(x - w / 2, 0, x + w / 2, 0, {{0.0, mix(c, hex(0xf6f0c0), 0.25)}, {0.5, c}, {1.0, mix(c, black, 0.3)}});
            cairo_set_source(cr, t.get());
            cairo_fill(cr);
        }
        blob(cr, 125, layer * 10, 200, 60, mix(kLeaf, kLeafDark, layer * 0.4), 0.6);
    }
    // Rays from above the top edge, slanting down through the canopy.
    v_rays(cr, {140, -20}, hex(0xfff6cc), 0.22, 1.35, 1.9, 4);
    // the path
    cairo_move_to(cr, 135, 130);
    cairo_curve_to(cr, 150, 150, 100, 165, 80, 212);
    cairo_line_to(cr, 190, 212);
    cairo_curve_to(cr, 170, 170, 165, 150, 145, 130);
    cairo_close_path(cr);
    const Pattern path = linear(0, 130, 0, 210, {{0.0, hex(0xe5d3a0)}, {1.0, hex(0x8a6c40)}});
    cairo_set_source(cr, path.get());
    cairo_fill(cr);
    // The near ridge covers the lower path fill. The path is filled again from y 138 with the same
    // gradient, so it lies over the ridge.
    v_ridge(cr, 140, 4, 8, hex(0x3f6a36), hex(0x1d3a1e));
    cairo_move_to(cr, 140, 138);
    cairo_curve_to(cr, 150, 150, 100, 165, 80, 212);
    cairo_line_to(cr, 190, 212);
    cairo_curve_to(cr, 170, 170, 160, 150, 146, 138);
    cairo_close_path(cr);
    cairo_set_source(cr, path.get());
    cairo_fill(cr);
    // lanterns on posts along the path
    for (const std::array<double, 3> l : {std::array<double, 3>{120, 150, 0.5}, {172, 160, 0.7}, {72, 185, 1.0}, {205, 195, 1.1}}) {
        // Each entry is {x, y, s}, where s scales the post, glow and lamp by distance: 0.5 far,
        // 1.1 near.
        const double x = l[0], y = l[1], s = l[2];
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - 34 * s);
        set_colour(cr, hex(0x3a2616));
        cairo_set_line_width(cr, 2.2 * s);
        cairo_stroke(cr);
        blob(cr, x, y - 36 * s, 16 * s, 16 * s, gold_light, 0.7);
        rounded_rect(cr, x - 3.5 * s, y - 41 * s, 7 * s, 9 * s, 1.5 * s);
        set_colour(cr, hex(0xffe9a0));
        cairo_fill(cr);
    }
    // Nine ferns, alternating left (x -10 to 70, angled up and right) and right (x 185 to 260,
    // angled up and left via π + 0.3..0.9).
    for (int i = 0; i < 9; ++i) {
        const bool left = i % 2 == 0;
        const double x = left ? dice(-10, 70) : dice(185, 260);
        v_fern(cr, x, dice(170, 215), dice(40, 60), left ? dice(-0.9, -0.3) : kPi + dice(0.3, 0.9), mix(kLeaf, hex(0x7fae4a), dice(0, 1)));
    }
    v_motes(cr, 40, 60, 220, 160, 12, hex(0xfff0a0), 9);
    v_finish(cr, hex(0xf6f0c0));
}

// A leaning trunk, a crown blob at 0.75·h, and 60 drooping strands. Each strand starts 30% of the
// way out from the trunk and hangs 0.35–0.7·h, curving slightly outward.
void willow(cairo_t* cr, double x, double ground, double h, std::uint32_t seed) {
    Dice dice(seed, kMapSalt);
    cairo_move_to(cr, x - 5, ground);
    cairo_curve_to(cr, x - 3, ground - h * 0.4, x - 8, ground - h * 0.6, x - 2, ground - h * 0.75);
    cairo_line_to(cr, x + 3, ground - h * 0.75);
    cairo_curve_to(cr, x + 1, ground - h * 0.5, x + 5, ground - h * 0.3, x + 6, ground);
    cairo_close_path(cr);
    set_colour(cr, hex(0x4a3a26));
    cairo_fill(cr);
    blob(cr, x, ground - h * 0.75, h * 0.45, h * 0.25, hex(0x5f8a3a), 0.9);
    for (int i = 0; i < 60; ++i) {
        const double sx = x + dice(-0.45, 0.45) * h, sy = ground - h * dice(0.7, 0.95);
        const double len = h * dice(0.35, 0.7);
        cairo_move_to(cr, x + (sx - x) * 0.3, sy - h * 0.08);
        cairo_curve_to(cr, sx, sy - h * 0.05, sx + (sx - x) * 0.1, sy + len * 0.3, sx + (sx - x) * 0.15, sy + len);
        set_colour(cr, mix(hex(0x6f9a3c), hex(0xd7e08a), dice(0, 0.7)), 0.8);
        cairo_set_line_width(cr, dice(1, 2));
        cairo_stroke(cr);
    }
}

// 3 Willow Ford: stepping stones over a shallow river, willows leaning low.
void scene_ford(cairo_t* cr) {
    v_sky(cr, hex(0x7aa2c2), hex(0xf2e6c0), 100, {190, 70}, hex(0xfff3c8), 140);
    v_ridge(cr, 92, 10, 11, hex(0x9db09a), hex(0x7c9a7a));
    v_ridge(cr, 108, 6, 12, hex(0x7fa060), hex(0x5d8042));
    // Water from y 112 to 180, over the ridges' lower parts, before the banks and stones.
    v_water(cr, 112, 180, hex(0x3f7890), hex(0xb9d4d4), hex(0xffffff), 13);
    // banks
    cairo_move_to(cr, 0, 122);
    cairo_curve_to(cr, 60, 118, 80, 126, 120, 116);
    cairo_line_to(cr, 0, 110);
    cairo_close_path(cr);
    set_colour(cr, hex(0x6b8a44));
    cairo_fill(cr);
    // Six stepping stones from about (40, 170) to (210, 120), shrinking from 26 to 14 px wide as
    // they recede. Each gets a dark water shadow, a shaded ellipse and a pale ripple under it.
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        const double x = 40 + t * 170, y = 170 - t * 50 + std::sin(i) * 4, w = 26 - t * 12;
        blob(cr, x + 2, y + w * 0.25, w * 0.9, w * 0.25, hex(0x1f3f50), 0.5);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, w / 2, w / 4);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        const Pattern st = linear(x - w / 2, y - w / 4, x + w / 2, y + w / 4, {{0.0, hex(0xe0d8c4)}, {1.0, hex(0x6e6a5e)}});
        cairo_set_source(cr, st.get());
        cairo_fill(cr);
        cairo_move_to(cr, x - w * 0.6, y + w * 0.2);
        cairo_curve_to(cr, x - w * 0.2, y + w * 0.35, x + w * 0.2, y + w * 0.35, x + w * 0.6, y + w * 0.2);
        set_colour(cr, white, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    willow(cr, 40, 140, 120, 14);
    willow(cr, 215, 128, 100, 15);
    v_grass(cr, 184, hex(0x3a5a26), hex(0x9fc060), 16);
    // Six reed tufts every 14 px from x 150, alternating 6 px lower.
    for (int i = 0; i < 6; ++i) reed_tuft(cr, 150 + i * 14, 190 + (i % 2) * 6, 18);
    v_finish(cr, hex(0xfff3c8));
}

// 4 Old Mill Hills: rolling hills under clouds, the mill's sails turning.
void scene_mill(cairo_t* cr) {
    v_sky(cr, hex(0x5f8ab8), hex(0xf3e4bb), 120, {60, 50}, hex(0xfff0c0), 140);
    Dice dice(17, kMapSalt);
    // Five cloud blobs in the upper sky, painted before the ridges so the hills stand in front.
    for (int i = 0; i < 5; ++i) blob(cr, dice(0, kVW), dice(20, 70), dice(30, 60), dice(8, 14), white, 0.6);
    v_ridge(cr, 100, 12, 18, hex(0xa9b98f), hex(0x8aa070));
    v_ridge(cr, 125, 16, 19, hex(0x9cbf62), hex(0x6e9440));
    // field stripes on the near hill
    cairo_save(cr);
    v_ridge(cr, 155, 14, 20, hex(0x86ad4c), hex(0x4f7a2c));
    cairo_move_to(cr, 0, kVH);
    for (int x = 0; x <= kVW; x += 3) cairo_line_to(cr, x, v_ridge_y(x, 155, 14, 20));
    cairo_line_to(cr, kVW, kVH);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(cr, -40 + i * 30, 220);
        cairo_curve_to(cr, -20 + i * 30, 190, 10 + i * 26, 160, 40 + i * 22, 130);
        set_colour(cr, i % 2 ? hex(0xd8c060) : hex(0x3f6a2a), 0.25);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // the mill on its hill
    const double mx = 165, mb = v_ridge_y(165, 125, 16, 19) + 6;
    cairo_move_to(cr, mx - 17, mb);
    cairo_line_to(cr, mx - 11, mb - 58);
    cairo_line_to(cr, mx + 11, mb - 58);
    cairo_line_to(cr, mx + 17, mb);
    cairo_close_path(cr);
    const Pattern wall = linear(mx - 17, 0, mx + 17, 0, {{0.0, hex(0xfaf0d8)}, {0.6, hex(0xd8c49a)}, {1.0, hex(0x8a7550)}});
    cairo_set_source(cr, wall.get());
    cairo_fill(cr);
    cairo_move_to(cr, mx - 15, mb - 56);
    cairo_curve_to(cr, mx - 10, mb - 72, mx + 10, mb - 72, mx + 15, mb - 56);
    cairo_close_path(cr);
    set_colour(cr, hex(0x8c3a24));
    cairo_fill(cr);
    rounded_rect(cr, mx - 4, mb - 16, 8, 16, 3);
    set_colour(cr, hex(0x4a2e1a));
    cairo_fill(cr);
    // Four sails a quarter turn apart from 0.3 rad around the hub at mb - 54. Each is a spar to
    // radius 48 plus a cloth quad between radii 10 and 48.
    for (int i = 0; i < 4; ++i) {
        const double a = 0.3 + i * kPi / 2;
        const double hx = mx, hy = mb - 54;
        cairo_move_to(cr, hx, hy);
        cairo_line_to(cr, hx + std::cos(a) * 48, hy + std::sin(a) * 48);
        set_colour(cr, hex(0x5a3f26));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_move_to(cr, hx + std::cos(a) * 10, hy + std::sin(a) * 10);
        cairo_line_to(cr, hx + std::cos(a) * 48, hy + std::sin(a) * 48);
        cairo_line_to(cr, hx + std::cos(a + 0.28) * 46, hy + std::sin(a + 0.28) * 46);
        cairo_line_to(cr, hx + std::cos(a + 0.7) * 12, hy + std::sin(a + 0.7) * 12);
        cairo_close_path(cr);
        set_colour(cr, hex(0xf4ead2), 0.92);
        cairo_fill_preserve(cr);
        set_colour(cr, hex(0x6a5030), 0.7);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    circle(cr, mx, mb - 54, 3);
    set_colour(cr, hex(0x3a2616));
    cairo_fill(cr);
    v_tree(cr, 40, 150, 60, hex(0x3f6a30), hex(0xa9c870), 21);
    v_tree(cr, 230, 160, 50, hex(0x3f6a30), hex(0xa9c870), 22);
    v_grass(cr, 188, hex(0x3a6024), hex(0xb7d070), 23);
    v_finish(cr, hex(0xfff0c0));
}

// 5 Stones of Ebb: a ring of standing stones by the tidal flats at dusk.
void scene_stones(cairo_t* cr) {
    v_sky(cr, hex(0x3a3b6a), hex(0xf0a878), 110, {190, 104}, hex(0xffd28a), 130);
    // The tidal water spans y 104–150, crossing the horizon glow, before the stony ridges.
    v_water(cr, 104, 150, hex(0x5a5a7a), hex(0xe7a88a), hex(0xffe0b0), 24);
    v_ridge(cr, 140, 8, 25, hex(0x5b5a58), hex(0x3b3f38));
    v_ridge(cr, 162, 6, 26, hex(0x4a5a3a), hex(0x243020));
    // Entries are {x, base, height}. The last, short stone sits nearer at base 172.
    const std::array<std::array<double, 3>, 7> stones{{{30, 150, 54}, {68, 146, 44}, {104, 142, 60}, {150, 144, 50},
                                                       {190, 148, 42}, {224, 152, 56}, {125, 172, 30}}};
    for (const auto& s : stones) {
        const double x = s[0], b = s[1], h = s[2];
        const Shape st = [=](cairo_t* c) {
            cairo_move_to(c, x - h * 0.2, b);
            cairo_curve_to(c, x - h * 0.26, b - h * 0.6, x - h * 0.12, b - h, x + h * 0.04, b - h);
            cairo_curve_to(c, x + h * 0.2, b - h * 0.92, x + h * 0.24, b - h * 0.4, x + h * 0.2, b);
            cairo_close_path(c);
        };
        st(cr);
        const Pattern p = linear(x - h * 0.25, 0, x + h * 0.25, 0, {{0.0, hex(0xe8a878)}, {0.35, hex(0x6e6670)}, {1.0, hex(0x2c2a36)}});
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
    }
    // The rune glows on the tallest stone (x 104, 60 high), whose top is at y 82.
    v_glow_rune(cr, 104, 114, 13, Rune::Dagaz);
    v_grass(cr, 186, hex(0x262e22), hex(0x7a7a4a), 27);
    v_motes(cr, 20, 20, 230, 90, 14, hex(0xfff6e0), 28);
    v_finish(cr, hex(0xffc890));
}

// 6 The Amber River: a wide river glowing at sunset, a ferry on it.
void scene_amber(cairo_t* cr) {
    v_sky(cr, hex(0x6a4a6a), hex(0xffc46a), 100, {150, 96}, hex(0xffe6a0), 160);
    v_ridge(cr, 94, 6, 29, hex(0x9a6a5a), hex(0x7a5048));
    // the river widening toward us
    cairo_move_to(cr, 130, 100);
    cairo_curve_to(cr, 110, 130, 20, 160, -10, 212);
    cairo_line_to(cr, 260, 212);
    cairo_curve_to(cr, 220, 160, 175, 130, 170, 100);
    cairo_close_path(cr);
    const Pattern w = linear(0, 100, 0, 210, {{0.0, hex(0xffe3a0)}, {0.5, hex(0xe8a040)}, {1.0, hex(0x8a4a20)}});
    cairo_set_source(cr, w.get());
    cairo_fill(cr);
    Dice dice(30, kMapSalt);
    for (int i = 0; i < 40; ++i) {
        // Glints spread wider with depth: x lies within ±0.9·(y − 90) of 150. For example, ±18 at
        // y 110 and ±108 at y 210.
        const double y = dice(104, 210), x = 150 + dice(-1, 1) * (y - 90) * 0.9, l = dice(4, 16);
        cairo_move_to(cr, x - l / 2, y);
        cairo_line_to(cr, x + l / 2, y);
        set_colour(cr, hex(0xfff4d0), dice(0.3, 0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // dark banks with trees
    cairo_move_to(cr, 0, 96);
    cairo_line_to(cr, 128, 98);
    cairo_curve_to(cr, 100, 130, 20, 160, -10, 212);
    cairo_line_to(cr, 0, 212);
    cairo_close_path(cr);
    set_colour(cr, hex(0x3a2a22));
    cairo_fill(cr);
    cairo_move_to(cr, 250, 96);
    cairo_line_to(cr, 172, 98);
    cairo_curve_to(cr, 178, 130, 215, 160, 260, 212);
    cairo_line_to(cr, 250, 212);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) v_tree(cr, 10 + i * 18, 100 + i * 6, 40 + i * 5, hex(0x3a2a1e), hex(0x9a6a3a), 31 + i);
    for (int i = 0; i < 4; ++i) v_tree(cr, 240 - i * 16, 100 + i * 8, 40 + i * 6, hex(0x3a2a1e), hex(0x9a6a3a), 41 + i);
    // the ferry
    const double fx = 130, fy = 160;
    blob(cr, fx + 4, fy + 4, 34, 6, hex(0x4a2810), 0.6);
    cairo_move_to(cr, fx - 32, fy - 4);
    cairo_curve_to(cr, fx - 20, fy + 6, fx + 20, fy + 6, fx + 34, fy - 5);
    cairo_line_to(cr, fx + 30, fy - 8);
    cairo_line_to(cr, fx - 28, fy - 7);
    cairo_close_path(cr);
    set_colour(cr, hex(0x4a2a16));
    cairo_fill(cr);
    cairo_move_to(cr, fx + 8, fy - 8);
    cairo_line_to(cr, fx + 8, fy - 30);
    cairo_curve_to(cr, fx + 4, fy - 34, fx + 2, fy - 34, fx - 2, fy - 33);
    set_colour(cr, hex(0x2a1a10));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    circle(cr, fx + 8, fy - 36, 4);
    cairo_fill(cr);
    cairo_move_to(cr, fx + 12, fy - 26);
    cairo_line_to(cr, fx + 40, fy + 10);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    blob(cr, fx - 22, fy - 18, 12, 12, hex(0xffe090), 0.9);
    cairo_move_to(cr, fx - 22, fy - 8);
    cairo_line_to(cr, fx - 22, fy - 14);
    cairo_stroke(cr);
    // Nine rays from 0.2 to 2.9 rad, fanning over the lower half from the sun at the horizon.
    v_rays(cr, {150, 96}, hex(0xffe6a0), 0.2, 0.2, 2.9, 9);
    v_finish(cr, hex(0xffd08a));
}

// 7 Owlhollow: a hollow oak under the moon, an owl watching.
void scene_owl(cairo_t* cr) {
    v_sky(cr, hex(0x0f1a36), hex(0x3a5a7a), 160, {190, 45}, hex(0xdfe8ff), 80);
    Dice dice(50, kMapSalt);
    // 50 stars in the upper 100 px, before the moon and ridge cover part of them.
    for (int i = 0; i < 50; ++i) {
        circle(cr, dice(0, kVW), dice(0, 100), dice(0.4, 1.1));
        set_colour(cr, hex(0xf4f0ff), dice(0.4, 0.9));
        cairo_fill(cr);
    }
    circle(cr, 190, 45, 18);
    const Pattern moon = radial(186, 41, 2, 19, {{0.0, hex(0xfffbe8)}, {1.0, hex(0xd8dce8)}});
    cairo_set_source(cr, moon.get());
    cairo_fill(cr);
    v_ridge(cr, 130, 12, 51, hex(0x2a3f5a), hex(0x1c2a40));
    for (int i = 0; i < 10; ++i) v_tree(cr, dice(0, kVW), v_ridge_y(dice(0, kVW), 134, 10, 51), dice(40, 60), hex(0x1a2a3a), hex(0x3a5a6a), 52 + i);
    // the great oak
    const Shape trunk = [](cairo_t* c) {
        cairo_move_to(c, 40, 212);
        cairo_curve_to(c, 60, 180, 62, 120, 58, 70);
        cairo_curve_to(c, 40, 50, 20, 40, 0, 36);
        cairo_line_to(c, 0, 20);
        cairo_curve_to(c, 40, 24, 70, 40, 84, 56);
        cairo_curve_to(c, 110, 30, 150, 22, 190, 10);
        cairo_line_to(c, 196, 20);
        cairo_curve_to(c, 150, 40, 118, 60, 108, 84);
        cairo_curve_to(c, 104, 130, 112, 180, 140, 212);
        cairo_close_path(c);
    };
    trunk(cr);
    const Pattern bark = linear(40, 0, 140, 0, {{0.0, hex(0x4a5a6a)}, {0.4, hex(0x2e3440)}, {1.0, hex(0x141820)}});
    cairo_set_source(cr, bark.get());
    cairo_fill(cr);
    for (int i = 0; i < 16; ++i) {
        const double x = dice(60, 110), y = dice(90, 200);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 2, y - 10, x - 2, y - 20, x + 1, y - 30);
        set_colour(cr, hex(0x0e1218), 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // the hollow, with the owl in it
    cairo_save(cr);
    cairo_translate(cr, 84, 130);
    cairo_scale(cr, 16, 24);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    set_colour(cr, hex(0x0b0d14));
    cairo_fill(cr);
    const double ox = 84, oy = 136;
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, 11, 15);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    const Pattern owl = linear(ox - 10, oy - 14, ox + 10, oy + 14, {{0.0, hex(0xb89a70)}, {1.0, hex(0x5a4230)}});
    cairo_set_source(cr, owl.get());
    cairo_fill(cr);
    // Eyes and ear tufts mirrored by s = ±1, each eye layered white, glow, amber iris, pupil.
    for (const double s : {-1.0, 1.0}) {
        circle(cr, ox + s * 4.8, oy - 6, 4.2);
        set_colour(cr, hex(0xf2e6c8));
        cairo_fill(cr);
        blob(cr, ox + s * 4.8, oy - 6, 8, 8, hex(0xffd060), 0.45);
        circle(cr, ox + s * 4.8, oy - 6, 2.8);
        set_colour(cr, hex(0xf0b020));
        cairo_fill(cr);
        circle(cr, ox + s * 4.8, oy - 6, 1.3);
        set_colour(cr, hex(0x14100c));
        cairo_fill(cr);
        cairo_move_to(cr, ox + s * 2, oy - 13);
        cairo_line_to(cr, ox + s * 8, oy - 17);
        cairo_line_to(cr, ox + s * 9, oy - 10);
        cairo_close_path(cr);
        set_colour(cr, hex(0x6a5038));
        cairo_fill(cr);
    }
    cairo_move_to(cr, ox - 1.5, oy - 3);
    cairo_line_to(cr, ox + 1.5, oy - 3);
    cairo_line_to(cr, ox, oy + 1);
    cairo_close_path(cr);
    set_colour(cr, hex(0xe0a030));
    cairo_fill(cr);
    // moonlit leaves along the branches
    for (int i = 0; i < 50; ++i) {
        const double t = dice(0, 1);
        const bool right = i % 2 == 0;
        const double x = right ? 90 + t * 110 : 60 - t * 60, y = right ? 56 - t * 44 : 52 - t * 20;
        leaf(cr, x + dice(-8, 8), y + dice(-10, 8), dice(6, 10), dice(3, 5), dice(0, 2 * kPi), hex(0x2f4a5a), hex(0x1a2a34), 0.95);
    }
    v_grass(cr, 192, hex(0x141e2a), hex(0x3a5a6a), 53);
    v_motes(cr, 120, 90, 240, 190, 9, hex(0xd8f080), 54);
    // A direct vignette with no warm wash, keeping the night cold.
    vignette(cr, 0, 0, kVW, kVH, 0.5);
}

// 8 Ruins of Caern: broken arches of a fallen keep, ivy, a rune glowing beneath.
void scene_ruins(cairo_t* cr) {
    v_sky(cr, hex(0x3a4a70), hex(0xf2b880), 130, {200, 110}, hex(0xffd8a0), 140);
    v_ridge(cr, 118, 10, 60, hex(0x7a6a7a), hex(0x5a5262));
    const Rgb sl = hex(0xd8c2a0), sd = hex(0x5e5650);
    // A pillar on the shared broken-column outline with crack 0.2, shaded, with courses every 14
    // px from the base.
    auto pillar = [&](double x, double base, double h, double w, double broken) {
        const Shape s = [=](cairo_t* c) { broken_column_path(c, x, base, h, w, broken, 0.2); };
        s(cr);
        const Pattern p = linear(x - w / 2, 0, x + w / 2, 0, {{0.0, sl}, {0.55, mix(sl, sd, 0.4)}, {1.0, sd}});
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
        for (double y = base - 14; y > base - h; y -= 14) {
            cairo_move_to(cr, x - w / 2, y);
            cairo_line_to(cr, x + w / 2, y);
        }
        set_colour(cr, hex(0x3a3430), 0.4);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    };
    pillar(190, 150, 70, 14, 6);
    pillar(220, 152, 40, 14, 10);
    // the great arch
    pillar(50, 178, 120, 24, 0);
    pillar(130, 178, 120, 24, 0);
    cairo_new_sub_path(cr);
    // The outer arc runs π to 1.62π; the inner one returns from 1.7π. The mismatched ends leave a
    // jagged, broken right end.
    cairo_arc(cr, 90, 58, 52, kPi, kPi * 1.62);
    cairo_arc_negative(cr, 90, 58, 28, kPi * 1.7, kPi);
    cairo_close_path(cr);
    const Pattern a = linear(40, 0, 140, 60, {{0.0, sl}, {1.0, sd}});
    cairo_set_source(cr, a.get());
    cairo_fill(cr);
    blob(cr, 90, 140, 30, 30, gold_light, 0.5);
    v_glow_rune(cr, 90, 128, 16, Rune::Othala);
    Dice dice(61, kMapSalt);
    // 80 leaves cycling by i % 3: on the left pillar, on the right pillar, then along the arch
    // top.
    for (int i = 0; i < 80; ++i) {
        const double x = i % 3 == 0 ? 50 + dice(-12, 12) : (i % 3 == 1 ? 130 + dice(-12, 12) : 90 + dice(-50, 20));
        const double y = i % 3 == 2 ? dice(10, 60) : dice(60, 180);
        leaf(cr, x, y, dice(5, 9), dice(3, 4), dice(0, 2 * kPi), mix(hex(0x3f6a2a), hex(0xa0c060), dice(0, 1)), hex(0x203818), 0.9);
    }
    // Five fallen blocks scattered on the ground to the right.
    for (int i = 0; i < 5; ++i) v_stone_block(cr, dice(140, 240), dice(168, 185), dice(14, 24), dice(8, 12), sl, sd);
    v_grass(cr, 182, hex(0x2e4020), hex(0x9aa860), 62);
    v_finish(cr, hex(0xffcc90));
}

// 9 The Misty Fells: layered mountains in drifting mist, a cairn marking the trail.
void scene_fells(cairo_t* cr) {
    v_sky(cr, hex(0x8aa4bc), hex(0xeef0e6), 110, {70, 40}, hex(0xffffff), 120);
    // Each call has its own Dice. x steps 50–80 px from -30 until past the right edge, so the
    // peaks overlap. Each peak is a lit left triangle and a shaded right one meeting at x +
    // 0.05·w.
    auto peaks = [&](double base, double h, std::uint32_t seed, Rgb lit, Rgb shade, bool snow) {
        Dice dice(seed, kMapSalt);
        for (double x = -30; x < kVW + 40; x += dice(50, 80)) {
            const double ph = h * dice(0.7, 1.1), w = dice(70, 110);
            cairo_move_to(cr, x - w / 2, base);
            cairo_line_to(cr, x, base - ph);
            cairo_line_to(cr, x + w * 0.05, base);
            cairo_close_path(cr);
            set_colour(cr, lit);
            cairo_fill(cr);
            cairo_move_to(cr, x, base - ph);
            cairo_line_to(cr, x + w / 2, base);
            cairo_line_to(cr, x + w * 0.05, base);
            cairo_close_path(cr);
            set_colour(cr, shade);
            cairo_fill(cr);
            if (snow) {
                cairo_move_to(cr, x, base - ph);
                cairo_line_to(cr, x + w * 0.15, base - ph * 0.7);
                cairo_line_to(cr, x, base - ph * 0.76);
                cairo_line_to(cr, x - w * 0.14, base - ph * 0.68);
                cairo_close_path(cr);
                set_colour(cr, hex(0xfafcff));
                cairo_fill(cr);
            }
        }
    };
    // Far snowy range, mist, nearer range, mist, ridge, mist. Each band softens the layer behind
    // it.
    peaks(100, 70, 70, hex(0xb8c4d0), hex(0x8c9aac), true);
    v_mist(cr, 96, 16, hex(0xf4f6f4), 0.9);
    peaks(135, 60, 71, hex(0x8a9a98), hex(0x5e6e72), false);
    v_mist(cr, 130, 14, hex(0xf4f6f4), 0.85);
    v_ridge(cr, 165, 14, 72, hex(0x6e7a5a), hex(0x3e4a34));
    v_mist(cr, 160, 8, hex(0xf4f6f4), 0.35);
    // a cairn on the near slope
    Dice dice(73, kMapSalt);
    // A cairn of six blocks from y 185 upward, each 4 px narrower and 0.6 px shorter than the one
    // below, overlapping by 1 px. Widths go 30 down to 10.
    double y = 185;
    for (int i = 0; i < 6; ++i) {
        const double w = 30 - i * 4, h = 9 - i * 0.6;
        v_stone_block(cr, 180 - w / 2 + dice(-2, 2), y - h, w, h, hex(0xd4d2c8), hex(0x5e5e58));
        y -= h - 1;
    }
    v_grass(cr, 188, hex(0x3a4430), hex(0x9aa07a), 74);
    v_mist(cr, 204, 10, hex(0xf4f6f4), 0.25);
    v_finish(cr, hex(0xffffff));
}

// 10 Lantern Marsh: still pools and reeds at dusk, little lights drifting.
void scene_marsh(cairo_t* cr) {
    v_sky(cr, hex(0x1f3a4a), hex(0xa8b89a), 110, {60, 104}, hex(0xe8e0b0), 120);
    v_ridge(cr, 100, 5, 80, hex(0x3f5a52), hex(0x2e4a42));
    v_water(cr, 106, 210, hex(0x1e3a40), hex(0x8ea69a), hex(0xe8f0d0), 81);
    Dice dice(82, kMapSalt);
    // Five flat islands, ellipses w wide and 0.12·w tall.
    for (int i = 0; i < 5; ++i) {
        const double x = dice(0, kVW), yy = dice(120, 200), w = dice(30, 70);
        cairo_save(cr);
        cairo_translate(cr, x, yy);
        cairo_scale(cr, w, w * 0.12);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        set_colour(cr, hex(0x2f4a30));
        cairo_fill(cr);
    }
    // a bare tree
    cairo_move_to(cr, 190, 140);
    cairo_curve_to(cr, 192, 110, 186, 90, 196, 60);
    cairo_move_to(cr, 192, 100);
    cairo_curve_to(cr, 205, 90, 215, 80, 230, 78);
    cairo_move_to(cr, 190, 86);
    cairo_curve_to(cr, 180, 76, 172, 70, 164, 62);
    set_colour(cr, hex(0x1e2a24));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // wisps and their reflections
    for (int i = 0; i < 9; ++i) {
        const double x = dice(20, 230), yy = dice(70, 150), r = dice(2, 3.5);
        blob(cr, x, yy, r * 5, r * 5, hex(0xffd870), 0.7);
        circle(cr, x, yy, r);
        set_colour(cr, hex(0xfff6d0));
        cairo_fill(cr);
        if (yy < 140) blob(cr, x, 2 * 150 - yy, r * 2, r * 5, hex(0xffd870), 0.3);
    }
    // 22 reed clumps of seven blades each. Every fourth clump gets a cattail head near its top.
    for (int i = 0; i < 22; ++i) {
        const double x = dice(-5, kVW + 5), yy = dice(150, 215);
        for (int k = -3; k <= 3; ++k) {
            cairo_move_to(cr, x + k * 2, yy);
            cairo_curve_to(cr, x + k * 2.5, yy - 15, x + k * 4, yy - 25, x + k * 5, yy - 35 + std::abs(k) * 4);
        }
        set_colour(cr, mix(hex(0x1a2a1a), hex(0x6a8a4a), dice(0, 0.6)));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        if (i % 4 == 0) {
            cairo_save(cr);
            cairo_translate(cr, x + 4, yy - 30);
            cairo_scale(cr, 2, 5);
            circle(cr, 0, 0, 1);
            cairo_restore(cr);
            set_colour(cr, hex(0x5a3a22));
            cairo_fill(cr);
        }
    }
    vignette(cr, 0, 0, kVW, kVH, 0.45);
}

// 11 Tower of Runes: a tall tower on a rock at twilight, runes glowing round it.
void scene_tower(cairo_t* cr) {
    v_sky(cr, hex(0x1e1a48), hex(0xd88aa0), 150, {125, 150}, hex(0xf0c0ff), 140);
    Dice dice(90, kMapSalt);
    for (int i = 0; i < 40; ++i) {
        circle(cr, dice(0, kVW), dice(0, 90), dice(0.4, 1));
        set_colour(cr, white, dice(0.4, 0.9));
        cairo_fill(cr);
    }
    v_ridge(cr, 150, 10, 91, hex(0x4a3a6a), hex(0x2e2648));
    // the rock
    cairo_move_to(cr, 60, 212);
    cairo_curve_to(cr, 80, 180, 90, 165, 100, 160);
    cairo_line_to(cr, 150, 158);
    cairo_curve_to(cr, 165, 170, 180, 190, 200, 212);
    cairo_close_path(cr);
    const Pattern rock = linear(60, 0, 200, 0, {{0.0, hex(0x8a7a9a)}, {0.5, hex(0x4a4060)}, {1.0, hex(0x24203a)}});
    cairo_set_source(cr, rock.get());
    cairo_fill(cr);
    // the tower
    const double x0 = 106, x1 = 144, top = 40;
    cairo_move_to(cr, x0 - 2, 162);
    cairo_line_to(cr, x0 + 3, top);
    cairo_line_to(cr, x1 - 3, top);
    cairo_line_to(cr, x1 + 2, 162);
    cairo_close_path(cr);
    const Pattern wall = linear(x0, 0, x1, 0, {{0.0, hex(0xe8c8d0)}, {0.45, hex(0x8a7890)}, {1.0, hex(0x3a3050)}});
    cairo_set_source(cr, wall.get());
    cairo_fill(cr);
    for (double y = 150; y > top; y -= 10) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    set_colour(cr, hex(0x2a2238), 0.35);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // Four merlons 11 px apart along the top.
    for (int i = 0; i < 4; ++i) cairo_rectangle(cr, x0 - 2 + i * 11, top - 8, 7, 9);
    set_colour(cr, hex(0x9a88a8));
    cairo_fill(cr);
    // The roof rises from just outside the merlons to its apex at (125, 2).
    cairo_move_to(cr, x0 - 4, top - 8);
    cairo_line_to(cr, 125, 2);
    cairo_line_to(cr, x1 + 4, top - 8);
    cairo_close_path(cr);
    const Pattern roof = linear(x0, 0, x1, 0, {{0.0, hex(0x5a6ab0)}, {1.0, hex(0x1e2450)}});
    cairo_set_source(cr, roof.get());
    cairo_fill(cr);
    for (const double y : {70.0, 105.0, 138.0}) {
        blob(cr, 125, y, 12, 12, gold_light, 0.7);
        rounded_rect(cr, 121, y - 6, 8, 12, 4);
        set_colour(cr, hex(0xffe8a0));
        cairo_fill(cr);
    }
    const std::array<Rune, 5> runes{Rune::Algiz, Rune::Ingwaz, Rune::Othala, Rune::Dagaz, Rune::Sowilo};
    // Five runes on an 82 × 36 ellipse around (125, 96), at angles -0.3 to 3.3 rad in 0.9 steps.
    // They sweep from the right, round the front and below, to the left.
    for (int i = 0; i < 5; ++i) {
        const double a = -0.3 + i * 0.9;
        v_glow_rune(cr, 125 + std::cos(a) * 82, 96 + std::sin(a) * 36, 10, runes[static_cast<std::size_t>(i)]);
    }
    v_grass(cr, 195, hex(0x1e1a2e), hex(0x5a4a6a), 92);
    v_finish(cr, hex(0xf0c0ff));
}

// 12 The Heartwood: the great tree of the quest's end, golden and glowing.
void scene_heart(cairo_t* cr) {
    v_sky(cr, hex(0x2f5a48), hex(0xe8e0a0), 140, {125, 70}, hex(0xfff0a0), 170);
    Dice dice(100, kMapSalt);
    // Eight background trees standing on y 150, before the ridge and trunk.
    for (int i = 0; i < 8; ++i) v_tree(cr, dice(0, kVW), 150, dice(50, 80), hex(0x3a6a44), hex(0x8ab870), 101 + i);
    v_ridge(cr, 160, 4, 102, hex(0x5a8a3a), hex(0x2a4a22));
    // the trunk with spreading roots
    cairo_move_to(cr, 70, 185);
    cairo_curve_to(cr, 100, 178, 110, 160, 112, 110);
    cairo_curve_to(cr, 100, 90, 80, 80, 60, 78);
    cairo_line_to(cr, 64, 72);
    cairo_curve_to(cr, 90, 74, 110, 84, 120, 96);
    cairo_curve_to(cr, 130, 84, 160, 70, 188, 70);
    cairo_line_to(cr, 190, 76);
    cairo_curve_to(cr, 160, 82, 140, 96, 138, 110);
    cairo_curve_to(cr, 140, 160, 150, 178, 182, 185);
    cairo_close_path(cr);
    const Pattern bark = linear(100, 0, 150, 0, {{0.0, hex(0xb8905a)}, {0.5, hex(0x6a4a2a)}, {1.0, hex(0x3a2614)}});
    cairo_set_source(cr, bark.get());
    cairo_fill(cr);
    // a great golden crown of leaves
    for (int i = 0; i < 90; ++i) {
        const double a = dice(0, 2 * kPi), r = std::sqrt(dice(0, 1));
        const double bx = 125 + std::cos(a) * r * 100, by = 58 + std::sin(a) * r * 44, br = dice(8, 16);
        const Pattern b = radial(bx - br * 0.4, by - br * 0.5, br * 0.1, br * 1.3,
                                 {{0.0, hex(0xfff0a0)}, {0.5, hex(0xd8b040)}, {1.0, hex(0x6a7a2a)}});
        cairo_set_source(cr, b.get());
        circle(cr, bx, by, br);
        cairo_fill(cr);
    }
    blob(cr, 125, 140, 40, 24, gold_light, 0.6);
    // The rune glows at the trunk's foot, over a gold pool.
    v_glow_rune(cr, 125, 138, 14, Rune::Sowilo);
    v_rays(cr, {125, 40}, hex(0xfff0b0), 0.2, 1.2, 1.95, 5);
    v_grass(cr, 186, hex(0x2a4a22), hex(0xb0c860), 103);
    v_motes(cr, 10, 20, 240, 190, 22, hex(0xfff0a0), 104);
    v_finish(cr, hex(0xfff0b0));
}

}  // namespace

// Renders one scene on an opaque RGB canvas. stage is clamped to 1–12, so 0 or negatives give the
// gate and anything above 12 gives the Heartwood.
Canvas stage_picture(const Context&, int stage) {
    Canvas canvas(kVW, kVH, PngKind::Rgb);
    cairo_t* cr = canvas.cr();
    // Round caps for all scene strokes, as on the map.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (std::clamp(stage, 1, 12)) {
        case 1: scene_gate(cr); break;
        case 2: scene_fern(cr); break;
        case 3: scene_ford(cr); break;
        case 4: scene_mill(cr); break;
        case 5: scene_stones(cr); break;
        case 6: scene_amber(cr); break;
        case 7: scene_owl(cr); break;
        case 8: scene_ruins(cr); break;
        case 9: scene_fells(cr); break;
        case 10: scene_marsh(cr); break;
        case 11: scene_tower(cr); break;
        default: scene_heart(cr); break;
    }
    return canvas;
}

// The carved frame over the stage picture: its window is exactly the picture, 250 x 210 at (40, 26).
Canvas stage_frame(const Context&) {
    // The window equals the vignette's kVW × kVH, placed at (40, 26).
    constexpr double kWinX = 40, kWinY = 26, kWinW = 250, kWinH = 210;
    Canvas canvas(330, 265);
    cairo_t* cr = canvas.cr();
    const Shape outer = [](cairo_t* c) { rounded_rect(c, 5, 3, 320, 254, 16); };
    const Shape window = [=](cairo_t* c) { cairo_rectangle(c, kWinX, kWinY, kWinW, kWinH); };
    // The outer rounded rectangle plus the window as a second sub-path, under even-odd, so fills
    // cover only the wood between them. The fill rule lives in the context, not the path, so it
    // stays set after this Shape runs.
    const Shape ring = [&](cairo_t* c) {
        outer(c);
        cairo_new_sub_path(c);
        window(c);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    };
    // Shadow on the map below and right; the window is cut out again afterwards.
    soft_shadow(cr, outer, 2, 5, 5, kInkDeep, 0.6);
    // Wood fills the ring only, thanks to the even-odd rule.
    wood(cr, ring, 5, 3, 320, 254, kWalnut, false, 811);
    raised_bevel(cr, ring, 2.5);
    // A sunken moulding round the window, then a gold fillet at its lip.
    const Shape moulding = [=](cairo_t* c) {
        rounded_rect(c, kWinX - 12, kWinY - 11, kWinW + 24, kWinH + 22, 6);
        cairo_new_sub_path(c);
        window(c);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    };
    // The save and restore bracket the groove fill, so the fill rule and source set here do not
    // outlast it.
    cairo_save(cr);
    moulding(cr);
    const Pattern groove = linear(0, kWinY - 11, 0, kWinY + kWinH + 11,
                                  {{0.0, hex(0x3a2414)}, {0.5, hex(0x5a3a20)}, {1.0, hex(0x8a6238)}});
    cairo_set_source(cr, groove.get());
    cairo_fill(cr);
    cairo_restore(cr);
    // The sunken bevel is applied to the same ring as the groove.
    sunken_bevel(cr, moulding, 2);
    // Gold at the moulding's lip, a rim hugging the window, and a line along the frame's outer
    // edge.
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, kWinX - 12.5, kWinY - 11.5, kWinW + 25, kWinH + 23, 6.5); }, kWinX - 13,
              kWinY - 12, kWinW + 26, kWinH + 24, 1.6);
    gold_line(cr, [=](cairo_t* c) { cairo_rectangle(c, kWinX - 1.6, kWinY - 1.6, kWinW + 3.2, kWinH + 3.2); }, kWinX - 2,
              kWinY - 2, kWinW + 4, kWinH + 4, 3.2);
    gold_line(cr, [](cairo_t* c) { rounded_rect(c, 8.5, 6.5, 313, 247, 13); }, 5, 3, 320, 254, 1.8);
    // Brass corner leaves with nails, and a small crest with a rune stone on the top rail.
    for (const std::array<double, 4>& corner :
         {std::array<double, 4>{17, 14, 1, 1}, {313, 14, -1, 1}, {17, 246, 1, -1}, {313, 246, -1, -1}}) {
        // Plain copies: the shape's lambda captures them.
        const double cx = corner[0], cy = corner[1], sx = corner[2], sy = corner[3];
        // Corner plate built in a local frame mirrored by sx and sy, so one outline serves all
        // four corners.
        const Shape plate = [=](cairo_t* c) {
            cairo_move_to(c, cx - sx * 4, cy - sy * 4);
            cairo_line_to(c, cx + sx * 22, cy - sy * 4);
            cairo_curve_to(c, cx + sx * 16, cy + sy * 3, cx + sx * 6, cy + sy * 6, cx + sx * 4, cy + sy * 14);
            cairo_curve_to(c, cx + sx * 2, cy + sy * 18, cx - sx * 2, cy + sy * 20, cx - sx * 4, cy + sy * 22);
            cairo_close_path(c);
        };
        // The gold box is 28 × 28, set from the plate's min corner, which depends on the signs of
        // sx and sy.
        gold_fill(cr, plate, std::min(cx, cx + sx * 22) - 4, std::min(cy, cy + sy * 22) - 4, 28, 28, 1.5);
        stud(cr, cx + sx * 3, cy + sy * 3, 2.6);
    }
    // A single-value loop: one stud pair at the window's mid-height, y 131, on both side rails.
    for (const double y : {kWinY + kWinH * 0.5}) {
        stud(cr, 22, y, 3);
        stud(cr, 308, y, 3);
    }
    // The crest spans x 135–195 along the top rail, centred on x 165, where the orb sits.
    const Shape crest = [](cairo_t* c) {
        cairo_move_to(c, 135, 4);
        cairo_curve_to(c, 150, 1, 180, 1, 195, 4);
        cairo_curve_to(c, 190, 14, 176, 20, 165, 22);
        cairo_curve_to(c, 154, 20, 140, 14, 135, 4);
        cairo_close_path(c);
    };
    gold_fill(cr, crest, 135, 1, 60, 22, 2);
    // A green glass orb in the crest's centre.
    glass_orb(cr, 165, 11, 5.5, {hex(0xb8ffd8), hex(0x2f9a6a), hex(0x104a30), hex(0x7affc0), 1.0}, 9, 0.35);
    // Two leaf pairs mirrored by s on either side of the crest.
    for (const double s : {-1.0, 1.0}) {
        leaf(cr, 165 + s * 34, 8, 14, 5, s > 0 ? 0.1 : kPi - 0.1, gold, gold_dark, 0.95);
        leaf(cr, 165 + s * 26, 13, 10, 4, s > 0 ? 0.6 : kPi - 0.6, gold_light, gold_dark, 0.9);
    }
    // Clear the window exactly.
    cairo_save(cr);
    // CLEAR erases everything inside the window — shadow, bevel spill, any gold — to full
    // transparency, so the stage picture shows through. Restore returns the operator to the
    // default.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    window(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    return canvas;
}

// Map buttons: two cells side by side, resting and lit, for a blend button. The icon sits at
// the left end; the caption (a GUI text) is centred on x 107 of a cell.
Canvas map_button(const Context&, bool play) {
    // Two cells of 180 × 60 side by side: cell 0 at rest, cell 1 lit.
    constexpr int kCellW = 180, kCellH = 60;
    Canvas canvas(kCellW * 2, kCellH);
    cairo_t* cr = canvas.cr();
    for (int cell = 0; cell < 2; ++cell) {
        const bool lit = cell == 1;
        cairo_save(cr);
        // Each cell is drawn in its own translated frame, undone by the restore at the end of the
        // loop.
        cairo_translate(cr, cell * kCellW, 0);
        // Both Shapes use only constants, so they capture nothing and draw the same for each cell.
        const Shape board = [](cairo_t* c) { rounded_rect(c, 6, 5, kCellW - 12, kCellH - 13, 16); };
        const Shape sheet = [](cairo_t* c) { rounded_rect(c, 46, 12, kCellW - 60, kCellH - 27, 9); };
        // The lit cell gets a gold glow behind the board instead of a drop shadow.
        if (lit) {
            cairo_save(cr);
            rounded_rect(cr, 2, 1, kCellW - 4, kCellH - 4, 20);
            const Pattern glow = radial(kCellW / 2.0, kCellH / 2.0, 20, kCellW / 2.0,
                                        {{0.0, gold_light, 0.7}, {1.0, gold_light, 0.0}});
            cairo_set_source(cr, glow.get());
            cairo_fill(cr);
            cairo_restore(cr);
        } else {
            soft_shadow(cr, board, 0, 3, 3, black, 0.65);
        }
        // Wood and parchment seeds depend only on play, not lit, so both cells share the same
        // grain and differ only in light.
        wood(cr, board, 6, 5, kCellW - 12, kCellH - 13, kWalnut, false, play ? 821 : 822);
        raised_bevel(cr, board, 2);
        gold_line(cr, [](cairo_t* c) { rounded_rect(c, 7.5, 6.5, kCellW - 15, kCellH - 16, 15); }, 6, 5, kCellW - 12,
                  kCellH - 13, lit ? 2.6 : 2);
        soft_shadow(cr, sheet, 0, 1, 1, black, 0.7);
        parchment_fill(cr, sheet, 46, 12, kCellW - 60, kCellH - 27, play ? 823 : 824, 0.04);
        // The lit cell's sheet is brightened with a cream layer.
        if (lit) {
            sheet(cr);
            set_colour(cr, cream, 0.45);
            cairo_fill(cr);
        }
        gold_line(cr, [](cairo_t* c) { rounded_rect(c, 45.4, 11.4, kCellW - 58.8, kCellH - 25.8, 9.5); }, 46, 12,
                  kCellW - 60, kCellH - 27, 1);
        // The icon's roundel: green glass for play, dusk blue for the way back.
        const Glass glass = play ? Glass{hex(0xc8ffd0), hex(0x2f8a52), hex(0x0f3a20), hex(0x8affb0), lit ? 1.3 : 1.0}
                                 : Glass{hex(0xd0e4ff), hex(0x35608e), hex(0x132640), hex(0x9ac8ff), lit ? 1.3 : 1.0};
        const double ix = 30, iy = 27;
        // A gold bezel of radius 19 under a 15.5 glass orb, leaving a 3.5 px gold ring. It sits at
        // (30, 27), left of the sheet's start at x 46.
        circle(cr, ix, iy, 19);
        const Pattern bezel = gold_pattern(ix - 19, iy - 19, ix + 19, iy + 19);
        cairo_set_source(cr, bezel.get());
        cairo_fill(cr);
        // Only the lit cell gets the orb's extra glow arguments.
        glass_orb(cr, ix, iy, 15.5, glass, lit ? 24 : 0, lit ? 0.5 : 0);
        // The icon is a play triangle pointing right, or a house outline for the way back. Both
        // are roughly 20 px across about the orb's centre.
        const Shape icon = play ? Shape([=](cairo_t* c) {
                                      cairo_move_to(c, ix - 5, iy - 9);
                                      cairo_line_to(c, ix + 9, iy);
                                      cairo_line_to(c, ix - 5, iy + 9);
                                      cairo_close_path(c);
                                  })
                                : Shape([=](cairo_t* c) {
                                      // a little house: home, the title
                                      cairo_move_to(c, ix, iy - 10);
                                      cairo_line_to(c, ix + 10, iy - 1);
                                      cairo_line_to(c, ix + 7, iy - 1);
                                      cairo_line_to(c, ix + 7, iy + 9);
                                      cairo_line_to(c, ix + 2, iy + 9);
                                      cairo_line_to(c, ix + 2, iy + 3);
                                      cairo_line_to(c, ix - 2, iy + 3);
                                      cairo_line_to(c, ix - 2, iy + 9);
                                      cairo_line_to(c, ix - 7, iy + 9);
                                      cairo_line_to(c, ix - 7, iy - 1);
                                      cairo_line_to(c, ix - 10, iy - 1);
                                      cairo_close_path(c);
                                  });
        // The gold box spans 22 px around the icon's centre.
        gold_fill(cr, icon, ix - 11, iy - 11, 22, 22, 1.5);
        cairo_restore(cr);
    }
    return canvas;
}

}  // namespace gfxgen
