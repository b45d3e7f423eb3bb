/*
 * Composes pictures of the editor from the panel picture, the knob bitmap and the save icon.
 * render draws a top bar, stretches the panel picture below it and puts the widgets on the
 * layout's boxes, all scaled by the same two factors; the close-ups enlarge single details by a
 * whole factor.
 */
#include "PanelPreview.h"

namespace
{
    // In pixels of the result and not multiplied by scale: a scale of 2 doubles the panel but
    // leaves the bar at 40.
    constexpr int topBarHeight = 40;

    juce::Rectangle<int> scaled (juce::Rectangle<float> design, float sx, float sy)
    {
        // Position and size are rounded separately, so a right edge can land a pixel off: x = 10.4
        // and width = 20.4 end at 10 + 20 = 30, though 30.8 would round to 31.
        return { juce::roundToInt (sx * design.getX()), juce::roundToInt (sy * design.getY()),
                 juce::roundToInt (sx * design.getWidth()), juce::roundToInt (sy * design.getHeight()) };
    }

    void paintButton (juce::Graphics& g, juce::Rectangle<int> bounds, const juce::String& text,
                      juce::Colour onColour, bool on, const juce::Font& font)
    {
        // The half pixel inset puts the 1 pixel outline on whole pixels instead of across two.
        const auto area = bounds.toFloat().reduced (0.5f);
        g.setColour (on ? onColour : juce::Colours::black);
        g.fillRoundedRectangle (area, 6.0f);
        g.setColour (juce::Colour (0xff66696e));
        g.drawRoundedRectangle (area, 6.0f, 1.0f);
        g.setColour (on ? juce::Colours::black : juce::Colour (0xffd3d3d3));
        g.setFont (font.withHeight ((float) bounds.getHeight() * 0.7f));
        g.drawFittedText (text, bounds.reduced (4), juce::Justification::centred, 2);
    }
}

juce::Image PanelPreview::render (float scale, float knobAngle, bool buttonsOn) const
{
    const auto width = juce::roundToInt ((float) layout.geometry.initialEditorWidth * scale);
    const auto panelHeight = juce::roundToInt ((float) layout.geometry.initialEditorHeight * scale);
    juce::Image image (juce::Image::RGB, width, panelHeight + topBarHeight, true);
    juce::Graphics g (image);
    g.fillAll (juce::Colours::black);

    saveIcon.drawWithin (g, { 5.0f, 5.0f, 90.0f, 30.0f }, juce::RectanglePlacement::centred, 1.0f);
    g.setColour (juce::Colour (0xff00ff00));
    g.setFont (fonts.small (20.0f));
    g.drawText ("Version 1.1.0 - Build: preview", juce::Rectangle<int> (350, 0, 200, topBarHeight), juce::Justification::centred);

    // Moves the origin below the bar, so the boxes that follow need no offset of their own.
    g.setOrigin ({ 0, topBarHeight });
    g.drawImage (panelPicture, juce::Rectangle<float> ((float) width, (float) panelHeight), juce::RectanglePlacement::stretchToFit);

    // Taken from the rounded sizes rather than from scale, so the widgets stay on the picture,
    // which is stretched to those same sizes.
    const auto sx = (float) width / layout.referenceWidth();
    const auto sy = (float) panelHeight / layout.referenceHeight();

    for (const auto& k : layout.knobs)
    {
        const auto box = scaled (k.box, sx, sy).toFloat();
        // Restores the transform after each knob; otherwise the rotations would add up from one
        // knob to the next.
        juce::Graphics::ScopedSaveState state (g);
        g.addTransform (juce::AffineTransform::rotation (knobAngle, box.getCentreX(), box.getCentreY()));
        g.drawImage (knob, box, juce::RectanglePlacement::stretchToFit);
    }

    for (size_t i = 0; i < layout.buttons.size(); ++i)
    {
        const auto& button = layout.buttons[i];
        // Just the first button of a radio group can be lit: groups 100, 100 and 0 with buttonsOn
        // give on, off, on. Group 0 means no group, so those buttons never hold each other back.
        const auto followsItsPartner = button.radioGroup != 0
                                    && std::any_of (layout.buttons.begin(), layout.buttons.begin() + (std::ptrdiff_t) i,
                                                    [&button] (const auto& other) { return other.radioGroup == button.radioGroup; });
        paintButton (g, scaled (button.box, sx, sy), button.text, button.onColour, buttonsOn && ! followsItsPartner, fonts.caption (10.0f));
    }

    if (const auto& labels = layout.rangeLabels)
    {
        g.setColour (juce::Colours::black);
        // The height is rounded to whole pixels: 30.6 at sy = 1 becomes 31.
        g.setFont (fonts.small ((float) juce::roundToInt (sy * labels->fontHeight)));
        const auto startBox = scaled (labels->start, sx, sy), endBox = scaled (labels->end, sx, sy);
        // Counts the whole lines that fit, but at least one: a box 48 high takes two lines of a
        // font 20 high. It reads the current font of g, so the font must be set first.
        const auto lines = [&g] (juce::Rectangle<int> box) { return juce::jmax (1, (int) ((float) box.getHeight() / g.getCurrentFont().getHeight())); };
        g.drawFittedText (buttonsOn ? labels->syncedStart : labels->freeStart, startBox, juce::Justification::centred, lines (startBox), 0.0f);
        g.drawFittedText (buttonsOn ? labels->syncedEnd : labels->freeEnd, endBox, juce::Justification::centred, lines (endBox), 0.0f);
    }

    return image;
}

juce::Image PanelPreview::renderKnobCloseUp (int factor) const
{
    // The width serves for both directions, so the knob bitmap has to be square. At 170 pixels and
    // a factor of 4 the result is 1360 by 680.
    const auto size = knob.getWidth() * factor;
    juce::Image image (juce::Image::RGB, size * 2, size, true);
    juce::Graphics g (image);
    // Enlarges the picture's top left corner, two knobs wide and one high, by the same factor as
    // the knob, so metal and knob appear at matching scale.
    g.drawImage (panelPicture, 0, 0, size * 2, size, 0, 0, knob.getWidth() * 2, knob.getHeight());
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality); // the pixels as they are, beside the smoothed view
    g.drawImage (knob, juce::Rectangle<float> ((float) size, (float) size), juce::RectanglePlacement::stretchToFit);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (knob, juce::Rectangle<float> ((float) size, 0.0f, (float) size, (float) size), juce::RectanglePlacement::stretchToFit);
    return image;
}

juce::Image PanelPreview::renderSaveButtonCloseUp (int factor) const
{
    juce::Image image (juce::Image::RGB, 100 * factor, 40 * factor, true);
    juce::Graphics g (image);
    g.fillAll (juce::Colours::black);
    // Multiplying the rectangle scales its position as well as its size, which keeps the icon
    // placed as in render's top bar: a factor of 4 gives a 360 by 120 box at 20, 20 in an image of
    // 400 by 160.
    saveIcon.drawWithin (g, juce::Rectangle<float> (5.0f, 5.0f, 90.0f, 30.0f) * (float) factor, juce::RectanglePlacement::centred, 1.0f);
    return image;
}
