/*
 * Looks up a pack's coins and price in the live `Configure` through a table of member pointers, so
 * each call reads the current setting. A number that is no pack gives 0 coins and an empty price,
 * as does a missing `Configure`.
 */
#include "screens/shop/packs.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/settings/configure.h"

namespace sugarvane::ShopPacks {
namespace {

struct Pack {
    int Tuning::*coins;
    float Tuning::*price;
};

constexpr std::array<Pack, kCount> kPacks{{{&Tuning::product1Coin, &Tuning::product1Price},
                                           {&Tuning::product2Coin, &Tuning::product2Price},
                                           {&Tuning::product3Coin, &Tuning::product3Price},
                                           {&Tuning::product4Coin, &Tuning::product4Price},
                                           {&Tuning::product5Coin, &Tuning::product5Price},
                                           {&Tuning::product6Coin, &Tuning::product6Price}}};

// Pack 1 is entry 0 and pack 6 is entry 5; 0 and 7 give null.
const Pack* Find(int number) {
    return number >= 1 && number <= kCount ? &kPacks[std::size_t(number - 1)] : nullptr;
}

}  // namespace

int Coins(int number) {
    const Pack* pack = Find(number);
    const Configure* configure = Configure::instance.get();
    // Reads as `configure->*(pack->coins)`, since `->` binds tighter than `->*`.
    return pack && configure ? configure->*pack->coins : 0;
}

std::string Price(int number) {
    const Pack* pack = Find(number);
    const Configure* configure = Configure::instance.get();
    return pack && configure ? fmt::format("${}", configure->*pack->price) : std::string();
}

std::string PileArt(int number) {
    // Clamped, so a picture is always named: 0 gives "shop/coins_1", 9 gives "shop/coins_6".
    return fmt::format("shop/coins_{}", std::clamp(number, 1, kCount));
}

}  // namespace sugarvane::ShopPacks
