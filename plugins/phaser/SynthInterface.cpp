#include "SynthInterface.h"

SynthInterface::SynthInterface (SylvaranAudioProcessor& p) : processor (p) {}
SynthInterface::~SynthInterface() = default;
