#include "ErrorLines.h"

#include <iostream>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace tilvane::driver {

ErrorLines::ErrorLines(HeldSignals& signals) : mWriter(STDERR_FILENO, signals), mOwn(std::cerr.rdbuf(this)) {}

ErrorLines::~ErrorLines() {
    finish();
    std::cerr.rdbuf(mOwn);
}

void ErrorLines::finish() {
    mWriter.add(std::exchange(mLine, {}));
    mWriter.finish();
}

int ErrorLines::overflow(int character) {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    const char told = traits_type::to_char_type(character);
    xsputn(&told, 1);
    return character;
}

// Once a stop has come, a line that the reader does not take at once waits for finish(), and the stores are written
// first. A line that a reader gone or a full disk lost is dropped, as the stream's own would be.
std::streamsize ErrorLines::xsputn(const char* text, std::streamsize size) {
    mLine.append(text, static_cast<std::size_t>(size));
    if (const auto end = mLine.rfind('\n'); end != std::string::npos) {
        mWriter.add(std::string_view(mLine).substr(0, end + 1));
        mLine.erase(0, end + 1);
        if (!mIsHeld) mWriter.write();
    }
    return size;
}

}  // namespace tilvane::driver
