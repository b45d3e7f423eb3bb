#pragma once

#include "AsymmetricLfo.h"

#include <array>

/** The values of an AsymmetricLfo over a run of samples, computed in one pass
    for effects that step the LFO once per sample and read it at offset 0 and,
    for a second side, at a fixed offset.

    advance does what the per-sample step and the reads do (phase += increment,
    minus 2 pi once when it reaches 2 pi; then the waveform at 0 and at the
    offset) for a whole run. The phase ends bit for bit where the per-sample
    step leaves it, and the triangle is triangleValue's. The bent sine takes
    its sines and cosines from VectorMath, several samples at once, instead
    of the library's one at a time; it agrees with sineValue within a few
    units in the last place.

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

    /** For an effect with two sides: stereo, the left side reads the LFO at
        offset 0 and the right side at rightOffset; mono, both read it at 0.
        rightSide() then holds the right side's values, atZero the left's. */
    void advanceSides (AsymmetricLfo& lfo, Waveform waveform, int length, bool stereo, double rightOffset) noexcept;

    /** The right side's values after advanceSides. */
    const std::array<double, maximumLength>& rightSide() const noexcept { return rightReadsOffset ? atOffset : atZero; }

    /** Fills left and right with toSideValue of each side's LFO value over the
        run of the last advanceSides. */
    template <typename ToSideValue>
    void mapSides (int length, ToSideValue&& toSideValue, std::array<double, maximumLength>& left,
                   std::array<double, maximumLength>& right) const noexcept
    {
        const auto& rightValues = rightSide();

        for (int i = 0; i < length; ++i)
        {
            left[(size_t) i] = toSideValue (atZero[(size_t) i]);
            right[(size_t) i] = toSideValue (rightValues[(size_t) i]);
        }
    }

    std::array<double, maximumLength> atZero {};   // the waveform at the phase after each step
    std::array<double, maximumLength> atOffset {}; // the same at the phase plus the offset

private:
    void stepPhases (AsymmetricLfo& lfo, int length) noexcept;
    void wrapOffsetAngles (double offset, int length) noexcept;

    std::array<double, maximumLength> phases {};       // the LFO's phase after each step of the run
    std::array<double, maximumLength> offsetAngles {}; // the same plus the offset, in [0, 2 pi)
    std::array<double, maximumLength> scratch {};      // the cosines the bent sine is bent by
    bool rightReadsOffset = false; // whether the last advanceSides was stereo
};
