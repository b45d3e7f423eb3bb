// Turns a TrueType font into JUCE's own typeface format (after the style's
// name, which that format does not keep): the characters of Western text the
// font maps, each glyph's outline and advance as JUCE's FreeType reader gives
// them, and the font's kerning pairs between them as JUCE reads them. A
// plug-in builds its typefaces from this at once, without FreeType, so that
// opening an editor never waits for JUCE's scan of the system's font folders.
// JUCE's format is read whole, so it keeps only these characters; any other
// is drawn with JUCE's fallback typeface, as a character the font lacks is.
//
//     velmora-typeface <font.ttf> <output.typeface>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <juce_graphics/juce_graphics.h>

#include <iostream>
#include <vector>

namespace
{
    struct Mapping
    {
        FT_ULong character;
        FT_UInt glyph;
    };

    // Printable ASCII, Latin-1, general punctuation, the euro and trade mark signs.
    bool isWesternText (FT_ULong character)
    {
        return (character >= 0x20 && character <= 0x7E) || (character >= 0xA0 && character <= 0xFF)
            || (character >= 0x2010 && character <= 0x205E) || character == 0x20AC || character == 0x2122;
    }

    std::vector<Mapping> mappedCharacters (FT_Face face)
    {
        std::vector<Mapping> mappings;
        FT_UInt glyph = 0;

        for (auto character = FT_Get_First_Char (face, &glyph); glyph != 0; character = FT_Get_Next_Char (face, character, &glyph))
            if (isWesternText (character))
                mappings.push_back ({ character, glyph });

        return mappings;
    }

    bool convert (const juce::MemoryBlock& font, const juce::File& output)
    {
        FT_Library library = nullptr;
        FT_Face face = nullptr;

        if (FT_Init_FreeType (&library) != 0)
            return false;

        if (FT_New_Memory_Face (library, static_cast<const FT_Byte*> (font.getData()), (FT_Long) font.getSize(), 0, &face) != 0)
        {
            FT_Done_FreeType (library);
            return false;
        }

        const auto source = juce::Typeface::createSystemTypefaceFor (font.getData(), font.getSize());
        const auto mappings = mappedCharacters (face);
        juce::CustomTypeface typeface;
        typeface.setCharacteristics (source->getName(), source->getStyle(), source->getAscent(), L' ');

        for (const auto& mapping : mappings)
        {
            juce::Array<int> glyphs;
            juce::Array<float> offsets;
            source->getGlyphPositions (juce::String::charToString ((juce::juce_wchar) mapping.character), glyphs, offsets);

            if (glyphs.isEmpty() || glyphs.getFirst() < 0 || offsets.size() < 2)
                continue;

            juce::Path outline;
            source->getOutlineForGlyph (glyphs.getFirst(), outline);
            typeface.addGlyph ((juce::juce_wchar) mapping.character, outline, offsets[1]);
        }

        // As JUCE's FreeType reader scales them: font units over the line height.
        const auto height = (float) (face->ascender - face->descender);

        if (FT_HAS_KERNING (face))
        {
            for (const auto& left : mappings)
            {
                for (const auto& right : mappings)
                {
                    FT_Vector kerning;

                    if (FT_Get_Kerning (face, left.glyph, right.glyph, ft_kerning_unscaled, &kerning) == 0 && kerning.x != 0)
                        typeface.addKerningPair ((juce::juce_wchar) left.character, (juce::juce_wchar) right.character, (float) kerning.x / height);
                }
            }
        }

        FT_Done_Face (face);
        FT_Done_FreeType (library);

        output.deleteFile();
        juce::FileOutputStream stream (output);
        // JUCE's format keeps only bold and italic: the style's own name first.
        return stream.openedOk() && stream.writeString (source->getStyle()) && typeface.writeToStream (stream);
    }
}

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: velmora-typeface <font.ttf> <output.typeface>\n";
        return 2;
    }

    const juce::ScopedJuceInitialiser_GUI juce;
    juce::MemoryBlock font;

    if (! juce::File (juce::String (argv[1])).loadFileAsData (font) || ! convert (font, juce::File (juce::String (argv[2]))))
    {
        std::cerr << "velmora-typeface: cannot convert " << argv[1] << "\n";
        return 1;
    }

    return 0;
}
