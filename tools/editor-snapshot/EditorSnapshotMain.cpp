// Renders the plug-ins' editors to PNG files: at the size a new instance opens
// with, and once zoomed in with Ctrl=.
//
// usage: velmora-editor-snapshot <output folder> [<product>]...
// writes <output folder>/<product>-<width>x<height>.png for each size, for the
// named plug-ins or, without names, for every plug-in of the family.

#include "PluginFamily.h"

#include <iostream>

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
    if (argc < 2)
    {
        std::cerr << "usage: velmora-editor-snapshot <output folder> [<product>]...\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    folder.createDirectory();

    std::vector<const PluginFamily::Member*> chosen;

    for (int i = 2; i < argc; ++i)
    {
        if (const auto* member = PluginFamily::find (argv[i]))
            chosen.push_back (member);
        else
        {
            std::cerr << "no plug-in named " << argv[i] << "\n";
            return 2;
        }
    }

    if (chosen.empty())
        for (const auto& member : PluginFamily::members())
            chosen.push_back (&member);

    for (const auto* member : chosen)
    {
        const auto processor = member->create();
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor->createEditor());

        if (! writeSnapshot (*editor, folder, member->product))
            return 1;

        editor->keyPressed (juce::KeyPress ('=', juce::ModifierKeys::ctrlModifier, '='));

        if (! writeSnapshot (*editor, folder, member->product))
            return 1;
    }

    return 0;
}
