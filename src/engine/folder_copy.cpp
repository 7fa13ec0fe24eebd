/*
 * Copies a folder tree by recursion: it creates the destination, then for each entry skips links,
 * descends into folders and copies regular files over any file already there.
 */
#include "engine/folder_copy.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool copyFolderTree(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::create_directories(to, ec);
  if (ec) return false;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    const fs::file_status status = entry.symlink_status(ec);
    if (ec) return false;
    const fs::path dest = fs::path(to) / entry.path().filename();
    if (fs::is_symlink(status)) continue;  // never follow links out of the folder
    if (fs::is_directory(status)) {
      if (!copyFolderTree(entry.path().string(), dest.string())) return false;
    } else if (fs::is_regular_file(status)) {
      fs::copy_file(entry.path(), dest, fs::copy_options::overwrite_existing, ec);
      if (ec) return false;
    }
  }
  // When from cannot be listed, the loop runs no times and ec still holds that error, so the
  // result is false; an empty folder gives true.
  return !ec;
}
