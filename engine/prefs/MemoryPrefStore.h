#pragma once

#include <map>
#include <vector>

#include "engine/prefs/PrefStore.h"

namespace engine {

// A preference store that lives only as long as the object: for unit tests and as the fallback.
class MemoryPrefStore final : public PrefStore {
 public:
  std::optional<PrefValue> Get(const std::string& key) const override;
  bool Set(const std::string& key, const PrefValue& value) override;
  bool DeleteKey(const std::string& key) override;
  bool DeleteAll() override;
  void BeginGroup() override;
  bool CommitGroup() override;
  void RollbackGroup() override;

  std::size_t Size() const { return values_.size(); }

 private:
  using Values = std::map<std::string, PrefValue, std::less<>>;
  Values values_;
  std::vector<Values> groups_;  // the values as each open group found them
};

}  // namespace engine
