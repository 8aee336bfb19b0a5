#include "core/platform/Shell.h"

#include "core/platform/Prompts.h"

#include <QDir>

namespace dv {

void showOnDesktop(Shell& shell, Prompts& prompts, const QString& what, const QString& path) {
    // The failure may come after the window that asked has closed: only the
    // program's prompts and copies of the texts are kept for it.
    shell.open(path, [&prompts, what, path](const QString& cause) {
        prompts.tell(Prompts::Icon::Warning, QString(),
                     QStringLiteral("%1 could not be shown: %2.\nIt is %3")
                         .arg(what, cause, QDir::toNativeSeparators(path)));
    });
}

} // namespace dv
