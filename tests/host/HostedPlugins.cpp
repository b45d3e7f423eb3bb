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
    };
    return rows;
}
