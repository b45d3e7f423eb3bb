#pragma once

#include "AsymmetricLfo.h"
#include "AsymmetricLfoBlock.h"
#include "BiquadFilter.h"
#include "LagrangeDelayLine.h"

#include <array>
#include <juce_dsp/juce_dsp.h>

namespace mirelune
{
    /** The chorus's DSP state: one interpolating delay line per side, swept
        between 5 and at most 9 ms by a bent sine or an asymmetric triangle, the
        delayed signal low-passed and mixed with the dry input. No feedback.

        A plain structure: the processor's per-block update writes the settings,
        process reads them for the block's sample frames. */
    struct ChorusEngine
    {
        using DelayLine = LagrangeDelayLine;
        using LowPass = BiquadFilter;

        /** Fixed whatever the sample rate: the sweep needs 432 samples at 48 kHz. */
        static constexpr int maximumDelaySamples = 96000;
        static constexpr double lowPassCutoff = 3200.0;
        static constexpr double lowPassQ = 0.7071;
        static constexpr double pi = 3.141592653589793;

        /** Prepared for 48 kHz, so that a block processed before prepare finds
            the lines sized and the filters set. */
        ChorusEngine();

        /** Takes the host's sample rate, block size and channel count; empties
            both lines, clears both filters and restarts the LFO at phase 0. The
            LFO's frequency and increment wait for the next block. Allocates. */
        void prepare (const juce::dsp::ProcessSpec& newSpec);

        /** numSamples sample frames, left[i] and right[i], replaced by the
            output. The LFO's values are computed a run of frames at a time,
            ahead of the audio they sweep. */
        void processBlock (double* left, double* right, int numSamples) noexcept;

        /** One sample frame: replaces left and right with the output. */
        void processStereoSample (double& left, double& right) noexcept { processBlock (&left, &right, 1); }

        /** The delay in samples for a waveform value in [-1, 1] at this block's depth. */
        double delayInSamples (double lfoValue) const noexcept;

        std::array<DelayLine, 2> delayLines;   // 0 left, 1 right; one channel each
        std::array<LowPass, 2> lowPassFilters; // 0 left, 1 right, on the delayed signal
        AsymmetricLfo lfo;
        AsymmetricLfoBlock lfoRun;                     // the LFO's values over the run being processed
        std::array<std::array<double, AsymmetricLfoBlock::maximumLength>, 2> delays {}; // each side's delay in samples over the run
        std::array<DelayLine::Reads, 2> reads;         // each side's interpolation over the run
        juce::dsp::ProcessSpec spec { 48000.0, 0, 0 }; // the sample rate gives the delay time
        int sineMode = 0;                              // 1: bent sine; 0: asymmetric triangle
        double depth = 0.5;                            // 0..1 of the 4 ms sweep
        double wet = 0.5;                              // 0..1
        bool stereo = true;                            // right side half a cycle apart

    private:
        /** One side's sample, read as the run's sample i through the side's
            filter (the run's copy of it) and mixed wetShare wet. */
        double processSide (size_t side, LowPass& filter, double wetShare, double input, int i) noexcept;
    };
} // namespace mirelune
