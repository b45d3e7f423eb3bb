#include "HostedPlugins.h"
#include "HostedStates.h"
#include "PluginHost.h"
#include "TestAudio.h"
#include "framework/GuiTestSupport.h"
#include "support/StateEditing.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace HostedStates;

// Values that are not finite numbers, or stand for none, arriving by each way
// a host or a file hands a value to the plug-in. Whatever arrives, the host
// sees finite values in range, the next saved state holds finite numbers and
// loads back to the same bytes, and the audio stays finite.

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();

    std::string productName (const testing::TestParamInfo<HostedPlugin>& info)
    {
        return juce::String (info.param.product).toStdString();
    }

    std::unique_ptr<juce::XmlElement> xmlOf (const juce::MemoryBlock& state)
    {
        return juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    }

    struct HostedNonFiniteValueTest : testing::TestWithParam<HostedPlugin>
    {
        void SetUp() override
        {
            juce::String error;
            instance = PluginHost::load (plugin.bundle(), sampleRate, 512, error);
            ASSERT_NE (instance, nullptr) << product << ": " << error;

            // The plug-in's own parameters come first; JUCE's client adds Bypass after them.
            while (numParameters < instance->getParameters().size() && parameter (numParameters).getName (64) != "Bypass")
                ++numParameters;

            // A sound away from every default, as a musician leaves one.
            for (int i = 0; i < count(); ++i)
                parameter (i).setValueNotifyingHost (i % 2 == 0 ? 0.3f : 0.8f);

            settle();
            sound = pluginStateOf (*instance);
            ASSERT_GT (sound.getSize(), 9u);
        }

        int count() const { return numParameters; }
        std::string nameOf (int i) const { return parameter (i).getName (64).toStdString(); }
        juce::AudioProcessorParameter& parameter (int i) const { return *instance->getParameters()[i]; }

        /** Lets the plug-in's notifications reach the host, as a host's
            message loop does between its calls. */
        static void settle() { GuiTestSupport::dispatchPendingMessages(); }

        /** A normalised value handed over as a host's automation or its
            generic editor does: to the edit controller at once and to the
            processor with the next block. */
        void hostSets (int i, float value)
        {
            parameter (i).setValueNotifyingHost (value);
            juce::AudioBuffer<float> audio (2, 512);
            audio.clear();
            juce::MidiBuffer midi;
            instance->processBlock (audio, midi);
            settle();
        }

        std::vector<float> hostValues() const
        {
            std::vector<float> values;

            for (int i = 0; i < count(); ++i)
                values.push_back (parameter (i).getValue());

            return values;
        }

        juce::StringArray parameterIDs() const
        {
            juce::StringArray ids;
            const auto xml = xmlOf (sound);

            for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
                ids.add (param->getStringAttribute ("id"));

            return ids;
        }

        /** What must hold after any value has arrived. The host's own copy
            of a value it sent itself (hostsOwn) is the host's. */
        void expectAllFinite (const std::string& context, int hostsOwn = -1)
        {
            for (int i = 0; i < count(); ++i)
            {
                if (i == hostsOwn)
                    continue;

                const auto value = parameter (i).getValue();
                EXPECT_TRUE (value >= 0.0f && value <= 1.0f) << context << ", " << nameOf (i) << ": " << value;
            }

            const auto saved = pluginStateOf (*instance);
            const auto xml = xmlOf (saved);
            ASSERT_NE (xml, nullptr) << context;

            for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
                EXPECT_TRUE (std::isfinite (param->getDoubleAttribute ("value")))
                    << context << ": " << param->getStringAttribute ("id") << "=" << param->getStringAttribute ("value");

            restore (*instance, saved);
            EXPECT_EQ (pluginStateOf (*instance), saved) << context << ": the saved state loads back to other bytes";

            auto audio = TestAudio::stereoNoise (7, 512);
            juce::MidiBuffer midi;
            instance->processBlock (audio, midi);

            for (int c = 0; c < audio.getNumChannels(); ++c)
                for (int i = 0; i < audio.getNumSamples(); ++i)
                    ASSERT_TRUE (std::isfinite (audio.getSample (c, i))) << context << ": channel " << c << " at " << i;
        }

        const HostedPlugin& plugin = GetParam();
        const std::string product = juce::String (plugin.product).toStdString();
        std::unique_ptr<juce::AudioPluginInstance> instance;
        int numParameters = 0;
        juce::MemoryBlock sound;
    };
}

TEST_P (HostedNonFiniteValueTest, StateValueThatIsNotANumberCountsAsMissingAndAnInfinityAsTheRangesEnd)
{
    // Each text beside a state that must load the same: without the element
    // (the parameter takes its default), or with a finite number beyond the range.
    const struct { const char* text; const char* sameAs; } rows[] = {
        { "nan", nullptr }, { "-nan", nullptr }, { "NaN", nullptr }, { "NAN", nullptr }, { " nan", nullptr },
        { "nan(1)", nullptr }, { "nan%", nullptr },
        { "inf", "3e38" }, { "-inf", "-3e38" }, { "INF", "3e38" }, { "1e999", "3e38" }, { "-1e999", "-3e38" },
        { "1e300", "3e38" },
    };

    for (const auto& id : parameterIDs())
    {
        for (const auto& row : rows)
        {
            const auto context = product + " " + id.toStdString() + "=\"" + row.text + "\"";

            restore (*instance, sound);
            restore (*instance, StateEditing::withValue (sound, id, row.sameAs));
            const auto expected = hostValues();

            restore (*instance, sound);
            restore (*instance, StateEditing::withValue (sound, id, row.text));
            EXPECT_EQ (hostValues(), expected) << context << ": the other parameters load as they stand";

            expectAllFinite (context);
        }
    }
}

TEST_P (HostedNonFiniteValueTest, HostsNormalisedValueThatIsNotANumberLeavesTheParameterAsItWas)
{
    const float rows[] = { notANumber, -notANumber, std::numeric_limits<float>::signaling_NaN() };

    for (int i = 0; i < count(); ++i)
    {
        for (const auto value : rows)
        {
            const auto context = product + " " + nameOf (i);
            restore (*instance, sound);
            settle();
            const auto before = hostValues();
            const auto textBefore = parameter (i).getCurrentValueAsText();

            hostSets (i, value);

            EXPECT_EQ (hostValues(), before) << context;
            EXPECT_EQ (parameter (i).getCurrentValueAsText(), textBefore) << context;
            EXPECT_EQ (pluginStateOf (*instance), sound) << context;
            expectAllFinite (context);
        }
    }
}

TEST_P (HostedNonFiniteValueTest, HostsInfiniteNormalisedValueEndsAtTheRangesEnd)
{
    for (int i = 0; i < count(); ++i)
    {
        for (const auto value : { infinity, -infinity })
        {
            const auto context = product + " " + nameOf (i);
            const auto end = value > 0 ? 1.0f : 0.0f;

            restore (*instance, sound);
            parameter (i).setValueNotifyingHost (end);
            const auto textAtEnd = parameter (i).getCurrentValueAsText();
            const auto stateAtEnd = pluginStateOf (*instance);

            restore (*instance, sound);
            hostSets (i, value);

            // JUCE's client brings the value into 0 to 1 before any code of
            // ours sees it, so only the host's own copy keeps the infinity:
            // what the plug-in shows and stores is the range's end.
            EXPECT_EQ (parameter (i).getCurrentValueAsText(), textAtEnd) << context;
            EXPECT_EQ (pluginStateOf (*instance), stateAtEnd) << context;
            expectAllFinite (context, i);
        }
    }
}

TEST_P (HostedNonFiniteValueTest, TypedTextThatIsNotANumberGivesAValueInRange)
{
    for (int i = 0; i < count(); ++i)
    {
        for (const auto* text : { "nan", "-nan", "NaN", "inf", "-inf", "1e999", "-1e999", "nan %", "inf Hz", "" })
        {
            const auto context = product + " " + nameOf (i) + " \"" + text + "\"";
            restore (*instance, sound);

            // The host's text entry: the plug-in reads the text, the host sets what it read.
            const auto value = parameter (i).getValueForText (text);
            ASSERT_TRUE (value >= 0.0f && value <= 1.0f) << context << ": " << value;

            parameter (i).setValueNotifyingHost (value);
            settle();
            expectAllFinite (context);
        }
    }
}

TEST_P (HostedNonFiniteValueTest, StoredMappingWithNumbersNoControllerHasIsLeftOut)
{
    const auto id = parameterIDs()[0];
    const char* const rows[] = {
        "CC=\"nan\" Domain=\"128\" Max=\"127\"",
        "CC=\"-7\" Domain=\"128\" Max=\"127\"",
        "CC=\"4294967303\" Domain=\"128\" Max=\"127\"",   // 7 once wrapped to 32 bits
        "CC=\"7\" Domain=\"0\" Max=\"127\"",
        "CC=\"7\" Domain=\"nan\" Max=\"127\"",
        "CC=\"7\" Domain=\"-128\" Max=\"127\"",
        "CC=\"7\" Domain=\"4294967424\" Max=\"127\"",     // 128 once wrapped
        "CC=\"7\" Domain=\"128\" Max=\"-1\"",
        "CC=\"7\" Domain=\"128\" Max=\"nan\"",
        "CC=\"7\" Domain=\"128\" Max=\"inf\"",
        "CC=\"7\" Domain=\"128\" Max=\"4294967423\"",     // 127 once wrapped
    };

    for (const auto* attributes : rows)
    {
        const auto context = product + " " + attributes;
        const auto state = pluginState ("<PARAM id=\"" + id + "\" value=\"0.5\"/><MIDI_LEARN><MAPPING " + attributes
                                        + " ID=\"" + id + "\"/><MAPPING CC=\"20\" ID=\"" + id
                                        + "\" Domain=\"128\" Max=\"100\"/></MIDI_LEARN>");
        restore (*instance, state);
        const auto saved = juce::String::fromUTF8 (static_cast<const char*> (pluginStateOf (*instance).getData()) + 8);
        EXPECT_TRUE (saved.contains ("<MIDI_LEARN><MAPPING CC=\"20\" ID=\"" + id + "\" Domain=\"128\" Max=\"100\"/></MIDI_LEARN>"))
            << context << ": " << saved;

        // Controller 7 drives nothing; controller 20 still does. A change
        // made while processing reaches JUCE's host through the plug-in's
        // saved values, not the host's copy.
        const auto before = pluginStateOf (*instance);
        auto audio = TestAudio::stereoNoise (3, 512);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 13), 0);
        instance->processBlock (audio, midi);
        EXPECT_EQ (pluginStateOf (*instance), before) << context;

        midi.clear();
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 20, 100), 0);
        instance->processBlock (audio, midi);
        EXPECT_NE (pluginStateOf (*instance), before) << context;

        expectAllFinite (context);
    }
}

TEST_P (HostedNonFiniteValueTest, ControllerLearntAtZeroSetsValuesInRange)
{
    const auto id = parameterIDs()[0];
    restore (*instance, pluginState ("<MIDI_LEARN><MAPPING CC=\"7\" ID=\"" + id + "\" Domain=\"128\" Max=\"0\"/></MIDI_LEARN>"));

    for (const auto controllerValue : { 0, 0, 1, 127, 0 })
    {
        const auto context = product + " CC 7 at " + std::to_string (controllerValue);
        auto audio = TestAudio::stereoNoise (5, 512);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, controllerValue), 0);
        instance->processBlock (audio, midi);
        settle();
        expectAllFinite (context);
    }
}

INSTANTIATE_TEST_SUITE_P (Family, HostedNonFiniteValueTest, testing::ValuesIn (hostedPlugins()), productName);
