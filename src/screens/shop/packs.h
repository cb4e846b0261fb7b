// The coin shop's six packs: what each gives and costs, and its picture.
#pragma once

#include <string>

namespace sugarvane::ShopPacks {

inline constexpr int kCount = 6;

/// The coins of pack `number`, from 1; 0 for a number that is no pack.
int Coins(int number);

/// Its price as the shop shows it: "$0.99".
std::string Price(int number);

/// The path under "art/" of the picture of pack `number`: a few coins for the first, a chest
/// full for the last. The daily cards use them too.
std::string PileArt(int number);

}  // namespace sugarvane::ShopPacks
