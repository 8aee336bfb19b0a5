#pragma once

namespace dv {
class GraphComponent;
class PlayerGraphSummary;
} // namespace dv

// A graph window that opens the Print Graph dialog: the dialog prints the
// window's graph, or has the window save it as an image file.
class GraphDialogOwner {
public:
    virtual ~GraphDialogOwner() = default;
    virtual dv::GraphComponent& dialogGraph() = 0;
    // The panel printed under the graph; null when there is none.
    virtual const dv::PlayerGraphSummary* dialogSummary() const = 0;
    // The dialog's Save: the window's own save trigger (Label1) is raised.
    virtual void dialogSaveAsked() = 0;
    // The dialog has closed: by its own doing (Cancel, Escape, after its
    // printout or save), or because the coach turned to another window.
    virtual void dialogClosed(bool byItsOwnDoing) = 0;
};
