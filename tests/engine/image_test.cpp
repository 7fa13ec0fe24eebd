// Loading pictures: masking of formats without alpha, animation strips, and files that
// are missing or broken, which must give null and never end the process.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/image.h"
#include "support/harness.h"

namespace {

// 32 x 32: the top-left 16 x 16 block pure black, the rest a flat colour. Flat blocks
// aligned to the JPEG block grid come back exact.
TPixmap blackCornerPicture(unsigned char r = 120, unsigned char g = 130, unsigned char b = 140) {
  TPixmap p(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      unsigned char* c = p.at(x, y);
      const bool corner = x < 16 && y < 16;
      c[0] = corner ? 0 : r;
      c[1] = corner ? 0 : g;
      c[2] = corner ? 0 : b;
      c[3] = 255;
    }
  return p;
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file's bytes with the picture size its header announces replaced: the SOF marker of a
// JPEG, the IHDR chunk of a PNG (with its checksum made right again).
std::string withAnnouncedSize(std::string bytes, unsigned width, unsigned height) {
  const auto put16 = [&](size_t at, unsigned v) {
    bytes[at] = static_cast<char>(v >> 8);
    bytes[at + 1] = static_cast<char>(v);
  };
  const auto put32 = [&](size_t at, std::uint32_t v) {
    put16(at, v >> 16);
    put16(at + 2, v & 0xFFFF);
  };
  if (bytes.compare(1, 3, "PNG") == 0) {
    put32(16, width);
    put32(20, height);
    std::uint32_t crc = 0xFFFFFFFF;  // over the chunk type and data, bytes 12..28
    for (size_t i = 12; i < 29; ++i) {
      crc ^= static_cast<unsigned char>(bytes[i]);
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    put32(29, ~crc);
    return bytes;
  }
  for (size_t i = 2; i + 9 < bytes.size(); ++i) {
    const unsigned char marker = static_cast<unsigned char>(bytes[i + 1]);
    if (bytes[i] == '\xFF' && (marker == 0xC0 || marker == 0xC2)) {
      put16(i + 5, height);
      put16(i + 7, width);
      break;
    }
  }
  return bytes;
}

// The process's peak resident memory in kilobytes since resetPeakMemory, -1 when the
// system does not tell.
long peakMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

bool resetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = harness::makeTempFolder("images");
    setMaskColor(0, 0, 0);
  }
  void TearDown() override { setMaskColor(0, 0, 0); }
  std::string dir;
};

TEST_F(ImageTest, PicturesWithoutAlphaAreMaskedByTheMaskColour) {
  ASSERT_TRUE(harness::writeJpeg(dir + "/a.jpg", blackCornerPicture()));
  ASSERT_TRUE(harness::writeRgbPng(dir + "/a.png", blackCornerPicture()));
  TPixmap rgba = blackCornerPicture();
  ASSERT_TRUE(savePixmapPNG(rgba, dir + "/rgba.png"));

  struct Case {
    const char* file;
    int flags;
    int cornerAlpha;
  };
  const Case cases[] = {
      {"/a.jpg", IMAGE_DEFAULT, 0},   {"/a.png", IMAGE_DEFAULT, 0},
      {"/a.jpg", IMAGE_FILTERED, 255}, {"/a.png", 0, 255},
      {"/rgba.png", IMAGE_DEFAULT, 255},  // carries alpha: left alone
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.file) + " flags " + std::to_string(k.flags));
    const ImagePtr image = loadImage(dir + k.file, k.flags);
    ASSERT_NE(image, nullptr);
    const TPixmap& p = image->pixmaps[0];
    EXPECT_EQ(p.at(4, 4)[3], k.cornerAlpha);
    EXPECT_EQ(p.at(24, 24)[3], 255);
  }
}

TEST_F(ImageTest, MaskColourIsTakenAtLoadTime) {
  ASSERT_TRUE(harness::writeRgbPng(dir + "/m.png", blackCornerPicture(255, 0, 255)));
  setMaskColor(255, 0, 255);
  const ImagePtr magenta = loadImage(dir + "/m.png");
  setMaskColor(0, 0, 0);
  ASSERT_NE(magenta, nullptr);
  EXPECT_EQ(magenta->mask_r, 255);
  EXPECT_EQ(magenta->pixmaps[0].at(4, 4)[3], 255);    // black stays
  EXPECT_EQ(magenta->pixmaps[0].at(24, 24)[3], 0);    // magenta is the hole
}

TEST_F(ImageTest, AnimationStripsAreCutRowByRow) {
  // 3 x 2 cells of 4 x 2 pixels; cell n has red = n * 10 + 5.
  TPixmap sheet(12, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 12; ++x) {
      unsigned char* c = sheet.at(x, y);
      c[0] = static_cast<unsigned char>(((y / 2) * 3 + x / 4) * 10 + 5);
      c[3] = 255;
    }
  ASSERT_TRUE(savePixmapPNG(sheet, dir + "/strip.png"));
  const ImagePtr image = loadAnimImage(dir + "/strip.png", 4, 2, 2, 3);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->frameCount(), 3);
  EXPECT_EQ(image->width, 4);
  EXPECT_EQ(image->height, 2);
  for (int f = 0; f < 3; ++f) EXPECT_EQ(image->pixmaps[f].at(1, 1)[0], (f + 2) * 10 + 5);
  EXPECT_EQ(loadAnimImage(dir + "/strip.png", 4, 2, 4, 3), nullptr) << "asks for 7 of 6 cells";
}

TEST_F(ImageTest, BrokenFilesGiveNull) {
  ASSERT_TRUE(savePixmapPNG(blackCornerPicture(), dir + "/good.png"));
  ASSERT_TRUE(harness::writeJpeg(dir + "/good.jpg", blackCornerPicture()));
  const std::string png = readBytes(dir + "/good.png");
  const std::string jpg = readBytes(dir + "/good.jpg");
  std::string corruptPng = png;
  for (size_t i = 40; i < corruptPng.size() - 20; i += 7) corruptPng[i] = static_cast<char>(i);
  writeBytes(dir + "/empty.png", "");
  writeBytes(dir + "/truncated.png", png.substr(0, png.size() / 2));
  writeBytes(dir + "/corrupt.png", corruptPng);
  writeBytes(dir + "/truncated.jpg", jpg.substr(0, jpg.size() * 2 / 3));
  writeBytes(dir + "/header-only.jpg", jpg.substr(0, 20));
  writeBytes(dir + "/garbage.png", "this is not a picture at all");

  for (const char* name : {"/missing.png", "/empty.png", "/truncated.png", "/corrupt.png",
                           "/truncated.jpg", "/header-only.jpg", "/garbage.png"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(loadImage(dir + name), nullptr);
    EXPECT_EQ(loadAnimImage(dir + name, 8, 8, 0, 1), nullptr);
  }
  EXPECT_NE(loadImage(dir + "/good.png"), nullptr);
  EXPECT_NE(loadImage(dir + "/good.jpg"), nullptr);
}

TEST_F(ImageTest, HugeAnnouncedSizesAreRefusedBeforeDecoding) {
  // Each file is a few hundred bytes whose header announces a picture of gigabytes. The
  // loader must refuse it from the header alone, never allocating the picture or the
  // decoder's whole-image buffers.
  ASSERT_TRUE(savePixmapPNG(blackCornerPicture(), dir + "/small.png"));
  ASSERT_TRUE(harness::writeJpeg(dir + "/small.jpg", blackCornerPicture()));
  ASSERT_TRUE(harness::writeJpeg(dir + "/progressive.jpg", blackCornerPicture(), 95, true));
  struct Case {
    const char* name;
    const char* source;
    unsigned width, height;
  };
  const Case cases[] = {
      {"png beyond the side limit", "/small.png", 21000, 20000},
      {"png of 16000 x 16000", "/small.png", 16000, 16000},
      {"baseline jpeg beyond the side limit", "/small.jpg", 21000, 20000},
      {"baseline jpeg of 16000 x 16000", "/small.jpg", 16000, 16000},
      {"progressive jpeg beyond the side limit", "/progressive.jpg", 21000, 20000},
      {"progressive jpeg of 16000 x 16000", "/progressive.jpg", 16000, 16000},
  };
  constexpr long kAllowedGrowthKb = 48 * 1024;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string source = readBytes(dir + k.source);
    ASSERT_FALSE(source.empty());
    const std::string path = dir + "/huge-" + (k.source + 1);
    writeBytes(path, withAnnouncedSize(source, k.width, k.height));
    ASSERT_EQ(readBytes(path).size(), source.size());
    if (!resetPeakMemory()) GTEST_SKIP() << "peak memory cannot be reset here";
    const long before = peakMemoryKb();
    TPixmap pixmap;
    bool alpha = false;
    EXPECT_FALSE(loadPixmap(path, pixmap, alpha));
    EXPECT_EQ(loadImage(path), nullptr);
    EXPECT_LT(peakMemoryKb() - before, kAllowedGrowthKb);
  }
  // The same files at their real size still load: only the announced size was wrong.
  for (const char* name : {"/small.png", "/small.jpg", "/progressive.jpg"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(loadImage(dir + name), nullptr);
  }
}

TEST_F(ImageTest, AnimationCellsFromContentCannotWrapAround) {
  ASSERT_TRUE(savePixmapPNG(blackCornerPicture(), dir + "/cells.png"));
  // first + count beyond the int range must read as too many cells, not as a small number.
  EXPECT_EQ(loadAnimImage(dir + "/cells.png", 8, 8, 2147483600, 100), nullptr);
  EXPECT_EQ(loadAnimImage(dir + "/cells.png", 8, 8, 1, 2147483647), nullptr);
  const ImagePtr all = loadAnimImage(dir + "/cells.png", 8, 8, 0, 16);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->frameCount(), 16);
}

TEST_F(ImageTest, PathsIgnoreLetterCase) {
  ASSERT_TRUE(harness::writeRgbPng(dir + "/Mixed.PNG", blackCornerPicture()));
  EXPECT_NE(loadImage(dir + "/mixed.png"), nullptr);
}

TEST_F(ImageTest, HandlesCentreOnHalfTheSize) {
  std::vector<TPixmap> frames;
  frames.emplace_back(97, 140);
  const ImagePtr image = createImage(std::move(frames));
  midHandleImage(image);
  EXPECT_FLOAT_EQ(image->handle_x, 48.5f);
  EXPECT_FLOAT_EQ(image->handle_y, 70.0f);
}

}  // namespace
