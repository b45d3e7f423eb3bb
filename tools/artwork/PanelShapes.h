/*
 * Builds closed outlines as paths, which callers can fill, stroke or hand to a shadow.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** The two outlines the panel pieces are cut from. */
namespace PanelShapes
{
    inline juce::Path roundedRectangle (juce::Rectangle<float> area, float corner)
    {
        juce::Path path;
        path.addRoundedRectangle (area, corner);
        return path;
    }

    /* The square of side 2 * radius starts at the origin and is then moved onto the centre. */
    inline juce::Path disc (juce::Point<float> centre, float radius)
    {
        juce::Path path;
        path.addEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre));
        return path;
    }
}
