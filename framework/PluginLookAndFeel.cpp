#include "PluginLookAndFeel.h"

#include "CustomSlider.h"
#include "EmbeddedTypeface.h"

#include <SharedAssets.h>
#include <cmath>

namespace
{
    // Decoded once per library, whichever look-and-feel is built first.
    juce::Typeface::Ptr bebasNeue()
    {
        static const juce::Typeface::Ptr typeface = EmbeddedTypeface::load (SharedAssets::BebasNeueRegular_typeface,
                                                                            SharedAssets::BebasNeueRegular_typefaceSize);
        return typeface;
    }

    constexpr float buttonFontProportion = 0.7f;
    constexpr float sliderTextBoxFontHeight = 18.0f;
    constexpr float tooltipFontHeight = 14.0f;
    constexpr int tooltipPadding = 20;
    constexpr int tooltipHeight = 24;
    const juce::Point<int> tooltipOffset { 10, 15 };
    const juce::Colour learnEllipseColour { 0x66FF0000 };
}

PluginLookAndFeel::PluginLookAndFeel()
{
    if (auto typeface = bebasNeue())
    {
        setDefaultSansSerifTypeface (typeface);

        // JUCE resolves every font's typeface through the library's default
        // look-and-feel, not the component's, so text would never reach Bebas
        // Neue through our instances alone. That default dies with JUCE's
        // shutdown, which the plug-in client runs when its last instance goes,
        // and the next instance starts a new one: so every look-and-feel sets
        // it again. Each plug-in library carries its own JUCE, so this touches
        // no other plug-in in the host.
        juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (typeface);
    }

    knobImage = juce::ImageCache::getFromMemory (SharedAssets::rotary_png, SharedAssets::rotary_pngSize);
}

PluginLookAndFeel::~PluginLookAndFeel() = default;

juce::Font PluginLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return juce::Font ((float) buttonHeight * buttonFontProportion, juce::Font::bold);
}

juce::Font PluginLookAndFeel::getLabelFont (juce::Label& label)
{
    // A slider's text box is a Label whose parent is the slider, which is how it is told from
    // other labels.
    if (dynamic_cast<juce::Slider*> (label.getParentComponent()) != nullptr)
        return juce::Font (sliderTextBoxFontHeight);

    return label.getFont();
}

void PluginLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                          float sliderPos, float rotaryStartAngle, float rotaryEndAngle,
                                          juce::Slider& slider)
{
    if (! knobImage.isValid())
        return;

    // The bitmap's pointer stands at 12 o'clock, so the angle is the pointer's.
    const float angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);
    const float centreX = (float) width * 0.5f + (float) x;
    const float centreY = (float) height * 0.5f + (float) y;

    {
        // Restores the unrotated coordinates before the ellipse is drawn.
        const juce::Graphics::ScopedSaveState savedState (g);
        g.addTransform (juce::AffineTransform::rotation (angle, centreX, centreY));
        g.drawImage (knobImage, x, y, width, height, 0, 0, knobImage.getWidth(), knobImage.getHeight(), false);
    }

    // Only CustomSlider carries a learn state; other sliders get the bitmap alone. The ellipse is
    // translucent and drawn last, so the knob shows through it.
    if (const auto* knob = dynamic_cast<const CustomSlider*> (&slider); knob != nullptr && knob->isLearnHighlighted())
    {
        g.setColour (learnEllipseColour);
        g.fillEllipse ((float) (x + 2), (float) (y + 2), (float) (width - 4), (float) (height - 4));
    }
}

juce::Rectangle<int> PluginLookAndFeel::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                          juce::Rectangle<int> parentArea)
{
    const juce::Font font (tooltipFontHeight);
    // Rounded up so that the text isn't cut short: 61.2 pixels become 62 + 20 = 82.
    const auto width = (int) std::ceil (font.getStringWidthFloat (tipText)) + tooltipPadding;
    const auto topLeft = screenPos + tooltipOffset;

    // In an area 1920 wide, that tip with the pointer at x = 1900 would start at 1910 and is moved
    // back to 1920 - 82 = 1838.
    return juce::Rectangle<int> (topLeft.x, topLeft.y, width, tooltipHeight).constrainedWithin (parentArea);
}
