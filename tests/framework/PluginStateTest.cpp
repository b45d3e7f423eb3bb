/*
 * Checks that a saved state restores the processor and that unreadable data leaves it unchanged. A
 * state is XML text in a small binary envelope: the stateWith helpers build one from text, while
 * textOf and xmlOf take one apart. The fixture loads on a watched thread, then reads back raw
 * parameter values, a copy of the mappings or the state saved anew. The last part runs a table of
 * damaged states through one parameterised test, which compares the saved bytes before and after
 * the load.
 */
#include "FrameworkTestProcessor.h"
#include "StateXmlReader.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace
{
    // The order is the one in which a new processor saves its parameters, and the checks by index
    // rely on it: 1 is Division, 3 is Rate.
    const char* const parameterIDs[] = { "Depth", "Division", "Mix", "Rate", "Spread", "Sync" };

    juce::MemoryBlock stateOf (juce::AudioProcessor& processor)
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }

    // Bytes 4 to 7 hold the text's length in bytes, without the zero byte. The state must have at
    // least 8 bytes.
    juce::uint32 lengthField (const juce::MemoryBlock& state)
    {
        return juce::ByteOrder::littleEndianInt (static_cast<const char*> (state.getData()) + 4);
    }

    /** The XML text of a state, without the header and the zero byte. */
    juce::String textOf (const juce::MemoryBlock& state)
    {
        // Nine bytes are not text: four of magic, four of length and the zero byte at the end. A
        // state of 40 bytes holds 31 bytes of text.
        return juce::String::fromUTF8 (static_cast<const char*> (state.getData()) + 8, (int) state.getSize() - 9);
    }

    // Uses JUCE's own parser and returns null when the text does not parse. It is given only saved
    // states and presets here, not the damaged ones.
    std::unique_ptr<juce::XmlElement> xmlOf (const juce::MemoryBlock& state)
    {
        return juce::parseXML (textOf (state));
    }

    /** A state holding the given text bytes: magic, length, text and the zero byte. */
    juce::MemoryBlock stateWithBytes (const char* text, size_t size)
    {
        juce::MemoryOutputStream out;
        out.write ("VC2!", 4);
        // writeInt writes little-endian, and the length leaves out the zero byte: 5 bytes of text
        // make a state of 14 bytes. The size is passed in so that bytes which are not valid UTF-8
        // go in unchanged.
        out.writeInt ((int) size);
        out.write (text, size);
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    juce::MemoryBlock stateWithText (const juce::String& text)
    {
        // The length counts bytes, not characters; the two differ as soon as the text goes beyond
        // ASCII.
        return stateWithBytes (text.toRawUTF8(), text.getNumBytesAsUTF8());
    }

    juce::MemoryBlock stateWithRoot (const juce::String& root, const juce::String& children)
    {
        // The declaration and the single space after it match what the processor writes itself.
        return stateWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <" + root + ">" + children + "</" + root + ">");
    }

    juce::MemoryBlock stateWithChildren (const juce::String& children)
    {
        return stateWithRoot ("Parameters", children);
    }

    juce::StringArray childTags (const juce::XmlElement& xml)
    {
        juce::StringArray tags;
        for (const auto* child : xml.getChildIterator())
            tags.add (child->getTagName());
        return tags;
    }

    // Ignores case as the loader does, so a leftover element in another spelling is counted too.
    int midiLearnElements (const juce::XmlElement& root)
    {
        int count = 0;
        for (const auto* child : root.getChildIterator())
            count += child->getTagName().equalsIgnoreCase ("MIDI_LEARN") ? 1 : 0;
        return count;
    }

    juce::String repeated (const char* text, int times)
    {
        return juce::String::repeatedString (text, times);
    }

    /** Elements named "a" nested the given number of levels, the outermost first. */
    juce::String nestedElements (int levels)
    {
        return repeated ("<a>", levels) + repeated ("</a>", levels);
    }

    /** Hands the bytes to setStateInformation on a thread with a small stack,
        as a host's worker thread may have, and ends the test program if the
        call has not returned after ten seconds: a reader that hangs fails the
        run instead of stalling it. */
    void loadWatched (juce::AudioProcessor& processor, const void* data, int size)
    {
        struct Loader : juce::Thread
        {
            Loader (juce::AudioProcessor& p, const void* d, int s)
                : juce::Thread ("state load", 256 * 1024), processor (p), data (d), size (s) {}

            void run() override { processor.setStateInformation (data, size); }

            juce::AudioProcessor& processor;
            const void* data;
            int size;
        };

        // The loader only refers to the processor and the data, so both must outlive the thread.
        // They do, because this function returns only once the thread has ended.
        Loader loader (processor, data, size);
        loader.startThread();

        if (! loader.waitForThreadToExit (10000))
        {
            // abort need not flush open streams, so the message is flushed first. Returning
            // instead would destroy a thread object that is still running.
            std::fprintf (stderr, "setStateInformation did not return within ten seconds\n");
            std::fflush (stderr);
            std::abort();
        }
    }

    class PluginStateTest : public testing::Test
    {
    protected:
        void load (const juce::MemoryBlock& state)
        {
            loadWatched (processor, state.getData(), (int) state.getSize());
        }

        // Returns a copy, so the checks can run without holding the lock.
        std::map<int, MidiMapping> mappings()
        {
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            return processor.midiMap;
        }

        // Writes straight into the map, past both learning and the loader's checks, so the numbers
        // given here are stored as they are.
        void map (int key, const char* paramID, int domain, int max)
        {
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            processor.midiMap[key] = { paramID, domain, max };
        }

        // Takes a normalised value, whereas value() answers in the parameter's own units, where
        // Rate can be 6 and Division 3.
        void set (const char* paramID, float normalised)
        {
            processor.valueTreeState.getParameter (paramID)->setValueNotifyingHost (normalised);
        }

        float value (const char* paramID)
        {
            return processor.valueTreeState.getRawParameterValue (paramID)->load();
        }

        /** Moves every parameter away from its default and maps two controllers. */
        void makeEverythingDiffer()
        {
            for (auto* parameter : processor.getParameters())
                parameter->setValueNotifyingHost (parameter->getDefaultValue() > 0.5f ? 0.1f : 0.9f);

            // One mapping in each domain; key 133 is possible only in the larger one, as a domain
            // of 128 ends at key 127.
            map (7, "Mix", 128, 127);
            map (133, "Depth", 16384, 8192);
        }

        FrameworkTestProcessor processor;
    };
}

TEST_F (PluginStateTest, NewProcessorWritesOneLineOfXmlEndingInAnEmptyMidiLearn)
{
    const auto state = stateOf (processor);

    // Must stop the test here, since the lines below read at fixed offsets and take 9 from the
    // size.
    ASSERT_GT (state.getSize(), 9u);
    EXPECT_EQ (std::memcmp (state.getData(), "VC2!", 4), 0);
    EXPECT_EQ (lengthField (state), state.getSize() - 9);
    EXPECT_EQ (static_cast<const char*> (state.getData())[state.getSize() - 1], 0);

    const auto text = textOf (state);
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Parameters>")) << text;
    EXPECT_TRUE (text.endsWith ("<MIDI_LEARN/></Parameters>")) << text;
    EXPECT_FALSE (text.containsAnyOf ("\r\n\t"));
    // Counting stops at the first zero byte, so a stray one inside the text would make this
    // smaller than the length field.
    EXPECT_EQ ((size_t) text.getNumBytesAsUTF8(), state.getSize() - 9);

    const auto xml = xmlOf (state);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getNumAttributes(), 0);

    juce::StringArray expectedTags, ids;
    // One statement fills both lists, so the tags and the IDs stay the same length and order.
    for (const auto* id : parameterIDs)
        expectedTags.add ("PARAM"), ids.add (id);
    expectedTags.add ("MIDI_LEARN");
    EXPECT_EQ (childTags (*xml), expectedTags);

    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ (xml->getChildElement (i)->getStringAttribute ("id"), ids[i]);

    EXPECT_EQ (xml->getChildElement (3)->getStringAttribute ("value"), "0.09999999403953552");   // 0.1 on the 0.01 grid from 0.01
    // Whole numbers keep a decimal part in the text, so the default Division is saved as 3.0.
    EXPECT_EQ (xml->getChildElement (1)->getStringAttribute ("value"), "3.0");
}

TEST_F (PluginStateTest, ValuesAreWrittenAsTheValueTreeWritesDoubles)
{
    // The float nearest to 0.21 lies slightly below it. Widened to a double it is written with a
    // double's digits, so the text does not read 0.21.
    set ("Depth", 0.21f);
    const auto text = textOf (stateOf (processor));
    EXPECT_TRUE (text.contains ("<PARAM id=\"Depth\" value=\"0.2099999934434891\"/>")) << text;
}

TEST_F (PluginStateTest, MappingsAreWrittenInKeyOrderWithTheirFourAttributes)
{
    // The higher key goes in first, so the order in the text can come only from the map's sorting
    // by key.
    map (133, "Depth", 16384, 8192);
    map (7, "Mix", 128, 127);

    const auto text = textOf (stateOf (processor));

    EXPECT_TRUE (text.endsWith ("<MIDI_LEARN>"
                                "<MAPPING CC=\"7\" ID=\"Mix\" Domain=\"128\" Max=\"127\"/>"
                                "<MAPPING CC=\"133\" ID=\"Depth\" Domain=\"16384\" Max=\"8192\"/>"
                                "</MIDI_LEARN></Parameters>")) << text;
}

TEST_F (PluginStateTest, SavingLoadingAndSavingAgainGivesTheSameBytes)
{
    makeEverythingDiffer();
    const auto first = stateOf (processor);

    // Loading into the processor that saved the state shows that nothing is added twice, such as a
    // second list of mappings.
    load (first);
    EXPECT_EQ (stateOf (processor), first);

    // This processor starts from the defaults, so equal bytes prove that the values came from the
    // state and were not there already. It loads on the test's own thread, because load() is tied
    // to the fixture's processor.
    FrameworkTestProcessor fresh;
    fresh.setStateInformation (first.getData(), (int) first.getSize());
    EXPECT_EQ (stateOf (fresh), first);
    EXPECT_EQ (midiLearnElements (*xmlOf (first)), 1);
    EXPECT_EQ (xmlOf (first)->getChildByName ("MIDI_LEARN")->getNumChildElements(), 2);
}

TEST_F (PluginStateTest, LoadingRestoresParametersAndReplacesTheMappings)
{
    // Key 50 is absent from the state below and must be gone afterwards: a load replaces the
    // mappings and does not merge them.
    map (50, "Spread", 128, 3);
    load (stateWithChildren ("<PARAM id=\"Depth\" value=\"0.25\"/>"
                             "<PARAM id=\"Rate\" value=\"6.0\"/>"
                             "<MIDI_LEARN><MAPPING CC=\"7\" ID=\"Mix\" Domain=\"128\" Max=\"127\"/></MIDI_LEARN>"));

    EXPECT_FLOAT_EQ (value ("Depth"), 0.25f);
    EXPECT_FLOAT_EQ (value ("Rate"), 6.0f);

    const auto loaded = mappings();
    ASSERT_EQ (loaded.size(), 1u);
    EXPECT_EQ (loaded.at (7).paramID, "Mix");
    EXPECT_EQ (loaded.at (7).domain, 128);
    EXPECT_EQ (loaded.at (7).max, 127);
}

TEST_F (PluginStateTest, RootNameIsMatchedIgnoringCase)
{
    load (stateWithRoot ("parameters", "<PARAM id=\"Depth\" value=\"0.5\"/>"));
    EXPECT_FLOAT_EQ (value ("Depth"), 0.5f);

    // Another name is refused, so Depth keeps the 0.5 of the load before and does not become 0.75.
    load (stateWithRoot ("Params", "<PARAM id=\"Depth\" value=\"0.75\"/>"));
    EXPECT_FLOAT_EQ (value ("Depth"), 0.5f);
}

TEST_F (PluginStateTest, OnlyTheFirstMidiLearnIsReadAndNoneStaysInTheTree)
{
    // Three elements qualify once case is ignored. The first in document order counts, so key 9 is
    // not read and the empty element at the end does not clear key 7.
    load (stateWithChildren ("<MIDI_LEARN><MAPPING CC=\"7\" ID=\"Depth\" Domain=\"128\" Max=\"100\"/></MIDI_LEARN>"
                             "<midi_learn><MAPPING CC=\"9\" ID=\"Depth\" Domain=\"128\" Max=\"100\"/></midi_learn>"
                             "<MIDI_LEARN/>"));

    const auto loaded = mappings();
    ASSERT_EQ (loaded.size(), 1u);
    EXPECT_EQ (loaded.count (7), 1u);

    // Any of the three left in the tree would be saved beside the list written from the map.
    // Exactly one may appear, as the last child.
    const auto xml = xmlOf (stateOf (processor));
    EXPECT_EQ (midiLearnElements (*xml), 1);
    EXPECT_EQ (xml->getChildElement (xml->getNumChildElements() - 1)->getTagName(), "MIDI_LEARN");
}

TEST_F (PluginStateTest, MidiLearnIsFoundIgnoringCase)
{
    load (stateWithChildren ("<Midi_Learn><MAPPING CC=\"12\" ID=\"Depth\" Domain=\"128\" Max=\"99\"/></Midi_Learn>"));
    EXPECT_EQ (mappings().count (12), 1u);
}

TEST_F (PluginStateTest, MappingElementsAreReadWhateverTheirTagAndTheLaterOfTwoWins)
{
    // Six elements leave three mappings, with keys 0, 7 and 300. Key 8 falls out because its
    // parameter does not exist, and key 9 because IDs, unlike tags, are matched with case.
    load (stateWithChildren ("<MIDI_LEARN>"
                             "<MAPPING CC=\"7\" ID=\"Depth\" Domain=\"128\" Max=\"10\"/>"
                             "<MAPPING CC=\"7\" ID=\"Spread\" Domain=\"16384\" Max=\"20\"/>"
                             "<MAPPING CC=\"8\" ID=\"NoSuchParameter\" Domain=\"128\" Max=\"30\"/>"
                             "<MAPPING CC=\"9\" ID=\"depth\" Domain=\"128\" Max=\"30\"/>"
                             "<MAPPING ID=\"Mix\" Domain=\"128\" Max=\"40\"/>"
                             "<OTHER CC=\"300\" ID=\"Sync\" Domain=\"16384\" Extra=\"1\"/>"
                             "</MIDI_LEARN>"));

    const auto loaded = mappings();
    ASSERT_EQ (loaded.size(), 3u);

    EXPECT_EQ (loaded.at (7).paramID, "Spread");   // the later of two wins
    EXPECT_EQ (loaded.at (7).domain, 16384);
    EXPECT_EQ (loaded.at (7).max, 20);

    EXPECT_EQ (loaded.at (0).paramID, "Mix");   // no CC: key 0
    EXPECT_EQ (loaded.at (300).paramID, "Sync");   // any tag; no Max: 0
    EXPECT_EQ (loaded.at (300).max, 0);
}

// The rows that load have a Domain of 128 or 16384, with CC and Max whole numbers from 0 to one
// below it. A missing attribute counts as 0, which is a valid CC or Max but no valid Domain, while
// an empty Max is refused. The three numbers above 4294967296 would wrap to valid ones, so they
// must be checked before they are narrowed to 32 bits.
TEST_F (PluginStateTest, MappingWhoseNumbersNoLearntControllerHasIsLeftOut)
{
    // Each attribute as a learnt controller has it, or one that none has.
    const struct { const char* attributes; bool loads; } rows[] = {
        { "CC=\"0\" Domain=\"128\" Max=\"0\"", true },
        { "CC=\"127\" Domain=\"128\" Max=\"127\"", true },
        { "CC=\"16383\" Domain=\"16384\" Max=\"16383\"", true },
        { "CC=\"-5\" Domain=\"128\" Max=\"100\"", false },
        { "CC=\"nan\" Domain=\"128\" Max=\"100\"", false },
        { "CC=\"7.5\" Domain=\"128\" Max=\"100\"", false },
        { "CC=\"300x\" Domain=\"16384\" Max=\"100\"", false },
        { "CC=\"128\" Domain=\"128\" Max=\"100\"", false },
        { "CC=\"16384\" Domain=\"16384\" Max=\"100\"", false },
        { "CC=\"4294967303\" Domain=\"128\" Max=\"100\"", false },   // 7 once wrapped to 32 bits
        { "CC=\" 7\" Domain=\"128\" Max=\"100\"", false },
        { "CC=\"7\" Max=\"100\"", false },
        { "CC=\"7\" Domain=\"0\" Max=\"100\"", false },
        { "CC=\"7\" Domain=\"-128\" Max=\"100\"", false },
        { "CC=\"7\" Domain=\"abc\" Max=\"100\"", false },
        { "CC=\"7\" Domain=\"129\" Max=\"100\"", false },
        { "CC=\"7\" Domain=\"NaN\" Max=\"100\"", false },
        { "CC=\"7\" Domain=\"4294967424\" Max=\"100\"", false },     // 128 once wrapped
        { "CC=\"7\" Domain=\"128\" Max=\"-3\"", false },
        { "CC=\"7\" Domain=\"128\" Max=\"128\"", false },
        { "CC=\"7\" Domain=\"16384\" Max=\"16384\"", false },
        { "CC=\"7\" Domain=\"128\" Max=\"nan\"", false },
        { "CC=\"7\" Domain=\"128\" Max=\"inf\"", false },
        { "CC=\"7\" Domain=\"128\" Max=\"1e999\"", false },
        { "CC=\"7\" Domain=\"128\" Max=\"4294967423\"", false },     // 127 once wrapped
        { "CC=\"7\" Domain=\"128\" Max=\"\"", false },
    };

    for (const auto& row : rows)
    {
        // Set again for every row, because the load before has removed it. Key 99 thus shows each
        // time that the old mappings go even when a new one is left out.
        map (99, "Depth", 128, 127);
        load (stateWithChildren (juce::String ("<MIDI_LEARN><MAPPING ") + row.attributes
                                 + " ID=\"Mix\"/><MAPPING CC=\"20\" ID=\"Spread\" Domain=\"128\" Max=\"64\"/>"
                                   "</MIDI_LEARN>"));

        const auto loaded = mappings();
        // Key 20 loads in every row, so the count is 2 with the row's own mapping and 1 without
        // it.
        EXPECT_EQ (loaded.size(), row.loads ? 2u : 1u) << row.attributes;
        EXPECT_EQ (loaded.count (20), 1u) << row.attributes << ": the good mapping beside it loads";
        EXPECT_EQ (loaded.count (99), 0u) << row.attributes << ": the old mappings are gone all the same";

        // What was left out is not saved either.
        EXPECT_EQ (textOf (stateOf (processor)).contains ("ID=\"Mix\""), row.loads) << row.attributes;
    }
}

TEST_F (PluginStateTest, StateWithoutMidiLearnClearsTheMappings)
{
    // No mapping element at all has the same effect as an empty one.
    map (7, "Depth", 128, 127);
    load (stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5\"/>"));
    EXPECT_TRUE (mappings().empty());
}

TEST_F (PluginStateTest, LearningIsNeitherSavedNorChangedByALoad)
{
    processor.armMidiLearn ("Depth");

    // The load replaces the mappings while learning is armed, and must leave the armed parameter
    // as it is.
    load (stateWithChildren ("<MIDI_LEARN/>"));
    const auto whileLearning = stateOf (processor);

    {
        // The inner block releases the lock before the state is saved again, so no processor code
        // is called while the test holds it.
        const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
        EXPECT_TRUE (processor.midiLearnActive);
        EXPECT_EQ (processor.midiLearnParamID, "Depth");
        processor.midiLearnActive = false;
        processor.midiLearnParamID = {};
    }

    EXPECT_EQ (stateOf (processor), whileLearning);   // learning is not part of the state
}

TEST_F (PluginStateTest, ParameterTheStateLacksTakesItsDefaultAndIsSavedWithIt)
{
    // Both values must differ from the defaults, 0 for Depth and 1 for Mix, or the checks after
    // the load would pass without a reset.
    set ("Depth", 0.8f);
    set ("Mix", 0.3f);
    stateOf (processor);   // settles the tree as the editor's timer would

    load (stateWithChildren ("<PARAM id=\"Spread\" value=\"1.0\"/>"));

    EXPECT_FLOAT_EQ (value ("Depth"), 0.0f);
    EXPECT_FLOAT_EQ (value ("Mix"), 1.0f);
    EXPECT_FLOAT_EQ (value ("Spread"), 1.0f);

    const auto xml = xmlOf (stateOf (processor));
    // Six parameters and the mapping list. Spread comes first because the state named it; the five
    // it lacked follow.
    ASSERT_EQ (xml->getNumChildElements(), 7);
    EXPECT_EQ (xml->getChildElement (0)->getStringAttribute ("id"), "Spread");

    for (int i = 0; i < 6; ++i)
    {
        const auto* param = xml->getChildElement (i);
        EXPECT_TRUE (param->hasAttribute ("value")) << param->toString();
        const auto id = param->getStringAttribute ("id");
        // The saved text must agree with the live value for the parameters that were filled in as
        // well as for the loaded one.
        EXPECT_FLOAT_EQ ((float) param->getDoubleAttribute ("value"), value (id.toRawUTF8())) << id;
    }
}

TEST_F (PluginStateTest, TextBeyondAsciiLoads)
{
    // The text holds UTF-8 sequences of two, three and four bytes, ending with U+10FFFF, the last
    // code point there is. It goes through CharPointer_UTF8 because a juce::String made from a
    // plain char pointer expects ASCII. The two odd IDs match no parameter and must not keep Depth
    // from loading.
    load (stateWithText (juce::String (juce::CharPointer_UTF8 ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Parameters>"
                                                               "<PARAM id=\"Depth\" value=\"0.5\"/>"
                                                               "<PARAM id=\"D\xc3\xa9pth\" value=\"1.0\"/>"
                                                               "<PARAM id=\"\xe2\x82\xac\xf0\x9f\x8e\xb5\xf4\x8f\xbf\xbf\" value=\"1.0\"/>"
                                                               "</Parameters>"))));
    EXPECT_FLOAT_EQ (value ("Depth"), 0.5f);
}

TEST_F (PluginStateTest, ProcessingInstructionsAndCommentsAmongElementsAreSkipped)
{
    // JUCE's own parser never returned from this shape: text after a
    // processing instruction inside an element.
    load (stateWithChildren ("<?velmora note?>text<PARAM id=\"Depth\" value=\"0.5\"/><!-- c --> more <?x?>"
                             "<PARAM id=\"Spread\" value=\"1.0\"/>"));

    EXPECT_FLOAT_EQ (value ("Depth"), 0.5f);
    // Spread stands after the second instruction, so its value shows that reading went on past
    // both instructions, the comment and the loose text.
    EXPECT_FLOAT_EQ (value ("Spread"), 1.0f);
}

TEST_F (PluginStateTest, NestingUpToTheLimitLoadsAndIsWrittenBack)
{
    // The root counts as one level, so maxDepth - 1 elements below it reach the limit exactly. The
    // table of damaged states uses maxDepth, one level more.
    const auto nested = nestedElements (StateXmlReader::maxDepth - 1);   // below the root
    load (stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5\"/>" + nested));

    EXPECT_FLOAT_EQ (value ("Depth"), 0.5f);
    // Only the innermost element is empty, so it alone is written back in the short form; the
    // replacement finds just that one pair.
    EXPECT_TRUE (textOf (stateOf (processor)).contains (nested.replace ("<a></a>", "<a/>")));
}

TEST_F (PluginStateTest, AttributesUpToTheLimitLoad)
{
    // id and value are the first two attributes, so counting from 2 to below maxAttributes gives
    // maxAttributes in all.
    juce::String attributes;
    for (int i = 2; i < StateXmlReader::maxAttributes; ++i)
        attributes << " a" << i << "=\"\"";

    load (stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5\"" + attributes + "/>"));
    EXPECT_FLOAT_EQ (value ("Depth"), 0.5f);
}

// An ID without a parameter is no error: its element stays in the tree, and saving writes it out
// again with its value.
TEST_F (PluginStateTest, UnknownParamStaysInTheTreeAndIsWrittenBack)
{
    load (stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5\"/><PARAM id=\"Future\" value=\"3.0\"/>"));

    const auto text = textOf (stateOf (processor));
    EXPECT_TRUE (text.contains ("<PARAM id=\"Future\" value=\"3.0\"/>")) << text;
    EXPECT_FLOAT_EQ (value ("Depth"), 0.5f);
}

TEST_F (PluginStateTest, LengthLargerThanTheDataReadsTheBytesPresent)
{
    auto state = stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5\"/>");
    // A state of 100 bytes now claims 400 bytes of text. The reader has to stop at the end of the
    // data, and the text it finds there is complete.
    const auto longer = (juce::uint32) state.getSize() * 4;
    std::memcpy (static_cast<char*> (state.getData()) + 4, &longer, 4);

    load (state);
    EXPECT_FLOAT_EQ (value ("Depth"), 0.5f);
}

TEST_F (PluginStateTest, FactoryPresetsLoadAndClearTheMappings)
{
    // With false the stream reads the archive in place and makes no copy. The ZipFile in turn
    // refers to this stream, so the stream must be declared first and outlive it.
    juce::MemoryInputStream archiveStream (processor.descriptor.factoryArchive,
                                          (size_t) processor.descriptor.factoryArchiveSize, false);
    juce::ZipFile archive (archiveStream);
    // The number of presets is fixed here and has to change along with the archive.
    ASSERT_EQ (archive.getNumEntries(), 2);

    for (int i = 0; i < archive.getNumEntries(); ++i)
    {
        SCOPED_TRACE (archive.getEntry (i)->filename.toStdString());
        // The caller owns the returned stream, which is null when the entry cannot be opened.
        std::unique_ptr<juce::InputStream> entry (archive.createStreamForEntry (i));
        ASSERT_NE (entry, nullptr);
        juce::MemoryBlock preset;
        entry->readIntoMemoryBlock (preset);

        const auto presetXml = xmlOf (preset);
        ASSERT_NE (presetXml, nullptr);
        ASSERT_GE (presetXml->getNumChildElements(), 2);

        // Repeated for each preset, so that neither the defaults nor the preset before can make
        // the checks pass.
        makeEverythingDiffer();
        load (preset);

        EXPECT_TRUE (mappings().empty());
        EXPECT_FLOAT_EQ (value ("Sync"), 0.0f);
        EXPECT_FLOAT_EQ (value ("Division"), 3.0f);

        // Every ID in a preset must belong to a parameter, because value() uses the lookup's
        // result directly.
        for (const auto* param : presetXml->getChildWithTagNameIterator ("PARAM"))
        {
            const auto id = param->getStringAttribute ("id");
            EXPECT_FLOAT_EQ (value (id.toRawUTF8()), (float) param->getDoubleAttribute ("value")) << id;
        }

        // Saving after a preset must give a single mapping list, last and empty.
        const auto saved = xmlOf (stateOf (processor));
        EXPECT_EQ (midiLearnElements (*saved), 1);
        EXPECT_EQ (saved->getChildElement (saved->getNumChildElements() - 1)->getTagName(), "MIDI_LEARN");
        EXPECT_EQ (saved->getChildElement (saved->getNumChildElements() - 1)->getNumChildElements(), 0);
    }
}

namespace
{
    // make is a plain function pointer, so a lambda in the table cannot capture anything, and a
    // state is built only when its test runs.
    struct CorruptCase
    {
        const char* name;
        juce::MemoryBlock (*make)();
        std::optional<int> sizeHandedOver {};   // the real size when absent
    };

    // Loading this unchanged would set Depth and Sync and replace the mappings, so a damaged copy
    // that got through would show in the comparison.
    juce::MemoryBlock validState()
    {
        return stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5\"/><PARAM id=\"Sync\" value=\"1.0\"/>"
                                  "<MIDI_LEARN><MAPPING CC=\"1\" ID=\"Depth\" Domain=\"128\" Max=\"1\"/></MIDI_LEARN>");
    }

    // The index must lie inside the state. Indices 0 to 3 are the magic, where one wrong byte is
    // enough for a refusal.
    juce::MemoryBlock withByte (size_t index, juce::uint8 byte)
    {
        auto state = validState();
        static_cast<juce::uint8*> (state.getData())[index] = byte;
        return state;
    }

    // Changes only the length field; the text stays whole. A length of 30 ends inside the XML
    // declaration, which is 38 bytes long. With the top bit set, the length turns negative when
    // read as a signed 32-bit number, and such a state is refused, unlike one that is merely too
    // large.
    juce::MemoryBlock withLength (juce::uint32 length)
    {
        auto state = validState();
        std::memcpy (static_cast<char*> (state.getData()) + 4, &length, 4);
        return state;
    }

    /** A state that would load but for the bytes of one PARAM's ID. */
    juce::MemoryBlock withUnknownParamNamed (const char* idBytes)
    {
        // Built as a std::string because the ID may hold bytes that are not valid UTF-8, which
        // must arrive unchanged.
        const std::string text = std::string ("<Parameters><PARAM id=\"Depth\" value=\"0.5\"/><PARAM id=\"")
                               + idBytes + "\" value=\"1.0\"/></Parameters>";
        return stateWithBytes (text.data(), text.size());
    }

    juce::MemoryBlock fromBase64 (const char* text)
    {
        juce::MemoryBlock state;
        state.fromBase64Encoding (text);
        return state;
    }

    // Many rows put a valid Depth of 0.5 next to the damage. A reader that applied elements as it
    // met them would change Depth before reaching the error, so the whole text has to be accepted
    // before anything is applied.
    const CorruptCase corruptCases[] = {
        { "Empty", [] { return juce::MemoryBlock(); } },
        { "HeaderOnly", [] { auto s = validState(); s.setSize (8); return s; } },
        { "SizeOfEightBytesHandedOver", validState, 8 },
        { "NegativeSize", validState, -1 },
        { "MagicByte0", [] { return withByte (0, 'X'); } },
        { "MagicByte1", [] { return withByte (1, 'c'); } },
        { "MagicByte2", [] { return withByte (2, '3'); } },
        { "MagicByte3", [] { return withByte (3, '?'); } },
        { "LengthZero", [] { return withLength (0); } },
        { "LengthTopBitSet", [] { return withLength (0x80000000u | (juce::uint32) validState().getSize()); } },
        { "LengthAllOnes", [] { return withLength (0xffffffffu); } },
        { "NotXml", [] { return stateWithText ("this is not a patch"); } },
        { "ZeroByteOnly", [] { return stateWithText (""); } },
        { "DeclarationOnly", [] { return stateWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"); } },
        { "TruncatedXml", [] { return stateWithText ("<?xml version=\"1.0\"?> <Parameters><PARAM id=\"Depth\" value=\"0.5\"/"); } },
        { "MismatchedTags", [] { return stateWithText ("<Parameters><PARAM id=\"Depth\" value=\"0.5\"></Parameters>"); } },
        { "MalformedHeader", [] { return stateWithText ("<?xml version=\"1.0\" <Parameters/>"); } },
        { "OtherRoot", [] { return stateWithRoot ("Params", "<PARAM id=\"Depth\" value=\"0.5\"/><MIDI_LEARN/>"); } },
        { "HostWrapperRoot", [] { return stateWithRoot ("VST3PluginState", "<IComponent>AAAA</IComponent>"); } },
        { "LengthCutsTheTextShort", [] { return withLength (30); } },
        { "RepeatedAttribute", [] { return stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5\" value=\"0.7\"/>"); } },
        { "RepeatedAttributeDeepInside", [] { return stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5\"/>"
                                                                        "<MIDI_LEARN><MAPPING CC=\"7\" CC=\"8\" ID=\"Depth\"/></MIDI_LEARN>"); } },
        { "TruncatedUtf8Sequence", [] { return withUnknownParamNamed ("\xc3"); } },
        { "OverlongUtf8", [] { return withUnknownParamNamed ("v\xc0\xb4lue"); } },
        { "Utf8Surrogate", [] { return withUnknownParamNamed ("\xed\xa0\x80"); } },
        { "Utf8AboveTheLastCodePoint", [] { return withUnknownParamNamed ("\xf4\x90\x80\x80"); } },
        { "StrayUtf8ContinuationByte", [] { return withUnknownParamNamed ("a\x80"); } },
        { "InvalidUtf8ThatJuceReadsPastTheEndOf", []
          {
              // Found by the state-reader fuzzer: JUCE's XML parser overran this text.
              juce::MemoryBlock state;
              state.fromBase64Encoding ("VkMyISkAAAA8UGFyYW1ldHVycz48UEFSQU0g////////////////////////"
                                        "////////////////////////////////////////////////////////////"
                                        "////////////////////////////////////////////////////////aWQ9IlBoYb9lQ29WQzIhKQAAAHVlPQA=");
              return state;
          } },
        // Found by the state-reader fuzzer: JUCE's parser looped for ever on
        // text after a "<?" inside an element.
        { "ProcessingInstructionRunAfterAMalformedParam", []
          {
              return fromBase64 ("VkMyIaMCAAA8P3htbCB2ZXJzaW9uPyJyc2lvbj8iMS4wIiBlbmNvZGluZz0iVVRGLTgiPz4gPHBhcmFtZXRlcnM+PFBBUkFNIGkgTW1haW49IjE2Mzg0IiAwOTYiLz4sL01JRElfTEVBUk4+"
                                 "PD8/Pz8/Pz8/Pz8/Pz8/Pz4/Pz8/Pz8/Pzw/Pz8/Pz8/Pz8/Pz8/Pz8/Pz8/Pz8BAGBAAPoApD8/Pz8/Pz8/Pz8/Pz8A");
          } },
        { "DeclarationInsideAnAttribute", []
          {
              return fromBase64 ("VkMyIa0BAE88P3htbCB2ZXJzaW9uPSIxLjAiIGVuY29kaW5nPSJVOlRGLTgiPz4gPFBhcmFtZXRlcnM+PFBBUkFNIGlkPSJQaGFzZUNvbG9yIiB2YWxNIGlkPSJQaGFzZUxmb088P3htbCB2ZXJzaW9uPSIxLjAiIGVuY29kaW5nPSJVOlRGLTgiPz5GcmVxdWVuY3kiIHZhbHVlPSI1Ljc5OTk0Ii8+PE1JRElfTEVBUk4vPjxNX0xJRElFQVJOLz48L1BhcmFtZXRlcnM+AA==");
          } },
        // JUCE's parser recursed once per level and overflowed the stack.
        { "HundredThousandNestedElements", [] { return stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5\"/>" + nestedElements (100000)); } },
        { "HundredThousandUnclosedElements", [] { return stateWithText ("<Parameters>" + repeated ("<a>", 100000)); } },
        { "NestedOneLevelTooDeep", [] { return stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5\"/>" + nestedElements (StateXmlReader::maxDepth)); } },
        { "OneAttributeTooMany", []
          {
              juce::String attributes;
              // Runs up to and including maxAttributes, which with id and value makes one
              // attribute more than the limit.
              for (int i = 2; i <= StateXmlReader::maxAttributes; ++i)
                  attributes << " a" << i << "=\"\"";
              return stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5\"" + attributes + "/>");
          } },
        { "EntityFromADocumentType", []
          {
              // Expanding the entity would turn the ID into Depth and set it. The state has to be
              // refused as a whole.
              return stateWithText ("<!DOCTYPE Parameters [<!ENTITY c \"Depth\">]>"
                                    "<Parameters><PARAM id=\"&c;\" value=\"0.5\"/></Parameters>");
          } },
        { "EntitiesExpandingAThousandfold", []
          {
              // One reference to c would grow to 1000 characters: a is 10 characters long, b is
              // ten times a, and c is ten times b.
              return stateWithText ("<!DOCTYPE Parameters [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                    "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                                    "<Parameters><PARAM id=\"Depth\" value=\"0.5\" x=\"&c;\"/></Parameters>");
          } },
        { "UndeclaredEntity", [] { return stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5&AMP;\"/>"); } },
        { "MismatchedEndTag", [] { return stateWithChildren ("<PARAM id=\"Depth\" value=\"0.5\"></MAPPING>"); } },
        { "TextAfterTheRoot", [] { return stateWithText ("<Parameters><PARAM id=\"Depth\" value=\"0.5\"/></Parameters><Parameters/>"); } },
    };

    // Takes the helpers and the processor from PluginStateTest and adds one row of the table as
    // the parameter.
    class CorruptStateTest : public PluginStateTest,
                             public testing::WithParamInterface<CorruptCase> {};
}

TEST_P (CorruptStateTest, ChangesNeitherParametersNorMappingsNorLearning)
{
    makeEverythingDiffer();
    // Learning is armed on a parameter other than those mapped above, so that a refused load which
    // disarmed or redirected it would be noticed.
    processor.armMidiLearn ("Sync");

    const auto before = stateOf (processor);
    const auto beforeMappings = mappings().size();
    // Kept in a variable because the loading thread reads these bytes in place.
    const auto data = GetParam().make();
    // Without a size of its own, a row hands over the real one. The rows that set 8 or -1 pass a
    // valid state under a wrong size.
    loadWatched (processor, data.getData(), GetParam().sizeHandedOver.value_or ((int) data.getSize()));

    // Equal bytes cover parameters and mappings together, as both are written into the state.
    // Learning is not, so it is checked separately below.
    EXPECT_EQ (stateOf (processor), before);
    EXPECT_EQ (mappings().size(), beforeMappings);

    // Taken only after the last save, because it is held until the test ends.
    const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
    EXPECT_TRUE (processor.midiLearnActive);
    EXPECT_EQ (processor.midiLearnParamID, "Sync");
}

// The row's name becomes part of the test's name, so names in the table must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P (Data, CorruptStateTest, testing::ValuesIn (corruptCases),
                          [] (const auto& test) { return std::string (test.param.name); });
