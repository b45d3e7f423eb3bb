#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>
#include <vector>

/** Finding a panel's widgets as its tests name them: a control by its
    parameter ID, the zoom hint (the one label with a tooltip) and the two
    range labels (the others, low end first). */
namespace PanelChildren
{
    template <typename ComponentType>
    ComponentType& control (juce::Component& panel, const juce::String& paramID)
    {
        auto* found = dynamic_cast<ComponentType*> (panel.findChildWithID (paramID));
        EXPECT_NE (found, nullptr) << paramID;
        return *found;
    }

    struct PanelLabels
    {
        juce::Label* zoomHint = nullptr;
        juce::Label* rangeMin = nullptr;
        juce::Label* rangeMax = nullptr;
    };

    /** The zoom hint, and the range labels of a panel that has two. */
    inline PanelLabels panelLabels (juce::Component& panel, bool expectRange = true)
    {
        PanelLabels found;
        std::vector<juce::Label*> range;

        for (auto* child : panel.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                (label->getTooltip().isNotEmpty() ? found.zoomHint : range.emplace_back()) = label;

        if (expectRange)
        {
            EXPECT_EQ (range.size(), 2u);
        }

        if (range.size() == 2)
        {
            found.rangeMin = range[0];
            found.rangeMax = range[1];
        }

        return found;
    }

    /** "rangeMin .. rangeMax" as the two range labels show them. */
    inline juce::String rangeTexts (juce::Component& panel)
    {
        const auto found = panelLabels (panel);
        return found.rangeMin->getText() + " .. " + found.rangeMax->getText();
    }

    /** The bounds of a control by parameter ID, or of "rangeMin", "rangeMax" or "zoomHint". */
    inline juce::Rectangle<int> boundsOf (juce::Component& panel, const juce::String& child)
    {
        const auto isLabel = child == "rangeMin" || child == "rangeMax" || child == "zoomHint";

        if (! isLabel)
            return control<juce::Component> (panel, child).getBounds();

        const auto found = panelLabels (panel, child != "zoomHint");
        auto* label = child == "rangeMin" ? found.rangeMin : child == "rangeMax" ? found.rangeMax : found.zoomHint;

        if (label == nullptr)
        {
            ADD_FAILURE() << "no " << child;
            return {};
        }

        return label->getBounds();
    }
}
