/*
 * Reports start-up moments on stderr with elapsed time and memory, but only when an environment
 * variable, read once, is set. Elapsed time is measured from a steady-clock point taken during
 * static initialisation. Memory figures come from scanning /proc/self/status for one named field
 * per call. Each moment name is printed only the first time it is noted.
 */
#include "core/startup_figures.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "engine/image.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point processStart = Clock::now();

// A "Name:   1234 kB" line of /proc/self/status, in MiB.
double statusMiB(const char* name) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double mib = 0;
  const std::size_t n = std::strlen(name);
  while (std::fgets(line, sizeof line, f)) {
    // The colon check stops a name from matching a longer field name that merely starts with it.
    if (std::strncmp(line, name, n) == 0 && line[n] == ':') {
      // The kernel gives kB, so 2048 kB reads as 2.0 MiB; a missing field leaves 0.
      mib = std::strtod(line + n + 1, nullptr) / 1024.0;
      break;
    }
  }
  std::fclose(f);
  return mib;
}

}  // namespace

double msSinceProcessStart() {
  return std::chrono::duration<double, std::milli>(Clock::now() - processStart).count();
}

double residentMiB() { return statusMiB("VmRSS"); }
double anonymousMiB() { return statusMiB("RssAnon"); }

void noteStartupMoment(const char* moment) {
  static const bool on = std::getenv("TARNWICK_STARTUP_TIMES") != nullptr;
  if (!on) return;
  static std::set<std::string> told;
  // The set is keyed by the text, not the pointer, so equal names from different call sites still
  // print once.
  if (!told.insert(moment).second) return;
  const TPictureMemory pictures = pictureMemory();
  std::fprintf(stderr,
               "start-up: %s %.0f ms after start; resident %.0f MiB, anonymous %.0f MiB (pictures: %.1f MiB in"
               " textures, %.1f MiB of pixels kept)\n",
               moment, msSinceProcessStart(), residentMiB(), anonymousMiB(), pictures.textures / 1048576.0,
               pictures.pixels / 1048576.0);
}
