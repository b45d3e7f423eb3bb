/*
 * Runs two chains of up to eight allpass stages, one per side, each fed back from its own last
 * output and swept by one shared LFO. Call takeSettings after the engine's block, then
 * processStereoSample for each sample in order: it advances the phase, retunes the stages, runs
 * both chains and mixes with the input. Phase, filter memory and last outputs carry over between
 * samples, so a skipped or repeated sample shifts all later results.
 */
#pragma once

#include "AsymmetricLfo.h"

#include <array>
#include <cmath>
#include <juce_dsp/juce_dsp.h>

/** The phaser's per-sample step in its plainest form, one sample at a time
    through JUCE's own allpass stages with std::tan and std::tanh: what the
    engine's faster form must agree with. It takes its settings from an
    engine after that engine's block. */
struct ReferencePhaser
{
    using Stage = juce::dsp::FirstOrderTPTFilter<double>;

    explicit ReferencePhaser (double sampleRate)
    {
        lfo.processSetup.sampleRate = sampleRate;

        for (auto& row : stages)
        {
            for (auto& stage : row)
            {
                stage.setType (juce::dsp::FirstOrderTPTFilterType::allpass);
                /* Two channels are prepared because processChain passes its chain number as the
                   channel, so the second row's stages are addressed at index 1. */
                stage.prepare ({ sampleRate, 512, 2 });
            }
        }
    }

    template <typename Engine>
    void takeSettings (const Engine& engine)
    {
        /* A new stage count clears all the stages, but the LFO phase and lastOutputs carry on. */
        if (engine.activeStages != activeStages)
            for (auto& row : stages)
                for (auto& stage : row)
                    stage.reset();

        activeStages = engine.activeStages;
        colour = engine.colour;
        stereo = engine.stereo;
        wet = engine.wet;
        stageMultipliers = engine.stageMultipliers;
        lfo.asymmetry = engine.lfo.asymmetry;
        lfo.increment = engine.lfo.increment;
    }

    /* The sweep is exponential: -1 gives low, 1 gives top and 0 their geometric mean. With colour
       0, low is 300 Hz and top about 701 Hz, so 0 gives about 458 Hz. */
    double lfoToCutoff (double lfoValue) const
    {
        const auto low = 300.0 - 220.0 * colour;
        const auto high = 2500.0 + 3500.0 * colour;
        const auto top = std::exp (std::log (high / low) * (0.4 + 0.5 * colour)) * low;
        return std::exp (std::log (top / low) * (lfoValue + 1.0) * 0.5) * low;
    }

    double processChain (int chain, double input)
    {
        const auto k = colour * 1.5 + 1.0;
        auto& last = lastOutputs[(size_t) chain];
        /* Dividing by k keeps quiet feedback at unit slope before the colour factor; colour 0
           removes the feedback altogether. */
        auto x = std::tanh (k * last) / k * (colour * 0.85) + input;

        for (int i = 0; i < activeStages; ++i)
            x = stages[(size_t) chain][(size_t) i].processSample (chain, x);

        if (std::isfinite (x))
        {
            last = x;
        }
        else
        {
            /* The bad value is still returned, but it must not stay in the filters or the
               feedback. */
            for (auto& stage : stages[(size_t) chain])
                stage.reset();

            last = 0.0;
        }

        return x;
    }

    void processStereoSample (double& left, double& right)
    {
        lfo.phase += lfo.increment;

        if (lfo.phase >= AsymmetricLfo::twoPi)
            lfo.phase -= AsymmetricLfo::twoPi;

        const auto lfoLeft = lfo.sineValue (0.0);
        const auto lfoRight = stereo ? lfo.sineValue (1.5707963267948966) : lfoLeft;
        const auto sweepLeft = lfoToCutoff (lfoLeft);
        const auto sweepRight = lfoToCutoff (lfoRight);
        const auto limit = 0.49 * lfo.processSetup.sampleRate;
        const auto limited = [limit] (double f) { return f < 20.0 ? 20.0 : std::min (f, limit); };

        for (int i = 0; i < activeStages; ++i)
        {
            stages[0][(size_t) i].setCutoffFrequency (limited (stageMultipliers[(size_t) i] * sweepLeft));
            /* The right side uses the reciprocal, so a multiplier of 2 doubles the left cutoff and
               halves the right one. */
            stages[1][(size_t) i].setCutoffFrequency (limited ((1.0 / stageMultipliers[(size_t) i]) * sweepRight));
        }

        const auto leftChain = processChain (0, left);
        const auto rightChain = processChain (1, right);
        left = (left + leftChain) * 0.5 * wet + (1.0 - wet) * left;
        right = (1.0 - wet) * right + wet * ((rightChain + right) * 0.5);
    }

    std::array<std::array<Stage, 8>, 2> stages;
    std::array<double, 2> lastOutputs { 0.0, 0.0 };
    AsymmetricLfo lfo;
    double colour = 0.0;
    bool stereo = true;
    double wet = 1.0;
    int activeStages = 4;
    std::array<double, 8> stageMultipliers {};
};
