/*
 * Puts a picked record into the view and opens the store page of the one shown last, with the
 * package name as the link between the two steps.
 */
#include "screens/promotion/promoted_app_view.h"

#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "services/store_page.h"

namespace sugarvane {

void PromotedAppView::OpenStoreOfApp() {
    if (!m_strPackName.empty()) OpenStorePage(world(), m_strPackName);
}

Random& PromotedAppView::Chance() {
    return world().decoration();
}

void PromotedAppView::Show(const Sprite& picture, std::string name, std::string package) {
    if (Image* image = m_ImgSS.IfLiving(); image && picture) image->sprite = picture;
    // Name and package are replaced even by empty ones, so the store button cannot open the page
    // of the app shown before.
    m_strName = std::move(name);
    m_strPackName = std::move(package);
    if (Text* label = txName.IfLiving()) label->text = m_strName.empty() ? kNameLoading : m_strName;
}

}  // namespace sugarvane
