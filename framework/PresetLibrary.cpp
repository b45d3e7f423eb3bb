/*
 * Lists and loads presets from two sources: a ZIP archive held in memory and a folder on disk.
 * Both archive methods reopen the ZIP on each call and derive names through the same helper, so a
 * listed name can be passed back to fetch its content. Nothing is cached, so folder changes show
 * at the next call.
 */
#include "PresetLibrary.h"

namespace
{
    // JUCE's own NaturalFileComparator honours the file system's case rules;
    // the list must read the same on every platform, so case never counts.
    struct CaseInsensitiveNaturalOrder
    {
        static int compareElements (const juce::File& first, const juce::File& second)
        {
            // Digit runs compare as numbers, so "Pad 2" sorts before "Pad 10".
            return first.getFullPathName().compareNatural (second.getFullPathName(), false);
        }
    };
}

// The stored suffix includes the dot, so a file merely ending in the extension's letters does not
// match.
PresetLibrary::PresetLibrary (const void* archive, size_t size, const juce::String& patchExtension)
    : archiveData (archive), archiveSize (size), patchSuffix ("." + patchExtension)
{
}

juce::String PresetLibrary::presetNameOfEntry (const juce::String& entryName)
{
    return entryName.fromLastOccurrenceOf ("/", false, false)
                    .upToLastOccurrenceOf (".", false, false);
}

juce::String PresetLibrary::patchNameOfFile (const juce::File& file)
{
    const auto name = file.getFileName();
    const auto dot = name.lastIndexOfChar ('.');
    // "Warm 1.2.abc" gives "Warm 1.2"; ".abc" (dot at 0) and "Warm" (-1) stay whole.
    return dot > 0 ? name.substring (0, dot) : name;
}

juce::StringArray PresetLibrary::factoryPresetNames() const
{
    // False means the bytes are not copied; the stream must outlive the ZipFile that refers to it.
    juce::MemoryInputStream stream (archiveData, archiveSize, false);
    juce::ZipFile archive (stream);

    juce::StringArray names;

    for (int i = 0; i < archive.getNumEntries(); ++i)
        names.add (presetNameOfEntry (archive.getEntry (i)->filename));

    names.sort (true);
    return names;
}

std::optional<juce::MemoryBlock> PresetLibrary::readFactoryPreset (const juce::String& name) const
{
    juce::MemoryInputStream stream (archiveData, archiveSize, false);
    juce::ZipFile archive (stream);

    for (int i = 0; i < archive.getNumEntries(); ++i)
    {
        if (presetNameOfEntry (archive.getEntry (i)->filename) != name)
            continue;

        const std::unique_ptr<juce::InputStream> entry (archive.createStreamForEntry (i));

        // A failed open ends the search; later entries with the same name are not tried.
        if (entry == nullptr)
            return std::nullopt;

        juce::MemoryBlock content;
        entry->readIntoMemoryBlock (content);
        return content;
    }

    return std::nullopt;
}

juce::Array<juce::File> PresetLibrary::userPatchFiles (const juce::File& folder) const
{
    juce::Array<juce::File> patches;

    if (folder == juce::File() || ! folder.isDirectory())
        return patches;

    // The extension is matched here, not by the wildcard, whose case rules
    // differ between file systems.
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*"))
        if (file.getFileName().endsWithIgnoreCase (patchSuffix))
            patches.add (file);

    // A named object, because sort takes its comparator by non-const reference.
    CaseInsensitiveNaturalOrder order;
    patches.sort (order);
    return patches;
}
