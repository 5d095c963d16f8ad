/*
 * Compares a network code with this network's own and writes the code and answer to the debug log.
 */
#include "ads/MaxInstances.h"

#include "engine/Log.h"

namespace lexitro {

bool MaxInstances::ValidateNetwork(const std::string& sourceCode) const {
  const bool valid = SameNetworkCode(sourceCode, SOURCE);
  engine::Log::Debug(" ValidateNetwork " + sourceCode + " " + (valid ? "True" : "False"));
  return valid;
}

}  // namespace lexitro
