#pragma once

#include "PluginLookAndFeel.h"

/** Sylvaran draws with the look every Velmora plug-in shares. */
using SylvaranLookAndFeel = PluginLookAndFeel;
