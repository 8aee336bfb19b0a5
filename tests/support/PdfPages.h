#pragma once

#include <QString>

namespace dv::test {

// The number of pages of a PDF file as Qt writes it; -1 when unreadable.
int pdfPageCount(const QString& path);

} // namespace dv::test
