// The pictures of the story's parts, intro and outro. Each part is a backdrop (an opaque
// JPEG bigger than the screen, so it keeps covering it while it glides) and cut-out layers
// over it that move by other amounts, for depth. Everything is painted in scene coordinates
// (story.h): the screen as it looks when the part ends. The screen shows y 100..668 between
// its black bars; texts are written in the bars, so the pictures need no calm patches.
#include "recipes.h"
#include "dice.h"
#include "story.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gfxgen {

using namespace palette;
using namespace story;

// Gives the quest's whole map picture. paint_map_sheet paints its surface cropped to map rows
// kMapCropY..kMapCropY + kMapCropH and scaled by kSheetScale onto the parchment.
Canvas quest_map(const Context&);

namespace {

// Backdrops reach 88 pixels past the screen's sides and 4 past its top and bottom.
constexpr Frame kBackdrop{1200, 760};

// The valley --------------------------------------------------------------------------------
// The land of the runes seen from a meadow above it: far mountains, hills of fields, the
// great wood at the right, the river winding down through the village to the meadow. It is
// shown three times: bright before the mist, grey under it, and bright again at the end.

enum class Mood { Bright, Grey, Restored };

// Holds every colour and strength the valley needs for one mood. valley_look fills it by position,
// so the order of these fields must match the order of the values in each of its brace lists.
struct Look {
    // The sky gradient's three stops, laid at 0, 0.55 and 1 of scene y 0..400 in Valley::sky.
    Rgb sky_top, sky_mid, sky_low;
    Rgb sun;
    // Scales the sun halo's alpha. Its core is 0.85 times this, so Grey's 0.25 gives 0.2125 and
    // Bright's 0.9 gives 0.765. Only Grey skips the sun's disc and glow, so there this value is
    // all the light the sun gives.
    double sun_strength;
    // Passed to clouds() as the body's top and base colours and the rim toward the light. The
    // fields and the slope also mix cloud_lit in as their sunlit tint.
    Rgb cloud_top, cloud_base, cloud_lit;
    Rgb peaks, peaks_haze;
    Rgb far_hills, haze;
    // Four field colours. Strips pick one with dice(0, 3.99) truncated to 0..3, and slope() and
    // meadow() reuse entries 0, 1 and 2 by index.
    Rgb fields[4];
    Rgb hedge;
    Rgb wood_dark, wood_light, wood_sheen;
    Rgb river, river_shine;
    // Shared by the cottages, the windmill, the church, the bridge's stone and the road's colour,
    // so changing one mood's walls recolours all of them.
    Rgb wall, wall_shade, roof, roof_light;
    Rgb meadow_top, meadow_bottom;
    // The colour of every rim() toward the sun in the valley, from the peaks down to the meadow.
    Rgb rim;
    // Passed to cottage() as its lit amount, but only for cottages whose draw falls under 0.6. The
    // rest get 0, so even in Grey some windows stay dark.
    double lit_windows;
    // Raises the haze of the mist bands. peaks() lays 0.5 + mist × 0.3, so Grey's 0.75 gives
    // 0.725, Bright's 0.15 gives 0.545 and Restored's 0 gives 0.5. air() adds its own thick bands
    // only when grey.
    double mist;
};

// The sun (or, under the mist, the dim moon behind the clouds).
constexpr Pt kValleyLight{846, 168};

// Builds Look by aggregate initialisation, so each brace list follows the struct's field order,
// with fields[] taking an inner list of four. Any Mood value other than Grey and Restored falls
// through default to the Bright look.
Look valley_look(Mood mood) {
    switch (mood) {
        case Mood::Grey:
            // Grey: a dim sun of 0.25 behind the clouds, windows lit at 0.55 and the thickest
            // mist, 0.75.
            return {hex(0x161c28), hex(0x2c3442), hex(0x4c5462), hex(0x9aa4b8), 0.25,
                    hex(0x5c6270), hex(0x2c313c), hex(0x8c94a4), hex(0x3c4452), hex(0x5a6270),
                    hex(0x34403e), hex(0x6a7482),
                    {hex(0x3e4a40), hex(0x4a5244), hex(0x545246), hex(0x3a443c)},
                    hex(0x222a26), hex(0x141c1a), hex(0x2c3832), hex(0x4a5a5a),
                    hex(0x3c4858), hex(0x8a96a8), hex(0x5c5e60), hex(0x3a3c40), hex(0x2e2a2c), hex(0x4a4448),
                    hex(0x34403a), hex(0x1e2824), hex(0x8a98b0), 0.55, 0.75};
        case Mood::Restored:
            // Restored: the sun at full strength 1.0, windows dark and no mist at all. Valley::sky
            // also adds the rainbow only for this mood.
            return {hex(0x3f78c0), hex(0x86b8e6), hex(0xfbe7b4), hex(0xfff3c8), 1.0,
                    hex(0xffffff), hex(0xc4cee2), hex(0xfff8dc), hex(0x7e9cc6), hex(0xcad8ea),
                    hex(0x72a46c), hex(0xc8dae0),
                    {hex(0x6aa83c), hex(0x94c04c), hex(0xdcc050), hex(0xb4b848)},
                    hex(0x3c6a2c), hex(0x245a30), hex(0x6ca648), hex(0xb4dc70),
                    hex(0x8cc8ea), hex(0xfffae0), hex(0xf6e8c8), hex(0xc0a480), hex(0xb04a2a), hex(0xe07a44),
                    hex(0x86bc4a), hex(0x4e8a30), hex(0xfff2c8), 0.0, 0.0};
        // Bright is also where any unknown mood lands, through default.
        case Mood::Bright:
        default:
            // Bright: sun strength 0.9, windows dark and a light mist of 0.15.
            return {hex(0x4a78b0), hex(0x8fb4d6), hex(0xf2dcaa), hex(0xfff0c0), 0.9,
                    hex(0xfdf6e8), hex(0xb8c2d4), hex(0xfff4d6), hex(0x8aa2c2), hex(0xccd6e2),
                    hex(0x7a9c74), hex(0xcbd6dc),
                    {hex(0x6f9a44), hex(0x8fb04e), hex(0xcab45a), hex(0xa6a24a)},
                    hex(0x40683a), hex(0x2a5834), hex(0x6c9a4a), hex(0xaed078),
                    hex(0x9cc4dc), hex(0xfff4d2), hex(0xf0e2c0), hex(0xb8a080), hex(0xa0502e), hex(0xcf7a48),
                    hex(0x7eac48), hex(0x4c7c30), hex(0xfff0c8), 0.0, 0.15};
    }
}

// The river's middle line, from the crest of the middle hills to below the screen.
const std::vector<Pt>& river_line() {
    // Built once, on the first call, and kept for the program's life, so the returned reference
    // stays valid. spline() is asked for points about 4 apart through eleven control points, from
    // the middle hills' crest at y 380 to y 780, below the backdrop's lowest row (scene y 764).
    static const std::vector<Pt> kLine = spline({{574, 380}, {566, 396}, {588, 420}, {572, 446}, {520, 470}, {470, 494},
                                                 {456, 530}, {500, 570}, {566, 612}, {612, 670}, {630, 780}},
                                                4);
    return kLine;
}

// Grows the half width of the water with depth below y 380. At y 380 or above it is 2.5. At y 580
// it is 2.5 + 0.5^1.5 × 96, about 36.4. At y 780 it is 98.5. The 1.5 power keeps the far water
// thin and lets it widen fast near the viewer.
double river_half(double y) { return 2.5 + std::pow(std::max(0.0, y - 380) / 400, 1.5) * 96; }

// Outlines the river as one closed ribbon. Each centreline point is pushed to both sides along the
// line's normal by a width from river_half, narrowed where the river runs across the view.
void river_path(cairo_t* m) {
    const std::vector<Pt>& c = river_line();
    std::vector<Pt> left, right;
    for (std::size_t i = 0; i < c.size(); ++i) {
        // Takes the tangent from the neighbours on either side. The first and last points use
        // themselves as one neighbour, so their tangent is one-sided.
        const Pt a = c[i == 0 ? 0 : i - 1];
        const Pt b = c[std::min(i + 1, c.size() - 1)];
        const double dx = b.x - a.x, dy = b.y - a.y;
        // The floor of 1e-6 keeps the division finite if both neighbours coincide, as they would
        // for a one-point line.
        const double len = std::max(1e-6, std::hypot(dx, dy));
        // Seen from above at a slant: the water is wide across and thin along the view.
        const double w = river_half(c[i].y) * (0.55 + 0.45 * std::abs(dy) / len);
        // Offsets by the unit normal (−dy, dx)/len times w, with the y part squeezed to 0.6. A
        // stretch heading straight down (dx 0) gets its full half width sideways. A level stretch
        // gets w at 0.55 of the half width, all of it vertical, then times 0.6: only 0.33 of the
        // half width.
        left.push_back({c[i].x - dy / len * w, c[i].y + dx / len * w * 0.6});
        // The mirror of the left edge: the same offset with the opposite sign.
        right.push_back({c[i].x + dy / len * w, c[i].y - dx / len * w * 0.6});
    }
    // Needs a non-empty line. The loop's first line_to repeats left[0] after the move_to, which
    // adds nothing to the shape.
    cairo_move_to(m, left[0].x, left[0].y);
    for (const Pt& p : left) cairo_line_to(m, p.x, p.y);
    // The right edge is walked backwards, so the two edges join into one loop instead of crossing.
    for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(m, it->x, it->y);
    cairo_close_path(m);
}

// The middle hills' crest: a rolling line at 384, lifted by a bell-shaped bump 30 high centred at
// x 130. At x 250, one width away, the lift is still about 11. The windmill stands on the top of
// this knoll.
double mid_hill_y(double x) { return rolling(x, 384, 16, 5) - 30 * std::exp(-std::pow((x - 130) / 120, 2)); }
// The village slope's brow tilts down toward the right by 0.04 per pixel. At x −100 it is 16
// higher than at x 300, and at x 1100 it is 32 lower.
double village_slope_y(double x) { return rolling(x, 470, 10, 7) + (x - 300) * 0.04; }
// The meadow's edge sags into a parabola with its top at x 560. There it is 24 above the rolling
// line, and at x 40 or 1080 it is 16 below it.
double meadow_y(double x) { return rolling(x, 600, 12, 9) + std::pow((x - 560) / 520, 2) * 40 - 24; }
// The great wood's upper edge: it climbs the rising ground toward the right.
double wood_top(double x) { return 374 - std::max(0.0, x - 640) * 0.2 + 8 * std::sin(x / 37); }

// The village on the left bank: back row first.
constexpr Cottage kVillage[] = {
    {188, 458, 34, 18, 20, false}, {236, 452, 30, 16, 18, true}, {300, 458, 36, 18, 20, false},
    {352, 464, 30, 16, 18, true},  {402, 470, 32, 16, 18, false},
    {160, 492, 40, 22, 24, true},  {222, 498, 44, 22, 26, false}, {286, 494, 38, 20, 22, true},
    {342, 506, 42, 22, 24, false}, {118, 520, 44, 24, 26, false},
};
// The church's tower beside the back row.
constexpr double kChurchX = 262;
// On the same level as the lowest of the back-row cottages, whose grounds run 452..470, so the
// church sits among them.
constexpr double kChurchGround = 470;

// Crowns painted as one mask, coloured by a gradient, then lit leaf by leaf toward the light.
void woodland(cairo_t* cr, const Frame& f, const std::vector<Crown>& crowns, const std::function<void(cairo_t*)>& extra,
              const Pattern& body, Rgb sheen, double sheen_alpha, Pt light, Rgb rim_colour, double rim_alpha) {
    // Draws the extra shapes (trunks or a ground band) first and then the crowns into one mask.
    // The body colour, the sheen and the rim then treat them as one silhouette, with no seams
    // where crowns overlap.
    const Canvas mask = shape(f, [&](cairo_t* m) {
        // An empty std::function is allowed. slope() and paint_heartwood pass nullptr when there
        // is nothing under the crowns.
        if (extra) extra(m);
        for (const Crown& c : crowns) crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
    });
    put(cr, mask, body);
    // Painting the sheen inside the mask clips any lit leaf that would reach past the crowns' own
    // edge.
    inside(cr, f, mask, [&] {
        for (const Crown& c : crowns) crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, light, sheen, sheen_alpha, c.seed);
    });
    // The rim is laid last, over the sheen, so the edge toward the light stays the brightest part.
    rim(cr, f, mask, light, 2, rim_colour, rim_alpha);
}

// Paints the valley in one of its moods, back to front.
struct Valley {
    // Only finish() uses the canvas. As a reference member it must outlive the Valley, which
    // paint_valley guarantees by building the Valley as a local.
    const Canvas& canvas;
    cairo_t* cr;
    Frame f;
    // A copy of valley_look(mood), made once in paint_valley and read by every step.
    Look look;
    Mood mood;
    // Always mood == Mood::Grey, set in paint_valley. The steps test it instead of comparing mood
    // each time.
    bool grey;
    // The light every rim, sheen and halo faces. It is always kValleyLight, even under the mist,
    // where it stands for the hidden moon.
    Pt sun;

    void sky() const;
    void peaks() const;
    void far_hills() const;
    void fields() const;
    void knoll() const;
    void great_wood() const;
    void slope() const;
    void river() const;
    void village() const;
    void meadow() const;
    void air() const;
    // Calls the steps below in a fixed back-to-front order, because each one paints over what came
    // before.
    void paint() const;
};

// Paints the sky and its lights in scene coordinates first, then the clouds over them.
void Valley::sky() const {
    // The sky: the sun (or under the mist the moon, hidden), clouds, a rainbow when it is over.
    {
        // The OnScene block is closed before clouds(), which is given the Frame itself.
        OnScene s(cr, f);
        // The gradient runs over scene y 0..400, so the sky's lowest colour sits behind the peaks
        // and hills painted next.
        const Pattern sky = linear(0, 0, 0, 400, {{0.0, look.sky_top}, {0.55, look.sky_mid}, {1.0, look.sky_low}});
        cairo_set_source(cr, sky.get());
        cairo_paint(cr);
        // Only under the mist. The stars go over x −90..1120 above y 220, before the moon's halo
        // and the heavy clouds that dim them.
        if (grey) stars(cr, -90, 1120, 220, 90, 0.25, 11);
        // Runs from radius 10 to 520. Its stops carry alpha 0.85 and 0.4 times sun_strength,
        // fading to nothing at the rim.
        const Pattern halo = radial(sun.x, sun.y, 10, 520, {{0.0, look.sun, 0.85 * look.sun_strength}, {0.15, look.sun, 0.4 * look.sun_strength}, {1.0, look.sun, 0.0}});
        cairo_set_source(cr, halo.get());
        cairo_paint(cr);
        // The bright disc and its glow are skipped when grey, leaving only the weak halo for the
        // hidden moon.
        if (!grey) {
            glow(cr, sun.x, sun.y, 90, hex(0xffffff), look.sun, 0.7);
            cairo_arc(cr, sun.x, sun.y, 24, 0, 2 * kPi);
            set_colour(cr, hex(0xfffdf2));
            cairo_fill(cr);
        }
        if (mood == Mood::Restored) {
            // A rainbow over the far hills at the left, faint, as after rain.
            const Rgb bands[] = {hex(0xe05a4a), hex(0xf0a040), hex(0xf4e060), hex(0x70c060), hex(0x5090e0), hex(0x8a60c0)};
            // The save and restore bound the clip, so only the rainbow is cut and the clouds after
            // it are not.
            cairo_save(cr);
            // Clips to y < 330, so only the upper part of each arc shows above the far hills.
            cairo_rectangle(cr, -100, 0, 1300, 330);
            cairo_clip(cr);
            // Six bands, each 9 narrower than the one before. With the line width also 9,
            // neighbouring bands touch.
            for (int i = 0; i < 6; ++i) {
                // Clears the path so cairo_arc does not join the new arc to the previous point
                // with a straight line.
                cairo_new_path(cr);
                // The centre (240, 520) with radius 360 puts the top of the outer band at y 160.
                // The angles from 1.02π to 1.7π sweep from the left up over the top, since cairo's
                // angles turn toward +y.
                cairo_arc(cr, 240, 520, 360 - i * 9, kPi * 1.02, kPi * 1.7);
                set_colour(cr, bands[i], 0.2);
                cairo_set_line_width(cr, 9);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
    }
    // Each Cloud is {cx, cy, width, height, seed}. The seeds differ, so no two banks share their
    // puffs.
    const std::vector<Cloud> banks = {{120, 126, 360, 70, 1}, {520, 196, 300, 46, 2}, {1000, 96, 300, 60, 3},
                                      {760, 256, 260, 30, 4}, {-40, 256, 260, 36, 5}, {360, 60, 200, 34, 8}};
    // Laid in every mood. Grey uses a slightly higher alpha, and the heavy ceiling below is added
    // over it.
    clouds(cr, f, banks, look.cloud_top, look.cloud_base, look.cloud_lit, sun, grey ? 0.95 : 0.92);
    if (grey) {
        // A heavy ceiling of cloud over everything.
        const std::vector<Cloud> ceiling = {{300, 46, 700, 90, 6}, {900, 36, 600, 80, 7}};
        clouds(cr, f, ceiling, hex(0x4a505c), hex(0x2a2f38), hex(0x6a7282), sun, 0.9);
    }
}

// Cuts the mountain mask from a zig-zag ridge line. It paints the mask with a haze gradient, then
// shades, gullies and snow only on the summits, then adds a rim and mist at their feet.
void Valley::peaks() const {
    // Far mountains: peaks with snow, their shaded flanks away from the sun, hazy at their feet.
    const std::vector<Pt> range = {{-100, 320}, {-20, 270}, {60, 300}, {150, 232}, {250, 290}, {330, 262},
                                   {420, 300}, {520, 250}, {600, 286}, {690, 222}, {780, 276}, {880, 240},
                                   {980, 286}, {1060, 250}, {1130, 290}};
    // Closes the ridge down to y 420, below where the far hills start, so no gap shows under the
    // peaks.
    const Canvas peaks = shape(f, [&](cairo_t* m) {
        cairo_move_to(m, -100, 420);
        for (const Pt& p : range) cairo_line_to(m, p.x, p.y);
        cairo_line_to(m, 1130, 420);
        cairo_close_path(m);
        cairo_fill(m);
    });
    // The gradient runs from full peak colour at y 220 to the haze colour at 360, so the lower
    // slopes fade into the air.
    put(cr, peaks, at(f, linear(0, 220, 0, 360, {{0.0, look.peaks}, {1.0, look.peaks_haze}})));
    inside(cr, f, peaks, [&] {
        // Each peak's left flank in shade, with gullies.
        for (std::size_t i = 1; i + 1 < range.size(); ++i) {
            const Pt p = range[i];
            // Keeps only summits, points higher on screen (smaller y) than both neighbours. For
            // example {150, 232} between 300 and 290 is kept, while {60, 300} between 270 and 232
            // is skipped.
            if (p.y > range[i - 1].y || p.y > range[i + 1].y) continue;
            cairo_move_to(cr, p.x, p.y);
            // The shade runs from the summit to a point 40 below the previous ridge point and down
            // to y 360. This darkens the flank facing left, away from the sun.
            cairo_line_to(cr, range[i - 1].x + 10, range[i - 1].y + 40);
            cairo_line_to(cr, p.x - 10, 360);
            cairo_line_to(cr, p.x + 6, 360);
            cairo_close_path(cr);
            set_colour(cr, mix(look.peaks, hex(0x304060), 0.5), 0.4);
            cairo_fill(cr);
            // Seeded from the summit's own x, so each peak's gullies stay the same when other
            // peaks are added or moved.
            Dice dice(seedAt(p.x + 500), kSalt);
            // Four gullies per summit, each curving down about 100 from a start 14..30 below the
            // top, with a line width of 1.5..3.5.
            for (int g = 0; g < 4; ++g) {
                const double gx = p.x + dice(-30, 30);
                cairo_move_to(cr, gx, p.y + dice(14, 30));
                cairo_curve_to(cr, gx + dice(-8, 8), p.y + 50, gx + dice(-14, 14), p.y + 70, gx + dice(-20, 20), p.y + 100);
                set_colour(cr, mix(look.peaks, black, 0.3), 0.18);
                cairo_set_line_width(cr, dice(1.5, 3.5));
                cairo_stroke(cr);
            }
            // Snow on the summit.
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, p.x + 32, p.y + 24);
            cairo_line_to(cr, p.x + 16, p.y + 20);
            cairo_line_to(cr, p.x + 6, p.y + 30);
            cairo_line_to(cr, p.x - 8, p.y + 18);
            cairo_line_to(cr, p.x - 18, p.y + 26);
            cairo_line_to(cr, p.x - 30, p.y + 24);
            cairo_close_path(cr);
            // The snow turns grey under the mist, so it does not shine in the dim light.
            set_colour(cr, grey ? hex(0x8a92a0) : hex(0xf8faff), 0.85);
            cairo_fill(cr);
        }
    });
    rim(cr, f, peaks, sun, 2, look.rim, 0.55);
    // Haze along the peaks' feet at y 322. Its alpha rises with the Look's mist amount.
    mist(cr, f, -100, 1130, 322, 26, look.haze, 0.5 + look.mist * 0.3, 21);
}

// A rolling ridge with small round trees along its crest, coloured, rimmed and then hazed at its
// foot.
void Valley::far_hills() const {
    // Far hills with rows of small trees.
    const Canvas far = shape(f, [](cairo_t* m) {
        // The same rolling line, with the same seed 3, as the tree loop below, so the trees sit
        // exactly on the crest.
        ground_path(m, [](double x) { return rolling(x, 338, 12, 3); }, -100, 1130, 500);
        cairo_fill(m);
        Dice dice(31, kSalt);
        // Steps of 8..22 along the crest. About 35% of the spots are left empty, so the trees
        // stand in uneven rows.
        for (double x = -96; x < 1126; x += dice(8, 22)) {
            if (dice(0, 1) < 0.35) continue;
            // Each tree is a disc of radius 4..8, centred 3 above the crest, so about half of it
            // rises over the ridge.
            cairo_arc(m, x, rolling(x, 338, 12, 3) - 3, dice(4, 8), 0, 2 * kPi);
            cairo_fill(m);
        }
    });
    // The top of the hills is mixed 35% toward the haze, so the ridge reads as farther than its
    // foot.
    put(cr, far, at(f, linear(0, 320, 0, 420, {{0.0, mix(look.far_hills, look.haze, 0.35)}, {1.0, look.far_hills}})));
    rim(cr, f, far, sun, 2, look.rim, 0.35);
    mist(cr, f, -100, 1130, 362, 16, look.haze, 0.3 + look.mist * 0.3, 28);
}

// Fills the middle hills' mask with strips of fields that follow the hill's curve. The strips are
// bounded by offset copies of the crest, with a hedge along each strip's lower edge, then cloud
// shade and a rim.
void Valley::fields() const {
    // The middle hills: fields in strips that follow the slope, hedgerows between them, a
    // windmill on the knoll.
    const Canvas hills = shape(f, [](cairo_t* m) {
        ground_path(m, mid_hill_y, -100, 1140, 620);
        cairo_fill(m);
    });
    put(cr, hills, at(f, linear(0, 340, 0, 520, {{0.0, look.fields[0]}, {1.0, mix(look.fields[0], black, 0.2)}})));
    inside(cr, f, hills, [&] {
        // All the strips, furrows and hedges draw from this one Dice in order. Changing any
        // earlier draw shifts every later field's size, colour and lean.
        Dice dice(51, kSalt);
        // The lower edge of row k lies 4 + 16k + 1.6k² below the crest: 4, 21.6, 42.4, ... up to
        // 234.4 for k = 8. The rows widen from 17.6 to 40 toward the viewer, as fields seen in
        // perspective do.
        auto contour = [](double x, int k) { return mid_hill_y(x) + 4 + k * 16 + k * k * 1.6; };
        for (int k = 0; k < 8; ++k) {
            // x moves by each field's width at the loop's end. Fields are 50..140 wide until they
            // pass x 1140.
            for (double x = -100; x < 1140;) {
                const double w = dice(50, 140);
                const Rgb c = look.fields[static_cast<int>(dice(0, 3.99))];
                const double lean = dice(-12, 12);
                cairo_move_to(cr, x, contour(x, k));
                // The top edge follows contour k in steps of 6. The bottom edge comes back along
                // contour k + 1, shifted right in proportion to (u − x)/w. Only the field's right
                // side leans, by lean (−12..12).
                for (double u = x; u <= x + w; u += 6) cairo_line_to(cr, u, contour(u, k));
                cairo_line_to(cr, x + w + lean, contour(x + w, k + 1));
                for (double u = x + w; u >= x; u -= 6) cairo_line_to(cr, u + lean * (u - x) / w, contour(u, k + 1));
                cairo_close_path(cr);
                // Each field gets its own vertical gradient, 15% toward the lit cloud colour at
                // its top, so every strip reads as facing the sun.
                const Pattern field = linear(0, contour(x, k), 0, contour(x, k + 1), {{0.0, mix(c, look.cloud_lit, 0.15)}, {1.0, c}});
                cairo_set_source(cr, field.get());
                cairo_fill(cr);
                // Furrows.
                for (double u = x + 5; u < x + w - 3; u += 5) {
                    cairo_move_to(cr, u, contour(u, k) + 1);
                    cairo_line_to(cr, u + lean * 0.5, contour(u, k + 1) - 1);
                }
                set_colour(cr, mix(c, black, 0.3), 0.12);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                x += w;
            }
            // The hedgerow along the strip's lower edge.
            cairo_move_to(cr, -100, contour(-100, k + 1));
            for (double u = -100; u <= 1140; u += 6) cairo_line_to(cr, u, contour(u, k + 1) + std::sin(u * 0.3) * 0.8);
            set_colour(cr, look.hedge, 0.85);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
        }
        // The slope turns from the sun toward the left, and passing clouds cast shade.
        const Pattern shade = linear(0, 0, 900, 0, {{0.0, black, 0.2}, {1.0, black, 0.0}});
        cairo_set_source(cr, shade.get());
        cairo_paint(cr);
        // Two soft pools of shade stand for clouds passing over the hills.
        pool(cr, 250, 420, 160, 40, black, 0.16);
        pool(cr, 620, 460, 120, 30, black, 0.12);
    });
    rim(cr, f, hills, sun, 2, look.rim, 0.45);
}

// Scatters small hedgerow trees on the hills and then builds the windmill: tower, cap and sails,
// each with its own mask.
void Valley::knoll() const {
    // Hedgerow trees and the windmill on the knoll.
    {
        std::vector<Crown> copse;
        std::vector<Pt> trunks;
        Dice dice(61, kSalt);
        // 34 tries. Some are thrown away below, so fewer trees are drawn.
        for (int i = 0; i < 34; ++i) {
            const double x = dice(-90, 760);
            // Keeps a 40-wide gap on each side of x 130 for the windmill.
            if (std::abs(x - 130) < 40) continue;
            // Sets each tree on one of the field rows below the crest, in whole steps of 18, so
            // the trees line up like hedgerows.
            const double g = mid_hill_y(x) + 4 + std::floor(dice(1, 6)) * 18;
            // Skips spots that would fall on the village, lower than 452 with x between 100 and
            // 460.
            if (g > 452 && x > 100 && x < 460) continue;  // the village stands there
            const double r = dice(7, 12);
            // The crown's centre is 1.2 r above the ground, with rx r and ry 0.9 r, so the trunk
            // drawn from the ground up shows under it.
            copse.push_back({x, g - r * 1.2, r, r * 0.9, 4, seedAt(i + 300)});
            trunks.push_back({x, g});
        }
        {
            OnScene s(cr, f);
            // Shadows are offset 10 to the left of each trunk, away from the sun at the upper
            // right.
            for (const Pt& t : trunks) pool(cr, t.x - 10, t.y + 2, 14, 4, black, 0.3);
        }
        woodland(cr, f, copse,
                 [&](cairo_t* m) {
                     // Short trunks, 10 tall, are drawn into the same mask as the crowns, so they
                     // share the body colour and the rim.
                     for (const Pt& t : trunks) cairo_rectangle(m, t.x - 1.2, t.y - 10, 2.4, 10);
                     cairo_fill(m);
                 },
                 at(f, linear(0, 360, 0, 480, {{0.0, look.wood_light}, {1.0, look.wood_dark}})), look.wood_sheen, 0.7, sun,
                 look.rim, 0.5);
    }
    // The same x as the bump in mid_hill_y, which puts the mill on the knoll's top.
    const double mill_x = 130;
    // The foot is set 6 below the crest, so the base sinks into the hill instead of floating on
    // its curved top.
    const double mill_g = mid_hill_y(130) + 6;
    // The tower is a tapering trunk, 24 wide at its foot and 14 at its top, 46 tall, with a domed
    // cap rising about 13 more.
    const Canvas mill = shape(f, [&](cairo_t* m) {
        cairo_move_to(m, mill_x - 12, mill_g);
        cairo_line_to(m, mill_x - 7, mill_g - 46);
        cairo_line_to(m, mill_x + 7, mill_g - 46);
        cairo_line_to(m, mill_x + 12, mill_g);
        cairo_close_path(m);
        cairo_fill(m);
        cairo_move_to(m, mill_x - 10, mill_g - 45);
        cairo_curve_to(m, mill_x - 7, mill_g - 58, mill_x + 7, mill_g - 58, mill_x + 10, mill_g - 45);
        cairo_close_path(m);
        cairo_fill(m);
    });
    // Shaded across its width from a dark left side to the lit wall colour on the right, toward
    // the sun.
    put(cr, mill, at(f, linear(mill_x - 12, 0, mill_x + 12, 0, {{0.0, mix(look.wall_shade, black, 0.2)}, {1.0, look.wall}})));
    rim(cr, f, mill, sun, 1.5, look.rim, 0.6);
    const Canvas sails = shape(f, [&](cairo_t* m) {
        // Four sails a quarter turn apart, all turned by 0.3 so none lies flat. Each has a spar 38
        // long and a frame 29 by 7 with slats every 5.
        for (int k = 0; k < 4; ++k) {
            // The save and restore give each sail its own rotation about the hub. The line width
            // set inside is also undone each time.
            cairo_save(m);
            cairo_translate(m, mill_x, mill_g - 48);
            cairo_rotate(m, 0.3 + k * kPi / 2);
            cairo_rectangle(m, 2, -0.9, 38, 1.8);
            cairo_fill(m);
            cairo_set_line_width(m, 0.9);
            cairo_rectangle(m, 9, 1, 29, 7);
            cairo_stroke(m);
            for (double u = 13; u < 38; u += 5) {
                cairo_move_to(m, u, 1);
                cairo_line_to(m, u, 8);
            }
            cairo_stroke(m);
            cairo_restore(m);
        }
        // The hub is drawn after the sails, so it covers where the four spars meet.
        cairo_arc(m, mill_x, mill_g - 48, 2.6, 0, 2 * kPi);
        cairo_fill(m);
    });
    // A flat colour, with no gradient or rim, because the sails are too thin to show shading.
    put(cr, sails, mix(look.wall_shade, hex(0x4a3020), 0.5));
    mist(cr, f, -100, 800, 446, 16, look.haze, 0.16 + look.mist * 0.5, 23);
}

// Builds five rows of crowns. Each row is its own masked layer, so a nearer row paints over the
// one behind, and haze is laid between rows.
void Valley::great_wood() const {
    // The great wood on the right: rows of crowns from its crest down to the slope, each row
    // nearer, bigger and darker than the one behind it; trunks show under the nearest.
    constexpr int kWoodRows = 5;
    for (int row = 0; row < kWoodRows; ++row) {
        // t goes 0, 0.25, 0.5, 0.75, 1 from the crest row to the nearest one.
        const double t = static_cast<double>(row) / (kWoodRows - 1);
        // Each row's line lies a fraction t of the way from the wood's top edge down to 26 above
        // the village slope.
        auto row_y = [t](double x) { return wood_top(x) + (village_slope_y(x) - 26 - wood_top(x)) * t; };
        // Each nearer row starts 14 further left, from 640 down to 584, so the wood's front edge
        // creeps down and outward.
        const double x0 = 640 - row * 14;
        std::vector<Crown> crowns;
        Dice dice(41 + row, kSalt);
        // Near rows are up to 1.5 times bigger in both spacing and crown size. Row 2, for example,
        // uses 1.25 and leaves of 9.
        const double size = 1 + t * 0.5;
        for (double x = x0; x < 1140; x += dice(14, 24) * size) {
            // Now and then an old tree stands taller than the rest.
            const bool tall = dice(0, 1) < 0.18;
            // Crowns also grow toward the right, to about 1.39 times at x 1140. The 18% of tall
            // trees are 1.5 times larger again.
            const double r = dice(16, 24) * size * (1 + (x - 600) / 1400) * (tall ? 1.5 : 1.0);
            // Tall trees are lifted by half their radius as well as enlarged, so they stand above
            // the row instead of sinking into it.
            crowns.push_back({x, row_y(x) + dice(-12, 10) + 6 * std::sin(x / 53 + row) - (tall ? r * 0.5 : 0), r, r * dice(0.7, 0.9),
                              6 + row * 1.5, seedAt(x * 3 + row)});
        }
        // Farther rows are mixed further toward the haze: the top colour 30% in the crest row,
        // fading to none in the nearest.
        const Rgb body_top = mix(look.wood_light, look.haze, 0.3 * (1 - t));
        const Rgb body_low = mix(look.wood_dark, look.haze, 0.2 * (1 - t));
        // The gradient band sits at the row's height at x 900, with the bottom taken as 500,
        // running from 30 above to 60 below. Each row gets its own dark base.
        const Pattern body = at(f, linear(0, wood_top(900) + (500 - wood_top(900)) * t - 30, 0, wood_top(900) + (500 - wood_top(900)) * t + 60,
                                          {{0.0, body_top}, {0.5, body_low}, {1.0, mix(body_low, black, 0.35)}}));
        woodland(cr, f, crowns,
                 [&](cairo_t* m) {
                     // A ground band from 12 below the row's line down to 640 is added to the
                     // mask. It hides the rows behind below this row's crowns.
                     ground_path(m, [&](double x) { return row_y(x) + 12; }, x0 - 10, 1140, 640);
                     cairo_fill(m);
                     // Only the nearest row shows trunks, 5 wide and 50 tall, under its crowns.
                     if (row == kWoodRows - 1) {
                         Dice d(47, kSalt);
                         for (double x = x0; x < 1140; x += d(14, 30)) cairo_rectangle(m, x - 2.5, row_y(x), 5, 50);
                         cairo_fill(m);
                     }
                 },
                 body, look.wood_sheen, 0.45 + t * 0.25, sun, look.rim, 0.45);
        // Haze is laid between rows but not after the last, so the nearest row stays clear.
        if (row < kWoodRows - 1) mist(cr, f, 600, 1140, row_y(900) + 30, 12, look.haze, 0.12 + look.mist * 0.3, 29 + row);
    }
}

// Fills the slope under the village with a gradient and field-coloured dabs. It adds a cloud
// shadow and a rim, then bushes along the wood's foot and a few lone ones.
void Valley::slope() const {
    // The village slope, lit along its brow.
    const Canvas slope = shape(f, [](cairo_t* m) {
        ground_path(m, village_slope_y, -100, 1140, 700);
        cairo_fill(m);
    });
    put(cr, slope, at(f, linear(0, 450, 0, 620, {{0.0, mix(look.fields[1], look.cloud_lit, 0.2)}, {0.4, look.fields[0]}, {1.0, mix(look.meadow_bottom, black, 0.15)}})));
    inside(cr, f, slope, [&] {
        Dice dice(71, kSalt);
        // 300 flat dabs of hedge or field colour. Their width is scaled by 0.6 at y 460 up to 1.5
        // at 640, so farther marks look smaller.
        for (int i = 0; i < 300; ++i) {
            const double x = dice(-100, 1140);
            const double y = dice(460, 640);
            ellipse(cr, x, y, dice(8, 26) * (0.6 + (y - 460) / 200), dice(2, 5));
            set_colour(cr, dice(0, 1) < 0.5 ? look.hedge : look.fields[2], dice(0.06, 0.18));
            cairo_fill(cr);
        }
        // Shadow of a cloud across the slope at the right.
        pool(cr, 860, 540, 220, 40, black, 0.14);
    });
    rim(cr, f, slope, sun, 2, look.rim, 0.35);
    // Hedges and trees along the wood's foot on the slope.
    {
        std::vector<Crown> bushes;
        Dice dice(73, kSalt);
        // Bushes every 18..34 along the slope's brow from x 680 rightward, their centres just
        // below the brow line so they sit on it.
        for (double x = 680; x < 1140; x += dice(18, 34)) {
            const double r = dice(10, 18);
            bushes.push_back({x, village_slope_y(x) + dice(2, 10) - r * 0.4, r * 1.3, r, 5, seedAt(x + 7)});
        }
        // Four lone bushes at fixed spots across the slope. Each has a radius of 14, seeded from
        // its own x.
        for (const Pt p : {Pt{40, 478}, Pt{560, 488}, Pt{760, 520}, Pt{920, 560}}) {
            const double r = 14;
            bushes.push_back({p.x, p.y - r, r * 1.4, r * 1.1, 5, seedAt(p.x + 9)});
        }
        // nullptr: the bushes need no extra trunks or ground in their mask.
        woodland(cr, f, bushes, nullptr, at(f, linear(0, 470, 0, 580, {{0.0, look.wood_light}, {1.0, look.wood_dark}})),
                 look.wood_sheen, 0.7, sun, look.rim, 0.5);
    }
}

// Fills the river's ribbon with a sky-bright gradient and adds glints and a shine down its middle.
// It then darkens its banks and lays the stone bridge and the road over it in scene coordinates.
void Valley::river() const {
    // The river, bright with the sky.
    const Canvas river = shape(f, [](cairo_t* m) {
        river_path(m);
        cairo_fill(m);
    });
    // The water is brightest at its far end (y 380) and mixed 45% toward the sky's top colour at
    // the bottom, 760.
    put(cr, river, at(f, linear(0, 380, 0, 760, {{0.0, look.river_shine}, {0.25, look.river}, {1.0, mix(look.river, look.sky_top, 0.45)}})));
    inside(cr, f, river, [&] {
        Dice dice(81, kSalt);
        // 220 short level strokes over x 380..760, clipped by the mask to the water.
        for (int i = 0; i < 220; ++i) {
            const double y = dice(380, 770);
            const double x = dice(380, 760);
            // The glints lengthen toward the viewer: 0.3 times at y 380, 1.3 times at 680.
            const double len = dice(6, 30) * (0.3 + (y - 380) / 300);
            cairo_move_to(cr, x - len / 2, y);
            cairo_line_to(cr, x + len / 2, y);
            set_colour(cr, look.river_shine, dice(0.2, 0.6));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
        // The sky's bright reflection down the middle.
        for (const Pt& p : river_line()) pool(cr, p.x, p.y, river_half(p.y) * 0.5, 3, look.river_shine, 0.05);
    });
    // Dark banks: the water lies lower than the grass.
    rim(cr, f, river, {520, 1400}, 2.5, mix(look.hedge, black, 0.4), 0.7);
    // A stone bridge where the road crosses.
    {
        OnScene s(cr, f);
        // The bridge stands where the road meets the river, near (462, 522), and its shadow is
        // laid first.
        const double bx = 462, by = 522;
        pool(cr, bx, by + 16, 46, 6, black, 0.35);
        // The deck's top arches from x 418 to 506. The underside comes back through a smaller arch
        // between x 438 and 486, leaving the opening over the water.
        cairo_move_to(cr, bx - 44, by + 6);
        cairo_curve_to(cr, bx - 20, by - 12, bx + 20, by - 12, bx + 44, by + 6);
        cairo_line_to(cr, bx + 44, by + 14);
        cairo_line_to(cr, bx + 24, by + 14);
        cairo_curve_to(cr, bx + 18, by - 1, bx - 18, by - 1, bx - 24, by + 14);
        cairo_line_to(cr, bx - 44, by + 14);
        cairo_close_path(cr);
        const Pattern stone = linear(0, by - 12, 0, by + 14, {{0.0, mix(look.wall, white, 0.1)}, {1.0, look.wall_shade}});
        cairo_set_source(cr, stone.get());
        cairo_fill(cr);
        // A dark line just inside the deck's top edge marks the parapet.
        cairo_move_to(cr, bx - 42, by + 4);
        cairo_curve_to(cr, bx - 20, by - 12, bx + 20, by - 12, bx + 42, by + 4);
        set_colour(cr, mix(look.wall_shade, black, 0.3), 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The road from the bridge up into the village, and down to the meadow.
        cairo_move_to(cr, bx - 44, by + 4);
        cairo_curve_to(cr, bx - 110, by - 6, 330, 488, 250, 484);
        cairo_move_to(cr, bx + 44, by + 6);
        cairo_curve_to(cr, 560, 540, 700, 540, 760, 600);
        set_colour(cr, mix(look.fields[2], look.wall, 0.55), 0.75);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

// Builds the church as a mask with a gradient, then re-draws its roofs in slate and adds its bell
// window. Shadows and cottages, a rim over the houses, garden trees, chimney smoke and low mist
// follow.
void Valley::village() const {
    // The church and the cottages.
    const Canvas church = shape(f, [](cairo_t* m) {
        // A tower 14 wide and 54 tall with a spire up to 84 above the ground. A nave 26 by 26 with
        // its roof stands on the tower's left.
        const double cx = kChurchX, g = kChurchGround;
        cairo_rectangle(m, cx - 6, g - 52, 14, 54);
        cairo_move_to(m, cx - 8, g - 50);
        cairo_line_to(m, cx + 1, g - 84);
        cairo_line_to(m, cx + 10, g - 50);
        cairo_close_path(m);
        cairo_rectangle(m, cx - 30, g - 24, 26, 26);
        cairo_move_to(m, cx - 33, g - 22);
        cairo_line_to(m, cx - 17, g - 36);
        cairo_line_to(m, cx - 1, g - 22);
        cairo_close_path(m);
        cairo_fill(m);
    });
    // Shaded from the nave's left side to the tower's right, toward the sun.
    put(cr, church, at(f, linear(kChurchX - 30, 0, kChurchX + 10, 0, {{0.0, look.wall_shade}, {1.0, look.wall}})));
    {
        OnScene s(cr, f);
        // Its roofs in slate, a bell window.
        cairo_move_to(cr, kChurchX - 8, kChurchGround - 50);
        cairo_line_to(cr, kChurchX + 1, kChurchGround - 84);
        cairo_line_to(cr, kChurchX + 10, kChurchGround - 50);
        cairo_close_path(cr);
        cairo_move_to(cr, kChurchX - 33, kChurchGround - 22);
        cairo_line_to(cr, kChurchX - 17, kChurchGround - 36);
        cairo_line_to(cr, kChurchX - 1, kChurchGround - 22);
        cairo_close_path(cr);
        set_colour(cr, mix(look.roof, hex(0x405070), 0.6));
        cairo_fill(cr);
        rounded_rect(cr, kChurchX - 2, kChurchGround - 44, 6, 9, 3);
        // The bell window is warm in the Grey mood and dark in the sunlit ones.
        set_colour(cr, grey ? hex(0xd8a050) : hex(0x3a3030));
        cairo_fill(cr);
    }
    rim(cr, f, church, sun, 1.5, look.rim, 0.6);
    {
        OnScene s(cr, f);
        // All shadows go down before any cottage, so no shadow falls over a house drawn earlier.
        for (const Cottage& c : kVillage) pool(cr, c.x - 6, c.ground + 2, c.w * 0.9, 6, black, 0.35);
        // Each cottage takes two draws, in array order: one for the roof and one for the lit
        // windows. Adding or moving a cottage changes the picks of every one after it.
        Dice dice(91, kSalt);
        for (const Cottage& c : kVillage) {
            // About half the roofs use the plain roof colour, the others the colour mixed halfway
            // toward the lit one, so neighbouring roofs differ.
            const bool alt = dice(0, 1) < 0.5;
            cottage(cr, c, look.wall, look.wall_shade, alt ? look.roof : mix(look.roof, look.roof_light, 0.5),
                    look.roof_light, false, dice(0, 1) < 0.6 ? look.lit_windows : 0.0);
        }
    }
    // This mask exists only for the rim. The cottages themselves were drawn directly above.
    const Canvas houses = shape(f, [](cairo_t* m) {
        for (const Cottage& c : kVillage) cottage_shape(m, c);
    });
    rim(cr, f, houses, sun, 1.5, look.rim, 0.5);
    // Gardens and trees among the houses.
    {
        std::vector<Crown> garden;
        std::vector<Pt> trunks;
        Dice dice(93, kSalt);
        // Seven fixed garden spots among the houses. Each crown's radius is a 12..18 draw.
        for (const Pt p : {Pt{96, 470}, Pt{262, 520}, Pt{390, 520}, Pt{440, 470}, Pt{60, 520}, Pt{196, 530}, Pt{20, 498}}) {
            const double r = dice(12, 18);
            // The crown's centre is 1.5 r above the ground, so a trunk 14 tall shows under it.
            garden.push_back({p.x, p.y - r * 1.5, r, r * 0.85, 5, seedAt(p.x)});
            trunks.push_back({p.x, p.y});
        }
        {
            OnScene s(cr, f);
            for (const Pt& t : trunks) pool(cr, t.x - 12, t.y + 2, 18, 5, black, 0.3);
        }
        woodland(cr, f, garden,
                 [&](cairo_t* m) {
                     for (const Pt& t : trunks) cairo_rectangle(m, t.x - 1.5, t.y - 14, 3, 16);
                     cairo_fill(m);
                 },
                 at(f, linear(0, 440, 0, 530, {{0.0, look.wood_light}, {1.0, look.wood_dark}})), look.wood_sheen, 0.75,
                 sun, look.rim, 0.5);
    }
    // Chimney smoke: straight up on a calm day, pressed flat under the mist.
    {
        OnScene s(cr, f);
        for (const Cottage& c : kVillage) {
            // The smoke starts over the side chosen by flip: 0.26 of the width to the left when
            // flipped, 0.22 to the right otherwise.
            const double cx = c.x + (c.flip ? -c.w * 0.26 : c.w * 0.22);
            // Near the roof's top: the ground less the wall and 95% of the roof's height.
            const double cy = c.ground - c.wall - c.roof * 0.95;
            for (int k = 0; k < 5; ++k) {
                // Under the mist the five puffs drift 9 sideways and rise only 4 each. On a clear
                // day they drift 3 and rise 9, so the smoke goes up.
                const double drift = grey ? k * 9.0 : k * 3.0;
                // Puffs grow and fade as they rise, from alpha 0.22 to 0.10 at the fifth.
                pool(cr, cx + drift, cy - 6 - k * (grey ? 4 : 9), 5 + k * 2, 4 + k * 1.5, grey ? hex(0x8890a0) : hex(0xf4f2ee), 0.22 - k * 0.03);
            }
        }
    }
    // Low haze over the village at y 540. Its alpha of 0.08 plus half the Look's mist makes the
    // grey village fade most.
    mist(cr, f, -100, 1140, 540, 20, look.haze, 0.08 + look.mist * 0.5, 24);
}

// The meadow in front of the viewer: grass blades, flowers when not grey, and darkening toward the
// bottom. Its rim is laid last.
void Valley::meadow() const {
    // The meadow in front, where the viewer stands.
    const Canvas meadow = shape(f, [](cairo_t* m) {
        ground_path(m, meadow_y, -100, 1140, 780);
        cairo_fill(m);
    });
    put(cr, meadow, at(f, linear(0, 560, 0, 760, {{0.0, look.meadow_top}, {1.0, look.meadow_bottom}})));
    inside(cr, f, meadow, [&] {
        Dice dice(101, kSalt);
        // 1400 blades. Height scales from 0.5 at y 560 to about 1.8 at 770, so the nearer grass is
        // longer.
        for (int i = 0; i < 1400; ++i) {
            const double x = dice(-100, 1140);
            const double y = dice(560, 770);
            const double h = dice(4, 12) * (0.5 + (y - 560) / 160);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x, y - h * 0.5, x + dice(-2, 2), y - h * 0.8, x + dice(-4, 4), y - h);
            // Half the blades are lit toward the cloud colour and half darkened, which gives the
            // grass its texture.
            set_colour(cr, dice(0, 1) < 0.5 ? mix(look.meadow_top, look.cloud_lit, 0.3) : mix(look.meadow_bottom, black, 0.25), dice(0.3, 0.7));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        // Flowers only in the sunlit moods. Grey skips them, and because the loop is skipped its
        // draws are not taken either.
        if (!grey) {
            const Rgb petals[] = {hex(0xfff4f0), hex(0xf6d24a), hex(0xe88aa8), hex(0xb4a0e8)};
            for (int i = 0; i < 180; ++i) {
                const double x = dice(-100, 1140);
                const double y = dice(590, 770);
                // The petal colour index is 0..3 from dice(0, 3.99). The size scales with depth
                // from 0.6 at y 590.
                flower(cr, x, y, dice(1.5, 3.2) * (0.6 + (y - 590) / 160), 5, petals[static_cast<int>(dice(0, 3.99))], hex(0xf0b030), dice(0, 6));
            }
        }
        // Darkens the meadow from nothing at y 600 to 0.25 at 770, so the foreground frames the
        // view.
        const Pattern shade = linear(0, 600, 0, 770, {{0.0, black, 0.0}, {1.0, black, 0.25}});
        cairo_set_source(cr, shade.get());
        cairo_paint(cr);
    });
    rim(cr, f, meadow, sun, 2, look.rim, 0.5);
}

// The last layer of the valley. Under the mist it lays three bands of thick fog. Otherwise it lays
// a warm wash and faint shafts from the sun.
void Valley::air() const {
    if (grey) {
        // The mist itself, thick in the valley and wisping up the slopes.
        mist(cr, f, -100, 1140, 480, 50, hex(0x9aa4b4), 0.55, 25);
        mist(cr, f, -100, 1140, 390, 36, hex(0x8a94a4), 0.45, 26);
        mist(cr, f, -100, 700, 590, 40, hex(0xa0a8b6), 0.35, 27);
    } else {
        // Warm air toward the sun.
        OnScene s(cr, f);
        // A wide radial wash, 0.2 at the sun and fading over 900, so the whole picture warms
        // toward the upper right.
        const Pattern warm = radial(sun.x, sun.y, 40, 900, {{0.0, look.sun, 0.2}, {1.0, look.sun, 0.0}});
        cairo_set_source(cr, warm.get());
        cairo_paint(cr);
        // Five faint shafts from the sun, alpha 0.06, reaching 900.
        rays(cr, sun, 1.95, 2.75, 5, 900, look.sun, 0.06);
    }
}

// Steps run back to front. finish() takes the canvas itself and comes last, with a stronger
// vignette when grey (0.55 against 0.3).
void Valley::paint() const {
    sky();
    peaks();
    far_hills();
    fields();
    knoll();
    great_wood();
    slope();
    river();
    village();
    meadow();
    air();
    finish(canvas, cr, f, grey ? 0.55 : 0.3, grey ? 111 : 112);
}

void paint_valley(const Canvas& canvas, Mood mood) {
    // Members are filled in declaration order: canvas, context, frame, look, mood, grey flag and
    // light.
    const Valley valley{canvas, canvas.cr(), kBackdrop, valley_look(mood), mood, mood == Mood::Grey, kValleyLight};
    valley.paint();
}

// The twelve runes as a crown of light over the valley, before the mist.
constexpr Frame kCrownFrame{900, 560};

// Places twelve runes on an arc over the valley, joins them with a layered ribbon of light and
// scatters motes round them, all in scene coordinates.
void paint_rune_crown(cairo_t* cr, const Frame& f) {
    OnScene s(cr, f);
    std::vector<Pt> spots;
    // Angles from 1.12π to 1.88π on an ellipse 390 by 150 round (512, 318). The first rune lands
    // near (149, 263), the middle ones near y 169 and the last near (875, 263). This keeps them
    // inside the frame's scene span of x 62..962.
    for (int i = 0; i < 12; ++i) {
        const double a = kPi * (1.12 + 0.76 * i / 11.0);
        spots.push_back({512 + 390 * std::cos(a), 318 + 150 * std::sin(a)});
    }
    // A ribbon of light joining them.
    const std::vector<Pt> ribbon = spline(spots, 6);
    // Three passes from wide and faint to thin and bright: widths 18, 8 and 3 with alpha 0.08,
    // 0.14 and 0.3. Together they give a soft glow round a core.
    for (const double w : {18.0, 8.0, 3.0}) {
        cairo_move_to(cr, ribbon[0].x, ribbon[0].y);
        for (const Pt& p : ribbon) cairo_line_to(cr, p.x, p.y);
        set_colour(cr, hex(0xffe6a0), w > 10 ? 0.08 : w > 5 ? 0.14 : 0.3);
        cairo_set_line_width(cr, w);
        // Round caps keep the ribbon's two ends soft instead of squared.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // Rune indices run 1..12 in the order the arc goes, left to right.
    for (int i = 0; i < 12; ++i) glowing_rune(cr, i + 1, spots[static_cast<std::size_t>(i)].x, spots[static_cast<std::size_t>(i)].y, 15, 1.0);
    motes(cr, 140, 140, 890, 330, 40, hex(0xffe6a0), 0.8, 121);
}

// The meadow's near grass and flowers along the bottom, a leafy bough over the top-left
// corner: the nearest things, moving most.
constexpr Frame kFrontFrame{1240, 820};

// story_meadow_front maps its variant 0, 1 and 2 onto these in this order.
enum class Front { Meadow, Autumn, Grass };

// Paints the nearest layer. One mask holds the bough (an oak in leaf, bare autumn twigs, or
// nothing for Grass) and gets its colour, sheen and rim. A second mask of grass and ferns along
// the bottom follows, with flowers and motes added when not autumn.
void paint_meadow_front(cairo_t* cr, const Frame& f, Front front) {
    const bool autumn = front == Front::Autumn;
    const Pt sun = kValleyLight;
    std::vector<Crown> leaves;
    const Canvas bough = shape(f, [&](cairo_t* m) {
        // With Grass the bough mask stays empty, so the put, the sheen and the rim after it leave
        // nothing.
        if (front == Front::Grass) return;
        // The autumn twigs come in from the top-right instead of the oak's top-left, and have no
        // leaves in the mask.
        if (autumn) {
            // Bare twigs reaching in from the top-right corner.
            limb(m, {1150, -30}, {1060, 40}, {980, 70}, {900, 86}, 26, 6);
            limb(m, {1060, 40}, {1020, 90}, {1000, 130}, {990, 170}, 10, 2);
            limb(m, {980, 70}, {940, 60}, {900, 40}, {860, 10}, 8, 2);
            limb(m, {930, 80}, {880, 110}, {850, 120}, {800, 124}, 6, 1.5);
            limb(m, {1150, 120}, {1110, 150}, {1090, 190}, {1080, 240}, 14, 3);
            limb(m, {1100, 160}, {1070, 170}, {1040, 168}, {1010, 160}, 5, 1.5);
            return;
        }
        // An oak bough reaching in over the top-left corner, its leaves in small sprays.
        limb(m, {-130, -30}, {-30, 30}, {80, 50}, {230, 56}, 30, 6);
        limb(m, {20, 40}, {70, 90}, {110, 120}, {160, 150}, 11, 3);
        limb(m, {120, 52}, {170, 20}, {230, 0}, {300, -10}, 9, 3);
        limb(m, {-60, 10}, {-40, 80}, {-10, 140}, {20, 200}, 12, 3);
        // The spray positions are jittered from this Dice. The same Crown values are kept so the
        // sheen later matches the mask exactly.
        Dice dice(131, kSalt);
        // Thirteen spray centres spread round the bough's limbs over the top-left corner, several
        // of them above the frame's top (negative y).
        const Pt sprays[] = {{-70, -10}, {10, 10}, {90, 30}, {170, 36}, {240, 50}, {300, -6}, {230, 4},
                             {150, 150}, {110, 110}, {20, 200}, {-10, 150}, {-60, 90}, {60, -10}};
        for (const Pt& p : sprays) {
            // Sprays are large crowns, rx 30..46 and ry 22..32, with leaves of 15. They are seeded
            // from both coordinates, so no two spots share a seed.
            const Crown c{p.x + dice(-8, 8), p.y + dice(-6, 6), dice(30, 46), dice(22, 32), 15, seedAt(p.x + p.y * 7 + 2000)};
            crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
            // leaves is filled while shape() runs this lambda, before inside() reads it below.
            leaves.push_back(c);
        }
    });
    // Dark colours for a near silhouette, brown-grey in autumn and green otherwise, darkening from
    // y −40 to 180.
    put(cr, bough, at(f, linear(0, -40, 0, 180, {{0.0, autumn ? hex(0x2a2420) : hex(0x2c4a24)}, {1.0, autumn ? hex(0x1a1614) : hex(0x1c3418)}})));
    inside(cr, f, bough, [&] {
        // In autumn and with Grass, leaves is empty, so no sheen is laid.
        for (const Crown& c : leaves) crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, sun, hex(0x7aaa44), 0.75, c.seed);
    });
    // A cold grey rim for the bare twigs, a warm green one for the leaves.
    rim(cr, f, bough, sun, 2.5, autumn ? hex(0x8a8a90) : hex(0xd8e8a0), 0.6);
    if (autumn) {
        // The last leaves on the twigs, and a few falling.
        OnScene s(cr, f);
        Dice dice(133, kSalt);
        // The first 14 leaves still hang near the twigs (x 820..1100, y 20..200). The other 12 are
        // falling, spread over x 200..1000 and y 150..560.
        for (int i = 0; i < 26; ++i) {
            const double x = i < 14 ? dice(820, 1100) : dice(200, 1000);
            const double y = i < 14 ? dice(20, 200) : dice(150, 560);
            const Rgb c = mix(hex(0xb0582a), hex(0xd8a040), dice(0, 1));
            leaf(cr, x, y, dice(10, 16), dice(6, 9), dice(0, 2 * kPi), mix(c, hex(0x505860), 0.45), mix(c, black, 0.5), 0.95);
        }
    }

    // Grass, ferns and flowers along the bottom.
    const Canvas grass = shape(f, [&](cairo_t* m) {
        // The ground's top edge is a gentle sine round y 690, with the mask filled to 800, below
        // the frame's last scene row at 794.
        ground_path(m, [](double x) { return 690 + 10 * std::sin(x / 90); }, -120, 1140, 800);
        cairo_fill(m);
        Dice dice(135, kSalt);
        for (double x = -110; x < 1140; x += dice(18, 40)) {
            const double g = 690 + 10 * std::sin(x / 90);
            // Tufts at the sides (x below 200 or above 820) reach 70..130. The middle ones stay
            // 30..70, so the view of the valley stays open.
            const double tall = x < 200 || x > 820 ? dice(70, 130) : dice(30, 70);
            // Each tuft is rooted 20 below the ground line, so its base is buried in the ground
            // shape.
            grass_tuft(m, x, g + 20, tall, seedAt(x + 3000));
        }
        // Two ferns lean right from the left corner, and two on the right lean left, framing the
        // middle.
        fern(m, 40, 720, 150, 90, 137);
        fern(m, 980, 720, 140, -80, 138);
        fern(m, 1090, 720, 120, -60, 139);
    });
    // Autumn uses dull olive and grey; the other variants use greens. Both darken to near black at
    // the bottom.
    put(cr, grass, at(f, linear(0, 560, 0, 760, {{0.0, autumn ? hex(0x5a5a48) : hex(0x6a9a3a)}, {0.5, autumn ? hex(0x34382c) : hex(0x3a6424)}, {1.0, autumn ? hex(0x1c1e18) : hex(0x1a3012)}})));
    rim(cr, f, grass, sun, 2, autumn ? hex(0x9aa0a8) : hex(0xe0f0a0), 0.55);
    if (!autumn) {
        OnScene s(cr, f);
        Dice dice(141, kSalt);
        const Rgb petals[] = {hex(0xfffaf2), hex(0xf4cc3a), hex(0xe04a3a), hex(0x9a8ae0), hex(0xf4a0c0)};
        // 46 tries at a flower. Those that land in the middle (x 260..780) are skipped 60% of the
        // time, so the flowers gather at the sides.
        for (int i = 0; i < 46; ++i) {
            const double x = dice(-100, 1130);
            if (x > 260 && x < 780 && dice(0, 1) < 0.6) continue;
            const double y = dice(640, 740);
            const double r = dice(6, 11);
            cairo_move_to(cr, x, y);
            // A stem 90 long runs down from the flower, below the grass line.
            cairo_curve_to(cr, x + 2, y + 20, x - 2, y + 40, x, y + 90);
            set_colour(cr, hex(0x2e5420));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            // Picks a petal colour 0..4. Colour 2 gets four petals, the others six, and colour 0
            // gets a golden heart instead of a dark one.
            const std::size_t k = static_cast<std::size_t>(dice(0, 4.99));
            flower(cr, x, y, r, k == 2 ? 4 : 6, petals[k], k == 0 ? hex(0xf0c030) : hex(0x5a3a20), dice(0, 6));
            // The side toward the sun catches the light.
            pool(cr, x + r * 0.3, y - r * 0.3, r * 0.8, r * 0.6, white, 0.25);
        }
        motes(cr, -100, 560, 1130, 700, 24, hex(0xfff2c0), 0.6, 143);
    }
}

// The grey mist rolling in: banks of cloud-like fog, thickest at their leading edge.
constexpr Frame kMistFrame{1700, 620};

// Builds a soft fog mask from overlapping ellipses and curling tendrils, blurs it and fades it out
// toward its borders. It is then laid in bright morning or grey colours. The frame spans scene x
// −338..1362, so the bank can roll a long way.
void paint_mist_bank(const Canvas& canvas, const Frame& f, bool lifting) {
    cairo_t* cr = canvas.cr();
    const Canvas fog = shape(f, [&](cairo_t* m) {
        // Separate seeds for the two kinds, so the lifting mist is not the rolling bank
        // recoloured.
        Dice dice(lifting ? 151 : 152, kSalt);
        for (int i = 0; i < 70; ++i) {
            const double x = dice(-300, 1320);
            // Lifting mist sits higher, y 160..420. The rolling bank lies lower and deeper,
            // 200..640.
            const double y = lifting ? dice(160, 420) : dice(200, 640);
            const double rx = dice(90, 220);
            // Each ellipse is 0.25..0.45 as tall as it is wide, so the fog lies in flat banks.
            const double ry = rx * dice(0.25, 0.45);
            ellipse(m, x, y, rx, ry);
            // Each ellipse is painted at its own alpha of 0.2..0.8, so the mask varies in density
            // instead of being solid.
            set_colour(m, white, dice(0.2, 0.8));
            cairo_fill(m);
        }
        // Tendrils curling up.
        for (int i = 0; i < 16; ++i) {
            const double x = dice(-250, 1300);
            const double y = dice(260, 560);
            cairo_move_to(m, x, y);
            // Each tendril rises about 90 as it drifts 120 to the right, stroked 14..28 wide.
            cairo_curve_to(m, x + 40, y - 40, x + 90, y - 30, x + 120, y - 90);
            set_colour(m, white, 0.5);
            cairo_set_line_width(m, dice(14, 28));
            cairo_stroke(m);
        }
    });
    // Softens the ellipses' edges into fog before the border fade below.
    blur(fog, 14);
    // Feather the picture's border so no edge of it ever shows.
    cairo_surface_t* surface = fog.surface();
    // cairo_surface_flush must come before the pixel data is read or written directly, and
    // cairo_surface_mark_dirty after. Without them cairo could use stale pixels or overwrite these
    // edits.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < f.h; ++y) {
        // Rows are stride bytes apart, which can be more than 4 × width. Each pixel is read as one
        // 32-bit word with alpha in the top byte.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < f.w; ++x) {
            // The distance to the nearest border. The vertical distance is multiplied by 2.5, so
            // the side bands fade over 120 pixels but the top and bottom ones over only 48.
            const double edge = std::min({x + 0.5, f.w - x - 0.5, (y + 0.5) * 2.5, (f.h - y - 0.5) * 2.5});
            const double k = std::clamp(edge / 120.0, 0.0, 1.0);
            // A smoothstep of the distance. A pixel 60 in from the left gives k ≈ 0.504 and fade ≈
            // 0.506. At 120 or more in, the fade is 1 and the pixel is unchanged.
            const double fade = k * k * (3 - 2 * k);
            std::uint32_t p = 0;
            // Scales all four channels by the same fade. The colour channels stay no larger than
            // alpha, as premultiplied pixels must.
            for (const int shift : {24, 16, 8, 0}) {
                p |= static_cast<std::uint32_t>(std::lround(((row[x] >> shift) & 0xff) * fade)) << shift;
            }
            // The faintest wisps go: their colours, unpremultiplied, could land on the mask colour.
            row[x] = (p >> 24) < 4 ? 0 : p;
        }
    }
    cairo_surface_mark_dirty(surface);
    // The same mask is coloured two ways. Morning mist is bright and faint at 0.26; the rolling
    // bank is grey, darker below, and heavier at 0.62.
    if (lifting) {
        // Morning mist, bright where the sun comes through it.
        put(cr, fog, at(f, linear(0, 150, 0, 450, {{0.0, hex(0xfffaf0)}, {1.0, hex(0xeef2f6)}})), 0.26);
    } else {
        put(cr, fog, at(f, linear(0, 200, 0, 640, {{0.0, hex(0xb8c0cc)}, {1.0, hex(0x7c8696)}})), 0.62);
    }
}

// The runes torn from the sky and flung far apart, each trailing light.
constexpr Frame kScatterFrame{1100, 700};

// Flings twelve runes outward from one point in a wide fan. Each leaves a fading trail of pools
// back toward its start, with motes laid last.
void paint_rune_scatter(cairo_t* cr, const Frame& f) {
    OnScene s(cr, f);
    // Each rune takes four draws in turn: angle jitter, distance, vertical jitter, then one per
    // trail pool of none. Moving a draw changes every later rune.
    Dice dice(161, kSalt);
    const Pt from{512, 250};
    for (int i = 0; i < 12; ++i) {
        // Angles from 0.95π to 2.05π, with jitter of ±0.08, fan from left through straight up to
        // right.
        const double a = kPi * (0.95 + 1.1 * i / 11.0) + dice(-0.08, 0.08);
        const double d = dice(220, 440);
        // Sideways distance is stretched by 1.15 and height squashed to 0.4, so the runes spread
        // wide and low. A rune flung straight up with distance 440 would reach about y 74..134,
        // and the max() lifts any such result to 130.
        const Pt to{from.x + std::cos(a) * d * 1.15, std::max(130.0, from.y + std::sin(a) * d * 0.4 + dice(-10, 60))};
        // The trail: a thinning wake of light back toward where the crown was.
        for (int k = 0; k < 22; ++k) {
            const double t = k / 22.0;
            // The trail covers only the first 55% of the way back toward the start, so the runes
            // seem to have come from the crown without reaching back to it.
            const Pt p{to.x + (from.x - to.x) * t * 0.55, to.y + (from.y - to.y) * t * 0.55};
            // At the rune the pool's radius is 19 and its alpha 0.16. At the trail's far end both
            // have shrunk to about 3.7 and 0.007.
            pool(cr, p.x, p.y, 16 * (1 - t) + 3, 16 * (1 - t) + 3, hex(0xffd890), 0.16 * (1 - t));
        }
        // Smaller (half 11) and dimmer (0.7) than in the crown, so the scattered runes look spent.
        glowing_rune(cr, i + 1, to.x, to.y, 11, 0.7);
    }
    motes(cr, 80, 100, 950, 520, 30, hex(0xffe0a0), 0.5, 163);
}

// The cottage ------------------------------------------------------------------------------
// A cosy room at night: timber and plaster, a round-topped window, shelves, the stone
// hearth at the right. Lit by the fire and by the lamp on the table (in the layer in
// front), dark in its corners. Seen again at the very end, with the mist gone outside.

constexpr Pt kFire{915, 470};
// Shared by the room's light and the table scene, so the lamp's warm pool in the room lines up
// with the lamp drawn on the table layer.
constexpr Pt kLamp{640, 420};
// The wall meets the floor here. walls(), timber() and the hearth stop at it, and floor() starts
// from it.
constexpr double kFloorY = 528;

// The fire's two colours, reused for glows, rims and the lamp's light across the room, fireside
// and map scenes.
const Rgb kEmber = hex(0xff9a3c);
const Rgb kFlame = hex(0xffd27a);

// The window's opening: centre x, top of its arch, bottom, half width.
constexpr double kWinX = 300, kWinTop = 196, kWinBottom = 420, kWinHalf = 86;

// Traces the window's opening: up the left side, over a half-circle arch from angle π to 2π, down
// the right side, closed along the bottom. grow moves the sides out and the bottom down by grow
// and enlarges the arch's radius by grow.
void window_path(cairo_t* c, double grow) {
    const double r = kWinHalf + grow;
    cairo_move_to(c, kWinX - r, kWinBottom + grow);
    cairo_line_to(c, kWinX - r, kWinTop + r);
    cairo_arc(c, kWinX, kWinTop + r, r, kPi, 2 * kPi);
    cairo_line_to(c, kWinX + r, kWinBottom + grow);
    cairo_close_path(c);
}

// Paints the room, drawing in scene coordinates throughout.
struct Room {
    // Each Room method draws through this context in scene coordinates. paint_room sets that up
    // for all of them at once.
    cairo_t* cr;
    Frame f;
    // True for the end scene. It switches on the stars and the village lights in the window, the
    // rune board, a bigger fire and brighter colours.
    bool home;
    // Wood colours for the posts, beams, shelves and sills. boards is used only for the floor.
    hud::Wood beam;
    hud::Wood boards;

    void walls() const;
    void window() const;
    void shelves() const;
    void timber() const;
    void hearth() const;
    void floor() const;
    void light() const;
};

// A plaster gradient, darker at the top and warmer toward the floor, with 160 faint light and dark
// pools for uneven plaster.
void Room::walls() const {
    // Plaster walls, warm and uneven.
    const Pattern wall = linear(0, 0, 0, kFloorY, {{0.0, hex(0x5a4434)}, {1.0, hex(0x8a6c50)}});
    cairo_set_source(cr, wall.get());
    cairo_paint(cr);
    {
        Dice dice(201, kSalt);
        for (int i = 0; i < 160; ++i) {
            pool(cr, dice(-100, 1140), dice(0, kFloorY), dice(20, 70), dice(14, 40), dice(0, 1) < 0.5 ? hex(0xb89470) : hex(0x3a2a1e), dice(0.05, 0.14));
        }
    }
}

// Paints the night view clipped to the opening, then lays the frame, glazing bars, sill and a pot
// of flowers over its edges.
void Room::window() const {
    // The window: the night outside, the mist pressing on it or the stars over the village.
    cairo_save(cr);
    // Everything up to the restore is clipped to the opening, so the view cannot spill onto the
    // wall.
    window_path(cr, 0);
    cairo_clip(cr);
    {
        // Both arms of the ?: are written as std::initializer_list<Stop>, because a bare braced
        // list cannot be an operand of the conditional operator.
        const Pattern night = linear(0, kWinTop, 0, kWinBottom,
                                     home ? std::initializer_list<Stop>{{0.0, hex(0x14204a)}, {0.7, hex(0x2c4a84)}, {1.0, hex(0x5a70a0)}}
                                          : std::initializer_list<Stop>{{0.0, hex(0x2a303c)}, {1.0, hex(0x5a6272)}});
        cairo_set_source(cr, night.get());
        cairo_paint(cr);
        if (home) {
            // Stars fill the opening's width above y 340, behind the moon and the hills.
            stars(cr, kWinX - kWinHalf, kWinX + kWinHalf, 340, 70, 0.9, 203);
            glow(cr, kWinX + 40, kWinTop + 60, 50, hex(0xfff8e0), hex(0xc8d8f8), 0.6);
            cairo_arc(cr, kWinX + 40, kWinTop + 60, 13, 0, 2 * kPi);
            set_colour(cr, hex(0xfffbe8));
            cairo_fill(cr);
            // Hills and the lit village far off.
            cairo_move_to(cr, kWinX - 100, 380);
            // A dark hill line low in the window. The village's nine lit spots are then placed on
            // it, at y 372..400.
            cairo_curve_to(cr, kWinX - 40, 350, kWinX + 20, 370, kWinX + 100, 352);
            cairo_line_to(cr, kWinX + 100, 430);
            cairo_line_to(cr, kWinX - 100, 430);
            cairo_close_path(cr);
            set_colour(cr, hex(0x142030));
            cairo_fill(cr);
            Dice dice(205, kSalt);
            for (int i = 0; i < 9; ++i) glow(cr, dice(kWinX - 70, kWinX + 80), dice(372, 400), 7, hex(0xffe6a0), hex(0xf0a040), 0.9);
        } else {
            // Without home, dark firs and mist stand in the window instead of stars.
            Dice dice(207, kSalt);
            for (int i = 0; i < 5; ++i) {
                const double x = kWinX - 80 + i * 40;
                // The colour is set before story::fir, which is otherwise used on masks. Here it
                // draws straight onto the room.
                set_colour(cr, hex(0x3a404c));
                story::fir(cr, x, 430, dice(60, 110));
            }
            // Passes f, as every mist call does, while the OnScene from paint_room is still in
            // force.
            mist(cr, f, kWinX - 120, kWinX + 120, 350, 30, hex(0xa8b0bc), 0.8, 209);
        }
    }
    // Ends the clip, so the frame and sill below can be drawn outside the opening.
    cairo_restore(cr);
    // Frame, glazing bars, deep sill.
    hud::wood(cr, [](cairo_t* c) {
        // The even-odd rule turns the two nested outlines, grown by 10 and by 0, into a ring of
        // wood round the opening only.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        window_path(c, 10);
        window_path(c, 0);
    }, kWinX - 100, kWinTop - 10, 200, 250, beam, true, 211);
    set_colour(cr, hex(0x2a1a10));
    cairo_set_line_width(cr, 4);
    // The thick middle mullion and the transom at y 330 are stroked at 4. The two thinner bars, at
    // 262 and 396, are stroked at 2 after them.
    cairo_move_to(cr, kWinX, kWinTop);
    cairo_line_to(cr, kWinX, kWinBottom);
    cairo_move_to(cr, kWinX - kWinHalf, 330);
    cairo_line_to(cr, kWinX + kWinHalf, 330);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    for (const double y : {262.0, 396.0}) {
        cairo_move_to(cr, kWinX - kWinHalf, y);
        cairo_line_to(cr, kWinX + kWinHalf, y);
    }
    cairo_stroke(cr);
    // The sill is 224 wide, wider than the frame, and 18 deep below the opening's bottom.
    hud::wood(cr, [](cairo_t* c) { rounded_rect(c, kWinX - 112, kWinBottom, 224, 18, 4); }, kWinX - 112, kWinBottom, 224, 18, beam, false, 213);
    // A pot of flowers on the sill.
    {
        // The pot stands 50 left of the window's middle on the sill, 22 tall.
        const double px = kWinX - 50, py = kWinBottom;
        cairo_move_to(cr, px - 14, py - 22);
        cairo_line_to(cr, px + 14, py - 22);
        cairo_line_to(cr, px + 10, py);
        cairo_line_to(cr, px - 10, py);
        cairo_close_path(cr);
        set_colour(cr, hex(0x9a4a2a));
        cairo_fill(cr);
        Dice dice(215, kSalt);
        // Seven stems from the pot's rim to flowers 34..56 above the sill. The flowers are drawn
        // after each stem so they cover its tip.
        for (int i = 0; i < 7; ++i) {
            const double fx = px + dice(-16, 16), fy = py - dice(34, 56);
            cairo_move_to(cr, px, py - 22);
            cairo_line_to(cr, fx, fy);
            set_colour(cr, hex(0x3a5a2a));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            // The flowers are bright in the home scene and greyed when the mist is outside.
            flower(cr, fx, fy, 5, 5, home ? hex(0xf0a0c0) : hex(0x8a7a86), hex(0xf0c040), dice(0, 6));
        }
    }
}

// Two planks, at y 262 and 342, each filled from x 478 with jars and books of random widths until
// x reaches 660.
void Room::shelves() const {
    // Shelves with jars and books between the window and the hearth.
    hud::wood(cr, [](cairo_t* c) { cairo_rectangle(c, 470, 262, 200, 10); }, 470, 262, 200, 10, beam, false, 217);
    hud::wood(cr, [](cairo_t* c) { cairo_rectangle(c, 470, 342, 200, 10); }, 470, 342, 200, 10, beam, false, 219);
    {
        Dice dice(221, kSalt);
        // All items on both shelves come from one Dice, in order: the upper shelf first, then the
        // lower.
        for (const double shelf : {262.0, 342.0}) {
            // x advances by each item's own width. The loop stops once x reaches 660, so the last
            // item can reach a little past it.
            for (double x = 478; x < 660;) {
                const double w = dice(10, 24);
                const double h = dice(22, 46);
                const bool jar = dice(0, 1) < 0.45;
                // About 45% are jars, w + 6 wide and advancing w + 10. A 20-wide draw, for
                // example, spans 26 and moves x on by 30.
                if (jar) {
                    rounded_rect(cr, x, shelf - h * 0.8, w + 6, h * 0.8, 5);
                    // A temporary array indexed by dice(0, 2.99), which truncates to 0..2, picks
                    // one of three glass colours.
                    const Rgb glass = std::array{hex(0x5a7a5a), hex(0x8a5a3a), hex(0x6a6a8a)}[static_cast<std::size_t>(dice(0, 2.99))];
                    // A sideways gradient, lit on its left and dark on its right, gives each jar a
                    // rounded look.
                    const Pattern p = linear(x, 0, x + w + 6, 0, {{0.0, mix(glass, white, 0.3)}, {0.4, glass}, {1.0, mix(glass, black, 0.4)}});
                    cairo_set_source(cr, p.get());
                    cairo_fill(cr);
                    x += w + 10;
                } else {
                    // Books are 0.6 of the drawn width and sit on the shelf's top. A gold band 4
                    // below each top stands for its title.
                    cairo_rectangle(cr, x, shelf - h, w * 0.6, h);
                    const Rgb spine = std::array{hex(0x7a2a22), hex(0x2a4a6a), hex(0x4a6a2a), hex(0x8a6a2a)}[static_cast<std::size_t>(dice(0, 3.99))];
                    set_colour(cr, spine);
                    cairo_fill(cr);
                    cairo_rectangle(cr, x, shelf - h + 4, w * 0.6, 2);
                    set_colour(cr, gold, 0.6);
                    cairo_fill(cr);
                    x += w * 0.6 + 1;
                }
            }
        }
    }
}

void Room::timber() const {
    // Timber: the posts and the great beam with herbs hanging from it.
    for (const double x : {130.0, 724.0}) {
        hud::wood(cr, [=](cairo_t* c) { cairo_rectangle(c, x - 18, 100, 36, kFloorY - 100); }, x - 18, 100, 36, kFloorY - 100, beam, true, seedAt(x));
    }
    // The great beam runs the full width at y 80..132, so its lower edge at 132 is where the herbs
    // hang from.
    hud::wood(cr, [](cairo_t* c) { cairo_rectangle(c, -100, 80, 1240, 52); }, -100, 80, 1240, 52, beam, false, 223);
    {
        Dice dice(225, kSalt);
        // Bunches every 40..70 from x 380 to 700. Each hangs on a string 0.3 of its length, with
        // nine leaves spread over the next 0.6.
        for (double x = 380; x < 700; x += dice(40, 70)) {
            const double len = dice(40, 70);
            cairo_move_to(cr, x, 132);
            cairo_line_to(cr, x, 132 + len * 0.3);
            set_colour(cr, hex(0x2a1a10));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            for (int k = 0; k < 9; ++k) {
                // Leaves point downward (π/2 in cairo's angles) with up to ±0.5 of sway. They are
                // greener at home than under the mist.
                leaf(cr, x + dice(-6, 6), 132 + len * 0.3 + dice(0, len * 0.6), dice(10, 16), dice(3, 5), kPi / 2 + dice(-0.5, 0.5),
                     home ? hex(0x6a8a3a) : hex(0x5a6a3a), hex(0x2a3a1a), 0.9);
            }
        }
    }
}

// Builds the chimney breast as a masked block of stones. Then come the fire's arched opening with
// its glow, logs and flames, the kettle, the mantel with candles, and above it either the rune
// board (home) or a clock.
void Room::hearth() const {
    // The hearth: a stone chimney breast, the fire's arch, the mantel with candles.
    const Canvas stones = shape(f, [](cairo_t* m) {
        // x 770..1050 from the beam's bottom at 132 down to 4 past the floor line, so no gap shows
        // at the floor.
        cairo_rectangle(m, 770, 132, 280, kFloorY - 132 + 4);
        cairo_fill(m);
    });
    put(cr, stones, hex(0x6a5a4e));
    inside(cr, f, stones, [&] {
        Dice dice(227, kSalt);
        // Courses every 26.
        for (double y = 132; y < kFloorY; y += 26) {
            // Every other course is shifted 22 left, so the joints do not line up, as in laid
            // stone.
            const double shift = static_cast<int>((y - 132) / 26) % 2 == 0 ? 0 : 22;
            for (double x = 770 - shift; x < 1050; x += dice(38, 54)) {
                const double w = dice(34, 50);
                // Each stone is inset by 2 on its top and left with rounded corners. The darker
                // block colour shows between stones as mortar.
                rounded_rect(cr, x + 2, y + 2, w - 3, 22, 7);
                const Rgb stone = mix(hex(0x8a7a6a), hex(0x5a4c42), dice(0, 1));
                const Pattern p = linear(0, y, 0, y + 24, {{0.0, mix(stone, white, 0.15)}, {1.0, mix(stone, black, 0.25)}});
                cairo_set_source(cr, p.get());
                cairo_fill(cr);
            }
        }
    });
    // The fire's opening, black with soot, the fire inside.
    cairo_move_to(cr, 830, kFloorY);
    cairo_line_to(cr, 830, 400);
    cairo_curve_to(cr, 840, 350, 990, 350, 1000, 400);
    cairo_line_to(cr, 1000, kFloorY);
    cairo_close_path(cr);
    const Pattern soot = linear(0, 350, 0, kFloorY, {{0.0, hex(0x120a06)}, {1.0, hex(0x2a140a)}});
    cairo_set_source(cr, soot.get());
    cairo_fill(cr);
    // The glow is centred 20 below kFire and stronger at home (0.8 against 0.6).
    glow(cr, kFire.x, kFire.y + 20, 160, kFlame, kEmber, home ? 0.8 : 0.6);
    {
        // Logs, then flames licking up from them.
        for (const double x : {890.0, 940.0}) {
            cairo_save(cr);
            cairo_translate(cr, x, kFloorY - 12);
            // The two logs tilt toward each other by ±0.15, so they cross under the flames.
            cairo_rotate(cr, x < 900 ? 0.15 : -0.15);
            rounded_rect(cr, -40, -8, 80, 16, 8);
            set_colour(cr, hex(0x3a2010));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        Dice dice(229, kSalt);
        // Nine flame tongues at home and six otherwise, spread evenly over 90 from x 870. Home
        // flames also reach higher, up to 100 against 70.
        const int tongues = home ? 9 : 6;
        for (int i = 0; i < tongues; ++i) {
            const double x = 870 + i * (90.0 / tongues) + dice(-6, 6);
            const double h = dice(40, home ? 100 : 70);
            cairo_move_to(cr, x - 14, kFloorY - 14);
            cairo_curve_to(cr, x - 16, kFloorY - 14 - h * 0.5, x + dice(-8, 8), kFloorY - 14 - h * 0.8, x + dice(-6, 6), kFloorY - 14 - h);
            cairo_curve_to(cr, x + 8, kFloorY - 14 - h * 0.6, x + 16, kFloorY - 14 - h * 0.4, x + 14, kFloorY - 14);
            cairo_close_path(cr);
            // Each tongue is brightest at its base, where alpha is 1, and fades to 0 at its tip.
            const Pattern flame = linear(0, kFloorY - 14 - h, 0, kFloorY - 14, {{0.0, hex(0xffe080), 0.0}, {0.35, hex(0xffb040), 0.8}, {1.0, hex(0xfff0c0), 1.0}});
            cairo_set_source(cr, flame.get());
            cairo_fill(cr);
        }
        // A small, bright glow at the fire's heart, drawn over the tongues.
        glow(cr, kFire.x, kFloorY - 30, 50, hex(0xfff4d0), kFlame, 0.7);
    }
    // A kettle hanging over the fire.
    cairo_move_to(cr, 915, 360);
    cairo_line_to(cr, 915, 412);
    set_colour(cr, hex(0x1a1410));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, 915, 432, 26, 20);
    const Pattern iron = linear(890, 0, 940, 0, {{0.0, hex(0x3a3432)}, {0.3, hex(0x5a504a)}, {1.0, hex(0x141010)}});
    cairo_set_source(cr, iron.get());
    cairo_fill(cr);
    // The mantel shelf and its candles.
    hud::wood(cr, [](cairo_t* c) { rounded_rect(c, 756, 246, 308, 20, 4); }, 756, 246, 308, 20, beam, false, 231);
    // Two candles, at x 800 and 1020, each 32 tall on the mantel, with a glow and flame at y 206.
    for (const double x : {800.0, 1020.0}) {
        cairo_rectangle(cr, x - 6, 214, 12, 32);
        set_colour(cr, hex(0xf4ead0));
        cairo_fill(cr);
        glow(cr, x, 206, 40, hex(0xfff4d0), kFlame, 0.7);
        ellipse(cr, x, 206, 3, 7);
        set_colour(cr, hex(0xfff8e0));
        cairo_fill(cr);
    }
    if (home) {
        // The twelve runes, gathered, on a board above the mantel.
        rounded_rect(cr, 840, 166, 140, 62, 8);
        const Pattern board = linear(0, 166, 0, 228, {{0.0, hex(0x5a3a22)}, {1.0, hex(0x3a2414)}});
        cairo_set_source(cr, board.get());
        cairo_fill(cr);
        // Two rows of six: x 856 + col × 21.6 and y 183 or 209. Rune 8, for example, in column 1
        // of row 1, lands at (877.6, 209), inside the board's 840..980 by 166..228.
        for (int i = 0; i < 12; ++i) glowing_rune(cr, i + 1, 856 + (i % 6) * 21.6, 183 + (i / 6) * 26, 7, 0.8);
    } else {
        // A clock, and a jug.
        cairo_arc(cr, 910, 208, 26, 0, 2 * kPi);
        set_colour(cr, hex(0x4a3020));
        cairo_fill(cr);
        cairo_arc(cr, 910, 208, 20, 0, 2 * kPi);
        set_colour(cr, hex(0xe8dcc0));
        cairo_fill(cr);
        set_colour(cr, hex(0x2a1a10));
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, 910, 208);
        cairo_line_to(cr, 910, 194);
        cairo_move_to(cr, 910, 208);
        cairo_line_to(cr, 920, 212);
        cairo_stroke(cr);
    }
}

// Lays the board floor, joints that converge on the room's middle, a dark skirting line and a
// round rug with rings.
void Room::floor() const {
    // The floor: boards running toward the wall, lit by the fire.
    hud::wood(cr, [](cairo_t* c) { cairo_rectangle(c, -100, kFloorY, 1240, 250); }, -100, kFloorY, 1240, 250, boards, false, 233);
    set_colour(cr, hex(0x1a100a), 0.5);
    cairo_set_line_width(cr, 1.5);
    // Each joint runs from 512 + (x − 512) × 0.45 on the floor line to x at y 780. All joints
    // point back toward x 512. x −700, for example, starts at about −33.
    for (double x = -700; x < 1800; x += 70) {
        cairo_move_to(cr, 512 + (x - 512) * 0.45, kFloorY);
        cairo_line_to(cr, x, 780);
    }
    cairo_stroke(cr);
    // A dark strip from 8 above the floor line to 2 below it hides where the walls meet the
    // boards.
    cairo_rectangle(cr, -100, kFloorY - 8, 1240, 10);
    set_colour(cr, hex(0x2a1a10));
    cairo_fill(cr);
    // A round rag rug.
    ellipse(cr, 560, 660, 300, 70);
    const Pattern rug = radial(560, 660, 0, 300, {{0.0, hex(0xa0503a)}, {0.5, hex(0x8a6a3a)}, {0.8, hex(0x6a3a2a)}, {1.0, hex(0x4a2a1e)}});
    cairo_save(cr);
    cairo_translate(cr, 560, 660);
    cairo_scale(cr, 1, 70.0 / 300);
    cairo_translate(cr, -560, -660);
    cairo_set_source(cr, rug.get());
    cairo_restore(cr);
    cairo_fill(cr);
    // Five rings inside the rug, each 48 narrower and 11 shorter than the one before, alternating
    // light and dark.
    for (int k = 1; k < 6; ++k) {
        ellipse(cr, 560, 660, 300 - k * 48, 70 - k * 11);
        set_colour(cr, k % 2 == 0 ? hex(0xd8b070) : hex(0x5a2a1a), 0.35);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Darkens the room's corners by multiplying, then adds warm light from the fire and the lamp and a
// cool pool under the window.
void Room::light() const {
    // Light: warm pools from the fire and the lamp, dark corners, cool light at the window.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    const Pattern dark = radial(700, 420, 120, 820, {{0.0, white}, {0.6, hex(0x9a8a80)}, {1.0, hex(0x3a302c)}});
    cairo_set_source(cr, dark.get());
    cairo_paint(cr);
    // Back to OVER, because the warm lights below must be added on top, not multiplied.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The fire's light is stronger at home (0.4 against 0.3) and spreads over 520.
    const Pattern fire_light = radial(kFire.x, kFire.y, 30, 520, {{0.0, kEmber, home ? 0.4 : 0.3}, {1.0, kEmber, 0.0}});
    cairo_set_source(cr, fire_light.get());
    cairo_paint(cr);
    const Pattern lamp_light = radial(kLamp.x, kLamp.y, 10, 380, {{0.0, kFlame, 0.35}, {1.0, kFlame, 0.0}});
    cairo_set_source(cr, lamp_light.get());
    cairo_paint(cr);
    // Cool light from the window on the floor, bluish at home and grey under the mist.
    pool(cr, kWinX, 560, 160, 40, home ? hex(0x8aa0d0) : hex(0x8a96a8), 0.18);
}

void paint_room(const Canvas& canvas, bool home) {
    // The beam and the boards each get four colours from light to dark, the boards paler than the
    // beam.
    const Room room{canvas.cr(), kBackdrop, home, {hex(0x6a4a30), hex(0x4a321e), hex(0x2e1e12), hex(0x1a100a)},
                    {hex(0x8a6440), hex(0x6a4a2e), hex(0x4a321e), hex(0x2a1a0e)}};
    // One OnScene covers every step, so each method draws in scene coordinates with no setup of
    // its own. It ends before story_room calls finish().
    OnScene s(room.cr, room.f);
    room.walls();
    room.window();
    room.shelves();
    room.timber();
    room.hearth();
    room.floor();
    room.light();
}

// The traveller at the table with the lamp and the old deck, its top cards shining.
constexpr Frame kTableFrame{1160, 740};

// Paints the seated traveller on a stool and the table in front, with the lamp and the deck on
// top. The layer's frame spans scene x 68..1228.
void paint_table_scene(const Context& context, const Canvas& canvas) {
    const Frame f = kTableFrame;
    cairo_t* cr = canvas.cr();
    const hud::Wood top{hex(0x9a7048), hex(0x7a5434), hex(0x4e341e), hex(0x2a1a0e)};
    // The traveller on a stool, leaning to the cards: dark against the lamp, lit at the edges.
    constexpr double kTx = 300, kTg = 664, kTh = 330;
    {
        OnScene s(cr, f);
        // The seat is 0.33 of the figure's height above its feet: 664 − 108.9 = 555.1.
        const double seat = kTg - kTh * 0.33;
        for (const double x : {kTx - 34, kTx + 30}) {
            hud::wood(cr, [=](cairo_t* c) { cairo_rectangle(c, x - 5, seat, 10, kTg - seat); }, x - 5, seat, 10, kTg - seat, top, true, seedAt(x));
        }
        hud::wood(cr, [=](cairo_t* c) { rounded_rect(c, kTx - 46, seat - 6, 92, 14, 5); }, kTx - 46, seat - 6, 92, 14, top, false, 245);
    }
    // The figure's mask is painted first. Its darkening, folds and lamp-side warmth are then laid
    // only inside it.
    const Canvas figure = shape(f, [](cairo_t* m) { traveller(m, Pose::Seated, kTx, kTg, kTh); });
    put(cr, figure, at(f, linear(0, kTg - kTh, 0, kTg, {{0.0, hex(0x34504a)}, {0.6, hex(0x243a36)}, {1.0, hex(0x16221f)}})));
    inside(cr, f, figure, [&] {
        // Folds of the cloak, and its back turned from the lamp in shadow.
        const Pattern away = linear(kTx - 60, 0, kTx + 80, 0, {{0.0, black, 0.5}, {1.0, black, 0.0}});
        cairo_set_source(cr, away.get());
        cairo_paint(cr);
        set_colour(cr, hex(0x0e1614), 0.5);
        cairo_set_line_width(cr, 3);
        // Three fold lines drawn as one path, then stroked once.
        for (const double dx : {-20.0, 0.0, 22.0}) {
            cairo_move_to(cr, kTx + dx + 10, kTg - kTh * 0.7);
            cairo_curve_to(cr, kTx + dx, kTg - kTh * 0.55, kTx + dx - 8, kTg - kTh * 0.4, kTx + dx - 14, kTg - kTh * 0.24);
        }
        cairo_stroke(cr);
        // A warm pool on the side facing the lamp, high on the body.
        pool(cr, kTx + 60, kTg - kTh * 0.75, 40, 30, kFlame, 0.25);
    });
    // The strongest rim, reach 4 and softened by 1, faces the lamp. A faint, cool rim from the
    // window's side follows.
    rim(cr, f, figure, kLamp, 4, kFlame, 0.8, 1);
    rim(cr, f, figure, {kWinX, 300}, 2, hex(0x9ab0d8), 0.25);
    // The table: a thick top in perspective, its front edge, two legs.
    const hud::Shape surface = [](cairo_t* c) {
        cairo_move_to(c, 420, 470);
        cairo_line_to(c, 780, 470);
        cairo_line_to(c, 820, 520);
        cairo_line_to(c, 380, 520);
        cairo_close_path(c);
    };
    {
        OnScene s(cr, f);
        // Legs first, then the front edge and the top over them, so the top hides the legs' upper
        // ends.
        for (const double x : {410.0, 790.0}) {
            hud::wood(cr, [=](cairo_t* c) { cairo_rectangle(c, x - 12, 530, 24, 150); }, x - 12, 530, 24, 150, top, true, seedAt(x));
        }
        hud::wood(cr, [](cairo_t* c) { cairo_rectangle(c, 380, 518, 440, 18); }, 380, 518, 440, 18, top, false, 241);
        hud::wood(cr, surface, 380, 470, 440, 50, top, false, 243);
        // With ATOP the shade lands only on pixels already painted below the top, such as the
        // legs. The transparent layer stays clear, and its alpha is kept.
        const Pattern shade = linear(0, 530, 0, 680, {{0.0, black, 0.6}, {1.0, black, 0.2}});
        cairo_rectangle(cr, 390, 536, 420, 150);
        cairo_set_source(cr, shade.get());
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_fill(cr);
        // Back to OVER for everything drawn after.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // The lamp's light on the table top.
        cairo_save(cr);
        // The lamp's warm pool is clipped to the table top, so it does not spill onto the
        // transparent layer around it.
        surface(cr);
        cairo_clip(cr);
        pool(cr, kLamp.x, 496, 220, 40, kFlame, 0.45);
        cairo_restore(cr);
        // The lamp: brass foot and a glass chimney with the flame.
        ellipse(cr, kLamp.x, 490, 26, 7);
        set_colour(cr, hex(0x6a4a1a));
        cairo_fill(cr);
        cairo_move_to(cr, kLamp.x - 20, 488);
        cairo_curve_to(cr, kLamp.x - 22, 462, kLamp.x - 10, 452, kLamp.x - 6, 444);
        cairo_line_to(cr, kLamp.x + 6, 444);
        cairo_curve_to(cr, kLamp.x + 10, 452, kLamp.x + 22, 462, kLamp.x + 20, 488);
        cairo_close_path(cr);
        const Pattern brass = linear(kLamp.x - 22, 0, kLamp.x + 22, 0, {{0.0, gold_dark}, {0.35, gold_light}, {1.0, hex(0x5a3a10)}});
        cairo_set_source(cr, brass.get());
        cairo_fill(cr);
        // Centred at kLamp, the same point the room backdrop lights from, so the two layers agree.
        glow(cr, kLamp.x, kLamp.y, 130, hex(0xfff6d8), kFlame, 0.75);
        cairo_move_to(cr, kLamp.x - 10, 444);
        cairo_curve_to(cr, kLamp.x - 20, 420, kLamp.x - 8, 396, kLamp.x - 7, 386);
        cairo_line_to(cr, kLamp.x + 7, 386);
        cairo_curve_to(cr, kLamp.x + 8, 396, kLamp.x + 20, 420, kLamp.x + 10, 444);
        cairo_close_path(cr);
        set_colour(cr, hex(0xfff4d8), 0.35);
        cairo_fill(cr);
        ellipse(cr, kLamp.x, 424, 5, 12);
        set_colour(cr, hex(0xfffbe8));
        cairo_fill(cr);
        // The deck: a stack, and a spread of cards whose backs glow.
        const Canvas back = card_back(context, kBackDuskForest);
        // A stack of six, each 1.4 higher, all at the same turn. Only the bottom card casts a
        // shadow.
        for (int k = 0; k < 6; ++k) card_at(cr, back, 470, 494 - k * 1.4, 0.42, -0.2, k == 0 ? 0.5 : 0.0);
        // Three cards spread to the right, 26 apart, each turned 0.3 more than the last, with
        // shadows.
        for (int k = 0; k < 3; ++k) card_at(cr, back, 520 + k * 26, 497 - k * 2, 0.42, -0.35 + k * 0.3, 0.45);
        // A glow laid over the cards last.
        glow(cr, 540, 480, 120, hex(0xfff2c0), hex(0xf0c050), 0.55);
    }
}

// Golden light rising from the cards: motes and the faint shapes of runes in the air.
constexpr Frame kGlowFrame{800, 560};

// A faint pool over the table, motes and three faint runes, to be laid over the table scene.
void paint_cards_glow(cairo_t* cr, const Frame& f) {
    OnScene s(cr, f);
    pool(cr, 540, 430, 160, 110, hex(0xffe6a0), 0.25);
    motes(cr, 420, 250, 680, 480, 46, hex(0xfff0b0), 0.9, 251);
    // Runes 1, 12 and 6 at different sizes and strengths, so they read as shapes half formed in
    // the air.
    glowing_rune(cr, 1, 500, 330, 12, 0.45);
    glowing_rune(cr, 12, 590, 280, 10, 0.35);
    glowing_rune(cr, 6, 560, 380, 9, 0.4);
}

// The map on the table -----------------------------------------------------------------------
// The deck shows the way: the quest's own map, unrolled on the table, its path lit from
// the Mossy Gate to the Heartwood, the cards fanned beside it.

constexpr Frame kSheetFrame{920, 560};
// The map's band that holds the whole path (between the screen's text scrolls), and where
// it lies on the sheet.
constexpr double kMapCropY = 150, kMapCropH = 400;
// Where map row kMapCropY lands on the sheet, and the scale for the whole map. The sheet is 1024 ×
// 0.78 = 798.72 wide and 400 × 0.78 = 312 tall, covering scene x 112..910.72 and y 178..490.
constexpr double kSheetX = 112, kSheetY = 178, kSheetScale = 0.78;
// The rune spots of the map (stages.dat), in quest order.
constexpr Pt kMapRunes[12] = {{110, 455}, {205, 520}, {305, 465}, {400, 530}, {480, 440}, {525, 330},
                              {600, 225}, {705, 175}, {805, 250}, {885, 350}, {820, 460}, {935, 525}};

// Maps a point on the quest map to the scene by the same scale and shift used to paint the map.
// The first rune (110, 455), for example, lands at (197.8, 415.9).
Pt on_sheet(Pt map) { return {kSheetX + map.x * kSheetScale, kSheetY + (map.y - kMapCropY) * kSheetScale}; }

// Lays ten oak planks over the whole backdrop, darkens the room's edges by multiplying, adds warm
// lamplight from the upper right and sets an inkpot at the left.
void paint_table_top(const Canvas& canvas) {
    const Frame f = kBackdrop;
    cairo_t* cr = canvas.cr();
    const hud::Wood oak{hex(0x8a6440), hex(0x6a4a2e), hex(0x442e1a), hex(0x24160a)};
    OnScene s(cr, f);
    // Planks are 80 tall and 82 apart from y −10, covering −10..808.
    for (int i = 0; i < 10; ++i) {
        const double y = -10 + i * 82;
        // Each plank gets its own seed, so the grain differs from plank to plank.
        hud::wood(cr, [=](cairo_t* c) { cairo_rectangle(c, -100, y, 1240, 80); }, -100, y, 1240, 80, oak, false, 301 + seedAt(i));
        // A dark band 3 tall at each plank's bottom covers the 2-pixel gap between planks.
        cairo_rectangle(cr, -100, y + 79, 1240, 3);
        set_colour(cr, hex(0x140c06), 0.8);
        cairo_fill(cr);
    }
    // Lamplight from the upper right, the rest of the room in shadow.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    const Pattern dark = radial(640, 330, 80, 760, {{0.0, white}, {0.55, hex(0xb09a88)}, {1.0, hex(0x2a201c)}});
    cairo_set_source(cr, dark.get());
    cairo_paint(cr);
    // Back to OVER before adding the warm light.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    const Pattern warm = radial(820, 120, 20, 700, {{0.0, kFlame, 0.4}, {1.0, kFlame, 0.0}});
    cairo_set_source(cr, warm.get());
    cairo_paint(cr);
    // An inkpot at the left.
    ellipse(cr, 60, 560, 34, 16);
    set_colour(cr, black, 0.4);
    cairo_fill(cr);
    ellipse(cr, 56, 548, 30, 14);
    const Pattern pot = radial(48, 542, 2, 34, {{0.0, hex(0x5a5a6a)}, {1.0, hex(0x16161e)}});
    cairo_set_source(cr, pot.get());
    cairo_fill(cr);
}

// Builds the parchment sheet with its shadow and washes the quest map into it. Then come the lit
// path from rune to rune, labels at the two ends, and a roll with a wooden rod at each side.
void paint_map_sheet(const Context& context, const Canvas& canvas) {
    const Frame f = kSheetFrame;
    cairo_t* cr = canvas.cr();
    // The sheet's size on screen: 798.72 by 312.
    const double w = 1024 * kSheetScale, h = kMapCropH * kSheetScale;
    OnScene s(cr, f);
    // The sheet with a roll at each end, its shadow on the table.
    const hud::Shape sheet = [=](cairo_t* c) {
        cairo_move_to(c, kSheetX - 14, kSheetY - 16);
        cairo_curve_to(c, kSheetX + w * 0.3, kSheetY - 22, kSheetX + w * 0.7, kSheetY - 10, kSheetX + w + 14, kSheetY - 18);
        cairo_line_to(c, kSheetX + w + 14, kSheetY + h + 14);
        cairo_curve_to(c, kSheetX + w * 0.7, kSheetY + h + 20, kSheetX + w * 0.3, kSheetY + h + 8, kSheetX - 14, kSheetY + h + 16);
        cairo_close_path(c);
    };
    soft_shadow(cr, sheet, 8, 14, 12, black, 0.6);
    hud::parchment_fill(cr, sheet, kSheetX - 14, kSheetY - 22, w + 28, h + 42, 311, 0.08);
    // The map itself, washed into the sheet.
    {
        // The map's whole surface is painted under the clip below, so only its band of rows
        // 150..550 shows.
        const Canvas map = quest_map(context);
        cairo_save(cr);
        // The clip is the sheet's inner area, where the map lies, with rounded corners.
        rounded_rect(cr, kSheetX, kSheetY, w, h, 6);
        cairo_clip(cr);
        // The map is painted at −kMapCropY after translating and scaling, so map row 150 lands at
        // the sheet's top and map rows 150..550 fill the 312-tall area.
        cairo_translate(cr, kSheetX, kSheetY);
        cairo_scale(cr, kSheetScale, kSheetScale);
        cairo_set_source_surface(cr, map.surface(), 0, -kMapCropY);
        // Painted at 0.92, so a little of the parchment shows through.
        cairo_paint_with_alpha(cr, 0.92);
        cairo_restore(cr);
    }
    // The way, lit: a golden dotted line from rune to rune, a glow at each.
    std::vector<Pt> stops;
    // The stops are the map's rune spots mapped onto the sheet, in quest order.
    for (const Pt& p : kMapRunes) stops.push_back(on_sheet(p));
    const std::vector<Pt> way = spline(stops, 3);
    cairo_save(cr);
    cairo_move_to(cr, way[0].x, way[0].y);
    for (const Pt& p : way) cairo_line_to(cr, p.x, p.y);
    set_colour(cr, hex(0xffd060), 0.35);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // stroke_preserve keeps the path for the dotted line over the glow.
    cairo_stroke_preserve(cr);
    // With round caps, dashes of 1 and gaps of 9 stroked 4 wide become dots every 10.
    const double dash[] = {1, 9};
    cairo_set_dash(cr, dash, 2, 0);
    set_colour(cr, hex(0xfff4c8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The restore drops the dash, caps and joins, so the runes and labels are drawn without them.
    cairo_restore(cr);
    // The runes are laid on the stops in order, 1 to 12.
    for (int i = 0; i < 12; ++i) glowing_rune(cr, i + 1, stops[static_cast<std::size_t>(i)].x, stops[static_cast<std::size_t>(i)].y, 9, 0.95);
    // The two ends of the journey, named in ink.
    auto label = [&](const char* text, Pt at, double dy) {
        const Typeface& face = context.typeface;
        text_path(cr, face, 17, text, at.x, at.y + dy, Align::Centre);
        set_colour(cr, hex(0xfaf0d8), 0.85);
        cairo_set_line_width(cr, 4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        set_colour(cr, hex(0x4a3320));
        cairo_fill(cr);
    };
    // The labels go above the first and the last stop, lifted by 18 and 20.
    label("The Mossy Gate", stops[0], -18);
    label("The Heartwood", stops[11], -20);
    // The rolls: a wooden rod in each, the parchment wound round it.
    for (const double x : {kSheetX - 14.0, kSheetX + w + 14.0}) {
        // Each roll is 26 wide and 66 taller than the sheet, so it overhangs both its top and
        // bottom.
        const hud::Shape roll = [=](cairo_t* c) { rounded_rect(c, x - 13, kSheetY - 34, 26, h + 66, 12); };
        soft_shadow(cr, roll, 6, 10, 8, black, 0.5);
        hud::parchment_fill(cr, roll, x - 13, kSheetY - 34, 26, h + 66, 313, 0.06);
        // A sideways gradient darkens both sides of the roll and lightens its middle a little, so
        // it reads as round.
        const Pattern curve = linear(x - 13, 0, x + 13, 0, {{0.0, hex(0x5a3a1a), 0.5}, {0.35, hex(0xfff6e0), 0.25}, {1.0, hex(0x3a2410), 0.6}});
        roll(cr);
        cairo_set_source(cr, curve.get());
        cairo_fill(cr);
        // The rod's knobs are at kSheetY − 44 and kSheetY + h + 34, beyond the roll's ends.
        for (const double y : {kSheetY - 44, kSheetY + h + 34}) {
            ellipse(cr, x, y, 9, 12);
            const Pattern knob = radial(x - 3, y - 4, 1, 12, {{0.0, gold_light}, {0.6, gold}, {1.0, gold_dark}});
            cairo_set_source(cr, knob.get());
            cairo_fill(cr);
        }
    }
}

// The deck fanned at the sheet's corner, its light falling on the map.
constexpr Frame kFanFrame{1140, 640};

// Lays a warm glow, then five cards fanned at the sheet's lower-right corner, then a brighter glow
// and motes over them.
void paint_card_fan(const Context& context, cairo_t* cr, const Frame& f) {
    OnScene s(cr, f);
    const Canvas back = card_back(context, kBackDuskForest);
    glow(cr, 800, 560, 220, hex(0xfff0c0), hex(0xf0c050), 0.45);
    // Cards at x 780..868, 22 apart. Their y goes 582, 586, 590, 586, 582 and their turn from −0.5
    // to 0.38, so the middle card sits lowest.
    for (int k = 0; k < 5; ++k) card_at(cr, back, 780 + k * 22, 590 - std::abs(k - 2) * 4, 0.95, -0.5 + k * 0.22, 0.55);
    glow(cr, 830, 520, 90, hex(0xfffbe8), hex(0xffd890), 0.5);
    motes(cr, 700, 420, 950, 640, 30, hex(0xfff0b0), 0.85, 321);
}

// Dawn at the wood's edge ---------------------------------------------------------------------
// The traveller sets out along the path through the meadows to the Mossy Gate, a mossy stone
// arch where the great wood begins. The sun is just up behind the far hills.

constexpr Pt kDawnSun{520, 318};
// The arch's middle foot. The path's spline ends here, and both the trees and the bushes leave a
// gap round its x.
constexpr Pt kDawnGate{800, 452};  // the foot of the arch's middle

// The far hills' ridge, a rolling line near y 340, just under the sun's centre at 318.
double dawn_hill_y(double x) { return rolling(x, 340, 14, 61); }
// Rises 0.05 per pixel toward the left of x 620. At x 100 the meadow's edge is 26 lower than the
// plain rolling line.
double dawn_meadow_y(double x) { return rolling(x, 430, 12, 63) + std::max(0.0, 620 - x) * 0.05; }

// The path from below the screen to the gate, as points.
const std::vector<Pt>& dawn_path() {
    // Built once and kept for the program's life. The path starts below the screen at (140, 790)
    // and ends at the gate's foot, with points about 5 apart.
    static const std::vector<Pt> kPath = spline({{140, 790}, {300, 690}, {520, 600}, {620, 540}, {700, 500}, {760, 470}, {kDawnGate.x, kDawnGate.y}}, 5);
    return kPath;
}

// The path is 6 wide on each side up to y 450 and widens 0.22 per pixel below. At y 790 that is
// about 80.8.
double dawn_path_half(double y) { return 6 + std::max(0.0, y - 450) * 0.22; }

// A stone arch standing on the ground at (cx, ground): two piers and a ring of voussoirs.
void arch_stones(cairo_t* cr, double cx, double ground, double span, double pier_h, double block, Rgb light, Rgb dark,
                 std::uint32_t seed) {
    // All the stones, pier and ring alike, draw from this one Dice in order, so the same seed
    // always builds the same arch.
    Dice dice(seed, kSalt);
    const double half = span / 2;
    // Fills each stone with a diagonal gradient, lighter at its top-left, then strokes its outline
    // with the same path. The line width is block × 0.04 but never under 1: 1 for a block of 16,
    // 2.8 for 70.
    auto stone = [&](double x0, double y0, double w, double h) {
        rounded_rect(cr, x0, y0, w, h, std::min(w, h) * 0.22);
        const Rgb c = mix(light, dark, dice(0.0, 0.35));
        const Pattern p = linear(x0, y0, x0 + w * 0.6, y0 + h, {{0.0, mix(c, white, 0.12)}, {1.0, mix(c, dark, 0.5)}});
        cairo_set_source(cr, p.get());
        cairo_fill_preserve(cr);
        set_colour(cr, mix(dark, black, 0.5), 0.7);
        cairo_set_line_width(cr, std::max(1.0, block * 0.04));
        cairo_stroke(cr);
    };
    // Whole pier courses only: 78 / 12.8 gives 6 for the dawn gate, 300 / 56 gives 5 for the near
    // arch. arch_shape and moss_and_ivy repeat this sum, so the shapes line up.
    const int courses = static_cast<int>(pier_h / (block * 0.8));
    for (int i = 0; i < courses; ++i) {
        const double y = ground - (i + 1) * block * 0.8;
        for (const double side : {-1.0, 1.0}) {
            // The left pier's stones lie from 1.05 blocks outside the opening to 0.05 outside it.
            // The right pier's start 0.05 outside, so both piers stand just clear of the opening.
            const double x = cx + side * half - (side < 0 ? block * 1.05 : -block * 0.05);
            // Every other course is 0.12 of a block wider, and each stone shifts by up to 1.5
            // sideways, so the courses do not look ruled.
            stone(x + dice(-1.5, 1.5), y, block * 1.0 + (i % 2) * block * 0.12, block * 0.78);
        }
    }
    // The spring line, where the ring starts: for the dawn gate 456 − 76.8 = 379.2, for the near
    // arch 700 − 280 = 420.
    const double spring = ground - courses * block * 0.8;
    const double inner = half, outer = half + block * 1.0;
    // Nine wedges over the half-circle, each π/9 with 0.01 trimmed at both ends to leave a joint.
    // The fifth, i == 4, is the keystone and reaches a quarter block further out.
    const int pieces = 9;
    for (int i = 0; i < pieces; ++i) {
        const double a0 = kPi + i * kPi / pieces + 0.01;
        const double a1 = kPi + (i + 1) * kPi / pieces - 0.01;
        cairo_new_path(cr);
        cairo_arc(cr, cx, spring, outer + (i == pieces / 2 ? block * 0.25 : 0), a0, a1);
        // Coming back along the inner edge with arc_negative closes each wedge without crossing
        // itself.
        cairo_arc_negative(cr, cx, spring, inner, a1, a0);
        cairo_close_path(cr);
        const Rgb c = mix(light, dark, dice(0.0, 0.3));
        // The gradient runs from dark at the inner edge to light at the outer, so each wedge looks
        // rounded.
        const Pattern p = radial(cx, spring, inner, outer, {{0.0, mix(c, dark, 0.35)}, {1.0, mix(c, white, 0.1)}});
        cairo_set_source(cr, p.get());
        cairo_fill_preserve(cr);
        set_colour(cr, mix(dark, black, 0.5), 0.7);
        cairo_set_line_width(cr, std::max(1.0, block * 0.04));
        cairo_stroke(cr);
    }
}

// The arch's outline, for masks.
void arch_shape(cairo_t* m, double cx, double ground, double span, double pier_h, double block) {
    // The same course and spring sums as arch_stones, so the mask fits the stones: piers 1.1
    // blocks thick and a ring from half out to half + 1.1 blocks.
    const double half = span / 2;
    const int courses = static_cast<int>(pier_h / (block * 0.8));
    const double spring = ground - courses * block * 0.8;
    // Clears any earlier path, so the mask's outline starts fresh.
    cairo_new_path(m);
    cairo_move_to(m, cx - half - block * 1.1, ground);
    cairo_line_to(m, cx - half - block * 1.1, spring);
    cairo_arc(m, cx, spring, half + block * 1.1, kPi, 2 * kPi);
    cairo_line_to(m, cx + half + block * 1.1, ground);
    cairo_line_to(m, cx + half, ground);
    cairo_line_to(m, cx + half, spring);
    cairo_arc_negative(m, cx, spring, half, 0, kPi);
    cairo_line_to(m, cx - half, ground);
    // One closed outline runs up the outer edge, over the ring, down the far pier, and back in
    // under the opening's arch. The opening is left out of the mask.
    cairo_close_path(m);
    cairo_fill(m);
}

// Moss on the stones and ivy trailing down the piers.
void moss_and_ivy(cairo_t* cr, double cx, double ground, double span, double pier_h, double block, double leaf_size,
                  Rgb leaf_colour, Rgb vein, std::uint32_t seed) {
    // Moss, ivy and loose leaves all draw from one Dice, in that order.
    Dice dice(seed, kSalt);
    const double half = span / 2;
    // The same spring line as arch_stones, so the moss lies on the ring itself.
    const int courses = static_cast<int>(pier_h / (block * 0.8));
    const double spring = ground - courses * block * 0.8;
    // Moss cushions along the top of the ring.
    for (int i = 0; i < 60; ++i) {
        // Angles from 1.05π to 1.95π keep the moss on the ring's upper half. Radii of 0.75..1.15
        // blocks out from the opening put it along the outer stones.
        const double a = kPi + dice(0.05, 0.95) * kPi;
        const double r = half + block * dice(0.75, 1.15);
        pool(cr, cx + std::cos(a) * r, spring + std::sin(a) * r, block * 0.35, block * 0.2, leaf_colour, 0.5);
    }
    // Ivy: strands hanging from the ring down the piers.
    for (int k = 0; k < 7; ++k) {
        // Seven strands, alternating left and right and starting on the left, so the left pier
        // gets four.
        const double side = k % 2 == 0 ? -1 : 1;
        double x = cx + side * (half + block * dice(0.1, 0.9));
        // Each strand starts just above the spring line and hangs 0.4..0.9 of the pier's height.
        double y = spring - block * dice(0.2, 0.9);
        const double len = dice(0.4, 0.9) * pier_h;
        // Leaves every 0.6 of a leaf's size down the strand. The strand wanders sideways a little
        // with each leaf.
        for (double t = 0; t < len; t += leaf_size * 0.6) {
            x += dice(-0.3, 0.3) * leaf_size;
            leaf(cr, x, y + t, leaf_size * dice(0.8, 1.2), leaf_size * 0.6, kPi / 2 + dice(-1.2, 1.2), mix(leaf_colour, hex(0xd8e890), dice(0, 0.3)), vein, 0.95);
        }
    }
    // Forty loose leaves over the ring at any angle, filling between the moss and the strands.
    for (int i = 0; i < 40; ++i) {
        const double a = kPi + dice(0.0, 1.0) * kPi;
        const double r = half + block * dice(0.0, 1.2);
        leaf(cr, cx + std::cos(a) * r, spring + std::sin(a) * r, leaf_size * dice(0.7, 1.1), leaf_size * 0.55, dice(0, 2 * kPi),
             mix(leaf_colour, hex(0xd8e890), dice(0, 0.35)), vein, 0.95);
    }
}

// Paints the dawn backdrop back to front: sky and halo, clouds, the sun's disc, far hills with
// firs, the meadow with its path, the wood's edge with the gate's gap, the gate itself, haze, rays
// and the vignette.
void paint_dawn(const Canvas& canvas) {
    const Frame f = kBackdrop;
    cairo_t* cr = canvas.cr();
    const Pt sun = kDawnSun;
    {
        OnScene s(cr, f);
        // A night-to-dawn gradient over y 0..360, deep at the top and warm near the horizon.
        const Pattern sky = linear(0, 0, 0, 360, {{0.0, hex(0x2c3f6e)}, {0.35, hex(0x6a6a9a)}, {0.7, hex(0xd89a8a)}, {1.0, hex(0xffd8a0)}});
        cairo_set_source(cr, sky.get());
        cairo_paint(cr);
        // A few faint stars left at the top, above y 120.
        stars(cr, -100, 1140, 120, 40, 0.35, 401);
        const Pattern halo = radial(sun.x, sun.y, 10, 560, {{0.0, hex(0xfff2c8), 0.95}, {0.12, hex(0xffd890), 0.5}, {0.4, hex(0xf0a080), 0.15}, {1.0, hex(0xf0a080), 0.0}});
        cairo_set_source(cr, halo.get());
        cairo_paint(cr);
    }
    // Five low, thin banks, 16..34 tall, lit from the sun below them.
    const std::vector<Cloud> banks = {{200, 190, 360, 30, 41}, {760, 140, 420, 34, 42}, {1040, 230, 260, 22, 43},
                                      {460, 250, 240, 16, 44}, {-40, 110, 260, 26, 45}};
    clouds(cr, f, banks, hex(0xf0b8a0), hex(0x7a6a8a), hex(0xfff0c8), sun, 0.9);
    // The far hills, the sun's rim just above them.
    {
        // The disc goes after the clouds, so it shows over them, and before the hills, whose ridge
        // near y 340 covers its lower edge at 344.
        OnScene s(cr, f);
        cairo_arc(cr, sun.x, sun.y, 26, 0, 2 * kPi);
        set_colour(cr, hex(0xfffbe8));
        cairo_fill(cr);
    }
    const Canvas far = shape(f, [](cairo_t* m) {
        ground_path(m, dawn_hill_y, -100, 1140, 520);
        cairo_fill(m);
        Dice dice(403, kSalt);
        // Small firs, 10..22 tall, every 9..20 along the ridge, standing 3 below it so their bases
        // sink in.
        for (double x = -96; x < 1130; x += dice(9, 20)) fir(m, x, dawn_hill_y(x) + 3, dice(10, 22));
    });
    put(cr, far, at(f, linear(0, 320, 0, 420, {{0.0, hex(0x8a7aa0)}, {1.0, hex(0x6a6a8a)}})));
    rim(cr, f, far, sun, 2, hex(0xffe0b0), 0.7);
    // Warm haze along the hills' foot at y 366.
    mist(cr, f, -100, 1140, 366, 20, hex(0xf4c8b0), 0.6, 405);
    // The meadows rolling down toward the viewer, the path across them.
    const Canvas meadow = shape(f, [](cairo_t* m) {
        ground_path(m, dawn_meadow_y, -100, 1140, 780);
        cairo_fill(m);
    });
    put(cr, meadow, at(f, linear(0, 400, 0, 770, {{0.0, hex(0x9aa070)}, {0.3, hex(0x6a8450)}, {1.0, hex(0x2e4628)}})));
    inside(cr, f, meadow, [&] {
        // Long light across the grass from the low sun, shadows in the hollows.
        Dice dice(407, kSalt);
        // 900 blades. Their height scales from 0.5 at y 430 to 2.2 at 770, so nearer grass is
        // longer.
        for (int i = 0; i < 900; ++i) {
            const double x = dice(-100, 1140);
            const double y = dice(430, 770);
            const double h = dice(3, 10) * (0.5 + (y - 430) / 200);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + dice(-2, 2), y - h);
            set_colour(cr, dice(0, 1) < 0.45 ? hex(0xe8d8a0) : hex(0x2a3a22), dice(0.15, 0.45));
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        }
        // A warm pool of low sunlight across the meadow's left half.
        pool(cr, 300, 520, 260, 40, hex(0xffd8a0), 0.22);
        // The path, worn pale.
        const std::vector<Pt>& path = dawn_path();
        std::vector<Pt> left, right;
        for (const Pt& p : path) {
            // Unlike river_path, the path is widened sideways only, by its half width at that
            // height. The path runs mostly up the screen, so this is enough.
            left.push_back({p.x - dawn_path_half(p.y), p.y});
            right.push_back({p.x + dawn_path_half(p.y), p.y});
        }
        cairo_move_to(cr, left[0].x, left[0].y);
        for (const Pt& p : left) cairo_line_to(cr, p.x, p.y);
        for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
        cairo_close_path(cr);
        const Pattern earth = linear(0, 450, 0, 770, {{0.0, hex(0xe8c8a0)}, {1.0, hex(0x9a7a58)}});
        cairo_set_source(cr, earth.get());
        cairo_fill(cr);
        for (int i = 0; i < 40; ++i) {
            // dice(0, size − 0.01) truncates to a whole index from 0 to size − 1, so a pebble
            // lands on one of the path's points.
            const Pt p = path[static_cast<std::size_t>(dice(0, static_cast<double>(path.size()) - 0.01))];
            // Pebbles are scattered across up to 0.7 of the path's half width and grow toward the
            // viewer.
            ellipse(cr, p.x + dice(-0.7, 0.7) * dawn_path_half(p.y), p.y, dice(1, 3) * (0.5 + (p.y - 450) / 150), dice(0.6, 1.5));
            set_colour(cr, hex(0x6a5038), 0.5);
            cairo_fill(cr);
        }
    });
    rim(cr, f, meadow, sun, 2, hex(0xffe6b8), 0.6);
    // The great wood's edge at the right: a canopy behind, then tall firs and oaks standing
    // on the meadow, dark against the dawn, a gap where the gate is.
    auto wood_foot = [](double x) { return dawn_meadow_y(x) + 22; };
    {
        std::vector<Crown> canopy;
        Dice dice(409, kSalt);
        for (double x = 640; x < 1160; x += dice(26, 44)) {
            // The canopy's top rises from 250 at x 640 to 160 from x 840 on. Each crown is
            // jittered ±20.
            const double top = 250 - std::min(1.0, (x - 640) / 200) * 90 + dice(-20, 20);
            const double r = dice(40, 64);
            canopy.push_back({x, top + r * 0.4, r, r * 0.8, 12, seedAt(x * 7)});
        }
        woodland(cr, f, canopy,
                 [&](cairo_t* m) {
                     // A band under the canopy from 40 below its top line down to the wood's foot,
                     // which fills the space between crowns and ground.
                     band_path(m, [](double x) { return 300 - std::min(1.0, (x - 640) / 200) * 90 + 40; }, wood_foot, 640, 1160);
                     cairo_fill(m);
                     // The canopy thins toward the meadow at the left.
                     for (double x = 610; x < 720; x += 24) cairo_arc(m, x, dawn_meadow_y(x) - 30 - (720 - x) * 0.3, 30, 0, 2 * kPi);
                     cairo_fill(m);
                 },
                 at(f, linear(0, 120, 0, 480, {{0.0, hex(0x58587a)}, {1.0, hex(0x2e3a40)}})), hex(0xb09ab0), 0.35, sun,
                 hex(0xffd0b0), 0.6);
        // Haze at y 420 in front of the canopy and behind the trees, so the trees stand out.
        mist(cr, f, 620, 1160, 420, 30, hex(0xe8c0b8), 0.35, 410);
    }
    // The gate's opening shows the light beyond, in the wood.
    {
        OnScene s(cr, f);
        // Bright light in the gate's gap, drawn before the trees, so it only shows where the trees
        // leave the gap.
        pool(cr, kDawnGate.x, kDawnGate.y - 60, 70, 80, hex(0xfff0c0), 0.6);
    }
    std::vector<Crown> crowns;
    const Canvas wood = shape(f, [&](cairo_t* m) {
        Dice dice(411, kSalt);
        for (double x = 660; x < 1160; x += dice(40, 70)) {
            // No tree within 80 of the gate's x, which keeps its gap open.
            if (std::abs(x - kDawnGate.x) < 80) continue;
            const double g = wood_foot(x);
            // 55% firs, 240..360 tall. The rest are broadleaves, which append their crowns for the
            // sheen.
            if (dice(0, 1) < 0.55) {
                fir(m, x, g, dice(240, 360));
            } else {
                broadleaf(m, x, g, dice(220, 300), seedAt(x), &crowns);
            }
        }
        // Bushes along the wood's foot.
        for (double x = 640; x < 1160; x += dice(20, 34)) {
            // Bushes keep a narrower gap of 50 round the gate, so they border the arch closely.
            if (std::abs(x - kDawnGate.x) < 50) continue;
            const double r = dice(14, 24);
            const Crown c{x, wood_foot(x) - r * 0.4, r * 1.3, r, 7, seedAt(x * 11)};
            crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
            crowns.push_back(c);
        }
    });
    // Dark blue-green from the canopy down to the ground, for trees against the dawn.
    put(cr, wood, at(f, linear(0, 80, 0, 520, {{0.0, hex(0x3a3a50)}, {0.6, hex(0x283230)}, {1.0, hex(0x1c2620)}})));
    inside(cr, f, wood, [&] {
        // crowns now holds the broadleaves' crowns and the bushes, filled while shape() ran the
        // lambda above.
        for (const Crown& c : crowns) crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, sun, hex(0x7a7088), 0.4, c.seed);
    });
    rim(cr, f, wood, sun, 2.5, hex(0xffc8a0), 0.75);
    // The Mossy Gate itself, the first rune glowing on its keystone.
    {
        OnScene s(cr, f);
        // The light through the arch, where the path goes into the wood.
        cairo_save(cr);
        cairo_arc(cr, kDawnGate.x, kDawnGate.y - 70, 34, kPi, 2 * kPi);
        cairo_line_to(cr, kDawnGate.x + 34, kDawnGate.y);
        cairo_line_to(cr, kDawnGate.x - 34, kDawnGate.y);
        cairo_close_path(cr);
        const Pattern beyond = linear(0, kDawnGate.y - 110, 0, kDawnGate.y, {{0.0, hex(0x8aa070)}, {1.0, hex(0xe8d8a0)}});
        cairo_set_source(cr, beyond.get());
        cairo_fill(cr);
        cairo_restore(cr);
        // Span 68, piers 78, blocks 16, with the ground 4 below kDawnGate so the stones sit in the
        // grass.
        arch_stones(cr, kDawnGate.x, kDawnGate.y + 4, 68, 78, 16, hex(0x9a9a8a), hex(0x4a4a44), 411);
        // The same arch numbers as arch_stones, so moss_and_ivy finds the same ring and spring
        // line.
        moss_and_ivy(cr, kDawnGate.x, kDawnGate.y + 4, 68, 78, 16, 6, hex(0x5a8a3a), hex(0x2a4a1a), 413);
        // Placed 53.2 above the spring line at 379.2, near the keystone's outer edge at 54.
        glowing_rune(cr, 1, kDawnGate.x, kDawnGate.y - 126, 7, 0.9);
    }
    // This mask exists only for the rim.
    const Canvas gate = shape(f, [](cairo_t* m) { arch_shape(m, kDawnGate.x, kDawnGate.y + 4, 68, 78, 16); });
    rim(cr, f, gate, sun, 2, hex(0xffd8a8), 0.6);
    mist(cr, f, -100, 1140, 470, 24, hex(0xf8d8c0), 0.35, 415);
    {
        OnScene s(cr, f);
        // Nine faint shafts over the angles 0.1..2.9 from the sun.
        rays(cr, sun, 0.1, 2.9, 9, 900, hex(0xffe0b0), 0.06);
    }
    finish(canvas, cr, f, 0.35, 417);
}

// The traveller on the path, lantern in hand, walking toward the gate.
constexpr Frame kWalkerFrame{700, 660};
// The traveller's feet, within the walker frame's scene span of x 162..862 and y 54..714.
constexpr Pt kWalker{410, 636};
constexpr double kWalkerH = 190;

// Paints the walker's shadow, figure, tint and two rims, then the lantern's glow and body over
// them.
void paint_walker(cairo_t* cr, const Frame& f) {
    const Pt lamp = lantern_at(Pose::Walking, kWalker.x, kWalker.y, kWalkerH);
    {
        OnScene s(cr, f);
        // Long shadow thrown back toward the viewer.
        cairo_save(cr);
        cairo_translate(cr, kWalker.x - 10, kWalker.y + 2);
        cairo_scale(cr, 1, 0.25);
        cairo_rotate(cr, 0.4);
        ellipse(cr, -40, 60, 40, 120);
        cairo_restore(cr);
        set_colour(cr, hex(0x1a2014), 0.35);
        cairo_fill(cr);
    }
    const Canvas figure = shape(f, [](cairo_t* m) { traveller(m, Pose::Walking, kWalker.x, kWalker.y, kWalkerH); });
    put(cr, figure, at(f, linear(0, kWalker.y - kWalkerH, 0, kWalker.y, {{0.0, hex(0x4a3a4a)}, {0.5, hex(0x3a2a36)}, {1.0, hex(0x221a20)}})));
    inside(cr, f, figure, [&] {
        // A warm tint on the left side and darkness on the right, across 80 round the figure.
        const Pattern away = linear(kWalker.x - 40, 0, kWalker.x + 40, 0, {{0.0, hex(0xffc8a0), 0.18}, {1.0, black, 0.3}});
        cairo_set_source(cr, away.get());
        cairo_paint(cr);
    });
    // The strongest rim faces the dawn sun, reach 3 and softened by 1. A thinner rim faces the
    // lantern.
    rim(cr, f, figure, kDawnSun, 3, hex(0xffd8a8), 0.85, 1);
    rim(cr, f, figure, lamp, 2, kFlame, 0.6);
    // A second OnScene, made after the first one's block closed so they never nest. It lasts to
    // the end of the function.
    OnScene s(cr, f);
    // The glow and the body are drawn a little below the point lantern_at gives, at +4 and +6.
    glow(cr, lamp.x, lamp.y + 4, 70, hex(0xfff4d0), kFlame, 0.55);
    lantern(cr, lamp.x, lamp.y + 6, 16, 1.0);
}

// The Mossy Gate, near ---------------------------------------------------------------------------
// Through the arch the path runs on into the sunlit wood; the rune on the keystone wakes.

constexpr Pt kGateLight{560, 250};

// Paints the sunlit wood beyond the gate: a green wash and sun glow, three rows of trunks and
// crowns growing nearer and darker, the ground with the path and grass, then rays, motes and the
// vignette.
void paint_gate_wood(const Canvas& canvas) {
    const Frame f = kBackdrop;
    cairo_t* cr = canvas.cr();
    {
        OnScene s(cr, f);
        const Pattern air = linear(0, 0, 0, 760, {{0.0, hex(0x6a8a6a)}, {0.45, hex(0xc8d8a0)}, {0.7, hex(0x8aa068)}, {1.0, hex(0x3a5a2a)}});
        cairo_set_source(cr, air.get());
        cairo_paint(cr);
        const Pattern sun = radial(kGateLight.x, kGateLight.y, 10, 520, {{0.0, hex(0xfffbe0), 0.95}, {0.25, hex(0xfff0b0), 0.45}, {1.0, hex(0xfff0b0), 0.0}});
        cairo_set_source(cr, sun.get());
        cairo_paint(cr);
    }
    // Rows of trunks going back into the light, paler with distance.
    for (int row = 0; row < 3; ++row) {
        const double depth = 1.0 - row / 3.0;
        std::vector<Crown> crowns;
        const Canvas trees = shape(f, [&](cairo_t* m) {
            Dice dice(501 + row, kSalt);
            // Each row starts at a random x. Nearer rows space their trunks 1.5 and 2 times wider.
            for (double x = -120 + dice(0, 60); x < 1160; x += dice(60, 120) * (1 + row * 0.5)) {
                // Trunks keep clear of x 540, where the path runs into the wood: 70 for row 0,
                // widening by 30 per nearer row.
                if (std::abs(x - 540) < 70 + row * 30) continue;
                // Nearer rows stand lower (ground 520, 570, 620) and have thicker trunks (half
                // width 8, 18, 28).
                const double g = 520 + row * 50;
                const double w = 8 + row * 10;
                cairo_move_to(m, x - w, g + 10);
                // Each trunk tapers to 0.4 of its base width and runs up past the top of the frame
                // to y −20.
                cairo_curve_to(m, x - w * 0.6, g - 200, x - w * 0.5, g - 400, x - w * 0.4, -20);
                cairo_line_to(m, x + w * 0.4, -20);
                cairo_curve_to(m, x + w * 0.5, g - 400, x + w * 0.6, g - 200, x + w, g + 10);
                cairo_close_path(m);
                cairo_fill(m);
                for (int k = 0; k < 3; ++k) {
                    // Three crowns per trunk, high up at y 20..200. Their width grows 30% per
                    // nearer row.
                    const Crown c{x + dice(-80, 80), dice(20, 200), dice(60, 110) * (1 + row * 0.3), dice(40, 70), 10.0 + row * 4, seedAt(x * 5 + k + row * 100)};
                    crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
                    crowns.push_back(c);
                }
            }
        });
        // The farthest row is mixed 60% toward the pale colour, the nearest 20%.
        const Rgb body = mix(hex(0x2a4024), hex(0xb8c890), depth * 0.6);
        put(cr, trees, at(f, linear(0, 0, 0, 640, {{0.0, mix(body, hex(0x3a5a2a), 0.3)}, {1.0, mix(body, black, 0.2)}})));
        inside(cr, f, trees, [&] {
            for (const Crown& c : crowns) crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, kGateLight, mix(hex(0x8ab860), hex(0xe8f0b0), depth * 0.5), 0.5, c.seed);
        });
        // The rim is strongest on the far row (0.8) and weakest on the near one (0.4).
        rim(cr, f, trees, kGateLight, 3, hex(0xfff4c0), 0.6 * depth + 0.2);
        // Haze between the rows, lower for nearer rows and fainter with depth.
        mist(cr, f, -100, 1140, 500 + row * 40, 40, hex(0xf0f0c8), 0.35 * depth, 503 + row);
    }
    // The path on into the glade, the ground with ferns and moss.
    const Canvas ground = shape(f, [](cairo_t* m) {
        ground_path(m, [](double x) { return 540 + 8 * std::sin(x / 70); }, -100, 1140, 780);
        cairo_fill(m);
    });
    put(cr, ground, at(f, linear(0, 530, 0, 770, {{0.0, hex(0x8aa858)}, {1.0, hex(0x2a4420)}})));
    inside(cr, f, ground, [&] {
        // The path widens from x 500..560 at the glade's edge to 320..760 below the frame.
        cairo_move_to(cr, 500, 540);
        cairo_curve_to(cr, 470, 620, 380, 700, 320, 790);
        cairo_line_to(cr, 760, 790);
        cairo_curve_to(cr, 680, 700, 580, 620, 560, 540);
        cairo_close_path(cr);
        const Pattern earth = linear(0, 540, 0, 780, {{0.0, hex(0xf0e0b0)}, {1.0, hex(0xa08058)}});
        cairo_set_source(cr, earth.get());
        cairo_fill(cr);
        Dice dice(507, kSalt);
        for (int i = 0; i < 600; ++i) {
            const double x = dice(-100, 1140);
            const double y = dice(540, 770);
            // Keeps grass off a slanted band round the path. At y 540 it skips x 480..600, at y
            // 740 x 240..600.
            if (std::abs(x - 540 + (y - 540) * 0.6) < 60 + (y - 540) * 0.6) continue;
            const double h = dice(4, 12) * (0.5 + (y - 540) / 120);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + dice(-3, 3), y - h);
            set_colour(cr, dice(0, 1) < 0.5 ? hex(0xd8e8a0) : hex(0x2a4020), dice(0.3, 0.6));
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        }
    });
    {
        OnScene s(cr, f);
        // Shafts start 200 above the light, over the angles 1.2..1.95.
        rays(cr, {kGateLight.x, kGateLight.y - 200}, 1.2, 1.95, 7, 900, hex(0xfff4c8), 0.12);
        motes(cr, 200, 200, 880, 600, 60, hex(0xfff4c0), 0.7, 509);
    }
    finish(canvas, cr, f, 0.3, 511);
}

// The arch, filling the screen: its opening frames the path into the wood.
constexpr Frame kArchFrame{1300, 840};
// The arch at this size: span 420, piers 300, blocks 70. arch_stones gives it 5 courses and a
// spring line at y 420.
constexpr double kArchCx = 512, kArchGround = 700, kArchSpan = 420, kArchPier = 300, kArchBlock = 70;

// Builds a close frame of dark wood round the arch and ground at its feet, then the arch's stones,
// their shading and ivy, the rune on the keystone and ferns at the piers.
void paint_gate_arch(cairo_t* cr, const Frame& f) {
    // Dark wood crowding both sides of the arch, close, and the ground at its feet.
    std::vector<Crown> crowns;
    const Canvas sides = shape(f, [&](cairo_t* m) {
        // Crowns on both sides and the boughs all draw from one Dice in order: six left, six
        // right, then six boughs.
        Dice dice(521, kSalt);
        for (const double side : {-1.0, 1.0}) {
            // The woods' inner edges are at x 190 on the left and 834 on the right, 1.6 blocks
            // beyond each side of the opening.
            const double x0 = kArchCx + side * (kArchSpan / 2 + kArchBlock * 1.6);
            // The left block runs from −170 to 190, the right from 834 to 1200, past the frame's
            // scene span of −138..1162.
            cairo_rectangle(m, side < 0 ? -170 : x0, -60, side < 0 ? x0 + 170 : 1200 - x0, 960);
            cairo_fill(m);
            for (int k = 0; k < 6; ++k) {
                // Six crowns per side, mostly outward of the inner edge (−30..90) and anywhere
                // from y −40 to 500, with large leaves of 16.
                const Crown c{x0 + side * dice(-30, 90), dice(-40, 500), dice(70, 110), dice(60, 90), 16, seedAt(600 + k + (side > 0 ? 10 : 0))};
                crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
                crowns.push_back(c);
            }
        }
        // Boughs over the top of the arch.
        for (int k = 0; k < 6; ++k) {
            // Six boughs 230 apart across the top, mostly above the frame's top edge, so only
            // their lower parts show.
            const Crown c{-60 + k * 230 + dice(-30, 30), dice(-50, 10), dice(110, 150), dice(60, 90), 18, seedAt(640 + k)};
            crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
            crowns.push_back(c);
        }
        // A wavy ground line, 10 above the arch's foot, filled down to 900.
        ground_path(m, [](double x) { return kArchGround - 10 + 8 * std::sin(x / 40); }, -170, 1200, 900);
        cairo_fill(m);
    });
    put(cr, sides, at(f, linear(0, -60, 0, 900, {{0.0, hex(0x1e3a22)}, {0.5, hex(0x18301c)}, {1.0, hex(0x0e1c10)}})));
    inside(cr, f, sides, [&] {
        for (const Crown& c : crowns) crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, kGateLight, hex(0x4a7a3a), 0.55, c.seed);
    });
    rim(cr, f, sides, kGateLight, 3, hex(0xe8f0a0), 0.55, 1);
    {
        OnScene s(cr, f);
        // The path's pale stones under the arch, running in.
        pool(cr, kArchCx, kArchGround + 10, kArchSpan * 0.6, 30, hex(0xf0e0b0), 0.5);
        arch_stones(cr, kArchCx, kArchGround, kArchSpan, kArchPier, kArchBlock, hex(0xb0ac98), hex(0x4a4a40), 523);
    }
    // The mask is used to shade the stones and place the ivy only on the arch.
    const Canvas arch = shape(f, [](cairo_t* m) { arch_shape(m, kArchCx, kArchGround, kArchSpan, kArchPier, kArchBlock); });
    inside(cr, f, arch, [&] {
        // The inner faces in shade, the light through the opening on the outer edges.
        const Pattern shade = linear(kArchCx - kArchSpan / 2 - kArchBlock, 0, kArchCx + kArchSpan / 2 + kArchBlock, 0,
                                     {{0.0, black, 0.35}, {0.5, black, 0.0}, {1.0, black, 0.45}});
        cairo_set_source(cr, shade.get());
        cairo_paint(cr);
        // leaf_size 20 to match the arch's size.
        moss_and_ivy(cr, kArchCx, kArchGround, kArchSpan, kArchPier, kArchBlock, 20, hex(0x5a8a3a), hex(0x2a4a1a), 525);
    });
    rim(cr, f, arch, kGateLight, 3, hex(0xfff4c8), 0.5);
    // Lasts to the end of the function, covering the rune and the ferns.
    OnScene s(cr, f);
    // The same sums as arch_stones: 5 courses and a spring line at 420.
    const int courses = static_cast<int>(kArchPier / (kArchBlock * 0.8));
    const double spring = kArchGround - courses * kArchBlock * 0.8;
    // y = 420 − 210 − 38.5 = 171.5. That is 248.5 above the spring line, between the ring's inner
    // radius of 210 and the keystone's outer edge at 297.5.
    glowing_rune(cr, 1, kArchCx, spring - kArchSpan / 2 - kArchBlock * 0.55, 22, 1.0);
    // Ferns at the feet of the piers.
    const Canvas ferns = shape(f, [](cairo_t* m) {
        fern(m, kArchCx - kArchSpan / 2 - 60, kArchGround + 30, 160, 60, 527);
        fern(m, kArchCx - kArchSpan / 2 - 120, kArchGround + 40, 130, -50, 528);
        fern(m, kArchCx + kArchSpan / 2 + 60, kArchGround + 30, 160, -60, 529);
        fern(m, kArchCx + kArchSpan / 2 + 130, kArchGround + 40, 140, 40, 530);
    });
    put(cr, ferns, at(f, linear(0, 540, 0, 740, {{0.0, hex(0x5a8a3a)}, {1.0, hex(0x1e3a18)}})));
    rim(cr, f, ferns, kGateLight, 2, hex(0xe8f0a0), 0.6);
}

// The traveller in the gateway, seen from behind, lantern held out.
constexpr Frame kGateWalkerFrame{560, 720};
// The traveller's feet, within the frame's scene span of x 232..792 and y 24..744.
constexpr Pt kGateWalker{520, 700};
constexpr double kGateWalkerH = 240;

// Paints the back-view figure's shadow and body, its cloak folds and a rim from the wood's light,
// then the lantern's glow and body over them.
void paint_gate_walker(cairo_t* cr, const Frame& f) {
    {
        OnScene s(cr, f);
        pool(cr, kGateWalker.x + 10, kGateWalker.y, 70, 10, black, 0.4);
    }
    const Canvas figure = shape(f, [](cairo_t* m) { traveller(m, Pose::Back, kGateWalker.x, kGateWalker.y, kGateWalkerH); });
    put(cr, figure, at(f, linear(0, kGateWalker.y - kGateWalkerH, 0, kGateWalker.y, {{0.0, hex(0x3a2e3a)}, {1.0, hex(0x1c161c)}})));
    inside(cr, f, figure, [&] {
        set_colour(cr, hex(0x0c080c), 0.5);
        cairo_set_line_width(cr, 4);
        // Four folds drawn as one path and stroked once. Each curves outward from the shoulders
        // toward the hem.
        for (const double dx : {-40.0, -12.0, 18.0, 42.0}) {
            cairo_move_to(cr, kGateWalker.x + dx * 0.4, kGateWalker.y - kGateWalkerH * 0.75);
            cairo_curve_to(cr, kGateWalker.x + dx * 0.6, kGateWalker.y - kGateWalkerH * 0.5, kGateWalker.x + dx * 0.9, kGateWalker.y - kGateWalkerH * 0.35, kGateWalker.x + dx, kGateWalker.y - kGateWalkerH * 0.24);
        }
        cairo_stroke(cr);
    });
    rim(cr, f, figure, kGateLight, 3, hex(0xfff4c8), 0.8, 1);
    // The lantern's point comes from lantern_at for the same pose and spot, and is then drawn 8
    // and 10 lower.
    const Pt lamp = lantern_at(Pose::Back, kGateWalker.x, kGateWalker.y, kGateWalkerH);
    OnScene s(cr, f);
    glow(cr, lamp.x, lamp.y + 8, 80, hex(0xfff4d0), kFlame, 0.5);
    lantern(cr, lamp.x, lamp.y + 10, 20, 1.0);
}

// The Heartwood ---------------------------------------------------------------------------------
// The oldest tree of the land in its glade, its crown gone gold; the twelve runes circle its
// trunk and shine as one, a column of light rising through the leaves.

constexpr Pt kHeartLight{512, 190};
// The glade's ground line. The trunk's roots, the trees' grounds and the floor's edge are all set
// relative to it.
constexpr double kHeartGround = 590;

// One closed outline: from the left root up the bole, out along the left bough to x 230, back, up
// the middle bough to y 90, over and down the right bough to x 800, and down to the right root at
// x 780.
void trunk_path(cairo_t* m) {
    // Roots flaring over the ground, the bole rising and parting into great boughs.
    cairo_move_to(m, 250, kHeartGround + 24);
    cairo_curve_to(m, 330, kHeartGround + 4, 400, kHeartGround - 20, 424, kHeartGround - 110);
    cairo_curve_to(m, 444, kHeartGround - 200, 440, kHeartGround - 260, 420, kHeartGround - 330);
    cairo_curve_to(m, 380, kHeartGround - 380, 300, kHeartGround - 400, 230, kHeartGround - 420);
    cairo_line_to(m, 240, kHeartGround - 438);
    cairo_curve_to(m, 320, kHeartGround - 430, 400, kHeartGround - 400, 450, kHeartGround - 360);
    cairo_curve_to(m, 470, kHeartGround - 420, 490, kHeartGround - 460, 500, kHeartGround - 500);
    cairo_line_to(m, 530, kHeartGround - 500);
    cairo_curve_to(m, 540, kHeartGround - 460, 556, kHeartGround - 420, 576, kHeartGround - 360);
    cairo_curve_to(m, 630, kHeartGround - 400, 710, kHeartGround - 430, 790, kHeartGround - 438);
    cairo_line_to(m, 800, kHeartGround - 420);
    cairo_curve_to(m, 720, kHeartGround - 400, 640, kHeartGround - 380, 604, kHeartGround - 330);
    cairo_curve_to(m, 584, kHeartGround - 260, 580, kHeartGround - 200, 600, kHeartGround - 110);
    cairo_curve_to(m, 624, kHeartGround - 20, 700, kHeartGround + 4, 780, kHeartGround + 24);
    cairo_close_path(m);
}

// Paints the Heartwood glade: a green-gold wash with a glow, two rows of old trees and
// undergrowth, the floor, then the great trunk, its golden crown, rays, motes and the vignette.
void paint_heartwood(const Canvas& canvas) {
    const Frame f = kBackdrop;
    cairo_t* cr = canvas.cr();
    const Pt light = kHeartLight;
    {
        OnScene s(cr, f);
        const Pattern air = linear(0, 0, 0, 760, {{0.0, hex(0x4a6a3a)}, {0.4, hex(0xc8c078)}, {0.75, hex(0x7a8a48)}, {1.0, hex(0x2a3a1a)}});
        cairo_set_source(cr, air.get());
        cairo_paint(cr);
        // The glow is centred 150 below the light, at y 340, so the middle of the glade is the
        // brightest.
        const Pattern glow_air = radial(light.x, light.y + 150, 20, 640, {{0.0, hex(0xfff6c8), 0.9}, {0.3, hex(0xffe090), 0.4}, {1.0, hex(0xffe090), 0.0}});
        cairo_set_source(cr, glow_air.get());
        cairo_paint(cr);
    }
    // The glade's rim of older trees, in two rows, darker at the sides.
    for (int row = 0; row < 2; ++row) {
        std::vector<Crown> crowns;
        const Canvas ring = shape(f, [&](cairo_t* m) {
            Dice dice(601 + row, kSalt);
            for (double x = -120; x < 1160; x += dice(50, 90)) {
                // 0 at x 512 and 1 at 512 ± 620, so trees in the middle and at the sides can be
                // treated differently.
                const double centre = std::abs(x - 512) / 620;
                // Ground rises toward the middle: row 0 stands at 490 in the middle and 530 at the
                // sides, and row 1 stands 40 lower.
                const double g = kHeartGround - 60 + row * 40 - (1 - centre) * 40;
                // Side trees grow up to 1.3 times taller than middle ones, and row 1 a further 1.2
                // times.
                broadleaf(m, x, g, dice(260, 380) * (0.8 + centre * 0.5) * (1 + row * 0.2), seedAt(x * 13 + row), &crowns);
            }
            // Undergrowth round the trunks' feet.
            for (double x = -120; x < 1160; x += dice(30, 50)) {
                const double centre = std::abs(x - 512) / 620;
                const double g = kHeartGround - 60 + row * 40 - (1 - centre) * 40;
                const double r = dice(26, 44) * (1 + row * 0.3);
                // Undergrowth crowns round the trunks' feet, 1.3 times as wide as tall.
                const Crown c{x, g - r * 0.3, r * 1.3, r, 9, seedAt(x * 17 + row + 5)};
                crown(m, c.x, c.y, c.rx, c.ry, c.leaf, c.seed);
                crowns.push_back(c);
            }
        });
        // Row 0, the farther row, is paler: depth 1 against 0.5.
        const double depth = 1 - row * 0.5;
        put(cr, ring, at(f, linear(0, 0, 0, 640, {{0.0, mix(hex(0x3a6a34), hex(0xc8c890), depth * 0.4)}, {1.0, mix(hex(0x1e3a1c), hex(0x8a9a6a), depth * 0.3)}})));
        inside(cr, f, ring, [&] {
            for (const Crown& c : crowns) crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, light, hex(0xd8e890), 0.45, c.seed);
            // Darkens both sides by 0.4 and leaves x 0.35..0.65 of the width clear, so the glade's
            // middle is lit.
            const Pattern sides = linear(-100, 0, 1140, 0, {{0.0, black, 0.4}, {0.35, black, 0.0}, {0.65, black, 0.0}, {1.0, black, 0.4}});
            cairo_set_source(cr, sides.get());
            cairo_paint(cr);
        });
        rim(cr, f, ring, light, 3, hex(0xfff0b0), 0.5);
        // Haze at each row's feet, lower for the nearer row.
        mist(cr, f, -100, 1140, kHeartGround - 40 + row * 20, 30, hex(0xfff0c0), 0.35, 605 + row);
    }
    // The glade's floor.
    const Canvas floor = shape(f, [](cairo_t* m) {
        ground_path(m, [](double x) { return kHeartGround - 8 + 10 * std::sin(x / 80); }, -100, 1140, 780);
        cairo_fill(m);
    });
    put(cr, floor, at(f, linear(0, kHeartGround - 20, 0, 770, {{0.0, hex(0xb8c070)}, {0.4, hex(0x6a8a3a)}, {1.0, hex(0x2a4420)}})));
    inside(cr, f, floor, [&] {
        // A bright pool of light on the floor in front of the tree.
        pool(cr, 512, kHeartGround + 30, 420, 70, hex(0xfff0b0), 0.5);
        Dice dice(607, kSalt);
        for (int i = 0; i < 900; ++i) {
            const double x = dice(-100, 1140);
            const double y = dice(kHeartGround - 10, 770);
            // Blades scale from about 0.4 just above the ground line to 2 at the bottom.
            const double h = dice(3, 10) * (0.5 + (y - kHeartGround) / 120);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + dice(-2, 2), y - h);
            set_colour(cr, dice(0, 1) < 0.5 ? hex(0xf0f0b0) : hex(0x2a4020), dice(0.25, 0.55));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        const Rgb petals[] = {hex(0xfffaf2), hex(0xf4cc3a), hex(0xe88aa8), hex(0xb4a0e8)};
        for (int i = 0; i < 120; ++i) {
            const double x = dice(-100, 1140);
            const double y = dice(kHeartGround + 10, 770);
            flower(cr, x, y, dice(1.5, 3.5) * (0.6 + (y - kHeartGround) / 120), 5, petals[static_cast<int>(dice(0, 3.99))], hex(0xf0b030), dice(0, 6));
        }
    });
    // The Heartwood: its trunk, then its golden crown.
    const Canvas trunk = shape(f, [](cairo_t* m) {
        trunk_path(m);
        cairo_fill(m);
    });
    // Shaded across from x 400 to 620, lighter on the left.
    put(cr, trunk, at(f, linear(400, 0, 620, 0, {{0.0, hex(0x8a6a42)}, {0.45, hex(0x6a4a2c)}, {1.0, hex(0x2e1e10)}})));
    inside(cr, f, trunk, [&] {
        Dice dice(611, kSalt);
        // Every third streak is a dark crack at 0.5; the others are pale ridges at 0.3.
        for (int i = 0; i < 40; ++i) {
            const double x = dice(400, 620);
            const double y0 = dice(kHeartGround - 420, kHeartGround - 40);
            const double len = dice(40, 140);
            cairo_move_to(cr, x, y0);
            cairo_curve_to(cr, x + dice(-6, 6), y0 + len * 0.3, x + dice(-6, 6), y0 + len * 0.7, x + dice(-8, 8), y0 + len);
            set_colour(cr, i % 3 == 0 ? hex(0x1e1208) : hex(0xb89468), i % 3 == 0 ? 0.5 : 0.3);
            cairo_set_line_width(cr, dice(1.5, 4));
            cairo_stroke(cr);
        }
        // Moss on the roots.
        for (int i = 0; i < 30; ++i) pool(cr, dice(280, 740), dice(kHeartGround - 30, kHeartGround + 20), dice(12, 30), dice(5, 10), hex(0x6a8a3a), 0.5);
    });
    rim(cr, f, trunk, light, 3, hex(0xfff0c0), 0.6, 1);
    std::vector<Crown> crowns;
    Dice dice(613, kSalt);
    for (int i = 0; i < 26; ++i) {
        const double a = dice(0, 2 * kPi);
        // Taking the square root of a draw spreads the crowns evenly over the ellipse instead of
        // bunching them at its middle. The floor of 0.1 keeps every centre at least 0.316 of the
        // way out.
        const double r = std::sqrt(dice(0.1, 1.0));
        // Crowns lie in an ellipse 360 by 110 round (512, 170).
        crowns.push_back({512 + std::cos(a) * r * 360, 170 + std::sin(a) * r * 110, dice(70, 110), dice(50, 76), 16, seedAt(700 + i)});
    }
    // The crown's light comes from (512, 40) above it, not from kHeartLight, so its top is the
    // brightest part.
    woodland(cr, f, crowns, nullptr,
             at(f, linear(0, 40, 0, 320, {{0.0, hex(0xf0d060)}, {0.5, hex(0xc89a34)}, {1.0, hex(0x7a6a24)}})), hex(0xfff4b0), 0.8,
             {512, 40}, hex(0xfffbe0), 0.7);
    {
        OnScene s(cr, f);
        // Shafts from above the crown, over the angles 1.25..1.9.
        rays(cr, {512, 40}, 1.25, 1.9, 8, 800, hex(0xfff4c8), 0.12);
        motes(cr, 60, 140, 980, 600, 90, hex(0xfff4c0), 0.85, 615);
    }
    finish(canvas, cr, f, 0.35, 617);
}

// The twelve runes circling the trunk, and the light they make together.
constexpr Frame kRingFrame{900, 700};

// Draws a column of light clipped by a fading mask, a glow round the ring, the ring in two
// strokes, then twelve runes sized by nearness, and motes.
void paint_heartwood_runes(cairo_t* cr, const Frame& f) {
    OnScene s(cr, f);
    const double cx = 512, cy = 440, rx = 230, ry = 56;
    // The column of light up through the crown, fading out at both ends.
    cairo_push_group(cr);
    // A sideways gradient, clear at x 452 and 572 and brightest in the middle, so the column has
    // soft sides.
    const Pattern column = linear(cx - 60, 0, cx + 60, 0, {{0.0, hex(0xfff4c8), 0.0}, {0.5, hex(0xfffbe8), 0.8}, {1.0, hex(0xfff4c8), 0.0}});
    // The column is 88 wide at its foot and 152 at its top, y 40.
    cairo_move_to(cr, cx - 44, cy + 20);
    cairo_line_to(cr, cx - 76, 40);
    cairo_line_to(cr, cx + 76, 40);
    cairo_line_to(cr, cx + 44, cy + 20);
    cairo_close_path(cr);
    cairo_set_source(cr, column.get());
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    // Alpha 0 at y 40, full from 30% to 80% of the way down, and 0 again at cy + 20, so the column
    // fades in and out.
    const Pattern ends = linear(0, 40, 0, cy + 20, {{0.0, black, 0.0}, {0.3, black, 1.0}, {0.8, black, 1.0}, {1.0, black, 0.0}});
    cairo_mask(cr, ends.get());
    pool(cr, cx, cy, rx * 1.2, ry * 2.2, hex(0xffe6a0), 0.35);
    // The ring itself, then the runes on it: the far ones smaller and fainter.
    ellipse(cr, cx, cy, rx, ry);
    set_colour(cr, hex(0xfff0b0), 0.35);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    ellipse(cr, cx, cy, rx, ry);
    set_colour(cr, hex(0xfffbe8), 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        // Starting a twelfth of a turn in keeps any rune from sitting exactly at the ring's left
        // or right end.
        const double a = i * 2 * kPi / 12 + kPi / 12;
        // 1 at the ring's bottom, toward the viewer, and 0 at its top. A rune at the bottom has
        // half 20 and strength 1, one at the top half 12 and strength 0.7.
        const double near = (std::sin(a) + 1) / 2;
        // Each rune is lifted 24 above its place on the ring, so it floats over the line.
        glowing_rune(cr, i + 1, cx + std::cos(a) * rx, cy + std::sin(a) * ry - 24, 12 + near * 8, 0.7 + near * 0.3);
    }
    motes(cr, 240, 200, 780, 520, 40, hex(0xfff6d0), 0.9, 621);
}

// The traveller before the tree, arms raised to the light, and the near grass.
constexpr Frame kHeartFrontFrame{1240, 820};

// Paints the traveller with arms raised and their shadow, with a rim from the Heartwood's light,
// then the near grass and ferns along the bottom.
void paint_heartwood_front(cairo_t* cr, const Frame& f) {
    constexpr Pt kAt{420, 684};
    constexpr double kH = 190;
    {
        OnScene s(cr, f);
        pool(cr, kAt.x + 6, kAt.y, 60, 9, black, 0.4);
    }
    const Canvas figure = shape(f, [&](cairo_t* m) { traveller(m, Pose::Raised, kAt.x, kAt.y, kH); });
    put(cr, figure, at(f, linear(0, kAt.y - kH, 0, kAt.y, {{0.0, hex(0x3a2e3a)}, {1.0, hex(0x1c161c)}})));
    rim(cr, f, figure, kHeartLight, 3, hex(0xfff4c8), 0.85, 1);
    const Canvas grass = shape(f, [](cairo_t* m) {
        Dice dice(631, kSalt);
        for (double x = -110; x < 1150; x += dice(20, 44)) {
            // Tufts at the sides (x below 160 or above 860) reach 90..150. The middle ones stay
            // 20..50, so the figure is not hidden.
            const bool side = x < 160 || x > 860;
            grass_tuft(m, x, 790, side ? dice(90, 150) : dice(20, 50), seedAt(x + 4000));
        }
        // Two ferns lean toward the middle from the two sides.
        fern(m, 60, 780, 170, 80, 633);
        fern(m, 990, 780, 160, -90, 634);
    });
    put(cr, grass, at(f, linear(0, 620, 0, 790, {{0.0, hex(0x7aa048)}, {1.0, hex(0x1e3414)}})));
    rim(cr, f, grass, kHeartLight, 2, hex(0xfff0b0), 0.6);
}

// The feast -------------------------------------------------------------------------------------
// Evening in the village square: lanterns strung between the houses, long tables, dancing.

constexpr Pt kFeastGlow{520, 470};

// Built once and kept for the program's life. Six houses frame the square, three on each side,
// leaving x 440..700 for the tree.
const std::vector<Cottage>& square_houses() {
    static const std::vector<Cottage> kHouses = {
        {-20, 520, 200, 130, 120, false}, {170, 500, 150, 110, 100, true}, {330, 470, 110, 80, 76, false},
        {700, 470, 110, 80, 76, true},     {850, 500, 160, 110, 100, false}, {1050, 524, 200, 130, 120, true},
    };
    return kHouses;
}

// Paints the evening square: sky, stars and clouds, hills with the spire, the great tree hung with
// lights, the cobbles, the houses round it, bunting and the vignette.
void paint_feast_back(const Canvas& canvas) {
    const Frame f = kBackdrop;
    cairo_t* cr = canvas.cr();
    {
        OnScene s(cr, f);
        const Pattern sky = linear(0, 0, 0, 480, {{0.0, hex(0x1c2250)}, {0.5, hex(0x4a3a78)}, {0.85, hex(0xc8708a)}, {1.0, hex(0xf0a878)}});
        cairo_set_source(cr, sky.get());
        cairo_paint(cr);
        stars(cr, -100, 1140, 260, 120, 0.7, 701);
    }
    const std::vector<Cloud> banks = {{160, 200, 320, 24, 71}, {820, 160, 380, 28, 72}, {520, 260, 260, 16, 73}};
    // The clouds are lit from (520, 520), low down in the square, as if by the feast.
    clouds(cr, f, banks, hex(0x8a6a9a), hex(0x4a3a6a), hex(0xf8b090), {520, 520}, 0.8);
    // Hills beyond the roofs, the church spire against the last light.
    const Canvas hills = shape(f, [](cairo_t* m) {
        ground_path(m, [](double x) { return rolling(x, 420, 16, 75); }, -100, 1140, 560);
        cairo_fill(m);
        // The church tower at x 506..530 with its spire up to y 236, drawn into the same mask as
        // the hills.
        cairo_rectangle(m, 506, 300, 24, 130);
        cairo_move_to(m, 502, 302);
        cairo_line_to(m, 518, 236);
        cairo_line_to(m, 534, 302);
        cairo_close_path(m);
        cairo_fill(m);
    });
    put(cr, hills, at(f, linear(0, 380, 0, 520, {{0.0, hex(0x4a4068)}, {1.0, hex(0x2a2844)}})));
    rim(cr, f, hills, {520, 560}, 2, hex(0xf8b090), 0.5);
    // The great tree in the square, hung with lanterns.
    std::vector<Crown> crowns;
    // Crowns from broadleaf are appended to crowns for the sheen and the lanterns below.
    const Canvas tree = shape(f, [&](cairo_t* m) { broadleaf(m, 512, 520, 330, 721, &crowns); });
    put(cr, tree, at(f, linear(0, 190, 0, 520, {{0.0, hex(0x3a4a3a)}, {1.0, hex(0x1e281e)}})));
    inside(cr, f, tree, [&] {
        for (const Crown& c : crowns) crown_sheen(cr, c.x, c.y, c.rx, c.ry, c.leaf, kFeastGlow, hex(0xc8a060), 0.5, c.seed);
    });
    rim(cr, f, tree, kFeastGlow, 2, hex(0xffc070), 0.6);
    {
        OnScene s(cr, f);
        Dice dice(723, kSalt);
        // Three lantern glows per crown, within ±0.7 of its width and from 0.2 above its centre to
        // 0.8 below, so they hang mostly in the crown's lower part.
        for (const Crown& c : crowns) {
            for (int k = 0; k < 3; ++k) {
                const double x = c.x + dice(-0.7, 0.7) * c.rx;
                const double y = c.y + dice(-0.2, 0.8) * c.ry;
                glow(cr, x, y, 22, hex(0xfff0c0), hex(0xffb050), 0.8);
            }
        }
    }
    // The square's cobbles, warm in the light of the feast.
    const Canvas square = shape(f, [](cairo_t* m) {
        cairo_rectangle(m, -100, 500, 1240, 280);
        cairo_fill(m);
    });
    put(cr, square, at(f, linear(0, 500, 0, 770, {{0.0, hex(0x6a5048)}, {1.0, hex(0x3a2a24)}})));
    inside(cr, f, square, [&] {
        Dice dice(725, kSalt);
        // Rows spread with depth, from 8.3 apart at the top to about 21 at y 760. Columns spread
        // from 14.5 to about 35 over the same range.
        for (double y = 506; y < 770; y += 8 + (y - 500) * 0.05) {
            for (double x = -100 + dice(0, 20); x < 1140; x += 14 + (y - 500) * 0.08) {
                ellipse(cr, x, y, 5 + (y - 500) * 0.03, 2.4 + (y - 500) * 0.012);
                set_colour(cr, dice(0, 1) < 0.5 ? hex(0x8a7060) : hex(0x4a3830), 0.5);
                cairo_fill(cr);
            }
        }
        // A warm pool in the square round the feast's glow.
        pool(cr, kFeastGlow.x, 600, 480, 120, hex(0xffb060), 0.35);
    });
    // The houses round the square, windows bright.
    {
        OnScene s(cr, f);
        for (const Cottage& c : square_houses()) {
            // Houses right of the glow take light from the left. light_left is false for the
            // others.
            cottage(cr, c, hex(0x8a7a74), hex(0x4a3e44), hex(0x4a2e2e), hex(0x7a4a3a), c.x > kFeastGlow.x, 1.0);
        }
    }
    // This mask exists only for the rim toward the glow.
    const Canvas houses = shape(f, [](cairo_t* m) {
        for (const Cottage& c : square_houses()) cottage_shape(m, c);
    });
    rim(cr, f, houses, kFeastGlow, 2.5, hex(0xffc070), 0.6);
    // Bunting from house to tree to house.
    {
        OnScene s(cr, f);
        const Rgb flags[] = {hex(0xd84a3a), hex(0xf0c040), hex(0x4a9a5a), hex(0x4a7ac8), hex(0xe08ab0)};
        // Two strings, from a house on the left to the tree and from the tree to a house on the
        // right.
        const Pt ends[][2] = {{{120, 420}, {430, 330}}, {{600, 330}, {900, 420}}};
        for (const auto& end : ends) {
            const Pt a = end[0], b = end[1];
            // Fourteen flags per string at t = k/14. The last is at 13/14, so none sits at the
            // string's far end.
            for (int k = 0; k < 14; ++k) {
                const double t = k / 14.0;
                const double x = a.x + (b.x - a.x) * t;
                // The string sags by 30 at its middle, following sin(tπ).
                const double y = a.y + (b.y - a.y) * t + std::sin(t * kPi) * 30;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + 14, y + 1);
                cairo_line_to(cr, x + 7, y + 16);
                cairo_close_path(cr);
                // Colours cycle every five flags.
                set_colour(cr, flags[k % 5], 0.85);
                cairo_fill(cr);
            }
        }
    }
    finish(canvas, cr, f, 0.4, 727);
}

// The villagers at the long table and dancing in front of it.
constexpr Frame kFeastPeopleFrame{1160, 720};

// Paints the sitters behind the table, then the table, cloth and dishes over them, then the
// dancers and the fiddler in front.
void paint_feast_people(cairo_t* cr, const Frame& f) {
    const hud::Wood table{hex(0x9a7048), hex(0x7a5434), hex(0x4e341e), hex(0x2a1a0e)};
    // Those sitting behind the table: heads and shoulders.
    const Canvas sitters = shape(f, [](cairo_t* m) {
        Dice dice(741, kSalt);
        // Sitters every 42..58 along x 250..800, feet at 600, 120..140 tall.
        for (double x = 250; x < 800; x += dice(42, 58)) {
            const double h = dice(120, 140);
            villager(m, x, 600, h, dice(0, 1) < 0.5, dice(0, 0.4), dice(0, 1) < 0.5);
        }
    });
    put(cr, sitters, at(f, linear(0, 460, 0, 600, {{0.0, hex(0x4a3440)}, {1.0, hex(0x2a1e28)}})));
    rim(cr, f, sitters, kFeastGlow, 2, hex(0xffc070), 0.7);
    {
        OnScene s(cr, f);
        // Drawn after the sitters, so the table top and cloth hide them from y 540 down.
        hud::wood(cr, [](cairo_t* c) { cairo_rectangle(c, 220, 540, 600, 20); }, 220, 540, 600, 20, table, false, 743);
        // A cloth hanging over the front edge, scalloped, in the table's shadow.
        cairo_move_to(cr, 230, 558);
        cairo_line_to(cr, 810, 558);
        // Scallops every 29, from the cloth's right end back to the left, each dipping to y 590.
        for (double x = 810; x >= 230; x -= 29) cairo_curve_to(cr, x - 6, 590, x - 23, 590, x - 29, 584);
        cairo_close_path(cr);
        const Pattern cloth = linear(0, 558, 0, 590, {{0.0, hex(0xc8a888)}, {1.0, hex(0x7a5a48)}});
        cairo_set_source(cr, cloth.get());
        cairo_fill(cr);
        // Stripes 29 wide every 58, covering every other scallop.
        for (double x = 230; x < 810; x += 58) {
            cairo_rectangle(cr, x, 558, 29, 26);
            set_colour(cr, hex(0xa03a2a), 0.35);
            cairo_fill(cr);
        }
        for (const double x : {250.0, 790.0}) {
            cairo_rectangle(cr, x - 6, 584, 12, 40);
            set_colour(cr, hex(0x2a1a10));
            cairo_fill(cr);
        }
        // Dishes, jugs and candles on the cloth.
        Dice dice(745, kSalt);
        // A plate every 30..50 along the table. 40% get a jug, 30% a candle with a glow.
        for (double x = 250; x < 800; x += dice(30, 50)) {
            ellipse(cr, x, 540, 12, 4);
            set_colour(cr, hex(0xd8c8a8));
            cairo_fill(cr);
            if (dice(0, 1) < 0.4) {
                cairo_rectangle(cr, x + 8, 518, 8, 20);
                set_colour(cr, hex(0x8a5a3a));
                cairo_fill(cr);
            }
            if (dice(0, 1) < 0.3) {
                cairo_rectangle(cr, x - 2, 520, 4, 18);
                set_colour(cr, hex(0xf4ead0));
                cairo_fill(cr);
                glow(cr, x, 514, 18, hex(0xfff4d0), hex(0xffb050), 0.9);
            }
        }
    }
    // The dancers, in a ring in front, skirts flying; a fiddler at the side.
    const Canvas dancers = shape(f, [](cairo_t* m) {
        const double xs[] = {140, 230, 320, 700, 790, 880};
        // Six dancers, three on each side. Every other one wears a skirt and stands 8 lower, and
        // arms are 0.7..1.0. The three on the right have mirror set.
        for (int i = 0; i < 6; ++i) villager(m, xs[i], 690 + (i % 2) * 8, 170, i % 2 == 0, 0.7 + (i % 3) * 0.15, i >= 3);
        // The fiddler stands at the right, at x 960.
        villager(m, 960, 680, 160, false, 0.3, true);
        // The fiddle and its bow.
        cairo_save(m);
        cairo_translate(m, 945, 560);
        cairo_rotate(m, -0.5);
        ellipse(m, 0, 0, 14, 8);
        cairo_fill(m);
        cairo_restore(m);
        cairo_set_line_width(m, 2);
        cairo_move_to(m, 920, 520);
        cairo_line_to(m, 980, 585);
        cairo_stroke(m);
    });
    put(cr, dancers, at(f, linear(0, 500, 0, 700, {{0.0, hex(0x3a2a34)}, {1.0, hex(0x1a1218)}})));
    rim(cr, f, dancers, kFeastGlow, 2.5, hex(0xffc070), 0.8, 1);
}

// Strings of lanterns across the top, nearest of all.
constexpr Frame kLanternFrame{1300, 760};

// Hangs three strings of paper lanterns across the top. Each string is drawn as a curve, with
// seven lanterns hung on the same curve.
void paint_feast_lanterns(cairo_t* cr, const Frame& f) {
    OnScene s(cr, f);
    const Rgb shades[] = {hex(0xff8a4a), hex(0xffd060), hex(0xff6a6a), hex(0xfff0a0), hex(0xf0a040)};
    // Counts over all three strings, so the colour cycle runs on from one string to the next.
    int lantern = 0;
    struct Swag {
        double x0, y0, x1, y1, sag;
    };
    // Each swag's control points sit 30% and 70% along, pulled down by its sag, so the string dips
    // between its ends.
    for (const Swag w : {Swag{-140, 60, 560, 120, 90}, Swag{480, 110, 1160, 50, 100}, Swag{-140, 170, 300, 250, 50}}) {
        cairo_move_to(cr, w.x0, w.y0);
        cairo_curve_to(cr, w.x0 + (w.x1 - w.x0) * 0.3, w.y0 + w.sag, w.x0 + (w.x1 - w.x0) * 0.7, w.y1 + w.sag, w.x1, w.y1);
        set_colour(cr, hex(0x1a1410));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // Seven lanterns per string at t = 1/8..7/8, none at the ends. That makes 21 in all.
        for (int k = 1; k < 8; ++k) {
            const double t = k / 8.0;
            // bezier gets the same four points as the stroked curve, so each lantern hangs on the
            // string as drawn.
            const Pt p = bezier({w.x0, w.y0}, {w.x0 + (w.x1 - w.x0) * 0.3, w.y0 + w.sag}, {w.x0 + (w.x1 - w.x0) * 0.7, w.y1 + w.sag}, {w.x1, w.y1}, t);
            const Rgb c = shades[static_cast<std::size_t>(lantern++ % 5)];
            // The glow is centred on the body, 22 below the hang point.
            glow(cr, p.x, p.y + 22, 70, mix(c, white, 0.6), c, 0.55);
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, p.x, p.y + 6);
            set_colour(cr, hex(0x1a1410));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            ellipse(cr, p.x, p.y + 22, 13, 17);
            const Pattern paper = radial(p.x - 3, p.y + 18, 2, 18, {{0.0, mix(c, white, 0.7)}, {0.6, c}, {1.0, mix(c, black, 0.35)}});
            cairo_set_source(cr, paper.get());
            cairo_fill(cr);
            // Dark caps at the top and bottom of each lantern's paper body.
            for (const double dy : {8.0, 36.0}) {
                cairo_rectangle(cr, p.x - 7, p.y + dy - 2, 14, 4);
                set_colour(cr, hex(0x2a1a10));
                cairo_fill(cr);
            }
        }
    }
}

// Home by the fire ------------------------------------------------------------------------------

constexpr Frame kFiresideFrame{1160, 740};

// Paints the armchair in profile with the traveller in it, lit by the fire. The chair's near arm
// comes over the figure. Then follow the deck in the lap, the stool with a mug, the footstool and
// the cat on the rug.
void paint_fireside(const Context& context, cairo_t* cr, const Frame& f) {
    const hud::Wood chair_wood{hex(0x7a4a30), hex(0x5a321e), hex(0x3a1e12), hex(0x1a0e08)};
    // The sitter's feet and height; the chair is built round them.
    constexpr double kAx = 640, kAg = 650, kAh = 250;
    // The seat's height: 650 − 0.31 × 250 = 572.5.
    constexpr double kSeat = kAg - kAh * 0.31;
    // The armchair in profile, facing the fire: a high winged back, the seat, its feet.
    const Canvas chair = shape(f, [](cairo_t* m) {
        // The wing back rises from the seat to y 380 and curves over to x 630.
        cairo_move_to(m, kAx - kAh * 0.2, kSeat + 10);
        cairo_curve_to(m, kAx - kAh * 0.26, kSeat - kAh * 0.4, kAx - kAh * 0.28, kSeat - kAh * 0.7, kAx - kAh * 0.2, kAg - kAh * 1.08);
        cairo_curve_to(m, kAx - kAh * 0.12, kAg - kAh * 1.12, kAx - kAh * 0.04, kAg - kAh * 1.06, kAx - kAh * 0.04, kAg - kAh * 0.98);
        cairo_line_to(m, kAx - kAh * 0.06, kSeat);
        cairo_close_path(m);
        cairo_fill(m);
        // The seat cushion is 145 wide and 40 deep, just above the seat line.
        rounded_rect(m, kAx - kAh * 0.22, kSeat - 6, kAh * 0.58, kAh * 0.16, 12);
        cairo_fill(m);
        // Two feet, at x 590 and 715, from 30 below the seat to the floor.
        cairo_rectangle(m, kAx - kAh * 0.2, kSeat + kAh * 0.12, 10, kAg - kSeat - kAh * 0.12);
        cairo_rectangle(m, kAx + kAh * 0.3, kSeat + kAh * 0.12, 10, kAg - kSeat - kAh * 0.12);
        cairo_fill(m);
    });
    // Dark on the left and warm on the right, toward the fire at x 915.
    put(cr, chair, at(f, linear(kAx - kAh * 0.3, 0, kAx + kAh * 0.4, 0, {{0.0, hex(0x3a1414)}, {0.5, hex(0x6a2622)}, {1.0, hex(0x9a4432)}})));
    inside(cr, f, chair, [&] {
        // Eight buttons down the back, zig-zagging 10 sideways every 24.
        for (int i = 0; i < 8; ++i) {
            cairo_arc(cr, kAx - kAh * 0.15 + (i % 2) * 10, kAg - kAh * 0.98 + i * 24, 2.5, 0, 2 * kPi);
            set_colour(cr, hex(0x2a0e0e), 0.6);
            cairo_fill(cr);
        }
    });
    rim(cr, f, chair, kFire, 3, kEmber, 0.7, 1);
    const Canvas figure = shape(f, [](cairo_t* m) { traveller(m, Pose::Armchair, kAx, kAg, kAh); });
    put(cr, figure, at(f, linear(0, kAg - kAh, 0, kAg, {{0.0, hex(0x34504a)}, {0.6, hex(0x243a36)}, {1.0, hex(0x16221f)}})));
    inside(cr, f, figure, [&] {
        // The left side, away from the fire, is darkened.
        const Pattern away = linear(kAx - 60, 0, kAx + 60, 0, {{0.0, black, 0.5}, {1.0, black, 0.0}});
        cairo_set_source(cr, away.get());
        cairo_paint(cr);
        // The face warm in the firelight.
        pool(cr, kAx + kAh * 0.05, kAg - kAh * 0.86, 16, 18, hex(0xf0b080), 0.65);
    });
    rim(cr, f, figure, kFire, 4, kFlame, 0.85, 1);
    // The chair's near arm, in front of the sitter.
    const Canvas arm = shape(f, [](cairo_t* m) { rounded_rect(m, kAx - kAh * 0.16, kSeat - kAh * 0.2, kAh * 0.5, kAh * 0.13, 14); });
    put(cr, arm, at(f, linear(0, kSeat - kAh * 0.2, 0, kSeat - kAh * 0.07, {{0.0, hex(0x9a4a34)}, {1.0, hex(0x4a1e1a)}})));
    rim(cr, f, arm, kFire, 3, kEmber, 0.7, 1);
    OnScene s(cr, f);
    // The deck in the lap, glowing softly, and a mug on a stool by the chair.
    const Canvas back = card_back(context, kBackDuskForest);
    glow(cr, kAx + kAh * 0.17, kAg - kAh * 0.56, 60, hex(0xfff2c0), hex(0xf0c050), 0.5);
    card_at(cr, back, kAx + kAh * 0.17, kAg - kAh * 0.56, 0.3, 0.9, 0.3);
    // The stool's top is at x 450..530, y 530, with one leg down to the floor.
    hud::wood(cr, [](cairo_t* c) { rounded_rect(c, kAx - 190, kAg - 120, 80, 12, 4); }, kAx - 190, kAg - 120, 80, 12, chair_wood, false, 803);
    hud::wood(cr, [](cairo_t* c) { cairo_rectangle(c, kAx - 156, kAg - 108, 12, 108); }, kAx - 156, kAg - 108, 12, 108, chair_wood, true, 805);
    // The mug stands on the stool's top.
    rounded_rect(cr, kAx - 172, kAg - 146, 24, 26, 4);
    set_colour(cr, hex(0x4a6a8a));
    cairo_fill(cr);
    // Three faint puffs of steam rise and drift a little to the right.
    for (int k = 0; k < 3; ++k) pool(cr, kAx - 160 + k * 3, kAg - 160 - k * 12, 6, 8, white, 0.15);
    // A footstool before the chair.
    hud::wood(cr, [](cairo_t* c) { rounded_rect(c, kAx + 60, kAg - 34, 70, 20, 6); }, kAx + 60, kAg - 34, 70, 20, chair_wood, false, 807);
    // The cat, curled on the rug before the fire.
    const double cx = 850, cy = 612;
    pool(cr, cx, cy + 14, 60, 10, black, 0.4);
    ellipse(cr, cx, cy, 50, 24);
    const Pattern fur = radial(cx + 20, cy - 10, 4, 60, {{0.0, hex(0xe09a50)}, {1.0, hex(0x7a4420)}});
    cairo_set_source(cr, fur.get());
    // The fur gradient stays the source, so the head and ears filled next share it.
    cairo_fill(cr);
    cairo_arc(cr, cx + 38, cy - 10, 18, 0, 2 * kPi);
    cairo_fill(cr);
    for (const double ex : {30.0, 46.0}) {
        cairo_move_to(cr, cx + ex - 6, cy - 22);
        cairo_line_to(cr, cx + ex, cy - 36);
        cairo_line_to(cr, cx + ex + 6, cy - 22);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx - 46, cy + 4);
    cairo_curve_to(cr, cx - 60, cy + 24, cx - 10, cy + 30, cx + 20, cy + 18);
    set_colour(cr, hex(0x8a4a20));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // Closed eyes, content.
    set_colour(cr, hex(0x3a1a0a));
    cairo_set_line_width(cr, 1.5);
    for (const double ex : {32.0, 44.0}) {
        // Each closed eye is the lower part of a small circle, angles 0.2..π − 0.2, which curve
        // below their centre.
        cairo_arc(cr, cx + ex, cy - 10, 3, 0.2, kPi - 0.2);
        cairo_stroke(cr);
    }
}

}  // namespace

// Backdrops are made as Rgb, cut-out layers as Rgba. paint_valley calls finish itself.
Canvas story_valley(const Context&, int mood) {
    Canvas canvas = make(kBackdrop, PngKind::Rgb);
    // Clamps mood to 0..2, then maps 0 to Bright, 1 to Grey and 2 to Restored. −1 becomes Bright
    // and 5 becomes Restored.
    paint_valley(canvas, std::array{Mood::Bright, Mood::Grey, Mood::Restored}[static_cast<std::size_t>(std::clamp(mood, 0, 2))]);
    return canvas;
}

Canvas story_rune_crown(const Context&) {
    // Cut-out layers keep their alpha.
    Canvas canvas = make(kCrownFrame, PngKind::Rgba);
    paint_rune_crown(canvas.cr(), kCrownFrame);
    return canvas;
}

Canvas story_meadow_front(const Context&, int variant) {
    Canvas canvas = make(kFrontFrame, PngKind::Rgba);
    // Clamps variant to 0..2, then maps 0 to Meadow, 1 to Autumn and 2 to Grass.
    paint_meadow_front(canvas.cr(), kFrontFrame, std::array{Front::Meadow, Front::Autumn, Front::Grass}[static_cast<std::size_t>(std::clamp(variant, 0, 2))]);
    return canvas;
}

Canvas story_mist(const Context&, bool lifting) {
    Canvas canvas = make(kMistFrame, PngKind::Rgba);
    paint_mist_bank(canvas, kMistFrame, lifting);
    return canvas;
}

Canvas story_rune_scatter(const Context&) {
    Canvas canvas = make(kScatterFrame, PngKind::Rgba);
    paint_rune_scatter(canvas.cr(), kScatterFrame);
    return canvas;
}

Canvas story_room(const Context&, bool home) {
    Canvas canvas = make(kBackdrop, PngKind::Rgb);
    paint_room(canvas, home);
    // paint_room has no finish of its own, so the vignette is added here, after its OnScene has
    // ended.
    finish(canvas, canvas.cr(), kBackdrop, 0.45, home ? 261 : 262);
    return canvas;
}

Canvas story_table(const Context& context) {
    Canvas canvas = make(kTableFrame, PngKind::Rgba);
    paint_table_scene(context, canvas);
    return canvas;
}

Canvas story_cards_glow(const Context&) {
    Canvas canvas = make(kGlowFrame, PngKind::Rgba);
    paint_cards_glow(canvas.cr(), kGlowFrame);
    return canvas;
}

Canvas story_table_top(const Context&) {
    Canvas canvas = make(kBackdrop, PngKind::Rgb);
    paint_table_top(canvas);
    // Like the room, the table top's vignette is added here rather than in paint_table_top.
    finish(canvas, canvas.cr(), kBackdrop, 0.4, 331);
    return canvas;
}

Canvas story_map_sheet(const Context& context) {
    Canvas canvas = make(kSheetFrame, PngKind::Rgba);
    paint_map_sheet(context, canvas);
    return canvas;
}

Canvas story_card_fan(const Context& context) {
    Canvas canvas = make(kFanFrame, PngKind::Rgba);
    paint_card_fan(context, canvas.cr(), kFanFrame);
    return canvas;
}

Canvas story_dawn(const Context&) {
    Canvas canvas = make(kBackdrop, PngKind::Rgb);
    paint_dawn(canvas);
    return canvas;
}

Canvas story_walker(const Context&) {
    Canvas canvas = make(kWalkerFrame, PngKind::Rgba);
    paint_walker(canvas.cr(), kWalkerFrame);
    return canvas;
}

Canvas story_gate_wood(const Context&) {
    Canvas canvas = make(kBackdrop, PngKind::Rgb);
    paint_gate_wood(canvas);
    return canvas;
}

Canvas story_gate_arch(const Context&) {
    Canvas canvas = make(kArchFrame, PngKind::Rgba);
    paint_gate_arch(canvas.cr(), kArchFrame);
    return canvas;
}

Canvas story_gate_walker(const Context&) {
    Canvas canvas = make(kGateWalkerFrame, PngKind::Rgba);
    paint_gate_walker(canvas.cr(), kGateWalkerFrame);
    return canvas;
}

Canvas story_heartwood(const Context&) {
    Canvas canvas = make(kBackdrop, PngKind::Rgb);
    paint_heartwood(canvas);
    return canvas;
}

Canvas story_heartwood_runes(const Context&) {
    Canvas canvas = make(kRingFrame, PngKind::Rgba);
    paint_heartwood_runes(canvas.cr(), kRingFrame);
    return canvas;
}

Canvas story_heartwood_front(const Context&) {
    Canvas canvas = make(kHeartFrontFrame, PngKind::Rgba);
    paint_heartwood_front(canvas.cr(), kHeartFrontFrame);
    return canvas;
}

Canvas story_feast(const Context&) {
    Canvas canvas = make(kBackdrop, PngKind::Rgb);
    paint_feast_back(canvas);
    return canvas;
}

Canvas story_feast_people(const Context&) {
    Canvas canvas = make(kFeastPeopleFrame, PngKind::Rgba);
    paint_feast_people(canvas.cr(), kFeastPeopleFrame);
    return canvas;
}

Canvas story_feast_lanterns(const Context&) {
    Canvas canvas = make(kLanternFrame, PngKind::Rgba);
    paint_feast_lanterns(canvas.cr(), kLanternFrame);
    return canvas;
}

Canvas story_fireside(const Context& context) {
    Canvas canvas = make(kFiresideFrame, PngKind::Rgba);
    paint_fireside(context, canvas.cr(), kFiresideFrame);
    return canvas;
}

}  // namespace gfxgen
