#include "FamilyTest.h"
#include "PluginEditor.h"
#include "framework/TemporaryHome.h"
#include "support/StateEditing.h"

#include <cmath>

// Patch files and factory presets as the editor's preset list loads them: a
// patch with one value that is not a finite number loses none of the others,
// and every factory preset loads and saves as it always has.

namespace
{
    struct PresetListValues : testing::TestWithParam<PluginFamily::Member>
    {
        void SetUp() override
        {
            processor->enableAllBuses();
            processor->prepareToPlay (48000.0, 512);

            // A sound away from every default, saved as a user's patch is.
            for (int i = 0; i < processor->getParameters().size(); ++i)
                processor->getParameters()[i]->setValueNotifyingHost (i % 2 == 0 ? 0.3f : 0.8f);

            sound = stateOf (*processor);
            editor.reset (dynamic_cast<PluginEditor*> (processor->createEditor()));
            ASSERT_NE (editor, nullptr);
        }

        static juce::MemoryBlock stateOf (juce::AudioProcessor& p)
        {
            juce::MemoryBlock state;
            p.getStateInformation (state);
            return state;
        }

        static std::unique_ptr<juce::XmlElement> xmlOf (const juce::MemoryBlock& state)
        {
            return PluginProcessor::decodeState (state.getData(), (int) state.getSize());
        }

        juce::ComboBox& presetBox() const
        {
            for (auto* child : editor->getChildren())
                if (auto* box = dynamic_cast<juce::ComboBox*> (child))
                    return *box;

            throw std::runtime_error ("the editor has no preset list");
        }

        /** Chooses the list's item with the given text, as a click does. */
        void choose (const juce::String& name)
        {
            auto& box = presetBox();

            for (int i = 0; i < box.getNumItems(); ++i)
            {
                if (box.getItemText (i) == name)
                {
                    box.setSelectedId (box.getItemId (i), juce::sendNotificationSync);
                    return;
                }
            }

            ADD_FAILURE() << "no preset named " << name;
        }

        /** Each parameter's value in its own units, as the DSP reads it. */
        /** Puts the patch in the user's folder and chooses it in the list,
            after a load of the sound. */
        void loadPatch (const juce::MemoryBlock& patch)
        {
            processor->setStateInformation (sound.getData(), (int) sound.getSize());

            const auto file = processor->descriptor.patchFolder().getChildFile (juce::String ("Edited.") + processor->descriptor.patchExtension);
            ASSERT_TRUE (file.getParentDirectory().createDirectory());
            ASSERT_TRUE (file.replaceWithData (patch.getData(), patch.getSize()));
            editor->refreshPresetList();
            choose ("Edited");
        }

        std::map<juce::String, float> values() const
        {
            std::map<juce::String, float> byID;

            for (auto* parameter : processor->getParameters())
                byID[parameterID (*parameter)] = processor->valueTreeState.getRawParameterValue (parameterID (*parameter))->load();

            return byID;
        }

        TemporaryHome home;
        std::unique_ptr<PluginProcessor> processor = GetParam().create();
        std::unique_ptr<PluginEditor> editor;
        juce::MemoryBlock sound;
    };
}

TEST_P (PresetListValues, PatchWithAValueThatIsNotAFiniteNumberLosesNoneOfTheOthers)
{
    juce::StringArray ids;
    const auto soundXml = xmlOf (sound);
    for (const auto* param : soundXml->getChildWithTagNameIterator ("PARAM"))
        ids.add (param->getStringAttribute ("id"));

    // Each text beside a patch that must load the same: without the element
    // (the parameter takes its default), or with a finite number beyond the range.
    const struct { const char* text; const char* sameAs; } rows[] = {
        { "nan", nullptr }, { "-nan", nullptr }, { "NaN", nullptr },
        { "inf", "3e38" }, { "-inf", "-3e38" }, { "1e999", "3e38" },
    };

    for (const auto& id : ids)
    {
        for (const auto& row : rows)
        {
            const auto context = GetParam().product + std::string (" ") + id.toStdString() + "=" + row.text;

            loadPatch (StateEditing::withValue (sound, id, row.sameAs));
            const auto expected = values();

            loadPatch (StateEditing::withValue (sound, id, row.text));
            EXPECT_EQ (values(), expected) << context;

            const auto saved = stateOf (*processor);
            const auto savedXml = xmlOf (saved);
            for (const auto* param : savedXml->getChildWithTagNameIterator ("PARAM"))
                EXPECT_TRUE (std::isfinite (param->getDoubleAttribute ("value"))) << context << ": " << param->getStringAttribute ("id");

            processor->setStateInformation (saved.getData(), (int) saved.getSize());
            EXPECT_EQ (stateOf (*processor), saved) << context;

            juce::AudioBuffer<float> block (2, 512);
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < 512; ++i)
                    block.setSample (c, i, std::sin ((float) (i + c) * 0.05f) * 0.5f);

            juce::MidiBuffer midi;
            processor->processBlock (block, midi);

            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < 512; ++i)
                    ASSERT_TRUE (std::isfinite (block.getSample (c, i))) << context << ": channel " << c << " at " << i;
        }
    }
}

TEST_P (PresetListValues, FactoryPresetsLoadTheirOwnValuesAndSaveStably)
{
    const PresetLibrary library (processor->descriptor.factoryArchive, (size_t) processor->descriptor.factoryArchiveSize,
                                 processor->descriptor.patchExtension);
    const auto names = library.factoryPresetNames();
    ASSERT_FALSE (names.isEmpty());

    for (const auto& name : names)
    {
        choose (name);
        const auto saved = stateOf (*processor);
        const auto savedXml = xmlOf (saved);
        const auto preset = library.readFactoryPreset (name);
        ASSERT_TRUE (preset.has_value()) << name;

        // Every value of the preset is taken as JUCE reads it, snapped to the
        // parameter's steps.
        const auto presetXml = xmlOf (*preset);
        for (const auto* param : presetXml->getChildWithTagNameIterator ("PARAM"))
        {
            const auto id = param->getStringAttribute ("id");
            const auto* parameter = processor->valueTreeState.getParameter (id);
            ASSERT_NE (parameter, nullptr) << name << ": " << id;
            const auto stored = (float) param->getDoubleAttribute ("value");
            EXPECT_FLOAT_EQ (values().at (id), parameter->convertFrom0to1 (parameter->convertTo0to1 (stored))) << name << ": " << id;
            EXPECT_NE (savedXml->getChildByAttribute ("id", id), nullptr) << name << ": " << id;
        }

        processor->setStateInformation (saved.getData(), (int) saved.getSize());
        EXPECT_EQ (stateOf (*processor), saved) << name;
    }
}

VELMORA_FOR_EVERY_PLUGIN (PresetListValues);
