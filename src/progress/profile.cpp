// The player's profile: its file, the quest's progress and the level in progress.
#include "progress/profile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "core/globals.h"
#include "data/record_file.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "frame/popup.h"
#include "game/main_game.h"
#include "progress/awards.h"
#include "progress/profile_manager.h"
#include "progress/tutorial.h"

namespace {

// More entries than any real profile holds: a damaged count cannot make a load run away.
constexpr int kMaxListEntries = 100000;

// Values are stored as floats and cut back to int on reading, so a whole number comes back exactly
// only while its magnitude stays within 2^24.
int readInt(const TRCMFile& file, const std::string& key, int index = 0) {
  return truncToInt(file.getFloat(key, index));
}

void setInt(TRCMFile& file, const std::string& key, int value, int index = 0) {
  file.setFloat(key, static_cast<float>(value), index);
}

// The folder part of a file path ("" for a bare name).
std::string folderOf(const std::string& path) {
  // For "a/b/profile.dat" this gives "a/b"; a path ending in '/' gives everything before that
  // slash.
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Reads the count stored under key, capped at limit; path is passed along so readRecordCount can
// name the file.
int listCount(const TRCMFile& file, const std::string& key, const std::string& path, int limit = kMaxListEntries) {
  return readRecordCount(file, key, limit, path);
}

// A count the catalogue bounds: a damaged file cannot make records of stages or levels the
// game does not have (when the catalogue is not there yet, the plain bound holds).
int catalogueBound(std::size_t held) { return held > 0 ? static_cast<int>(held) : kMaxListEntries; }

// The quest level files a profile's folder may hold: the old fixed name, or one numbered
// per save. Plain string checks, no static pattern: the profile is saved from an exit
// handler, which can run after such a static is destroyed.
bool isLevelFileName(const std::string& name) {
  // The new pattern is "questlevel-" plus 16 hex digits plus ".lvl", 31 characters in all.
  if (name == "questlevel.lvl") return true;
  const std::string head = "questlevel-", tail = ".lvl";
  if (name.size() != head.size() + 16 + tail.size()) return false;
  if (name.compare(0, head.size(), head) != 0 || name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  for (std::size_t i = head.size(); i < head.size() + 16; ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i])) && (name[i] < 'a' || name[i] > 'f')) return false;
  return true;
}

// A level's file name from its text (64-bit FNV-1a): a level saved again unchanged keeps its
// name, so the profile file stays the same to the byte; a changed level gets a new one.
std::string levelFileName(const std::string& text) {
  // The standard FNV-1a 64-bit offset basis; each byte is XORed in and then multiplied by the FNV
  // prime, with the product wrapping modulo 2^64.
  std::uint64_t hash = 1469598103934665603ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  // The name is 31 characters plus the terminator, well inside the 40 bytes.
  char name[40];
  std::snprintf(name, sizeof name, "questlevel-%016llx.lvl", static_cast<unsigned long long>(hash));
  return name;
}

// The lifetime figures of one way of playing, under their group ("profile::record::quest").
void writeStats(TRCMFile& f, const std::string& group, const TPlayStats& s) {
  // The keys here must match readStats exactly, since a misspelt key reads back as 0 with no
  // error.
  setInt(f, group + "::levelsPlayed", s.levelsPlayed);
  setInt(f, group + "::levelsWon", s.levelsWon);
  setInt(f, group + "::perfectLevels", s.perfectLevels);
  setInt(f, group + "::bestLevelTotal", s.bestLevelTotal);
  setInt(f, group + "::longestDrive", s.longestDrive);
  setInt(f, group + "::magicCardsFound", s.magicCardsFound);
  setInt(f, group + "::hintsUsed", s.hintsUsed);
  setInt(f, group + "::secondsPlayed", s.secondsPlayed);
}

// A profile from before the figures were kept has none of these entries: they read as 0.
TPlayStats readStats(const TRCMFile& f, const std::string& group) {
  TPlayStats s;
  s.levelsPlayed = readInt(f, group + "::levelsPlayed");
  s.levelsWon = readInt(f, group + "::levelsWon");
  s.perfectLevels = readInt(f, group + "::perfectLevels");
  s.bestLevelTotal = readInt(f, group + "::bestLevelTotal");
  s.longestDrive = readInt(f, group + "::longestDrive");
  s.magicCardsFound = readInt(f, group + "::magicCardsFound");
  s.hintsUsed = readInt(f, group + "::hintsUsed");
  s.secondsPlayed = readInt(f, group + "::secondsPlayed");
  return s;
}

std::vector<std::string> levelFilesIn(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // Iteration stops at the first error, so a missing or unreadable folder gives an empty list and
  // nothing is later deleted from it.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (isLevelFileName(name)) names.push_back(name);
  }
  return names;
}


}  // namespace

void TPlayStats::addLevel(int total, int cardsLeft, int drive, int magicCards, int hints) {
  // secondsPlayed is not touched here. A level counts as won when no more than kMostCardsLeftWon
  // cards remain, and as perfect only at zero.
  ++levelsPlayed;
  if (cardsLeft <= kMostCardsLeftWon) ++levelsWon;
  if (cardsLeft == 0) ++perfectLevels;
  bestLevelTotal = std::max(bestLevelTotal, total);
  longestDrive = std::max(longestDrive, drive);
  // Negative counts are clamped to 0, so a bad argument cannot lower the running totals.
  magicCardsFound += std::max(magicCards, 0);
  hintsUsed += std::max(hints, 0);
}

int TPlayStats::wonPercent() const {
  if (levelsPlayed <= 0) return 0;
  // The product is formed in long long so that levelsWon * 100 cannot overflow int. Division
  // truncates: 2 won of 3 played gives 66.
  return static_cast<int>(static_cast<long long>(levelsWon) * 100 / levelsPlayed);
}

void tellSaveFailed(int error, const std::string& folder) {
  // A zero errno still produces a message, filed under the generic I/O failure.
  if (error == 0) error = EIO;
  std::string reason;
  if (error == ENOSPC || error == EDQUOT)
    reason = profileText(14);
  else if (error == EACCES || error == EPERM || error == EROFS)
    reason = profileText(15);
  else
    reason = str::replaceAll(profileText(16), "#ERROR#", std::strerror(error));
  // The pop-up keeps to words that fit its scroll; the log has the folder.
  std::fprintf(stderr, "Cannot save in %s: %s\n", folder.c_str(), std::strerror(error));
  // The chosen reason is substituted into the general notice text before it is posted.
  postNotice(str::replaceAll(profileText(13), "#REASON#", reason), "progress cannot be saved");
}

// The name is upper-cased first, so two names differing only in case share one id and one folder.
std::string TProfile::idOf(const std::string& name) {
  std::string id;
  for (const char32_t c : str::toU32(str::upper(name))) {
    // Written as the 16-bit units a UTF-16 string holds.
    if (c > 0xFFFF) {
      const char32_t v = c - 0x10000;
      // Example: U+1F600 gives v = 0xF600, so the units are 0xD83D (55357) and 0xDE00 (56832),
      // written "55357-56832-". Plain 'A' gives "65-".
      id += std::to_string(0xD800 + (v >> 10)) + "-" + std::to_string(0xDC00 + (v & 0x3FF)) + "-";
    } else {
      id += std::to_string(static_cast<unsigned>(c)) + "-";
    }
  }
  return id;
}

std::string TProfile::nameOfId(const std::string& id) {
  std::u32string name;
  for (const std::string& code : str::split(id, "-")) {
    // Empty parts (such as the one after the final '-'), parts longer than five characters and
    // non-numeric parts are skipped. Each surviving number becomes one character, and the name
    // comes back upper-cased.
    if (code.empty() || code.size() > 5 || !std::all_of(code.begin(), code.end(), ::isdigit)) continue;
    name += static_cast<char32_t>(std::stoi(code));
  }
  return str::fromU32(name);
}

// Each profile has its own folder under the data folder, named by its id.
std::string TProfile::folder() const { return globals().dataFolder + "/Profiles/" + getMyID(); }

void TProfile::setupAllSwords() {
  sortSwords();
  countSwordsPosition2();
}

// Hints apply only in the quest's first stage, levels 1 to 3.
bool TProfile::hintLevel() const { return tryb == "QUEST" && stageID <= 1 && levelID <= 3; }

std::string TProfile::getWildCardsString() const {
  std::string out;
  for (const SwordPtr& sword : swords) {
    const CardDataPtr kind = sword->cardKind();
    // A sword without a card kind is left out; trim removes the trailing space.
    if (kind) out += kind->nazwa + " ";
  }
  return str::trim(out);
}

std::string TProfile::getShopItemsString() const {
  std::string out;
  // Item ids are separated by spaces, with the last space trimmed.
  for (const ShopItemPtr& item : items) out += std::to_string(item->id) + " ";
  return str::trim(out);
}

int TProfile::countPerfects() const {
  int perfects = 0;
  for (const StageDataPtr& stageData : stages)
    for (const LevelDataPtr& level : stageData->levels)
      if (level->cardsLeft == 0) ++perfects;
  return perfects;
}

bool TProfile::haveAward(int id) const { return std::find(awards.begin(), awards.end(), id) != awards.end(); }

bool TProfile::haveSword(int cardId) const {
  return std::any_of(swords.begin(), swords.end(), [cardId](const SwordPtr& sword) {
    const CardDataPtr kind = sword->cardKind();
    return kind && kind->id == cardId;
  });
}

// Saving ------------------------------------------------------------------------------------

void TProfile::writeTo(TRCMFile& f) const {
  // Entries written here must line up with the keys readStandards and readRest look up.
  f.setString("profile::name", name);
  setInt(f, "Profile::stageID", stageID);
  setInt(f, "Profile::levelId", levelID);
  setInt(f, "Profile::freeStageID", freeStageNumber);
  setInt(f, "Profile::freeLevelID", freeLevelNumber);
  setInt(f, "Profile::time", time);
  setInt(f, "Profile::cardsLightUp", cardsLightUp);
  f.setString("profile::where", where);
  setInt(f, "Profile::undos", undos);
  f.setString("profile::tryb", tryb);
  setInt(f, "profile::foundMagicCards", foundMagicCardsN);
  // The flag is set when there is a table to resume, or when the profile already carried the flag.
  setInt(f, "Profile::questLevel", resumableLevel() || isQuestLevel != 0 ? 1 : 0);
  // An empty name is not written, so loading falls back to the old fixed file name.
  if (!levelFile_.empty()) f.setString("Profile::questLevelFile", levelFile_);

  setInt(f, "profile::stats::longestDrive", longestDrive);
  f.setFloat("profile::stats::multiplier", multiplier);
  setInt(f, "profile::stats::score", score);
  f.setFloat("profile::stats::ALL_SCORES", ALL_SCORES);
  f.setFloat("profile::stats::ALL_LONGEST_DRIVE", ALL_LONGEST_DRIVE);
  f.setFloat("profile::stats::ALL_HIGHEST_MULTIPLIER", ALL_HIGHEST_MULTIPLIER);

  // Each list is a count followed by entries numbered from 1, which is the layout readRest
  // expects.
  setInt(f, "profile::stages::i", static_cast<int>(stages.size()));
  int n = 0;
  for (const StageDataPtr& s : stages) {
    const std::string key = "profile::stages::stage" + std::to_string(++n);
    setInt(f, key + "::id", s->id);
    setInt(f, key + "::passed", s->passed);
    setInt(f, key + "::longestDrive", s->longestDrive);
    f.setFloat(key + "::highestMultiplier", s->highestMultiplier);
    setInt(f, key + "::scores", s->scores);
    setInt(f, key + "::levels::i", static_cast<int>(s->levels.size()));
    int m = 0;
    for (const LevelDataPtr& l : s->levels) {
      const std::string levelKey = "Profile::stages::stage" + std::to_string(n) + "::levels::level" + std::to_string(++m);
      // The six fields of a level share one key under indices 0 to 5; reading uses the same
      // indices.
      setInt(f, levelKey, l->id, 0);
      setInt(f, levelKey, l->passed, 1);
      setInt(f, levelKey, l->cardsLeft, 2);
      f.setFloat(levelKey, l->multiplier, 3);
      setInt(f, levelKey, l->longestDrive, 4);
      setInt(f, levelKey, l->scores, 5);
    }
  }

  // Writes group::i as the count, then group::entry1, entry2, and so on, each holding the id idOf
  // returns for that item.
  const auto writeIds = [&f](const std::string& group, const std::string& entry, const auto& list, auto idOf) {
    setInt(f, group + "::i", static_cast<int>(list.size()));
    int k = 0;
    for (const auto& item : list) setInt(f, group + "::" + entry + std::to_string(++k), idOf(item));
  };
  // A sword without card data is stored as id 0.
  writeIds("profile::swords", "sword", swords, [](const SwordPtr& s) { return s->sd ? s->sd->id : 0; });
  writeIds("profile::magicCards", "cards", magicCards, [](const CardDataPtr& c) { return c->id; });
  writeIds("profile::awaitingmagicCards", "cards", awaitingMagicCards, [](const CardDataPtr& c) { return c->id; });
  writeIds("profile::items", "item", items, [](const ShopItemPtr& item) { return item->id; });
  setInt(f, "profile::tutorial::i", static_cast<int>(lekcjeTutoriala.size()));
  int t = 0;
  for (const std::string& tip : lekcjeTutoriala) f.setString("profile::tutorial::tut" + std::to_string(++t), tip);
  writeIds("profile::awards", "aw", awards, [](int id) { return id; });
  writeIds("profile::stageCards", "c", stageCards, [](const CardDataPtr& c) { return c->id; });

  // The record figures sit under their own groups, apart from the stage records above.
  writeStats(f, "profile::record::quest", questStats);
  writeStats(f, "profile::record::free", freeStats);
  setInt(f, "profile::record::stages::i", static_cast<int>(stageBests.size()));
  int b = 0;
  for (const TStageBest& best : stageBests) {
    const std::string key = "profile::record::stages::stage" + std::to_string(++b);
    setInt(f, key + "::id", best.id);
    setInt(f, key + "::bestScore", best.bestScore);
    setInt(f, key + "::mastered", best.mastered);
  }
}

// The profile must hold a level, and at least one of its cards, deck or spot must still hold
// something.
bool TProfile::resumableLevel() const {
  // A finished level's table is cleared; there is nothing left of it to resume.
  return questLevel && !(questLevel->cards.empty() && questLevel->deck.empty() && questLevel->spot.empty());
}

bool TProfile::save() const {
  // A profile loaded light is never written, so its partial contents cannot overwrite the full
  // file.
  if (!fullyLoaded) return false;
  if (name.empty()) return false;  // the stand-in profile of a game without players
  // With a step pending, a copy takes the step without touching global card flags (marks is false)
  // and is written instead. A reload therefore starts after the step, while this object keeps the
  // step pending.
  if (pendingStep.empty()) return write();
  TProfile next(*this);
  next.applyStep(false);
  const bool saved = next.write();
  // levelFile_ is assigned from a const method here. It takes the name the copy wrote, so the next
  // write knows which file the profile on disk names.
  levelFile_ = next.levelFile_;
  return saved;
}

bool TProfile::write() const {
  const std::string dir = folder();
  const auto failed = [&dir](int error) {
    tellSaveFailed(error, dir);
    return false;
  };
  // Anything other than an existing folder (type 2) makes the code create one. A failure reports
  // errno, or EIO when errno is 0.
  if (fileType(dir) != 2) {
    if (!createFolder(dir)) {
      const int error = errno != 0 ? errno : EIO;
      std::fprintf(stderr, "Cannot make the profile folder %s\n", dir.c_str());
      return failed(error);
    }
    grantAccess(dir);
  }
  // The level first, under a name no earlier save used; the profile file names it.
  const std::vector<std::string> before = levelFilesIn(dir);
  const std::string previous = levelFile_;
  if (resumableLevel()) {
    // The same text under the same name: rewriting the file the profile on disk names
    // leaves it what it was.
    const std::string text = questLevel->_text();
    // An unchanged level hashes to the name it already has, so the file is overwritten with the
    // same bytes and stays in the before list.
    levelFile_ = levelFileName(text);
    if (!saveText(text, dir + "/" + levelFile_)) {
      // The name is restored on failure, so the object still names the file the profile on disk
      // points to.
      levelFile_ = previous;
      return failed(lastSaveError());
    }
    grantAccess(dir + "/" + levelFile_);
  } else if (isQuestLevel == 0) {
    // With neither a table nor the flag, the profile names no level file, and every earlier level
    // file is removed after a successful save.
    levelFile_.clear();
  }
  TRCMFile file;
  writeTo(file);
  const std::string path = dir + "/profile.dat";
  if (!file.save(path)) {
    const int error = lastSaveError();
    // Only a level file this save created is removed. Example: before holds questlevel-…aa.lvl and
    // the new text hashes to …bb; when profile.dat fails, …bb is deleted and the name goes back to
    // …aa, which is still on disk.
    if (levelFile_ != previous && std::find(before.begin(), before.end(), levelFile_) == before.end())
      deleteFile(dir + "/" + levelFile_);
    levelFile_ = previous;
    return failed(error);
  }
  grantAccess(path);
  // Only now may the level files of earlier saves go.
  for (const std::string& name : before)
    if (name != levelFile_) deleteFile(dir + "/" + name);
  return true;
}

// Loading -----------------------------------------------------------------------------------

void TProfile::readStandards(const TRCMFile& f) {
  // The names read here and the names writeTo writes must stay in step; a key that is not found
  // simply gives an empty or zero value.
  name = f.getString("Profile::name");
  const std::string levelFile = f.getString("Profile::questLevelFile");
  // Only a name of our own pattern: the file is read from the player's folder and nowhere else.
  levelFile_ = isLevelFileName(levelFile) ? levelFile : "questlevel.lvl";
  stageID = readInt(f, "profile::stageID");
  // The stage object is looked up from the catalogue by id; an unknown id leaves it whatever
  // getStageById returns for a miss.
  stage = levelManager().getStageById(stageID);
  levelID = readInt(f, "profile::levelID");
  freeStageNumber = readInt(f, "Profile::freeStageID");
  freeLevelNumber = readInt(f, "Profile::freeLevelID");
  time = readInt(f, "profile::time");
  cardsLightUp = readInt(f, "Profile::cardsLightUp");
  where = f.getString("profile::where");
  undos = readInt(f, "profile::undos");
  tryb = f.getString("profile::tryb");
  foundMagicCardsN = readInt(f, "profile::foundMagicCards");
}

void TProfile::readRest(const TRCMFile& f, const std::string& path) {
  const std::string dir = folderOf(path);
  // The level is read only when the flag is set and the file exists as a regular file (type 1).
  // Otherwise questLevel stays as it was, and the check at the end deals afresh.
  if (readInt(f, "profile::questLevel") != 0) {
    const std::string levelPath = dir + "/" + levelFile_;
    if (fileType(levelPath) == 1) {
      questLevel = loadLevel(levelPath, 0, 0, 0);
    } else {
      std::fprintf(stderr, "The saved quest level %s is missing\n", levelPath.c_str());
    }
  }

  const std::vector<StagePtr>& catalogue = levelManager().stages;
  std::size_t mostLevels = 0;
  // The longest stage in the catalogue bounds the level count of every stored stage.
  for (const StagePtr& s : catalogue)
    if (s) mostLevels = std::max(mostLevels, static_cast<std::size_t>(s->levelCount()));
  stages.clear();
  const int stageCount = listCount(f, "profile::stages::i", path, catalogueBound(catalogue.size()));
  for (int n = 1; n <= stageCount; ++n) {
    const std::string key = "profile::stages::stage" + std::to_string(n);
    auto s = std::make_shared<TStageData>();
    s->id = readInt(f, key + "::id");
    s->passed = readInt(f, key + "::passed");
    s->longestDrive = readInt(f, key + "::longestDrive");
    // The multiplier is stored as a float and is read without truncation.
    s->highestMultiplier = f.getFloat(key + "::highestMultiplier");
    s->scores = readInt(f, key + "::scores");
    const int levelCount = listCount(f, key + "::levels::i", path, catalogueBound(mostLevels));
    for (int m = 1; m <= levelCount; ++m) {
      const std::string levelKey = "Profile::stages::stage" + std::to_string(n) + "::levels::level" + std::to_string(m);
      auto l = std::make_shared<TLevelData>();
      l->id = readInt(f, levelKey, 0);
      l->passed = readInt(f, levelKey, 1);
      l->cardsLeft = readInt(f, levelKey, 2);
      l->multiplier = f.getFloat(levelKey, 3);
      l->longestDrive = readInt(f, levelKey, 4);
      l->scores = readInt(f, levelKey, 5);
      s->levels.push_back(l);
    }
    stages.push_back(s);
  }

  longestDrive = readInt(f, "profile::stats::longestDrive");
  multiplier = f.getFloat("profile::stats::multiplier");
  score = readInt(f, "profile::stats::score");
  ALL_SCORES = f.getFloat("profile::stats::ALL_SCORES");
  ALL_LONGEST_DRIVE = f.getFloat("profile::stats::ALL_LONGEST_DRIVE");
  ALL_HIGHEST_MULTIPLIER = f.getFloat("profile::stats::ALL_HIGHEST_MULTIPLIER");

  // Each list entry n (from 1) of a group, as an id.
  const auto forIds = [&](const std::string& group, const std::string& entry, auto use) {
    // Counts here use the plain bound. Each id is passed to use, which drops ids that no longer
    // resolve to anything.
    const int total = listCount(f, group + "::i", path);
    for (int n = 1; n <= total; ++n) use(readInt(f, group + "::" + entry + std::to_string(n)));
  };
  swords.clear();
  forIds("profile::swords", "sword", [this](int id) {
    if (SwordPtr sword = newSword(id)) swords.push_back(sword);
  });
  // Re-sorted because the swords come back in stored order.
  sortSwords();

  // The counter read from the file is put back after the cards are re-added, so whatever
  // addMagicCard does to it, the saved value wins.
  const int found = foundMagicCardsN;
  magicCards.clear();
  forIds("profile::magicCards", "cards", [this](int id) {
    if (CardDataPtr kind = getCardDataById(id)) addMagicCard(kind);
  });
  foundMagicCardsN = found;
  awaitingMagicCards.clear();
  forIds("profile::awaitingmagicCards", "cards", [this](int id) {
    if (CardDataPtr kind = getCardDataById(id)) addAwaitingMagicCard(kind);
  });
  items.clear();
  forIds("profile::items", "item", [this](int id) {
    if (ShopItemPtr item = getShopItemById(id)) items.push_back(item);
  });
  lekcjeTutoriala.clear();
  const int tips = listCount(f, "profile::tutorial::i", path);
  for (int n = 1; n <= tips; ++n) {
    // Kept by the tutorial's own spelling; a tip the tutorial no longer has is dropped.
    if (const TipPtr tip = tutorial().getTip(f.getString("profile::tutorial::tut" + std::to_string(n))))
      lekcjeTutoriala.push_back(tip->id);
  }
  awards.clear();
  forIds("profile::awards", "aw", [this](int id) {
    // Awards whose id the game no longer knows are dropped.
    if (getAwardById(id)) awards.push_back(id);
  });
  stageCards.clear();
  forIds("profile::stageCards", "c", [this](int id) {
    if (CardDataPtr kind = getCardDataById(id)) stageCards.push_back(kind);
  });
  questStats = readStats(f, "profile::record::quest");
  freeStats = readStats(f, "profile::record::free");
  stageBests.clear();
  // Stage records are bounded by the number of catalogue stages, the same bound as the stage list.
  const int bests = listCount(f, "profile::record::stages::i", path, catalogueBound(catalogue.size()));
  for (int n = 1; n <= bests; ++n) {
    const std::string key = "profile::record::stages::stage" + std::to_string(n);
    TStageBest best;
    best.id = readInt(f, key + "::id");
    best.bestScore = readInt(f, key + "::bestScore");
    // Any nonzero value is normalised to 1.
    best.mastered = readInt(f, key + "::mastered") != 0 ? 1 : 0;
    stageBests.push_back(best);
  }
  // A quest under way whose level file is gone or holds no table (a damaged folder): not
  // a reason to start the quest over, nor a table with nothing on it to resume, which would
  // end at once and pay the level again. The level the player stands at is dealt afresh.
  if (readInt(f, "profile::questLevel") != 0 && !resumableLevel()) {
    std::fprintf(stderr, "The saved quest level of %s holds no table; stage %d level %d is dealt again\n",
                 name.c_str(), stageID, levelID);
    // dealMyLevel also resets the undos and the found-cards counter for the fresh deal.
    dealMyLevel();
  }
}

ProfilePtr TProfile::load(const std::string& path, bool light) {
  // Anything other than a regular file gives nullptr, so callers must check the result.
  if (fileType(path) != 1) return nullptr;
  const TRCMFile file = openSavedRecordFile(path);
  auto profile = std::make_shared<TProfile>();
  // Every save writes the name first: a file without one is cut short or not a profile.
  const bool damaged = file._grupa._listaGrup.empty() || file.getString("Profile::name").empty();
  // An empty file is not set aside. In both cases loading goes on, and the profile comes back
  // filled with defaults.
  if (damaged && fileSize(path) > 0) {
    // The player's bytes are kept aside rather than overwritten by the defaults at the
    // next save, and the player is told where.
    const std::string aside = setAsideDamaged(path);
    std::fprintf(stderr, "The profile %s cannot be read; it is kept as %s\n", path.c_str(), aside.c_str());
    const std::string folderName = stripDir(folderOf(path));
    // When setting the file aside failed (empty result), the original file name is shown instead.
    postNotice(str::replaceAll(str::replaceAll(profileText(17), "#NAME#", nameOfId(folderName)), "#FILE#",
                               stripDir(aside.empty() ? path : aside)));
  }
  profile->readStandards(file);
  if (light) {
    // A light load reads only the standard fields and the resume flag. fullyLoaded is false, so
    // save refuses it.
    profile->isQuestLevel = readInt(file, "profile::questLevel");
    profile->fullyLoaded = false;
    return profile;
  }
  profile->readRest(file, path);
  return profile;
}

// The quest ------------------------------------------------------------------------------

void TProfile::QUEST_startNew(bool keepAwards) {
  resetQuest(keepAwards);
  // Every magic card in the catalogue is marked as not yet found, which is a global effect beyond
  // this profile.
  for (const CardDataPtr& kind : magicCardCatalogue())
    if (kind) kind->notFound = 1;
}

void TProfile::resetQuest(bool keepAwards) {
  levelID = 1;
  stageID = 1;
  longestDrive = 0;
  cardsLightUp = 1;
  score = 0;
  // Dropping the pending step and its dealt level here keeps a later save from applying a step
  // left over from the old quest.
  questLevel = nullptr;
  isQuestLevel = 0;
  pendingStep.clear();
  pendingLevel = nullptr;
  swords.clear();
  if (!keepAwards) awards.clear();
  items.clear();
  awaitingMagicCards.clear();
  magicCards.clear();
  stageCards.clear();
  stages.clear();
  const std::vector<std::string> tips = tutorial().allTipIds();
  // The tutorial list is refilled with every tip id the tutorial currently has.
  lekcjeTutoriala.assign(tips.begin(), tips.end());
}

StageDataPtr TProfile::getStageData(int id) const {
  for (const StageDataPtr& s : stages)
    if (s->id == id) return s;
  return nullptr;
}

int TProfile::getActStageScores() const {
  const StageDataPtr s = getActStage();
  return s ? s->scores : 0;
}

void TProfile::UPDATE_levelAndStage(int total) {
  // Free play records nothing per level or stage.
  if (tryb == "FREE-PLAY") return;
  StageDataPtr s = getStageData(stageID);
  if (!s) {
    s = std::make_shared<TStageData>();
    s->id = stageID;
    stages.push_back(s);
  }
  LevelDataPtr l = s->getLevelData(levelID);
  if (!l) {
    l = std::make_shared<TLevelData>();
    // A new level record is added to the stage; its id is filled in just below.
    s->levels.push_back(l);
  }
  const LevelPtr& played = mainGame().level;
  l->id = levelID;
  l->passed = 1;
  // Without a level in the game, the record falls back to zero cards left, a multiplier of 1 and a
  // drive of 0.
  l->cardsLeft = played ? static_cast<int>(played->cards.size()) : 0;
  l->scores = total;
  l->multiplier = played ? played->driveMN : 1;
  l->longestDrive = played ? played->longestDrive : 0;
  ALL_HIGHEST_MULTIPLIER = std::max(ALL_HIGHEST_MULTIPLIER, l->multiplier);
  ALL_SCORES = std::max(ALL_SCORES, static_cast<float>(total));
  // This uses the profile's own longestDrive, not the one just recorded for the level.
  ALL_LONGEST_DRIVE = std::max(ALL_LONGEST_DRIVE, static_cast<float>(longestDrive));
  s->findTheHighest();
}

void TProfile::countLevelPlayed(int total, int cardsLeft, int drive, int magicCards, int hints) {
  // The lifetime figures are counted in every mode; stage records below are kept only for the
  // quest.
  playStats().addLevel(total, cardsLeft, drive, magicCards, hints);
  if (tryb == "FREE-PLAY") return;
  const TStageBest now = stageBest(stageID);
  // With no score, no mastery and no stage record, there is nothing worth storing.
  if (now.bestScore == 0 && now.mastered == 0 && !getStageData(stageID)) return;
  const auto held = std::find_if(stageBests.begin(), stageBests.end(),
                                 [this](const TStageBest& b) { return b.id == stageID; });
  if (held == stageBests.end()) stageBests.push_back(now);
  else *held = now;
}

TStageBest TProfile::stageBest(int id) const {
  TStageBest best;
  best.id = id;
  for (const TStageBest& held : stageBests)
    if (held.id == id) best = held;
  if (const StageDataPtr record = getStageData(id)) {
    // The best score is the larger of the kept record and the live stage data, and mastery, once
    // recorded, stays set.
    best.bestScore = std::max(best.bestScore, record->scores);
    const StagePtr stage = levelManager().getStageById(id);
    if (stage && record->mastered(*stage)) best.mastered = 1;
  }
  return best;
}

int TProfile::bestStageScore() const {
  int best = 0;
  // Scores are taken over both kept records and live stage data, since a stage can appear in
  // either list or both.
  for (const TStageBest& held : stageBests) best = std::max(best, stageBest(held.id).bestScore);
  for (const StageDataPtr& record : stages) best = std::max(best, stageBest(record->id).bestScore);
  return best;
}

std::string TProfile::getNextLevel() {
  pendingStep = "GET-NEXT-LEVEL";
  pendingLevel = nullptr;
  // marks is true, so reaching the end of the quest also resets the catalogue's found flags.
  const std::string next = applyStep(true);
  if (next != "END-STORY" && questLevel) mainGame().setLevel(questLevel);
  return next;
}

void TProfile::eraseStageData(int id) {
  // Every record with that id is removed.
  stages.remove_if([id](const StageDataPtr& s) { return s->id == id; });
}

void TProfile::loadMyLevel() {
  dealMyLevel();
  if (questLevel) mainGame().setLevel(questLevel);
}

void TProfile::dealMyLevel() {
  stage = levelManager().getStageById(stageID);
  questLevel = stage ? stage->getLevel(levelID) : nullptr;
  if (!questLevel) std::fprintf(stderr, "The quest has no level %d in stage %d\n", levelID, stageID);
  undos = undosPerLevel();
  // The MULTI-START item starts the drive multiplier at 1.5; otherwise the level keeps the
  // multiplier it was dealt with.
  if (questLevel && haveItem("MULTI-START")) questLevel->driveMN = 1.5f;
  foundMagicCardsN = 0;
}

void TProfile::recordLevelEnd(bool stageLost) {
  // Example: on winning level 5 of a five-level stage 2, the next deal is stage 3, level 1. On
  // losing a stage, it is level 1 of the same stage. A stage past the catalogue gives no level,
  // and applyStep deals afresh or ends the quest.
  pendingStep = stageLost ? "LOSE-STAGE" : "GET-NEXT-LEVEL";
  // The level after this one, dealt now so that every save until the step is taken names
  // the same deal.
  int nextStage = stageID, nextLevel = 1;
  if (!stageLost) {
    const StagePtr current = levelManager().getStageById(stageID);
    if (current && levelID + 1 <= current->levelCount()) nextLevel = levelID + 1;
    else ++nextStage;
  }
  const StagePtr next = levelManager().getStageById(nextStage);
  pendingLevel = next ? next->getLevel(nextLevel) : nullptr;
}

std::string TProfile::takePendingStep() {
  // With nothing pending, the empty string tells the caller that no step was taken.
  if (pendingStep.empty()) return "";
  return applyStep(true);
}

std::string TProfile::applyStep(bool marks) {
  // The step is copied and cleared before it is applied, so it cannot run twice even when the
  // lambda below deals a new level.
  const std::string step = pendingStep;
  const LevelPtr dealt = pendingLevel;
  pendingStep.clear();
  pendingLevel = nullptr;
  time = 0;
  const auto takeDealt = [&] {
    stage = levelManager().getStageById(stageID);
    questLevel = dealt;
    // When nothing was dealt ahead, the level is dealt now from stageID and levelID.
    if (!questLevel) dealMyLevel();
    undos = undosPerLevel();
    // Unlike dealMyLevel, the multiplier is set to 1.0 explicitly when the item is missing, since
    // a level dealt ahead may carry another value.
    if (questLevel) questLevel->driveMN = haveItem("MULTI-START") ? 1.5f : 1.0f;
    foundMagicCardsN = 0;
  };
  if (step == "LOSE-STAGE") {
    // Losing a stage rolls the magic cards back to the set held when the stage was entered and
    // drops that stage's record.
    magicCards = stageCards;
    awaitingMagicCards.clear();
    eraseStageData(stageID);
    levelID = 1;
    takeDealt();
    where = "MAPA";
    return "MAPA";
  }
  ++levelID;
  const StagePtr current = levelManager().getStageById(stageID);
  // More levels remain in this stage: the player stays on the table.
  if (current && levelID <= current->levelCount()) {
    takeDealt();
    where = "MAIN-GAME";
    return "MAIN-GAME";
  }
  levelID = 1;
  ++stageID;
  // Past the last catalogue stage, the quest ends. Only when marks is true does the reset also
  // touch the catalogue's found flags; the copy made by save passes false.
  if (stageID > static_cast<int>(levelManager().stages.size())) {
    // The quest is over; what the player earned in awards stays for the next one.
    if (marks) QUEST_startNew(true);
    else resetQuest(true);
    where.clear();
    return "END-STORY";
  }
  takeDealt();
  // The magic cards held on entering the stage are kept, so that LOSE-STAGE can restore them.
  stageCards = magicCards;
  where = "MAPA";
  return "MAPA";
}

ShopItemPtr TProfile::getMyItem2(int id) const {
  // The first item with the id is returned, or nullptr when none matches.
  for (const ShopItemPtr& item : items)
    if (item->id == id) return item;
  return nullptr;
}

ShopItemPtr TProfile::getMyItem(const std::string& pwrID) const {
  // The match is on pwrID rather than on the numeric id; the first such item is returned.
  for (const ShopItemPtr& item : items)
    if (item->pwrID == pwrID) return item;
  return nullptr;
}
