#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

/** Points HOME at a new empty folder for the lifetime of the object, so that
    the user's Documents folder (and with it the patch folder) is a scratch
    folder. JUCE reads HOME on every look-up of a special location, so this
    works at any time; the old value is restored and the folder removed. */
class TemporaryHome
{
public:
    TemporaryHome()
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getNonexistentChildFile ("velmora-home", {}, false))
    {
        if (const char* home = std::getenv ("HOME"))
            previousHome = home;

        folder.createDirectory();
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~TemporaryHome()
    {
        if (previousHome.isNotEmpty())
            setenv ("HOME", previousHome.toRawUTF8(), 1);
        else
            unsetenv ("HOME");

        folder.deleteRecursively();
    }

    const juce::File folder;

private:
    juce::String previousHome;
};
