// The players' markers on a world map.
#pragma once

#include <string>

#include "engine/ports/picture.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Image;
class Text;

/// A player's marker: a pin with the player's picture, a medal for the player's place among
/// friends, and a bubble with the name, level, stars and coins that a tap shows or hides.
class AvatarCharacterController final : public Component {
public:
    Handle<Object> pObjInfor;  ///< The bubble.
    Handle<Image> m_imgAvata;
    Handle<Text> txName, txLevel, txStar, txCoin;
    Handle<Object> objRankGold, objRankSilver, objRankCopper;

    /// What tilts the pin, and carries it aside.
    Handle<Object> pObjLean;

    void SetDataInforUser(Sprite avatar, std::string name, std::string level, std::string star,
                          std::string coin);

    /// A player without a picture keeps the one that the marker shows.
    void SetAvatar(Sprite avatar);

    /// 1, 2 and 3 show the gold, silver and copper medal; any other place shows none.
    void setRank(int iRank);

    /// Stands the pin beside its level, leaning towards it, so that it hides no neighbour:
    /// -1 on the left, 1 on the right, 0 straight over it.
    void LeanTo(int side);

    void OnClickBtn_ShowInfor();
    void OnClickBtn_HideInfor();
    void OnClickBtn_ShowHide();

private:
    void ShowInfor(bool shown);
};

}  // namespace sugarvane
