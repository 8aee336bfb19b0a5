/*
 * Maps each StatCol to its header caption in offensive or defensive mode, and to its cell-array
 * name. Both use tables indexed by the enum's position, so each table must follow the enum order,
 * where T18 sits between T6 and T7.
 */
#include "core/stats/StatColumn.h"

namespace dv {

QString columnCaption(StatCol column, bool defensive) {
    static const std::array<const char*, kStatColumnCount> offensive = {
        "ab", "hit", "so", "oo", "sac", "bb", "hp", "bo", "1b", "2b", "3b", "hr", "sb", "Bavg", "runs", "rbi", "slg", "oba"};
    static const std::array<const char*, kStatColumnCount> defence = {
        "ab", "po", "asi", "err", "chs", "flda", "hp", "ip", "hits", "bb", "so", "er", "era", "Bavg", "W", "L", "S", "oba"};
    return QString::fromLatin1((defensive ? defence : offensive)[std::size_t(index(column))]);
}

QString columnName(StatCol column) {
    static const std::array<const char*, kStatColumnCount> names = {
        "T1", "T2", "T3", "T4", "T5", "T6", "T18", "T7", "T8", "T9", "T10", "T11", "T12", "t13", "T14", "T15", "T16", "T17"};
    return QString::fromLatin1(names[std::size_t(index(column))]);
}

} // namespace dv
