#include "SynthInterface.h"
#include "framework/GuiTestSupport.h"

#include <gtest/gtest.h>

using namespace corvessa;

using namespace GuiTestSupport;

namespace
{
    juce::Label* zoomHintOf (juce::Component& panel)
    {
        for (auto* child : panel.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                return label;

        return nullptr;
    }

    const juce::StringArray knobIDs { "ResLowGain", "ResMidGain", "ResHighGain", "ResDryWet", "ResPattern" };
}

class SynthInterfaceTest : public ::testing::Test
{
protected:
    std::unique_ptr<SynthInterface> openPanel (int width = 705, int height = 583)
    {
        auto panel = std::make_unique<SynthInterface> (processor);
        panel->setSize (width, height);
        return panel;
    }

    void TearDown() override
    {
        closeOpenMenus();
    }

    CorvessaAudioProcessor processor;
};

//==============================================================================
struct LayoutCase
{
    const char* child;   // a parameter ID, or "zoomHint"
    juce::Rectangle<int> at705x583;
    juce::Rectangle<int> at1410x1167;

    friend void PrintTo (const LayoutCase& c, std::ostream* os) { *os << c.child; }
};

class SynthInterfaceLayoutTest : public SynthInterfaceTest,
                                 public ::testing::WithParamInterface<LayoutCase>
{
protected:
    static juce::Rectangle<int> boundsOf (juce::Component& panel, const juce::String& child)
    {
        if (child == "zoomHint")
            return zoomHintOf (panel)->getBounds();

        return panel.findChildWithID (child)->getBounds();
    }
};

TEST_P (SynthInterfaceLayoutTest, ChildScalesWithThePanel)
{
    const auto& c = GetParam();

    auto panel = openPanel (705, 583);
    EXPECT_EQ (boundsOf (*panel, c.child), c.at705x583);

    panel->setSize (1410, 1167);
    EXPECT_EQ (boundsOf (*panel, c.child), c.at1410x1167);
}

INSTANTIATE_TEST_SUITE_P (Children, SynthInterfaceLayoutTest, ::testing::Values (
    LayoutCase { "ResLowGain",  { 57, 432, 80, 80 },  { 114, 864, 160, 160 } },
    LayoutCase { "ResMidGain",  { 223, 432, 80, 80 }, { 446, 864, 160, 160 } },
    LayoutCase { "ResHighGain", { 389, 432, 80, 80 }, { 778, 864, 160, 160 } },
    LayoutCase { "ResDryWet",   { 555, 432, 80, 80 }, { 1110, 864, 160, 160 } },
    LayoutCase { "ResPattern",  { 307, 261, 80, 80 }, { 614, 523, 160, 160 } },
    LayoutCase { "zoomHint",    { 528, 24, 139, 13 }, { 1056, 48, 278, 27 } }),
    [] (const auto& info) { return std::string (info.param.child); });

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

    EXPECT_EQ (knobs, 5);

    auto* pattern = dynamic_cast<juce::Slider*> (panel->findChildWithID ("ResPattern"));
    ASSERT_NE (pattern, nullptr);
    EXPECT_EQ (pattern->getMaximum(), 12.0);
    EXPECT_NEAR (pattern->getValue(), 3.0, 1e-6);
    EXPECT_EQ (pattern->getTextFromValue (3.544), "3.54");

    auto* dryWet = dynamic_cast<juce::Slider*> (panel->findChildWithID ("ResDryWet"));
    ASSERT_NE (dryWet, nullptr);
    dryWet->setValue (0.25, juce::sendNotificationSync);
    EXPECT_EQ (processor.valueTreeState.getRawParameterValue ("ResDryWet")->load(), 0.25f);
}

TEST_F (SynthInterfaceTest, ZoomHintIsAnInvisibleTooltipArea)
{
    auto panel = openPanel();
    auto* hint = zoomHintOf (*panel);

    ASSERT_NE (hint, nullptr);
    EXPECT_EQ (hint->getTooltip(), "Zoom: CTRL= / CTRL-");
    EXPECT_TRUE (hint->findColour (juce::Label::backgroundColourId).isTransparent());
    EXPECT_TRUE (hint->findColour (juce::Label::outlineColourId).isTransparent());
    EXPECT_TRUE (hint->getText().isEmpty());
}

TEST_F (SynthInterfaceTest, RightClickOnEveryKnobOpensItsLearnMenu)
{
    auto panel = openPanel();

    for (const auto& id : knobIDs)
    {
        auto& knob = *panel->findChildWithID (id);
        knob.mouseDown (mouseEventAtCentre (knob, rightButton));
        knob.mouseUp (mouseEventAtCentre (knob, rightButton));

        EXPECT_EQ (openMenuItemTexts(), juce::StringArray ({ "MIDI Learn (Tournez un bouton !)", "Effacer l'assignation MIDI" })) << id;
        closeOpenMenus();
    }
}
