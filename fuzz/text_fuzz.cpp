// Text files and their decoders: any bytes decode; whatever decoded text the game saves
// must read back as the same text; text files split into lines.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <vector>

#include "data/texts.h"
#include "engine/files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = decodeText(data, size);
  const std::vector<unsigned char> saved = encodeText(text);
  if (decodeText(saved.data(), saved.size()) != text) {
    std::fprintf(stderr, "saved text does not read back\n");
    std::abort();
  }
  const std::string path = fuzz::writeInput("input.txt", data, size);
  const TTxtFile file = loadTextFile(path);
  getText(file, file.lines());
  return 0;
}
