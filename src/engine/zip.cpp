#include "engine/zip.h"

#include <minizip/unzip.h>
#include <sys/stat.h>

#include <fcntl.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/text.h"

namespace fs = std::filesystem;

namespace {

// A plain relative path: parts of printable characters joined by "/", none empty, "." or
// "..", no backslash or drive colon. A trailing "/" marks a folder.
bool safeEntryName(const std::string& name) {
  if (name.empty() || name.size() > 512 || name.front() == '/') return false;
  const std::string path = name.back() == '/' ? name.substr(0, name.size() - 1) : name;
  if (path.empty()) return false;
  for (const unsigned char c : path) {
    if (c < 32 || c == 127 || c == '\\' || c == ':') return false;
  }
  for (const std::string& part : str::split(path, "/")) {
    if (part.empty() || part == "." || part == "..") return false;
  }
  return true;
}

bool isLink(const unz_file_info64& info) {
  const unsigned host = static_cast<unsigned>(info.version >> 8);
  const unsigned mode = static_cast<unsigned>(info.external_fa >> 16);
  return host == 3 && (mode & S_IFMT) == S_IFLNK;  // made on Unix, with a link's mode
}

// Creates the folders of a relative path below root, none of them a link.
bool makeFolders(const fs::path& root, const fs::path& relative) {
  fs::path at = root;
  for (const fs::path& part : relative) {
    at /= part;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(at, ec);
    if (fs::is_symlink(status)) return false;
    if (fs::is_directory(status)) continue;
    if (fs::exists(status) || !fs::create_directory(at, ec)) return false;
  }
  return true;
}

bool extractCurrent(unzFile zip, const fs::path& target, std::uint64_t& total, std::uint64_t maxTotal,
                    std::string& error) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) {
    error = "cannot open the entry for " + target.string();
    return false;
  }
  const fs::path part = target.string() + ".part";
  std::FILE* out = std::fopen(part.c_str(), "wb");
  bool good = out != nullptr;
  if (!good) error = "cannot write " + part.string();
  std::vector<char> buffer(64 * 1024);
  while (good) {
    const int n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (n == 0) break;
    if (n < 0) {
      error = "damaged entry " + target.string();
      good = false;
    } else if (static_cast<std::uint64_t>(n) > maxTotal - total) {
      error = "the package unpacks to more than " + std::to_string(maxTotal) + " bytes";
      good = false;
    } else {
      total += static_cast<std::uint64_t>(n);
      if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), out) != static_cast<std::size_t>(n)) {
        error = "cannot write " + part.string();
        good = false;
      }
    }
  }
  if (out && std::fclose(out) != 0 && good) {
    error = "cannot write " + part.string();
    good = false;
  }
  // The checksum is checked when the entry closes.
  if (unzCloseCurrentFile(zip) != UNZ_OK && good) {
    error = "damaged entry " + target.string();
    good = false;
  }
  std::error_code ec;
  if (good) fs::rename(part, target, ec);
  if (!good || ec) {
    fs::remove(part, ec);
    if (good) error = "cannot write " + target.string();
    return false;
  }
  return true;
}

// Unpacks into staging, a copy of the folder that the archive's names are checked against.
bool unpackInto(const std::string& zipPath, const fs::path& folder, const fs::path& staging, const TUnpackLimits& limits,
                std::string& error) {
  unzFile zip = unzOpen64(zipPath.c_str());
  if (!zip) {
    error = "cannot read the archive " + zipPath;
    return false;
  }
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(zip, &global) != UNZ_OK || global.number_entry > static_cast<ZPOS64_T>(limits.maxEntries)) {
    error = "the archive holds too many entries";
    unzClose(zip);
    return false;
  }
  // Every name is checked before anything is written.
  std::error_code ec;
  const fs::path archive = fs::weakly_canonical(zipPath, ec);
  for (int step = unzGoToFirstFile(zip); step == UNZ_OK; step = unzGoToNextFile(zip)) {
    unz_file_info64 info{};
    char nameBuffer[1024] = {};
    if (unzGetCurrentFileInfo64(zip, &info, nameBuffer, sizeof nameBuffer, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= sizeof nameBuffer) {
      error = "an entry's name cannot be read";
      unzClose(zip);
      return false;
    }
    const std::string name(nameBuffer, info.size_filename);
    if (name.find('\0') != std::string::npos || !safeEntryName(name) || isLink(info) ||
        fs::weakly_canonical(folder / name, ec) == archive) {
      error = "refused the entry \"" + str::replaceAll(name, std::string(1, '\0'), "?") + "\"";
      unzClose(zip);
      return false;
    }
  }
  const fs::path& root = staging;
  std::uint64_t total = 0;
  bool good = true;
  int entries = 0;
  int step = unzGoToFirstFile(zip);
  for (; good && step == UNZ_OK; step = unzGoToNextFile(zip)) {
    if (++entries > limits.maxEntries) {
      error = "the archive holds too many entries";
      good = false;
      break;
    }
    unz_file_info64 info{};
    char nameBuffer[1024] = {};
    if (unzGetCurrentFileInfo64(zip, &info, nameBuffer, sizeof nameBuffer, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= sizeof nameBuffer) {
      error = "an entry's name cannot be read";
      good = false;
      break;
    }
    const std::string name(nameBuffer, info.size_filename);
    const fs::path relative(name);
    if (name.back() == '/') {
      good = makeFolders(root, relative);
      if (!good) error = "cannot make the folder for " + name;
      continue;
    }
    // Only named files, as the package has always been unpacked.
    if (relative.filename().extension().empty()) continue;
    if (!makeFolders(root, relative.parent_path())) {
      error = "cannot make the folder for " + name;
      good = false;
      break;
    }
    const fs::path target = root / relative;
    // Never over a link or a folder.
    if (fs::is_symlink(fs::symlink_status(target, ec)) || fs::is_directory(fs::symlink_status(target, ec))) {
      error = "refused to write over " + target.string();
      good = false;
      break;
    }
    good = extractCurrent(zip, target, total, limits.maxTotalBytes, error);
  }
  if (good && step != UNZ_END_OF_LIST_OF_FILE) {
    error = "the archive is damaged";
    good = false;
  }
  unzClose(zip);
  return good;
}


// Puts staged where folder is. Where the file system can, the two are exchanged in one
// step, so folder is always whole; the old tree then lies at staged.
bool swapIn(const fs::path& staged, const fs::path& folder, bool folderExists) {
  if (!folderExists) return std::rename(staged.c_str(), folder.c_str()) == 0;
  if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) return true;
  const fs::path old = staged.string() + ".old";
  std::error_code ec;
  fs::remove_all(old, ec);
  if (std::rename(folder.c_str(), old.c_str()) != 0) return false;
  if (std::rename(staged.c_str(), folder.c_str()) != 0) {
    std::rename(old.c_str(), folder.c_str());
    return false;
  }
  fs::rename(old, staged, ec);
  return true;
}

}  // namespace

bool unpackZip(const std::string& zipPath, const std::string& folderName, const TUnpackLimits& limits, std::string& error) {
  std::error_code ec;
  fs::path folder = fs::absolute(folderName, ec).lexically_normal();
  if (ec) {
    error = "cannot find the folder " + folderName;
    return false;
  }
  if (!folder.has_filename()) folder = folder.parent_path();
  // The new tree is made beside the folder: a copy of what it holds (hard links, cheap)
  // with the archive unpacked over it, swapped in only when every entry is whole. A
  // staging folder an earlier run left behind (a crash, a kill) goes first.
  const fs::path staging = folder.parent_path() / ("." + folder.filename().string() + ".unpacking");
  fs::remove_all(staging, ec);
  const bool folderExists = fs::is_directory(fs::symlink_status(folder, ec));
  bool prepared = false;
  if (folderExists) {
    const auto copy = fs::copy_options::recursive | fs::copy_options::copy_symlinks;
    fs::copy(folder, staging, copy | fs::copy_options::create_hard_links, ec);
    if (ec) {
      fs::remove_all(staging, ec);
      fs::copy(folder, staging, copy, ec);
    }
    prepared = !ec;
  } else {
    prepared = fs::create_directory(staging, ec);
  }
  if (!prepared) {
    error = "cannot prepare " + staging.string() + " to unpack into";
    fs::remove_all(staging, ec);
    return false;
  }
  bool good = unpackInto(zipPath, folder, staging, limits, error);
  if (good && !swapIn(staging, folder, folderExists)) {
    error = "cannot put the unpacked files in place of " + folder.string();
    good = false;
  }
  fs::remove_all(staging, ec);
  return good;
}
