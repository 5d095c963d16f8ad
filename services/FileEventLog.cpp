#include "services/FileEventLog.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Log.h"

namespace lexitro {

namespace {

// The whole file, or nothing when it cannot be read (not written yet).
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

FileEventLog::FileEventLog(std::filesystem::path path) : path_(std::move(path)) {}

void FileEventLog::Append(const std::string& line) {
  std::lock_guard lock(mutex_);
  std::error_code error;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), error);
  // Bounded: a full log becomes the one old file kept, and a new one starts.
  if (std::filesystem::file_size(path_, error) >= kRotateBytes && !error) {
    std::filesystem::rename(path_, OldPath(), error);
  }
  std::ofstream out(path_, std::ios::binary | std::ios::app);
  out << line << '\n';
  out.flush();
  if (!out) engine::Log::Warning("Event log write failed: " + path_.string());
  std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               error);
}

std::uint64_t FileEventLog::Mark() const {
  std::lock_guard lock(mutex_);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  if (error || size == 0) return 0;
  {
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(size - 1));
    if (in.get() == '\n') return size;
  }
  // Only complete lines count, so a line cut short by a crash is never half-read.
  const std::string text = ReadAll(path_);
  const std::size_t lastEnd = text.rfind('\n');
  return lastEnd == std::string::npos ? 0 : lastEnd + 1;
}

std::vector<std::string> FileEventLog::LinesSince(std::uint64_t mark) const {
  std::lock_guard lock(mutex_);
  const std::string text = ReadAll(path_);
  if (mark > text.size()) mark = 0;
  std::vector<std::string> lines;
  std::size_t start = static_cast<std::size_t>(mark);
  for (std::size_t end = text.find('\n', start); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace lexitro
