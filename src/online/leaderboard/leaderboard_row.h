// A row of the level leaderboard: a player's place, picture, name and score on the level.
#pragma once

#include <array>
#include <string>

#include "engine/ports/picture.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Image;
class Text;

/// The script of the row's template. Its three medals start hidden.
class LeaderboardObjCtr final : public Component {
public:
    Handle<Text> txName, txScore, txRank;
    Handle<Image> IconAvata;
    std::array<Handle<Object>, 3> objRank;  ///< Gold, silver and bronze.

    int m_iScore = 0;
    int m_iRank = 0;

    /// The player's own row is written in green.
    void SetInfor(std::string name, int score, Sprite sprite, bool bIspMe);

    /// The first three places of a played level show their medal; without a play, none shows.
    void SetRank(int iRank, bool bIsPlayed);
};

}  // namespace sugarvane
