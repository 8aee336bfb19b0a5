#include "core/store/Cp1252.h"

#include <array>

namespace dv {

namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which
// read as the C1 control of the same value (as Windows does).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr std::array<char16_t, 256> kDecode = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[std::size_t(b)] = char16_t(b);
    for (int k = 0; k < 32; ++k) {
        if (kHigh[std::size_t(k)] != 0)
            t[std::size_t(0x80 + k)] = kHigh[std::size_t(k)];
    }
    return t;
}();

} // namespace

QString decodeCp1252(QByteArrayView bytes) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    // Most fields are plain ASCII, which Qt converts in bulk; the or of all
    // bytes tells in one pass the compiler can vectorise.
    unsigned char any = 0;
    for (qsizetype i = 0; i < n; ++i)
        any |= in[i];
    if (any < 0x80)
        return QString::fromLatin1(bytes);
    QString out(n, Qt::Uninitialized);
    decodeCp1252(bytes, reinterpret_cast<char16_t*>(out.data()));
    return out;
}

void decodeCp1252(QByteArrayView bytes, char16_t* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = kDecode[in[i]];
}

qsizetype encodeCp1252(QStringView text, char* out, qsizetype room) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size() && n < room; ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // one character outside the code page, one "?"
            out[n++] = '?';
            continue;
        }
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out[n++] = static_cast<char>(u);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k) {
            if (kHigh[k] == u || (kHigh[k] == 0 && u == 0x80 + k)) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        out[n++] = mapped;
    }
    return n;
}

QByteArray encodeCp1252(QStringView text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    out.truncate(encodeCp1252(text, out.data(), out.size()));
    return out;
}

} // namespace dv
