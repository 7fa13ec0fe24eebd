#pragma once
// Shared by the fuzz targets: a quiet headless set-up, the installation folder the build
// assembled, and a private scratch folder where an input is written as a file, so each
// target goes through the same loader the game calls.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Headless, no message boxes; the content root is the installation folder. Call once.
void setUp();
// The installation folder the build assembled.
const std::string& gameFolder();
// A folder of this process's own, removed at exit. Inside it "data", "gfx" and "txt" lead
// to the installation folder's, so paths an input names resolve as they do in the game.
const std::string& scratchFolder();
// Points the game's data folder and maker folder at plain folders of the scratch folder
// (no link in them), for the targets that read and save the player's own files.
void usePlayerFolders();
// Writes bytes to path, replacing the file (folders made).
void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size);
// A check that fails the run where it stands (libFuzzer keeps the input).
inline void check(bool good) {
  if (!good) __builtin_trap();
}
// A whole file's bytes ("" when it cannot be read).
std::string bytesOf(const std::string& path);
// Writes the input to name inside the scratch folder and gives the whole path.
std::string writeInput(const std::string& name, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
