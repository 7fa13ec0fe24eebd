/*
 * Loads, draws and animates table backgrounds and keeps their shared catalogue.
 * loadBackgroundCatalogueFrom fills the catalogue with each background's id and description path
 * only; the picture and bushes come later from loadMe, which check runs at most once between
 * releases. release drops them again and clears tried_, so the next check reads the description
 * file anew. Drawing goes picture, glows, bushes, so bushes lie over the picture; the glow hooks
 * do nothing here. Bush loading looks kinds up by id, so the bush kinds must be read before a
 * background is loaded.
 */
#include "effects/background.h"

#include <cstdio>

#include "core/globals.h"
#include "data/record_file.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/numbers.h"

namespace {

// How many numbered items a count may announce: no more than the group holds, so a
// broken count cannot stall loading.
int boundedCount(const TRCMFile& file, const std::string& countKey, const std::string& groupName,
                 bool countGroups) {
  // Example: the count says 12 but the group holds 10 sub-groups, so 10 comes back with a line on
  // stderr. Items are counted whatever their names, sub-groups when countGroups and entries
  // otherwise.
  const int n = truncToInt(file.getFloat(countKey));
  if (n <= 0) return 0;
  const TRCMGroup* group = file._grupa.getGroup(groupName);
  const int available =
      !group ? 0
             : static_cast<int>(countGroups ? group->_listaGrup.size() : group->_listaWpisow.size());
  if (n > available) {
    std::fprintf(stderr, "%s: %s says %d, only %d listed\n", file._path.c_str(), countKey.c_str(),
                 n, available);
    return available;
  }
  return n;
}

}  // namespace

void TBackground::_loadBackGFX(const TRCMFile& file) {
  // readContentPath gives "" for a missing, absolute or climbing value, so the path then stops at
  // the content root.
  const std::string path = globals().contentRoot + readContentPath(file, "background::backGFX", url);
  img = loadImage(path, IMAGE_DEFAULT);
  if (!img) notify("Backgroud file '" + path + "' not found!");
}

void TBackground::_loadGlows(const TRCMFile& /*file*/) {}

void TBackground::_loadBushes(const TRCMFile& file) {
  bushes.clear();
  const TRCMGroup* background = file._grupa.getGroup("background");
  const TRCMGroup* group = background ? background->getGroup("bushes") : nullptr;
  const int listed = group ? static_cast<int>(group->_listaWpisow.size()) : 0;
  // Example: the group holds i plus b1..b3, so listed is 4; i = 5 prints "5 announced, 3 listed"
  // and m becomes 3. Without the group listed is 0 and m becomes -1, so the loop does not run.
  int m = truncToInt(file.getFloat("background::bushes::i"));
  // The count itself is one of the group's entries.
  if (m > listed - 1) {
    if (m > 0)
      std::fprintf(stderr, "%s: %d bushes announced, %d listed\n", url.c_str(), m,
                   listed > 0 ? listed - 1 : 0);
    m = listed - 1;
  }
  for (int i = 1; i <= m; ++i) {
    // Names compare ignoring case, so "backGround" finds the same group as "background" above.
    const std::string key = "backGround::bushes::b" + std::to_string(i);
    BushPtr bush = createBush(truncToInt(file.getFloat(key, 0)), file.getFloat(key, 1),
                              file.getFloat(key, 2), file.getFloat(key, 3), file.getFloat(key, 4));
    // An unknown kind gives null and is skipped; the others keep file order.
    if (bush) bushes.push_back(bush);
  }
}

void TBackground::loadMe() {
  // Set before loading, so a failed picture is not tried again by check until release.
  tried_ = true;
  const TRCMFile file = openRecordFile(url);
  _loadBackGFX(file);
  _loadGlows(file);
  _loadBushes(file);
}

void TBackground::check() {
  if (!img && !tried_) loadMe();
}

void TBackground::_drawBackGFX() {
  setColor(255, 255, 255);
  setAlpha(1);
  setBlend(BLEND_ALPHA);
  setTransform(0, 1, 1);
  if (img) drawImage(img, 0, 0, 0);
}

void TBackground::_drawGlows() {}

void TBackground::_drawBushes() {
  for (const BushPtr& bush : bushes) bush->draw();
}

void TBackground::draw() {
  _drawBackGFX();
  _drawGlows();
  _drawBushes();
}

void TBackground::_updateGlows() {}

void TBackground::_updateBushes() {
  for (const BushPtr& bush : bushes) bush->update();
}

void TBackground::update() {
  _updateGlows();
  _updateBushes();
}

void TBackground::release() {
  img.reset();
  bushes.clear();
  // Clearing this lets the next check read the description file again.
  tried_ = false;
}

std::list<BackgroundPtr>& backgroundCatalogue() {
  static std::list<BackgroundPtr>* const catalogue = new std::list<BackgroundPtr>;  // lives as long as the process
  return *catalogue;
}

void loadBackgroundCatalogue() {
  loadBackgroundCatalogueFrom(globals().contentRoot + "data/backgrounds.dat");
}

void loadBackgroundCatalogueFrom(const std::string& path) {
  const TRCMFile file = openRecordFile(path);
  std::list<BackgroundPtr>& catalogue = backgroundCatalogue();
  catalogue.clear();
  // Counts the sub-groups of "backgrounds"; the key below differs only in case, which lookups
  // ignore.
  const int n = boundedCount(file, "backgrounds::i", "backgrounds", true);
  for (int i = 1; i <= n; ++i) {
    const std::string key = "backGrounds::bg" + std::to_string(i);
    auto background = std::make_shared<TBackground>();
    background->id = truncToInt(file.getFloat(key + "::id"));
    background->url = globals().contentRoot + readContentPath(file, key + "::url", path);
    catalogue.push_back(background);
  }
}

BackgroundPtr getBackground(int id) {
  // Linear in the catalogue; with duplicate ids the earliest in file order wins.
  for (const BackgroundPtr& background : backgroundCatalogue())
    if (background->id == id) return background;
  return nullptr;
}

void releaseBackgroundsExcept(const TBackground* keep) {
  for (const BackgroundPtr& background : backgroundCatalogue())
    if (background.get() != keep) background->release();
}
