#include "base/File.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/DebugOutput.h"

namespace tilvane {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MAX_FILE_SIZE = 4 << 20;

// Runs a system call, again when a signal interrupts it, and throws when it fails.
template <typename Call>
auto checked(const char* name, Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), name);
    }
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags)
        : mNumber(checked("open", [&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}
    ~Descriptor() { ::close(mNumber); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return mNumber; }

private:
    int mNumber;
};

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
void writeDurably(const fs::path& file, const fs::path& draft, std::string_view content) {
    // Unlinking a link takes the link away, never what it leads to.
    if (::unlink(draft.c_str()) != 0 && errno != ENOENT) {
        const int reason = errno;
        if (!moveAside(draft, file)) throw std::system_error(reason, std::generic_category(), "unlink");
    }
    const Descriptor out(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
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

}  // namespace

OpenFile openRegularFile(const fs::path& file, std::uintmax_t largest) {
    // Opening a device may do something by itself, so a name that is seen to be no regular file is not opened at all.
    // What is opened is looked at again, since the name may have been given to something else in between.
    struct stat seen {};
    checked("stat", [&] { return ::stat(file.c_str(), &seen); });
    refuseUnlessRegular(seen, largest);
    const int number =
        checked("open", [&] { return ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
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

std::string readFile(const fs::path& file) {
    const OpenFile in = openRegularFile(file, MAX_FILE_SIZE);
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

void replaceFile(const fs::path& file, std::string_view content) {
    const fs::path folderPath = fs::absolute(file).parent_path();
    makeFolders(folderPath);
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    // A second copy of the game would share the draft's name. Where the file system has no locks we go on without.
    ::flock(folder.get(), LOCK_EX);

    const fs::path draft = file.string() + ".new";
    try {
        writeDurably(file, draft, content);
        if (::rename(draft.c_str(), file.c_str()) != 0) {
            const int reason = errno;
            struct stat place {};
            const bool isFolder = ::lstat(file.c_str(), &place) == 0 && S_ISDIR(place.st_mode);
            if (!isFolder || !moveAside(file, file) || ::rename(draft.c_str(), file.c_str()) != 0) {
                throw std::system_error(reason, std::generic_category(), "rename");
            }
        }
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    // Makes the rename durable. The new content is in place by now, so a refusal is no failure of the write.
    ::fsync(folder.get());
}

bool moveAside(const fs::path& place, const fs::path& file) {
    const fs::path aside = asideName(file);
    if (::rename(place.c_str(), aside.c_str()) != 0) return false;
    debugLine("File", place.string(), "stood in the way and is kept as", aside.filename().string());
    return true;
}

fs::path asideName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file.string() + ".damaged-" + std::to_string(number);
        if (!fs::exists(fs::symlink_status(name))) return name;
    }
}

}  // namespace tilvane
