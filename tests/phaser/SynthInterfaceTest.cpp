/*
 * Opens the phaser's panel on a real processor and checks where its controls sit, what they show
 * and how they answer the mouse. Much of it concerns the rate knob, which exists twice, as a free
 * and a synced version sharing one place, with PhaseSync deciding which is visible. Parameter
 * changes may reach the widgets only through the message loop, so tests that change sync on an
 * open panel pump messages with dispatchUntil before they look. Positions are given for a panel of
 * 697 by 583 pixels unless a test says otherwise.
 */
#include "SynthInterface.h"
#include "framework/GuiTestSupport.h"
#include "support/PanelFixture.h"
#include "support/PanelWidgetLooks.h"

#include <gtest/gtest.h>

using namespace sylvaran;

using namespace GuiTestSupport;
using namespace PanelChildren;
using namespace PanelWidgetLooks;

namespace
{
    void setSync (SylvaranAudioProcessor& processor, bool on)
    {
        // The setter takes a normalised value, so 1 and 0 are the two ends of the switch.
        // Notifying lets attached listeners follow the change.
        processor.valueTreeState.getParameter ("PhaseSync")->setValueNotifyingHost (on ? 1.0f : 0.0f);
    }
}

using SynthInterfaceTest = PanelFixture<SynthInterface, SylvaranAudioProcessor>;
using SynthInterfaceLayoutTest = PanelLayoutFixture<SynthInterfaceTest>;

TEST_P (SynthInterfaceLayoutTest, ChildScalesWithThePanel)
{
    expectLayoutAtBothSizes ({ 697, 583 }, { 1394, 1166 });
}

// The larger bounds are not simply the smaller ones doubled: PhaseColor goes from x 307 to 615,
// not 614. Positions therefore have to be worked out from the panel size and rounded once, not
// scaled up from rounded pixels. PhaseLfoFrequencySynced has no row because its bounds are empty
// while sync is off, as it is by default.
INSTANTIATE_TEST_SUITE_P (Children, SynthInterfaceLayoutTest, ::testing::Values (
    LayoutCase { "PhaseColor",         { 307, 451, 80, 80 },  { 615, 902, 160, 160 } },
    LayoutCase { "PhaseLfoAsymetry",   { 86, 307, 80, 80 },   { 172, 614, 160, 160 } },
    LayoutCase { "PhaseNbStageActive", { 307, 307, 80, 80 },  { 615, 614, 160, 160 } },
    LayoutCase { "PhaseLfoFrequency",  { 517, 307, 80, 80 },  { 1033, 614, 160, 160 } },
    LayoutCase { "PhaseWetAmount",     { 86, 451, 80, 80 },   { 172, 902, 160, 160 } },
    LayoutCase { "PhaseSpread",        { 517, 451, 80, 80 },  { 1033, 902, 160, 160 } },
    LayoutCase { "PhaseStereo",        { 52, 198, 150, 48 },  { 103, 397, 301, 96 } },
    LayoutCase { "PhaseSync",          { 214, 198, 112, 48 }, { 427, 397, 224, 96 } },
    LayoutCase { "rangeMin",           { 457, 354, 47, 19 },  { 914, 707, 95, 39 } },
    LayoutCase { "rangeMax",           { 600, 354, 47, 19 },  { 1199, 707, 95, 39 } },
    LayoutCase { "zoomHint",           { 535, 19, 139, 13 },  { 1069, 38, 278, 27 } }),
    layoutCaseName);

TEST_F (SynthInterfaceTest, RangeLabelFontFollowsThePanelHeight)
{
    auto panel = std::make_unique<SynthInterface> (processor);
    expectRangeLabelsScaleWithTheHeight (*panel, { 697, 583 }, { 1394, 1166 });
}

TEST_F (SynthInterfaceTest, FreeRateIsShownWhileSyncIsOff)
{
    auto panel = openPanel();

    EXPECT_EQ (control<juce::Slider> (*panel, "PhaseLfoFrequency").getBounds(), juce::Rectangle<int> (517, 307, 80, 80));
    // The knob that is not in use still exists as a child and can be found by its id; it is its
    // empty bounds that keep it out of the layout.
    EXPECT_TRUE (control<juce::Slider> (*panel, "PhaseLfoFrequencySynced").getBounds().isEmpty());
    EXPECT_EQ (rangeTexts (*panel), "0.01 .. 10");
}

TEST_F (SynthInterfaceTest, ClickingSyncSwapsTheRateKnobAndItsRange)
{
    auto panel = openPanel();
    auto& sync = control<juce::Button> (*panel, "PhaseSync");
    auto& rate = control<juce::Slider> (*panel, "PhaseLfoFrequency");
    auto& syncedRate = control<juce::Slider> (*panel, "PhaseLfoFrequencySynced");

    // triggerClick only posts the click, so nothing has changed when it returns. The wait ends
    // once the free knob is hidden, and the checks after it rely on the whole swap happening in
    // that same step.
    sync.triggerClick();
    EXPECT_TRUE (dispatchUntil ([&] { return ! rate.isVisible(); }));

    EXPECT_TRUE (processor.valueTreeState.getRawParameterValue ("PhaseSync")->load() >= 0.5f);
    EXPECT_TRUE (syncedRate.isVisible());
    // The synced knob takes over the exact bounds of the free one, so the swap leaves no gap or
    // overlap.
    EXPECT_EQ (syncedRate.getBounds(), juce::Rectangle<int> (517, 307, 80, 80));
    EXPECT_EQ (rangeTexts (*panel), "16/1 .. 1/16");

    // The second click covers the way back, since hiding and placing the knobs has to work in both
    // directions on one open panel.
    sync.triggerClick();
    EXPECT_TRUE (dispatchUntil ([&] { return ! syncedRate.isVisible(); }));

    EXPECT_TRUE (rate.isVisible());
    EXPECT_EQ (rate.getBounds(), juce::Rectangle<int> (517, 307, 80, 80));
    EXPECT_EQ (rangeTexts (*panel), "0.01 .. 10");
}

TEST_F (SynthInterfaceTest, StateLoadTurningSyncOnSwapsWhileThePanelIsOpen)
{
    // The state is captured with sync on, then sync is switched off again. Without that last step,
    // loading the state would change nothing and the test would prove nothing.
    setSync (processor, true);
    juce::MemoryBlock syncedState;
    processor.getStateInformation (syncedState);
    setSync (processor, false);

    auto panel = openPanel();
    auto& sync = control<juce::Button> (*panel, "PhaseSync");
    // Guards the starting point: if the button were already on, the wait below could succeed
    // without the load having had an effect.
    ASSERT_FALSE (sync.getToggleState());

    processor.setStateInformation (syncedState.getData(), (int) syncedState.getSize());
    auto& rate = control<juce::Slider> (*panel, "PhaseLfoFrequency");
    // Waits for both the button and the knob, because the two may be updated by different
    // messages.
    EXPECT_TRUE (dispatchUntil ([&] { return sync.getToggleState() && ! rate.isVisible(); }));

    EXPECT_EQ (sync.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xFFFFA500));
    EXPECT_TRUE (control<juce::Slider> (*panel, "PhaseLfoFrequencySynced").isVisible());
    EXPECT_EQ (control<juce::Slider> (*panel, "PhaseLfoFrequencySynced").getBounds(), juce::Rectangle<int> (517, 307, 80, 80));
    EXPECT_EQ (rangeTexts (*panel), "16/1 .. 1/16");
}

TEST_F (SynthInterfaceTest, PanelOpenedWithSyncOnShowsTheDivisionBeforeAnyBlock)
{
    // Sync is set before the panel exists and no audio block is processed, so the panel has to
    // take its first layout from the parameter itself and not from a later change or from the
    // engine.
    setSync (processor, true);

    auto panel = openPanel();

    EXPECT_TRUE (control<juce::Button> (*panel, "PhaseSync").getToggleState());
    EXPECT_EQ (control<juce::Slider> (*panel, "PhaseLfoFrequencySynced").getBounds(), juce::Rectangle<int> (517, 307, 80, 80));
    EXPECT_TRUE (control<juce::Slider> (*panel, "PhaseLfoFrequency").getBounds().isEmpty());
    EXPECT_EQ (rangeTexts (*panel), "16/1 .. 1/16");
}

TEST_F (SynthInterfaceTest, ButtonsShowTheirTextsAndColours)
{
    auto panel = openPanel();

    struct Expected { const char* id; const char* text; juce::uint32 onColour; };

    // Both buttons share one look and differ only in text and lit colour: yellow for stereo,
    // orange for sync.
    for (const auto& e : { Expected { "PhaseStereo", "STEREO", 0xFFFFFF00 }, Expected { "PhaseSync", "SYNC", 0xFFFFA500 } })
        expectToggleButtonLooks (control<juce::TextButton> (*panel, e.id), e.text, e.onColour);

    // PhaseStereo defaults to on.
    EXPECT_TRUE (control<juce::Button> (*panel, "PhaseStereo").getToggleState());
}

TEST_F (SynthInterfaceTest, ZoomHintIsAnInvisibleTooltipArea)
{
    auto panel = openPanel();
    expectInvisibleZoomHint (*panel);
}

TEST_F (SynthInterfaceTest, ClickOnAKnobWithoutDraggingKeepsItsValue)
{
    auto panel = openPanel();
    auto& knob = control<juce::Slider> (*panel, "PhaseColor");
    knob.setValue (0.37, juce::sendNotificationSync);

    // Off centre, where a knob that jumps to the mouse would move.
    auto press = mouseEventAtCentre (knob, leftButton).withNewPosition (juce::Point<float> (70.0f, 10.0f));
    // Press and release use the same position, so there is no drag distance, and any change of
    // value would come from the press alone.
    knob.mouseDown (press);
    static_cast<juce::Component&> (knob).mouseUp (press);

    EXPECT_FLOAT_EQ ((float) knob.getValue(), 0.37f);
}

TEST_F (SynthInterfaceTest, RightClickOnAKnobOrButtonOpensItsLearnMenu)
{
    auto panel = openPanel();

    struct Expected { const char* id; const char* learnText; };

    for (const auto& e : { Expected { "PhaseSync", "MIDI Learn (Appuyez sur un Pad/Bouton !)" },
                           Expected { "PhaseStereo", "MIDI Learn (Appuyez sur un Pad/Bouton !)" },
                           Expected { "PhaseLfoFrequencySynced", "MIDI Learn (Tournez un bouton !)" } })
    {
        auto& widget = *panel->findChildWithID (e.id);
        // Kept to show that a right click only opens the menu: a button that also toggled on it
        // would differ from this value.
        const auto wasOn = processor.valueTreeState.getRawParameterValue (e.id)->load();

        widget.mouseDown (mouseEventAtCentre (widget, rightButton));
        widget.mouseUp (mouseEventAtCentre (widget, rightButton));

        // The first entry depends on the widget: buttons ask for a pad or button to be pressed,
        // knobs for a control to be turned. The second, which clears the assignment, is the same
        // for all three.
        EXPECT_EQ (openMenuItemTexts(), juce::StringArray ({ e.learnText, "Effacer l'assignation MIDI" })) << e.id;
        EXPECT_EQ (processor.valueTreeState.getRawParameterValue (e.id)->load(), wasOn) << e.id;
        // Closed before the next round, so that openMenuItemTexts does not find this widget's menu
        // again.
        closeOpenMenus();
    }
}

TEST_F (SynthInterfaceTest, DoubleClickOnTheDivisionKnobShowsItsDigits)
{
    setSync (processor, true);
    // convertTo0to1 turns the list index into the normalised value the setter expects, so the
    // table's length need not be known here.
    processor.valueTreeState.getParameter ("PhaseLfoFrequencySynced")->setValueNotifyingHost (
        processor.valueTreeState.getParameter ("PhaseLfoFrequencySynced")->convertTo0to1 (7.0f));   // "1/4D"
    auto panel = openPanel();
    auto& knob = control<juce::Slider> (*panel, "PhaseLfoFrequencySynced");

    knob.mouseDoubleClick (mouseEventAtCentre (knob, leftButton, 2));

    juce::TextEditor* box = nullptr;
    // The text box is looked for among the panel's own children, not inside the knob.
    for (auto* child : panel->getChildren())
        if (auto* editor = dynamic_cast<juce::TextEditor*> (child))
            box = editor;

    ASSERT_NE (box, nullptr);
    // Only the digits of "1/4D" remain, without the slash and the letter, hence "14".
    EXPECT_EQ (box->getText(), "14");
    // The box is as wide as the knob and centred on its height: 307 + (80 - 24) / 2 = 335.
    EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (517, 335, 80, 24));
}
