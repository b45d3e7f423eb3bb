/*
 * Checks the two loaders that turn asset bytes built into the program into JUCE objects. Pictures
 * are compared with a direct decode of the same bytes and must come back from a shared store,
 * while typefaces must keep their names and yield usable glyphs. Data that cannot be decoded must
 * give an invalid image or a null typeface.
 */
#include "EmbeddedImages.h"
#include "EmbeddedTypeface.h"

#include <SharedAssets.h>
#include <gtest/gtest.h>

TEST (EmbeddedImages, DecodesOncePreloadedOrNotAndSharesThePicture)
{
    const auto direct = juce::ImageFileFormat::loadFrom (SharedAssets::rotary_png, (size_t) SharedAssets::rotary_pngSize);
    ASSERT_TRUE (direct.isValid());

    // Both get calls below pass the same pointer and size as this preload, so they ask for the
    // picture already requested here.
    EmbeddedImages::preload (SharedAssets::rotary_png, SharedAssets::rotary_pngSize);
    const auto first = EmbeddedImages::get (SharedAssets::rotary_png, SharedAssets::rotary_pngSize);
    const auto second = EmbeddedImages::get (SharedAssets::rotary_png, SharedAssets::rotary_pngSize);

    ASSERT_TRUE (first.isValid());
    EXPECT_EQ (first.getBounds(), direct.getBounds());
    EXPECT_EQ (first.getPixelAt (85, 40), direct.getPixelAt (85, 40));
    // Compares the addresses of the pixel data, not the pixels, so two equal but separate decodes
    // would fail.
    EXPECT_EQ (first.getPixelData(), second.getPixelData()); // decoded once, not per editor

    // Never preloaded: decoded when first wanted.
    const auto save = EmbeddedImages::get (SharedAssets::Disquette_svg, SharedAssets::Disquette_svgSize);
    EXPECT_FALSE (save.isValid()); // not a bitmap format
    EXPECT_FALSE (EmbeddedImages::get (nullptr, 0).isValid());
}

TEST (EmbeddedTypeface, KeepsTheFontsNamesStyleAndGlyphs)
{
    struct Case
    {
        const void* data;
        int size;
        const char* name;
        const char* style;
    };

    const Case cases[] = {
        { SharedAssets::RobotoMedium_typeface, SharedAssets::RobotoMedium_typefaceSize, "Roboto", "Medium" },
        { SharedAssets::RobotoBold_2_typeface, SharedAssets::RobotoBold_2_typefaceSize, "Roboto", "Bold" },
        { SharedAssets::BebasNeueRegular_typeface, SharedAssets::BebasNeueRegular_typefaceSize, "Bebas Neue", "Regular" },
    };

    for (const auto& c : cases)
    {
        const auto typeface = EmbeddedTypeface::load (c.data, c.size);
        // Asserts rather than expects, because the lines below dereference the pointer.
        ASSERT_NE (typeface, nullptr) << c.name;
        EXPECT_EQ (typeface->getName(), c.name);
        EXPECT_EQ (typeface->getStyle(), c.style) << c.name;

        juce::Path outline;
        typeface->getOutlineForGlyph ('A', outline);
        EXPECT_FALSE (outline.isEmpty()) << c.name;
        EXPECT_GT (typeface->getStringWidth ("VELMORA 0.01"), 0.0f) << c.name;
    }

    // sizeof counts the terminating zero too, so 15 bytes are offered.
    const char notATypeface[] = "not a typeface";
    EXPECT_EQ (EmbeddedTypeface::load (notATypeface, (int) sizeof (notATypeface)), nullptr);
}
