/*
 * Restyles an existing button in place by swapping its face's sprite and its caption's outline
 * colour, both taken from one table.
 */
#include "online/button_flavour.h"

#include <array>

#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

// What sets one flavour apart from another: the resource path of its picture and the matching
// outline colour.
struct Look {
    const char* art;
    Color outline;
};

/// In the order of `Kit::Flavour`, as the kit draws them.
constexpr std::array<Look, 5> kLooks{{{"art/kit/button_green", Color::Hex(0x226a0e)},
                                      {"art/kit/button_pink", Kit::kPinkOutline},
                                      {"art/kit/button_teal", Color::Hex(0x0f5f70)},
                                      {"art/kit/button_gold", Color::Hex(0x9c4f00)},
                                      {"art/kit/button_grey", Kit::kGreyOutline}}};

}  // namespace

void ShowButtonFlavour(Button& button, Kit::Flavour flavour) {
    Object* face = button.face.IfLiving();
    if (!face) return;
    // The flavour is used as an index without a check, so a new flavour needs its own row at the
    // same place in kLooks.
    const Look& look = kLooks[std::size_t(flavour)];
    if (Image* image = face->Get<Image>()) {
        image->sprite = button.world().resources().LoadSprite(look.art);
    }
    // Picture and caption are handled apart, so a face that lacks one still gets the other.
    if (Object* label = face->Find("Label")) {
        if (Text* text = label->Get<Text>()) text->style.outlineColor = look.outline;
    }
}

}  // namespace sugarvane
