#pragma once

#include <cerrno>
#include <utility>

#include <unistd.h>

// An open file's number, owned: closed when its owner goes. For the few places that need a system call of their own on
// a file, such as a lock or a write that a FILE would buffer.
namespace tilvane {

class Descriptor {
public:
    Descriptor() = default;
    // Takes over `number`; a negative one is none.
    explicit Descriptor(int number) : mNumber(number) {}
    Descriptor(Descriptor&& other) noexcept : mNumber(std::exchange(other.mNumber, -1)) {}
    // Closes the number held before at once, as the destructor would: a lock of that file is let go now, not whenever
    // `other` goes.
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            mNumber = std::exchange(other.mNumber, -1);
        }
        return *this;
    }
    ~Descriptor() { close(); }

    int get() const { return mNumber; }
    bool isOpen() const { return mNumber >= 0; }

private:
    void close() {
        if (mNumber >= 0) ::close(mNumber);
    }

    int mNumber = -1;
};

// Makes a system call again for as long as a signal interrupts it, and returns its last result: negative, with errno
// set, when it failed.
template <typename Call>
auto retryOnSignal(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

}  // namespace tilvane
