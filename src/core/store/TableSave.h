#pragma once

#include "core/base/Status.h"
#include "core/store/AtomicFile.h"
#include "core/store/RecordFile.h"

#include <QByteArray>
#include <QString>

#include <type_traits>
#include <utility>
#include <vector>

namespace dv {

// Where a save writes: over the file itself, or first to a named file beside
// it (`via`) that then replaces it in one rename, the way a deletion has
// always written the remaining records.
struct SaveTarget {
    SaveTarget(QString file, QString via = QString())
        : file(std::move(file)), via(std::move(via)) {} // NOLINT
    QString file;
    QString via;
};

// Writes the bytes to the target whole, or leaves the target as it was (and
// no `via` file behind).
Status writeSaveTarget(const SaveTarget& target, const QByteArray& bytes);

// The one save of every table: the change is made on a copy, the copy is
// encoded and written whole, and the table takes the copy only when the
// write succeeded. On failure the table is untouched and the status says
// why. A change that returns a Status may refuse; then nothing is written.
template <typename Table, typename Change, typename Encode>
Status saveTable(Table& table, const SaveTarget& target, Change&& change, Encode&& encode) {
    Table copy = table;
    if constexpr (std::is_same_v<std::invoke_result_t<Change&, Table&>, Status>) {
        if (Status refused = change(copy); !refused)
            return refused;
    } else {
        change(copy);
    }
    if (Status written = writeSaveTarget(target, encode(std::as_const(copy))); !written)
        return written;
    table = std::move(copy);
    return Status::success();
}

// A table of records that is its whole file.
template <typename T, typename Change>
Status saveRecords(std::vector<T>& table, const SaveTarget& target, Change&& change) {
    return saveTable(table, target, std::forward<Change>(change),
                     [](const std::vector<T>& records) { return RecordFile<T>::encodeAll(records); });
}

// A file of which only record 1 is in use: the record, then whatever the
// file holds after it, kept as it is.
QByteArray withFirstRecord(const QString& path, const QByteArray& record);

} // namespace dv
