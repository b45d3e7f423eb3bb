#pragma once

#include "PluginLookAndFeel.h"

namespace kestrune
{
    /** Kestrune draws with the look every Velmora plug-in shares. */
    using KestruneLookAndFeel = PluginLookAndFeel;
} // namespace kestrune
