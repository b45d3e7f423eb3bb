#include "PhaserEngine.h"

#include <cmath>

namespace sylvaran
{
    namespace
    {
        constexpr double lowestCutoff = 20.0;
        constexpr double highestCutoffPerSampleRate = 0.49;

        double limitCutoff (double cutoff, double limit) noexcept
        {
            return cutoff < lowestCutoff ? lowestCutoff : std::min (cutoff, limit);
        }

        juce::dsp::ProcessSpec withBothChains (juce::dsp::ProcessSpec setup) noexcept
        {
            setup.numChannels = std::max (setup.numChannels, (juce::uint32) 2);
            return setup;
        }
    }

    PhaserEngine::PhaserEngine()
    {
        for (auto& row : stages)
        {
            for (auto& stage : row)
            {
                stage.setType (juce::dsp::FirstOrderTPTFilterType::allpass);
                stage.prepare (processSetup);
            }
        }
    }

    void PhaserEngine::prepare (const juce::dsp::ProcessSpec& newSetup)
    {
        processSetup = newSetup;

        // The right chain always uses state entry 1, also in a mono or
        // output-less layout.
        const auto stageSetup = withBothChains (processSetup);

        for (auto& row : stages)
        {
            for (auto& stage : row)
            {
                stage.prepare (stageSetup);
                stage.reset();
            }
        }

        lfo.phase = 0.0;
        lfo.asymmetry = asymmetry;
        lfo.frequency = rate;
        lfo.processSetup = processSetup;
        lfo.increment = rate * twoPi / processSetup.sampleRate;

        lastOutputs = { 0.0, 0.0 };
    }

    void PhaserEngine::resetStages()
    {
        for (auto& row : stages)
            for (auto& stage : row)
                stage.reset();
    }

    void PhaserEngine::setRate (double newRate)
    {
        rate = newRate;
        lfo.frequency = newRate;
        lfo.increment = newRate * twoPi / lfo.processSetup.sampleRate;
    }

    void PhaserEngine::setActiveStages (int count)
    {
        if (count == activeStages)
            return;

        activeStages = count;
        resetStages();
    }

    void PhaserEngine::processStereoSample (double& left, double& right) noexcept
    {
        lfo.phase += lfo.increment;

        if (lfo.phase >= twoPi)
            lfo.phase -= twoPi;

        const auto lfoLeft = lfo.sineValue (0.0);
        const auto lfoRight = stereo ? lfo.sineValue (halfPi) : lfoLeft;

        const auto sweepLeft = lfoToCutoff (lfoLeft);
        const auto sweepRight = lfoToCutoff (lfoRight);
        const auto limit = highestCutoffPerSampleRate * processSetup.sampleRate;

        for (int i = 0; i < activeStages; ++i)
        {
            stages[0][(size_t) i].setCutoffFrequency (limitCutoff (stageMultipliers[(size_t) i] * sweepLeft, limit));
            stages[1][(size_t) i].setCutoffFrequency (limitCutoff ((1.0 / stageMultipliers[(size_t) i]) * sweepRight, limit));
        }

        const auto leftChain = processChain (0, left);
        const auto rightChain = processChain (1, right);

        left = (left + leftChain) * 0.5 * wet + (1.0 - wet) * left;
        right = (1.0 - wet) * right + wet * ((rightChain + right) * 0.5);
    }

    double PhaserEngine::processChain (int chain, double input) noexcept
    {
        const auto k = colour * 1.5 + 1.0;
        const auto g = colour * 0.85;
        auto& lastOutput = lastOutputs[(size_t) chain];
        auto& row = stages[(size_t) chain];

        auto x = std::tanh (k * lastOutput) / k * g + input;

        for (int i = 0; i < activeStages; ++i)
            x = row[(size_t) i].processSample (chain, x);

        // A non-finite input sample leaves NaN in the stage states and the
        // feedback, where it would stay for good: clear this chain so that the
        // next finite sample is processed normally. Finite input always keeps
        // to the first branch, so its results are untouched.
        if (std::isfinite (x)) [[likely]]
            lastOutput = x;
        else
            clearChain (chain);

        return x;
    }

    void PhaserEngine::clearChain (int chain) noexcept
    {
        for (auto& stage : stages[(size_t) chain])
            stage.reset();

        lastOutputs[(size_t) chain] = 0.0;
    }

    double PhaserEngine::lfoToCutoff (double lfoValue) const noexcept
    {
        const auto low = 300.0 - 220.0 * colour;
        const auto high = 2500.0 + 3500.0 * colour;
        const auto depth = sweepDepthAtColour0 + (sweepDepthAtColour1 - sweepDepthAtColour0) * colour;
        const auto top = std::exp (std::log (high / low) * depth) * low;
        const auto ratio = top / low;

        return std::exp (std::log (ratio) * (lfoValue + 1.0) * 0.5) * low;
    }
} // namespace sylvaran
