/*
 * Paints brushed metal row by row. Each row draws a base level and two sets of random streaks, one
 * long and one short, and each pixel adds the diagonal light to them before it is tinted.
 */
#include "BrushedMetal.h"

#include <cmath>
#include <vector>

namespace
{
    // Random levels at knots `spacing` pixels apart, eased between the knots.
    struct StreakRow
    {
        StreakRow (juce::Random& random, int width, int knotSpacing, float amplitude)
            : spacing (knotSpacing)
        {
            // The count leaves a knot to the right of the last pixel, which at() reads: width 100
            // and spacing 30 give five knots, and x = 99 lies between knots 3 and 4.
            for (int i = 0; i <= width / spacing + 1; ++i)
                knots.push_back ((random.nextFloat() - 0.5f) * amplitude);
        }

        float at (int x) const
        {
            const auto index = (size_t) (x / spacing);
            auto t = (float) (x % spacing) / (float) spacing;
            // Smoothstep flattens the slope at both knots, so no kink shows where two stretches
            // meet.
            t = t * t * (3.0f - 2.0f * t);
            return knots[index] + (knots[index + 1] - knots[index]) * t;
        }

        int spacing;
        std::vector<float> knots;
    };
}

void BrushedMetal::paint (juce::Image& image, juce::Rectangle<int> area) const
{
    // Every call starts again from the seed, and all rows share this generator: adding, dropping
    // or reordering a draw changes the pixels that follow.
    juce::Random random (seed);
    const juce::Image::BitmapData pixels (image, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                          juce::Image::BitmapData::readWrite);
    const auto w = area.getWidth(), h = area.getHeight();

    for (int y = 0; y < h; ++y)
    {
        const auto v = (float) y / (float) juce::jmax (1, h - 1);
        const auto rowLevel = topLevel + (bottomLevel - topLevel) * v + (random.nextFloat() - 0.5f) * grain * 0.5f;
        const StreakRow longStreaks (random, w, 160 + random.nextInt (120), grain);
        const StreakRow shortStreaks (random, w, 18 + random.nextInt (20), grain * 0.4f);

        for (int x = 0; x < w; ++x)
        {
            const auto u = (float) x / (float) juce::jmax (1, w - 1);
            // Zero on the band's middle line, which runs from u = 0.43 at the top to u = 0.09 at
            // the bottom.
            const auto band = (u * 0.75f + v * 0.25f - 0.32f) / 0.22f;
            const auto level = rowLevel + sheen * std::exp (-band * band) + longStreaks.at (x) + shortStreaks.at (x);
            // Blue is raised and red lowered for a cool grey. The limit must come before the cast:
            // level 1 gives 259 in blue, which would wrap to 3.
            const auto grey = [level] (float tint) { return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (level * tint * 255.0f)); };
            pixels.setPixelColour (x, y, juce::Colour (grey (0.985f), grey (0.995f), grey (1.015f)));
        }
    }
}
