#pragma once

#include "ArtworkFonts.h"
#include "PanelArtworkLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A plug-in's editor as a person would see it, composed from the artwork
    alone, for judging the pictures together: the top bar with the save icon,
    the panel picture stretched to the panel, every knob turned to one angle
    and the buttons and range labels where the panel draws them. */
struct PanelPreview
{
    const ArtworkFonts& fonts;
    const PanelArtworkLayout& layout;
    const juce::Image& panelPicture;
    const juce::Image& knob;
    const juce::Drawable& saveIcon;

    /** The editor at scale times its default size (under the 40-pixel top
        bar). With buttonsOn every
        button is lit but the later ones of a radio group, and the range
        labels show their synced texts. */
    juce::Image render (float scale, float knobAngle, bool buttonsOn) const;

    /** The knob bitmap enlarged factor times, over the panel picture's metal. */
    juce::Image renderKnobCloseUp (int factor) const;

    /** The save button's place in the top bar, enlarged factor times, with its icon. */
    juce::Image renderSaveButtonCloseUp (int factor) const;
};
