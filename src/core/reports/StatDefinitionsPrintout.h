#pragma once

#include "core/common/PrintFrame.h"
#include "core/platform/PageSurface.h"
#include "core/platform/Platform.h"

#include <QString>

namespace dv {

// The two places the definitions page is printed from; they differ in the
// title size and in one blank of the last line.
enum class DefinitionsVariant { FileMenu, PrintStatsDialog };

// The definitions page inside the print frame, from the printer dialog to the
// end of the document.
PrintJob::Result PrintStatDefinitions(Platform& platform, const Asker& asker, DefinitionsVariant variant);

// The centred title and the body lines, below the page header.
void printStatDefinitionsBody(PageSurface& page, DefinitionsVariant variant);

} // namespace dv
