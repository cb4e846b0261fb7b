/*
 * Loads and saves the local player through three files: the user data, the level results and the
 * sound switches. Loading reads both main files, makes up for lost user data from the levels where
 * it can, tells listeners, and only then writes back what was damaged. Setters with rules of their
 * own save at once, and `bReadingDataFromFile` keeps the Facebook setter from saving or signalling
 * while loading is under way.
 */
#include "core/player/player_user_infor.h"

#include <algorithm>

#include "core/saves/xml_values.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/ports/device.h"
#include "engine/scene/world.h"

namespace sugarvane {

PlayerUserInfor::PlayerUserInfor(World& world)
    : userFile_(world, Configure::strXML_UserData),
      levelsFile_(world, Configure::strXML_UserLevelsScore),
      deviceFile_(world, Configure::strXML_DeviceSetting) {
    strImei_Id = world.device().facts().id;
    // The switches are read with `Parse` and never through `Load`, so this file needs leave to be
    // replaced without having been loaded.
    deviceFile_.AllowOverwriting();
}

// ---- The two main files.

bool PlayerUserInfor::HasSavedProgress() const {
    return userFile_.Exists() || levelsFile_.Exists();
}

void PlayerUserInfor::readUserDataAndLevel() {
    if (!HasSavedProgress()) return;

    bReadingDataFromFile = true;
    const bool userDataWasSound =
        userFile_.Load([this](pugi::xml_node root) { return ReadUserData(root, *this); });
    const bool levelsWereSound =
        levelsFile_.Load([this](pugi::xml_node root) { return ReadLevels(root, *this); });
    // If the levels could not be loaded, the arrays may still be empty. This gives each level a
    // slot and leaves arrays that were read as they are.
    EnsureLevelArrays();
    if (!userDataWasSound && levelsFile_.WasLeftAlone()) {
        // What was lost cannot be told from levels that cannot be read just now, and a guess
        // written down would stand in the next run, beside the levels.
        Log::Error("{} cannot be mended while {} cannot be read; this run saves neither",
                   Configure::strXML_UserData, Configure::strXML_UserLevelsScore);
        userFile_.HoldBack();
    } else if (!userDataWasSound) {
        MakeUpForLostUserData();
    }
    onRead.Emit();
    bReadingDataFromFile = false;

    // The saves wait until the listeners of `onRead` have run, so changes they made to the player
    // are written too.
    if (!userDataWasSound) save_UserDataToXml();
    if (!levelsWereSound) save_UserLevelToXml();
}

// Raises the two progress values and never lowers them, so one that was read soundly survives if
// it is higher. With level 17 the highest won, `iLevelActive` becomes at least 17, which is level
// 18; winning the last level gives `MAX_LEVEL - 1`.
void PlayerUserInfor::MakeUpForLostUserData() {
    // Winning level n unlocks the next, which counted from 0 is n.
    iLevelActive = std::max(iLevelActive, std::min(HighestLevelWon(), Configure::MAX_LEVEL - 1));
    iStar = std::max(iStar, StarsUpTo(Configure::MAX_LEVEL));

    // An account without its number has to be asked for anew, and so has a link without its id.
    if (iIndex_Id <= 0) bIsCreateOnServer = false;
    if (m_StrId_Fb == FB_ID_NONE) bIsLoginFacebook = false;
}

void PlayerUserInfor::save_UserDataToXml() {
    userFile_.Save([this](pugi::xml_node root) { WriteUserData(*this, root); });
}

void PlayerUserInfor::save_UserLevelToXml() {
    if (HasLevelArrays()) levelsFile_.SaveElements(WriteLevels(*this));
}

void PlayerUserInfor::save_AllData_pMe() {
    save_UserDataToXml();
    save_UserLevelToXml();
}

// ---- Values with rules of their own.

int PlayerUserInfor::ClampLevelActive() {
    iLevelActive = std::clamp(iLevelActive, 0, Configure::MAX_LEVEL - 1);
    return iLevelActive + 1;
}

void PlayerUserInfor::set_strId_Fb(std::string id) {
    if (bReadingDataFromFile) return StoreFacebookId(*this, std::move(id));

    const bool linked = !id.empty() && id != FB_ID_NONE;
    // Covers unlinking twice as well as linking while linked; neither saves nor emits.
    if (linked == bIsLoginFacebook) return;
    StoreFacebookId(*this, std::move(id));
    Log::Info("==================> Value of fb id = {}", m_StrId_Fb);
    save_UserDataToXml();
    onFacebookLinkChanged.Emit();
}

int PlayerUserInfor::get_BonusStatus(int level) const {
    const std::optional<std::size_t> slot = SlotOf(level);
    return slot ? arrBonusMark[*slot] : 0;
}

void PlayerUserInfor::set_BonusStatus(int level, int status) {
    const std::optional<std::size_t> slot = SlotOf(level);
    if (!slot) return;
    arrBonusMark[*slot] = status != 0;
    save_UserLevelToXml();
}

// ---- "DeviceSetting.xml".

PlayerUserInfor::Switches PlayerUserInfor::ReadSwitches() const {
    const std::optional<pugi::xml_document> document = deviceFile_.Parse();
    const pugi::xml_node root = document ? document->document_element() : pugi::xml_node();
    Switches stored{};
    // Both values must be read or neither is used, so a half-readable file cannot mix stored and
    // current switches.
    if (ReadValue(root, "Sound", stored.sound) && ReadValue(root, "Music", stored.music)) {
        return stored;
    }
    // A file that is simply absent falls back without a warning.
    if (deviceFile_.Exists()) {
        Log::Warning("{} is damaged; it falls back to its defaults",
                     Configure::strXML_DeviceSetting);
    }
    return {iSound, iMusic};
}

void PlayerUserInfor::save_MusicSoundSetting() {
    deviceFile_.Save([this](pugi::xml_node root) {
        WriteValue(root, "Sound", iSound);
        WriteValue(root, "Music", iMusic);
    });
}

}  // namespace sugarvane
