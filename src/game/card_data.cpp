/*
 * Loads the card catalogue and the fixed card pictures, and serves card kinds by id, name or
 * chance. loadCardCatalogueFrom reads cards.dat and loads the shared pictures and the face-picture
 * list. Only then does it build each kind, because pointKindAtPicture indexes that list. Every
 * kind goes into the standard or the special list, and magic kinds also into the magic list. Face
 * pictures load lazily on first use, with an optional four-colour twin. followFourColourOption,
 * called on every face draw, re-points all kinds when the option no longer matches
 * g_fourColourInUse.
 */
#include "game/card_data.h"

#include <cstdio>
#include <sstream>

#include "core/globals.h"
#include "data/record_file.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/text.h"
#include "frame/options.h"

namespace {

constexpr int kFilteredFlags = IMAGE_FILTERED | IMAGE_MIPMAPPED;
// Cell size and count of the ice and rock strips; the 9 cells match a card's specFrameAlpha.
constexpr int kCardCellW = 96;
constexpr int kCardCellH = 140;
constexpr int kObstacleCells = 9;

ImagePtr loadCentred(const std::string& path, int flags) {
  ImagePtr image = loadImage(path, flags);
  // Centring the handle means drawImage places the picture's centre at the given point.
  midHandleImage(image);
  return image;
}

ImagePtr loadCentredStrip(const std::string& path, int w, int h, int count, int flags) {
  ImagePtr image = loadAnimImage(path, w, h, 0, count, flags);
  midHandleImage(image);
  return image;
}

void loadFixedImages(const std::string& root) {
  TCardImages& im = cardImages();
  const std::string dir = root + "gfx/cards/";
  im.magicOutline1 = loadCentred(dir + "magic-outline-1.png", IMAGE_DEFAULT);
  im.magicOutline2 = loadCentred(dir + "magic-outline-2.png", IMAGE_DEFAULT);
  im.over = loadCentred(dir + "over.png", kFilteredFlags);
  // Back 0 is the same picture as back 1: levels that never chose a back get the first.
  static const char* const kBacks[6] = {"revers-1.png", "revers-1.png", "revers-2.png",
                                        "revers-3.png", "revers-4.png", "revers-5.png"};
  for (int i = 0; i < 6; ++i) im.revers[i] = loadCentred(dir + kBacks[i], kFilteredFlags);
  im.snow = loadCentred(dir + "snow.png", IMAGE_DEFAULT);
  im.mask = loadCentred(dir + "mask.png", IMAGE_DEFAULT);
  im.ice = loadCentredStrip(dir + "ice.png", kCardCellW, kCardCellH, kObstacleCells, kFilteredFlags);
  im.rocks = loadCentredStrip(dir + "card-rocks.png", kCardCellW, kCardCellH, kObstacleCells,
                              kFilteredFlags);
  im.reversGold = loadCentred(dir + "revers-gold-1.png", kFilteredFlags);
}

// The catalogue's face pictures, by picture number - 1.
std::vector<TFacePicture>& cardPictures() {
  static auto* const pictures = new std::vector<TFacePicture>;  // lives as long as the process
  return *pictures;
}
// Which face set the kinds currently point at.
bool g_fourColourInUse = false;

// Reads the picture list. A count beyond the entries the group holds is a broken file:
// it is cut down so a huge number cannot stall loading.
std::vector<TFacePicture> loadPictures(const TRCMFile& file, const std::string& root) {
  std::vector<TFacePicture> pictures;
  // The count is stored as a number and truncated, so 4.9 announces 4.
  int n = truncToInt(file.getFloat("cards::imgs"));
  const TRCMGroup* group = file._grupa.getGroup("cards");
  const int available = group ? static_cast<int>(group->_listaWpisow.size()) : 0;
  if (n > available) {
    std::fprintf(stderr, "cards.dat: %d pictures announced, at most %d listed\n", n, available);
    n = available;
  }
  for (int i = 1; i <= n; ++i) {
    const std::string key = "cards::img" + std::to_string(i);
    const std::string path = root + readContentPath(file, key, "cards.dat");
    // The entry's second field holds "width height cells", such as "96 140 9". Unreadable fields
    // stay 0, and a width of 0 loads one whole picture instead of a strip.
    std::istringstream cells(file.getString(key, 1));
    double w = 0, h = 0, count = 0;
    cells >> w >> h >> count;
    const int cellW = truncToInt(w), cellH = truncToInt(h), cellCount = truncToInt(count);
    // A missing picture keeps its place so later picture numbers stay right.
    pictures.emplace_back(path, TFacePicture::Reading{cellW, cellH, cellCount, kFilteredFlags, true});
  }
  return pictures;
}

void pointKindAtPicture(TCardData& kind, bool fourColour) {
  std::vector<TFacePicture>& pictures = cardPictures();
  // Numbered from 1; compared before subtracting, so INT_MIN cannot wrap.
  if (kind.picture >= 1 && kind.picture <= static_cast<int>(pictures.size()))
    kind.img = pictures[kind.picture - 1].get(fourColour);
}

}  // namespace

// Face sets --------------------------------------------------------------------------------

TFacePicture::TFacePicture(std::string path, Reading reading) : path_(std::move(path)), reading_(reading) {}

ImagePtr TFacePicture::read(const std::string& file) const {
  // A positive cell width loads a centred strip; otherwise a single picture, centred when asked.
  if (reading_.cellW > 0) return loadCentredStrip(file, reading_.cellW, reading_.cellH, reading_.cells, reading_.flags);
  ImagePtr image = loadImage(file, reading_.flags);
  if (image && reading_.centred) midHandleImage(image);
  return image;
}

const ImagePtr& TFacePicture::get(bool fourColour) {
  // Tried once even when it fails, so a missing file is reported only once.
  if (!usualTried_) {
    usualTried_ = true;
    const int type = fileType(path_);
    // Loaded only when fileType returns 1; any other result is reported with its value.
    if (type == 1)
      usual_ = read(path_);
    else
      notify("NO file: " + path_ + "  FILTYPE : " + std::to_string(type));
  }
  if (fourColour && !twinTried_) {
    twinTried_ = true;
    // Most pictures have no twin: only the faces whose colour changes do.
    const std::string twin = fourColourTwinPath(path_);
    if (fileType(twin) == 1) twin_ = read(twin);
  }
  // Without a twin, the four-colour set shows the usual picture.
  return fourColour && twin_ ? twin_ : usual_;
}

std::string fourColourTwinPath(const std::string& path) {
  // "gfx/a/b.png" becomes "gfx/a/four-colour/b.png", and a bare "b.png" becomes
  // "four-colour/b.png".
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "four-colour/" + path;
  return path.substr(0, slash + 1) + "four-colour/" + path.substr(slash + 1);
}

void useFourColourFaces(bool fourColour) {
  g_fourColourInUse = fourColour;
  // Magic kinds are special kinds too: the two lists hold every kind.
  for (CardDataList* list : {&standardCardCatalogue(), &specialCardCatalogue()})
    for (const CardDataPtr& kind : *list) pointKindAtPicture(*kind, fourColour);
}

bool fourColourFacesInUse() { return g_fourColourInUse; }

void followFourColourOption() {
  const bool asked = options().fourColour != 0;
  // Re-points only when the option has changed, so calling this from every draw costs a compare.
  if (asked != g_fourColourInUse) useFourColourFaces(asked);
}

// TCardData ---------------------------------------------------------------------------

void TCardData::checkSpecScale() const {
  // Halves whatever scale is set, for the hammer only; other kinds leave it untouched.
  if (id != kHammerCardId) return;
  float sx = 1, sy = 1;
  getScale(sx, sy);
  setScale(sx * 0.5f, sy * 0.5f);
}

void TCardData::draw(float x, float y, int iceFlag, int iceFrame) const {
  followFourColourOption();
  checkSpecScale();
  // A frame outside the picture's cells draws no face, but the ice still draws.
  if (img && frame >= 0 && frame < img->frameCount()) drawImage(img, x, y, frame);
  const ImagePtr& ice = cardImages().ice;
  if (iceFlag && ice && iceFrame >= 0 && iceFrame < ice->frameCount()) drawImage(ice, x, y, iceFrame);
}

bool TCardData::isSpecCard() const { return id == kHammerCardId; }
bool TCardData::isSword() const { return id >= kFirstSwordId && id <= kLastSwordId; }
bool TCardData::isMagic() const { return id > kMagicIdOffset; }

// Catalogue -----------------------------------------------------------------------------

int seqNFromName(const std::string& name) {
  // Case and spaces are ignored: " a " gives 14 and "10" gives 10.
  const std::string n = str::upper(str::trim(name));
  if (n == "A") return 14;
  if (n == "K") return 13;
  if (n == "Q") return 12;
  if (n == "J") return 11;
  // Only a plain number counts; "7x" or "" is no rank.
  if (n.empty() || n.size() > 9) return 0;
  for (const char c : n)
    if (c < '0' || c > '9') return 0;
  return std::stoi(n);
}

TCardImages& cardImages() {
  static TCardImages* const images = new TCardImages;  // lives as long as the process
  return *images;
}

CardDataList& standardCardCatalogue() {
  static CardDataList* const list = new CardDataList;  // lives as long as the process
  return *list;
}

CardDataList& specialCardCatalogue() {
  static CardDataList* const list = new CardDataList;  // lives as long as the process
  return *list;
}

CardDataList& magicCardCatalogue() {
  static CardDataList* const list = new CardDataList;  // lives as long as the process
  return *list;
}

void clearCardCatalogue() {
  standardCardCatalogue().clear();
  specialCardCatalogue().clear();
  magicCardCatalogue().clear();
}

void addToCardCatalogue(const CardDataPtr& kind) {
  if (!kind) return;
  // Ids above the limit go to the special list and the rest to the standard one. A kind whose id
  // is above the magic offset also goes to the magic list, so it sits in two lists.
  if (kind->id > kStandardCardLimit)
    specialCardCatalogue().push_back(kind);
  else
    standardCardCatalogue().push_back(kind);
  if (kind->id > kMagicIdOffset) magicCardCatalogue().push_back(kind);
}

void loadCardCatalogue() {
  const std::string& root = globals().contentRoot;
  loadCardCatalogueFrom(root + "data/cards.dat", root);
}

void loadCardCatalogueFrom(const std::string& path, const std::string& imageRoot) {
  const TRCMFile file = openRecordFile(path);
  loadFixedImages(imageRoot);
  clearCardCatalogue();
  // Pictures first: the kinds built below look up their picture by number in this list.
  cardPictures() = loadPictures(file, imageRoot);
  // Matches the option now, so the first draw does not re-point every kind again.
  g_fourColourInUse = options().fourColour != 0;

  int m = truncToInt(file.getFloat("cards::i"));
  const TRCMGroup* group = file._grupa.getGroup("cards");
  // Cards are subgroups of "cards", while pictures are its entries, so each count is capped
  // against its own list.
  const int available = group ? static_cast<int>(group->_listaGrup.size()) : 0;
  if (m > available) {
    std::fprintf(stderr, "%s: %d cards announced, at most %d listed\n", path.c_str(), m, available);
    m = available;
  }
  for (int i = 1; i <= m; ++i) {
    const std::string key = "cards::c" + std::to_string(i);
    auto kind = std::make_shared<TCardData>();
    kind->id = truncToInt(file.getFloat(key + "::id"));
    kind->picture = truncToInt(file.getFloat(key + "::img"));
    pointKindAtPicture(*kind, g_fourColourInUse);
    kind->frame = truncToInt(file.getFloat(key + "::frame"));
    kind->nazwa = file.getString(key + "::nazwa", 0);
    kind->kolor = truncToInt(file.getFloat(key + "::kolor"));
    kind->seqN = seqNFromName(kind->nazwa);
    // These problems are only reported: the kind is still added and draws nothing or no face.
    if (!kind->img)
      std::fprintf(stderr, "%s: card %d (id %d) has no picture\n", path.c_str(), i, kind->id);
    else if (kind->frame < 0 || kind->frame >= kind->img->frameCount())
      std::fprintf(stderr, "%s: card %d (id %d) names frame %d of %d\n", path.c_str(), i, kind->id,
                   kind->frame, kind->img->frameCount());
    addToCardCatalogue(kind);
  }
}

CardDataPtr getCardDataById(int id) {
  // Standard kinds before special ones; the first match wins. Magic kinds are found through these
  // two lists.
  for (const CardDataList* list : {&standardCardCatalogue(), &specialCardCatalogue()})
    for (const CardDataPtr& kind : *list)
      if (kind->id == id) return kind;
  return nullptr;
}

CardDataPtr getCardDataByName(const std::string& name, int colour) {
  const std::string wanted = str::upper(name);
  for (const CardDataPtr& kind : standardCardCatalogue())
    if (kind->kolor == colour && str::upper(kind->nazwa) == wanted) return kind;
  return nullptr;
}

CardDataList getStandardCards() {
  CardDataList out;
  for (const CardDataPtr& kind : standardCardCatalogue())
    if (kind->id < kStandardCardLimit) out.push_back(kind);
  return out;
}

CardDataPtr getRandomStandardCard() {
  const CardDataList cards = getStandardCards();
  if (cards.empty()) return nullptr;
  // Picks a 1-based position, then steps pos - 1 from the start of the list.
  const int pos = rndInt(1, static_cast<int>(cards.size()));
  auto it = cards.begin();
  std::advance(it, pos - 1);
  return *it;
}

CardDataList getRandomStandardCards(int n) {
  CardDataList out;
  // n of 0 or below gives an empty list; an empty catalogue fills the list with null pointers.
  for (int i = 0; i < n; ++i) out.push_back(getRandomStandardCard());
  return out;
}
