// SPDX-License-Identifier: GPL-3.0-or-later
// The day page both band editors show, the telephone charges and the data charges: six rows
// of a start time and a price per row.
#pragma once

#include "TariffFormats.h"
#include "common/Regional.h"

#include <QLineEdit>

#include <array>

namespace dialtaly {

using BandBoxes = std::array<QLineEdit*, RowsPerDay>;

// The page's boxes, checked before, as the day's bands of file (a file with band(day, row)).
template <typename File>
void storeBandPage(File& file, int day, const BandBoxes& starts, const BandBoxes& prices,
                   const Regional& regional)
{
    for (int row = 0; row < RowsPerDay; ++row) {
        const auto index = static_cast<size_t>(row);
        BandEntry& band = file.band(day, row);
        band.pence = regional.typedNumber(prices[index]->text()).value_or(0);
        band.start = startFromEntry(starts[index]->text()).value_or(0);
        // An empty start means an unused row, except on the first row where 0 is midnight.
        if (row > 0 && band.start == 0)
            band.start = -1;
    }
}

} // namespace dialtaly
