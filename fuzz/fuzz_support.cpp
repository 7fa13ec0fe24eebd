/*
 * Sets up the fuzz targets' shared surroundings. setUp fixes headless environment variables,
 * points the content root at the installation folder and makes the scratch folder at once.
 * gameFolder and scratchFolder hold function-local statics, so the folder choice is fixed on first
 * call, and the scratch folder is created then and removed when statics are destroyed at exit.
 * writeFile and writeInput put bytes into files, and bytesOf reads a file back whole.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/globals.h"
#include "data/texts.h"
#include "engine/files.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// The scratch folder, removed with everything in it when the process ends.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "tarnwick-fuzz-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place; without the folder there is nowhere to write
    // inputs, so the process stops.
    if (!::mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    path = pattern;
    // A link that cannot be made is skipped silently, and paths under that part then do not
    // resolve.
    for (const char* part : {"data", "gfx", "txt"}) {
      std::error_code ignored;
      fs::create_directory_symlink(fs::path(gameFolder()) / part, fs::path(path) / part, ignored);
    }
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::string path;
};

}  // namespace

void setUp() {
  ::setenv("TARNWICK_HEADLESS", "1", 1);
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("ALSOFT_DRIVERS", "null", 0);
  globals().contentRoot = gameFolder() + "/";
  gameLanguage() = "en";
  // Making the scratch folder here means it exists before the first input arrives.
  scratchFolder();
}

const std::string& gameFolder() {
  static const std::string folder = [] {
    const char* given = std::getenv("TARNWICK_GAME_DIR");
    // An unset or empty variable falls back to the build's folder.
    return std::string(given && *given ? given : TARNWICK_BUILD_GAME_DIR);
  }();
  return folder;
}

const std::string& scratchFolder() {
  static const Scratch scratch;
  return scratch.path;
}

void usePlayerFolders() {
  const std::string player = scratchFolder() + "/player";
  globals().makerFolder = player + "/Orvanta";
  globals().dataFolder = player + "/Orvanta/Tarnwick";
  globals().productFolder = "Tarnwick";
  std::error_code ignored;
  fs::create_directories(globals().dataFolder + "/Data", ignored);
  fs::create_directories(globals().dataFolder + "/Profiles", ignored);
}

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  // Truncating keeps no tail of a longer earlier input.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string bytesOf(const std::string& path) {
  std::vector<unsigned char> bytes;
  readFileBytes(path, bytes);
  return std::string(bytes.begin(), bytes.end());
}

std::string writeInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = scratchFolder() + "/" + name;
  // Unlike writeFile, no folders are made, so name must not lead into a missing subfolder.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

}  // namespace fuzz
