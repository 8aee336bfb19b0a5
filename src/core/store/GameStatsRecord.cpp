/*
 * Reads and writes one game's statistics record by copying memory runs rather than converting each
 * column. fileRuns lists four spans in file order (game number, columns before the line scores,
 * the notes' bytes, the line scores), and readFrom and encode both walk that one list, so the
 * layout is stated once. The static_asserts tie the struct's memory to the file's offsets at
 * compile time: a changed member order or size stops the build. gameNumberAt reads only a record's
 * first two bytes.
 */
#include "core/store/GameStatsRecord.h"

#include "core/store/RecordCodec.h"

#include <algorithm>
#include <span>
#include <type_traits>

namespace dv {

using namespace codec;

namespace {

// Where the columns' two blocks lie in the file.
constexpr int kColumnsAt = 2;
// The notes sit between the two column blocks: 2 + 3240 = 3242, and 3242 + 600 = 3842.
constexpr int kNotesAt = 3242;
constexpr int kLineScoresAt = 3842;
constexpr std::size_t kFirstBlock = offsetof(GameStatsColumns, TeamLineScore);
// The two line scores, 2 × 30 × 2 = 120 bytes, ending at 3842 + 120 = 3962.
constexpr std::size_t kSecondBlock = sizeof(GameStatsColumns) - kFirstBlock;

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the columns are copied as they lie in the file");
static_assert(std::is_trivially_copyable_v<GameStatsColumns> && std::is_standard_layout_v<GameStatsColumns>);
// 3962 − 2 − 600 = 3360 = 3240 + 120; any padding the compiler inserted would change this sum and
// break the byte-for-byte copy.
static_assert(sizeof(GameStatsColumns) == GameStatsRecord::Size - 2 - 600, "no padding among the columns");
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

std::array<std::span<char>, 4> GameStatsRecord::fileRuns() {
    // The columns are this object's base part; the cast finds where that part begins in memory.
    auto* columns = reinterpret_cast<char*>(static_cast<GameStatsColumns*>(this));
    return {std::span<char>(reinterpret_cast<char*>(&GameNumber), sizeof GameNumber),
            std::span<char>(columns, kFirstBlock), GameNotes.bytesToFill(),
            std::span<char>(columns + kFirstBlock, kSecondBlock)};
}

std::array<std::span<const char>, 4> GameStatsRecord::fileRuns() const {
    const auto* columns = reinterpret_cast<const char*>(static_cast<const GameStatsColumns*>(this));
    return {std::span<const char>(reinterpret_cast<const char*>(&GameNumber), sizeof GameNumber),
            std::span<const char>(columns, kFirstBlock), std::span<const char>(GameNotes.bytes()),
            std::span<const char>(columns + kFirstBlock, kSecondBlock)};
}

// The columns are not set to zero first: the copy fills every byte of them.
GameStatsRecord::GameStatsRecord(const QByteArray& file, qsizetype at) { // NOLINT
    // A record cut short, say with 3000 bytes left, is read through RecordBytes' buffer instead,
    // so the copy never runs past the file's end.
    if (at >= 0 && file.size() - at >= Size)
        readFrom(file.constData() + at);
    else // a short last record of a file, zero-filled
        readFrom(RecordBytes<Size>(file, at).data());
}

void GameStatsRecord::readFrom(const char* b) {
    // Each run takes the next run.size() bytes from b: 2, 3240, 600 and 120, which add up to Size.
    for (const std::span<char> run : fileRuns()) {
        std::memcpy(run.data(), b, run.size());
        b += run.size();
    }
}

qint16 GameStatsRecord::gameNumberAt(const QByteArray& file, qint64 k) {
    // k counts whole records: record 2 starts at 2 × 3962 = 7924.
    const qint64 at = k * Size;
    if (at >= 0 && at + qint64(sizeof(qint16)) <= file.size())
        return qFromLittleEndian<qint16>(file.constData() + at);
    // At the end of a short file only the bytes there are copied and the rest stay zero: with one
    // byte left the high byte is 0; at or past the end both are.
    std::array<char, sizeof(qint16)> number{};
    const qint64 there = std::clamp<qint64>(file.size() - at, 0, qint64(number.size()));
    std::memcpy(number.data(), file.constData() + std::min<qint64>(at, file.size()), std::size_t(there));
    return i16(QByteArrayView(number.data(), number.size()), 0);
}

QByteArray GameStatsRecord::encode() const {
    // Left uninitialised because the four runs cover all 3962 bytes.
    QByteArray b(Size, Qt::Uninitialized);
    char* out = b.data();
    for (const std::span<const char> run : fileRuns()) {
        std::memcpy(out, run.data(), run.size());
        out += run.size();
    }
    return b;
}

} // namespace dv
