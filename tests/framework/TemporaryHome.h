#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

/** Points HOME at a new empty folder for the lifetime of the object, so that
    the user's Documents folder (and with it the patch folder) is a scratch
    folder. JUCE reads HOME on every look-up of a special location, so this
    works at any time; the old value is restored and the folder removed. */
class TemporaryHome
{
public:
    TemporaryHome() : folder (makeUniqueFolder())
    {
        if (const char* home = std::getenv ("HOME"))
            previousHome = home;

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
    // Test programs run side by side: mkdtemp picks and creates the name in one step.
    static juce::File makeUniqueFolder()
    {
        auto pattern = juce::File::getSpecialLocation (juce::File::tempDirectory)
                           .getChildFile ("velmora-home-XXXXXX").getFullPathName().toStdString();
        if (mkdtemp (pattern.data()) == nullptr)
            throw std::runtime_error ("cannot create a temporary home folder");

        return juce::File (juce::String (pattern));
    }

    juce::String previousHome;
};
