#pragma once

namespace dv {
class StatsView;
} // namespace dv

// What the windows of the other subsystems beside the Stats Manager (the
// graphs, the Print Stats dialog) may read of it and ask of it, so none of
// them includes the manager or touches its widgets. They reach it only when
// it is open (Forms::ifLoaded<StatsManagerServices>()), never loading one:
// a manager loaded for them would show nothing chosen and, on its timer,
// close the windows around it. Every request has run when the call returns.
class StatsManagerServices {
public:
    virtual ~StatsManagerServices() = default;

    // What it shows.
    virtual dv::StatsView& view() = 0;
    // On screen; a manager on its way out (the program ending) is not.
    virtual bool onScreen() const = 0;

    // Chooses an item of the game list as its own list does; the choice
    // runs whether or not the item changes.
    virtual void setListIndex(int item) = 0;
    // The other mode, as its mode switch does, saving first if asked to.
    virtual void switchMode() = 0;
};
