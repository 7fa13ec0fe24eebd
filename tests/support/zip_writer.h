#pragma once
// Zip archives written by the tests, entry by entry, with whatever names and kinds the
// test wants (hostile ones included).

#include <string>
#include <vector>

namespace harness {

struct ZipEntry {
  std::string name;
  std::string bytes;
  bool link = false;  // stored as a Unix symbolic link whose target is `bytes`
};

// Writes the entries to path (deflated); false when the archive cannot be written.
bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries);

}  // namespace harness
