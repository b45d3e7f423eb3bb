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
        { "Kestrune", "Kestrune", "Fx|Delay",
          { { "DE TIME", "400 ms" }, { "DE TIME SYNCED", "1/4" }, { "DE FLUTTER", "0.00 %" },
            { "DE FEEDBACK", "50.00 %" }, { "DE MIX", "0.00 %" }, { "DE STEREO", "On" }, { "DE SYNC", "Off" } },
          { "DE TIME=0.1", "DE FLUTTER=1", "DE FEEDBACK=0.8", "DE MIX=0.6", "DE STEREO=1" },
          "DE MIX=0", "DelayMixAmount" },
    };
    return rows;
}
