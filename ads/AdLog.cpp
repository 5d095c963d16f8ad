#include "ads/AdLog.h"

#include "engine/GameObject.h"

namespace lexitro {

// No overlay ever finishes setting up (see Awake), so the operations have nothing to show on.
void AdLog::ActivateAdList(const std::string&, int) {}
void AdLog::ShowMedText(const std::string&, const std::string&) {}
void AdLog::DisplayToast(const std::string&) {}

void AdLog::Awake() { gameObject().Destroy(); }

}  // namespace lexitro
