#pragma once

#include "gui/platform/QtPrinter.h"

#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <memory>

namespace dv::test {

// "Print to file" without the dialog: a high-resolution printer writing PDF
// on letter paper. For gui tests only (it needs the Qt printer).
class PdfFilePrinter : public Printer {
public:
    explicit PdfFilePrinter(QString path) : m_path(std::move(path)) {}
    PrinterChoice choosePrinter(const Asker&) override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_path);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        return QtPrinter::surfaceOn(std::move(printer));
    }
    void setBusy(bool) override {}

private:
    QString m_path;
};

} // namespace dv::test
