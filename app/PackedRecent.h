#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace lexitro {

// The newest `limit` entries of a record the driver answers from (logs, ad results), each a short
// byte string, with a count of the older ones dropped. The bytes sit in one chunked queue rather
// than an allocation per entry: a run that never asks holds no more than the entries' own bytes,
// and a full record stops growing.
class PackedRecent {
 public:
  explicit PackedRecent(std::size_t limit) : limit_(limit) {}

  void Add(std::string_view entry);
  // The entries held, oldest first, and empty again (the dropped count too).
  std::vector<std::string> Take();

  std::size_t size() const { return lengths_.size(); }
  // The entries' bytes held.
  std::size_t bytes() const { return bytes_.size(); }
  std::uint64_t dropped() const { return dropped_; }

 private:
  std::size_t limit_;
  std::deque<char> bytes_;
  std::deque<std::uint32_t> lengths_;
  std::uint64_t dropped_ = 0;
};

}  // namespace lexitro
