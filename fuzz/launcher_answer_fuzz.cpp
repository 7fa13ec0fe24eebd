// The launcher service's answer, any bytes, with the local package version taken from the
// input's first bytes: the decision the update takes on it. A download is only ever of a web
// address, for a version newer than the local one, named by the check word; the decision
// holds whatever comes before the last line, is the same when the answer is written anew
// from what was decided, and moves the right way with the local version.
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/files.h"
#include "engine/http.h"
#include "engine/text.h"
#include "extras/launcher_update.h"
#include "fuzz_support.h"

namespace {

using Action = TLauncherDecision::Action;

bool same(const TLauncherDecision& a, const TLauncherDecision& b) {
  return a.action == b.action && a.url == b.url && (a.action != Action::Download || a.version == b.version);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const bool reached = (data[0] & 1) != 0;
  std::int32_t local = 0;
  std::memcpy(&local, data + 1, sizeof local);
  const std::string answer(reinterpret_cast<const char*>(data + 5), size - 5);

  const TLauncherDecision d = decideLauncherUpdate(reached, answer, local);
  if (!reached) fuzz::check(d.action == Action::Failed);
  if (d.action != Action::Download) fuzz::check(d.url.empty());
  if (d.action == Action::Download) {
    const std::string line = lastNonEmptyLine(answer);
    fuzz::check(line.rfind(std::string(TLauncherAnswer::kCheckWord) + "|", 0) == 0);
    fuzz::check(d.version > local);
    fuzz::check(isOpenableURL(d.url));
    const std::string scheme = str::lower(d.url.substr(0, d.url.find("://")));
    fuzz::check(scheme == "http" || scheme == "https");
    fuzz::check(d.url.find('|') == std::string::npos && d.url.find('\n') == std::string::npos &&
          d.url.find('\r') == std::string::npos);
  }
  // Only the last non-empty line counts.
  if (reached && !lastNonEmptyLine(answer).empty())
    fuzz::check(same(decideLauncherUpdate(true, "OrvantaLauncherPackage|2147483647|http://x/\r\n\r\n" + answer, local), d));
  if (d.action == Action::Download) {
    // Written anew from the decision, the answer decides the same.
    const std::string again = std::string(TLauncherAnswer::kCheckWord) + "|" + std::to_string(d.version) + "|" + d.url;
    fuzz::check(same(decideLauncherUpdate(true, again, local), d));
    // A local copy as new as the service's is up to date; any older one downloads.
    fuzz::check(decideLauncherUpdate(true, answer, d.version).action == Action::UpToDate);
    fuzz::check(decideLauncherUpdate(true, answer, INT_MIN).action == Action::Download);
  }
  // Once up to date against a version, every newer local version is up to date too.
  if (d.action == Action::UpToDate && reached && local < INT_MAX)
    fuzz::check(decideLauncherUpdate(true, answer, local + 1).action == Action::UpToDate);
  return 0;
}
