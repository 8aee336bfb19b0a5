#pragma once

#include "core/platform/Asker.h"

#include <QString>

#include <optional>

namespace dv {

struct FileDialogRequest {
    QString title;
    QString initialFolder;
    QString fileName;   // proposed name (Save)
    QString filter;     // Qt filter text, "HTML (*.htm *.html)"
    QString defaultSuffix;
    // Save: the dialog asks before a chosen file is replaced; false when the
    // caller settles the name afterwards and asks itself.
    bool confirmOverwrite = true;
};

// The Open, Save and folder dialogs. Nothing means the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<QString> openFile(const Asker& asker, const FileDialogRequest& request) = 0;
    // Asks before it overwrites an existing file, unless the request says not.
    virtual std::optional<QString> saveFile(const Asker& asker, const FileDialogRequest& request) = 0;
    virtual std::optional<QString> chooseFolder(const Asker& asker, const FileDialogRequest& request) = 0;
};

} // namespace dv
