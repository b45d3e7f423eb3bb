/*
 * Follows the built-in presets from the zip archive in the processor's descriptor to the parameter
 * values they set. The archive is first read directly, to fix its order and byte layout, and then
 * through PresetLibrary, whose states are handed to setStateInformation just as a saved session
 * would be.
 */
#include "CorvessaAudioProcessor.h"
#include "PresetLibrary.h"

#include <gtest/gtest.h>

using namespace corvessa;

namespace
{
    struct CorvessaPresets : testing::Test
    {
        CorvessaAudioProcessor processor;

        PresetLibrary library() const
        {
            return { processor.descriptor.factoryArchive, (size_t) processor.descriptor.factoryArchiveSize, "corv" };
        }

        juce::String valueText (const juce::String& id)
        {
            // Three decimals are needed to tell the stored pattern values, such as 3.544, from
            // neighbouring steps.
            return juce::String (processor.valueTreeState.getRawParameterValue (id)->load(), 3);
        }
    };
}

TEST_F (CorvessaPresets, ArchiveHoldsOhhhhhBeforeAhhhhAsOneLineStates)
{
    // The last argument makes the stream read the data in place without a copy. The zip file
    // refers to the stream, so the stream must be declared first and outlive it.
    juce::MemoryInputStream stream (processor.descriptor.factoryArchive, (size_t) processor.descriptor.factoryArchiveSize, false);
    juce::ZipFile archive (stream);
    ASSERT_EQ (archive.getNumEntries(), 2);

    const std::pair<const char*, int> expected[] = { { "ohhhhh.corv", 327 }, { "ahhhh.corv", 342 } };

    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ (archive.getEntry (i)->filename, expected[i].first);

        std::unique_ptr<juce::InputStream> entry (archive.createStreamForEntry (i));
        ASSERT_NE (entry, nullptr);
        juce::MemoryBlock state;
        entry->readIntoMemoryBlock (state);

        // An entry is a 4-byte mark, a 4-byte little-endian text length, the text and a closing
        // zero: 8 + 327 + 1 = 336 bytes for the first. The stored length leaves out the zero.
        ASSERT_EQ ((int) state.getSize(), 8 + expected[i].second + 1) << expected[i].first;
        EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (state.getData()), 4), "VC2!");
        EXPECT_EQ ((int) juce::ByteOrder::littleEndianInt (static_cast<const char*> (state.getData()) + 4), expected[i].second);
        EXPECT_EQ (static_cast<const char*> (state.getData())[state.getSize() - 1], 0);
    }
}

TEST_F (CorvessaPresets, ListShowsThemSorted)
{
    // The list is sorted by name, so it does not follow the archive, where "ohhhhh" comes first.
    EXPECT_EQ (library().factoryPresetNames(), juce::StringArray ({ "ahhhh", "ohhhhh" }));
}

TEST_F (CorvessaPresets, LoadingEachSetsItsValues)
{
    struct Case { const char* preset; const char* dryWet; const char* high; const char* low; const char* mid; const char* pattern; };

    for (const auto& c : { Case { "ahhhh", "0.840", "0.430", "0.970", "1.510", "3.544" },
                           Case { "ohhhhh", "0.840", "0.370", "0.000", "1.550", "8.286" } })
    {
        const auto state = library().readFactoryPreset (c.preset);
        ASSERT_TRUE (state.has_value()) << c.preset;
        processor.setStateInformation (state->getData(), (int) state->getSize());

        EXPECT_EQ (valueText ("ResDryWet"), c.dryWet) << c.preset;
        EXPECT_EQ (valueText ("ResHighGain"), c.high) << c.preset;
        EXPECT_EQ (valueText ("ResLowGain"), c.low) << c.preset;
        EXPECT_EQ (valueText ("ResMidGain"), c.mid) << c.preset;
        EXPECT_EQ (valueText ("ResPattern"), c.pattern) << c.preset;

        // The map is shared, so it is read under its lock. The lock ends with the loop body,
        // before the next preset is loaded.
        const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
        EXPECT_TRUE (processor.midiMap.empty()) << c.preset;
    }
}
