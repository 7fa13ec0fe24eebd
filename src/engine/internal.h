#pragma once
// Shared between the engine's own files only; the game never includes this.

struct SDL_Renderer;
struct SDL_Window;

SDL_Renderer* engineRenderer();
SDL_Window* engineWindow();
// Hands the queued pictures to the renderer. Anything that changes or reads what the
// renderer holds (textures, clip, target, pixels) calls it first.
void flushQuadBatch();
// A texture was made or destroyed: the next frame is drawn even if its calls are the same.
void noteTexturesChanged();
// The window's picture may be lost or stale (uncovered, resized, shown again): the next
// frame is drawn whatever it holds.
void presentAgain();
