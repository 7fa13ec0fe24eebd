/*
 * Resolves paths so their case need not match the disk: each name is found in a cached, sorted
 * listing of its folder, first exactly and then ignoring case, and the real spelling is used for
 * every open, stat, delete or chdir. Text is read by its byte-order mark (UTF-16 either way,
 * UTF-8, otherwise one byte per character) and written as one byte per character or UTF-16 LE,
 * through a temporary file renamed over the target. Damaged files are set aside under numbered
 * names, and temporary files left by dead processes are removed. TStream reads and writes lines,
 * and the desktop helpers show messages and open web addresses, recording them instead when
 * headless.
 */
#include "engine/files.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/text.h"

extern char** environ;

namespace {

// ---- paths ---------------------------------------------------------------

bool isSeparator(char c) { return c == '/' || c == '\\'; }

bool pathExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

// Uses stat rather than lstat, so a symlink to a folder counts as a folder.
bool isFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Components of path taken against the working folder, with ".", ".." and
// empty components worked out by name. Content files written on Windows may
// use '\' between folders, so it separates components here as well.
std::vector<std::string> absoluteComponents(const std::string& path, bool backslashSeparates) {
  std::vector<std::string> parts;
  const auto add = [&](const std::string& text) {
    std::string part;
    // The loop runs one past the end so the last component is closed like the others. A ".." at
    // the root stays at the root, and empty and "." parts vanish: "a//./b/../c" under /home/u
    // gives home, u, a, c.
    for (std::size_t i = 0; i <= text.size(); ++i) {
      const bool end = i == text.size() || text[i] == '/' || (backslashSeparates && text[i] == '\\');
      if (!end) {
        part += text[i];
        continue;
      }
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.push_back(part);
      }
      part.clear();
    }
  };
  const bool absolute = !path.empty() && (path[0] == '/' || (backslashSeparates && path[0] == '\\'));
  // If currentDir fails and returns "", nothing is added and a relative path starts from the root.
  if (!absolute) add(currentDir());
  add(path);
  return parts;
}

std::string joinComponents(const std::vector<std::string>& parts, std::size_t count) {
  // No components means the root itself.
  if (count == 0) return "/";
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += "/" + parts[i];
  return out;
}

std::string childPath(const std::string& folder, const std::string& name) {
  // Avoids a doubled slash when the folder is the root.
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// Folder listings, cached per absolute folder. The launcher thread uses files
// too, hence the lock.
struct Listing {
  std::vector<std::string> names;                          // sorted
  std::unordered_map<std::string, std::string> byLowered;  // lower-case name -> first real name
};

std::mutex listingMutex;
std::unordered_map<std::string, Listing> listings;

Listing readListing(const std::string& folder) {
  Listing listing;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") listing.names.push_back(name);
    }
    ::closedir(dir);
  }
  // Sorted first, so the choice between names that differ only in case is stable.
  std::sort(listing.names.begin(), listing.names.end());
  // emplace keeps the first entry for each lowered name, which after the sort is the byte-wise
  // smallest spelling: with "Save" and "save" both present, "SAVE" finds "Save".
  for (const std::string& name : listing.names) listing.byLowered.emplace(str::lower(name), name);
  return listing;
}

bool findInListing(const Listing& listing, const std::string& name, std::string& found) {
  // An exact spelling wins over a case-insensitive match, so of two names differing only in case,
  // the one asked for is the one found.
  if (std::binary_search(listing.names.begin(), listing.names.end(), name)) {
    found = name;
    return true;
  }
  const auto it = listing.byLowered.find(str::lower(name));
  if (it == listing.byLowered.end()) return false;
  found = it->second;
  return true;
}

// The real spelling of name inside folder. A cached listing that misses is read
// again once, so files made since the last look are found.
bool matchInFolder(const std::string& folder, const std::string& name, bool forceFresh, std::string& found) {
  {
    const std::lock_guard<std::mutex> lock(listingMutex);
    auto it = listings.find(folder);
    bool fresh = false;
    if (it == listings.end() || forceFresh) {
      it = listings.insert_or_assign(folder, readListing(folder)).first;
      fresh = true;
    }
    // A listing read just now is not read a second time; a cached one gets one more read, and that
    // new listing replaces it in the cache.
    if (findInListing(it->second, name, found)) return true;
    if (!fresh) {
      it->second = readListing(folder);
      if (findInListing(it->second, name, found)) return true;
    }
  }
  // A folder we may enter but not list still serves names spelled exactly.
  if (pathExists(childPath(folder, name))) {
    found = name;
    return true;
  }
  return false;
}

// How far path resolves: the real spelling of its leading components that
// exist, and the components after them as given.
struct Resolution {
  std::string existing;           // absolute, real spelling
  std::vector<std::string> rest;  // not found, in the given spelling
};

Resolution resolveLeading(const std::string& path, bool forceFresh) {
  const std::vector<std::string> parts = absoluteComponents(path, true);
  Resolution result;
  result.existing = "/";
  std::size_t i = 0;
  for (; i < parts.size(); ++i) {
    std::string found;
    // The walk stops at the first component not found, keeping it and all after it as given: for
    // "/data/Save/new.txt" where only "/data/save" exists, existing is "/data/save" and rest is
    // ["new.txt"].
    if (!matchInFolder(result.existing, parts[i], forceFresh, found)) break;
    result.existing = childPath(result.existing, found);
  }
  result.rest.assign(parts.begin() + static_cast<std::ptrdiff_t>(i), parts.end());
  return result;
}

Resolution resolveCheckedLeading(const std::string& path) {
  Resolution result = resolveLeading(path, false);
  // A cached name may be gone (deleted or renamed to another case): look again
  // with fresh listings before trusting the answer.
  if (!pathExists(result.existing)) result = resolveLeading(path, true);
  return result;
}

// Where to write path: an existing file or folder in its real spelling, or the
// new name inside the real spelling of the folders that exist.
std::string resolveForWrite(const std::string& path) {
  // A path that exists as given is used unchanged, with no lookup.
  if (path.empty() || pathExists(path)) return path;
  const Resolution found = resolveCheckedLeading(path);
  std::string out = found.existing;
  // Continuing the example above, the result is "/data/save/new.txt": the folder in its real
  // spelling, the new name as given.
  for (const std::string& part : found.rest) out = childPath(out, part);
  return out;
}

std::string parentFolder(const std::string& path) {
  // Only '/' counts here; a bare name has "." as its folder, and a name directly under the root
  // has "/".
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// ---- text encodings ------------------------------------------------------

constexpr char32_t kReplacement = 0xFFFD;

std::string decodeUtf16(const unsigned char* data, std::size_t n, bool bigEndian) {
  std::string out;
  out.reserve(n);
  const auto unitAt = [&](std::size_t i) -> char32_t {
    return bigEndian ? (char32_t{data[i]} << 8) | data[i + 1] : (char32_t{data[i + 1]} << 8) | data[i];
  };
  std::size_t i = 0;
  while (i + 1 < n) {
    const char32_t unit = unitAt(i);
    i += 2;
    // A high surrogate followed by a low one forms one character: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = U+1F600.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < n) {
      const char32_t next = unitAt(i);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        str::appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        i += 2;
        continue;
      }
    }
    // A surrogate without its partner becomes U+FFFD.
    str::appendUtf8(out, (unit >= 0xD800 && unit <= 0xDFFF) ? kReplacement : unit);
  }
  if (i < n) str::appendUtf8(out, kReplacement);  // odd trailing byte
  return out;
}

std::string decodeUtf8Strict(const unsigned char* data, std::size_t n) {
  std::string out;
  out.reserve(n);
  std::size_t i = 0;
  while (i < n) {
    char32_t c = 0;
    std::size_t len = 0;
    // Valid sequences are copied byte for byte and each invalid one becomes U+FFFD; the loop moves
    // on by the length the decoder reports.
    if (str::decodeUtf8(data + i, n - i, c, len)) {
      out.append(reinterpret_cast<const char*>(data + i), len);
    } else {
      str::appendUtf8(out, kReplacement);
    }
    i += len;
  }
  return out;
}

bool writeAll(int fd, const std::vector<unsigned char>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, so the loop continues from where it stopped; an
    // interrupted call is retried.
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// The process id in a temporary file name saveText makes (".<name>.tmp<pid>-<serial>"),
// or 0 for any other name.
int saveFileOwner(const std::string& name) {
  // For ".save.txt.tmp1234-7" this gives 1234: a leading dot, ".tmp" after at least one more
  // character, then digits, a dash and digits.
  const std::size_t tmp = name.rfind(".tmp");
  if (name.size() < 2 || name[0] != '.' || tmp == std::string::npos || tmp < 2) return 0;
  const std::size_t dash = name.find('-', tmp);
  const auto digits = [&](std::size_t from, std::size_t to) {
    return to > from && to - from <= 9 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(from),
                       name.begin() + static_cast<std::ptrdiff_t>(to), [](char c) { return c >= '0' && c <= '9'; });
  };
  // Each number must have one to nine digits, which keeps stoi within the range of int.
  if (dash == std::string::npos || !digits(tmp + 4, dash) || !digits(dash + 1, name.size())) return 0;
  return std::stoi(name.substr(tmp + 4, dash - tmp - 4));
}

bool isHeadless() {
  const auto isNullDriver = [](const char* name) {
    return name != nullptr &&
           (str::equalsIgnoreCase(name, "offscreen") || str::equalsIgnoreCase(name, "dummy"));
  };
  // Headless when the headless variable is set at all, or when the requested or active SDL video
  // driver is "offscreen" or "dummy" in any case.
  return std::getenv("TARNWICK_HEADLESS") != nullptr || isNullDriver(std::getenv("SDL_VIDEODRIVER")) ||
         isNullDriver(SDL_GetCurrentVideoDriver());
}

bool isUnicodeSpace(char32_t c) {
  return c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

}  // namespace

// ---- resolving -----------------------------------------------------------

std::string resolvePath(const std::string& path) {
  // The real spelling is returned only when every component was found; otherwise the path comes
  // back as given, so opening it fails as it would anyway.
  if (path.empty() || pathExists(path)) return path;
  const Resolution found = resolveCheckedLeading(path);
  return found.rest.empty() ? found.existing : path;
}

// ---- whole files ---------------------------------------------------------

bool readFileBytes(const std::string& path, std::vector<unsigned char>& out) {
  out.clear();
  const std::string real = resolvePath(path);
  if (real.empty()) return false;
  const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // A folder can be opened read-only, so it is turned away here rather than read.
  bool ok = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  if (ok && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
  unsigned char buffer[65536];
  while (ok) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // Zero bytes is the end of the file; a negative count is a failure, and the bytes read so far
    // are discarded.
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    out.insert(out.end(), buffer, buffer + got);
  }
  ::close(fd);
  if (!ok) out.clear();
  return ok;
}

std::string decodeText(const unsigned char* data, std::size_t n) {
  // Without a mark, each byte is taken as the character of the same value, so the byte 0xE9
  // becomes "é" in UTF-8.
  if (n >= 2 && data[0] == 0xFE && data[1] == 0xFF) return decodeUtf16(data + 2, n - 2, true);
  if (n >= 2 && data[0] == 0xFF && data[1] == 0xFE) return decodeUtf16(data + 2, n - 2, false);
  if (n >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
    return decodeUtf8Strict(data + 3, n - 3);
  std::string out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) str::appendUtf8(out, data[i]);
  return out;
}

std::vector<unsigned char> encodeText(const std::string& text) {
  const std::u32string chars = str::toU32(text);
  std::vector<unsigned char> bytes;
  const bool narrow = std::all_of(chars.begin(), chars.end(), [](char32_t c) { return c < 256; });
  // Text starting with the characters of a byte-order mark would read back as UTF-16 or
  // UTF-8 if written one byte per character; it is written as UTF-16 instead.
  const auto startsWith = [&](std::initializer_list<char32_t> mark) {
    return chars.size() >= mark.size() && std::equal(mark.begin(), mark.end(), chars.begin());
  };
  const bool looksMarked = startsWith({0xFF, 0xFE}) || startsWith({0xFE, 0xFF}) ||
                           startsWith({0xEF, 0xBB, 0xBF});
  // "café" is written as the bytes 63 61 66 E9; "€5" has a character above 255 and becomes FF FE
  // AC 20 35 00.
  if (narrow && !looksMarked) {
    bytes.assign(chars.begin(), chars.end());
    return bytes;
  }
  bytes.reserve(2 + chars.size() * 2);
  bytes.push_back(0xFF);
  bytes.push_back(0xFE);
  const auto unit = [&](char32_t u) {
    bytes.push_back(static_cast<unsigned char>(u & 0xFF));
    bytes.push_back(static_cast<unsigned char>(u >> 8));
  };
  for (const char32_t c : chars) {
    // Characters above the 16-bit range become a surrogate pair: U+1F600 gives 0xF600, so D83D and
    // then DE00.
    if (c >= 0x10000) {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      unit(c);
    }
  }
  return bytes;
}

std::string loadText(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (!readFileBytes(path, bytes)) throw FileError("Cannot open text file " + path);
  return decodeText(bytes.data(), bytes.size());
}

namespace {
// Kept per thread, so each thread reads the error of its own last save.
thread_local int lastSaveErrno = 0;
}  // namespace

int lastSaveError() { return lastSaveErrno; }

bool saveText(const std::string& text, const std::string& path) {
  const std::string target = resolveForWrite(path);
  lastSaveErrno = 0;
  const auto fail = [&](const char* what, const std::string& temp) {
    const int error = errno;
    // A failure with errno zero is reported as EIO, so lastSaveError never shows success after a
    // failed save.
    lastSaveErrno = error != 0 ? error : EIO;
    std::cerr << "Cannot save " << path << ": " << what << ": " << std::strerror(error) << "\n";
    if (!temp.empty()) ::unlink(temp.c_str());
    return false;
  };
  if (target.empty()) return fail("empty path", "");

  // Written beside the target and renamed over it, so a failed save leaves the
  // old file whole.
  static std::atomic<unsigned> serial{0};
  const std::string folder = parentFolder(target);
  const std::string name = target.substr(target.find_last_of('/') + 1);
  std::string temp;
  int fd = -1;
  while (fd < 0) {
    temp = childPath(
        folder, "." + name + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial.fetch_add(1)));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return fail("cannot create a temporary file", "");
  }

  struct stat old {};
  // A replaced regular file keeps its permission bits; a new one gets 0666 less the umask.
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  const bool written = writeAll(fd, encodeText(text)) && ::fsync(fd) == 0;
  // errno is taken before close, which could overwrite the write or fsync error.
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    if (!written) errno = writeError;
    return fail("write failed", temp);
  }
  // The temporary file sits in the target's folder, so rename replaces the target in one step.
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename failed", temp);
  // The new name lives in the folder: without syncing it a crash may bring back the old file.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::string setAsideDamaged(const std::string& path, int keep) {
  namespace fs = std::filesystem;
  const std::string prefix = stripDir(path) + ".damaged-";
  const std::string folder = parentFolder(path);
  // The copies already kept, by number.
  std::vector<int> kept;
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) continue;
    kept.push_back(std::stoi(digits));
  }
  std::sort(kept.begin(), kept.end());
  // The new number is one above the highest kept, so gaps are not refilled: with .damaged-1 and
  // .damaged-3 present, the new copy is .damaged-4.
  const int next = kept.empty() ? 1 : kept.back() + 1;
  const std::string aside = path + ".damaged-" + std::to_string(next);
  // Old copies are removed only after this rename succeeds, oldest first, until keep copies remain
  // counting the new one: keep 3 with 1..4 present removes 1 and 2; keep 0 or 1 leaves only the
  // new copy.
  if (::rename(path.c_str(), aside.c_str()) != 0) {
    std::cerr << "Cannot set aside " << path << ": " << std::strerror(errno) << "\n";
    return "";
  }
  // The oldest go once there are more than keep: a file damaged again and again must not
  // fill the disk, and the newest copies hold the most.
  for (std::size_t i = 0; i + static_cast<std::size_t>(std::max(keep - 1, 0)) < kept.size(); ++i)
    ::unlink((path + ".damaged-" + std::to_string(kept[i])).c_str());
  return aside;
}

int clearStaleSaveFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  int removed = 0;
  std::error_code ec;
  // Unreadable folders are skipped; any other error ends the walk and the count so far is
  // returned.
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    // Symlinks are passed over, so nothing a link points to is ever removed.
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    const int owner = saveFileOwner(entry.path().filename().string());
    // This process's own temporary files are left alone, since one of its saves may be under way.
    if (owner <= 0 || owner == ::getpid()) continue;
    // A process that still runs may be writing it.
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

// ---- streams -------------------------------------------------------------

TStream::TStream(std::FILE* file, bool writing, Opened) : file_(file), writing_(writing) {}

TStream::~TStream() { close(); }

std::unique_ptr<TStream> TStream::openRead(const std::string& path) {
  const std::string real = resolvePath(path);
  if (real.empty() || isFolder(real)) return nullptr;
  // The "e" in the mode is the glibc flag for close-on-exec, as O_CLOEXEC is elsewhere here.
  std::FILE* file = std::fopen(real.c_str(), "rbe");
  if (file == nullptr) return nullptr;
  return std::make_unique<TStream>(file, false, Opened{});
}

std::unique_ptr<TStream> TStream::openWrite(const std::string& path) {
  const std::string real = resolveForWrite(path);
  if (real.empty()) return nullptr;
  std::FILE* file = std::fopen(real.c_str(), "wbe");
  if (file == nullptr) return nullptr;
  return std::make_unique<TStream>(file, true, Opened{});
}

std::string TStream::readLine() {
  std::string line;
  if (file_ == nullptr || writing_) return line;
  int c = 0;
  while ((c = std::getc(file_)) != EOF) {
    // Reading stops at a newline or NUL, every CR is dropped, and each byte becomes the character
    // of the same value, so "caf\xE9\r\n" reads as "café".
    if (c == '\n' || c == 0) break;
    if (c != '\r') str::appendUtf8(line, static_cast<char32_t>(c));
  }
  return line;
}

void TStream::writeLine(const std::string& line) {
  if (file_ == nullptr || !writing_) return;
  // Each character is written as its low eight bits, then CR LF: "é" (U+E9) gives E9, and "€"
  // (U+20AC) gives AC.
  for (const char32_t c : str::toU32(line)) std::putc(static_cast<int>(c & 0xFF), file_);
  std::fputs("\r\n", file_);
}

bool TStream::eof() {
  if (file_ == nullptr || writing_) return true;
  // Peeks one byte and pushes it back, so a stream that only an EOF remains in reports the end
  // before a read returns empty.
  const int c = std::getc(file_);
  if (c == EOF) return true;
  std::ungetc(c, file_);
  return false;
}

void TStream::close() {
  if (file_ == nullptr) return;
  // A failing close loses buffered data only when writing, so only then is it reported.
  if (std::fclose(file_) != 0 && writing_)
    std::cerr << "Error closing a written file: " << std::strerror(errno) << "\n";
  file_ = nullptr;
}

// ---- files and folders ---------------------------------------------------

int fileType(const std::string& path) {
  const std::string real = resolvePath(path);
  struct stat st {};
  if (real.empty() || ::stat(real.c_str(), &st) != 0) return 0;
  // 0 when missing, 2 for a folder, and 1 for any other kind of entry.
  return S_ISDIR(st.st_mode) ? 2 : 1;
}

long long fileSize(const std::string& path) {
  const std::string real = resolvePath(path);
  struct stat st {};
  if (real.empty() || ::stat(real.c_str(), &st) != 0) return -1;
  // -1 when missing, and 0 for a folder rather than its size on disk.
  return S_ISDIR(st.st_mode) ? 0 : static_cast<long long>(st.st_size);
}

bool createFolder(const std::string& path) {
  if (path.empty()) return false;
  if (isFolder(path)) return true;
  const Resolution found = resolveCheckedLeading(path);
  std::string folder = found.existing;
  // A file standing where a folder should be ends the attempt.
  if (!isFolder(folder)) return false;
  for (const std::string& part : found.rest) {
    folder = childPath(folder, part);
    // EEXIST is accepted, for a folder made by someone else since the lookup.
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return isFolder(folder);
}

bool deleteFile(const std::string& path) {
  const std::string real = resolvePath(path);
  if (real.empty() || isFolder(real)) return false;
  return ::unlink(real.c_str()) == 0;
}

std::string stripDir(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string extractExt(const std::string& path) {
  const std::string name = stripDir(path);
  const std::size_t dot = name.find_last_of('.');
  // The text after the name's last dot: "archive.tar.gz" gives "gz", ".hidden" gives "hidden", and
  // "dir.d/file" gives "".
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}

bool namesParentFolder(const std::string& path) {
  std::size_t start = 0;
  // Runs while start <= size so the final component is checked too; "..\\x" is true, "a..b" and
  // "...\\x" are false.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
    start = end + 1;
  }
  return false;
}

bool isContentPath(const std::string& path) {
  if (path.empty() || isSeparator(path[0])) return false;
  // A second character ':' after a letter, as in "C:", marks an absolute path from another system.
  const bool driveLetter = path.size() >= 2 && path[1] == ':' &&
                           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  return !driveLetter && !namesParentFolder(path);
}

std::string absolutePath(const std::string& path) {
  // Only '/' separates here and no lookup is made, so the spelling stays exactly as given.
  const std::vector<std::string> parts = absoluteComponents(path, false);
  return joinComponents(parts, parts.size());
}

bool changeDir(const std::string& path) {
  const std::string real = resolvePath(path);
  return !real.empty() && ::chdir(real.c_str()) == 0;
}

std::string currentDir() {
  std::vector<char> buffer(4096);
  // The buffer doubles for as long as getcwd reports it too small; any other error gives "".
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

std::string appDataFolder() {
  std::string folder;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A set, non-empty XDG_DATA_HOME wins; otherwise HOME, then the password entry, with
  // "/.local/share" appended.
  if (xdg != nullptr && *xdg != '\0') {
    folder = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
      const passwd* user = ::getpwuid(::getuid());
      home = user != nullptr ? user->pw_dir : "";
    }
    folder = home;
    while (!folder.empty() && isSeparator(folder.back())) folder.pop_back();
    folder += "/.local/share";
  }
  while (folder.size() > 1 && isSeparator(folder.back())) folder.pop_back();
  return folder;
}

std::string executableFolder() {
  std::error_code ec;
  // Reads the link /proc/self/exe, so any error, as on a system without /proc, gives "".
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

// ---- the desktop ---------------------------------------------------------

void notify(const std::string& text, bool serious) {
  std::cerr << text << std::endl;
  // The text always goes to stderr; the message box appears only with a display to show it on.
  if (isHeadless()) return;
  const Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
  SDL_ShowSimpleMessageBox(flags, "Tarnwick", text.c_str(), nullptr);
}

bool isOpenableURL(const std::string& url) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return false;
  const std::string scheme = str::lower(url.substr(0, schemeEnd));
  if (scheme != "http" && scheme != "https") return false;
  // There must be something after "://".
  if (url.size() == schemeEnd + 3) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(url.data());
  std::size_t i = 0;
  while (i < url.size()) {
    char32_t c = 0;
    std::size_t len = 0;
    if (!str::decodeUtf8(p + i, url.size() - i, c, len)) return false;
    // Every character of the whole address is checked: invalid UTF-8, controls, space, DEL, the C1
    // range, no-break space and the listed Unicode spaces all refuse it.
    if (c <= 32 || (c >= 0x7F && c <= 0xA0) || isUnicodeSpace(c)) return false;
    i += len;
  }
  return true;
}

std::vector<std::string>& headlessOpenedURLs() {
  static std::vector<std::string>* const urls = new std::vector<std::string>;  // lives as long as the process
  return *urls;
}

bool openURL(const std::string& url) {
  if (!isOpenableURL(url)) return false;
  // Headless runs record the address instead of launching anything, and report success.
  if (isHeadless()) {
    headlessOpenedURLs().push_back(url);
    return true;
  }
  std::string program = "xdg-open";
  std::string address = url;
  // posix_spawnp takes non-const argument strings, hence the writable copies.
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // The program is looked up on PATH; true means only that it started, not that a page opened.
  if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // Reaped on a thread of its own: no zombie, and the game never waits for the browser.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}
