#include "core/app/InstanceLock.h"

#include <QDir>

namespace dv {

InstanceLock::InstanceLock(const QString& programFolder)
    : m_lock(QDir(programFolder).filePath(lockFileName())) {
    // A running instance keeps its lock however long it runs; only a lock
    // whose process is gone counts as stale.
    m_lock.setStaleLockTime(0);
}

bool InstanceLock::acquire() {
    return m_lock.tryLock(0);
}

} // namespace dv
