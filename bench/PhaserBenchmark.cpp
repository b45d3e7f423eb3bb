#include "BenchmarkSupport.h"
#include "SylvaranAudioProcessor.h"

// Sylvaran at its most expensive settings (eight stages per chain, stereo,
// colour 1, spread 2) against JUCE's own phaser on the same audio.
namespace
{
    using namespace BenchmarkSupport;

    template <typename Sample>
    void sylvaranWorstCase (benchmark::State& state)
    {
        const auto processor = preparedStereo<sylvaran::SylvaranAudioProcessor>();
        auto& parameters = processor->valueTreeState;
        set (parameters, "PhaseNbStageActive", 8.0f);
        set (parameters, "PhaseStereo", 1.0f);
        set (parameters, "PhaseColor", 1.0f);
        set (parameters, "PhaseSpread", 2.0f);
        set (parameters, "PhaseLfoAsymetry", 0.66f);
        set (parameters, "PhaseLfoFrequency", 0.5f);

        runBlocks<Sample> (state, *processor);
    }

    void juceDspPhaser (benchmark::State& state)
    {
        juce::dsp::Phaser<float> phaser;
        phaser.prepare ({ sampleRate, (juce::uint32) blockSize, (juce::uint32) channels });
        phaser.setRate (0.5f);
        phaser.setDepth (1.0f);
        phaser.setCentreFrequency (1300.0f);
        phaser.setFeedback (0.7f);
        phaser.setMix (0.5f);

        runJuceDsp (state, phaser);
    }
}

BENCHMARK (sylvaranWorstCase<float>)->Name ("Sylvaran/float");
BENCHMARK (sylvaranWorstCase<double>)->Name ("Sylvaran/double");
BENCHMARK (juceDspPhaser)->Name ("JuceDspPhaser/float");
