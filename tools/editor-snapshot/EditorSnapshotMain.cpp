// Renders Sylvaran's editor to PNG files: at the size a new instance opens
// with, and once zoomed in with Ctrl=.
//
// usage: SylvaranEditorSnapshot <output folder>
// writes <output folder>/Sylvaran-<width>x<height>.png for each size.

#include "SylvaranAudioProcessor.h"

#include <iostream>

using namespace sylvaran;

namespace
{
    bool writeSnapshot (juce::Component& editor, const juce::File& folder, const juce::String& product)
    {
        const auto image = editor.createComponentSnapshot (editor.getLocalBounds());
        const auto file = folder.getChildFile (product + "-" + juce::String (editor.getWidth())
                                               + "x" + juce::String (editor.getHeight()) + ".png");
        file.deleteFile();

        juce::FileOutputStream stream (file);
        juce::PNGImageFormat png;

        if (! stream.openedOk() || ! png.writeImageToStream (image, stream))
        {
            std::cerr << "cannot write " << file.getFullPathName() << "\n";
            return false;
        }

        std::cout << file.getFullPathName() << "\n";
        return true;
    }
}

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: SylvaranEditorSnapshot <output folder>\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    folder.createDirectory();

    SylvaranAudioProcessor processor;
    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());

    if (! writeSnapshot (*editor, folder, processor.descriptor.productName))
        return 1;

    editor->keyPressed (juce::KeyPress ('=', juce::ModifierKeys::ctrlModifier, '='));

    return writeSnapshot (*editor, folder, processor.descriptor.productName) ? 0 : 1;
}
