/*
 * BuildGallery puts the scene together: the managers, a canvas that carries the Gallery component,
 * and the panel, whose builders hand that component its tabs and its status label. Presses on
 * watched buttons, the edited name, the slider and the world's own start, pause and quit all end
 * in Gallery::Report, which replaces the label's text and logs the same words. The popups are
 * built apart from the scene. GalleryContents registers their builders by name, and OpenWith ties
 * a button to such a name.
 */
#include "support/gallery.h"

#include <array>

#include "app/managers.h"
#include "core/player/client_game_controller.h"
#include "core/popups/popup_kit.h"
#include "core/popups/popup_opener.h"
#include "core/sound/audio_manager.h"
#include "core/sound/background_music.h"
#include "core/sound/switch_buttons.h"
#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"

namespace sugarvane {
namespace {

using Kit::Flavour;

// The array takes its length from the list, and each text becomes a numbered row, so a new text
// belongs at the end if the existing row names are to keep their texts. In the last one, \xff is a
// byte that never occurs in UTF-8, and the space after it ends the escape, which would otherwise
// swallow the b of "broken" as a hex digit.
constexpr std::array kRows{
    "Match three cookies of one colour",
    "طابق ثلاث قطع حلوى من لون واحد",
    "จับคู่คุกกี้สีเดียวกันสามชิ้น",
    "同じ色のクッキーを3つそろえよう",
    "같은 색 쿠키 세 개를 맞추세요",
    "Собери три печенья одного цвета",
    "एक रंग की तीन कुकीज़ मिलाएँ",
    "Ghép ba chiếc bánh cùng màu",
    "A very long name that has to shrink, and shrink again, and at last be cut short",
    "<b>Never</b> markup & \xff broken bytes"};

class Gallery : public Component {
public:
    // Report writes through this handle, so it must be set before the first report; AddPanel does
    // that while the scene is being built, ahead of OnStart.
    Handle<Text> status;
    std::vector<Handle<Button>> tabs;

    void Report(const std::string& event) {
        status->text = event;
        Log::Info("Gallery: {}", event);
    }

    // The handler keeps a copy of the object's name as it is now, so the object must be named
    // before it is watched. The same button comes back, so that a caller can connect a second
    // handler to it, as the tabs do.
    Button& Watch(Button& button) {
        button.onClick.Connect(*this, [this, name = button.object().name] {
            AudioManager::instance->ButtonClickAudio();
            Report(name);
        });
        return button;
    }

    // Goes through every tab, so the old selection is cleared in the same pass: with three tabs,
    // index 1 gives off, on, off.
    void SelectTab(std::size_t index) {
        for (std::size_t i = 0; i < tabs.size(); ++i) Kit::ShowTabSelected(*tabs[i], i == index);
    }

    void OnStart() override { Report("Ready"); }
    void OnPause(bool paused) override { Report(paused ? "Paused" : "Resumed"); }
    void OnQuit() override { Report("Quit"); }

    void OnFrame() override {
        if (world().input().backPressed()) world().RequestQuit();
    }
};

void AddTabsAndList(Object& panel, Gallery& gallery) {
    for (const char* name : {"Friends", "Recommend", "Request"}) {
        // Read before the tab is appended, this is the tab's own place in the vector. Places 0, 1
        // and 2 put the tabs at x = -178, 0 and 178.
        const std::size_t index = gallery.tabs.size();
        Button& tab = Kit::AddTab(panel, std::string("Tab") + name,
                                  {178.f * float(index) - 178, 336}, 174, name);
        gallery.Watch(tab).onClick.Connect(gallery,
                                           [&gallery, index] { gallery.SelectTab(index); });
        gallery.tabs.emplace_back(tab);
    }
    // Must follow the loop, since SelectTab reaches only the tabs already in the vector.
    gallery.SelectTab(0);

    ScrollView& list = Kit::AddList(panel, "List", {0, 100}, {570, 404});
    // Names count from 1 and the index from 0, so kRows[1] is shown in "Row 2" beside "BtnAdd2".
    // Indices 2, 5 and 8 get the iced lettering.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        Object& row = list.content->AddChild(fmt::format("Row {}", i + 1)).Sized({540, 56});
        Kit::AddLabel(row, "Label", {-34, 0}, {456, 50}, kRows[i],
                      i % 3 == 2 ? Kit::Iced(30) : Kit::Plain(30));
        gallery.Watch(Kit::AddIconButton(row, fmt::format("BtnAdd{}", i + 1), {236, 0}, "plus",
                                         Flavour::Green, 56));
    }
}

void AddPanel(Object& canvas, Gallery& gallery) {
    Object& panel = Kit::AddPanel(canvas, "Panel", {0, 20}, {660, 920});
    Kit::AddRibbon(panel, "Title", "Level 127");
    AddTabsAndList(panel, gallery);

    Kit::AddLabel(panel, "Advice", {0, -150}, {540, 80},
                  "Swap two neighbours to line up three or more, and watch the crumbs fly!",
                  Kit::Paragraph(30));
    Kit::AddInputField(panel, "Name", {-130, -240}, 300, "Your name")
        .onEndEdit.Connect(
            gallery, [&gallery](const std::string& name) { gallery.Report("Named " + name); });
    Slider& slider = Kit::AddSlider(panel, "Slider", {158, -240}, 240);
    slider.SetValue(0.6f);
    // Connected only after the starting value is set, so that 0.6 is not reported as a slide; the
    // status label does not exist yet at this point.
    slider.onChanged.Connect(
        gallery, [&gallery](float value) { gallery.Report(fmt::format("Slid to {:.1f}", value)); });
    gallery.status = Kit::AddLabel(panel, "Status", {0, -332}, {540, 70}, "", Kit::Plain(56));

    gallery.Watch(Kit::AddButton(panel, "BtnPlay", {0, -436}, "Play"));
    gallery.Watch(Kit::AddButton(panel, "BtnBuy", {232, -432}, "250", Flavour::Gold, {150, 84}));
    // Not watched, unlike its neighbours: the press only asks the world to quit, and the report
    // comes from OnQuit.
    Kit::AddButton(panel, "BtnQuit", {-232, -432}, "Quit", Flavour::Pink, {150, 84})
        .onClick.Connect(gallery, [&gallery] { gallery.world().RequestQuit(); });
}

void BuildSwitchesPopup(Object& top) {
    Popup& popup = Kit::MakePopup(top);
    Object& panel = Kit::AddPanel(top, "Sheet", {0, 0}, {600, 800});
    Kit::AddRibbon(panel, "Title", "Settings");
    Kit::AddCloseButton(panel).onClick.Connect(popup, &Popup::Close);
    SoundButton::AddTo(panel, "BtnSound", {-90, 210});
    MusicButton::AddTo(panel, "BtnMusic", {90, 210});

    Object& well = Kit::AddInset(panel, "Avatars", {0, -104}, {510, 420});
    int place = 0;
    for (const Sprite& avatar : ClientGameController::Instance->arrSpriteAvatarOffline) {
        // Five to a row, in steps of 98: place 7 is column 0 and height 0.5, so it lands at (0,
        // 49). The heights run from 1.5 down to -1.5, which centres four rows in the well; a fifth
        // row would lie at -245, below its lower edge at -210. The place is raised only
        // afterwards, so the names start at "1".
        const Vec2 cell{place % 5 - 2, 1.5f - float(place / 5)};
        well.AddChild(std::to_string(++place)).At(cell * 98.f).Sized(Vec2{88}).Add<Image>(avatar);
    }
}

void BuildNotice(Object& top) {
    Popup& popup = Kit::MakeNotice(top);
    Object& panel = Kit::AddPanel(top, "Sheet", {0, 0}, {620, 280});
    Kit::AddLabel(panel, "Words", {0, 26}, {500, 110}, "A gift is waiting\nfor you on the map!",
                  Kit::Paragraph(40));
    Kit::AddButton(panel, "BtnOk", {0, -120}, "Lovely").onClick.Connect(popup, &Popup::Closed);
}

// The object must already have a Button, because the result of Get is used unchecked. The name
// must be one that GalleryContents registers.
void OpenWith(Object& button, const char* popup) {
    auto& opener = button.Add<PopupOpener>(popup);
    button.Get<Button>()->onClick.Connect(opener, [&opener] { opener.OpenPopup(false); });
}

void BuildGallery(Object& scene) {
    // Button presses use AudioManager::instance and the settings popup reads
    // ClientGameController::Instance, so the managers have to be in the scene.
    AddManagers(scene);
    BackgroundMusic::AddTo(scene, BackgroundMusic::kHomeTune);
    Object& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    Gallery& gallery = canvas.Add<Gallery>();
    Kit::AddPicture(canvas, "Sky", {}, "splash/sky").object().Stretched();

    Object& top = canvas.AddChild("Top").At(Spot::kTop, {0, -56});
    Kit::AddCounter(top, "Coins", {-210, 0}, "coin", "1,250");
    Kit::AddCounter(top, "Stars", {66, 0}, "star", "318");
    gallery.Watch(Kit::AddIconButton(top, "BtnSettings", {294, 0}, "settings"));
    AddPanel(canvas, gallery);

    Object& bottom = canvas.AddChild("Bottom").At(Spot::kBottom, {0, 72});
    bottom.Add<LineLayout>(LineLayout::Axis::Row, 18.f);
    int flavour = 0;
    for (const char* icon : {"home", "friends", "ranking", "gift", "lock", "video"}) {
        // The icon doubles as the object's name, by which the badges and the popup openers find
        // their buttons below. The flavour wraps after five, so the sixth button has that of the
        // first.
        gallery.Watch(Kit::AddIconButton(bottom, icon, {}, icon, Flavour(flavour++ % 5)));
    }
    Kit::AddBadge(*bottom.Find("ranking"), "Badge", "3");
    Kit::AddBadge(*bottom.Find("gift"), "Badge", "24");

    scene.AddChild(kPopupCanvas).Add<Canvas>().sortingOrder = 1;
    OpenWith(*bottom.Find("friends"), "Switches");
    OpenWith(*bottom.Find("gift"), "Notice");
}

}  // namespace

Catalog GalleryContents() {
    return {"Gallery",
            {{"Gallery", BuildGallery}},
            {{"Switches", BuildSwitchesPopup}, {"Notice", BuildNotice}}};
}

}  // namespace sugarvane
