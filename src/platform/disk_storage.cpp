/*
 * Keeps named files under one root folder. The public methods first turn a name into a path with
 * PathOf, and a name that it turns down touches no file. Write fills a draft beside the target and
 * renames it over the old file, so readers find the old contents or the new, never a mix.
 * KeepAside gives a damaged file another name, so that a later Write does not destroy it.
 */
#include "platform/disk_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"
#include "platform/file_descriptor.h"

namespace sugarvane {
namespace {

namespace fs = std::filesystem;

/// Logs the cause that the last system call left behind.
bool Failed(std::string_view verb, const fs::path& file) {
    // The cause is fetched first, before any other call here can change errno.
    const char* cause = std::strerror(errno);
    Log::Error("Cannot {} {}: {}", verb, file.string(), cause);
    return false;
}

bool IsPresent(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

// A write may take fewer bytes than offered, so the rest goes round again: of 10 bytes with 6
// written, 4 remain. An interrupted call is repeated.
bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

/// A rename survives a power cut only once its folder has been synchronised.
void SynchroniseFolder(const fs::path& folder) {
    const FileDescriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle) fsync(handle.get());
}

}  // namespace

std::optional<fs::path> DiskStorage::PathOf(std::string_view name) const {
    const fs::path relative(name);
    // The root itself cannot be named, so Remove cannot be asked to delete it. `..` is matched as
    // a whole part of the path: `a/../b` is turned down, though it would stay inside, while `a..b`
    // passes.
    if (name.empty() || relative.lexically_normal() == "." ||
        name.find('\0') != std::string_view::npos || relative.is_absolute() ||
        std::ranges::find(relative, "..") != relative.end()) {
        return {};
    }
    return root_ / relative;
}

bool DiskStorage::Exists(std::string_view name) const {
    const std::optional<fs::path> path = PathOf(name);
    return path && IsPresent(*path);
}

bool DiskStorage::IsFolder(std::string_view name) const {
    const std::optional<fs::path> path = PathOf(name);
    std::error_code ignored;
    return path && fs::is_directory(*path, ignored);
}

FileContents DiskStorage::Read(std::string_view name, std::size_t limit) const {
    using Status = FileContents::Status;
    const std::optional<fs::path> path = PathOf(name);
    if (!path) return {};
    // O_NONBLOCK keeps the open from hanging on a named pipe, which the check of its kind below
    // then turns away.
    const FileDescriptor file(open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return {};
    if (struct stat kind{}; file && fstat(file.get(), &kind) == 0 && !S_ISREG(kind.st_mode)) {
        Log::Error("Cannot read {}: it is not a file", path->string());
        return {Status::NotAFile, {}};
    }

    std::string bytes;
    std::array<char, 64 * 1024> buffer;
    while (file) {
        // At the limit the request is for 0 bytes, which looks like the end: with a limit of 10, a
        // file of 25 bytes gives its first 10 and the status Read.
        const ssize_t count =
            read(file.get(), buffer.data(), std::min(buffer.size(), limit - bytes.size()));
        if (count == 0) return {Status::Read, std::move(bytes)};
        if (count < 0 && errno != EINTR) break;
        if (count > 0) bytes.append(buffer.data(), std::size_t(count));
    }
    Failed("read", *path);
    return {Status::Unreadable, {}};
}

bool DiskStorage::Write(std::string_view name, std::string_view bytes) {
    const std::optional<fs::path> path = PathOf(name);
    if (!path) {
        Log::Error("Cannot write \"{}\": it is not a name inside {}", name, root_.string());
        return false;
    }
    // Should this fail, opening the file fails too and says why.
    std::error_code ignored;
    const bool madeFolders = fs::create_directories(path->parent_path(), ignored);

    const std::string draft = path->string() + ".new";
    // Whatever has that name goes first: a link there would lead the write to another file.
    unlink(draft.c_str());
    FileDescriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    // The order matters: the bytes are synchronised before the rename makes them visible, so a
    // power cut does not leave the name on a half-written file. Failed comes before unlink, which
    // could change errno.
    if (!file || !WriteAll(file, bytes) || fsync(file.get()) != 0 || !file.Close() ||
        std::rename(draft.c_str(), path->c_str()) != 0) {
        Failed("write", *path);
        unlink(draft.c_str());
        return false;
    }
    // A folder made just now is on the disk only once the folder that holds it is, and so on up.
    for (fs::path folder = path->parent_path();; folder = folder.parent_path()) {
        SynchroniseFolder(folder);
        if (!madeFolders || !folder.has_relative_path()) break;
    }
    return true;
}

bool DiskStorage::Remove(std::string_view name) {
    const std::optional<fs::path> path = PathOf(name);
    if (!path) return false;
    std::error_code error;
    // A folder goes with all it holds, and a name that is already gone counts as success.
    fs::remove_all(*path, error);
    if (error) Log::Error("Cannot remove {}: {}", path->string(), error.message());
    return !error;
}

bool DiskStorage::KeepAside(std::string_view name) {
    const std::optional<fs::path> path = PathOf(name);
    if (!path) return false;
    std::string aside = path->string() + ".damaged";
    for (int number = 2; IsPresent(aside); ++number) {
        // If the kept name already leads to this same file, an earlier call has linked it, and no
        // further name is needed.
        if (std::error_code ignored; fs::equivalent(aside, *path, ignored)) return true;
        aside = fmt::format("{}.damaged{}", path->string(), number);
    }
    // A link leaves the file under its old name too; where linking fails, the file is moved
    // instead.
    if (link(path->c_str(), aside.c_str()) != 0 && std::rename(path->c_str(), aside.c_str()) != 0) {
        return Failed("keep aside", *path);
    }
    Log::Info("The damaged file is kept as {}", aside);
    return true;
}

}  // namespace sugarvane
