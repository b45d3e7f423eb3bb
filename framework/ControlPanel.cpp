/*
 * Builds and lays out the controls of a plug-in's panel over a background picture. The setup
 * methods style a control, add it to the panel and, for knobs and buttons, bind it to the
 * parameter with the given ID in the processor's value tree. Placement works in the design
 * coordinates of the descriptor's reference size: designScale relates them to the current bounds,
 * and scaledFromDesign turns them into pixels. A synced knob pair shares one place, and its sync
 * button's toggle state decides which knob and which range texts are used there.
 */
#include "ControlPanel.h"
#include "EmbeddedImages.h"
#include "EmbeddedTypeface.h"

#include <SharedAssets.h>

namespace
{
    // With velocity mode off this is a linear drag: 25 pixels move a knob by a tenth of its range.
    constexpr int knobDragPixelsForFullRange = 250;
    constexpr int valueBubbleHoverMs = 2000;

    const juce::Colour buttonOffColour { 0xFF000000 };
    const juce::Colour buttonTextOffColour { 0xFFD3D3D3 };
    const juce::Colour buttonTextOnColour { 0xFF000000 };

    // Decoded once per library and shared by every label of every panel.
    juce::Typeface::Ptr robotoBold()
    {
        // A failed load is kept too: the null pointer is not retried, and labelFont takes its
        // fallback from then on.
        static const juce::Typeface::Ptr typeface =
            EmbeddedTypeface::load (SharedAssets::RobotoBold_2_typeface, SharedAssets::RobotoBold_2_typefaceSize);
        return typeface;
    }

    juce::Font labelFont (float height)
    {
        if (auto typeface = robotoBold())
            return juce::Font (typeface).withHeight (height);

        return juce::Font (height, juce::Font::bold);
    }
}

ControlPanel::ControlPanel (PluginProcessor& processorToUse)
    : processor (processorToUse)
{
    setLookAndFeel (&panelLookAndFeel);
    setOpaque (true);
    setBufferedToImage (true);
}

ControlPanel::~ControlPanel()
{
    // The component only points at the look-and-feel, so it lets go before panelLookAndFeel is
    // destroyed; JUCE asserts if one dies while still in use.
    setLookAndFeel (nullptr);
}

void ControlPanel::paint (juce::Graphics& g)
{
    // The panel is declared opaque, so paint has to cover every pixel even when there is no
    // picture to draw.
    g.fillAll (juce::Colour (0xFF000000));

    // Taken at the first paint, so that the editor is built while the
    // processor's decode of the picture finishes.
    if (backgroundImage.isNull())
        backgroundImage = EmbeddedImages::get (processor.descriptor.panelImage, processor.descriptor.panelImageSize);

    // An image that could not be had stays null, so the next paint asks for it again.
    if (backgroundImage.isValid())
        g.drawImage (backgroundImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

void ControlPanel::setupSlider (CustomSlider& slider, std::unique_ptr<SliderAttachment>& attachment,
                                const juce::String& paramID)
{
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    // Shown while dragging and on hover; passing the panel as parent makes the bubble its child
    // instead of a separate desktop window.
    slider.setPopupDisplayEnabled (true, true, this, valueBubbleHoverMs);
    addAndMakeVisible (slider);

    // Released first, because the assignment below would build the new attachment while the old
    // one still listened to the slider. If the tree has no such parameter, the knob stays visible
    // but unattached.
    attachment.reset();

    if (processor.valueTreeState.getParameter (paramID) != nullptr)
        attachment = std::make_unique<SliderAttachment> (processor.valueTreeState, paramID, slider);

    slider.setVelocityBasedMode (false);
    slider.setMouseDragSensitivity (knobDragPixelsForFullRange);
    slider.setSliderSnapsToMousePosition (false);
}

void ControlPanel::setupButton (CustomButton& button, std::unique_ptr<ButtonAttachment>& attachment,
                                const juce::String& paramID, const juce::String& text, juce::Colour buttonOnColour)
{
    // Without this a click would leave the toggle state alone, and the attachment would have no
    // change to pass on.
    button.setClickingTogglesState (true);
    button.setButtonText (text);
    button.setColour (juce::TextButton::buttonColourId, buttonOffColour);
    button.setColour (juce::TextButton::buttonOnColourId, buttonOnColour);
    button.setColour (juce::TextButton::textColourOffId, buttonTextOffColour);
    button.setColour (juce::TextButton::textColourOnId, buttonTextOnColour);
    addAndMakeVisible (button);

    attachment.reset();

    if (processor.valueTreeState.getParameter (paramID) != nullptr)
        attachment = std::make_unique<ButtonAttachment> (processor.valueTreeState, paramID, button);
}

// Makes two on/off parameters exclusive. The second button's component ID must already be its
// parameter ID, since the parameter is looked up by it. With the first at 1 the second is written
// to 0; with the first at 0, or missing, the second is written to 1.
void ControlPanel::setupRadioPair (CustomButton& first, CustomButton& second, int groupId, const juce::String& firstParamID)
{
    const auto* firstValue = processor.valueTreeState.getRawParameterValue (firstParamID);
    const auto firstOn = firstValue != nullptr && firstValue->load() > 0.5f;

    // The sound follows the first parameter alone, so only the second one
    // gives way, before the group forms: a button that is on when it joins
    // turns the others off. It is written directly, not through its button:
    // a panel built off the message thread (JUCE's Linux client before the
    // host hands it its run loop) sees its attachments show their
    // parameters only later, and a late TRIANGLE still on would turn SINUS off.
    if (auto* secondParameter = processor.valueTreeState.getParameter (second.getComponentID()))
    {
        const auto opposite = firstOn ? 0.0f : 1.0f;

        // Opening a panel whose parameters already agree sends the host no gesture and no change.
        if (secondParameter->getValue() != opposite)
        {
            secondParameter->beginChangeGesture();
            secondParameter->setValueNotifyingHost (opposite);
            secondParameter->endChangeGesture();
        }
    }

    // A radio group turns buttons off but never one on, so if both are still off here, the last
    // line switches on the right one.
    first.setRadioGroupId (groupId, juce::sendNotification);
    second.setRadioGroupId (groupId, juce::sendNotification);
    (firstOn ? first : second).setToggleState (true, juce::sendNotification);
}

void ControlPanel::setupLabel (juce::Label& label, float size, const juce::String& text)
{
    label.setBorderSize (juce::BorderSize<int>());
    // Unscaled height, as the panel may have no size yet; rescaleLabelFont corrects it during
    // layout.
    label.setFont (labelFont (PanelLayout::labelFontHeight (size)));
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, juce::Colour (0xFF000000));
    label.setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
    addAndMakeVisible (label);
    label.setText (text, juce::dontSendNotification);
}

void ControlPanel::rescaleLabelFont (juce::Label& label, float size) const
{
    // Follows the vertical scale only, in whole pixels: a height of 14.5 at scale 1.5 gives 21.75,
    // so 22.
    label.setFont (labelFont ((float) juce::roundToInt (designScale().y * PanelLayout::labelFontHeight (size))));
}

void ControlPanel::setupSyncedKnobPair (SyncedKnobPair& pair, float labelSize)
{
    // Reads the button's state, so attach the button before calling this.
    const auto& texts = pair.syncButton.getToggleState() ? pair.syncedRange : pair.freeRange;
    setupLabel (pair.rangeMinLabel, labelSize, texts.low);
    setupLabel (pair.rangeMaxLabel, labelSize, texts.high);

    // The callback keeps a reference to the pair, which must therefore stay at its address for as
    // long as the button can be clicked.
    pair.syncButton.onClick = [this, &pair] { updateSyncDisplay (pair); };
}

void ControlPanel::placeSyncedKnob (SyncedKnobPair& pair, juce::Rectangle<float> design)
{
    // The hidden knob keeps its old bounds, or none if it was never shown.
    auto& shownKnob = pair.syncButton.getToggleState() ? pair.syncedKnob : pair.freeKnob;
    shownKnob.setBounds (scaledFromDesign (design));
}

void ControlPanel::placeRangeLabels (SyncedKnobPair& pair, juce::Rectangle<float> minDesign,
                                     juce::Rectangle<float> maxDesign, float labelSize)
{
    pair.rangeMinLabel.setBounds (scaledFromDesign (minDesign));
    pair.rangeMaxLabel.setBounds (scaledFromDesign (maxDesign));
    rescaleLabelFont (pair.rangeMinLabel, labelSize);
    rescaleLabelFont (pair.rangeMaxLabel, labelSize);
}

void ControlPanel::updateSyncDisplay (SyncedKnobPair& pair)
{
    const bool synced = pair.syncButton.getToggleState();
    pair.freeKnob.setVisible (! synced);
    pair.syncedKnob.setVisible (synced);
    // The knob that has just appeared may have outdated bounds, so the layout has to run after the
    // toggle state has changed.
    resized();

    const auto& texts = synced ? pair.syncedRange : pair.freeRange;
    pair.rangeMinLabel.setText (texts.low, juce::dontSendNotification);
    pair.rangeMaxLabel.setText (texts.high, juce::dontSendNotification);
}

void ControlPanel::setupZoomHint()
{
    addAndMakeVisible (zoomHintLabel);
    zoomHintLabel.setTooltip ("Zoom: CTRL= / CTRL-");
    zoomHintLabel.setColour (juce::Label::backgroundColourId, juce::Colour (0x00FFFFFF));
    zoomHintLabel.setColour (juce::Label::outlineColourId, juce::Colour (0x00FFFFFF));
}

// Width and height scale independently, so a panel of other proportions stretches its controls as
// it does the picture.
juce::Point<float> ControlPanel::designScale() const
{
    return { (float) getWidth() / processor.descriptor.geometry.panelReferenceWidth,
             (float) getHeight() / processor.descriptor.geometry.panelReferenceHeight };
}

juce::Rectangle<int> ControlPanel::scaledFromDesign (juce::Rectangle<float> design) const
{
    const auto scale = designScale();
    const float x = scale.x * design.getX();
    const float y = scale.y * design.getY();
    const float width = scale.x * design.getWidth();
    const float height = scale.y * design.getHeight();

    // Position and size are rounded separately, so an edge can land a pixel off: at scale 1.5, x
    // 1.6 and width 1.6 each give 2, ending at 4, though 4.8 would round to 5.
    return { juce::roundToInt (x), juce::roundToInt (y), juce::roundToInt (width), juce::roundToInt (height) };
}
