/*
 * Reads and writes single values and runs of values at byte offsets of a record, converting from
 * and to little-endian whatever the machine's order. The caller must give an offset at which the
 * whole value, or all N values of a column, lies inside the bytes.
 */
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
    // The bits are read as an integer and copied into the float, so no pointer is cast between
    // types.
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
void readText(QByteArrayView b, int off, FixedText<N>& t) {
    t.readFrom(b.data() + off);
}
template <int N>
void putText(QByteArray& b, int off, const FixedText<N>& t) {
    // Exactly N bytes of the text's buffer go in, so the field fills its whole slot.
    std::memcpy(b.data() + off, t.bytes().data(), N);
}

template <std::size_t N>
std::array<qint16, N> i16Column(QByteArrayView b, int off) {
    std::array<qint16, N> a;
    qFromLittleEndian<qint16>(b.data() + off, qsizetype(N), a.data());
    return a;
}
template <std::size_t N>
void putI16Column(QByteArray& b, int off, const std::array<qint16, N>& a) {
    // Value j goes to off + 2j: for N = 3 at offset 10, that is bytes 10, 12 and 14.
    for (std::size_t j = 0; j < N; ++j)
        putI16(b, off + 2 * int(j), a[j]);
}
template <std::size_t N>
std::array<float, N> f32Column(QByteArrayView b, int off) {
    // The array is filled as 32-bit integers, which holds only while a float has that same size.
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

} // namespace dv::codec
