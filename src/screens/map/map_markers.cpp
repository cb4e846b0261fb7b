// The map's players' markers, and the opening of the level that waits: the part of `MapScene`
// that moves things on the map by itself.

#include <algorithm>
#include <cmath>

#include "board/level_loader.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/data/preferences.h"
#include "engine/motion/animator.h"
#include "engine/scene/world.h"
#include "screens/flow/notice.h"
#include "screens/map/avatar_character.h"
#include "screens/map/level_active_action.h"
#include "screens/map/map_levels.h"
#include "screens/map/map_scene.h"
#include "screens/map/map_tutorial.h"
#include "screens/map/ui_level.h"

namespace sugarvane {
namespace {

// The unlock's steps, in seconds.
constexpr float kLockedLookSeconds = 0.75f;
constexpr float kBurstSeconds = 1.5f;
constexpr float kWalkSeconds = 1;
// Longer than the walk, so the marker has stood at its level for about 0.2 seconds when the popup
// opens.
constexpr float kBeforePopupSeconds = 1.2f;
constexpr float kBeforeTutorialSeconds = 0.5f;

constexpr float kWalkCheckDelay = 2;
constexpr float kWalkToGateSeconds = 1.5f;

/// A marker stands this far above its level's button, and a little higher on a gate.
constexpr float kAboveButton = 80;
constexpr float kAboveGate = 100;

/// How far a leaning pin reaches aside from its level's middle, and the map's half width.
constexpr float kLeanReach = 140;
constexpr float kMapHalfWidth = 360;

/// The width of the column of round buttons down the map's left edge.
constexpr float kSideButtons = 130;

/// The state of the marker's animator in which the player's own marker bobs.
constexpr const char* kBobbing = "Bob";

/// A player's picture, or the built-in one of the player's number when there is none.
Sprite AvatarOf(const ClientGameController& model, const Sprite& picture, int number) {
    // The player's own picture wins, then the built-in one for a number counted from 1. A number
    // outside the list falls back to the default avatar, wrapped by the list's size so that the
    // index stays valid; an empty list gives no sprite.
    if (picture) return picture;
    const auto& builtIn = model.arrSpriteAvatarOffline;
    if (number >= 1 && number <= int(builtIn.size())) return builtIn[std::size_t(number - 1)];
    return builtIn.empty() ? nullptr : builtIn[std::size_t(kDefaultAvatar - 1) % builtIn.size()];
}

}  // namespace

// Plays the unlock as one timed sequence: locked look, burst, marker's walk, popup, tutorial. The
// waits add up to 3.95 seconds, and objects may go away during them, so what is used after a wait
// is held by handle or fetched again. Both ways out set autoPopup to 0, the value that
// SetMePosition needs before it schedules the walk to the gate.
Routine MapScene::OpenLevelPopup() {
    const int index = iCurLevelIndex;
    const Handle<UILevel> button = LevelButton(index);
    co_await EndOfFrame{};

    if (UILevel* living = button.IfLiving()) living->SetStatusNotActive();
    // Without its file the level cannot be played: the player stays on the map.
    if (LevelLoader* loader = LevelLoader::instance.IfLiving();
        loader && !loader->LoadLevel(false)) {
        ShowLevelMissing(world(), loader->level);
        Configure::instance->autoPopup = 0;
        co_return;
    }
    co_await Seconds{kLockedLookSeconds};

    Handle<LevelActiveActionController> effect;
    // The burst is made as a child of the button, so it needs both the level's button and that
    // button's inner object. Without them the handle stays empty, and the sound, the walk and the
    // popup still follow.
    if (UILevel* living = button.IfLiving(); living && living->button) {
        if (Object* made = world().Instantiate(Configure::LevelActiveAction(), &*living->button)) {
            made->SetSiblingIndex(1);
            effect = made->Get<LevelActiveActionController>();
        }
    }
    co_await EndOfFrame{};

    if (LevelActiveActionController* burst = effect.IfLiving()) burst->runLevelActiveAction();
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->OpenLevelActiveAudio();
    co_await Seconds{kBurstSeconds};

    MoveCharacterOnMap();
    co_await Seconds{kBeforePopupSeconds};

    if (PopupOpener* opener = levelPopup.IfLiving()) opener->OpenPopupOnce();
    co_await Seconds{kBeforeTutorialSeconds};

    MapTutorial::ShowIfThere();
    Configure::instance->autoPopup = 0;
}

// Walks the player's marker to the current level's button and saves the loader's level as the last
// clicked one. The two parts are independent: the level is saved even when the button is not
// found.
void MapScene::MoveCharacterOnMap() {
    const UILevel* button = LevelButton(iCurLevelIndex);
    if (button) {
        WalkMarker(OnContent(button->object()) + Vec2{0, kAboveButton}, kWalkSeconds);
        if (AvatarCharacterController* me = objMeAvatarCharacter.IfLiving()) {
            LeanMarker(*me, SideToLean(iCurLevelIndex));
        }
    }
    if (const LevelLoader* loader = LevelLoader::instance.IfLiving()) {
        world().preferences().SetInt(MapKeys::kLastClickLevel, loader->level);
    }
}

// Builds the markers for this map, the player's own first and then the others'. The world's level
// range is set before anything can return early, because InstanceListFriendsOnMap filters by it. A
// scene that is no world's map uses the range of world 1.
void MapScene::InstanceAvataAllUser() {
    if (const int map = WorldOfScene(world().sceneName()); map != 0) {
        iMinLevelOfWorld = FirstLevelOfWorld(map);
        iMaxLevelOfWorld = LastLevelOfWorld(map);
    } else {
        iMinLevelOfWorld = FirstLevelOfWorld(1);
        iMaxLevelOfWorld = LastLevelOfWorld(1);
    }

    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    Object* parent = pObjAvataParrent.IfLiving();
    if (!model || !model->pMe || !parent) return;
    Object* made = world().Instantiate(prefAvataCharacter, parent);
    // Stays empty when the template could not be made or carries no controller; the steps below
    // then skip the player's marker, while the friends' are still placed.
    objMeAvatarCharacter = made ? made->Get<AvatarCharacterController>() : nullptr;
    if (AvatarCharacterController* me = objMeAvatarCharacter.IfLiving()) {
        const PlayerUserInfor& player = *model->pMe;
        const GameData* data = GameData::instance.IfLiving();
        me->SetDataInforUser(AvatarOf(*model, player.spriteAvata, player.iIndex_Icon),
                             player.strName, "Level " + std::to_string(ActiveLevel()),
                             std::to_string(model->GetTotalStar()),
                             std::to_string(data ? data->GetPlayerCoin() : player.iCoin));
    }
    SetAnimForPerson();
    SetMePosition();
    InstanceListFriendsOnMap();
    // The friends' markers were added to the same parent after this one, so it has to be moved
    // behind them in the order of siblings once they all exist.
    if (AvatarCharacterController* me = objMeAvatarCharacter.IfLiving()) {
        me->object().SetAsLastSibling();
    }
}

void MapScene::SetAnimForPerson() {
    AvatarCharacterController* me = objMeAvatarCharacter.IfLiving();
    if (Animator* animator = me ? me->object().Get<Animator>() : nullptr) animator->Play(kBobbing);
}

// Puts the marker straight onto the last clicked level, without a walk.
void MapScene::SetMePosition() {
    AvatarCharacterController* me = objMeAvatarCharacter.IfLiving();
    if (!me) return;
    // A walk still running would move the marker back onto its own path at the next frame.
    walking_.Stop();
    const int level = LastClickLevel();
    PlaceMarker(me->object(), getLevelPos(level) + Vec2{0, kAboveButton});
    LeanMarker(*me, SideToLean(GetLevelIndexInWorld(level)));
    // While autoPopup is set, the check for the gate is not started, so it cannot compete with the
    // walk that OpenLevelPopup begins.
    if (Configure::instance->autoPopup == 0) StartRoutine(IECheckToMoveChara());
    if (ClientGameController* model = ClientGameController::Instance.IfLiving()) {
        me->setRank(model->getRankMeOnLevel(level));
    }
}

void MapScene::InstanceListFriendsOnMap() {
    arrObjFriendsAvatarCharacter.clear();
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    Object* parent = pObjAvataParrent.IfLiving();
    if (!model || !parent) return;
    // The random players stand in only when the friends' list is empty; the two lists are not
    // mixed.
    const auto& players = model->pList_UserFriends.empty() ? model->pList_UserFriends_5RandomActive
                                                           : model->pList_UserFriends;
    for (const PlayerBasicInfor& player : players) {
        const int level = player.iLevelActive;
        // On world 2 the range is 501 to 1000, so a player at level 500 or 1001 gets no marker
        // here.
        if (level < iMinLevelOfWorld || level > iMaxLevelOfWorld) continue;
        Object* made = world().Instantiate(prefAvataCharacter, parent);
        AvatarCharacterController* marker = made ? made->Get<AvatarCharacterController>() : nullptr;
        if (!marker) continue;
        marker->SetDataInforUser(AvatarOf(*model, player.spriteAvata, player.iIndex_Icon),
                                 player.strName, "Level " + std::to_string(level),
                                 std::to_string(player.iStar), std::to_string(player.iCoin));
        marker->setRank(0);
        PlaceMarker(*made, getLevelPos(level) + Vec2{0, kAboveButton});
        LeanMarker(*marker, SideToLean(GetLevelIndexInWorld(level)));
        arrObjFriendsAvatarCharacter.emplace_back(marker);
    }
}

// The conditions are tested after the wait, so they reflect the level and score of that moment.
Routine MapScene::IECheckToMoveChara() {
    co_await Seconds{kWalkCheckDelay};
    CheckToMoveCharaToBtnSwitchWorld();
}

void MapScene::CheckToMoveCharaToBtnSwitchWorld() {
    const int level = LastClickLevel();
    const Object* gate = pTransSwitchWorld.IfLiving();
    const GameData* data = GameData::instance.IfLiving();
    // Only a world's last level, such as 500 or 1000, leads to the gate, and only once it has a
    // score above 0.
    if (level % LEVELS_PER_WORLD != 0 || !gate || !data || data->GetLevelScore(level) <= 0) {
        return;
    }
    WalkMarker(OnContent(*gate) + Vec2{0, kAboveGate}, kWalkToGateSeconds);
    if (AvatarCharacterController* me = objMeAvatarCharacter.IfLiving()) LeanMarker(*me, 0);
}

void MapScene::UpdateAvataForCharacterMe() {
    AvatarCharacterController* me = objMeAvatarCharacter.IfLiving();
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    if (me && model && model->pMe) me->SetAvatar(model->pMe->spriteAvata);
}

// Gives 1 for right, -1 for left and 0 when the level has no button.
int MapScene::SideToLean(int index) const {
    const UILevel* here = LevelButton(index);
    if (!here) return 0;
    const Vec2 at = OnContent(here->object());
    const UILevel* next = LevelButton(index + 1);
    // Away from the next button, else away from the nearer edge.
    const float away = next ? at.x - OnContent(next->object()).x : 0;
    // A sideways gap of 24 units or less counts as straight up. With this button at x 100 and the
    // next at 90, the gap is 10, so the pin leans left, away from the right edge.
    int side = std::abs(away) > 24 ? (away > 0 ? 1 : -1) : (at.x > 0 ? -1 : 1);
    // Staying on the map outranks the choice above. At x 250 with the next button at 200 the side
    // is right, but 250 + 140 = 390 passes 360, so it flips to left.
    if (std::abs(at.x + float(side) * kLeanReach) > kMapHalfWidth) side = -side;
    return side;
}

void MapScene::PlaceMarker(Object& marker, Vec2 onContent) const {
    const Object* content = scrollContent.IfLiving();
    // Positions are kept in the content's units and converted here; without content they are taken
    // as world units.
    marker.SetWorldPosition(content ? content->ToWorld() * onContent : onContent);
}

void MapScene::LeanMarker(AvatarCharacterController& marker, int side) const {
    marker.LeanTo(side);
    // The bubble stands over the pin, keeps to the screen, and clear of the column of buttons
    // down its left side.
    Object* bubble = marker.pObjInfor.IfLiving();
    const Object* lean = marker.pObjLean.IfLiving();
    if (!bubble || !lean) return;
    const float x = OnContent(marker.object()).x;
    // The limits are measured on the map, while the bubble's position is relative to the marker,
    // hence the x taken off both bounds. For a marker at x -300 and a bubble 200 wide, the lower
    // bound is -360 + 130 + 100 + 300 = 170, which puts the bubble's left edge at -230, just clear
    // of the buttons. The lower bound stays below the upper one for bubbles narrower than 590.
    const float half = bubble->size.x / 2;
    bubble->position.x = std::clamp(lean->position.x, -kMapHalfWidth + kSideButtons + half - x,
                                    kMapHalfWidth - half - x);
}

// One walk at a time: the old routine is stopped first, or both would set the marker's position in
// turn.
void MapScene::WalkMarker(Vec2 target, float seconds) {
    walking_.Stop();
    walking_ = StartRoutine(Walk(target, seconds));
}

Routine MapScene::Walk(Vec2 target, float seconds) {
    AvatarCharacterController* me = objMeAvatarCharacter.IfLiving();
    if (!me) co_return;
    // Held by handle because the marker may be destroyed between frames; the loop checks it after
    // each wait.
    const Handle<Object> marker = me->object();
    const Vec2 from = OnContent(*marker);
    // At an even pace, in whole frames, so that it arrives on the frame it is due.
    const int frames = std::max(1, int(std::lround(seconds * kFramesPerSecond)));
    for (int frame = 1; frame <= frames; ++frame) {
        co_await NextFrame{};
        if (!marker.IfLiving()) co_return;
        // Both ends are in content units and are converted anew at each frame, so the walk keeps
        // to the map while it scrolls. On the last frame the fraction is exactly 1.
        PlaceMarker(*marker, Lerp(from, target, float(frame) / float(frames)));
    }
}

}  // namespace sugarvane
