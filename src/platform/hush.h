#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "platform/file_descriptor.h"

namespace sugarvane {

/// Mutes standard error while it lives. System libraries that look for a device print pages
/// when they find none, and would bury our one line about it.
class Hush {
public:
    Hush() {
        const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (original_ && nowhere) dup2(nowhere.get(), STDERR_FILENO);
    }

    ~Hush() {
        if (original_) dup2(original_.get(), STDERR_FILENO);
    }

private:
    FileDescriptor original_{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

}  // namespace sugarvane
