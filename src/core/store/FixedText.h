#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

namespace dv {

// Removes blanks (spaces) at both ends and nothing else: NUL characters and
// tabs stay, because a never-written text field is all NULs and callers
// test for exactly that.
QString trimBlanks(const QString& text);

// A record's bytes before anything is read into it: all zeros, one shared
// buffer per record size until something is written into it.
template <int N>
const QByteArray& zeroRecord() {
    static const QByteArray zeros(N, '\0');
    return zeros;
}

// A text field of a record: always exactly N characters, as on file. Assigning
// pads with blanks or cuts at the width; a default one has never been written
// and holds NULs.
template <int N>
class FixedText {
public:
    static constexpr int Width = N;

    FixedText() = default;
    FixedText(const QString& text) { assign(text); } // NOLINT: reads like the field it models
    FixedText(const char* text) { assign(QString::fromUtf8(text)); }

    FixedText& operator=(const QString& text) {
        assign(text);
        return *this;
    }
    // A decoded field arrives at its width and is taken as it is.
    FixedText& operator=(QString&& text) {
        if (text.size() == N)
            m_text = std::move(text);
        else
            assign(text);
        return *this;
    }
    FixedText& operator=(const char* text) {
        assign(QString::fromUtf8(text));
        return *this;
    }

    const QString& str() const { return m_text.isNull() ? unwritten() : m_text; }
    operator const QString&() const { return str(); } // NOLINT
    QString trimmed() const { return trimBlanks(str()); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.str() == b.str(); }

private:
    // What every unwritten field of this width reads as. A null m_text stands
    // for it, so a record being decoded costs nothing for the fields it then
    // overwrites.
    static const QString& unwritten() {
        static const QString nuls(N, QChar(0));
        return nuls;
    }

    void assign(const QString& text) {
        if (text.size() == N) {
            m_text = text;
            return;
        }
        m_text = text.left(N);
        if (m_text.size() < N)
            m_text.append(QString(N - m_text.size(), QLatin1Char(' ')));
    }

    QString m_text;
};

} // namespace dv
