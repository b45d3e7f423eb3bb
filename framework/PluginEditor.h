#pragma once

#include "CustomResizer.h"
#include "PluginLookAndFeel.h"
#include "PluginProcessor.h"
#include "PresetLibrary.h"
#include "SynthConstrainer.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <atomic>

/** The window content every plug-in shows: a 40-pixel top bar with the Save
    button, the preset list and the version label, above the plug-in's control
    panel; a corner resizer and Ctrl= / Ctrl- zoom keys that keep the panel's
    aspect ratio; the size is remembered in the processor for the next opening.

    A plug-in's editor class derives from it and hands over its panel, built
    with the processor; the shell owns the panel from then on. */
class PluginEditor : public juce::AudioProcessorEditor,
                     public juce::AudioProcessorValueTreeState::Listener,
                     private juce::AsyncUpdater
{
public:
    PluginEditor (PluginProcessor& pluginProcessor, std::unique_ptr<juce::Component> controlPanel);
    ~PluginEditor() override;

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;

    /** Any thread: a change that is not a preset load clears the list's
        selection, later, on the message thread. */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    /** Rebuilds the list: factory presets, a separator, the user's patches. */
    void refreshPresetList();

    /** The list's change handler: loads the chosen preset into the processor. */
    void loadSelectedPreset();

    /** The Save button's handler: asks for a patch file in a save dialog. */
    void sauvegarderPatch();

    /** The save dialog's completion handler: writes the chosen file, a name
        without an extension (or ending in a bare dot) given the patch
        extension. */
    void writePatchFile (const juce::FileChooser& chooser);

    /** Writes the processor's state to target, an existing file only being
        replaced once the new content is completely written, then rebuilds the
        list. The empty file (a cancelled dialog) writes nothing. */
    void writePatchFile (const juce::File& target);

private:
    void handleAsyncUpdate() override;
    void clearPresetSelection();
    PresetLibrary presetLibrary() const;

    std::unique_ptr<CustomResizer> resizer;
    std::atomic<bool> loadingPreset { false };
    PluginProcessor& audioProcessor;
    PluginLookAndFeel pluginLookAndFeel;
    SynthConstrainer sizeConstrainer;
    std::unique_ptr<juce::Component> synthInterface;
    juce::Label versionLabel { {}, {} };
    juce::SharedResourcePointer<juce::TooltipWindow> tooltipWindow;
    juce::DrawableButton saveButton { "Save", juce::DrawableButton::ImageFitted };
    juce::ComboBox presetBox { {} };
    juce::Array<juce::File> userPresetFiles;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginEditor)
};
