#include "PluginEditor.h"
#include "EmbeddedTypeface.h"

#include <SharedAssets.h>
#include <algorithm>
#include <vector>

namespace
{
    constexpr int barHeight = SynthConstrainer::barHeight;

    // The pointer leads into JUCE's own display list, so use it at once and don't store it. It is
    // null when no display is marked as main.
    const juce::Displays::Display* findMainDisplay()
    {
        for (const auto& display : juce::Desktop::getInstance().getDisplays().displays)
            if (display.isMain)
                return &display;

        return nullptr;
    }

    /** Replaces target's content with content, going through a hidden file
        beside it that takes its place only once every byte is written: a full
        disk or a folder that refuses the file leaves an existing patch as it
        was. (File::replaceWithData swaps the file in even after a failed write.) */
    bool replaceFileContent (const juce::File& target, const juce::MemoryBlock& content)
    {
        // Empty content counts as a failure, so it can't wipe an existing patch.
        if (content.isEmpty() || target.isDirectory())
            return false;

        // Its destructor deletes the hidden file, which cleans up after every early return below.
        juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

        {
            // The enclosing scope closes the stream before the file is measured and moved; Windows
            // would refuse to move a file that is still open.
            juce::FileOutputStream stream (temporary.getFile(), 8192);

            if (! stream.openedOk() || ! stream.write (content.getData(), content.getSize()))
                return false;

            // Pushes out what is still in the 8192-byte buffer, so that the status read next
            // covers those bytes too.
            stream.flush();

            if (stream.getStatus().failed())
                return false;
        }

        // A short write (a full disk) sets no error status; the size tells.
        if (temporary.getFile().getSize() != (juce::int64) content.getSize())
            return false;

        return temporary.overwriteTargetFileWithTemporary();
    }

    /** The look-and-feels of the editors open in this library, in the order
        they opened; the shared tooltip window draws with the last one.
        Message thread only. */
    std::vector<juce::LookAndFeel*>& openEditorLooks()
    {
        static std::vector<juce::LookAndFeel*> looks;
        return looks;
    }
}

PluginEditor::PluginEditor (PluginProcessor& pluginProcessor, std::unique_ptr<juce::Component> controlPanel)
    : juce::AudioProcessorEditor (pluginProcessor),
      audioProcessor (pluginProcessor),
      sizeConstrainer (pluginProcessor.descriptor.geometry.aspectRatio),
      synthInterface (std::move (controlPanel))
{
    for (auto* parameter : audioProcessor.getParameters())
        if (auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            audioProcessor.valueTreeState.addParameterListener (withID->paramID, this);

    const auto& descriptor = audioProcessor.descriptor;

    versionLabel.setText (juce::String ("Version ") + VELMORA_VERSION + " - Build: " + descriptor.buildDate,
                          juce::dontSendNotification);
    versionLabel.setJustificationType (juce::Justification::centred);
    versionLabel.setFont (juce::Font (EmbeddedTypeface::load (SharedAssets::RobotoMedium_typeface,
                                                              SharedAssets::RobotoMedium_typefaceSize))
                              .withHeight (20.0f));
    versionLabel.setColour (juce::Label::textColourId, juce::Colour (0xff00ff00));

    setLookAndFeel (&pluginLookAndFeel);

    sizeConstrainer.setSizeLimits (descriptor.geometry.minimumWidth, descriptor.geometry.minimumHeight,
                                   descriptor.geometry.maximumWidth, descriptor.geometry.maximumHeight);
    setConstrainer (&sizeConstrainer);
    setResizable (false, false);

    resizer = std::make_unique<CustomResizer> (this, &sizeConstrainer);
    addAndMakeVisible (*resizer);

    setWantsKeyboardFocus (true);

    addAndMakeVisible (*synthInterface);

    if (const auto icon = juce::Drawable::createFromImageData (SharedAssets::Disquette_svg, SharedAssets::Disquette_svgSize))
        saveButton.setImages (icon.get());

    addAndMakeVisible (saveButton);
    addAndMakeVisible (presetBox);
    saveButton.setTooltip ("Save user patch");

    // The tooltip window is a desktop window of its own, outside the editor's
    // hierarchy: it places and draws tips with its own look-and-feel.
    openEditorLooks().push_back (&pluginLookAndFeel);
    tooltipWindow->setLookAndFeel (&pluginLookAndFeel);

    refreshPresetList();

    addAndMakeVisible (versionLabel);

    presetBox.onChange = [this] { loadSelectedPreset(); };
    saveButton.onClick = [this] { sauvegarderPatch(); };

    setSize (audioProcessor.editorWidth, audioProcessor.editorHeight + barHeight);
}

PluginEditor::~PluginEditor()
{
    for (auto* parameter : audioProcessor.getParameters())
        if (auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            audioProcessor.valueTreeState.removeParameterListener (withID->paramID, this);

    cancelPendingUpdate();

    // The editors still open go on showing their tips in the plug-in's look:
    // the window takes back the look of the last of them, JUCE's default
    // only when none is left.
    auto& looks = openEditorLooks();
    looks.erase (std::remove (looks.begin(), looks.end(), &pluginLookAndFeel), looks.end());
    tooltipWindow->setLookAndFeel (looks.empty() ? nullptr : looks.back());

    setLookAndFeel (nullptr);
}

void PluginEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
}

void PluginEditor::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();

    // Every resize, whatever caused it, updates the size that the next editor opens with.
    audioProcessor.editorWidth = width;
    audioProcessor.editorHeight = height - barHeight;

    // The bar's right-most 100 pixels stay free; the button takes 100 pixels
    // from the left of the rest and the list the next 200, both inset by 5.
    const auto bar = std::min (height, barHeight);
    // Clamped at zero, like the widths below, so that a tiny window gives empty bounds rather than
    // negative ones.
    const auto widgetHeight = std::max (bar - 10, 0);
    const auto available = width - std::min (width, 100);
    const auto buttonSlot = std::min (available, 100);

    saveButton.setBounds (5, 5, std::max (buttonSlot - 10, 0), widgetHeight);
    // At width 705, available is 605 and buttonSlot 100: the button spans 5 to 95 and the list 105
    // to 295. At width 352, available is 252, which leaves the list min (152, 200) - 10 = 142
    // pixels.
    presetBox.setBounds (buttonSlot + 5, 5, std::max (std::min (available - buttonSlot, 200) - 10, 0), widgetHeight);
    synthInterface->setBounds (0, bar, width, height - bar);
    versionLabel.setBounds (350, 0, 200, 40);

    // Two percent of the width, but at least 15 pixels: 705 gives 14 and so 15, 1410 gives 28.
    const auto grip = std::max ((int) (0.02f * (float) width), 15);
    resizer->setBounds (width - grip, height - grip, grip, grip);
    // The panel was added after the resizer and would otherwise cover it. Passing false leaves the
    // keyboard focus where it is.
    resizer->toFront (false);
}

bool PluginEditor::keyPressed (const juce::KeyPress& key)
{
    if (! key.getModifiers().isCtrlDown())
        return false;

    float factor;

    // Keyboard layouts differ in where they put these signs, so either the key code or the typed
    // character may match.
    if (key.getKeyCode() == '=' || key.getTextCharacter() == '=')
        factor = 1.1f;
    else if (key.getKeyCode() == '-' || key.getTextCharacter() == '-')
        factor = 0.9f;
    else
        return false;

    const auto& descriptor = audioProcessor.descriptor;
    // Truncation makes the steps inexact: 705 grows to 775, with a height of 40 + 641 = 681, and
    // shrinks back to 697, not 705.
    const auto newWidth = (int) ((float) getWidth() * factor);

    if (const auto* display = findMainDisplay())
    {
        const auto workArea = display->userArea;

        if (newWidth >= descriptor.geometry.smallestZoomWidth && newWidth <= workArea.getWidth())
        {
            const auto newHeight = barHeight + (int) ((float) newWidth / descriptor.geometry.aspectRatio);

            if (newHeight <= workArea.getHeight())
            {
                setSize (newWidth, newHeight);
                audioProcessor.editorWidth = newWidth;
                audioProcessor.editorHeight = newHeight - barHeight;
            }
        }
    }

    // A zoom key counts as handled even when the new size was refused, so it isn't passed on.
    return true;
}

void PluginEditor::parameterChanged (const juce::String&, float)
{
    // Restoring a preset changes parameters too, and those changes must not clear the selection
    // that started the load.
    if (loadingPreset)
        return;

    // Hosts deliver automation on the audio thread: an async updater posts
    // one preallocated message however many changes arrive before it runs,
    // where a posted call would allocate for every change. Its pending update
    // dies with the editor.
    triggerAsyncUpdate();
}

void PluginEditor::handleAsyncUpdate()
{
    clearPresetSelection();
}

void PluginEditor::clearPresetSelection()
{
    // With nothing selected getText() is empty, so a second change would overwrite the remembered
    // name with nothing.
    if (presetBox.getSelectedId() == 0)
        return;

    // Keeps the preset's name on display although no item is selected any more. Deselecting also
    // lets the user pick the same preset again, as the list reports only a changed selection.
    presetBox.setTextWhenNothingSelected (presetBox.getText());
    presetBox.setSelectedId (0, juce::dontSendNotification);
}

PresetLibrary PluginEditor::presetLibrary() const
{
    const auto& descriptor = audioProcessor.descriptor;
    return { descriptor.factoryArchive, (size_t) descriptor.factoryArchiveSize, descriptor.patchExtension };
}

void PluginEditor::refreshPresetList()
{
    presetBox.clear();
    userPresetFiles.clear();

    const auto library = presetLibrary();
    const auto factoryNames = library.factoryPresetNames();

    // Ids start at 1 because the combo box reserves 0 for no selection. They must stay below
    // firstUserPatchId, the bound by which loadSelectedPreset() tells the two kinds apart.
    for (int i = 0; i < std::min (factoryNames.size(), PresetLibrary::maximumFactoryPresets); ++i)
        if (factoryNames[i].isNotEmpty())
            presetBox.addItem (factoryNames[i], i + 1);

    presetBox.addSeparator();

    // The id offset of a user patch is its index in this array, so the array and the list have to
    // be rebuilt together.
    userPresetFiles = library.userPatchFiles (audioProcessor.descriptor.patchFolder());

    for (int i = 0; i < userPresetFiles.size(); ++i)
        presetBox.addItem (PresetLibrary::patchNameOfFile (userPresetFiles.getReference (i)),
                           PresetLibrary::firstUserPatchId + i);
}

void PluginEditor::loadSelectedPreset()
{
    const auto id = presetBox.getSelectedId();

    // Clearing the list is a selection change as well and can lead here with id 0.
    if (id <= 0)
        return;

    juce::MemoryBlock state;

    if (id >= PresetLibrary::firstUserPatchId)
    {
        const auto index = id - PresetLibrary::firstUserPatchId;

        if (! juce::isPositiveAndBelow (index, userPresetFiles.size()))
            return;

        const auto& file = userPresetFiles.getReference (index);

        // The file may have been deleted since the list was built; the current sound is then kept.
        if (! file.existsAsFile())
            return;

        // An unreadable file hands over what could be read, possibly nothing;
        // the state reader ignores what it cannot decode.
        file.loadFileAsData (state);
    }
    else
    {
        // Ids follow the sorted order, the archive its own: find it by name.
        auto content = presetLibrary().readFactoryPreset (presetBox.getText());

        if (! content)
            return;

        state = std::move (*content);
    }

    // The flag only needs to span this one call. It is atomic because parameterChanged() may read
    // it on another thread.
    loadingPreset = true;
    audioProcessor.setStateInformation (state.getData(), (int) state.getSize());
    loadingPreset = false;
}

void PluginEditor::sauvegarderPatch()
{
    const auto& descriptor = audioProcessor.descriptor;
    const auto folder = descriptor.patchFolder();

    if (! folder.isDirectory())
        folder.createDirectory();

    auto chooser = std::make_shared<juce::FileChooser> (descriptor.saveDialogTitle,
                                                        folder.getChildFile (descriptor.initialPatchName()),
                                                        descriptor.patchPattern(),
                                                        true, false, nullptr);

    // The dialog outlives this function: the callback's copy of the shared pointer keeps the
    // chooser alive until it finishes, and the SafePointer turns null if the editor is closed
    // first.
    chooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
                          [chooser, editor = juce::Component::SafePointer<PluginEditor> (this)] (const juce::FileChooser& finished)
                          {
                              if (editor != nullptr)
                                  editor->writePatchFile (finished);
                          });
}

void PluginEditor::writePatchFile (const juce::FileChooser& chooser)
{
    auto target = chooser.getResult();

    // A native dialog with a file pattern adds the extension itself; JUCE's
    // own, which Linux gets, returns the name as typed, and a patch without
    // the extension would never show in the list. A name the musician gave
    // an extension of its own keeps it.
    if (target != juce::File() && target.getFileExtension().length() <= 1)
        target = target.withFileExtension (audioProcessor.descriptor.patchExtension);

    writePatchFile (target);
}

void PluginEditor::writePatchFile (const juce::File& target)
{
    if (target == juce::File())
        return;

    juce::MemoryBlock state;
    audioProcessor.getStateInformation (state);
    replaceFileContent (target, state);

    // Makes a newly saved patch appear. User ids may shift with it, and the rebuilt list starts
    // with nothing selected.
    refreshPresetList();
}
