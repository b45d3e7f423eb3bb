#include "DravolinAudioProcessor.h"
#include "EffectBenchmark.h"

// Dravolin at its most expensive settings (sine, stereo, colour 0.8, feedback
// 0.9) against JUCE's own chorus set up as a flanger: a centre delay of
// 1.9 ms swept by 0.9 ms either way (1 to 2.8 ms, the chorus goes no lower),
// with feedback.
namespace
{
    using namespace EffectBenchmark;

    template <typename Sample>
    void dravolinWorstCase (benchmark::State& state)
    {
        dravolin::DravolinAudioProcessor processor;
        prepareStereo (processor);
        auto& parameters = processor.valueTreeState;
        setParameter (parameters, "FlaSinus", 1.0f);
        setParameter (parameters, "FlaTriangle", 0.0f);
        setParameter (parameters, "FlaStereoMode", 1.0f);
        setParameter (parameters, "FlaColor", 0.8f);
        setParameter (parameters, "FlaFeedBack", 0.9f);
        setParameter (parameters, "FlaLfoAsym", 0.66f);
        setParameter (parameters, "FlaLfoFreq", 1.0f);
        setParameter (parameters, "FlaWetAmount", 0.5f);

        runProcessor<Sample> (state, processor);
    }

    void juceChorusAsFlanger (benchmark::State& state)
    {
        juce::dsp::Chorus<float> chorus;
        chorus.prepare (stereoSpec);
        chorus.setRate (1.0f);
        chorus.setCentreDelay (1.9f);
        chorus.setDepth (0.09f); // 20 ms x 0.5 x depth of sweep either way
        chorus.setFeedback (0.9f);
        chorus.setMix (0.5f);

        runJuceDsp (state, chorus);
    }
}

BENCHMARK (dravolinWorstCase<float>)->Name ("Dravolin/float");
BENCHMARK (dravolinWorstCase<double>)->Name ("Dravolin/double");
BENCHMARK (juceChorusAsFlanger)->Name ("DravolinPeer/float");
