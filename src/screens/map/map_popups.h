// The templates of the popups that open over a world map. An open one is named after the last
// part of its path: "LevelPopup(Clone)".
#pragma once

namespace sugarvane::MapPopups {

inline constexpr const char* kLevel = "Prefabs/MapScene/Popups/LevelPopup";
inline constexpr const char* kMyInfor = "Prefabs/MapScene/Popups/MyInfor";
inline constexpr const char* kFriendsList = "Prefabs/MapScene/Popups/FriendsList";
inline constexpr const char* kRankList = "Prefabs/MapScene/Popups/RankList";
inline constexpr const char* kShop = "Prefabs/MapScene/Popups/ShopPopup";
inline constexpr const char* kFreeCoinByVideo = "Prefabs/MapScene/Popups/FreeCoinByVideo";
inline constexpr const char* kLife = "Prefabs/MapScene/Popups/LifePopup";
inline constexpr const char* kDailyRewards = "Prefabs/MapScene/Popups/DailyRewardsPopup";
inline constexpr const char* kSettingMap = "Prefabs/MapScene/Popups/SettingMapPopup";
inline constexpr const char* kLuckySpin = "Prefabs/MapScene/Popups/LuckySpinPopup";
inline constexpr const char* kRewardShowing = "Prefabs/MapScene/Popups/RewardShowing";
inline constexpr const char* kRate = "Prefabs/MapScene/Popups/RatePopup";
inline constexpr const char* kChangeAvatar = "Prefabs/MapScene/Popups/ChangeAvataMenu";

/// The popups that sell the three boosters of the level-start popup.
inline constexpr const char* kBeginBooster1 = "Prefabs/MapScene/Popups/BeginBooster1Popup";
inline constexpr const char* kBeginBooster2 = "Prefabs/MapScene/Popups/BeginBooster2Popup";
inline constexpr const char* kBeginBooster3 = "Prefabs/MapScene/Popups/BeginBooster3Popup";

}  // namespace sugarvane::MapPopups
