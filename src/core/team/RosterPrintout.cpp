/*
 * Prints the team roster in one of two layouts: a contact list table, or an information block for
 * each player. PrintRoster opens a print job with the roster frame, prints the page header, and
 * passes the job's page to the chosen layout. EndPrintout runs even when the printout could not
 * begin. Each layout writes by moving the page's current x and printing there. LineEnd::Keep
 * leaves the next print on the same line, so a table row is built one column at a time and only
 * its last cell ends the line.
 */
#include "core/team/RosterPrintout.h"

#include "core/store/FixedText.h"

#include <limits>
#include <optional>

namespace dv {

namespace {
using LineEnd = PageSurface::LineEnd;

// These are the left edges of the contact list columns. Each cell's room ends one blank short of
// the next edge.
constexpr double kColumnPlayer = 1100;
constexpr double kColumnContact = 4000;
constexpr double kColumnPhone1 = 7500;
constexpr double kColumnPhone2 = 9500;
constexpr double kPlayerBlockX = 1200;
// In the information layout a new page starts at every eighth player.
constexpr int kPlayersPerInformationPage = 8;
// Only -1 counts as issued. Any other value, 1 included, prints nothing for that item.
constexpr bool issued(qint16 flag) {
    return flag == -1;
}

void printAt(PageSurface& page, double x, const QString& text, LineEnd end = LineEnd::End) {
    page.setCurrentX(x);
    page.print(text, end);
}

// A table's cell: kept a blank short of the next column (none: the right
// margin) on its own line, drawn smaller, then cut after a word.
void printInColumn(PageSurface& page, double x, std::optional<double> nextX, const QString& text,
                   LineEnd end) {
    page.setCurrentX(x);
    // For example, the player cell at 1100 with the next column at 4000 gets 2900 less one blank's
    // width. The last column runs to the text's right edge.
    const double room = nextX ? *nextX - x - page.textWidth(QStringLiteral(" ")) : textRightEdge(page) - x;
    page.printFitted(text, room, end, PageSurface::kSmallestReadablePoints);
}

// A line of its own at x: wrapped at the right margin, the lines below
// moving down with it.
void printLineAt(PageSurface& page, double x, const QString& text) {
    page.setCurrentX(x);
    // The unlimited height lets a long line wrap onto as many lines as it needs.
    page.printWrapped(text, textRightEdge(page) - x, std::numeric_limits<double>::infinity());
}

void printCoachLine(PageSurface& page, const QString& label, const QString& name, const QString& phone) {
    // Four blanks separate the name from the phone, even when the phone is empty.
    printLineAt(page, kColumnPlayer, label + trimBlanks(name) + QStringLiteral("    ") + trimBlanks(phone));
}
} // namespace

QString equipmentIssuedText(const PlayerRecord& p) {
    // The bat box prints as "Pads"; the balls are never printed.
    QString words;
    if (issued(p.BatIssued))
        words += QStringLiteral("  Pads");
    if (issued(p.CapIssued))
        words += QStringLiteral("  Cap");
    if (issued(p.GloveIssued))
        words += QStringLiteral("  Gloves");
    if (issued(p.JerseyIssued))
        words += QStringLiteral("  Jersey");
    if (issued(p.PantsIssued))
        words += QStringLiteral("  Pants");
    if (issued(p.SocksIssued))
        words += QStringLiteral("  Socks");
    return words;
}

void printContactList(PageSurface& page, const RosterHeading& heading,
                      const std::vector<PlayerRecord>& players) {
    // The whole heading is trimmed after joining, so an empty team name leaves no trailing blanks.
    page.print(trimBlanks(QStringLiteral("Contact List for  ") + heading.teamName));
    page.print();

    page.setFontBold(false);
    printCoachLine(page, QStringLiteral("HEAD COACH:      "), heading.headCoach, heading.headCoachPhone);
    printCoachLine(page, QStringLiteral("ASSISTANT COACH: "), heading.assistant1, heading.assistant1Phone);
    printCoachLine(page, QStringLiteral("ASSISTANT COACH: "), heading.assistant2, heading.assistant2Phone);
    // Three empty lines separate the coaches from the table.
    page.print();
    page.print();
    page.print();

    page.setFontBold(true);
    // Keep holds every heading on the same line; only PHONE #2 ends it.
    printAt(page, kColumnPlayer, QStringLiteral("PLAYER"), LineEnd::Keep);
    printAt(page, kColumnContact, QStringLiteral("CONTACT NAME"), LineEnd::Keep);
    printAt(page, kColumnPhone1, QStringLiteral("PHONE #1"), LineEnd::Keep);
    printAt(page, kColumnPhone2, QStringLiteral("PHONE #2"));
    // The 120-dash rule under the headings is still printed in bold.
    printAt(page, kColumnPlayer, QString(120, QLatin1Char('-')));
    page.setFontBold(false);
    page.print();

    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& p = players[i];
        printInColumn(page, kColumnPlayer, kColumnContact,
                      p.FirstName.trimmed() + QStringLiteral("  ") + p.LastName.trimmed(), LineEnd::Keep);
        printInColumn(page, kColumnContact, kColumnPhone1, p.ContactName.trimmed(), LineEnd::Keep);
        printInColumn(page, kColumnPhone1, kColumnPhone2, p.Phone.trimmed(), LineEnd::Keep);
        printInColumn(page, kColumnPhone2, std::nullopt, p.AltPhone.trimmed(), LineEnd::End);
        // An empty line follows every third player, that is after players 3, 6 and 9 (i = 2, 5,
        // 8).
        if ((i + 1) % 3 == 0)
            page.print();
    }
}

void printPlayerInformation(PageSurface& page, const RosterHeading& heading,
                            const std::vector<PlayerRecord>& players) {
    printCentredTitle(page, trimBlanks(QStringLiteral("Player Information for  ") + heading.teamName));

    page.setFontBold(true);
    // Size 10 is set once and holds for every block. Bold has to be set again for each player,
    // because each block turns it off after its first line.
    page.setFontSize(10);
    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& p = players[i];
        const int number = int(i) + 1;
        // number counts from 1, so the page breaks come before players 8, 16, 24 and so on. The
        // first page therefore holds seven players, and each later page holds eight.
        if (number % kPlayersPerInformationPage == 0) {
            page.newPage();
            page.print();
            page.print();
        }
        page.setFontBold(true);
        page.print();
        page.print();
        // Name, address, city, postal code and jersey number share one wrapped line. Empty fields
        // still leave their separators behind.
        printLineAt(page, kPlayerBlockX,
                    p.FirstName.trimmed() + QStringLiteral("   ") + p.LastName.trimmed() +
                        QStringLiteral(" -- ") + p.Address.trimmed() + QStringLiteral(", ") +
                        p.City.trimmed() + QStringLiteral(", ") + p.PostalCode.trimmed() +
                        QStringLiteral("          Jersey#  ") + p.JerseyNumber.trimmed());
        page.setFontBold(false);
        printLineAt(page, kPlayerBlockX,
                    QStringLiteral("Contact #1:  ") + p.ContactName.trimmed() + QStringLiteral("  ") +
                        p.Phone.trimmed() + QStringLiteral("   Contact #2:  ") + p.AltContact.trimmed() +
                        QStringLiteral("  ") + p.AltPhone.trimmed() + QString(9, QLatin1Char(' ')) +
                        p.Email.trimmed());
        // Unlike the lines above, the birthdate and equipment lines are printed through printAt
        // and are not wrapped.
        printAt(page, kPlayerBlockX,
                QStringLiteral("Birthdate:  ") + p.BirthDate.trimmed() + QStringLiteral("   Age:  ") +
                    p.Age.trimmed());
        printAt(page, kPlayerBlockX, QStringLiteral("Equipment Issued:") + equipmentIssuedText(p));
        printAt(page, kPlayerBlockX, QStringLiteral("PLAYER NOTES:"));
        WrapNotesForPrint(page, p.Notes, 4, NotesPlacement::EachLineAtX1200);
    }
}

PrintJob::Result PrintRoster(Platform& platform, const Asker& asker, RosterPrintoutChoice choice,
                             const RosterHeading& heading, const std::vector<PlayerRecord>& players) {
    const FrameParameters& frame = frameParameters(PrintoutKind::Roster);
    PrintJob job(platform, asker);
    // When the printout cannot begin nothing is printed, but EndPrintout still runs and gives the
    // result.
    if (job.BeginPrintout(frame.orientation)) {
        job.PrintPageHeader(frame);
        // Any choice other than ContactList prints the player information.
        if (choice == RosterPrintoutChoice::ContactList)
            printContactList(job.page(), heading, players);
        else
            printPlayerInformation(job.page(), heading, players);
    }
    return job.EndPrintout();
}

} // namespace dv
