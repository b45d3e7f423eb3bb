/*
 * Assembles single control changes into one completed controller. feed() checks the status byte,
 * then either completes at once on a plain controller number or appends the message to pairs, with
 * acceptsInSequence() ruling on the order; completedController() reads the result back from pairs.
 * After a four-step sequence count stays at 4, so reset() must come before the next sequence, or
 * its first message is dropped.
 */
#include "MidiControllerParser.h"

namespace
{
    bool isSequenceController (juce::uint8 number) noexcept
    {
        switch (number)
        {
            case 6: case 38: case 98: case 99: case 100: case 101: return true;
            default: return false;
        }
    }
}

bool MidiControllerParser::feed (juce::uint8 statusByte, juce::uint8 number, juce::uint8 value) noexcept
{
    if ((statusByte & 0xF0) != 0xB0)
        return false;

    if (! isSequenceController (number))
    {
        // A plain controller completes on its own and abandons any sequence in progress.
        pairs[0] = { number, value };
        // Zero, not 1, marks pairs[0] as a plain controller for completedController().
        count = 0;
        status = Status::complete;
        return true;
    }

    if (count >= 4 || ! acceptsInSequence (number))
    {
        // An out-of-place message drops the sequence; it does not start a new one.
        reset();
        return false;
    }

    pairs[(size_t) count] = { number, value };
    ++count;
    status = number == 38 ? Status::complete : Status::partial;
    return true;
}

bool MidiControllerParser::acceptsInSequence (juce::uint8 number) const noexcept
{
    switch (number)
    {
        case 99:
        case 101: return count == 0;
        case 98:  return count == 1 && pairs[0].number == 99;
        case 100: return count == 1 && pairs[0].number == 101;
        case 6:   return count == 2 && (pairs[1].number == 98 || pairs[1].number == 100);
        case 38:  return count == 3 && pairs[2].number == 6;
        default:  return false;
    }
}

MidiControllerParser::Controller MidiControllerParser::completedController() const noexcept
{
    // For example 101=0, 100=1, 6=64, 38=0 gives key 0 * 128 + 1 = 1 and value 64 * 128 + 0 =
    // 8192.
    if (count == 4)
        return { (juce::uint16) (pairs[0].value * 128 + pairs[1].value),
                 (juce::uint16) (pairs[2].value * 128 + pairs[3].value),
                 16384 };

    return { pairs[0].number, pairs[0].value, 128 };
}

void MidiControllerParser::reset() noexcept
{
    count = 0;
    status = Status::idle;
}
