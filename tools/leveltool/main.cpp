// leveltool: writes the quest's levels and stage file, and checks that every quest level
// can be cleared and every stage's objectives can be met. Runs from the installation
// folder, on the game's own loader, shuffles, covering and rules. The oracle's verdict on
// each deal is exact; a level whose playing cards could not come from one deck (or two,
// past 52 cards) is refused.
//
//   leveltool write [--seed S] [--out DIR] [--stages-only | --shape NAME | --levels a..b]
//   leveltool check [--deals N] [--levels a..b] [--seed S] [--report FILE]
//     (checking the whole quest writes tools/leveltool/report.txt unless --report says otherwise)
//   leveltool check --file LEVEL.lvl [--deals N]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/globals.h"
#include "data/record_file.h"
#include "designs.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "game/card.h"
#include "game/level.h"
#include "game/level_manager.h"
#include "game/sword.h"
#include "players.h"
#include "progress/awards.h"
#include "progress/profile.h"

namespace fs = std::filesystem;
using namespace leveltool;

namespace {

constexpr int kStages = 12, kLevelsPerStage = 10;
// The exact search ends on its own; this bound only stops a runaway search, and a deal
// that reaches it fails the check.
constexpr long kNodeLimit = 30'000'000;
constexpr float kOracleBar = 0.5f, kStageBar = 0.5f;

struct Objective {
  int typ = 0;
  float value = 0;
};

struct StageRun {
  int score = 0, perfects = 0, drive = 0, cardsLeft = 0;
};

// Judged as the level end screen does at the stage's last level.
bool met(const Objective& o, const StageRun& r) {
  switch (o.typ) {
    case 0: return static_cast<float>(r.score) >= o.value;
    case 1: return static_cast<float>(r.perfects) >= o.value;
    case 2: return static_cast<float>(r.drive) >= o.value;
    case 3: return static_cast<float>(r.cardsLeft) <= o.value;
  }
  return false;
}

bool allMet(const std::vector<Objective>& objectives, const StageRun& r) {
  return std::all_of(objectives.begin(), objectives.end(), [&](const Objective& o) { return met(o, r); });
}

std::string describe(const Objective& o) {
  static const char* names[] = {"score >= ", "perfects >= ", "longest drive >= ", "cards left <= "};
  std::ostringstream s;
  s << (o.typ >= 0 && o.typ <= 3 ? names[o.typ] : "? ") << static_cast<int>(o.value);
  return s.str();
}

bool openTool() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);  // a long check must stop on Ctrl+C
  useFakeClock(true);
  setFakeClock(1'000'000);
  if (!openGraphics(1024, 768, 0, 60, 0)) {
    std::cerr << "leveltool: no graphics context\n";
    return false;
  }
  loadGameContent();
  // Simulated players earn nothing and read nothing: no award pop-up or tutorial tip may
  // wait for a click that never comes.
  awardList().clear();
  globals().noTutorial = 1;
  return true;
}

// Deals one level the way the quest does (shuffled, with swords, without magic cards:
// they change only points) at its place in the quest.
LevelPtr deal(const std::string& path, int stage, int level, int seed) {
  seedRnd(seed);
  setQuestPosition(stage, level);
  return loadLevel(path, 1, 0, 1);
}

// With LEVELTOOL_DEBUG set, every deal the oracle tried goes to stderr: rank per card
// (* sword or hammer, s snow, r rocks, i ice) with the cards lying on it, then the deck.
void dumpDeal(int d, const Table& table, const OracleResult& r) {
  std::fprintf(stderr, "deal %d: outcome %d nodes %ld left %d\n  table:", d, r.outcome, r.nodes, r.fewestLeft);
  for (int i = 0; i < table.n; ++i)
    std::fprintf(stderr, " %d%s%s%s%s/%llx", table.seq[i], table.kind[i] ? "*" : "", table.snow[i] ? "s" : "",
                 table.rocks[i] ? "r" : "", table.ice[i] ? "i" : "",
                 static_cast<unsigned long long>(table.coveredBy[i]));
  std::fprintf(stderr, "\n  deck:");
  for (int k : table.deck) std::fprintf(stderr, " %d", k);
  std::fprintf(stderr, "\n");
}

// The playing cards of a level (table, deck and spot) come from one 52-card deck, or from
// two when the level holds more than 52: no card twice where one deck suffices, never three
// times. The hammer, swords and magic cards are not playing cards and are not counted.
// Returns what breaks the rule, "" when nothing does.
std::string copyProblem(const std::string& path) {
  pomWaterX() = 0;
  const LevelPtr level = loadLevel(path, 0, 0, 0);
  std::map<int, int> copies;
  std::map<int, CardDataPtr> kinds;
  int total = 0;
  auto count = [&](const CardDataPtr& k) {
    if (!k || k->id < 1 || k->id >= kStandardCardLimit) return;
    ++copies[k->id];
    kinds[k->id] = k;
    ++total;
  };
  for (const CardPtr& c : level->cards) count(c->cd);
  for (const CardDataPtr& k : level->deck) count(k);
  for (const CardDataPtr& k : level->spot) count(k);
  const int allowed = total > 52 ? 2 : 1;
  std::ostringstream out;
  for (const auto& entry : copies) {
    if (entry.second <= allowed) continue;
    const CardDataPtr& k = kinds[entry.first];
    out << (out.tellp() > 0 ? "; " : "") << (entry.second >= 3 ? "a third copy of " : "a second copy of ") << k->nazwa
        << " of suit " << k->kolor << " (id " << entry.first << ", " << entry.second << " times in " << total
        << " cards)";
  }
  pomWaterX() = 0;
  return out.str();
}

struct OracleStats {
  int deals = 0, cleared = 0, unknown = 0;
  double leftSum = 0;
  int cards = 0, deck = 0;
  long nodesMax = 0;
  double nodesSum = 0, seconds = 0;
  float share() const { return deals ? static_cast<float>(cleared) / deals : 0; }
  double msPerDeal() const { return deals ? 1000 * seconds / deals : 0; }
};

OracleStats runOracle(const std::string& path, int stage, int level, int deals, int seed, CoverCache& cache,
                      long nodeLimit = kNodeLimit) {
  OracleStats st;
  for (int d = 0; d < deals; ++d) {
    LevelPtr lvl = deal(path, stage, level, seed + d * 7919);
    if (!lvl) continue;
    st.cards = static_cast<int>(lvl->cards.size());
    st.deck = static_cast<int>(lvl->deck.size());
    Table table;
    ++st.deals;
    if (!buildTable(*lvl, path, cache, table)) continue;
    const auto started = std::chrono::steady_clock::now();
    const OracleResult r = solveOracle(table, nodeLimit);
    st.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    st.nodesMax = std::max(st.nodesMax, r.nodes);
    st.nodesSum += static_cast<double>(r.nodes);
    if (std::getenv("LEVELTOOL_DEBUG")) dumpDeal(d, table, r);
    if (r.outcome == OracleResult::UNKNOWN)
      std::cerr << "leveltool: " << path << " deal " << d << ": the search hit its safety bound of " << nodeLimit
                << " positions; the verdict is unknown\n";
    st.cleared += r.outcome == OracleResult::CLEARED;
    st.unknown += r.outcome == OracleResult::UNKNOWN;
    st.leftSum += r.fewestLeft;
  }
  return st;
}

struct SensibleStats {
  int plays = 0, cleared = 0;
  double leftSum = 0;
  void add(const PlayResult& r) {
    ++plays;
    cleared += r.cardsLeft == 0;
    leftSum += r.cardsLeft;
  }
};

// One run through a whole stage by the sensible player, holding on to the swords found.
StageRun runStage(const std::vector<std::string>& paths, int stage, int seed,
                  std::vector<SensibleStats>& perLevel) {
  currentProfile().swords.clear();
  StageRun run;
  for (std::size_t k = 0; k < paths.size(); ++k) {
    LevelPtr lvl = deal(paths[k], stage, static_cast<int>(k) + 1, seed + static_cast<int>(k) * 104729);
    const PlayResult r = playSensible(lvl);
    perLevel[k].add(r);
    run.score += r.total;
    run.perfects += r.cardsLeft == 0;
    run.drive = std::max(run.drive, r.longestDrive);
    run.cardsLeft += r.cardsLeft;
  }
  return run;
}

// Stage file reading: the levels and objectives of each stage.
struct StageInfo {
  std::vector<std::string> levels;
  std::vector<Objective> objectives;
};

// The stages as the game's catalogue reads them from "data/stages.dat".
std::vector<StageInfo> readStages() {
  levelManager().setup();
  std::vector<StageInfo> out;
  for (const StagePtr& stage : levelManager().stages) {
    StageInfo s;
    s.levels = stage->levelsUrls;
    for (const TObjective& o : stage->objectives) s.objectives.push_back({o.typ, o.value});
    out.push_back(std::move(s));
  }
  return out;
}

// Writing -------------------------------------------------------------------------------

// Faces for count playing cards: from one shuffled 52-card deck, and from a second only
// for the cards beyond the first 52, so no card is dealt three times.
std::vector<int> dealFaces(int count, std::mt19937& rng) {
  std::vector<int> first(52), second(52);
  std::iota(first.begin(), first.end(), 1);
  std::iota(second.begin(), second.end(), 1);
  std::shuffle(first.begin(), first.end(), rng);
  std::shuffle(second.begin(), second.end(), rng);
  std::vector<int> out(first.begin(), first.begin() + std::clamp(count, 0, 52));
  out.insert(out.end(), second.begin(), second.begin() + std::clamp(count - 52, 0, 52));
  std::shuffle(out.begin(), out.end(), rng);
  return out;
}

int playingSlots(const LevelDesign& d) {
  return static_cast<int>(std::count_if(d.slots.begin(), d.slots.end(), [](const Slot& s) { return !s.hammer && !s.sword; }));
}

void writeLevel(const LevelDesign& d, const std::string& path, std::mt19937 rng) {
  auto level = std::make_shared<TLevel>();
  level->numerRewersu = d.back;
  level->backGroundId = d.background;
  level->soundID = d.sound;
  level->driveMN = 1;
  level->deckX = kLoadedDeckX;
  level->deckY = kLoadedDeckY;
  bool rocks = false, hammer = false;
  std::uniform_int_distribution<int> rank(2, 14);
  const std::vector<int> faces = dealFaces(playingSlots(d) + d.deckSize, rng);
  std::size_t next = 0;
  for (const Slot& s : d.slots) {
    auto card = std::make_shared<TCard>();
    int id = 0;
    if (s.hammer)
      id = kHammerCardId;
    else if (s.sword)
      id = kSwordIdOffset + rank(rng);
    else
      id = faces[next++];
    card->cd = getCardDataById(id);
    card->x = s.x;
    card->y = s.y;
    card->forceSide = s.forced;
    card->utrudnienie1 = s.rocks;
    card->utrudnienie2 = s.ice;
    card->myLevel = level.get();
    rocks |= s.rocks;
    hammer |= s.hammer;
    level->cards.push_back(card);
  }
  // Rocks without a hammer would never open.
  level->utrudnienie1Odblokowane = rocks && !hammer ? 1 : 0;
  while (next < faces.size()) level->deck.push_back(getCardDataById(faces[next++]));
  for (int k = 0; k < d.deckSwords; ++k) {
    auto at = level->deck.begin();
    std::advance(at, std::uniform_int_distribution<int>(0, static_cast<int>(level->deck.size()))(rng));
    level->deck.insert(at, getCardDataById(kSwordIdOffset + rank(rng)));
  }
  pomWaterX() = 0;  // the snow line is worked out at every deal
  fs::create_directories(fs::path(path).parent_path());
  if (!saveLevel(*level, path)) std::cerr << "leveltool: cannot write " << path << "\n";
}

bool insideTable(const LevelDesign& d) {
  return std::all_of(d.slots.begin(), d.slots.end(), [](const Slot& s) {
    return s.x >= 60 && s.x <= 970 && s.y >= 150 && s.y <= 560;
  });
}

int percentile(std::vector<int> v, float p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const int i = std::clamp(static_cast<int>(p * static_cast<float>(v.size() - 1)), 0, static_cast<int>(v.size()) - 1);
  return v[i];
}

// Objectives a sensible player reaches in most runs of the stage: a stage score for all,
// then a second and later a third goal that changes from stage to stage.
std::vector<Objective> chooseObjectives(int stage, const std::vector<StageRun>& runs) {
  std::vector<int> score, drive, perfects, left;
  for (const StageRun& r : runs) {
    score.push_back(r.score);
    drive.push_back(r.drive);
    perfects.push_back(r.perfects);
    left.push_back(r.cardsLeft);
  }
  const float low = stage >= 7 ? 0.12f : 0.2f;
  std::vector<Objective> obj;
  obj.push_back({0, static_cast<float>(percentile(score, low) / 50 * 50)});
  if (stage >= 2) {
    const int which = stage % 3;
    const int p = percentile(perfects, low);
    if (which == 0 || (which == 2 && p < 1))
      obj.push_back({2, static_cast<float>(std::max(3, percentile(drive, low)))});
    else if (which == 1)
      obj.push_back({3, static_cast<float>((percentile(left, 1 - low) + 4) / 5 * 5)});
    else
      obj.push_back({1, static_cast<float>(std::min(p, 10))});
  }
  if (stage >= 7) {
    if (stage % 3 != 0)
      obj.push_back({2, static_cast<float>(std::max(3, percentile(drive, low)))});
    else
      obj.push_back({3, static_cast<float>((percentile(left, 1 - low) + 4) / 5 * 5)});
  }
  // Loosen the score goal until most runs meet everything together.
  for (int tries = 0; tries < 20; ++tries) {
    int ok = 0;
    for (const StageRun& r : runs) ok += allMet(obj, r);
    if (ok >= static_cast<int>(runs.size()) * 65 / 100) break;
    obj[0].value = std::floor(obj[0].value * 0.9f / 50) * 50;
    for (Objective& o : obj) {
      if (o.typ == 2 && o.value > 3) o.value -= 1;
      if (o.typ == 3) o.value += 5;
      if (o.typ == 1 && o.value > 1) o.value -= 1;
    }
  }
  return obj;
}

struct RunePlace {
  int x, y;
};
// Along a path over the map, clear of the stage picture frame and the text bands.
constexpr RunePlace kRunes[kStages] = {{110, 455}, {205, 520}, {305, 465}, {400, 530}, {480, 440}, {525, 330},
                                       {600, 225}, {705, 175}, {805, 250}, {885, 350}, {820, 460}, {935, 525}};

bool writeStagesFile(const std::string& path, const std::vector<std::vector<Objective>>& objectives) {
  TRCMFile f;
  f.setFloat("stages::i", kStages);
  for (int i = 1; i <= kStages; ++i) {
    const std::string g = "stages::stage" + std::to_string(i);
    f.setFloat(g + "::id", static_cast<float>(i));
    f.setFloat(g + "::dim", static_cast<float>(kRunes[i - 1].x), 0);
    f.setFloat(g + "::dim", static_cast<float>(kRunes[i - 1].y), 1);
    f.setFloat(g + "::title", static_cast<float>(i));
    f.setString(g + "::image", "gfx/gui/screen-map/stage-" + std::to_string(i) + ".png");
    f.setFloat(g + "::rune", static_cast<float>(kRunes[i - 1].x), 0);
    f.setFloat(g + "::rune", static_cast<float>(kRunes[i - 1].y), 1);
    f.setFloat(g + "::texts", static_cast<float>(2 * i - 1), 0);
    f.setFloat(g + "::texts", static_cast<float>(2 * i), 1);
    f.setFloat(g + "::texts", 2, 2);
    const std::vector<Objective>& obj = objectives[i - 1];
    f.setFloat(g + "::objectives::i", static_cast<float>(obj.size()));
    for (std::size_t k = 0; k < obj.size(); ++k) {
      const std::string key = g + "::objectives::objective" + std::to_string(k + 1);
      f.setFloat(key, static_cast<float>(obj[k].typ), 0);
      f.setFloat(key, obj[k].value, 1);
    }
    f.setFloat(g + "::levels::i", kLevelsPerStage);
    for (int k = 1; k <= kLevelsPerStage; ++k)
      f.setString(g + "::levels::level" + std::to_string(k), levelFileName(i, k));
  }
  return f.save(path);
}

bool writeMagics(const std::string& path) {
  TRCMFile f;
  f.setFloat("magics::i", kStages * kLevelsPerStage);
  for (int n = 1; n <= kStages * kLevelsPerStage; ++n)
    f.setFloat("magics::level" + std::to_string(n), static_cast<float>(magicCardsForLevel(n)));
  return f.save(path);
}

int writeMode(std::uint32_t seed, const std::string& out, bool stagesOnly, const std::string& shape, int first,
              int last) {
  const std::vector<LevelDesign> designs = designQuest(seed);
  CoverCache cache;
  std::vector<std::vector<std::string>> stagePaths(kStages);
  for (const LevelDesign& base : designs) {
    LevelDesign d = base;
    if (!insideTable(d)) {
      std::cerr << "leveltool: " << levelFileName(d.stage, d.level) << " lies outside the table area\n";
      return 2;
    }
    const std::string path = out + "/" + levelFileName(d.stage, d.level);
    stagePaths[d.stage - 1].push_back(path);
    // The other levels stand (each level has its own seed, so they would come out the same);
    // the objectives are always worked out again.
    const int n = (d.stage - 1) * kLevelsPerStage + d.level;
    if (stagesOnly || (!shape.empty() && d.shape.rfind(shape, 0) != 0) || n < first || n > last) continue;
    // The deck grows from its start within its bounds until the level clears often enough;
    // when even the longest deck falls short, the faces are dealt again.
    const int deckMax = std::min(d.deckMax, 104 - playingSlots(d));
    const int step = std::max(1, static_cast<int>(d.slots.size()) / 12);
    const int deals = 30;
    const int dealSeed = static_cast<int>(seed) + d.stage * 97 + d.level;
    OracleStats st, best;
    LevelDesign bestDesign = d;
    int bestFaces = 0;
    bool reached = false;
    for (int easing = 0; easing < 3 && !reached; ++easing) {
      if (easing > 0) {
        // Still short of the bar with its longest deck: the layout's rightmost ice card
        // goes, and the snow right of it with it.
        if (best.share() > kOracleBar + 0.25f) break;
        int rightmost = -1;
        for (std::size_t i = 0; i < d.slots.size(); ++i)
          if (d.slots[i].ice && (rightmost < 0 || d.slots[i].x > d.slots[static_cast<std::size_t>(rightmost)].x))
            rightmost = static_cast<int>(i);
        if (rightmost < 0) break;
        d.slots[static_cast<std::size_t>(rightmost)].ice = false;
      }
      for (int faces = 0; faces < 6 && !reached; ++faces) {
        const std::mt19937 rng(seed * 31u + static_cast<unsigned>(d.stage * 1000 + d.level + faces * 7777));
        for (d.deckSize = std::min(base.deckSize, deckMax);; d.deckSize = std::min(deckMax, d.deckSize + step)) {
          writeLevel(d, path, rng);
          cache.erase(path);
          st = runOracle(path, d.stage, d.level, deals, dealSeed, cache);
          reached = st.unknown == 0 && st.share() >= d.targetClear;
          if (st.unknown == 0 && (best.deals == 0 || st.share() > best.share())) {
            best = st;
            bestDesign = d;
            bestFaces = faces;
          }
          if (reached || d.deckSize >= deckMax) break;
        }
      }
    }
    if (!reached) {
      d = bestDesign;
      writeLevel(d, path, std::mt19937(seed * 31u + static_cast<unsigned>(d.stage * 1000 + d.level + bestFaces * 7777)));
      cache.erase(path);
      st = best;
    }
    std::printf("%s  %-36s cards %2d deck %2d (%.2fx)  oracle %3.0f%% (target %2.0f%%)%s\n",
                levelFileName(d.stage, d.level).c_str(), d.shape.c_str(), st.cards, st.deck,
                static_cast<double>(d.deckSize) / static_cast<double>(d.slots.size()), 100 * st.share(),
                100 * d.targetClear, st.share() > kOracleBar ? "" : "  BELOW THE BAR");
    std::fflush(stdout);
  }
  std::vector<std::vector<Objective>> objectives;
  for (int s = 1; s <= kStages; ++s) {
    std::vector<SensibleStats> perLevel(kLevelsPerStage);
    std::vector<StageRun> runs;
    for (int r = 0; r < 30; ++r) runs.push_back(runStage(stagePaths[s - 1], s, static_cast<int>(seed) + 5000 * s + r * 131, perLevel));
    objectives.push_back(chooseObjectives(s, runs));
    std::printf("stage %2d objectives:", s);
    for (const Objective& o : objectives.back()) std::printf("  %s", describe(o).c_str());
    std::printf("\n");
    std::fflush(stdout);
  }
  if (!writeStagesFile(out + "/data/stages.dat", objectives) || !writeMagics(out + "/data/magics.dat")) return 2;
  return 0;
}

// Checking ------------------------------------------------------------------------------

struct CheckOptions {
  int deals = 30;  // a full report stays under about ten minutes on one core
  int first = 1, last = kStages * kLevelsPerStage;
  int seed = 20261210;
  std::string file;    // one level file instead of the quest
  std::string report;  // also written here
};

int checkMode(const CheckOptions& opt) {
  const auto started = std::chrono::steady_clock::now();
  std::ostringstream out;
  CoverCache cache;
  int failures = 0;
  int totalDeals = 0, totalUnknown = 0;
  double totalSeconds = 0, totalNodes = 0;
  long maxNodes = 0;
  out << "Level check: " << opt.deals << " deals per level; the oracle's search is exact (every deal CLEARED or STUCK;"
      << " a deal reaching the safety bound of " << kNodeLimit << " positions fails its level); bars: oracle clears > "
      << static_cast<int>(kOracleBar * 100) << "% of deals, stage objectives met in >= " << static_cast<int>(kStageBar * 100)
      << "% of stage runs; every level's playing cards come from one deck, or two without a third copy\n\n";

  if (!opt.file.empty() && !copyProblem(opt.file).empty()) {
    out << opt.file << "  REFUSED: " << copyProblem(opt.file) << "\n";
    ++failures;
  } else if (!opt.file.empty()) {
    // Dealt as the quest's first level: no sword replaces a card of a tiny table.
    const OracleStats st = runOracle(opt.file, 1, 1, opt.deals, opt.seed, cache);
    SensibleStats sp;
    for (int d = 0; d < opt.deals; ++d) {
      currentProfile().swords.clear();
      sp.add(playSensible(deal(opt.file, 1, 1, opt.seed + d)));
    }
    const bool ok = st.deals > 0 && st.cards > 0 && st.share() > kOracleBar && st.unknown == 0;
    failures += !ok;
    char line[512];
    std::snprintf(line, sizeof line,
                  "%s  cards %d deck %d  oracle clears %.0f%% (stuck %d, unknown %d, avg left %.1f; %.1f ms and at most "
                  "%ld positions a deal)  sensible clears %.0f%% (avg left %.1f)  %s%s\n",
                  opt.file.c_str(), st.cards, st.deck, 100 * st.share(), st.deals - st.cleared - st.unknown, st.unknown,
                  st.deals ? st.leftSum / st.deals : 0.0, st.msPerDeal(), st.nodesMax,
                  sp.plays ? 100.0 * sp.cleared / sp.plays : 0.0, sp.plays ? sp.leftSum / sp.plays : 0.0,
                  ok ? "PASS" : "FAIL", st.unknown ? "  SEARCH BOUND HIT" : "");
    out << line;
  } else {
    const std::vector<StageInfo> stages = readStages();
    if (stages.empty()) {
      std::cerr << "leveltool: no stages in data/stages.dat (run from the installation folder)\n";
      return 2;
    }
    for (std::size_t si = 0; si < stages.size(); ++si) {
      const int stage = static_cast<int>(si) + 1;
      const StageInfo& info = stages[si];
      const int firstN = (stage - 1) * kLevelsPerStage + 1;
      const int lastN = firstN + static_cast<int>(info.levels.size()) - 1;
      if (lastN < opt.first || firstN > opt.last) continue;
      const bool wholeStage = firstN >= opt.first && lastN <= opt.last;
      out << "Stage " << stage << "\n";
      std::vector<SensibleStats> perLevel(info.levels.size());
      std::vector<StageRun> runs;
      if (wholeStage)
        for (int r = 0; r < opt.deals; ++r)
          runs.push_back(runStage(info.levels, stage, opt.seed + 777 * stage + r * 131, perLevel));
      for (std::size_t k = 0; k < info.levels.size(); ++k) {
        const int n = firstN + static_cast<int>(k);
        if (n < opt.first || n > opt.last) continue;
        const std::string& path = info.levels[k];
        const std::string problem = copyProblem(path);
        if (!problem.empty()) {
          out << "  " << path << "  REFUSED: " << problem << " | FAIL\n";
          ++failures;
          continue;
        }
        const OracleStats st = runOracle(path, stage, static_cast<int>(k) + 1, opt.deals, opt.seed + n * 13, cache);
        if (!wholeStage)
          for (int d = 0; d < opt.deals; ++d) {
            currentProfile().swords.clear();
            perLevel[k].add(playSensible(deal(path, stage, static_cast<int>(k) + 1, opt.seed + n * 17 + d)));
          }
        const SensibleStats& sp = perLevel[k];
        const bool ok = st.cards > 0 && st.share() > kOracleBar && st.unknown == 0;
        failures += !ok;
        char line[512];
        std::snprintf(line, sizeof line,
                      "  %-38s cards %2d deck %2d | oracle clears %3.0f%% stuck %2d unknown %d avg left %4.1f | "
                      "%6.1f ms/deal, max %8ld positions | sensible clears %3.0f%% avg left %4.1f | %s%s\n",
                      path.c_str(), st.cards, st.deck, 100 * st.share(), st.deals - st.cleared - st.unknown, st.unknown,
                      st.deals ? st.leftSum / st.deals : 0.0, st.msPerDeal(), st.nodesMax,
                      sp.plays ? 100.0 * sp.cleared / sp.plays : 0.0, sp.plays ? sp.leftSum / sp.plays : 0.0,
                      ok ? "PASS" : "FAIL", st.unknown ? "  SEARCH BOUND HIT" : "");
        out << line;
        totalDeals += st.deals;
        totalUnknown += st.unknown;
        totalSeconds += st.seconds;
        totalNodes += st.nodesSum;
        maxNodes = std::max(maxNodes, st.nodesMax);
      }
      if (wholeStage) {
        int ok = 0;
        double score = 0;
        for (const StageRun& r : runs) {
          ok += allMet(info.objectives, r);
          score += r.score;
        }
        const float share = runs.empty() ? 0 : static_cast<float>(ok) / static_cast<float>(runs.size());
        const bool pass = share >= kStageBar;
        failures += !pass;
        out << "  objectives:";
        for (const Objective& o : info.objectives) out << "  " << describe(o);
        char line[256];
        std::snprintf(line, sizeof line, "\n  sensible player meets them all in %.0f%% of %zu stage runs (mean score %.0f) | %s\n",
                      100 * share, runs.size(), runs.empty() ? 0.0 : score / runs.size(), pass ? "PASS" : "FAIL");
        out << line;
      }
      out << "\n";
      std::cout << out.str();
      std::cout.flush();
      out.str("");
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char tail[400];
  if (totalDeals > 0)
    std::snprintf(tail, sizeof tail,
                  "Oracle: %d deals searched exactly, %d unknown; %.1f ms and %.0f positions a deal on average, at "
                  "most %ld positions\n",
                  totalDeals, totalUnknown, 1000 * totalSeconds / totalDeals, totalNodes / totalDeals, maxNodes);
  else
    tail[0] = 0;
  out << tail;
  std::snprintf(tail, sizeof tail, "Checked in %.0f s. RESULT: %s (%d failing)\n", seconds,
                failures ? "FAIL" : "PASS", failures);
  out << tail;
  std::cout << out.str();
  return failures ? 1 : 0;
}

int usage() {
  std::cerr << "usage: leveltool write [--seed S] [--out DIR] [--stages-only | --shape NAME | --levels a..b]\n"
               "       leveltool check [--deals N] [--levels a..b] [--seed S] [--report FILE] [--file LEVEL]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string mode = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  auto value = [&](std::size_t& i) -> std::string { return i + 1 < args.size() ? args[++i] : ""; };
  if (mode == "write") {
    std::uint32_t seed = 1210;
    std::string out = TARNWICK_SOURCE_DIR "/content";
    bool stagesOnly = false;
    std::string shape;
    int first = 1, last = kStages * kLevelsPerStage;
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (args[i] == "--seed") seed = static_cast<std::uint32_t>(std::stoul(value(i)));
      else if (args[i] == "--out") out = value(i);
      else if (args[i] == "--stages-only") stagesOnly = true;
      else if (args[i] == "--shape") shape = value(i);
      else if (args[i] == "--levels") {
        const std::string range = value(i);
        const std::size_t dots = range.find("..");
        if (dots == std::string::npos) return usage();
        first = std::atoi(range.substr(0, dots).c_str());
        last = std::atoi(range.substr(dots + 2).c_str());
      }
      else return usage();
    }
    if (!openTool()) return 2;
    return writeMode(seed, out, stagesOnly, shape, first, last);
  }
  if (mode == "check") {
    CheckOptions opt;
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (args[i] == "--deals") opt.deals = std::max(1, std::atoi(value(i).c_str()));
      else if (args[i] == "--seed") opt.seed = std::atoi(value(i).c_str());
      else if (args[i] == "--file") opt.file = value(i);
      else if (args[i] == "--report") opt.report = value(i);
      else if (args[i] == "--levels") {
        const std::string range = value(i);
        const std::size_t dots = range.find("..");
        if (dots == std::string::npos) return usage();
        opt.first = std::atoi(range.substr(0, dots).c_str());
        opt.last = std::atoi(range.substr(dots + 2).c_str());
      } else {
        return usage();
      }
    }
    // A check of the whole quest is the shipped report.
    if (opt.report.empty() && opt.file.empty() && opt.first <= 1 && opt.last >= kStages * kLevelsPerStage)
      opt.report = TARNWICK_SOURCE_DIR "/tools/leveltool/report.txt";
    if (!opt.report.empty()) std::cerr << "leveltool: writing the report to " << opt.report << "\n";
    if (!openTool()) return 2;
    std::streambuf* old = nullptr;
    std::ofstream report;
    if (!opt.report.empty()) {
      report.open(opt.report);
      old = std::cout.rdbuf();
    }
    // With a report file, everything printed goes to both.
    if (old) {
      struct Tee : std::streambuf {
        std::streambuf *a, *b;
        int overflow(int c) override {
          if (c == EOF) return !EOF;
          a->sputc(static_cast<char>(c));
          b->sputc(static_cast<char>(c));
          return c;
        }
        int sync() override { return a->pubsync() | b->pubsync(); }
      };
      static Tee tee;
      tee.a = old;
      tee.b = report.rdbuf();
      std::cout.rdbuf(&tee);
      const int rc = checkMode(opt);
      std::cout.flush();
      std::cout.rdbuf(old);
      return rc;
    }
    return checkMode(opt);
  }
  return usage();
}
