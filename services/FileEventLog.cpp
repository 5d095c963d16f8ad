#include "services/FileEventLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Log.h"
#include "engine/prefs/DataFolder.h"

namespace lexitro {

namespace {

// The whole file, or nothing when it cannot be read (not written yet).
std::string ReadAll(const std::filesystem::path& path) {
  // Binary mode keeps offsets equal to bytes on disk, with no line-end conversion, which marks
  // depend on.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole text, or false at the first failed write.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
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
    madePrivate_ = false;
  }
  // The log says what the player did: the player's alone, as the store is, whatever the umask. A
  // log that an older version left readable by others is narrowed once.
  if (!madePrivate_) {
    engine::MakePrivateFile(path_);
    madePrivate_ = true;
  }
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // One write for the line and its end, so that lines of two threads never interleave.
  const bool written = fd >= 0 && WriteAll(fd, line + '\n');
  if (fd >= 0 && ::close(fd) != 0) engine::Log::Warning("Event log close failed: " + path_.string());
  if (!written) engine::Log::Warning("Event log write failed: " + path_.string());
}

std::uint64_t FileEventLog::Mark() const {
  std::lock_guard lock(mutex_);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  // A file that does not exist yet counts as an empty log.
  if (error || size == 0) return 0;
  {
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(size - 1));
    // Usual case: the last byte ends a line, so the size is the mark and the file need not be read
    // whole.
    if (in.get() == '\n') return size;
  }
  // Only complete lines count, so a line cut short by a crash is never half-read.
  const std::string text = ReadAll(path_);
  // For "abc\nde" the line end is at 3, so the mark is 4, where the unfinished "de" begins.
  const std::size_t lastEnd = text.rfind('\n');
  return lastEnd == std::string::npos ? 0 : lastEnd + 1;
}

std::vector<std::string> FileEventLog::LinesSince(std::uint64_t mark) const {
  std::lock_guard lock(mutex_);
  const std::string text = ReadAll(path_);
  if (mark > text.size()) mark = 0;
  std::vector<std::string> lines;
  std::size_t start = static_cast<std::size_t>(mark);
  // Text after the last line end is left out; a mark equal to the size gives no lines.
  for (std::size_t end = text.find('\n', start); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace lexitro
