#include "engine/draw.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/internal.h"
#include "engine/text.h"

namespace {

TGraphicsContext g_context;
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
unsigned g_generation = 1;
bool g_vsync = false;
void (*g_finishFrame)() = nullptr;  // see createWindowAndRenderer
int g_hertz = 60;
long long g_lastFlip = 0;
std::vector<TDrawnText>* g_textLog = nullptr;  // see recordDrawnTexts

// Clip rectangle last given to the renderer, in virtual units, to skip needless calls.
struct AppliedClip {
  int x = -1, y = -1, w = -1, h = -1;
  float kx = 0, ky = 0;
} g_clip;

float scaleX() { return g_context.vres_width > 0 ? g_context.g_width / g_context.vres_width : 1.0f; }
float scaleY() {
  return g_context.vres_height > 0 ? g_context.g_height / g_context.vres_height : 1.0f;
}

void updateTransform() {
  const double rad = g_context.tform_rot * M_PI / 180.0;
  const float c = static_cast<float>(std::cos(rad));
  const float s = static_cast<float>(std::sin(rad));
  g_context.tform_ix = c * g_context.tform_scale_x;
  g_context.tform_iy = -s * g_context.tform_scale_y;
  g_context.tform_jx = s * g_context.tform_scale_x;
  g_context.tform_jy = c * g_context.tform_scale_y;
}

SDL_BlendMode sdlBlend(int mode) {
  switch (mode) {
    case BLEND_SOLID: return SDL_BLENDMODE_NONE;
    case BLEND_LIGHT: return SDL_BLENDMODE_ADD;
    case BLEND_SHADE: return SDL_BLENDMODE_MOD;
    default: return SDL_BLENDMODE_BLEND;  // alpha, and mask through a thresholded texture
  }
}

// The texel alpha a mask-mode draw must reach: src alpha * colour alpha >= 0.5.
int maskThreshold() {
  const float a = g_context.color_alpha;
  if (a <= 0) return 256;
  return std::clamp(static_cast<int>(std::ceil(127.5f / a)), 1, 256);
}

SDL_Color vertexColor() {
  const TGraphicsContext& c = g_context;
  const auto channel = [](int v) { return static_cast<Uint8>(std::clamp(v, 0, 255)); };
  float alpha = std::clamp(c.color_alpha, 0.0f, 1.0f);
  if (c.blend_mode == BLEND_MASK || c.blend_mode == BLEND_SOLID) alpha = 1;
  return SDL_Color{channel(c.color_red), channel(c.color_green), channel(c.color_blue),
                   static_cast<Uint8>(std::lround(alpha * 255.0f))};
}

// Maps a point of image space, relative to the drawing position (x, y), to window pixels.
SDL_FPoint project(float x, float y, float u, float v) {
  const TGraphicsContext& c = g_context;
  const float vx = x + c.origin_x + u * c.tform_ix + v * c.tform_iy;
  const float vy = y + c.origin_y + u * c.tform_jx + v * c.tform_jy;
  return SDL_FPoint{vx * scaleX(), vy * scaleY()};
}

// Geometry submissions (quad batches, fans, clears) since the last flip, and in the last frame.
unsigned g_drawCalls = 0, g_lastFrameDrawCalls = 0;
// The frame's drawing is kept until the flip and handed to the renderer there. A frame
// drawn exactly as the one before it (a logo, a board waiting for a click) is then not
// drawn again: a still screen costs next to nothing instead of a full redraw at the
// display's rate. Anything that changes or reads what the renderer holds hands the
// frame's drawing over first (flushQuadBatch), and that frame is always shown.
struct TFrameCommand {
  enum Kind : std::uint8_t { kGeometry, kClear, kClip };
  Kind kind = kGeometry;
  bool clipOn = false;  // kClip: a rectangle, otherwise the whole output
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_Texture* texture = nullptr;
  SDL_Rect clip{};
  SDL_Color color{};  // kClear
  // kGeometry: vertices in the frame's list; without indices of its own, a run of quads.
  std::uint32_t firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;
};

bool sameCommand(const TFrameCommand& a, const TFrameCommand& b) {
  return a.kind == b.kind && a.clipOn == b.clipOn && a.blend == b.blend && a.texture == b.texture &&
         a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.w == b.clip.w && a.clip.h == b.clip.h &&
         a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
         a.color.a == b.color.a && a.firstVertex == b.firstVertex && a.vertices == b.vertices &&
         a.firstIndex == b.firstIndex && a.indices == b.indices;
}

struct TFrameRecord {
  std::vector<TFrameCommand> commands;
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  // What the pictures' pixels and the output were when it was drawn.
  unsigned textureEpoch = 0, generation = 0;
  int width = 0, height = 0;
  bool valid = false;  // a whole frame that reached the screen (or equals one that did)
  std::size_t handedOver = 0;  // commands already given to the renderer

  void clear() {
    commands.clear();
    verts.clear();
    indices.clear();
    valid = false;
    handedOver = 0;
  }
};
TFrameRecord g_frames[2];
TFrameRecord* g_frame = &g_frames[0];     // being drawn
TFrameRecord* g_previous = &g_frames[1];  // the last one shown
// Textures made or destroyed: pictures' pixels that a frame's texture pointers stand for.
unsigned g_textureEpoch = 1;
bool g_forcePresent = true;
bool g_skipUnchanged = true;
unsigned long long g_framesShown = 0, g_framesSkipped = 0;
Uint64 g_handOverTicks = 0, g_lastHandOverTicks = 0;

// Consecutive pictures from one texture with one blend mode reach the renderer as one
// submission: a busy table draws thousands of particles and glyphs a frame, and the
// renderer's cost is mostly per submission.
struct TQuadBatch {
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  std::size_t firstVertex = 0;
  std::size_t quads = 0;
};
TQuadBatch g_batch;
// Always 0 1 2 0 2 3 for each quad's four corners: written once, when a run grows past it.
std::vector<int> g_quadIndices;

void record(const TFrameCommand& command) {
  g_frame->commands.push_back(command);
  ++g_drawCalls;
}

// Ends the run of quads in progress: it becomes one of the frame's commands.
void closeBatch() {
  if (g_batch.quads == 0) return;
  if (g_batch.texture) {
    TFrameCommand command;
    command.kind = TFrameCommand::kGeometry;
    command.texture = g_batch.texture;
    command.blend = g_batch.blend;
    command.firstVertex = static_cast<std::uint32_t>(g_batch.firstVertex);
    command.vertices = static_cast<std::uint32_t>(g_batch.quads * 4);
    record(command);
    if (g_quadIndices.size() < g_batch.quads * 6) {
      const std::size_t had = g_quadIndices.size() / 6;
      g_quadIndices.resize(g_batch.quads * 6);
      for (std::size_t q = had; q < g_batch.quads; ++q) {
        int* index = g_quadIndices.data() + q * 6;
        const int base = static_cast<int>(q * 4);
        for (const int i : {0, 1, 2, 0, 2, 3}) *index++ = base + i;
      }
    }
  } else {
    g_frame->verts.resize(g_batch.firstVertex);
  }
  g_batch = TQuadBatch{};
}

// Gives the renderer the frame's commands it has not had yet.
void handOver(TFrameRecord& frame) {
  const Uint64 start = SDL_GetPerformanceCounter();
  for (; frame.handedOver < frame.commands.size(); ++frame.handedOver) {
    const TFrameCommand& c = frame.commands[frame.handedOver];
    switch (c.kind) {
      case TFrameCommand::kClip: SDL_RenderSetClipRect(g_renderer, c.clipOn ? &c.clip : nullptr); break;
      case TFrameCommand::kClear:
        SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(g_renderer, c.color.r, c.color.g, c.color.b, 255);
        SDL_RenderFillRect(g_renderer, nullptr);
        break;
      case TFrameCommand::kGeometry: {
        const SDL_Vertex* verts = frame.verts.data() + c.firstVertex;
        if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
        else SDL_SetRenderDrawBlendMode(g_renderer, c.blend);
        if (c.indices > 0)
          SDL_RenderGeometry(g_renderer, c.texture, verts, static_cast<int>(c.vertices),
                             frame.indices.data() + c.firstIndex, static_cast<int>(c.indices));
        else
          SDL_RenderGeometry(g_renderer, c.texture, verts, static_cast<int>(c.vertices), g_quadIndices.data(),
                             static_cast<int>(c.vertices / 4 * 6));
        break;
      }
    }
  }
  g_handOverTicks += SDL_GetPerformanceCounter() - start;
}

// The frame draws exactly what the last frame shown drew, with the same pictures.
bool sameAsLastShown(const TFrameRecord& frame) {
  const TFrameRecord& last = *g_previous;
  if (!last.valid || frame.handedOver != 0 || frame.textureEpoch != last.textureEpoch ||
      frame.generation != last.generation || frame.width != last.width || frame.height != last.height ||
      frame.commands.size() != last.commands.size() || frame.verts.size() != last.verts.size() ||
      frame.indices.size() != last.indices.size())
    return false;
  for (std::size_t i = 0; i < frame.commands.size(); ++i)
    if (!sameCommand(frame.commands[i], last.commands[i])) return false;
  // Vertices are written whole (no padding), so their bytes compare.
  static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color));
  const auto sameBytes = [](const void* a, const void* b, std::size_t n) { return n == 0 || std::memcmp(a, b, n) == 0; };
  return sameBytes(frame.verts.data(), last.verts.data(), frame.verts.size() * sizeof(SDL_Vertex)) &&
         sameBytes(frame.indices.data(), last.indices.data(), frame.indices.size() * sizeof(int));
}

void applyClip() {
  const TGraphicsContext& c = g_context;
  const float kx = scaleX(), ky = scaleY();
  if (c.viewport_x == g_clip.x && c.viewport_y == g_clip.y && c.viewport_w == g_clip.w &&
      c.viewport_h == g_clip.h && kx == g_clip.kx && ky == g_clip.ky)
    return;
  closeBatch();  // what is queued was drawn under the old clip
  g_clip = {c.viewport_x, c.viewport_y, c.viewport_w, c.viewport_h, kx, ky};
  const int x0 = static_cast<int>(std::lround(c.viewport_x * kx));
  const int y0 = static_cast<int>(std::lround(c.viewport_y * ky));
  const int x1 = static_cast<int>(std::lround((c.viewport_x + c.viewport_w) * kx));
  const int y1 = static_cast<int>(std::lround((c.viewport_y + c.viewport_h) * ky));
  TFrameCommand command;
  command.kind = TFrameCommand::kClip;
  if (!(x0 <= 0 && y0 <= 0 && x1 >= c.g_width && y1 >= c.g_height)) {
    command.clipOn = true;
    command.clip = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  record(command);
}

bool readyToDraw() {
  if (!g_renderer) return false;
  if (g_context.blend_mode == BLEND_MASK && maskThreshold() > 255) return false;
  applyClip();
  return true;
}

// Makes room for count more quads in the batch of a texture and blend mode; answers the
// index of the first new vertex.
std::size_t growQuadBatch(SDL_Texture* texture, SDL_BlendMode blend, std::size_t count) {
  if (texture != g_batch.texture || blend != g_batch.blend || g_batch.quads == 0) {
    closeBatch();
    g_batch.texture = texture;
    g_batch.blend = blend;
    g_batch.firstVertex = g_frame->verts.size();
  }
  const std::size_t first = g_frame->verts.size();
  g_batch.quads += count;
  g_frame->verts.resize(first + count * 4);
  return first;
}

// Writes the quad of the image-space rectangle (u0, v0)-(u1, v1) placed at the window
// point (bx, by) before scaling, turned and scaled by the matrix (ix iy / jx jy), at vertex
// first of the batch; (kx, ky) scale virtual pixels to window pixels.
void writeQuad(std::size_t first, SDL_Color color, float bx, float by, float kx, float ky,
               float u0, float v0, float u1, float v1, float ix, float iy, float jx, float jy) {
  SDL_Vertex* v = g_frame->verts.data() + first;
  const float us[4] = {u0, u1, u1, u0};
  const float vs[4] = {v0, v0, v1, v1};
  const float tx[4] = {0, 1, 1, 0};
  const float ty[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    v[i].position = SDL_FPoint{(bx + us[i] * ix + vs[i] * iy) * kx, (by + us[i] * jx + vs[i] * jy) * ky};
    v[i].color = color;
    v[i].tex_coord = SDL_FPoint{tx[i], ty[i]};
  }
}

// Queues the image-space rectangle (u0, v0)-(u1, v1) of a texture placed at (x, y), turned
// and scaled by the matrix (ix iy / jx jy), in one colour and blend mode.
void queueQuad(SDL_Texture* texture, SDL_BlendMode blend, SDL_Color color, float x, float y,
               float u0, float v0, float u1, float v1, float ix, float iy, float jx, float jy) {
  const std::size_t first = growQuadBatch(texture, blend, 1);
  writeQuad(first, color, x + g_context.origin_x, y + g_context.origin_y, scaleX(), scaleY(), u0,
            v0, u1, v1, ix, iy, jx, jy);
}

// The same under the current drawing state.
void drawTexturedQuad(SDL_Texture* texture, float x, float y, float u0, float v0, float u1,
                      float v1) {
  const TGraphicsContext& c = g_context;
  queueQuad(texture, sdlBlend(c.blend_mode), vertexColor(), x, y, u0, v0, u1, v1, c.tform_ix,
            c.tform_iy, c.tform_jx, c.tform_jy);
}

// Untextured polygon, given as a fan of image-space points around the first one.
void drawFan(float x, float y, const float* us, const float* vs, int count) {
  if (count < 3) return;
  closeBatch();
  const SDL_Color color = vertexColor();
  TFrameRecord& frame = *g_frame;
  TFrameCommand command;
  command.kind = TFrameCommand::kGeometry;
  command.blend = sdlBlend(g_context.blend_mode);
  command.firstVertex = static_cast<std::uint32_t>(frame.verts.size());
  command.vertices = static_cast<std::uint32_t>(count);
  command.firstIndex = static_cast<std::uint32_t>(frame.indices.size());
  command.indices = static_cast<std::uint32_t>((count - 2) * 3);
  for (int i = 0; i < count; ++i)
    frame.verts.push_back(SDL_Vertex{project(x, y, us[i], vs[i]), color, SDL_FPoint{0, 0}});
  for (int i = 1; i + 1 < count; ++i) {
    frame.indices.push_back(0);
    frame.indices.push_back(i);
    frame.indices.push_back(i + 1);
  }
  record(command);
}

void resetContext() {
  TGraphicsContext fresh;
  fresh.g_width = g_context.g_width;
  fresh.g_height = g_context.g_height;
  fresh.vres_width = static_cast<float>(fresh.g_width);
  fresh.vres_height = static_cast<float>(fresh.g_height);
  fresh.viewport_w = fresh.g_width;
  fresh.viewport_h = fresh.g_height;
  g_context = fresh;
  g_clip = AppliedClip{};
}

bool headlessVideo() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool ensureVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Cannot start video: %s\n", SDL_GetError());
    return false;
  }
  // Without a desktop session SDL falls back to drawing into memory: a game nobody can see
  // that still runs. Only a run that asked for it (tests, screenshots) goes on so.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (headlessVideo() && !(asked && (SDL_strcasecmp(asked, "offscreen") == 0 || SDL_strcasecmp(asked, "dummy") == 0))) {
    std::fprintf(stderr,
                 "No display found: Tarnwick needs a desktop session (X11 or Wayland) to show its window.\n"
                 "Start it from the desktop, or set DISPLAY or WAYLAND_DISPLAY; SDL_VIDEODRIVER=offscreen runs it "
                 "without a window.\n");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // Pads play as keys (engine/input); one that is there already arrives as an added device.
  // Without pad support the game plays on by mouse and keys.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "Pads not available: %s\n", SDL_GetError());
  return true;
}

}  // namespace

TGraphicsContext& graphics() { return g_context; }
SDL_Renderer* engineRenderer() { return g_renderer; }
SDL_Window* engineWindow() { return g_window; }
unsigned rendererGeneration() { return g_generation; }

void flushQuadBatch() {
  closeBatch();
  if (g_renderer) handOver(*g_frame);
}

void noteTexturesChanged() { ++g_textureEpoch; }

void presentAgain() { g_forcePresent = true; }

// Display --------------------------------------------------------------------------------

namespace {

bool createWindowAndRenderer(int width, int height, bool fullscreen) {
  // Draw calls are queued and run at present, so the game's own time stays small.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Without a screen, SDL would present the software renderer's frames through an OpenGL
  // context of its own: a whole GPU driver loaded (some 60 MB) for pictures nobody sees.
  if (headlessVideo()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The player may drag the window to any size: the virtual display scales the picture into it.
  const Uint32 windowFlags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  g_window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              windowFlags);
  if (!g_window) {
    std::fprintf(stderr, "Cannot open a %dx%d window: %s\n", width, height, SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(g_window, 320, 240);
  const Uint32 rendererFlags = headlessVideo() ? 0 : SDL_RENDERER_PRESENTVSYNC;
  // The software renderer would otherwise present through an OpenGL context as well, and
  // pay for both (the driver's memory and a copy per frame).
  const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (wanted && SDL_strcasecmp(wanted, "software") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  g_renderer = SDL_CreateRenderer(g_window, -1, rendererFlags);
  if (!g_renderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!g_renderer) {
    std::fprintf(stderr, "Cannot make a renderer: %s\n", SDL_GetError());
    SDL_DestroyWindow(g_window);
    g_window = nullptr;
    return false;
  }
  SDL_RendererInfo info;
  const bool known = SDL_GetRendererInfo(g_renderer, &info) == 0;
  g_vsync = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // Without a screen nothing is ever swapped: an OpenGL driver then queues frame upon
  // frame (some 100 MiB a second), so each frame is waited for.
  g_finishFrame = nullptr;
  if (known && headlessVideo() && std::strncmp(info.name, "opengl", 6) == 0)
    g_finishFrame = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  ++g_generation;  // textures of an earlier renderer are made again on their next draw
  return true;
}

// Switches the open window; false when its drawing surface did not follow the new size.
bool switchWindow(int width, int height, bool fullscreen) {
  flushQuadBatch();
  // The offscreen back-end's OpenGL surface keeps the size it was made with.
  int oldW = 0, oldH = 0;
  SDL_GetWindowSize(g_window, &oldW, &oldH);
  if (headlessVideo() && (oldW != width || oldH != height)) return false;
  if (SDL_SetWindowFullscreen(g_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    return false;
  if (!fullscreen) {
    SDL_SetWindowSize(g_window, width, height);
    SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  pollSystem();  // lets the renderer see the size change
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(g_window, &ww, &wh);
  return SDL_GetRendererOutputSize(g_renderer, &ow, &oh) == 0 && ow == ww && oh == wh &&
         (fullscreen || (ww == width && wh == height));
}

// A window the player resized draws at its new size from the next frame on; the virtual
// resolution stays, so only the mouse's scale changes here.
void followOutputSize() {
  int w = 0, h = 0;
  if (!g_renderer || SDL_GetRendererOutputSize(g_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
  if (w == g_context.g_width && h == g_context.g_height) return;
  g_context.g_width = w;
  g_context.g_height = h;
  g_context.vres_mousexscale = g_context.vres_width > 0 ? g_context.vres_width / static_cast<float>(w) : 1;
  g_context.vres_mouseyscale = g_context.vres_height > 0 ? g_context.vres_height / static_cast<float>(h) : 1;
}

}  // namespace

bool openGraphics(int width, int height, int depth, int hertz, int /*flags*/) {
  if (!ensureVideo()) return false;
  const bool fullscreen = depth != 0;
  g_hertz = hertz > 0 ? hertz : 60;
  // The same window and renderer are kept where the back-end allows, so textures survive
  // the switch; otherwise both are made anew and images upload again on their next draw.
  if (g_window && !switchWindow(width, height, fullscreen)) closeGraphics();
  if (!g_window && !createWindowAndRenderer(width, height, fullscreen)) return false;
  pollSystem();
  int w = width, h = height;
  if (SDL_GetRendererOutputSize(g_renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    w = width;
    h = height;
  }
  g_context.g_width = w;
  g_context.g_height = h;
  resetContext();
  return true;
}

void setWindowSize(int width, int height) {
  if (!g_window || width <= 0 || height <= 0) return;
  flushQuadBatch();
  SDL_SetWindowSize(g_window, width, height);
  pollSystem();
}

void closeGraphics() {
  flushQuadBatch();
  if (g_renderer) SDL_DestroyRenderer(g_renderer);
  if (g_window) SDL_DestroyWindow(g_window);
  g_renderer = nullptr;
  g_window = nullptr;
  ++g_generation;
  resetCollisions(0);
}

bool graphicsOpen() { return g_renderer != nullptr; }

bool graphicsFullScreen() {
  return g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

std::string rendererName() {
  SDL_RendererInfo info;
  if (!g_renderer || SDL_GetRendererInfo(g_renderer, &info) != 0) return "";
  return info.name;
}

void flip(int sync) {
  if (!g_renderer) return;
  closeBatch();
  TFrameRecord& frame = *g_frame;
  frame.textureEpoch = g_textureEpoch;
  frame.generation = g_generation;
  frame.width = g_context.g_width;
  frame.height = g_context.g_height;
  const Uint64 start = SDL_GetPerformanceCounter();
  const bool skip = g_skipUnchanged && !g_forcePresent && sameAsLastShown(frame);
  if (skip) {
    ++g_framesSkipped;
  } else {
    handOver(frame);
    ++g_framesShown;
  }
  g_lastHandOverTicks = skip ? SDL_GetPerformanceCounter() - start : g_handOverTicks;
  g_handOverTicks = 0;
  if (!skip) {
    SDL_RenderPresent(g_renderer);
    if (g_finishFrame) g_finishFrame();
  }
  g_forcePresent = false;
  frame.valid = true;
  std::swap(g_frame, g_previous);
  g_frame->clear();
  g_lastFrameDrawCalls = g_drawCalls;
  g_drawCalls = 0;
  // A skipped frame does not wait for the display's blank either.
  if (sync != 0 && !fakeClockOn() && (!g_vsync || skip)) {
    // No vertical blank to wait for: keep to the refresh rate ourselves.
    const long long frameMs = 1000 / g_hertz;
    const long long elapsed = millis64() - g_lastFlip;
    if (elapsed >= 0 && elapsed < frameMs) SDL_Delay(static_cast<Uint32>(frameMs - elapsed));
  }
  g_lastFlip = millis64();
  pollSystem();
  followOutputSize();
}

bool startVideo() { return ensureVideo(); }

int desktopWidth() {
  SDL_DisplayMode mode;
  if (!ensureVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return 1024;
  return mode.w;
}

int desktopHeight() {
  SDL_DisplayMode mode;
  if (!ensureVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return 768;
  return mode.h;
}

void setWindowTitle(const std::string& title) {
  if (g_window) SDL_SetWindowTitle(g_window, title.c_str());
}

void setWindowIcon(const TPixmap& icon) {
  if (!g_window || icon.width <= 0 || icon.height <= 0) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(icon.pixels.data()), icon.width, icon.height, 32, icon.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(g_window, surface);
  SDL_FreeSurface(surface);
}

void setVirtualResolution(float width, float height) {
  if (width <= 0 || height <= 0) return;
  g_context.vres_width = width;
  g_context.vres_height = height;
  g_context.vres_mousexscale = g_context.g_width > 0 ? width / g_context.g_width : 1;
  g_context.vres_mouseyscale = g_context.g_height > 0 ? height / g_context.g_height : 1;
  // A viewport in the old virtual units would clip the wrong part of the window.
  setViewport(0, 0, static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

float virtualResolutionWidth() { return g_context.vres_width; }
float virtualResolutionHeight() { return g_context.vres_height; }
float virtualMouseXRaw() { return mouseX() * g_context.vres_mousexscale; }
float virtualMouseYRaw() { return mouseY() * g_context.vres_mouseyscale; }

// Drawing state --------------------------------------------------------------------------

void setColor(int r, int g, int b) {
  g_context.color_red = r;
  g_context.color_green = g;
  g_context.color_blue = b;
}

void getColor(int& r, int& g, int& b) {
  r = g_context.color_red;
  g = g_context.color_green;
  b = g_context.color_blue;
}

void setAlpha(float alpha) { g_context.color_alpha = alpha; }
float getAlpha() { return g_context.color_alpha; }
void setBlend(int mode) {
  if (mode >= BLEND_MASK && mode <= BLEND_SHADE) g_context.blend_mode = mode;
}
int getBlend() { return g_context.blend_mode; }

void setRotation(float degrees) {
  g_context.tform_rot = degrees;
  updateTransform();
}

float getRotation() { return g_context.tform_rot; }

void setScale(float sx, float sy) {
  g_context.tform_scale_x = sx;
  g_context.tform_scale_y = sy;
  updateTransform();
}

void getScale(float& sx, float& sy) {
  sx = g_context.tform_scale_x;
  sy = g_context.tform_scale_y;
}

void setTransform(float degrees, float sx, float sy) {
  g_context.tform_rot = degrees;
  g_context.tform_scale_x = sx;
  g_context.tform_scale_y = sy;
  updateTransform();
}

void setHandle(float x, float y) {
  g_context.handle_x = x;
  g_context.handle_y = y;
}

void setOrigin(float x, float y) {
  g_context.origin_x = x;
  g_context.origin_y = y;
}

void getOrigin(float& x, float& y) {
  x = g_context.origin_x;
  y = g_context.origin_y;
}

void setViewport(int x, int y, int w, int h) {
  g_context.viewport_x = x;
  g_context.viewport_y = y;
  g_context.viewport_w = w;
  g_context.viewport_h = h;
}

void getViewport(int& x, int& y, int& w, int& h) {
  x = g_context.viewport_x;
  y = g_context.viewport_y;
  w = g_context.viewport_w;
  h = g_context.viewport_h;
}

void setClsColor(int r, int g, int b) {
  g_context.clscolor_red = r;
  g_context.clscolor_green = g;
  g_context.clscolor_blue = b;
}

void setLineWidth(float width) { g_context.line_width = width; }
void setImageFont(TImageFont* font) { g_context.image_font = font; }
TImageFont* getImageFont() { return g_context.image_font ? g_context.image_font : defaultFont(); }

// Drawing --------------------------------------------------------------------------------

unsigned drawCallsSinceFlip() { return g_drawCalls + (g_batch.quads == 0 ? 0 : 1); }

double handOverMillisOfLastFlip() {
  return static_cast<double>(g_lastHandOverTicks) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}
unsigned lastFrameDrawCalls() { return g_lastFrameDrawCalls; }

void skipUnchangedFrames(bool on) { g_skipUnchanged = on; }
unsigned long long framesShown() { return g_framesShown; }
unsigned long long framesSkipped() { return g_framesSkipped; }

void cls() {
  if (!g_renderer) return;
  closeBatch();
  applyClip();
  const TGraphicsContext& c = g_context;
  // The renderer's own clear ignores the clip rectangle; the viewport must hold, so the
  // clear is a filled rectangle.
  TFrameCommand command;
  command.kind = TFrameCommand::kClear;
  command.color = SDL_Color{static_cast<Uint8>(std::clamp(c.clscolor_red, 0, 255)),
                            static_cast<Uint8>(std::clamp(c.clscolor_green, 0, 255)),
                            static_cast<Uint8>(std::clamp(c.clscolor_blue, 0, 255)), 255};
  record(command);
}

void drawRect(float x, float y, float w, float h) {
  if (!readyToDraw()) return;
  const float hx = g_context.handle_x, hy = g_context.handle_y;
  const float us[4] = {-hx, w - hx, w - hx, -hx};
  const float vs[4] = {-hy, -hy, h - hy, h - hy};
  drawFan(x, y, us, vs, 4);
}

void drawLine(float x1, float y1, float x2, float y2) {
  if (!readyToDraw()) return;
  // A line is a thin quad of the line width, so it turns and scales with the transform.
  const float hx = g_context.handle_x, hy = g_context.handle_y;
  const float ax = -hx, ay = -hy, bx = x2 - x1 - hx, by = y2 - y1 - hy;
  const float dx = bx - ax, dy = by - ay;
  const float len = std::sqrt(dx * dx + dy * dy);
  const float half = std::max(g_context.line_width, 1.0f) * 0.5f;
  float nx = 0, ny = half, ex = 0, ey = 0;
  if (len > 0) {
    nx = -dy / len * half;
    ny = dx / len * half;
    ex = dx / len * 0.5f;  // reach half a pixel past each end so the end pixels are lit
    ey = dy / len * 0.5f;
  } else {
    nx = half;
    ny = 0;
    ex = 0;
    ey = half;
  }
  const float us[4] = {ax - ex + nx, bx + ex + nx, bx + ex - nx, ax - ex - nx};
  const float vs[4] = {ay - ey + ny, by + ey + ny, by + ey - ny, ay - ey - ny};
  // Centred on the pixel row or column it names, as lines are drawn on pixel centres.
  drawFan(x1 + 0.5f, y1 + 0.5f, us, vs, 4);
}

void drawOval(float x, float y, float w, float h) {
  if (!readyToDraw()) return;
  const float hx = g_context.handle_x, hy = g_context.handle_y;
  const float rx = w * 0.5f, ry = h * 0.5f;
  const float cx = rx - hx, cy = ry - hy;
  // Enough segments that the outline stays smooth on screen.
  const float screenRadius = std::max(std::fabs(rx * scaleX()), std::fabs(ry * scaleY())) *
                             std::max(std::fabs(g_context.tform_scale_x), std::fabs(g_context.tform_scale_y));
  const int segments = std::clamp(static_cast<int>(screenRadius * 1.5f), 12, 128);
  // A fan from the centre over the ring, closed back to the first ring point.
  std::vector<float> fu, fv;
  fu.push_back(cx);
  fv.push_back(cy);
  for (int i = 0; i <= segments; ++i) {
    const double a = 2.0 * M_PI * i / segments;
    fu.push_back(cx + rx * static_cast<float>(std::cos(a)));
    fv.push_back(cy + ry * static_cast<float>(std::sin(a)));
  }
  drawFan(x, y, fu.data(), fv.data(), static_cast<int>(fu.size()));
}

void drawImage(const ImagePtr& image, float x, float y, int frame) {
  if (!image || frame < 0 || frame >= image->frameCount() || !readyToDraw()) return;
  SDL_Texture* texture = g_context.blend_mode == BLEND_MASK
                             ? image->maskTexture(frame, maskThreshold())
                             : image->texture(frame);
  if (!texture) return;
  const float u0 = -image->handle_x, v0 = -image->handle_y;
  drawTexturedQuad(texture, x, y, u0, v0, u0 + image->width, v0 + image->height);
}

void drawSprites(const ImagePtr& image, int blend, const TSprite* sprites, std::size_t count) {
  if (!image || count == 0 || image->frameCount() < 1) return;
  if (blend == BLEND_MASK) {
    // Masks need the threshold texture; the general path knows it.
    const TGraphicsContext saved = g_context;
    setBlend(blend);
    for (std::size_t i = 0; i < count; ++i) {
      const TSprite& sprite = sprites[i];
      setTransform(sprite.degrees, sprite.scale, sprite.scale);
      setColor(sprite.r, sprite.g, sprite.b);
      setAlpha(static_cast<float>(sprite.a) / 255.0f);
      drawImage(image, sprite.x, sprite.y);
    }
    g_context = saved;
    return;
  }
  if (!readyToDraw()) return;
  SDL_Texture* texture = image->texture(0);
  if (!texture) return;
  std::size_t vertex = growQuadBatch(texture, sdlBlend(blend), count);
  const float kx = scaleX(), ky = scaleY();
  const float ox = g_context.origin_x, oy = g_context.origin_y;
  const float u0 = -image->handle_x, v0 = -image->handle_y;
  const float u1 = u0 + static_cast<float>(image->width), v1 = v0 + static_cast<float>(image->height);
  for (std::size_t i = 0; i < count; ++i, vertex += 4) {
    const TSprite& sprite = sprites[i];
    float c = 1, s = 0;
    if (sprite.degrees != 0) {
      const float rad = sprite.degrees * static_cast<float>(M_PI / 180.0);
      c = std::cos(rad);
      s = std::sin(rad);
    }
    const SDL_Color color{sprite.r, sprite.g, sprite.b, blend == BLEND_SOLID ? Uint8{255} : sprite.a};
    writeQuad(vertex, color, sprite.x + ox, sprite.y + oy, kx, ky, u0, v0, u1, v1, c * sprite.scale,
              -s * sprite.scale, s * sprite.scale, c * sprite.scale);
  }
}

void drawText(const std::string& text, float x, float y) {
  if (text.empty() || !readyToDraw()) return;
  TImageFont* font = getImageFont();
  if (!font) return;
  const bool mask = g_context.blend_mode == BLEND_MASK;
  const int threshold = mask ? maskThreshold() : 0;
  float pen = 0;
  TDrawnText drawn;
  bool inked = false;
  for (char32_t cp : str::toU32(text)) {
    const TImageGlyph* glyph = font->glyph(cp);
    if (!glyph) continue;
    if (glyph->image) {
      SDL_Texture* texture =
          mask ? glyph->image->maskTexture(0, threshold) : glyph->image->texture(0);
      const float u0 = pen + glyph->_x - g_context.handle_x;
      const float v0 = static_cast<float>(glyph->_y) - g_context.handle_y;
      if (texture) drawTexturedQuad(texture, x, y, u0, v0, u0 + glyph->_w, v0 + glyph->_h);
      if (g_textLog && glyph->_w > 0 && glyph->_h > 0) {
        for (const SDL_FPoint p : {project(x, y, u0, v0), project(x, y, u0 + glyph->_w, v0 + glyph->_h)}) {
          drawn.x1 = inked ? std::min(drawn.x1, p.x) : p.x;
          drawn.y1 = inked ? std::min(drawn.y1, p.y) : p.y;
          drawn.x2 = inked ? std::max(drawn.x2, p.x) : p.x;
          drawn.y2 = inked ? std::max(drawn.y2, p.y) : p.y;
          inked = true;
        }
      }
    }
    pen += static_cast<float>(glyph->advance);
  }
  if (g_textLog && inked) {
    drawn.text = text;
    drawn.alpha = g_context.color_alpha;
    g_textLog->push_back(std::move(drawn));
  }
}

void recordDrawnTexts(std::vector<TDrawnText>* log) { g_textLog = log; }

int textWidth(const std::string& text) {
  if (text.empty()) return 0;
  TImageFont* font = getImageFont();
  if (!font) return 0;
  long long width = 0;
  for (char32_t cp : str::toU32(text))
    if (const TImageGlyph* glyph = font->glyph(cp)) width += glyph->advance;
  return static_cast<int>(width);
}

int textHeight() {
  TImageFont* font = getImageFont();
  return font ? font->Height() : 0;
}

// Read-back ------------------------------------------------------------------------------

TPixmap readBackBuffer() {
  TPixmap out;
  if (!g_renderer) return out;
  out = TPixmap(g_context.g_width, g_context.g_height);
  flushQuadBatch();
  if (SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(),
                           out.width * 4) != 0)
    return TPixmap();
  for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
  return out;
}

bool saveBackBuffer(const std::string& pngPath) {
  const TPixmap frame = readBackBuffer();
  return frame.width > 0 && savePixmapPNG(frame, pngPath);
}

TPixmap grabPixmap(float x, float y, int w, int h) {
  if (!g_renderer || w <= 0 || h <= 0) return TPixmap();
  const TPixmap frame = readBackBuffer();
  if (frame.width <= 0) return TPixmap();
  const float kx = scaleX(), ky = scaleY();
  const float left = (x + g_context.origin_x) * kx, top = (y + g_context.origin_y) * ky;
  TPixmap out(w, h);
  for (int row = 0; row < h; ++row) {
    const int sy = static_cast<int>(std::floor(top + (row + 0.5f) * ky));
    if (sy < 0 || sy >= frame.height) continue;
    for (int col = 0; col < w; ++col) {
      const int sx = static_cast<int>(std::floor(left + (col + 0.5f) * kx));
      if (sx < 0 || sx >= frame.width) continue;
      std::memcpy(out.at(col, row), frame.at(sx, sy), 4);
    }
  }
  return out;
}
