#pragma once
// Images: pixmaps kept on the CPU (masking, pixel-exact collision, grabs) and
// drawn through textures that are made on first draw.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;

// Image load flags.
enum ImageFlags : int {
  IMAGE_MASKED = 1,      // formats without alpha: pixels of the mask colour become transparent
  IMAGE_FILTERED = 2,    // bilinear sampling
  IMAGE_MIPMAPPED = 4,   // smoother when shrunk (treated as filtered)
  IMAGE_DYNAMIC = 8,     // the pixmap may change; call TImage::refresh afterwards
  IMAGE_DEFAULT = IMAGE_MASKED | IMAGE_FILTERED,
};

// An RGBA picture in memory, four bytes per pixel in R, G, B, A order.
struct TPixmap {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;

  TPixmap() = default;
  TPixmap(int w, int h);

  unsigned char* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  const unsigned char* at(int x, int y) const {
    return &pixels[(static_cast<size_t>(y) * width + x) * 4];
  }
  // Copy of the rectangle (x, y, w, h); parts outside the pixmap are transparent.
  TPixmap copyRect(int x, int y, int w, int h) const;
};

// Decodes a PNG or JPEG file (told apart by its first bytes). Returns false on a missing,
// empty, truncated or corrupt file; `hasAlpha` tells whether the format carried alpha.
bool loadPixmap(const std::string& path, TPixmap& out, bool& hasAlpha);
// The same for a file's bytes already in memory.
bool decodePixmap(const std::vector<unsigned char>& data, TPixmap& out, bool& hasAlpha);
// Reads only a PNG or JPEG file's header: the picture's size, known before a pixel is
// decoded. False when the file cannot be read or its header is not one of the two.
bool readPictureSize(const std::string& path, int& width, int& height);
// How many pixels all the decodes so far have produced, on every thread (start-up
// figures and tests: what pictures cost).
std::uint64_t decodedPixelCount();
// Writes an RGBA PNG; false on failure.
bool savePixmapPNG(const TPixmap& pixmap, const std::string& path);

// The GPU side of one frame; owned by the image, rebuilt when the renderer changes.
struct TImageFrame {
  SDL_Texture* texture = nullptr;
  SDL_Texture* maskTexture = nullptr;  // alpha-thresholded copy for the mask blend mode
  int maskThreshold = -1;
  unsigned generation = 0;
  ~TImageFrame();
};

// Where a picture loaded from a file can be decoded again: the file, and for a frame cut
// from a sheet its cell size and the first cell.
struct TImageSource {
  std::string path;
  int cellW = 0, cellH = 0, first = 0;
};

// One image, possibly several frames of equal size.
//
// A picture loaded from a file lets its pixels go once its texture exists, or when the
// loading is over and it was not drawn (releaseUndrawnPixels): the renderer holds what is
// shown, and a screen that is never opened costs only its pictures' sizes and masks. The
// pixels come back from the file whenever they are asked for (pixels()). Pictures made in
// memory keep theirs.
class TImage {
 public:
  int width = 0;
  int height = 0;
  int flags = IMAGE_DEFAULT;
  int mask_r = 0, mask_g = 0, mask_b = 0;
  float handle_x = 0, handle_y = 0;
  // Each frame's pixels; a frame let go keeps its size with no pixels (use pixels()).
  std::vector<TPixmap> pixmaps;
  std::vector<std::unique_ptr<TImageFrame>> frames;
  std::shared_ptr<const TImageSource> source;  // null: made in memory, pixels always kept

  int frameCount() const { return static_cast<int>(pixmaps.size()); }
  // The frame's pixels, decoded again from the file when they were let go. A file that can
  // no longer be read gives a transparent frame (and a line on stderr).
  const TPixmap& pixels(int frame);
  // Whether the frame's pixel at (x, y) is not fully transparent (pointer and covering
  // tests); kept when the pixels are let go.
  bool opaqueAt(int frame, int x, int y) const {
    const TPixmap& p = pixmaps[static_cast<std::size_t>(frame)];
    if (!p.pixels.empty()) return p.at(x, y)[3] != 0;
    const std::size_t bit = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    const std::vector<std::uint64_t>& bits = opaque_[static_cast<std::size_t>(frame)];
    return bit / 64 < bits.size() && ((bits[bit / 64] >> (bit % 64)) & 1u) != 0;
  }
  // Lets every frame's pixels go when they can be had again from the file.
  void releasePixels();
  bool pixelsReleased(int frame) const;
  // Sends a changed pixmap to the graphics device again (all frames when frame < 0).
  void refresh(int frame = -1);
  // Texture of the frame for drawing, made on first use; null when graphics are closed.
  SDL_Texture* texture(int frame);
  // Texture whose alpha is 0 or 255: opaque where texel alpha >= threshold (1..256).
  SDL_Texture* maskTexture(int frame, int threshold);

 private:
  // One bit a pixel, alpha above 0, for each frame whose pixels were let go.
  std::vector<std::vector<std::uint64_t>> opaque_;
  void releaseFrame(std::size_t frame);
};

using ImagePtr = std::shared_ptr<TImage>;

// Loads an image with the current mask colour; null (and a line on stderr) on failure.
ImagePtr loadImage(const std::string& path, int flags = IMAGE_DEFAULT);
// Cuts `count` cells of cellW x cellH, row by row, starting at cell `first`.
ImagePtr loadAnimImage(const std::string& path, int cellW, int cellH, int first, int count,
                       int flags = IMAGE_DEFAULT);
// Wraps pixmaps (all the same size) into an image; masking applies when hasAlpha is false.
ImagePtr createImage(std::vector<TPixmap> frames, int flags = IMAGE_DEFAULT, bool hasAlpha = true);
// A one-frame image of the pixmap.
ImagePtr createImage(TPixmap pixmap, int flags = IMAGE_DEFAULT, bool hasAlpha = true);

// What the pictures loaded from files hold now, in bytes: their textures (four bytes a
// pixel) and the pixels kept beside them (start-up figures).
struct TPictureMemory {
  std::uint64_t textures = 0, pixels = 0;
};
TPictureMemory pictureMemory();

// Lets go of the pixels of every picture loaded from a file that has not been drawn yet
// (called when the loading is over).
void releaseUndrawnPixels();

// Makes the pixels of the mask colour transparent and every other pixel opaque.
void applyMask(TPixmap& pixmap, int r, int g, int b);

void setMaskColor(int r, int g, int b);
void getMaskColor(int& r, int& g, int& b);

inline int imageWidth(const ImagePtr& image) { return image ? image->width : 0; }
inline int imageHeight(const ImagePtr& image) { return image ? image->height : 0; }
void midHandleImage(const ImagePtr& image);
void setImageHandle(const ImagePtr& image, float x, float y);

// Changes whenever the renderer is made anew; frames compare it to know their texture is stale.
unsigned rendererGeneration();
