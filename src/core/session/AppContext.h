#pragma once

#include "core/common/Settings.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Platform.h"
#include "core/session/Session.h"
#include "core/store/TeamStore.h"

namespace dv {

// Everything a window needs, handed to it in its constructor: where files
// live, the desktop facilities, the shared variables and the team's tables.
class AppContext {
public:
    AppContext(AppPaths paths, Platform platform)
        : paths(std::move(paths)), platform(std::move(platform)),
          settings(this->paths.settingsFolder(), this->platform.prompts.get()) {}

    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Prompts& prompts() { return *platform.prompts; }
    FileDialogs& files() { return *platform.files; }
    Shell& shell() { return *platform.shell; }
    Mail& mail() { return *platform.mail; }
    Help& help() { return *platform.help; }
    const Clock& clock() const { return *platform.clock; }
    Printer& printer() { return *platform.printer; }
    const Screen& screen() const { return *platform.screen; }

    AppPaths paths;
    Platform platform;
    Settings settings;
    Session session;
    TeamStore team;
};

} // namespace dv
