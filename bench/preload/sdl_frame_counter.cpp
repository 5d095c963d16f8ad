// A preload library for bench/window_frames.sh: counts the game's calls into SDL's renderer and
// times its frames, without touching the game (nor SDL's headers: the calls are only passed on). Each presented frame becomes one line of the file
// named by LEXITRO_FRAME_LOG:
//   <present time, s since the epoch> <frame's work, ms> <SDL calls in the frame> <render-target switches>
// (a kept layer's save switches to its texture and back).
// A frame's work runs from the later of the previous present and the end of the last wait for events
// to the return of SDL_RenderPresent: the step and the drawing, not the sleep between frames.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

// SDL's types as far as forwarding needs them: only pointers pass through, and enums are ints.
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Point;
struct SDL_FPoint;
struct SDL_Vertex;
union SDL_Event;
using Uint8 = unsigned char;
using Uint32 = unsigned int;
using SDL_BlendMode = int;
using SDL_RendererFlip = int;

namespace {

double Now() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct State {
  std::FILE* log = nullptr;
  long calls = 0;
  long targets = 0;
  double workStart = 0;
  State() {
    if (const char* path = std::getenv("LEXITRO_FRAME_LOG")) log = std::fopen(path, "w");
    workStart = Now();
  }
};

State& S() {
  static State state;
  return state;
}

template <class F>
F Next(F, const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Every call the game makes to draw counts once; the presents and waits mark the frames.
#define LEXITRO_COUNTED(ret, name, params, args)        \
  extern "C" ret name params {                          \
    static auto real = Next(&name, #name);              \
    ++S().calls;                                        \
    return real args;                                   \
  }

LEXITRO_COUNTED(int, SDL_RenderClear, (SDL_Renderer * r), (r))
LEXITRO_COUNTED(int, SDL_RenderDrawPoints, (SDL_Renderer * r, const SDL_Point* p, int n), (r, p, n))
LEXITRO_COUNTED(int, SDL_RenderFillRect, (SDL_Renderer * r, const SDL_Rect* a), (r, a))
LEXITRO_COUNTED(int, SDL_RenderFillRects, (SDL_Renderer * r, const SDL_Rect* a, int n), (r, a, n))
LEXITRO_COUNTED(int, SDL_RenderFillRectF, (SDL_Renderer * r, const SDL_FRect* a), (r, a))
LEXITRO_COUNTED(int, SDL_RenderCopy, (SDL_Renderer * r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d),
                (r, t, s, d))
LEXITRO_COUNTED(int, SDL_RenderCopyF, (SDL_Renderer * r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d),
                (r, t, s, d))
LEXITRO_COUNTED(int, SDL_RenderCopyEx,
                (SDL_Renderer * r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d, double a,
                 const SDL_Point* c, SDL_RendererFlip f),
                (r, t, s, d, a, c, f))
LEXITRO_COUNTED(int, SDL_RenderCopyExF,
                (SDL_Renderer * r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d, double a,
                 const SDL_FPoint* c, SDL_RendererFlip f),
                (r, t, s, d, a, c, f))
LEXITRO_COUNTED(int, SDL_RenderGeometry,
                (SDL_Renderer * r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* i, int ni),
                (r, t, v, nv, i, ni))
LEXITRO_COUNTED(int, SDL_SetRenderDrawColor, (SDL_Renderer * r, Uint8 a, Uint8 b, Uint8 c, Uint8 d),
                (r, a, b, c, d))
LEXITRO_COUNTED(int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * r, SDL_BlendMode m), (r, m))
LEXITRO_COUNTED(int, SDL_RenderSetClipRect, (SDL_Renderer * r, const SDL_Rect* a), (r, a))
extern "C" int SDL_SetRenderTarget(SDL_Renderer* r, SDL_Texture* t) {
  static auto real = Next(&SDL_SetRenderTarget, "SDL_SetRenderTarget");
  ++S().calls;
  ++S().targets;
  return real(r, t);
}
LEXITRO_COUNTED(int, SDL_SetTextureColorMod, (SDL_Texture * t, Uint8 a, Uint8 b, Uint8 c), (t, a, b, c))
LEXITRO_COUNTED(int, SDL_SetTextureAlphaMod, (SDL_Texture * t, Uint8 a), (t, a))
LEXITRO_COUNTED(int, SDL_SetTextureBlendMode, (SDL_Texture * t, SDL_BlendMode m), (t, m))
LEXITRO_COUNTED(int, SDL_UpdateTexture, (SDL_Texture * t, const SDL_Rect* a, const void* p, int n), (t, a, p, n))
LEXITRO_COUNTED(SDL_Texture*, SDL_CreateTexture, (SDL_Renderer * r, Uint32 f, int a, int w, int h),
                (r, f, a, w, h))
LEXITRO_COUNTED(SDL_Texture*, SDL_CreateTextureFromSurface, (SDL_Renderer * r, SDL_Surface* s), (r, s))

extern "C" void SDL_RenderPresent(SDL_Renderer* r) {
  static auto real = Next(&SDL_RenderPresent, "SDL_RenderPresent");
  State& s = S();
  ++s.calls;
  real(r);
  const double now = Now();
  if (s.log) {
    std::fprintf(s.log, "%.6f %.3f %ld %ld\n", now, (now - s.workStart) * 1000.0, s.calls, s.targets);
    std::fflush(s.log);
  }
  s.calls = 0;
  s.targets = 0;
  s.workStart = now;
}

extern "C" int SDL_WaitEventTimeout(SDL_Event* e, int ms) {
  static auto real = Next(&SDL_WaitEventTimeout, "SDL_WaitEventTimeout");
  const int got = real(e, ms);
  S().workStart = Now();
  return got;
}
