#include "HostedPlugins.h"

const std::vector<HostedPlugin>& hostedPlugins()
{
    static const std::vector<HostedPlugin> rows {
        { "Sylvaran", "sylvaran", "Fx|Modulation|Stereo",
          { { "PHASE COLOR", "0.00 %" }, { "PHASE STEREO", "On" }, { "PH LFO ASYMETRY", "45.00 %" },
            { "PH NB STAGES", "4" }, { "PH LFO FREQ", "0.10 Hz" }, { "PH LFO FREQ SYNCED", "4/1" },
            { "PH WET AMOUNT", "100.00 %" }, { "PH SPREAD", "0" }, { "PH SYNC", "Off" } },
          { "PHASE COLOR=0.8", "PH NB STAGES=1", "PH SPREAD=0.5", "PH LFO ASYMETRY=0.5", "PH LFO FREQ=0.2",
            "PH WET AMOUNT=0.7", "PHASE STEREO=1" },
          "PH WET AMOUNT=0", "PhaseWetAmount" },
        { "Mirelune", "mirelune", "Fx|Modulation",
          { { "CH TRIANGLE", "On" }, { "CH SINUS", "Off" }, { "CH STEREO MODE", "On" },
            { "CH WET AMOUNT", "50.00 %" }, { "CH LFO FREQ", "0.01 Hz" }, { "CH DEPTH", "50.00 %" },
            { "CH LFO ASYM", "45.00 %" } },
          { "CH SINUS=1", "CH TRIANGLE=0", "CH STEREO MODE=1", "CH DEPTH=1", "CH LFO FREQ=0.3",
            "CH WET AMOUNT=0.6", "CH LFO ASYM=0.6" },
          "CH WET AMOUNT=0", "ChoWetAmount" },
    };
    return rows;
}
