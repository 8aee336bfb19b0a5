/*
 * Turns display text into a double without the C library's locale-dependent parsing. Blanks, tabs
 * and line feeds are stripped, and an &H or &O prefix goes to a hand-written base-16 or base-8
 * reader. Otherwise the leading numeric part is rebuilt in the plain form that std::from_chars
 * accepts.
 */
#include "core/stats/CellValue.h"

#include <charconv>
#include <cmath>
#include <string>

namespace dv {

namespace {

// Reads digits from position from until the first character that is not a digit of base. For
// example, "&H1FZ" reads 1 then F and stops at Z, giving 1*16+15 = 31. The value builds up in a
// double, so very long input loses precision instead of wrapping.
double wholeNumberInBase(const std::string& s, std::size_t from, int base) {
    double value = 0.0;
    for (std::size_t i = from; i < s.size(); ++i) {
        const char c = s[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= base)
            break;
        value = value * base + digit;
    }
    return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Tells underflow from overflow when from_chars reports out of range: a minus right after the e
// means the value was too small.
bool exponentIsNegative(const std::string& number) {
    const auto e = number.find('e');
    return e != std::string::npos && e + 1 < number.size() && number[e + 1] == '-';
}

} // namespace

double CellValue(const QString& text) {
    std::string s;
    s.reserve(std::size_t(text.size()));
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n')
            continue;
        // Anything outside ASCII ends a number anyway.
        s.push_back(u < 128 ? char(u) : '\x7f');
    }

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return wholeNumberInBase(s, 2, 16);
        if (s[1] == 'O' || s[1] == 'o')
            return wholeNumberInBase(s, 2, 8);
        // Any other character after & gives 0. "&H" with no digits also gives 0, through
        // wholeNumberInBase.
        return 0.0;
    }

    // The longest leading part that reads as a number, rewritten for strtod.
    std::string number;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            digits = true;
            number.push_back(s[i]);
        } else if (s[i] == '.' && !point) {
            point = true;
            number.push_back('.');
        } else {
            break;
        }
    }
    // A lone sign or point, such as "-" or ".", has no digits and yields 0.
    if (!digits)
        return 0.0;
    // D counts as an exponent marker like E, so "2D3" becomes "2e3" = 2000. An exponent with no
    // digits, as in "5E", is dropped and 5 remains.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t k = i + 1;
        std::string exponent = "e";
        if (k < s.size() && (s[k] == '+' || s[k] == '-'))
            exponent.push_back(s[k++]);
        bool expDigits = false;
        for (; k < s.size() && isDigit(s[k]); ++k) {
            expDigits = true;
            exponent.push_back(s[k]);
        }
        if (expDigits)
            number += exponent;
    }
    // from_chars, unlike strtod, ignores the C locale that the application sets.
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // Overflow gives HUGE_VAL and underflow gives 0; the sign is applied afterwards.
    if (result.ec == std::errc::result_out_of_range)
        value = exponentIsNegative(number) ? 0.0 : HUGE_VAL;
    return negative ? -value : value;
}

} // namespace dv
