#pragma once

#include "AllpassStage.h"
#include "AsymmetricLfo.h"
#include "AsymmetricLfoBlock.h"

#include <array>
#include <juce_dsp/juce_dsp.h>

namespace sylvaran
{
    /** The phaser's DSP state: two chains (left, right) of up to eight first-order
        allpass stages, swept exponentially by one asymmetric sine LFO, each chain
        fed back through a tanh saturation.

        A plain structure: the processor's per-block update writes the settings,
        processBlock reads them. Every stage's cutoff follows the LFO at every
        sample; the cutoffs and coefficients of a run of samples are computed
        together ahead of the chains (vectorized), which then run as one inlined
        loop. */
    struct PhaserEngine
    {
        static constexpr int maximumStages = 8;
        static constexpr double twoPi = 6.283185307179586;
        static constexpr double halfPi = 1.5707963267948966;

        /** Cutoff factors of the eight stages for spread 0, 1 and 2. 1.33 rather
            than 4/3 is part of the sound. */
        static constexpr std::array<std::array<double, maximumStages>, 3> spreadRows { {
            { 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0 },
            { 0.75, 1.33, 0.75, 1.33, 0.75, 1.33, 0.75, 1.33 },
            { 0.5, 2.0, 0.5, 2.0, 0.5, 2.0, 0.5, 2.0 },
        } };

        /** Takes the host's sample rate, block size and channel count, clears
            every stage and both feedback sources and restarts the LFO at phase 0
            with the last block's rate and asymmetry. */
        void prepare (const juce::dsp::ProcessSpec& newSetup);

        /** Zeroes the state of all sixteen stages. */
        void resetStages();

        /** Sets the engine's and the LFO's rate and the LFO's phase increment;
            the phase is left where it is, so the sweep does not jump. */
        void setRate (double newRate);

        /** Takes an even stage count; a change clears every stage. */
        void setActiveStages (int count);

        /** Processes sample frames in place with the current settings: frame i
            is left[i], right[i]. Allocates nothing. */
        void processBlock (double* left, double* right, int numSamples) noexcept;

        /** One sample frame: replaces left and right with the output. */
        void processStereoSample (double& left, double& right) noexcept;

        /** The sweep frequency in Hz for an LFO value in [-1, 1], exponential
            between the bottom and the top of this block's colour. */
        double lfoToCutoff (double lfoValue) const noexcept;

        std::array<std::array<AllpassStage, maximumStages>, 2> stages; // row 0 left chain, row 1 right chain
        std::array<double, 2> lastOutputs { 0.0, 0.0 };                 // each chain's previous output, the feedback source
        juce::dsp::ProcessSpec processSetup { 48000.0, 256, 2 };        // sample rate of the stages and the cutoff limit
        AsymmetricLfo lfo;
        AsymmetricLfoBlock lfoRun; // the LFO's values over the run being processed
        double colour = 0.0;
        bool stereo = true;
        double asymmetry = 0.45;
        int activeStages = 4;
        double rate = 2.0;
        double wet = 1.0;
        std::array<double, maximumStages> stageMultipliers = spreadRows[0];
        double sweepDepthAtColour0 = 0.4;
        double sweepDepthAtColour1 = 0.9;

    private:
        /** Samples whose cutoffs are computed together. */
        static constexpr int runLength = AsymmetricLfoBlock::maximumLength;

        /** The terms of the sweep that depend only on the colour. */
        struct Sweep
        {
            double low;      // Hz, the sweep at an LFO value of -1
            double logRatio; // ln (top / low)
        };

        Sweep sweepForColour() const noexcept;

        /** Stages of a chain whose factors are equal share one cutoff: finds the
            distinct factors of the active stages, after a change of the
            multipliers or of the stage count. */
        void groupStages() noexcept;

        /** The LFO's next samples, their sweeps and the coefficient of every
            stage group at each of them; compiled for each instruction set. */
        void computeCoefficients (const Sweep& sweep, int count) noexcept;
        void computeCoefficientsAvx512 (const Sweep& sweep, int count) noexcept;
        void computeCoefficientsAvx2 (const Sweep& sweep, int count) noexcept;
        void computeCoefficientsPortable (const Sweep& sweep, int count) noexcept;

        /** Both chains over a run of samples whose coefficients are computed;
            compiled with and without fused multiply-adds. */
        void processRun (double* left, double* right, int count) noexcept;
        void processRunWithFma (double* left, double* right, int count) noexcept;
        void processRunPortable (double* left, double* right, int count) noexcept;

        template <int stageCount>
        void processChains (double* left, double* right, int count) noexcept;

        [[gnu::cold, gnu::noinline]] static void clearChain (std::array<double, maximumStages>& states, double& lastOutput) noexcept;

        // Stage grouping, redone when the multipliers or the stage count change.
        std::array<double, maximumStages> groupedMultipliers {};
        int groupedStageCount = 0;
        std::array<int, 2> groupCounts { 0, 0 };
        std::array<std::array<int, maximumStages>, 2> stageGroups {};          // [chain][stage]: its group
        std::array<std::array<double, maximumStages>, 2> groupFactors {};      // [chain][group]: factor on the chain's sweep

        // Per run of samples.
        alignas (64) std::array<std::array<double, runLength>, 2> sweeps {}; // [chain][sample]: Hz
        alignas (64) std::array<std::array<std::array<double, runLength>, maximumStages>, 2> cutoffs {};      // [chain][group][sample]
        alignas (64) std::array<std::array<std::array<double, runLength>, maximumStages>, 2> coefficients {}; // [chain][group][sample]
    };
} // namespace sylvaran
