#pragma once

#include "PluginLookAndFeel.h"

namespace corvessa
{
    /** Corvessa draws with the look every Velmora plug-in shares. */
    using CorvessaLookAndFeel = PluginLookAndFeel;
} // namespace corvessa
