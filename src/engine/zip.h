#pragma once
// Reading zip archives (minizip): unpacking one into a folder, safely whatever it holds.

#include <cstdint>
#include <string>

struct TUnpackLimits {
  std::uint64_t maxTotalBytes = 64ull << 20;  // everything unpacked together
  int maxEntries = 2000;
};

// Unpacks a zip archive into folder. Entry names must be plain relative paths with "/"
// between folders: absolute names, "..", backslashes, drive letters and links are refused,
// and nothing is ever written outside folder (but for a staging folder beside it, removed
// afterwards), nor over the archive itself. Sizes are
// counted as they are unpacked, not taken from the archive's word. Files without an
// extension are passed over. All or nothing: the archive is unpacked beside folder and the
// result takes folder's place only when every entry is whole. False, with the reason in
// error, when the archive cannot be read, anything was refused or a write failed; folder is
// then as it was.
bool unpackZip(const std::string& zipPath, const std::string& folder, const TUnpackLimits& limits, std::string& error);

