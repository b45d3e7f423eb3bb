/*
 * Builds one table of what a host must see of five plug-ins and hands it out by const reference.
 * Each row is filled by position in the field order of HostedPlugin, so a value put in the wrong
 * place can still compile if the types fit. The last field may be left out and is then false; the
 * Corvessa row alone sets it.
 */
#include "HostedPlugins.h"

const std::vector<HostedPlugin>& hostedPlugins()
{
    // Built on the first call and kept until the program ends, so references into it stay valid,
    // and a caller that runs during static initialisation still gets a filled table. The
    // assignments use the normalised 0 to 1 scale: "PH NB STAGES=1" asks for the top of the range,
    // not for one stage, while the default texts show plain values.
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
        { "Mirelune", "mirelune", "Fx|Modulation",
          { { "CH TRIANGLE", "On" }, { "CH SINUS", "Off" }, { "CH STEREO MODE", "On" },
            { "CH WET AMOUNT", "50.00 %" }, { "CH LFO FREQ", "0.01 Hz" }, { "CH DEPTH", "50.00 %" },
            { "CH LFO ASYM", "45.00 %" } },
          { "CH SINUS=1", "CH TRIANGLE=0", "CH STEREO MODE=1", "CH DEPTH=1", "CH LFO FREQ=0.3",
            "CH WET AMOUNT=0.6", "CH LFO ASYM=0.6" },
          "CH WET AMOUNT=0", "ChoWetAmount" },
        { "Dravolin", "dravolin", "Fx|Modulation",
          { { "FL LFO FREQ", "0.01 Hz" }, { "FL LFO ASYMETRY", "45.00 %" }, { "FL COLOR", "10.00 %" },
            { "FL FEEDBACK", "0.00 %" }, { "FL SINUS", "Off" }, { "FL TRIANGLE", "On" },
            { "FL STEREO MODE", "On" }, { "FL WET AMOUNT", "50.00 %" } },
          { "FL SINUS=1", "FL TRIANGLE=0", "FL COLOR=1", "FL FEEDBACK=0.9", "FL LFO ASYMETRY=0.5",
            "FL LFO FREQ=0.2", "FL WET AMOUNT=0.7", "FL STEREO MODE=1" },
          "FL WET AMOUNT=0", "FlaWetAmount" },
        { "Corvessa", "Corvessa", "Fx|Modulation",
          { { "RE LOW", "1.00" }, { "RE MID", "1.00" }, { "RE HIGH", "1.00" }, { "RE PAT", "3.00" },
            { "RE DRY/WET", "50.00 %" } },
          { "RE LOW=0.5", "RE MID=0.75", "RE HIGH=0.3", "RE PAT=0.7", "RE DRY/WET=0.8" },
          "RE DRY/WET=0", "ResDryWet", true },
    };
    return rows;
}
