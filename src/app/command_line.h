#pragma once

#include <functional>

namespace sugarvane {

struct Options;

struct Program {
    const char* name;
    const char* description;
    bool hasVirtualClock = false;  ///< It also takes `--now`.
};

/// The whole of a `main`: reads the options, calls `run` with them, and returns its exit status.
/// A bad option, or a `StartupError`, is one line on standard error and the status 2.
int RunProgram(const Program& program, int argc, char** argv,
               const std::function<int(const Options&)>& run);

}  // namespace sugarvane
