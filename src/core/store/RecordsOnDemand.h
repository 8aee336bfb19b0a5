#pragma once

#include "core/store/RecordFile.h"

#include <QByteArray>

#include <utility>
#include <vector>

namespace dv {

// A table made from its file's bytes the first time it is used. The team's
// load reads and checks every file, but the statistics, by far its largest
// table, become records only when something first asks for them. Tables are
// used from the windows' one thread, so making them on demand needs no lock.
template <typename T>
class RecordsOnDemand {
public:
    // The records of a file's bytes under the count rule, made when first used.
    void setFileBytes(QByteArray bytes, CountRule rule) {
        m_bytes = std::move(bytes);
        m_rule = rule;
        m_records.clear();
        m_pending = true;
    }

    // How many records there are, without making them.
    qsizetype size() const {
        return m_pending ? qsizetype(recordCount(m_bytes.size(), T::Size, m_rule)) : qsizetype(m_records.size());
    }

    std::vector<T>& records() {
        make();
        return m_records;
    }
    const std::vector<T>& records() const {
        make();
        return m_records;
    }

private:
    void make() const {
        if (!m_pending)
            return;
        // Into the room of the team loaded before, when there was one.
        RecordFile<T>::decodeInto(m_bytes, m_rule, m_records);
        m_bytes = QByteArray();
        m_pending = false;
    }

    mutable std::vector<T> m_records;
    mutable QByteArray m_bytes;
    mutable bool m_pending = false;
    CountRule m_rule = CountRule::Nearest;
};

} // namespace dv
