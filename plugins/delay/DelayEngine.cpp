#include "DelayEngine.h"

namespace kestrune
{
    DelayEngine::DelayEngine()
    {
        prepareLinesAndFilters (spec.sampleRate);
    }

    void DelayEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
    {
        spec = newSpec;

        lfo.prepare (spec);
        lfo.setFrequency (flutterHz);
        lfo.asymmetry = flutterAsymmetry;

        prepareLinesAndFilters (spec.sampleRate);
    }

    void DelayEngine::prepareLinesAndFilters (double sampleRate)
    {
        using Coefficients = juce::dsp::IIR::Coefficients<double>;
        const auto lowPass = Coefficients::makeLowPass (sampleRate, lowPassHz, filterQ);
        const auto highPass = Coefficients::makeHighPass (sampleRate, highPassHz, filterQ);

        for (size_t side = 0; side < 2; ++side)
        {
            auto& line = delayLines[side];
            line.setMaximumDelayInSamples ((int) (maximumDelaySeconds * sampleRate));

            lowPassFilters[side].setCoefficients (*lowPass);
            lowPassFilters[side].reset();
            highPassFilters[side].setCoefficients (*highPass);
            highPassFilters[side].reset();

            lastOutput[side] = 0.0;
        }
    }

    void DelayEngine::processBlock (double* left, double* right, int numSamples) noexcept
    {
        const auto samplesPerMs = spec.sampleRate / 1000.0;
        const auto swingMs = flutterDepth * flutterDepthMs;

        for (int start = 0; start < numSamples; start += AsymmetricLfoBlock::maximumLength)
        {
            const auto length = std::min (numSamples - start, AsymmetricLfoBlock::maximumLength);
            flutterRun.advance (lfo, AsymmetricLfoBlock::Waveform::bentSine, length);

            // The glide in a local, so that the stores of the delays cannot
            // hold up its chain from sample to sample.
            auto smoothedMs = smoothedDelayMs;

            for (int i = 0; i < length; ++i)
            {
                const auto flutterMs = flutterRun.atZero[(size_t) i] * swingMs;
                smoothedMs += (targetDelayMs - smoothedMs) * glidePerSample;

                const auto leftMs = smoothedMs + flutterMs;
                const auto rightMs = stereo ? smoothedMs - flutterMs : smoothedMs + flutterMs;
                delays[0][(size_t) i] = std::max (samplesPerMs * leftMs, 1.0);
                delays[1][(size_t) i] = std::max (samplesPerMs * rightMs, 1.0);
            }

            smoothedDelayMs = smoothedMs;
            delayLines[0].computeReads (delays[0].data(), length, reads[0]);
            delayLines[1].computeReads (delays[1].data(), length, reads[1]);

            for (int i = 0; i < length; ++i)
            {
                auto& l = left[start + i];
                auto& r = right[start + i];

                // A sample that is not finite reaches the lines as silence: it would stay
                // there for as long as the time reaches back to it and, through the
                // interpolation, leave the filters' states not a number for good. The
                // dry path still passes it on as it came.
                const auto heardLeft = std::isfinite (l) ? l : 0.0;
                const auto heardRight = std::isfinite (r) ? r : 0.0;

                double leftInput, rightInput;

                if (stereo)
                {
                    // Ping-pong: only the left side hears the input; each side echoes the other.
                    leftInput = heardLeft + lastOutput[1] * feedback;
                    rightInput = lastOutput[0] * feedback;
                }
                else
                {
                    const auto mono = (heardLeft + heardRight) * 0.5;
                    leftInput = mono + lastOutput[0] * feedback;
                    rightInput = mono + lastOutput[1] * feedback;
                }

                const auto wetLeft = wetSample (0, leftInput, i);
                const auto wetRight = wetSample (1, rightInput, i);

                l = (1.0 - mix) * l + wetLeft * mix;
                r = (1.0 - mix) * r + wetRight * mix;
            }
        }
    }

    double DelayEngine::wetSample (size_t side, double lineInput, int i) noexcept
    {
        auto& line = delayLines[side];
        const auto read = line.popSample (reads[side], i);

        // Finite inputs near the largest double can still add up to infinity.
        line.pushSample (std::isfinite (lineInput) ? lineInput : 0.0);

        auto wet = softClip (highPassFilters[side].processSample (lowPassFilters[side].processSample (read)));

        if (! std::isfinite (wet))
        {
            wet = 0.0;
            clearFilters (side);
        }

        lastOutput[side] = wet;
        return wet;
    }

    double DelayEngine::softClip (double filtered) noexcept
    {
        const auto c = juce::jlimit (-clipLimit, clipLimit, filtered);
        return c - ((c * clipCubic) * c) * c;
    }

    void DelayEngine::clearFilters (size_t side) noexcept
    {
        lowPassFilters[side].reset();
        highPassFilters[side].reset();
    }
} // namespace kestrune
