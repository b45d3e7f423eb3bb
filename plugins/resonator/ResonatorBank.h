#pragma once

#include "BandPassFilter.h"

#include <array>
#include <cmath>
#include <juce_dsp/juce_dsp.h>

namespace corvessa
{
    /** The resonator's DSP state: three band-pass filters (low, mid, high) in
        parallel on one channel, weighted, summed and mixed with the dry input.
        The centre frequencies come as one row of formantPatterns; each band's
        resonance follows from its centre frequency.

        A plain structure: the processor's per-block update writes the settings,
        process reads them once per block. */
    struct ResonatorBank
    {
        using Band = BandPassFilter;
        using Frequencies = std::array<double, 3>; // low, mid, high band in Hz

        static constexpr int lastPatternRow = 12;

        /** The formant-like triples the pattern parameter chooses from. */
        static constexpr std::array<Frequencies, lastPatternRow + 1> formantPatterns { {
            { 250.0, 2250.0, 3000.0 },
            { 400.0, 2050.0, 2650.0 },
            { 600.0, 1750.0, 2600.0 },
            { 750.0, 1450.0, 2600.0 },
            { 250.0, 1750.0, 2150.0 },
            { 550.0, 1550.0, 2550.0 },
            { 350.0, 1350.0, 2250.0 },
            { 500.0, 1350.0, 2350.0 },
            { 300.0, 750.0, 2300.0 },
            { 350.0, 750.0, 2550.0 },
            { 500.0, 1050.0, 2550.0 },
            { 700.0, 1250.0, 2700.0 },
            { 750.0, 1100.0, 2500.0 },
        } };

        /** The bands come prepared as in prepare() for 48 kHz, so that a block
            processed before the host prepares the plug-in finds them ready. */
        ResonatorBank();

        /** Prepares each band as a one-channel band-pass at the sample rate
            (clearing its state), sets them to pattern row 3, and gains 1 and
            dry/wet 0.5 until the first block replaces them. */
        void prepare (double sampleRate, int maximumBlockSize);

        /** Sets the three centre frequencies and their resonances. The band
            states are kept, so a pattern change does not cut off the ringing. */
        void setBandFrequencies (double low, double mid, double high);

        /** The row a pattern value selects: its integer part, within the table
            (a NaN selects row 0). */
        static int patternRow (double patternValue) noexcept;

        /** The band's resonance: grows linearly from 2 at 200 Hz by 3 per 2800 Hz. */
        static double resonanceFor (double centreFrequency) noexcept
        {
            return 2.0 + 3.0 * (centreFrequency - 200.0) / 2800.0;
        }

        /** The low band's weight: low formants ring loudest, so they are taken
            back, from 1 at 750 Hz and above down to 0.4 at 250 Hz and below. */
        static double lowBandWeightFor (double lowFrequency) noexcept
        {
            return juce::jlimit (0.4, 1.0, 0.4 + (lowFrequency - 250.0) * 0.6 / 500.0);
        }

        /** Replaces each sample of the first channel with the output. The
            settings hold for the whole block; the three bands run side by
            side, as the lanes of vectors. */
        void process (double* samples, int numSamples) noexcept;

        /** Clears every band whose latest output was not finite. Call it after
            each block: a NaN or infinity that reached a band stays in its state
            for good, and every later output of that band is lost, so clearing
            it changes no finite result and the next block sounds again. */
        void clearNonFiniteBands() noexcept;

        std::array<Band, 3> bands;
        std::array<double, 3> bandGains { 1.0, 1.0, 1.0 };
        double dryWet = 0.5;
        Frequencies lastBandOutputs { 0.0, 0.0, 0.0 }; // each band's output at the latest sample
    };
} // namespace corvessa
