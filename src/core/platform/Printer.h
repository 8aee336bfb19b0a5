#pragma once

#include "core/platform/Asker.h"
#include "core/platform/PageSurface.h"

#include <QString>

#include <memory>

namespace dv {

// The outcome of the printer dialog: a page surface on the printer the user
// confirmed, a cancel, or a failure with its reason.
struct PrinterChoice {
    enum class Outcome { Ready, Cancelled, Failed };

    Outcome outcome = Outcome::Cancelled;
    std::unique_ptr<PageSurface> page; // set when Ready
    QString error;                     // set when Failed
};

// The printer dialog and the hourglass of a printout.
class Printer {
public:
    virtual ~Printer() = default;

    // Shows the printer dialog over the window that asks.
    virtual PrinterChoice choosePrinter(const Asker& asker) = 0;
    // The pointer as the hourglass while a printout runs.
    virtual void setBusy(bool busy) = 0;
};

} // namespace dv
