/*
 * Converts a lineup record between a file's bytes and its fields, keeping the record's bytes as
 * read in raw. Encoding starts from a copy of raw and writes every field over it, so bytes no
 * field covers, such as the reserved runs, go back to the file unchanged.
 */
#include "core/store/LineupRecord.h"

#include "core/store/RecordCodec.h"

namespace dv {

using namespace codec;

namespace {

constexpr int kTextWidth = LineupRecord::Text::Width;

// One walk over the layout serves both directions.
template <typename Rec, typename TextsF> void forEachTextArray(Rec& r, TextsF&& texts) {
    // Element k of each array lies 25 bytes after element k − 1: BenchName[2] starts at 275 + 50 =
    // 325.
    texts(0, r.PositionPlayer);
    texts(275, r.BenchName);
    texts(1050, r.BattingName);
    texts(1825, r.PositionCode);
}

} // namespace

LineupRecord::LineupRecord(const QByteArray& file, qsizetype at) : raw(file, at) {
    const QByteArrayView b = raw.view();
    forEachTextArray(*this, [&](int off, auto& array) {
        for (std::size_t k = 0; k < array.size(); ++k)
            readText(b, off + kTextWidth * int(k), array[k]);
    });
    GameNumber = i16(b, 2600);
    Inning = i16(b, 2602);
    PlayerId = i16Column<Rows>(b, 3385);
}

QString LineupRecord::shown(const Text& text) {
    QString t = text.str();
    t.remove(QChar(0));
    return trimBlanks(t);
}

QByteArray LineupRecord::encode() const {
    QByteArray b = raw.copy();
    forEachTextArray(*this, [&](int off, const auto& array) {
        for (std::size_t k = 0; k < array.size(); ++k)
            putText(b, off + kTextWidth * int(k), array[k]);
    });
    putI16(b, 2600, GameNumber);
    putI16(b, 2602, Inning);
    putI16Column<Rows>(b, 3385, PlayerId);
    return b;
}

} // namespace dv
