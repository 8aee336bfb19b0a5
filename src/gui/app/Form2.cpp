/*
 * Runs the splash window's start-up on two timers that each fire once. Two flags let the later
 * timer's work wait for the earlier one's.
 */
#include "gui/app/Form2.h"

#include "core/app/StartUp.h"
#include "gui/app/Artwork.h"
#include "gui/windows/Forms.h"
#include "gui/app/MDIForm1.h"
#include "render/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

using dv::twipsToPixels;

Form2::Form2(dv::AppContext& context, Forms& forms)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_context(context), m_forms(forms) {
    setObjectName(QStringLiteral("Form2"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    resize(twipsToPixels(6690), twipsToPixels(3585));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(drawSplashPicture()));
    Image1->setGeometry(0, 0, twipsToPixels(6675), twipsToPixels(3585));

    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &Form2::Timer2_Timer);
    Timer1 = new QTimer(this);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);

    // Form_Load starts the timers, so it must run after both exist.
    Form_Load();
}

void Form2::Form_Load() {
    const QRect screen = m_context.screen().geometry();
    // An empty screen geometry skips both the size warning and the centring.
    if (!screen.isEmpty()) {
        if (const auto warning = dv::screenSizeWarning(screen.width()))
            m_context.prompts().tell(dv::Asker(this), dv::Prompts::Icon::None, QString(), *warning);
        move(screen.center() - rect().center());
    }
    Timer2->start();
    Timer1->start();
    show();
}

void Form2::Timer2_Timer() {
    // Stopping first makes the timer fire only once.
    Timer2->stop();
    m_loadingTeam = true;
    loadLastTeam();
    m_loadingTeam = false;
    // A prompt during the load can let Timer1 time out. Timer1 then only sets
    // m_showMainWindowWhenLoaded, and its work runs here instead.
    if (m_showMainWindowWhenLoaded)
        Timer1_Timer();
}

void Form2::loadLastTeam() {
    writeDefaultOutputFolder(m_context.settings, m_context.paths.programFolder());
    dv::sweepOutputFolders(m_context.settings, m_context.paths.programFolder());
    dv::sweepSettingsFolders(m_context.paths);
    setVisible(true);
    const dv::StartupTeam team = dv::loadLastTeam(m_context);
    if (!team.problem.isEmpty())
        m_context.prompts().tell(dv::Asker(this), dv::Prompts::Icon::Warning, QString(), team.problem);
    if (!team.loaded)
        return;
    // Once a team is loaded, the splash grows by 7 twips each way around the picture.
    resize(Image1->size() + QSize(twipsToPixels(7), twipsToPixels(7)));
    // Referring to the main window creates it; its load opens the Team Manager.
    m_forms.get<MDIForm1>().setWindowTitle(team.caption);
}

void Form2::Timer1_Timer() {
    Timer1->stop();
    if (m_loadingTeam) {
        m_showMainWindowWhenLoaded = true;
        return;
    }
    m_showMainWindowWhenLoaded = false;
    // Without a team this creates the main window, whose load opens the
    // Teams dialog.
    m_forms.get<MDIForm1>().setVisible(true);
    close();
}
