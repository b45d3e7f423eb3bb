#include "ControlPanel.h"
#include "framework/OneParameterProcessor.h"

#include <gtest/gtest.h>

namespace
{
    /** A reference size of 100 by 50 design units, so that a panel of that
        size scales by exactly 1 and the rounding shows on its own. */
    PluginDescriptor descriptorWithPicture (const void* picture, int pictureSize)
    {
        auto descriptor = testDescriptor();
        descriptor.geometry.initialEditorWidth = 100;
        descriptor.geometry.initialEditorHeight = 50;
        descriptor.geometry.aspectRatio = 2.0f;
        descriptor.geometry.panelReferenceWidth = 100.0f;
        descriptor.geometry.panelReferenceHeight = 50.0f;
        descriptor.panelImage = picture;
        descriptor.panelImageSize = pictureSize;
        return descriptor;
    }

    /** A 40 by 2 PNG, red on its left half and green on its right. JUCE's
        image cache keys pictures by address, so each picture lives at its own
        for the program's life. */
    const juce::MemoryBlock& halfRedHalfGreenPng()
    {
        static const juce::MemoryBlock png = []
        {
            juce::Image image (juce::Image::RGB, 40, 2, true);
            image.clear ({ 0, 0, 20, 2 }, juce::Colours::red);
            image.clear ({ 20, 0, 20, 2 }, juce::Colours::lime);

            juce::MemoryOutputStream out;
            juce::PNGImageFormat().writeImageToStream (image, out);
            return out.getMemoryBlock();
        }();

        return png;
    }

    // Bytes that no image format recognises. (A picture that claims to be a
    // PNG and is damaged crashes Debian's JUCE inside libpng, so the panel's
    // pictures are checked when the artwork is made.)
    const char unreadablePicture[] = "nothing an image decoder can read";

    /** The foundation with its protected helpers reachable. */
    class TestPanel : public ControlPanel
    {
    public:
        using ControlPanel::ControlPanel;
        using ControlPanel::scaledFromDesign;
        using ControlPanel::setupSlider;
    };
}

TEST (ControlPanel, PictureIsStretchedOverThePanel)
{
    const auto& png = halfRedHalfGreenPng();
    const auto descriptor = descriptorWithPicture (png.getData(), (int) png.getSize());
    OneParameterProcessor processor (descriptor);
    TestPanel panel (processor);
    panel.setSize (80, 10);   // twice as wide, five times as high

    const auto image = panel.createComponentSnapshot (panel.getLocalBounds());

    // Resampling may soften the outermost pixels by a step or two.
    const auto isRed = [] (juce::Colour c) { return c.getRed() > 0xF0 && c.getGreen() < 0x10; };
    const auto isGreen = [] (juce::Colour c) { return c.getGreen() > 0xF0 && c.getRed() < 0x10; };

    for (const int y : { 0, 5, 9 })
    {
        EXPECT_TRUE (isRed (image.getPixelAt (0, y))) << y;
        EXPECT_TRUE (isRed (image.getPixelAt (36, y))) << y;
        EXPECT_TRUE (isGreen (image.getPixelAt (43, y))) << y;
        EXPECT_TRUE (isGreen (image.getPixelAt (79, y))) << y;
    }
}

class ControlPanelMissingPictureTest : public ::testing::TestWithParam<std::pair<const void*, int>>
{
};

TEST_P (ControlPanelMissingPictureTest, PanelIsBlack)
{
    const auto descriptor = descriptorWithPicture (GetParam().first, GetParam().second);
    OneParameterProcessor processor (descriptor);
    TestPanel panel (processor);
    panel.setSize (40, 10);

    const auto image = panel.createComponentSnapshot (panel.getLocalBounds());

    for (const auto& [x, y] : { std::pair { 0, 0 }, { 20, 5 }, { 39, 9 } })
        EXPECT_EQ (image.getPixelAt (x, y), juce::Colour (0xFF000000)) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P (Pictures, ControlPanelMissingPictureTest, ::testing::Values (
    std::pair<const void*, int> { nullptr, 0 },
    std::pair<const void*, int> { unreadablePicture, (int) sizeof (unreadablePicture) }));

struct DesignRectangleCase
{
    juce::Rectangle<float> design;
    int panelWidth, panelHeight;
    juce::Rectangle<int> expected;

    friend void PrintTo (const DesignRectangleCase& c, std::ostream* os)
    {
        *os << c.design.toString() << " at " << c.panelWidth << "x" << c.panelHeight;
    }
};

class ControlPanelDesignScaleTest : public ::testing::TestWithParam<DesignRectangleCase>
{
};

TEST_P (ControlPanelDesignScaleTest, EachCoordinateIsScaledAndRoundedOnItsOwn)
{
    const auto& c = GetParam();
    const auto descriptor = descriptorWithPicture (nullptr, 0);
    OneParameterProcessor processor (descriptor);
    TestPanel panel (processor);
    panel.setSize (c.panelWidth, c.panelHeight);

    EXPECT_EQ (panel.scaledFromDesign (c.design), c.expected);
}

INSTANTIATE_TEST_SUITE_P (Rounding, ControlPanelDesignScaleTest, ::testing::Values (
    // Halves go to the even neighbour, as juce::roundToInt rounds.
    DesignRectangleCase { { 2.5f, 3.5f, 10.5f, 11.5f }, 100, 50, { 2, 4, 10, 12 } },
    // The right edge is not the rounded design right edge: 0.4 + 0.4 would round to 1.
    DesignRectangleCase { { 0.4f, 0.4f, 0.4f, 0.4f }, 100, 50, { 0, 0, 0, 0 } },
    // x and y scale independently: width doubles, height stays.
    DesignRectangleCase { { 10.0f, 10.0f, 20.0f, 20.0f }, 200, 50, { 20, 10, 40, 20 } },
    DesignRectangleCase { { 1.25f, 1.25f, 1.25f, 1.25f }, 200, 100, { 2, 2, 2, 2 } }));   // 2.5 -> 2

TEST (ControlPanel, KnobForAnUnknownParameterIsShownButUnattached)
{
    const auto descriptor = descriptorWithPicture (nullptr, 0);
    OneParameterProcessor processor (descriptor);
    TestPanel panel (processor);
    CustomSlider knob (processor, "NoSuchParameter");
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;

    panel.setupSlider (knob, attachment, "NoSuchParameter");

    EXPECT_EQ (attachment, nullptr);
    EXPECT_EQ (knob.getParentComponent(), &panel);
    EXPECT_TRUE (knob.isVisible());
    EXPECT_EQ (knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);

    panel.removeChildComponent (&knob);
}
