/*
 * Paints the panel from back to front: the metal directly into the image's pixels, then the other
 * parts through a Graphics that maps design units to pixels. Later parts cover earlier ones, so
 * the order of the calls is part of the look.
 */
#include "PanelArtwork.h"

#include "BrushedMetal.h"
#include "ButtonField.h"
#include "KnobLegends.h"
#include "KnobRing.h"
#include "PanelBorder.h"
#include "PanelScrews.h"

// fonts and layout are kept as references and must outlive this object. toPixels is computed from
// layout, so it has to stay declared after it.
PanelArtwork::PanelArtwork (const ArtworkFonts& fontsToUse, const PanelArtworkLayout& layoutToDraw, Design designToUse)
    : fonts (fontsToUse), layout (layoutToDraw), design (std::move (designToUse)), toPixels (layout.designToPicture())
{
}

juce::Image PanelArtwork::render() const
{
    juce::Image image (juce::Image::ARGB, layout.pictureWidth, layout.pictureHeight, true);

    BrushedMetal metal;
    metal.topLevel = 0.87f;
    metal.bottomLevel = 0.71f;
    metal.sheen = 0.05f;
    metal.grain = 0.03f;
    metal.seed = design.metalSeed;
    metal.paint (image, image.getBounds());

    juce::Graphics g (image);
    g.addTransform (toPixels);
    PanelBorder { design.border }.paint (g, layout.area(), toPixels);
    PanelScrews::paint (g, layout.area(), toPixels);
    design.title.paint (g, fonts);

    for (const auto& divider : design.dividers)
        divider.paint (g);

    design.emblem.paint (g, toPixels, [this] (juce::Graphics& glass) { paintEmblemFigure (glass); });

    // All frames are painted before the first field, so no neighbour's frame can cover a field.
    for (const auto& button : layout.buttons)
        ButtonField::paintFrame (g, button.box, toPixels);

    for (const auto& button : layout.buttons)
        ButtonField::paintField (g, button.box);

    for (const auto& knob : layout.knobs)
        KnobRing::paint (g, knob.box.getCentre(), knob.detents, toPixels);

    KnobLegends::paint (g, fonts, layout);
    return image;
}
