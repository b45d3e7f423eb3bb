/*
 * Drives each plug-in's editor window as a user would, opening the preset list, choosing entries
 * and saving through the dialog, and checks the processor's parameters after each load. Expected
 * values come from the factory archive, from a patch written beforehand or from a snapshot taken
 * before saving, and all are compared as maps from parameter ID to value. The steps build on each
 * other: the earlier patch must be on disk before the list is first opened, and the list expected
 * at the end includes the file saved midway.
 */
#include "FamilyTest.h"
#include "framework/SaveDialogDriving.h"
#include "framework/TemporaryHome.h"

#include <map>

using namespace GuiTestSupport;

namespace
{
    /** Each plug-in's factory presets, in the order its list shows them. */
    const std::map<std::string, juce::StringArray> factoryPresets {
        { "Sylvaran", { "8 stages mono", "8 stages stereo", "brumesque", "brumesque mono" } },
        { "Kestrune", { "old tape echo", "simple echo", "very old tape echo" } },
        { "Mirelune", { "drunk", "forpiano", "forpiano-mono", "oxydream" } },
        { "Dravolin", { "chase", "neg-feedback", "oxydream" } },
        { "Corvessa", { "ahhhh", "ohhhhh" } },
    };

    using Values = std::map<juce::String, float>;

    Values valuesOf (PluginProcessor& processor)
    {
        Values values;

        // The raw value is in the parameter's own units, not the 0 to 1 share, so it compares
        // directly with the value attributes of a stored state.
        for (auto* parameter : processor.getParameters())
            values[parameterID (*parameter)] = processor.valueTreeState.getRawParameterValue (parameterID (*parameter))->load();

        return values;
    }

    /** The values a state holds, read with JUCE's own XML reading. */
    Values valuesIn (const juce::MemoryBlock& state)
    {
        Values values;

        // Data that is not a JUCE state gives a null pointer and so an empty map, which
        // expectValues reports as a failure.
        if (const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize()))
            for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
                values[param->getStringAttribute ("id")] = (float) param->getDoubleAttribute ("value");

        return values;
    }

    /** The factory preset's own values: the archive entry of that name. */
    Values factoryValues (const PluginDescriptor& descriptor, const juce::String& preset)
    {
        // False makes the stream read the descriptor's bytes in place, and the archive in turn
        // reads from the stream, so the stream is declared first and outlives it.
        juce::MemoryInputStream stream (descriptor.factoryArchive, (size_t) descriptor.factoryArchiveSize, false);
        juce::ZipFile archive (stream);
        const auto* entry = archive.getEntry (preset + "." + descriptor.patchExtension);

        if (entry == nullptr)
            return {};

        juce::MemoryBlock state;
        if (const std::unique_ptr<juce::InputStream> content (archive.createStreamForEntry (*entry)); content != nullptr)
            content->readIntoMemoryBlock (state);

        return valuesIn (state);
    }

    /** Every parameter at the given share of its range, as a musician leaves a sound. */
    void moveEveryParameter (PluginProcessor& processor, float share)
    {
        for (auto* parameter : processor.getParameters())
            parameter->setValueNotifyingHost (share);
    }

    // Members are destroyed in reverse order, so the temporary home outlasts the processor and the
    // editor.
    struct EditorTopBar : testing::TestWithParam<PluginFamily::Member>
    {
        TemporaryHome home;
        std::unique_ptr<PluginProcessor> processor = GetParam().create();
        std::unique_ptr<juce::AudioProcessorEditor> editor;

        void TearDown() override
        {
            // Also runs after a failed assertion, when a dialog or menu may still be open. The
            // editor goes last here but still before its processor, which JUCE requires.
            SaveDialogDriving::closeAnyOpenDialog();
            closeOpenMenus();
            editor.reset();
        }

        template <typename T>
        T& child() const
        {
            for (auto* component : editor->getChildren())
                if (auto* found = dynamic_cast<T*> (component))
                    return *found;

            throw std::runtime_error ("no child of the requested type");
        }

        /** Opens the preset list, as a screen reader presses it, and returns
            what it offers. */
        juce::StringArray openList()
        {
            if (auto* list = child<juce::ComboBox>().getAccessibilityHandler())
                list->getActions().invoke (juce::AccessibilityActionType::press);

            // The menu opens asynchronously, so messages are dispatched until something is modal;
            // only then are there items to read.
            dispatchUntil ([] { return ! nothingIsModal(); });
            return openMenuItemTexts();
        }

        /** Opens the list and chooses the entry with that name. */
        void choose (const juce::String& name)
        {
            const auto offered = openList();
            const auto index = offered.indexOf (name);
            ASSERT_GE (index, 0) << name << " not in the list";
            // The index into the offered texts serves as the index of the menu item, so the menu
            // must stay open between the two calls.
            chooseOpenMenuItem ((size_t) index);
        }

        void expectValues (const Values& expected, const char* what)
        {
            // An empty map would pass the loop below without comparing anything. Only IDs in the
            // expected map are checked; further parameters of the processor are ignored.
            ASSERT_FALSE (expected.empty()) << what;
            const auto actual = valuesOf (*processor);

            for (const auto& [id, value] : expected)
            {
                ASSERT_EQ (actual.count (id), 1u) << what << ": " << id;
                EXPECT_FLOAT_EQ (actual.at (id), value) << what << ": " << id;
            }
        }
    };
}

TEST_P (EditorTopBar, ListsChoosesSavesAndRestoresThroughTheWindow)
{
    const auto& descriptor = processor->descriptor;
    // Throws for a product without an entry in the table, so a new family member needs one.
    const auto& presets = factoryPresets.at (GetParam().product);

    // A patch the musician saved in an earlier session.
    const auto earlier = [&]
    {
        // A separate instance makes the patch, leaving the processor under test untouched.
        const auto source = GetParam().create();
        moveEveryParameter (*source, 0.25f);
        juce::MemoryBlock state;
        source->getStateInformation (state);
        return state;
    }();
    descriptor.patchFolder().createDirectory();
    descriptor.patchFolder().getChildFile (juce::String ("earlier.") + descriptor.patchExtension)
        .replaceWithData (earlier.getData(), earlier.getSize());

    editor.reset (processor->createEditor());
    editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    editor->setVisible (true);
    dispatchPendingMessages();

    auto expectedList = presets;
    expectedList.add ("earlier");
    EXPECT_EQ (openList(), expectedList);
    closeOpenMenus();

    for (const auto& preset : presets)
    {
        SCOPED_TRACE (preset);
        // Moving everything to the middle first keeps values left by the previous preset from
        // passing as this one's.
        moveEveryParameter (*processor, 0.5f);
        choose (preset);
        expectValues (factoryValues (descriptor, preset), "factory preset");
        EXPECT_EQ (child<juce::ComboBox>().getText(), preset);
    }

    choose ("earlier");
    expectValues (valuesIn (earlier), "the earlier patch");

    // A sound of the musician's own, saved under a name typed without the extension.
    moveEveryParameter (*processor, 0.75f);
    // Read back rather than computed from 0.75, so any snapping to a parameter's steps is already
    // included.
    const auto saved = valuesOf (*processor);
    clickInWindow (child<juce::DrawableButton>());
    SaveDialogDriving::typeNameAndConfirm (SaveDialogDriving::waitForDialog(), "round trip");

    const auto patch = descriptor.patchFolder().getChildFile (juce::String ("round trip.") + descriptor.patchExtension);
    ASSERT_TRUE (dispatchUntil ([&] { return patch.existsAsFile(); }));
    expectedList.add ("round trip");
    EXPECT_EQ (openList(), expectedList);
    closeOpenMenus();

    choose (presets[0]);
    // Proves the sound really changed; otherwise the reload below could do nothing and still pass.
    ASSERT_NE (valuesOf (*processor), saved);
    choose ("round trip");
    expectValues (saved, "the saved patch");
}

VELMORA_FOR_EVERY_PLUGIN (EditorTopBar);
