#pragma once

#include "support/PanelChildren.h"

#include <gtest/gtest.h>

/** The looks every panel gives its widgets alike: the range labels' font,
    the toggle buttons' texts and colours, the invisible zoom hint. */
namespace PanelWidgetLooks
{
    /** Roboto bold, scaled with the panel's height: 31 at the design's
        height, 61 at twice it (unscaled, 20 x 1.53, before any layout). */
    inline void expectRangeLabelsScaleWithTheHeight (juce::Component& panel, juce::Point<int> designSize, juce::Point<int> doubleSize)
    {
        const auto labels = PanelChildren::panelLabels (panel);
        EXPECT_FLOAT_EQ (labels.rangeMin->getFont().getHeight(), 20.0f * 1.53f);

        panel.setSize (designSize.x, designSize.y);
        for (auto* label : { labels.rangeMin, labels.rangeMax })
        {
            EXPECT_FLOAT_EQ (label->getFont().getHeight(), 31.0f);
            EXPECT_EQ (label->getFont().getTypefaceName(), "Roboto");
            EXPECT_TRUE (label->getFont().isBold());
        }

        panel.setSize (doubleSize.x, doubleSize.y);
        for (auto* label : { labels.rangeMin, labels.rangeMax })
            EXPECT_FLOAT_EQ (label->getFont().getHeight(), 61.0f);
    }

    /** A toggle button with its text, black when off with light grey text,
        onColour when on with black text. */
    inline void expectToggleButtonLooks (juce::TextButton& button, const juce::String& text, juce::uint32 onColour)
    {
        EXPECT_EQ (button.getButtonText(), text);
        EXPECT_TRUE (button.getClickingTogglesState());
        EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), juce::Colour (0xFF000000));
        EXPECT_EQ (button.findColour (juce::TextButton::buttonOnColourId), juce::Colour (onColour));
        EXPECT_EQ (button.findColour (juce::TextButton::textColourOffId), juce::Colour (0xFFD3D3D3));
        EXPECT_EQ (button.findColour (juce::TextButton::textColourOnId), juce::Colour (0xFF000000));
    }

    /** The zoom hint: a tooltip over a transparent, empty label. */
    inline void expectInvisibleZoomHint (juce::Component& panel)
    {
        auto* hint = PanelChildren::panelLabels (panel, false).zoomHint;

        ASSERT_NE (hint, nullptr);
        EXPECT_EQ (hint->getTooltip(), "Zoom: CTRL= / CTRL-");
        EXPECT_TRUE (hint->findColour (juce::Label::backgroundColourId).isTransparent());
        EXPECT_TRUE (hint->findColour (juce::Label::outlineColourId).isTransparent());
        EXPECT_TRUE (hint->getText().isEmpty());
    }
}
