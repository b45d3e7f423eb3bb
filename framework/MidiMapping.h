#pragma once

#include <juce_core/juce_core.h>

/** What one learnt controller drives. The controller key that names it is the
    CC number for a plain controller, or 128 * MSB + LSB of the parameter number
    for an RPN or NRPN; the three kinds share one key space. */
struct MidiMapping
{
    juce::String paramID;
    int domain = 128;   // 128 for a plain CC, 16384 for RPN/NRPN; kept for the state only
    int max = 0;        // largest value seen since learnt or loaded: the scale of the controller
};
