#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct _TTF_Font;
struct Mix_Chunk;

namespace engine {

// Frees an SDL object with its library's own function, so SDL objects can live in unique_ptr.
struct SdlDeleter {
  void operator()(SDL_Renderer* p) const;
  void operator()(SDL_Surface* p) const;
  void operator()(SDL_Texture* p) const;
  void operator()(SDL_Window* p) const;
  void operator()(_TTF_Font* p) const;
  void operator()(Mix_Chunk* p) const;
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace engine
