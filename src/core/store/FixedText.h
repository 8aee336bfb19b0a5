#pragma once

#include "core/store/Cp1252.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstring>
#include <span>
#include <utility>

namespace dv {

// Removes blanks (spaces) at both ends and nothing else: NUL characters and
// tabs stay, because a never-written text field is all NULs and callers
// test for exactly that.
QString trimBlanks(const QString& text);

// A text field of a record: always exactly N characters, as on file. Assigning
// pads with blanks or cuts at the width; a default one has never been written
// and holds NULs.
//
// The field keeps its Windows-1252 bytes as they lie in the record and turns
// them into text the first time it is read: a team's load copies bytes, and
// only the fields a window shows are ever decoded. Tables are used from the
// one thread of the windows, so the text read on demand needs no lock.
template <int N>
class FixedText {
public:
    static constexpr int Width = N;

    FixedText() = default;
    FixedText(const QString& text) { assign(text); } // NOLINT: reads like the field it models
    FixedText(const char* text) { assign(QString::fromUtf8(text)); }

    // Takes the field as it lies in a record's bytes.
    void readFrom(const char* bytes) { std::memcpy(bytesToFill().data(), bytes, N); }
    // The field's bytes for a read to fill; the text is decoded from them
    // when next asked for.
    std::span<char, N> bytesToFill() {
        forget();
        return m_bytes;
    }

    FixedText(const FixedText&) = default;
    // A field moved from reads its own bytes again.
    FixedText(FixedText&& other) noexcept
        : m_text(std::move(other.m_text)), m_read(other.m_read), m_bytes(other.m_bytes) {
        other.forget();
    }
    // A text this field has given out may still be held: it shows the
    // other's text at once, not an empty one until the next read.
    FixedText& operator=(const FixedText& other) {
        if (this != &other)
            take(other.m_text, other.m_read, other.m_bytes);
        return *this;
    }
    FixedText& operator=(FixedText&& other) {
        if (this != &other) {
            take(std::move(other.m_text), other.m_read, other.m_bytes);
            other.forget();
        }
        return *this;
    }

    FixedText& operator=(const QString& text) {
        assign(text);
        return *this;
    }
    FixedText& operator=(const char* text) {
        assign(QString::fromUtf8(text));
        return *this;
    }

    // The bytes a record file gets: a character the code page cannot hold
    // is written as "?".
    const std::array<char, N>& bytes() const { return m_bytes; }

    const QString& str() const {
        if (!m_read) {
            m_text = decode(m_bytes);
            m_read = true;
        }
        return m_text;
    }
    operator const QString&() const { return str(); } // NOLINT
    QString trimmed() const { return trimBlanks(str()); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.str() == b.str(); }

private:
    // Blank and never-written fields are the most common of all; they share
    // one text per width instead of each allocating its own.
    static QString decode(const std::array<char, N>& bytes) {
        // One pass without an early exit, which the compiler vectorises.
        unsigned char any = 0;
        unsigned char notBlank = 0;
        for (const char c : bytes) {
            any |= static_cast<unsigned char>(c);
            notBlank |= static_cast<unsigned char>(c ^ ' ');
        }
        if (notBlank == 0) {
            static const QString blanks(N, QLatin1Char(' '));
            return blanks;
        }
        if (any == 0) {
            static const QString nuls(N, QChar(0));
            return nuls;
        }
        return decodeCp1252(QByteArrayView(bytes.data(), N));
    }

    void forget() {
        m_text = QString();
        m_read = false;
    }

    void take(QString text, bool read, const std::array<char, N>& bytes) {
        const bool givenOut = m_read;
        m_bytes = bytes;
        m_text = std::move(text);
        m_read = read;
        if (givenOut)
            str();
    }

    void assign(const QString& text) {
        if (text.size() == N) {
            m_text = text;
        } else {
            m_text = text.left(N);
            if (m_text.size() < N)
                m_text.append(QString(N - m_text.size(), QLatin1Char(' ')));
        }
        m_read = true;
        const qsizetype n = encodeCp1252(m_text, m_bytes.data(), N);
        std::memset(m_bytes.data() + n, ' ', std::size_t(N - n));
    }

    mutable QString m_text;
    mutable bool m_read = false;
    std::array<char, N> m_bytes{};
};

} // namespace dv
