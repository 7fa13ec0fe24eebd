// Record files (settings, catalogues, levels, themes): loading, look-ups by path, the
// readers for counts and content paths, and the writer's layout of what was read.
#include <cstdint>

#include "data/record_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::writeInput("input.dat", data, size);
  TRCMFile file = openRecordFile(path);
  // What the game's readers ask of any record file.
  file.getString("settings::playerName");
  file.getFloat("stages::stage1::texts", 1);
  readRecordCount(file, "stages::i", 1000, path);
  readContentPath(file, "resources::res1::img", path);
  // The first group and entry, whatever their names, looked up the way readers do.
  if (!file._grupa._listaGrup.empty()) {
    const TRCMGroup& group = file._grupa._listaGrup.front();
    for (const TRCMEntry& entry : group._listaWpisow) {
      file.getFloat(group._id + "::" + entry._id, 0);
      file.getString(group._id + "::" + entry._id, static_cast<int>(entry._value.size()) - 1);
    }
  }
  // Changed the way the game changes settings, laid out as the writer lays it out (in
  // memory: a real save syncs the disk and would slow fuzzing to a crawl), and read again.
  file.setFloat("settings::musicVolume", 0.5f);
  file.setString("settings::playerName", "Ysolde", 2);
  std::string text;
  for (const TRCMGroup& group : file._grupa._listaGrup) text += group.save("");
  const TRCMGroup again = file.readAll(text, "MAINGROUP");
  again.getGroup("settings");
  return 0;
}
