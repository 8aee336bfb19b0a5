#pragma once

#include "core/platform/Asker.h"

namespace dv {

// Shows a numbered help topic.
class Help {
public:
    virtual ~Help() = default;
    // A page that cannot be shown is said so over the window that asked.
    virtual void showTopic(const Asker& asker, int topic) = 0;
};

} // namespace dv
