/*
 * Looks up a division's season thresholds in a fixed table.
 */
#include "rules/constants.h"

#include <array>

namespace kelvaro {

const DivisionValues& DIV_VALUES(int division)
{
    // Row 0 is division 1; a division of 12 is clamped to row 9, the bottom one.
    static constexpr std::array<DivisionValues, NB_DIVISONS> table{{
        {14, std::nullopt, 30},
        {12, 18, 20},
        {12, 18, 20},
        {10, 16, 18},
        {10, 16, 18},
        {10, 16, 18},
        {8, 14, 16},
        {8, 12, 14},
        {6, 10, 12},
        {std::nullopt, 9, 11},
    }};
    return table[divisionRow(division)];
}

} // namespace kelvaro
