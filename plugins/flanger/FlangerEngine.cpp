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
        lfo.prepare (processSetup);

        for (size_t side = 0; side < delayLines.size(); ++side)
        {
            auto& line = delayLines[side];
            line.setMaximumDelayInSamples (maximumDelaySamples);
            lastOutput[side] = 0.0;
        }
    }

    void FlangerEngine::setRate (double frequency) noexcept
    {
        lfo.setFrequency (frequency);
    }

    void FlangerEngine::processBlock (double* left, double* right, int numSamples) noexcept
    {
        const auto waveform = sineMode != 0 ? AsymmetricLfoBlock::Waveform::bentSine : AsymmetricLfoBlock::Waveform::triangle;

        for (int start = 0; start < numSamples; start += AsymmetricLfoBlock::maximumLength)
        {
            const auto length = std::min (numSamples - start, AsymmetricLfoBlock::maximumLength);
            lfoRun.advanceSides (lfo, waveform, length, stereo, rightLfoOffset);
            lfoRun.mapSides (length, [this] (double lfoValue) { return delayInSamples (lfoValue); }, delays[0], delays[1]);
            delayLines[0].computeReads (delays[0].data(), length, reads[0]);
            delayLines[1].computeReads (delays[1].data(), length, reads[1]);

            // The feedback sources and the settings in locals for the run, so
            // that they stay in registers: as far as the compiler knows, the
            // stores of the samples and of the lines could otherwise change them.
            auto last = lastOutput;
            const auto gain = feedback;
            const auto wetShare = wet;

            // Both sides in one loop: each line's positions and feedback form a
            // chain from sample to sample, and the two sides' chains can then
            // overlap.
            for (int i = 0; i < length; ++i)
            {
                auto& l = left[start + i];
                auto& r = right[start + i];
                last[0] = processSide (0, l, gain * last[0], i);
                last[1] = processSide (1, r, gain * last[1], i);

                l = (1.0 - wetShare) * l + wetShare * last[0];
                r = (1.0 - wetShare) * r + wetShare * last[1];
            }

            lastOutput = last;
        }
    }

    double FlangerEngine::delayInSamples (double lfoValue) const noexcept
    {
        const auto delay = ((lfoValue * 0.5 + 0.5) * sweepMsPerColour * color + minimumDelayMs) * samplesPerMs;

        // The line limits a finite delay to its length itself, but a NaN (from
        // a host's sample rate of 0, say) would become a wild read index.
        return delay >= 0.0 ? std::min (delay, (double) maximumDelaySamples) : 0.0;
    }

    double FlangerEngine::processSide (size_t side, double input, double recirculated, int i) noexcept
    {
        auto looped = recirculated + input;

        // A non-finite input sample would circulate in the loop for good (even
        // at feedback 0, since 0 x NaN is NaN): the line takes it as silence,
        // so the output is clean again from the next sample on. Finite input
        // short of overflowing a double never takes this branch, so its
        // results are untouched.
        if (! std::isfinite (looped)) [[unlikely]]
            looped = std::isfinite (recirculated) ? recirculated : 0.0;

        auto& line = delayLines[side];
        line.pushSample (looped);
        return line.popSample (reads[side], i);
    }
} // namespace dravolin
