/*
 * Keeps event lines in one vector behind a mutex; a mark is the line count at that moment, so
 * later lines can be copied out.
 */
#include "services/MemoryEventLog.h"

namespace lexitro {

void MemoryEventLog::Append(const std::string& line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(line);
}

std::uint64_t MemoryEventLog::Mark() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

std::vector<std::string> MemoryEventLog::LinesSince(std::uint64_t mark) const {
  std::lock_guard lock(mutex_);
  // A mark past the end returns the whole log.
  if (mark > lines_.size()) mark = 0;
  return {lines_.begin() + static_cast<std::ptrdiff_t>(mark), lines_.end()};
}

}  // namespace lexitro
