/*
 * Exercises a knob's two extra interactions on top of turning it: the right-click MIDI learn menu
 * and the value box opened by a double click. Menu choices change the learn state and the
 * controller map in the processor, and the highlight follows that state later, through dispatched
 * messages. The box opens as a sibling of the knob inside its parent, takes the parameter's text,
 * and on Return hands the typed text back to the parameter. Since the box also closes through the
 * message queue, tests wait until it is hidden before they read the value.
 */
#include "CustomSlider.h"
#include "FrameworkTestProcessor.h"
#include "framework/GuiTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace GuiTestSupport;

namespace
{
    // A copy of the flag and its target taken under one lock, so that both belong to the same
    // moment.
    struct LearnState
    {
        bool active;
        juce::String target;
    };

    LearnState learnStateOf (PluginProcessor& processor)
    {
        const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
        // The returned copy is built before the lock is released, so the string is not read while
        // another thread changes it.
        return { processor.midiLearnActive, processor.midiLearnParamID };
    }

    // An empty ID leaves learning off.
    void armLearning (PluginProcessor& processor, const juce::String& paramID)
    {
        if (paramID.isNotEmpty())
            processor.armMidiLearn (paramID);
    }

    // The ID must name an existing parameter, as getParameter gives null otherwise. The host side
    // works in 0 to 1, so the plain value first goes through the parameter's own range.
    void setPlainValue (PluginProcessor& processor, const juce::String& paramID, float value)
    {
        auto* parameter = processor.valueTreeState.getParameter (paramID);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    // The raw value is already in plain units, so it compares directly with what setPlainValue was
    // given.
    float plainValue (PluginProcessor& processor, const juce::String& paramID)
    {
        return processor.valueTreeState.getRawParameterValue (paramID)->load();
    }
}

/** Two knobs in a parent, attached as a panel attaches them. */
class CustomSliderTest : public ::testing::Test
{
protected:
    using Attachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    CustomSliderTest()
    {
        parent.setBounds (0, 0, 400, 300);
        parent.addAndMakeVisible (depthKnob);
        parent.addAndMakeVisible (mixKnob);
        depthKnob.setBounds (100, 50, 80, 80);
        mixKnob.setBounds (200, 50, 80, 80);
        depthAttachment = std::make_unique<Attachment> (processor.valueTreeState, "Depth", depthKnob);
        mixAttachment = std::make_unique<Attachment> (processor.valueTreeState, "Mix", mixKnob);
    }

    ~CustomSliderTest() override
    {
        // Runs before the members are destroyed, so an open menu closes while its knob and the
        // processor still exist.
        closeOpenMenus();
    }

    // Finds the first text editor among the parent's children, or null when no box has been
    // opened. A test that adds an editor of its own to the parent has to call this first.
    juce::TextEditor* valueBox() const
    {
        for (auto* child : parent.getChildren())
            if (auto* editor = dynamic_cast<juce::TextEditor*> (child))
                return editor;

        return nullptr;
    }

    FrameworkTestProcessor processor;
    juce::Component parent;
    CustomSlider depthKnob { processor, "Depth" };
    CustomSlider mixKnob { processor, "Mix" };
    // The attachments follow the knobs and the processor, so they are destroyed before what they
    // refer to.
    std::unique_ptr<Attachment> depthAttachment;
    std::unique_ptr<Attachment> mixAttachment;
};

//==============================================================================
struct LearnMenuCase
{
    const char* name;
    const char* armedBefore;     // "" when nothing is armed
    // The result the menu reports; 0 stands for a menu dismissed without a choice.
    int item;
    bool activeAfter;
    const char* targetAfter;

    // GoogleTest finds this by argument-dependent lookup and names the case in a failure message
    // instead of dumping its bytes.
    friend void PrintTo (const LearnMenuCase& c, std::ostream* os) { *os << c.name; }
};

class CustomSliderLearnMenuTest : public CustomSliderTest,
                                  public ::testing::WithParamInterface<LearnMenuCase>
{
};

TEST_P (CustomSliderLearnMenuTest, ChosenItemOnDepthKnob)
{
    const auto& c = GetParam();
    // Both knobs have a mapping beforehand, so an erase that reached beyond its own parameter
    // would show as a missing controller 8.
    processor.midiMap[7] = { "Depth", 128, 127 };
    processor.midiMap[8] = { "Mix", 128, 127 };
    armLearning (processor, c.armedBefore);

    depthKnob.handleMidiLearnMenuResult (c.item);

    const auto state = learnStateOf (processor);
    EXPECT_EQ (state.active, c.activeAfter);
    EXPECT_EQ (state.target, juce::String (c.targetAfter));
    // Erasing drops the mapping even while learning is armed for Mix: the map and the learn target
    // are checked independently.
    EXPECT_EQ (processor.midiMap.count (7), c.item == CustomSlider::eraseItem ? 0u : 1u);
    EXPECT_EQ (processor.midiMap.count (8), 1u);
}

INSTANTIATE_TEST_SUITE_P (Items, CustomSliderLearnMenuTest, ::testing::Values (
    LearnMenuCase { "LearnArms", "", CustomSlider::learnItem, true, "Depth" },
    LearnMenuCase { "LearnReplacesAnotherTarget", "Mix", CustomSlider::learnItem, true, "Depth" },
    LearnMenuCase { "EraseCancelsOwnLearning", "Depth", CustomSlider::eraseItem, false, "" },
    LearnMenuCase { "EraseLeavesAnotherControlArmed", "Mix", CustomSlider::eraseItem, true, "Mix" },
    LearnMenuCase { "DismissedMenuChangesNothing", "Mix", 0, true, "Mix" }),
    [] (const auto& item) { return std::string (item.param.name); });

TEST_F (CustomSliderTest, RightClickOpensTheKnobMenuWithoutMovingTheKnob)
{
    setPlainValue (processor, "Depth", 0.3f);

    depthKnob.mouseDown (mouseEventAtCentre (depthKnob, rightButton));
    static_cast<juce::Component&> (depthKnob).mouseUp (mouseEventAtCentre (depthKnob, rightButton));

    EXPECT_EQ (openMenuItemTexts(), juce::StringArray ({ "MIDI Learn (Tournez un bouton !)", "Effacer l'assignation MIDI" }));
    EXPECT_FLOAT_EQ (plainValue (processor, "Depth"), 0.3f);
    // The knob is checked as well as the parameter, because a drag begun by the right press could
    // move either.
    EXPECT_FLOAT_EQ ((float) depthKnob.getValue(), 0.3f);
}

TEST_F (CustomSliderTest, ChoosingLearnInTheOpenMenuArmsTheKnobsParameter)
{
    depthKnob.mouseDown (mouseEventAtCentre (depthKnob, rightButton));
    chooseOpenMenuItem (0);

    const auto state = learnStateOf (processor);
    EXPECT_TRUE (state.active);
    EXPECT_EQ (state.target, "Depth");
}

TEST_F (CustomSliderTest, AnswerArrivingAfterTheKnobIsGoneIsIgnored)
{
    auto knob = std::make_unique<CustomSlider> (processor, "Spread");
    parent.addAndMakeVisible (*knob);
    knob->mouseDown (mouseEventAtCentre (*knob, rightButton));
    // The menu has to be open with its two items before the knob goes, or the final check would
    // prove nothing.
    ASSERT_EQ (openMenuItemTexts().size(), 2);

    // Destroys the knob while its menu is still up; the choice made next has no knob left to act
    // for and must not arm Spread.
    knob.reset();
    chooseOpenMenuItem (0);

    EXPECT_FALSE (learnStateOf (processor).active);
}

TEST_F (CustomSliderTest, HighlightFollowsTheLearnTarget)
{
    depthKnob.handleMidiLearnMenuResult (CustomSlider::learnItem);
    EXPECT_TRUE (dispatchUntil ([&] { return depthKnob.isLearnHighlighted(); }));
    EXPECT_FALSE (mixKnob.isLearnHighlighted());

    mixKnob.handleMidiLearnMenuResult (CustomSlider::learnItem);
    // Both conditions are awaited together, since each knob picks up the new target through
    // dispatched messages and the two need not change at once.
    EXPECT_TRUE (dispatchUntil ([&] { return mixKnob.isLearnHighlighted() && ! depthKnob.isLearnHighlighted(); }));

    // The learnt controller ends learning on the audio side.
    processor.handleMidiLearnMessage (0xB0, 21, 64);
    EXPECT_TRUE (dispatchUntil ([&] { return ! mixKnob.isLearnHighlighted(); }));
    // 0xB0 is a control change on channel 1, so controller 21 becomes bound to Mix, the target
    // armed last.
    EXPECT_EQ (processor.midiMap.at (21).paramID, "Mix");
}

TEST_F (CustomSliderTest, EraseItemOnTheTargetTurnsItsHighlightOff)
{
    depthKnob.handleMidiLearnMenuResult (CustomSlider::learnItem);
    ASSERT_TRUE (dispatchUntil ([&] { return depthKnob.isLearnHighlighted(); }));

    depthKnob.handleMidiLearnMenuResult (CustomSlider::eraseItem);
    EXPECT_TRUE (dispatchUntil ([&] { return ! depthKnob.isLearnHighlighted(); }));
}

//==============================================================================
struct ValueTextCase
{
    const char* paramID;
    float value;
    // The parameter's text reduced to its number characters: "1/8D" loses the slash and the letter
    // and becomes "18".
    const char* boxText;

    friend void PrintTo (const ValueTextCase& c, std::ostream* os) { *os << c.paramID << " at " << c.value; }
};

/** A knob attached to the case's parameter at the case's value, its value box opened. */
class CustomSliderValueTextTest : public ::testing::TestWithParam<ValueTextCase>
{
protected:
    CustomSliderValueTextTest()
    {
        parent.setBounds (0, 0, 200, 200);
        parent.addAndMakeVisible (knob);
        knob.setBounds (60, 60, 80, 80);
        // Set before the double click, because the box takes its text when it opens.
        setPlainValue (processor, GetParam().paramID, GetParam().value);

        knob.mouseDoubleClick (mouseEventAtCentre (knob, leftButton, 2));
        // The knob is child 0 and the box is added after it, as child 1. Without a box the index
        // is out of range and the result is null, which the tests assert against.
        box = dynamic_cast<juce::TextEditor*> (parent.getChildComponent (1));
    }

    FrameworkTestProcessor processor;
    juce::Component parent;
    CustomSlider knob { processor, GetParam().paramID };
    // Built after the knob and the processor, so the value set in the constructor body already
    // reaches the knob.
    juce::AudioProcessorValueTreeState::SliderAttachment attachment { processor.valueTreeState, GetParam().paramID, knob };
    juce::TextEditor* box = nullptr;
};

TEST_P (CustomSliderValueTextTest, BoxShowsTheValueTextStrippedToItsNumber)
{
    ASSERT_NE (box, nullptr);
    EXPECT_TRUE (box->isVisible());
    EXPECT_EQ (box->getText(), juce::String (GetParam().boxText));
}

// Read back, the stripped text may name another value ("18" is no division),
// so Return without typing must not move the knob.
TEST_P (CustomSliderValueTextTest, ReturnOnAnUntouchedBoxKeepsTheValue)
{
    ASSERT_NE (box, nullptr);
    box->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_TRUE (dispatchUntil ([&] { return ! box->isVisible(); }));

    EXPECT_FLOAT_EQ (plainValue (processor, GetParam().paramID), GetParam().value);
}

TEST_P (CustomSliderValueTextTest, TypedTextThatIsNotANumberCommitsAValueInRange)
{
    const auto& range = processor.valueTreeState.getParameter (GetParam().paramID)->getNormalisableRange();

    // The list covers not-a-number and infinity, spelled out and with a unit behind them, and
    // 1e999, which overflows a double to infinity.
    for (const auto* text : { "nan", "-nan", "NaN %", "inf", "-inf", "1e999", "-1e999", "inf Hz" })
    {
        ASSERT_NE (box, nullptr);
        box->selectAll();
        box->insertTextAtCaret (text);
        box->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        EXPECT_TRUE (dispatchUntil ([&] { return ! box->isVisible(); }));

        const auto value = plainValue (processor, GetParam().paramID);
        // A NaN fails both comparisons, so this one check rejects it along with values outside the
        // range.
        EXPECT_TRUE (value >= range.start && value <= range.end) << text << ": " << value;
        // The slider holds its own double, which could be non-finite even if the parameter had
        // been limited.
        EXPECT_TRUE (std::isfinite (knob.getValue())) << text;

        // Opens the box again for the next text. The pointer from the constructor stays in use, so
        // the knob has to reuse the same editor.
        knob.mouseDoubleClick (mouseEventAtCentre (knob, leftButton, 2));
    }
}

INSTANTIATE_TEST_SUITE_P (Parameters, CustomSliderValueTextTest, ::testing::Values (
    ValueTextCase { "Depth", 0.45f, "45.00" },                   // "45.00 %"
    ValueTextCase { "Rate", 0.1f, "0.10" },                      // "0.10 Hz"
    ValueTextCase { "Division", 4.0f, "18" },                    // "1/8D"
    ValueTextCase { "Division", 2.0f, "14" },                    // "1/4D"
    ValueTextCase { "Spread", 2.0f, "2" }));

struct BoxPlacementCase
{
    juce::Rectangle<int> knob;
    juce::Rectangle<int> box;

    friend void PrintTo (const BoxPlacementCase& c, std::ostream* os) { *os << "knob " << c.knob.toString(); }
};

class CustomSliderBoxPlacementTest : public CustomSliderTest,
                                     public ::testing::WithParamInterface<BoxPlacementCase>
{
};

TEST_P (CustomSliderBoxPlacementTest, BoxIs80By24CentredOnTheKnob)
{
    depthKnob.setBounds (GetParam().knob);
    depthKnob.mouseDoubleClick (mouseEventAtCentre (depthKnob, leftButton, 2));

    ASSERT_NE (valueBox(), nullptr);
    EXPECT_EQ (valueBox()->getBounds(), GetParam().box);
}

// Each box origin is the knob's origin plus half the size difference. For the 41 pixel knob at 5,
// x is 5 + (41 - 80) / 2 = 5 - 19 = -14, where rounding down would give -15, and y is 5 + (41 -
// 24) / 2 = 5 + 8 = 13. A box wider than its knob may start left of the parent.
INSTANTIATE_TEST_SUITE_P (KnobSizes, CustomSliderBoxPlacementTest, ::testing::Values (
    BoxPlacementCase { { 100, 50, 80, 80 }, { 100, 78, 80, 24 } },
    BoxPlacementCase { { 30, 40, 160, 160 }, { 70, 108, 80, 24 } },
    BoxPlacementCase { { 10, 10, 40, 40 }, { -10, 18, 80, 24 } },
    BoxPlacementCase { { 5, 5, 41, 41 }, { -14, 13, 80, 24 } }));  // halves truncate toward zero

TEST_F (CustomSliderTest, DoubleClickWithoutParentDoesNothing)
{
    parent.removeChildComponent (&depthKnob);

    depthKnob.mouseDoubleClick (mouseEventAtCentre (depthKnob, leftButton, 2));

    EXPECT_EQ (valueBox(), nullptr);
    // The knob must not fall back to holding the box itself when it has no parent to put it in.
    for (auto* child : depthKnob.getChildren())
        EXPECT_EQ (dynamic_cast<juce::TextEditor*> (child), nullptr);
}

/** A value box opened on the depth knob at 45 %, "30" typed over its text. */
class CustomSliderTypedValueTest : public CustomSliderTest
{
protected:
    CustomSliderTypedValueTest()
    {
        // JUCE gives keyboard focus to components that are showing, so the parent becomes a
        // visible desktop window; the focus loss test depends on this.
        parent.addToDesktop (0);
        parent.setVisible (true);

        setPlainValue (processor, "Depth", 0.45f);
        depthKnob.mouseDoubleClick (mouseEventAtCentre (depthKnob, leftButton, 2));
        // Looked up before the second editor joins the parent, so the search cannot return the
        // wrong one.
        box = valueBox();
        // With the old text selected, the insertion replaces "45.00" instead of adding to it.
        box->selectAll();
        box->insertTextAtCaret ("30");

        parent.addAndMakeVisible (elsewhere);
        elsewhere.setBounds (0, 250, 100, 24);
    }

    juce::TextEditor elsewhere;
    juce::TextEditor* box = nullptr;
};

TEST_F (CustomSliderTypedValueTest, ReturnCommitsTheTypedValue)
{
    box->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_TRUE (dispatchUntil ([&] { return ! box->isVisible(); }));

    // The typed number is read in the displayed unit, percent, so "30" becomes 0.30.
    EXPECT_FLOAT_EQ (plainValue (processor, "Depth"), 0.30f);
}

TEST_F (CustomSliderTypedValueTest, EscapeDropsTheTypedValue)
{
    box->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_TRUE (dispatchUntil ([&] { return ! box->isVisible(); }));

    EXPECT_FLOAT_EQ (plainValue (processor, "Depth"), 0.45f);
}

TEST_F (CustomSliderTypedValueTest, FocusLossDropsTheTypedValue)
{
    // Without the focus there would be none to lose, and the test would wait for a closing that
    // nothing triggers.
    ASSERT_TRUE (box->hasKeyboardFocus (false));

    elsewhere.grabKeyboardFocus();
    EXPECT_TRUE (dispatchUntil ([&] { return ! box->isVisible(); }));

    EXPECT_FLOAT_EQ (plainValue (processor, "Depth"), 0.45f);
}

TEST_F (CustomSliderTypedValueTest, UnreadableTextCommitsWhatTheConversionGives)
{
    box->selectAll();
    box->insertTextAtCaret ("loud");
    box->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_TRUE (dispatchUntil ([&] { return ! box->isVisible(); }));

    // "loud" holds no digits and converts to 0, which is committed like a typed number; the
    // earlier 0.45 is not kept, unlike after Escape or a loss of focus.
    EXPECT_FLOAT_EQ (plainValue (processor, "Depth"), 0.0f);
}
