#pragma once

#include <juce_core/juce_core.h>
#include <array>

/** Assembles plain control changes and 14-bit RPN / NRPN sequences
    (101/100 or 99/98, then data entry 6 and 38) from single MIDI messages.
    Audio thread only; keeps its progress across blocks. */
class MidiControllerParser
{
public:
    enum class Status { idle, partial, complete };

    struct Pair
    {
        juce::uint8 number = 0;
        juce::uint8 value = 0;
    };

    /** A completed controller: its key, its value and its domain (128 or 16384). */
    struct Controller
    {
        int key = 0;
        int value = 0;
        int domain = 128;
    };

    /** Takes one message. Returns true if it was accepted, as a complete plain
        controller or as the next step of a 14-bit sequence; false if it is not a
        control change or is out of sequence (which also drops the sequence). */
    bool feed (juce::uint8 status, juce::uint8 number, juce::uint8 value) noexcept;

    /** The controller that the last accepted message completed; only meaningful
        while getStatus() is complete. */
    Controller completedController() const noexcept;

    void reset() noexcept;

    Status getStatus() const noexcept { return status; }
    int getCount() const noexcept     { return count; }
    const Pair& getPair (int index) const noexcept { return pairs[(size_t) index]; }

private:
    bool acceptsInSequence (juce::uint8 number) const noexcept;

    int count = 0;
    Status status = Status::idle;
    std::array<Pair, 4> pairs {};
};
