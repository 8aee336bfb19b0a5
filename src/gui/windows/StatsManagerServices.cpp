/*
 * Finds the open Stats Manager among the loaded windows by its services interface.
 */
#include "gui/windows/StatsManagerServices.h"

#include "gui/windows/Forms.h"

StatsManagerServices* findOpenStatsManager(const Forms& forms) {
    return forms.loadedAs<StatsManagerServices>();
}
