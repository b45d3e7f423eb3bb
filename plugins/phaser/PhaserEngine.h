#pragma once

#include "AsymmetricLfo.h"

#include <array>
#include <juce_dsp/juce_dsp.h>

namespace sylvaran
{
    /** The phaser's DSP state: two chains (left, right) of up to eight first-order
        allpass stages, swept exponentially by one asymmetric sine LFO, each chain
        fed back through a tanh saturation.

        A plain structure: the processor's per-block update writes the settings,
        processStereoSample reads them once per sample frame. */
    struct PhaserEngine
    {
        using Stage = juce::dsp::FirstOrderTPTFilter<double>;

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

        /** All stages are allpasses, already prepared for 48 kHz with two state
            entries, so that a block processed before prepare finds both chains. */
        PhaserEngine();

        /** Takes the host's sample rate, block size and channel count, clears
            every stage and both feedback sources and restarts the LFO at phase 0
            with the last block's rate and asymmetry. Each stage keeps a state entry
            for the left (0) and the right (1) chain even with fewer channels. */
        void prepare (const juce::dsp::ProcessSpec& newSetup);

        /** Zeroes every state entry of all sixteen stages. */
        void resetStages();

        /** Sets the engine's and the LFO's rate and the LFO's phase increment;
            the phase is left where it is, so the sweep does not jump. */
        void setRate (double newRate);

        /** Takes an even stage count; a change clears every stage. */
        void setActiveStages (int count);

        /** One sample frame: replaces left and right with the output. */
        void processStereoSample (double& left, double& right) noexcept;

        /** The sweep frequency in Hz for an LFO value in [-1, 1], exponential
            between the bottom and the top of this block's colour. */
        double lfoToCutoff (double lfoValue) const noexcept;

        std::array<std::array<Stage, maximumStages>, 2> stages; // row 0 left chain (entry 0), row 1 right chain (entry 1)
        std::array<double, 2> lastOutputs { 0.0, 0.0 };         // each chain's previous output, the feedback source
        juce::dsp::ProcessSpec processSetup { 48000.0, 256, 2 }; // sample rate for the cutoff limit
        AsymmetricLfo lfo;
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
        double processChain (int chain, double input) noexcept;

        /** Zeroes one chain's stages and feedback source, out of the per-sample path. */
        [[gnu::cold, gnu::noinline]] void clearChain (int chain) noexcept;
    };
} // namespace sylvaran
