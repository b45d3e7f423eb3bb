/*
 * Checks the delay panel from the outside: where its controls sit at two sizes, and how the
 * DelaySync parameter decides which of two time knobs shows and what the range labels read. The
 * tests change state through the processor's parameters or by clicking the button, then read
 * bounds, visibility and texts back from the widgets. When a panel is already open, a swap is
 * awaited by dispatching messages before the rest is compared.
 */
#include "SynthInterface.h"
#include "framework/GuiTestSupport.h"
#include "support/PanelFixture.h"
#include "support/PanelWidgetLooks.h"

#include <gtest/gtest.h>

using namespace kestrune;
using namespace GuiTestSupport;
using namespace PanelChildren;
using namespace PanelWidgetLooks;

class KestrunePanel : public PanelFixture<SynthInterface, KestruneAudioProcessor>
{
protected:
    // Takes the host's route to the parameter, with normalised values (1 is on, 0 is off), so it
    // serves both before a panel exists and while one is open.
    void setSync (bool on)
    {
        processor.valueTreeState.getParameter ("DelaySync")->setValueNotifyingHost (on ? 1.0f : 0.0f);
    }
};

using KestrunePanelLayout = PanelLayoutFixture<KestrunePanel>;

TEST_P (KestrunePanelLayout, ChildScalesWithThePanel)
{
    expectLayoutAtBothSizes ({ 705, 583 }, { 1410, 1167 });
}

// Both rectangles are spelt out because the large one is not always an exact double: the left edge
// 335 becomes 671 for DelayTime but 670 for DelayFeedBack.
INSTANTIATE_TEST_SUITE_P (Children, KestrunePanelLayout, testing::Values (
    LayoutCase { "DelayTime",      { 335, 282, 80, 80 },  { 671, 565, 160, 160 } },
    LayoutCase { "DelayFeedBack",  { 335, 435, 80, 80 },  { 670, 870, 160, 160 } },
    LayoutCase { "DelayMixAmount", { 536, 282, 80, 80 },  { 1072, 565, 160, 160 } },
    LayoutCase { "DelayFlutter",   { 536, 435, 80, 80 },  { 1072, 870, 160, 160 } },
    LayoutCase { "DelayStereo",    { 50, 298, 152, 48 },  { 101, 597, 305, 96 } },
    LayoutCase { "DelaySync",      { 50, 451, 152, 48 },  { 101, 902, 305, 96 } },
    LayoutCase { "rangeMin",       { 265, 332, 57, 19 },  { 531, 664, 114, 39 } },
    LayoutCase { "rangeMax",       { 424, 332, 57, 19 },  { 848, 664, 114, 39 } },
    LayoutCase { "zoomHint",       { 536, 21, 139, 13 },  { 1072, 42, 278, 27 } }),
    layoutCaseName);

TEST_F (KestrunePanel, RangeLabelsAreRobotoBoldScaledWithTheHeight)
{
    auto panel = std::make_unique<SynthInterface> (processor);
    expectRangeLabelsScaleWithTheHeight (*panel, { 705, 583 }, { 1410, 1167 });
}

TEST_F (KestrunePanel, OpensWithTheKnobAndRangeThatSyncCalls)
{
    {
        // The inner scope destroys this panel before sync is switched on, so the second panel has
        // to choose its knob from the parameter's value as it opens, not from a change it hears.
        auto panel = openPanel();
        EXPECT_EQ (control<juce::Slider> (*panel, "DelayTime").getBounds(), juce::Rectangle<int> (335, 282, 80, 80));
        // The knob not in use has empty bounds, which lets the two knobs share one place on the
        // panel.
        EXPECT_TRUE (control<juce::Slider> (*panel, "DelayTimeSynced").getBounds().isEmpty());
        EXPECT_EQ (rangeTexts (*panel), "15ms .. 1.5s");
    }

    setSync (true);
    auto panel = openPanel();
    EXPECT_TRUE (control<juce::Button> (*panel, "DelaySync").getToggleState());
    EXPECT_EQ (control<juce::Slider> (*panel, "DelayTimeSynced").getBounds(), juce::Rectangle<int> (335, 282, 80, 80));
    EXPECT_TRUE (control<juce::Slider> (*panel, "DelayTime").getBounds().isEmpty());
    EXPECT_EQ (rangeTexts (*panel), "1/1 .. 1/16");
}

TEST_F (KestrunePanel, ClickingSyncSwapsTheTimeKnobAndItsRange)
{
    auto panel = openPanel();
    auto& sync = control<juce::Button> (*panel, "DelaySync");
    auto& time = control<juce::Slider> (*panel, "DelayTime");
    auto& syncedTime = control<juce::Slider> (*panel, "DelayTimeSynced");

    // triggerClick posts the click instead of performing it, so nothing has changed until messages
    // are dispatched. The wait ends when the old knob disappears.
    sync.triggerClick();
    EXPECT_TRUE (dispatchUntil ([&] { return ! time.isVisible(); }));
    EXPECT_GE (processor.valueTreeState.getRawParameterValue ("DelaySync")->load(), 0.5f);
    EXPECT_TRUE (syncedTime.isVisible());
    EXPECT_EQ (syncedTime.getBounds(), juce::Rectangle<int> (335, 282, 80, 80));
    EXPECT_EQ (rangeTexts (*panel), "1/1 .. 1/16");

    // The way back waits on the synced knob, since that is now the one to disappear.
    sync.triggerClick();
    EXPECT_TRUE (dispatchUntil ([&] { return ! syncedTime.isVisible(); }));
    EXPECT_LT (processor.valueTreeState.getRawParameterValue ("DelaySync")->load(), 0.5f);
    EXPECT_TRUE (time.isVisible());
    EXPECT_EQ (rangeTexts (*panel), "15ms .. 1.5s");
}

TEST_F (KestrunePanel, AutomatedSyncSwapsWhileThePanelIsOpen)
{
    auto panel = openPanel();
    auto& time = control<juce::Slider> (*panel, "DelayTime");

    // No button is touched here: the panel has to follow the parameter itself.
    setSync (true);
    EXPECT_TRUE (dispatchUntil ([&] { return ! time.isVisible(); }));
    EXPECT_TRUE (control<juce::Slider> (*panel, "DelayTimeSynced").isVisible());
    EXPECT_EQ (rangeTexts (*panel), "1/1 .. 1/16");
}

TEST_F (KestrunePanel, ButtonsShowTheirTextsColoursAndParameters)
{
    // Switched off before opening, so that the loop can expect both buttons untoggled; DelaySync
    // stays at its initial value.
    processor.valueTreeState.getParameter ("DelayStereo")->setValueNotifyingHost (0.0f);
    auto panel = openPanel();

    struct Expected { const char* id; const char* text; juce::uint32 onColour; };

    for (const auto& e : { Expected { "DelayStereo", "STEREO", 0xFFFFFF00 }, Expected { "DelaySync", "SYNC", 0xFFFFA500 } })
    {
        auto& button = control<juce::TextButton> (*panel, e.id);
        expectToggleButtonLooks (button, e.text, e.onColour);
        EXPECT_FALSE (button.getToggleState()) << e.id;
    }

    // Opening the panel changed no parameter.
    EXPECT_EQ (processor.valueTreeState.getRawParameterValue ("DelayStereo")->load(), 0.0f);
}

TEST_F (KestrunePanel, ZoomHintIsAnInvisibleTooltipArea)
{
    auto panel = openPanel();
    expectInvisibleZoomHint (*panel);
}
