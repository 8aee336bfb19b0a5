#pragma once

#include "core/common/PrintFrame.h"
#include "core/platform/PageSurface.h"
#include "core/platform/Platform.h"

#include <QString>

#include <array>

namespace dv {

// The two places the definitions page is printed from; they differ in the
// title size and in one blank of the last line.
enum class DefinitionsVariant { FileMenu, PrintStatsDialog };

struct DefinitionLine {
    int size; // points
    bool bold;
    const char* text; // empty for an empty line
};

inline constexpr int kDefinitionLineCount = 68;

// The page body, the last line as the variant has it.
std::array<DefinitionLine, kDefinitionLineCount> statDefinitionLines(DefinitionsVariant variant);

// The definitions page inside the print frame, from the printer dialog to the
// end of the document.
PrintJob::Result PrintStatDefinitions(Platform& platform, DefinitionsVariant variant);

// The centred title and the body lines, below the page header.
void printStatDefinitionsBody(PageSurface& page, DefinitionsVariant variant);

} // namespace dv
