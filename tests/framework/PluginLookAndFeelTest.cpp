/*
 * Tests what the look-and-feel draws and which fonts and tooltip boxes it hands out. For drawing,
 * a bitmap of known colours is planted in JUCE's image cache, the look-and-feel is built on top of
 * it, and drawKnob paints a slider into a transparent canvas whose pixels are then read.
 * useKnobBitmap has to run before the lookAndFeel member is used, which is null until then. The
 * last test does without the fixture and takes JUCE itself down and up again between editors.
 */
#include "CustomSlider.h"
#include "FrameworkTestProcessor.h"
#include "PluginLookAndFeel.h"
#include "framework/GuiTestSupport.h"
#include "framework/TemporaryHome.h"

#include <SharedAssets.h>
#include <gtest/gtest.h>

namespace
{
    constexpr float pi = juce::MathConstants<float>::pi;
    const juce::Colour pointerColour { 0xFFFF0000 };
    const juce::Colour discColour { 0xFF0000FF };

    /** A 170 by 170 knob bitmap whose content is known: an opaque blue square
        with a red pointer block at 12 o'clock, or fully transparent. */
    juce::Image testKnobBitmap (bool withContent)
    {
        juce::Image image (juce::Image::ARGB, 170, 170, true);

        if (withContent)
        {
            juce::Graphics g (image);
            g.fillAll (discColour);
            g.setColour (pointerColour);
            g.fillRect (75, 0, 20, 40);
        }

        return image;
    }

    // Pixels blended at an edge fall into neither colour: half red and half blue gives about 128
    // in both channels, short of 160 and above 96.
    bool isPointer (juce::Colour c) { return c.getRed() > 160 && c.getBlue() < 96 && c.getAlpha() > 160; }
    bool isDisc (juce::Colour c) { return c.getBlue() > 160 && c.getRed() < 96 && c.getAlpha() > 160; }
    bool isEmpty (juce::Colour c) { return c.getAlpha() == 0; }

    // Averages pixel centres, hence the 0.5. With no pointer pixel it returns (0, 0), which is far
    // from the positions expected in these tests, so an empty picture fails.
    juce::Point<float> centroidOfPointer (const juce::Image& image)
    {
        juce::Point<double> sum;
        int count = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (isPointer (image.getPixelAt (x, y)))
                {
                    sum += { x + 0.5, y + 0.5 };
                    ++count;
                }

        return count == 0 ? juce::Point<float>() : (sum / (double) count).toFloat();
    }
}

/** The look-and-feel with a knob bitmap of known content: the fixture puts
    it into JUCE's image cache under the embedded bitmap's key before the
    look-and-feel decodes it, so the tests do not depend on the artwork. */
class PluginLookAndFeelTest : public ::testing::Test
{
protected:
    void useKnobBitmap (const juce::Image& image)
    {
        // An unused image left under the same key could be found instead of the new one, so such
        // images are dropped first. The key is the address of the embedded data, the one JUCE's
        // ImageCache::getFromMemory looks up.
        juce::ImageCache::releaseUnusedImages();
        juce::ImageCache::addImageToCache (image, (juce::int64) (juce::pointer_sized_int) SharedAssets::rotary_png);
        lookAndFeel = std::make_unique<PluginLookAndFeel>();
    }

    void TearDown() override
    {
        // The look-and-feel goes first, because releaseUnusedImages keeps an image that somebody
        // still holds.
        lookAndFeel.reset();
        juce::ImageCache::releaseUnusedImages();
    }

    juce::Image drawKnob (juce::Rectangle<int> box, float sliderPos, juce::Slider& slider)
    {
        // The canvas is larger than the boxes drawn on it, so paint outside a box shows up. The
        // angle runs from 1.2 pi at position 0 to 2.8 pi at 1, so 0.5 gives 2 pi, which is
        // upright.
        juce::Image canvas (juce::Image::ARGB, 120, 120, true);
        juce::Graphics g (canvas);
        lookAndFeel->drawRotarySlider (g, box.getX(), box.getY(), box.getWidth(), box.getHeight(),
                                       sliderPos, 1.2f * pi, 2.8f * pi, slider);
        return canvas;
    }

    FrameworkTestProcessor processor;
    std::unique_ptr<PluginLookAndFeel> lookAndFeel;
};

struct RotationCase
{
    const char* name;
    float sliderPos;
    float angle;

    friend void PrintTo (const RotationCase& c, std::ostream* os) { *os << c.name; }
};

class PluginLookAndFeelRotationTest : public PluginLookAndFeelTest,
                                      public ::testing::WithParamInterface<RotationCase>
{
};

TEST_P (PluginLookAndFeelRotationTest, BitmapTurnsAboutTheBoxCentre)
{
    useKnobBitmap (testKnobBitmap (true));
    juce::Slider slider;
    const juce::Rectangle<int> box { 10, 20, 80, 80 };

    const auto image = drawKnob (box, GetParam().sliderPos, slider);

    // The pointer block's centre (85, 20) of the 170-pixel bitmap, scaled to
    // the box, lies 65/170 of the box height above the box centre.
    const auto centre = box.toFloat().getCentre();
    const float radius = 80.0f * 65.0f / 170.0f;
    const float angle = GetParam().angle;
    // Angles run clockwise from 12 o'clock and y grows downwards, hence the minus. At 1.2 pi the
    // radius of 30.6 gives 50 - 18.0 and 60 + 24.7, so the pointer is expected near (32.0, 84.7).
    const juce::Point<float> expected { centre.x + radius * std::sin (angle), centre.y - radius * std::cos (angle) };
    const auto actual = centroidOfPointer (image);

    EXPECT_NEAR (actual.x, expected.x, 1.0f);
    EXPECT_NEAR (actual.y, expected.y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P (Positions, PluginLookAndFeelRotationTest, ::testing::Values (
    RotationCase { "Minimum", 0.0f, 1.2f * pi },      // about 7 o'clock
    RotationCase { "Middle", 0.5f, 2.0f * pi },       // upright
    RotationCase { "Maximum", 1.0f, 2.8f * pi }),     // about 5 o'clock
    [] (const auto& item) { return std::string (item.param.name); });

TEST_F (PluginLookAndFeelTest, BitmapIsStretchedToANonSquareBox)
{
    useKnobBitmap (testKnobBitmap (true));
    juce::Slider slider;

    const auto image = drawKnob ({ 10, 20, 80, 76 }, 0.5f, slider);

    // The box is covered from (10, 20) to (90, 96), not to (90, 100).
    EXPECT_TRUE (isDisc (image.getPixelAt (11, 95)));
    EXPECT_TRUE (isDisc (image.getPixelAt (88, 95)));
    EXPECT_TRUE (isEmpty (image.getPixelAt (8, 60)));
    EXPECT_TRUE (isEmpty (image.getPixelAt (91, 60)));
    EXPECT_TRUE (isEmpty (image.getPixelAt (50, 97)));
    // The 40-pixel pointer block ends 40 * 76 / 170 = 17.9 pixels below the top.
    EXPECT_TRUE (isPointer (image.getPixelAt (50, 36)));
    // The pointer ends at y = 20 + 17.9 = 37.9, so row 38 is the first wholly on the disc; column
    // 50 lies inside its width, which runs from x = 45.3 to 54.7.
    EXPECT_TRUE (isDisc (image.getPixelAt (50, 38)));
}

TEST_F (PluginLookAndFeelTest, LearnTargetKnobGetsARedEllipseInsideItsBox)
{
    // A transparent bitmap leaves the ellipse as the only thing that can colour the canvas.
    useKnobBitmap (testKnobBitmap (false));
    CustomSlider knob (processor, "Depth");
    knob.handleMidiLearnMenuResult (CustomSlider::learnItem);
    // The highlight may arrive through the message loop, so drawing at once could still show the
    // plain knob.
    ASSERT_TRUE (GuiTestSupport::dispatchUntil ([&] { return knob.isLearnHighlighted(); }));

    const auto image = drawKnob ({ 10, 20, 80, 80 }, 0.0f, knob);

    const auto inside = image.getPixelAt (50, 60);
    EXPECT_EQ (inside.getAlpha(), 0x66);
    EXPECT_EQ (inside.getRed(), 0xFF);
    EXPECT_EQ (inside.getGreen(), 0);

    // The ellipse fills (12, 22, 76, 76): its edges at the middle of each side.
    for (const auto& [x, y] : { std::pair { 13, 60 }, { 86, 60 }, { 50, 23 }, { 50, 96 } })
        EXPECT_EQ (image.getPixelAt (x, y).getAlpha(), 0x66) << x << ", " << y;

    // The first four points lie in the 2-pixel gap between the box and the ellipse. The last, (14,
    // 24), is inside the 76-pixel square but about 50 pixels from its centre, past the radius of
    // 38, which tells an ellipse from a rectangle.
    for (const auto& [x, y] : { std::pair { 11, 60 }, { 88, 60 }, { 50, 21 }, { 50, 98 }, { 14, 24 } })
        EXPECT_TRUE (isEmpty (image.getPixelAt (x, y))) << x << ", " << y;
}

TEST_F (PluginLookAndFeelTest, KnobThatIsNotTheLearnTargetHasNoEllipse)
{
    useKnobBitmap (testKnobBitmap (false));
    CustomSlider knob (processor, "Depth");

    const auto image = drawKnob ({ 10, 20, 80, 80 }, 0.0f, knob);

    EXPECT_TRUE (isEmpty (image.getPixelAt (50, 60)));
}

TEST_F (PluginLookAndFeelTest, ButtonTextIsBoldAtSevenTenthsOfTheButtonHeight)
{
    useKnobBitmap (testKnobBitmap (false));
    juce::TextButton button;

    const auto font = lookAndFeel->getTextButtonFont (button, 48);

    EXPECT_FLOAT_EQ (font.getHeight(), 33.6f);
    EXPECT_TRUE (font.isBold());
    EXPECT_EQ (font.getTypefaceName(), juce::Font::getDefaultSansSerifFontName());
    // What is drawn: JUCE resolves the typeface through the library's default look-and-feel.
    ASSERT_NE (font.getTypefacePtr(), nullptr);
    EXPECT_EQ (font.getTypefacePtr()->getName(), "Bebas Neue");
}

TEST_F (PluginLookAndFeelTest, DefaultTypefaceIsTheEmbeddedBebasNeueSharedByAllInstances)
{
    useKnobBitmap (testKnobBitmap (false));
    PluginLookAndFeel second;

    const auto typeface = lookAndFeel->getTypefaceForFont (juce::Font (12.0f));

    ASSERT_NE (typeface, nullptr);
    EXPECT_EQ (typeface->getName(), "Bebas Neue");
    // Sizes 12 and 20 must give the same object, not just the same name, since a typeface does not
    // depend on the height.
    EXPECT_EQ (typeface.get(), second.getTypefaceForFont (juce::Font (20.0f)).get());
}

TEST_F (PluginLookAndFeelTest, SliderTextBoxGets18PixelsOtherLabelsKeepTheirFont)
{
    useKnobBitmap (testKnobBitmap (false));
    juce::Slider slider;
    juce::Label boxLabel, rangeLabel;
    // The label counts as a value box because its parent is a slider. Declared after the slider,
    // it is destroyed first and leaves its parent by itself.
    slider.addChildComponent (boxLabel);
    rangeLabel.setFont (juce::Font (31.0f, juce::Font::bold));

    EXPECT_FLOAT_EQ (lookAndFeel->getLabelFont (boxLabel).getHeight(), 18.0f);
    EXPECT_FALSE (lookAndFeel->getLabelFont (boxLabel).isBold());
    EXPECT_EQ (lookAndFeel->getLabelFont (rangeLabel), rangeLabel.getFont());
}

TEST_F (PluginLookAndFeelTest, TooltipOpensBelowRightOfThePointer)
{
    useKnobBitmap (testKnobBitmap (false));
    const juce::Rectangle<int> screen { 0, 0, 1920, 1080 };
    const juce::String tip ("Zoom: CTRL= / CTRL-");

    const auto bounds = lookAndFeel->getTooltipBounds (tip, { 100, 200 }, screen);

    EXPECT_EQ (bounds.getTopLeft(), juce::Point<int> (110, 215));
    EXPECT_EQ (bounds.getHeight(), 24);
    EXPECT_EQ (bounds.getWidth(), (int) std::ceil (juce::Font (14.0f).getStringWidthFloat (tip)) + 20);
}

TEST_F (PluginLookAndFeelTest, TooltipAtTheScreenEdgeIsPushedBackInside)
{
    useKnobBitmap (testKnobBitmap (false));
    const juce::Rectangle<int> screen { 0, 0, 1920, 1080 };
    const juce::String tip ("Save user patch");
    // Measured away from the edges, so the width is the tip's natural one.
    const auto width = lookAndFeel->getTooltipBounds (tip, { 100, 200 }, screen).getWidth();

    // Unshifted, the box would start at (1910, 1085), past the bottom and too far right; both
    // coordinates are pulled back.
    const auto bounds = lookAndFeel->getTooltipBounds (tip, { 1900, 1070 }, screen);

    EXPECT_EQ (bounds, juce::Rectangle<int> (1920 - width, 1080 - 24, width, 24));
}

TEST (PluginLookAndFeelRestart, EditorTextStaysBebasNeueWhenJuceShutsDownAndStartsAgain)
{
    const TemporaryHome home;

    // The plug-in client shuts JUCE down with its last instance and starts
    // it again with the next, in the same loaded library.
    for (const auto* start : { "first start", "after a restart", "after a second restart" })
    {
        SCOPED_TRACE (start);

        {
            // Inside its own scope, so the editor and then the processor are gone before JUCE
            // shuts down.
            FrameworkTestProcessor processor;
            const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());

            auto* sync = dynamic_cast<juce::TextButton*> (editor->getChildComponent (0)->findChildWithID ("Sync"));
            ASSERT_NE (sync, nullptr);
            const auto buttonFont = sync->getLookAndFeel().getTextButtonFont (*sync, sync->getHeight());
            ASSERT_NE (buttonFont.getTypefacePtr(), nullptr);
            EXPECT_EQ (buttonFont.getTypefacePtr()->getName(), "Bebas Neue");

            // Tooltips and knob value boxes draw in a plain font of the default typeface.
            ASSERT_NE (juce::Font (14.0f).getTypefacePtr(), nullptr);
            EXPECT_EQ (juce::Font (14.0f).getTypefacePtr()->getName(), "Bebas Neue");
        }

        // Shutting down destroys JUCE's singletons, so the next round shows whether the typeface
        // is found again after that. The restart after the last round leaves JUCE running for
        // later tests in the process.
        juce::shutdownJuce_GUI();
        juce::initialiseJuce_GUI();
    }
}
