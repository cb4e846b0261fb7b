// A level file, as the level loader reads it, and the draws of new pieces by what it says.
#include <algorithm>

#include "board/item_kinds.h"
#include "board/level_loader.h"
#include "support/fuzz_game.h"

using namespace sugarvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Storage and network are declared before the game, so they are destroyed after it; the game
    // keeps using both until it ends.
    fuzz::MemoryStorage storage;
    fuzz::ScriptedHttp http(/*reachable=*/false);
    fuzz::FuzzGame game(storage, http);
    game.AddManagers(/*accountClient=*/false);
    LevelLoader& loader = *LevelLoader::instance;
    // Refusing the text is a valid outcome. Only a level that the loader accepts is held to the
    // rules below.
    if (!loader.LoadLevelText(std::string(reinterpret_cast<const char*>(data), size), "fuzz")) {
        return 0;
    }

    const auto cells = std::size_t(loader.column * loader.row);
    for (const std::size_t layer : {loader.tileLayerData.size(), loader.waffleLayerData.size(),
                                    loader.itemLayerData.size(), loader.cageLayerData.size()}) {
        fuzz::Expect(layer == cells, "every layer has a kind for each cell");
    }
    fuzz::Expect(loader.usingCookies.size() == loader.cookieWeight.size(),
                 "each colour has its weight");
    // One random draw could miss a colour that should not come up, so each accepted level is drawn
    // from several times.
    for (int draw = 0; draw < 16; ++draw) {
        const ITEM_TYPE cookie = loader.RandomCookie();
        // The colour's position in `usingCookies` is also its index in `cookieWeight`, which the
        // size check above makes valid. A colour not found stops at the first half of the
        // condition, before any indexing.
        const auto at = std::ranges::find(loader.usingCookies, cookie);
        fuzz::Expect(at != loader.usingCookies.end() &&
                         loader.cookieWeight[std::size_t(at - loader.usingCookies.begin())] > 0,
                     "a new cookie is of a colour that the level weighs above 0");
        fuzz::Expect(IsGingerbreadKind(loader.RandomGingerbread()),
                     "a new gingerbread is gingerbread");
    }
    return 0;
}
