// The launcher service's answer, any bytes: the last line as the update reads it, split
// into its check word, version and package address.
#include <cstdint>
#include <string>

#include "engine/files.h"
#include "engine/http.h"
#include "extras/launcher_update.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string answer(reinterpret_cast<const char*>(data), size);
  const std::string line = lastNonEmptyLine(answer);
  if (line.find('\n') != std::string::npos || line.size() > answer.size()) __builtin_trap();
  TLauncherAnswer parsed;
  parseLauncherAnswer(line, parsed);
  if (parsed.checkWord.find('|') != std::string::npos || parsed.url.find('|') != std::string::npos) __builtin_trap();
  (void)isOpenableURL(parsed.url);
  return 0;
}
