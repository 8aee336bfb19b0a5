#pragma once

#include "core/base/Status.h"

#include <QString>
#include <QStringList>

namespace dv {

struct MailMessage {
    QStringList recipients; // addresses
    QString subject;
    QString attachment;     // path of a file, or empty
};

// Hands a composed message to the desktop's mail program for the user to
// finish and send.
class Mail {
public:
    virtual ~Mail() = default;
    virtual Status compose(const MailMessage& message) = 0;
};

} // namespace dv
