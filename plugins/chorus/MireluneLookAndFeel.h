#pragma once

#include "PluginLookAndFeel.h"

namespace mirelune
{
    /** Mirelune draws with the look every Velmora plug-in shares. */
    using MireluneLookAndFeel = PluginLookAndFeel;
} // namespace mirelune
