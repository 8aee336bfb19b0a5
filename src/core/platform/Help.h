#pragma once

namespace dv {

// Shows a numbered help topic.
class Help {
public:
    virtual ~Help() = default;
    virtual void showTopic(int topic) = 0;
};

} // namespace dv
