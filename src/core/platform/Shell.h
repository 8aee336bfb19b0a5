#pragma once

#include <QString>

namespace dv {

// Opens a page, a file, a web address or a mailto address with the
// desktop's own program. False when nothing could open it.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool open(const QString& target) = 0;
};

} // namespace dv
