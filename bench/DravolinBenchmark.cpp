#include "BenchmarkSupport.h"
#include "DravolinAudioProcessor.h"

// Dravolin at its most expensive settings (sine, stereo, colour 0.8, feedback
// 0.9) against JUCE's own chorus set up as a flanger: a centre delay of
// 1.9 ms swept by 0.9 ms either way (1 to 2.8 ms, the chorus goes no lower),
// with feedback.
namespace
{
    using namespace BenchmarkSupport;

    template <typename Sample>
    void dravolinWorstCase (benchmark::State& state)
    {
        const auto processor = preparedStereo<dravolin::DravolinAudioProcessor>();
        auto& parameters = processor->valueTreeState;
        set (parameters, "FlaSinus", 1.0f);
        set (parameters, "FlaTriangle", 0.0f);
        set (parameters, "FlaStereoMode", 1.0f);
        set (parameters, "FlaColor", 0.8f);
        set (parameters, "FlaFeedBack", 0.9f);
        set (parameters, "FlaLfoAsym", 0.66f);
        set (parameters, "FlaLfoFreq", 1.0f);
        set (parameters, "FlaWetAmount", 0.5f);

        runBlocks<Sample> (state, *processor);
    }

    void juceChorusAsFlanger (benchmark::State& state)
    {
        juce::dsp::Chorus<float> chorus;
        chorus.prepare ({ sampleRate, (juce::uint32) blockSize, (juce::uint32) channels });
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
