#include "gui/lineup/frmLSummary.h"

#include "gui/lineup/frmLineup.h"
#include "gui/widgets/ElidingLabel.h"
#include "gui/widgets/FitText.h"
#include "gui/windows/DialogKeys.h"
#include "gui/windows/TwipsLayout.h"
#include "render/Twips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

const QColor kDarkGrey(64, 64, 64);
const QColor kRed(255, 0, 0);
constexpr int kInningLefts[] = {5550, 6030, 6510, 6990, 7500, 7980, 8430, 8910, 9360};
// A summary line's first inning code ends at its 36th character, and each
// later one four characters further on.
constexpr int kFirstCodeEnd = 36;
constexpr int kCodeStep = 4;

template <typename Label = QLabel>
Label* label(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h,
             const QFont& font) {
    auto* lab = new Label(text, parent);
    lab->setObjectName(name);
    lab->setFont(font);
    // An ampersand in a game's text shows as itself.
    lab->setTextFormat(Qt::PlainText);
    placeTwips(lab, l, t, w, h);
    return lab;
}

QFont makeFont(const char* family, double points, bool bold) {
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void setColour(QLabel* label, const QColor& c) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, c);
    label->setPalette(p);
}

} // namespace

frmLSummary::frmLSummary(dv::AppContext& context, Forms& forms) : m_context(context), m_forms(forms) {
    setObjectName(QStringLiteral("frmLSummary"));
    setWindowTitle(QStringLiteral("Lineup Summary"));
    resize(dv::twipsToPixels(10710), dv::twipsToPixels(7230));

    const QFont small = makeFont("MS Sans Serif", 8.25, true);
    // The caption is right-aligned: a matchup too long for it would lose its
    // start, the away team. It is drawn smaller, down to the least size a
    // name is read at, and beyond that cut at its end.
    l2 = label<ElidingLabel>(this, QStringLiteral("l2"), QString(), 420, 270, 5235, 435,
                             makeFont("Arial", 11.25, true));
    l2->setSmallestPoints(FitText::ReadablePoints);
    l2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l3 = label(this, QStringLiteral("l3"), QString(), 5970, 300, 4575, 375, makeFont("Arial", 9, true));
    Label39 = label(this, QStringLiteral("Label39"), QStringLiteral("Position / Inning"), 4410, 600, 2535,
                    255, small);
    Label39->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label38 = label(this, QStringLiteral("Label38"), QStringLiteral(" Bats   #      Player    "), 1620, 870,
                    8355, 495, small);
    Label38->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int k = 1; k <= 9; ++k) {
        QLabel* n = label(this, QStringLiteral("L1(%1)").arg(k), QString::number(k), kInningLefts[k - 1], 870,
                          375, 195, small);
        n->setAlignment(Qt::AlignRight | Qt::AlignTop);
        setColour(n, kDarkGrey);
        L1[std::size_t(k)] = n;
    }
    Lst1 = new QListWidget(this);
    Lst1->setObjectName(QStringLiteral("Lst1"));
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9.75);
    Lst1->setFont(courier);
    placeTwips(Lst1, 1590, 1080, 8565, 4935);
    // The lines end in blanks; the list is made to show their codes.
    Lst1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lst1->setTextElideMode(Qt::ElideNone);
    placeInningNumbers();
    Label1 =
        label(this, QStringLiteral("Label1"),
              QStringLiteral("Flashing inning number indicates all positions have not been filled for that "
                             "inning or Player is not positioned in the 1st inning batting order."),
              1530, 6180, 8655, 525, makeFont("Arial", 9.75, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setVisible(false);

    const auto button = [this](const char* name, const char* text, int l, int t, int w, int h) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        placeTwips(b, l, t, w, h);
        return b;
    };
    Command3 = button("Command3", "Print Batting Order", 3540, 6780, 1785, 375);
    Command1 = button("Command1", "Print Lineup", 5430, 6780, 1095, 375);
    Command2 = button("Command2", "Close", 6750, 6780, 1095, 375);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    DialogKeys::install(*this).setCancel(Command2);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    Form_Load();
    Timer1->start();
}

void frmLSummary::placeInningNumbers() {
    // The design's places suit a pitch of 8 pixels a character; our
    // fixed-pitch font is narrower, so each number would stand further right
    // of its column. Each stays right-aligned to the end of its code, as
    // designed, at the place our font gives that end in the list.
    const QFontMetricsF metrics(Lst1->font());
    const int textMargin = Lst1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Lst1) + 1;
    const int textLeft = Lst1->x() + Lst1->frameWidth() + textMargin;
    for (int k = 1; k <= 9; ++k) {
        QLabel* n = L1[std::size_t(k)];
        const QString upToCode(kFirstCodeEnd + kCodeStep * (k - 1), QLatin1Char('0'));
        const int codeEnd = textLeft + int(std::lround(metrics.horizontalAdvance(upToCode)));
        n->move(codeEnd - n->width(), n->y());
    }
}

void frmLSummary::hostedIn(QMdiSubWindow& frame) {
    // The frame holds the window's 10710 x 7230 twips and its own title bar.
    QStyleOptionTitleBar title;
    title.initFrom(&frame);
    const int border = frame.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &frame);
    const int bar = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, &frame);
    QRect place = twipsRect(1065, 1350, 10710, 7230);
    place.setSize(place.size() + QSize(2 * border, bar + border));
    // A work area smaller than the window moves it up and left, so its
    // buttons stay in reach.
    if (QMdiArea* area = frame.mdiArea()) {
        const QSize room = area->viewport()->size();
        place.moveLeft(std::max(0, std::min(place.left(), room.width() - place.width())));
        place.moveTop(std::max(0, std::min(place.top(), room.height() - place.height())));
    }
    frame.setGeometry(place);
}

void frmLSummary::Form_Load() {
    const dv::Session& s = m_context.session;
    l2->setText(s.SummaryGame);
    l3->setText(s.SummaryDate + QStringLiteral(" at ") + s.SummaryTime);

    dv::SummaryInput input;
    if (frmLineup* lineup = m_forms.ifLoaded<frmLineup>())
        input = dv::SummaryInput::fromBoard(lineup->board(), m_context.team);
    else
        input.innings = m_context.team.InningsPerGame;
    m_summary = dv::BuildLineupSummary(input);

    for (const QString& line : m_summary.SummaryLines)
        Lst1->addItem(line);
    for (int k = 1; k <= 9; ++k) {
        QLabel* n = L1[std::size_t(k)];
        const bool played = k <= int(m_summary.incomplete.size());
        n->setVisible(played);
        if (played)
            setColour(n, m_summary.incomplete[std::size_t(k - 1)] ? kRed : kDarkGrey);
    }
    Label1->setVisible(m_summary.anyIncomplete());
}

void frmLSummary::Timer1_Timer() {
    for (std::size_t k = 1; k <= m_summary.incomplete.size(); ++k) {
        if (m_summary.incomplete[k - 1])
            L1[k]->setVisible(L1[k]->isHidden());
    }
}

void frmLSummary::Command1_Click() {
    dv::PrintLineup(m_context.platform, dv::Asker(this), l2->text(), l3->text(), m_summary);
}

void frmLSummary::Command3_Click() {
    dv::PrintBattingOrder(m_context.platform, dv::Asker(this), l2->text(), l3->text(), m_summary);
}

void frmLSummary::Command2_Click() {
    m_context.session.LineupReloadPending = 1;
    QPointer<frmLineup> lineup = m_forms.ifLoaded<frmLineup>();
    if (lineup)
        lineup->setInning(m_context.session.SummaryReturnInning);
    // Through its frame: closed alone, the window would leave the frame
    // standing empty in the work area.
    Forms::unload(this);
    // Brought to the front, the Lineup Manager reads its game again.
    if (lineup)
        Forms::show(*lineup);
}
