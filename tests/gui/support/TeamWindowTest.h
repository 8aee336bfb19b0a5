#pragma once

#include "core/session/AppContext.h"
#include "core/store/LoadTeam.h"
#include "gui/support/StandInMainWindow.h"
#include "gui/windows/Forms.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <memory>

// A team built in a temporary folder, loaded with the fakes, and the window
// registry with a stand-in main window: for a window tested without the main
// window. A test builds its team, then loads it; every window still open is
// closed and deleted at the end.
class TeamWindowTest : public ::testing::Test {
protected:
    void loadTeam() {
        context = std::make_unique<dv::AppContext>(dv::AppPaths(team.programFolder(), team.programFolder()),
                                                   fakes.platform());
        context->team.TeamFolder = team.folder();
        ASSERT_TRUE(dv::LoadTeam(context->team, fakes.clock->now()));
        forms = std::make_unique<Forms>(*context);
        mainWindow = std::make_unique<StandInMainWindow>(*forms);
    }

    void TearDown() override {
        if (forms) {
            for (QWidget* w : forms->loaded())
                Forms::unload(w);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow.reset();
        forms.reset();
    }

    dv::test::TempTeam team;
    dv::test::FakePlatform fakes;
    std::unique_ptr<dv::AppContext> context;
    std::unique_ptr<Forms> forms;
    std::unique_ptr<StandInMainWindow> mainWindow;
};
