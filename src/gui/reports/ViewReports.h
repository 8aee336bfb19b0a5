#pragma once

#include "core/session/AppContext.h"

class Forms;

// View Reports/Graphs of the main window: opens a saved page with the
// desktop's program, or a graph image in the Graph Image window.
void ViewReports(dv::AppContext& context, const dv::Asker& asker, Forms& forms);
