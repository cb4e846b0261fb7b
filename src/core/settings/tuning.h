#pragma once

#include <string>
#include <vector>

namespace sugarvane {

class Settings;

/// The part of `Configure` that comes from "settings.json", where each value has its field's name.
/// "_AND" and "_IOS" mark values for the two phone stores; the game itself reads the first.
struct Tuning {
    /// Throws a `StartupError` for a setting that is missing, or a key that cannot be one.
    explicit Tuning(const Settings& settings);

    // ---- The application.

    std::string strAppVersion_AND;  ///< The version, "-", and the build's number: "1.0.5-15".
    std::string strAppVersion_IOS;
    std::string strPackageID_AND;
    std::string strPackageID_IOS;
    std::string strAppName;

    /// Where the players' feedback mails go.
    std::string supportEmail;

    /// The key of the save files' cipher. With another key the game finds none of them.
    std::string strKeyNumber;

    // ---- The pieces' timings, in seconds.

    float swapTime;
    float destroyTime;
    float dropTime;      ///< For a fall of one cell.
    float changingTime;  ///< For a piece to grow before it changes.
    float hintDelay;

    // ---- Points, and the coins for a level's first result of so many stars.

    int scoreItem;
    int finishedScoreItem;  ///< For a piece that goes in the autoplay after a win.
    int bonus1Star, bonus2Star, bonus3Star;

    // ---- Boosters. Each is sold in two packs: "Cost1" is the price of the first, in coins.

    int package1Amount, package2Amount;

    /// The levels from which the level-start popup offers its three boosters.
    int beginFiveMovesLevel, beginRainbowLevel, beginBombBreakerLevel;

    int beginFiveMovesCost1, beginFiveMovesCost2;
    int beginRainbowCost1, beginRainbowCost2;
    int beginBombBreakerCost1, beginBombBreakerCost2;
    int singleBreakerCost1, singleBreakerCost2;
    int rowBreakerCost1, rowBreakerCost2;
    int columnBreakerCost1, columnBreakerCost2;
    int rainbowBreakerCost1, rainbowBreakerCost2;
    int ovenBreakerCost1, ovenBreakerCost2;

    // ---- Playing.

    int keepPlayingCost;  ///< Of the first five more moves on a lost level.
    int skipLevelCost;
    int plusMoves;
    bool showHint;
    bool checkSwap;        ///< A swap that makes no match swings back, and costs no move.
    int encouragingPopup;  ///< A cascade of this many rounds earns a word of praise.

    // ---- The coin shop. Prices are in US dollars.

    float product1Price, product2Price, product3Price, product4Price, product5Price, product6Price;
    float productNoAdsPrice, productComboPrice;
    int product1Coin, product2Coin, product3Coin, product4Coin, product5Coin, product6Coin;
    std::string product1PackTitle, product2PackTitle, product3PackTitle, product4PackTitle;
    std::string product5PackTitle, product6PackTitle, productNoAdsPackTitle, productComboPackTitle;
    std::string product1PackName, product2PackName, product3PackName, product4PackName;
    std::string product5PackName, product6PackName, productNoAdsPackName, productComboPackName;
    int iCountOffStore;

    // ---- Rewards, in coins.

    std::vector<int> rewards;  ///< The daily reward, day by day.
    bool FBLeaderboard;
    int FBLoginCoin;
    int admobCoin;      ///< For a video of the first advert network.
    int quovaAdsCoin;   ///< For a video of the second.
    int admobFullCoin;  ///< For a full-screen advert.

    // ---- The score server.

    /// Ends every text that the score server's hash is taken of; it is never sent or logged.
    std::string scoreServerKey;
};

}  // namespace sugarvane
