/*
 * Hands the tracking record to SaveHelper, which keeps it as JSON text under one key.
 */
#include "data/UserAnalyticParam.h"

#include "data/SaveHelper.h"

namespace lexitro {

void UserAnalyticParam::Save() const { SaveHelper::Save(structParam, fileName); }

void UserAnalyticParam::Load() { structParam = SaveHelper::Load<UserParam>(fileName); }

}  // namespace lexitro
