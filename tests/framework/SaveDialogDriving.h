#pragma once

#include "framework/GuiTestSupport.h"

#include <stdexcept>

/** Driving the Save button's dialog as a musician does, where it is JUCE's
    own (no system dialog installed): it opens as a modal window of the
    process, with a file browser whose name box is typed into. */
namespace SaveDialogDriving
{
    inline juce::FileChooserDialogBox* openDialog()
    {
        return dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());
    }

    /** Waits for the dialog that a click on Save opens. */
    inline juce::FileChooserDialogBox& waitForDialog()
    {
        GuiTestSupport::dispatchUntil ([] { return openDialog() != nullptr; });

        auto* dialog = openDialog();

        if (dialog == nullptr)
            throw std::runtime_error ("no save dialog opened");

        return *dialog;
    }

    inline juce::FileBrowserComponent* browserIn (juce::Component& parent)
    {
        for (auto* component : parent.getChildren())
        {
            if (auto* browser = dynamic_cast<juce::FileBrowserComponent*> (component))
                return browser;

            if (auto* nested = browserIn (*component))
                return nested;
        }

        return nullptr;
    }

    /** The browser's name box: its one text editor of its own. */
    inline juce::TextEditor& fileNameBox (juce::FileChooserDialogBox& dialog)
    {
        if (auto* browser = browserIn (dialog))
            for (auto* component : browser->getChildren())
                if (auto* box = dynamic_cast<juce::TextEditor*> (component))
                    return *box;

        throw std::runtime_error ("the save dialog has no file name box");
    }

    /** Clicks into the name box, selects what it holds, types the name over
        it and presses Return; the dialog then closes as confirmed. */
    inline void typeNameAndConfirm (juce::FileChooserDialogBox& dialog, const juce::String& name)
    {
        using namespace GuiTestSupport;
        auto& box = fileNameBox (dialog);
        // The first click may only bring the window the keyboard focus (it
        // arrives from the X server later); a musician clicks again.
        for (int attempt = 0; attempt < 50 && ! box.hasKeyboardFocus (false); ++attempt)
        {
            clickInWindow (box);
            pumpMessages (100);
        }

        if (! box.hasKeyboardFocus (false))
            throw std::runtime_error ("the file name box did not take the keyboard focus");

        pressKeys (box, { juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0) });
        pressKeys (box, keysTyping (name));
        pressKeys (box, { juce::KeyPress (juce::KeyPress::returnKey) });
        dispatchUntil (nothingIsModal);
        dispatchPendingMessages();
    }

    /** Closes the dialog with its result and lets its completion handler run. */
    inline void close (juce::FileChooserDialogBox& dialog, bool confirmed)
    {
        dialog.exitModalState (confirmed ? 1 : 0);
        GuiTestSupport::dispatchUntil (GuiTestSupport::nothingIsModal);
        GuiTestSupport::dispatchPendingMessages();
    }
}
