#pragma once

#include "AsymmetricLfo.h"

#include <array>

/** The values of an AsymmetricLfo over a run of samples, computed in one pass
    for effects that step the LFO once per sample and read it at offset 0 and,
    for a second side, at a fixed offset.

    advance does what the per-sample step and the reads do (phase += increment,
    minus 2 pi once when it reaches 2 pi; then the waveform at 0 and at the
    offset) for a whole run. The phase ends bit for bit where the per-sample
    step leaves it, and the triangle is triangleValue's. The bent sine is
    evaluated by polynomials over plain arrays instead of the library's sine
    and cosine, so that the compiler can compute several samples at once; it
    agrees with sineValue within a few units in the last place.

    Call it on the audio thread, once per run, before the samples that use the
    values; it allocates nothing. */
struct AsymmetricLfoBlock
{
    enum class Waveform
    {
        bentSine,
        triangle
    };

    /** The longest run one call handles: longer blocks go in several runs. */
    static constexpr int maximumLength = 64;

    /** Steps lfo's phase length times (1..maximumLength) and stores the
        waveform at offset 0 after each step in atZero. The bent sine expects
        an asymmetry in [0, 1]. */
    void advance (AsymmetricLfo& lfo, Waveform waveform, int length) noexcept;

    /** The same, and also the waveform at the offset (radians, in [0, 2 pi))
        after each step in atOffset. */
    void advance (AsymmetricLfo& lfo, Waveform waveform, int length, double offset) noexcept;

    std::array<double, maximumLength> atZero {};   // the waveform at the phase after each step
    std::array<double, maximumLength> atOffset {}; // the same at the phase plus the offset

private:
    void stepPhases (AsymmetricLfo& lfo, int length) noexcept;
    void wrapOffsetAngles (double offset, int length) noexcept;

    std::array<double, maximumLength> phases {};       // the LFO's phase after each step of the run
    std::array<double, maximumLength> offsetAngles {}; // the same plus the offset, in [0, 2 pi)
    std::array<double, maximumLength> sines {};        // sin and cos of the angles the bent sine is read at
    std::array<double, maximumLength> cosines {};
    std::array<double, maximumLength> offsetSines {}; // the same at the offset angles
    std::array<double, maximumLength> offsetCosines {};
};
