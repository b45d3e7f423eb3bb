#pragma once

#include "AsymmetricLfo.h"
#include "AsymmetricLfoBlock.h"
#include "BiquadFilter.h"
#include "LagrangeDelayLine.h"

#include <array>
#include <juce_dsp/juce_dsp.h>

namespace kestrune
{
    /** The delay's DSP state: two interpolating lines (left, right) whose time
        glides towards its target and is swung by a slow flutter LFO; what they
        return is low- and high-pass filtered and soft-clipped, fed back
        crosswise (ping-pong) or each into itself, and mixed with the dry input.

        A plain structure: the processor's per-block update writes the settings,
        processBlock reads them for the block's sample frames. */
    struct DelayEngine
    {
        using Line = LagrangeDelayLine;
        using Filter = BiquadFilter;

        static constexpr double maximumDelaySeconds = 5.0;
        static constexpr double flutterHz = 0.8;
        static constexpr double flutterAsymmetry = 0.3;
        static constexpr double flutterDepthMs = 4.0;     // the swing at full depth, either way
        static constexpr double glidePerSample = 0.001;   // a one-pole glide of about 1000 samples
        static constexpr double lowPassHz = 3000.0;
        static constexpr double highPassHz = 150.0;
        static constexpr double filterQ = 0.5;
        static constexpr double clipLimit = 1.25;
        static constexpr double clipCubic = 0.213;        // part of the sound: peaks at 0.833984375

        /** The lines and filters already prepared for 48 kHz, so that a block
            processed before prepare finds them. */
        DelayEngine();

        /** Takes the host's sample rate, block size and channel count; clears
            both lines, all four filters and both feedback sources, and starts
            the flutter LFO at phase 0. The glide and the block settings carry over. */
        void prepare (const juce::dsp::ProcessSpec& newSpec);

        /** numSamples sample frames, left[i] and right[i], replaced by the
            output. The flutter and the glide are computed a run of frames at
            a time, ahead of the audio they move. */
        void processBlock (double* left, double* right, int numSamples) noexcept;

        /** One sample frame: replaces left and right with the output. */
        void processStereoSample (double& left, double& right) noexcept { processBlock (&left, &right, 1); }

        /** The soft clipper of the wet path, for a filtered value. */
        static double softClip (double filtered) noexcept;

        std::array<Line, 2> delayLines;        // one channel each, up to five seconds
        std::array<Filter, 2> lowPassFilters;  // both with the same coefficients
        std::array<Filter, 2> highPassFilters; // both with the same other ones
        AsymmetricLfo lfo;                     // the flutter
        AsymmetricLfoBlock flutterRun;         // the flutter's values over the run being processed
        std::array<std::array<double, AsymmetricLfoBlock::maximumLength>, 2> delays {}; // each side's delay in samples over the run
        std::array<Line::Reads, 2> reads;      // each side's interpolation over the run
        juce::dsp::ProcessSpec spec { 48000.0, 0, 0 }; // its sample rate turns milliseconds into samples
        std::array<double, 2> lastOutput { 0.0, 0.0 }; // each side's previous wet sample, the feedback source
        double smoothedDelayMs = 400.0;        // the time after the glide
        double targetDelayMs = 400.0;          // the time the block asks for
        double feedback = 0.5;                 // 0 to 0.95
        double mix = 0.0;                      // wet share of the output, 0 to 1
        double flutterDepth = 0.5;             // 0 to 1
        bool stereo = true;                    // ping-pong feedback, else each line into itself

    private:
        /** Sizes and clears the lines and gives the filters fresh coefficients for the rate. */
        void prepareLinesAndFilters (double sampleRate);

        /** Reads one side's line as the run's sample i, writes lineInput into
            it and returns the filtered, clipped value, which also becomes the
            side's feedback source. */
        double wetSample (size_t side, double lineInput, int i) noexcept;

        /** Clears one side's filters after they produced a value that is not a number. */
        [[gnu::cold, gnu::noinline]] void clearFilters (size_t side) noexcept;
    };
} // namespace kestrune
