/*
 * Counts a PDF's pages by matching "/Type /Page" in its raw bytes, not "/Pages". Gives -1 when the
 * file cannot be opened.
 */
#include "support/PdfPages.h"

#include <QFile>
#include <QRegularExpression>

namespace dv::test {

int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int count = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

} // namespace dv::test
