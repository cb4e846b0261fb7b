#pragma once

#include <stdexcept>

namespace sugarvane {

/// Why the game cannot start, in one line for the person who started it. This is the only
/// exception that the game throws; `main` prints it and exits.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sugarvane
