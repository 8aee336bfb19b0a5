#pragma once

#include "core/platform/Asker.h"

#include <QString>

#include <functional>

namespace dv {

class Prompts;

// Opens a page, a file, a web address or a mailto address with the
// desktop's own program.
class Shell {
public:
    // Told when a hand-over failed, with the cause in plain words ("no
    // program on this desktop is set up to open it").
    using Failure = std::function<void(const QString& cause)>;

    virtual ~Shell() = default;
    // Hands the target over and returns at once. A failure is told through
    // failed: at once when nothing could be started, later when the
    // desktop's opener ends with an error. An opener that is still busy after
    // a while has shown the target, and nothing more is told of it.
    virtual void open(const QString& target, Failure failed) = 0;
};

// The usual hand-over of a page or file the program names: a failure is told
// as "<what> could not be shown: <cause>." and where the file is, over the
// asker while it is still there (the failure may come later).
void showOnDesktop(Shell& shell, Prompts& prompts, const Asker& asker, const QString& what,
                   const QString& path);

} // namespace dv
