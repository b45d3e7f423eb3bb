// Describes a plug-in's processor made in this program from the same code as
// its bundle, for the host-level tests to hold the hosted bundle against: its
// name on the first line, then one line per parameter, in order, with its
// name and its default text separated by a tab.
//
// usage: VelmoraInProcessDescription <product>

#include "PluginFamily.h"

#include <iostream>

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: VelmoraInProcessDescription <product>\n";
        return 2;
    }

    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const auto* member = PluginFamily::find (argv[1]);

    if (member == nullptr)
    {
        std::cerr << "VelmoraInProcessDescription: no plug-in named " << argv[1] << "\n";
        return 1;
    }

    const auto processor = member->create();
    std::cout << processor->getName() << "\n";

    for (const auto* parameter : processor->getParameters())
        std::cout << parameter->getName (64) << "\t" << parameter->getCurrentValueAsText() << "\n";

    return 0;
}
