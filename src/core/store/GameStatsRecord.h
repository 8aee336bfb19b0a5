#pragma once

#include "core/store/FixedText.h"

#include <QByteArray>

#include <array>

namespace dv {

// stats.dax, one game's statistics (3962 bytes). Each column holds 30 slots;
// slot j belongs to the player whose id stands in slot j of PlayerId.
// Integer columns are 60 bytes (slot j at +2(j-1)), single columns 120 (+4(j-1)).
//      0 GameNumber i16        2 PlayerId            62 AtBats           122 Hits
//    182 StrikeOuts          242 OtherOuts          302 Sacrifices        362 Walks
//    422 BaseOther           482 Singles            542 Doubles           602 Triples
//    662 HomeRuns            722 StolenBases        782 BattingAvg        842 Runs
//    902 RunsBattedIn        962 Slugging (f32)    1082 OnBaseAvg (f32)  1202 HitByPitch
//   1262 reserved           1322 HiddenDefColumn   1382 PutOuts          1442 Assists
//   1502 Errors             1562 Chances           1622 FieldingAvg (f32)
//   1742 InningsPitched (f32)                      1862 PitchHits        1922 PitchWalks
//   1982 PitchStrikeOuts    2042 EarnedRuns        2102 EarnedRunAvg (f32)
//   2222 reserved           2282 Wins              2342 Losses           2402 Saves
//   2462 reserved           2522 DefHitByPitch     2582 reserved
//   2642 reserved text 600  3242 GameNotes 600
//   3842 TeamLineScore 30 x i16 (1-9 innings, 10 X, 11 R, 12 H, 13 E)
//   3902 OpponentLineScore 30 x i16
struct GameStatsRecord {
    static constexpr int Size = 3962;
    static constexpr int Slots = 30;

    using IntColumn = std::array<qint16, Slots>;
    using SingleColumn = std::array<float, Slots>;

    qint16 GameNumber = 0;
    IntColumn PlayerId{};
    IntColumn AtBats{};
    IntColumn Hits{};
    IntColumn StrikeOuts{};
    IntColumn OtherOuts{};
    IntColumn Sacrifices{};
    IntColumn Walks{};
    IntColumn BaseOther{};
    IntColumn Singles{};
    IntColumn Doubles{};
    IntColumn Triples{};
    IntColumn HomeRuns{};
    IntColumn StolenBases{};
    IntColumn BattingAvg{};
    IntColumn Runs{};
    IntColumn RunsBattedIn{};
    SingleColumn Slugging{};
    SingleColumn OnBaseAvg{};
    IntColumn HitByPitch{};
    IntColumn HiddenDefColumn{};
    IntColumn PutOuts{};
    IntColumn Assists{};
    IntColumn Errors{};
    IntColumn Chances{};
    SingleColumn FieldingAvg{};
    SingleColumn InningsPitched{};
    IntColumn PitchHits{};
    IntColumn PitchWalks{};
    IntColumn PitchStrikeOuts{};
    IntColumn EarnedRuns{};
    SingleColumn EarnedRunAvg{};
    IntColumn Wins{};
    IntColumn Losses{};
    IntColumn Saves{};
    IntColumn DefHitByPitch{};
    FixedText<600> GameNotes;
    IntColumn TeamLineScore{};
    IntColumn OpponentLineScore{};

    QByteArray raw = zeroRecord<Size>();

    static GameStatsRecord decode(QByteArrayView bytes);
    QByteArray encode() const;
};

} // namespace dv
