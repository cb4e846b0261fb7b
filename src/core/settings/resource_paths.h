/*
 * Turns the kind of a piece and its number into the path of its template, as text alone: nothing
 * is loaded or looked up. A numbered family typically has one function that takes the number, and
 * the functions with a digit in their names call it, so that a folder or a spelling is changed in
 * one place. The families share a few private helpers for the patterns of path. The class has no
 * data and its functions are static, so calls need neither an object nor an order.
 */
#pragma once

#include <string>
#include <string_view>

namespace sugarvane {

/// Where the templates are: part of `Configure`, so `Configure::Cookie1()`.
///
/// A numbered family can also be asked by number, `Cookie(1)`. Colours 1 to 6 are blue, green,
/// orange, purple, red and yellow. A path says nothing of whether its template exists.
class ResourcePaths {
public:
    using Path = std::string;

    // ---- The board's floor. The four borders are folders, to which a border's name is added.

    static Path NodePrefab() { return "Prefabs/PlayScene/Node"; }
    // This is "Prefabs/PlayScene/TileLayer/LightTile". A call builds a new string, so keep the
    // `Path` itself, not a pointer into a temporary one.
    static Path LightTilePrefab() { return TileLayer("LightTile"); }
    static Path DarkTilePrefab() { return TileLayer("DarkTile"); }
    static Path NoneTilePrefab() { return TileLayer("NoneTile"); }
    // The closing slash is part of the result, "Prefabs/PlayScene/TileLayer/Top/", so that a name
    // can be put straight behind it. Without the slash, folder and name would run together.
    static Path TileBorderTop() { return TileLayer("Top/"); }
    static Path TileBorderBottom() { return TileLayer("Bottom/"); }
    static Path TileBorderLeft() { return TileLayer("Left/"); }
    static Path TileBorderRight() { return TileLayer("Right/"); }
    static Path Mask() { return "Prefabs/PlayScene/Mask"; }

    // ---- Cookies.

    static Path Cookie(int color) { return "Prefabs/Cookies/" + ColorWord(color); }
    // Colour 1 gives "Prefabs/Cookies/blue": the number becomes a word, so the order of the names
    // in `ColorName` decides which cookie this is. A number outside 1 to 6 leaves just the folder,
    // "Prefabs/Cookies/".
    static Path Cookie1() { return Cookie(1); }
    static Path Cookie2() { return Cookie(2); }
    static Path Cookie3() { return Cookie(3); }
    static Path Cookie4() { return Cookie(4); }
    static Path Cookie5() { return Cookie(5); }
    static Path Cookie6() { return Cookie(6); }

    // The suffix goes behind the plain cookie's path, so a change to `Cookie` moves the four
    // breaker families too. Colour 2 gives "Prefabs/Cookies/green_bomb_breaker"; colour 0 gives
    // "Prefabs/Cookies/_bomb_breaker", since the word is empty but the suffix stays.
    static Path CookieBombBreaker(int color) { return Cookie(color) + "_bomb_breaker"; }
    static Path Cookie1BombBreaker() { return CookieBombBreaker(1); }
    static Path Cookie2BombBreaker() { return CookieBombBreaker(2); }
    static Path Cookie3BombBreaker() { return CookieBombBreaker(3); }
    static Path Cookie4BombBreaker() { return CookieBombBreaker(4); }
    static Path Cookie5BombBreaker() { return CookieBombBreaker(5); }
    static Path Cookie6BombBreaker() { return CookieBombBreaker(6); }

    static Path CookieColumnBreaker(int color) { return Cookie(color) + "_column_breaker"; }
    static Path Cookie1ColumnBreaker() { return CookieColumnBreaker(1); }
    static Path Cookie2ColumnBreaker() { return CookieColumnBreaker(2); }
    static Path Cookie3ColumnBreaker() { return CookieColumnBreaker(3); }
    static Path Cookie4ColumnBreaker() { return CookieColumnBreaker(4); }
    static Path Cookie5ColumnBreaker() { return CookieColumnBreaker(5); }
    static Path Cookie6ColumnBreaker() { return CookieColumnBreaker(6); }

    // Differs from the column family by its suffix alone, so one colour number picks a matching
    // pair: 5 gives "red_row_breaker" and "red_column_breaker".
    static Path CookieRowBreaker(int color) { return Cookie(color) + "_row_breaker"; }
    static Path Cookie1RowBreaker() { return CookieRowBreaker(1); }
    static Path Cookie2RowBreaker() { return CookieRowBreaker(2); }
    static Path Cookie3RowBreaker() { return CookieRowBreaker(3); }
    static Path Cookie4RowBreaker() { return CookieRowBreaker(4); }
    static Path Cookie5RowBreaker() { return CookieRowBreaker(5); }
    static Path Cookie6RowBreaker() { return CookieRowBreaker(6); }

    static Path CookieXBreaker(int color) { return Cookie(color) + "_x_breaker"; }
    static Path Cookie1XBreaker() { return CookieXBreaker(1); }
    static Path Cookie2XBreaker() { return CookieXBreaker(2); }
    static Path Cookie3XBreaker() { return CookieXBreaker(3); }
    static Path Cookie4XBreaker() { return CookieXBreaker(4); }
    static Path Cookie5XBreaker() { return CookieXBreaker(5); }
    static Path Cookie6XBreaker() { return CookieXBreaker(6); }

    // It takes no colour, though it lies in the folder of the coloured cookies.
    static Path CookieRainbow() { return "Prefabs/Cookies/rainbow"; }

    // ---- Blockers, collectibles and target icons.

    static Path Gingerbread(int color) { return Numbered("Prefabs/Items/gingerbread_", color); }
    // Here the number itself ends the path, "Prefabs/Items/gingerbread_1", and no colour word is
    // looked up. Reordering the colour names would therefore change the cookies but not these, and
    // the two would no longer agree.
    static Path Gingerbread1() { return Gingerbread(1); }
    static Path Gingerbread2() { return Gingerbread(2); }
    static Path Gingerbread3() { return Gingerbread(3); }
    static Path Gingerbread4() { return Gingerbread(4); }
    static Path Gingerbread5() { return Gingerbread(5); }
    static Path Gingerbread6() { return Gingerbread(6); }

    // The number is taken as it is: 3 gives "Prefabs/Items/chocolate_3", and 7 gives "chocolate_7"
    // though the named functions end at 6. Keeping it in range is up to the caller.
    static Path Chocolate(int layers) { return Numbered("Prefabs/Items/chocolate_", layers); }
    static Path Chocolate1() { return Chocolate(1); }
    static Path Chocolate2() { return Chocolate(2); }
    static Path Chocolate3() { return Chocolate(3); }
    static Path Chocolate4() { return Chocolate(4); }
    static Path Chocolate5() { return Chocolate(5); }
    static Path Chocolate6() { return Chocolate(6); }

    static Path RockCandy(int color) { return Numbered("Prefabs/Items/rock_candy_", color); }
    static Path RockCandy1() { return RockCandy(1); }
    static Path RockCandy2() { return RockCandy(2); }
    static Path RockCandy3() { return RockCandy(3); }
    static Path RockCandy4() { return RockCandy(4); }
    static Path RockCandy5() { return RockCandy(5); }
    static Path RockCandy6() { return RockCandy(6); }

    // The named functions end at 3 here, against chocolate's 6, so a loop over layers needs a
    // bound of its own.
    static Path Waffle(int layers) { return Numbered("Prefabs/Items/waffle_", layers); }
    static Path Waffle1() { return Waffle(1); }
    static Path Waffle2() { return Waffle(2); }
    static Path Waffle3() { return Waffle(3); }

    // Written without leading zeros: 1 and 12 give "collectible_1" and "collectible_12". The
    // number is no colour, and the named functions run to 20.
    static Path Collectible(int number) { return Numbered("Prefabs/Items/collectible_", number); }
    static Path Collectible1() { return Collectible(1); }
    static Path Collectible2() { return Collectible(2); }
    static Path Collectible3() { return Collectible(3); }
    static Path Collectible4() { return Collectible(4); }
    static Path Collectible5() { return Collectible(5); }
    static Path Collectible6() { return Collectible(6); }
    static Path Collectible7() { return Collectible(7); }
    static Path Collectible8() { return Collectible(8); }
    static Path Collectible9() { return Collectible(9); }
    static Path Collectible10() { return Collectible(10); }
    static Path Collectible11() { return Collectible(11); }
    static Path Collectible12() { return Collectible(12); }
    static Path Collectible13() { return Collectible(13); }
    static Path Collectible14() { return Collectible(14); }
    static Path Collectible15() { return Collectible(15); }
    static Path Collectible16() { return Collectible(16); }
    static Path Collectible17() { return Collectible(17); }
    static Path Collectible18() { return Collectible(18); }
    static Path Collectible19() { return Collectible(19); }
    static Path Collectible20() { return Collectible(20); }

    // Ends in a word where the family has a number, so `Gingerbread` cannot produce it.
    static Path GingerbreadGeneric() { return "Prefabs/Items/gingerbread_generic"; }
    static Path RockCandyGeneric() { return "Prefabs/Items/rock_candy_generic"; }
    static Path Marshmallow() { return "Prefabs/Items/marshmallow"; }
    static Path CollectibleBox() { return "Prefabs/Items/collectible_box"; }
    static Path ColumnRowBreaker() { return "Prefabs/Items/column_row_breaker"; }
    static Path GenericBombBreaker() { return "Prefabs/Items/generic_bomb_breaker"; }
    static Path GenericXBreaker() { return "Prefabs/Items/generic_x_breaker"; }
    // The digit is part of the fixed text; no function here takes a cage's number.
    static Path Cage1() { return "Prefabs/Items/cage_1"; }

    // ---- Effects.

    static Path CookieExplosion(int color) { return ColoredEffect("Cookie Explosion", color); }
    // Effects keep the capital of the colour's name and put it in parentheses, after a space: this
    // is "Effects/Cookie Explosion (Blue)".
    static Path BlueCookieExplosion() { return CookieExplosion(1); }
    static Path GreenCookieExplosion() { return CookieExplosion(2); }
    static Path OrangeCookieExplosion() { return CookieExplosion(3); }
    static Path PurpleCookieExplosion() { return CookieExplosion(4); }
    static Path RedCookieExplosion() { return CookieExplosion(5); }
    static Path YellowCookieExplosion() { return CookieExplosion(6); }

    // Colour 5 gives "Effects/Explosion (Red)". A number that is no colour gives
    // "Effects/Explosion ()", not an empty path, so testing the result for emptiness tells
    // nothing.
    static Path BreakerExplosion(int color) { return ColoredEffect("Explosion", color); }
    static Path BreakerExplosion1() { return BreakerExplosion(1); }
    static Path BreakerExplosion2() { return BreakerExplosion(2); }
    static Path BreakerExplosion3() { return BreakerExplosion(3); }
    static Path BreakerExplosion4() { return BreakerExplosion(4); }
    static Path BreakerExplosion5() { return BreakerExplosion(5); }
    static Path BreakerExplosion6() { return BreakerExplosion(6); }

    static Path ColRowBreaker(int color) { return ColoredEffect("Striped", color); }
    static Path ColRowBreaker1() { return ColRowBreaker(1); }
    static Path ColRowBreaker2() { return ColRowBreaker(2); }
    static Path ColRowBreaker3() { return ColRowBreaker(3); }
    static Path ColRowBreaker4() { return ColRowBreaker(4); }
    static Path ColRowBreaker5() { return ColRowBreaker(5); }
    static Path ColRowBreaker6() { return ColRowBreaker(6); }

    static Path RainbowExplosion() { return "Effects/Rainbow"; }
    static Path RingExplosion() { return "Effects/Moves Ring"; }
    static Path MarshmallowExplosion() { return "Effects/Marshmallow Explosion"; }
    static Path ChocolateExplosion() { return "Effects/Chocolate Explosion"; }
    static Path BoosterActive() { return "Effects/Booster Active"; }
    static Path StarExplode() { return "Effects/StarExplode"; }
    static Path CoinExplode() { return "Effects/EffectCoinExplosion"; }

    // ---- The breakers' beams.

    static Path ColumnBreakerAnimation(int color) { return Beam("StripeAnim", color); }
    // Folder and stem are spelled alike: this is "StripeAnim/StripeAnim1". Beams take the bare
    // digit, so a number that is no colour still gives a path that looks complete.
    static Path ColumnBreakerAnimation1() { return ColumnBreakerAnimation(1); }
    static Path ColumnBreakerAnimation2() { return ColumnBreakerAnimation(2); }
    static Path ColumnBreakerAnimation3() { return ColumnBreakerAnimation(3); }
    static Path ColumnBreakerAnimation4() { return ColumnBreakerAnimation(4); }
    static Path ColumnBreakerAnimation5() { return ColumnBreakerAnimation(5); }
    static Path ColumnBreakerAnimation6() { return ColumnBreakerAnimation(6); }

    // In the same folder as the plain beams, with another stem: colour 3 gives
    // "StripeAnim/BigStripeAnim3".
    static Path BigColumnBreakerAnimation(int color) { return Beam("BigStripeAnim", color); }
    static Path BigColumnBreakerAnimation1() { return BigColumnBreakerAnimation(1); }
    static Path BigColumnBreakerAnimation2() { return BigColumnBreakerAnimation(2); }
    static Path BigColumnBreakerAnimation3() { return BigColumnBreakerAnimation(3); }
    static Path BigColumnBreakerAnimation4() { return BigColumnBreakerAnimation(4); }
    static Path BigColumnBreakerAnimation5() { return BigColumnBreakerAnimation(5); }
    static Path BigColumnBreakerAnimation6() { return BigColumnBreakerAnimation(6); }

    // The X beams have numbers 1 and 2 and no function that takes one, so a colour cannot be
    // passed on to them.
    static Path XBreakerAnimation1() { return Beam("XStripeAnim", 1); }
    static Path XBreakerAnimation2() { return Beam("XStripeAnim", 2); }
    static Path RowBreakerAnimation() { return "StripeAnim/RowStripeAnim"; }

    // ---- The screens.

    static Path StarGold() { return "Prefabs/PlayScene/UI/StarGold"; }
    // A second name for the same template, so a new path in `StarGold` changes both.
    static Path ProgressGoldStar() { return StarGold(); }
    static Path LoadingImage() { return "Prefabs/MapScene/Loading Image"; }
    static Path VideoGui() { return "Prefabs/MapScene/Video_Gui"; }
    static Path LevelActiveAction() { return "Prefabs/MapScene/LevelActiveAction"; }

    // ---- The tutorial's cards: on the board, and on the level-start popup.

    static Path LevelStep(int level, int step);
    // Level first, then step. Both are int, so swapped arguments compile and name another card:
    // (1, 2) is the second of level 1, and (2, 1) the first of level 2.
    static Path Level1Step1() { return LevelStep(1, 1); }
    static Path Level1Step2() { return LevelStep(1, 2); }
    static Path Level1Step3() { return LevelStep(1, 3); }
    static Path Level2Step1() { return LevelStep(2, 1); }
    static Path Level2Step2() { return LevelStep(2, 2); }
    static Path Level2Step3() { return LevelStep(2, 3); }
    static Path Level3Step1() { return LevelStep(3, 1); }
    static Path Level3Step2() { return LevelStep(3, 2); }
    static Path Level3Step3() { return LevelStep(3, 3); }
    static Path Level3Step4() { return LevelStep(3, 4); }
    static Path Level3Step5() { return LevelStep(3, 5); }
    static Path Level4Step1() { return LevelStep(4, 1); }
    static Path Level4Step2() { return LevelStep(4, 2); }
    static Path Level4Step3() { return LevelStep(4, 3); }
    static Path Level5Step1() { return LevelStep(5, 1); }
    static Path Level5Step2() { return LevelStep(5, 2); }
    static Path Level6Step1() { return LevelStep(6, 1); }
    static Path Level7Step1() { return LevelStep(7, 1); }
    static Path Level7Step2() { return LevelStep(7, 2); }
    // Level 8 has no named card, nor have 10, 11 and 14. `LevelStep` builds a path for them all
    // the same, so code that walks through the levels must know which have cards.
    static Path Level9Step1() { return LevelStep(9, 1); }
    static Path Level12Step1() { return LevelStep(12, 1); }
    static Path Level12Step2() { return LevelStep(12, 2); }
    static Path Level13Step1() { return LevelStep(13, 1); }
    static Path Level13Step2() { return LevelStep(13, 2); }
    static Path Level15Step1() { return LevelStep(15, 1); }
    static Path Level15Step2() { return LevelStep(15, 2); }
    static Path Level16Step1() { return LevelStep(16, 1); }
    static Path Level18Step1() { return LevelStep(18, 1); }
    static Path Level18Step2() { return LevelStep(18, 2); }
    static Path Level25Step1() { return LevelStep(25, 1); }
    static Path Level25Step2() { return LevelStep(25, 2); }
    static Path Level31Step1() { return LevelStep(31, 1); }
    static Path Level61Step1() { return LevelStep(61, 1); }
    static Path Level76Step1() { return LevelStep(76, 1); }

    // These cards share the folder of the board's and differ by "Begin": (10, 1) gives
    // "Prefabs/PlayScene/Help/Level10BeginStep1". One level can thus have both kinds without a
    // clash.
    static Path LevelBeginStep(int level, int step);
    static Path Level10BeginStep1() { return LevelBeginStep(10, 1); }
    static Path Level20BeginStep1() { return LevelBeginStep(20, 1); }
    static Path Level23BeginStep1() { return LevelBeginStep(23, 1); }

private:
    /// Empty for a number that is no colour.
    static std::string ColorWord(int color);

    // The stem brings its own separator, such as the underscore of "waffle_"; nothing is put
    // between it and the number.
    static Path Numbered(std::string_view stem, int number);
    // Adds the folder in front and nothing behind, which is why the borders pass their own slash.
    static Path TileLayer(std::string_view name);
    static Path ColoredEffect(std::string_view name, int color);
    // The number is a colour for the column beams, but just 1 or 2 for the X beams.
    static Path Beam(std::string_view name, int number);
};

}  // namespace sugarvane
