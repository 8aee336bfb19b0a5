#pragma once

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstring>

namespace dv {

// The N bytes of one record as read, kept with the record so that bytes no
// field names (reserved ones) go back to the file as they came. A short last
// record of a file is padded with zeros.
template <int N>
class RecordBytes {
public:
    static constexpr int Size = N;

    // A record before anything is read into it: all zeros.
    RecordBytes() : m_bytes{} {}

    // The record that begins at `at` in a file's bytes.
    RecordBytes(const QByteArray& file, qsizetype at) { // NOLINT: every byte is set below
        if (at >= 0 && file.size() - at >= N) {
            std::memcpy(m_bytes.data(), file.constData() + at, N); // a whole record, the usual case
            return;
        }
        const qsizetype from = std::clamp<qsizetype>(at, 0, file.size());
        const qsizetype there = std::min<qsizetype>(file.size() - from, N);
        if (there > 0)
            std::memcpy(m_bytes.data(), file.constData() + from, std::size_t(there));
        std::memset(m_bytes.data() + there, 0, std::size_t(N - there));
    }

    QByteArrayView view() const { return {m_bytes.data(), N}; }
    const char* data() const { return m_bytes.data(); }
    char* data() { return m_bytes.data(); }
    char operator[](int i) const { return m_bytes[std::size_t(i)]; }
    char& operator[](int i) { return m_bytes[std::size_t(i)]; }
    QByteArray mid(int pos, int len) const { return view().sliced(pos, len).toByteArray(); }
    // A copy to write the record's fields into.
    QByteArray copy() const { return view().toByteArray(); }

private:
    std::array<char, N> m_bytes;
};

} // namespace dv
