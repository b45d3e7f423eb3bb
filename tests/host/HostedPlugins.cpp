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
        { "Dravolin", "dravolin", "Fx|Modulation",
          { { "FL LFO FREQ", "0.01 Hz" }, { "FL LFO ASYMETRY", "45.00 %" }, { "FL COLOR", "10.00 %" },
            { "FL FEEDBACK", "0.00 %" }, { "FL SINUS", "Off" }, { "FL TRIANGLE", "On" },
            { "FL STEREO MODE", "On" }, { "FL WET AMOUNT", "50.00 %" } },
          { "FL SINUS=1", "FL TRIANGLE=0", "FL COLOR=1", "FL FEEDBACK=0.9", "FL LFO ASYMETRY=0.5",
            "FL LFO FREQ=0.2", "FL WET AMOUNT=0.7", "FL STEREO MODE=1" },
          "FL WET AMOUNT=0", "FlaWetAmount" },
    };
    return rows;
}
