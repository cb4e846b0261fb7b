// Asking the player for a rating: the menu inside a level, the popup over a map, and the plain
// rate buttons of the home screen, the map, the pause menu and the win popup.
//
// The first rate tap ever, in the menu or the popup, opens the store's own review sheet over the
// game; every later tap, and every plain rate button, opens the game's page in the store.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace sugarvane {

struct Catalog;
class Button;
class Text;
class World;

namespace RatingKeys {
/// An int: how many times the player has tapped rate in the menu of a level or the popup of the
/// maps, over all runs.
inline constexpr const char* kRateCount = "RATE_COUNT";
/// An int: 1 once the player has asked never to see the menu inside a level again.
inline constexpr const char* kNeverRate = "SetNerverRate";
}  // namespace RatingKeys

/// A rate tap in one of the two prompts, from `place` ("ASK_MENU_PLAYSCENE" or
/// "ASK_MENU_MAPSCENE"): it counts the tap, and the first ever asks for the store's review sheet
/// while every later one opens the store's page.
void RateTap(World& world, std::string_view place);

/// The plain rate buttons: each opens the game's page in the store, and says where it was.
/// They leave the count of rate taps alone.
class Rate final : public Component {
public:
    void Rate1Game_HomeScene();
    void Rate1Game_MapScene();
    void Rate1Game_MenuPause();
    void Rate1Game_MenuWin();
    void Rate1Game_AskMenu();

private:
    void OpenStorePage(std::string eventId);
};

/// The menu that asks for a rating inside a level, on the object that the board shows.
class MenuRate final : public Component {
public:
    void OnClickBtnYes();
    void OnClickBtnNo();
    void OnClickBtnClose();
    void OnClickBtnNerver();  ///< Never again.

private:
    Routine HideSoon();
    void Hide();
};

/// The rating popup of the maps, "RatePopup", in the device's language.
class RatePopupController final : public Component {
public:
    /// Raised whenever one of the popup's buttons closes it: the map goes on with the level
    /// that is waiting.
    static inline thread_local Signal<> OnOpenLevelPopup;

    /// The language folders that `NextLanguage` goes through, by position; "" is the English
    /// folder, "values" itself.
    static constexpr std::array<std::string_view, 41> kTestLanguages{
        "-af", "-ar", "-eu", "-be", "-bg", "-ca", "-zh-rcn", "-zh-rcn", "-zh-rtw", "-cs", "-da",
        "-nl", "",    "-et", "-fi", "-fr", "-de", "-el",     "-hu",     "-is",     "-id", "-it",
        "-ja", "-ko", "-lv", "-lt", "-no", "-pl", "-pt",     "-ro",     "-ru",     "-hr", "-sk",
        "-sl", "-es", "-sv", "-th", "-tr", "-uk", "",        "-vi"};

    /// The folder of a position of the list; beyond its end, the English one.
    static std::string_view TestLanguage(int position);

    /// How far "no" and "dislike" sit from the middle, to the left and the right of it.
    static constexpr float kWayOutX = 142;

    Handle<Text> textTitleRateMe, textDesRating, textNo, textDisLike, textBtnRate;
    int iCountLanguage = 0;  ///< The next position of the list.

    void OnEnable() override;

    void OnClickBtn_Rate();
    void OnClickBtn_No();
    void OnClickBtn_Dislike();

    /// For trying the texts: reads the folder "values-" + `suffix`.
    void ChangeLanguageForTest(std::string_view suffix);
    /// For trying the texts: reads the folder of the next position of the list.
    void NextLanguage();

private:
    void LoadLanguage(const std::string& folder);
    void ShowTexts();
    void CloseAndGoOn();
};

/// A round rate button with a star, whose tap is one of `Rate`'s.
Button& AddRateButton(Object& parent, std::string name, Vec2 position, void (Rate::*tap)(),
                      float diameter = 96);

/// Five gold stars in a gentle arch, the middle one the largest, across a box of 480 x 100.
Object& AddStarRow(Object& parent, std::string name, Vec2 position);

/// The rating popup of the maps, at `path`.
void AddRateTemplates(Catalog& catalog, const char* path);

}  // namespace sugarvane
