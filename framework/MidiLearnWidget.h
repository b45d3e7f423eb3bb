#pragma once

#include "PluginProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What MIDI learn adds to a JUCE widget attached to one parameter: a
    right-click menu that arms learning for that parameter or erases the
    controllers assigned to it, and an orange overlay while the widget is the
    learn target.

    The audio thread ends learning when a controller arrives and must not touch
    components, so the highlight follows the processor's learn state by polling
    it every 66 ms on the message thread; it repaints only when it changes. */
template <typename Widget>
class MidiLearnWidget : public Widget,
                        private juce::Timer
{
public:
    /** Item IDs of the learn menu. */
    enum MenuItem
    {
        learnItem = 1,
        eraseItem = 2
    };

    MidiLearnWidget (PluginProcessor& processorToUse, const juce::String& parameterID, const juce::String& learnItemText)
        : processor (processorToUse), paramID (parameterID), learnText (learnItemText)
    {
        // Lets a panel's tests and tools find a control by its parameter.
        this->setComponentID (paramID);
        startTimer (learnPollIntervalMs);
    }

    ~MidiLearnWidget() override
    {
        stopTimer();
    }

    /** True while the processor's learn target is this widget's parameter, as of the last poll. */
    bool isLearnHighlighted() const noexcept { return learnHighlight; }

    /** Carries out the learn menu's answer: learnItem makes this parameter the
        learn target (replacing any other), eraseItem removes its mappings and
        cancels learning if it was armed for this parameter. 0 (the menu was
        dismissed) and other IDs do nothing. */
    void handleMidiLearnMenuResult (int itemID)
    {
        if (itemID == learnItem)
        {
            processor.armMidiLearn (paramID);
        }
        else if (itemID == eraseItem)
        {
            processor.eraseMidiMappings (paramID);
            processor.cancelMidiLearn (paramID);
        }
    }

    /** A right-click opens the learn menu and does nothing else; any other
        press goes to the widget. */
    void mouseDown (const juce::MouseEvent& event) override
    {
        if (event.mods.isRightButtonDown())
        {
            showMidiLearnMenu();
            return;
        }

        Widget::mouseDown (event);
    }

    void paintOverChildren (juce::Graphics& g) override
    {
        if (! learnHighlight)
            return;

        g.fillAll (juce::Colour (0x4CFFA500));
        g.setColour (juce::Colour (0xFFFFA500));
        g.drawRect (this->getLocalBounds().toFloat(), 2.0f);
    }

protected:
    PluginProcessor& processor;
    const juce::String paramID;

private:
    static constexpr int learnPollIntervalMs = 66;

    void showMidiLearnMenu()
    {
        juce::PopupMenu menu;
        menu.addItem (learnItem, learnText);
        menu.addItem (eraseItem, "Effacer l'assignation MIDI");

        // The answer may come after the panel has closed: forComponent drops it then.
        menu.showMenuAsync (juce::PopupMenu::Options(),
                            juce::ModalCallbackFunction::forComponent (deliverMenuResult, this));
    }

    static void deliverMenuResult (int itemID, MidiLearnWidget* widget)
    {
        if (widget != nullptr)
            widget->handleMidiLearnMenuResult (itemID);
    }

    void timerCallback() override
    {
        bool isTarget;
        {
            const juce::SpinLock::ScopedLockType lock (processor.midiLearnLock);
            isTarget = processor.midiLearnActive && processor.midiLearnParamID == paramID;
        }

        if (isTarget != learnHighlight)
        {
            learnHighlight = isTarget;
            this->repaint();
        }
    }

    const juce::String learnText;
    bool learnHighlight = false;
};
