#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** What the preset list offers: the factory presets inside a plug-in's
    embedded archive, read in place, and the user's patch files in a folder.
    It holds no copy of the archive and reads nothing until asked. */
class PresetLibrary
{
public:
    /** Factory presets take the list ids 1 to 99, user patches 100 onwards. */
    static constexpr int maximumFactoryPresets = 99;
    static constexpr int firstUserPatchId = 100;

    /** archive must stay valid for the library's life (an embedded resource). */
    PresetLibrary (const void* archive, size_t archiveSize, const juce::String& patchExtension);

    /** "dir/8 stages mono.sylvaran" -> "8 stages mono": after the last "/",
        before the last "."; either cut is skipped when its mark is missing. */
    static juce::String presetNameOfEntry (const juce::String& entryName);

    /** The file name without its extension, unless its only dot leads it. */
    static juce::String patchNameOfFile (const juce::File& file);

    /** The preset names of every archive entry, sorted ignoring case;
        names of entries that yield none stay in as empty strings. */
    juce::StringArray factoryPresetNames() const;

    /** The content of the first entry, in archive order, whose preset name is
        exactly name; nothing if there is none or it cannot be opened. */
    std::optional<juce::MemoryBlock> readFactoryPreset (const juce::String& name) const;

    /** The patch files lying directly in folder, in natural order of their
        paths ignoring case; none if the folder does not exist. */
    juce::Array<juce::File> userPatchFiles (const juce::File& folder) const;

private:
    const void* archiveData;
    size_t archiveSize;
    juce::String patchSuffix;
};
