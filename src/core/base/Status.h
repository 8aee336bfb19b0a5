#pragma once

#include <QString>

namespace dv {

// The one error style of core: success, or failure with a text for the user.
class [[nodiscard]] Status {
public:
    static Status success() { return Status(); }
    static Status failure(QString error) { return Status(std::move(error)); }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString& error() const { return m_error; }

private:
    Status() = default;
    explicit Status(QString error) : m_ok(false), m_error(std::move(error)) {}

    bool m_ok = true;
    QString m_error;
};

} // namespace dv
