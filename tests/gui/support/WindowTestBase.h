/*
 * Gives each window test its own temporary root, with program and config paths under it (only the
 * program folder is made up front), the fake platform and a window registry built on that context.
 * TearDown unloads every window still loaded, then delivers deferred deletions so no window
 * outlives the test.
 */
#pragma once

#include "core/session/AppContext.h"
#include "gui/windows/Forms.h"
#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A program folder in a temporary directory, the fakes and the window
// registry; every window still open is closed and deleted at the end.
class WindowTest : public ::testing::Test {
protected:
    // Members start in declaration order: root, fakes, context, forms. So the root path and the
    // fake platform exist before the context takes them, and the context exists before the
    // registry.
    WindowTest()
        : context(dv::AppPaths(root.path() + "/prog", root.path() + "/cfg"), fakes.platform()), forms(context) {
        QDir().mkpath(program());
    }
    void TearDown() override {
        // Any deletions the unloads leave posted are delivered here, while the registry and the
        // context still exist.
        for (QWidget* w : forms.loaded())
            Forms::unload(w);
        flushDeletes();
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString program() const { return root.path() + "/prog"; }
    // Creates the folder under the root on each call; an existing folder is left as it is.
    QString folder(const QString& name) const {
        const QString path = root.path() + "/" + name;
        QDir().mkpath(path);
        return path;
    }
    // A failed ASSERT here returns only from put, so the calling test goes on after a file could
    // not be written.
    static void put(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QString lase() const { return context.settings.ReadIni(context.paths.teamsIni(), "LOCO", "LASE"); }

    QTemporaryDir root;
    dv::test::FakePlatform fakes;
    dv::AppContext context;
    Forms forms;
};
