// Plants that sway at the edges of the table: cut-outs lit from the upper left, darker
// underneath, each turned by the game about its root (its handle in bushes.dat). Ground
// plants root at their bottom middle; the hanging ones at their top middle.
#include "dice.h"
#include "recipes.h"
#include "scenery.h"
#include "story.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace gfxgen {

using namespace palette;

namespace {

// Used below only to draw angles in radians: the shrub's dome angles and flower angles lie between
// -kPi and 0, the upper half, because y grows downward, and the willow's leaves hang near kPi / 2,
// which is straight down.
constexpr double kPi = std::numbers::pi;
// The bushes' own stream of numbers.
constexpr std::uint32_t kSalt = 23;

// The light stands far off to the upper left, the same for every plant.
constexpr Pt kLight{-2000, -2400};
// A far point to the lower right, opposite kLight, so paint_layer's dark lip falls on the side
// away from the light.
constexpr Pt kBelow{3000, 4000};

// lit, body and shade are the three stops of paint_layer's diagonal gradient, in that order; rim
// is the colour of the edge facing kLight.
struct Tones {
    Rgb lit, body, shade, rim;
};

// Paints one layer of a plant: the mask's body shaded from the lit upper left to the dark
// lower right and the root, a bright rim toward the light, a dark lip on the far side.
void paint_layer(const Canvas& out, const Canvas& mask, const Tones& t, double rim_alpha) {
    cairo_t* cr = out.cr();
    const double w = out.width();
    const double h = out.height();
    blur(mask, 1);
    // The gradient runs from the top-left corner to (0.55 w, h). For the 340 by 240 fern it ends
    // at (187, 240), so body sits at 45% of that line and the lower right turns to shade.
    lay(cr, mask, linear(0, 0, w * 0.55, h, {{0.0, t.lit}, {0.45, t.body}, {1.0, t.shade}}));
    // A 3-wide rim on the side facing kBelow, laid in the shade tone pushed 35% toward black at
    // 0.55 alpha, gives the dark lip.
    const Canvas under = rim_toward(mask, kBelow.x, kBelow.y, 3);
    blur(under, 1);
    lay(cr, under, mix(t.shade, black, 0.35), 0.55);
    // The 2-wide rim faces the light. Callers pass a lower rim_alpha for back layers, e.g. 0.35
    // for a fern's rear fronds against 0.6 for its front ones, so the near layer reads brighter.
    const Canvas edge = rim_toward(mask, kLight.x, kLight.y, 2);
    lay(cr, edge, t.rim, rim_alpha);
}

// Darkens the lowest part of a ground plant, where its own leaves shade it.
void root_shade(const Canvas& out, const Canvas& mask, double y0, double y1, Rgb colour, double alpha) {
    cairo_t* cr = out.cr();
    // The save and restore keep the ATOP operator from leaking into later drawing. Under ATOP the
    // shade lands only where the canvas is already painted, so it darkens the plant and leaves the
    // transparent ground untouched.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // The gradient is fully transparent at y0 and reaches alpha at y1, so the shade is deepest at
    // the ground line.
    lay(cr, mask, linear(0, y0, 0, y1, {{0.0, colour, 0.0}, {1.0, colour, alpha}}));
    cairo_restore(cr);
}

// The soft shade a ground plant casts where it stands, so it sits on the ground it is
// placed on.
void contact_shadow(const Canvas& out, double x, double ground, double rx) {
    // The pool sits 2 above the ground line and is flattened to 0.16 of its width; with rx = 60 it
    // is 9.6 tall.
    story::pool(out.cr(), x, ground - 2, rx, rx * 0.16, hex(0x0a0e08), 0.55);
}

using MaskDraw = std::function<void(cairo_t*)>;

// The mask has the same size as the target canvas, so the layers painted from it line up pixel for
// pixel.
Canvas mask_of(const Canvas& like, const MaskDraw& draw) { return silhouette(draw, like.width(), like.height()); }

// Fronds ---------------------------------------------------------------------------------

// A fern of arching fronds from (x, ground): the back ones darker, the front ones lit.
Canvas fern_kind(int w, int h, const Tones& back, const Tones& front, double spread, std::uint32_t seed) {
    // The root sits at the bottom middle, 6 above the lower edge, and fronds reach up to 78% of
    // the height.
    Canvas out(w, h);
    const double x = w / 2.0;
    const double ground = h - 6.0;
    const double tall = h * 0.78;
    // A single seeded stream feeds both layers in draw order. Adding, removing or reordering a
    // dice call reshapes every later frond.
    Dice dice(seed, kSalt);
    // The shadow goes on first, so the fronds paint over it.
    contact_shadow(out, x, ground, w * 0.3);
    const Canvas rear = mask_of(out, [&](cairo_t* m) {
        for (int i = 0; i < 5; ++i) {
            // The five rear leans fan out evenly: with spread 150 they are -150, -75, 0, 75 and
            // 150, each jittered by up to 8.
            const double lean = (i - 2) * spread * 0.5 + dice(-8, 8);
            // The fern's seed is offset by the frond index here and by 20 + index for the near
            // fronds, so no two fronds of one fern share a seed.
            story::fern(m, x + dice(-4, 4), ground, tall * dice(0.85, 1.0), lean, seed * 7 + static_cast<std::uint32_t>(i));
        }
    });
    paint_layer(out, rear, back, 0.35);
    const Canvas near = mask_of(out, [&](cairo_t* m) {
        for (int i = 0; i < 4; ++i) {
            // The near fronds alternate sides, starting on the left (-1) for i = 0, and lean
            // outward by 0.7 to 1.05 of spread.
            const double side = i % 2 == 0 ? -1.0 : 1.0;
            const double lean = side * spread * dice(0.7, 1.05);
            story::fern(m, x + side * dice(2, 8), ground, tall * dice(0.6, 0.78), lean, seed * 7 + 20 + static_cast<std::uint32_t>(i));
        }
    });
    paint_layer(out, near, front, 0.6);
    // The shade covers the lowest 30% of the frond height, painted only on the near layer.
    root_shade(out, near, ground - tall * 0.3, ground, mix(front.shade, black, 0.5), 0.6);
    return out;
}

// Grass blades in two ranks, a few carrying seed heads.
Canvas grass_kind() {
    Canvas out(210, 200);
    const double x = 105;
    const double ground = 194;
    contact_shadow(out, x, ground, 60);
    const Tones back{hex(0x7e9656), hex(0x46623a), hex(0x203620), hex(0xe0e0a4)};
    const Tones front{hex(0xa0b46a), hex(0x5e7c40), hex(0x284224), hex(0xeeeab4)};
    for (int rank = 0; rank < 2; ++rank) {
        // Each rank has its own seed, 31 or 32, so changes to one rank's draws leave the other
        // rank's blades unchanged.
        Dice dice(31 + static_cast<std::uint32_t>(rank), kSalt);
        const Canvas mask = mask_of(out, [&](cairo_t* m) {
            const int blades = rank == 0 ? 26 : 18;
            for (int i = 0; i < blades; ++i) {
                const double hgt = (rank == 0 ? 150 : 110) * dice(0.55, 1.0);
                const double bx = x + dice(-22, 22);
                // The lean grows with the blade's offset from the centre. For example, a blade at
                // x + 22 with height 100 and zero jitter leans 0.35 × 100 = 35 toward its tip.
                const double lean = ((bx - x) / 22 * 0.35 + dice(-0.3, 0.3)) * hgt;
                // Each blade starts 4 below the ground line and tapers to its tip.
                limb(m, {bx, ground + 4}, {bx + lean * 0.05, ground - hgt * 0.5}, {bx + lean * 0.45, ground - hgt * 0.9},
                     {bx + lean, ground - hgt}, dice(3.5, 5.5), 0.6);
                // Only back-rank blades 0, 5, 10, 15, 20 and 25 carry heads, which makes six.
                if (rank == 0 && i % 5 == 0) {
                    // A seed head: a slim oat-like spray at the tip.
                    for (int k = 0; k < 5; ++k) {
                        // The five ovals climb 5 at a time and drift 2% of the lean per step,
                        // following the blade's tilt.
                        story::ellipse(m, bx + lean + k * lean * 0.02, ground - hgt - k * 5, 2.2, 4.2);
                        cairo_fill(m);
                    }
                }
            }
        });
        paint_layer(out, mask, rank == 0 ? back : front, rank == 0 ? 0.4 : 0.65);
        // The root shade is laid only after the front rank, so it darkens the front blades alone.
        if (rank == 1) root_shade(out, mask, ground - 50, ground, hex(0x142214), 0.7);
    }
    return out;
}

// Reeds at the water's edge: tall blades and cattails on their stems.
Canvas reeds_kind() {
    Canvas out(170, 320);
    const double x = 85;
    const double ground = 314;
    const Tones blades{hex(0x7a8a58), hex(0x42553a), hex(0x18261c), hex(0xd0d8a0)};
    contact_shadow(out, x, ground, 56);
    Dice dice(41, kSalt);
    // The cattail head centres are collected while the mask is drawn, then painted after
    // paint_layer, so the heads sit over the blades in full colour.
    std::vector<Pt> heads;
    const Canvas mask = mask_of(out, [&](cairo_t* m) {
        for (int i = 0; i < 15; ++i) {
            const double hgt = dice(150, 290);
            const double bx = x + dice(-26, 26);
            const double lean = ((bx - x) / 26 * 0.25 + dice(-0.2, 0.2)) * hgt;
            limb(m, {bx, ground + 4}, {bx, ground - hgt * 0.5}, {bx + lean * 0.4, ground - hgt * 0.85}, {bx + lean, ground - hgt},
                 dice(4, 7), 0.6);
        }
        for (int i = 0; i < 4; ++i) {
            const double hgt = dice(200, 280);
            const double bx = x + dice(-20, 20);
            const double tip = bx + dice(-20, 20);
            limb(m, {bx, ground + 4}, {bx, ground - hgt * 0.5}, {tip, ground - hgt * 0.8}, {tip, ground - hgt}, 4, 3);
            // The head centre lies 32 below the stem tip. The rounded body then spans from 8 below
            // the tip to 48 below it, and the spike drawn below rises from 8 below to 4 above the
            // tip.
            heads.push_back({tip, ground - hgt + 32});
        }
    });
    paint_layer(out, mask, blades, 0.55);
    root_shade(out, mask, ground - 80, ground, hex(0x101a14), 0.7);
    cairo_t* cr = out.cr();
    for (const Pt& p : heads) {
        // The brown velvet heads, lit on their left.
        rounded_rect(cr, p.x - 5.5, p.y - 24, 11, 40, 5.5);
        // The gradient runs horizontally across the 11-wide head, light on the left, to match the
        // light from the upper left.
        cairo_set_source(cr, linear(p.x - 6, 0, p.x + 6, 0, {{0.0, hex(0x8a6040)}, {0.5, hex(0x583622)}, {1.0, hex(0x2a1a0e)}}).get());
        cairo_fill(cr);
        cairo_move_to(cr, p.x, p.y - 24);
        cairo_line_to(cr, p.x, p.y - 36);
        set_colour(cr, hex(0x4a3a22));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    return out;
}

// A leafy twig hanging from its root at the top: it curves out and droops.
Canvas hanging_kind(int w, int h, const Tones& leaves, Rgb bark, std::uint32_t seed) {
    // Hanging plants root at the top middle, (w / 2, 6): all twigs start there.
    Canvas out(w, h);
    const double x = w / 2.0;
    const double top = 6;
    Dice dice(seed, kSalt);
    // Twigs: a main one falling in an arc and two side ones.
    struct Twig {
        Pt a, b, c, d;
    };
    std::vector<Twig> twigs;
    // The main twig arcs right and falls to 90% of the height; the side twigs reach 70% and 62%.
    twigs.push_back({{x, top}, {x + w * 0.28, top + h * 0.05}, {x + w * 0.3, top + h * 0.5}, {x + w * 0.12, top + h * 0.9}});
    twigs.push_back({{x, top}, {x - w * 0.2, top + h * 0.06}, {x - w * 0.3, top + h * 0.35}, {x - w * 0.22, top + h * 0.7}});
    twigs.push_back({{x, top}, {x + w * 0.05, top + h * 0.2}, {x - w * 0.05, top + h * 0.45}, {x - w * 0.02, top + h * 0.62}});
    const Canvas wood = mask_of(out, [&](cairo_t* m) {
        for (std::size_t i = 0; i < twigs.size(); ++i) {
            const Twig& t = twigs[i];
            // The first twig, the main one, is drawn 9 thick against 6 for the side twigs.
            limb(m, t.a, t.b, t.c, t.d, i == 0 ? 9 : 6, 1.5);
        }
    });
    // All four bark tones are derived from one colour: lit is 25% toward white, shade 50% toward
    // black, and rim 50% toward white.
    paint_layer(out, wood, {mix(bark, white, 0.25), bark, mix(bark, black, 0.5), mix(bark, white, 0.5)}, 0.5);
    for (int rank = 0; rank < 2; ++rank) {
        const Canvas mask = mask_of(out, [&](cairo_t* m) {
            for (const Twig& t : twigs) {
                for (double s = 0.1; s <= 1.0; s += 0.045) {
                    const Pt p = bezier(t.a, t.b, t.c, t.d, s);
                    // The direction comes from a point 0.02 further along the curve; the min keeps
                    // that point at or before the twig's end.
                    const Pt q = bezier(t.a, t.b, t.c, t.d, std::min(1.0, s + 0.02));
                    const double dir = std::atan2(q.y - p.y, q.x - p.x);
                    // Leaves shrink along the twig: the factor is 1.06 at s = 0.1 and 0.7 at s =
                    // 1.
                    const double len = (rank == 0 ? 26 : 22) * dice(0.8, 1.2) * (1.1 - s * 0.4);
                    for (const double side : {1.0, -1.0}) {
                        // About 30% of the leaf slots are skipped. The draw happens either way, so
                        // the stream's order does not depend on which leaves appear.
                        if (dice(0, 1) < 0.3) continue;
                        // Back leaves turn 0.3 one way and front leaves 0.2 the other, so the two
                        // ranks do not overlap exactly.
                        leaf_path(m, p.x, p.y, len, len * 0.45, dir + side * dice(0.5, 1.1) + (rank == 0 ? 0.3 : -0.2));
                        cairo_fill(m);
                    }
                }
            }
        });
        // The back rank is toned down toward its shade colour and keeps the rim colour.
        const Tones t = rank == 0 ? Tones{mix(leaves.lit, leaves.shade, 0.35), mix(leaves.body, leaves.shade, 0.4), leaves.shade, leaves.rim}
                                  : leaves;
        paint_layer(out, mask, t, rank == 0 ? 0.3 : 0.6);
    }
    return out;
}

// A low shrub: a dome of loose leaves in three depths over a few stems, flowers over the
// lit side.
Canvas shrub_kind() {
    Canvas out(250, 150);
    const double cx = 125;
    const double ground = 144;
    contact_shadow(out, cx, ground, 100);
    // The three depths run from back to front, each lighter than the last.
    const Tones depths[] = {{hex(0x4e6a3e), hex(0x2a4428), hex(0x122016), hex(0xc8d098)},
                            {hex(0x6a8a4c), hex(0x3a5a30), hex(0x16281a), hex(0xdce0a8)},
                            {hex(0x8aa85e), hex(0x4a6e38), hex(0x1c321e), hex(0xeef0b8)}};
    for (int d = 0; d < 3; ++d) {
        Dice dice(51 + static_cast<std::uint32_t>(d), kSalt);
        const Canvas mask = mask_of(out, [&](cairo_t* m) {
            // Stems are drawn only in the back depth, so the two leaf depths in front cover them.
            if (d == 0) {
                for (const double sx : {-34.0, -8.0, 20.0, 40.0}) {
                    limb(m, {cx + sx * 0.3, ground + 4}, {cx + sx * 0.4, ground - 20}, {cx + sx, ground - 44}, {cx + sx * 1.3, ground - 80}, 7, 3);
                }
            }
            // Leaves spread over a dome, the front ones lower and toward the viewer.
            const double rx = 104 - d * 14;
            // The dome shrinks by 14 each depth, from 104 × 80 down to 76 × 52, and its base drops
            // by 4 per depth.
            const double ry = 80 - d * 14;
            const double base = ground - 12 + d * 4;
            for (int i = 0; i < 260; ++i) {
                const double a = dice(-kPi, 0);
                // The square root spreads leaves evenly over the dome's area instead of bunching
                // them at its centre.
                const double r = std::sqrt(dice(0.0, 1.0));
                const double lx = cx + std::cos(a) * rx * r;
                const double ly = base + std::sin(a) * ry * r;
                // Each leaf points away from a centre 10 below the dome's base, with up to 0.7 of
                // random turn.
                const double out_angle = std::atan2(ly - (base + 10), lx - cx) + dice(-0.7, 0.7);
                leaf_path(m, lx, ly, dice(13, 20), dice(6, 9), out_angle);
                cairo_fill(m);
            }
        });
        // The rim strength rises with depth: 0.25, 0.45 and 0.65.
        paint_layer(out, mask, depths[d], 0.25 + d * 0.2);
        if (d == 2) root_shade(out, mask, ground - 40, ground, hex(0x0e1a10), 0.6);
    }
    cairo_t* cr = out.cr();
    // The flowers use seed 54, distinct from the depth seeds 51 to 53.
    Dice dice(54, kSalt);
    for (int i = 0; i < 30; ++i) {
        // The angles stop 5% short of horizontal on each side, keeping the blossoms off the dome's
        // ends.
        const double a = dice(-kPi * 0.95, -kPi * 0.05);
        const double r = std::sqrt(dice(0.2, 1.0));
        const double fx = cx + std::cos(a) * 92 * r;
        const double fy = ground - 14 + std::sin(a) * 74 * r;
        // Brighter blossoms toward the light, dusky ones in the shade.
        const double lit = std::clamp(0.5 - (fx - cx) / 250 - (fy - (ground - 70)) / 160, 0.0, 1.0);
        story::flower(cr, fx, fy, dice(5, 8), 5, mix(hex(0x7a5064), hex(0xe8c0cc), lit), mix(hex(0x7a5a1c), hex(0xe8c458), lit),
                      dice(0, 6));
    }
    return out;
}

// Heather: many wiry sprigs, their upper halves crowded with tiny bells.
Canvas heather_kind() {
    Canvas out(230, 160);
    const double ground = 154;
    const Tones stems{hex(0x7a8450), hex(0x4a5234), hex(0x22281a), hex(0xd8d8a0)};
    Dice dice(61, kSalt);
    contact_shadow(out, 115, ground, 60);
    std::vector<Pt> sprigs;
    const Canvas mask = mask_of(out, [&](cairo_t* m) {
        for (int i = 0; i < 26; ++i) {
            const double hgt = dice(60, 135);
            const double bx = 115 + dice(-40, 40);
            const double lean = (bx - 115) * 0.9 + dice(-12, 12);
            limb(m, {bx, ground + 4}, {bx, ground - hgt * 0.4}, {bx + lean * 0.5, ground - hgt * 0.8}, {bx + lean, ground - hgt}, 3.2,
                 1.0);
            // Each sprig records 8 points, at s = 0.45, 0.52, … 0.94, which makes 208 bell sites
            // over the 26 sprigs.
            for (double s = 0.45; s < 1.0; s += 0.07) sprigs.push_back(bezier({bx, ground}, {bx, ground - hgt * 0.4}, {bx + lean * 0.5, ground - hgt * 0.8}, {bx + lean, ground - hgt}, s));
        }
    });
    paint_layer(out, mask, stems, 0.4);
    cairo_t* cr = out.cr();
    for (const Pt& p : sprigs) {
        const double lit = std::clamp(0.55 - (p.x - 115) / 200 - (p.y - 60) / 300, 0.0, 1.0);
        const Rgb bell = mix(hex(0x5a2e5a), hex(0xd890cc), lit);
        // The bells draw from the same stream after the mask's draws, so changing the sprigs also
        // moves every bell.
        for (int k = 0; k < 2; ++k) {
            story::ellipse(cr, p.x + dice(-4, 4), p.y + dice(-2, 2), dice(2.2, 3.4), dice(2.6, 3.8));
            set_colour(cr, mix(bell, white, dice(0, 0.15)), 0.95);
            cairo_fill(cr);
        }
    }
    return out;
}

// Willow fronds: long strands falling from a point, slim leaves all down them.
Canvas willow_kind() {
    Canvas out(250, 330);
    const double x = 125;
    const double top = 6;
    const Tones t{hex(0x9aac64), hex(0x58743a), hex(0x22361e), hex(0xe0e4a4)};
    for (int rank = 0; rank < 2; ++rank) {
        Dice dice(71 + static_cast<std::uint32_t>(rank), kSalt);
        const Canvas mask = mask_of(out, [&](cairo_t* m) {
            const int strands = rank == 0 ? 9 : 7;
            for (int i = 0; i < strands; ++i) {
                // The strands fan out symmetrically: the 9 back strands sit at offsets from -88 to
                // 88 in steps of 22, each jittered by up to 6.
                const double out_x = (i - (strands - 1) / 2.0) * (rank == 0 ? 22 : 18) + dice(-6, 6);
                const double len = dice(210, 310);
                const Pt a{x, top}, b{x + out_x * 1.3, top + 20}, c{x + out_x * 1.1, top + len * 0.4}, d{x + out_x * 0.9 + dice(-10, 10), top + len};
                limb(m, a, b, c, d, 2.6, 1.0);
                for (double s = 0.08; s <= 1.0; s += 0.045) {
                    const Pt p = bezier(a, b, c, d, s);
                    const double side = static_cast<int>(s * 1000) % 2 == 0 ? 1.0 : -1.0;
                    // Leaves hang near straight down (kPi / 2), tipped 0.25 to 0.6 to one side or
                    // the other.
                    leaf_path(m, p.x, p.y, dice(12, 18), dice(3.5, 5), kPi / 2 + side * dice(0.25, 0.6));
                    cairo_fill(m);
                }
            }
        });
        // The back rank is darkened toward shade with a weaker rim; the front rank uses the tones
        // as given.
        const Tones tone = rank == 0 ? Tones{mix(t.lit, t.shade, 0.4), mix(t.body, t.shade, 0.45), t.shade, t.rim} : t;
        paint_layer(out, mask, tone, rank == 0 ? 0.3 : 0.55);
    }
    return out;
}

// A cluster of small toadstools whose caps glow in the dark.
Canvas mushrooms_kind() {
    Canvas out(240, 210);
    cairo_t* cr = out.cr();
    const double ground = 196;
    struct Cap {
        double x, h, r, lean;
    };
    // Each cap entry holds its stem's base x, height, cap radius and lean.
    const Cap caps[] = {{87, 64, 24, -0.15}, {125, 92, 30, 0.05}, {159, 52, 19, 0.2}, {107, 34, 14, -0.3}, {177, 30, 12, 0.3}};
    // Their light spills on the moss round them first.
    story::pool(cr, 125, ground - 50, 110, 80, hex(0x6ae0c8), 0.4);
    // The moss is a flat oval just above the ground line, painted before the stems so they stand
    // on it.
    const Canvas moss = mask_of(out, [&](cairo_t* m) {
        story::ellipse(m, 125, ground - 4, 82, 10);
        cairo_fill(m);
    });
    paint_layer(out, moss, {hex(0x4a7a5a), hex(0x24402e), hex(0x0e1c16), hex(0x9af0d0)}, 0.4);
    for (const Cap& c : caps) {
        const double top = ground - c.h;
        // The top shifts sideways by lean × height; the 92-tall cap with lean 0.05 tops out at 125
        // + 4.6 = 129.6.
        const double tx = c.x + c.lean * c.h;
        const Canvas stem = mask_of(out, [&](cairo_t* m) { limb(m, {c.x, ground}, {c.x, ground - c.h * 0.4}, {tx, top + c.h * 0.3}, {tx, top + c.r * 0.3}, c.r * 0.45, c.r * 0.32); });
        paint_layer(out, stem, {hex(0xe8f0e0), hex(0xa8c0b4), hex(0x4a6060), hex(0xffffff)}, 0.4);
        // A glow is pooled at each cap's position before the cap is drawn, so it shows around the
        // cap.
        story::pool(cr, tx, top, c.r * 2.6, c.r * 2.0, hex(0x7af0d8), 0.5);
        cairo_save(cr);
        // The cap is drawn about its own centre, rotated by 0.6 of the stem's lean. The restore
        // below undoes this for the next cap.
        cairo_translate(cr, tx, top + c.r * 0.25);
        cairo_rotate(cr, c.lean * 0.6);
        cairo_move_to(cr, -c.r, 0);
        // The first curve makes the domed top; the second makes a shallow underside that bulges
        // 0.18 r below the rim line.
        cairo_curve_to(cr, -c.r, -c.r * 0.95, c.r, -c.r * 0.95, c.r, 0);
        cairo_curve_to(cr, c.r * 0.5, c.r * 0.18, -c.r * 0.5, c.r * 0.18, -c.r, 0);
        cairo_close_path(cr);
        cairo_set_source(cr, radial(-c.r * 0.3, -c.r * 0.5, 0, c.r * 1.2, {{0.0, hex(0xe8fff4)}, {0.45, hex(0x6ee6c8)}, {1.0, hex(0x1e8a84)}}).get());
        cairo_fill(cr);
        // Pale spots.
        for (int k = 0; k < 4; ++k) {
            // The four spots sit at -0.5 r, -0.17 r, 0.16 r and 0.49 r across the cap and
            // alternate between two heights.
            cairo_arc(cr, -c.r * 0.5 + k * c.r * 0.33, -c.r * (0.35 + 0.2 * (k % 2)), c.r * 0.09, 0, 2 * kPi);
            set_colour(cr, hex(0xf4fff8), 0.85);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    story::motes(cr, 50, 50, 200, ground - 30, 9, hex(0x9af8e0), 0.8, 73);
    return out;
}

}  // namespace

// Each kind maps to one painter with fixed sizes, tones and seeds, so the same kind always gives
// the same picture. The Context is not used.
Canvas bush_picture(const Context&, Bush kind) {
    switch (kind) {
    case Bush::Fern:
        return fern_kind(340, 240, {hex(0x7a9a52), hex(0x3e6434), hex(0x16301c), hex(0xd8e4a0)},
                         {hex(0xa8c46a), hex(0x568a44), hex(0x1e4226), hex(0xeef4b8)}, 150, 11);
    case Bush::Bracken:
        return fern_kind(320, 250, {hex(0xb07a3a), hex(0x6e4222), hex(0x2e1a10), hex(0xf0c888)},
                         {hex(0xe0a850), hex(0x9a5a26), hex(0x3e2212), hex(0xffe0a0)}, 120, 13);
    case Bush::NightFern:
        return fern_kind(330, 230, {hex(0x3e6670), hex(0x1e3a44), hex(0x0c1a22), hex(0x9ac8d8)},
                         {hex(0x5a8a88), hex(0x2a5054), hex(0x10242a), hex(0xc0e8f0)}, 140, 17);
    case Bush::Grass:
        return grass_kind();
    case Bush::Reeds:
        return reeds_kind();
    case Bush::Branch:
        return hanging_kind(260, 250, {hex(0x9cbc62), hex(0x4e7a3a), hex(0x1a3420), hex(0xeef2b0)}, hex(0x4a3a2a), 81);
    case Bush::Shrub:
        return shrub_kind();
    case Bush::Heather:
        return heather_kind();
    case Bush::Willow:
        return willow_kind();
    case Bush::Mushrooms:
        return mushrooms_kind();
    }
    // Reached only for a Bush value outside the listed cases; it returns a 1 × 1 canvas.
    return Canvas(1, 1);
}

}  // namespace gfxgen
