#include "host/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include "base/DebugOutput.h"
#include "base/File.h"
#include "host/sdl/SdlHandle.h"

namespace tilvane {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;

// 23 ms: a tile's clack comes within the frame that shows it.
constexpr int BUFFER_SAMPLES = 1024;

// Every sound of ours is an MP3, and read as nothing else. The mixer decodes a sound whole into memory, whatever its
// kind, and how long it plays is told only by walking the stream: a FLAC stream of 142 kB, in frames of a few bytes
// that each hold 1.5 s of one value, held 5 GB. So the file is walked first without decoding it, as an MP3 is made: an
// ID3v2 tag, then MPEG audio frames of Layer III, whose headers give each frame's length and samples, then an ID3v1
// tag. Only the frames go to the mixer, which takes them for an MP3 by their first header, so that what it decodes is
// what was measured.
using Bytes = std::span<const unsigned char>;

bool startsWith(Bytes bytes, std::string_view start) {
    return bytes.size() >= start.size() &&
           std::equal(start.begin(), start.end(), bytes.begin(),
                      [](char a, unsigned char b) { return a == static_cast<char>(b); });
}

struct FrameHeader {
    // The header's own bits for these, on which every frame of a stream agrees with the first.
    unsigned version = 0;
    unsigned rateIndex = 0;
    bool isMono = false;

    int sampleRate = 0;
    int samples = 0;
    std::size_t length = 0;

    bool isLike(const FrameHeader& first) const {
        return version == first.version && rateIndex == first.rateIndex && isMono == first.isMono;
    }
};

// None for what is no header of a Layer III frame, and for one of the free format, which does not give its length.
std::optional<FrameHeader> readFrameHeader(Bytes bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || (bytes[1] & 0xE0) != 0xE0) return std::nullopt;
    constexpr unsigned MPEG_1 = 3;
    constexpr unsigned MPEG_2 = 2;
    constexpr unsigned RESERVED_VERSION = 1;
    constexpr unsigned LAYER_III = 1;
    constexpr unsigned FREE_FORMAT = 0;
    constexpr unsigned RESERVED_BIT_RATE = 15;
    constexpr unsigned RESERVED_RATE = 3;
    constexpr unsigned RESERVED_EMPHASIS = 2;
    constexpr unsigned MONO = 3;
    const unsigned version = bytes[1] >> 3 & 3U;
    const unsigned layer = bytes[1] >> 1 & 3U;
    const unsigned bitRateIndex = bytes[2] >> 4;
    const unsigned rateIndex = bytes[2] >> 2 & 3U;
    const unsigned padding = bytes[2] >> 1 & 1U;
    if (version == RESERVED_VERSION || layer != LAYER_III || bitRateIndex == FREE_FORMAT ||
        bitRateIndex == RESERVED_BIT_RATE || rateIndex == RESERVED_RATE || (bytes[3] & 3U) == RESERVED_EMPHASIS) {
        return std::nullopt;
    }
    // In kbit/s, and in Hz for MPEG 1; MPEG 2 halves the rates and MPEG 2.5 quarters them.
    constexpr std::array<long, 15> MPEG_1_BIT_RATES = {0,   32,  40,  48,  56,  64,  80, 96,
                                                       112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<long, 15> MPEG_2_BIT_RATES = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<int, 3> MPEG_1_RATES = {44100, 48000, 32000};
    FrameHeader header{.version = version, .rateIndex = rateIndex, .isMono = bytes[3] >> 6 == MONO};
    header.sampleRate = MPEG_1_RATES.at(rateIndex) >> (version == MPEG_1 ? 0 : version == MPEG_2 ? 1 : 2);
    header.samples = version == MPEG_1 ? 1152 : 576;
    const long bitRate = 1000 * (version == MPEG_1 ? MPEG_1_BIT_RATES : MPEG_2_BIT_RATES).at(bitRateIndex);
    header.length = static_cast<std::size_t>(header.samples / 8 * bitRate / header.sampleRate + padding);
    return header;
}

// 0 without a tag, and none for a tag's header that no tag has.
std::optional<std::size_t> id3v2Length(Bytes bytes) {
    constexpr std::size_t HEADER = 10;
    if (bytes.size() < HEADER || !startsWith(bytes, "ID3")) return 0;
    const unsigned major = bytes[3];
    const Bytes size = bytes.subspan(6, 4);
    if (major < 2 || major > 4 || bytes[4] == 0xFF ||
        std::ranges::any_of(size, [](unsigned char b) { return b > 0x7F; })) {
        return std::nullopt;
    }
    const bool hasFooter = major == 4 && (bytes[5] & 0x10U) != 0;
    return HEADER + (std::size_t{size[0]} << 21 | std::size_t{size[1]} << 14 | std::size_t{size[2]} << 7 | size[3]) +
           (hasFooter ? HEADER : 0);
}

enum class Verdict { Usable, NoMp3, TooLong };

struct Measured {
    Verdict verdict;
    Bytes frames;
};

Measured measure(Bytes file) {
    constexpr std::size_t ID3V1_SIZE = 128;
    const std::optional<std::size_t> tag = id3v2Length(file);
    if (!tag || *tag > file.size()) return {Verdict::NoMp3, {}};
    const Bytes stream = file.subspan(*tag);
    const std::optional<FrameHeader> first = readFrameHeader(stream);
    if (!first) return {Verdict::NoMp3, {}};
    const long longest = long{SdlAudio::LONGEST_SECONDS} * first->sampleRate;
    long samples = 0;
    std::size_t end = 0;
    while (end < stream.size()) {
        const Bytes rest = stream.subspan(end);
        if (rest.size() == ID3V1_SIZE && startsWith(rest, "TAG")) break;
        const std::optional<FrameHeader> header = readFrameHeader(rest);
        if (!header || !header->isLike(*first) || header->length > rest.size()) return {Verdict::NoMp3, {}};
        samples += header->samples;
        if (samples > longest) return {Verdict::TooLong, {}};
        end += header->length;
    }
    return {Verdict::Usable, stream.first(end)};
}

std::optional<std::vector<unsigned char>> readSoundFile(const std::filesystem::path& file) {
    try {
        const OpenFile opened = openRegularFile(file, SdlAudio::LARGEST_FILE_SIZE);
        // Looked at once more, in case it has grown since it was opened.
        struct stat seen {};
        if (::fstat(::fileno(opened.get()), &seen) != 0) throw std::system_error(errno, std::generic_category());
        if (static_cast<std::uintmax_t>(seen.st_size) > SdlAudio::LARGEST_FILE_SIZE) {
            throw std::system_error(std::make_error_code(std::errc::file_too_large));
        }
        std::vector<unsigned char> content(static_cast<std::size_t>(seen.st_size));
        content.resize(std::fread(content.data(), 1, content.size(), opened.get()));
        return content;
    } catch (const std::system_error& error) {
        debugLine(file.string(), "cannot be opened:", error.code().message());
        return std::nullopt;
    }
}

}  // namespace

class SdlAudio::Channel : public Playback {
public:
    Channel(SdlAudio& audio, int index) : mUser(audio.mUsers.at(index)), mIndex(index) { mUser = this; }

    ~Channel() override {
        if (mUser != this) return;
        Mix_HaltChannel(mIndex);
        mUser = nullptr;
    }

    void pause() override {
        if (mUser == this) Mix_Pause(mIndex);
    }
    void resume() override {
        if (mUser == this) Mix_Resume(mIndex);
    }
    bool hasEnded() const override { return mUser != this || Mix_Playing(mIndex) == 0; }

private:
    const Channel*& mUser;
    int mIndex;
};

class SdlAudio::Chunk : public Sound {
public:
    Chunk(SdlAudio& audio, SdlHandle<Mix_Chunk> samples) : mAudio(audio), mSamples(std::move(samples)) {}

    std::unique_ptr<Playback> play(double volume) override {
        // The channel is chosen first, so that not one sample plays at the volume of its previous sound.
        const int index = Mix_GroupAvailable(-1);
        if (index < 0) return nullptr;
        Mix_Volume(index, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
        if (Mix_PlayChannel(index, mSamples.get(), 0) < 0) return nullptr;
        return std::make_unique<Channel>(mAudio, index);
    }

private:
    SdlAudio& mAudio;
    SdlHandle<Mix_Chunk> mSamples;
};

SdlAudio::SdlAudio() : mSubsystem(SDL_INIT_AUDIO) {
    if (mSubsystem.isStarted()) {
        withoutStderr(
            [this] { mIsOpen = Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0; });
    }
    if (mIsOpen) {
        Mix_AllocateChannels(CHANNELS);
    } else {
        debugLine("no sound:", SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    if (mIsOpen) Mix_CloseAudio();
    Mix_Quit();
}

std::unique_ptr<Audio::Sound> SdlAudio::load(const std::filesystem::path& file) {
    if (!mIsOpen) return nullptr;
    const std::optional<std::vector<unsigned char>> content = readSoundFile(file);
    if (!content) return nullptr;
    const Measured measured = measure(*content);
    if (measured.verdict == Verdict::NoMp3) debugLine(file.string(), "is no MP3");
    if (measured.verdict == Verdict::TooLong) debugLine(file.string(), "plays longer than", LONGEST_SECONDS, "s");
    if (measured.verdict != Verdict::Usable) return nullptr;
    SDL_RWops* frames = SDL_RWFromConstMem(measured.frames.data(), static_cast<int>(measured.frames.size()));
    SdlHandle<Mix_Chunk> samples(Mix_LoadWAV_RW(frames, 1), Mix_FreeChunk);
    if (samples) return std::make_unique<Chunk>(*this, std::move(samples));
    debugLine("cannot read", file.string());
    return nullptr;
}

}  // namespace tilvane
