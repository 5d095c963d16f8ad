// lexitro-soundgen: writes the game's synthesised sounds as WAV files, once, at build time.
#include <cstdio>

#include "app/SoundBank.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lexitro-soundgen DIR\n");
    return 2;
  }
  if (!lexitro::WriteGameSounds(lexitro::MakeGameSounds(), argv[1])) {
    std::fprintf(stderr, "lexitro-soundgen: cannot write the sounds into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
