/*
 * Lets the user pick a printer and gives back a page surface to draw the printout on, and shows a
 * busy cursor while printing. choosePrinter owns the QPrinter through every step and passes it on
 * to surfaceOn, which checks it and wraps it.
 */
#include "gui/platform/QtPrinter.h"

#include "gui/platform/DialogParent.h"
#include "render/PainterPageSurface.h"

#include <QApplication>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>

namespace dv {

PrinterChoice QtPrinter::choosePrinter(const Asker& asker) {
    // The dialog gets only a raw pointer; the unique_ptr keeps ownership.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The paper the printouts were laid out for, until the user picks another.
    printer->setPageSize(QPageSize(QPageSize::Letter));
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), dialogParent(asker));
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const bool accepted = runModal(*dialog) == QDialog::Accepted;
    // The dialog is deleted before the printer is moved on, since the dialog points at it.
    delete dialog.data();
    if (!accepted) {
        PrinterChoice cancelled;
        cancelled.outcome = PrinterChoice::Outcome::Cancelled;
        return cancelled;
    }
    return surfaceOn(std::move(printer));
}

PrinterChoice QtPrinter::surfaceOn(std::unique_ptr<QPrinter> printer) {
    PrinterChoice choice;
    if (!printer || !printer->isValid()) {
        choice.outcome = PrinterChoice::Outcome::Failed;
        choice.error = QStringLiteral("The printer is not available.");
        return choice;
    }
    // The document is drawn once, so copies asked for in the dialog are reset to one.
    printer->setCopyCount(1);
    choice.outcome = PrinterChoice::Outcome::Ready;
    choice.page = std::make_unique<PainterPageSurface>(std::move(printer));
    return choice;
}

void QtPrinter::setBusy(bool busy) {
    // Only a real change calls setOverrideCursor or restoreOverrideCursor, which keeps each set
    // paired with exactly one restore.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace dv
