/*
 * Fills one ranking row by keeping the account id, passing the player on to the shared columns and
 * showing the place as either a medal or a number.
 */
#include "online/ranking/unit_rank_list.h"

#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace sugarvane {

void UnitRankList::SetUnitInfor(const PlayerFacts& player, int iIndexTop) {
    m_iID = player.id;
    ShowPlayer(player);
    // Place 2 shows the sprite at index 1 and hides the number. Places 0 and 4 have no medal, so
    // they appear as "0" and "4".
    const bool medal = iIndexTop >= 1 && iIndexTop <= int(pArrSpriteRank.size());
    if (Image* image = ImgRank.IfLiving()) {
        image->object().SetActive(medal);
        if (medal) image->sprite = pArrSpriteRank[std::size_t(iIndexTop - 1)];
    }
    if (Text* rank = txRank.IfLiving()) {
        rank->object().SetActive(!medal);
        rank->text = std::to_string(iIndexTop);
    }
}

}  // namespace sugarvane
