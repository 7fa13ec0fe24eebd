// PNG and JPEG pictures: decoding damaged and hostile files, which must give false, never
// crash, hang or allocate what a header merely announces. A picture that decodes has all
// its pixels.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<unsigned char> bytes(data, data + size);
  TPixmap pixmap;
  bool hasAlpha = false;
  if (decodePixmap(bytes, pixmap, hasAlpha) &&
      (pixmap.width <= 0 || pixmap.height <= 0 ||
       pixmap.pixels.size() != static_cast<size_t>(pixmap.width) * static_cast<size_t>(pixmap.height) * 4))
    std::abort();
  return 0;
}
