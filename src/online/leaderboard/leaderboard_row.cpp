/*
 * Fills one leaderboard row in two separate steps, SetInfor for the name, score and picture and
 * SetRank for the place and its medal; score and rank are kept in the component even when the text
 * that shows them is gone.
 */
#include "online/leaderboard/leaderboard_row.h"

#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

constexpr Color kOwnGreen = Color::Hex(0x2f9e2a);

}  // namespace

void LeaderboardObjCtr::SetInfor(std::string name, int score, Sprite sprite, bool bIspMe) {
    m_iScore = score;
    if (Text* text = txName.IfLiving()) {
        text->text = std::move(name);
        if (bIspMe) text->style.color = kOwnGreen;
    }
    if (Text* text = txScore.IfLiving()) {
        text->text = WithThousands(score);
        if (bIspMe) text->style.color = kOwnGreen;
    }
    if (Image* image = IconAvata.IfLiving()) image->sprite = std::move(sprite);
}

void LeaderboardObjCtr::SetRank(int iRank, bool bIsPlayed) {
    m_iRank = iRank;
    if (Text* text = txRank.IfLiving()) text->text = std::to_string(iRank);
    const bool medalled = iRank >= 1 && iRank <= int(objRank.size());
    if (bIsPlayed && !medalled) return;
    for (std::size_t medal = 0; medal < objRank.size(); ++medal) {
        if (Object* object = objRank[medal].IfLiving()) {
            // With a play, rank 2 turns on objRank[1] and turns off the other two. Without one the
            // condition is false at any rank.
            object->SetActive(bIsPlayed && int(medal) == iRank - 1);
        }
    }
}

}  // namespace sugarvane
