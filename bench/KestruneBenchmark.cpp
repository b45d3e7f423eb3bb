/*
 * Times the effect and its peer on identical 512-sample noise blocks, so that their
 * realtime_factor counters can be compared. The effect goes through the shared runProcessor loop,
 * once per sample type. The peer is assembled from separate delay lines and filters, so it writes
 * out the same loop itself: restore the noise, process, keep the result, report. Delay and filter
 * state carries over from block to block; only the input is restored.
 */
#include "KestruneAudioProcessor.h"
#include "EffectBenchmark.h"

// Kestrune at its most expensive settings (ping-pong stereo, full flutter,
// feedback 0.9, mix 1) against a stereo feedback delay built the plain way
// from JUCE's own parts, on the same audio.
namespace
{
    using namespace EffectBenchmark;

    std::unique_ptr<kestrune::KestruneAudioProcessor> mostExpensiveKestrune()
    {
        auto processor = std::make_unique<kestrune::KestruneAudioProcessor>();
        prepareStereo (*processor);

        auto& tree = processor->valueTreeState;
        setParameter (tree, "DelayStereo", 1.0f);
        setParameter (tree, "DelayFlutter", 1.0f);
        setParameter (tree, "DelayFeedBack", 0.9f);
        setParameter (tree, "DelayMixAmount", 1.0f);
        setParameter (tree, "DelayTime", 400.0f);
        return processor;
    }

    template <typename Sample>
    void kestruneWorstCase (benchmark::State& state)
    {
        const auto processor = mostExpensiveKestrune();
        runProcessor<Sample> (state, *processor);
    }

    /** The plain stereo feedback delay: per channel a Lagrange line, a low-
        and a high-pass in the feedback path, 400 ms, feedback 0.9. */
    void plainFeedbackDelay (benchmark::State& state)
    {
        using Line = juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd>;
        using Filter = juce::dsp::IIR::Filter<float>;

        // One channel per spec, because each line and filter below serves a single side and is
        // always addressed as channel 0.
        const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) blockSize, 1 };
        std::array<Line, channels> lines;
        std::array<Filter, channels> lowPasses, highPasses;
        std::array<float, channels> lastWet {};
        const auto lowPass = juce::dsp::IIR::Coefficients<float>::makeLowPass (sampleRate, 3000.0f, 0.5f);
        const auto highPass = juce::dsp::IIR::Coefficients<float>::makeHighPass (sampleRate, 150.0f, 0.5f);

        for (size_t c = 0; c < channels; ++c)
        {
            // The capacity, 240000 samples here, is set before prepare so that the buffer is
            // allocated at full size.
            lines[c].setMaximumDelayInSamples ((int) (5.0 * sampleRate));
            lines[c].prepare (spec);
            // Both sides share one coefficient object but keep their own filter state, which
            // prepare sizes from the filter order.
            lowPasses[c].coefficients = lowPass;
            highPasses[c].coefficients = highPass;
            lowPasses[c].prepare (spec);
            highPasses[c].prepare (spec);
        }

        // 0.4 s at 48 kHz is 19200 samples, or 37.5 blocks, so the first 37 blocks come out
        // silent.
        const auto delaySamples = (float) (0.4 * sampleRate);
        const auto input = noise<float>();
        auto buffer = input;

        for (auto _ : state)
        {
            buffer.makeCopyOf (input, true);

            for (size_t c = 0; c < channels; ++c)
            {
                auto* samples = buffer.getWritePointer ((int) c);

                for (int i = 0; i < blockSize; ++i)
                {
                    const auto read = lines[c].popSample (0, delaySamples);
                    // lastWet still holds the previous sample's filtered output here, so the
                    // feedback loop is one sample longer than the delay: 19201 samples.
                    lines[c].pushSample (0, samples[i] + 0.9f * lastWet[c]);
                    lastWet[c] = highPasses[c].processSample (lowPasses[c].processSample (read));
                    samples[i] = lastWet[c];
                }
            }

            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        reportRealTimeFactor (state);
    }
}

BENCHMARK (kestruneWorstCase<float>)->Name ("Kestrune/float");
BENCHMARK (kestruneWorstCase<double>)->Name ("Kestrune/double");
BENCHMARK (plainFeedbackDelay)->Name ("KestrunePeer/float");
