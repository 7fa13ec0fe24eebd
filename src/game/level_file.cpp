// Level files: reading and writing the record file of one level.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "effects/background.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "game/level.h"
#include "game/resource.h"

namespace {

// Table cards outside this area are moved onto its edge: far enough to keep the
// editor's off-table parking, near enough that nothing is lost off screen.
constexpr float kMinCardX = 0, kMaxCardX = 1024;
constexpr float kMinCardY = 0, kMaxCardY = 768;
constexpr int kMaxBackNumber = 5;

// Each complaint about a level file goes to stderr with the file's path in front, and loading
// carries on afterwards.
void warn(const std::string& path, const std::string& text) {
  std::cerr << "level file " << path << ": " << text << std::endl;
}

// A count entry read as a loop bound: NaN and negative give 0, huge ones the cap.
int readCount(const TRCMFile& file, const std::string& key, const std::string& path) {
  // NaN is tested first because every comparison with NaN is false, so raw < 0 alone would let NaN
  // through to truncToInt.
  const float raw = file.getFloat(key);
  if (std::isnan(raw) || raw < 0) {
    if (raw != 0) warn(path, key + " is not a count; read as 0");
    return 0;
  }
  // Fractions truncate: a count of 2.9 reads as 2, and 1500 is cut to kMaxLevelEntries (1000) with
  // a warning.
  const int n = truncToInt(raw);
  if (n > kMaxLevelEntries) {
    warn(path, key + " = " + std::to_string(n) + " is too many; only " +
                   std::to_string(kMaxLevelEntries) + " are read");
    return kMaxLevelEntries;
  }
  return n;
}

// A flag or small number; NaN reads as 0 like any other integer field.
int readInt(const TRCMFile& file, const std::string& key, int index = 0) {
  return truncToInt(file.getFloat(key, index));
}

// A float field; NaN or infinity would poison every sum it enters, so they read as 0.
float readFinite(const TRCMFile& file, const std::string& key, int index = 0) {
  const float v = file.getFloat(key, index);
  return std::isfinite(v) ? v : 0.0f;
}

// Kinds for the deck or spot list "level::<group>::<entry>k"; unknown ids are left out.
CardDataList readKinds(const TRCMFile& file, const std::string& group, const std::string& entry,
                       const std::string& path) {
  CardDataList kinds;
  const std::string prefix = "level::" + group + "::";
  // Entries are numbered from 1: for the deck with i = 3 the keys read are level::deck::deckCard1,
  // deckCard2 and deckCard3.
  const int n = readCount(file, prefix + "i", path);
  int unknown = 0;
  for (int k = 1; k <= n; ++k) {
    const int id = readInt(file, prefix + entry + std::to_string(k));
    // An id with no catalogue kind is only counted, so the list closes up: ids 4, 99, 7 with 99
    // unknown give the two kinds 4 and 7.
    if (CardDataPtr kind = getCardDataById(id)) {
      kinds.push_back(std::move(kind));
    } else {
      ++unknown;
    }
  }
  if (unknown > 0) warn(path, std::to_string(unknown) + " " + group + " ids missing or not in the card catalogue skipped");
  return kinds;
}

void writeKinds(TRCMFile& file, const CardDataList& kinds, const std::string& group,
                const std::string& entry) {
  const std::string prefix = "level::" + group + "::";
  // The count is the list's size and entries run 1..size; a null kind is written as id 0, so the
  // numbering never has a gap.
  file.setFloat(prefix + "i", static_cast<float>(kinds.size()));
  int k = 1;
  for (const CardDataPtr& kind : kinds) {
    file.setFloat(prefix + entry + std::to_string(k++), static_cast<float>(kind ? kind->id : 0));
  }
}

}  // namespace

void TLevel::_saveLevelStandards(TRCMFile& file) const {
  // deckDim is one key with two values, index 0 for x and 1 for y; _loadLevelStandards does not
  // read it back and uses kLoadedDeckX/Y instead.
  file.setFloat("level::data::deckDim", deckX, 0);
  file.setFloat("level::data::deckDim", deckY, 1);
  file.setFloat("level::data::numerRewersu", static_cast<float>(numerRewersu));
  file.setFloat("level::data::background", static_cast<float>(backGroundId));
  file.setFloat("level::data::score", score);
  file.setFloat("level::data::soundId", static_cast<float>(soundID));
  file.setFloat("level::data::driveN", static_cast<float>(driveN));
  file.setFloat("level::data::driveMN", driveMN);
  file.setFloat("level::data::allCardsCount", static_cast<float>(allCardsCount));
  file.setFloat("level::data::allColumnsCount", static_cast<float>(allColumns));
  file.setFloat("level::data::newRecord", static_cast<float>(newRecord));
  // The water line is the shared value behind pomWaterX(), not a member, so the file records
  // whatever was last set there.
  file.setFloat("level::data::pomWaterX", pomWaterX());
  file.setFloat("level::data::longestDrive", static_cast<float>(longestDrive));
  // Only a level in play has used hints; a designed level's file stays without the line.
  if (hintsUsed > 0) file.setFloat("level::data::hintsUsed", static_cast<float>(hintsUsed));
}

void TLevel::_saveLevelOdblokowania(TRCMFile& file) const {
  file.setFloat("level::specs::utrudnienie1", static_cast<float>(utrudnienie1Odblokowane));
  file.setFloat("level::specs::utrudnienie2", static_cast<float>(utrudnienie2Odblokowane));
}

void TLevel::_saveLevelCards(TRCMFile& file) const {
  file.setFloat("level::cards::i", static_cast<float>(cards.size()));
  int k = 1;
  for (const CardPtr& card : cards) {
    const std::string g = "level::cards::card" + std::to_string(k++) + "::";
    // A card without a kind is written with id 0.
    file.setFloat(g + "id", static_cast<float>(card->cd ? card->cd->id : 0));
    file.setFloat(g + "dim", card->x, 0);
    file.setFloat(g + "dim", card->y, 1);
    file.setFloat(g + "forceSide", static_cast<float>(card->forceSide));
    file.setFloat(g + "utrudnienie1", static_cast<float>(card->utrudnienie1));
    file.setFloat(g + "utrudnienie2", static_cast<float>(card->utrudnienie2));
    file.setFloat(g + "utrudnienie3", static_cast<float>(card->utrudnienie3));
    // Turned cards are the editor's; a level of straight cards keeps its old form.
    if (card->rot != 0) file.setFloat(g + "rot", card->rot);
  }
}

void TLevel::_saveLevelDeck(TRCMFile& file) const { writeKinds(file, deck, "deck", "deckCard"); }

void TLevel::_saveLevelSpot(TRCMFile& file) const { writeKinds(file, spot, "spot", "spotCard"); }

bool TLevel::_save(const std::string& path) const {
  // The result is saveText's alone; grantAccess runs on the path whether or not the write
  // succeeded.
  const bool saved = saveText(_text(), path);
  grantAccess(path);
  return saved;
}

std::string TLevel::_text() const {
  // The whole record file is built in memory and each top-level group's text is joined, so _save
  // writes exactly what _text returns.
  TRCMFile file;
  _saveLevelStandards(file);
  _saveLevelOdblokowania(file);
  _saveLevelDeck(file);
  _saveLevelCards(file);
  _saveLevelSpot(file);
  std::string text;
  for (const TRCMGroup& group : file._grupa._listaGrup) text += group.save("");
  return text;
}

void TLevel::_loadLevelStandards(const TRCMFile& file) {
  // The deck holder's place belongs to the table layout, not to the file.
  deckX = kLoadedDeckX;
  deckY = kLoadedDeckY;
  // A back outside 0..5 would name a card back that does not exist, so it falls back to 0 with a
  // warning.
  numerRewersu = readInt(file, "level::data::numerRewersu");
  if (numerRewersu < 0 || numerRewersu > kMaxBackNumber) {
    warn(sourcePath_, "card back " + std::to_string(numerRewersu) + " does not exist; back 0 used");
    numerRewersu = 0;
  }
  backGroundId = readInt(file, "level::data::background");
  score = readFinite(file, "level::data::score");
  soundID = readInt(file, "level::data::soundID");
  driveN = readInt(file, "level::data::driveN");
  driveMN = file.getFloat("level::data::driveMN");
  // driveMN is kept at 1 or more: 0.5 or NaN reads as 1, while 2.5 stays 2.5.
  if (!(driveMN >= 1)) driveMN = 1;  // also catches NaN
  allCardsCount = readInt(file, "level::data::allCardsCount");
  allColumns = readInt(file, "level::data::allColumnsCount");
  newRecord = readInt(file, "level::data::newRecord");
  // Sets the shared water line, which every later reader of pomWaterX() sees, not just this level.
  pomWaterX() = readFinite(file, "level::data::pomWaterX");
  longestDrive = readInt(file, "level::data::longestDrive");
  // A negative hint count from a broken file reads as 0.
  hintsUsed = std::max(0, readInt(file, "level::data::hintsUsed"));
}

void TLevel::_loadLevelCards(const TRCMFile& file) {
  // Reading replaces the table; jestRocks and jestIce are never cleared in this method, only set,
  // so a 1 already in them stays.
  cards.clear();
  const int n = readCount(file, "level::cards::i", sourcePath_);
  int unknown = 0;
  for (int k = 1; k <= n; ++k) {
    const std::string g = "level::cards::card" + std::to_string(k) + "::";
    CardDataPtr kind = getCardDataById(readInt(file, g + "id"));
    // Skipped cards take no place in the table, so the cards after them move up in drawing order.
    if (!kind) {
      ++unknown;
      continue;
    }
    const float x = file.getFloat(g + "dim", 0);
    const float y = file.getFloat(g + "dim", 1);
    // Only NaN is refused; an infinite coordinate goes on to the clamp and lands on an edge.
    if (std::isnan(x) || std::isnan(y)) {
      warn(sourcePath_, "card" + std::to_string(k) + " has no position; skipped");
      continue;
    }
    auto card = std::make_shared<TCard>();
    card->cd = std::move(kind);
    // Example: x = -40 becomes 0 and x = 1300 becomes 1024; either way the stored value differs
    // from the read one and the warning fires.
    card->x = std::clamp(x, kMinCardX, kMaxCardX);
    card->y = std::clamp(y, kMinCardY, kMaxCardY);
    if (card->x != x || card->y != y) {
      warn(sourcePath_, "card" + std::to_string(k) + " lies off the table; moved to its edge");
    }
    // readFinite turns NaN or infinity into 0 first, since fmod of those gives NaN; fmod keeps the
    // sign, so 370 becomes 10 and -370 becomes -10.
    card->rot = std::fmod(readFinite(file, g + "rot"), 360.0f);
    card->forceSide = readInt(file, g + "forceSide");
    card->utrudnienie1 = readInt(file, g + "utrudnienie1");
    card->utrudnienie2 = readInt(file, g + "utrudnienie2");
    card->utrudnienie3 = readInt(file, g + "utrudnienie3");
    if (card->utrudnienie1) jestRocks = 1;
    if (card->utrudnienie2) jestIce = 1;
    // Every card takes the level's back, so _loadLevelStandards must run before this method, as
    // _readFile orders it.
    card->numerRewersu = numerRewersu;
    // Cards hold a plain pointer back to their level, which is why TLevel cannot be copied.
    card->myLevel = this;
    cards.push_back(std::move(card));
  }
  if (unknown > 0) {
    warn(sourcePath_, std::to_string(unknown) + " table cards with ids missing or not in the card catalogue skipped");
  }
}

void TLevel::_loadLevelDeck(const TRCMFile& file) {
  deck = readKinds(file, "deck", "deckCard", sourcePath_);
}

void TLevel::_loadLevelSpot(const TRCMFile& file) {
  spot = readKinds(file, "spot", "spotCard", sourcePath_);
}

void TLevel::_loadLevelOdblokowania(const TRCMFile& file) {
  utrudnienie1Odblokowane = readInt(file, "level::specs::utrudnienie1");
  utrudnienie2Odblokowane = readInt(file, "level::specs::utrudnienie2");
}

void TLevel::_loadLevelResources(const TRCMFile& file) {
  resources.clear();
  const int n = readCount(file, "level::resources::i", sourcePath_);
  for (int k = 1; k <= n; ++k) {
    const std::string g = "level::resources::res" + std::to_string(k) + "::";
    // newResourceOfKind decides which id and amount make a token; a null result drops the entry
    // without a warning.
    if (ResourcePtr token = newResourceOfKind(readInt(file, g + "id"), readInt(file, g + "ammount"))) {
      resources.push_back(std::move(token));
    }
  }
}

void TLevel::_readFile(const std::string& path) {
  // Set before any reading so every warning below names this file.
  sourcePath_ = path;
  const TRCMFile file = openRecordFile(path);
  // Standards come first because the card reader uses the back number they set.
  _loadLevelStandards(file);
  _loadLevelDeck(file);
  _loadLevelCards(file);
  _loadLevelOdblokowania(file);
  _loadLevelResources(file);
  _loadLevelSpot(file);
}

void TLevel::_load(const std::string& path, int shuffle, int magic, int swords) {
  _readFile(path);
  // The deal runs on the freshly read layout, then columns are found, then column cards get their
  // resource tokens, in that order.
  init(shuffle, magic, swords);
  init_COLUMNS();
  init_RESOURCES();
  // A file's own column count is kept; only a level without one takes the number of columns found
  // at this first deal.
  if (allColumns == 0) allColumns = static_cast<int>(columns.size());
}

void TLevel::_loadAsLaidOut(const std::string& path) {
  _readFile(path);
  // Background 0 is treated as 1, the same rule the deal follows.
  if (backGroundId == 0) backGroundId = 1;
  background = getBackground(backGroundId);
  // Other backgrounds are released before this one loads, so only one stays in memory.
  releaseBackgroundsExcept(background.get());
  if (background) background->loadMe();
  // The deck holder is placed even though nothing is dealt, so the editor shows it where play
  // would.
  COUNT_deckHolder();
}

LevelPtr loadLevel(const std::string& path, int shuffle, int magic, int swords) {
  // The level is created in place on the heap and never moves, which keeps the cards'
  // back-pointers valid.
  auto level = std::make_shared<TLevel>();
  level->_load(path, shuffle, magic, swords);
  return level;
}

bool saveLevel(const TLevel& level, const std::string& path) { return level._save(path); }
