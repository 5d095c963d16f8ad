/*
 * Logs each vibration and appends it to one process-wide list; the mutex lets several threads
 * record and drain it.
 */
#include "core/Vibration.h"

#include <mutex>
#include <utility>

#include "engine/Log.h"

namespace lexitro {
namespace {

std::mutex mutex;
std::vector<Vibration::Record> records;

void Keep(std::string kind, int value) {
  std::lock_guard lock(mutex);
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
  // Takes the list and leaves an empty one under a single lock, so no record is lost or handed out
  // twice.
  return std::exchange(records, {});
}

void Vibration::Clear() {
  std::lock_guard lock(mutex);
  records.clear();
}

}  // namespace lexitro
