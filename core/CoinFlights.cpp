/*
 * Keeps one pointer to the latest provider; a dying provider clears it only if still current.
 */
#include "core/CoinFlights.h"

namespace lexitro {
namespace {
CoinFlights* gCurrent = nullptr;
}  // namespace

CoinFlights::~CoinFlights() {
  if (gCurrent == this) gCurrent = nullptr;
}

CoinFlights* CoinFlights::Current() { return gCurrent; }

void CoinFlights::BecomeCurrent() { gCurrent = this; }

}  // namespace lexitro
