/*
 * The shop screen drawn over another screen: it loads its pictures, texts, fonts and GUI, reads
 * the goods catalogue from a record file, and runs its own frame loop until the player leaves.
 * Each frame, update() moves the fades, works out hover, clicks and arrow keys over the goods,
 * sets the buy and sell buttons for the picked item (`showed`), and then sets the fade targets
 * from `state`. draw() layers the screen behind, the panel, the goods, the coins, the owned
 * panels, the glows, the GUI and the descriptions. Buying a wild card takes a random sword the
 * profile lacks and runs the buy pop-up, which draws the whole shop behind its scroll.
 */
#include "progress/shop.h"

#include <iterator>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "data/record_file.h"
#include "data/texts.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/options.h"
#include "gui/focus.h"
#include "gui/gui.h"
#include "gui/text.h"
#include "progress/profile.h"
#include "progress/tutorial.h"

namespace {

// Passed to readRecordCount as the bound on how many catalogue records are read.
constexpr int kMaxItems = 100;
// The total in the "owned / 13" figure, and what the pop-up counts the remaining cards from.
constexpr int kAllSwords = 13;
// Height in pixels of a description wrapped at 190 pixels in the 20-point font; above it, the item
// gets rectH 250 and addCY 50.
constexpr float kLongDescription = 100;  // taller than this, the box grows
// The panels under the cabinet: their middles, the label's and the figure's tops, and the
// goods owned as small pictures round kOwnedIconY.
constexpr float kOwnedPanelX[3] = {161, 474, 725};
constexpr float kOwnedLabelY = 664, kOwnedFigureY = 712, kOwnedIconY = 726;
// Icons step 46 apart unless the row would pass 280 pixels: with 8 goods the step is min(46,
// 280/8) = 35.
constexpr float kOwnedIconScale = 0.34f, kOwnedIconStep = 46, kOwnedRowWidth = 280;

std::string root() { return globals().contentRoot; }

ImagePtr centred(const std::string& path) { return loadCentredImage(path, true); }

// Does nothing when the GUI or the item is missing; the two flags become the item's 1/0 states.
void setItemState(TGui* gui, const char* name, bool visible, bool active) {
  if (!gui) return;
  if (const GuiObjectPtr item = gui->getItem(name)) item->setState(visible ? 1 : 0, active ? 1 : 0);
}

// True only when the item exists and is both visible and active; the glows follow this.
bool itemActive(TGui* gui, const char* name) {
  const GuiObjectPtr item = gui ? gui->getItem(name) : nullptr;
  return item && item->_v && item->_a;
}

}  // namespace

// Built on first call and never deleted, so the instance is still valid during static destruction.
TSklep& sklep() {
  static TSklep* const instance = new TSklep;  // lives as long as the process
  return *instance;
}

TBuyPopUp& buyPopUp() {
  static TBuyPopUp* const instance = new TBuyPopUp;  // lives as long as the process
  return *instance;
}

// Set-up -------------------------------------------------------------------------------------

void TSklep::setup() {
  _setupSelf();
  _setupItems();
}

void TSklep::_setupSelf() {
  const std::string dir = "gfx/gui/screen-sklep/";
  itemBack = centred(dir + "back.png");
  tick = centred(dir + "tick.png");
  // The tooltip cards are not centred, because drawOver places them by their top-left corner
  // (x-128, y-108).
  tooltip = loadImage(root() + dir + "tooltip.png");
  tooltipLong = loadImage(root() + dir + "tooltip-long.png");
  // The glows are laid round their buttons, wherever the layout puts them.
  buyLight = centred(dir + "buy-light.png");
  sellLight = centred(dir + "sell-light.png");
  Gui = loadGui(root() + dir + "sklep.gui");
  // The arrows go over the goods; Tab over buy, sell and the way out.
  Gui->keyFocus = 1;
  cashFont = getFont(root() + "gfx/fonts/font.ttf", 24);
  const TTxtFile texts = loadTextFile(root() + "txt/#LANG#/sklep.txt");
  txtPrice = getText(texts, 3);
  txtCant = getText(texts, 8);
  txtWildCards = getText(texts, 9);
  txtGoods = getText(texts, 10);
  txtUndos = getText(texts, 11);
  panelFont = getFont(root() + "gfx/fonts/serif.ttf", 18);
}

// Items are gathered in a local list and moved into the catalogue at the end, so the previous
// catalogue is replaced as a whole. Record n (from 1) is read under "shopItems::itemN::...", and
// its number fields are truncated to int.
void TSklep::_setupItems(const std::string& path) {
  const TRCMFile file = openRecordFile(root() + path);
  const TTxtFile texts = loadTextFile(root() + "txt/#LANG#/shopItems.txt");
  TImageFont* opisFont = getFont(root() + "gfx/fonts/font.ttf", 20);
  std::list<ShopItemPtr> items;
  const int count = readRecordCount(file, "shopItems::i", kMaxItems, path);
  for (int n = 1; n <= count; ++n) {
    const std::string key = "shopItems::item" + std::to_string(n);
    auto item = std::make_shared<TShopItem>();
    const std::string picture = readContentPath(file, key + "::img", path);
    if (!picture.empty()) {
      // An item that shows card faces has a four-colour twin.
      item->picture = TFacePicture(root() + picture, TFacePicture::Reading{0, 0, 0, IMAGE_DEFAULT, true});
      // Chosen by the current face option; prepare() chooses again each time the shop opens.
      item->img = item->picture.get(options().fourColour != 0);
    }
    item->id = truncToInt(file.getFloat(key + "::id"));
    // Upper-cased so the comparisons with "CARD" match whatever case the data uses.
    item->pwrID = str::upper(file.getString(key + "::pwrId"));
    item->cena = truncToInt(file.getFloat(key + "::cena"));
    item->title = getText(texts, truncToInt(file.getFloat(key + "::title")));
    item->opis = getText(texts, truncToInt(file.getFloat(key + "::opis")));
    // textBoxRows and textHeight measure with the current image font, so the description font is
    // swapped in and the previous one restored. If the line height were 22, four rows (88) would
    // keep the 200 box, and five rows (110) would take the 250 one.
    TImageFont* previous = getImageFont();
    setImageFont(opisFont);
    const float height = static_cast<float>(textBoxRows(item->opis, 190).size()) * static_cast<float>(textHeight());
    setImageFont(previous);
    item->rectH = height > kLongDescription ? 250.0f : 200.0f;
    item->addCY = height > kLongDescription ? 50.0f : 0.0f;
    items.push_back(item);
  }
  shopItemCatalogue() = std::move(items);
}

// Four to a row (cols + 1). For example, n = 5 is column 1 of row 1, at (400, 360), and n = 0 is
// at (250, 210).
void TSklep::gridPoint(int n, float& x, float& y) {
  x = startX + stepX * static_cast<float>(n % (cols + 1));
  y = startY + stepY * static_cast<float>(n / (cols + 1));
}

// Buying and selling ---------------------------------------------------------------------------

bool TSklep::allSwords() const { return currentProfile().getPotencialWildCards().empty(); }

// An ordinary item is refused when it is already owned or cannot be paid for; otherwise its price
// is taken and the catalogue's shared item goes into the profile's items. Clearing `showed`
// afterwards turns both buttons inactive.
void TSklep::goBuy() {
  if (!showed) return;
  TProfile& profile = currentProfile();
  if (!showed->canBeBought()) return;
  if (showed->pwrID != "CARD") {
    if (profile.getMyItem2(showed->id)) return;
    profile.score -= showed->cena;
    profile.items.push_back(showed);
    showed = nullptr;
    return;
  }
  const SwordDataList missing = profile.getPotencialWildCards();
  // Checked before any coins are taken, so nothing is charged when every sword is owned.
  if (missing.empty()) return;
  // rndInt(1, size) minus one is used as an index into the missing swords, so each one can be
  // picked.
  const SwordDataPtr kind = *std::next(missing.begin(), rndInt(1, static_cast<int>(missing.size())) - 1);
  profile.score -= showed->cena;
  showed = nullptr;
  profile.add(newSword(kind->id));  // sorted and laid out on the arc
  // The pop-up runs its own frames nested inside the shop's loop, and the buy returns when it
  // closes.
  goPopUp(kind);
}

// The full price is refunded, and the profile's own entry (found by id) is removed; `showed` stays
// picked.
void TSklep::goSell() {
  if (!showed) return;
  TProfile& profile = currentProfile();
  const ShopItemPtr owned = profile.getMyItem2(showed->id);
  if (!owned) return;
  profile.score += showed->cena;
  profile.items.remove(owned);
}

void TSklep::goPopUp(const SwordDataPtr& kind) { buyPopUp().mainLoop(kind); }

// Opening, closing, frames ---------------------------------------------------------------------

void TSklep::prepare(TEkran* screen) {
  // The shop's full-screen picture is read when the shop opens and let go when it closes.
  if (!panel) panel = loadImageWithWarning(root() + "gfx/gui/screen-sklep/shop-panel.jpg");
  // With no screen given, the most recent one is drawn behind the shop.
  ekran = screen ? screen : mostRecentScreen();
  // The shop starts unseen: the fade rises first and the alpha follows it (see _updateState).
  alpha = dAlpha = 0;
  fade = 0;
  dFade = 1;
  state = "START";
  showed = nullptr;
  over = nullptr;
  lightA[0] = lightA[1] = dLightA[0] = dLightA[1] = 0;
  for (const ShopItemPtr& item : shopItemCatalogue()) {
    // Hover fades restart at zero, so no description is showing when the shop opens.
    item->oa = item->doa = 0;
    // The options may have switched the faces' colours since the shop last showed.
    if (!item->picture.path().empty()) item->img = item->picture.get(options().fourColour != 0);
  }
  // Keys and mouse are cleared, so the press that opened the shop is not acted on inside it.
  flushKeys();
  if (TMouse* mouse = gMouse()) mouse->clear();
}

std::string TSklep::mainloop(TEkran* screen) {
  prepare(screen);
  open_ = true;
  // The loop ends only once END has brought the alpha and then the fade down to zero, or when the
  // app is closing.
  while (!(fade == 0 && dFade == 0) && !appTerminatePending()) {
    cls();
    update();
    draw();
    flipFrame();
    // Escape works at any time, even during the fade-in.
    if (keyHit(key::ESCAPE)) state = "END";
    if (globals().cheats && keyHit('C')) currentProfile().score += 10000;
    // Clicks count only while the GUI exists, the state is START and the alpha has reached 1, so
    // nothing is bought while the shop fades. The else-ifs allow one action per frame.
    if (!Gui || state != "START" || alpha < 1) continue;
    if (Gui->clickedItem("exit"))
      state = "END";
    else if (Gui->clickedItem("buy"))
      goBuy();
    else if (Gui->clickedItem("sell"))
      goSell();
  }
  open_ = false;
  dialogClosed();
  // The panel picture is released so that prepare() reads it again the next time the shop opens.
  panel = nullptr;
  if (ekran) ekran->_prepareDelta();
  return "";
}

// Hover is worked out again every frame. Boxes and items are matched by their place in the
// catalogue, and an item with no picture is never hovered. When boxes overlap, the later item
// wins.
void TSklep::_updateItems() {
  TMouse* mouse = gMouse();
  over = nullptr;
  const std::vector<TFocusBox> boxes = itemBoxes();
  std::size_t n = 0;
  for (const ShopItemPtr& item : shopItemCatalogue()) {
    const TFocusBox& box = boxes[n++];
    const bool hovered = mouse && item->img &&
                         mouse->inRect(static_cast<float>(truncToInt(box.x1)), static_cast<float>(truncToInt(box.y1)),
                                       box.x2 - box.x1, box.y2 - box.y1);
    // doa is the target that item->update() eases oa toward, fading the description in or out.
    item->doa = hovered ? 1.0f : -1.0f;
    if (hovered) over = item;
    item->update();
  }
  // A click picks the hovered item only once the shop is fully shown and still open.
  if (over && mouse && mouse->leftPressed && alpha == 1 && state == "START") showed = over;
  if (alpha == 1 && state == "START") _updateItemKeys();
  _updateButtons();
}

// An item with no picture gets a zero-size box at its grid point; a 100×80 picture at n = 0 gives
// (200, 170)–(300, 250).
std::vector<TFocusBox> TSklep::itemBoxes() const {
  std::vector<TFocusBox> boxes;
  int n = 0;
  for (const ShopItemPtr& item : shopItemCatalogue()) {
    float x = 0, y = 0;
    gridPoint(n++, x, y);
    const float w = item->img ? static_cast<float>(item->img->width) : 0;
    const float h = item->img ? static_cast<float>(item->img->height) : 0;
    boxes.push_back({x - w / 2, y - h / 2, x + w / 2, y + h / 2});
  }
  return boxes;
}

void TSklep::_updateItemKeys() {
  const std::list<ShopItemPtr>& items = shopItemCatalogue();
  if (items.empty()) return;
  const std::vector<TFocusBox> boxes = itemBoxes();
  // at stays -1 when nothing is picked. A negative result from followArrows means no move.
  int at = -1, n = 0;
  for (const ShopItemPtr& item : items) {
    if (item == showed) at = n;
    ++n;
  }
  at = followArrows(boxes, at);
  if (at < 0) return;
  auto it = items.begin();
  std::advance(it, at);
  showed = *it;
}

// Both buttons always stay visible; only their active flag changes. With nothing picked, neither
// is active.
void TSklep::_updateButtons() {
  TGui* gui = Gui.get();
  if (!showed) {
    setItemState(gui, "buy", true, false);
    setItemState(gui, "sell", true, false);
    return;
  }
  const bool owned = currentProfile().getMyItem2(showed->id) != nullptr;
  // The wild card can never be sold. It can be bought while it is affordable and some sword is
  // still missing.
  if (showed->pwrID == "CARD") {
    setItemState(gui, "buy", true, showed->canBeBought() && !allSwords());
    setItemState(gui, "sell", true, false);
    return;
  }
  setItemState(gui, "buy", true, showed->canBeBought() && !owned);
  setItemState(gui, "sell", true, owned);
}

void TSklep::_updateLightAlpha() {
  dLightA[0] = itemActive(Gui.get(), "buy") ? 1.0f : 0.0f;
  dLightA[1] = itemActive(Gui.get(), "sell") ? 1.0f : 0.0f;
  // The glows ease toward their targets in steps of 0.05, so a button that turns active brightens
  // gradually.
  for (int i = 0; i < 2; ++i) approach(lightA[i], dLightA[i], 0.05f);
}

// START raises the fade first and then the alpha once the fade is full. END lowers the alpha first
// and then the fade once the alpha is zero, which ends mainloop. Any other state leaves the
// targets alone.
void TSklep::_updateState() {
  if (state == "START") {
    dFade = 1;
    if (fade == 1) dAlpha = 1;
  } else if (state == "END") {
    dAlpha = 0;
    if (alpha == 0) dFade = 0;
  }
}

void TSklep::update() {
  standardFrameUpdate();
  _updateGui();
  _updateAlpha();
  _updateLightAlpha();
  _updateFade();
  tutorialUpdateHook(*this);
  // Runs after the alpha and fade updates, so its click check sees this frame's alpha.
  // _updateState then sets the targets for the next frame.
  _updateItems();
  _updateState();
}

// Drawing --------------------------------------------------------------------------------------

void TSklep::_drawBack() {
  // The screen behind is drawn again each frame beneath the shop.
  if (ekran) ekran->draw();
}

void TSklep::_drawPanel() {
  drawStandards();
  setAlpha(alpha);
  if (panel) drawImage(panel, 0, 0);
}

void TSklep::_drawItems() {
  const bool everySword = allSwords();
  int n = 0;
  for (const ShopItemPtr& item : shopItemCatalogue()) {
    float x = 0, y = 0;
    gridPoint(n++, x, y);
    drawStandards();
    setAlpha(alpha);
    if (item == showed && itemBack) drawImage(itemBack, x, y);
    if (item->img) {
      drawImage(item->img, x, y);
      // The hover highlight is a second, additive drawing of the picture at half the hover fade.
      if (item->oa > 0) {
        setBlend(BLEND_LIGHT);
        setAlpha(0.5f * item->oa * alpha);
        drawImage(item->img, x, y);
        setBlend(BLEND_ALPHA);
        setAlpha(alpha);
      }
    }
    // The card item is ticked once every sword is owned, because it can no longer be bought.
    const bool ticked = currentProfile().getMyItem2(item->id) || (item->pwrID == "CARD" && everySword);
    if (ticked && tick) drawImage(tick, x + 35, y + 35);
  }
}

void TSklep::_drawCash() {
  TImageFont* previous = getImageFont();
  setImageFont(cashFont);
  const std::string cash = std::to_string(currentProfile().score);
  // The figure is centred on (125, 115), with a black copy one pixel down-right at half alpha as
  // its shadow.
  const float x = 125 - static_cast<float>(textWidth(cash) / 2);
  const float y = 115 - static_cast<float>(textHeight() / 2);
  setBlend(BLEND_ALPHA);
  setColor(0, 0, 0);
  setAlpha(0.5f * alpha);
  drawText(cash, x + 1, y + 1);
  setColor(255, 255, 255);
  setAlpha(alpha);
  drawText(cash, x, y);
  setImageFont(previous);
}

void TSklep::_drawOwned() {
  const TProfile& profile = currentProfile();
  TImageFont* previous = getImageFont();
  // Each text is centred on x and gets a one-pixel black shadow at 0.6 of the shop's alpha.
  const auto writeCentred = [this](const std::string& text, TImageFont* font, float x, float y, int r, int g, int b) {
    setImageFont(font);
    const float left = x - static_cast<float>(textWidth(text) / 2);
    setColor(0, 0, 0);
    setAlpha(0.6f * alpha);
    drawText(text, left + 1, y + 1);
    setColor(r, g, b);
    setAlpha(alpha);
    drawText(text, left, y);
  };
  setBlend(BLEND_ALPHA);
  setScale(1, 1);
  setRotation(0);
  // Labels in pale gold above each panel's flourish, figures in cream below it.
  const int owned = static_cast<int>(profile.swords.size());
  writeCentred(txtWildCards, panelFont, kOwnedPanelX[0], kOwnedLabelY, 222, 190, 120);
  writeCentred(std::to_string(owned) + " / " + std::to_string(kAllSwords), cashFont, kOwnedPanelX[0], kOwnedFigureY,
               250, 240, 220);
  writeCentred(txtGoods, panelFont, kOwnedPanelX[1], kOwnedLabelY, 222, 190, 120);
  writeCentred(txtUndos, panelFont, kOwnedPanelX[2], kOwnedLabelY, 222, 190, 120);
  writeCentred("x" + std::to_string(profile.undosPerLevel()), cashFont, kOwnedPanelX[2], kOwnedFigureY, 250, 240, 220);
  setImageFont(previous);
  // The goods owned, small, side by side in the middle panel (closer together when many).
  std::vector<ImagePtr> goods;
  for (const ShopItemPtr& item : shopItemCatalogue())
    if (item->img && profile.getMyItem2(item->id)) goods.push_back(item->img);
  if (goods.empty()) {
    writeCentred("-", cashFont, kOwnedPanelX[1], kOwnedFigureY, 250, 240, 220);
    return;
  }
  const float step = std::min(kOwnedIconStep, kOwnedRowWidth / static_cast<float>(goods.size()));
  // The row is centred on the middle panel: three goods with step 46 sit at 428, 474 and 520.
  float x = kOwnedPanelX[1] - step * static_cast<float>(goods.size() - 1) / 2;
  setColor(255, 255, 255);
  setAlpha(alpha);
  setScale(kOwnedIconScale, kOwnedIconScale);
  for (const ImagePtr& img : goods) {
    drawImage(img, x, kOwnedIconY);
    x += step;
  }
  setScale(1, 1);
}

void TSklep::_drawLights() {
  const struct {
    const ImagePtr& img;
    const char* button;
    float light;
    float x, y;  // without the button: the glow's usual place (its top-left corner)
  } glows[] = {{buyLight, "buy", lightA[0], 100, 592}, {sellLight, "sell", lightA[1], 435, 492}};
  drawStandards();
  for (const auto& glow : glows) {
    // Glows that have faded out entirely are skipped.
    if (!glow.img || glow.light <= 0) continue;
    setAlpha(glow.light * alpha);
    const GuiObjectPtr button = Gui ? Gui->getItem(glow.button) : nullptr;
    // Centred on the button's box when the layout has the button; the fallback coordinates are a
    // top-left corner, so half the glow's size is added to them.
    if (button)
      drawImage(glow.img, (button->dim->x1 + button->dim->x2) / 2, (button->dim->y1 + button->dim->y2) / 2);
    else
      drawImage(glow.img, glow.x + static_cast<float>(glow.img->width) / 2, glow.y + static_cast<float>(glow.img->height) / 2);
  }
}

void TSklep::_drawPickedItem() {
  int n = 0;
  for (const ShopItemPtr& item : shopItemCatalogue()) {
    float x = 0, y = 0;
    gridPoint(n++, x, y);
    // Called for every item; drawOver returns early unless the item's description is fading in or
    // shown. It is drawn after the GUI so the boxes lie on top.
    item->drawOver(x, y, alpha, txtPrice, txtCant, item->rectH > 200 ? tooltipLong : tooltip);
  }
}

// The order of the calls is the layering, from the screen behind up to the tutorial.
void TSklep::draw() {
  _drawBack();
  _drawPanel();
  _drawItems();
  _drawCash();
  _drawOwned();
  _drawLights();
  drawStandards();
  _drawGui();
  _drawPickedItem();
  // Played by keys, the ring stands round the goods picked.
  if (showed && navigatingByKeys()) {
    int n = 0;
    const std::vector<TFocusBox> boxes = itemBoxes();
    for (const ShopItemPtr& item : shopItemCatalogue()) {
      // The size check guards against the boxes and the catalogue differing in length.
      if (item == showed && n < static_cast<int>(boxes.size())) drawFocusRing(boxes[static_cast<std::size_t>(n)], millisecs(), alpha);
      ++n;
    }
  }
  tutorialDrawHook(*this);
}

// The buy pop-up -------------------------------------------------------------------------------

void TBuyPopUp::setup() {
  img = centred("gfx/gui/popUp/scroll2.png");
  const TTxtFile texts = loadTextFile(root() + "txt/#LANG#/buyPopUp.txt");
  txtYouHave = getText(texts, 1);
  txtOfWildCards = getText(texts, 2);
  txtYouCan = getText(texts, 3);
  txtMore = getText(texts, 4);
  txtCanNot = getText(texts, 5);
  txtKupiles = getText(texts, 6);
  font = getFont(root() + "gfx/fonts/font.ttf", 20);
  Gui = loadGui(root() + "gfx/gui/popUp/popUp.gui");
  // Only the "yes" button of the shared pop-up layout is used here.
  setItemState(Gui.get(), "no", false, false);
  setItemState(Gui.get(), "t1", false, false);
  // Alone under the scroll's text, the button stands in the middle.
  if (const GuiObjectPtr yes = Gui ? Gui->getItem("yes") : nullptr) {
    // Moved to x = 512, keeping its vertical middle; countDims recomputes its box after the move.
    yes->setPosition(512, (yes->dim->y1 + yes->dim->y2) / 2);
    yes->countDims();
  }
}

void TBuyPopUp::prepare(const SwordDataPtr& kind) {
  // Without card data, no card picture is drawn and the frame is 0.
  cardImg = kind && kind->cd ? kind->cd->img : nullptr;
  frame = kind && kind->cd ? kind->cd->frame : 0;
  alpha = 0;
  dAlpha = 1;
  flushKeys();
  if (TMouse* mouse = gMouse()) mouse->clear();
}

void TBuyPopUp::mainLoop(const SwordDataPtr& kind) {
  prepare(kind);
  runDialogFrames([this] {
    // Only while the pop-up is not already closing (dAlpha 1): Escape or "yes" starts the
    // fade-out.
    if (dAlpha == 1 && (keyHit(key::ESCAPE) || (Gui && Gui->clickedItem("yes")))) goExit();
  });
}

void TBuyPopUp::update() {
  standardFrameUpdate();
  _updateAlpha();
  _updateGui();
}

void TBuyPopUp::draw() {
  // The shop is drawn whole beneath the scroll each frame.
  sklep().draw();
  drawStandards();
  setAlpha(alpha);
  if (img) drawImage(img, 512, 384);
  if (cardImg) drawImage(cardImg, 512, 364, frame);
  TImageFont* previous = getImageFont();
  setImageFont(font);
  setColor(0, 0, 0);
  const auto centred = [](const std::string& text, float y) {
    drawText(text, 512 - static_cast<float>(textWidth(text) / 2), y);
  };
  // Counted after the purchase, so it includes the card just bought.
  const int owned = static_cast<int>(currentProfile().swords.size());
  centred(txtKupiles, 270);
  // The two lines between the card and the button.
  centred(txtYouHave + std::to_string(owned) + txtOfWildCards, 444);
  // With 9 owned, the line reads txtYouCan, "4", txtMore; at 13 or more, txtCanNot is shown
  // instead.
  centred(owned >= kAllSwords ? txtCanNot : txtYouCan + std::to_string(kAllSwords - owned) + txtMore, 468);
  setImageFont(previous);
  drawStandards();
  _drawGui();
}
