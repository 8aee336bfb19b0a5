#pragma once

#include "core/base/Status.h"
#include "core/store/AtomicFile.h"
#include "core/store/RecordBytes.h"
#include "core/store/RegularFile.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <vector>

namespace dv {

// How a file's length becomes a number of records.
enum class CountRule {
    Nearest,   // length / record length, a half to the even number
    RoundUp,   // a last slot that ends early still counts
    FirstOnly, // only record 1 is used
};

// The most records a table holds: its count is a 16-bit number.
constexpr qint64 kMaxRecords = 32767;

// The number of records a file of this length holds under the rule.
qint64 recordCount(qint64 fileLength, int recordSize, CountRule rule);

template <typename T>
struct RecordRead {
    bool opened = false; // false when the file is missing or unreadable
    std::vector<T> records;
};

template <typename T>
class RecordFile {
    // About 64 KiB of whole records: a piece stays in the processor's cache
    // while its records are made.
    static constexpr qsizetype kPieceSize = std::max(1, 65536 / T::Size) * T::Size;

    // Makes records of the bytes as they arrive: the whole records of each
    // piece at once, a last one that ends early once the count rule says
    // whether it counts.
    class Decoder : public PieceReader {
    public:
        Decoder(std::vector<T>& records, CountRule rule) : m_records(records), m_rule(rule) {
            m_records.clear();
        }
        void begin(qint64 size) override {
            m_records.reserve(std::size_t(recordCount(size, T::Size, m_rule)));
        }
        void take(const QByteArray& piece) override {
            m_length += piece.size();
            const qsizetype whole = piece.size() / T::Size;
            for (qsizetype k = 0; k < whole && !enough(); ++k)
                m_records.emplace_back(piece, k * T::Size);
            if (piece.size() % T::Size != 0)
                m_partial = piece.sliced(whole * T::Size);
        }
        void finish() {
            if (!m_partial.isEmpty() && qint64(m_records.size()) < recordCount(m_length, T::Size, m_rule))
                m_records.emplace_back(m_partial, 0);
        }

    private:
        bool enough() const { return m_rule == CountRule::FirstOnly && !m_records.empty(); }

        std::vector<T>& m_records;
        CountRule m_rule;
        qint64 m_length = 0;
        QByteArray m_partial;
    };

public:
    // A table is counted in 16 bits: a longer file is no file of ours.
    static constexpr qint64 MaxBytes = qint64(kMaxRecords) * T::Size;

    // Reads every record the count rule finds; a partial last record reads as
    // zero-filled past the end of the file. Only a regular file of at most
    // MaxBytes is read.
    static RecordRead<T> readAll(const QString& path, CountRule rule) {
        RecordRead<T> result;
        OpenedFile file(path, MaxBytes);
        result.opened = readInto(file, rule, result.records).ok();
        return result;
    }

    // Reads an opened file into the table (what it held is dropped, its room
    // is kept) a few records at a time, so that a large table is never held
    // twice, once as bytes and once as records. On failure the table is left
    // empty.
    static FileContent readInto(OpenedFile& file, CountRule rule, std::vector<T>& records) {
        Decoder decoder(records, rule);
        const FileContent content = readInPieces(file, kPieceSize, decoder);
        if (content.ok())
            decoder.finish();
        else
            records.clear();
        return content;
    }

    static std::vector<T> decodeAll(const QByteArray& bytes, CountRule rule) {
        std::vector<T> records;
        decodeInto(bytes, rule, records);
        return records;
    }
    // The same into a table, which keeps its room.
    static void decodeInto(const QByteArray& bytes, CountRule rule, std::vector<T>& records) {
        Decoder decoder(records, rule);
        decoder.begin(bytes.size());
        decoder.take(bytes);
        decoder.finish();
    }

    static QByteArray encodeAll(const std::vector<T>& records) {
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(records.size()) * T::Size);
        for (const T& r : records)
            bytes.append(r.encode());
        return bytes;
    }

    // Rewrites the whole file from the records, atomically.
    static Status writeAll(const QString& path, const std::vector<T>& records) {
        return writeFileAtomically(path, encodeAll(records));
    }
};

} // namespace dv
