#pragma once

#include "framework/GuiTestSupport.h"
#include "support/PanelChildren.h"

#include <gtest/gtest.h>
#include <memory>

/** A processor of one plug-in and its panel, opened at a given size or at the
    processor's remembered size; any menu a test leaves open is closed. */
template <typename Panel, typename Processor>
class PanelFixture : public testing::Test
{
protected:
    std::unique_ptr<Panel> openPanel (int width, int height)
    {
        auto panel = std::make_unique<Panel> (processor);
        panel->setSize (width, height);
        return panel;
    }

    std::unique_ptr<Panel> openPanel() { return openPanel (processor.editorWidth, processor.editorHeight); }

    void TearDown() override { GuiTestSupport::closeOpenMenus(); }

    Processor processor;
};

/** Where one child of the panel sits at the first size and at the second. */
struct LayoutCase
{
    const char* child; // a parameter ID, or "rangeMin", "rangeMax", "zoomHint"
    juce::Rectangle<int> atFirstSize;
    juce::Rectangle<int> atSecondSize;

    friend void PrintTo (const LayoutCase& c, std::ostream* os) { *os << c.child; }
};

/** A table of layout cases over a panel fixture. */
template <typename Fixture>
class PanelLayoutFixture : public Fixture, public testing::WithParamInterface<LayoutCase>
{
protected:
    /** The child of this case at both sizes: it scales with the panel. */
    void expectLayoutAtBothSizes (juce::Point<int> firstSize, juce::Point<int> secondSize)
    {
        const auto& c = this->GetParam();

        auto panel = this->openPanel (firstSize.x, firstSize.y);
        EXPECT_EQ (PanelChildren::boundsOf (*panel, c.child), c.atFirstSize);

        panel->setSize (secondSize.x, secondSize.y);
        EXPECT_EQ (PanelChildren::boundsOf (*panel, c.child), c.atSecondSize);
    }
};

/** Names each instance of a layout table after its child. */
inline std::string layoutCaseName (const testing::TestParamInfo<LayoutCase>& info)
{
    return info.param.child;
}
