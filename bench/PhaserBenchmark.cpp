/*
 * Sets up each phaser once, outside the timed loop, then feeds it the same noise block for every
 * iteration. The LFO and filter state run on between blocks, so the measured time averages over
 * the sweep instead of restarting it.
 */
#include "EffectBenchmark.h"
#include "SylvaranAudioProcessor.h"

// Sylvaran at its most expensive settings (eight stages per chain, stereo,
// colour 1, spread 2) against JUCE's own phaser on the same audio.
namespace
{
    using namespace EffectBenchmark;

    std::unique_ptr<sylvaran::SylvaranAudioProcessor> mostExpensiveSylvaran()
    {
        auto processor = std::make_unique<sylvaran::SylvaranAudioProcessor>();
        prepareStereo (*processor);

        auto& tree = processor->valueTreeState;
        setParameter (tree, "PhaseNbStageActive", 8.0f);
        setParameter (tree, "PhaseStereo", 1.0f);
        setParameter (tree, "PhaseColor", 1.0f);
        setParameter (tree, "PhaseSpread", 2.0f);
        setParameter (tree, "PhaseLfoAsymetry", 0.66f);
        setParameter (tree, "PhaseLfoFrequency", 0.5f);
        return processor;
    }

    template <typename Sample>
    void sylvaranWorstCase (benchmark::State& state)
    {
        // Sample selects the processBlock overload that runProcessor calls; the settings are the
        // same for float and double.
        const auto processor = mostExpensiveSylvaran();
        runProcessor<Sample> (state, *processor);
    }

    void juceDspPhaser (benchmark::State& state)
    {
        juce::dsp::Phaser<float> phaser;
        phaser.prepare (stereoSpec);
        // At 0.5 Hz one sweep lasts 96000 samples, or 187.5 blocks, so a short run covers part of
        // a cycle.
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
