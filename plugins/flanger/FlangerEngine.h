#pragma once

#include "AsymmetricLfo.h"
#include "AsymmetricLfoBlock.h"
#include "LagrangeDelayLine.h"

#include <array>
#include <juce_dsp/juce_dsp.h>

namespace dravolin
{
    /** The flanger's DSP state: one interpolating delay line per side, its
        delay swept between 0.8 ms and 0.8 + 2.5 x colour ms by an asymmetric
        sine or triangle, each line's previous output fed back into its input
        with a signed gain, the delayed signal mixed with the dry input.

        A plain structure: the processor's per-block update writes the settings,
        processBlock reads them for the block's sample frames. */
    struct FlangerEngine
    {
        using DelayLine = LagrangeDelayLine;

        /** Fixed whatever the sample rate; the sweep reads at most 2.8 ms
            back, far less than this up to very high rates. */
        static constexpr int maximumDelaySamples = 96000;
        static constexpr double minimumDelayMs = 0.8;
        static constexpr double sweepMsPerColour = 2.5;
        static constexpr double rightLfoOffset = 0.7853981633974483; // an eighth of a cycle ahead

        /** Both lines already sized and prepared at 48 kHz, so that a block
            processed before prepare finds them. */
        FlangerEngine();

        /** Takes the host's sample rate, block size and channel count, empties
            both lines and both feedback sources and restarts the LFO at phase
            0. The rate and the other settings wait for the next block. */
        void prepare (const juce::dsp::ProcessSpec& newSetup);

        /** Sets the LFO's frequency and its phase increment; the phase is left
            where it is. */
        void setRate (double frequency) noexcept;

        /** numSamples sample frames, left[i] and right[i], replaced by the
            output. The LFO's values are computed a run of frames at a time,
            ahead of the audio they sweep. */
        void processBlock (double* left, double* right, int numSamples) noexcept;

        /** One sample frame: replaces left and right with the output. */
        void processStereoSample (double& left, double& right) noexcept { processBlock (&left, &right, 1); }

        /** The delay in samples for an LFO value in [-1, 1] at this block's colour. */
        double delayInSamples (double lfoValue) const noexcept;

        std::array<DelayLine, 2> delayLines;                    // 0 left, 1 right, one channel each
        std::array<double, 2> lastOutput { 0.0, 0.0 };          // each line's previous output, the feedback source
        AsymmetricLfo lfo;
        AsymmetricLfoBlock lfoRun;                              // the LFO's values over the run being processed
        std::array<std::array<double, AsymmetricLfoBlock::maximumLength>, 2> delays {}; // each side's delay in samples over the run
        std::array<DelayLine::Reads, 2> reads;                  // each side's interpolation over the run
        juce::dsp::ProcessSpec processSetup { 48000.0, 0, 0 }; // sample rate for the sweep's milliseconds
        double samplesPerMs = 48.0;                             // processSetup's sample rate / 1000
        int sineMode = 0;                                       // 1: sine, 0: triangle
        bool stereo = true;                                     // right LFO read an eighth of a cycle ahead
        double color = 1.0;                                     // sweep width factor
        double feedback = 0.7;                                  // signed gain of each line's loop
        double wet = 0.5;                                       // wet share of the output

    private:
        /** One side's line: the input and the recirculated output (the
            feedback gain times the line's previous output) in, the delayed
            sample out, read as the run's sample i. */
        double processSide (size_t side, double input, double recirculated, int i) noexcept;
    };
} // namespace dravolin
