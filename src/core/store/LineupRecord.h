#pragma once

#include "core/store/FixedText.h"
#include "core/store/RecordBytes.h"

#include <QByteArray>

#include <array>

namespace dv {

// A game's lineup file, one inning of the lineup (3447 bytes). Row arrays
// have 31 elements; element r is roster row r when the record was saved.
//      0 PositionPlayer 11 x 25    275 BenchName 31 x 25     1050 BattingName 31 x 25
//   1825 PositionCode 31 x 25     2600 GameNumber i16        2602 Inning i16
//   2604 reserved 6               2610 reserved 31 x 25      3385 PlayerId 31 x i16
// A text never written holds zero bytes; an empty text written holds blanks.
struct LineupRecord {
    static constexpr int Size = 3447;
    static constexpr int Rows = 31;
    static constexpr int Positions = 11;

    using Text = FixedText<25>;
    using RowTexts = std::array<Text, Rows>;

    std::array<Text, Positions> PositionPlayer{};
    RowTexts BenchName{};
    RowTexts BattingName{};
    RowTexts PositionCode{};
    qint16 GameNumber = 0;
    qint16 Inning = 0;
    std::array<qint16, Rows> PlayerId{};

    RecordBytes<Size> raw;

    LineupRecord() = default;
    // The record that begins at `at` in a file's bytes.
    explicit LineupRecord(const QByteArray& file, qsizetype at = 0);
    static LineupRecord decode(const QByteArray& bytes) { return LineupRecord(bytes); }
    // The text as the window shows it: trimmed, and a never-written field
    // (zero bytes) as the empty text.
    static QString shown(const Text& text);
    QByteArray encode() const;
};

} // namespace dv
