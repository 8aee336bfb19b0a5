#include "gui/graphs/playergraph.h"

#include "core/common/Names.h"
#include "core/graphs/PlayerGraphNavigation.h"
#include "core/graphs/PlayerSummary.h"
#include "core/graphs/StatButtonTable.h"
#include "core/stats/GamesList.h"
#include "core/stats/StatsView.h"
#include "gui/graphs/StatButtonPlaces.h"
#include "gui/graphs/frmGDif.h"
#include "gui/graphs/frmsavegraph.h"
#include "gui/widgets/CaptionLabel.h"
#include "gui/widgets/GraphView.h"
#include "gui/windows/ActivationKeeper.h"
#include "gui/windows/CloseOnDeactivate.h"
#include "gui/windows/Forms.h"
#include "gui/windows/StatsManagerServices.h"
#include "gui/windows/TwipsLayout.h"
#include "render/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor kLightGrey(192, 192, 192);
const QColor kNavy(0, 0, 128);
const QColor kDarkRed(128, 0, 0);
const QColor kLightYellow(255, 255, 128);
const QColor kGreen(0, 128, 0);

const QString kSummaryFor = QStringLiteral("Player Stats Summary for ");

// Left edge and width of each statistic button, by index: one row reading
// pa, Bavg, ab ... hp, bo ... oba.
// The panel's grid: caption and figure x of columns A to C, and row 1's y.
constexpr std::array<int, 3> kCaptionX = {270, 3135, 6030};
constexpr std::array<int, 3> kFigureX = {2070, 4950, 7800};
constexpr int kFirstRowY = 1200;
constexpr int kRowStep = 300;

// Options stand 295 twips apart below the hidden template at -30.
constexpr int kOptionTemplateTop = -30;
constexpr int kOptionHeight = 255;
constexpr int kOptionGap = 40;

template <typename W> W* make(QWidget* parent, const QString& name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

QFont buttonFont() {
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

void colour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// The style buttons show what they choose: bars, or a line through points.
QIcon styleIcon(int style) {
    QPixmap picture(20, 18);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 64, 192);
    if (style == dv::kGraphStyleBars) {
        painter.fillRect(QRect(2, 9, 4, 8), ink);
        painter.fillRect(QRect(8, 3, 4, 14), ink);
        painter.fillRect(QRect(14, 6, 4, 11), ink);
    } else {
        const std::array<QPointF, 4> at = {QPointF(2, 13), QPointF(7, 6), QPointF(12, 10), QPointF(18, 3)};
        painter.setPen(QPen(ink, 1.5));
        painter.drawPolyline(at.data(), int(at.size()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        for (const QPointF& p : at)
            painter.drawRect(QRectF(p.x() - 1.5, p.y() - 1.5, 3, 3));
    }
    painter.end();
    return QIcon(picture);
}

// The summary panel as the printed graph page reads it.
class SummaryView : public dv::PlayerGraphSummary {
public:
    explicit SummaryView(const playergraph& window) : m_window(window) {}
    QString Label2() const override { return m_window.Label2->text(); }
    QString lblGames() const override { return m_window.lblGames->text(); }
    QString Label3() const override { return m_window.Label3->text(); }
    QString Label12(int index) const override {
        if (index < 0 || index >= int(m_window.Label12.size()))
            return QString();
        return m_window.Label12[std::size_t(index)]->text();
    }

private:
    const playergraph& m_window;
};

} // namespace

playergraph::playergraph(dv::AppContext& context, Forms& forms)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_context(context), m_forms(forms), m_summaryView(std::make_unique<SummaryView>(*this)) {
    setObjectName(QStringLiteral("playergraph"));
    setWindowTitle(QStringLiteral("Player Stats by Game"));
    setFixedSize(dv::twipsToPixels(11670), dv::twipsToPixels(8460));
    setAutoFillBackground(true);
    colour(this, QPalette::Window, kLightGrey);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
    buildControls();

    // Open behind its own Print Graph dialog while that is up; once it has
    // gone, the graph closes at a turn to another window again, as it would
    // have without the dialog: left open behind the main window it would be
    // out of the coach's reach, with no task bar entry. A window that was
    // never active is not deactivated: the graph window closing behind a new
    // player graph may hand the focus back to the main window before the new
    // one gets it.
    m_closer = &CloseOnDeactivate::install(*this, forms);
    m_closer->setKeepOpenWhile([this] {
        return (m_context.session.GraphSource == 1 && m_forms.ifLoaded<frmsavegraph>()) || !m_wasActive;
    });
    ActivationKeeper::returnOnClose(*this);
    if (const QRect available = m_context.screen().availableGeometry(); !available.isEmpty())
        move(available.center() - rect().center());
    Form_Load();
}

playergraph::~playergraph() = default;

void playergraph::showAnew(Forms& forms) {
    if (playergraph* open = forms.ifLoaded<playergraph>()) {
        if (!Forms::unload(open))
            return;
        delete open; // at once, so that the next get loads it afresh
    }
    Forms::show(forms.get<playergraph>());
}

void playergraph::buildControls() {
    Frame1 = make<QFrame>(this, QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    placeTwips(Frame1, 30, -60, 2595, 7635);
    auto* templateOption = make<QRadioButton>(Frame1, QStringLiteral("o1_0"));
    placeTwips(templateOption, 120, kOptionTemplateTop, 2355, kOptionHeight);
    templateOption->hide();
    o1.push_back(templateOption);
    auto* templateId = make<QLabel>(Frame1, QStringLiteral("l1_0"));
    templateId->hide();
    l1.push_back(templateId);

    // The trigger lies behind the summary frame, never seen.
    Label1 = make<CaptionLabel>(this, QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Label1"));
    placeTwips(Label1, 2760, 120, 615, 255);
    Label1->hide();

    Frame2 = make<QFrame>(this, QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::Box);
    Frame2->setFrameShadow(QFrame::Sunken);
    placeTwips(Frame2, 2670, -60, 8865, 7635);
    buildSummaryPanel();
    grfDif = make<GraphView>(Frame2, QStringLiteral("grfDif"));
    placeTwips(grfDif, 90, 3090, 8685, 4485);
    // Before any style button: games joined by a line, the natural look of
    // a series over a season.
    grfDif->graph().setGraphStyleCode(dv::kGraphStyleLine);
    Command4 = make<QPushButton>(Frame2, QStringLiteral("Command4"));
    placeTwips(Command4, 7860, 7140, 405, 375);
    Command4->setIcon(styleIcon(dv::kGraphStyleBars));
    Command4->setToolTip(QStringLiteral("Bars"));
    Command5 = make<QPushButton>(Frame2, QStringLiteral("Command5"));
    placeTwips(Command5, 8310, 7140, 405, 375);
    Command5->setIcon(styleIcon(dv::kGraphStyleLine));
    Command5->setToolTip(QStringLiteral("Line"));
    // The style buttons lie over the graph's bottom right corner, where it
    // would otherwise put its last date.
    const QRect graph = grfDif->geometry();
    const QRect buttons = Command4->geometry().united(Command5->geometry());
    grfDif->setCoveredCorner(QSize(graph.right() - buttons.left() + 1, graph.bottom() - buttons.top() + 1));

    Frame3 = make<QFrame>(this, QStringLiteral("Frame3"));
    Frame3->setFrameShape(QFrame::Box);
    Frame3->setFrameShadow(QFrame::Sunken);
    placeTwips(Frame3, 30, 7620, 11565, 825);
    for (int k = 0; k < dv::kStatButtons; ++k) {
        auto* b = make<QPushButton>(Frame3, QStringLiteral("c1_%1").arg(k));
        b->setFont(buttonFont());
        colour(b, QPalette::Button, kLightGrey);
        const StatButtonPlace place = kStatButtonPlaces[std::size_t(k)];
        placeTwips(b, place.left, 150, place.width, 255);
        if (const std::optional<QString> caption = dv::statButtonCaption(k, false))
            b->setText(*caption);
        connect(b, &QPushButton::clicked, this, [this, k] { c1_Click(k); });
        c1[std::size_t(k)] = b;
    }
    c1[13]->hide();

    const auto command = [this](const char* name, const QString& text, int left, int width) {
        auto* b = make<QPushButton>(Frame3, QLatin1String(name));
        b->setText(text);
        b->setFont(buttonFont());
        colour(b, QPalette::Button, kLightGrey);
        placeTwips(b, left, 480, width, 255);
        return b;
    };
    Command2 = command("Command2", QStringLiteral("Save Graph"), 1260, 1215);
    Command3 = command("Command3", QString(), 2580, 1605);
    Command1 = command("Command1", QStringLiteral("Team Graphs"), 4260, 1185);
    cmdPrint = command("cmdPrint", QStringLiteral("&Print Display"), 5520, 1305);
    cmdcancel = command("cmdcancel", QStringLiteral("E&xit"), 9330, 855);

    connect(Command1, &QPushButton::clicked, this, &playergraph::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &playergraph::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &playergraph::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &playergraph::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &playergraph::Command5_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &playergraph::cmdPrint_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &playergraph::cmdcancel_Click);
    connect(Label1, &CaptionLabel::Change, this, &playergraph::Label1_Change);
}

void playergraph::buildSummaryPanel() {
    Label2 = make<QLabel>(Frame2, QStringLiteral("Label2"));
    placeTwips(Label2, 240, 270, 8265, 345);
    Label2->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    colour(Label2, QPalette::WindowText, kNavy);
    lblGames = make<QLabel>(Frame2, QStringLiteral("lblGames"));
    placeTwips(lblGames, 240, 600, 7815, 285);
    QFont headingFont(QStringLiteral("MS Sans Serif"));
    headingFont.setPointSizeF(9.75);
    headingFont.setBold(true);
    Label3 = make<QLabel>(Frame2, QStringLiteral("Label3"));
    placeTwips(Label3, 240, 870, 2055, 255);
    Label3->setFont(headingFont);
    Label4 = make<QLabel>(Frame2, QStringLiteral("Label4"));
    placeTwips(Label4, 3120, 870, 2055, 255);
    Label4->setFont(headingFont);
    Label4->setText(QStringLiteral("Pitching Stats"));
    Label4->hide();

    // Batting captions first, so the fielding and pitching ones lie in front.
    for (const dv::SummaryPlace& p : dv::allSummaryCaptions()) {
        const QString name =
            p.labelIndex < 0 ? p.label : QStringLiteral("%1_%2").arg(p.label).arg(p.labelIndex);
        auto* caption = make<QLabel>(Frame2, name);
        caption->setText(p.caption);
        caption->setFrameShape(QFrame::Box);
        caption->setAutoFillBackground(true);
        placeTwips(caption, kCaptionX[std::size_t(p.column)], kFirstRowY + kRowStep * (p.row - 1), 2505, 285);
        switch (p.group) {
        case dv::SummaryCaptionGroup::Batting:
            colour(caption, QPalette::Window, kDarkRed);
            colour(caption, QPalette::WindowText, Qt::white);
            break;
        case dv::SummaryCaptionGroup::Fielding:
            colour(caption, QPalette::Window, kLightYellow);
            colour(caption, QPalette::WindowText, Qt::black);
            caption->hide();
            break;
        case dv::SummaryCaptionGroup::Pitching:
            colour(caption, QPalette::Window, kGreen);
            colour(caption, QPalette::WindowText, Qt::white);
            caption->hide();
            break;
        }
        if (p.labelIndex >= 0) {
            Label11[std::size_t(p.labelIndex)] = caption;
        } else {
            QLabel** fixed[] = {&Label5, &Label6, &Label7, &Label8, &Label9, &Label10};
            *fixed[p.label.mid(5).toInt() - 5] = caption;
        }
    }
    // The figures lie in front of every caption, on the batting places.
    for (const dv::SummaryPlace& p : dv::summaryPlaces(false)) {
        auto* figure = make<QLabel>(Frame2, QStringLiteral("Label12_%1").arg(p.figure));
        placeTwips(figure, kFigureX[std::size_t(p.column)], kFirstRowY + kRowStep * (p.row - 1) + 30, 585,
                   225);
        colour(figure, QPalette::WindowText, Qt::white);
        Label12[std::size_t(p.figure)] = figure;
    }
}

StatsManagerServices* playergraph::stats() const {
    return m_forms.ifLoaded<StatsManagerServices>();
}

bool playergraph::defensive() const {
    return dv::statsDefensive(m_context.session);
}

void playergraph::Form_Load() {
    dv::Session& s = m_context.session;
    s.GraphSource = 0;
    if (s.PlayerGraphStyle != 0)
        grfDif->graph().setGraphStyleCode(s.PlayerGraphStyle);

    StatsManagerServices* sm = stats();
    if (sm) {
        const dv::StatsView& view = sm->view();
        setWindowTitle(dv::playerGraphCaption(defensive(), view.shownText(), view.date(), view.time()));
    }
    s.GamesList = dv::BuildGamesList(m_context.team);

    const std::vector<dv::PlayerRecord>& players = m_context.team.Players;
    for (std::size_t i = 1; i <= players.size(); ++i) {
        auto* option = make<QRadioButton>(Frame1, QStringLiteral("o1_%1").arg(i));
        placeTwips(option, 120, kOptionTemplateTop + int(i) * (kOptionHeight + kOptionGap), 2355,
                   kOptionHeight);
        option->setText(dv::PlayerDisplayName(players[i - 1].FirstName, players[i - 1].LastName));
        connect(option, &QRadioButton::clicked, this, [this, i] { o1_Click(int(i)); });
        o1.push_back(option);
        auto* id = make<QLabel>(Frame1, QStringLiteral("l1_%1").arg(i));
        id->setText(QString::number(players[i - 1].PlayerId));
        id->hide();
        l1.push_back(id);
    }

    applyButtonTable();
    ShowSummaryMode();
    (void)grfDif->graph().setGraphAction(dv::kGraphActionDraw);

    if (!players.empty()) {
        const int option = dv::openingPlayerOption(s);
        if (option >= 1 && option < int(o1.size()))
            o1[std::size_t(option)]->setChecked(true);
        choosePlayer(option, true);
    }
    c1_Click(dv::firstPlayerStatistic(s.StatIndex, defensive()));
    if (sm)
        Command3->setText(sm->view().modeSwitchCaption());
}

void playergraph::applyButtonTable() {
    const bool fielding = defensive();
    for (int k = 0; k < dv::kStatButtons; ++k) {
        const std::optional<QString> caption = dv::statButtonCaption(k, fielding);
        QPushButton* b = c1[std::size_t(k)];
        if (caption)
            b->setText(*caption);
        b->setVisible(caption.has_value());
    }
}

void playergraph::o1_Click(int index) {
    choosePlayer(index, false);
}

void playergraph::choosePlayer(int index, bool fromOpening) {
    const int count = int(o1.size()) - 1;
    if (count < 1)
        return;
    m_shownPlayer = dv::choosePlayer(index, fromOpening, m_context.session, count);
    QRadioButton* option = o1[std::size_t(m_shownPlayer)];
    if (!option->isChecked())
        option->setChecked(true);
    m_shownPlayerId = qint16(l1[std::size_t(m_shownPlayer)]->text().toShort());
    Label2->setText(kSummaryFor + option->text());
    c1_Click(m_context.session.StatIndex);
    FillPlayerSummary();
}

void playergraph::c1_Click(int k) {
    QString caption;
    if (m_shownPlayer >= 1 && m_shownPlayer < int(o1.size()))
        caption = o1[std::size_t(m_shownPlayer)]->text();
    dv::PlayerStatSeries(k, grfDif->graph(), m_context.team, m_context.session, {m_shownPlayerId, caption},
                         m_series);
}

void playergraph::ShowSummaryMode() {
    // The figures are the grid's: named by what it holds, not by the list.
    StatsManagerServices* sm = stats();
    const dv::SummaryModeView view = dv::ShowSummaryMode(defensive(), sm ? sm->view().shownText() : QString(),
                                                         sm ? sm->view().filterDescription() : QString());
    Label10->setVisible(view.battingOnlyVisible);
    for (const int i : {9, 10, 11})
        Label11[std::size_t(i)]->setVisible(view.battingOnlyVisible);
    for (const int i : {5, 6, 7, 8})
        Label12[std::size_t(i)]->setVisible(view.battingOnlyVisible);
    for (int i = 0; i <= 4; ++i)
        colour(Label12[std::size_t(i)], QPalette::WindowText, view.darkFiguresAtA ? Qt::black : Qt::white);
    Label3->setText(view.Label3);
    Label4->setVisible(view.Label4Visible);
    for (int i = 12; i <= 25; ++i)
        Label11[std::size_t(i)]->setVisible(view.fieldingPitchingVisible);
    // The figures stay in front of the captions shown again.
    for (QLabel* figure : Label12)
        figure->raise();
    lblGames->setText(view.lblGames);
}

void playergraph::FillPlayerSummary() {
    StatsManagerServices* sm = stats();
    if (!sm)
        return;
    for (const dv::SummaryFigure& f : dv::FillPlayerSummary(Label3->text(), sm->view().grid(), m_shownPlayer))
        Label12[std::size_t(f.index)]->setText(f.text);
}

void playergraph::selectStatsGame(int item) {
    // Choosing the item the list already shows is no new choice. A Stats
    // Manager already closed (the program ending) is not given a game: it
    // would load one, or show the Game Filter, on its way out.
    StatsManagerServices* sm = stats();
    if (sm && sm->onScreen() && sm->view().listItem() != item)
        sm->setListIndex(item);
}

void playergraph::Command1_Click() {
    dv::Session& s = m_context.session;
    s.KeepStatIndex = 1;
    s.StatIndex = m_series.ShownStat;
    s.GraphPlayerIndex = qint16(m_shownPlayer);
    // Out of sight first, so the window manager hands the focus back before
    // the team graph takes it, not after. An open team graph is closed and
    // loads anew.
    hide();
    frmGDif::showAnew(m_forms);
    close();
}

void playergraph::Command2_Click() {
    const dv::GraphSaveServices services{m_context.files(), m_context.prompts(), dv::Asker(this),
                                         m_context.settings, m_context.paths.programFolder()};
    // The save's messages are modal: under them the graph may be closed (a
    // click on another window of ours) and deleted once they are answered.
    const QPointer<playergraph> alive(this);
    const dv::GraphSaveResult saved = dv::savePlayerGraphImage(grfDif->graph(), services);
    if (alive)
        m_lastSave = saved;
}

void playergraph::Command3_Click() {
    StatsManagerServices* sm = stats();
    if (!sm)
        return;
    sm->switchMode();
    applyButtonTable();
    ShowSummaryMode();
    FillPlayerSummary();
    (void)grfDif->graph().setGraphAction(dv::kGraphActionDraw);
    const dv::Session& s = m_context.session;
    selectStatsGame(s.SelectedGameIndex);
    setWindowTitle(dv::playerGraphCaptionAfterSwitch(defensive()));
    c1_Click(dv::statisticAfterModeSwitch(s.StatIndex, defensive(), s.KeepStatIndex));
    Command3->setText(sm->view().modeSwitchCaption());
}

void playergraph::setStyle(int style) {
    dv::GraphModel& graph = grfDif->graph();
    graph.setGraphStyleCode(style);
    m_context.session.PlayerGraphStyle = qint16(style);
    (void)graph.setGraphAction(dv::kGraphActionDraw);
}

void playergraph::Command4_Click() {
    setStyle(dv::kGraphStyleBars);
}

void playergraph::Command5_Click() {
    setStyle(dv::kGraphStyleLine);
}

void playergraph::cmdPrint_Click() {
    m_context.session.GraphSource = 1;
    // Every showing is a new dialog, with "Printer" chosen.
    if (frmsavegraph* open = m_forms.ifLoaded<frmsavegraph>()) {
        Forms::unload(open);
        delete open;
    }
    frmsavegraph& dialog = m_forms.get<frmsavegraph>();
    dialog.move(geometry().center() - dialog.rect().center());
    Forms::show(dialog);
}

void playergraph::cmdcancel_Click() {
    close();
}

void playergraph::Label1_Change() {
    Command2_Click();
}

dv::GraphComponent& playergraph::dialogGraph() {
    return grfDif->graph();
}

void playergraph::dialogSaveAsked() {
    Label1->increment();
}

void playergraph::dialogClosed(bool byItsOwnDoing) {
    // Closed by the coach's turn to another window, the dialog would leave
    // the graph behind that window: it goes too. Its own close gives the
    // activation back here.
    if (byItsOwnDoing)
        return;
    if (QWidget* other = QApplication::activeWindow())
        QMetaObject::invokeMethod(
            m_closer,
            [closer = m_closer, other = QPointer<QWidget>(other)] {
                if (other)
                    closer->otherWindowActivated(other);
            },
            Qt::QueuedConnection);
}

void playergraph::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_wasActive = true;
    QWidget::changeEvent(event);
}

void playergraph::closeEvent(QCloseEvent* event) {
    selectStatsGame(m_context.session.SelectedGameIndex);
    event->accept();
}
