#include "HostedPlugins.h"
#include "PluginHost.h"
#include "framework/GuiTestSupport.h"

#include <gtest/gtest.h>

using namespace GuiTestSupport;

namespace
{
    /** Two parameters of a plug-in that a host or a hand-made state may set in
        any combination, by the names the host shows and the IDs the state
        holds. In a radio pair the DSP plays the first one alone, and the
        editor's buttons show exactly one of the two. */
    struct ParameterPair
    {
        const char* product;
        const char* firstName;
        const char* firstID;
        const char* secondName;
        const char* secondID;
        bool radioPair;
    };

    const ParameterPair pairs[] {
        { "Sylvaran", "PHASE STEREO", "PhaseStereo", "PH SYNC", "PhaseSync", false },
        { "Kestrune", "DE STEREO", "DelayStereo", "DE SYNC", "DelaySync", false },
        { "Mirelune", "CH SINUS", "ChoSinus", "CH TRIANGLE", "ChoTriangle", true },
        { "Dravolin", "FL SINUS", "FlaSinus", "FL TRIANGLE", "FlaTriangle", true },
        // No toggles: two knobs, each at one end of its range.
        { "Corvessa", "RE LOW", "ResLowGain", "RE PAT", "ResPattern", false },
    };

    struct OpeningCase
    {
        ParameterPair pair;
        bool firstOn, secondOn;
    };

    std::string caseName (const OpeningCase& c)
    {
        return std::string (c.pair.product) + (c.firstOn ? "_FirstOn" : "_FirstOff") + (c.secondOn ? "_SecondOn" : "_SecondOff");
    }

    void PrintTo (const OpeningCase& c, std::ostream* out) { *out << caseName (c); }

    std::string testName (const testing::TestParamInfo<OpeningCase>& tested) { return caseName (tested.param); }

    std::vector<OpeningCase> openingCases()
    {
        std::vector<OpeningCase> cases;

        for (const auto& pair : pairs)
            for (const auto& [firstOn, secondOn] : { std::pair { false, false }, { false, true }, { true, false }, { true, true } })
                cases.push_back ({ pair, firstOn, secondOn });

        return cases;
    }

    /** The plug-in's own parameters, as the host lists them before the
        client's Bypass and controller proxies. */
    std::vector<juce::AudioProcessorParameter*> ownParameters (juce::AudioPluginInstance& instance)
    {
        std::vector<juce::AudioProcessorParameter*> own;

        for (auto* parameter : instance.getParameters())
        {
            if (parameter->getName (64) == "Bypass")
                break;

            own.push_back (parameter);
        }

        return own;
    }

    /** What the host shows of each parameter, by name, leaving one out. */
    std::map<juce::String, float> hostValues (juce::AudioPluginInstance& instance, const juce::String& leftOut)
    {
        std::map<juce::String, float> values;

        for (auto* parameter : ownParameters (instance))
            if (parameter->getName (64) != leftOut)
                values[parameter->getName (64)] = parameter->getValue();

        return values;
    }

    /** Each parameter's value, by ID, in the state the host would store now:
        the plug-in's "VC2!" state is JUCE's binary XML, base64-encoded in
        the host's own XML. */
    std::map<juce::String, juce::String> storedValues (juce::AudioPluginInstance& instance)
    {
        juce::MemoryBlock hostState, pluginState;
        instance.getStateInformation (hostState);

        if (const auto host = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
            if (const auto* component = host->getChildByName ("IComponent"))
                pluginState.fromBase64Encoding (component->getAllSubText());

        std::map<juce::String, juce::String> values;

        if (const auto xml = juce::AudioProcessor::getXmlFromBinary (pluginState.getData(), (int) pluginState.getSize()))
            for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
                values[param->getStringAttribute ("id")] = param->getStringAttribute ("value");

        return values;
    }

    /** One block of silence, as a playing host runs them. */
    void playBlock (juce::AudioPluginInstance& instance)
    {
        juce::AudioBuffer<float> audio (2, 512);
        audio.clear();
        juce::MidiBuffer midi;
        instance.processBlock (audio, midi);
    }
}

struct HostedEditorOpeningTest : testing::TestWithParam<OpeningCase>
{
};

TEST_P (HostedEditorOpeningTest, ChangesNoParameterTheSoundDependsOn)
{
    const auto& c = GetParam();
    juce::String error;
    const auto instance = PluginHost::load (builtBundle (c.pair.product), 48000.0, 512, error);
    ASSERT_NE (instance, nullptr) << error;

    // Every parameter away from its default, as a musician leaves a sound.
    const auto own = ownParameters (*instance);
    for (size_t i = 0; i < own.size(); ++i)
        own[i]->setValueNotifyingHost (i % 2 == 0 ? 0.3f : 0.8f);

    auto* first = PluginHost::findParameter (*instance, c.pair.firstName);
    auto* second = PluginHost::findParameter (*instance, c.pair.secondName);
    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);

    // JUCE's Linux client builds the first editor while a thread of its own
    // still serves its messages, and every later one on the host's thread,
    // which the first window hands it.
    for (const auto* opening : { "first opening", "second opening" })
    {
        SCOPED_TRACE (opening);

        // The pair in the case's combination, as automation sets it.
        first->setValueNotifyingHost (c.firstOn ? 1.0f : 0.0f);
        second->setValueNotifyingHost (c.secondOn ? 1.0f : 0.0f);
        playBlock (*instance);

        auto expectedStored = storedValues (*instance);
        ASSERT_EQ (expectedStored.size(), own.size());
        ASSERT_EQ (first->getValue(), c.firstOn ? 1.0f : 0.0f);
        ASSERT_EQ (second->getValue(), c.secondOn ? 1.0f : 0.0f);

        // The buttons show the wave the DSP plays, SINUS or not; only the
        // partner, which the DSP does not read, may follow them. (JUCE's
        // client reports a change made while the first editor is being built
        // only to the edit controller, so the host's copy of the partner may
        // lag.)
        const juce::String mayFollow = c.pair.radioPair ? c.pair.secondName : "";
        const auto expectedShown = hostValues (*instance, mayFollow);

        if (c.pair.radioPair)
            expectedStored[c.pair.secondID] = c.firstOn ? "0.0" : "1.0";

        {
            // As a host shows it: the editor in a window of its own on the screen.
            const std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
            ASSERT_NE (editor, nullptr);
            editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
            editor->setVisible (true);
            dispatchPendingMessages();
            playBlock (*instance);
            dispatchPendingMessages();

            EXPECT_EQ (storedValues (*instance), expectedStored);
            EXPECT_EQ (hostValues (*instance, mayFollow), expectedShown);
        }

        playBlock (*instance);
        EXPECT_EQ (storedValues (*instance), expectedStored) << "after the editor closed";
        EXPECT_EQ (hostValues (*instance, mayFollow), expectedShown) << "after the editor closed";
    }
}

INSTANTIATE_TEST_SUITE_P (Family, HostedEditorOpeningTest, testing::ValuesIn (openingCases()), testName);
