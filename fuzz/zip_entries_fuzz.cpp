// Zip archives, any bytes: unpacked into a folder of their own inside the scratch folder.
// Whatever the archive holds, nothing may appear outside that folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/zip.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

namespace {

// The number of things directly in folder.
int count(const fs::path& folder) {
  std::error_code ec;
  int n = 0;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path area = fs::path(fuzz::scratchFolder()) / "zip";
  std::error_code ec;
  fs::remove_all(area, ec);
  fs::create_directories(area / "package", ec);
  const std::string archive = (area / "input.zip").string();
  fuzz::writeInput("zip/input.zip", data, size);
  TUnpackLimits limits;
  limits.maxTotalBytes = 4 << 20;
  limits.maxEntries = 200;
  std::string error;
  const bool ok = unpackZip(archive, (area / "package").string(), limits, error);
  if (!ok && error.empty()) __builtin_trap();
  // Only the archive and the package folder, and no link anywhere below it.
  if (count(area) != 2) __builtin_trap();
  for (auto it = fs::recursive_directory_iterator(area / "package", ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_symlink()) __builtin_trap();
  }
  return 0;
}
