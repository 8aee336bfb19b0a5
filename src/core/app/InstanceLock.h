#pragma once

#include <QLockFile>
#include <QString>

namespace dv {

// One running program per program folder. The lock file lives in the program
// folder and is released when this object goes away (or the process dies).
class InstanceLock {
public:
    explicit InstanceLock(const QString& programFolder);

    // False when another instance holds the folder. Creates nothing but the
    // lock file itself.
    bool acquire();

    static QString lockFileName() { return QStringLiteral(".dugvane.lock"); }

private:
    QLockFile m_lock;
};

} // namespace dv
