/*
 * Lists promoted apps in a panel and opens the store page of the one that is tapped.
 * AddMoreGamePanel builds the panel once and leaves it hidden; OpenMoreGame rebuilds the rows from
 * the current app list and then shows it, and closing only hides it again. Each row is an instance
 * of a template that BuildRow lays out, and SetItemInfo fills it afterwards. The template has to
 * be in the catalog before a row can be made from it.
 */
#include "screens/promotion/more_games.h"

#include <charconv>

#include <fmt/core.h>

#include "core/kit.h"
#include "core/popups/popup_kit.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/preferences.h"
#include "engine/data/resources.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "screens/promotion/promoted_app_view.h"
#include "screens/promotion/scene_popup.h"
#include "services/promoted_apps.h"
#include "services/store_page.h"

namespace sugarvane {
namespace {

// Ten units shorter than the row height. AddMoreGamePanel gives that difference back as spacing,
// so each row takes up exactly `kRowHeight`, which the content height in OpenMoreGame relies on.
constexpr Vec2 kRowSize{548, MoreGameController::kRowHeight - 10};
constexpr float kIconSide = 128;

const MGAssetsStorage* Apps() {
    return MGAssetsStorage::Instance.IfLiving();
}

int CountOfApps() {
    const ControllerServer* service = ControllerServer::Instance.IfLiving();
    const MGAssetsStorage* apps = Apps();
    if (!service || !apps) return 0;
    // The count is the service's; a list rebuilt shorter meanwhile has no more records.
    return std::min(service->iCountSS_MG, int(apps->m_pStructItem.size()));
}

void BuildRow(Object& top) {
    top.Sized(kRowSize);
    MGItemManager& row = top.Add<MGItemManager>();
    Button& button = top.Add<Button>();
    button.onClick.Connect(row, &MGItemManager::OnClickItem);
    Object& face = top.AddChild("Face").Stretched();
    button.face = face;
    Image& card = face.Add<Image>(top.world().resources().LoadSprite("art/social/row"));
    card.border = Vec2{32};

    row.m_ImgIcon = Kit::AddFittedPicture(face, "Icon", {}, Vec2{kIconSide}, "promotion/app_icon");
    row.m_ImgIcon->object().At(Spot::kLeft, {16 + kIconSide / 2, 0});
    // The texts start after the margin, the icon and a gap: 16 + 128 + 18 = 162. That leaves 548 -
    // 162 - 20 = 366 for their width.
    const float left = 16 + kIconSide + 18;
    const float width = kRowSize.x - left - 20;
    row.m_txName = Kit::AddLabel(face, "Name", {}, {width, 44}, kNameLoading,
                                 Kit::Aligned(Kit::Plain(32), Align::Left));
    row.m_txName->object().At(Spot::kLeft, {left + width / 2, 40});
    TextStyle words = Kit::Aligned(Kit::Plain(24, Kit::kCaramel), Align::Left);
    words.wrap = true;
    row.m_txDescription = Kit::AddLabel(face, "Description", {}, {width, 76}, "", words);
    row.m_txDescription->object().At(Spot::kLeft, {left + width / 2, -20});
}

}  // namespace

void MGItemManager::SetItemInfo(int /*index*/, const Sprite& picture, const std::string& name,
                                const std::string& description, const std::string& package) {
    // Without a picture the row keeps the icon it was built with.
    if (Image* icon = m_ImgIcon.IfLiving(); icon && picture) icon->sprite = picture;
    if (Text* label = m_txName.IfLiving()) label->text = name.empty() ? kNameLoading : name;
    if (Text* label = m_txDescription.IfLiving()) label->text = description;
    m_strPackage = package;
}

void MGItemManager::OnClickItem() {
    PlayClick();
    Log::Info("CLick Android");
    // An app without a package still clicks but opens nothing.
    if (!m_strPackage.empty()) OpenStorePage(world(), m_strPackage);
}

void MoreGameController::OnCreate() {
    // The first living controller stays the shared one. A later one destroys its own object and
    // returns before it can take over `Instance`.
    if (Instance.IfLiving()) {
        object().Destroy();
        return;
    }
    Instance = *this;
}

void MoreGameController::DisableMoreGame() {
    // Parts that are no longer living are skipped, so hiding twice does no harm.
    for (const Handle<Object>& part : arrObjComponent) {
        if (Object* living = part.IfLiving()) living->SetActive(false);
    }
}

void MoreGameController::OpenMoreGame() {
    Object* content = m_pRectContent.IfLiving();
    if (!content) return;
    // The rows of the last opening go first, or each opening would add another set below them.
    for (const auto& row : content->children()) row->Destroy();
    if (Text* label = m_txVersion.IfLiving()) {
        label->text =
            fmt::format("Version {}", DataManager::GetClientVersion(world().preferences()));
    }
    const int count = CountOfApps();
    // Set by hand, since the layout is told not to fit its content. Three apps need three row
    // heights plus `kListRoom`.
    content->size = {0, float(count) * kRowHeight + kListRoom};
    // Brings the list back to its starting position, wherever it was scrolled to last time.
    content->position = {0, 0};
    for (int index = 0; index < count; ++index) {
        Object* row = world().Instantiate(prefMGItem, content);
        if (!row) break;
        row->name = fmt::format("App {}", index + 1);
        // Apps() is not null here: without the list the count is 0 and the loop never runs.
        const MGAppItemInfo& app = Apps()->m_pStructItem[std::size_t(index)];
        if (MGItemManager* item = row->Get<MGItemManager>()) {
            item->SetItemInfo(index, app.spriteIcon, app.strName, app.strDescription, app.strPack);
        }
    }
    if (Text* note = txEmpty.IfLiving()) note->object().SetActive(count == 0);
    for (const Handle<Object>& part : arrObjComponent) {
        if (Object* living = part.IfLiving()) living->SetActive(true);
    }
}

void MoreGameController::OnClickBtn_Close() {
    PlayCloseClick();
    DisableMoreGame();
}

MoreGameController& AddMoreGamePanel(Object& popupCanvas) {
    Object& holder = popupCanvas.AddChild("MoreGames").Stretched();
    const ScenePopup popup = AddScenePopup(holder, {640, 1000});
    MoreGameController& script = holder.Add<MoreGameController>();
    // Only these two are switched on and off. The holder, which carries the script, stays active
    // while the panel is hidden.
    script.arrObjComponent = {popup.dimming, popup.panel};

    Object& panel = popup.panel;
    Kit::AddRibbon(panel, "Title", "More Games");
    Kit::AddCloseButton(panel).onClick.Connect(script, &MoreGameController::OnClickBtn_Close);
    ScrollView& list = Kit::AddList(panel, "List", {0, -35}, {576, 730});
    Object& content = *list.content;
    // The rows stand in the middle of the list's own height, which the panel sets.
    content.Get<LineLayout>()->fitsContent = false;
    content.Get<LineLayout>()->spacing = MoreGameController::kRowHeight - kRowSize.y;
    script.m_pRectContent = content;
    // Placed two levels above the content, because OpenMoreGame destroys all the content's
    // children.
    script.txEmpty = Kit::AddLabel(*content.parent()->parent(), "Empty", {0, 0}, {460, 160},
                                   "No games to show just now.", Kit::Paragraph(32));
    // The text is a filler until OpenMoreGame writes the client's version.
    script.m_txVersion = Kit::AddLabel(panel, "Version", {0, -436}, {400, 36}, "Version 0",
                                       Kit::Plain(26, Kit::kCaramel));
    // Hidden from the start, so that it never shows for a frame.
    script.DisableMoreGame();
    return script;
}

void AddMoreGameTemplates(Catalog& catalog) {
    // Stores the builder itself, not a finished row, under the name `kMoreGameRow`.
    catalog.templates[kMoreGameRow] = BuildRow;
}

}  // namespace sugarvane
