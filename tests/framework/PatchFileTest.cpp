/*
 * Drives patch saving in two ways: first by handing writePatchFile a target directly, then by
 * clicking Save and working JUCE's own dialog. A successful save is checked by comparing the
 * file's bytes with state(), often followed by a look for stray files in the folder and at the
 * preset box. With no user patches the box holds two items, so the first saved patch appears at
 * index 2 with ID 100. Tests that guard an existing patch change a parameter first, so that old
 * and new content differ.
 */
#include "FrameworkTestProcessor.h"
#include "framework/EditorFixture.h"
#include "framework/SaveDialogDriving.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace GuiTestSupport;
using SaveDialogDriving::close;

namespace
{
    using PatchFileTest = EditorFixtureOn<FrameworkTestProcessor>;

    /** Makes every file write beyond a few bytes fail, as on a full disk;
        unlike permissions, this holds for root too. */
    class FileSizeLimit
    {
    public:
        // Ignoring the signal comes before lowering the limit, because the default action of
        // SIGXFSZ ends the process. The limit covers the whole process, so an object of this class
        // should live only around the one write under test.
        explicit FileSizeLimit (rlim_t bytes)
        {
            previousHandler = std::signal (SIGXFSZ, SIG_IGN); // write() then fails with EFBIG
            getrlimit (RLIMIT_FSIZE, &previous);
            // Only the soft limit is lowered. The hard limit keeps its old value, which lets a
            // process without root rights raise the soft one again in the destructor.
            rlimit limited = previous;
            limited.rlim_cur = bytes;
            setrlimit (RLIMIT_FSIZE, &limited);
        }

        // Undoes the two settings in reverse order, so the limit is gone before the signal can end
        // the process again.
        ~FileSizeLimit()
        {
            setrlimit (RLIMIT_FSIZE, &previous);
            std::signal (SIGXFSZ, previousHandler);
        }

    private:
        rlimit previous {};
        void (*previousHandler) (int);
    };

    juce::MemoryBlock contentOf (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return block;
    }
}

TEST_F (PatchFileTest, SavingWritesExactlyTheProcessorStateAndRebuildsTheList)
{
    setNormalised ("Depth", 0.42f);
    {
        // The inner scope frees the lock before the calls below. A juce::SpinLock is not
        // re-entrant, so a second take on this thread would spin for ever.
        const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
        processor.midiMap[7] = { "Mix", 128, 127 };
    }

    // Selecting first gives the later check for selection 0 something to clear, and the expected
    // state is taken after it because loading an entry may change the state.
    presetBox().setSelectedId (2, juce::sendNotificationSync);
    const auto expected = state();
    const auto target = patchFolder().getChildFile ("Saved.frameworktest");
    patchFolder().createDirectory();

    editor->writePatchFile (target);

    EXPECT_EQ (contentOf (target), expected);
    EXPECT_EQ (presetBox().getItemText (2), "Saved");
    EXPECT_EQ (presetBox().getItemId (2), 100);
    EXPECT_EQ (presetBox().getSelectedId(), 0) << "a rebuilt list has no selection";
    EXPECT_EQ (patchFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1) << "no temporary file left";
}

TEST_F (PatchFileTest, SavingOverAPatchReplacesIt)
{
    // The old file is 5000 zero bytes, so a shorter state written into it without cutting the file
    // would leave zeros at the end and fail the comparison.
    const auto target = writePatch ("Same.frameworktest", juce::MemoryBlock (5000, true));

    setNormalised ("Spread", 1.0f);
    editor->writePatchFile (target);

    EXPECT_EQ (contentOf (target), state());
}

TEST_F (PatchFileTest, WritingToAFileKeepsItsNameAsItStands)
{
    // The dialog's name has its extension by now; the write itself renames nothing.
    const auto target = writePatch ("placeholder", {}).getSiblingFile ("no-extension");

    editor->writePatchFile (target);

    EXPECT_EQ (contentOf (target), state());
    EXPECT_EQ (presetBox().getNumItems(), 2) << "not a patch file of the list";
}

TEST_F (PatchFileTest, CancelledDialogWritesNothing)
{
    writePatch ("Kept.frameworktest", state());
    editor->refreshPresetList();
    // Rebuilding the list clears the selection, so ID 100 still being selected at the end shows
    // that neither call rebuilt it.
    presetBox().setSelectedId (100, juce::sendNotificationSync);

    editor->writePatchFile (juce::File());

    // A chooser that never ran has the empty result of a cancelled one.
    juce::FileChooser cancelled ("Save Patch FrameworkTest", patchFolder(), "*.frameworktest");
    editor->writePatchFile (cancelled);

    EXPECT_EQ (patchFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    EXPECT_EQ (presetBox().getSelectedId(), 100) << "the list stays as it was";
}

TEST_F (PatchFileTest, FailedWriteLeavesTheExistingPatchIntact)
{
    const auto original = state();
    const auto target = writePatch ("Precious.frameworktest", original);
    setNormalised ("Depth", 0.99f);
    // Without this difference the check for the original content would pass even if the write had
    // gone through.
    ASSERT_NE (state(), original);

    {
        // The block ends the limit before the checks run, since a test log sent to a file would
        // hit the same 16 bytes.
        const FileSizeLimit diskFull (16);
        editor->writePatchFile (target);
    }

    EXPECT_EQ (contentOf (target), original);
    EXPECT_EQ (patchFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1) << "no temporary file left";
    EXPECT_EQ (presetBox().getItemText (2), "Precious") << "the list is rebuilt all the same";
}

TEST_F (PatchFileTest, UnwritablePlacesFailQuietly)
{
    // A file where the folder should be: no user, root included, may write there.
    const auto blocker = home.folder.getChildFile ("blocker");
    blocker.replaceWithText ("not a folder");
    editor->writePatchFile (blocker.getChildFile ("Patch.frameworktest"));
    EXPECT_EQ (blocker.loadFileAsString(), "not a folder");

    // A folder named like a patch is not replaced by one.
    const auto folderTarget = patchFolder().getChildFile ("Folder.frameworktest");
    // The inner folder makes the target non-empty, so neither a plain delete nor a rename over it
    // can succeed.
    folderTarget.getChildFile ("inside").createDirectory();
    editor->writePatchFile (folderTarget);
    EXPECT_TRUE (folderTarget.getChildFile ("inside").isDirectory());

    EXPECT_EQ (presetBox().getNumItems(), 2);
}

TEST_F (PatchFileTest, ReadOnlyFolderLeavesTheExistingPatchIntact)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; the file size limit case covers root";

    const auto original = state();
    const auto target = writePatch ("Precious.frameworktest", original);
    setNormalised ("Depth", 0.99f);

    // Only the folder becomes read-only, not the file in it: opening the patch for writing would
    // still work, but creating a temporary file beside it does not. The flag is lifted before the
    // checks so that the folder can be cleaned up.
    patchFolder().setReadOnly (true);
    editor->writePatchFile (target);
    patchFolder().setReadOnly (false);

    EXPECT_EQ (contentOf (target), original);
}

class SaveDialogTest : public EditorFixtureOn<FrameworkTestProcessor>
{
protected:
    void SetUp() override
    {
        // A skip here leaves out the base SetUp and the test body, but GoogleTest still calls
        // TearDown, which therefore has to cope without them.
        if (juce::FileChooser::isPlatformDialogAvailable())
            GTEST_SKIP() << "the system's own dialog runs in another process and cannot be driven here";

        EditorFixtureOn::SetUp();
    }

    void TearDown() override
    {
        SaveDialogDriving::closeAnyOpenDialog();
    }

    /** Clicks Save and returns the dialog it opened. */
    juce::FileChooserDialogBox& clickSave()
    {
        // triggerClick only posts the click, so the dialog does not exist until messages have been
        // dispatched.
        child<juce::DrawableButton>().triggerClick();
        return SaveDialogDriving::waitForDialog();
    }
};

TEST_F (SaveDialogTest, OpensInThePatchFolderCreatedOnFirstUse)
{
    ASSERT_FALSE (patchFolder().exists());
    auto& dialog = clickSave();

    EXPECT_TRUE (patchFolder().isDirectory());
    EXPECT_EQ (dialog.getName(), "Save Patch FrameworkTest");

    auto* browser = SaveDialogDriving::browserIn (dialog);
    ASSERT_NE (browser, nullptr);
    EXPECT_TRUE (browser->isSaveMode());
    EXPECT_EQ (browser->getRoot(), patchFolder());
    EXPECT_EQ (browser->getSelectedFile (0), patchFolder().getChildFile ("MyPatch.frameworktest"));

    close (dialog, false);
}

TEST_F (SaveDialogTest, ConfirmingWritesThePatchAndCancellingDoesNot)
{
    setNormalised ("Depth", 0.37f);

    close (clickSave(), false);
    EXPECT_EQ (patchFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    EXPECT_EQ (presetBox().getNumItems(), 2);

    close (clickSave(), true);
    dispatchUntil ([this] { return patchFolder().getChildFile ("MyPatch.frameworktest").existsAsFile(); });
    EXPECT_EQ (contentOf (patchFolder().getChildFile ("MyPatch.frameworktest")), state());
    EXPECT_EQ (presetBox().getItemText (2), "MyPatch");
}

TEST_F (SaveDialogTest, DialogClosedAfterTheEditorDoesNothing)
{
    auto& dialog = clickSave();
    // The dialog outlives the editor that opened it, so its confirmation arrives with nobody left
    // to write the patch.
    editor.reset();

    close (dialog, true); // the sanitizer build catches a use after free here
    EXPECT_FALSE (patchFolder().getChildFile ("MyPatch.frameworktest").exists());
}

TEST_F (SaveDialogTest, NameTypedWithoutTheExtensionGetsItOthersKeepTheirs)
{
    struct Case { const char* typed; const char* written; const char* listed; };

    // A bare trailing dot counts as no extension and is not doubled, the plug-in's extension is
    // recognised in capitals too, and an earlier dot stays part of the name.
    for (const auto& c : { Case { "warm echo", "warm echo.frameworktest", "warm echo" },
                           Case { "warm echo.", "warm echo.frameworktest", "warm echo" },
                           Case { "warm echo.frameworktest", "warm echo.frameworktest", "warm echo" },
                           Case { "Loud.FRAMEWORKTEST", "Loud.FRAMEWORKTEST", "Loud" },
                           Case { "two.dots.frameworktest", "two.dots.frameworktest", "two.dots" },
                           Case { "notes.txt", "notes.txt", nullptr } }) // the musician's own extension
    {
        SCOPED_TRACE (c.typed);
        patchFolder().deleteRecursively();
        editor->refreshPresetList();
        setNormalised ("Depth", 0.37f);

        SaveDialogDriving::typeNameAndConfirm (clickSave(), c.typed);

        const auto written = patchFolder().getChildFile (c.written);
        ASSERT_TRUE (dispatchUntil ([&] { return written.existsAsFile(); }));
        EXPECT_EQ (contentOf (written), state());
        EXPECT_EQ (patchFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);

        if (c.listed != nullptr)
        {
            EXPECT_EQ (presetBox().getItemText (2), c.listed);
            EXPECT_EQ (presetBox().getItemId (2), 100);
        }
        else
        {
            EXPECT_EQ (presetBox().getNumItems(), 2) << "not a patch file of the list";
        }
    }
}
