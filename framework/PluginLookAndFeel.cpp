#include "PluginLookAndFeel.h"

PluginLookAndFeel::PluginLookAndFeel() = default;
PluginLookAndFeel::~PluginLookAndFeel() = default;
