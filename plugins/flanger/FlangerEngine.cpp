#include "FlangerEngine.h"

#include <cmath>

namespace dravolin
{
    FlangerEngine::FlangerEngine()
    {
        prepare (processSetup);
    }

    void FlangerEngine::prepare (const juce::dsp::ProcessSpec& newSetup)
    {
        processSetup = newSetup;
        samplesPerMs = processSetup.sampleRate / 1000.0;
        lfo.processSetup = processSetup;
        lfo.phase = 0.0;

        for (size_t side = 0; side < delayLines.size(); ++side)
        {
            auto& line = delayLines[side];
            line.setMaximumDelayInSamples (maximumDelaySamples);
            line.prepare ({ processSetup.sampleRate, processSetup.maximumBlockSize, 1 });
            line.reset();
            lastOutput[side] = 0.0;
        }
    }

    void FlangerEngine::setRate (double frequency) noexcept
    {
        lfo.frequency = frequency;
        lfo.increment = frequency * twoPi / lfo.processSetup.sampleRate;
    }

    void FlangerEngine::processStereoSample (double& left, double& right) noexcept
    {
        lfo.phase += lfo.increment;

        if (lfo.phase >= twoPi)
            lfo.phase -= twoPi;

        double lfoLeft, lfoRight;

        if (sineMode != 0)
        {
            lfoLeft = lfo.sineValue (0.0);
            lfoRight = stereo ? lfo.sineValue (rightLfoOffset) : lfoLeft;
        }
        else
        {
            lfoLeft = lfo.triangleValue (0.0);
            lfoRight = stereo ? lfo.triangleValue (rightLfoOffset) : lfoLeft;
        }

        const auto delayedLeft = processSide (0, left, lfoLeft);
        const auto delayedRight = processSide (1, right, lfoRight);

        left = (1.0 - wet) * left + wet * delayedLeft;
        right = (1.0 - wet) * right + wet * delayedRight;
    }

    double FlangerEngine::delayInSamples (double lfoValue) const noexcept
    {
        const auto delay = ((lfoValue * 0.5 + 0.5) * sweepMsPerColour * color + minimumDelayMs) * samplesPerMs;

        // The line limits a finite delay to its length itself, but a NaN (from
        // a host's sample rate of 0, say) would become a wild read index.
        return delay >= 0.0 ? std::min (delay, (double) maximumDelaySamples) : 0.0;
    }

    double FlangerEngine::processSide (int side, double input, double lfoValue) noexcept
    {
        auto& line = delayLines[(size_t) side];
        const auto recirculated = feedback * lastOutput[(size_t) side];
        auto looped = recirculated + input;

        // A non-finite input sample would circulate in the loop for good (even
        // at feedback 0, since 0 x NaN is NaN): the line takes it as silence,
        // so the output is clean again from the next sample on. Finite input
        // short of overflowing a double never takes this branch, so its
        // results are untouched.
        if (! std::isfinite (looped)) [[unlikely]]
            looped = std::isfinite (recirculated) ? recirculated : 0.0;

        line.pushSample (0, looped);
        const auto delayed = line.popSample (0, delayInSamples (lfoValue));
        lastOutput[(size_t) side] = delayed;
        return delayed;
    }
} // namespace dravolin
