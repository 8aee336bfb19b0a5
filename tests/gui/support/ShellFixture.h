#pragma once

#include "core/app/TeamsDialogLogic.h"
#include "core/session/AppContext.h"
#include "gui/windows/Forms.h"
#include "gui/app/MDIForm1.h"
#include "gui/stats/frmBatStats.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace dv::test {

// A window of some other subsystem, known here only by its name.
template <int N> class NamedWindow : public QWidget {
public:
    static constexpr bool IsMdiChild = true;
    NamedWindow(AppContext&, Forms&) {}
    static NamedWindow& load(Forms& forms, const char* name) {
        auto& w = forms.get<NamedWindow>();
        w.setObjectName(QLatin1String(name));
        Forms::show(w);
        return w;
    }
};

// A program folder holding the team Hawks (named, one player, one game), the
// fakes, and the window registry.
struct ShellFixture : ::testing::Test {
    TempTeam hawks{QStringLiteral("Hawks")};
    FakePlatform fakes;
    AppContext context{AppPaths(hawks.programFolder(), hawks.programFolder()), fakes.platform()};
    std::unique_ptr<Forms> forms = std::make_unique<Forms>(context);

    ShellFixture() {
        hawks.withPlayers({aPlayer().named(QStringLiteral("Ann"), QStringLiteral("Lee")).id(1)});
        hawks.withSchedule({aGame(1).on(2004, 5, 4).against(QStringLiteral("Owls"))});
    }
    ~ShellFixture() override {
        forms.reset();
        settle();
    }

    // Loads Hawks as start-up or Apply would.
    void loadHawks() { ASSERT_TRUE(applyTeam(context, QStringLiteral("Hawks")).ok()); }

    MDIForm1& mainWindow() {
        MDIForm1& main = forms->get<MDIForm1>();
        main.show();
        return main;
    }

    // The Stats Manager chosen from the main window, on the team's game, its
    // close-others step held; null when it did not open.
    frmBatStats* statsManagerOnTheGame(MDIForm1& main) {
        main.mnuStats_Click();
        frmBatStats* stats = forms->ifLoaded<frmBatStats>();
        if (stats) {
            stats->Timer1->stop();
            stats->setListIndex(1);
        }
        return stats;
    }

    // Lets queued closes and deferred deletions happen; no waiting.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The loaded window a test goes on with: a window that is not there fails
    // the test at this point instead of being read through a null pointer.
    template <typename W> W& required() const {
        if (W* w = forms->template ifLoaded<W>())
            return *w;
        throw std::runtime_error(std::string("the window is not loaded: ") + typeid(W).name());
    }

    QString lastTeam() const {
        return context.settings.ReadIni(context.paths.teamsIni(), kTeamsSection, kTeamNameKey);
    }
};

} // namespace dv::test
