/*
 * Logs each vibration request and appends it to one queue shared by the whole process, which
 * TakeRecords empties. The mutex guards every access to that queue.
 */
#include "core/Vibration.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/Log.h"

namespace lexitro {
namespace {

std::mutex mutex;
// Only the driver reads them: a game nobody drives keeps the newest and never grows past them.
std::deque<Vibration::Record> records;

void Keep(std::string kind, int value) {
  std::lock_guard lock(mutex);
  // Testing for equality is enough because records are added only here, one at a time, so the size
  // cannot jump past kKept.
  if (records.size() == Vibration::kKept) records.pop_front();
  records.push_back({std::move(kind), value});
}

}  // namespace

void Vibration::Pulse(int milliseconds) {
  engine::Log::Debug("Vibrate pulse " + std::to_string(milliseconds));
  Keep("pulse", milliseconds);
}

void Vibration::Pop() {
  engine::Log::Debug("Vibrate pop");
  Keep("pop", 0);
}

void Vibration::Intensity(int intensity) {
  engine::Log::Debug("Vibrate " + std::to_string(intensity));
  Keep("intensity", intensity);
}

std::vector<Vibration::Record> Vibration::TakeRecords() {
  std::lock_guard lock(mutex);
  // Copying and clearing under one lock means a record from another thread cannot vanish between
  // the two.
  std::vector<Record> taken(records.begin(), records.end());
  records.clear();
  return taken;
}

void Vibration::Clear() {
  std::lock_guard lock(mutex);
  records.clear();
}

}  // namespace lexitro
