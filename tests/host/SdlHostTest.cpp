#include <cmath>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "base/Clock.h"
#include "base/File.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlDesktop.h"
#include "host/sdl/SdlEventLoop.h"
#include "host/sdl/SdlFonts.h"
#include "host/sdl/SdlNotice.h"
#include "host/sdl/SdlPictureFiles.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Display.h"
#include "platform/display/LineBreaks.h"
#include "platform/display/Utf8.h"
#include "support/Impostors.h"
#include "support/TestFolders.h"

namespace tilvane::test {
namespace {

struct NoDevices {
    explicit NoDevices(const char* audio = "dummy") {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", audio, 1);
        // Given a display and no bus, libdbus tries to start one, and leaks.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
};

class SdlEventLoopTest : public testing::Test, NoDevices {
protected:
    SdlEventLoopTest() {
        listeners += display.nativeStage().resized.connect(
            [this] { display.stage().setViewport(display.nativeStage().viewport(), 320, 480); });
        listeners += display.stage().touched.connect([this](TouchEvent& event) { touches.push_back(event.global); });
        display.resize(window.screen().width, window.screen().height);
        loop.step(0);
    }

    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void sendWindow(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    static void sendClick(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            send({.button = {.type = type, .button = button, .x = x, .y = y}});
        }
    }

    static void sendKey(SDL_Keycode symbol, Uint16 modifiers = 0, Uint8 repeat = 0) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = symbol, .mod = modifiers}}});
    }

    SdlWindow window{"test", SdlWindow::Size{1000, 960}};
    Clock clock;
    Lifecycle lifecycle;
    Display display;
    SdlEventLoop loop{window};
    std::vector<Point> touches;
    Connections listeners;
};

TEST_F(SdlEventLoopTest, KeepsAPortraitScreenInTheMiddleOfAnyWindow) {
    EXPECT_EQ(window.screen(), (PixelRect{180, 0, 640, 960}));
    sendClick(200, 100);
    sendClick(200, 100, SDL_BUTTON_RIGHT);
    sendClick(170, 100);
    loop.step(0);
    EXPECT_EQ(touches, (std::vector<Point>{{10, 50}, {10, 50}}));

    SDL_Window* handle = nullptr;
    for (Uint32 id = 1; !handle && id < 100; ++id) handle = SDL_GetWindowFromID(id);
    const std::pair<SdlWindow::Size, PixelRect> cases[] = {
        {{480, 854}, {0, 0, 480, 854}},
        {{200, 1000}, {0, 260, 200, 480}},
        {{1, 1}, {0, 0, 160, 240}},
    };
    for (const auto& [size, screen] : cases) {
        SDL_SetWindowSize(handle, size.width, size.height);
        loop.step(0);
        EXPECT_EQ(window.screen(), screen);
        EXPECT_EQ(display.nativeStage().stageHeight(), screen.height);
    }
}

TEST_F(SdlEventLoopTest, TheClickThatGivesFocusIsNoTap) {
    for (const bool isFocusFirst : {true, false}) {
        sendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        loop.step(0);
        EXPECT_FALSE(lifecycle.isActive());
        if (isFocusFirst) sendWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
        sendClick(200, 100);
        if (!isFocusFirst) sendWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
        loop.step(0);
        EXPECT_TRUE(lifecycle.isActive());
        EXPECT_TRUE(touches.empty());

        sendClick(200, 100);
        loop.step(0);
        EXPECT_EQ(std::exchange(touches, {}).size(), 2U);
    }
}

TEST_F(SdlEventLoopTest, TimeGoesOnWhileMinimisedButSkipsAStall) {
    sendWindow(SDL_WINDOWEVENT_MINIMIZED);
    loop.step(0);
    EXPECT_FALSE(lifecycle.isActive());
    loop.step(0.1);
    EXPECT_DOUBLE_EQ(clock.now(), 0.1);
    loop.step(3600);
    EXPECT_LT(clock.now(), 0.5);
}

TEST_F(SdlEventLoopTest, PassesKeysAndPastesButNotAHeldBackKey) {
    std::vector<int> keys;
    std::string typed;
    listeners += display.stage().keyDown.connect([&](KeyEvent& event) {
        keys.push_back(event.keyCode);
        event.preventDefault();
    });
    listeners += display.textInput.connect([&](std::string_view text) { typed += text; });
    SdlClipboard().setText("東");
    sendKey(SDLK_ESCAPE);
    sendKey(SDLK_ESCAPE, 0, 1);
    sendKey(SDLK_v, KMOD_LCTRL);
    sendKey(SDLK_v);
    EXPECT_TRUE(loop.step(0));
    EXPECT_EQ(keys, (std::vector<int>{key::BACK, 'V', 'V'}));
    EXPECT_EQ(typed, "東");
}

TEST_F(SdlEventLoopTest, QuittingDeactivatesAndThenCloses) {
    std::vector<std::string> heard;
    listeners += lifecycle.deactivated.connect([&] { heard.emplace_back("deactivated"); });
    listeners += lifecycle.closing.connect(
        [&] { heard.emplace_back(lifecycle.isActive() ? "closing while active" : "closing"); });
    send({.type = SDL_QUIT});
    loop.run(30, [] { return false; });
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivated", "closing"}));
}

// Also when it comes before the loop runs, and while the app is in the background and the loop mostly waits.
TEST_F(SdlEventLoopTest, AHangUpClosesAsAQuitDoes) {
    std::array<struct sigaction, 3> before{};
    const std::array<int, 3> signals = {SIGINT, SIGTERM, SIGHUP};
    for (std::size_t i = 0; i < signals.size(); ++i) sigaction(signals[i], nullptr, &before[i]);
    SdlEventLoop::catchQuitSignals();

    std::vector<std::string> heard;
    listeners += lifecycle.closing.connect([&] { heard.emplace_back("closing"); });
    sendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    loop.step(0);
    std::raise(SIGHUP);
    loop.run(30, [] { return false; });
    EXPECT_EQ(heard, std::vector<std::string>{"closing"});
    for (std::size_t i = 0; i < signals.size(); ++i) sigaction(signals[i], &before[i], nullptr);
}

TEST(SdlAudio, PlaybacksHoldTheirChannelsUntilDestroyed) {
    const NoDevices devices;
    SdlAudio audio;
    EXPECT_EQ(audio.load(assetDir() / "sounds/lost.mp3"), nullptr);
    const auto sound = audio.load(assetDir() / "sounds/small-bell02.mp3");
    ASSERT_NE(sound, nullptr);

    std::vector<std::unique_ptr<Audio::Playback>> paused;
    while (auto playback = sound->play(1)) {
        playback->pause();
        paused.push_back(std::move(playback));
    }
    ASSERT_GE(paused.size(), 8U);
    paused.pop_back();
    EXPECT_NE(sound->play(1), nullptr);
    EXPECT_FALSE(paused.front()->hasEnded());
}

TEST(SdlAudio, AnEndedPlaybackLeavesItsChannelsNextSoundAlone) {
    const NoDevices devices;
    SdlAudio audio;
    const auto click = audio.load(assetDir() / "sounds/kachi03.mp3");
    const auto bell = audio.load(assetDir() / "sounds/small-bell02.mp3");
    auto first = click->play(1);
    first->pause();
    first->resume();
    while (!first->hasEnded()) SDL_Delay(5);
    const auto second = bell->play(1);
    second->pause();
    EXPECT_TRUE(first->hasEnded());
    first.reset();
    EXPECT_FALSE(second->hasEnded());
}

TEST(SdlAudio, IsSilentWithoutASoundCard) {
    const NoDevices devices("none");
    EXPECT_EQ(SdlAudio().load(assetDir() / "sounds/pon.mp3"), nullptr);
}

// SDL's loaders would open the path themselves, and wait there for a FIFO's writer.
TEST(SdlFiles, ArePicturesSoundsAndFontsOnlyWhenTheyAreRegularFiles) {
    const NoDevices devices;
    const TempFolder folder;
    const auto file = folder.path() / "file";
    std::filesystem::create_directory(folder.path() / "fonts");
    std::filesystem::create_symlink(assetDir() / "fonts/migmix-1p-bold.ttf",
                                    folder.path() / "fonts/migmix-1p-bold.ttf");
    const auto font = folder.path() / "fonts/migmix-1p-regular.ttf";
    const auto isFontRefused = [&] {
        try {
            SdlFonts fonts(folder.path());
        } catch (const std::runtime_error&) {
            return true;
        }
        return false;
    };
    for (const auto& good : {assetDir() / "atlas/pai.png", assetDir() / "sounds/pon.mp3"}) {
        std::filesystem::create_symlink(good, folder.path() / good.filename());
    }
    std::filesystem::create_symlink(assetDir() / "fonts/migmix-1p-regular.ttf", font);
    EXPECT_TRUE(SdlPictureFiles().read(folder.path() / "pai.png"));
    EXPECT_NE(SdlAudio().load(folder.path() / "pon.mp3"), nullptr);
    EXPECT_FALSE(isFontRefused()) << "a link to a font is a font";

    for (const auto impostor : IMPOSTORS) {
        plant(impostor, file);
        plant(impostor, font);
        EXPECT_EQ(checkPromptly([&] { return !SdlPictureFiles().read(file); }), "held") << describe(impostor);
        EXPECT_EQ(checkPromptly([&] { return SdlAudio().load(file) == nullptr; }), "held") << describe(impostor);
        EXPECT_EQ(checkPromptly(isFontRefused), "held") << describe(impostor);
    }
}

// A BMP of 24 bits a pixel that holds a single pixel, whatever it declares.
std::string bmp(std::uint32_t width, std::uint32_t height) {
    const auto word = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xFF);
        return text;
    };
    const std::string pixel = "\x7f\x7f\x7f";
    return "BM" + word(54 + 4, 4) + word(0, 4) + word(54, 4) + word(40, 4) + word(width, 4) + word(height, 4) +
           word(1, 2) + word(24, 2) + std::string(24, '\0') + pixel + '\0';
}

// Each installed picture is a PNG, and what the file holds is not decoded as anything else, however it is named: a
// decoder takes memory for every pixel that a header declares before it reads one.
TEST(SdlFiles, ReadsAPictureOnlyAsAPng) {
    const TempFolder folder;
    const auto file = folder.path() / "icon.png";
    using namespace std::literals;
    const std::string cases[] = {bmp(1, 1), bmp(40000, 40000), "P6\n1 1\n255\n\xff\0\0"s, "P6\n40000 40000\n255\n"s};
    for (const std::string& content : cases) {
        replaceFile(file, content);
        EXPECT_EQ(checkPromptly([&] { return !SdlPictureFiles().read(file); }), "held") << content.substr(0, 2);
    }
}

// The decoder takes memory for every pixel that a header declares before it reads one, 40 GB for a file of 4 kB.
TEST(SdlFiles, RefusesAPictureOfMoreThanItsLargestSideBeforeDecodingIt) {
    const TempFolder folder;
    const auto file = folder.path() / "picture.png";
    constexpr int LARGEST = SdlPictureFiles::LARGEST_SIDE;
    const struct {
        int width, height;
        bool isRead;
    } cases[] = {{LARGEST, 1, true}, {1, LARGEST, true}, {LARGEST + 1, 1, false}, {1, LARGEST + 1, false}};
    for (const auto& [width, height, isRead] : cases) {
        const Bitmap picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
        ASSERT_TRUE(SdlPictureFiles().writePng(picture, file));
        EXPECT_EQ(SdlPictureFiles().read(file).has_value(), isRead) << width << "x" << height;
    }
}

// MPEG audio frames of Layer III, and silent: a header and zeros. A header's bytes are FF and three bits of sync; the
// version (11 for MPEG 1, 10 for MPEG 2, 00 for MPEG 2.5), the layer (01 for III) and a bit set for no CRC; the index
// of the bit rate, that of the sample rate, the padding bit and a private bit; the mode (11 for mono, 01 for joint
// stereo), its extension, copyright, original, and the emphasis (00 for none).
struct FrameKind {
    std::string_view header;
    // Unpadded.
    std::size_t length;
    int samples;
    int sampleRate;
    // In kbit/s.
    int bitRate;
};
constexpr FrameKind AT_32_KBPS = {"\xFF\xFB\x14\xC0", 96, 1152, 48000, 32};
constexpr FrameKind AT_8_KBPS = {"\xFF\xE3\x18\xC0", 72, 576, 8000, 8};
// One that changes AT_32_KBPS's sample rate to 32 kHz, and others that are no frames of Layer III with a length.
constexpr FrameKind AT_32_KHZ = {"\xFF\xFB\x18\xC0", 144, 1152, 32000, 32};
constexpr FrameKind LAYER_II = {"\xFF\xFD\x14\xC0", 96, 1152, 48000, 32};
constexpr FrameKind FREE_FORMAT = {"\xFF\xFB\x04\xC0", 96, 1152, 48000, 32};
constexpr FrameKind RESERVED_BIT_RATE = {"\xFF\xFB\xF4\xC0", 96, 1152, 48000, 32};
// Joint stereo MPEG 1 at 44.1 kHz, whose frames hold 417.96 bytes at 128 kbit/s and 208.98 at 64 kbit/s.
constexpr FrameKind AT_128_KBPS = {"\xFF\xFB\x90\x40", 417, 1152, 44100, 128};
constexpr FrameKind AT_64_KBPS = {"\xFF\xFB\x50\x40", 208, 1152, 44100, 64};
// MPEG 2 at 32 kbit/s, whose frames hold 104.49 bytes at 22.05 kHz, and MPEG 2.5 at 16 kbit/s, likewise at 11.025 kHz.
constexpr FrameKind AT_22_KHZ = {"\xFF\xF3\x40\xC0", 104, 576, 22050, 32};
constexpr FrameKind AT_24_KHZ = {"\xFF\xF3\x44\xC0", 96, 576, 24000, 32};
constexpr FrameKind AT_11_KHZ = {"\xFF\xE3\x20\xC0", 104, 576, 11025, 16};

// Where the bit rate gives no whole number of bytes a frame, a frame is padded by a byte whenever the stream would fall
// behind the bit rate without it, as an encoder pads them.
std::string frames(int count, const FrameKind& kind = AT_32_KBPS) {
    std::string stream;
    for (long number = 1; number <= count; ++number) {
        const auto due = static_cast<std::size_t>(number * kind.samples / 8 * kind.bitRate * 1000 / kind.sampleRate);
        const bool isPadded = stream.size() + kind.length < due;
        std::string frame(kind.header);
        // The padding bit.
        if (isPadded) frame[2] = static_cast<char>(frame[2] | 0x02);
        frame.resize(kind.length + (isPadded ? 1 : 0), '\0');
        stream += frame;
    }
    return stream;
}

// A first frame that holds no sound but the number of frames after it, as an encoder puts before frames of varying bit
// rates: after the header and the 32 bytes of side info of stereo MPEG 1, "Xing", flags that say that only the number
// is given, and the number.
std::string xing(std::uint32_t count, const FrameKind& kind) {
    std::string info = "Xing";
    for (const std::uint32_t word : {1U, count}) {
        for (const int shift : {24, 16, 8, 0}) info += static_cast<char>(word >> shift & 0xFF);
    }
    return frames(1, kind).replace(4 + 32, info.size(), info);
}

// The most frames of AT_32_KBPS that play no longer than the longest sound.
constexpr int LONGEST_FRAMES = SdlAudio::LONGEST_SECONDS * AT_32_KBPS.sampleRate / AT_32_KBPS.samples;

// An ID3v2.3 tag of that many bytes after its header, all padding.
std::string id3v2(std::size_t size) {
    std::string tag = "ID3\x03";
    tag += std::string(2, '\0');
    for (const int shift : {21, 14, 7, 0}) tag += static_cast<char>(size >> shift & 0x7F);
    return tag + std::string(size, '\0');
}

const std::string ID3V1 = "TAG" + std::string(125, '\0');

// An ID3v2.4 tag that holds a title, with the footer that this version may end in: the header again, begun with "3DI",
// and not counted in the tag's size.
const std::string ID3V24_WITH_FOOTER = [] {
    using namespace std::literals;
    const std::string size = "\0\0\0\x0E"s;
    return "ID3\x04\0\x10"s + size + "TIT2\0\0\0\x04\0\0\x03pon"s + "3DI\x04\0\x10"s + size;
}();

// A FLAC stream of mono frames of 65535 samples at 44.1 kHz, each of one value: 1.5 s in 15 bytes.
std::string flac(int count) {
    const auto crc = [](std::string_view bytes, int width, unsigned polynomial) {
        const unsigned top = 1U << (width - 1);
        const unsigned mask = (1U << width) - 1;
        unsigned value = 0;
        for (const char byte : bytes) {
            value ^= static_cast<unsigned>(static_cast<unsigned char>(byte)) << (width - 8);
            for (int bit = 0; bit < 8; ++bit)
                value = ((value & top) != 0 ? value << 1 ^ polynomial : value << 1) & mask;
        }
        return value;
    };
    using namespace std::literals;
    // STREAMINFO alone: 65535 samples a frame, frame sizes unknown, 44.1 kHz, one channel, 16 bits, length unknown.
    std::string stream = "fLaC\x80\0\0\x22\xFF\xFF\xFF\xFF"s + std::string(6, '\0') + "\x0A\xC4\x40\xF0"s;
    stream += std::string(20, '\0');
    for (int number = 0; number < count; ++number) {
        std::string frame = "\xFF\xF8\x79\x08"s;
        // The frame's number, coded as UTF-8 codes a character.
        if (number < 0x80) {
            frame += static_cast<char>(number);
        } else {
            frame += static_cast<char>(0xC0 | number >> 6);
            frame += static_cast<char>(0x80 | (number & 0x3F));
        }
        frame += "\xFF\xFE"s;
        frame += static_cast<char>(crc(frame, 8, 0x07));
        frame += "\0\0\0"s;
        const unsigned sum = crc(frame, 16, 0x8005);
        frame += static_cast<char>(sum >> 8);
        frame += static_cast<char>(sum & 0xFF);
        stream += frame;
    }
    return stream;
}

// A tenth of a second of silence at 44.1 kHz, 16 bits, mono.
std::string wav() {
    const auto word = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xFF);
        return text;
    };
    const std::uint32_t size = 8820;
    return "RIFF" + word(36 + size, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) + word(44100, 4) +
           word(88200, 4) + word(2, 2) + word(16, 2) + "data" + word(size, 4) + std::string(size, '\0');
}

// Refused, and at the cost of no more than the file, so before the mixer decoded it. In a child, so that a sound that
// is decoded after all costs the rest of the suite nothing.
std::string checkRefusedUndecoded(const std::filesystem::path& file) {
    return checkPromptly([&] {
        const auto largestSoFar = [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return usage.ru_maxrss;
        };
        constexpr long ABOVE_THE_FILE_KB = 16 << 10;
        SdlAudio audio;
        const long before = largestSoFar();
        return audio.load(file) == nullptr && largestSoFar() - before < ABOVE_THE_FILE_KB;
    });
}

// Each installed sound is an MP3, and what the file holds is not decoded as anything else, however it is named: the
// mixer decodes any kind whole, and a FLAC stream of constant frames holds a thousand times its size.
TEST(SdlFiles, ReadsASoundOnlyAsAnMp3) {
    const NoDevices devices;
    const TempFolder folder;
    const auto file = folder.path() / "silent.mp3";
    const std::pair<const char*, std::string> cases[] = {
        {"FLAC of five minutes", flac(200)},
        {"FLAC of 1.5 s", flac(1)},
        {"WAV", wav()},
        {"bytes that are no frame", std::string(4096, '\xA5')},
        {"bytes after the frames", frames(100) + "garbage"},
        {"a truncated frame", frames(100).substr(0, 100 * AT_32_KBPS.length - 10)},
        {"a frame of a reserved bit rate", frames(50) + frames(1, RESERVED_BIT_RATE) + frames(50)},
        {"frames of the free format", id3v2(10) + frames(100, FREE_FORMAT)},
        {"frames of Layer II", id3v2(10) + frames(100, LAYER_II)},
        {"a change of sample rate", frames(100) + frames(100, AT_32_KHZ)},
        {"a tag that ends inside a frame", id3v2(100).substr(0, 60) + frames(100)},
    };
    for (const auto& [kind, content] : cases) {
        replaceFile(file, content);
        EXPECT_EQ(checkRefusedUndecoded(file), "held") << kind;
    }
}

// What a sound costs follows how long it plays, 172 kB a second, and not its file: the stream is walked first.
TEST(SdlFiles, RefusesASoundLongerThanItsLongestBeforeDecodingIt) {
    const NoDevices devices;
    const TempFolder folder;
    const auto file = folder.path() / "silent.mp3";
    const auto largest = static_cast<std::size_t>(SdlAudio::LARGEST_FILE_SIZE);
    const std::string tagged = id3v2(100) + frames(LONGEST_FRAMES) + ID3V1;
    // Ten frames behind a tag that fills the rest.
    const auto filled = [](std::size_t size) { return id3v2(size - 10 - frames(10).size()) + frames(10); };
    // Each frame holds 1152 samples in MPEG 1 and 576 in MPEG 2 and 2.5.
    const auto longest = [](const FrameKind& kind) {
        return frames(SdlAudio::LONGEST_SECONDS * kind.sampleRate / kind.samples, kind);
    };
    const struct {
        const char* kind;
        std::string content;
        bool isLoaded;
    } cases[] = {
        {"the longest", frames(LONGEST_FRAMES), true},
        {"one frame more", frames(LONGEST_FRAMES + 1), false},
        {"the longest with tags", tagged, true},
        {"the longest at 44.1 kHz, mostly padded", longest(AT_128_KBPS), true},
        {"the longest of MPEG 2 at 22.05 kHz, half padded", longest(AT_22_KHZ), true},
        {"the longest of MPEG 2 at 24 kHz", longest(AT_24_KHZ), true},
        {"the longest of MPEG 2.5 at 11.025 kHz, half padded", longest(AT_11_KHZ), true},
        {"the longest of MPEG 2.5 at 8 kHz", longest(AT_8_KBPS), true},
        {"two bit rates behind a Xing frame",
         xing(200, AT_128_KBPS) + frames(100, AT_128_KBPS) + frames(100, AT_64_KBPS), true},
        {"the longest between an ID3v2.4 tag with a footer and an ID3v1 tag",
         ID3V24_WITH_FOOTER + frames(LONGEST_FRAMES) + ID3V1, true},
        {"a quarter of an hour of silence at 8 kbit/s", frames(12500, AT_8_KBPS), false},
        {"the largest file", filled(largest), true},
        {"a byte more", filled(largest + 1), false},
    };
    for (const auto& [kind, content, isLoaded] : cases) {
        replaceFile(file, content);
        if (isLoaded) {
            SdlAudio audio;
            const auto sound = audio.load(file);
            EXPECT_NE(sound, nullptr) << kind;
            if (sound) {
                EXPECT_NE(sound->play(1), nullptr) << kind;
            }
        } else {
            EXPECT_EQ(checkRefusedUndecoded(file), "held") << kind;
        }
    }
}

TEST(SdlAudio, LoadsAndPlaysEveryShippedSound) {
    const NoDevices devices;
    SdlAudio audio;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assetDir() / "sounds")) {
        const auto sound = audio.load(entry.path());
        ASSERT_NE(sound, nullptr) << entry.path();
        EXPECT_NE(sound->play(1), nullptr) << entry.path();
        ++count;
    }
    EXPECT_GE(count, 11);
}

// As the base directory rules have a relative XDG_DATA_HOME ignored, so that the data never lands under whichever
// folder the game was started from, or under the root folder for an empty one.
TEST(SdlDesktop, TakesAHomeThatIsNoAbsolutePathForNone) {
    const struct {
        const char* home;
        std::optional<std::string> account;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {"/home/player", "/home/account", "/home/player"},
        {"", "/home/account", "/home/account"},
        {"player", "/home/account", "/home/account"},
        {"./", "/home/account", "/home/account"},
        {nullptr, "/home/account", "/home/account"},
        {"player", "", std::nullopt},
        {"", "account", std::nullopt},
        {nullptr, std::nullopt, std::nullopt},
    };
    for (const auto& [home, account, expected] : cases) {
        EXPECT_EQ(homeFolder(home, account), expected) << (home ? home : "unset") << ", " << account.value_or("none");
    }
}

TEST(SdlDesktop, TakesTheLanguageFromTheLocale) {
    const std::array<const char*, 4> cases[] = {
        {"", "", "ja_JP.UTF-8", "ja"},
        {"", "ja", "en_GB.UTF-8", "ja"},
        {"C.UTF-8", "ja", "ja_JP", "en"},
    };
    for (const auto& [all, messages, lang, expected] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LC_MESSAGES", messages, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(describeDesktop(1).language, expected);
    }
}

// A narrow character is half as wide as the font size, and a wide one as wide. Inside the margins of 24 pixels, a
// display 128 pixels wide holds ten narrow or five wide characters a line at the usual size of 16.
TEST(SdlNotice, BreaksItsLinesToFitTheDisplayAndShrinksOnlyToFitItsHeight) {
    const auto measure = [](const std::string& run, int size) {
        double width = 0;
        for (const char32_t code : decodeUtf8(run)) width += isFullWidth(code) ? size : size / 2.0;
        return static_cast<int>(std::ceil(width));
    };
    const struct {
        const char* text;
        int displayWidth, displayHeight;
        int fontSize;
        const char* lines;
        int width, height;
    } cases[] = {
        {"Tilvane", 128, 400, 16, "Tilvane|", 7 * 8 + 48, 20 + 48},
        {"a closed hand", 128, 400, 16, "a closed|hand|", 8 * 8 + 48, 40 + 48},
        {"一二三四五。六", 128, 400, 16, "一二三四|五。六|", 4 * 16 + 48, 40 + 48},
        // A path has no place to break but where the line is full.
        {"Refused:\n/tmp/abcdefghij/k", 128, 400, 16, "Refused:|/tmp/abcde|fghij/k|", 128, 60 + 48},
        {"caf\xE9\tx\x7F", 128, 400, 16, "caf\uFFFD\uFFFDx\uFFFD|", 7 * 8 + 48, 20 + 48},
        // Three lines at 16 and at 15, of 20 and 18 pixels; two at 14, of 17.
        {"aaaaaaaaaaaaaaaaaaaaa", 128, 40 + 48, 14, "aaaaaaaaaaa|aaaaaaaaaa|", 77 + 48, 34 + 48},
        {"Tilvane", 60, 60, 8, "Til|van|e|", 60, 60},
    };
    for (const auto& [text, displayWidth, displayHeight, fontSize, lines, width, height] : cases) {
        SCOPED_TRACE(text);
        const NoticeLayout layout = layOutNotice(text, displayWidth, displayHeight, measure);
        std::string joined;
        for (const std::string& line : layout.lines) joined += line + '|';
        EXPECT_EQ(layout.fontSize, fontSize);
        EXPECT_EQ(joined, lines);
        EXPECT_EQ(layout.width, width);
        EXPECT_EQ(layout.height, height);
        EXPECT_EQ(layout.lineHeight, fontSize * 5 / 4);
        EXPECT_EQ(layout.margin, 24);
    }
}

}  // namespace
}  // namespace tilvane::test
