/*
 * Turns a row of beats into milliseconds: at 120 bpm a beat is 500 ms, so 0.5 beats give 250.
 */
#include "TempoDivisions.h"

#include <algorithm>

namespace TempoDivisions
{
    double periodMs (std::span<const double> beatsPerDivision, int index, double bpm)
    {
        const double beatMs = 60000.0 / bpm;
        // The table needs at least one row: clamp requires an upper bound not below 0.
        const auto row = std::clamp (index, 0, (int) beatsPerDivision.size() - 1);
        return beatMs * beatsPerDivision[(size_t) row];
    }
}
