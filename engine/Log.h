#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

// The one logging facade. Shipped scenes switch it off; tests capture it through a sink.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);

  static void SetEnabled(bool enabled);
  static bool Enabled();
  // Replaces the sink (the default writes to standard error); an empty sink restores the default.
  static void SetSink(Sink sink);
  // Hears every line, at every level, whether the output is switched on or not (the driver's `logs`).
  // An empty recorder removes it. Called on the thread that logs.
  static void SetRecorder(Sink recorder);
};

}  // namespace engine
