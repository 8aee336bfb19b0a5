#pragma once

#include "core/app/InstanceLock.h"
#include "core/platform/AppPaths.h"

#include <QString>

#include <functional>

namespace dv {

// What a start comes to once it has tried to make and take its program
// folder: whether the program runs, the status it ends with when it does
// not, and what it says. main carries it out; the rule lives here, where
// tests reach it.
struct StartOutcome {
    bool runs = false;
    int exitStatus = 0; // when it does not run
    // A line for the terminal (stderr), without its newline; empty: nothing.
    QString terminal;
    // The text of a stop box; empty: no box.
    QString box;
};

// Makes the program folder when it is missing and takes its lock, which must
// be on that folder, waiting with waitMore while another copy holds it (see
// InstanceLock::acquire). The program runs when it has the folder. Where
// the file system keeps no locks it has the folder on this machine only, and
// says on the terminal only that a copy on another machine sharing the
// folder is not kept out: it is no fault of the user's and nothing to
// answer. While another copy runs it ends at once without a word. Any other
// failure is said on the terminal and in a box, and ends it with status 1.
StartOutcome takeProgramFolder(const AppPaths& paths, InstanceLock& lock,
                               const std::function<bool()>& waitMore = {});

} // namespace dv
