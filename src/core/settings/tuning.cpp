/*
 * Fills the tuning fields from the settings once, while `Configure` is being built, and then
 * checks the shape of `strKeyNumber`. For a field, `READ` passes its name as the key and its
 * declared type as the type to read, so `READ(swapTime)` asks for "swapTime" in the type of
 * `swapTime`. A new field thus needs a `READ` of its own in the list. No setting is read by way of
 * another field, so the order of the list does not matter.
 */
#include "core/settings/tuning.h"

#include "core/saves/data_encryptor.h"
#include "engine/base/startup_error.h"
#include "engine/data/settings.h"

namespace sugarvane {

// A macro, so that a field and its setting cannot come to be named apart.
#define READ(field) field(settings.Get<decltype(field)>(#field))

// clang-format off
Tuning::Tuning(const Settings& settings)
    : READ(strAppVersion_AND), READ(strAppVersion_IOS), READ(strPackageID_AND),
      READ(strPackageID_IOS), READ(strAppName), READ(supportEmail), READ(strKeyNumber),
      READ(swapTime), READ(destroyTime), READ(dropTime), READ(changingTime), READ(hintDelay),
      READ(scoreItem),
      READ(finishedScoreItem), READ(bonus1Star), READ(bonus2Star), READ(bonus3Star),
      READ(package1Amount), READ(package2Amount), READ(beginFiveMovesLevel),
      READ(beginRainbowLevel), READ(beginBombBreakerLevel), READ(beginFiveMovesCost1),
      READ(beginFiveMovesCost2), READ(beginRainbowCost1), READ(beginRainbowCost2),
      READ(beginBombBreakerCost1), READ(beginBombBreakerCost2), READ(singleBreakerCost1),
      READ(singleBreakerCost2), READ(rowBreakerCost1), READ(rowBreakerCost2),
      READ(columnBreakerCost1), READ(columnBreakerCost2), READ(rainbowBreakerCost1),
      READ(rainbowBreakerCost2), READ(ovenBreakerCost1), READ(ovenBreakerCost2),
      READ(keepPlayingCost), READ(skipLevelCost), READ(plusMoves), READ(showHint), READ(checkSwap),
      READ(encouragingPopup), READ(product1Price), READ(product2Price), READ(product3Price),
      READ(product4Price), READ(product5Price), READ(product6Price), READ(productNoAdsPrice),
      READ(productComboPrice), READ(product1Coin), READ(product2Coin), READ(product3Coin),
      READ(product4Coin), READ(product5Coin), READ(product6Coin), READ(product1PackTitle),
      READ(product2PackTitle), READ(product3PackTitle), READ(product4PackTitle),
      READ(product5PackTitle), READ(product6PackTitle), READ(productNoAdsPackTitle),
      READ(productComboPackTitle), READ(product1PackName), READ(product2PackName),
      READ(product3PackName), READ(product4PackName), READ(product5PackName),
      READ(product6PackName), READ(productNoAdsPackName), READ(productComboPackName),
      READ(iCountOffStore), READ(rewards), READ(FBLeaderboard), READ(FBLoginCoin), READ(admobCoin),
      READ(quovaAdsCoin), READ(admobFullCoin), READ(scoreServerKey) {
    // clang-format on
    if (strKeyNumber.size() != DataEncryptor::kKeyLength ||
        strKeyNumber.find_first_not_of("0123456789") != std::string::npos) {
        // Thrown from the constructor, so no `Configure` with such a key comes to exist. The
        // length test rejects an empty text, in which the search for anything but a digit finds
        // nothing; the search rejects a text of the right length that holds a letter, a blank or a
        // sign.
        throw StartupError("setting strKeyNumber: expected 32 decimal digits");
    }
}

#undef READ

}  // namespace sugarvane
