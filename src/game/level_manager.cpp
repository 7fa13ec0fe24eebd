// The stage catalogue: reading "data/stages.dat", dealing a stage's levels, the runes on
// the quest map and the free-play pick.
#include "game/level_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "data/record_file.h"
#include "data/texts.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "progress/profile.h"

namespace {

// Caps for counts read from stages.dat, so a broken count cannot make the loop run without end.
constexpr int kMaxStages = 1000;
constexpr int kMaxStageEntries = 1000;
// Story lines a stage may name; a broken range cannot flood the map.
constexpr int kMaxStoryLines = 100;
// Free play deals from stage 1 when the profile has not reached the picked stage.
constexpr int kFreePlayFirstLevels = 10;

// For example numbered("stages::stage", 3) gives "stages::stage3".
std::string numbered(const std::string& stem, int i) { return stem + std::to_string(i); }

ImagePtr loadRune(const std::string& path) {
  ImagePtr image = loadImage(path);
  // A rune that fails to load stays null; draw returns early without it, and the grey rune is
  // checked before use.
  if (image) midHandleImage(image);
  return image;
}

LevelPtr dealLevel(const std::vector<std::string>& urls, int k, int magic, int swords) {
  // k counts from 1: k = 1 deals urls[0]; k = 0 or k past the list gives null.
  if (k < 1 || k > static_cast<int>(urls.size())) return nullptr;
  // Every level is dealt shuffled; only magic cards and swords differ between quest and free play.
  return loadLevel(urls[static_cast<size_t>(k - 1)], 1, magic, swords);
}

int reachedStage() { return currentProfile().stageID; }

}  // namespace

TLevelManager& levelManager() {
  // Never deleted, so the catalogue stays reachable while other statics are destroyed at exit.
  static TLevelManager* const manager = new TLevelManager;  // lives as long as the process
  return *manager;
}

// Stages ---------------------------------------------------------------------------------------

LevelPtr TStage::getLevel(int k) const { return dealLevel(levelsUrls, k, 1, 1); }

// Free play deals the same file with no magic cards and no swords.
LevelPtr TStage::getLevelForFreePlay(int k) const { return dealLevel(levelsUrls, k, 0, 0); }

void TStage::draw() const {
  if (!rune || !hasRuneDim) return;
  // The current blend, alpha and scale are saved here and restored at the end, so drawing a rune
  // leaves the drawing state as it was.
  const int blend = getBlend();
  const float alpha = getAlpha();
  float sx = 1, sy = 1;
  getScale(sx, sy);
  // A stage counts as reached when the profile's stageID is at least this stage's id.
  if (reachedStage() >= id) {
    setAlpha(0.8f);
    setBlend(BLEND_ALPHA);
    drawImage(rune, runeDim.x, runeDim.y);
    setBlend(BLEND_LIGHT);
    // The glow's strength follows a, which update swings between 0 and 1, so it pulses up to 0.2.
    setAlpha(0.2f * a);
    drawImage(rune, runeDim.x, runeDim.y);
  } else {
    // An unreached rune is drawn slightly enlarged and faint, then the grey rune over it when
    // there is one.
    setScale(1.1f, 1.1f);
    setBlend(BLEND_ALPHA);
    setAlpha(0.2f);
    drawImage(rune, runeDim.x, runeDim.y);
    setScale(1, 1);
    if (runeGrey) drawImage(runeGrey, runeDim.x, runeDim.y);
  }
  setScale(sx, sy);
  setAlpha(alpha);
  setBlend(blend);
}

bool TStage::update() {
  approach(a, da, 0.02f);
  // Once a reaches da the target flips, 1 to 0 or 0 to 1, so the glow keeps swinging.
  if (a == da) da = da > 0.5f ? 0 : 1;
  if (!globals().cheats || !hasRuneDim) return false;
  const TMouse* mouse = gMouse();
  // The hit area is a 50 by 50 square centred on the rune's point.
  return mouse && mouse->inRect(runeDim.x - 25, runeDim.y - 25, 50, 50);
}

// The catalogue ----------------------------------------------------------------------------------

void TLevelManager::setup() {
  _setupStages();
  _setupMagics();
}

void TLevelManager::_setupStages() { setupStagesFrom(globals().contentRoot + "data/stages.dat"); }

void TLevelManager::_setupMagics() { loadMagicTable(); }

void TLevelManager::setupStagesFrom(const std::string& path) {
  stages.clear();
  const TRCMFile file = openRecordFile(path);
  const std::string root = globals().contentRoot;
  const TTxtFile names = loadTextFile(root + "txt/#LANG#/stagesNames.txt");
  const TTxtFile story = loadTextFile(root + "txt/#LANG#/storyTexts.txt");
  const int count = readRecordCount(file, "stages::i", kMaxStages, path);
  for (int i = 1; i <= count; ++i) {
    const std::string key = numbered("stages::stage", i) + "::";
    auto stage = std::make_shared<TStage>();
    stage->id = truncToInt(file.getFloat(key + "id"));
    stage->x = truncToInt(file.getFloat(key + "dim", 0));
    stage->y = truncToInt(file.getFloat(key + "dim", 1));
    stage->title = getText(names, truncToInt(file.getFloat(key + "title")));
    stage->imgUrl = readContentPath(file, key + "image", path);
    // The rune's place is taken only when the key has text; otherwise draw and update leave the
    // rune alone.
    if (!file.getString(key + "rune").empty()) {
      stage->hasRuneDim = true;
      stage->runeDim = {file.getFloat(key + "rune", 0), file.getFloat(key + "rune", 1)};
    }
    // Runes follow the stage's place in the file, not its id.
    const std::string runeStem = root + numbered("gfx/gui/screen-map/runes/run-", i);
    stage->rune = loadRune(runeStem + ".png");
    stage->runeGrey = loadRune(runeStem + "-dark.png");

    // In 64 bits: a range near the int limit must not wrap into a huge or negative one.
    const long long first = truncToInt(file.getFloat(key + "texts", 0));
    const long long last =
        std::min<long long>(truncToInt(file.getFloat(key + "texts", 1)), first + kMaxStoryLines - 1);
    for (long long line = first; line <= last && line > 0; ++line)
      stage->texts.push_back(getText(story, static_cast<int>(line)));
    stage->fontN = truncToInt(file.getFloat(key + "texts", 2));

    const int objectives = readRecordCount(file, key + "objectives::i", kMaxStageEntries, path);
    for (int k = 1; k <= objectives; ++k) {
      const std::string o = key + numbered("objectives::objective", k);
      // Index 0 of an objective is its type, index 1 its value.
      stage->objectives.push_back({truncToInt(file.getFloat(o, 0)), file.getFloat(o, 1)});
    }
    const int levels = readRecordCount(file, key + "levels::i", kMaxStageEntries, path);
    for (int k = 1; k <= levels; ++k) {
      // A refused path keeps its slot, so later levels keep their numbers.
      const std::string level = readContentPath(file, key + numbered("levels::level", k), path);
      // The content root is added only to a path that was accepted; an empty one stays empty.
      stage->levelsUrls.push_back(level.empty() ? std::string() : root + level);
    }
    stages.push_back(std::move(stage));
  }
}

StagePtr TLevelManager::getStageById(int id) const {
  // The first stage with the id wins when ids repeat.
  for (const StagePtr& stage : stages)
    if (stage->id == id) return stage;
  return nullptr;
}

// The :: reaches the free function of the same name in magic.cpp.
const TLevelMagic* TLevelManager::getMagicData(int n) const { return ::getMagicData(n); }

LevelPtr TLevelManager::getRandomLevel() {
  TProfile& profile = currentProfile();
  int highest = 1;
  // highest is the largest stage id among the profile's records, at least 1.
  for (const StageDataPtr& record : profile.stages) highest = std::max(highest, record->id);
  const int s = rndInt(1, highest);
  // A stage is used only when the profile holds a record for the drawn id.
  StagePtr stage = profile.getStageData(s) ? getStageById(s) : nullptr;
  int stageNumber = s;
  int n = 0;
  if (stage && stage->levelCount() > 0) {
    n = rndInt(1, stage->levelCount());
  } else {
    // Stage 1 is asked, but only for a level it has.
    stage = getStageById(1);
    // With no stage of id 1, the first stage in the file stands in.
    if (!stage && !stages.empty()) stage = stages.front();
    if (!stage || stage->levelCount() == 0) return nullptr;
    stageNumber = stage->id;
    // Example: a stage with 25 levels gives n in 1..10; one with 4 levels gives 1..4.
    n = rndInt(1, std::min(kFreePlayFirstLevels, stage->levelCount()));
  }
  // The profile records the pick before the level is dealt.
  profile.freeLevelNumber = n;
  profile.freeStageNumber = stageNumber;
  return stage->getLevelForFreePlay(n);
}

// Progress records -------------------------------------------------------------------------------

LevelDataPtr TStageData::getLevelData(int levelId) const {
  for (const LevelDataPtr& data : levels)
    if (data && data->id == levelId) return data;
  return nullptr;
}

bool TStageData::meets(const TObjective& o) const {
  int scoreSum = 0, perfects = 0, cardsLeft = 0;
  for (const LevelDataPtr& data : levels) {
    if (!data) continue;
    scoreSum += data->scores;
    cardsLeft += data->cardsLeft;
    // A level counts as perfect when it left no table card.
    if (data->cardsLeft == 0) ++perfects;
  }
  switch (o.typ) {
    case TObjective::SCORE: return static_cast<float>(scoreSum) >= o.value;
    case TObjective::PERFECTS: return static_cast<float>(perfects) >= o.value;
    // DRIVE uses the stage record's longestDrive, which findTheHighest raises, not a sum over
    // levels.
    case TObjective::DRIVE: return static_cast<float>(longestDrive) >= o.value;
    // CARDS_LEFT is the only objective met by staying at or below the value.
    case TObjective::CARDS_LEFT: return static_cast<float>(cardsLeft) <= o.value;
    // An unknown type is never met, so a stage carrying one cannot be mastered.
    default: return false;
  }
}

bool TStageData::mastered(const TStage& stage) const {
  // A stage half played has met nothing yet, however few cards it has left so far.
  if (static_cast<int>(levels.size()) < stage.levelCount()) return false;
  // A stage with no objectives counts as mastered once all its levels have records.
  return std::all_of(stage.objectives.begin(), stage.objectives.end(),
                     [this](const TObjective& o) { return meets(o); });
}

void TStageData::findTheHighest() {
  // Only the score sum restarts; highestMultiplier and longestDrive keep their old values as
  // floors.
  scores = 0;
  for (const LevelDataPtr& data : levels) {
    if (!data) continue;
    highestMultiplier = std::max(highestMultiplier, data->multiplier);
    longestDrive = std::max(longestDrive, data->longestDrive);
    scores += data->scores;
  }
}
