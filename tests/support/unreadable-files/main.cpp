// Runs the program that it is given, with its arguments, as if each file that it opens to read in a folder that it
// holds open could not be opened, for the reason of the number given, such as 24 for too many open files.

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "support/Refusals.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: unreadable-files ERRNO PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    tilvane::test::refuseOpeningToRead(std::atoi(argv[1]));
    execv(argv[2], argv + 2);
    std::perror(argv[2]);
    return 127;
}
