#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps the editor at its panel's aspect ratio plus the fixed top bar.
    The height follows the width, except when only the top or bottom edge is
    dragged. The result is not clamped again after the ratio is applied, so at
    the largest width the height may exceed the maximum height. */
class SynthConstrainer : public juce::ComponentBoundsConstrainer
{
public:
    /** panelWidthOverHeight is the panel's width over its height, below the bar. */
    explicit SynthConstrainer (float panelWidthOverHeight);

    void checkBounds (juce::Rectangle<int>& bounds,
                      const juce::Rectangle<int>& previousBounds,
                      const juce::Rectangle<int>& limits,
                      bool isStretchingTop,
                      bool isStretchingLeft,
                      bool isStretchingBottom,
                      bool isStretchingRight) override;

    static constexpr int barHeight = 40;

private:
    const float panelAspectRatio;
};
