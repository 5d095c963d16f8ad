/*
 * Keeps a bounded run of byte strings in one queue, with a parallel queue of lengths marking where
 * each entry ends.
 */
#include "app/PackedRecent.h"

#include <limits>

namespace lexitro {

void PackedRecent::Add(std::string_view entry) {
  entry = entry.substr(0, std::numeric_limits<std::uint32_t>::max());
  // Must come before the full check, which an empty record with limit 0 would pass, reading
  // front() of an empty queue.
  if (limit_ == 0) {
    ++dropped_;
    return;
  }
  if (lengths_.size() == limit_) {
    // With "ab" and "cde" held, this erases two bytes.
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(lengths_.front()));
    lengths_.pop_front();
    ++dropped_;
  }
  bytes_.insert(bytes_.end(), entry.begin(), entry.end());
  lengths_.push_back(static_cast<std::uint32_t>(entry.size()));
}

std::vector<std::string> PackedRecent::Take() {
  std::vector<std::string> entries;
  entries.reserve(lengths_.size());
  auto at = bytes_.begin();
  for (const std::uint32_t length : lengths_) {
    const auto end = at + static_cast<std::ptrdiff_t>(length);
    entries.emplace_back(at, end);
    at = end;
  }
  // Assigning empty queues hands their chunks back, where clear() may keep one.
  bytes_ = {};
  lengths_ = {};
  dropped_ = 0;
  return entries;
}

}  // namespace lexitro
