#pragma once

#include <vector>

namespace dv {

// The one ordering of every sorted table (roster, schedule, games list):
// for i = 1 to n, for j = 1 to i, entries i and j change places when
// key(i) < key(j). Ascending; entries with equal keys may change order, and
// callers rely on exactly the order this leaves.
template <typename T, typename Less>
void ExchangeSort(std::vector<T>& table, Less less) {
    const std::size_t n = table.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            if (less(table[i], table[j]))
                std::swap(table[i], table[j]);
        }
    }
}

} // namespace dv
