#pragma once

#include "PanelArtwork.h"

#include <memory>
#include <vector>

/** Every plug-in's panel picture, found from the family the build adds, so
    that a new plug-in's panel is drawn with the others without a line here. */
namespace PanelArtworkFamily
{
    struct Member
    {
        const char* folder; // of the plug-in, from the repository root
        std::unique_ptr<PanelArtwork> (*create) (const ArtworkFonts&);
    };

    /** The panels in the order the build adds their plug-ins. */
    const std::vector<Member>& members();
}
