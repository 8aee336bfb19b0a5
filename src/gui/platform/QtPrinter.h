#pragma once

#include "core/platform/Printer.h"

#include <QPrinter>

#include <memory>

namespace dv {

// The printer dialog on a high-resolution printer; "print to file" in the
// dialog writes a PDF file.
class QtPrinter : public Printer {
public:
    // The dialog stands over the window that asked (see dialogParent).
    PrinterChoice choosePrinter(const Asker& asker) override;
    void setBusy(bool busy) override;

    // A page surface on a printer that is set up already (the dialog's, or a
    // PDF file's). The document is drawn once, whatever copies were asked.
    static PrinterChoice surfaceOn(std::unique_ptr<QPrinter> printer);

private:
    bool m_busy = false;
};

} // namespace dv
