#pragma once

#include <vector>

#include <linux/filter.h>

// System calls that fail as they fail when the process or the system runs short, such as of descriptors or memory, or a
// disk fails to answer. Each holds from now on, in this process and in what it starts, so a test sets it in a child.
namespace tilvane::test {

// Opening a file to read it by its name in a folder held open, as the stores open their files, fails with `error`.
// A file that is missing is still found missing, since the name is looked at first, and nothing else is opened so.
void refuseOpeningToRead(int error);

// Opening a folder by its path, as a data folder is opened, fails with `error`.
void refuseOpeningFolders(int error);

// Reading from any descriptor but the standard streams fails with `error`.
void refuseReading(int error);

// A filter of system calls, which holds as the refusals above do. On this machine's own architecture each call runs
// through `program`, which loads what it needs of the call's seccomp_data and returns a SECCOMP_RET_ action; on any
// other architecture every call goes through.
void filterSystemCalls(const std::vector<sock_filter>& program);

}  // namespace tilvane::test
