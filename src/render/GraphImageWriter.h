#pragma once

#include "core/base/Status.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace dv {

class GraphModel;

// The size a saved graph has: the window's graph at 96 dots to the inch.
inline constexpr QSize kGraphImageSize(761, 473);

// The graph drawn on a white picture of the given size.
QImage renderGraphImage(const GraphModel& graph, QSize size = kGraphImageSize);

// Writes the graph to path in the kind the file name's extension names:
// JPEG, bitmap, GIF or Windows metafile. The file is replaced whole or not
// at all; a failure says why.
Status writeGraphImage(const GraphModel& graph, const QString& path);

} // namespace dv
