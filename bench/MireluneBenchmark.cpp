/*
 * Measures the effect in float and double and the JUCE chorus in float, with rate 1.5 and mix 0.5
 * on both sides. Construction, preparation and parameter changes happen before the timed loop, so
 * just block copying and processing are counted.
 */
#include "EffectBenchmark.h"
#include "MireluneAudioProcessor.h"

// Mirelune at its most expensive settings (sine, stereo, depth 1) against
// JUCE's own chorus on the same audio.
namespace
{
    using namespace EffectBenchmark;

    std::unique_ptr<mirelune::MireluneAudioProcessor> mostExpensiveMirelune()
    {
        auto processor = std::make_unique<mirelune::MireluneAudioProcessor>();
        prepareStereo (*processor);

        // The bent sine costs a cosine beyond the plain one.
        auto& tree = processor->valueTreeState;
        // Values are in each parameter's own units; setParameter scales them to 0..1 and needs an
        // ID that the tree knows.
        setParameter (tree, "ChoSinus", 1.0f);
        setParameter (tree, "ChoTriangle", 0.0f);
        setParameter (tree, "ChoStereoMode", 1.0f);
        setParameter (tree, "ChoDepth", 1.0f);
        setParameter (tree, "ChoAsym", 0.7f);
        setParameter (tree, "ChoLfoFreq", 1.5f);
        setParameter (tree, "ChoWetAmount", 0.5f);
        return processor;
    }

    template <typename Sample>
    void mireluneWorstCase (benchmark::State& state)
    {
        const auto processor = mostExpensiveMirelune();
        runProcessor<Sample> (state, *processor);
    }

    void juceDspChorus (benchmark::State& state)
    {
        juce::dsp::Chorus<float> chorus;
        chorus.prepare (stereoSpec);
        chorus.setRate (1.5f);
        chorus.setDepth (1.0f);
        // Full depth sweeps 10 ms either way of this centre, -3 to 17 ms, and the chorus holds the
        // low end at 1 ms.
        chorus.setCentreDelay (7.0f);
        chorus.setFeedback (0.0f);
        chorus.setMix (0.5f);

        runJuceDsp (state, chorus);
    }
}

BENCHMARK (mireluneWorstCase<float>)->Name ("Mirelune/float");
BENCHMARK (mireluneWorstCase<double>)->Name ("Mirelune/double");
BENCHMARK (juceDspChorus)->Name ("MirelunePeer/float");
