#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexitro {

// The integer weights of the three network codes the audience rules read.
struct MediationWeights {
  int ironsource = 0;
  int mopub = 0;
  int maxapplovin = 0;

  friend bool operator==(const MediationWeights&, const MediationWeights&) = default;
};

// One entry of the server's "interstitials" array. Its values are listed in the order they are
// applied; a member that cannot be read stops the entry there.
struct AudienceEntry {
  static constexpr int kValueCount = 5;

  int positionId = 0;                          // as sent (0 when missing)
  bool knownPosition = false;                  // one of the places 1, 2, 3, 4, 6, 8; any other is not added
  int timeInterval = 0;                        // seconds, "interval"
  int firstDelay = 0;                          // seconds, "firstDelay"
  int timeReward = 0;                          // seconds, "rewardVideoInterval"
  std::optional<MediationWeights> mediations;  // none when the entry has no "mediations" object
  int timeIntervalInGame = 120;                // seconds, "intervalInGame"
  // How many of the five values above were read before a bad member: those are applied, the rest
  // of the entry is skipped. Also 0 when "positionId" itself is bad.
  int valuesRead = kValueCount;

  bool Complete() const { return valuesRead == kValueCount; }
};

// The audience answer as read, before anything is applied. Applying it, when `readable`: empty the
// server's place list and restart the interval clock; stop there when `interstitials` is empty;
// otherwise, entry by entry, set the values read (each entry overwrites the one before) and, for a
// complete entry, start the settings' clock if unset and add its place if known and not yet listed.
struct AudienceAnswer {
  bool readable = false;  // a JSON object whose "interstitials" is an array, or absent
  std::vector<AudienceEntry> interstitials;
  std::string interstitialsText;      // the member as sent, for the log ("" when absent)
  std::vector<std::string> problems;  // what could not be read, one log line each
};

// Numbers may come as JSON numbers or as numeric text; fractions are cut off; a missing number reads
// as 0 ("intervalInGame": 120); negative intervals and weights read as 0.
AudienceAnswer ParseAudienceAnswer(std::string_view body);

}  // namespace lexitro
