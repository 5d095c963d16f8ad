/*
 * Checks that a clip written as a WAV file reads back unchanged and that malformed files are
 * refused. Each test works in a temporary folder that the fixture creates and removes. The damage
 * test writes one good file, keeps its bytes, and applies one change at a time to a fresh copy, so
 * each refusal has a single cause.
 */
#include "engine/WavFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

class WavFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("lexitro-wav-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  static AudioClip Clip() {
    AudioClip clip;
    clip.name = "beep";
    clip.sampleRate = 22050;
    // Includes both ends of the signed 16-bit range, where a wrong sign or byte order would show.
    clip.samples = {0, 1, -1, 32767, -32768, 1234, -4321, 0};
    return clip;
  }
  Bytes Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const fs::path& path, const Bytes& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is read back.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  fs::path dir;
};

TEST_F(WavFileTest, AClipComesBackSampleForSample) {
  const fs::path path = dir / "beep.wav";
  ASSERT_TRUE(WriteWav(path, Clip()));
  // No temporary file may remain beside the finished one after a successful write.
  EXPECT_FALSE(fs::exists(path.string() + ".partial"));
  const auto back = ReadWav(path, "again");
  ASSERT_TRUE(back);
  // The name comes from the caller's argument, not from the clip that was written.
  EXPECT_EQ(back->name, "again");
  EXPECT_EQ(back->sampleRate, 22050);
  EXPECT_EQ(back->samples, Clip().samples);
  // A 44-byte header and two bytes per sample: 44 + 2 * 8 = 60.
  EXPECT_EQ(fs::file_size(path), 44u + 2 * Clip().samples.size());
}

TEST_F(WavFileTest, DamagedOrOtherFilesAreRefused) {
  const fs::path good = dir / "good.wav";
  ASSERT_TRUE(WriteWav(good, Clip()));
  const Bytes original = Read(good);
  // Captures by value, since the returned function runs after this call's arguments are gone.
  const auto poke = [](std::size_t at, char value) { return [at, value](Bytes& b) { b[at] = value; }; };
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
  };
  // Offsets follow the 44-byte header: format at 20, channels at 22, sample rate at 24 to 27, bits
  // per sample at 34, data chunk name at 36. The cut and lengthened files keep their old size
  // fields, so the stated and real lengths disagree.
  const std::vector<Case> cases = {
      {"empty", [](Bytes& b) { b.clear(); }},
      {"header cut short", [](Bytes& b) { b.resize(30); }},
      {"last sample cut", [](Bytes& b) { b.pop_back(); }},
      {"a sample too many", [](Bytes& b) { b.insert(b.end(), {0, 0}); }},
      {"not RIFF", poke(0, 'X')},
      {"not WAVE", poke(8, 'X')},
      {"not PCM", poke(20, 3)},
      {"two channels", poke(22, 2)},
      {"8-bit", poke(34, 8)},
      {"no data chunk", poke(36, 'L')},
      {"no sample rate", [](Bytes& b) { std::fill(b.begin() + 24, b.begin() + 28, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes = original;
    c.damage(bytes);
    const fs::path path = dir / "damaged.wav";
    Write(path, bytes);
    EXPECT_FALSE(ReadWav(path, "x"));
  }
  EXPECT_FALSE(ReadWav(dir / "missing.wav", "x"));
  // The untouched file still reads, so the refusals came from the damage.
  EXPECT_TRUE(ReadWav(good, "x"));
}

TEST_F(WavFileTest, AFolderThatCannotBeWrittenIsReported) {
  EXPECT_FALSE(WriteWav(dir / "no-such-folder" / "beep.wav", Clip()));
}

}  // namespace
}  // namespace engine
