#pragma once

#include <unistd.h>

#include <utility>

namespace sugarvane {

/// Owns the result of `open` or `dup`, which may be a failure.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number_(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() { Close(); }

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

    /// Some file systems report a failed write only here.
    bool Close() { return number_ < 0 || close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

}  // namespace sugarvane
