// The tutorial's tips: three boards of explanation in the options panel's family (large,
// medium, small), the OK button that closes them, the glow switch of the "cards" tip and
// the little pictures the tips show. The pictures are painted from the very recipes the
// table uses (faces, backs, rocks, ice, snow, swords, coins, the lamps and the undo tab),
// scaled down onto clear ground, so a tip shows the player exactly what the table shows.
//
// The game centres a board on the tip's point and writes the tip's texts in black at points
// of tutorial.dat; each board's title band (the wash and the gold divider under it) and its
// button row sit at fixed heights, named below, that the data file's texts follow.
#include "dice.h"
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gfxgen {

// title_menu.cpp: the owl of the title screen (frame 1: wide awake).
Canvas title_owl(const Context&, int frame);
// options_panel.cpp: the switch box, checked or empty.
Canvas options_tick(const Context&, bool on);
// cursors.cpp: the pointing hand the table shows over what can be clicked.
Canvas cursor_hand(const Context&);

using namespace palette;
using namespace hud;

namespace {

constexpr double kW = kCardWidth;
constexpr double kH = kCardHeight;
constexpr Rgb kInk = hex(0x3a2412);
constexpr Rgb kFelt = hex(0x1f4a33);
constexpr Rgb kFeltDeep = hex(0x0c2417);

// Boards ----------------------------------------------------------------------------------

// A board: its picture size, where the title's divider runs and where the OK button's
// centre is (picture y), and the size of the owl beside the title (0: none). The title is
// written above the divider, the body between it and the button.
struct BoardShape {
    int w, h;
    double divider_y;
    double button_y;
    std::uint32_t seed;
    double owl;
};

// Large: centred on (512, 358), screen y 116..600, over the table above the deck tray.
constexpr BoardShape kLarge{660, 484, 106, 414, 1101, 0.5};
// Medium: centred on (512, 330), screen y 144..516.
constexpr BoardShape kMedium{600, 372, 102, 302, 1102, 0.46};
// Small: centred on (512, 160), screen y 0..320: over the score and the backs of the peaks
// on the table, over the title of the level end board and the top of the shop.
constexpr BoardShape kSmall{540, 320, 96, 252, 1103, 0};

// The OK button (all three boards share it): a walnut plate with a green roundel.
constexpr int kOkW = 150;
constexpr int kOkH = 58;
constexpr double kOkIconX = kOkW - 30, kOkIconY = 27;  // the GUI writes the caption 16 left of the centre

// The glow switch: a tan plate with the options panel's switch box at its left.
constexpr int kSwitchW = 220;
constexpr int kSwitchH = 50;
constexpr double kSwitchBoxX = 8, kSwitchBoxY = 6;  // the 36 x 36 box's top left

Canvas tip_board(const Context& ctx, const BoardShape& shape) {
    Canvas canvas(shape.w, shape.h);
    cairo_t* cr = canvas.cr();
    board(cr, shape.w, shape.h, shape.seed);
    const double cx = shape.w / 2.0;
    const double sheet_x = kBoardMargin + kBoardFrame, sheet_w = shape.w - 2 * (kBoardMargin + kBoardFrame);
    // Lamplight pooled under the title, so the black ink reads crisply.
    wash(cr, cx, shape.divider_y - 26, std::min(210.0, sheet_w * 0.42), 34, 0.5);
    divider(cr, cx, shape.divider_y, std::min(150.0, sheet_w * 0.34));
    // A faint ink rule over the button row.
    const double rule_y = shape.button_y - 36;
    const double rule_x0 = sheet_x + 40;
    cairo_move_to(cr, rule_x0, rule_y + 0.5);
    cairo_line_to(cr, sheet_x + sheet_w - 40, rule_y + 0.5);
    const Pattern fade = linear(rule_x0, 0, sheet_x + sheet_w - 40, 0,
                                {{0.0, kInk, 0.0}, {0.15, kInk, 0.18}, {0.85, kInk, 0.18}, {1.0, kInk, 0.0}});
    cairo_set_source(cr, fade.get());
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (shape.owl > 0) {
        // The title screen's owl, the player's guide, stands at the left of the title.
        const Canvas owl = title_owl(ctx, 1);
        const double s = shape.owl;
        const double ox = sheet_x + 14, oy = shape.divider_y + 6 - owl.height() * s;
        cairo_save(cr);
        cairo_translate(cr, ox, oy);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, owl.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    return canvas;
}

// Painting the game's own pictures ------------------------------------------------------

// Paints the whole of `picture` with its centre at (cx, cy), scaled and turned.
void paint_centred(cairo_t* cr, const Canvas& picture, double cx, double cy, double scale, double angle = 0,
                   double alpha = 1) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture.surface(), -picture.width() / 2.0, -picture.height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Paints cell `cell` of a strip of card-sized cells laid side by side.
void paint_cell(cairo_t* cr, const Canvas& strip, int cell, double cx, double cy, double scale, double angle,
                double alpha = 1) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, -kW / 2, -kH / 2, kW, kH);
    cairo_clip(cr);
    cairo_set_source_surface(cr, strip.surface(), -kW / 2 - cell * kW, -kH / 2);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Paints `picture` with its top left at (x, y), fading in and out over `fade` pixels at its
// left and right edges: for a piece of the table that runs on past what the tip shows.
void paint_faded(cairo_t* cr, const Canvas& picture, double x, double y, double scale, double fade) {
    const double w = picture.width() * scale;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_push_group(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    const double f = fade / w;
    const Pattern mask =
        linear(0, 0, w, 0, {{0.0, white, 0.0}, {f, white, 1.0}, {1 - f, white, 1.0}, {1.0, white, 0.0}});
    cairo_mask(cr, mask.get());
    cairo_restore(cr);
}

// The soft shadow a card lying at (cx, cy) casts on the parchment.
void card_shadow(cairo_t* cr, double cx, double cy, double scale, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    soft_shadow(cr, [](cairo_t* c) { rounded_rect(c, -kW / 2, -kH / 2, kW, kH, kCardRadius); }, 1, 3, 3, hex(0x2a1606),
                0.55);
    cairo_restore(cr);
}

// A face of rank 2..14 from a suit strip.
void face(cairo_t* cr, const Canvas& strip, int rank, double cx, double cy, double scale, double angle) {
    card_shadow(cr, cx, cy, scale, angle);
    paint_cell(cr, strip, rank - 2, cx, cy, scale, angle);
}

void back(cairo_t* cr, const Canvas& picture, double cx, double cy, double scale, double angle) {
    card_shadow(cr, cx, cy, scale, angle);
    paint_centred(cr, picture, cx, cy, scale, angle);
}

// The pile: a felt bed with a gold bead, as in the deck tray.
void felt_spot(cairo_t* cr, double cx, double cy, double scale) {
    const double w = (kW + 12) * scale, h = (kH + 12) * scale;
    const double x = cx - w / 2, y = cy - h / 2;
    const Shape mouth = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, 7); };
    soft_shadow(cr, mouth, 0, 1, 2, black, 0.35);
    cairo_new_path(cr);
    mouth(cr);
    const Pattern felt = radial(x + w * 0.45, y + h * 0.4, 2, std::max(w, h) * 0.75, {{0.0, kFelt}, {1.0, kFeltDeep}});
    cairo_set_source(cr, felt.get());
    cairo_fill(cr);
    inner_shadow(cr, mouth, 0, 3, 3, black, 0.8);
    gold_line(cr, [=](cairo_t* c) { rounded_rect(c, x - 1, y - 1, w + 2, h + 2, 8); }, x, y, w, h, 1.4);
}

// A green roundel with a gold check: "this one fits".
void fits_badge(cairo_t* cr, double cx, double cy) {
    soft_shadow(cr, [=](cairo_t* c) { circle(c, cx, cy, 12); }, 0.5, 1.5, 2, black, 0.6);
    roundel(cr, cx, cy, 10, true, 1131, 2);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.72, 0.72);
    check_icon(cr, 0, 0);
    cairo_restore(cr);
}

// A gold arrow along a curve from (x0, y0) to (x1, y1), bowed by `bow` pixels to its left.
void curved_arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bow) {
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double nx = dy / len, ny = -dx / len;
    const double qx = mx + nx * bow, qy = my + ny * bow;
    // The tangent at the end points the head.
    const double tx = x1 - qx, ty = y1 - qy, tl = std::hypot(tx, ty);
    const double ux = tx / tl, uy = ty / tl;
    const double head = 9;
    const double bx = x1 - ux * head, by = y1 - uy * head;
    const Shape shaft = [=](cairo_t* c) {
        cairo_move_to(c, x0, y0);
        cairo_curve_to(c, x0 + (qx - x0) * 0.66, y0 + (qy - y0) * 0.66, bx + (qx - bx) * 0.66,
                       by + (qy - by) * 0.66, bx, by);
    };
    const Shape tip = [=](cairo_t* c) {
        cairo_move_to(c, x1, y1);
        cairo_line_to(c, bx - uy * 6, by + ux * 6);
        cairo_line_to(c, bx + uy * 6, by - ux * 6);
        cairo_close_path(c);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    soft_shadow(cr, [&](cairo_t* c) {
        shaft(c);
        cairo_set_line_width(c, 3);
        cairo_stroke_preserve(c);
        cairo_new_sub_path(c);
        tip(c);
    }, 0.5, 1.5, 1, hex(0x2a1606), 0.5);
    const double bx0 = std::min({x0, x1, qx}) - 8, by0 = std::min({y0, y1, qy}) - 8;
    const double bw = std::max({x0, x1, qx}) + 8 - bx0, bh = std::max({y0, y1, qy}) + 8 - by0;
    gold_line(cr, shaft, bx0, by0, bw, bh, 3);
    gold_fill(cr, tip, bx0, by0, bw, bh, 0);
    cairo_restore(cr);
}

// The table's hand pointer, showing where to click.
void pointer(cairo_t* cr, const Canvas& hand, double tip_x, double tip_y) {
    // The cursor's hot spot is its fingertip near (14, 3) of its 32 x 32 picture.
    cairo_save(cr);
    cairo_set_source_surface(cr, hand.surface(), tip_x - 14, tip_y - 3);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The tip pictures --------------------------------------------------------------------------

// Three cards in a row, the middle one on the pile; the outer two fit it.
Canvas row_of_three(const Context& ctx, Suit left_suit, int left, Suit mid_suit, int mid, Suit right_suit, int right) {
    constexpr double s = 0.56;
    Canvas canvas(188, 120);
    cairo_t* cr = canvas.cr();
    const Canvas left_strip = suit_strip(ctx, left_suit, false);
    const Canvas mid_strip = suit_strip(ctx, mid_suit, false);
    const Canvas right_strip = suit_strip(ctx, right_suit, false);
    felt_spot(cr, 94, 62, s);
    face(cr, mid_strip, mid, 94, 62, s, 0);
    face(cr, left_strip, left, 32, 56, s, -0.10);
    face(cr, right_strip, right, 156, 56, s, 0.10);
    fits_badge(cr, 50, 100);
    fits_badge(cr, 138, 100);
    return canvas;
}

Canvas tip_sequence(const Context& ctx) {
    return row_of_three(ctx, Suit::Clubs, 6, Suit::Hearts, 7, Suit::Spades, 8);
}

Canvas tip_aces(const Context& ctx) {
    return row_of_three(ctx, Suit::Spades, 13, Suit::Diamonds, 14, Suit::Hearts, 2);
}

// The deck: a stack of backs, a card on its way to the pile, the pointer on the deck.
Canvas tip_deck(const Context& ctx) {
    constexpr double s = 0.56;
    Canvas canvas(188, 120);
    cairo_t* cr = canvas.cr();
    const Canvas backs = card_back(ctx, kBackEmberWine);
    const Canvas clubs = suit_strip(ctx, Suit::Clubs, false);
    felt_spot(cr, 152, 62, s);
    for (int i = 0; i < 5; ++i) back(cr, backs, 30 + i * 3.0, 62, s, 0);
    curved_arrow(cr, 60, 26, 118, 22, 16);
    face(cr, clubs, 9, 152, 62, s, 0.06);
    pointer(cr, cursor_hand(ctx), 48, 84);
    return canvas;
}

// A playable card in its glow beside one that does not fit.
Canvas tip_glow(const Context& ctx) {
    constexpr double s = 0.86;
    Canvas canvas(196, 180);
    cairo_t* cr = canvas.cr();
    const Canvas spades = suit_strip(ctx, Suit::Spades, false);
    const Canvas hearts = suit_strip(ctx, Suit::Hearts, false);
    const Canvas halo = hover_glow(ctx);
    face(cr, spades, 3, 136, 96, s, 0.1);
    // The table adds the white halo over a dark table; on parchment it shows as gold light.
    card_shadow(cr, 66, 88, s, -0.06);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 66, 88);
        cairo_rotate(cr, -0.06);
        cairo_scale(cr, s * (1.02 + 0.02 * i), s * (1.02 + 0.015 * i));
        set_colour(cr, i == 2 ? gold_light : gold, i == 2 ? 0.9 : 0.8);
        cairo_mask_surface(cr, halo.surface(), -halo.width() / 2.0, -halo.height() / 2.0);
        cairo_restore(cr);
    }
    paint_cell(cr, hearts, 8 - 2, 66, 88, s, -0.06);
    // The lift the table gives a playable card's face.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    paint_cell(cr, hearts, 8 - 2, 66, 88, s, -0.06, 0.12);
    cairo_restore(cr);
    twinkle(cr, 22, 20, 8, gold_light, 0.95);
    twinkle(cr, 112, 30, 5, gold_light, 0.85);
    twinkle(cr, 28, 160, 5, gold_light, 0.8);
    return canvas;
}

// The undo tab as it stands at the bottom left of the table, the pointer on it.
Canvas tip_undo(const Context& ctx) {
    Canvas canvas(190, 82);
    cairo_t* cr = canvas.cr();
    const Canvas tab = hud_undo_tab(ctx);
    const Canvas button = hud_undo_button(ctx, false);
    // On the table the tab comes out of the screen's left edge: here it fades in from the left.
    cairo_push_group(cr);
    cairo_set_source_surface(cr, tab.surface(), 150 - tab.width(), 8);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    const Pattern fade_in = linear(0, 0, 48, 0, {{0.0, white, 0.0}, {1.0, white, 1.0}});
    cairo_mask(cr, fade_in.get());
    const double button_y = 8 + (tab.height() - button.height()) / 2.0;
    cairo_set_source_surface(cr, button.surface(), 90 - button.width() / 2.0, button_y);
    cairo_paint(cr);
    // The caption as the table writes it: 18 pixels, dark brown, 15 right of the centre.
    text_path(cr, ctx.typeface, 18, "UNDO x1", 105, 8 + tab.height() / 2.0 + 6, Align::Centre);
    set_colour(cr, hex(0x3a2412));
    cairo_fill(cr);
    pointer(cr, cursor_hand(ctx), 48, 50);
    return canvas;
}

// A drive of six cards fanned out, a coin leaping from the last.
Canvas tip_combo(const Context& ctx) {
    constexpr double s = 0.6;
    Canvas canvas(262, 150);
    cairo_t* cr = canvas.cr();
    const Canvas strips[4] = {suit_strip(ctx, Suit::Spades, false), suit_strip(ctx, Suit::Hearts, false),
                              suit_strip(ctx, Suit::Clubs, false), suit_strip(ctx, Suit::Diamonds, false)};
    for (int i = 0; i < 6; ++i) {
        const double t = (i - 2.5) / 2.5;
        const double cx = 70 + i * 24.0, cy = 86 + t * t * 8;
        face(cr, strips[i % 4], 4 + i, cx, cy, s, t * 0.32);
    }
    const Canvas coin = coin_gold(ctx);
    for (int i = 0; i < 3; ++i) twinkle(cr, 205 + i * 14.0, 20 + i * 9.0, 4 - i, gold_light, 0.8);
    paint_centred(cr, coin, 226, 40, 0.8);
    paint_centred(cr, coin, 196, 22, 0.62, 0.4);
    twinkle(cr, 246, 66, 6, gold_light, 0.9);
    return canvas;
}

// Cashing in: the combo marker on the deck, an arrow to the multiplier lamps filling.
Canvas tip_lamps(const Context& ctx) {
    constexpr double ms = 0.58;  // the marker
    constexpr double ps = 0.66;  // the lamps
    Canvas canvas(330, 112);
    cairo_t* cr = canvas.cr();
    const Canvas marker = hud_end_combo(ctx);
    const Canvas panel = hud_drive_panel(ctx);
    paint_centred(cr, marker, 40, 56, ms);
    curved_arrow(cr, 82, 40, 118, 40, 14);
    // The lamps panel as at the top right: the first two bulbs lit and ten small lamps, a
    // multiplier of 2.0 written on the second bulb.
    const double px = 102, py = 10;
    // The panel's top beam runs on to the screen's edge: its ends fade out here.
    paint_faded(cr, panel, px, py, ps, 14);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_scale(cr, ps, ps);
    static constexpr double kBulbX[4] = {45, 101, 227, 284}, kBulbY[4] = {59, 76, 76, 59};
    static constexpr double kLampX[20] = {23, 36, 52, 65, 71, 72, 73, 79, 92, 106,
                                          223, 236, 249, 256, 256, 257, 264, 277, 293, 305};
    static constexpr double kLampY[20] = {42, 34, 33, 41, 53, 68, 83, 96, 104, 104,
                                          103, 103, 96, 83, 68, 53, 41, 33, 34, 42};
    const Canvas off = hud_lamp(ctx, false);
    const Canvas lit = hud_lamp(ctx, true);
    for (int i = 0; i < 20; ++i) {
        const Canvas& lamp = i < 10 ? lit : off;
        cairo_set_source_surface(cr, lamp.surface(), kLampX[i] - lamp.width() / 2.0, kLampY[i] - lamp.height() / 2.0);
        cairo_paint(cr);
    }
    for (int i = 0; i < 2; ++i) {
        const Canvas bulb = hud_bulb(ctx, i + 1);
        cairo_set_source_surface(cr, bulb.surface(), kBulbX[i] - bulb.width() / 2.0, kBulbY[i] - bulb.height() / 2.0);
        cairo_paint(cr);
    }
    text_path(cr, ctx.typeface, 16, "2.0", kBulbX[1] - 1, kBulbY[1] + 6, Align::Centre);
    set_colour(cr, black, 0.8);
    cairo_fill(cr);
    text_path(cr, ctx.typeface, 16, "2.0", kBulbX[1] - 2, kBulbY[1] + 5, Align::Centre);
    set_colour(cr, hex(0xe9ff02));
    cairo_fill(cr);
    cairo_restore(cr);
    return canvas;
}

// A card held down by rocks, and the hammer that breaks them.
Canvas tip_rocks(const Context& ctx) {
    constexpr double s = 0.7;
    Canvas canvas(230, 130);
    cairo_t* cr = canvas.cr();
    const Canvas backs = card_back(ctx, kBackEmberWine);
    const Canvas rocks = rocks_strip(ctx);
    back(cr, backs, 56, 66, s, -0.04);
    for (int i = 0; i < 9; ++i) paint_cell(cr, rocks, i, 56, 66, s, -0.04);
    const Canvas hammer = hammer_card(ctx);
    card_shadow(cr, 180, 64, s, 0.1);
    paint_centred(cr, hammer, 180, 64, s / 2, 0.1);
    curved_arrow(cr, 144, 26, 94, 30, 16);
    twinkle(cr, 214, 16, 6, gold_light, 0.9);
    twinkle(cr, 150, 112, 4, gold_light, 0.8);
    return canvas;
}

// A face-up card frozen in ice, drops splashing off it.
Canvas tip_ice(const Context& ctx) {
    constexpr double s = 0.78;
    Canvas canvas(150, 140);
    cairo_t* cr = canvas.cr();
    const Canvas clubs = suit_strip(ctx, Suit::Clubs, false);
    const Canvas ice = ice_strip(ctx);
    face(cr, clubs, 5, 70, 72, s, -0.05);
    paint_cell(cr, ice, 8, 70, 72, s, -0.05);
    const Canvas drop1 = particle_drop(ctx, 1);
    const Canvas drop2 = particle_drop(ctx, 2);
    paint_centred(cr, drop1, 128, 34, 0.9, 0.5);
    paint_centred(cr, drop2, 138, 60, 0.8, 1.1);
    paint_centred(cr, drop1, 124, 86, 0.7, 1.9);
    paint_centred(cr, drop2, 16, 40, 0.7, -0.6);
    return canvas;
}

// A face-down card under snow, flakes falling.
Canvas tip_snow(const Context& ctx) {
    constexpr double s = 0.78;
    Canvas canvas(150, 140);
    cairo_t* cr = canvas.cr();
    const Canvas backs = card_back(ctx, kBackDuskForest);
    const Canvas snow = snow_cover(ctx);
    back(cr, backs, 74, 72, s, 0.05);
    paint_centred(cr, snow, 74, 72, s, 0.05);
    Dice dice(1140);
    for (int i = 0; i < 9; ++i) {
        const Canvas flake = particle_snow(ctx, 1 + i % 3);
        const double x = i % 2 ? dice(6, 26) : dice(122, 144), y = dice(10, 130);
        paint_centred(cr, flake, x, y, dice(0.45, 0.8), dice(0, 6));
    }
    return canvas;
}

// A card from the back of a pile, its hidden coin and gem springing up out of it.
Canvas tip_tokens(const Context& ctx) {
    constexpr double s = 0.66;
    Canvas canvas(180, 160);
    cairo_t* cr = canvas.cr();
    const Canvas hearts = suit_strip(ctx, Suit::Hearts, false);
    face(cr, hearts, 10, 58, 108, s, -0.08);
    const Canvas gold_coin = coin_gold(ctx);
    const Canvas silver = coin_silver(ctx);
    const Canvas ruby = gem_ruby(ctx);
    // A trail of sparks from the card up to the tokens.
    for (int i = 0; i < 5; ++i) twinkle(cr, 84 + i * 13.0, 82 - i * 13.0, 4.5 - i * 0.5, gold_light, 0.75);
    paint_centred(cr, ruby, 150, 104, 0.9, 0.2);
    paint_centred(cr, silver, 106, 40, 0.9, -0.2);
    paint_centred(cr, gold_coin, 146, 50, 1.0, 0.25);
    twinkle(cr, 168, 22, 7, gold_light, 0.95);
    twinkle(cr, 124, 132, 5, gold_light, 0.8);
    return canvas;
}

// A sword card, shining.
Canvas tip_sword(const Context& ctx) {
    constexpr double s = 0.78;
    Canvas canvas(150, 140);
    cairo_t* cr = canvas.cr();
    const Canvas swords = sword_strip(ctx);
    card_shadow(cr, 74, 70, s, 0.1);
    paint_cell(cr, swords, 7 - 2, 74, 70, s, 0.1);
    twinkle(cr, 128, 22, 7, white, 0.9);
    twinkle(cr, 22, 110, 5, gold_light, 0.8);
    twinkle(cr, 32, 26, 4, white, 0.7);
    return canvas;
}

// A magic card face down in its shimmer, and its golden face beside it.
Canvas tip_magic(const Context& ctx) {
    constexpr double s = 0.68;
    Canvas canvas(190, 144);
    cairo_t* cr = canvas.cr();
    const Canvas gold_back = card_back(ctx, kBackGold);
    const Canvas outline = magic_outline(ctx, 2);
    const Canvas magic_hearts = suit_strip(ctx, Suit::Hearts, true);
    back(cr, gold_back, 58, 74, s, -0.12);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    paint_centred(cr, outline, 58, 74, s, -0.12, 0.9);
    cairo_restore(cr);
    face(cr, magic_hearts, 12, 132, 70, s, 0.1);
    twinkle(cr, 170, 14, 6, gold_light, 0.9);
    twinkle(cr, 16, 128, 5, gold_light, 0.8);
    return canvas;
}

}  // namespace

Canvas tutorial_panel(const Context& ctx, int size) {
    switch (size) {
    case 0: return tip_board(ctx, kLarge);
    case 1: return tip_board(ctx, kMedium);
    default: return tip_board(ctx, kSmall);
    }
}

Canvas tutorial_ok_button(const Context&) {
    Canvas canvas(kOkW, kOkH);
    cairo_t* cr = canvas.cr();
    walnut_button(cr, kOkW, kOkH, 1111);
    stud(cr, 12, kOkIconY, 2.2);
    roundel(cr, kOkIconX, kOkIconY, 15, true, 1113, 2.2);
    check_icon(cr, kOkIconX, kOkIconY);
    return canvas;
}

Canvas tutorial_switch(const Context& ctx, bool on) {
    Canvas canvas(kSwitchW, kSwitchH);
    cairo_t* cr = canvas.cr();
    tan_plate(cr, kSwitchW, kSwitchH, 1121);
    const Canvas box = options_tick(ctx, on);
    cairo_set_source_surface(cr, box.surface(), kSwitchBoxX, kSwitchBoxY);
    cairo_paint(cr);
    return canvas;
}

Canvas tutorial_picture(const Context& ctx, TutorialPicture which) {
    switch (which) {
    case TutorialPicture::Sequence: return tip_sequence(ctx);
    case TutorialPicture::Aces: return tip_aces(ctx);
    case TutorialPicture::Deck: return tip_deck(ctx);
    case TutorialPicture::Glow: return tip_glow(ctx);
    case TutorialPicture::Undo: return tip_undo(ctx);
    case TutorialPicture::Combo: return tip_combo(ctx);
    case TutorialPicture::Lamps: return tip_lamps(ctx);
    case TutorialPicture::Rocks: return tip_rocks(ctx);
    case TutorialPicture::Ice: return tip_ice(ctx);
    case TutorialPicture::Snow: return tip_snow(ctx);
    case TutorialPicture::Tokens: return tip_tokens(ctx);
    case TutorialPicture::Sword: return tip_sword(ctx);
    case TutorialPicture::Magic: return tip_magic(ctx);
    }
    return tip_sequence(ctx);
}

}  // namespace gfxgen
