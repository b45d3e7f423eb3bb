/*
 * Tests the plugin's panel against a live processor: the layout of its controls, their look, and
 * how the SINUS and TRIANGLE buttons stay in step with two separate parameters. The helpers set
 * and isOn work on the parameters, while control finds the widgets, so a test can change one side
 * and check the other. Updates between them can go through the message queue, so tests dispatch
 * messages before they look; without that they could see the state from before the change.
 */
#include "PresetLibrary.h"
#include "SynthInterface.h"
#include "framework/GuiTestSupport.h"
#include "support/PanelFixture.h"
#include "support/PanelWidgetLooks.h"

#include <gtest/gtest.h>

using namespace dravolin;

using namespace GuiTestSupport;
using namespace PanelChildren;

class DravolinPanelTest : public PanelFixture<SynthInterface, DravolinAudioProcessor>
{
protected:
    void set (const juce::String& paramID, bool on)
    {
        // For these on/off parameters the normalised values 0 and 1 are off and on. Notifying the
        // host also informs listeners, such as an open panel.
        processor.valueTreeState.getParameter (paramID)->setValueNotifyingHost (on ? 1.0f : 0.0f);
    }

    bool isOn (const juce::String& paramID)
    {
        return processor.valueTreeState.getRawParameterValue (paramID)->load() >= 0.5f;
    }
};

//==============================================================================
using DravolinPanelLayoutTest = PanelLayoutFixture<DravolinPanelTest>;

TEST_P (DravolinPanelLayoutTest, ChildScalesWithThePanel)
{
    expectLayoutAtBothSizes ({ 705, 583 }, { 1410, 1166 });
}

// The columns are the ID, the bounds at 705 x 583 and the bounds at twice that size. The larger
// ones aren't simply doubled: x 331 becomes 663, not 662, so positions have to scale from
// unrounded values.
INSTANTIATE_TEST_SUITE_P (Children, DravolinPanelLayoutTest, ::testing::Values (
    LayoutCase { "FlaLfoFreq",    { 331, 309, 80, 80 },  { 663, 618, 160, 160 } },
    LayoutCase { "FlaLfoAsym",    { 86, 309, 80, 80 },   { 173, 618, 160, 160 } },
    LayoutCase { "FlaColor",      { 331, 453, 80, 80 },  { 663, 906, 160, 160 } },
    LayoutCase { "FlaFeedBack",   { 526, 453, 80, 80 },  { 1053, 906, 160, 160 } },
    LayoutCase { "FlaWetAmount",  { 526, 309, 80, 80 },  { 1053, 618, 160, 160 } },
    LayoutCase { "FlaSinus",      { 56, 413, 152, 48 },  { 111, 826, 305, 96 } },
    LayoutCase { "FlaTriangle",   { 56, 461, 152, 48 },  { 111, 923, 305, 96 } },
    LayoutCase { "FlaStereoMode", { 56, 510, 152, 48 },  { 111, 1020, 305, 96 } },
    LayoutCase { "zoomHint",      { 544, 21, 139, 13 },  { 1088, 42, 278, 27 } }),
    layoutCaseName);

TEST_F (DravolinPanelTest, ButtonsShowTheirTextsColoursAndGroups)
{
    auto panel = openPanel();

    struct Expected { const char* id; const char* text; int radioGroup; };

    // Equal non-zero group IDs make JUCE switch one button off when the other goes on; 0 puts
    // STEREO in no group.
    for (const auto& e : { Expected { "FlaSinus", "SINUS", 100 }, Expected { "FlaTriangle", "TRIANGLE", 100 },
                           Expected { "FlaStereoMode", "STEREO", 0 } })
    {
        auto& button = control<juce::TextButton> (*panel, e.id);
        PanelWidgetLooks::expectToggleButtonLooks (button, e.text, 0xFFFFFF00);
        EXPECT_EQ (button.getRadioGroupId(), e.radioGroup) << e.id;
    }

    for (const auto* id : { "FlaLfoFreq", "FlaLfoAsym", "FlaColor", "FlaFeedBack", "FlaWetAmount" })
        EXPECT_EQ (control<juce::Slider> (*panel, id).getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag) << id;
}

TEST_F (DravolinPanelTest, OpeningLeavesExactlyOneWaveOnChangingAParameterOnlyIfNeeded)
{
    struct Case { bool sinus, triangle, sinusAfter, triangleAfter; };

    // With both off the DSP already plays the triangle, so turning TRIANGLE on leaves the sound
    // unchanged.
    for (const auto& c : { Case { false, true, false, true }, Case { true, false, true, false },
                           Case { false, false, false, true },
                           Case { true, true, true, false } }) // the sine the DSP plays stays on
    {
        set ("FlaSinus", c.sinus);
        set ("FlaTriangle", c.triangle);

        // Opening comes after the parameters are set, since it is the panel's start-up that puts
        // the pair right.
        auto panel = openPanel();
        dispatchPendingMessages();

        EXPECT_EQ (isOn ("FlaSinus"), c.sinusAfter) << "opened with sinus " << c.sinus << ", triangle " << c.triangle;
        EXPECT_EQ (isOn ("FlaTriangle"), c.triangleAfter) << "opened with sinus " << c.sinus << ", triangle " << c.triangle;
        EXPECT_EQ (control<juce::Button> (*panel, "FlaSinus").getToggleState(), c.sinusAfter);
        EXPECT_EQ (control<juce::Button> (*panel, "FlaTriangle").getToggleState(), c.triangleAfter);
    }
}

TEST_F (DravolinPanelTest, OpeningAfterTheSinePresetKeepsItBeforeAnyBlock)
{
    const PresetLibrary library (processor.descriptor.factoryArchive, (size_t) processor.descriptor.factoryArchiveSize,
                                 processor.descriptor.patchExtension);
    const auto oxydream = library.readFactoryPreset ("oxydream");
    ASSERT_TRUE (oxydream.has_value());
    // The state is loaded without a processBlock call, so the panel has to find the preset's wave
    // in the parameters and not in something a block would update.
    processor.setStateInformation (oxydream->getData(), (int) oxydream->getSize());

    auto panel = openPanel();
    dispatchPendingMessages();

    EXPECT_TRUE (isOn ("FlaSinus"));
    EXPECT_FALSE (isOn ("FlaTriangle"));
    EXPECT_TRUE (control<juce::Button> (*panel, "FlaSinus").getToggleState());
    EXPECT_FALSE (control<juce::Button> (*panel, "FlaTriangle").getToggleState());
}

TEST_F (DravolinPanelTest, ClicksSwitchTheWaveAndToggleStereo)
{
    set ("FlaSinus", true);
    set ("FlaTriangle", false);
    auto panel = openPanel();
    auto& sinus = control<juce::Button> (*panel, "FlaSinus");
    auto& triangle = control<juce::Button> (*panel, "FlaTriangle");
    auto& stereo = control<juce::Button> (*panel, "FlaStereoMode");

    // triggerClick only posts a message, so the effect is waited for instead of checked at once.
    triangle.triggerClick();
    EXPECT_TRUE (dispatchUntil ([&] { return ! isOn ("FlaSinus") && isOn ("FlaTriangle"); }));
    EXPECT_FALSE (sinus.getToggleState());

    // A radio button that is on stays on when clicked.
    triangle.triggerClick();
    // No change is expected here, so there is no condition to wait for; the queue is emptied
    // instead.
    dispatchPendingMessages();
    EXPECT_TRUE (triangle.getToggleState());
    EXPECT_TRUE (isOn ("FlaTriangle"));
    EXPECT_FALSE (isOn ("FlaSinus"));

    stereo.triggerClick();
    EXPECT_TRUE (dispatchUntil ([&] { return ! isOn ("FlaStereoMode"); }));
    stereo.triggerClick();
    EXPECT_TRUE (dispatchUntil ([&] { return isOn ("FlaStereoMode"); }));
    EXPECT_TRUE (triangle.getToggleState()); // STEREO is not in the pair
}

TEST_F (DravolinPanelTest, SinusChangedFromOutsideMovesThePair)
{
    auto panel = openPanel();
    auto& sinus = control<juce::Button> (*panel, "FlaSinus");
    auto& triangle = control<juce::Button> (*panel, "FlaTriangle");
    // The steps below rely on TRIANGLE being on by default.
    ASSERT_TRUE (triangle.getToggleState());

    set ("FlaSinus", true);
    // Waits for both the button and the other parameter, as the change must travel from the
    // parameter to SINUS and on to TRIANGLE.
    EXPECT_TRUE (dispatchUntil ([&] { return sinus.getToggleState() && ! isOn ("FlaTriangle"); }));
    EXPECT_FALSE (triangle.getToggleState());

    // Switched off from outside, SINUS leaves TRIANGLE as it is: both off,
    // and the DSP plays the triangle.
    set ("FlaSinus", false);
    EXPECT_TRUE (dispatchUntil ([&] { return ! sinus.getToggleState(); }));
    // Gives a late change to TRIANGLE the chance to arrive before it is checked.
    dispatchPendingMessages();
    EXPECT_FALSE (triangle.getToggleState());
    EXPECT_FALSE (isOn ("FlaTriangle"));
}

TEST_F (DravolinPanelTest, ZoomHintIsAnInvisibleTooltipArea)
{
    auto panel = openPanel();
    PanelWidgetLooks::expectInvisibleZoomHint (*panel);
}

TEST_F (DravolinPanelTest, EditorOpensAtTheRememberedSizeWithThePanelBelowTheBar)
{
    // createEditor hands over ownership, so the editor is deleted at the end of the test.
    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());

    EXPECT_EQ (editor->getWidth(), 705);
    // 583 for the panel plus 40 for the bar above it.
    EXPECT_EQ (editor->getHeight(), 623);

    SynthInterface* panel = nullptr;
    for (auto* child : editor->getChildren())
        if (auto* found = dynamic_cast<SynthInterface*> (child))
            panel = found;

    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 40, 705, 583));
}
