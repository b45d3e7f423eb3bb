/*
 * Reads two font files below the repository root into typefaces and makes fonts of the asked
 * height from them; the loading itself reports no error.
 */
#include "ArtworkFonts.h"

namespace
{
    juce::Typeface::Ptr loadTypeface (const juce::File& file)
    {
        juce::MemoryBlock data;

        // An empty file can be read successfully, so it needs its own test to end as null too.
        if (! file.loadFileAsData (data) || data.isEmpty())
            return nullptr;

        return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
    }
}

ArtworkFonts ArtworkFonts::load (const juce::File& repositoryRoot)
{
    const auto folder = repositoryRoot.getChildFile ("resources/shared");
    return { loadTypeface (folder.getChildFile ("BebasNeue-Regular.ttf")),
             loadTypeface (folder.getChildFile ("Roboto-Bold_2.ttf")) };
}

juce::Font ArtworkFonts::caption (float height) const
{
    return juce::Font (captions).withHeight (height);
}

juce::Font ArtworkFonts::small (float height) const
{
    return juce::Font (smallPrint).withHeight (height);
}
