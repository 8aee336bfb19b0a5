#pragma once

#include "core/store/FixedText.h"
#include "core/store/RecordBytes.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <span>

namespace dv {

// The numbers of one game's statistics record, laid out in memory exactly as
// in the file from byte 2 on (so the singles fall on 4-byte boundaries):
// reading and writing a record copies two blocks instead of converting forty
// columns. Each column holds 30 slots; slot j belongs to the player whose id
// stands in slot j of PlayerId.
struct GameStatsColumns {
    static constexpr int Slots = 30;
    using IntColumn = std::array<qint16, Slots>;
    using SingleColumn = std::array<float, Slots>;
    using Reserved = std::array<char, 2 * Slots>;

    IntColumn PlayerId;
    IntColumn AtBats;
    IntColumn Hits;
    IntColumn StrikeOuts;
    IntColumn OtherOuts;
    IntColumn Sacrifices;
    IntColumn Walks;
    IntColumn BaseOther;
    IntColumn Singles;
    IntColumn Doubles;
    IntColumn Triples;
    IntColumn HomeRuns;
    IntColumn StolenBases;
    IntColumn BattingAvg;
    IntColumn Runs;
    IntColumn RunsBattedIn;
    SingleColumn Slugging;
    SingleColumn OnBaseAvg;
    IntColumn HitByPitch;
    Reserved Reserved1262;
    IntColumn HiddenDefColumn;
    IntColumn PutOuts;
    IntColumn Assists;
    IntColumn Errors;
    IntColumn Chances;
    SingleColumn FieldingAvg;
    SingleColumn InningsPitched;
    IntColumn PitchHits;
    IntColumn PitchWalks;
    IntColumn PitchStrikeOuts;
    IntColumn EarnedRuns;
    SingleColumn EarnedRunAvg;
    Reserved Reserved2222;
    IntColumn Wins;
    IntColumn Losses;
    IntColumn Saves;
    Reserved Reserved2462;
    IntColumn DefHitByPitch;
    Reserved Reserved2582;
    std::array<char, 600> ReservedText2642;
    // Bytes 3242..3841 are the game's notes, kept as text by the record.
    IntColumn TeamLineScore;     // at 3842: 1-9 innings, 10 X, 11 R, 12 H, 13 E
    IntColumn OpponentLineScore; // at 3902
};

// stats.dax, one game's statistics (3962 bytes):
//      0 GameNumber i16        2..3241 the columns above     3242 GameNotes 600
//   3842 TeamLineScore 30 x i16                              3902 OpponentLineScore 30 x i16
struct GameStatsRecord : GameStatsColumns {
    static constexpr int Size = 3962;

    GameStatsRecord() : GameStatsColumns{} {}
    // The record that begins at `at` in a file's bytes.
    explicit GameStatsRecord(const QByteArray& file, qsizetype at = 0);

    qint16 GameNumber = 0;
    FixedText<600> GameNotes;

    static GameStatsRecord decode(const QByteArray& bytes) { return GameStatsRecord(bytes); }
    // The game number of record k (0-based) of a file's bytes, without
    // reading the rest; past the end of the file it is zero.
    static qint16 gameNumberAt(const QByteArray& file, qint64 k);
    QByteArray encode() const;

private:
    // The record's memory in the file's order: the game number, the columns
    // up to the notes, the notes, the line scores. Taking them for writing
    // forgets the notes' text, to be decoded again from what is written.
    std::array<std::span<char>, 4> fileRuns();
    std::array<std::span<const char>, 4> fileRuns() const;
    void readFrom(const char* bytes);
};

} // namespace dv
