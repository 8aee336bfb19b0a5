#pragma once

#include <QString>

namespace dv {

// Removes blanks (spaces) at both ends and nothing else: NUL characters and
// tabs stay, because a never-written text field is all NULs and callers
// test for exactly that.
QString trimBlanks(const QString& text);

// A text field of a record: always exactly N characters, as on file. Assigning
// pads with blanks or cuts at the width; a default one has never been written
// and holds NULs.
template <int N>
class FixedText {
public:
    static constexpr int Width = N;

    FixedText() : m_text(N, QChar(0)) {}
    FixedText(const QString& text) { assign(text); } // NOLINT: reads like the field it models
    FixedText(const char* text) { assign(QString::fromUtf8(text)); }

    FixedText& operator=(const QString& text) {
        assign(text);
        return *this;
    }
    FixedText& operator=(const char* text) {
        assign(QString::fromUtf8(text));
        return *this;
    }

    const QString& str() const { return m_text; }
    operator const QString&() const { return m_text; } // NOLINT
    QString trimmed() const { return trimBlanks(m_text); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.m_text == b.m_text; }

private:
    void assign(const QString& text) {
        m_text = text.left(N);
        if (m_text.size() < N)
            m_text.append(QString(N - m_text.size(), QLatin1Char(' ')));
    }

    QString m_text;
};

} // namespace dv
