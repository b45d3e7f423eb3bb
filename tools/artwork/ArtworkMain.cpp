// Draws the knob bitmap and the five panels' pictures into the source tree,
// and checks that the save icon is an SVG drawing JUCE can read.
//
// usage: velmora-artwork <repository root> [--preview <folder>]
//
// With --preview it also writes, for each plug-in, pictures of the whole
// editor composed from the artwork (knobs at their lowest and middle
// positions, buttons off and on) into a sub-folder named after the plug-in's
// folder, for a person to judge; those are not committed.

#include "ArtworkFonts.h"
#include "ChorusPanelArtwork.h"
#include "DelayPanelArtwork.h"
#include "FlangerPanelArtwork.h"
#include "KnobArtwork.h"
#include "PanelPreview.h"
#include "PhaserPanelArtwork.h"
#include "ResonatorPanelArtwork.h"

#include <memory>
#include <vector>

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
            && writePng (preview.render (1.0f, PanelLayout::knobStartAngle, false), folder.getChildFile ("editor-minimum.png"))
            && writePng (preview.render (1.0f, middleAngle, true), folder.getChildFile ("editor-middle.png"))
            && writePng (doubleSize, folder.getChildFile ("editor-middle-2x.png"))
            && writePng (doubleSize.getClippedImage ({ 0, 0, cornerWidth, cornerHeight }), folder.getChildFile ("editor-2x-top-left.png"))
            && writePng (doubleSize.getClippedImage ({ doubleSize.getWidth() - cornerWidth, cornerHeight,
                                                       cornerWidth, doubleSize.getHeight() - cornerHeight }),
                         folder.getChildFile ("editor-2x-bottom-right.png"));
    }

    struct Panel
    {
        std::unique_ptr<PanelArtwork> artwork;
        const char* folder; // of the plug-in, below plugins/
        const char* pictureName;
    };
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

    std::vector<Panel> panels;
    panels.push_back ({ std::make_unique<PhaserPanelArtwork> (fonts), "phaser", "phasorlayout.png" });
    panels.push_back ({ std::make_unique<DelayPanelArtwork> (fonts), "delay", "kestrune.png" });
    panels.push_back ({ std::make_unique<ChorusPanelArtwork> (fonts), "chorus", "chorus.png" });
    panels.push_back ({ std::make_unique<FlangerPanelArtwork> (fonts), "flanger", "dravolin.png" });
    panels.push_back ({ std::make_unique<ResonatorPanelArtwork> (fonts), "resonator", "corvessa.png" });

    const auto previewFolder = argc == 4 ? cwd.getChildFile (argv[3]) : juce::File();

    for (const auto& panel : panels)
    {
        const auto picture = panel.artwork->render();
        const auto resources = root.getChildFile ("plugins").getChildFile (panel.folder).getChildFile ("resources");

        if (! resources.createDirectory() || ! writePng (picture, resources.getChildFile (panel.pictureName)))
            return 1;

        if (previewFolder == juce::File())
            continue;

        const PanelPreview preview { fonts, panel.artwork->getLayout(), picture, knob, *saveIcon };

        if (! writeEditorPreviews (previewFolder.getChildFile (panel.folder), preview))
            return 1;

        // The knob and the save button are the same in every editor: show them once, on the phaser's metal.
        if (&panel == &panels.front()
            && ! (writePng (preview.renderKnobCloseUp (4), previewFolder.getChildFile ("knob-4x.png"))
                  && writePng (preview.renderSaveButtonCloseUp (4), previewFolder.getChildFile ("save-button-4x.png"))))
            return 1;
    }

    return 0;
}
