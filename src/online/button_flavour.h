// Turning a kit button of one flavour into another, for buttons that show a choice or a state.
#pragma once

#include "core/kit.h"

namespace sugarvane {

/// The glossy pill's picture, and its caption's outline, become those of `flavour`.
void ShowButtonFlavour(Button& button, Kit::Flavour flavour);

}  // namespace sugarvane
