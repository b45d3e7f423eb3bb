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
        it and presses Return, as a musician does until the dialog closes as
        confirmed: the keyboard focus comes from the X server, and on a loaded
        machine it may arrive, or move on, while the keys are typed. */
    inline void typeNameAndConfirm (juce::FileChooserDialogBox& dialog, const juce::String& name)
    {
        using namespace GuiTestSupport;
        juce::Component::SafePointer<juce::FileChooserDialogBox> open (&dialog);
        const auto isOpen = [&] { return open != nullptr && open->isCurrentlyModal(); };

        for (int attempt = 0; attempt < 100 && isOpen(); ++attempt)
        {
            auto& box = fileNameBox (*open);

            if (! box.hasKeyboardFocus (false))
            {
                clickInWindow (box);
                pumpMessages (100);
                continue;
            }

            pressKeys (box, { juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0) });
            pressKeys (box, keysTyping (name));

            if (box.getText() != name)
                continue;

            pressKeys (box, { juce::KeyPress (juce::KeyPress::returnKey) });

            for (int waited = 0; waited < 2000 && isOpen(); waited += 10)
                pumpMessages (10);
        }

        if (isOpen())
            throw std::runtime_error ("the save dialog did not close as confirmed");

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

    /** Closes a dialog still open, as a failed test leaves it. */
    inline void closeAnyOpenDialog()
    {
        if (auto* dialog = openDialog())
            close (*dialog, false);
    }
}
