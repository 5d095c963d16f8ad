#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>

#include "services/EventLog.h"

namespace lexitro {

// An event log appended to a JSON-lines file (events.jsonl in the data folder). Each line is
// written and flushed at once, so a killed process loses at most the line being written; a mark is
// a byte offset. The file is readable and writable by its owner only (0600). A failed write is
// logged and the game goes on.
class FileEventLog final : public EventLog {
 public:
  // The log's name in the data folder.
  static constexpr const char* kFileName = "events.jsonl";
  // At this size the log is moved to OldPath() (replacing the one there) and a new one begins; both
  // are readable by their owner only.
  static constexpr std::uintmax_t kRotateBytes = 1u << 20;

  explicit FileEventLog(std::filesystem::path path);

  void Append(const std::string& line) override;
  std::uint64_t Mark() const override;
  std::vector<std::string> LinesSince(std::uint64_t mark) const override;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path OldPath() const { return path_.string() + ".1"; }

 private:
  std::filesystem::path path_;
  bool madePrivate_ = false;
  mutable std::mutex mutex_;
};

}  // namespace lexitro
