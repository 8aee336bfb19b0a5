#pragma once

#include "core/common/Status.h"
#include "core/store/AtomicFile.h"
#include "core/store/RecordBytes.h"
#include "core/store/RegularFile.h"

#include <QByteArray>
#include <QString>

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
public:
    // A table is counted in 16 bits: a longer file is no file of ours.
    static constexpr qint64 MaxBytes = qint64(kMaxRecords) * T::Size;

    // Reads every record the count rule finds; a partial last record reads as
    // zero-filled past the end of the file. Only a regular file of at most
    // MaxBytes is read.
    static RecordRead<T> readAll(const QString& path, CountRule rule) {
        RecordRead<T> result;
        const FileContent content = readRegularFile(path, MaxBytes);
        if (!content.ok())
            return result;
        result.opened = true;
        result.records = decodeAll(content.bytes, rule);
        return result;
    }

    static std::vector<T> decodeAll(const QByteArray& bytes, CountRule rule) {
        std::vector<T> records;
        const qint64 n = recordCount(bytes.size(), T::Size, rule);
        records.reserve(static_cast<std::size_t>(n));
        for (qint64 k = 0; k < n; ++k)
            records.emplace_back(RecordBytes<T::Size>(bytes, k * T::Size));
        return records;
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
