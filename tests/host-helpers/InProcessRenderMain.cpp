// Renders a WAV file through a plug-in's processor made in this program, as
// velmora-render does through the built bundle, so that the host-level tests
// can compare the two.
//
// usage: VelmoraInProcessRender <product> <input.wav> <output.wav> ["NAME=VALUE"]...
// NAME is a parameter's name, VALUE its normalised value (as velmora-render --set).

#include "OfflineRenderer.h"
#include "PluginFamily.h"

#include <iostream>

namespace
{
    int fail (const juce::String& message)
    {
        std::cerr << "VelmoraInProcessRender: " << message << "\n";
        return 1;
    }
}

int main (int argc, char* argv[])
{
    if (argc < 4)
        return fail ("usage: VelmoraInProcessRender <product> <input.wav> <output.wav> [\"NAME=VALUE\"]...");

    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const auto* member = PluginFamily::find (argv[1]);

    if (member == nullptr)
        return fail ("no plug-in named " + juce::String (argv[1]));

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    juce::String error;
    WavFile input;

    if (! input.read (cwd.getChildFile (argv[2]), error))
        return fail (error);

    constexpr int blockSize = 512;
    auto processor = member->create();
    juce::AudioProcessor::BusesLayout stereo;
    stereo.inputBuses.add (juce::AudioChannelSet::stereo());
    stereo.outputBuses.add (juce::AudioChannelSet::stereo());
    processor->setBusesLayout (stereo);
    processor->setRateAndBufferSizeDetails (input.sampleRate, blockSize);
    processor->setNonRealtime (true);
    processor->prepareToPlay (input.sampleRate, blockSize);

    OfflineRenderer renderer (std::move (processor), blockSize);

    for (int i = 4; i < argc; ++i)
        if (! renderer.setParameter (argv[i], error))
            return fail (error);

    const WavFile output { renderer.render (input.audio), input.sampleRate };
    return output.write (cwd.getChildFile (argv[3]), error) ? 0 : fail (error);
}
