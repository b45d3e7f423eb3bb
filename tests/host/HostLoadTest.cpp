/*
 * Loads the built VST3 bundle through JUCE as a host would and checks its description, its
 * parameter list and its audio when set fully dry. The tests that need a running plug-in each load
 * their own instance at 48 kHz with blocks of 512 samples, so no setting carries over from one to
 * another. A failed load ends the test and prints the error string passed to the loader.
 */
#include "PluginHost.h"

#include <gtest/gtest.h>

namespace
{
    const juce::File sylvaranBundle { SYLVARAN_BUNDLE };
}

TEST (HostedSylvaran, DescribesItselfAsAStereoModulationEffect)
{
    const auto description = PluginHost::describe (sylvaranBundle);
    ASSERT_NE (description, nullptr) << sylvaranBundle.getFullPathName();

    EXPECT_EQ (description->name, "sylvaran");
    EXPECT_EQ (description->manufacturerName, "Velmora");
    EXPECT_EQ (description->version, "1.1.0");
    EXPECT_EQ (description->category, "Fx|Modulation|Stereo");
    EXPECT_EQ (description->pluginFormatName, "VST3");
    EXPECT_FALSE (description->isInstrument);
}

TEST (HostedSylvaran, ShowsItsParametersInOrderWithTheirDefaultTexts)
{
    juce::String error;
    auto instance = PluginHost::load (sylvaranBundle, 48000.0, 512, error);
    ASSERT_NE (instance, nullptr) << error;

    struct Expected { const char* name; const char* text; };
    const std::vector<Expected> expected {
        { "PHASE COLOR", "0.00 %" },
        { "PHASE STEREO", "On" },
        { "PH LFO ASYMETRY", "45.00 %" },
        { "PH NB STAGES", "4" },
        { "PH LFO FREQ", "0.10 Hz" },
        { "PH LFO FREQ SYNCED", "4/1" },
        { "PH WET AMOUNT", "100.00 %" },
        { "PH SPREAD", "0" },
        { "PH SYNC", "Off" },
        { "Bypass", nullptr },   // added by JUCE's VST3 client; there is no program parameter
    };

    // JUCE's VST3 client follows them with one proxy per MIDI channel and
    // controller, through which hosts deliver controllers as parameter changes.
    const auto& parameters = instance->getParameters();
    // Ten entries plus 16 * 130 = 2080 proxies make 2090. The check is fatal because the lines
    // below index up to the size of the table.
    ASSERT_EQ ((size_t) parameters.size(), expected.size() + 16 * 130);
    EXPECT_EQ (parameters[(int) expected.size()]->getName (64), "MIDI CC 0|0");
    EXPECT_EQ (parameters.getLast()->getName (64), "MIDI CC 15|129");

    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ (parameters[(int) i]->getName (64), expected[i].name);

        if (expected[i].text != nullptr)
            EXPECT_EQ (parameters[(int) i]->getCurrentValueAsText(), expected[i].text) << expected[i].name;
    }
}

TEST (HostedSylvaran, PassesStereoAudioThroughTheFloatPath)
{
    juce::String error;
    auto instance = PluginHost::load (sylvaranBundle, 48000.0, 512, error);
    ASSERT_NE (instance, nullptr) << error;
    ASSERT_EQ (instance->getTotalNumInputChannels(), 2);
    ASSERT_EQ (instance->getTotalNumOutputChannels(), 2);

    // Dry: the plug-in must hand back exactly what it was given.
    auto* wet = PluginHost::findParameter (*instance, "PH WET AMOUNT");
    ASSERT_NE (wet, nullptr);
    wet->setValueNotifyingHost (0.0f);

    juce::MidiBuffer midi;
    double energy = 0.0;

    for (int block = 0; block < 8; ++block)
    {
        juce::AudioBuffer<float> buffer (2, 512);
        // block * 512 + i keeps the sine running on across blocks, and adding c shifts the second
        // channel by one radian, so swapped or duplicated channels would fail the comparison.
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 512; ++i)
                buffer.setSample (c, i, 0.5f * (float) std::sin (0.05 * (block * 512 + i) + c));

        // processBlock works in place, so the comparison needs a copy made before the call.
        const juce::AudioBuffer<float> input (buffer);
        instance->processBlock (buffer, midi);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 512; ++i)
            {
                ASSERT_EQ (buffer.getSample (c, i), input.getSample (c, i)) << "block " << block << " channel " << c;
                energy += buffer.getSample (c, i) * buffer.getSample (c, i);
            }
    }

    // Shows that the equal samples were not just silence: a sine of peak 0.5 has a mean square of
    // 0.125, so 8 * 2 * 512 = 8192 samples sum to about 1024.
    EXPECT_GT (energy, 100.0);
}
