#pragma once
// Shared between the engine's own files only; the game never includes this.

struct SDL_Renderer;
struct SDL_Window;

SDL_Renderer* engineRenderer();
SDL_Window* engineWindow();
// Hands the queued pictures to the renderer. Anything that changes or reads what the
// renderer holds (textures, clip, target, pixels) calls it first.
void flushQuadBatch();
