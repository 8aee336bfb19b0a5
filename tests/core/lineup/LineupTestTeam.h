#pragma once

#include "core/lineup/LineupBoard.h"
#include "core/lineup/LineupFile.h"
#include "core/session/AppContext.h"
#include "core/store/TeamFolders.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"
#include "support/TempTeam.h"

#include <gtest/gtest.h>

namespace dv::test {

// A team of ten players (ids 11 to 20, jerseys 1 to 10) and two games with a
// practice between them, loaded straight into the context's tables, and a
// Lineup Manager board loaded on it.
struct LineupTeam : ::testing::Test {
    static QString name(int row) { return QStringLiteral("P%1  Last%1").arg(row); }
    static qint16 id(int row) { return qint16(10 + row); }

    TempTeam hawks{QStringLiteral("Hawks")};
    FakePlatform fakes;
    AppContext context{AppPaths(hawks.programFolder(), hawks.programFolder()), fakes.platform()};
    std::unique_ptr<LineupBoard> board;

    LineupTeam() {
        TeamStore& t = context.team;
        t.TeamFolder = hawks.folder();
        t.TeamName = QStringLiteral("Hawks");
        for (int row = 1; row <= 10; ++row)
            t.Players.push_back(aPlayer()
                                    .named(QStringLiteral("P%1").arg(row), QStringLiteral("Last%1").arg(row))
                                    .jersey(row)
                                    .id(id(row)));
        t.ScheduleRecs = {aGame(1).on(2004, 5, 4).against("Eagles").team("Hawks").home().at("6 pm", "Park"),
                          aGame(2).on(2004, 5, 6).practice(),
                          aGame(3).on(2004, 5, 8).against("Owls").team("Hawks").at("7 pm", "Field")};
        t.InningsPerGame = 9;
    }

    // The board of the team as it stands now, with game `item` chosen.
    LineupBoard& open(int item = 0) {
        board = std::make_unique<LineupBoard>(context, Asker{});
        board->Form_Load();
        if (item >= 0)
            board->Combo1_Click(item);
        return *board;
    }

    QString path(qint16 game) const { return hawks.file(GameLineupFile(game)); }
    std::vector<LineupRecord> onFile(qint16 game) const { return readLineupFile(path(game)).records; }
    void writeFile(qint16 game, const std::vector<LineupRecord>& records) {
        QByteArray bytes;
        for (const LineupRecord& r : records)
            bytes.append(r.encode());
        hawks.withFile(GameLineupFile(game), bytes);
    }

    // A record of inning n: batting slot s holds the s-th name given, row r
    // the id and code given for it.
    static LineupRecord inning(qint16 n, const QStringList& batting = {},
                               const std::vector<std::pair<qint16, QString>>& rows = {}) {
        LineupRecord r;
        r.GameNumber = 1;
        r.Inning = n;
        for (int s = 0; s < batting.size(); ++s)
            r.BattingName[std::size_t(s + 1)] = batting[s];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            r.PlayerId[i + 1] = rows[i].first;
            r.PositionCode[i + 1] = rows[i].second;
        }
        return r;
    }

    // Drags as the mouse does them: a press on the source, a drop on the target.
    void benchToPosition(int row, int position) {
        board->L1_MouseDown(row);
        board->lbl1_DragDrop(position);
    }
    void positionToPosition(int from, int to) {
        board->lbl1_MouseDown(from);
        board->lbl1_DragDrop(to);
    }
    void benchToSlot(int row, int slot) {
        board->L1_MouseDown(row);
        board->t1_DragDrop(slot);
    }
    void slotToSlot(int from, int to) {
        board->t1_MouseDown(from);
        board->t1_DragDrop(to);
    }

    // The bench codes of rows 1 to 10 as one text, "-" for an empty code.
    QString codes() const {
        QStringList c;
        for (int row = 1; row <= board->PlayerCount(); ++row)
            c << (board->ch2(row).isEmpty() ? QStringLiteral("-") : board->ch2(row));
        return c.join(QLatin1Char(' '));
    }
    QString column(int inning) const {
        QStringList c;
        for (int row = 1; row <= board->PlayerCount(); ++row)
            c << (board->lf(inning, row).isEmpty() ? QStringLiteral("-") : board->lf(inning, row));
        return c.join(QLatin1Char(' '));
    }
    QString battingOrder() const {
        QStringList c;
        for (int s = 1; s <= board->PlayerCount(); ++s)
            c << (board->T1(s).isEmpty() ? QStringLiteral("-")
                                         : board->T1(s).section(QLatin1Char(' '), 0, 0));
        return c.join(QLatin1Char(' '));
    }
};

} // namespace dv::test
