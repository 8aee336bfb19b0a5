#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace dv {

// The N bytes of one record as read. A record read from a file shares the
// file's bytes until something is written into it, so loading a table
// copies no more than the fields it decodes; a short last record of a file
// is padded with zeros in a copy of its own.
template <int N>
class RecordBytes {
public:
    static constexpr int Size = N;

    // A record before anything is read into it: all zeros.
    RecordBytes() : m_buffer(zeros()) {}

    // The record that begins at `at` in a file's bytes.
    RecordBytes(const QByteArray& file, qsizetype at)
        : m_buffer(at >= 0 && file.size() - at >= N
                       ? file
                       : padded(QByteArrayView(file).sliced(std::clamp<qsizetype>(at, 0, file.size())))),
          m_at(at >= 0 && file.size() - at >= N ? at : 0) {}

    QByteArrayView view() const { return {m_buffer.constData() + m_at, N}; }
    const char* data() const { return m_buffer.constData() + m_at; }
    char operator[](int i) const { return data()[i]; }
    QByteArray mid(int pos, int len) const { return view().sliced(pos, len).toByteArray(); }
    // A copy to write the record's fields into.
    QByteArray copy() const { return view().toByteArray(); }

    // Writing gives the record bytes of its own first.
    char* data() {
        if (m_at != 0 || m_buffer.size() != N) {
            m_buffer = copy();
            m_at = 0;
        }
        return m_buffer.data();
    }
    char& operator[](int i) { return data()[i]; }

private:
    static const QByteArray& zeros() {
        static const QByteArray bytes(N, '\0');
        return bytes;
    }
    static QByteArray padded(QByteArrayView bytes) {
        QByteArray b(N, '\0');
        if (!bytes.isEmpty())
            std::memcpy(b.data(), bytes.data(), std::size_t(std::min<qsizetype>(bytes.size(), N)));
        return b;
    }

    QByteArray m_buffer;
    qsizetype m_at = 0;
};

} // namespace dv
