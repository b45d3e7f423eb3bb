/*
 * Opens the resonator's panel on a real processor and checks its child layout, knobs, parameter
 * links, zoom hint and right-click menus. The fixtures create the panel and close any menu left
 * open, and children are looked up by component ID, which for the knobs is also the parameter ID.
 */
#include "SynthInterface.h"
#include "framework/GuiTestSupport.h"
#include "support/PanelFixture.h"
#include "support/PanelWidgetLooks.h"

#include <gtest/gtest.h>

using namespace corvessa;

using namespace GuiTestSupport;

namespace
{
    const juce::StringArray knobIDs { "ResLowGain", "ResMidGain", "ResHighGain", "ResDryWet", "ResPattern" };
}

using SynthInterfaceTest = PanelFixture<SynthInterface, CorvessaAudioProcessor>;

//==============================================================================
using SynthInterfaceLayoutTest = PanelLayoutFixture<SynthInterfaceTest>;

TEST_P (SynthInterfaceLayoutTest, ChildScalesWithThePanel)
{
    // The second height is one pixel more than double, so some vertical values in the table are
    // too: the pattern knob's y goes from 261 to 523, the hint's height from 13 to 27.
    expectLayoutAtBothSizes ({ 705, 583 }, { 1410, 1167 });
}

// Each case holds a child's ID and its bounds at the first and second size. The ID also becomes
// the test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P (Children, SynthInterfaceLayoutTest, ::testing::Values (
    LayoutCase { "ResLowGain",  { 57, 432, 80, 80 },  { 114, 864, 160, 160 } },
    LayoutCase { "ResMidGain",  { 223, 432, 80, 80 }, { 446, 864, 160, 160 } },
    LayoutCase { "ResHighGain", { 389, 432, 80, 80 }, { 778, 864, 160, 160 } },
    LayoutCase { "ResDryWet",   { 555, 432, 80, 80 }, { 1110, 864, 160, 160 } },
    LayoutCase { "ResPattern",  { 307, 261, 80, 80 }, { 614, 523, 160, 160 } },
    LayoutCase { "zoomHint",    { 528, 24, 139, 13 }, { 1056, 48, 278, 27 } }),
    layoutCaseName);

TEST_F (SynthInterfaceTest, HasFiveKnobsAttachedToTheirParametersAndNothingElse)
{
    auto panel = openPanel();
    int knobs = 0;

    for (auto* child : panel->getChildren())
    {
        if (auto* knob = dynamic_cast<juce::Slider*> (child))
        {
            ++knobs;
            EXPECT_TRUE (knobIDs.contains (knob->getComponentID())) << knob->getComponentID();
            EXPECT_EQ (knob->getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
        }
        else
        {
            EXPECT_NE (dynamic_cast<juce::Label*> (child), nullptr) << "only the zoom hint besides the knobs";
        }
    }

    // The ID check above catches an unknown knob, and this count catches a missing one.
    EXPECT_EQ (knobs, 5);

    auto* pattern = dynamic_cast<juce::Slider*> (panel->findChildWithID ("ResPattern"));
    ASSERT_NE (pattern, nullptr);
    EXPECT_EQ (pattern->getMaximum(), 12.0);
    EXPECT_NEAR (pattern->getValue(), 3.0, 1e-6);
    // The text keeps two decimals, although the bank uses only the integer part to pick a row.
    EXPECT_EQ (pattern->getTextFromValue (3.544), "3.54");

    auto* dryWet = dynamic_cast<juce::Slider*> (panel->findChildWithID ("ResDryWet"));
    ASSERT_NE (dryWet, nullptr);
    // Synchronous notification lets the listeners run before setValue returns, so the parameter
    // can be read on the next line. 0.25 is exact as a float, which allows the plain comparison.
    dryWet->setValue (0.25, juce::sendNotificationSync);
    EXPECT_EQ (processor.valueTreeState.getRawParameterValue ("ResDryWet")->load(), 0.25f);
}

TEST_F (SynthInterfaceTest, ZoomHintIsAnInvisibleTooltipArea)
{
    auto panel = openPanel();
    PanelWidgetLooks::expectInvisibleZoomHint (*panel);
}

TEST_F (SynthInterfaceTest, RightClickOnEveryKnobOpensItsLearnMenu)
{
    auto panel = openPanel();

    for (const auto& id : knobIDs)
    {
        auto& knob = *panel->findChildWithID (id);
        knob.mouseDown (mouseEventAtCentre (knob, rightButton));
        knob.mouseUp (mouseEventAtCentre (knob, rightButton));

        // The texts must match in this order. The menu is closed within the loop so that the next
        // knob's check doesn't find this one still open.
        EXPECT_EQ (openMenuItemTexts(), juce::StringArray ({ "MIDI Learn (Tournez un bouton !)", "Effacer l'assignation MIDI" })) << id;
        closeOpenMenus();
    }
}
