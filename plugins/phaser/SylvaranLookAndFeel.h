#pragma once

#include "PluginLookAndFeel.h"

namespace sylvaran
{
    /** Sylvaran draws with the look every Velmora plug-in shares. */
    using SylvaranLookAndFeel = PluginLookAndFeel;
} // namespace sylvaran
