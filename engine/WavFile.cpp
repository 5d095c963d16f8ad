/*
 * Builds the whole WAV image of a clip in memory before writing it, and parses such an image back.
 * Both directions rely on one fixed layout: 44 header bytes with each field at a set offset, then
 * two bytes per sample. The Put helpers append the low byte first and the Get helpers undo that,
 * so the machine's byte order does not matter. A field moved in WriteWav needs the same move in
 * ReadWav.
 */
#include "engine/WavFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBits = 16;
constexpr std::size_t kHeaderBytes = 44;

void Put16(std::vector<unsigned char>& out, std::uint32_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xff));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

std::uint32_t Get16(const unsigned char* p) { return static_cast<std::uint32_t>(p[0] | (p[1] << 8)); }
std::uint32_t Get32(const unsigned char* p) { return Get16(p) | (Get16(p + 2) << 16); }

}  // namespace

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
  // The size limit keeps dataBytes, and the RIFF size that is 36 more, within 32 bits.
  if (clip.sampleRate <= 0 || clip.samples.size() > (0xffffffffu - kHeaderBytes) / 2) return false;
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
  std::vector<unsigned char> out;
  out.reserve(kHeaderBytes + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts what follows its own field, the file less 8 bytes: three samples make 6
  // data bytes, a size of 42 and a file of 50.
  Put32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, kPcm);
  Put16(out, kChannels);
  Put32(out, rate);
  Put32(out, rate * kChannels * kBits / 8);
  Put16(out, kChannels * kBits / 8);
  Put16(out, kBits);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, dataBytes);
  for (std::int16_t s : clip.samples) Put16(out, static_cast<std::uint16_t>(s));

  // Written beside and renamed, so a reader never sees half a file.
  const std::filesystem::path partial = path.string() + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    if (!file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()))) return false;
  }
  std::error_code ec;
  std::filesystem::rename(partial, path, ec);
  return !ec;
}

std::optional<AudioClip> ReadWav(const std::filesystem::path& path, std::string name) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The header offsets read below lie inside these 44 bytes, so this check must come first.
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  const unsigned char* p = bytes.data();
  if (std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVEfmt ", 8) != 0 || Get32(p + 16) != 16 ||
      Get16(p + 20) != kPcm || Get16(p + 22) != kChannels || Get16(p + 34) != kBits ||
      std::memcmp(p + 36, "data", 4) != 0) {
    return std::nullopt;
  }
  const std::uint32_t rate = Get32(p + 24);
  const std::uint32_t dataBytes = Get32(p + 40);
  // The rate bound keeps the cast to int in range. The exact size match refuses a cut file and one
  // with further chunks after the samples; a header with no samples passes and gives an empty
  // clip.
  if (rate == 0 || rate > 384000 || dataBytes % 2 != 0 || dataBytes != bytes.size() - kHeaderBytes) {
    return std::nullopt;
  }
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = static_cast<int>(rate);
  clip.samples.resize(dataBytes / 2);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    // The bytes FE FF read as 65534, which the cast turns back into -2.
    clip.samples[i] = static_cast<std::int16_t>(Get16(p + kHeaderBytes + 2 * i));
  }
  return clip;
}

}  // namespace engine
