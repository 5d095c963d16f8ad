#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lexitro {

// The local record of what the outside event services (analytics, attribution, social) were sent:
// one JSON object a line. A mark is a position in the log, so a reader can ask for what came after
// its previous look.
class EventLog {
 public:
  virtual ~EventLog() = default;

  // Records one line; `line` is a JSON object's text without the line end.
  virtual void Append(const std::string& line) = 0;
  // The position just after the last complete line.
  virtual std::uint64_t Mark() const = 0;
  // The complete lines recorded from `mark` on, in order. A mark beyond the end (a log that was
  // replaced meanwhile) reads from the start.
  virtual std::vector<std::string> LinesSince(std::uint64_t mark) const = 0;
};

// The process-wide log, installed by app/ or a test. Until one is installed, an in-memory log serves.
EventLog& GetEventLog();
void SetEventLog(std::shared_ptr<EventLog> log);

}  // namespace lexitro
