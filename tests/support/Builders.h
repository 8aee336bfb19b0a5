/*
 * Fluent builders make player and schedule records for tests. Each setter fills fields of a record
 * the builder holds and returns the builder, so calls chain. The record comes out through build()
 * or an implicit conversion. GameBuilder's constructor presets the OLE date type code, entry type
 * 2 and the no-score mark for both scores, which later setters may replace. The constants and
 * aPlayerWithTheLongestFields give values sized to fill the record fields.
 */
#pragma once

#include "core/store/AdminRecord.h"
#include "core/store/GameStatsRecord.h"
#include "core/store/OleDate.h"
#include "core/store/PlayerRecord.h"
#include "core/store/ScheduleRecord.h"

namespace dv::test {

// Records that read like the domain: aPlayer().named("Ann", "Lee").jersey(7).
class PlayerBuilder {
public:
    PlayerBuilder& named(const QString& first, const QString& last) {
        m_r.FirstName = first;
        m_r.LastName = last;
        return *this;
    }
    PlayerBuilder& jersey(int number) {
        // The number is stored as its decimal text, so jersey(7) stores "7".
        m_r.JerseyNumber = QString::number(number);
        return *this;
    }
    PlayerBuilder& id(qint16 playerId) {
        m_r.PlayerId = playerId;
        return *this;
    }
    PlayerBuilder& born(const QString& birthDate) {
        m_r.BirthDate = birthDate;
        return *this;
    }
    PlayerBuilder& email(const QString& address) {
        m_r.Email = address;
        return *this;
    }
    PlayerBuilder& city(const QString& city) {
        m_r.City = city;
        return *this;
    }
    // Implicit, so a builder chain can initialise a PlayerRecord directly, as
    // aPlayerWithTheLongestFields does.
    operator PlayerRecord() const { return m_r; } // NOLINT
    PlayerRecord build() const { return m_r; }

private:
    PlayerRecord m_r;
};

class GameBuilder {
public:
    explicit GameBuilder(qint16 gameNumber) {
        m_r.GameNumber = gameNumber;
        // The date is set by on() as an OLE date value, and this code says the date field is of
        // that kind.
        m_r.GameDateType = kOleDateTypeCode;
        m_r.EntryType = 2;
        m_r.TeamScore = ScheduleRecord::NoScoreMark;
        m_r.OpponentScore = ScheduleRecord::NoScoreMark;
        m_r.blankReservedText();
    }
    GameBuilder& on(int y, int m, int d) {
        // dateToOle turns the calendar date into the stored date value.
        m_r.GameDate = dateToOle(QDate(y, m, d));
        return *this;
    }
    GameBuilder& against(const QString& opponent) {
        m_r.Opponent = opponent;
        return *this;
    }
    GameBuilder& team(const QString& name) {
        m_r.Team = name;
        return *this;
    }
    GameBuilder& at(const QString& time, const QString& location) {
        m_r.GameTime = time;
        m_r.Location = location;
        return *this;
    }
    GameBuilder& home(bool atHome = true) {
        // Stored as 1 or 0; calling home() with no argument marks a home game.
        m_r.HomeGame = atHome ? 1 : 0;
        return *this;
    }
    // Sets only the entry type, to 1; every other field keeps its value.
    GameBuilder& practice() { return type(1); }
    GameBuilder& type(qint16 entryType) {
        m_r.EntryType = entryType;
        return *this;
    }
    // Replaces both no-score marks that the constructor set.
    GameBuilder& score(qint16 team, qint16 opponent) {
        m_r.TeamScore = team;
        m_r.OpponentScore = opponent;
        return *this;
    }
    operator ScheduleRecord() const { return m_r; } // NOLINT
    ScheduleRecord build() const { return m_r; }

private:
    ScheduleRecord m_r;
};

// Starts from a default-constructed record that the chained setters then fill.
inline PlayerBuilder aPlayer() { return {}; }

// A coach's name of the fifty characters the team record holds.
inline const QString kLongestCoachName = QStringLiteral("Maximilian-Alexander Worthington-Smythe the Third");

// A team and an opponent named with the forty characters a game holds.
inline const QString kLongestTeamName = QStringLiteral("Northfield River Crossing Cats Ball Club");
inline const QString kLongestOpponentName = QStringLiteral("Upper Valley North Harbor Hawks Jr. Team");

// A player with every field of the roster at the longest the record holds.
inline PlayerRecord aPlayerWithTheLongestFields() {
    // The builder has no setter for the remaining fields, so they are filled directly on the
    // converted record.
    PlayerRecord p =
        aPlayer()
            .named(QStringLiteral("Maximilian-Alexander Jean"), QStringLiteral("Worthington-Smythe-Jones"))
            .jersey(99)
            .email(QStringLiteral("maximilian.alexander.worthington@example-mail.org"));
    p.ContactName = QStringLiteral("Parent-Name-Quite-Longish");
    p.AltContact = QStringLiteral("Alternate Contact With A Name Of Fifty Characters");
    // Both phone fields get the same number.
    p.Phone = p.AltPhone = QStringLiteral("(555) 555-0101");
    p.Address = QStringLiteral("12345 Upper Valley North Harbor Road, Apartment 67");
    p.City = QStringLiteral("Northfield Junction");
    p.PostalCode = QStringLiteral("NF-12345-6789-0000");
    return p;
}
inline GameBuilder aGame(qint16 gameNumber) { return GameBuilder(gameNumber); }

// Only GameNumber is set; every stat keeps the record's default value.
inline GameStatsRecord statsFor(qint16 gameNumber) {
    GameStatsRecord r;
    r.GameNumber = gameNumber;
    return r;
}

} // namespace dv::test
