/*
 * Resizes the editor in two steps: JUCE's constrainer applies its own limits to the dragged
 * rectangle, then one side is recomputed from the other, so that the area below the bar keeps the
 * panel's ratio.
 */
#include "SynthConstrainer.h"

SynthConstrainer::SynthConstrainer (float panelWidthOverHeight) : panelAspectRatio (panelWidthOverHeight) {}

void SynthConstrainer::checkBounds (juce::Rectangle<int>& bounds,
                                    const juce::Rectangle<int>& previousBounds,
                                    const juce::Rectangle<int>& limits,
                                    bool isStretchingTop,
                                    bool isStretchingLeft,
                                    bool isStretchingBottom,
                                    bool isStretchingRight)
{
    // This must come first: the ratio below is worked out from the side that is already limited.
    juce::ComponentBoundsConstrainer::checkBounds (bounds, previousBounds, limits,
                                                   isStretchingTop, isStretchingLeft,
                                                   isStretchingBottom, isStretchingRight);

    // Single precision and truncation, so that every plug-in lands on the
    // same pixel sizes whatever the platform's rounding habits.
    const bool verticalOnly = (isStretchingTop || isStretchingBottom) && ! (isStretchingLeft || isStretchingRight);

    // With a ratio of 2, a bottom edge dragged to 440 gives a width of (440 - 40) * 2 = 800. A
    // corner drag takes the other branch, where 800 wide gives 40 + 400 = 440.
    if (verticalOnly)
        bounds.setWidth ((int) ((float) (bounds.getHeight() - barHeight) * panelAspectRatio));
    else
        bounds.setHeight (barHeight + (int) ((float) bounds.getWidth() / panelAspectRatio));
}
