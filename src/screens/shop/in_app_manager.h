// The end of a pack's purchase: the coins that it gives.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace sugarvane {

/// One for the whole run. Whatever runs a store's purchase sets `SelectedPack` and then calls
/// one of the two answers.
class InAppManager final : public Component {
public:
    static inline thread_local Handle<InAppManager> instance;

    /// The pack being bought, from 1; 0 for none.
    int SelectedPack = 0;

    /// The store's names of the packs; nothing reads them yet.
    std::vector<std::string> mProductIds;
    int mTotalProduct = 6;

    void OnCreate() override;

    /// Credits the pack's coins at once; the sound, the labels and the end of the purchase
    /// follow at the end of the frame.
    void PurchaseSuccess();

    /// Changes nothing.
    void PurchaseFailed();

private:
    Routine FinishPurchase();
};

/// Adds the manager to the first scene, which it outlives.
void AddInAppManager(Object& scene);

}  // namespace sugarvane
