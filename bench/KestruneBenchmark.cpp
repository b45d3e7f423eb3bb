#include "KestruneAudioProcessor.h"

#include <benchmark/benchmark.h>
#include <random>

// Kestrune at its most expensive settings (ping-pong stereo, full flutter,
// feedback 0.9, mix 1) against a stereo feedback delay built the plain way
// from JUCE's own parts, on the same audio. The counter "realtime_factor" is
// seconds of audio per second of CPU time.
namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int channels = 2;

    template <typename Sample>
    juce::AudioBuffer<Sample> noise()
    {
        std::mt19937 generator (11);
        std::uniform_real_distribution<float> uniform (-0.5f, 0.5f);
        juce::AudioBuffer<Sample> buffer (channels, blockSize);

        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (c, i, (Sample) uniform (generator));

        return buffer;
    }

    void reportRealTimeFactor (benchmark::State& state)
    {
        const auto audioSeconds = (double) state.iterations() * blockSize / sampleRate;
        state.counters["realtime_factor"] = benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate);
    }

    std::unique_ptr<kestrune::KestruneAudioProcessor> mostExpensiveKestrune()
    {
        auto processor = std::make_unique<kestrune::KestruneAudioProcessor>();
        juce::AudioProcessor::BusesLayout stereo;
        stereo.inputBuses.add (juce::AudioChannelSet::stereo());
        stereo.outputBuses.add (juce::AudioChannelSet::stereo());
        processor->setBusesLayout (stereo);
        processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor->prepareToPlay (sampleRate, blockSize);

        const auto set = [&] (const char* paramID, float value)
        {
            auto* parameter = processor->valueTreeState.getParameter (paramID);
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        };

        set ("DelayStereo", 1.0f);
        set ("DelayFlutter", 1.0f);
        set ("DelayFeedBack", 0.9f);
        set ("DelayMixAmount", 1.0f);
        set ("DelayTime", 400.0f);
        return processor;
    }

    template <typename Sample>
    void kestruneWorstCase (benchmark::State& state)
    {
        const auto processor = mostExpensiveKestrune();
        const auto input = noise<Sample>();
        auto buffer = input;
        juce::MidiBuffer midi;

        for (auto _ : state)
        {
            buffer.makeCopyOf (input, true);
            processor->processBlock (buffer, midi);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        reportRealTimeFactor (state);
    }

    /** The plain stereo feedback delay: per channel a Lagrange line, a low-
        and a high-pass in the feedback path, 400 ms, feedback 0.9. */
    void plainFeedbackDelay (benchmark::State& state)
    {
        using Line = juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd>;
        using Filter = juce::dsp::IIR::Filter<float>;

        const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) blockSize, 1 };
        std::array<Line, channels> lines;
        std::array<Filter, channels> lowPasses, highPasses;
        std::array<float, channels> lastWet {};
        const auto lowPass = juce::dsp::IIR::Coefficients<float>::makeLowPass (sampleRate, 3000.0f, 0.5f);
        const auto highPass = juce::dsp::IIR::Coefficients<float>::makeHighPass (sampleRate, 150.0f, 0.5f);

        for (size_t c = 0; c < channels; ++c)
        {
            lines[c].setMaximumDelayInSamples ((int) (5.0 * sampleRate));
            lines[c].prepare (spec);
            lowPasses[c].coefficients = lowPass;
            highPasses[c].coefficients = highPass;
            lowPasses[c].prepare (spec);
            highPasses[c].prepare (spec);
        }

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
