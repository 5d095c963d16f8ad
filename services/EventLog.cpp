/*
 * Keeps the process-wide log in a function-local static, created on first use.
 */
#include "services/EventLog.h"

#include "services/MemoryEventLog.h"

namespace lexitro {

namespace {

std::shared_ptr<EventLog>& Installed() {
  static std::shared_ptr<EventLog> log = std::make_shared<MemoryEventLog>();
  return log;
}

}  // namespace

EventLog& GetEventLog() { return *Installed(); }

// A null `log` installs a fresh in-memory one, so GetEventLog has an object to dereference.
void SetEventLog(std::shared_ptr<EventLog> log) {
  Installed() = log ? std::move(log) : std::make_shared<MemoryEventLog>();
}

}  // namespace lexitro
