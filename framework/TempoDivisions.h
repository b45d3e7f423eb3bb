#pragma once

#include <span>

/** The periods of a synced plug-in's note values. Each synced plug-in holds
    its own table of divisions, a name and a number of beats (quarter notes)
    per row; the rule that turns a row into a period is shared. */
namespace TempoDivisions
{
    /** The period in milliseconds of the row at index, at bpm beats per
        minute: an index below 0 gives the first row, one past the end the
        last. The tempo is taken as it comes, so 0 gives an infinite period. */
    double periodMs (std::span<const double> beatsPerDivision, int index, double bpm);
}
