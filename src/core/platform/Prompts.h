#pragma once

#include "core/platform/Asker.h"

#include <QString>

namespace dv {

// Message boxes, the beep and the hourglass: the program's one way to ask
// the user something.
class Prompts {
public:
    enum class Icon { None, Stop, Question, Warning, Information };
    // YesNoDefaultNo: Yes and No with No as the default button, for a
    // question whose Yes replaces files.
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, YesNoDefaultNo };
    enum class Answer { Ok, Cancel, Yes, No, Retry };

    virtual ~Prompts() = default;

    // An empty title shows the application's own title.
    virtual Answer ask(const Asker& asker, Icon icon, const QString& title, const QString& text,
                       Buttons buttons) = 0;
    virtual void beep() = 0;

    // Shorthand for an OK box.
    void tell(const Asker& asker, Icon icon, const QString& title, const QString& text) {
        ask(asker, icon, title, text, Buttons::Ok);
    }
};

// The title a message box bears when it has none of its own.
inline const QString kAppTitle = QStringLiteral("Dugvane for Baseball");

} // namespace dv
