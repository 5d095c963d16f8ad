#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Writes the surface as a PNG file; false, with the reason logged, when it cannot.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path);
// Reads back the renderer's current target (width x height pixels) and writes it as PNG.
bool SaveRenderTargetPng(SDL_Renderer* renderer, int width, int height, const std::string& path);

}  // namespace engine
