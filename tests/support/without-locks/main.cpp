// Runs the program that it is given, with its arguments, as on a file system that has no locks.

#include <cstdio>

#include <unistd.h>

#include "support/Locks.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: without-locks PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    tilvane::test::refuseLocks();
    execv(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
