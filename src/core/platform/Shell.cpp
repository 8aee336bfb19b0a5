#include "core/platform/Shell.h"

#include "core/platform/Prompts.h"

#include <QDir>

namespace dv {

void showOnDesktop(Shell& shell, Prompts& prompts, const Asker& asker, const QString& what,
                   const QString& path) {
    // The failure may come after the window that asked has closed: only the
    // program's prompts, copies of the texts and the asker, which is empty
    // by then, are kept for it.
    shell.open(path, [&prompts, asker, what, path](const QString& cause) {
        prompts.tell(asker, Prompts::Icon::Warning, QString(),
                     QStringLiteral("%1 could not be shown: %2.\nIt is %3")
                         .arg(what, cause, QDir::toNativeSeparators(path)));
    });
}

} // namespace dv
