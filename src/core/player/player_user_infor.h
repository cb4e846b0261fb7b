#pragma once

#include <string>

#include "core/player/level_arrays.h"
#include "core/player/user_data.h"
#include "core/saves/save_file.h"
#include "engine/base/signal.h"
#include "engine/ports/picture.h"

namespace sugarvane {

/// The local player, and the three files that outlive a run. ("Infor" is information; "Avata",
/// avatar.) Whoever changes a field saves its file at once: nothing is saved on the way out.
class PlayerUserInfor : public UserData, public LevelArrays {
public:
    /// A new player on this device, without level arrays. It reads no file.
    explicit PlayerUserInfor(World& world);

    bool bReadingDataFromFile = false;
    Sprite spriteAvata;

    /// The switches of "DeviceSetting.xml", 1 for on. What is heard follows the preferences.
    int iSound = 1;
    int iMusic = 1;

    /// `readUserDataAndLevel` has taken the saved values.
    Signal<> onRead;

    /// A Facebook account was linked or unlinked, and that has been saved.
    Signal<> onFacebookLinkChanged;

    // ---- The two main files.

    /// At least one of them is there, sound or not.
    bool HasSavedProgress() const;

    /// Loads the player; without saved progress it changes nothing.
    ///
    /// A file that is missing or damaged costs only what cannot be read of it. Its bytes are kept
    /// aside, and a sound file is written in its place. Should the active level or the star total
    /// be lost, they follow from the levels that were won.
    void readUserDataAndLevel();

    /// These refuse to replace a file that has not been loaded.
    void save_UserDataToXml();
    void save_UserLevelToXml();  ///< Does nothing while there are no level arrays.
    void save_AllData_pMe();

    // ---- Values with rules of their own.

    /// Brings `iLevelActive` within the game, without saving, and gives that level's number.
    int ClampLevelActive();

    const std::string& strId_Fb() const { return m_StrId_Fb; }

    /// Links an account or, with "" or `FB_ID_NONE`, unlinks it. While one account is linked,
    /// another id is ignored.
    void set_strId_Fb(std::string id);

    /// 1 once the level's coins for three stars have been paid. A level without a slot, such as
    /// the test level, reads 0 and cannot be set.
    int get_BonusStatus(int level) const;
    void set_BonusStatus(int level, int status);

    // ---- "DeviceSetting.xml". When it is missing or damaged the switches keep their values.

    int get_MusicSetting() { return iMusic = ReadSwitches().music; }
    int get_SoundSetting() { return iSound = ReadSwitches().sound; }
    void save_MusicSoundSetting();

private:
    struct Switches {
        int sound;
        int music;
    };

    void MakeUpForLostUserData();
    Switches ReadSwitches() const;

    SaveFile userFile_;
    SaveFile levelsFile_;
    SaveFile deviceFile_;
};

}  // namespace sugarvane
