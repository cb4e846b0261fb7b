// The three lists of promoted apps. A record stays empty until its picture has been asked for.
#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/singleton.h"
#include "services/promoted_apps.h"

namespace sugarvane {
namespace {

template <class Record>
void Resize(std::vector<Record>& records, int count) {
    // All former records are replaced by blank ones, even when the length stays the same. A
    // negative count becomes 0, since casting -1 to size_t would ask for an enormous list.
    records.assign(static_cast<std::size_t>(std::max(count, 0)), Record{});
}

/// The record at `index`, or none when the list has been rebuilt shorter meanwhile.
template <class Record>
Record* At(std::vector<Record>& records, int index) {
    // With 3 records, indices 0 to 2 are found, while -1 and 3 give null. The pointer is good only
    // until the next Resize, so callers use it at once.
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return nullptr;
    return &records[static_cast<std::size_t>(index)];
}

}  // namespace

// Instance is how the service's routines reach this list when a picture arrives.
void AGAssetsStorage::OnCreate() {
    BecomeTheOnly(Instance, *this);
}
void NAVAssetsStorage::OnCreate() {
    BecomeTheOnly(Instance, *this);
}
void MGAssetsStorage::OnCreate() {
    BecomeTheOnly(Instance, *this);
}

void AGAssetsStorage::CreateArrayStructItems(int iNum) {
    Log::Info("Create AG: {}", iNum);
    Resize(m_pStructItem, iNum);
}

void NAVAssetsStorage::CreateArrayStructItems(int iNum) {
    Log::Info("Create NAV: {}", iNum);
    Resize(m_pStructItem, iNum);
}

void MGAssetsStorage::CreateArrayStructItems(int iNum) {
    Resize(m_pStructItem, iNum);
}

void AGAssetsStorage::SetDataForStruct(int iIndex, Sprite sprite, std::string strName,
                                       std::string strPack) {
    // An index outside the list drops the data quietly.
    if (AGAppItemInfo* record = At(m_pStructItem, iIndex)) {
        *record = {std::move(sprite), std::move(strName), std::move(strPack)};
    }
}

void NAVAssetsStorage::SetDataForStruct(int iIndex, Sprite sprite, std::string strName,
                                        std::string strPack) {
    if (NAVAppItemInfo* record = At(m_pStructItem, iIndex)) {
        *record = {std::move(sprite), std::move(strName), std::move(strPack)};
    }
}

void MGAssetsStorage::SetDataForStruct(int iIndex, Sprite sprite, std::string strName,
                                       std::string strDescription, std::string strPack) {
    // The whole record is assigned in one step, so a reader finds it either blank or with its
    // picture and texts together.
    if (MGAppItemInfo* record = At(m_pStructItem, iIndex)) {
        *record = {std::move(sprite), std::move(strName), std::move(strDescription),
                   std::move(strPack)};
    }
}

}  // namespace sugarvane
