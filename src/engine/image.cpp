/*
 * Decodes PNG and JPEG bytes into 8-bit RGBA pixmaps, refusing sizes past fixed limits before the
 * decoders allocate, and builds TImage objects of one or more frames from them. Each frame's SDL
 * texture is made on first request and tagged with the renderer generation, so a new renderer
 * makes fresh ones. Once a file picture's texture exists its CPU pixels are dropped, keeping one
 * opacity bit per pixel; pixels() reads the file again when they are needed. Pictures from files
 * sit in a list of weak pointers through which pictureMemory and releaseUndrawnPixels reach them.
 */
#include "engine/image.h"

#include <SDL.h>
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/files.h"
#include "engine/internal.h"

namespace {

// The colour createImage copies into each new image and clears for IMAGE_MASKED pictures without
// alpha; only setMaskColor changes it.
int g_mask_r = 0, g_mask_g = 0, g_mask_b = 0;
// Running total of width times height of every successful decode, read by decodedPixelCount.
std::atomic<std::uint64_t> g_decodedPixels{0};

// Pictures loaded from files, so that the end of the loading can let their pixels go.
std::vector<std::weak_ptr<TImage>>& fileImages() {
  // Weak pointers, so the list never keeps a picture alive.
  static auto* const images = new std::vector<std::weak_ptr<TImage>>;  // lives as long as the process
  return *images;
}

void rememberFileImage(const ImagePtr& image, TImageSource source) {
  // Read again from where it was found, whatever the working folder is by then.
  std::error_code ec;
  // A relative "gfx/a.png" becomes the working folder joined with it; on failure the path is kept
  // as given.
  const std::filesystem::path absolute = std::filesystem::absolute(source.path, ec);
  if (!ec) source.path = absolute.string();
  image->source = std::make_shared<const TImageSource>(std::move(source));
  std::vector<std::weak_ptr<TImage>>& images = fileImages();
  // Forgets the pictures that are gone whenever the list has doubled since the last time.
  static std::size_t pruneAt = 256;
  // With pruneAt at 256, reaching 256 entries removes the expired ones; if 300 remain the next
  // pass is at 600, if 100 remain it stays at 256.
  if (images.size() >= pruneAt) {
    images.erase(std::remove_if(images.begin(), images.end(), [](const auto& w) { return w.expired(); }), images.end());
    pruneAt = std::max<std::size_t>(256, images.size() * 2);
  }
  images.push_back(image);
}

// Cuts `count` cells of cellW x cellH, row by row, from cell `first`; false when the sheet
// has fewer.
bool cutCells(const TPixmap& sheet, int cellW, int cellH, int first, int count, std::vector<TPixmap>& frames) {
  // A 100x64 sheet of 32x32 cells has 3 columns and 2 rows, 6 cells; first 4 with count 3 needs 7
  // and is refused. Cell 4 sits in column 1, row 1, at (32, 32).
  const int columns = sheet.width / cellW;
  const int rows = sheet.height / cellH;
  // In 64 bits: first and count may come from content, and their sum must not wrap.
  if (columns <= 0 || static_cast<long long>(first) + count > static_cast<long long>(columns) * rows) return false;
  frames.clear();
  frames.reserve(static_cast<size_t>(count));
  for (int cell = first; cell < first + count; ++cell)
    frames.push_back(sheet.copyRect((cell % columns) * cellW, (cell / columns) * cellH, cellW, cellH));
  return true;
}

// Limits for pictures read from files. The game's largest pictures are about a thousand
// pixels across; a header announcing far more is damaged or hostile, and is refused before
// the decoder allocates anything for it.
constexpr unsigned kMaxImageSide = 16384;
// 16777216 pixels, 64 MiB as RGBA; 16384x1024 is allowed, 16384x1025 is not.
constexpr unsigned long long kMaxImagePixels = 4096ull * 4096ull;
// What a decoder may hold besides the finished picture (libjpeg's whole-image buffers
// for progressive files, libpng's ancillary chunks): enough for the largest picture allowed.
constexpr long kMaxDecoderMemory = 128L * 1024 * 1024;
// libpng's cap on the memory for any one chunk it keeps.
constexpr png_alloc_size_t kMaxPngChunk = 8u * 1024 * 1024;

bool sizeAllowed(unsigned long long w, unsigned long long h) {
  return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide && w * h <= kMaxImagePixels;
}

// PNG is recognised by its 8-byte signature, JPEG by the start-of-image marker followed by another
// marker byte.
bool isPNG(const std::vector<unsigned char>& data) {
  return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

bool isJPEG(const std::vector<unsigned char>& data) {
  return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// PNG ------------------------------------------------------------------------------------

struct PngSource {
  // Cursor over the in-memory file that pngRead advances.
  const std::vector<unsigned char>* data;
  size_t pos;
};

void pngRead(png_structp png, png_bytep out, png_size_t count) {
  auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
  // png_error does not return: it reaches pngError, which jumps back to the setjmp of the caller.
  if (src->pos + count > src->data->size()) png_error(png, "unexpected end of file");
  std::memcpy(out, src->data->data() + src->pos, count);
  src->pos += count;
}

// Replaces libpng's default handling with a jump to png_jmpbuf; warnings are dropped.
void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarning(png_structp, png_const_charp) {}

bool decodePNG(const std::vector<unsigned char>& data, TPixmap& out, bool& hasAlpha) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  PngSource src{&data, 0};
  // Everything that must survive a longjmp lives outside this frame's locals.
  std::vector<png_bytep> rows;
  TPixmap pixmap;
  // Reached again by longjmp from any libpng error below; the pixmap and rows are then dropped
  // with the function.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &src, pngRead);
  // libpng refuses headers above these sides itself while reading the header.
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  png_set_chunk_malloc_max(png, kMaxPngChunk);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info);
  const png_uint_32 h = png_get_image_height(png, info);
  const int colorType = png_get_color_type(png, info);
  const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  // Checked right after the header, before any row memory is made.
  if (!sizeAllowed(w, h)) png_error(png, "bad size");
  // Taken from the original colour type, before the transforms below add a filler alpha to every
  // picture.
  hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || trns;

  // Every layout ends as 4 bytes per pixel: 16-bit samples drop to 8, sub-byte ones are unpacked,
  // palette and grey become RGB, tRNS becomes alpha, and pictures without alpha get 0xFF appended.
  png_set_strip_16(png);
  png_set_packing(png);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
    png_set_expand_gray_1_2_4_to_8(png);
  if (trns) png_set_tRNS_to_alpha(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  // Lets png_read_image resolve Adam7 interlacing on its own.
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // Guards the rows below, which are exactly w * 4 bytes of the pixmap.
  if (png_get_rowbytes(png, info) != w * 4) png_error(png, "unexpected row size");

  pixmap = TPixmap(static_cast<int>(w), static_cast<int>(h));
  rows.resize(h);
  // Rows point straight into the pixmap, so libpng decodes in place with no copy.
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixmap.at(0, static_cast<int>(y));
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  out = std::move(pixmap);
  return true;
}

// JPEG -----------------------------------------------------------------------------------

struct JpegError {
  // mgr must stay the first member: the callbacks cast cinfo->err back to JpegError.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  bool truncated;
};

void jpegFail(j_common_ptr cinfo) {
  // libjpeg's default error_exit ends the process; this jumps back to the caller's setjmp instead.
  std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

// A truncated file only raises a warning in libjpeg (it pads with grey); we refuse it.
void jpegMessage(j_common_ptr cinfo, int level) {
  // Negative levels are warnings; only the premature end of data is noted.
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
    reinterpret_cast<JpegError*>(cinfo->err)->truncated = true;
}

void jpegSilent(j_common_ptr) {}

// The decoder's errors jump back to the caller's setjmp; its warnings only mark a cut file.
void useJpegErrors(jpeg_decompress_struct& cinfo, JpegError& err) {
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  err.mgr.emit_message = jpegMessage;
  // Messages are not printed.
  err.mgr.output_message = jpegSilent;
  err.truncated = false;
}

bool decodeJPEG(const std::vector<unsigned char>& data, TPixmap& out) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  useJpegErrors(cinfo, err);
  TPixmap pixmap;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  // Beyond this the decoder asks for a backing store, which it has not, and fails cleanly.
  cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  // Before jpeg_start_decompress: that is where a progressive file's buffers for the
  // whole picture are made.
  if (!sizeAllowed(cinfo.image_width, cinfo.image_height)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // A libjpeg-turbo colour space giving RGBA with alpha 255, matching the pixmap's layout.
  cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  // Checked again after start, where the output size and component count are final.
  if (!sizeAllowed(cinfo.output_width, cinfo.output_height) || cinfo.output_components != 4) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  pixmap = TPixmap(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
  // Stops at the first truncation warning, so a cut file is never accepted half grey.
  while (cinfo.output_scanline < cinfo.output_height && !err.truncated) {
    JSAMPROW row = pixmap.at(0, static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  if (!err.truncated) jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  if (err.truncated) return false;
  out = std::move(pixmap);
  return true;
}

// Reads only the header; the caller judges the size.
bool jpegSize(const std::vector<unsigned char>& data, unsigned& w, unsigned& h) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  useJpegErrors(cinfo, err);
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  w = cinfo.image_width;
  h = cinfo.image_height;
  jpeg_destroy_decompress(&cinfo);
  return true;
}

// The size in a PNG's IHDR, which must be its first chunk.
bool pngSize(const std::vector<unsigned char>& data, unsigned& w, unsigned& h) {
  // A PNG opens with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type;
  // the IHDR's big-endian width and height follow at offsets 16 and 20, so bytes 00 00 01 00 give
  // 256.
  if (data.size() < 24 || std::memcmp(data.data() + 12, "IHDR", 4) != 0) return false;
  const auto be32 = [&data](size_t at) {
    return static_cast<unsigned>(data[at]) << 24 | static_cast<unsigned>(data[at + 1]) << 16 |
           static_cast<unsigned>(data[at + 2]) << 8 | static_cast<unsigned>(data[at + 3]);
  };
  w = be32(16);
  h = be32(20);
  return true;
}

// PNG writing ---------------------------------------------------------------------------

void pngWrite(png_structp png, png_bytep data, png_size_t count) {
  auto* file = static_cast<std::FILE*>(png_get_io_ptr(png));
  // A short write jumps to savePixmapPNG's setjmp, which removes the partial file.
  if (std::fwrite(data, 1, count, file) != count) png_error(png, "write failed");
}

void pngFlush(png_structp) {}

}  // namespace

// Zero-filled: every pixel starts transparent black, 4 bytes each.
TPixmap::TPixmap(int w, int h)
    : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

// Source pixels outside the pixmap leave the output transparent: with x = -2, the first two
// columns stay zero.
TPixmap TPixmap::copyRect(int x, int y, int w, int h) const {
  TPixmap out(w, h);
  for (int row = 0; row < h; ++row) {
    const int sy = y + row;
    if (sy < 0 || sy >= height) continue;
    for (int col = 0; col < w; ++col) {
      const int sx = x + col;
      if (sx < 0 || sx >= width) continue;
      std::memcpy(out.at(col, row), at(sx, sy), 4);
    }
  }
  return out;
}

bool loadPixmap(const std::string& path, TPixmap& out, bool& hasAlpha) {
  std::vector<unsigned char> data;
  if (!readFileBytes(path, data) || data.empty()) return false;
  return decodePixmap(data, out, hasAlpha);
}

bool decodePixmap(const std::vector<unsigned char>& data, TPixmap& out, bool& hasAlpha) {
  hasAlpha = false;
  // Bytes that are neither format fail; a JPEG always reports no alpha.
  const bool decoded = isPNG(data) ? decodePNG(data, out, hasAlpha) : isJPEG(data) && decodeJPEG(data, out);
  if (decoded) g_decodedPixels += static_cast<std::uint64_t>(out.width) * static_cast<std::uint64_t>(out.height);
  return decoded;
}

bool readPictureSize(const std::string& path, int& width, int& height) {
  std::vector<unsigned char> data;
  if (!readFileBytes(path, data)) return false;
  unsigned w = 0, h = 0;
  const bool read = isPNG(data) ? pngSize(data, w, h) : isJPEG(data) && jpegSize(data, w, h);
  // Sides above int's range are refused rather than wrapped negative.
  if (!read || w > 0x7fffffffu || h > 0x7fffffffu) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

std::uint64_t decodedPixelCount() { return g_decodedPixels.load(); }

bool savePixmapPNG(const TPixmap& pixmap, const std::string& path) {
  if (pixmap.width <= 0 || pixmap.height <= 0) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    return false;
  }
  // Any libpng error after this point lands here; the half-written file is removed.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    std::remove(path.c_str());
    return false;
  }
  png_set_write_fn(png, file, pngWrite, pngFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(pixmap.width),
               static_cast<png_uint_32>(pixmap.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < pixmap.height; ++y)
    png_write_row(png, const_cast<png_bytep>(pixmap.at(0, y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

void applyMask(TPixmap& pixmap, int r, int g, int b) {
  for (size_t i = 0; i + 3 < pixmap.pixels.size(); i += 4) {
    unsigned char* p = &pixmap.pixels[i];
    // An exact colour match makes a pixel transparent; every other pixel becomes fully opaque,
    // whatever alpha it had.
    p[3] = (p[0] == r && p[1] == g && p[2] == b) ? 0 : 255;
  }
}

void setMaskColor(int r, int g, int b) {
  g_mask_r = r;
  g_mask_g = g;
  g_mask_b = b;
}

void getMaskColor(int& r, int& g, int& b) {
  r = g_mask_r;
  g = g_mask_g;
  b = g_mask_b;
}

// Frames -------------------------------------------------------------------------------

TImageFrame::~TImageFrame() {
  // Textures die with their renderer; only destroy those of the live one.
  if (generation == rendererGeneration() && engineRenderer()) {
    // Pending quads are flushed before textures go, as maskTexture also does when it replaces one.
    if (texture || maskTexture) {
      flushQuadBatch();
      noteTexturesChanged();
    }
    if (texture) SDL_DestroyTexture(texture);
    if (maskTexture) SDL_DestroyTexture(maskTexture);
  }
}

namespace {

SDL_Texture* makeTexture(const TPixmap& pixmap, int flags) {
  SDL_Renderer* renderer = engineRenderer();
  // A frame whose pixels were released has an empty buffer, so this returns null instead of
  // reading past it.
  if (!renderer || pixmap.width <= 0 || pixmap.height <= 0 ||
      pixmap.pixels.size() < static_cast<size_t>(pixmap.width) * static_cast<size_t>(pixmap.height) * 4)
    return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, pixmap.width, pixmap.height);
  if (!texture) return nullptr;
  noteTexturesChanged();
  SDL_UpdateTexture(texture, nullptr, pixmap.pixels.data(), pixmap.width * 4);
  // Filtered or mipmapped pictures scale linearly, all others by nearest pixel.
  SDL_SetTextureScaleMode(texture, (flags & (IMAGE_FILTERED | IMAGE_MIPMAPPED))
                                       ? SDL_ScaleModeLinear
                                       : SDL_ScaleModeNearest);
  return texture;
}

TImageFrame& currentFrame(TImage& image, int frame) {
  // frames follows pixmaps in count; a slot from an older renderer generation is replaced by an
  // empty one.
  if (image.frames.size() != image.pixmaps.size()) image.frames.resize(image.pixmaps.size());
  auto& slot = image.frames[static_cast<size_t>(frame)];
  if (!slot || slot->generation != rendererGeneration()) {
    if (slot && slot->generation != rendererGeneration()) {
      // The textures are cleared so the old frame's destructor, which checks the generation,
      // leaves them alone.
      slot->texture = nullptr;  // belonged to a renderer that is gone
      slot->maskTexture = nullptr;
    }
    slot = std::make_unique<TImageFrame>();
    slot->generation = rendererGeneration();
  }
  return *slot;
}

}  // namespace

// A negative frame resets every slot; destroying a TImageFrame destroys its textures, and the next
// texture call builds new ones from pixels.
void TImage::refresh(int frame) {
  for (size_t i = 0; i < frames.size(); ++i) {
    if (frame >= 0 && static_cast<size_t>(frame) != i) continue;
    frames[i].reset();
  }
}

SDL_Texture* TImage::texture(int frame) {
  if (frame < 0 || frame >= frameCount() || !engineRenderer()) return nullptr;
  TImageFrame& f = currentFrame(*this, frame);
  if (!f.texture) {
    f.texture = makeTexture(pixels(frame), flags);
    // The CPU copy goes once the texture exists; releaseFrame keeps it for pictures not loaded
    // from a file and for IMAGE_DYNAMIC ones.
    if (f.texture) releaseFrame(static_cast<std::size_t>(frame));
  }
  return f.texture;
}

// Alpha becomes all or nothing at threshold: at 128, alpha 200 turns 255 and 100 turns 0; a new
// threshold rebuilds the texture.
SDL_Texture* TImage::maskTexture(int frame, int threshold) {
  if (frame < 0 || frame >= frameCount() || !engineRenderer()) return nullptr;
  TImageFrame& f = currentFrame(*this, frame);
  if (!f.maskTexture || f.maskThreshold != threshold) {
    if (f.maskTexture) {
      flushQuadBatch();
      noteTexturesChanged();
      SDL_DestroyTexture(f.maskTexture);
    }
    TPixmap copy = pixels(frame);
    for (size_t i = 3; i < copy.pixels.size(); i += 4)
      copy.pixels[i] = copy.pixels[i] >= threshold ? 255 : 0;
    f.maskTexture = makeTexture(copy, flags);
    f.maskThreshold = threshold;
    // Pixels are released only when the main texture already exists, so texture can still build
    // from them without reading the file.
    if (f.texture) releaseFrame(static_cast<std::size_t>(frame));
  }
  return f.maskTexture;
}

bool TImage::pixelsReleased(int frame) const {
  const TPixmap& p = pixmaps[static_cast<std::size_t>(frame)];
  // An empty buffer with a nonzero size means released; a 0x0 pixmap is not.
  return p.pixels.empty() && p.width > 0 && p.height > 0;
}

const TPixmap& TImage::pixels(int frame) {
  TPixmap& mine = pixmaps[static_cast<std::size_t>(frame)];
  if (!pixelsReleased(frame)) return mine;
  TPixmap sheet;
  bool hasAlpha = false;
  std::vector<TPixmap> fresh;
  // Reading the file once restores every released frame together, cut again from the sheet when
  // the picture is animated.
  const bool read = source && loadPixmap(source->path, sheet, hasAlpha);
  if (read && source->cellW > 0) {
    cutCells(sheet, source->cellW, source->cellH, source->first, frameCount(), fresh);
  } else if (read) {
    fresh.push_back(std::move(sheet));
  }
  // The file must still be the picture it was.
  const bool same = fresh.size() == pixmaps.size() && fresh[0].width == width && fresh[0].height == height;
  if (!same) std::fprintf(stderr, "Couldn't load image file: %s\n", source ? source->path.c_str() : "(made in memory)");
  for (std::size_t i = 0; i < pixmaps.size(); ++i) {
    if (!pixelsReleased(static_cast<int>(i))) continue;
    if (same) {
      // The mask uses the colour stored when the image was made, not the current global one.
      if ((flags & IMAGE_MASKED) && !hasAlpha) applyMask(fresh[i], mask_r, mask_g, mask_b);
      pixmaps[i] = std::move(fresh[i]);
    } else {
      pixmaps[i] = TPixmap(width, height);  // transparent
    }
    // The opacity bits were only needed while the pixels were away.
    if (i < opaque_.size()) std::vector<std::uint64_t>().swap(opaque_[i]);
  }
  return mine;
}

void TImage::releaseFrame(std::size_t frame) {
  if (!source || (flags & IMAGE_DYNAMIC) || frame >= pixmaps.size()) return;
  TPixmap& p = pixmaps[frame];
  if (p.pixels.empty()) return;
  if (opaque_.size() != pixmaps.size()) opaque_.resize(pixmaps.size());
  std::vector<std::uint64_t>& bits = opaque_[frame];
  const std::size_t count = static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
  // One bit per pixel, set where alpha is nonzero: 100x10 pixels need 16 words, and pixel 70 is
  // bit 6 of word 1.
  bits.assign((count + 63) / 64, 0);
  for (std::size_t i = 0; i < count; ++i)
    if (p.pixels[i * 4 + 3] != 0) bits[i / 64] |= std::uint64_t{1} << (i % 64);
  // Swapping with an empty vector frees the memory, which clear would keep.
  std::vector<unsigned char>().swap(p.pixels);
}

void TImage::releasePixels() {
  for (std::size_t i = 0; i < pixmaps.size(); ++i) releaseFrame(i);
}

// pixels counts the CPU bytes still held; textures counts width * height * 4 for each frame that
// has a main texture, leaving mask textures out.
TPictureMemory pictureMemory() {
  TPictureMemory m;
  for (const std::weak_ptr<TImage>& weak : fileImages()) {
    const ImagePtr image = weak.lock();
    if (!image) continue;
    for (std::size_t i = 0; i < image->pixmaps.size(); ++i) {
      m.pixels += image->pixmaps[i].pixels.size();
      if (i < image->frames.size() && image->frames[i] && image->frames[i]->texture)
        m.textures += static_cast<std::uint64_t>(image->width) * static_cast<std::uint64_t>(image->height) * 4;
    }
  }
  return m;
}

void releaseUndrawnPixels() {
  std::vector<std::weak_ptr<TImage>>& images = fileImages();
  // Expired entries are dropped first, so the list only holds live pictures.
  images.erase(std::remove_if(images.begin(), images.end(), [](const auto& w) { return w.expired(); }), images.end());
  for (const std::weak_ptr<TImage>& weak : images)
    if (const ImagePtr image = weak.lock()) image->releasePixels();
}

ImagePtr createImage(std::vector<TPixmap> frames, int flags, bool hasAlpha) {
  // Width and height come from the first frame; the others are taken to match it.
  if (frames.empty() || frames[0].width <= 0 || frames[0].height <= 0) return nullptr;
  auto image = std::make_shared<TImage>();
  image->width = frames[0].width;
  image->height = frames[0].height;
  image->flags = flags;
  // The mask colour is copied now, so a later setMaskColor leaves this image as it is.
  getMaskColor(image->mask_r, image->mask_g, image->mask_b);
  if ((flags & IMAGE_MASKED) && !hasAlpha)
    for (TPixmap& p : frames) applyMask(p, image->mask_r, image->mask_g, image->mask_b);
  image->pixmaps = std::move(frames);
  return image;
}

ImagePtr createImage(TPixmap pixmap, int flags, bool hasAlpha) {
  std::vector<TPixmap> frames;
  frames.push_back(std::move(pixmap));
  return createImage(std::move(frames), flags, hasAlpha);
}

ImagePtr loadImage(const std::string& path, int flags) {
  TPixmap pixmap;
  bool hasAlpha = false;
  if (!loadPixmap(path, pixmap, hasAlpha)) {
    std::fprintf(stderr, "Couldn't load image file: %s\n", path.c_str());
    return nullptr;
  }
  ImagePtr image = createImage(std::move(pixmap), flags, hasAlpha);
  if (image) rememberFileImage(image, TImageSource{path});
  return image;
}

ImagePtr loadAnimImage(const std::string& path, int cellW, int cellH, int first, int count,
                       int flags) {
  TPixmap sheet;
  bool hasAlpha = false;
  if (!loadPixmap(path, sheet, hasAlpha)) {
    std::fprintf(stderr, "Couldn't load image file: %s\n", path.c_str());
    return nullptr;
  }
  // Checked after reading the file, so an unreadable file reports as unreadable even with bad
  // cells.
  if (cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) {
    std::fprintf(stderr, "Bad animation cells for %s\n", path.c_str());
    return nullptr;
  }
  std::vector<TPixmap> frames;
  if (!cutCells(sheet, cellW, cellH, first, count, frames)) {
    std::fprintf(stderr, "Image %s has fewer than %lld cells of %dx%d\n", path.c_str(),
                 static_cast<long long>(first) + count, cellW, cellH);
    return nullptr;
  }
  ImagePtr image = createImage(std::move(frames), flags, hasAlpha);
  // Only first is kept besides the cell size; pixels() takes the count from the number of frames.
  if (image) rememberFileImage(image, TImageSource{path, cellW, cellH, first});
  return image;
}

void midHandleImage(const ImagePtr& image) {
  if (!image) return;
  // Half-pixel handles are kept: a width of 33 gives 16.5.
  image->handle_x = image->width / 2.0f;
  image->handle_y = image->height / 2.0f;
}

void setImageHandle(const ImagePtr& image, float x, float y) {
  if (!image) return;
  image->handle_x = x;
  image->handle_y = y;
}
