#pragma once

#include <sys/stat.h>

namespace dv::test {

// The process's umask while it lives; the one before comes back after.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_old;
};

} // namespace dv::test
