// The pictures gfxgen draws: each recipe returns a finished canvas.
#pragma once

#include "canvas.h"
#include "paint.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace gfxgen {

// What every recipe may use besides the drawing kit.
struct Context {
    const Typeface& typeface;
    SuitColours suits = SuitColours::TwoColour;  // how the card faces in the picture are coloured
};

// The same context with four-colour card faces.
inline Context four_colour(const Context& context) { return {context.typeface, SuitColours::FourColour}; }

using Recipe = Canvas (*)(const Context&);

struct Entry {
    const char* path;  // relative to the installation folder
    Recipe make;
};

// Every picture, in the order they are drawn.
std::span<const Entry> recipes();
// The desktop's icons of the game (desktop_icon.cpp), one per size.
std::span<const Entry> desktop_recipes();

// basic.cpp
Canvas white_picture(const Context&);
Canvas point_picture(const Context&);
Canvas rgb_black_corners(const Context&);

// cards.cpp
inline constexpr int kCardWidth = 96;
inline constexpr int kCardHeight = 140;
inline constexpr double kCardRadius = 8;

// One colour scheme of the shared card-back pattern.
struct BackColours {
    Rgb edge_top, edge_bottom;    // outer band
    Rgb field_top, field_bottom;  // patterned field
    Rgb cell;                     // alternate lattice cells
    Rgb medallion;                // centre oval
    Rgb sprig;                    // small leaves in the lattice
    Rune rune;
};

extern const BackColours kBackDuskForest;
extern const BackColours kBackEmberWine;
extern const BackColours kBackRiverBlue;
extern const BackColours kBackMossBark;
extern const BackColours kBackTwilight;
extern const BackColours kBackGold;

enum class Emblem { Crown, Tiara, Shield };

Canvas card_mask(const Context&);
Canvas card_back(const Context&, const BackColours& colours);
Canvas court_face(const Context&, const char* rank, Suit suit, Emblem emblem);
// A back, or a plain face (rank 2..10, 11 J, 12 Q, 13 K, 14 A), painted as vectors at the
// origin in card units, for pictures that show cards larger than the table does.
void paint_card_back(cairo_t* cr, const BackColours& colours);
void paint_card_face(cairo_t* cr, const Typeface& typeface, int rank, Suit suit);
// Thirteen faces 2..10, J, Q, K, A in one row of card cells; magic ones in gold.
Canvas suit_strip(const Context&, Suit suit, bool magic);
Canvas sword_strip(const Context&);
Canvas hammer_card(const Context&);

// card_overlays.cpp
Canvas hover_glow(const Context&);
Canvas magic_outline(const Context&, int variant);
Canvas snow_cover(const Context&);
Canvas ice_strip(const Context&);
Canvas rocks_strip(const Context&);

// backgrounds.cpp: the table's picture for quest stage 1..12.
inline constexpr int kStageCount = 12;
Canvas table_background(const Context&, int stage);

// bushes.cpp: the plants that sway at the table's edges.
enum class Bush { Fern, Bracken, NightFern, Grass, Reeds, Branch, Shrub, Heather, Willow, Mushrooms };
Canvas bush_picture(const Context&, Bush kind);

// swords_tokens.cpp
// Resource tokens, drawn at scale 1 about their centre.
inline constexpr int kTokenSize = 44;

Canvas coin_gold(const Context&);
Canvas coin_silver(const Context&);
Canvas gem_ruby(const Context&);

// particles.cpp: 0..4 and the ring are white and tinted by the game; the drops, shards,
// pebbles and snow lumps are coloured. Variants count from 1.
Canvas particle_glow(const Context&);
Canvas particle_star(const Context&);
Canvas particle_spark(const Context&);
Canvas particle_dot_small(const Context&);
Canvas particle_dot_large(const Context&);
Canvas particle_ring(const Context&);
Canvas particle_drop(const Context&, int variant);
Canvas particle_shard(const Context&, int variant);
Canvas particle_pebble(const Context&, int variant);
Canvas particle_snow(const Context&, int variant);

// GUI theme and buttons
// gui_pictures.cpp: the nine pieces of the window frame and of the menu box, in the order
// the theme file names them; each is cut from one master panel.
enum class ThemeSlice { LeftUp, Up, RightUp, Right, RightDown, Down, LeftDown, Left, Centre };
Canvas theme_window_piece(const Context&, ThemeSlice slice);
Canvas theme_box_piece(const Context&, ThemeSlice slice);
// Menu bar: 0 left end, 1 the 1-pixel middle, 2 right end.
Canvas theme_bar_piece(const Context&, int part);
// A 200 x 52 caption button panel; off: the greyed one shown while inactive.
Canvas button_panel(const Context&, bool off);
Canvas button_round_ok(const Context&);
// Four 56 x 56 cells side by side: rest, then the arrow bobbing (animated buttons).
Canvas button_arrow_strip(const Context&);
// Two cells side by side: normal and lit (blend buttons).
Canvas button_blend_plus(const Context&);
// Four cells side by side: normal, over, pressed, inactive (frame-step buttons).
Canvas button_fstep(const Context&, bool cross);

// captions.cpp: English word-art thrown over the table, cut tight around the words.
Canvas caption_cards_left(const Context&, int cards);
Canvas caption_perfect(const Context&);
Canvas caption_combo(const Context&);
Canvas caption_play(const Context&);
Canvas caption_new_magic_card(const Context&);
Canvas caption_hammer_found(const Context&);
Canvas caption_ice_cleared(const Context&);
// A round medallion (it spins in) bearing "x<times>".
Canvas caption_multiplier(const Context&, int times);

// quest map runes
// runes.cpp: the rune of stage `index` (1..12) on the map, about 60 pixels across;
// dark: the faint grey-blue stone of a stage still ahead.
Canvas map_rune(const Context&, int index, bool dark);
// The strokes of stage `index`'s rune centred on (cx, cy), `half` from its middle to its
// top; the caller strokes them (the story's glowing runes are the map's).
void stage_rune_path(cairo_t* cr, int index, double cx, double cy, double half);

// card table head-up display
// hud.cpp: the materials the head-up display pictures share (hud_panels.cpp uses them too).
namespace hud {
using Shape = std::function<void(cairo_t*)>;

// Carved wood: lit face, body, shade and the darkest grain.
struct Wood {
    Rgb light, mid, dark, deep;
};
extern const Wood kWalnut;  // warm brown for trays and pillars
extern const Wood kEbony;   // near-black for the panels that carry glass

// Glass: bright core, body colour, dark rim, the colour of its glow; shine scales the reflections.
struct Glass {
    Rgb core, body, rim, glow;
    double shine = 1.0;
};

void circle(cairo_t* cr, double cx, double cy, double r);
// The shadow the outside of `shape` casts into it, offset by (dx, dy).
void inner_shadow(cairo_t* cr, const Shape& shape, double dx, double dy, int blur, Rgb colour, double alpha);
// Light top edge and dark bottom edge inside a raised shape; the reverse for a sunk one.
void raised_bevel(cairo_t* cr, const Shape& shape, double depth);
void sunken_bevel(cairo_t* cr, const Shape& shape, double depth);
// Fills `shape` with grained wood; (x, y, w, h) bounds it; vertical: the grain runs down.
void wood(cairo_t* cr, const Shape& shape, double x, double y, double w, double h, const Wood& tone, bool vertical,
          std::uint32_t seed);
// Fills `shape` with aged parchment, darker at its edges; mottle 0..0.2 sets the blotches.
void parchment_fill(cairo_t* cr, const Shape& shape, double x, double y, double w, double h, std::uint32_t seed,
                    double mottle);
// Strokes the path `path` builds as gold wire `width` wide, shaded across the box.
void gold_line(cairo_t* cr, const Shape& path, double x, double y, double w, double h, double width);
// A straight gold wire from (x0, y0) to (x1, y1).
void gold_rule(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
// Fills `shape` as embossed gold with a drop shadow `shadow` pixels deep (0: none).
void gold_fill(cairo_t* cr, const Shape& shape, double x, double y, double w, double h, double shadow);
// A domed gold nail head.
void stud(cairo_t* cr, double cx, double cy, double r);
// A gold-rimmed round badge for a button's icon: green enamel, or dark wood; rim is how far
// the gold reaches past the face.
void roundel(cairo_t* cr, double cx, double cy, double r, bool enamel, std::uint32_t seed, double rim);
// A gold corner plate with a nail and a leaf, its legs `leg` long toward (sx, sy) = (+-1, +-1).
void corner_plate(cairo_t* cr, double x, double y, double sx, double sy, double leg);
// A right-pointing arrow centred on (cx, cy), `half` pixels from its middle to its barbs.
void arrow_path(cairo_t* cr, double cx, double cy, double half);
// Builds a curl from radius r at angle `start` winding inward `turns` times (direction +1 or -1).
void scroll_path(cairo_t* cr, double cx, double cy, double r, double start, double turns, double direction);
// A glass bead; a glow out to glow_r when glow_alpha > 0.
void glass_orb(cairo_t* cr, double cx, double cy, double r, const Glass& glass, double glow_r, double glow_alpha);
// An empty lamp socket: a gold collar `bezel` wide round unlit glass of radius r, tinted.
void socket(cairo_t* cr, double cx, double cy, double r, double bezel, Rgb tint);
// The inked box of `text` at `size`, as text_path lays it out.
cairo_text_extents_t ink_box(const Typeface& typeface, double size, const std::string& text);
// Gold lettering centred on cx: a soft shadow, a dark outline `outline` wide, a fill lit from above.
void gold_words(cairo_t* cr, const Typeface& typeface, double size, const std::string& text, double cx, double baseline,
                double outline);
// A four-pointed twinkle with a soft halo.
void twinkle(cairo_t* cr, double cx, double cy, double size, Rgb colour, double alpha);

// boards.cpp: what the boards and buttons of the screens round the table share.
// The carved walnut board with the crest on its top rail, filling a w x h picture less a
// margin for its shadow; its parchment sheet lies kBoardFrame inside the wood.
inline constexpr double kBoardMargin = 10;
inline constexpr double kBoardFrame = 26;
void board(cairo_t* cr, int w, int h, std::uint32_t seed);
// A soft pool of lighter parchment, so ink written there stays crisp.
void wash(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// A recessed panel with a fine gold bead: the ruled parts of a board. Pale parchment, or
// tan where the game writes white figures (with a shadow) beside black ones.
void inset(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed, bool tan);
// A gold divider across parchment, 2 * half long: wire, curled ends, a leaf knot in the middle.
void divider(cairo_t* cr, double cx, double y, double half);
// A laurel of gold leaves round a sunk well bearing a rune, about 116 pixels across.
void laurel_seal(cairo_t* cr, double cx, double cy);
// Cream light falling on a plate's face from the upper left.
void lamp_light(cairo_t* cr, const Shape& s, double x, double y, double w);
// A w x h caption plate: tan parchment with a gold rim, its shadow inside the picture.
void tan_plate(cairo_t* cr, int w, int h, std::uint32_t seed);
// A w x h walnut button round a parchment sheet (the level end's continue); seeds seed, seed + 1.
void walnut_button(cairo_t* cr, int w, int h, std::uint32_t seed);
// Button icons about 20 pixels across: a quill, a medal on its ribbon, a stack of coins,
// a gold check (drawn for a green roundel), three bars of a chart.
void quill_icon(cairo_t* cr, double cx, double cy);
void chart_icon(cairo_t* cr, double cx, double cy);
void medal_icon(cairo_t* cr, double cx, double cy);
void coins_icon(cairo_t* cr, double cx, double cy);
void check_icon(cairo_t* cr, double cx, double cy);
}  // namespace hud

// hud.cpp: heat 1..4 climbs from amber to magenta-violet.
Canvas hud_bulb(const Context&, int heat);
Canvas hud_lamp(const Context&, bool lit);
Canvas hud_bulb_green(const Context&);
Canvas hud_drive_panel(const Context&);
// White digits 0-9 and a point in eleven 30 x 34 cells.
Canvas hud_digit_strip(const Context&);
Canvas hud_stage_plaque(const Context&);
Canvas hud_cash_panel(const Context&);
// hud_panels.cpp: the 470 x 168 deck tray, with or without the cards-left window.
Canvas hud_deck_tray(const Context&, bool counter);
Canvas hud_end_hand(const Context&);
Canvas hud_end_combo(const Context&);
// Tall carved pillars for the level's end screen; the right one mirrors the left.
Canvas hud_pillar(const Context&, bool right);
Canvas hud_undo_tab(const Context&);
Canvas hud_undo_button(const Context&, bool off);
Canvas hud_hint_button(const Context&);
Canvas hud_menu_tab(const Context&);

// tutorial.cpp: the tip boards (0 large, 1 medium, 2 small), their OK button, the glow
// switch checked (true) or empty, and the tips' pictures.
enum class TutorialPicture {
    Sequence, Aces, Deck, Glow, Undo, Combo, Lamps, Rocks, Ice, Snow, Tokens, Sword, Magic
};
Canvas tutorial_panel(const Context&, int size);
Canvas tutorial_ok_button(const Context&);
Canvas tutorial_switch(const Context&, bool on);
Canvas tutorial_picture(const Context&, TutorialPicture which);

}  // namespace gfxgen
