#pragma once

#include "PanelGeometry.h"

#include <juce_core/juce_core.h>

/** The values that make one deliverable differ from another: everything the
    framework needs to know about a plug-in besides its parameters, DSP and panel.
    Each plug-in defines exactly one, with static storage duration. */
struct PluginDescriptor
{
    const char* name;                 // getName() and the VST3 class name, e.g. "sylvaran"
    const char* productName;          // "Sylvaran"
    PanelGeometry geometry;           // editor and panel sizes
    const char* buildDate;            // "Mmm dd yyyy" as the compiler gives it

    const char* patchExtension;       // without the dot, e.g. "sylvaran"
    const char* folderWord;           // "SYLVARAN": Documents/Velmora/<word>/Presets
    const char* saveDialogTitle;      // "Save Patch Sylvaran"

    const void* factoryArchive;       // the embedded Factory.zip
    int factoryArchiveSize;
    const void* panelImage;           // the panel's background picture
    int panelImageSize;

    juce::String patchPattern() const    { return juce::String ("*.") + patchExtension; }
    juce::String initialPatchName() const { return juce::String ("MyPatch.") + patchExtension; }

    juce::File patchFolder() const
    {
        return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
                   .getChildFile ("Velmora")
                   .getChildFile (folderWord)
                   .getChildFile ("Presets");
    }
};
