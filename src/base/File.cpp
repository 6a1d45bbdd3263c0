#include "base/File.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/DebugOutput.h"
#include "base/Descriptor.h"

namespace tilvane {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MAX_FILE_SIZE = 4 << 20;

// Runs a system call, again when a signal interrupts it, and throws when it fails.
template <typename Call>
auto checked(const char* name, Call call) {
    const auto result = retryOnSignal(call);
    if (result < 0) throw std::system_error(errno, std::generic_category(), name);
    return result;
}

// The same reasons as the standard library gives for what is no regular file.
void refuseUnlessRegular(const struct stat& seen, std::uintmax_t largest) {
    if (S_ISDIR(seen.st_mode)) throw std::system_error(std::make_error_code(std::errc::is_a_directory), "open");
    if (!S_ISREG(seen.st_mode)) throw std::system_error(std::make_error_code(std::errc::not_supported), "open");
    if (static_cast<std::uintmax_t>(seen.st_size) > largest) {
        throw std::system_error(std::make_error_code(std::errc::file_too_large), "open");
    }
}

// A write past the file-size limit raises SIGXFSZ, which ends the process unless it is handled. Held back in this
// thread while the draft is written, it lets the write fail with EFBIG like a full disk; whatever this thread raised is
// then taken off, so that it cannot end the process once the signal is let through again.
class HeldFileSizeSignal {
public:
    HeldFileSizeSignal() {
        sigemptyset(&mSignal);
        sigaddset(&mSignal, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &mSignal, &mPreviousMask);
        sigset_t pending;
        sigpending(&pending);
        mWasPending = sigismember(&pending, SIGXFSZ) == 1;
    }
    ~HeldFileSizeSignal() {
        // Signals of one kind do not queue, so one is all there can be.
        const timespec noWait{};
        if (!mWasPending) sigtimedwait(&mSignal, nullptr, &noWait);
        pthread_sigmask(SIG_SETMASK, &mPreviousMask, nullptr);
    }
    HeldFileSizeSignal(const HeldFileSizeSignal&) = delete;
    HeldFileSizeSignal& operator=(const HeldFileSizeSignal&) = delete;

private:
    sigset_t mSignal{};
    sigset_t mPreviousMask{};
    bool mWasPending = false;
};

// The draft is made anew, never opened where it stands: a name planted there, a link or a second name of another file,
// would have that file written in its place.
void writeDurably(const Folder& folder, const std::string& file, const std::string& draft, std::string_view content,
                  const MovedAside& movedAside) {
    // Unlinking a link takes the link away, never what it leads to.
    if (::unlinkat(folder.descriptor(), draft.c_str(), 0) != 0 && errno != ENOENT) {
        const int reason = errno;
        if (!moveAside(folder, draft, file, movedAside)) {
            throw std::system_error(reason, std::generic_category(), "unlink");
        }
    }
    const Descriptor out(checked("open", [&] {
        return ::openat(folder.descriptor(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    }));
    {
        const HeldFileSizeSignal held;
        while (!content.empty()) {
            const auto count = checked("write", [&] { return ::write(out.get(), content.data(), content.size()); });
            content.remove_prefix(static_cast<std::size_t>(count));
        }
    }
    checked("fsync", [&] { return ::fsync(out.get()); });
}

// A new folder is only durable once the folder that holds it is synced. A refusal to sync does not undo the folder,
// and a later write would find it made, so it fails nothing.
void syncFolder(const fs::path& folder) {
    const int number = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number < 0) return;
    ::fsync(number);
    ::close(number);
}

// Opening a device may do something by itself, so a name that is seen to be no regular file is not opened at all.
// What is opened is looked at again, since the name may have been given to something else in between.
OpenFile openRegularAt(int folder, const char* name, std::uintmax_t largest) {
    struct stat seen {};
    checked("stat", [&] { return ::fstatat(folder, name, &seen, 0); });
    refuseUnlessRegular(seen, largest);
    const int number =
        checked("open", [&] { return ::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    OpenFile opened(::fdopen(number, "rb"));
    if (!opened) {
        const int reason = errno;
        ::close(number);
        throw std::system_error(reason, std::generic_category(), "open");
    }
    checked("fstat", [&] { return ::fstat(number, &seen); });
    refuseUnlessRegular(seen, largest);
    // Reading a regular file never waits anyway; this keeps whoever reads it from being told to try again.
    checked("fcntl", [&] { return ::fcntl(number, F_SETFL, ::fcntl(number, F_GETFL) & ~O_NONBLOCK); });
    return opened;
}

std::string readWhole(const OpenFile& in) {
    const int number = ::fileno(in.get());
    // Looked at once more, in case the file has grown since it was opened.
    struct stat opened {};
    checked("fstat", [&] { return ::fstat(number, &opened); });
    refuseUnlessRegular(opened, MAX_FILE_SIZE);
    const auto size = static_cast<std::size_t>(opened.st_size);
    std::string content(size, '\0');
    std::size_t filled = 0;
    while (const auto count = checked("read", [&] { return ::read(number, &content[filled], size - filled); })) {
        filled += static_cast<std::size_t>(count);
    }
    content.resize(filled);
    return content;
}

}  // namespace

Folder::Folder(fs::path path) : mPath(std::move(path)) {
    try {
        makeFolders(mPath);
        mDescriptor = Descriptor(
            checked(mPath.c_str(), [&] { return ::open(mPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    } catch (const std::system_error& error) {
        mError = error.code().value();
        mWhyMissing = error.what();
    }
}

bool Folder::isOutOfReach() const {
    switch (mError) {
        case EMFILE:
        case ENFILE:
        case ENOMEM:
        case ENOBUFS:
        case EAGAIN:
        case EINTR: return true;
        default: return false;
    }
}

int Folder::descriptor() const {
    if (!mDescriptor.isOpen()) throw std::system_error(mError, std::generic_category(), mPath.string());
    return mDescriptor.get();
}

OpenFile openRegularFile(const fs::path& file, std::uintmax_t largest) {
    return openRegularAt(AT_FDCWD, file.c_str(), largest);
}

// Each is what openRegularAt refuses, or what the name leads to when it is followed: a circle of links, a link through
// a file as if it were a folder, or one longer than a path may be.
bool isForWhatStands(const std::system_error& failure) {
    if (failure.code().category() != std::generic_category()) return false;
    switch (failure.code().value()) {
        case EISDIR:
        case ENOTSUP:
        case EFBIG:
        case ELOOP:
        case ENOTDIR:
        case ENAMETOOLONG: return true;
        default: return false;
    }
}

std::string readFile(const fs::path& file) {
    return readWhole(openRegularFile(file, MAX_FILE_SIZE));
}

std::optional<std::string> readFileIfAny(const Folder& folder, const std::string& name) {
    if (folder.whyMissing()) return std::nullopt;
    try {
        return readWhole(openRegularAt(folder.descriptor(), name.c_str(), MAX_FILE_SIZE));
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        throw;
    }
}

void makeFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& name : fs::absolute(folder)) {
        made /= name;
        if (::mkdir(made.c_str(), 0777) == 0) {
            syncFolder(made.parent_path());
        } else if (errno != EEXIST) {
            throw std::system_error(errno, std::generic_category(), "cannot make " + made.string());
        }
    }
}

void syncFoldersAbove(const fs::path& folder) {
    fs::path above = fs::absolute(folder);
    if (!above.has_filename()) above = above.parent_path();
    while (above.has_relative_path()) {
        above = above.parent_path();
        syncFolder(above);
    }
}

// No lock is taken here: the run's lock keeps the folder to one process, and a blocking lock of another opening of
// the folder would wait for ever on it. One of the run's own opening could not be let go after the write without
// letting the run's lock go with it.
void replaceFile(const Folder& folder, const std::string& name, std::string_view content,
                 const MovedAside& movedAside) {
    const int number = folder.descriptor();
    const std::string draft = name + ".new";
    try {
        writeDurably(folder, name, draft, content, movedAside);
        if (::renameat(number, draft.c_str(), number, name.c_str()) != 0) {
            const int reason = errno;
            struct stat place {};
            const bool isFolder =
                ::fstatat(number, name.c_str(), &place, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(place.st_mode);
            if (!isFolder || !moveAside(folder, name, name, movedAside) ||
                ::renameat(number, draft.c_str(), number, name.c_str()) != 0) {
                throw std::system_error(reason, std::generic_category(), "rename");
            }
        }
    } catch (const std::system_error&) {
        ::unlinkat(number, draft.c_str(), 0);
        throw;
    }
    // Makes the rename durable. The new content is in place by now, so a refusal is no failure of the write.
    ::fsync(number);
}

bool standsIn(const Folder& folder, const std::string& name) {
    struct stat seen {};
    if (::fstatat(folder.descriptor(), name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0) return true;
    if (errno == ENOENT) return false;
    throw std::system_error(errno, std::generic_category(), "stat");
}

void renameIn(const Folder& folder, const std::string& from, const std::string& to) {
    checked("rename", [&] { return ::renameat(folder.descriptor(), from.c_str(), folder.descriptor(), to.c_str()); });
}

bool moveAside(const Folder& folder, const std::string& place, const std::string& file, const MovedAside& movedAside) {
    const std::string aside = asideName(folder, file);
    if (::renameat(folder.descriptor(), place.c_str(), folder.descriptor(), aside.c_str()) != 0) return false;
    debugTrace(format("File {0} stood in the way and is kept as {1}", (folder.path() / place).string(), aside));
    if (movedAside) movedAside(folder.path() / place, folder.path() / aside);
    return true;
}

std::string asideName(const Folder& folder, const std::string& file) {
    for (int number = 1;; ++number) {
        std::string name = file + ".damaged-" + std::to_string(number);
        if (!standsIn(folder, name)) return name;
    }
}

}  // namespace tilvane
