/*
 * Tests the graph-image viewer and the about box through the shared window-test fixture. For the
 * viewer, a path is queued on the fake file chooser, ViewReports is called, and the window the
 * forms registry reports as loaded is checked for its title, picture placement and size. Helper
 * picture writes a solid JPEG of a chosen size, so the expected centring follows from its width
 * alone. The about box tests close it by button, by key and by another window becoming active, and
 * call flushDeletes before asking the registry so that deferred deletion has run.
 */
#include "gui/support/WindowTestBase.h"
#include "gui/support/Keys.h"

#include "gui/app/Orvel.h"
#include "gui/reports/ViewReports.h"
#include "gui/reports/frmimage.h"
#include "render/Twips.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

namespace {

class Viewers : public WindowTest {
protected:
    // Writes a dark green image of the given size as a JPEG into the graphs folder and returns its
    // path; a failed save is recorded as a test failure, but the path is still returned.
    QString picture(const QString& name, int width, int height) {
        const QString path = folder("graphs") + "/" + name;
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    // Reads the ddir key of the dELTA section in the program's ini file; the tests expect a
    // successful open to change it and a failed one to leave it alone.
    QString ddir() const { return context.settings.ReadIni(dv::kVaneIni, "dELTA", "ddir"); }
};

} // namespace

TEST_F(Viewers, ImageShowsCentredInTheGraphImageWindow) {
    // Every expected left edge is computed from this design width, converted from twips, so a
    // picture's place depends only on its own width.
    const int windowWidth = dv::twipsToPixels(11325);
    struct Case {
        const char* name;
        int width;
    };
    // Integer division gives x = (windowWidth - 1000) / 2 for the wide case and (windowWidth -
    // 201) / 2 for the narrow one, so an odd difference rounds toward zero.
    for (const Case c : {Case{"wide.jpg", 1000}, Case{"narrow.jpg", 201}}) {
        const QString path = picture(c.name, c.width, 100);
        // Each pass queues one answer, which ViewReports takes as the picked file.
        fakes.files->answers.push_back(path);
        ViewReports(context, dv::Asker{}, forms);
        frmimage* w = forms.ifLoaded<frmimage>();
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), path);
        EXPECT_EQ(w->Image1->x(), (windowWidth - c.width) / 2) << c.name;
        EXPECT_EQ(w->Image1->size(), QSize(c.width, 100));
    }
    ASSERT_NE(forms.ifLoaded<frmimage>(), nullptr);
    EXPECT_LT(forms.ifLoaded<frmimage>()->Image1->x(), windowWidth); // sanity of the second case
    // After a successful open, the picture's folder with a trailing slash is stored.
    EXPECT_EQ(ddir(), root.path() + "/graphs/");
    // The picture is shown in the program's own window and never handed to the shell.
    EXPECT_TRUE(fakes.shell->opened.isEmpty());
}

TEST_F(Viewers, SelectGraphReplacesThePictureOfTheSameWindow) {
    fakes.files->answers.push_back(picture("one.jpg", 300, 100));
    ViewReports(context, dv::Asker{}, forms);
    frmimage* w = forms.ifLoaded<frmimage>();
    ASSERT_NE(w, nullptr);
    const QString second = picture("two.jpg", 500, 100);
    fakes.files->answers.push_back(second);

    // Command2 asks for a file with the JPG filter and loads the answer into the window already
    // open, so the registry still reports the same pointer.
    w->Command2_Click();

    EXPECT_EQ(forms.ifLoaded<frmimage>(), w);
    EXPECT_EQ(w->windowTitle(), second);
    EXPECT_EQ(w->Image1->width(), 500);
    EXPECT_EQ(fakes.files->requests.back().filter, "Graph Files (*.jpg)");
}

TEST_F(Viewers, PictureThatCannotBeReadLoadsNoWindow) {
    // A known ddir is written first so the test can show that the failed read leaves it unchanged.
    context.settings.WriteIni("dELTA", "ddir", "/data/reports/", dv::kVaneIni);
    // The name ends in .jpg but the content is text, so decoding fails.
    put(folder("graphs") + "/broken.jpg", "not a picture");
    fakes.files->answers.push_back(root.path() + "/graphs/broken.jpg");
    ViewReports(context, dv::Asker{}, forms);
    EXPECT_EQ(forms.ifLoaded<frmimage>(), nullptr);
    EXPECT_EQ(ddir(), "/data/reports/");
}

TEST_F(Viewers, AboutBoxPlacesItsPictureAndClosesOnOk) {
    Orvel& about = forms.get<Orvel>();
    EXPECT_EQ(about.windowTitle(), "About Dugvane2000");
    // The picture's left edge is its design position of 90 twips converted to pixels.
    EXPECT_EQ(about.Image1->x(), dv::twipsToPixels(90));
    // The same picture as the splash window's.
    ASSERT_FALSE(about.Image1->pixmap().isNull());
    EXPECT_EQ(about.Image1->pixmap().size(), QSize(445, 239));
    EXPECT_EQ(about.Text1->toPlainText(), aboutNotice());
    EXPECT_TRUE(aboutNotice().contains("Baseball Dugvane Version 6.531"));
    about.Command1_Click();
    flushDeletes();
    EXPECT_EQ(forms.ifLoaded<Orvel>(), nullptr);
}

TEST_F(Viewers, AboutBoxShowsItsNoticeWithoutAScrollBarAndTakesEscapeAndEnter) {
    // The same check runs once for Escape and once for Return; each pass loads a new about box
    // because the one before was deleted.
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
        Orvel& about = forms.get<Orvel>();
        Forms::show(about);
        about.Command1->setFocus();
        EXPECT_FALSE(about.Text1->verticalScrollBar()->isVisible());
        // A plain text edit measures its document height in lines, so multiplying by the line
        // spacing gives the pixel height the notice needs, which must fit in the viewport.
        EXPECT_LE(about.Text1->document()->size().height() * about.Text1->fontMetrics().lineSpacing(),
                  about.Text1->viewport()->height());
        dv::test::pressKey(about, key);
        flushDeletes();
        EXPECT_EQ(forms.ifLoaded<Orvel>(), nullptr) << key;
    }
}

TEST_F(Viewers, GraphImageAndAboutBoxCloseWhenAnotherProgramWindowBecomesActive) {
    fakes.files->answers.push_back(picture("one.jpg", 300, 100));
    ViewReports(context, dv::Asker{}, forms);
    Orvel& about = forms.get<Orvel>();
    Forms::show(about);
    // A bare widget named MDIForm1 is the other program window that takes the activation.
    QWidget main;
    main.setObjectName("MDIForm1");
    main.show();
    // The about box is made active and events are processed first, so it is still loaded before
    // the switch.
    QApplication::setActiveWindow(&about);
    QCoreApplication::processEvents();
    ASSERT_NE(forms.ifLoaded<Orvel>(), nullptr);

    // Activation, event processing and flushing deferred deletes must all happen before both
    // windows can be reported unloaded.
    QApplication::setActiveWindow(&main);
    QCoreApplication::processEvents();
    flushDeletes();

    EXPECT_EQ(forms.ifLoaded<Orvel>(), nullptr);
    EXPECT_EQ(forms.ifLoaded<frmimage>(), nullptr);
}
