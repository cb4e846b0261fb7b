// Not written yet: the remote values come with their own change.
#include "services/advert_manager.h"

namespace sugarvane {

void AdmobManager::StartRemoteValues() {}
void AdmobManager::InitializeFirebase() {}
void AdmobManager::FetchDataAsync() {}
void AdmobManager::FetchComplete(TaskState) {}
void AdmobManager::DisplayData() {}

}  // namespace sugarvane
