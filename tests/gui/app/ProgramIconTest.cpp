#include "gui/support/ShellFixture.h"

#include "gui/app/Artwork.h"
#include "gui/app/MDIForm1.h"
#include "gui/app/Orvel.h"
#include "gui/lineup/frmLSummary.h"
#include "gui/reports/ViewReports.h"
#include "gui/reports/frmimage.h"

#include <QIcon>
#include <QImage>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>

#include <functional>

namespace {

QImage iconAt(const QIcon& icon, int side) {
    return icon.pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Whether the picture lies unscaled somewhere in the area of the shot: every
// pixel it covers fully shows the picture's own colour there.
bool drawnWithin(const QImage& shot, const QImage& picture, QRect area) {
    const QImage seen = shot.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    area &= seen.rect();
    for (int top = area.top(); top + picture.height() <= area.bottom() + 1; ++top) {
        for (int left = area.left(); left + picture.width() <= area.right() + 1; ++left) {
            bool same = true;
            for (int y = 0; same && y < picture.height(); ++y) {
                for (int x = 0; same && x < picture.width(); ++x) {
                    const QRgb own = picture.pixel(x, y);
                    same = qAlpha(own) < 255 || seen.pixel(left + x, top + y) == own;
                }
            }
            if (same)
                return true;
        }
    }
    return false;
}

// Where the frame's title bar draws its window's icon.
QRect titleBarIconPlace(QMdiSubWindow& frame) {
    QStyleOptionTitleBar bar;
    bar.initFrom(&frame);
    bar.titleBarFlags = frame.windowFlags();
    bar.subControls = QStyle::SC_TitleBarSysMenu;
    QStyle* style = frame.style();
    bar.rect = QRect(0, 0, frame.width(), style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &frame));
    return style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarSysMenu, &frame);
}

struct IconRow {
    const char* name;
    std::function<QWidget*(dv::test::ShellFixture&)> open;
};

void PrintTo(const IconRow& row, std::ostream* out) {
    *out << row.name;
}

const IconRow kWindows[] = {
    {"MainWindow", [](dv::test::ShellFixture& f) -> QWidget* { return &f.mainWindow(); }},
    {"About",
     [](dv::test::ShellFixture& f) -> QWidget* {
         f.mainWindow();
         Orvel& about = f.forms->get<Orvel>();
         Forms::show(about);
         return &about;
     }},
    {"GraphImage",
     [](dv::test::ShellFixture& f) -> QWidget* {
         f.mainWindow();
         const QString path = f.hawks.programFolder() + QStringLiteral("/graph.jpg");
         QImage graph(200, 120, QImage::Format_RGB32);
         graph.fill(Qt::darkGreen);
         EXPECT_TRUE(graph.save(path));
         f.fakes.files->answers.push_back(path);
         ViewReports(f.context, dv::Asker{}, *f.forms);
         return f.forms->ifLoaded<frmimage>();
     }},
    {"LineupSummary",
     [](dv::test::ShellFixture& f) -> QWidget* {
         f.mainWindow();
         Forms::show(f.forms->get<frmLSummary>());
         return f.forms->ifLoaded<frmLSummary>();
     }},
};

class ProgramIcon : public dv::test::ShellFixture, public ::testing::WithParamInterface<IconRow> {};

} // namespace

// Each window shows the program's own picture where the desktop shows a
// window's icon: the window system's icon of a top-level window (its title
// bar, task-bar entry and Alt+Tab), the title bar of a window in the work
// area. Without it the desktop falls back on the toolkit's own picture.
TEST_P(ProgramIcon, EveryKindOfWindowShowsTheProgramsOwnPicture) {
    loadHawks();
    QWidget* w = GetParam().open(*this);
    ASSERT_NE(w, nullptr);
    settle();
    const QImage own = drawProgramIcon(32);

    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (!frame) {
        ASSERT_TRUE(w->isWindow());
        ASSERT_NE(w->windowHandle(), nullptr);
        const QImage shown = iconAt(w->windowHandle()->icon(), 32);
        ASSERT_FALSE(shown.isNull()) << "the window system gets no icon";
        EXPECT_TRUE(shown == own) << "the window system gets another picture";
        return;
    }
    ASSERT_TRUE(frame->isVisible());
    EXPECT_TRUE(iconAt(frame->windowIcon(), 32) == own);
    const QRect place = titleBarIconPlace(*frame);
    ASSERT_GT(place.height(), 0);
    // The frame's border around the title bar moves the place a little.
    EXPECT_TRUE(
        drawnWithin(frame->grab().toImage(), drawProgramIcon(place.height()), place.adjusted(-8, -8, 8, 8)))
        << "the title bar shows no crisp program icon of " << place.height() << " pixels";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ProgramIcon, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<IconRow>& info) {
                             return std::string(info.param.name);
                         });
