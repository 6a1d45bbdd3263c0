// The desktop program: its options, the host's services, and the loop that drives the application.

#include <csignal>
#include <iostream>
#include <map>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "base/DataFolderLock.h"
#include "base/DebugOutput.h"
#include "base/File.h"
#include "base/GetText.h"
#include "base/StandardStreams.h"
#include "host/net/CurlDownload.h"
#include "host/phone/StandInPhone.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlDesktop.h"
#include "host/sdl/SdlEventLoop.h"
#include "host/sdl/SdlFonts.h"
#include "host/sdl/SdlNotice.h"
#include "host/sdl/SdlPictureFiles.h"
#include "platform/device/Lifecycle.h"
#include "shell/Config.h"

namespace tilvane {
namespace {

constexpr int EXIT_USAGE = 2;
constexpr int LARGEST_SIDE = 8192;

const std::map<std::string, std::optional<PhoneModel>> DEVICES = {
    {"desktop", std::nullopt},
    {"iphone", PhoneModel::IPhone},
    {"android", PhoneModel::Android},
};

struct Options {
    std::optional<SdlWindow::Size> size;
    std::filesystem::path dataDir;
    std::string device = "desktop";
    bool verbose = false;
};

SdlWindow::Size parseSize(const std::string& text) {
    SdlWindow::Size size{};
    char by = 0;
    std::istringstream stream(text);
    stream >> size.width >> by >> size.height;
    const auto fits = [](int side) { return side > 0 && side <= LARGEST_SIDE; };
    if (!stream.eof() || by != 'x' || !fits(size.width) || !fits(size.height)) {
        throw CLI::ValidationError("--size",
                                   format("{0} is not a size like 480x854, of at most {1} a side", text, LARGEST_SIDE));
    }
    return size;
}

void declareOptions(CLI::App& parser, Options& options) {
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); }, "The window's size")
        ->option_text("WxH");
    parser.add_option("--data-dir", options.dataDir, "Keep the settings, statistics and saved match here")
        ->option_text("DIR");
    parser.add_option("--device", options.device, "Run as on a phone, over stand-ins for its ads and sharing")
        ->check(CLI::IsMember(DEVICES))
        ->option_text("desktop|iphone|android");
    parser.add_flag("--verbose", options.verbose, "Write the debug output to stderr");
    parser.set_version_flag("--version", "tilvane " TILVANE_VERSION);
}

// A folder that cannot be had stops nobody from playing. It is told of now, not found out when a match is lost.
std::optional<std::filesystem::path> makeDataDir(const std::filesystem::path& named) {
    try {
        if (named.empty()) return userDataDir();
        makeFolders(named);
        return named;
    } catch (const std::runtime_error& error) {
        std::cerr << "tilvane: no data folder, so nothing will be kept (--data-dir names one): " << error.what()
                  << '\n';
        return std::nullopt;
    }
}

// A write past the file-size limit, or into a pipe that nobody reads any more, then fails instead of ending the game:
// the stores check theirs, and the debug output may be cut short. A handler, unlike ignoring the signals, is not
// passed on to a browser that the game starts.
extern "C" void overlook(int /*signal*/) {}

void goOnWhenAWriteFails() {
    for (const int number : {SIGXFSZ, SIGPIPE}) std::signal(number, overlook);
}

// Thrown once the user has been told why the game does not start; it ends the program without another word.
struct Refused {};

// The refusal of a folder whose own lock was taken, in the notice, as on stderr: its lock file is held by someone whom
// the folder's lock does not reach, and who may no longer run, so that removing the file is the way out if none runs.
std::string heldLockFileNotice(const std::filesystem::path& folder, const DataFolderLock::HeldLockFile& held) {
    std::string notice = format(_("このデータフォルダはロックファイルによって使用中です。別のマシンの Tilvane "
                                  "かエンジンドライバー、以前のバージョン、ハードリンクでこのファイルを共有する別の"
                                  "フォルダで動くコピー、または別のマウント（FUSE など）からこのフォルダを使うこの"
                                  "マシンのコピーが使っています。\n{0}"),
                                folder.string());
    if (held.hasOtherNames) {
        notice += "\n\n";
        notice += _("ロックファイルに別の名前があるので、このフォルダはハードリンクで作ったコピーか、その元です。");
    }
    notice += "\n\n";
    notice += format(_("どれも動いていないなら、このファイルを削除するとフォルダを使えるようになります。\n{0}"),
                     held.path.string());
    return notice;
}

// Each copy writes the stores whole from what it holds, so a second on the folder would undo the first one's play.
// One started from the desktop has no terminal, so the refusal is shown on the screen too. A folder that cannot be
// locked at all is played on all the same, and the player told so.
std::optional<DataFolderLock> ownDataDir(const std::optional<std::filesystem::path>& folder) {
    if (!folder) return std::nullopt;
    DataFolderLock lock(*folder);
    if (lock.isHeldElsewhere()) {
        const auto& held = lock.heldLockFile();
        if (held) {
            std::vector<std::string> lines = held->describe(*folder);
            lines.front() += " (--data-dir names another)";
            for (const std::string& line : lines) std::cerr << "tilvane: " << line << '\n';
        } else {
            std::cerr << "tilvane: " << DataFolderLock::describeInUse(*folder) << " (--data-dir names another)\n";
        }
        const DeviceDescription desktop = describeDesktop(1);
        const GetText catalogue(desktop.language, desktop.assetDir / "locale");
        showNotice(_("Tilvane"),
                   held ? heldLockFileNotice(*folder, *held)
                        : format(_("Tilvane かエンジンドライバーがこのデータフォルダですでに動いています。\n{0}"),
                                 folder->string()));
        throw Refused{};
    }
    if (const auto& reason = lock.whyUnwritable()) {
        std::cerr << "tilvane: the data folder cannot be written, so nothing will be kept (--data-dir names another): "
                  << *reason << '\n';
    }
    if (const auto& reason = lock.whyUnlocked()) {
        std::cerr << "tilvane: the data folder cannot be locked, so a second copy on it would not be kept out: "
                  << *reason << '\n';
    }
    if (const auto& reason = lock.whyLockFileUnwritable()) {
        std::cerr << "tilvane: the lock file can only be read, so its locks keep out no copy on another machine that "
                     "can only read it too, and perhaps none on this one through another mount: "
                  << *reason << '\n';
    }
    return lock;
}

// What the game tells of its stores on stderr: the first failed write of each at once, and at the close each one that
// is still unwritten, since what the game kept in play for it is then lost. A write that the close was the first to
// fail is told once, at the close, since no later save can come.
class StoreFailures {
public:
    void tellFailedWrite(const std::filesystem::path& file, const std::string& reason) {
        if (Lifecycle::find() && Lifecycle::i().isClosing()) {
            mFailedAtTheClose[file] = reason;
            return;
        }
        std::cerr << "tilvane: " << file.string()
                  << " could not be written, so the game keeps it in play until a later save can: " << reason << '\n';
    }

    void tellUnwritten(const std::vector<std::filesystem::path>& files) const {
        for (const std::filesystem::path& file : files) {
            std::cerr << "tilvane: " << file.string()
                      << " was still unwritten at the close, so what the game kept in play for it is lost";
            if (const auto failure = mFailedAtTheClose.find(file); failure != mFailedAtTheClose.end()) {
                std::cerr << ": " << failure->second;
            }
            std::cerr << '\n';
        }
    }

private:
    std::map<std::filesystem::path, std::string> mFailedAtTheClose;
};

// False when the close left a store unwritten. A folder found unwritable at the start has been told of, and keeps
// nothing: its failed writes are no news, and no failure.
bool play(const Options& options) {
    std::optional<DebugOutput> debugOutput;
    if (options.verbose) debugOutput.emplace([](const std::string& line) { std::cerr << line + '\n'; });
    const std::optional<std::filesystem::path> dataDir = makeDataDir(options.dataDir);
    const std::optional<DataFolderLock> ownership = ownDataDir(dataDir);
    const bool isKeeping = ownership && !ownership->whyUnwritable();

    SdlFonts fonts(programAssetDir());
    SdlPictureFiles pictureFiles;
    SdlWindow window("Tilvane", options.size);
    if (const auto icon = pictureFiles.read(programAssetDir() / "icon.png")) window.setIcon(*icon);
    SdlAudio audio;
    SdlBrowser browser;
    SdlClipboard clipboard;
    CurlDownload download;

    DeviceDescription device = describeDesktop(window.pixelRatio());
    std::optional<StandInPhone> phone;
    if (const auto model = DEVICES.at(options.device)) {
        phone.emplace(*model);
        device = describePhone(*model, device, window.screen().width);
    }

    // The stores write through the folder that was locked, so that they follow it wherever it is moved.
    StoreFailures failures;
    const auto tellFailedWrite = [&failures](const std::filesystem::path& file, const std::string& reason) {
        failures.tellFailedWrite(file, reason);
    };
    const Application application(device, ownership ? ownership->folder() : nullptr, window.screen().width,
                                  window.screen().height,
                                  {.firstFailure = isKeeping ? tellFailedWrite : LocalStore::FailureListener()});
    // Every way of ending closes the Lifecycle, the loss of the display too, which then ends the process at once.
    std::vector<std::filesystem::path> unwritten;
    const Connection telling = Lifecycle::i().closed.connect([&] {
        if (!isKeeping) return;
        unwritten = application.unwrittenFiles();
        failures.tellUnwritten(unwritten);
    });
    SdlEventLoop(window).run(Config::FRAME_RATE, [&application] { return application.failure().has_value(); });
    if (const auto& failure = application.failure()) throw std::runtime_error(*failure);
    return unwritten.empty();
}

int run(int argc, char** argv) {
    CLI::App parser("Riichi mahjong against three computer players.", "tilvane");
    Options options;
    declareOptions(parser, options);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << "tilvane: " << error.what() << " (see --help)\n";
        return EXIT_USAGE;
    }
    SdlEventLoop::catchQuitSignals();
    goOnWhenAWriteFails();
    try {
        return play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const Refused&) {
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace tilvane

int main(int argc, char** argv) {
    if (!tilvane::openClosedStandardStreams()) {
        std::cerr << "tilvane: /dev/null cannot be opened for the standard streams that are closed\n";
        return EXIT_FAILURE;
    }
    try {
        return tilvane::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tilvane: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
