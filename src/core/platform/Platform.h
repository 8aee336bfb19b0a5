#pragma once

#include "core/platform/Clock.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/Help.h"
#include "core/platform/Mail.h"
#include "core/platform/Printer.h"
#include "core/platform/Prompts.h"
#include "core/platform/Screen.h"
#include "core/platform/Shell.h"

#include <memory>

namespace dv {

// Every desktop facility the program relies on, behind its interface: the Qt
// implementations in the program, scripted fakes in the tests.
struct Platform {
    std::unique_ptr<Prompts> prompts;
    std::unique_ptr<FileDialogs> files;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<Mail> mail;
    std::unique_ptr<Help> help;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Printer> printer;
    std::unique_ptr<Screen> screen;
};

} // namespace dv
