#pragma once

#include "PluginLookAndFeel.h"

namespace dravolin
{
    /** Dravolin draws with the look every Velmora plug-in shares. */
    using DravolinLookAndFeel = PluginLookAndFeel;
} // namespace dravolin
