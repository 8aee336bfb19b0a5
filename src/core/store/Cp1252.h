#pragma once

#include <QByteArray>
#include <QString>

namespace dv {

// Record files hold one byte per character in Windows-1252. Qt's codecs in
// Qt 6 no longer carry that code page, so we keep the table ourselves.
QString decodeCp1252(QByteArrayView bytes);
// The same into bytes.size() characters at `out`.
void decodeCp1252(QByteArrayView bytes, char16_t* out);

// A character that Windows-1252 cannot hold is written as "?".
QByteArray encodeCp1252(QStringView text);
// The same into at most `room` bytes at `out`; returns how many it wrote.
qsizetype encodeCp1252(QStringView text, char* out, qsizetype room);

} // namespace dv
