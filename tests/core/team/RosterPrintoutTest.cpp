/*
 * Checks the two roster printouts, the contact list and the per-player information blocks, by
 * printing through a FakePlatform whose printer records every drawn text with its page, position
 * and font, and then asserting on that recording. The helpers supply a fixed heading and numbered
 * players. Printing pairs the fakes with the Platform built from them, so one call prints and
 * hands back the recording. Positions are in twips: line heights come to 20 twips per point (240
 * for 12 point, 200 for 10), and a character's width is taken as 10 twips per point.
 */
#include "core/team/RosterPrintout.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"

#include <gtest/gtest.h>

using dv::PlayerRecord;
using dv::PrintJob;
using dv::RosterPrintoutChoice;
using dv::test::aPlayer;
using dv::test::FakePlatform;
using dv::test::PageRecording;
using dv::test::RecordingPageSurface;

namespace {

dv::RosterHeading hawks() {
    // Team and head coach carry stray blanks so the tests show the printout trimming them; the
    // last two empty fields give a third coach line with neither name nor phone.
    return {QStringLiteral("Hawks   "),
            QStringLiteral(" Bob Hale "),
            QStringLiteral("555-0101"),
            QStringLiteral("Cy Ames"),
            QStringLiteral("555-0102"),
            QString(),
            QString()};
}

// Player i is FirstI LastI with jersey i, and every contact field ends in i, so each printed cell
// traces back to its record; Notes stay empty so no note lines are printed.
std::vector<PlayerRecord> roster(int count) {
    std::vector<PlayerRecord> players;
    for (int i = 1; i <= count; ++i) {
        PlayerRecord p =
            aPlayer().named(QStringLiteral("First%1").arg(i), QStringLiteral("Last%1").arg(i)).jersey(i);
        p.ContactName = QStringLiteral("Parent%1").arg(i);
        p.Phone = QStringLiteral("555-%1").arg(i);
        p.AltPhone = QStringLiteral("556-%1").arg(i);
        p.Address = QStringLiteral("%1 Elm St").arg(i);
        p.PostalCode = QStringLiteral("12345");
        p.City = QStringLiteral("Springfield");
        p.Notes = QString();
        players.push_back(p);
    }
    return players;
}

// The fakes' pointers live as long as the platform they were handed to.
struct Printing {
    FakePlatform fakes;
    // Built from fakes, which is declared just above and so constructed first; swapping these two
    // members would take a platform from fakes not yet built.
    dv::Platform platform = fakes.platform();

    // Records a failure, without stopping the test, unless the job reports Printed, then returns
    // the printer's recording; the reference is good only while this Printing lives.
    const PageRecording& print(RosterPrintoutChoice choice, const std::vector<PlayerRecord>& players) {
        EXPECT_EQ(dv::PrintRoster(platform, dv::Asker{}, choice, hawks(), players),
                  PrintJob::Result::Printed);
        return *fakes.printer->recording;
    }
};

} // namespace

TEST(ContactList, CoachLinesHeadingAndOneLinePerPlayerInItsColumns) {
    Printing printing;
    const PageRecording& rec = printing.print(RosterPrintoutChoice::ContactList, roster(4));
    const QStringList texts = rec.textList().mid(2); // after the header line
    // Title with the team trimmed and two blanks before it, coach names and phones trimmed, the
    // four column headings, the 120-dash rule, then each player's four cells as separate texts.
    const QStringList expected{
        QStringLiteral("Contact List for  Hawks"),
        QStringLiteral("HEAD COACH:      Bob Hale    555-0101"),
        QStringLiteral("ASSISTANT COACH: Cy Ames    555-0102"),
        QStringLiteral("ASSISTANT COACH:     "),
        QStringLiteral("PLAYER"),
        QStringLiteral("CONTACT NAME"),
        QStringLiteral("PHONE #1"),
        QStringLiteral("PHONE #2"),
        QString(120, QLatin1Char('-')),
        QStringLiteral("First1  Last1"),
        QStringLiteral("Parent1"),
        QStringLiteral("555-1"),
        QStringLiteral("556-1"),
        QStringLiteral("First2  Last2"),
        QStringLiteral("Parent2"),
        QStringLiteral("555-2"),
        QStringLiteral("556-2"),
        QStringLiteral("First3  Last3"),
        QStringLiteral("Parent3"),
        QStringLiteral("555-3"),
        QStringLiteral("556-3"),
        QStringLiteral("First4  Last4"),
        QStringLiteral("Parent4"),
        QStringLiteral("555-4"),
        QStringLiteral("556-4"),
    };
    EXPECT_EQ(texts, expected);

    // Title and coach lines both start at the 1100 margin; only the title is bold, and the coach
    // lines are regular 12 point.
    const auto title = *rec.find(QStringLiteral("Contact List"));
    EXPECT_DOUBLE_EQ(title.x, 1100);
    EXPECT_TRUE(title.font.bold);
    const auto coach = *rec.find(QStringLiteral("HEAD COACH"));
    EXPECT_DOUBLE_EQ(coach.x, 1100);
    EXPECT_FALSE(coach.font.bold);
    EXPECT_DOUBLE_EQ(coach.font.size, 12);
    // Title, one empty line, the coach line: 240 twips a line.
    EXPECT_DOUBLE_EQ(coach.y - title.y, 2 * 240);
    // Three coach lines and three empty lines.
    EXPECT_DOUBLE_EQ(rec.find(QStringLiteral("PLAYER"))->y - coach.y, 6 * 240);

    // The heading (bold) and every player row (regular) in the four columns.
    const double columns[] = {1100, 4000, 7500, 9500};
    // Indices into rec.texts: two leading texts, the title at 2 and the coach lines at 3 to 5, so
    // the headings start at 6; the rule is 10, and the player rows of four begin at 11, 15, 19 and
    // 23.
    const size_t rowStarts[] = {6, 11, 15, 19, 23};
    for (const size_t start : rowStarts) {
        for (size_t col = 0; col < 4; ++col) {
            const auto& cell = rec.texts.at(start + col);
            EXPECT_DOUBLE_EQ(cell.x, columns[col]) << cell.text.toStdString();
            EXPECT_DOUBLE_EQ(cell.y, rec.texts[start].y) << cell.text.toStdString();
            // Only the heading row at index 6 is bold.
            EXPECT_EQ(cell.font.bold, start == 6) << cell.text.toStdString();
        }
    }
    const auto rule = *rec.find(QStringLiteral("-----"));
    EXPECT_DOUBLE_EQ(rule.x, 1100);
    EXPECT_TRUE(rule.font.bold);
    // An empty line after the rule and after every third player.
    const double p1 = rec.find(QStringLiteral("First1"))->y;
    const double p3 = rec.find(QStringLiteral("First3"))->y;
    const double p4 = rec.find(QStringLiteral("First4"))->y;
    EXPECT_DOUBLE_EQ(p1 - rule.y, 2 * 240);
    // First1 to First3 is two plain lines with no blank between them, 480; First3 to First4 is one
    // line plus the empty line after the third player, also 480.
    EXPECT_DOUBLE_EQ(p3 - p1, 2 * 240);
    EXPECT_DOUBLE_EQ(p4 - p3, 2 * 240);
    EXPECT_EQ(rec.pages(), 1);
}

TEST(ContactList, EmptyRosterEndsWithTheRule) {
    Printing printing;
    const PageRecording& rec = printing.print(RosterPrintoutChoice::ContactList, {});
    // Two leading texts plus nine: title, three coach lines, four headings and the rule; with no
    // players nothing follows the rule.
    ASSERT_EQ(rec.texts.size(), 2u + 9u);
    EXPECT_EQ(rec.texts.back().text, QString(120, QLatin1Char('-')));
}

TEST(PlayerInformation, BlockOfEveryDetailWithTheCentredTitle) {
    // The padded first name is trimmed, and the empty address, city and postal code still leave
    // their separators, the "-- , ," in the name line.
    PlayerRecord p = aPlayer()
                         .named(QStringLiteral(" Ann "), QStringLiteral("Lee"))
                         .jersey(7)
                         .born(QStringLiteral("May 4, 1992"))
                         .email(QStringLiteral("ann@example.org"));
    p.ContactName = QStringLiteral("Mae Lee");
    p.Phone = QStringLiteral("555-0100");
    p.AltContact = QStringLiteral("Jo Lee");
    p.AltPhone = QStringLiteral("555-0199");
    p.Age = QStringLiteral("12");
    p.Notes = QStringLiteral("Bats left.");
    // Left empty in the Team Manager.
    p.Address = QString();
    p.City = QString();
    p.PostalCode = QString();
    Printing printing;
    const PageRecording& rec = printing.print(RosterPrintoutChoice::PlayerInformation, {p});

    const QStringList expected{
        QStringLiteral("Player Information for  Hawks"),
        QStringLiteral("Ann   Lee -- , ,           Jersey#  7"),
        QStringLiteral(
            "Contact #1:  Mae Lee  555-0100   Contact #2:  Jo Lee  555-0199         ann@example.org"),
        QStringLiteral("Birthdate:  May 4, 1992   Age:  12"),
        QStringLiteral("Equipment Issued:"),
        QStringLiteral("PLAYER NOTES:"),
        QStringLiteral("Bats left."),
    };
    EXPECT_EQ(rec.textList().mid(2), expected);

    const auto& title = rec.texts[2];
    // Centred by the width rule: characters times 120 twips at 12 point, with the rest of the
    // portrait width split equally on both sides.
    EXPECT_DOUBLE_EQ(title.x, (RecordingPageSurface::kPortraitWidth - title.text.size() * 120) / 2);
    EXPECT_DOUBLE_EQ(title.font.size, 12);
    const auto& name = rec.texts[3];
    EXPECT_TRUE(name.font.bold);
    EXPECT_DOUBLE_EQ(name.font.size, 10);
    // Two empty lines of Arial 10 bold after the title.
    EXPECT_DOUBLE_EQ(name.y - title.y, 240 + 2 * 200);
    // From the name line on, every text sits at x 1200 and only the name line is bold.
    for (size_t i = 3; i < rec.texts.size(); ++i) {
        EXPECT_DOUBLE_EQ(rec.texts[i].x, 1200) << rec.texts[i].text.toStdString();
        EXPECT_EQ(rec.texts[i].font.bold, i == 3) << rec.texts[i].text.toStdString();
    }
}

TEST(PlayerInformation, EquipmentWordsInTheirOrderAndNeverTheBalls) {
    // Seven flags set give only six words, because the balls never print.
    PlayerRecord all;
    all.JerseyIssued = all.PantsIssued = all.SocksIssued = all.CapIssued = all.BatIssued = all.BallsIssued =
        all.GloveIssued = -1;
    EXPECT_EQ(dv::equipmentIssuedText(all), QStringLiteral("  Pads  Cap  Gloves  Jersey  Pants  Socks"));
    PlayerRecord balls;
    balls.BallsIssued = -1;
    EXPECT_EQ(dv::equipmentIssuedText(balls), QString());
    PlayerRecord some;
    some.SocksIssued = -1;
    some.CapIssued = -1;
    some.GloveIssued = 1; // only -1 counts as issued
    EXPECT_EQ(dv::equipmentIssuedText(some), QStringLiteral("  Cap  Socks"));
}

TEST(PlayerInformation, TheEighthPlayerStartsANewPageWithFourEmptyLines) {
    Printing printing;
    const PageRecording& rec = printing.print(RosterPrintoutChoice::PlayerInformation, roster(9));
    ASSERT_EQ(rec.pageBreaks.size(), 1u);
    // A break the printout asks for after seven blocks, not one forced by the bottom of the page.
    EXPECT_FALSE(rec.pageBreaks[0].automatic);
    // Three blanks between first and last name, as in the name line of every block.
    const auto seventh = *rec.find(QStringLiteral("First7   Last7"));
    const auto eighth = *rec.find(QStringLiteral("First8   Last8"));
    EXPECT_EQ(seventh.page, 1);
    EXPECT_EQ(eighth.page, 2);
    // The new page opens with four empty 10-point lines of 200 twips each, so the name lands at
    // 800.
    EXPECT_DOUBLE_EQ(eighth.y, 4 * 200);
    // The header line is not repeated.
    EXPECT_FALSE(rec.onPage(2).front().text.startsWith(QStringLiteral("Printed by")));
}

TEST(PlayerInformation, EmptyRosterPrintsHeaderAndTitleOnly) {
    Printing printing;
    const PageRecording& rec = printing.print(RosterPrintoutChoice::PlayerInformation, {});
    // Two leading texts and the title; no blocks follow.
    ASSERT_EQ(rec.texts.size(), 3u);
    EXPECT_EQ(rec.texts[2].text, QStringLiteral("Player Information for  Hawks"));
}

TEST(PlayerInformation, BlocksThatPassTheBottomContinueOnTheNextPageUncut) {
    std::vector<PlayerRecord> players = roster(7);
    // Forty five-character words, 200 characters in all, wrap to three note lines in each block.
    QString notes;
    for (int i = 0; i < 40; ++i)
        notes += QStringLiteral("word ");
    for (PlayerRecord& p : players)
        p.Notes = notes;
    Printing printing;
    // Seven blocks of ten lines need 14000 twips below the title.
    printing.fakes.printer->portraitHeight = 12000;
    const PageRecording& rec = printing.print(RosterPrintoutChoice::PlayerInformation, players);
    // The blocks overflow the shortened page, so the first break is the automatic one and the
    // seventh block moves whole to page 2.
    ASSERT_EQ(rec.pages(), 2);
    EXPECT_TRUE(rec.pageBreaks[0].automatic);
    EXPECT_EQ(rec.find(QStringLiteral("First7"))->page, 2);
    // A line's bottom is its y plus 20 twips per point of font size; no line may pass the
    // shortened page height.
    for (const auto& t : rec.texts)
        EXPECT_LE(t.y + t.font.size * 20, 12000) << t.text.toStdString();
    // Every line of every block is there.
    EXPECT_EQ(rec.textList().filter(QStringLiteral("word")).size(), 7 * 3);
}

TEST(PrintRoster, CancelledDialogPrintsNothing) {
    FakePlatform fakes;
    // The print dialog answers Cancel.
    fakes.printer->answer = dv::test::FakePrinter::Answer::Cancel;
    dv::Platform platform = fakes.platform();
    EXPECT_EQ(dv::PrintRoster(platform, dv::Asker{}, RosterPrintoutChoice::ContactList, hawks(), roster(3)),
              PrintJob::Result::Cancelled);
    // No job was started, so no recording exists and no prompt was shown.
    EXPECT_EQ(fakes.printer->recording, nullptr);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

// Every field at the longest the records hold: the contact list's name is
// drawn smaller, then cut after a word, a blank short of the next column;
// the coach lines and the player's block wrap at the right margin (where the
// header's credit ends) and keep every word.
TEST(PrintRoster, TheLongestFieldsStayInsideTheirColumnsAndTheMargins) {
    PlayerRecord p = dv::test::aPlayerWithTheLongestFields();
    dv::RosterHeading heading = hawks();
    heading.headCoach = dv::test::kLongestCoachName;
    heading.headCoachPhone = QStringLiteral("(555) 555-0101");
    // The right margin, at 94% of the portrait width; every measured text must end inside it.
    const double right = 0.94 * RecordingPageSurface::kPortraitWidth;

    for (RosterPrintoutChoice choice :
         {RosterPrintoutChoice::ContactList, RosterPrintoutChoice::PlayerInformation}) {
        SCOPED_TRACE(int(choice));
        FakePlatform fakes;
        dv::Platform platform = fakes.platform();
        ASSERT_EQ(dv::PrintRoster(platform, dv::Asker{}, choice, heading, {p}), PrintJob::Result::Printed);
        const PageRecording& rec = *fakes.printer->recording;
        QStringList words;
        for (const auto& t : rec.texts) {
            SCOPED_TRACE(t.text.toStdString());
            EXPECT_GE(t.font.size, 8);
            words << t.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (t.text.startsWith(QStringLiteral("----")))
                continue; // the contact list's rule stands as laid out
            // Estimated drawn width: 10 twips per point for each character of the trimmed text.
            const double width = t.text.trimmed().size() * t.font.size * 10;
            EXPECT_LE(t.x + width, right);
            const double blank = t.font.size * 10;
            // The contact list's long player name in the first column must stop a blank of its own
            // font short of the contact column at 4000.
            if (t.x == 1100 && t.text.startsWith(QStringLiteral("Maximilian-Alexander Jean"))) {
                EXPECT_LE(t.x + width + blank, 4000);
            }
            // Any contact-column text must likewise stop a blank short of the phone column at
            // 7500.
            if (t.x == 4000) {
                EXPECT_LE(t.x + width + blank, 7500);
            }
        }
        // Nothing is lost where a line may wrap.
        const QStringList kept = choice == RosterPrintoutChoice::ContactList
                                     ? QStringList{heading.headCoach}
                                     : QStringList{p.AltContact.trimmed(), p.Address.trimmed(),
                                                   p.City.trimmed(), p.Email.trimmed()};
        // For the contact list only the head coach may wrap; for the block, the alternate contact,
        // address, city and email; the joined words must still hold each whole field.
        for (const QString& field : kept)
            EXPECT_TRUE(words.join(QLatin1Char(' ')).contains(field)) << field.toStdString();
        if (choice == RosterPrintoutChoice::ContactList) {
            // The name is cut after "Jean" and drawn at 8 point, the smallest size any text in
            // this test may have.
            const auto name = rec.find(QStringLiteral("Maximilian-Alexander Jean"));
            ASSERT_TRUE(name);
            EXPECT_EQ(name->text, QStringLiteral("Maximilian-Alexander Jean"));
            EXPECT_DOUBLE_EQ(name->font.size, 8);
        }
    }
}
