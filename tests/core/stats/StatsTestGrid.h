#pragma once

#include "core/session/Session.h"
#include "core/stats/StatsGrid.h"

#include <memory>
#include <ostream>
#include <vector>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace dv::test {

// A grid of n players (ids 1 to n, named P1..Pn) in the given mode.
struct TestGrid {
    // Names given replace the first ones.
    explicit TestGrid(int players, qint16 mode = Offensive, qint16 inningsPerGame = 9,
                      const std::vector<QString>& givenNames = {}) {
        session.FormState = mode;
        std::vector<qint16> ids;
        std::vector<QString> names;
        for (int i = 1; i <= players; ++i) {
            ids.push_back(qint16(i));
            names.push_back(std::size_t(i) <= givenNames.size() ? givenNames[std::size_t(i - 1)]
                                                                : QStringLiteral("P%1").arg(i));
        }
        grid = std::make_unique<StatsGrid>(session, ids, names, inningsPerGame);
    }
    StatsGrid& operator*() { return *grid; }
    StatsGrid* operator->() { return grid.get(); }

    // Types a text character by character, as the change events see it.
    void type(StatCol c, int row, const QString& text) {
        for (qsizetype n = 1; n <= text.size(); ++n)
            grid->setText(c, row, text.left(n));
    }

    Session session;
    std::unique_ptr<StatsGrid> grid;
};

} // namespace dv::test
