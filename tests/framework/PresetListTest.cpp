/*
 * Checks how presets stored in a zip archive and patch files lying in a folder become the items of
 * the editor's preset box, and what choosing an item does to the processor. The first tests call
 * PresetLibrary directly on archives built in memory. The fixture tests write patch files, rebuild
 * the list and select by item id, then compare parameters, mappings or the whole saved state. Ids
 * carry the meaning throughout: factory presets count from 1 in sorted order, user patches from
 * 100. The last tests build their own processor around a made-up archive to reach the edges of
 * that numbering.
 */
#include "FrameworkTestProcessor.h"
#include "PluginEditor.h"
#include "PresetLibrary.h"
#include "framework/OneParameterProcessor.h"
#include "framework/EditorFixture.h"

using namespace GuiTestSupport;

namespace
{
    using PresetListTest = EditorFixtureOn<FrameworkTestProcessor>;

    /** The list as shown: "name=id" per item, "---" per separator. */
    std::vector<std::string> shownItems (const juce::ComboBox& box)
    {
        std::vector<std::string> items;

        for (juce::PopupMenu::MenuItemIterator it (*box.getRootMenu()); it.next();)
        {
            const auto& item = it.getItem();
            items.push_back (item.isSeparator ? std::string ("---")
                                              : (item.text + "=" + juce::String (item.itemID)).toStdString());
        }

        return items;
    }

    // The ids are positions in the sorted factory names, so a factory preset added or renamed
    // shifts them and the ids used in the tests below.
    const std::vector<std::string> factoryItems {
        "gentle=1", "wide=2", "---"
    };

    std::vector<std::string> factoryItemsThen (std::initializer_list<std::string> userItems)
    {
        // A copy, so the shared list stays as it is for the other tests.
        auto items = factoryItems;
        items.insert (items.end(), userItems);
        return items;
    }

    juce::MemoryBlock archiveOf (std::initializer_list<const char*> entryNames)
    {
        juce::ZipFile::Builder builder;

        // Each entry's content is its own name, without a terminating zero. That is how a test can
        // tell which of two entries with the same preset name was read.
        for (const auto* name : entryNames)
            builder.addEntry (new juce::MemoryInputStream (name, std::strlen (name), true), 9, name, {});

        juce::MemoryOutputStream out;
        builder.writeToStream (out, nullptr);
        return out.getMemoryBlock();
    }
}

TEST (PresetLibrary, PresetNameIsTheEntryNameWithoutFolderAndExtension)
{
    // Only the last dot starts the extension, whatever that extension is. A folder entry and one
    // that is nothing but an extension both give an empty name.
    for (const auto& [entry, expected] : std::initializer_list<std::pair<const char*, const char*>> {
             { "gentle.frameworktest", "gentle" },
             { "factory/wide.frameworktest", "wide" },
             { "a/b/two.dots.frameworktest", "two.dots" },
             { "no extension", "no extension" },
             { "folder/", "" },
             { ".frameworktest", "" },
         })
        EXPECT_EQ (PresetLibrary::presetNameOfEntry (entry), expected) << entry;
}

TEST (PresetLibrary, PatchNameDropsTheExtensionUnlessTheDotLeads)
{
    // Unlike an archive entry, a file called just ".frameworktest" keeps its whole name, so it
    // still has a text to show in the list.
    for (const auto& [fileName, expected] : std::initializer_list<std::pair<const char*, const char*>> {
             { "Pad 2.frameworktest", "Pad 2" },
             { "two.dots.frameworktest", "two.dots" },
             { ".frameworktest", ".frameworktest" },
             { "Loud.FRAMEWORKTEST", "Loud" },
         })
        EXPECT_EQ (PresetLibrary::patchNameOfFile (juce::File ("/patches").getChildFile (fileName)), expected) << fileName;
}

TEST (PresetLibrary, FactoryNamesAreSortedIgnoringCaseAndFoundInArchiveOrder)
{
    const auto archive = archiveOf ({ "zeta.frameworktest", "Alpha.frameworktest", "beta.frameworktest", ".frameworktest",
                                      "sub/", "beta.other" });
    const PresetLibrary library (archive.getData(), archive.getSize(), "frameworktest");

    // The two empty names come from ".frameworktest" and "sub/". "beta.other" counts as well,
    // since entries are not filtered by extension.
    EXPECT_EQ (library.factoryPresetNames(), juce::StringArray ({ "", "", "Alpha", "beta", "beta", "zeta" }));

    // Two entries yield "beta": the first in the archive wins.
    const auto beta = library.readFactoryPreset ("beta");
    ASSERT_TRUE (beta.has_value());
    EXPECT_EQ (beta->toString(), "beta.frameworktest");

    EXPECT_FALSE (library.readFactoryPreset ("BETA").has_value()) << "the shown text must match exactly";
    EXPECT_FALSE (library.readFactoryPreset ("missing").has_value());
}

TEST (PresetLibrary, GarbageArchiveHoldsNoPresets)
{
    const char garbage[] = "PK\x03\x04 this is not an archive";
    const PresetLibrary library (garbage, sizeof (garbage), "frameworktest");

    EXPECT_TRUE (library.factoryPresetNames().isEmpty());
    EXPECT_FALSE (library.readFactoryPreset ("").has_value());
}

TEST_F (PresetListTest, WithoutPatchFolderListsFactoryPresetsAndASeparator)
{
    EXPECT_EQ (shownItems (presetBox()), factoryItems);
    // Id 0 is JUCE's value for no selection.
    EXPECT_EQ (presetBox().getSelectedId(), 0);
    EXPECT_FALSE (patchFolder().exists()) << "building the list must not create the folder";
}

TEST_F (PresetListTest, UserPatchesFollowInNaturalOrderIgnoringCase)
{
    // Natural order compares the numbers as numbers: 2, 9, 10. Plain text order would put "Pad 10"
    // before "Pad 2", and respecting case would move "pad 9" to the end.
    for (const auto* name : { "Pad 10.frameworktest", "pad 9.frameworktest", "Pad 2.frameworktest" })
        writePatch (name, state());

    // The editor exists before the files do, so the list has to be rebuilt to show them. Ids are
    // then given out in sorted order, starting at 100.
    editor->refreshPresetList();
    EXPECT_EQ (shownItems (presetBox()), factoryItemsThen ({ "Pad 2=100", "pad 9=101", "Pad 10=102" }));
}

TEST_F (PresetListTest, OnlyPatchFilesLyingInTheFolderAreListed)
{
    // Three of these six qualify: the extension is matched ignoring case and must be the last one,
    // and "frameworktest" without a dot has none.
    for (const auto* name : { "two.dots.frameworktest", ".frameworktest", "Loud.FRAMEWORKTEST", "notes.txt",
                              "old.frameworktest.bak", "frameworktest" })
        writePatch (name, state());

    // Neither a patch inside a subfolder nor a folder named like a patch may appear.
    patchFolder().getChildFile ("sub").createDirectory();
    patchFolder().getChildFile ("sub/inner.frameworktest").replaceWithText ("x");
    patchFolder().getChildFile ("folder.frameworktest").createDirectory();

    editor->refreshPresetList();
    EXPECT_EQ (shownItems (presetBox()), factoryItemsThen ({ ".frameworktest=100", "Loud=101", "two.dots=102" }));
}

TEST_F (PresetListTest, EachFactoryPresetLoadsItsValuesAndDropsMappings)
{
    struct Case { int id; float depth, rate, spread, mix; };

    for (const auto& c : std::initializer_list<Case> {
             { 1, 0.21f, 0.8f, 2.0f, 0.68f },
             { 2, 0.75f, 2.5f, 1.0f, 1.0f },
         })
    {
        SCOPED_TRACE (c.id);
        // 0.5 is neither preset's Depth, so a load that does nothing fails the check in both
        // rounds.
        setNormalised ("Depth", 0.5f);
        {
            // The inner block releases the lock before the preset is chosen. juce::SpinLock is not
            // re-entrant, so a load taking it on this thread would otherwise hang.
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            processor.midiMap[7] = { "Depth", 128, 127 };
        }
        // Left in the queue, they could run in the later dispatch and remove the new selection,
        // failing the last check through the test's own changes.
        dispatchPendingMessages(); // the clearings those changes posted

        // The synchronous notification runs the box's listeners before returning, so the values
        // can be checked at once.
        presetBox().setSelectedId (c.id, juce::sendNotificationSync);

        EXPECT_FLOAT_EQ (valueOf ("Depth"), c.depth);
        EXPECT_FLOAT_EQ (valueOf ("Rate"), c.rate);
        EXPECT_FLOAT_EQ (valueOf ("Spread"), c.spread);
        EXPECT_FLOAT_EQ (valueOf ("Mix"), c.mix);
        EXPECT_TRUE (processor.midiMap.empty());

        // Loading changes parameters too. Only after the messages this posts have run does the
        // check show that the selection survives.
        dispatchPendingMessages();
        EXPECT_EQ (presetBox().getSelectedId(), c.id) << "the load must not clear its own selection";
    }
}

TEST_F (PresetListTest, ChoosingAPresetAgainAfterAKnobMovedReloadsIt)
{
    presetBox().setSelectedId (2, juce::sendNotificationSync);
    setNormalised ("Depth", 0.0f);
    dispatchPendingMessages();
    // juce::ComboBox does not notify when the chosen id is already selected. Falling back to 0 is
    // what lets the same preset be picked again, while the name stays visible as the placeholder
    // text.
    ASSERT_EQ (presetBox().getSelectedId(), 0);
    EXPECT_EQ (presetBox().getTextWhenNothingSelected(), "wide");

    presetBox().setSelectedId (2, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (valueOf ("Depth"), 0.75f);
}

TEST_F (PresetListTest, UserPatchLoadsParametersAndMappings)
{
    // A second processor makes the patch, so what is found in the tested one later can only have
    // come through the file. Values are set normalised and read back in real units: Spread 0.5
    // becomes 1.0, Rate 1.0 becomes 10.0.
    FrameworkTestProcessor source;
    source.valueTreeState.getParameter ("Spread")->setValueNotifyingHost (0.5f);
    source.valueTreeState.getParameter ("Rate")->setValueNotifyingHost (1.0f);
    source.midiMap[21] = { "Mix", 16384, 9000 };
    juce::MemoryBlock patch;
    source.getStateInformation (patch);

    writePatch ("Mine.frameworktest", patch);
    editor->refreshPresetList();
    presetBox().setSelectedId (100, juce::sendNotificationSync);

    EXPECT_FLOAT_EQ (valueOf ("Spread"), 1.0f);
    EXPECT_FLOAT_EQ (valueOf ("Rate"), 10.0f);
    ASSERT_EQ (processor.midiMap.size(), 1u);
    EXPECT_EQ (processor.midiMap[21].paramID, "Mix");
    EXPECT_EQ (processor.midiMap[21].max, 9000);
    // Saving again must give the same bytes, which also covers what the single checks above leave
    // out.
    EXPECT_EQ (state(), patch);
}

TEST_F (PresetListTest, UnusablePatchFilesLoadNothing)
{
    // Holds Depth at 1.0, while the loop sets it to 0.3 before each load, so a damaged copy that
    // loads after all shows up.
    juce::MemoryBlock valid;
    {
        FrameworkTestProcessor source;
        source.valueTreeState.getParameter ("Depth")->setValueNotifyingHost (1.0f);
        source.getStateInformation (valid);
    }

    // Well-formed XML with a correct length, so that the root's name is what must cause the
    // refusal.
    const juce::String wrongRoot ("<?xml version=\"1.0\"?><Params><PARAM id=\"Depth\" value=\"1\"/></Params>");
    juce::MemoryOutputStream wrongRootState;
    wrongRootState.writeInt (0x21324356);
    wrongRootState.writeInt ((int) wrongRoot.getNumBytesAsUTF8());
    wrongRootState << wrongRoot;
    wrongRootState.writeByte (0);

    // The length is a little-endian int in bytes 4 to 7, so byte 7 is its highest. 0x7f there
    // claims over two billion bytes, and 0x80 sets the sign bit, making the int negative.
    juce::MemoryBlock hugeLength (valid);
    hugeLength[7] = (char) 0x7f;
    juce::MemoryBlock negativeLength (valid);
    negativeLength[7] = (char) 0x80;

    struct Case { const char* what; juce::MemoryBlock content; };

    for (const auto& c : std::initializer_list<Case> {
             { "empty", {} },
             { "header only", juce::MemoryBlock (valid.getData(), 8) },
             { "cut in the middle", juce::MemoryBlock (valid.getData(), valid.getSize() / 2) },
             { "garbage", juce::MemoryBlock ("\x01\x02garbage garbage garbage", 25) },
             { "text of another program", juce::MemoryBlock ("VC2?notastate", 13) },
             { "wrong root", wrongRootState.getMemoryBlock() },
             { "length with the top bit set", negativeLength },
         })
    {
        SCOPED_TRACE (c.what);
        // Leaves one patch in the folder per round, so it has id 100 each time.
        patchFolder().deleteRecursively();
        writePatch ("Bad.frameworktest", c.content);
        editor->refreshPresetList();

        setNormalised ("Depth", 0.3f);
        // Taken after the knob change and compared as a whole, so a partial load is caught too.
        const auto before = state();

        presetBox().setSelectedId (100, juce::sendNotificationSync);
        EXPECT_EQ (state(), before);
    }

    // A length beyond the data reads what is there: the bytes are all present
    // here, so it loads; it must not read past the end (the sanitizer build).
    patchFolder().deleteRecursively();
    writePatch ("Long.frameworktest", hugeLength);
    editor->refreshPresetList();
    presetBox().setSelectedId (100, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (valueOf ("Depth"), 1.0f);
}

TEST_F (PresetListTest, PatchGoneSinceTheListWasBuiltLoadsNothing)
{
    for (const auto replaceByFolder : { false, true })
    {
        SCOPED_TRACE (replaceByFolder ? "replaced by a folder" : "deleted");
        const auto patch = writePatch ("Gone.frameworktest", state());
        editor->refreshPresetList();
        // getItemId counts items without separators: 0 is "gentle", 1 is "wide", 2 the patch.
        ASSERT_EQ (presetBox().getItemId (2), 100);

        // The list is deliberately not refreshed, so id 100 still refers to a path that is now
        // empty or a folder.
        patch.deleteFile();
        if (replaceByFolder)
            patch.createDirectory();

        setNormalised ("Depth", 0.7f);
        const auto before = state();
        presetBox().setSelectedId (100, juce::sendNotificationSync);
        EXPECT_EQ (state(), before);

        patch.deleteRecursively();
    }
}

namespace
{
    // The descriptor keeps only a pointer into the archive, so the block must outlive the
    // descriptor and whatever reads presets through it.
    PluginDescriptor descriptorWithArchive (const juce::MemoryBlock& archive)
    {
        auto descriptor = testDescriptor();
        descriptor.factoryArchive = archive.getData();
        descriptor.factoryArchiveSize = (int) archive.getSize();
        return descriptor;
    }

    juce::MemoryBlock archiveOfStates (const std::vector<std::pair<juce::String, juce::MemoryBlock>>& entries)
    {
        juce::ZipFile::Builder builder;

        for (const auto& [name, content] : entries)
            builder.addEntry (new juce::MemoryInputStream (content, true), 9, name, {});

        juce::MemoryOutputStream out;
        builder.writeToStream (out, nullptr);
        return out.getMemoryBlock();
    }
}

TEST (PresetListArchive, NamelessEntriesAddNoItemButKeepTheirPlaceInTheIds)
{
    // Declared first and so destroyed last, after the editor and processor. The new home has no
    // patches, which is why the list ends with the separator.
    const TemporaryHome home;
    const juce::MemoryBlock unused ("x", 1);

    juce::MemoryBlock gainState;
    {
        const auto descriptor = descriptorWithArchive (unused);
        OneParameterProcessor source (descriptor);
        source.valueTreeState.getParameter ("Gain")->setValueNotifyingHost (0.25f);
        source.getStateInformation (gainState);
    }

    // Sorted, the names are "", "", "a", "b". The nameless two use up ids 1 and 2 unseen, so "a"
    // gets 3 and "b" 4. Only "a" holds a real state, so a Gain of 0.25 proves that id 3 leads to
    // it.
    const auto archive = archiveOfStates ({ { "b.archivetest", unused }, { ".archivetest", unused },
                                            { "a.archivetest", gainState }, { "dir/", unused } });
    const auto descriptor = descriptorWithArchive (archive);
    OneParameterProcessor processor (descriptor);
    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());

    auto& box = *dynamic_cast<juce::ComboBox*> (editor->getChildComponent (2));
    EXPECT_EQ (shownItems (box), (std::vector<std::string> { "a=3", "b=4", "---" }));

    box.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (processor.valueTreeState.getRawParameterValue ("Gain")->load(), 0.25f);
}

TEST (PresetListArchive, OnlyTheFirstNinetyNineFactoryPresetsAreListed)
{
    const TemporaryHome home;
    std::vector<std::pair<juce::String, juce::MemoryBlock>> entries;

    // Three digits make text order equal number order. p000 to p098 take ids 1 to 99; p099 would
    // need 100, where user patches begin. With the separator that leaves 100 items.
    for (int i = 0; i < 101; ++i)
        entries.emplace_back (juce::String::formatted ("p%03d.archivetest", i), juce::MemoryBlock ("x", 1));

    const auto archive = archiveOfStates (entries);
    const auto descriptor = descriptorWithArchive (archive);
    OneParameterProcessor processor (descriptor);
    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());

    const auto items = shownItems (*dynamic_cast<juce::ComboBox*> (editor->getChildComponent (2)));
    ASSERT_EQ (items.size(), 100u);
    EXPECT_EQ (items[98], "p098=99");
    EXPECT_EQ (items[99], "---");
}
