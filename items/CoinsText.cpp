/*
 * Keeps a Text showing a coin balance. Between OnEnable and OnDisable it listens for UpdateCoin;
 * UpdateCoinsUI takes the number from the event, or the stored balance when the event carries
 * nothing, and writes it out. Awake looks up the Text; without one, the value is still kept in
 * `coin`.
 */
#include "items/CoinsText.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "data/UserData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

// The run posts ints; a float or a wider integer from another poster is read too.
bool ReadInteger(const std::any& param, int& out) {
  // any_cast matches only the exact type held, so each number type needs its own try. A float of
  // 2.6 becomes 3; any other type, an unsigned int included, returns false and leaves `out` as it
  // was.
  if (const int* v = std::any_cast<int>(&param)) {
    out = *v;
  } else if (const long* l = std::any_cast<long>(&param)) {
    out = static_cast<int>(*l);
  } else if (const long long* ll = std::any_cast<long long>(&param)) {
    out = static_cast<int>(*ll);
  } else if (const float* f = std::any_cast<float>(&param)) {
    out = static_cast<int>(std::lround(*f));
  } else if (const double* d = std::any_cast<double>(&param)) {
    out = static_cast<int>(std::lround(*d));
  } else {
    return false;
  }
  return true;
}

}  // namespace

void CoinsText::Awake() { coinText = GetComponent<engine::Text>(); }

void CoinsText::OnEnable() {
  SingletonObject::Instance().RegisterListener(EventID::UpdateCoin, Listener::Of(this, &CoinsText::UpdateCoinsUI));
  // Only the first enabling reads the stored balance; after that the last value stays up until the
  // next event.
  if (!shownOnce_) {
    shownOnce_ = true;
    UpdateCoinsUI();
  }
}

void CoinsText::OnDisable() {
  SingletonObject::Instance().RemoveListener(EventID::UpdateCoin, Listener::Of(this, &CoinsText::UpdateCoinsUI));
}

void CoinsText::UpdateCoinsUI(const std::any& param) {
  if (!param.has_value()) {
    coin = UserData::CoinNumber();
  } else if (!ReadInteger(param, coin)) {
    engine::Log::Warning("CoinsText: UpdateCoin carries no number");
    return;
  }
  if (engine::Text* text = coinText.Get()) text->SetText(std::to_string(coin));
}

}  // namespace lexitro
