/*
 * Maps each grid column, in each mode, to the GameStatsRecord member it reads and writes. A
 * whole-number column is a whole pointer, a single column is a single pointer, and a column with
 * neither is not stored.
 */
#include "core/stats/StatsRecordFields.h"

namespace dv {

namespace {

using R = GameStatsRecord;

// Each helper sets exactly one of the two member pointers and leaves the other null.
StatsField w(R::IntColumn R::* f) { return {f, nullptr}; }
StatsField s(R::SingleColumn R::* f) { return {nullptr, f}; }

} // namespace

const std::array<StatsField, kStatColumnCount>& statsFields(bool defensive) {
    // Order: T1, T2, T3, T4, T5, T6, T18, T7, T8, T9, T10, T11, T12, t13, T14, T15, T16, T17.
    static const std::array<StatsField, kStatColumnCount> offensive = {
        w(&R::AtBats),      w(&R::Hits),       w(&R::StrikeOuts),  w(&R::OtherOuts),    w(&R::Sacrifices),
        w(&R::Walks),       w(&R::HitByPitch), w(&R::BaseOther),   w(&R::Singles),      w(&R::Doubles),
        w(&R::Triples),     w(&R::HomeRuns),   w(&R::StolenBases), w(&R::BattingAvg),   w(&R::Runs),
        w(&R::RunsBattedIn), s(&R::Slugging),  s(&R::OnBaseAvg)};
    // The empty entries fall at T18, t13 and T17, so those columns have no record field in
    // defensive mode.
    static const std::array<StatsField, kStatColumnCount> defence = {
        w(&R::HiddenDefColumn), w(&R::PutOuts),        w(&R::Assists),    w(&R::Errors),
        w(&R::Chances),         s(&R::FieldingAvg),    StatsField{},      s(&R::InningsPitched),
        w(&R::PitchHits),       w(&R::PitchWalks),     w(&R::PitchStrikeOuts), w(&R::EarnedRuns),
        s(&R::EarnedRunAvg),    StatsField{},          w(&R::Wins),       w(&R::Losses),
        w(&R::Saves),           StatsField{}};
    // Both tables are built once on the first call and returned by reference.
    return defensive ? defence : offensive;
}

} // namespace dv
