// Runs the program that it is given, with its arguments, as on a file system that has no locks. With --flock, only
// flock's locks are missing, as where a folder cannot be locked; with --permissions, no lock is, and the program is
// bound by the permissions of files even as root.

#include <cstdio>
#include <cstring>
#include <exception>

#include <unistd.h>

#include "support/Locks.h"

int main(int argc, char** argv) {
    int first = 1;
    try {
        if (argc > first && std::strcmp(argv[first], "--flock") == 0) {
            tilvane::test::refuseFlocks();
            ++first;
        } else if (argc > first && std::strcmp(argv[first], "--permissions") == 0) {
            tilvane::test::obeyPermissions();
            ++first;
        } else {
            tilvane::test::refuseLocks();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "without-locks: %s\n", error.what());
        return 127;
    }
    if (argc <= first) {
        std::fputs("usage: without-locks [--flock | --permissions] PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    execv(argv[first], argv + first);
    std::perror(argv[first]);
    return 127;
}
