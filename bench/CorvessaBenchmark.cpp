#include "CorvessaAudioProcessor.h"
#include "EffectBenchmark.h"

// Corvessa beside the plain way to build it with JUCE: three float
// state-variable band-passes on the first channel, summed, mixed with the dry
// signal and sent to both sides. Every setting costs the same per sample;
// non-zero gains and a mix below 1 keep every term of the sum alive.
namespace
{
    using namespace EffectBenchmark;

    constexpr float lowGain = 0.97f, midGain = 1.51f, highGain = 0.43f, dryWet = 0.84f;

    template <typename Sample>
    void corvessaAtFullSettings (benchmark::State& state)
    {
        corvessa::CorvessaAudioProcessor processor;
        prepareStereo (processor);

        auto& tree = processor.valueTreeState;
        setParameter (tree, "ResLowGain", lowGain);
        setParameter (tree, "ResMidGain", midGain);
        setParameter (tree, "ResHighGain", highGain);
        setParameter (tree, "ResDryWet", dryWet);
        setParameter (tree, "ResPattern", 8.0f);

        runProcessor<Sample> (state, processor);
    }

    void juceBandPasses (benchmark::State& state)
    {
        using BandPass = juce::dsp::StateVariableTPTFilter<float>;
        const float centres[] = { 300.0f, 750.0f, 2300.0f };
        const float gains[] = { lowGain * 0.46f, midGain, highGain };
        std::array<BandPass, 3> bands;

        for (size_t i = 0; i < bands.size(); ++i)
        {
            bands[i].prepare ({ sampleRate, (juce::uint32) blockSize, 1 });
            bands[i].setType (juce::dsp::StateVariableTPTFilterType::bandpass);
            bands[i].setCutoffFrequency (centres[i]);
            bands[i].setResonance (2.0f + 3.0f * (centres[i] - 200.0f) / 2800.0f);
        }

        const auto input = noise<float>();
        auto buffer = input;

        for (auto _ : state)
        {
            buffer.makeCopyOf (input, true);
            auto* left = buffer.getWritePointer (0);

            for (int i = 0; i < blockSize; ++i)
            {
                const auto dry = left[i];
                const auto wet = bands[0].processSample (0, dry) * gains[0]
                               + bands[1].processSample (0, dry) * gains[1]
                               + bands[2].processSample (0, dry) * gains[2];
                left[i] = (1.0f - dryWet) * dry + dryWet * wet;
            }

            buffer.copyFrom (1, 0, buffer, 0, 0, blockSize);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        reportRealTimeFactor (state);
    }
}

BENCHMARK (corvessaAtFullSettings<float>)->Name ("Corvessa/float");
BENCHMARK (corvessaAtFullSettings<double>)->Name ("Corvessa/double");
BENCHMARK (juceBandPasses)->Name ("CorvessaPeer/float");
