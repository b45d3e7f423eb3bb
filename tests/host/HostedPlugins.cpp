/*
 * Joins the hand-written table of effect settings to the list of built products, and fetches what
 * each processor says of itself from a helper program. The table, the joined rows and the
 * descriptions are each kept in a function's static, made on first use and handed out by
 * reference. The joined rows point into the table, which therefore has to outlive them unchanged.
 */
#include "HostedPlugins.h"

const std::map<juce::String, HostedPlugin::Effect>& effectRows()
{
    // The fields follow the order in Effect: category, wholeEffect, dry, learntParameter and,
    // where it isn't false, firstChannelToBoth. The assignments use the parameter's shown name,
    // while learntParameter is the ID found in saved states.
    static const std::map<juce::String, HostedPlugin::Effect> rows {
        { "Sylvaran",
          { "Fx|Modulation|Stereo",
            { "PHASE COLOR=0.8", "PH NB STAGES=1", "PH SPREAD=0.5", "PH LFO ASYMETRY=0.5", "PH LFO FREQ=0.2",
              "PH WET AMOUNT=0.7", "PHASE STEREO=1" },
            "PH WET AMOUNT=0", "PhaseWetAmount" } },
        { "Kestrune",
          { "Fx|Delay",
            { "DE TIME=0.1", "DE FLUTTER=1", "DE FEEDBACK=0.8", "DE MIX=0.6", "DE STEREO=1" },
            "DE MIX=0", "DelayMixAmount" } },
        { "Mirelune",
          { "Fx|Modulation",
            { "CH SINUS=1", "CH TRIANGLE=0", "CH STEREO MODE=1", "CH DEPTH=1", "CH LFO FREQ=0.3",
              "CH WET AMOUNT=0.6", "CH LFO ASYM=0.6" },
            "CH WET AMOUNT=0", "ChoWetAmount" } },
        { "Dravolin",
          { "Fx|Modulation",
            { "FL SINUS=1", "FL TRIANGLE=0", "FL COLOR=1", "FL FEEDBACK=0.9", "FL LFO ASYMETRY=0.5",
              "FL LFO FREQ=0.2", "FL WET AMOUNT=0.7", "FL STEREO MODE=1" },
            "FL WET AMOUNT=0", "FlaWetAmount" } },
        { "Corvessa",
          { "Fx|Modulation",
            { "RE LOW=0.5", "RE MID=0.75", "RE HIGH=0.3", "RE PAT=0.7", "RE DRY/WET=0.8" },
            "RE DRY/WET=0", "ResDryWet", true } },
    };
    return rows;
}

const std::vector<HostedPlugin>& hostedPlugins()
{
    static const auto rows = []
    {
        std::vector<HostedPlugin> built;

        for (const auto& product : builtProducts())
        {
            // A product without a row is kept with a null effect instead of being dropped, so that
            // the tests can report it.
            const auto row = effectRows().find (product);
            built.push_back ({ product, row == effectRows().end() ? nullptr : &row->second });
        }

        return built;
    }();
    return rows;
}

const HostedPlugin::Description& HostedPlugin::inProcess() const
{
    // References into a std::map stay valid as entries are added, so callers may keep the result.
    // A failure is stored like a success: the helper isn't started again for that product.
    static std::map<juce::String, Description> described;

    if (const auto known = described.find (product); known != described.end())
        return known->second;

    Description description;
    juce::ChildProcess helper;

    if (! helper.start (juce::StringArray { VELMORA_INPROCESS_DESCRIPTION, product }))
    {
        description.error = "cannot start " VELMORA_INPROCESS_DESCRIPTION;
    }
    else
    {
        // Read before waiting, so that the helper can't stall on a full pipe. On a failed exit or
        // after 60 seconds this output becomes the error text.
        const auto output = helper.readAllProcessOutput();

        if (! helper.waitForProcessToFinish (60000) || helper.getExitCode() != 0)
        {
            description.error = output;
        }
        else
        {
            auto lines = juce::StringArray::fromLines (output);
            // False keeps lines made of white space alone; only truly empty ones go, such as the
            // one after a final line break.
            lines.removeEmptyStrings (false);
            description.name = lines[0];

            // The first line is the name; each later one is a parameter's name, a tab and its
            // default text. A line without a tab gives the whole line as name and an empty text.
            for (int i = 1; i < lines.size(); ++i)
                description.parameters.push_back ({ lines[i].upToFirstOccurrenceOf ("\t", false, false),
                                                    lines[i].fromFirstOccurrenceOf ("\t", false, false) });
        }
    }

    return described.emplace (product, std::move (description)).first->second;
}
