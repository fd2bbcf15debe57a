/*
 * Reads files whole and replaces them in such a way that a crash leaves the old contents or the
 * new, not a mixture. Write fills a temporary file beside the target, flushes it, renames it over
 * the target and flushes the folder, and the guarantee rests on that order. The save folder and
 * the observer of these steps live in one service. If no save folder is set, a temporary one is
 * made on first use and removed with the service.
 */
#include "engine/platform/files.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core.h"

namespace fs = std::filesystem;
using Files::WriteStep;

namespace {

struct FileState {
    ~FileState() {
        // The error code keeps remove_all from throwing out of a destructor. Only a folder made by
        // SaveFolder is removed, not one given to SetSaveFolder.
        std::error_code ignored;
        if (!temporaryFolder.empty()) fs::remove_all(temporaryFolder, ignored);
    }

    std::string saveFolder;
    std::string temporaryFolder;
    std::function<void(WriteStep)> writeObserver;
};

FileState& State() {
    return Service<FileState>();
}

// Called before the step it names, so an observer that throws stops the write at that point.
void Announce(WriteStep step) {
    if (State().writeObserver) State().writeObserver(step);
}

[[noreturn]] void ThrowLastError(const char* action, const std::string& path) {
    // Saved first, because formatting the message may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} '{}'", action, path));
}

/// A file descriptor that closes itself.
class OpenFile {
public:
    OpenFile(std::string path, int flags) : path(std::move(path)) {
        // O_CLOEXEC keeps child processes from inheriting the descriptor. The mode counts only
        // when the file is created, and the process's umask narrows it.
        descriptor = open(this->path.c_str(), flags | O_CLOEXEC, 0666);
        if (descriptor < 0) ThrowLastError("open", this->path);
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        char chunk[16384];
        // A count of 0 is the end of the file and ends the loop; -1 enters the body, where an
        // interrupted read is simply tried again.
        while (const ssize_t count = read(descriptor, chunk, sizeof chunk)) {
            if (count < 0 && errno != EINTR) ThrowLastError("read", path);
            if (count > 0) bytes.append(chunk, static_cast<std::size_t>(count));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // One call may take only part of the bytes: if 4 of 10 are written, the next round
            // goes on with the other 6.
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) ThrowLastError("write", path);
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void Flush() const {
        // Some file systems cannot flush a folder, and say so with EINVAL.
        if (fsync(descriptor) != 0 && errno != EINVAL) ThrowLastError("flush", path);
    }

private:
    std::string path;
    int descriptor;
};

fs::path FolderOf(const std::string& path) {
    // Made absolute first, since a bare file name has an empty parent path that could not be
    // opened.
    return fs::absolute(path).parent_path();
}

/// The name of the file that a process writes `path` through.
std::string TemporaryPathOf(const std::string& path, pid_t process) {
    // Process 812 writes "save.dat" through "save.dat.812.tmp". RemoveAbandonedTemporaries takes
    // such names apart again, so the two must change together.
    return fmt::format("{}.{}.tmp", path, process);
}

/// Removes what writes of `path` by processes that were killed on the way left beside it. Those of a running
/// process, which may be writing it now, stay.
void RemoveAbandonedTemporaries(const std::string& path) {
    const fs::path target = fs::absolute(path);
    const std::string prefix = target.filename().string() + ".";
    constexpr std::string_view SUFFIX = ".tmp";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(SUFFIX)) continue;
        const std::string_view number(name.data() + prefix.size(), name.size() - prefix.size() - SUFFIX.size());
        pid_t process = 0;
        const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), process);
        if (failure != std::errc() || end != number.data() + number.size() || process <= 0) continue;
        // Signal 0 sends nothing and only asks whether the process exists. Any error but ESRCH,
        // such as a lack of permission, can mean that it is running, so its file stays.
        if (kill(process, 0) == 0 || errno != ESRCH) continue;
        fs::remove(entry.path(), error);
    }
}

// The rename replaces the target in one step, which needs both paths on the same file system.
// Flushing the folder makes the new name itself survive a loss of power.
void RenameDurably(const std::string& from, const std::string& to) {
    Announce(WriteStep::Rename);
    fs::rename(from, to);
    Announce(WriteStep::FlushFolder);
    OpenFile(FolderOf(to), O_RDONLY | O_DIRECTORY).Flush();
}

}  // namespace

const std::string& Files::SaveFolder() {
    FileState& state = State();
    if (state.saveFolder.empty()) {
        std::string pattern = fs::temp_directory_path() / "saves-XXXXXX";
        // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
        if (!mkdtemp(pattern.data())) ThrowLastError("create", pattern);
        state.saveFolder = state.temporaryFolder = pattern;
    }
    return state.saveFolder;
}

void Files::SetSaveFolder(std::string folder) {
    State().saveFolder = std::move(folder);
}

std::string Files::UserDataFolder(std::string_view applicationName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules have a relative path ignored, so it falls through to the home folder.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / applicationName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / applicationName;
}

std::string Files::InSaveFolder(std::string_view name) {
    return fmt::format("{}/{}", SaveFolder(), name);
}

bool Files::Exists(const std::string& path) {
    return fs::exists(path);
}

std::string Files::ReadBytes(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::string Files::ReadText(const std::string& path) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    std::string text = ReadBytes(path);
    // The mark would otherwise reach callers as three stray bytes before the text.
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    return text;
}

void Files::Write(const std::string& path, std::string_view bytes) {
    // Named for the process, so that two running games never write into the same file.
    const std::string temporaryPath = TemporaryPathOf(path, getpid());
    try {
        Announce(WriteStep::CreateTemporary);
        fs::create_directories(FolderOf(path));
        const OpenFile file(temporaryPath, O_WRONLY | O_CREAT | O_TRUNC);
        Announce(WriteStep::WriteBytes);
        file.WriteAll(bytes);
        Announce(WriteStep::FlushBytes);
        // Must come before the rename; otherwise a crash could leave the target's name on a file
        // whose bytes never reached the disk.
        file.Flush();
        RenameDurably(temporaryPath, path);
    } catch (...) {
        // If only the folder's flush failed, the temporary name is already gone and this does
        // nothing: the target has its new contents, yet the caller still gets the error.
        unlink(temporaryPath.c_str());
        throw;
    }
    // Comes after the new contents are in place, so a failed write does not clear away other
    // files.
    RemoveAbandonedTemporaries(path);
}

void Files::Delete(const std::string& path) {
    // A file that does not exist is no error.
    fs::remove(path);
}

// Takes the first free number: with "a.unreadable-1" present, "a" goes to "a.unreadable-2", so
// earlier copies are kept.
std::string Files::UnusedAsidePath(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.unreadable-{}", path, number);
        if (!Exists(aside)) return aside;
    }
}

std::string Files::MoveAside(const std::string& path) {
    std::string aside = UnusedAsidePath(path);
    RenameDurably(path, aside);
    return aside;
}

void Files::SetWriteObserver(std::function<void(WriteStep)> observer) {
    State().writeObserver = std::move(observer);
}
