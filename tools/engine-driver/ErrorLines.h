#pragma once

#include <ios>
#include <streambuf>
#include <string>

#include "HeldSignals.h"
#include "StreamWriter.h"

namespace tilvane::driver {

// What std::cerr tells while this lives, written to the standard error a whole line at a time, so that a reader of it
// that stops reading keeps neither a stop waiting for ever nor the stores unwritten.
class ErrorLines : private std::streambuf {
public:
    explicit ErrorLines(HeldSignals& signals);
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
    // Writes what is left, as finish() does, and gives std::cerr back its own.
    ~ErrorLines() override;

    // From now on the lines wait for finish(), so that none holds up the writing of the stores.
    void hold() { mIsHeld = true; }
    // Writes what is left. After a stop, what the reader does not take within a second of it or of the last it took
    // is dropped.
    void finish();

private:
    int overflow(int character) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;

    StreamWriter mWriter;
    std::streambuf* mOwn;
    // What was told since the last line's end.
    std::string mLine;
    bool mIsHeld = false;
};

}  // namespace tilvane::driver
