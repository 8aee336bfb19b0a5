#include "core/app/StartOutcome.h"

namespace dv {
namespace {

StartOutcome cannotStart(const QString& why) {
    // The box may not show (a start from a script, a desktop without one):
    // the terminal has it too.
    return {false, 1, QStringLiteral("dugvane: ") + why, why};
}

} // namespace

StartOutcome takeProgramFolder(const AppPaths& paths, InstanceLock& lock,
                               const std::function<bool()>& waitMore) {
    if (const Status made = paths.ensureProgramFolder(); !made)
        return cannotStart(made.error());
    switch (lock.acquire(waitMore)) {
    case InstanceLock::Outcome::Taken:
        return {true, 0, QString(), QString()};
    case InstanceLock::Outcome::HeldByAnother:
        // The running copy is left alone, and the lock is the only file this
        // start touched.
        return {false, 0, QString(), QString()};
    case InstanceLock::Outcome::TakenOnThisMachine:
        return {true, 0,
                QStringLiteral("dugvane: %1; a copy on another machine that shares this folder is not "
                               "kept out")
                    .arg(lock.error()),
                QString()};
    case InstanceLock::Outcome::Failed:
        break;
    }
    return cannotStart(lock.error());
}

} // namespace dv
