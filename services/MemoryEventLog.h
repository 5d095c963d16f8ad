#pragma once

#include <mutex>

#include "services/EventLog.h"

namespace lexitro {

// An event log kept in memory: for tests and as the fallback. A mark is a line count.
class MemoryEventLog final : public EventLog {
 public:
  void Append(const std::string& line) override;
  std::uint64_t Mark() const override;
  std::vector<std::string> LinesSince(std::uint64_t mark) const override;

  std::vector<std::string> Lines() const { return LinesSince(0); }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace lexitro
