/*
 * Picks four factory presets in turn in the editor's preset box and compares the parameters the
 * processor then holds with a table. Each pass first moves the sync settings, the colour and a
 * MIDI mapping away from what the preset should leave, so a value left over from before the load
 * cannot pass.
 */
#include "SylvaranAudioProcessor.h"
#include "framework/EditorFixture.h"

using namespace sylvaran;

using namespace GuiTestSupport;

namespace
{
    using PresetListTest = EditorFixtureOn<SylvaranAudioProcessor>;
}

// Sylvaran's factory presets hold no sync settings: each one loads
// free-running, whatever sync the sound before it had.
TEST_F (PresetListTest, EachFactoryPresetLoadsItsValuesAndDropsMappingsAndSync)
{
    struct Case { int id; float color, asymmetry, frequency, stages, spread, stereo, wet; };

    for (const auto& c : std::initializer_list<Case> {
             { 1, 0.21f, 0.66f, 0.8f, 8.0f, 2.0f, 0.0f, 0.68f },
             { 2, 0.21f, 0.66f, 0.8f, 8.0f, 2.0f, 1.0f, 0.68f },
             { 3, 0.65f, 0.66f, 0.1f, 4.0f, 2.0f, 1.0f, 1.0f },
             { 4, 0.65f, 0.66f, 0.1f, 4.0f, 2.0f, 0.0f, 1.0f },
         })
    {
        SCOPED_TRACE (c.id);
        // With 14 tempo divisions, a normalised 1 selects index 13, so the 2 expected below shows
        // a real reset.
        setNormalised ("PhaseSync", 1.0f);
        setNormalised ("PhaseLfoFrequencySynced", 1.0f);
        setNormalised ("PhaseColor", 0.5f);
        {
            // The spin lock is not re-entrant, so this scope releases it before the preset load.
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            processor.midiMap[7] = { "PhaseColor", 128, 127 };
        }
        // Left queued, they would run at the second dispatch below and clear the selection made in
        // between.
        dispatchPendingMessages(); // the clearings those changes posted

        presetBox().setSelectedId (c.id, juce::sendNotificationSync);

        EXPECT_FLOAT_EQ (valueOf ("PhaseColor"), c.color);
        EXPECT_FLOAT_EQ (valueOf ("PhaseLfoAsymetry"), c.asymmetry);
        EXPECT_FLOAT_EQ (valueOf ("PhaseLfoFrequency"), c.frequency);
        EXPECT_FLOAT_EQ (valueOf ("PhaseNbStageActive"), c.stages);
        EXPECT_FLOAT_EQ (valueOf ("PhaseSpread"), c.spread);
        EXPECT_FLOAT_EQ (valueOf ("PhaseStereo"), c.stereo);
        EXPECT_FLOAT_EQ (valueOf ("PhaseWetAmount"), c.wet);
        EXPECT_FLOAT_EQ (valueOf ("PhaseSync"), 0.0f);
        EXPECT_FLOAT_EQ (valueOf ("PhaseLfoFrequencySynced"), 2.0f);
        EXPECT_TRUE (processor.midiMap.empty());

        dispatchPendingMessages();
        EXPECT_EQ (presetBox().getSelectedId(), c.id) << "the load must not clear its own selection";
    }
}
