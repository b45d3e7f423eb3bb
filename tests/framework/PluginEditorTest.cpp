/*
 * Checks the editor as a host and a user meet it: layout, zoom keys, corner drag, tooltips, and
 * the preset box's reaction to parameter changes. Zooming and dragging share one rule: the panel's
 * height is the width divided by 1.1954695 and cut to a whole number, and the bar adds 40, so 697
 * gives 583 + 40 = 623. The processor stores the width and the height without the bar, and a
 * reopened editor starts from them. A parameter change only posts the clearing of the preset
 * selection, so those tests dispatch messages before they look for it.
 */
#include "AllocationCounter.h"
#include "CustomResizer.h"
#include "FrameworkTestPanel.h"
#include "FrameworkTestProcessor.h"
#include "framework/EditorFixture.h"

#include <thread>

using namespace GuiTestSupport;

namespace
{
    using PluginEditorTest = EditorFixtureOn<FrameworkTestProcessor>;

    // With a key code alone the match has to come from the code; with code 0 and a text it has to
    // come from the typed character, so the two routes are tested apart.
    juce::KeyPress ctrl (int keyCode, juce::juce_wchar text = 0)
    {
        return { keyCode, juce::ModifierKeys::ctrlModifier, text };
    }

    juce::Rectangle<int> workArea()
    {
        return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    }

    /** Drags the corner grip by (dx, dy) as a mouse would. */
    void dragCorner (CustomResizer& resizer, int dx, int dy)
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const juce::Point<float> start (5.0f, 5.0f);
        const auto now = juce::Time::getCurrentTime();

        // Positions are relative to the grip, and the events share one mouse-down point, so the
        // offset from the drag start is exactly (dx, dy) even though the grip moves while the
        // editor resizes.
        auto event = [&] (juce::Point<float> position, bool dragged)
        {
            return juce::MouseEvent (source, position, juce::ModifierKeys::leftButtonModifier,
                                     juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                                     &resizer, &resizer, now, start, now, 1, dragged);
        };

        juce::Component& grip = resizer;
        grip.mouseDown (event (start, false));
        grip.mouseDrag (event (start + juce::Point<float> ((float) dx, (float) dy), true));
        grip.mouseUp (event (start + juce::Point<float> ((float) dx, (float) dy), true));
    }
}

TEST_F (PluginEditorTest, OpensAtTheRememberedSizeWithTheBarAboveThePanel)
{
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 697, 623));

    const auto& children = editor->getChildren();
    ASSERT_EQ (children.size(), 5);

    // Back to front: panel, Save button, list, version label, then the grip.
    EXPECT_NE (dynamic_cast<FrameworkTestPanel*> (children[0]), nullptr);
    EXPECT_NE (dynamic_cast<juce::DrawableButton*> (children[1]), nullptr);
    EXPECT_NE (dynamic_cast<juce::ComboBox*> (children[2]), nullptr);
    EXPECT_NE (dynamic_cast<juce::Label*> (children[3]), nullptr);
    EXPECT_NE (dynamic_cast<CustomResizer*> (children[4]), nullptr);

    EXPECT_EQ (child<juce::DrawableButton>().getBounds(), juce::Rectangle<int> (5, 5, 90, 30));
    EXPECT_EQ (presetBox().getBounds(), juce::Rectangle<int> (105, 5, 190, 30));
    EXPECT_EQ (child<FrameworkTestPanel>().getBounds(), juce::Rectangle<int> (0, 40, 697, 583));
    EXPECT_EQ (child<CustomResizer>().getBounds(), juce::Rectangle<int> (682, 608, 15, 15));
    EXPECT_EQ (child<juce::Label>().getBounds(), juce::Rectangle<int> (350, 0, 200, 40));

    for (auto* component : children)
        EXPECT_TRUE (component->isVisible());
}

TEST_F (PluginEditorTest, TopBarCarriesTheSaveButtonAndTheVersion)
{
    auto& save = child<juce::DrawableButton>();
    EXPECT_EQ (save.getName(), "Save");
    EXPECT_EQ (save.getStyle(), juce::DrawableButton::ImageFitted);
    EXPECT_EQ (save.getTooltip(), "Save user patch");
    EXPECT_NE (save.getNormalImage(), nullptr) << "the save icon did not load";

    auto& version = child<juce::Label>();
    EXPECT_EQ (version.getText(), juce::String ("Version 1.1.0 - Build: ") + processor.descriptor.buildDate);
    EXPECT_EQ (version.getJustificationType(), juce::Justification::centred);
    EXPECT_EQ (version.findColour (juce::Label::textColourId), juce::Colour (0xff00ff00));
    EXPECT_FLOAT_EQ (version.getFont().getHeight(), 20.0f);
    EXPECT_EQ (version.getFont().getTypefaceName(), "Roboto");
    EXPECT_EQ (version.getFont().getTypefaceStyle(), "Medium");
}

TEST_F (PluginEditorTest, TooltipsUseThePluginLookWhileAnEditorIsOpen)
{
    // Holding the shared window keeps it alive after the editor has gone; its look can then still
    // be read.
    const juce::SharedResourcePointer<juce::TooltipWindow> tooltips;
    EXPECT_EQ (&tooltips->getLookAndFeel(), &editor->getLookAndFeel());

    editor.reset(); // the sanitizer build catches a look-and-feel left dangling
    EXPECT_EQ (&tooltips->getLookAndFeel(), &juce::LookAndFeel::getDefaultLookAndFeel());
}

TEST_F (PluginEditorTest, TooltipsKeepThePluginLookWhileAnyEditorIsOpen)
{
    // The length of closingOrder also sets how many editors are opened.
    struct Case { const char* name; std::vector<size_t> closingOrder; };

    // Editors of several instances of the plug-in, open at once, closed in any order.
    for (const auto& c : { Case { "the later first", { 1, 0 } }, Case { "the earlier first", { 0, 1 } },
                           Case { "the middle one first", { 1, 2, 0 } }, Case { "the first, then the last", { 0, 2, 1 } } })
    {
        SCOPED_TRACE (c.name);
        // The fixture's own editor has to go first: its look would be a valid answer for the tips
        // but is not among the looks collected below.
        editor.reset();
        // Declared before the editors and so destroyed after them; an editor must not outlive its
        // processor.
        std::vector<std::unique_ptr<FrameworkTestProcessor>> processors;
        std::vector<std::unique_ptr<juce::AudioProcessorEditor>> editors;

        for (size_t i = 0; i < c.closingOrder.size(); ++i)
        {
            processors.push_back (std::make_unique<FrameworkTestProcessor>());
            editors.emplace_back (processors.back()->createEditor());
        }

        const juce::SharedResourcePointer<juce::TooltipWindow> tooltips;

        for (const auto index : c.closingOrder)
        {
            // Resetting leaves a null slot, so the remaining indices still fit. For the order 1,
            // 2, 0 the tips may use look 0 or 2 after the first closing, must use 0 after the
            // second and fall back to the default after the third.
            editors[index].reset(); // the sanitizer build catches a look-and-feel left dangling

            std::vector<juce::LookAndFeel*> openLooks;
            for (const auto& open : editors)
                if (open != nullptr)
                    openLooks.push_back (&open->getLookAndFeel());

            auto* look = &tooltips->getLookAndFeel();

            if (openLooks.empty())
                EXPECT_EQ (look, &juce::LookAndFeel::getDefaultLookAndFeel()) << "all closed";
            else
                EXPECT_NE (std::find (openLooks.begin(), openLooks.end(), look), openLooks.end())
                    << "editor " << index << " closed: the tips must keep the look of an editor still open";
        }
    }
}

TEST_F (PluginEditorTest, HostMayNotResizeButTheKeysReachTheEditor)
{
    EXPECT_FALSE (editor->isResizable());
    EXPECT_TRUE (editor->getWantsKeyboardFocus());
    ASSERT_NE (editor->getConstrainer(), nullptr);
    EXPECT_EQ (editor->getConstrainer()->getMinimumWidth(), 348);
    EXPECT_EQ (editor->getConstrainer()->getMinimumHeight(), 291);
    EXPECT_EQ (editor->getConstrainer()->getMaximumWidth(), 1395);
    // This maximum is lower than the 1206 pixels that a drag to width 1395 reaches, because the
    // drag adds the bar on top of a panel that keeps the ratio.
    EXPECT_EQ (editor->getConstrainer()->getMaximumHeight(), 1167);
}

TEST_F (PluginEditorTest, LayoutFollowsTheSizeAndIsRemembered)
{
    struct Case { int width, height; juce::Rectangle<int> save, list, panel, grip; };

    // The expected grip is a fiftieth of the width, cut to a whole number, and at least 15: 799 /
    // 50 = 15.98 gives 15, 800 gives 16 and 1395 gives 27. In the two narrow cases 105 pixels stay
    // free on the right: 250 - (105 + 40) beside the list and 150 - (5 + 40) beside the button.
    for (const auto& c : std::initializer_list<Case> {
             { 697, 623, { 5, 5, 90, 30 }, { 105, 5, 190, 30 }, { 0, 40, 697, 583 }, { 682, 608, 15, 15 } },
             { 799, 708, { 5, 5, 90, 30 }, { 105, 5, 190, 30 }, { 0, 40, 799, 668 }, { 784, 693, 15, 15 } },
             { 800, 709, { 5, 5, 90, 30 }, { 105, 5, 190, 30 }, { 0, 40, 800, 669 }, { 784, 693, 16, 16 } },
             { 1395, 1206, { 5, 5, 90, 30 }, { 105, 5, 190, 30 }, { 0, 40, 1395, 1166 }, { 1368, 1179, 27, 27 } },
             // Too narrow for both widgets: the list shrinks first, then the button.
             { 250, 200, { 5, 5, 90, 30 }, { 105, 5, 40, 30 }, { 0, 40, 250, 160 }, { 235, 185, 15, 15 } },
             { 150, 100, { 5, 5, 40, 30 }, { 55, 5, 0, 30 }, { 0, 40, 150, 60 }, { 135, 85, 15, 15 } },
             // Lower than the bar: the panel starts at the bottom edge.
             { 400, 30, { 5, 5, 90, 20 }, { 105, 5, 190, 20 }, { 0, 30, 400, 0 }, { 385, 15, 15, 15 } },
         })
    {
        SCOPED_TRACE (testing::Message() << c.width << " x " << c.height);
        editor->setSize (c.width, c.height);

        EXPECT_EQ (child<juce::DrawableButton>().getBounds(), c.save);
        EXPECT_EQ (presetBox().getBounds(), c.list);
        EXPECT_EQ (child<FrameworkTestPanel>().getBounds(), c.panel);
        EXPECT_EQ (child<CustomResizer>().getBounds(), c.grip);
        EXPECT_EQ (child<juce::Label>().getBounds(), juce::Rectangle<int> (350, 0, 200, 40));
        // JUCE paints children in order, so the last one is in front and gets the mouse first.
        EXPECT_EQ (editor->getChildren().getLast(), &child<CustomResizer>()) << "the grip must stay in front";
        EXPECT_EQ (processor.editorWidth, c.width);
        // The stored height is the editor's less the bar, not the panel's own: at 400 by 30 the
        // panel is 0 high while the value is 30 - 40 = -10.
        EXPECT_EQ (processor.editorHeight, c.height - 40);
    }
}

TEST_F (PluginEditorTest, ZoomKeysStepByATenthKeepingTheRatio)
{
    struct Case { int startWidth; juce::KeyPress key; bool consumed; int width, height; };

    // 697 * 1.1 = 766.7 is cut to 766, whose panel is 640 high, which makes 680 with the bar; 697
    // * 0.9 = 627.3 gives 627 and 524 + 40 = 564. A step refused for its size still consumes the
    // key, while a key without Ctrl, or Ctrl with another letter, is reported as unused.
    for (const auto& c : std::initializer_list<Case> {
             { 697, ctrl ('='), true, 766, 680 },
             { 697, ctrl ('-'), true, 627, 564 },
             { 697, ctrl (0, '='), true, 766, 680 },          // only the typed character says "="
             { 697, ctrl (0, '-'), true, 627, 564 },
             { 380, ctrl ('-'), true, 380, 357 },             // 342 is below the smallest zoom width
             { 697, juce::KeyPress ('='), false, 697, 623 },  // no Ctrl
             { 697, juce::KeyPress ('-', juce::ModifierKeys::shiftModifier, '-'), false, 697, 623 },
             { 697, ctrl ('a'), false, 697, 623 },
         })
    {
        SCOPED_TRACE (testing::Message() << c.startWidth << " " << c.key.getTextDescription());
        const auto startHeight = 40 + (int) ((float) c.startWidth / 1.1954695f);
        editor->setSize (c.startWidth, startHeight);
        // Makes sure that the float division lands on the intended start height before the key is
        // judged.
        ASSERT_EQ (editor->getHeight(), c.startWidth == 380 ? 357 : 623);

        EXPECT_EQ (editor->keyPressed (c.key), c.consumed);
        EXPECT_EQ (editor->getWidth(), c.width);
        EXPECT_EQ (editor->getHeight(), c.height);
        EXPECT_EQ (processor.editorWidth, c.width);
        EXPECT_EQ (processor.editorHeight, c.height - 40);
    }
}

TEST_F (PluginEditorTest, ZoomStaysInsideTheWorkArea)
{
    const auto area = workArea();
    const auto heightAt = [] (int width) { return 40 + (int) ((float) width / 1.1954695f); };

    // 1100 -> 1210 by 1052 and 1200 -> 1320 by 1144: on a 1920 by 1080 screen
    // the first fits, the second fits only in width.
    if (heightAt (1210) > area.getHeight() || heightAt (1320) <= area.getHeight() || 1320 > area.getWidth())
        GTEST_SKIP() << "needs a work area like 1920 by 1080, not " << area.toString();

    editor->setSize (1100, heightAt (1100));
    EXPECT_TRUE (editor->keyPressed (ctrl ('=')));
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 1210, 1052));

    editor->setSize (1200, heightAt (1200));
    // The key is consumed although nothing changes: a step that does not fit is dropped whole, not
    // shortened to the largest size that would fit.
    EXPECT_TRUE (editor->keyPressed (ctrl ('=')));
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 1200, heightAt (1200))) << "height beyond the work area";
    EXPECT_EQ (processor.editorWidth, 1200);
}

TEST_F (PluginEditorTest, CornerDragKeepsTheRatioAndMayPassTheMaximumHeight)
{
    struct Case { int dx, dy, width, height; };

    // The first drag lands on 1000, with 836 + 40 = 876. The second would reach 2697 and stops at
    // 1395, giving 1166 + 40 = 1206. The third would reach 97 and stops at 348, giving 291 + 40 =
    // 331.
    for (const auto& c : std::initializer_list<Case> {
             { 1000 - 697, 0, 1000, 876 },
             { 2000, 50, 1395, 1206 },
             { -600, -600, 348, 331 },
         })
    {
        editor->setSize (697, 623);
        dragCorner (child<CustomResizer>(), c.dx, c.dy);

        EXPECT_EQ (editor->getWidth(), c.width);
        EXPECT_EQ (editor->getHeight(), c.height);
        EXPECT_EQ (processor.editorWidth, c.width);
        EXPECT_EQ (processor.editorHeight, c.height - 40);
    }
}

TEST_F (PluginEditorTest, ReopensAtTheLastSize)
{
    // Reopening at an untouched size must not drift by a pixel through the rounding of width and
    // height.
    openEditor();
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 697, 623));

    editor->keyPressed (ctrl ('='));
    openEditor();
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 766, 680));

    dragCorner (child<CustomResizer>(), 1000 - 766, 0);
    openEditor();
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 1000, 876));
}

TEST_F (PluginEditorTest, ParameterChangeClearsTheSelectionLaterKeepingTheName)
{
    presetBox().setSelectedId (1, juce::sendNotificationSync);
    // Loading a preset may change parameters too; dispatching here runs whatever that posted
    // before the selection is checked.
    dispatchPendingMessages();
    EXPECT_EQ (presetBox().getSelectedId(), 1) << "a preset load must not clear its own selection";

    setNormalised ("Depth", 0.9f);
    EXPECT_EQ (presetBox().getSelectedId(), 1) << "the clearing is posted, not done at once";

    dispatchPendingMessages();
    EXPECT_EQ (presetBox().getSelectedId(), 0);
    EXPECT_EQ (presetBox().getTextWhenNothingSelected(), "gentle");
    EXPECT_FLOAT_EQ (valueOf ("Depth"), 0.9f) << "clearing loads nothing";
}

TEST_F (PluginEditorTest, ChangeFromAnotherThreadClearsTheSelection)
{
    presetBox().setSelectedId (2, juce::sendNotificationSync);

    // join() comes before dispatching, so the change is complete and the clearing has to travel
    // from that thread to the message thread.
    std::thread automation ([this] { setNormalised ("Mix", 0.25f); });
    automation.join();

    dispatchPendingMessages();
    EXPECT_EQ (presetBox().getSelectedId(), 0);
    EXPECT_EQ (presetBox().getTextWhenNothingSelected(), "wide");
}

// Hosts deliver automation inside the audio callback, while the editor is open.
TEST_F (PluginEditorTest, AutomationOnTheAudioThreadAllocatesNothingForTheEditor)
{
    presetBox().setSelectedId (2, juce::sendNotificationSync);
    std::size_t allocations = 0;

    std::thread audio ([this, &allocations]
    {
        setNormalised ("Mix", 0.1f); // settles what JUCE sets up on a thread's first change
        // Counting starts after the warm-up change and is read before the thread ends, so starting
        // and ending the thread are not counted.
        const AllocationCounter counter;

        // The values run from 0 to 0.98 and differ from one to the next, the first also from the
        // 0.1 above, so no call is a repeat that could be skipped.
        for (int block = 0; block < 50; ++block)
            setNormalised ("Mix", (float) block / 50.0f);

        allocations = counter.allocations();
    });
    audio.join();

    EXPECT_EQ (allocations, 0u);
    dispatchPendingMessages();
    EXPECT_EQ (presetBox().getSelectedId(), 0) << "the changes still clear the selection";
}

TEST_F (PluginEditorTest, ChangeWithoutSelectionChangesNothing)
{
    setNormalised ("Depth", 0.4f);
    dispatchPendingMessages();
    EXPECT_EQ (presetBox().getSelectedId(), 0);
    EXPECT_EQ (presetBox().getTextWhenNothingSelected(), "");
}

TEST_F (PluginEditorTest, ClearingPendingWhenTheEditorClosesDoesNothing)
{
    presetBox().setSelectedId (1, juce::sendNotificationSync);
    setNormalised ("Depth", 0.9f);
    // Destroys the editor while the clearing is posted but has not yet run.
    editor.reset();

    dispatchPendingMessages(); // the sanitizer build catches a use after free here
    setNormalised ("Depth", 0.1f);
    EXPECT_FLOAT_EQ (valueOf ("Depth"), 0.1f) << "a closed editor no longer listens";
}

TEST_F (PluginEditorTest, CornerGripIsDrawnOverThePanel)
{
    // The grip's outer line runs from (0.75 w, h) to (w, 0.75 h): its middle,
    // in the 15-pixel grip at (682, 608), is near (695, 621).
    const juce::Point<int> onLine (682 + 13, 608 + 13);
    // The snapshot has scale 1, so editor coordinates serve as pixel positions.
    const auto withGrip = editor->createComponentSnapshot (editor->getLocalBounds()).getPixelAt (onLine.x, onLine.y);

    child<CustomResizer>().setVisible (false);
    const auto withoutGrip = editor->createComponentSnapshot (editor->getLocalBounds()).getPixelAt (onLine.x, onLine.y);

    // Comparing the same pixel with and without the grip keeps the panel's picture out of the
    // result; the margin of 0.1 asks for a visible line.
    EXPECT_GT (withGrip.getBrightness(), withoutGrip.getBrightness() + 0.1f)
        << withGrip.toDisplayString (true) << " over " << withoutGrip.toDisplayString (true);
}
