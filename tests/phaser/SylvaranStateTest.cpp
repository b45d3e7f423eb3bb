/*
 * Feeds hand-written XML states to the processor and reads the parameters back, to show that sync
 * settings absent from a state do not survive from the previous sound.
 */
#include "SylvaranAudioProcessor.h"

#include <gtest/gtest.h>

using namespace sylvaran;

namespace
{
    class PluginStateTest : public testing::Test
    {
    protected:
        /** Loads a state holding the given elements, as a host hands it over. */
        void load (const juce::String& children)
        {
            const auto xml = juce::parseXML ("<Parameters>" + children + "</Parameters>");
            ASSERT_NE (xml, nullptr);
            juce::MemoryBlock state;
            // The processor is given JUCE's binary wrapping of the XML, not plain text.
            juce::AudioProcessor::copyXmlToBinary (*xml, state);
            processor.setStateInformation (state.getData(), (int) state.getSize());
        }

        void set (const char* paramID, float normalised)
        {
            processor.valueTreeState.getParameter (paramID)->setValueNotifyingHost (normalised);
        }

        float value (const char* paramID)
        {
            // The raw value is in the parameter's own units: for a choice it is the index, so 7
            // means the eighth division.
            return processor.valueTreeState.getRawParameterValue (paramID)->load();
        }

        SylvaranAudioProcessor processor;
    };
}

TEST_F (PluginStateTest, PhaserSyncSettingsReturnToTheirDefaultsUnlessTheStateHoldsThem)
{
    // Both values are moved off their defaults first, otherwise the resets checked below would
    // prove nothing.
    set ("PhaseSync", 1.0f);
    set ("PhaseLfoFrequencySynced", 1.0f);
    load ("<PARAM id=\"PhaseColor\" value=\"0.5\"/>");

    EXPECT_FLOAT_EQ (value ("PhaseSync"), 0.0f);
    EXPECT_FLOAT_EQ (value ("PhaseLfoFrequencySynced"), 2.0f);

    load ("<PARAM id=\"PhaseSync\" value=\"1.0\"/><PARAM id=\"PhaseLfoFrequencySynced\" value=\"7.0\"/>");

    EXPECT_FLOAT_EQ (value ("PhaseSync"), 1.0f);
    EXPECT_FLOAT_EQ (value ("PhaseLfoFrequencySynced"), 7.0f);
}
