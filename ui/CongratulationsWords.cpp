/*
 * Each enable draws one index into the word list and writes that word, if the text is there.
 */
#include "ui/CongratulationsWords.h"

#include "engine/Random.h"

namespace lexitro {

void CongratulationsWords::OnEnable() {
  const int index = engine::GetRandom().Range(0, static_cast<int>(congrats.size()));
  if (engine::Text* text = congratsText.Get()) text->SetText(congrats[static_cast<std::size_t>(index)]);
}

}  // namespace lexitro
