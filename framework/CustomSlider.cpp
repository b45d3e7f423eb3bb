#include "CustomSlider.h"

namespace
{
    constexpr int valueBoxWidth = 80;
    constexpr int valueBoxHeight = 24;
    constexpr float valueBoxFontHeight = 18.0f;
}

CustomSlider::CustomSlider (PluginProcessor& processorToUse, const juce::String& parameterID)
    : MidiLearnWidget (processorToUse, parameterID, "MIDI Learn (Tournez un bouton !)")
{
    valueEditor.setMultiLine (false);
    valueEditor.setReturnKeyStartsNewLine (false);
    valueEditor.setFont (juce::Font (valueBoxFontHeight, juce::Font::bold));
    valueEditor.setJustification (juce::Justification::centred);
    valueEditor.setBorder (juce::BorderSize<int>());

    valueEditor.onReturnKey = [this] { commitTypedValue(); };
    valueEditor.onEscapeKey = [this]
    {
        valueEditor.setVisible (false);
        grabKeyboardFocus();
    };
    valueEditor.onFocusLost = [this] { valueEditor.setVisible (false); };
}

CustomSlider::~CustomSlider() = default;

void CustomSlider::mouseDoubleClick (const juce::MouseEvent&)
{
    auto* parent = getParentComponent();

    if (parent == nullptr)
        return;

    const auto knob = getBounds();
    valueEditor.setBounds (knob.getX() + (knob.getWidth() - valueBoxWidth) / 2,
                           knob.getY() + (knob.getHeight() - valueBoxHeight) / 2,
                           valueBoxWidth, valueBoxHeight);
    parent->addAndMakeVisible (valueEditor);

    // Units, spaces and the letters and slash of note values would only be in the way.
    shownText = getTextFromValue (getValue()).retainCharacters ("-0123456789.");
    valueEditor.setText (shownText, false);
    valueEditor.grabKeyboardFocus();
}

void CustomSlider::commitTypedValue()
{
    // Read back, the stripped text could mean another value ("1/8D" opens as
    // "18", which no division is called; "0.125 Hz" as "0.12"), so Return on
    // an untouched box must leave the knob where it is.
    if (valueEditor.getText() != shownText)
    {
        // The slider clamps and snaps the value; the attachment hands it to the parameter.
        setValue (getValueFromText (valueEditor.getText()), juce::sendNotificationSync);
    }

    valueEditor.setVisible (false);
}
