#include "core/store/GameStatsRecord.h"

#include "core/store/RecordCodec.h"

#include <type_traits>

namespace dv {

using namespace codec;

namespace {

// Where the columns' two blocks lie in the file.
constexpr int kColumnsAt = 2;
constexpr int kNotesAt = 3242;
constexpr int kLineScoresAt = 3842;
constexpr std::size_t kFirstBlock = offsetof(GameStatsColumns, TeamLineScore);
constexpr std::size_t kSecondBlock = sizeof(GameStatsColumns) - kFirstBlock;

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the columns are copied as they lie in the file");
static_assert(std::is_trivially_copyable_v<GameStatsColumns> && std::is_standard_layout_v<GameStatsColumns>);
static_assert(kColumnsAt + kFirstBlock == kNotesAt && kNotesAt + 600 == kLineScoresAt);
static_assert(kLineScoresAt + kSecondBlock == GameStatsRecord::Size);
// The file's offsets of a few columns, each after a single or a reserved run.
static_assert(kColumnsAt + offsetof(GameStatsColumns, Slugging) == 962);
static_assert(kColumnsAt + offsetof(GameStatsColumns, HitByPitch) == 1202);
static_assert(kColumnsAt + offsetof(GameStatsColumns, HiddenDefColumn) == 1322);
static_assert(kColumnsAt + offsetof(GameStatsColumns, FieldingAvg) == 1622);
static_assert(kColumnsAt + offsetof(GameStatsColumns, PitchHits) == 1862);
static_assert(kColumnsAt + offsetof(GameStatsColumns, EarnedRunAvg) == 2102);
static_assert(kColumnsAt + offsetof(GameStatsColumns, Wins) == 2282);
static_assert(kColumnsAt + offsetof(GameStatsColumns, DefHitByPitch) == 2522);
static_assert(kColumnsAt + offsetof(GameStatsColumns, ReservedText2642) == 2642);

} // namespace

// The columns are not set to zero first: the copy fills every byte of them.
GameStatsRecord::GameStatsRecord(const QByteArray& file, qsizetype at) { // NOLINT
    if (at >= 0 && file.size() - at >= Size)
        readFrom(file.constData() + at);
    else // a short last record of a file, zero-filled
        readFrom(RecordBytes<Size>(file, at).data());
}

void GameStatsRecord::readFrom(const char* b) {
    auto* columns = reinterpret_cast<char*>(static_cast<GameStatsColumns*>(this));
    GameNumber = i16(QByteArrayView(b, Size), 0);
    std::memcpy(columns, b + kColumnsAt, kFirstBlock);
    GameNotes.readFrom(b + kNotesAt);
    std::memcpy(columns + kFirstBlock, b + kLineScoresAt, kSecondBlock);
}

QByteArray GameStatsRecord::encode() const {
    QByteArray b(Size, Qt::Uninitialized);
    const auto* columns = reinterpret_cast<const char*>(static_cast<const GameStatsColumns*>(this));
    putI16(b, 0, GameNumber);
    std::memcpy(b.data() + kColumnsAt, columns, kFirstBlock);
    putText(b, kNotesAt, GameNotes);
    std::memcpy(b.data() + kLineScoresAt, columns + kFirstBlock, kSecondBlock);
    return b;
}

} // namespace dv
