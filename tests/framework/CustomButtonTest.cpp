/*
 * Sends synthetic mouse events to one button and follows them two ways: a left click through the
 * attachment into the Sync parameter, a right click through the menu into the processor's MIDI
 * learn state. The highlight travels back from that state to the button by way of the message
 * queue, so its test dispatches messages until it shows.
 */
#include "CustomButton.h"
#include "FrameworkTestProcessor.h"
#include "framework/GuiTestSupport.h"

#include <gtest/gtest.h>

using namespace GuiTestSupport;

/** The SYNC toggle in a parent, attached as a panel attaches it. */
class CustomButtonTest : public ::testing::Test
{
protected:
    CustomButtonTest()
    {
        parent.setBounds (0, 0, 300, 100);
        parent.addAndMakeVisible (button);
        button.setBounds (10, 10, 112, 48);
        // A plain JUCE button keeps its toggle state when clicked, which would leave the
        // attachment nothing to pass on.
        button.setClickingTogglesState (true);
        attachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
            processor.valueTreeState, "Sync", button);
    }

    ~CustomButtonTest() override
    {
        closeOpenMenus();
    }

    void click (juce::ModifierKeys mods)
    {
        button.mouseDown (mouseEventAtCentre (button, mods));
        // Component declares mouseUp public, so the call compiles whatever access the subclass
        // gives it, and virtual dispatch still runs the button's own handler.
        static_cast<juce::Component&> (button).mouseUp (mouseEventAtCentre (button, mods));
    }

    bool syncParameter() const
    {
        return processor.valueTreeState.getRawParameterValue ("Sync")->load() >= 0.5f;
    }

    FrameworkTestProcessor processor;
    juce::Component parent;
    CustomButton button { processor, "Sync" };
    // Declared last so that it is destroyed first, while the button and the parameter tree it
    // refers to still exist.
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> attachment;
};

TEST_F (CustomButtonTest, LeftClickTogglesTheParameter)
{
    click (leftButton);

    EXPECT_TRUE (button.getToggleState());
    EXPECT_TRUE (syncParameter());
}

TEST_F (CustomButtonTest, RightClickOpensTheButtonMenuWithoutToggling)
{
    click (rightButton);

    EXPECT_EQ (openMenuItemTexts(),
               juce::StringArray ({ "MIDI Learn (Appuyez sur un Pad/Bouton !)", "Effacer l'assignation MIDI" }));
    EXPECT_FALSE (button.getToggleState());
    EXPECT_FALSE (syncParameter());
    // The right press must not leave the button held down.
    EXPECT_EQ (button.getState(), juce::Button::buttonNormal);
}

TEST_F (CustomButtonTest, MenuItemsArmAndCancelLearning)
{
    click (rightButton);
    chooseOpenMenuItem (0);
    {
        // The block frees the lock before the next click: a SpinLock is not re-entrant, so a
        // handler taking it on this thread would spin for ever.
        const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
        EXPECT_TRUE (processor.midiLearnActive);
        EXPECT_EQ (processor.midiLearnParamID, "Sync");
    }

    // Learning is still armed from the first half, so the second item has both an armed target and
    // a mapping to clear.
    processor.midiMap[64] = { "Sync", 128, 127 };
    click (rightButton);
    chooseOpenMenuItem (1);

    const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
    EXPECT_FALSE (processor.midiLearnActive);
    EXPECT_EQ (processor.midiLearnParamID, "");
    EXPECT_TRUE (processor.midiMap.empty());
}

TEST_F (CustomButtonTest, OverlayIsDrawnOnlyWhileTheButtonIsTheLearnTarget)
{
    const auto orange = juce::Colour (0xFFFFA500);
    const auto centre = button.getLocalBounds().getCentre();

    const auto plain = button.createComponentSnapshot (button.getLocalBounds(), true, 1.0f);
    EXPECT_NE (plain.getPixelAt (0, 0), orange);

    button.handleMidiLearnMenuResult (CustomButton::learnItem);
    ASSERT_TRUE (dispatchUntil ([&] { return button.isLearnHighlighted(); }));

    const auto highlighted = button.createComponentSnapshot (button.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (highlighted.getPixelAt (0, 0), orange);
    EXPECT_EQ (highlighted.getPixelAt (button.getWidth() - 1, button.getHeight() - 1), orange);

    // Inside the frame, 0x4C of orange over the button itself.
    const auto expected = plain.getPixelAt (centre.x, centre.y).overlaidWith (juce::Colour (0x4CFFA500));
    const auto actual = highlighted.getPixelAt (centre.x, centre.y);
    // 0x4C is 76 of 255, about 30 % orange; two steps of tolerance absorb rounding in the blend.
    EXPECT_NEAR (actual.getRed(), expected.getRed(), 2);
    EXPECT_NEAR (actual.getGreen(), expected.getGreen(), 2);
    EXPECT_NEAR (actual.getBlue(), expected.getBlue(), 2);
}
