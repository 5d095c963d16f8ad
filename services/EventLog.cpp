/*
 * Holds the process-wide log in a function-local static, made on first use. Setting a null log
 * brings back a fresh, empty in-memory one.
 */
#include "services/EventLog.h"

#include "services/MemoryEventLog.h"

namespace lexitro {

namespace {

std::shared_ptr<EventLog>& InstalledLog() {
  static std::shared_ptr<EventLog> log = std::make_shared<MemoryEventLog>();
  return log;
}

}  // namespace

EventLog& GetEventLog() { return *InstalledLog(); }

void SetEventLog(std::shared_ptr<EventLog> log) {
  InstalledLog() = log ? std::move(log) : std::make_shared<MemoryEventLog>();
}

}  // namespace lexitro
