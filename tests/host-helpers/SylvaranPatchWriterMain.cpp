// Saves a Sylvaran patch the way the editor's Save button does, for the
// host-level test that compares it with the state a host stores.
//
// usage: SylvaranPatchWriter <patch file> [<parameter id>=<normalised value>]...
//
// It links the same compiled shared code as Sylvaran.vst3, opens the real
// editor through the processor's createEditor and calls the save dialog's
// completion step with the given file.

#include "PluginEditor.h"
#include "SylvaranAudioProcessor.h"

#include <iostream>

using namespace sylvaran;

int main (int argc, char* argv[])
{
    if (argc < 2)
    {
        std::cerr << "usage: SylvaranPatchWriter <patch file> [<parameter id>=<normalised value>]...\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    SylvaranAudioProcessor processor;

    for (int i = 2; i < argc; ++i)
    {
        const juce::String setting (argv[i]);
        auto* parameter = processor.valueTreeState.getParameter (setting.upToFirstOccurrenceOf ("=", false, false));

        if (parameter == nullptr)
        {
            std::cerr << "no parameter in " << setting << "\n";
            return 2;
        }

        parameter->setValueNotifyingHost (setting.fromFirstOccurrenceOf ("=", false, false).getFloatValue());
    }

    const juce::File patch (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    patch.deleteFile();

    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        auto* shell = dynamic_cast<PluginEditor*> (editor.get());

        if (shell == nullptr)
        {
            std::cerr << "the processor's editor is not the shared shell\n";
            return 1;
        }

        shell->writePatchFile (patch);
    }

    return patch.existsAsFile() ? 0 : 1;
}
