/*
 * Fills the labels on start by pairing each with the entry of `kBoosterCountFields` at the same
 * index, so both must change together; without `GameData` the counts read 0.
 */
#include "core/player/package.h"

#include "core/player/game_data.h"

namespace sugarvane {

void Package::OnStart() {
    // In the order of `kBoosterCountFields`.
    const std::array labels{singleBreaker, rowBreaker,     colBreaker,   rainbowBreaker,
                            ovenBreaker,   beginFiveMoves, beginRainbow, beginBombBreaker};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int count =
            GameData::instance ? GameData::instance->Get(kBoosterCountFields[i].count) : 0;
        if (labels[i]) labels[i]->text = 'x' + std::to_string(count);
    }
}

}  // namespace sugarvane
