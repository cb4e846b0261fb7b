/*
 * Fills in and poses a player's marker through handles to its parts. A handle is checked before
 * its part is used, so a marker that lacks one part still updates the others. The click handlers
 * all end in ShowInfor, which plays the click and sets the bubble.
 */
#include "screens/map/avatar_character.h"

#include <algorithm>
#include <cmath>

#include "core/sound/audio_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace sugarvane {

void AvatarCharacterController::SetDataInforUser(Sprite avatar, std::string name, std::string level,
                                                 std::string star, std::string coin) {
    SetAvatar(std::move(avatar));
    // Pointers let the loop move each string into its label.
    const std::pair<const Handle<Text>*, std::string*> texts[]{
        {&txName, &name}, {&txLevel, &level}, {&txStar, &star}, {&txCoin, &coin}};
    for (const auto& [label, text] : texts) {
        if (Text* shown = label->IfLiving()) shown->text = std::move(*text);
    }
}

void AvatarCharacterController::SetAvatar(Sprite avatar) {
    if (Image* picture = m_imgAvata.IfLiving(); picture && avatar) {
        picture->sprite = std::move(avatar);
    }
}

void AvatarCharacterController::setRank(int iRank) {
    int place = 1;
    for (const Handle<Object>& medal : {objRankGold, objRankSilver, objRankCopper}) {
        // Every medal is set, so the one from an earlier rank goes out: rank 2 turns gold off,
        // silver on and copper off.
        if (Object* shown = medal.IfLiving()) shown->SetActive(place == iRank);
        ++place;
    }
}

void AvatarCharacterController::LeanTo(int side) {
    constexpr Vec2 kAside{62, 6};
    constexpr float kTilt = 28;
    Object* lean = pObjLean.IfLiving();
    if (!lean) return;
    // Side -1 gives position {-62, 6} and rotation 28; side 0 clears both.
    const float way = float(std::clamp(side, -1, 1));
    lean->position = {kAside.x * way, kAside.y * std::abs(way)};
    lean->rotation = -kTilt * way;
}

void AvatarCharacterController::OnClickBtn_ShowInfor() {
    ShowInfor(true);
}

void AvatarCharacterController::OnClickBtn_HideInfor() {
    ShowInfor(false);
}

void AvatarCharacterController::OnClickBtn_ShowHide() {
    const Object* bubble = pObjInfor.IfLiving();
    // A missing bubble counts as hidden.
    ShowInfor(!(bubble && bubble->activeSelf()));
}

void AvatarCharacterController::ShowInfor(bool shown) {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) {
        audio->PlaySingleSound(audio->buttonClick);
    }
    if (Object* bubble = pObjInfor.IfLiving()) bubble->SetActive(shown);
}

}  // namespace sugarvane
