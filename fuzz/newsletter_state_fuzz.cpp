// Newsletter.dat, any bytes, as the maker folder holds it (shared with the team's other
// games): the counters read, saved and read again. What was read survives its own save, and
// saving what was read back writes the same bytes again.
#include <cstdint>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/files.h"
#include "fuzz_support.h"
#include "progress/newsletter.h"

namespace {

// The counters as the game reads them; the address is set as services.dat would (nothing
// is ever sent here).
void load(TNewsLetter& n) {
  n.loadState();
  n.sender.endpoint = "http://127.0.0.1/newsletter";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  fuzz::usePlayerFolders();
  globals().newsletter = 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile(TNewsLetter::statePath(), data, size);
  TNewsLetter read;
  load(read);
  read.saveState();
  const std::string saved = fuzz::bytesOf(TNewsLetter::statePath());
  TNewsLetter again;
  load(again);
  fuzz::check(again.subscribed == read.subscribed && again.seconds == read.seconds && again.minutes == read.minutes &&
        again.howManyTimes == read.howManyTimes && again.dontShow == read.dontShow);
  again.saveState();
  fuzz::check(fuzz::bytesOf(TNewsLetter::statePath()) == saved);
  return 0;
}
