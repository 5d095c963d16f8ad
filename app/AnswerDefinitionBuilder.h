#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/AnswerDefinitionView.h"

namespace lexitro {

// The answer's meaning as a panel shows it: an object `Definition` of 840 x 164 units whose top edge
// sits `top` units below the parent's, with a tag `PartOfSpeech` (its `Text` the part of speech) and
// a `Text` of at most two lines. It fills itself from the answer being played each time it becomes
// active; a panel that stays active calls ShowCurrentAnswer() when it shows.
AnswerDefinitionView* BuildAnswerDefinition(engine::GameObject* parent, float top);

}  // namespace lexitro
