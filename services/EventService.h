#pragma once

#include <string>

#include "services/AnalyticsParameter.h"

namespace lexitro {

// The local stand-in of one outside event service (analytics, attribution or social). Everything it
// is sent becomes one line of the event log:
//   {"service":"analytics","kind":"event","name":"stage_start","params":{"level":3},"time":"...Z"}
// with kind "event", "user_property" or "user_id"; params keep their order; time is UTC.
class EventService {
 public:
  explicit EventService(std::string serviceName) : service_(std::move(serviceName)) {}

  void LogEvent(const std::string& name, const Parameters& parameters) const;
  void SetUserProperty(const std::string& name, const std::string& value) const;
  // `name` tells which id the service keeps ("user_id", "customer_user_id").
  void SetUserId(const std::string& name, const std::string& id) const;

  const std::string& Service() const { return service_; }

 private:
  void Record(const char* kind, const std::string& name, const Parameters& parameters) const;

  std::string service_;
};

}  // namespace lexitro
