/*
 * Opens the panel on a real processor and checks that buttons and parameters agree, whichever of
 * the two changes first. Changes arrive by a click, by a single parameter write or by loading a
 * whole state, and the tests then run the message loop until the buttons have caught up. Button
 * state and raw parameter value are checked separately, because a button can look right while its
 * parameter was never written. Much of this concerns SINUS and TRIANGLE, which exclude each other
 * when one is switched on but may both be off.
 */
#include "SynthInterface.h"
#include "framework/GuiTestSupport.h"
#include "support/PanelFixture.h"
#include "support/PanelWidgetLooks.h"

#include <gtest/gtest.h>

using namespace mirelune;

using namespace GuiTestSupport;

class MireluneSynthInterfaceTest : public PanelFixture<SynthInterface, MireluneAudioProcessor>
{
protected:
    juce::Button& button (juce::Component& panel, const juce::String& paramID)
    {
        return PanelChildren::control<juce::Button> (panel, paramID);
    }

    // Writes the parameter as a host would, with listeners notified, so an open panel has to react
    // to it.
    void set (const juce::String& paramID, bool on)
    {
        processor.valueTreeState.getParameter (paramID)->setValueNotifyingHost (on ? 1.0f : 0.0f);
    }

    float value (const juce::String& paramID)
    {
        return processor.valueTreeState.getRawParameterValue (paramID)->load();
    }

    // Builds the state in a second processor, so the one under test sees nothing of these values
    // until the state is loaded into it.
    juce::MemoryBlock stateWith (bool sinus, bool triangle)
    {
        MireluneAudioProcessor other;
        other.valueTreeState.getParameter ("ChoSinus")->setValueNotifyingHost (sinus ? 1.0f : 0.0f);
        other.valueTreeState.getParameter ("ChoTriangle")->setValueNotifyingHost (triangle ? 1.0f : 0.0f);
        juce::MemoryBlock state;
        other.getStateInformation (state);
        return state;
    }
};

//==============================================================================
using MireluneSynthInterfaceLayoutTest = PanelLayoutFixture<MireluneSynthInterfaceTest>;

TEST_P (MireluneSynthInterfaceLayoutTest, ChildScalesWithThePanel)
{
    // The second height is 1167 and not 2 * 583 = 1166, because twice the design height of 583.702
    // is 1167.404.
    expectLayoutAtBothSizes ({ 705, 583 }, { 1410, 1167 });
}

// Design units times 705 / 705.298 and 583 / 583.702 (twice that at 1410 x 1167),
// each value rounded on its own.
INSTANTIATE_TEST_SUITE_P (Children, MireluneSynthInterfaceLayoutTest, ::testing::Values (
    LayoutCase { "ChoLfoFreq",    { 353, 468, 80, 80 },  { 706, 936, 160, 160 } },
    LayoutCase { "ChoDepth",      { 542, 468, 80, 80 },  { 1084, 936, 160, 160 } },
    LayoutCase { "ChoWetAmount",  { 542, 303, 80, 80 },  { 1084, 607, 160, 160 } },
    LayoutCase { "ChoAsym",       { 353, 303, 80, 80 },  { 706, 607, 160, 160 } },
    LayoutCase { "ChoSinus",      { 36, 319, 152, 48 },  { 72, 639, 305, 96 } },
    LayoutCase { "ChoTriangle",   { 36, 401, 152, 48 },  { 72, 803, 305, 96 } },
    LayoutCase { "ChoStereoMode", { 36, 484, 152, 48 },  { 72, 968, 305, 96 } },
    LayoutCase { "zoomHint",      { 542, 21, 139, 13 },  { 1085, 42, 278, 27 } }),
    layoutCaseName);

//==============================================================================
TEST_F (MireluneSynthInterfaceTest, ButtonsShowTheirTextsColoursAndGroup)
{
    auto panel = openPanel();

    struct Expected { const char* id; const char* text; int group; };

    // Sharing a non-zero group id is what makes JUCE release one button when the other goes on; id
    // 0 means no group, which leaves STEREO independent.
    for (const auto& e : { Expected { "ChoSinus", "SINUS", 101 }, Expected { "ChoTriangle", "TRIANGLE", 101 },
                           Expected { "ChoStereoMode", "STEREO", 0 } })
    {
        auto& b = PanelChildren::control<juce::TextButton> (*panel, e.id);
        PanelWidgetLooks::expectToggleButtonLooks (b, e.text, 0xFFFFFF00);
        EXPECT_EQ (b.getRadioGroupId(), e.group) << e.id;
    }

    // The defaults: TRIANGLE and STEREO on, and opening changed nothing.
    EXPECT_FALSE (button (*panel, "ChoSinus").getToggleState());
    EXPECT_TRUE (button (*panel, "ChoTriangle").getToggleState());
    EXPECT_TRUE (button (*panel, "ChoStereoMode").getToggleState());
    // The raw values are read as well, since merely attaching the buttons could have written to
    // the parameters.
    EXPECT_EQ (value ("ChoSinus"), 0.0f);
    EXPECT_EQ (value ("ChoTriangle"), 1.0f);
}

TEST_F (MireluneSynthInterfaceTest, OpeningSettlesThePairOnSinus)
{
    // Two rows are already settled and must come through unchanged. The other two end with exactly
    // one button on: SINUS if both were on, TRIANGLE if both were off.
    struct Case { bool sinus, triangle; bool sinusAfter, triangleAfter; };

    for (const auto& c : { Case { true, false, true, false },   // as "oxydream" leaves it
                           Case { false, true, false, true },
                           Case { true, true, true, false },    // the sine the DSP plays stays on
                           Case { false, false, false, true } }) // the triangle is switched on
    {
        // Both parameters are set before the panel opens, so it is the opening that has to resolve
        // the pair.
        set ("ChoSinus", c.sinus);
        set ("ChoTriangle", c.triangle);

        auto panel = openPanel();

        EXPECT_EQ (button (*panel, "ChoSinus").getToggleState(), c.sinusAfter) << c.sinus << c.triangle;
        EXPECT_EQ (button (*panel, "ChoTriangle").getToggleState(), c.triangleAfter) << c.sinus << c.triangle;
        // The correction must reach the parameters too, or the sound would not match what the
        // buttons show.
        EXPECT_EQ (value ("ChoSinus"), c.sinusAfter ? 1.0f : 0.0f) << c.sinus << c.triangle;
        EXPECT_EQ (value ("ChoTriangle"), c.triangleAfter ? 1.0f : 0.0f) << c.sinus << c.triangle;
    }
}

TEST_F (MireluneSynthInterfaceTest, ClickingOneOfThePairReleasesTheOther)
{
    auto panel = openPanel();
    // The references point at children of the panel and are valid only while it exists.
    auto& sinus = button (*panel, "ChoSinus");
    auto& triangle = button (*panel, "ChoTriangle");

    // triggerClick only posts the click, so nothing has changed until messages are dispatched.
    sinus.triggerClick();
    EXPECT_TRUE (dispatchUntil ([&] { return sinus.getToggleState(); }));
    EXPECT_FALSE (triangle.getToggleState());
    EXPECT_EQ (value ("ChoSinus"), 1.0f);
    EXPECT_EQ (value ("ChoTriangle"), 0.0f);

    sinus.triggerClick(); // a radio button does not switch itself off
    // There is no change to wait for here, so the queue is drained instead; without this the
    // checks would pass before the click had been handled.
    dispatchPendingMessages();
    EXPECT_TRUE (sinus.getToggleState());
    EXPECT_EQ (value ("ChoSinus"), 1.0f);

    triangle.triggerClick();
    EXPECT_TRUE (dispatchUntil ([&] { return triangle.getToggleState(); }));
    EXPECT_FALSE (sinus.getToggleState());
    EXPECT_EQ (value ("ChoSinus"), 0.0f);
    EXPECT_EQ (value ("ChoTriangle"), 1.0f);

    auto& stereo = button (*panel, "ChoStereoMode");
    stereo.triggerClick();
    EXPECT_TRUE (dispatchUntil ([&] { return ! stereo.getToggleState(); }));
    EXPECT_EQ (value ("ChoStereoMode"), 0.0f);
    EXPECT_TRUE (triangle.getToggleState()); // STEREO is not in the group
}

TEST_F (MireluneSynthInterfaceTest, AStateLoadSwitchingSinusOnReleasesTriangle)
{
    auto panel = openPanel();
    auto& sinus = button (*panel, "ChoSinus");
    auto& triangle = button (*panel, "ChoTriangle");
    ASSERT_TRUE (triangle.getToggleState());

    // As "oxydream" leaves them: SINUS on, TRIANGLE off.
    const auto sine = stateWith (true, false);
    processor.setStateInformation (sine.getData(), (int) sine.getSize());
    // Waits for both buttons, because TRIANGLE's release is a consequence of SINUS going on and
    // may come later.
    EXPECT_TRUE (dispatchUntil ([&] { return sinus.getToggleState() && ! triangle.getToggleState(); }));
    EXPECT_EQ (value ("ChoSinus"), 1.0f);
    EXPECT_EQ (value ("ChoTriangle"), 0.0f);

    // SINUS switched off from outside leaves TRIANGLE as it is: both may be off.
    const auto neither = stateWith (false, false);
    processor.setStateInformation (neither.getData(), (int) neither.getSize());
    EXPECT_TRUE (dispatchUntil ([&] { return ! sinus.getToggleState(); }));
    // One more round of messages gives a late reaction the chance to switch TRIANGLE on wrongly
    // before it is checked.
    dispatchPendingMessages();
    EXPECT_FALSE (triangle.getToggleState());
    EXPECT_EQ (value ("ChoSinus"), 0.0f);
    EXPECT_EQ (value ("ChoTriangle"), 0.0f);

    // This load starts with both off, so it shows that TRIANGLE can come back on by itself without
    // bringing SINUS with it.
    const auto triangleOnly = stateWith (false, true);
    processor.setStateInformation (triangleOnly.getData(), (int) triangleOnly.getSize());
    EXPECT_TRUE (dispatchUntil ([&] { return triangle.getToggleState(); }));
    EXPECT_FALSE (sinus.getToggleState());
    EXPECT_EQ (value ("ChoSinus"), 0.0f);
}

TEST_F (MireluneSynthInterfaceTest, SinusSwitchedOnByTheHostReleasesTriangle)
{
    auto panel = openPanel();
    auto& sinus = button (*panel, "ChoSinus");
    auto& triangle = button (*panel, "ChoTriangle");
    ASSERT_TRUE (triangle.getToggleState());

    // Only one parameter is written, unlike a state load that carries both, so the other value can
    // change only through the panel.
    set ("ChoSinus", true);
    EXPECT_TRUE (dispatchUntil ([&] { return sinus.getToggleState() && ! triangle.getToggleState(); }));
    EXPECT_EQ (value ("ChoTriangle"), 0.0f); // written by TRIANGLE's attachment

    // The same in the other direction, starting from the state the first half left behind.
    set ("ChoTriangle", true);
    EXPECT_TRUE (dispatchUntil ([&] { return triangle.getToggleState() && ! sinus.getToggleState(); }));
    EXPECT_EQ (value ("ChoSinus"), 0.0f);
}

TEST_F (MireluneSynthInterfaceTest, ZoomHintIsAnInvisibleTooltipArea)
{
    auto panel = openPanel();
    PanelWidgetLooks::expectInvisibleZoomHint (*panel);
}
