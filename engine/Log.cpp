/*
 * Passes each line to the recorder first, then, if output is enabled, to the sink or standard
 * error. Recorder and sink each have a mutex that is held during the call, so neither may log or
 * replace itself from inside: the same thread cannot lock a std::mutex twice.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::atomic<bool> g_enabled{true};
std::mutex g_sinkMutex;
Log::Sink g_sink;
std::atomic<bool> g_recording{false};
std::mutex g_recorderMutex;
Log::Sink g_recorder;

void Write(LogLevel level, std::string_view message) {
  // Spares the lock when nobody records. The recorder is tested again under the lock, as it may
  // have gone meanwhile.
  if (g_recording.load(std::memory_order_relaxed)) {
    std::lock_guard lock(g_recorderMutex);
    if (g_recorder) g_recorder(level, message);
  }
  if (!g_enabled.load(std::memory_order_relaxed)) return;
  std::lock_guard lock(g_sinkMutex);
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  const char* tag = level == LogLevel::Debug ? "debug" : level == LogLevel::Warning ? "warning" : "error";
  // A string_view need not end in a zero, so its length goes in as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

}  // namespace

void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::SetEnabled(bool enabled) { g_enabled.store(enabled, std::memory_order_relaxed); }
bool Log::Enabled() { return g_enabled.load(std::memory_order_relaxed); }

void Log::SetRecorder(Sink recorder) {
  std::lock_guard lock(g_recorderMutex);
  g_recording.store(static_cast<bool>(recorder), std::memory_order_relaxed);
  g_recorder = std::move(recorder);
}

void Log::SetSink(Sink sink) {
  std::lock_guard lock(g_sinkMutex);
  g_sink = std::move(sink);
}

}  // namespace engine
