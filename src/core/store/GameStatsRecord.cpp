#include "core/store/GameStatsRecord.h"

#include "core/store/RecordCodec.h"

namespace dv {

using namespace codec;

namespace {

constexpr std::size_t N = GameStatsRecord::Slots;

// One walk over the layout serves both directions, so decode and encode can
// never disagree on an offset.
template <typename Rec, typename IntF, typename SingleF, typename NotesF>
void forEachField(Rec& r, IntF&& ints, SingleF&& singles, NotesF&& notes) {
    ints(2, r.PlayerId);
    ints(62, r.AtBats);
    ints(122, r.Hits);
    ints(182, r.StrikeOuts);
    ints(242, r.OtherOuts);
    ints(302, r.Sacrifices);
    ints(362, r.Walks);
    ints(422, r.BaseOther);
    ints(482, r.Singles);
    ints(542, r.Doubles);
    ints(602, r.Triples);
    ints(662, r.HomeRuns);
    ints(722, r.StolenBases);
    ints(782, r.BattingAvg);
    ints(842, r.Runs);
    ints(902, r.RunsBattedIn);
    singles(962, r.Slugging);
    singles(1082, r.OnBaseAvg);
    ints(1202, r.HitByPitch);
    ints(1322, r.HiddenDefColumn);
    ints(1382, r.PutOuts);
    ints(1442, r.Assists);
    ints(1502, r.Errors);
    ints(1562, r.Chances);
    singles(1622, r.FieldingAvg);
    singles(1742, r.InningsPitched);
    ints(1862, r.PitchHits);
    ints(1922, r.PitchWalks);
    ints(1982, r.PitchStrikeOuts);
    ints(2042, r.EarnedRuns);
    singles(2102, r.EarnedRunAvg);
    ints(2282, r.Wins);
    ints(2342, r.Losses);
    ints(2402, r.Saves);
    ints(2522, r.DefHitByPitch);
    notes(3242, r.GameNotes);
    ints(3842, r.TeamLineScore);
    ints(3902, r.OpponentLineScore);
}

} // namespace

GameStatsRecord GameStatsRecord::decode(QByteArrayView bytes) {
    GameStatsRecord r;
    r.raw = sized(bytes, Size);
    // A whole record is read where it lies; only a short last one from its
    // zero-filled copy.
    const QByteArrayView b = bytes.size() >= Size ? bytes : QByteArrayView(r.raw);
    r.GameNumber = i16(b, 0);
    forEachField(
        r, [&](int off, IntColumn& c) { c = i16Column<N>(b, off); },
        [&](int off, SingleColumn& c) { c = f32Column<N>(b, off); },
        [&](int off, FixedText<600>& t) { t = text<600>(b, off); });
    return r;
}

QByteArray GameStatsRecord::encode() const {
    QByteArray b = sized(raw, Size);
    putI16(b, 0, GameNumber);
    forEachField(
        *this, [&](int off, const IntColumn& c) { putI16Column<N>(b, off, c); },
        [&](int off, const SingleColumn& c) { putF32Column<N>(b, off, c); },
        [&](int off, const FixedText<600>& t) { putText(b, off, t); });
    return b;
}

} // namespace dv
