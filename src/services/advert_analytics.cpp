// Not written yet: the analytics events come with their own change.
#include "services/advert_manager.h"

namespace sugarvane {

void AdmobManager::firebase_AnalyticLogEvent_WIN(int) {}
void AdmobManager::firebase_AnalyticLogEvent_LOSE(int) {}
void AdmobManager::firebase_AnalyticHitScreen() {}
void AdmobManager::firebase_LogEvent_ShowRateReview() {}
void AdmobManager::firebase_LogEvent_ClickRateReview() {}

}  // namespace sugarvane
