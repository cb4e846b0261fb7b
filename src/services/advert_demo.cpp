/*
 * Writes a fixed line into the panel's label for each advert event, and does nothing when the
 * label is not living.
 */
#include "services/advert_demo.h"

#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

void Say(const Handle<Text>& label, const char* words) {
    if (Text* text = label.IfLiving()) text->text = words;
}

}  // namespace

void demo::OnNoInternet() {
    Say(label, "Failed to connect to the internet");
}
void demo::OnAdsReady() {
    Say(label, "ads Ready!");
}
void demo::OnSpinRewarded() {
    Say(label, "Spin +3");
}
void demo::OnSpinReady() {
    Say(label, "Spin Ready.");
}

}  // namespace sugarvane
