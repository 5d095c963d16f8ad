/*
 * Loads the guess dictionary and probes it with sample words in mixed case, logging each verdict.
 */
#include "words/TestUser.h"

#include "engine/Log.h"
#include "vocab/Const.h"

namespace lexitro {

// The new dictionary is fully built before it replaces and frees one already held, so pointers
// into the old one end here.
void TestUser::LoadDictionary() { wordDict = std::make_unique<WordGameDict>(kDictionaryName); }

void TestUser::CheckWord() const {
  if (!wordDict) return;
  const auto result = [this](const char* sample) {
    return wordDict->CheckWord(sample, Const::WORD_LENGTH) ? "True" : "False";
  };
  engine::Log::Debug(std::string("check aalst ") + result("aalst"));
  engine::Log::Debug(std::string("check aalst ") + result("aalst"));
  engine::Log::Debug(std::string("check MODEL ") + result("MODEL"));
  engine::Log::Debug(std::string("check BlAdE ") + result("BlAdE"));
}

}  // namespace lexitro
