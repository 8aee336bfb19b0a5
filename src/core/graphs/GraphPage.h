#pragma once

#include "core/common/PrintFrame.h"
#include "core/graphs/GraphComponent.h"

#include <QString>

namespace dv {

class Prompts;
class Printer;

// What the printed page reads of the player graph window: its heading, its
// games line, its mode label and its value labels (Label12, 0 to 17).
class PlayerGraphSummary {
public:
    virtual ~PlayerGraphSummary() = default;
    virtual QString Label2() const = 0;
    virtual QString lblGames() const = 0;
    virtual QString Label3() const = 0;
    virtual QString Label12(int index) const = 0;
};

// The graph's box in device pixels between the edges left and right, from
// 1/2.7 of the page's height for half of it. Edges are wide integers: a
// fine printer's page passes 32767 pixels.
struct GraphBox {
    double left;
    double top;
    double width;
    double height;
};
GraphBox graphBoxOnPage(long long left, long long right, double pageHeight);

// Hands the page and the box to the graph and has it print itself there.
// A refusal is reported with the component's error number; the page goes on.
void PrintMetafile(GraphComponent& graph, PageSurface& page, Prompts& prompts, const Asker& asker,
                   Printer& printer, long long left, long long right);

// The printed graph page: the header, then for the player graph its
// summary block, then the graph across the page. player is null for the
// team graph.
PrintJob::Result PrintGraphPage(Platform& platform, const Asker& asker, GraphComponent& graph,
                                const PlayerGraphSummary* player);

} // namespace dv
