/*
 * Pairs each picture path under gfx/ with a drawing function that turns a Context into a Canvas,
 * and hands that list out through recipes(). The declarations above the table bring in functions
 * defined in the other sources their comments name; each table entry holds either such a function
 * by name or a captureless lambda that fixes its flag, index or height argument. Many pictures
 * come from one function called with different arguments, and some paths share one call outright,
 * as tutorial_ok_button does for four ok buttons. The four-colour twins pass four_colour(c) in
 * place of c, so one function yields both the usual and the four-colour picture. recipes() returns
 * the table as a span in the order written.
 */
#include "recipes.h"

namespace gfxgen {

// cursors.cpp
Canvas cursor_arrow(const Context&);
// Drawn for gfx/kursor2.png, while cursor_arrow above is drawn for gfx/kursor.png; both take
// nothing but the Context, so the two cursors differ only by what their own bodies draw.
Canvas cursor_hand(const Context&);

// icon.cpp
Canvas app_icon(const Context&);

// branding.cpp: the team's logo screen at start-up.
Canvas team_logo(const Context&);

// more_games.cpp: the more-games screen's backdrop, "Read more" labels (lit: under the
// mouse), arrows (next: pointing right) and its button back to the title.
Canvas more_games_back(const Context&);
// The table calls this twice: false gives gfx/gui/more/read.png and true gives read2.png, so
// read2.png is the lit label shown under the mouse.
Canvas more_games_read(const Context&, bool lit);
// true yields next.png and false yields prev.png, so prev.png is the same arrow turned to point
// left.
Canvas more_games_arrow(const Context&, bool next);
// The only closing button of the more-games screen, drawn once for gfx/gui/more/exit.png.
Canvas more_games_exit(const Context&);

// newsletter.cpp: the sign-up panel.
Canvas newsletter_panel(const Context&);

// launcher.cpp: the launcher's scene, its heading, play button and scroll arrows (right: pointing right).
Canvas launcher_background(const Context&);
// Drawn for gfx/launcher/moreGames.png, next to the launcher's background.jpg from
// launcher_background.
Canvas launcher_more_games(const Context&);
// Drawn once for gfx/launcher/play.png; it takes no flag.
Canvas launcher_play(const Context&);
// false draws gfx/launcher/left.png and true draws right.png; the two scroll arrows differ only by
// this flag.
Canvas launcher_arrow(const Context&, bool right);

// level_end.cpp: button icons 0 continue, 1 shop, 2 magic cards, 3 awards.
Canvas level_end_panel(const Context&);
// Written to screen-endLevel/panel2.png, while level_end_panel above goes to panel.png; both take
// only the Context, so each draws its own panel.
Canvas level_end_panel_free(const Context&);
// true gives on.png and false gives off.png; options_tick and tutorial_switch keep the same
// mapping of true to on.png for their own folders.
Canvas level_end_tick(const Context&, bool on);
// Drawn once for screen-endLevel/line.png.
Canvas level_end_divider(const Context&);
// The table maps icon 0 to go.png, 1 to shop.png, 2 to cards.png and 3 to awards.png; it passes no
// other value, so these four are the range the function is used with.
Canvas level_end_button(const Context&, int icon);

// title_landscape.cpp: the title screen's night landscape, its foreground trees, the glow
// layers 1..7 added over them and the mist puffs 1..5 that drift across.
Canvas title_back(const Context&);
// Written as tree-layer.png, a format that can hold an alpha channel, while title_back is written
// as back.jpg, which cannot.
Canvas title_tree_layer(const Context&);
// The table calls this with layer 1 to 7, each value matching the number in its file name, so
// lights-3.png comes from layer 3.
Canvas title_lights(const Context&, int layer);
// Called with variant 1 to 5 for gfx/effects/clouds/chmura1.png to chmura5.png; these clouds are
// stored under the effects folder, not beside the other title-screen pictures in screen-title.
Canvas title_cloud(const Context&, int variant);

// title_menu.cpp: buttons 0 free play, 1 options, 2 credits, 3 quit, 4 more; owl frames 1..4.
Canvas title_menu_board(const Context&);
// Drawn for gfx/gui/screen-title/play.png and apart from title_button, which draws the smaller
// menu buttons.
Canvas title_play_button(const Context&);
// The table passes 0 for free-play.png, 1 for options.png, 2 for credits.png, 3 for quit.png and 5
// for statistics.png.
Canvas title_button(const Context&, int icon);
// Drawn once for screen-title/welcome.png.
Canvas title_welcome_ribbon(const Context&);
// Called with frame 1 to 4, each number going unchanged into the file name sowa-1.png to
// sowa-4.png.
Canvas title_owl(const Context&, int frame);
// Drawn for screen-title/oko.png, a picture of its own beside the four sowa frames rather than a
// fifth frame.
Canvas title_owl_pupil(const Context&);

// quest_map.cpp: the map, stage vignettes 1..12, the frame over them, the play (true) and menu buttons.
Canvas quest_map(const Context&);
// The table calls this with stage 1 to 12 for stage-1.png to stage-12.png, the same range map_rune
// gets as its first argument for run-1.png to run-12.png.
Canvas stage_picture(const Context&, int stage);
// Drawn once for screen-map/nakladka.png, one picture for all twelve stage pictures.
Canvas stage_frame(const Context&);
// true gives screen-map/play.png and false gives screen-map/menu.png.
Canvas map_button(const Context&, bool play);

// options_panel.cpp: the panel, the volume fill, minus (false) and plus (true), the switch
// states, caption plates 0 restart, 1 main menu, 2 credits, 3 awards, and the closing button.
Canvas options_panel(const Context&);
// Drawn once for gui/options/pasek.png.
Canvas options_volume_fill(const Context&);
// false draws minus.png and true draws plus.png.
Canvas options_step_button(const Context&, bool plus);
// true gives options/on.png and false gives options/off.png, the same way round as level_end_tick.
Canvas options_tick(const Context&, bool on);
// The table passes 0 for restart.png, 1 for main-menu.png, 2 for credits.png and 3 for awards.png,
// and no other value.
Canvas options_button(const Context&, int icon);
// Drawn for gui/options/ok.png; the ok buttons of the magic cards, awards, statistics and tutorial
// folders come from tutorial_ok_button instead, not from this function.
Canvas options_ok_button(const Context&);

// shop.cpp: the room, the chosen item's glow, the owned badge, the lights behind buy (true)
// and sell, the buy button, the sell (true) and closing plates.
Canvas shop_tooltip(const Context&, int height);
// The shop's room is written to shop-panel.jpg, the only .jpg among the shop's pictures; the
// tooltips come from shop_tooltip, called with height 200 for tooltip.png and 250 for
// tooltip-long.png.
Canvas shop_panel(const Context&);
// Drawn for screen-sklep/back.png; despite that file name, this is the glow behind the chosen
// item, not a back button.
Canvas shop_choice_glow(const Context&);
// Drawn once for screen-sklep/tick.png.
Canvas shop_owned_tick(const Context&);
// true gives buy-light.png and false gives sell-light.png.
Canvas shop_button_light(const Context&, bool buy);
// Only the buy button has its own function; sell.png and exit.png come from shop_plate_button.
Canvas shop_buy_button(const Context&);
// true draws sell.png and false draws exit.png, so the closing plate is the false case.
Canvas shop_plate_button(const Context&, bool sell);

// shop_items.cpp: one picture per power the shop sells.
Canvas shop_item_wild_card(const Context&);
// Each shop item function takes only the Context and is stored by name in the table under
// gfx/gui/screen-sklep/items/; this one gives undo.png.
Canvas shop_item_undo(const Context&);
// Gives items/undo-2.png, a picture of its own beside undo.png rather than a variant chosen by a
// flag.
Canvas shop_item_undo_second(const Context&);
// Gives items/head-start.png.
Canvas shop_item_head_start(const Context&);
// Gives items/high-stakes.png.
Canvas shop_item_high_stakes(const Context&);
// Gives items/peek.png.
Canvas shop_item_peek(const Context&);
// The table also calls this with four_colour(c) for items/four-colour/insight.png, the only shop
// item with such a twin, so the twin differs from insight.png only through what the changed
// Context makes this function draw.
Canvas shop_item_insight(const Context&);
// Gives items/bigger-deck.png.
Canvas shop_item_bigger_deck(const Context&);
// Gives items/purse.png.
Canvas shop_item_purse(const Context&);
// Gives items/counter.png.
Canvas shop_item_counter(const Context&);
// Gives items/foresight.png.
Canvas shop_item_foresight(const Context&);
// Gives items/guiding-light.png, the last of the shop items in the table.
Canvas shop_item_guiding_light(const Context&);

// popup.cpp: the question scroll (true) or the message scroll; the yes (true) and no plates.
Canvas popup_scroll(const Context&, bool question);
// true gives popUp/yes.png and false gives no.png; the table also calls it with true for
// objectivesPanel/ok.png, so that ok button is drawn the same way as the yes plate.
Canvas popup_button(const Context&, bool yes);

// title_dialogs.cpp: the players' board, its buttons 0 new, 1 rename, 2 delete, 3 OK,
// 4 cancel and its scroll arrows; the name entry's scroll and its OK (true) and cancel
// plates; the saved quest's scroll and its buttons 0 continue, 1 new quest, 2 back.
Canvas players_panel(const Context&);
// The table passes 0 for new.png, 1 for rename.png, 2 for delete.png, 3 for ok.png, 4 for
// cancel.png and 5 for statistics.png, all under gui/profileManager.
Canvas players_button(const Context&, int which);
// true gives profileManager/up.png and false gives down.png.
Canvas players_arrow(const Context&, bool up);
// Drawn for gui/enterText/panel.png.
Canvas name_entry_panel(const Context&);
// true gives enterText/ok.png and false gives cancel.png.
Canvas name_entry_button(const Context&, bool ok);
// Drawn for gui/continueQuest/scroll.png.
Canvas quest_scroll(const Context&);
// The table passes 0 for resume.png, 1 for new.png and 2 for back.png, all under
// gui/continueQuest.
Canvas quest_button(const Context&, int which);

// loading_screen.cpp: the valley at dusk under the game's name, the full progress bar.
Canvas loading_background(const Context&);
// Drawn for screen-loading/loading.png; the background under it, background.jpg, comes from
// loading_background.
Canvas loading_bar(const Context&);
// Although declared with the loading screen's functions, the table uses it for
// gfx/gui/screen-title/name.png.
Canvas title_name(const Context&);

// album_boards.cpp: the magic cards' album and the frame behind a card shown large; the
// awards' board.
Canvas magic_album_panel(const Context&);
// Drawn for gui/magic-cards/show.png; the ok button in that folder comes from tutorial_ok_button.
Canvas magic_album_show(const Context&);
// Drawn for gui/screen-awards/panel.png.
Canvas awards_panel(const Context&);
// Drawn for gui/screen-awards/announcement.png, beside that board.
Canvas award_announcement(const Context&);
// Drawn for gui/screen-stats/panel.png; its ok.png comes from tutorial_ok_button like the awards'
// and magic cards' ok buttons.
Canvas stats_panel(const Context&);

// story.cpp: the story's skip button. story_scenes.cpp: the pictures of the story's parts;
// the valley in mood 0 bright, 1 grey under the mist, 2 restored.
Canvas story_skip_button(const Context&);
// The table passes 0 for valley-bright.jpg, 1 for valley-grey.jpg and 2 for valley-restored.jpg.
Canvas story_valley(const Context&, int mood);
// Drawn once for gfx/story/runes-crown.png.
Canvas story_rune_crown(const Context&);
// The near grass along the bottom: 0 with flowers and a leafy bough, 1 autumn's with bare
// twigs, 2 grass and flowers alone.
Canvas story_meadow_front(const Context&, int variant);
// Mist rolling in, or lifting in the morning (true).
Canvas story_mist(const Context&, bool lifting);
// Drawn for story/runes-scatter.png, apart from story_rune_crown's runes-crown.png.
Canvas story_rune_scatter(const Context&);
// The cottage's room at night (home: the last picture, the mist gone), the traveller at the
// table with the deck, the light rising from the cards.
Canvas story_room(const Context&, bool home);
// Drawn for story/cottage-table.png, a .png that can hold an alpha channel, unlike the room's
// cottage-night.jpg from story_room(c, false).
Canvas story_table(const Context&);
// Drawn for story/cards-glow.png.
Canvas story_cards_glow(const Context&);
// The table top, the map unrolled on it, the deck fanned at its corner.
Canvas story_table_top(const Context&);
// Drawn for story/map-sheet.png, beside table-top.jpg from story_table_top.
Canvas story_map_sheet(const Context&);
// Drawn for story/map-cards.png; the file name and the function name differ, so search by one to
// find the other.
Canvas story_card_fan(const Context&);
// Dawn at the wood's edge and the traveller walking there; the Mossy Gate near: the wood
// through it, the arch, the traveller in the gateway.
Canvas story_dawn(const Context&);
// Drawn for story/dawn-traveller.png, beside dawn.jpg from story_dawn.
Canvas story_walker(const Context&);
// Drawn for story/gate-wood.jpg, the only .jpg of the gate's three pictures.
Canvas story_gate_wood(const Context&);
// Drawn for story/gate-arch.png.
Canvas story_gate_arch(const Context&);
// Drawn for story/gate-traveller.png.
Canvas story_gate_walker(const Context&);
// The Heartwood, the runes' ring round it, the traveller before it; the feast in the square,
// its people and lanterns; the traveller home by the fire.
Canvas story_heartwood(const Context&);
// Drawn for story/heartwood-runes.png, beside heartwood.jpg from story_heartwood.
Canvas story_heartwood_runes(const Context&);
// Drawn for story/heartwood-front.png.
Canvas story_heartwood_front(const Context&);
// Drawn for story/feast.jpg; its people and lanterns are separate .png pictures.
Canvas story_feast(const Context&);
// Drawn for story/feast-people.png.
Canvas story_feast_people(const Context&);
// Drawn for story/feast-lanterns.png.
Canvas story_feast_lanterns(const Context&);
// Drawn for story/cottage-fireside.png; the table's next entry, cottage-home.jpg, comes from
// story_room(c, true).
Canvas story_fireside(const Context&);

namespace {

// tools/CMakeLists.txt reads the output list from this table: keep exactly one entry
// per line, starting with {"path", and spell every path out (no computed names).
constexpr Entry kRecipes[] = {
    {"gfx/white.png", white_picture},
    {"gfx/point.png", point_picture},
    {"gfx/cards/mask.png", card_mask},
    {"gfx/cards/revers-1.png", [](const Context& c) { return card_back(c, kBackDuskForest); }},
    {"gfx/cards/sample-face.png", [](const Context& c) { return court_face(c, "Q", Suit::Hearts, Emblem::Crown); }},
    {"gfx/cards/revers-2.png", [](const Context& c) { return card_back(c, kBackEmberWine); }},
    {"gfx/cards/revers-3.png", [](const Context& c) { return card_back(c, kBackRiverBlue); }},
    {"gfx/cards/revers-4.png", [](const Context& c) { return card_back(c, kBackMossBark); }},
    {"gfx/cards/revers-5.png", [](const Context& c) { return card_back(c, kBackTwilight); }},
    {"gfx/cards/revers-gold-1.png", [](const Context& c) { return card_back(c, kBackGold); }},
    {"gfx/cards/hearts.png", [](const Context& c) { return suit_strip(c, Suit::Hearts, false); }},
    {"gfx/cards/diamonds.png", [](const Context& c) { return suit_strip(c, Suit::Diamonds, false); }},
    {"gfx/cards/clubs.png", [](const Context& c) { return suit_strip(c, Suit::Clubs, false); }},
    {"gfx/cards/spades.png", [](const Context& c) { return suit_strip(c, Suit::Spades, false); }},
    {"gfx/cards/magic-hearts.png", [](const Context& c) { return suit_strip(c, Suit::Hearts, true); }},
    {"gfx/cards/magic-diamonds.png", [](const Context& c) { return suit_strip(c, Suit::Diamonds, true); }},
    {"gfx/cards/magic-clubs.png", [](const Context& c) { return suit_strip(c, Suit::Clubs, true); }},
    {"gfx/cards/magic-spades.png", [](const Context& c) { return suit_strip(c, Suit::Spades, true); }},
    // Four-colour twins, only of the pictures whose faces change: the game shows the usual
    // picture where no twin lies in four-colour/ beside it.
    {"gfx/cards/four-colour/diamonds.png", [](const Context& c) { return suit_strip(four_colour(c), Suit::Diamonds, false); }},
    {"gfx/cards/four-colour/clubs.png", [](const Context& c) { return suit_strip(four_colour(c), Suit::Clubs, false); }},
    {"gfx/cards/four-colour/magic-diamonds.png", [](const Context& c) { return suit_strip(four_colour(c), Suit::Diamonds, true); }},
    {"gfx/cards/four-colour/magic-clubs.png", [](const Context& c) { return suit_strip(four_colour(c), Suit::Clubs, true); }},
    {"gfx/cards/swords.png", sword_strip},
    {"gfx/cards/hammer.png", hammer_card},
    {"gfx/cards/over.png", hover_glow},
    {"gfx/cards/magic-outline-1.png", [](const Context& c) { return magic_outline(c, 1); }},
    {"gfx/cards/magic-outline-2.png", [](const Context& c) { return magic_outline(c, 2); }},
    {"gfx/cards/snow.png", snow_cover},
    {"gfx/cards/ice.png", ice_strip},
    {"gfx/cards/card-rocks.png", rocks_strip},
    {"gfx/cards/coin-1.png", coin_gold},
    {"gfx/cards/coin-2.png", coin_silver},
    {"gfx/cards/coin-3.png", gem_ruby},
    {"gfx/backgrounds/background-1.jpg", [](const Context& c) { return table_background(c, 1); }},
    {"gfx/backgrounds/background-2.jpg", [](const Context& c) { return table_background(c, 2); }},
    {"gfx/backgrounds/background-3.jpg", [](const Context& c) { return table_background(c, 3); }},
    {"gfx/backgrounds/background-4.jpg", [](const Context& c) { return table_background(c, 4); }},
    {"gfx/backgrounds/background-5.jpg", [](const Context& c) { return table_background(c, 5); }},
    {"gfx/backgrounds/background-6.jpg", [](const Context& c) { return table_background(c, 6); }},
    {"gfx/backgrounds/background-7.jpg", [](const Context& c) { return table_background(c, 7); }},
    {"gfx/backgrounds/background-8.jpg", [](const Context& c) { return table_background(c, 8); }},
    {"gfx/backgrounds/background-9.jpg", [](const Context& c) { return table_background(c, 9); }},
    {"gfx/backgrounds/background-10.jpg", [](const Context& c) { return table_background(c, 10); }},
    {"gfx/backgrounds/background-11.jpg", [](const Context& c) { return table_background(c, 11); }},
    {"gfx/backgrounds/background-12.jpg", [](const Context& c) { return table_background(c, 12); }},
    {"gfx/effects/bushes/fern.png", [](const Context& c) { return bush_picture(c, Bush::Fern); }},
    {"gfx/effects/bushes/bracken.png", [](const Context& c) { return bush_picture(c, Bush::Bracken); }},
    {"gfx/effects/bushes/night-fern.png", [](const Context& c) { return bush_picture(c, Bush::NightFern); }},
    {"gfx/effects/bushes/grass.png", [](const Context& c) { return bush_picture(c, Bush::Grass); }},
    {"gfx/effects/bushes/reeds.png", [](const Context& c) { return bush_picture(c, Bush::Reeds); }},
    {"gfx/effects/bushes/branch.png", [](const Context& c) { return bush_picture(c, Bush::Branch); }},
    {"gfx/effects/bushes/shrub.png", [](const Context& c) { return bush_picture(c, Bush::Shrub); }},
    {"gfx/effects/bushes/heather.png", [](const Context& c) { return bush_picture(c, Bush::Heather); }},
    {"gfx/effects/bushes/willow.png", [](const Context& c) { return bush_picture(c, Bush::Willow); }},
    {"gfx/effects/bushes/mushrooms.png", [](const Context& c) { return bush_picture(c, Bush::Mushrooms); }},
    {"gfx/test/rgb-black-corners.png", rgb_black_corners},
    {"gfx/kursor.png", cursor_arrow},
    {"gfx/kursor2.png", cursor_hand},
    {"gfx/icon.png", app_icon},
    // particles
    {"gfx/particles/glow.png", particle_glow},
    {"gfx/particles/star.png", particle_star},
    {"gfx/particles/spark.png", particle_spark},
    {"gfx/particles/dot-small.png", particle_dot_small},
    {"gfx/particles/dot-large.png", particle_dot_large},
    {"gfx/particles/ring.png", particle_ring},
    {"gfx/particles/drop-1.png", [](const Context& c) { return particle_drop(c, 1); }},
    {"gfx/particles/drop-2.png", [](const Context& c) { return particle_drop(c, 2); }},
    {"gfx/particles/shard-1.png", [](const Context& c) { return particle_shard(c, 1); }},
    {"gfx/particles/shard-2.png", [](const Context& c) { return particle_shard(c, 2); }},
    {"gfx/particles/pebble-1.png", [](const Context& c) { return particle_pebble(c, 1); }},
    {"gfx/particles/pebble-2.png", [](const Context& c) { return particle_pebble(c, 2); }},
    {"gfx/particles/snow-1.png", [](const Context& c) { return particle_snow(c, 1); }},
    {"gfx/particles/snow-2.png", [](const Context& c) { return particle_snow(c, 2); }},
    {"gfx/particles/snow-3.png", [](const Context& c) { return particle_snow(c, 3); }},
    // GUI theme and buttons
    {"gfx/gui/window/window-leftUp.png", [](const Context& c) { return theme_window_piece(c, ThemeSlice::LeftUp); }},
    {"gfx/gui/window/window-up.png", [](const Context& c) { return theme_window_piece(c, ThemeSlice::Up); }},
    {"gfx/gui/window/window-rightUp.png", [](const Context& c) { return theme_window_piece(c, ThemeSlice::RightUp); }},
    {"gfx/gui/window/window-right.png", [](const Context& c) { return theme_window_piece(c, ThemeSlice::Right); }},
    {"gfx/gui/window/window-rightDown.png", [](const Context& c) { return theme_window_piece(c, ThemeSlice::RightDown); }},
    {"gfx/gui/window/window-down.png", [](const Context& c) { return theme_window_piece(c, ThemeSlice::Down); }},
    {"gfx/gui/window/window-leftDown.png", [](const Context& c) { return theme_window_piece(c, ThemeSlice::LeftDown); }},
    {"gfx/gui/window/window-left.png", [](const Context& c) { return theme_window_piece(c, ThemeSlice::Left); }},
    {"gfx/gui/window/window-centre.png", [](const Context& c) { return theme_window_piece(c, ThemeSlice::Centre); }},
    {"gfx/gui/window/box-leftUp.png", [](const Context& c) { return theme_box_piece(c, ThemeSlice::LeftUp); }},
    {"gfx/gui/window/box-up.png", [](const Context& c) { return theme_box_piece(c, ThemeSlice::Up); }},
    {"gfx/gui/window/box-rightUp.png", [](const Context& c) { return theme_box_piece(c, ThemeSlice::RightUp); }},
    {"gfx/gui/window/box-right.png", [](const Context& c) { return theme_box_piece(c, ThemeSlice::Right); }},
    {"gfx/gui/window/box-rightDown.png", [](const Context& c) { return theme_box_piece(c, ThemeSlice::RightDown); }},
    {"gfx/gui/window/box-down.png", [](const Context& c) { return theme_box_piece(c, ThemeSlice::Down); }},
    {"gfx/gui/window/box-leftDown.png", [](const Context& c) { return theme_box_piece(c, ThemeSlice::LeftDown); }},
    {"gfx/gui/window/box-left.png", [](const Context& c) { return theme_box_piece(c, ThemeSlice::Left); }},
    {"gfx/gui/window/box-centre.png", [](const Context& c) { return theme_box_piece(c, ThemeSlice::Centre); }},
    {"gfx/gui/window/bar-left.png", [](const Context& c) { return theme_bar_piece(c, 0); }},
    {"gfx/gui/window/bar-middle.png", [](const Context& c) { return theme_bar_piece(c, 1); }},
    {"gfx/gui/window/bar-right.png", [](const Context& c) { return theme_bar_piece(c, 2); }},
    {"gfx/gui/buttons/panel.png", [](const Context& c) { return button_panel(c, false); }},
    {"gfx/gui/buttons/panel-off.png", [](const Context& c) { return button_panel(c, true); }},
    {"gfx/gui/buttons/round-ok.png", button_round_ok},
    {"gfx/gui/buttons/arrow-strip.png", button_arrow_strip},
    {"gfx/gui/buttons/blend-plus.png", button_blend_plus},
    {"gfx/gui/buttons/fstep-next.png", [](const Context& c) { return button_fstep(c, false); }},
    {"gfx/gui/buttons/fstep-close.png", [](const Context& c) { return button_fstep(c, true); }},
    // quest map runes
    {"gfx/gui/screen-map/runes/run-1.png", [](const Context& c) { return map_rune(c, 1, false); }},
    {"gfx/gui/screen-map/runes/run-1-dark.png", [](const Context& c) { return map_rune(c, 1, true); }},
    {"gfx/gui/screen-map/runes/run-2.png", [](const Context& c) { return map_rune(c, 2, false); }},
    {"gfx/gui/screen-map/runes/run-2-dark.png", [](const Context& c) { return map_rune(c, 2, true); }},
    {"gfx/gui/screen-map/runes/run-3.png", [](const Context& c) { return map_rune(c, 3, false); }},
    {"gfx/gui/screen-map/runes/run-3-dark.png", [](const Context& c) { return map_rune(c, 3, true); }},
    {"gfx/gui/screen-map/runes/run-4.png", [](const Context& c) { return map_rune(c, 4, false); }},
    {"gfx/gui/screen-map/runes/run-4-dark.png", [](const Context& c) { return map_rune(c, 4, true); }},
    {"gfx/gui/screen-map/runes/run-5.png", [](const Context& c) { return map_rune(c, 5, false); }},
    {"gfx/gui/screen-map/runes/run-5-dark.png", [](const Context& c) { return map_rune(c, 5, true); }},
    {"gfx/gui/screen-map/runes/run-6.png", [](const Context& c) { return map_rune(c, 6, false); }},
    {"gfx/gui/screen-map/runes/run-6-dark.png", [](const Context& c) { return map_rune(c, 6, true); }},
    {"gfx/gui/screen-map/runes/run-7.png", [](const Context& c) { return map_rune(c, 7, false); }},
    {"gfx/gui/screen-map/runes/run-7-dark.png", [](const Context& c) { return map_rune(c, 7, true); }},
    {"gfx/gui/screen-map/runes/run-8.png", [](const Context& c) { return map_rune(c, 8, false); }},
    {"gfx/gui/screen-map/runes/run-8-dark.png", [](const Context& c) { return map_rune(c, 8, true); }},
    {"gfx/gui/screen-map/runes/run-9.png", [](const Context& c) { return map_rune(c, 9, false); }},
    {"gfx/gui/screen-map/runes/run-9-dark.png", [](const Context& c) { return map_rune(c, 9, true); }},
    {"gfx/gui/screen-map/runes/run-10.png", [](const Context& c) { return map_rune(c, 10, false); }},
    {"gfx/gui/screen-map/runes/run-10-dark.png", [](const Context& c) { return map_rune(c, 10, true); }},
    {"gfx/gui/screen-map/runes/run-11.png", [](const Context& c) { return map_rune(c, 11, false); }},
    {"gfx/gui/screen-map/runes/run-11-dark.png", [](const Context& c) { return map_rune(c, 11, true); }},
    {"gfx/gui/screen-map/runes/run-12.png", [](const Context& c) { return map_rune(c, 12, false); }},
    {"gfx/gui/screen-map/runes/run-12-dark.png", [](const Context& c) { return map_rune(c, 12, true); }},
    // captions
    {"gfx/captions/en/1-card.png", [](const Context& c) { return caption_cards_left(c, 1); }},
    {"gfx/captions/en/2-cards.png", [](const Context& c) { return caption_cards_left(c, 2); }},
    {"gfx/captions/en/3-cards.png", [](const Context& c) { return caption_cards_left(c, 3); }},
    {"gfx/captions/en/4-cards.png", [](const Context& c) { return caption_cards_left(c, 4); }},
    {"gfx/captions/en/perfect.png", caption_perfect},
    {"gfx/captions/en/5x-multiplier.png", [](const Context& c) { return caption_multiplier(c, 5); }},
    {"gfx/captions/en/7x-multiplier.png", [](const Context& c) { return caption_multiplier(c, 7); }},
    {"gfx/captions/en/new-magic-card.png", caption_new_magic_card},
    {"gfx/captions/en/combo.png", caption_combo},
    {"gfx/captions/en/play.png", caption_play},
    {"gfx/captions/en/hammer-found.png", caption_hammer_found},
    {"gfx/captions/en/ice-cleared.png", caption_ice_cleared},
    // card table head-up display
    {"gfx/cyfry.png", hud_digit_strip},
    {"gfx/gui/mainGame/stage-name.png", hud_stage_plaque},
    {"gfx/gui/mainGame/gui-cash.png", hud_cash_panel},
    {"gfx/gui/mainGame/gui-drive.png", hud_drive_panel},
    {"gfx/gui/mainGame/bulb-1.png", [](const Context& c) { return hud_bulb(c, 1); }},
    {"gfx/gui/mainGame/bulb-2.png", [](const Context& c) { return hud_bulb(c, 2); }},
    {"gfx/gui/mainGame/bulb-3.png", [](const Context& c) { return hud_bulb(c, 3); }},
    {"gfx/gui/mainGame/bulb-4.png", [](const Context& c) { return hud_bulb(c, 4); }},
    {"gfx/gui/mainGame/bulb-small.png", [](const Context& c) { return hud_lamp(c, false); }},
    {"gfx/gui/mainGame/bulb-small-2.png", [](const Context& c) { return hud_lamp(c, true); }},
    {"gfx/gui/mainGame/bulb-green.png", hud_bulb_green},
    {"gfx/gui/mainGame/deck-holder.png", [](const Context& c) { return hud_deck_tray(c, true); }},
    {"gfx/gui/mainGame/deck-holder-1.png", [](const Context& c) { return hud_deck_tray(c, false); }},
    {"gfx/gui/mainGame/end-hand.png", hud_end_hand},
    {"gfx/gui/mainGame/end-combo.png", hud_end_combo},
    {"gfx/gui/mainGame/panelLewy.png", [](const Context& c) { return hud_pillar(c, false); }},
    {"gfx/gui/mainGame/panelPrawy.png", [](const Context& c) { return hud_pillar(c, true); }},
    {"gfx/gui/mainGame/undo-back.png", hud_undo_tab},
    {"gfx/gui/mainGame/undo.png", [](const Context& c) { return hud_undo_button(c, false); }},
    {"gfx/gui/mainGame/undo-off.png", [](const Context& c) { return hud_undo_button(c, true); }},
    {"gfx/gui/mainGame/hint.png", hud_hint_button},
    {"gfx/gui/mainGame/menu.png", hud_menu_tab},
    // level end screen
    {"gfx/gui/screen-endLevel/panel.png", level_end_panel},
    {"gfx/gui/screen-endLevel/panel2.png", level_end_panel_free},
    {"gfx/gui/screen-endLevel/on.png", [](const Context& c) { return level_end_tick(c, true); }},
    {"gfx/gui/screen-endLevel/off.png", [](const Context& c) { return level_end_tick(c, false); }},
    {"gfx/gui/screen-endLevel/line.png", level_end_divider},
    {"gfx/gui/screen-endLevel/go.png", [](const Context& c) { return level_end_button(c, 0); }},
    {"gfx/gui/screen-endLevel/shop.png", [](const Context& c) { return level_end_button(c, 1); }},
    {"gfx/gui/screen-endLevel/cards.png", [](const Context& c) { return level_end_button(c, 2); }},
    {"gfx/gui/screen-endLevel/awards.png", [](const Context& c) { return level_end_button(c, 3); }},
    // title screen landscape and clouds
    {"gfx/gui/screen-title/back.jpg", title_back},
    {"gfx/gui/screen-title/tree-layer.png", title_tree_layer},
    {"gfx/gui/screen-title/lights-1.png", [](const Context& c) { return title_lights(c, 1); }},
    {"gfx/gui/screen-title/lights-2.png", [](const Context& c) { return title_lights(c, 2); }},
    {"gfx/gui/screen-title/lights-3.png", [](const Context& c) { return title_lights(c, 3); }},
    {"gfx/gui/screen-title/lights-4.png", [](const Context& c) { return title_lights(c, 4); }},
    {"gfx/gui/screen-title/lights-5.png", [](const Context& c) { return title_lights(c, 5); }},
    {"gfx/gui/screen-title/lights-6.png", [](const Context& c) { return title_lights(c, 6); }},
    {"gfx/gui/screen-title/lights-7.png", [](const Context& c) { return title_lights(c, 7); }},
    {"gfx/effects/clouds/chmura1.png", [](const Context& c) { return title_cloud(c, 1); }},
    {"gfx/effects/clouds/chmura2.png", [](const Context& c) { return title_cloud(c, 2); }},
    {"gfx/effects/clouds/chmura3.png", [](const Context& c) { return title_cloud(c, 3); }},
    {"gfx/effects/clouds/chmura4.png", [](const Context& c) { return title_cloud(c, 4); }},
    {"gfx/effects/clouds/chmura5.png", [](const Context& c) { return title_cloud(c, 5); }},
    // title screen menu
    {"gfx/gui/screen-title/menu.png", title_menu_board},
    {"gfx/gui/screen-title/name.png", title_name},
    {"gfx/gui/screen-title/sowa-1.png", [](const Context& c) { return title_owl(c, 1); }},
    {"gfx/gui/screen-title/sowa-2.png", [](const Context& c) { return title_owl(c, 2); }},
    {"gfx/gui/screen-title/sowa-3.png", [](const Context& c) { return title_owl(c, 3); }},
    {"gfx/gui/screen-title/sowa-4.png", [](const Context& c) { return title_owl(c, 4); }},
    {"gfx/gui/screen-title/oko.png", title_owl_pupil},
    {"gfx/gui/screen-title/play.png", title_play_button},
    {"gfx/gui/screen-title/welcome.png", title_welcome_ribbon},
    {"gfx/gui/screen-title/free-play.png", [](const Context& c) { return title_button(c, 0); }},
    {"gfx/gui/screen-title/options.png", [](const Context& c) { return title_button(c, 1); }},
    {"gfx/gui/screen-title/credits.png", [](const Context& c) { return title_button(c, 2); }},
    {"gfx/gui/screen-title/quit.png", [](const Context& c) { return title_button(c, 3); }},
    {"gfx/gui/screen-title/statistics.png", [](const Context& c) { return title_button(c, 5); }},
    // quest map
    {"gfx/gui/screen-map/mapa.jpg", quest_map},
    {"gfx/gui/screen-map/stage-1.png", [](const Context& c) { return stage_picture(c, 1); }},
    {"gfx/gui/screen-map/stage-2.png", [](const Context& c) { return stage_picture(c, 2); }},
    {"gfx/gui/screen-map/stage-3.png", [](const Context& c) { return stage_picture(c, 3); }},
    {"gfx/gui/screen-map/stage-4.png", [](const Context& c) { return stage_picture(c, 4); }},
    {"gfx/gui/screen-map/stage-5.png", [](const Context& c) { return stage_picture(c, 5); }},
    {"gfx/gui/screen-map/stage-6.png", [](const Context& c) { return stage_picture(c, 6); }},
    {"gfx/gui/screen-map/stage-7.png", [](const Context& c) { return stage_picture(c, 7); }},
    {"gfx/gui/screen-map/stage-8.png", [](const Context& c) { return stage_picture(c, 8); }},
    {"gfx/gui/screen-map/stage-9.png", [](const Context& c) { return stage_picture(c, 9); }},
    {"gfx/gui/screen-map/stage-10.png", [](const Context& c) { return stage_picture(c, 10); }},
    {"gfx/gui/screen-map/stage-11.png", [](const Context& c) { return stage_picture(c, 11); }},
    {"gfx/gui/screen-map/stage-12.png", [](const Context& c) { return stage_picture(c, 12); }},
    {"gfx/gui/screen-map/nakladka.png", stage_frame},
    {"gfx/gui/screen-map/play.png", [](const Context& c) { return map_button(c, true); }},
    {"gfx/gui/screen-map/menu.png", [](const Context& c) { return map_button(c, false); }},
    // options panel
    {"gfx/gui/options/panel.png", options_panel},
    {"gfx/gui/options/pasek.png", options_volume_fill},
    {"gfx/gui/options/minus.png", [](const Context& c) { return options_step_button(c, false); }},
    {"gfx/gui/options/plus.png", [](const Context& c) { return options_step_button(c, true); }},
    {"gfx/gui/options/on.png", [](const Context& c) { return options_tick(c, true); }},
    {"gfx/gui/options/off.png", [](const Context& c) { return options_tick(c, false); }},
    {"gfx/gui/options/restart.png", [](const Context& c) { return options_button(c, 0); }},
    {"gfx/gui/options/main-menu.png", [](const Context& c) { return options_button(c, 1); }},
    {"gfx/gui/options/credits.png", [](const Context& c) { return options_button(c, 2); }},
    {"gfx/gui/options/awards.png", [](const Context& c) { return options_button(c, 3); }},
    {"gfx/gui/options/ok.png", options_ok_button},
    // shop
    {"gfx/gui/screen-sklep/shop-panel.jpg", shop_panel},
    {"gfx/gui/screen-sklep/back.png", shop_choice_glow},
    {"gfx/gui/screen-sklep/tick.png", shop_owned_tick},
    {"gfx/gui/screen-sklep/tooltip.png", [](const Context& c) { return shop_tooltip(c, 200); }},
    {"gfx/gui/screen-sklep/tooltip-long.png", [](const Context& c) { return shop_tooltip(c, 250); }},
    {"gfx/gui/screen-sklep/buy-light.png", [](const Context& c) { return shop_button_light(c, true); }},
    {"gfx/gui/screen-sklep/sell-light.png", [](const Context& c) { return shop_button_light(c, false); }},
    {"gfx/gui/screen-sklep/buy.png", shop_buy_button},
    {"gfx/gui/screen-sklep/sell.png", [](const Context& c) { return shop_plate_button(c, true); }},
    {"gfx/gui/screen-sklep/exit.png", [](const Context& c) { return shop_plate_button(c, false); }},
    {"gfx/gui/screen-sklep/items/wild-card.png", shop_item_wild_card},
    {"gfx/gui/screen-sklep/items/undo.png", shop_item_undo},
    {"gfx/gui/screen-sklep/items/undo-2.png", shop_item_undo_second},
    {"gfx/gui/screen-sklep/items/head-start.png", shop_item_head_start},
    {"gfx/gui/screen-sklep/items/high-stakes.png", shop_item_high_stakes},
    {"gfx/gui/screen-sklep/items/peek.png", shop_item_peek},
    {"gfx/gui/screen-sklep/items/insight.png", shop_item_insight},
    {"gfx/gui/screen-sklep/items/four-colour/insight.png", [](const Context& c) { return shop_item_insight(four_colour(c)); }},
    {"gfx/gui/screen-sklep/items/bigger-deck.png", shop_item_bigger_deck},
    {"gfx/gui/screen-sklep/items/purse.png", shop_item_purse},
    {"gfx/gui/screen-sklep/items/counter.png", shop_item_counter},
    {"gfx/gui/screen-sklep/items/foresight.png", shop_item_foresight},
    {"gfx/gui/screen-sklep/items/guiding-light.png", shop_item_guiding_light},
    // pop-ups
    {"gfx/gui/popUp/scroll.png", [](const Context& c) { return popup_scroll(c, true); }},
    {"gfx/gui/popUp/scroll2.png", [](const Context& c) { return popup_scroll(c, false); }},
    {"gfx/gui/popUp/yes.png", [](const Context& c) { return popup_button(c, true); }},
    {"gfx/gui/popUp/no.png", [](const Context& c) { return popup_button(c, false); }},
    // the title's dialogs: the players' board, the name entry, the saved quest
    {"gfx/gui/profileManager/panel.png", players_panel},
    {"gfx/gui/profileManager/new.png", [](const Context& c) { return players_button(c, 0); }},
    {"gfx/gui/profileManager/rename.png", [](const Context& c) { return players_button(c, 1); }},
    {"gfx/gui/profileManager/delete.png", [](const Context& c) { return players_button(c, 2); }},
    {"gfx/gui/profileManager/ok.png", [](const Context& c) { return players_button(c, 3); }},
    {"gfx/gui/profileManager/cancel.png", [](const Context& c) { return players_button(c, 4); }},
    {"gfx/gui/profileManager/statistics.png", [](const Context& c) { return players_button(c, 5); }},
    {"gfx/gui/profileManager/up.png", [](const Context& c) { return players_arrow(c, true); }},
    {"gfx/gui/profileManager/down.png", [](const Context& c) { return players_arrow(c, false); }},
    {"gfx/gui/enterText/panel.png", name_entry_panel},
    {"gfx/gui/enterText/ok.png", [](const Context& c) { return name_entry_button(c, true); }},
    {"gfx/gui/enterText/cancel.png", [](const Context& c) { return name_entry_button(c, false); }},
    {"gfx/gui/continueQuest/scroll.png", quest_scroll},
    {"gfx/gui/continueQuest/resume.png", [](const Context& c) { return quest_button(c, 0); }},
    {"gfx/gui/continueQuest/new.png", [](const Context& c) { return quest_button(c, 1); }},
    {"gfx/gui/continueQuest/back.png", [](const Context& c) { return quest_button(c, 2); }},
    // the loading screen
    {"gfx/gui/screen-loading/background.jpg", loading_background},
    {"gfx/gui/screen-loading/loading.png", loading_bar},
    // the level end's album of magic cards, the objectives' scroll, the awards' board
    {"gfx/gui/magic-cards/panel.png", magic_album_panel},
    {"gfx/gui/magic-cards/show.png", magic_album_show},
    {"gfx/gui/magic-cards/ok.png", tutorial_ok_button},
    {"gfx/gui/objectivesPanel/ok.png", [](const Context& c) { return popup_button(c, true); }},
    {"gfx/gui/screen-awards/panel.png", awards_panel},
    {"gfx/gui/screen-awards/announcement.png", award_announcement},
    {"gfx/gui/screen-awards/ok.png", tutorial_ok_button},
    {"gfx/gui/screen-stats/panel.png", stats_panel},
    {"gfx/gui/screen-stats/ok.png", tutorial_ok_button},
    // tutorial
    {"gfx/gui/tutorial/panel.png", [](const Context& c) { return tutorial_panel(c, 0); }},
    {"gfx/gui/tutorial/panel-2.png", [](const Context& c) { return tutorial_panel(c, 1); }},
    {"gfx/gui/tutorial/panel-3.png", [](const Context& c) { return tutorial_panel(c, 2); }},
    {"gfx/gui/tutorial/ok.png", tutorial_ok_button},
    {"gfx/gui/tutorial/on.png", [](const Context& c) { return tutorial_switch(c, true); }},
    {"gfx/gui/tutorial/off.png", [](const Context& c) { return tutorial_switch(c, false); }},
    {"gfx/gui/tutorial/sequence.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Sequence); }},
    {"gfx/gui/tutorial/aces.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Aces); }},
    {"gfx/gui/tutorial/deck.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Deck); }},
    {"gfx/gui/tutorial/glow.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Glow); }},
    {"gfx/gui/tutorial/undo.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Undo); }},
    {"gfx/gui/tutorial/combo.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Combo); }},
    {"gfx/gui/tutorial/lamps.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Lamps); }},
    {"gfx/gui/tutorial/rocks.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Rocks); }},
    {"gfx/gui/tutorial/ice.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Ice); }},
    {"gfx/gui/tutorial/snow.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Snow); }},
    {"gfx/gui/tutorial/tokens.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Tokens); }},
    {"gfx/gui/tutorial/sword.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Sword); }},
    {"gfx/gui/tutorial/magic.png", [](const Context& c) { return tutorial_picture(c, TutorialPicture::Magic); }},
    // The tips' pictures that show diamonds or clubs, in four colours.
    {"gfx/gui/tutorial/four-colour/sequence.png", [](const Context& c) { return tutorial_picture(four_colour(c), TutorialPicture::Sequence); }},
    {"gfx/gui/tutorial/four-colour/aces.png", [](const Context& c) { return tutorial_picture(four_colour(c), TutorialPicture::Aces); }},
    {"gfx/gui/tutorial/four-colour/deck.png", [](const Context& c) { return tutorial_picture(four_colour(c), TutorialPicture::Deck); }},
    {"gfx/gui/tutorial/four-colour/combo.png", [](const Context& c) { return tutorial_picture(four_colour(c), TutorialPicture::Combo); }},
    {"gfx/gui/tutorial/four-colour/ice.png", [](const Context& c) { return tutorial_picture(four_colour(c), TutorialPicture::Ice); }},
    // the story: intro and outro
    {"gfx/story/skip.png", story_skip_button},
    {"gfx/story/valley-bright.jpg", [](const Context& c) { return story_valley(c, 0); }},
    {"gfx/story/valley-grey.jpg", [](const Context& c) { return story_valley(c, 1); }},
    {"gfx/story/valley-restored.jpg", [](const Context& c) { return story_valley(c, 2); }},
    {"gfx/story/runes-crown.png", story_rune_crown},
    {"gfx/story/meadow-front.png", [](const Context& c) { return story_meadow_front(c, 0); }},
    {"gfx/story/autumn-front.png", [](const Context& c) { return story_meadow_front(c, 1); }},
    {"gfx/story/grass-front.png", [](const Context& c) { return story_meadow_front(c, 2); }},
    {"gfx/story/mist-bank.png", [](const Context& c) { return story_mist(c, false); }},
    {"gfx/story/mist-lifting.png", [](const Context& c) { return story_mist(c, true); }},
    {"gfx/story/runes-scatter.png", story_rune_scatter},
    {"gfx/story/cottage-night.jpg", [](const Context& c) { return story_room(c, false); }},
    {"gfx/story/cottage-table.png", story_table},
    {"gfx/story/cards-glow.png", story_cards_glow},
    {"gfx/story/table-top.jpg", story_table_top},
    {"gfx/story/map-sheet.png", story_map_sheet},
    {"gfx/story/map-cards.png", story_card_fan},
    {"gfx/story/dawn.jpg", story_dawn},
    {"gfx/story/dawn-traveller.png", story_walker},
    {"gfx/story/gate-wood.jpg", story_gate_wood},
    {"gfx/story/gate-arch.png", story_gate_arch},
    {"gfx/story/gate-traveller.png", story_gate_walker},
    {"gfx/story/heartwood.jpg", story_heartwood},
    {"gfx/story/heartwood-runes.png", story_heartwood_runes},
    {"gfx/story/heartwood-front.png", story_heartwood_front},
    {"gfx/story/feast.jpg", story_feast},
    {"gfx/story/feast-people.png", story_feast_people},
    {"gfx/story/feast-lanterns.png", story_feast_lanterns},
    {"gfx/story/cottage-fireside.png", story_fireside},
    {"gfx/story/cottage-home.jpg", [](const Context& c) { return story_room(c, true); }},
    {"gfx/branding/partnerscreen-1.jpg", team_logo},
    {"gfx/gui/more/back.jpg", more_games_back},
    {"gfx/gui/more/read.png", [](const Context& c) { return more_games_read(c, false); }},
    {"gfx/gui/more/read2.png", [](const Context& c) { return more_games_read(c, true); }},
    {"gfx/gui/more/next.png", [](const Context& c) { return more_games_arrow(c, true); }},
    {"gfx/gui/more/prev.png", [](const Context& c) { return more_games_arrow(c, false); }},
    {"gfx/gui/more/exit.png", more_games_exit},
    {"gfx/newsletter/panel.png", newsletter_panel},
    {"gfx/launcher/background.jpg", launcher_background},
    {"gfx/launcher/moreGames.png", launcher_more_games},
    {"gfx/launcher/play.png", launcher_play},
    {"gfx/launcher/left.png", [](const Context& c) { return launcher_arrow(c, false); }},
    {"gfx/launcher/right.png", [](const Context& c) { return launcher_arrow(c, true); }},
};

}  // namespace

// The span views kRecipes, a constexpr array at namespace scope with static storage duration, so
// it stays valid for the whole run, covers all of its entries in the order written and, being of
// const Entry, lets callers read the table but not change it.
std::span<const Entry> recipes() { return kRecipes; }

}  // namespace gfxgen
