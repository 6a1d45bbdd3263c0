#include <cerrno>

#include <fcntl.h>
#include <gtest/gtest.h>

#include "base/Descriptor.h"

namespace tilvane {
namespace {

bool isOpen(int number) {
    return ::fcntl(number, F_GETFD) >= 0 || errno != EBADF;
}

// A lock belongs to the opening, so the number given up must close when it is given up, not when the moved-from
// owner goes.
TEST(Descriptor, ClosesWhatItHeldWhenAnotherIsMovedIn) {
    Descriptor held(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    Descriptor other(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    const int given = held.get();
    const int taken = other.get();
    ASSERT_TRUE(isOpen(given) && isOpen(taken));

    held = std::move(other);
    EXPECT_FALSE(isOpen(given));
    EXPECT_EQ(held.get(), taken);
    EXPECT_FALSE(other.isOpen());  // NOLINT(bugprone-use-after-move): a moved-from one holds nothing.

    Descriptor moved(std::move(held));
    EXPECT_EQ(moved.get(), taken);
    EXPECT_FALSE(held.isOpen());  // NOLINT(bugprone-use-after-move)
}

}  // namespace
}  // namespace tilvane
