// Draws the knob bitmap and every plug-in's panel picture into the source
// tree, and checks that the save icon is an SVG drawing JUCE can read.
//
// usage: velmora-artwork <repository root> [--preview <folder>]
//
// With --preview it also writes, for each plug-in, pictures of the whole
// editor composed from the artwork (knobs at their lowest and middle
// positions, buttons off and on) into a sub-folder named after the plug-in's
// folder, for a person to judge; those are not committed.

#include "ArtworkFonts.h"
#include "KnobArtwork.h"
#include "PanelArtworkFamily.h"
#include "PanelPreview.h"

namespace
{
    bool writePng (const juce::Image& image, const juce::File& file)
    {
        file.deleteFile();
        juce::FileOutputStream stream (file);

        if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
        {
            std::cerr << "cannot write " << file.getFullPathName() << "\n";
            return false;
        }

        stream.flush();

        // The plug-ins decode these files with JUCE's own reader: make sure it can.
        if (juce::ImageFileFormat::loadFrom (file).getBounds() != image.getBounds())
        {
            std::cerr << "cannot read back " << file.getFullPathName() << "\n";
            return false;
        }

        std::cout << file.getFullPathName() << ": " << image.getWidth() << " x " << image.getHeight()
                  << ", " << file.getSize() << " bytes\n";
        return true;
    }

    bool writeEditorPreviews (const juce::File& folder, const PanelPreview& preview)
    {
        const auto middleAngle = 2.0f * juce::MathConstants<float>::pi;
        const auto doubleSize = preview.render (2.0f, middleAngle, false);
        const auto cornerWidth = 700, cornerHeight = 560;

        return folder.createDirectory()
            && writePng (preview.render (1.0f, PanelArtworkLayout::knobStartAngle, false), folder.getChildFile ("editor-minimum.png"))
            && writePng (preview.render (1.0f, middleAngle, true), folder.getChildFile ("editor-middle.png"))
            && writePng (doubleSize, folder.getChildFile ("editor-middle-2x.png"))
            && writePng (doubleSize.getClippedImage ({ 0, 0, cornerWidth, cornerHeight }), folder.getChildFile ("editor-2x-top-left.png"))
            && writePng (doubleSize.getClippedImage ({ doubleSize.getWidth() - cornerWidth, cornerHeight,
                                                       cornerWidth, doubleSize.getHeight() - cornerHeight }),
                         folder.getChildFile ("editor-2x-bottom-right.png"));
    }
}

int main (int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser; // the SVG reader builds components

    if (argc != 2 && ! (argc == 4 && juce::String (argv[2]) == "--preview"))
    {
        std::cerr << "usage: velmora-artwork <repository root> [--preview <folder>]\n";
        return 2;
    }

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    const auto root = cwd.getChildFile (argv[1]);
    const auto fonts = ArtworkFonts::load (root);

    if (! fonts.isComplete())
    {
        std::cerr << "cannot read the fonts in " << root.getChildFile ("resources/shared").getFullPathName() << "\n";
        return 1;
    }

    const auto iconFile = root.getChildFile ("resources/shared/Disquette.svg");
    juce::MemoryBlock iconData;
    iconFile.loadFileAsData (iconData);
    const auto saveIcon = juce::Drawable::createFromImageData (iconData.getData(), iconData.getSize());

    if (saveIcon == nullptr || saveIcon->getDrawableBounds().isEmpty())
    {
        std::cerr << "not an SVG drawing JUCE can read: " << iconFile.getFullPathName() << "\n";
        return 1;
    }

    const auto knob = KnobArtwork::render();

    if (! writePng (knob, root.getChildFile ("resources/shared/rotary.png")))
        return 1;

    const auto previewFolder = argc == 4 ? cwd.getChildFile (argv[3]) : juce::File();
    const auto& panels = PanelArtworkFamily::members();

    for (const auto& panel : panels)
    {
        const auto artwork = panel.create (fonts);
        const auto& layout = artwork->getLayout();
        const auto picture = artwork->render();
        const auto pluginFolder = root.getChildFile (panel.folder);
        const auto resources = pluginFolder.getChildFile ("resources");

        if (! resources.createDirectory() || ! writePng (picture, resources.getChildFile (layout.pictureName)))
            return 1;

        if (previewFolder == juce::File())
            continue;

        const PanelPreview preview { fonts, layout, picture, knob, *saveIcon };

        if (! writeEditorPreviews (previewFolder.getChildFile (pluginFolder.getFileName()), preview))
            return 1;

        // The knob and the save button are the same in every editor: show them once, on the first panel's metal.
        if (&panel == &panels.front()
            && ! (writePng (preview.renderKnobCloseUp (4), previewFolder.getChildFile ("knob-4x.png"))
                  && writePng (preview.renderSaveButtonCloseUp (4), previewFolder.getChildFile ("save-button-4x.png"))))
            return 1;
    }

    return 0;
}
