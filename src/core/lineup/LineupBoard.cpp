/*
 * Holds the state of the Lineup Manager: bench rows, batting slots, position labels and a
 * nine-inning fielding grid. Each per-row array has one entry per player plus index 0. Form_Load
 * fills the bench and the game lists from the team store. Combo1_Click reads the chosen game's
 * lineup file into m_recs, and ShowInning fills the screen from the records of one inning. The
 * setters raise ChangesPending for fielding and BattingChangesPending for batting only when a
 * value really changes, and the save paths clear those flags. The drag-and-drop handlers edit the
 * same arrays. changed() tells the view to redraw after each step.
 */
#include "core/lineup/LineupBoard.h"

#include "core/common/Names.h"
#include "core/lineup/LineupFile.h"
#include "core/schedule/ScheduleDates.h"
#include "core/schedule/ScheduleList.h"
#include "core/session/AppContext.h"
#include "core/session/SavePrompts.h"
#include "core/store/Cp1252.h"
#include "core/store/OleDate.h"
#include "core/store/TableSave.h"
#include "core/store/TeamFolders.h"

#include <QLocale>

#include <algorithm>
#include <optional>

namespace dv {

namespace {

constexpr int kPlayerFont = 8;
constexpr int kNameFont = 12;

const QString kSaveGameTitle = QStringLiteral("Dugvane...Save Game");
const QString kCopyTitle = QStringLiteral("Dugvane...Copy a Game");
const QString kResetTitle = QStringLiteral("Dugvane...Delete a Game Information");

// Two empty or blank names never count as the same, so a blank label cannot match a blank bench
// row.
bool sameName(const QString& a, const QString& b) {
    const QString ta = trimBlanks(a);
    return !ta.isEmpty() && ta == trimBlanks(b);
}

// A name as a lineup record keeps it: trimmed, cut to its field and in the
// record's code page, read back.
QString asStored(const QString& name) {
    // The name goes through the record's fixed text field and is decoded back. A long name is
    // therefore cut exactly as a saved record would cut it, and fillFromRecord can compare the
    // two.
    const LineupRecord::Text field(trimBlanks(name));
    return trimBlanks(decodeCp1252(QByteArrayView(field.bytes().data(), qsizetype(field.bytes().size()))));
}

} // namespace

// Every per-row array gets one entry, so index 0 can be read before Form_Load sizes them to the
// roster.
LineupBoard::LineupBoard(AppContext& context, const Asker& asker) : m_ctx(context), m_asker(asker) {
    for (int k = 0; k < kPositionCount; ++k) {
        m_lbl1[std::size_t(k)] = positionName(k);
        m_lbl1Size[std::size_t(k)] = kNameFont;
    }
    for (auto& column : m_lf)
        column.assign(1, QString());
    m_l1.assign(1, QString());
    m_l1Bold.assign(1, false);
    m_benchIds.assign(1, 0);
    m_ch2.assign(1, QString());
    m_lb.assign(1, QString());
    m_t1.assign(1, QString());
    m_t1Row.assign(1, 0);
    m_l1Stored.assign(1, QString());
}

qint16& LineupBoard::ChangesPending() {
    return m_ctx.session.ChangesPending;
}

bool LineupBoard::floatAllowed() const {
    return m_ctx.team.FloatAllowed != 0;
}

// The inning is 1-based and the row is a bench row, with 0 for the extra entry.
const QString& LineupBoard::lf(int inning, int row) const {
    return m_lf[std::size_t(inning - 1)][std::size_t(row)];
}

void LineupBoard::changed() {
    if (onChanged)
        onChanged();
}

// The view is refreshed before the modal message appears.
void LineupBoard::report(const QString& title, const QString& text) {
    changed();
    m_ctx.prompts().tell(m_asker, Prompts::Icon::Stop, title, text);
}

// --- load and close ---------------------------------------------------------

void LineupBoard::Form_Load() {
    const TeamStore& team = m_ctx.team;
    m_ctx.session.HelpContext = 420;
    // A team without a positive innings count plays nine innings.
    m_innings = team.InningsPerGame > 0 ? team.InningsPerGame : 9;
    txtinnings = QString::number(m_innings);

    // Rows run from 1 to m_playerCount; the roster is cut at kMaxRows. Index 0 of every array is
    // an extra row that storeFielding and storeBatting still write.
    m_playerCount = std::min(team.PlayerCount(), kMaxRows);
    const auto rows = std::size_t(m_playerCount + 1);
    m_l1.assign(rows, QString());
    // Before a game is chosen nobody bats yet: every bench name is bold.
    m_l1Bold.assign(rows, true);
    m_benchIds.assign(rows, 0);
    m_ch2.assign(rows, QString());
    m_lb.assign(rows, QString());
    m_t1.assign(rows, QString());
    m_t1Row.assign(rows, 0);
    m_l1Stored.assign(rows, QString());
    for (auto& column : m_lf)
        column.assign(rows, QString());
    for (int i = 1; i <= m_playerCount; ++i) {
        const PlayerRecord& p = team.Players[std::size_t(i - 1)];
        m_benchIds[std::size_t(i)] = p.PlayerId;
        // Bench row i is team player i - 1; FillSlotJersey relies on this mapping.
        m_l1[std::size_t(i)] = PlayerDisplayName(p.FirstName, p.LastName);
        m_l1Stored[std::size_t(i)] = asStored(m_l1[std::size_t(i)]);
        m_lb[std::size_t(i)] = QString::number(i);
    }

    m_games.clear();
    m_copies.clear();
    for (const ScheduleRecord& e : team.ScheduleRecs) {
        if (e.EntryType == 1)
            continue;
        GameItem item;
        item.number = e.GameNumber;
        item.date = e.GameDate;
        item.time = e.GameTime.str();
        item.text = MatchupText(e) + QStringLiteral("  ") +
                    trimBlanks(QLocale().toString(oleToDate(e.GameDate), QLocale::ShortFormat));
        m_games.push_back(item);
        // Only games that already have a lineup file can be a copy source.
        if (FileExists(lineupPath(e.GameNumber)))
            m_copies.push_back(item);
    }
    m_gameIndex = -1;
    m_copyIndex = -1;
    LDate.clear();
    ChangesPending() = 0;
    changed();
}

bool LineupBoard::Form_Unload() {
    // Only a failed save keeps the form open; a declined question throws the changes away.
    if (LineupSavePrompt() == PromptOutcome::SaveFailed)
        return false;
    ChangesPending() = 0;
    BattingChangesPending = 0;
    return true;
}

QString LineupBoard::lineupPath(qint16 game) const {
    return m_ctx.team.file(GameLineupFile(game));
}

QString LineupBoard::Combo1Text() const {
    return m_gameIndex >= 0 ? m_games[std::size_t(m_gameIndex)].text : QString();
}

QString LineupBoard::gameName() const {
    const QString text = trimBlanks(Combo1Text());
    // With no game text shown, the name falls back to the game number, e.g. "game 12".
    return text.isEmpty() ? QStringLiteral("game %1").arg(m_ctx.session.CurrentGameNo) : text;
}

// --- the labels and their change handling -----------------------------------

void LineupBoard::setT1(int slot, const QString& text, int row) {
    QString& t = m_t1[std::size_t(slot)];
    int& r = m_t1Row[std::size_t(slot)];
    // Writing the same text and row again raises no pending flag, so refilling the screen from a
    // record does not count as an edit.
    if (t == text && r == row)
        return;
    t = text;
    r = row;
    // Batting changes have their own flag, so a save can ask about fielding and batting
    // separately.
    BattingChangesPending = 1;
}

void LineupBoard::setCh2(int row, const QString& code) {
    QString& c = m_ch2[std::size_t(row)];
    if (c == code)
        return;
    c = code;
    ChangesPending() = 1;
}

void LineupBoard::setLf(int inning, int row, const QString& code) {
    // Writes outside 1..9 innings or outside the bench rows are dropped. The grid is display only
    // and raises no pending flag.
    if (inning >= 1 && inning <= kGridInnings && row >= 1 && row <= m_playerCount)
        m_lf[std::size_t(inning - 1)][std::size_t(row)] = code;
}

void LineupBoard::setLbl1(int position, const QString& text, qint16 playerId, int fontSize) {
    const auto k = std::size_t(position);
    // The id and font size are always taken, but only a change of text marks the fielding as
    // changed.
    m_lbl1Id[k] = playerId;
    m_lbl1Size[k] = fontSize;
    if (m_lbl1[k] == text)
        return;
    m_lbl1[k] = text;
    ChangesPending() = 1;
}

void LineupBoard::resetPosition(int position) {
    setLbl1(position, positionName(position), 0, kNameFont);
}

// A nonzero id is matched by id. An id of 0 falls back to the name, and the first bench row with
// that name wins. 0 means no row.
int LineupBoard::benchRowOfPlayer(qint16 playerId, const QString& text) const {
    for (int j = 1; j <= m_playerCount; ++j) {
        if (playerId != 0 ? m_benchIds[std::size_t(j)] == playerId : sameName(m_l1[std::size_t(j)], text))
            return j;
    }
    return 0;
}

// --- showing a game and an inning --------------------------------------------

void LineupBoard::clearScreen() {
    // Clearing goes through the setters and can raise the pending flags; each caller resets them
    // afterwards.
    for (int w = 0; w <= m_playerCount; ++w) {
        setT1(w, QString(), 0);
        setCh2(w, QString());
    }
    for (int k = 0; k < kPositionCount; ++k)
        resetPosition(k);
}

void LineupBoard::fillFromRecord(const LineupRecord& r) {
    const auto n = std::size_t(m_playerCount);
    // Slot 0 comes straight from the record and has no bench row.
    setT1(0, LineupRecord::shown(r.BattingName[0]), 0);
    for (std::size_t w = 0; w <= n; ++w) {
        // Fielding codes follow the player id, not the row position in the record, so they land on
        // the right bench row after the roster has been re-sorted.
        const qint16 id = r.PlayerId[w];
        if (id == 0)
            continue;
        for (std::size_t g = 1; g <= n; ++g) {
            if (m_benchIds[g] == id) {
                setCh2(int(g), LineupRecord::shown(r.PositionCode[w]));
                break;
            }
        }
    }
    // A slot holds its player's name as the record keeps it (cut, in the
    // code page), so it is matched to the bench in that form. Namesakes
    // are told apart by order: each slot takes the first bench row of its
    // name that no earlier slot took.
    std::vector<int> rows(n + 1, 0);
    std::vector<bool> taken(n + 1, false);
    for (std::size_t w = 1; w <= n; ++w) {
        const QString stored = LineupRecord::shown(r.BattingName[w]);
        if (stored.isEmpty())
            continue;
        int first = 0;
        for (std::size_t j = 1; j <= n && rows[w] == 0; ++j) {
            if (m_l1Stored[j] != stored)
                continue;
            if (first == 0)
                first = int(j);
            if (!taken[j])
                rows[w] = int(j);
        }
        // Every row of the name is taken: the same player again.
        if (rows[w] == 0)
            rows[w] = first;
        taken[std::size_t(rows[w])] = true;
    }
    // A player saved twice shows once: each slot clears the first later repeat.
    for (std::size_t w = 1; w <= n; ++w) {
        for (std::size_t e = w + 1; e <= n && rows[w] != 0; ++e) {
            if (rows[e] == rows[w]) {
                rows[e] = 0;
                break;
            }
        }
    }
    // Only players on the roster bat.
    for (std::size_t w = 1; w <= n; ++w)
        setT1(int(w), rows[w] != 0 ? m_l1[std::size_t(rows[w])] : QString(), rows[w]);
    // Each position label shows the first bench row holding that position's code. A position no
    // row holds keeps the name clearScreen gave it.
    for (int b = 0; b < kPositionCount; ++b) {
        for (std::size_t w = 1; w <= n; ++w) {
            if (m_ch2[w] == positionCode(b)) {
                setLbl1(b, trimBlanks(m_l1[w]), m_benchIds[w], kNameFont);
                break;
            }
        }
    }
}

// A label still showing its position name gets the larger font, and a player name gets the smaller
// one.
void LineupBoard::markPositionFonts() {
    for (int k = 0; k < kPositionCount; ++k)
        m_lbl1Size[std::size_t(k)] = isPositionName(m_lbl1[std::size_t(k)]) ? kNameFont : kPlayerFont;
}

void LineupBoard::markBench() {
    // A bench name is bold when no batting slot from 1 up points at its row. Slot 0 is not
    // counted.
    for (int f = 1; f <= m_playerCount; ++f)
        m_l1Bold[std::size_t(f)] = std::find(m_t1Row.begin() + 1, m_t1Row.end(), f) == m_t1Row.end();
}

bool LineupBoard::readLineup() {
    LineupRead read = readLineupFile(lineupPath(m_ctx.session.CurrentGameNo));
    // The records are taken even when the read fails, so the screen shows whatever the read
    // returned.
    m_recs = std::move(read.records);
    if (!read.status) {
        report(
            QString(),
            QStringLiteral("The lineup of %1 could not be read.\n%2").arg(gameName(), read.status.error()));
        return false;
    }
    return true;
}

bool LineupBoard::Combo1_Click(int index) {
    if (m_games.empty())
        return false;
    tclickVisible = false;
    Label38Visible = true;
    if (LineupSavePrompt() == PromptOutcome::SaveFailed)
        return false;
    controlsEnabled = true;
    // An index outside the list falls back to the first game.
    m_gameIndex = index >= 0 && index < int(m_games.size()) ? index : 0;
    const GameItem& game = m_games[std::size_t(m_gameIndex)];
    txtdate = formatScheduleDate(oleToDate(game.date));
    txttime = trimBlanks(game.time);
    m_ctx.session.CurrentGameNo = game.number;

    // The screen is cleared before the read, so a game without a lineup file shows empty slots and
    // position names.
    clearScreen();
    readLineup();
    const auto first =
        std::find_if(m_recs.begin(), m_recs.end(), [](const LineupRecord& r) { return r.Inning == 1; });
    if (first != m_recs.end()) {
        // Record indexes kept on the board are 1-based; 0 would mean no record.
        m_shownRecordIndex = int(first - m_recs.begin()) + 1;
        fillFromRecord(*first);
    }
    markPositionFonts();
    markBench();
    // The flags are cleared before setSinning, so the inning change below finds no changes and
    // asks no question. They are cleared again after it, so nothing done while showing inning 1
    // counts as an edit.
    ChangesPending() = 0;
    BattingChangesPending = 0;
    m_sinningEnabled = true;
    setSinning(1);
    ChangesPending() = 0;
    BattingChangesPending = 0;
    RefreshFieldingGrid();
    changed();
    return true;
}

void LineupBoard::ShowInning(int v) {
    Label1 = QString::number(v);
    if (m_gameIndex >= 0) {
        const GameItem& game = m_games[std::size_t(m_gameIndex)];
        txtdate = formatScheduleDate(oleToDate(game.date));
        m_ctx.session.CurrentGameNo = game.number;
    }
    clearScreen();
    // Every record of the inning is filled in order, so where an inning has several records the
    // last one shows and m_shownRecordIndex points at it. The single store writes that same last
    // record.
    for (std::size_t r = 0; r < m_recs.size(); ++r) {
        if (m_recs[r].Inning == v) {
            m_shownRecordIndex = int(r) + 1;
            fillFromRecord(m_recs[r]);
        }
    }
    markPositionFonts();
    markBench();
    ChangesPending() = 0;
    BattingChangesPending = 0;
    RefreshFieldingGrid();
    changed();
}

void LineupBoard::setSinning(int inning) {
    // The inning is held in 1..m_innings; with 7 innings, a request for 9 shows inning 7. An
    // unchanged inning does not reload the screen.
    inning = std::clamp(inning, 1, m_innings);
    if (inning == m_sinning)
        return;
    m_sinning = inning;
    Sinning_Change();
}

void LineupBoard::Sinning_Change() {
    if (m_deferredSavePending == 1) {
        // The scroll bar stands on the inning the changes belong to again.
        m_deferredSavePending = 0;
        bool saved = true;
        // The call comes first in each expression, so the batting save still runs after a failed
        // fielding save.
        if (ChangesPending() == 1)
            saved = Command2_Click() && saved;
        if (BattingChangesPending == 1)
            saved = Command6_Click() && saved;
        if (!saved) {
            // The screen keeps its changes and the inning they belong to.
            m_deferredSaveFailed = true;
            changed();
            return;
        }
        ChangesPending() = 0;
        BattingChangesPending = 0;
        setSinning(m_ctx.session.PendingInning);
    }

    const int v = m_sinning;
    if (ChangesPending() == 1 || BattingChangesPending == 1) {
        // On yes, the wanted inning is parked in PendingInning. The scroll bar is moved back to
        // the inning shown, and the re-entrant call above saves the changes there and then moves
        // on to the parked inning.
        if (askSave()) {
            m_ctx.session.PendingInning = qint16(v);
            m_deferredSavePending = 1;
            m_deferredSaveFailed = false;
            setSinning(m_shownInning);
            // The nested save failed: m_sinning now stands on the edited inning, so the screen is
            // left as it is.
            if (m_deferredSaveFailed) {
                m_deferredSaveFailed = false;
                return;
            }
            ChangesPending() = 0;
        } else {
            // A no answer throws the changes away; ShowInning then reloads the inning from m_recs.
            ChangesPending() = 0;
            BattingChangesPending = 0;
        }
    }
    m_shownInning = m_sinning;
    ShowInning(m_sinning);
}

void LineupBoard::Command5_Click() {
    if (m_fieldingView) {
        Label3 = QStringLiteral("Batting Order");
        Command5Caption = QStringLiteral("Fielding");
        m_fieldingView = false;
    } else {
        m_fieldingView = true;
        Label3 = QStringLiteral("Fielding Positions");
        Command5Caption = QStringLiteral("Batting");
        // Opening the grid rebuilds it from the saved records. The current inning's column then
        // gets the screen's own codes, so unsaved position changes show in it.
        if (!tclickVisible) {
            RefreshFieldingGrid();
            for (int i = 1; i <= m_playerCount; ++i)
                setLf(m_sinning, i, m_ch2[std::size_t(i)]);
        }
    }
    changed();
}

void LineupBoard::RefreshFieldingGrid() {
    // The free function takes bench rows without the extra entry 0, so grid element i - 1 becomes
    // bench row i.
    const std::vector<qint16> ids(m_benchIds.begin() + 1, m_benchIds.end());
    const FieldingGrid grid = dv::RefreshFieldingGrid(m_recs, ids, m_innings);
    for (int v = 0; v < kGridInnings; ++v) {
        auto& column = m_lf[std::size_t(v)];
        for (int i = 1; i <= m_playerCount; ++i)
            column[std::size_t(i)] = grid[std::size_t(v)][std::size_t(i - 1)];
    }
}

// --- saving -------------------------------------------------------------------

void LineupBoard::storeFielding(LineupRecord& r) const {
    // Rows from 0 up are written: each row's bench name, code and id, and every position label,
    // including a label that still shows its position name.
    for (int i = 0; i <= m_playerCount; ++i) {
        const auto k = std::size_t(i);
        r.BenchName[k] = trimBlanks(m_l1[k]);
        r.PositionCode[k] = trimBlanks(m_ch2[k]);
        r.PlayerId[k] = m_benchIds[k];
    }
    for (int p = 0; p < kPositionCount; ++p)
        r.PositionPlayer[std::size_t(p)] = trimBlanks(m_lbl1[std::size_t(p)]);
}

void LineupBoard::storeBatting(LineupRecord& r) const {
    // A batting save writes only batting names and bench names; codes, ids and position labels in
    // the record stay as they were.
    for (int i = 0; i <= m_playerCount; ++i) {
        const auto k = std::size_t(i);
        r.BattingName[k] = trimBlanks(m_t1[k]);
        r.BenchName[k] = trimBlanks(m_l1[k]);
    }
}

void LineupBoard::createRecords(std::vector<LineupRecord>& recs, bool field) const {
    // New records are made only for an empty file: one per inning, numbered 1 to the innings
    // count, and at least one. Only the part being saved is reset in them.
    if (!recs.empty())
        return;
    const int n = std::max(1, txtinnings.toInt());
    for (int i = 1; i <= n; ++i) {
        LineupRecord r;
        r.GameNumber = m_ctx.session.CurrentGameNo;
        r.Inning = qint16(i);
        for (int w = 0; w <= m_playerCount; ++w) {
            const auto k = std::size_t(w);
            r.BenchName[k] = trimBlanks(m_l1[k]);
            if (field) {
                r.PositionCode[k] = QString();
                r.PlayerId[k] = m_benchIds[k];
            } else {
                r.BattingName[k] = QString();
            }
        }
        if (field) {
            for (int p = 0; p < kPositionCount; ++p)
                r.PositionPlayer[std::size_t(p)] = QString();
        }
        recs.push_back(r);
    }
}

// Returns a 1-based index, or 0 when no record has the inning. With last set it returns the last
// match, otherwise the first.
int LineupBoard::findRecord(const std::vector<LineupRecord>& recs, int inning, bool last) const {
    int found = 0;
    for (std::size_t r = 0; r < recs.size(); ++r) {
        if (recs[r].Inning == inning) {
            found = int(r) + 1;
            if (!last)
                break;
        }
    }
    return found;
}

// The record a single store writes: the last one of the inning. A file made
// when the team played fewer innings is first extended to the innings per
// game, as the copy forward extends it, so no other inning is overwritten.
int LineupBoard::recordForSingleStore(std::vector<LineupRecord>& recs, int inning) const {
    if (const int r = findRecord(recs, inning, true); r != 0)
        return r;
    const int n = std::max(1, txtinnings.toInt());
    // Padding records are numbered by their place. With 9 innings and a 6-record file, storing
    // inning 8 appends innings 7, 8 and 9 and then finds record 8.
    while (int(recs.size()) < n) {
        LineupRecord added;
        added.Inning = qint16(recs.size() + 1);
        recs.push_back(added);
    }
    if (const int r = findRecord(recs, inning, true); r != 0)
        return r;
    // An inning past the innings per game gets its own record at the end.
    LineupRecord added;
    added.GameNumber = m_ctx.session.CurrentGameNo;
    added.Inning = qint16(inning);
    recs.push_back(added);
    return int(recs.size());
}

QString LineupBoard::rangeQuestion(const QString& what, int k, int n) const {
    // With k = 7 and n = 9 the question names "innings 8 through 9" and "inning 7"; with k = 8 it
    // names "inning 9".
    const QString range = k + 1 == n ? QStringLiteral("inning %1").arg(n)
                                     : QStringLiteral("innings %1 through %2").arg(k + 1).arg(n);
    return QStringLiteral("Would you like %1 for %2 to be the same as inning %3 ?").arg(what, range).arg(k);
}

void LineupBoard::saveFailed(const QString& what, const Status& why) {
    report(kSaveGameTitle,
           QStringLiteral("The %1 of %2 could not be saved; the lineup file keeps what it held.\n%3")
               .arg(what, gameName(), why.error()));
}

// Both saves: the screen's part into the shown inning's record, or, when
// the user wants it, into every inning from the shown one to the last.
std::optional<bool> LineupBoard::saveShownInning(bool field) {
    const QString what = field ? QStringLiteral("fielding positions") : QStringLiteral("batting order");
    const int k = m_sinning;
    // The innings count comes from the text field, held to at least 1.
    const int n = std::max(1, txtinnings.toInt());
    // The fielding of the last inning goes the copy-forward way, the batting
    // order of the last inning the single way. The question comes before
    // the save begins: a dialog lets events in, and none may run between
    // the read of the old file and the write.
    bool forward = field && k >= n;
    if (k < n) {
        changed();
        m_ctx.prompts().beep();
        const QString question =
            field ? QStringLiteral("Fielding Positions") : QStringLiteral("the Batting Order");
        forward = m_ctx.prompts().ask(m_asker, Prompts::Icon::Question, kSaveGameTitle,
                                      rangeQuestion(question, k, n),
                                      Prompts::Buttons::YesNo) == Prompts::Answer::Yes;
    }
    int shown = k;
    // The change runs inside saveLineupFile on the records it is given. A failed save leaves the
    // file as it was, and m_shownRecordIndex is only updated once the save has succeeded.
    const auto change = [&](std::vector<LineupRecord>& recs) {
        createRecords(recs, field);
        const auto store = [&](LineupRecord& r) { field ? storeFielding(r) : storeBatting(r); };
        if (forward) {
            // The copy forward cuts or extends the file to exactly n records and renumbers them by
            // place. With k = 3 and n = 9, records 3 through 9 get innings 3 through 9 and the
            // screen's part.
            recs.resize(std::size_t(n));
            for (int i = k; i <= n; ++i) {
                LineupRecord& r = recs[std::size_t(i - 1)];
                r.Inning = qint16(i);
                store(r);
            }
        } else {
            shown = recordForSingleStore(recs, k);
            store(recs[std::size_t(shown - 1)]);
        }
    };
    const Status saved = saveLineupFile(lineupPath(m_ctx.session.CurrentGameNo), m_recs, change);
    if (!saved) {
        saveFailed(what, saved);
        return std::nullopt;
    }
    m_shownRecordIndex = shown;
    // Returns nullopt on a failed save, otherwise whether the save went forward.
    return forward;
}

bool LineupBoard::Command2_Click() {
    const std::optional<bool> forward = saveShownInning(true);
    if (!forward)
        return false;
    ChangesPending() = 0;
    // A forward save changed other innings, so the fielding grid is read again.
    if (*forward)
        RefreshFieldingGrid();
    changed();
    return true;
}

bool LineupBoard::Command6_Click() {
    const std::optional<bool> forward = saveShownInning(false);
    if (!forward)
        return false;
    BattingChangesPending = 0;
    // Only a single batting store on the last inning, or a later one, rebuilds the copy list and
    // the grid.
    if (!*forward && m_sinning >= std::max(1, txtinnings.toInt())) {
        RebuildCopyList();
        RefreshFieldingGrid();
    }
    changed();
    return true;
}

bool LineupBoard::askSave() {
    changed();
    // Both flags name both parts, and only the fielding flag names fielding. Every other case,
    // including only the batting flag, names the batting order.
    const QString middle = ChangesPending() == 1 && BattingChangesPending == 1
                               ? QStringLiteral(" to Fielding Positions and Batting Order")
                           : ChangesPending() == 1 ? QStringLiteral(" to Fielding Positions ")
                                                   : QStringLiteral(" to Batting Order");
    // The Lineup Manager asks without a beep.
    return m_ctx.prompts().ask(m_asker, Prompts::Icon::Question, kSaveWarningTitle,
                               QStringLiteral("Changes have been made") + middle +
                                   QStringLiteral("...Do you want to save Changes?"),
                               Prompts::Buttons::YesNo) == Prompts::Answer::Yes;
}

LineupBoard::PromptOutcome LineupBoard::LineupSavePrompt() {
    // NotAsked means nothing was pending and no question was asked.
    if (ChangesPending() == 0 && BattingChangesPending == 0)
        return PromptOutcome::NotAsked;
    if (!askSave()) {
        ChangesPending() = 0;
        BattingChangesPending = 0;
        return PromptOutcome::Declined;
    }
    bool saved = true;
    if (ChangesPending() == 1)
        saved = Command2_Click() && saved;
    if (BattingChangesPending == 1)
        saved = Command6_Click() && saved;
    if (!saved)
        return PromptOutcome::SaveFailed;
    ChangesPending() = 0;
    BattingChangesPending = 0;
    return PromptOutcome::Saved;
}

// --- summary and printing -------------------------------------------------------

bool LineupBoard::Command4_Click() {
    // A failed save stops the summary from opening.
    if (LineupSavePrompt() == PromptOutcome::SaveFailed)
        return false;
    Session& s = m_ctx.session;
    // The summary starts on inning 1 and keeps the inning to come back to.
    s.SummaryReturnInning = qint16(m_sinning);
    setSinning(1);
    s.SummaryGame = Combo1Text();
    s.SummaryDate = txtdate;
    s.SummaryTime = txttime;
    ChangesPending() = 0;
    changed();
    return true;
}

void LineupBoard::Form_GotFocus() {
    Session& s = m_ctx.session;
    if (s.LineupReloadPending != 1)
        return;
    s.LineupReloadPending = 0;
    const int inning = m_sinning;
    // The reload sends the screen back to inning 1, so the inning shown before is set again
    // afterwards, but only when the game could be shown.
    if (Combo1_Click(m_gameIndex))
        setSinning(inning);
}

bool LineupBoard::cmdPrint_Prepare() {
    // Only pending fielding is saved before printing; pending batting changes stay unsaved.
    if (ChangesPending() == 1) {
        if (!Command2_Click())
            return false;
        ChangesPending() = 0;
    }
    FillSlotJersey();
    return true;
}

void LineupBoard::FillSlotJersey() {
    const auto& players = m_ctx.team.Players;
    // Slots beyond SlotJersey's size get no jersey. A slot without a bench row keeps what
    // SlotJersey already held.
    const int slotCount = std::min(m_playerCount, int(SlotJersey.size()));
    for (int s = 1; s <= slotCount; ++s) {
        if (const int row = m_t1Row[std::size_t(s)]; row != 0)
            SlotJersey[std::size_t(s - 1)] = trimBlanks(players[std::size_t(row - 1)].JerseyNumber)
                                                 .leftJustified(4, QLatin1Char(' '), true);
    }
}

// --- copy and reset --------------------------------------------------------------

void LineupBoard::cmdcopy_Click() {
    copyControlsVisible = true;
    changed();
}

void LineupBoard::Combo2_Click(int index) {
    // An index outside the copy list is ignored.
    if (index < 0 || index >= int(m_copies.size()))
        return;
    m_copyIndex = index;
    CopyFromGameNo = m_copies[std::size_t(index)].number;
    LDate = formatScheduleDate(oleToDate(m_copies[std::size_t(index)].date));
    changed();
}

void LineupBoard::Cgamcopy_Click() {
    copyControlsVisible = false;
    changed();
    // Copying needs a chosen source, a shown game and a source game number other than 0.
    if (m_copyIndex < 0 || m_ctx.session.CurrentGameNo == 0 || CopyFromGameNo == 0)
        return;
    const QString from = m_copies[std::size_t(m_copyIndex)].text;
    const auto answer =
        m_ctx.prompts().ask(m_asker, Prompts::Icon::Question, kCopyTitle,
                            QStringLiteral("Are you sure you want to copy all the game data from ") + from +
                                QStringLiteral(" to ") + Combo1Text() + QStringLiteral("?"),
                            Prompts::Buttons::OkCancel);
    // A cancelled copy keeps the screen's changes and their save question.
    if (answer != Prompts::Answer::Ok)
        return;
    // The changes are thrown away before the copy, so the reload below asks no save question.
    ChangesPending() = 0;
    BattingChangesPending = 0;

    const LineupRead source = readLineupFile(lineupPath(CopyFromGameNo));
    Status copied = source.status;
    // A source that reads without error but holds no records counts as a failure, so the target
    // file is not overwritten with nothing.
    if (copied && source.records.empty())
        copied = Status::failure(QStringLiteral("%1 has no lineup.").arg(trimBlanks(from)));
    if (copied) {
        QByteArray bytes;
        // The source records are written as they are, including their own game numbers, as one
        // block over the target file.
        for (const LineupRecord& r : source.records)
            bytes.append(r.encode());
        copied = writeSaveTarget(SaveTarget(lineupPath(m_ctx.session.CurrentGameNo)), bytes);
    }
    if (!copied)
        report(kCopyTitle, QStringLiteral("The lineup could not be copied; %1 keeps its own lineup.\n%2")
                               .arg(gameName(), copied.error()));
    // The game is shown again whether the copy worked or not.
    Combo1_Click(m_gameIndex);
    RebuildCopyList();
}

void LineupBoard::RebuildCopyList() {
    m_copies.clear();
    for (const ScheduleRecord& e : m_ctx.team.ScheduleRecs) {
        if (e.EntryType == 1 || !FileExists(lineupPath(e.GameNumber)))
            continue;
        GameItem item;
        item.number = e.GameNumber;
        item.date = e.GameDate;
        item.time = e.GameTime.str();
        item.text = MatchupText(e);
        m_copies.push_back(item);
    }
    m_copyIndex = -1;
    LDate.clear();
    changed();
}

void LineupBoard::Command3_Click() {
    changed();
    m_ctx.prompts().beep();
    const auto answer =
        m_ctx.prompts().ask(m_asker, Prompts::Icon::Stop, kResetTitle,
                            QStringLiteral("Are you sure you want to Delete all the information for ") +
                                Combo1Text() + QStringLiteral("?"),
                            Prompts::Buttons::OkCancel);
    if (answer != Prompts::Answer::Ok)
        return;
    ChangesPending() = 0;
    BattingChangesPending = 0;
    // After a failed delete the game is still reloaded and shows what the file holds.
    if (const Status deleted = deleteLineupFile(lineupPath(m_ctx.session.CurrentGameNo)); !deleted)
        report(kResetTitle,
               QStringLiteral("The lineup of %1 could not be deleted.\n%2").arg(gameName(), deleted.error()));
    Combo1_Click(m_gameIndex);
}

// --- drag and drop --------------------------------------------------------------------

bool LineupBoard::L1_MouseDown(int row) {
    if (!controlsEnabled || row < 1 || row > m_playerCount)
        return false;
    DragSourceKind = DragSource::Bench;
    m_ctx.prompts().beep();
    DragText = m_l1[std::size_t(row)];
    // A bench drag carries the player id, so the drop matches by id.
    m_dragPlayerId = m_benchIds[std::size_t(row)];
    m_dragRow = row;
    return true;
}

bool LineupBoard::t1_MouseDown(int slot) {
    if (!controlsEnabled || slot < 1 || slot > m_playerCount)
        return false;
    DragSourceKind = DragSource::Slot;
    m_ctx.prompts().beep();
    DragText = m_t1[std::size_t(slot)];
    // A slot drag carries no id, only the bench row the slot points at.
    m_dragPlayerId = 0;
    m_dragRow = m_t1Row[std::size_t(slot)];
    return true;
}

bool LineupBoard::lbl1_MouseDown(int position) {
    if (!controlsEnabled || position < 0 || position >= kPositionCount || !lbl1Visible(position))
        return false;
    // The source kind is set before the check, so pressing an empty position still marks the drag
    // source as a position.
    DragSourceKind = DragSource::Position;
    if (isPositionName(m_lbl1[std::size_t(position)]))
        return false;
    DragText = m_lbl1[std::size_t(position)];
    m_dragPlayerId = m_lbl1Id[std::size_t(position)];
    m_dragRow = 0;
    DragFromIndex = position;
    return true;
}

void LineupBoard::lbl1_DragDrop(int position) {
    if (!controlsEnabled || position < 0 || position >= kPositionCount || !lbl1Visible(position) ||
        DragSourceKind == DragSource::Slot)
        return;
    const QString oldText = m_lbl1[std::size_t(position)];
    const qint16 oldId = m_lbl1Id[std::size_t(position)];
    const QString code = positionCode(position);

    // Example: dragging A from position 3 onto position 5, which holds B, gives A's row the code
    // of 5. The loops clear A from 3 and clear B's old code. B then goes onto 3 and AssignPosition
    // gives B's row the code of 3.
    setLbl1(position, DragText, m_dragPlayerId, kPlayerFont);
    // The drop marks the bench row and its current column in the grid.
    const int j = benchRowOfPlayer(m_dragPlayerId, DragText);
    if (j != 0) {
        setCh2(j, code);
        setLf(m_sinning, j, code);
    }
    // A player stands on one position only: any other label showing him goes back to its position
    // name.
    for (int k = 0; k < kPositionCount; ++k) {
        if (k == position)
            continue;
        const bool samePlayer = m_dragPlayerId != 0 ? m_lbl1Id[std::size_t(k)] == m_dragPlayerId
                                                    : sameName(m_lbl1[std::size_t(k)], DragText);
        if (samePlayer)
            resetPosition(k);
    }
    // A code belongs to one bench row: any other row that held it loses it.
    for (int b = 1; b <= m_playerCount; ++b) {
        if (b != j && m_ch2[std::size_t(b)] == code) {
            setCh2(b, QString());
            setLf(m_sinning, b, QString());
        }
    }
    // The displaced player is only moved when the drag came from a position. A bench drop onto a
    // filled position leaves him off the field.
    if (!isPositionName(oldText) && DragSourceKind == DragSource::Position) {
        setLbl1(DragFromIndex, trimBlanks(oldText), oldId, m_lbl1Size[std::size_t(DragFromIndex)]);
        AssignPosition(DragFromIndex);
    }
    changed();
}

void LineupBoard::AssignPosition(int position) {
    const auto k = std::size_t(position);
    // A label showing a position name has no player, so nothing is assigned.
    if (isPositionName(m_lbl1[k]))
        return;
    m_lbl1Size[k] = kPlayerFont;
    const int j = benchRowOfPlayer(m_lbl1Id[k], m_lbl1[k]);
    if (j == 0)
        return;
    setCh2(j, positionCode(position));
    setLf(m_sinning, j, positionCode(position));
}

void LineupBoard::t1_DragDrop(int slot) {
    if (!controlsEnabled || slot < 1 || slot > m_playerCount || DragSourceKind == DragSource::Position)
        return;
    // An empty slot dropped on a filled one empties it; a player bats once,
    // so a slot he stood in before is emptied (a namesake keeps his).
    const int row = trimBlanks(DragText).isEmpty() ? 0 : m_dragRow;
    setT1(slot, row != 0 ? DragText : QString(), row);
    for (int e = 1; e <= m_playerCount; ++e) {
        if (e != slot && row != 0 && m_t1Row[std::size_t(e)] == row)
            setT1(e, QString(), 0);
    }
    markBench();
    changed();
}

void LineupBoard::lbl1_DblClick(int position) {
    if (!controlsEnabled || position < 0 || position >= kPositionCount || !lbl1Visible(position))
        return;
    const auto k = std::size_t(position);
    if (isPositionName(m_lbl1[k]))
        return;
    // The player's bench row loses its code in both the screen and the grid before the label goes
    // back to its position name.
    if (const int j = benchRowOfPlayer(m_lbl1Id[k], m_lbl1[k]); j != 0) {
        setCh2(j, QString());
        setLf(m_sinning, j, QString());
    }
    resetPosition(position);
    changed();
}

void LineupBoard::t1_DblClick(int slot) {
    if (!controlsEnabled || slot < 1 || slot > m_playerCount)
        return;
    // The slot is cleared and its bench row turns bold again unless another slot points at it.
    setT1(slot, QString(), 0);
    markBench();
    changed();
}

} // namespace dv
