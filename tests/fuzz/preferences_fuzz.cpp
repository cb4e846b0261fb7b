// The preference store's file, as a world reads it when it begins. What it keeps is written back
// so that the next run reads the same.
#include "engine/data/preferences.h"
#include "support/fuzz_game.h"

using namespace sugarvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::MemoryStorage storage;
    storage.Write(Preferences::kFileName,
                  std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::ScriptedHttp http(/*reachable=*/false);
    Preferences::Values kept;
    {
        fuzz::FuzzGame game(storage, http);
        Preferences& preferences = game.world().preferences();
        kept = preferences.values();
        // A change that is taken back still has the store written.
        constexpr std::string_view kProbe = "fuzz";
        preferences.SetInt(kProbe, 0);
        preferences.SetString(kProbe, "");
        preferences.DeleteKey(kProbe);
        if (const auto old = kept.find(kProbe); old != kept.end()) {
            if (const int* number = std::get_if<int>(&old->second)) {
                preferences.SetInt(kProbe, *number);
            } else {
                preferences.SetString(kProbe, std::get<std::string>(old->second));
            }
        }
        fuzz::Expect(preferences.Save(), "the store can be written");
    }
    const int damaged = storage.keptAside;
    fuzz::FuzzGame again(storage, http);
    fuzz::Expect(storage.keptAside == damaged, "the written store is read back sound");
    fuzz::Expect(again.world().preferences().values() == kept,
                 "the written store is read back the same");
    return 0;
}
