// Zip archives, any bytes, unpacked as the launcher unpacks a download: the archive lies
// beside the package folder, which holds the package in use. The scratch folder is this
// target's own (made fresh, nothing else in it, no link anywhere), the package folder lies
// several levels down, and after every input the whole tree is checked: nothing may appear
// outside the package folder, nothing is left of the unpacking beside it, no link is made,
// the archive is untouched, and a failed unpack leaves the package in use exactly as it was.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "engine/zip.h"

namespace fs = std::filesystem;

namespace {

void check(bool good) {
  if (!good) __builtin_trap();
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every path below folder, relative to it, with its bytes ("/" for a folder, "->" for a link).
std::map<std::string, std::string> tree(const fs::path& folder) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string name = fs::relative(it->path(), folder).generic_string();
    out[name] = it->is_symlink() ? "->" : it->is_directory() ? "/" : bytesOf(it->path());
  }
  return out;
}

// What lies directly in folder.
std::set<std::string> names(const fs::path& folder) {
  std::set<std::string> out;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    out.insert(it->path().filename().string());
  return out;
}

// The scratch folder of this target alone, removed at exit.
struct Scratch {
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "tarnwick-zip-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    root = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  fs::path root;
};

const Scratch& scratch() {
  static const Scratch s;
  return s;
}

// The file system's top: an absolute name, or a climb of more than the levels below the
// scratch folder, would show here.
const std::set<std::string>& topBefore() {
  static const std::set<std::string> top = names("/");
  return top;
}

const std::string kLauncherDat = "<HEADER>\r\nHEADERVARS|2\r\nVERSION|1\r\n";
const std::string kArchive = "the archive of version 1";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  scratch();
  topBefore();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& root = scratch().root;
  std::error_code ec;
  for (const std::string& name : names(root)) fs::remove_all(root / name, ec);
  const fs::path launcher = root / "a" / "b" / "c" / "launcher";
  const fs::path package = launcher / "package";
  fs::create_directories(package / "icons", ec);
  std::ofstream(package / "launcher.dat", std::ios::binary) << kLauncherDat;
  std::ofstream(package / "package.zip", std::ios::binary) << kArchive;
  std::ofstream(package / "icons" / "game.png", std::ios::binary) << "picture";
  const std::string input(reinterpret_cast<const char*>(data), size);
  const fs::path archive = launcher / "download.zip";
  std::ofstream(archive, std::ios::binary) << input;
  const std::map<std::string, std::string> before = tree(root);

  TUnpackLimits limits;
  limits.maxTotalBytes = 4 << 20;
  limits.maxEntries = 200;
  std::string error;
  const bool ok = unpackZip(archive.string(), package.string(), limits, error);
  check(ok || !error.empty());

  const std::map<std::string, std::string> after = tree(root);
  const std::string inside = "a/b/c/launcher/package/";
  for (const auto& [name, bytes] : after) {
    check(bytes != "->");
    const bool packageItself = name + "/" == inside;
    const bool below = name.rfind(inside, 0) == 0;
    // Above the package only the folders leading to it and the archive, as they were.
    if (!packageItself && !below) check(before.count(name) == 1 && before.at(name) == bytes);
  }
  check(after.at("a/b/c/launcher/download.zip") == input);
  if (!ok) check(after == before);
  check(names("/") == topBefore());
  return 0;
}
