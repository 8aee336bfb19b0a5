#pragma once

#include "core/store/Cp1252.h"
#include "core/store/FixedText.h"

#include <QByteArray>
#include <QtEndian>

#include <array>
#include <cstring>

// Field access at fixed offsets of a record's bytes: 16-bit little-endian
// integers, IEEE singles and doubles, blank-padded Windows-1252 texts.
namespace dv::codec {

inline qint16 i16(QByteArrayView b, int off) {
    return qFromLittleEndian<qint16>(b.data() + off);
}
inline void putI16(QByteArray& b, int off, qint16 v) { qToLittleEndian<qint16>(v, b.data() + off); }

inline float f32(QByteArrayView b, int off) {
    const quint32 bits = qFromLittleEndian<quint32>(b.data() + off);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
inline void putF32(QByteArray& b, int off, float v) {
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian<quint32>(bits, b.data() + off);
}

inline double f64(QByteArrayView b, int off) {
    const quint64 bits = qFromLittleEndian<quint64>(b.data() + off);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
inline void putF64(QByteArray& b, int off, double v) {
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian<quint64>(bits, b.data() + off);
}

template <int N>
FixedText<N> text(QByteArrayView b, int off) {
    const QByteArrayView field(b.data() + off, N);
    FixedText<N> t;
    // Blank and never-written fields are the most common of all; they share
    // one text per width instead of each allocating its own.
    // One pass without an early exit, which the compiler vectorises.
    unsigned char any = 0;
    unsigned char notBlank = 0;
    for (const char c : field) {
        any |= static_cast<unsigned char>(c);
        notBlank |= static_cast<unsigned char>(c ^ ' ');
    }
    if (notBlank == 0) {
        static const QString blanks(N, QLatin1Char(' '));
        t = blanks;
    } else if (any != 0) {
        t = decodeCp1252(field);
    }
    return t;
}
template <int N>
void putText(QByteArray& b, int off, const FixedText<N>& t) {
    QByteArray bytes = encodeCp1252(t.str()).left(N);
    if (bytes.size() < N)
        bytes.append(QByteArray(N - bytes.size(), ' '));
    std::memcpy(b.data() + off, bytes.constData(), N);
}

template <std::size_t N>
std::array<qint16, N> i16Column(QByteArrayView b, int off) {
    std::array<qint16, N> a;
    qFromLittleEndian<qint16>(b.data() + off, qsizetype(N), a.data());
    return a;
}
template <std::size_t N>
void putI16Column(QByteArray& b, int off, const std::array<qint16, N>& a) {
    for (std::size_t j = 0; j < N; ++j)
        putI16(b, off + 2 * int(j), a[j]);
}
template <std::size_t N>
std::array<float, N> f32Column(QByteArrayView b, int off) {
    static_assert(sizeof(float) == sizeof(quint32));
    std::array<float, N> a;
    qFromLittleEndian<quint32>(b.data() + off, qsizetype(N), a.data());
    return a;
}
template <std::size_t N>
void putF32Column(QByteArray& b, int off, const std::array<float, N>& a) {
    for (std::size_t j = 0; j < N; ++j)
        putF32(b, off + 4 * int(j), a[j]);
}

// A record's bytes, padded with zeros or cut to its length, so a short last
// record of a file decodes as zero-filled.
inline QByteArray sized(QByteArrayView bytes, int size) {
    QByteArray b(bytes.constData(), std::min<qsizetype>(bytes.size(), size));
    if (b.size() < size)
        b.append(QByteArray(size - b.size(), '\0'));
    return b;
}

} // namespace dv::codec
