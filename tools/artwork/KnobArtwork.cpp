/*
 * Computes the knob from polar coordinates: shade turns a point's distance and angle into a grey
 * level and a coverage, render averages sixteen such samples per pixel, and paintPointer strokes
 * the pointer over the finished disc. The radii must keep rising from cap to groove to skirt to
 * rim, because shade tests them from the inside out and divides by their differences. The ring
 * levels come from a fixed seed, so repeated renders agree.
 */
#include "KnobArtwork.h"

#include <cmath>
#include <vector>

namespace
{
    constexpr float centre = KnobArtwork::size * 0.5f;
    constexpr float outerRadius = KnobArtwork::discRadius;
    constexpr float skirtRadius = 65.5f;   // knurled skirt from here outwards
    constexpr float grooveRadius = 62.0f;  // a dark step between cap and skirt
    constexpr float capRadius = 59.5f;     // spun face inside, chamfer outside
    constexpr int knurls = 60;
    constexpr int subSamples = 4;

    struct Sample
    {
        float level;
        float alpha;
    };

    float smoothStep (float edge0, float edge1, float x)
    {
        // The clamp holds the result at 0 before edge0 and at 1 past edge1; the edges must differ.
        // Halfway, t = 0.5 gives 0.25 * 2 = 0.5.
        const auto t = juce::jlimit (0.0f, 1.0f, (x - edge0) / (edge1 - edge0));
        return t * t * (3.0f - 2.0f * t);
    }

    // Concentric lathe marks of a spun cap: a fixed random level per ring.
    class SpunRings
    {
    public:
        SpunRings()
        {
            juce::Random random (170);

            // Four levels per pixel of radius: 4 * 78 = 312 values from -0.5 to below 0.5.
            for (int i = 0; i < 4 * (int) outerRadius; ++i)
                rings.push_back (random.nextFloat() - 0.5f);
        }

        float at (float r) const
        {
            const auto position = r * 4.0f;
            // Stops at size - 2 so that index + 1 exists. For r = 10.3 the position is 41.2, which
            // mixes 0.8 of ring 41 with 0.2 of ring 42.
            const auto index = juce::jlimit (0, (int) rings.size() - 2, (int) position);
            const auto t = position - (float) index;
            return rings[(size_t) index] * (1.0f - t) + rings[(size_t) index + 1] * t;
        }

    private:
        std::vector<float> rings;
    };

    Sample shade (float dx, float dy, const SpunRings& spun)
    {
        const auto r = std::hypot (dx, dy);

        if (r >= outerRadius)
            return { 0.0f, 0.0f };

        const auto theta = std::atan2 (dy, dx);

        if (r < capRadius)
        {
            // Slightly domed face: bright in the middle, a little darker outwards,
            // with the broad X-shaped glint that spun metal throws.
            const auto u = r / capRadius;
            // The doubled angle repeats every half turn, so opposite sides match. smoothStep keeps
            // the glint out of the middle, where theta changes sharply from one pixel to the next.
            const auto glint = 0.09f * std::cos (2.0f * theta + 0.6f) * smoothStep (0.1f, 0.6f, u);
            return { 0.80f - 0.10f * u * u + 0.035f * spun.at (r) + glint, 1.0f };
        }

        if (r < grooveRadius)
        {
            // Chamfer catching the light, fading into the groove.
            const auto t = (r - capRadius) / (grooveRadius - capRadius);
            // Falls from 0.93 at the cap's edge to 0.38 at the groove, slowly at first because t
            // is squared.
            return { 0.93f - 0.55f * t * t, 1.0f };
        }

        if (r < skirtRadius)
            return { 0.30f + 0.08f * smoothStep (grooveRadius, skirtRadius, r), 1.0f };

        // Knurled skirt: alternating ridge faces, darker towards the rim.
        const auto ridge = std::sin ((float) knurls * theta);
        // tanh flattens the sine into two nearly even faces with a short blend between them: a
        // ridge of 1 gives about 0.998, a ridge of -1 about 0.002.
        const auto face = 0.5f + 0.5f * std::tanh (3.0f * ridge);
        const auto depth = (r - skirtRadius) / (outerRadius - skirtRadius);
        const auto rim = smoothStep (outerRadius - 2.5f, outerRadius, r);
        const auto level = (0.50f + 0.16f * face) * (1.0f - 0.25f * depth) * (1.0f - 0.6f * rim);
        // Coverage is full until half a pixel inside the rim and then drops towards 0.5; r = 77.75
        // gives 0.75.
        const auto alpha = juce::jlimit (0.0f, 1.0f, outerRadius - r + 0.5f);
        return { level, alpha };
    }

    void paintPointer (juce::Graphics& g)
    {
        const juce::Line<float> pointer { centre, centre - 15.0f, centre, centre - 55.0f };

        // A groove: its lower lip lit, the line itself dark.
        g.setColour (juce::Colours::white.withAlpha (0.35f));
        g.drawLine (pointer.withShortenedStart (-0.5f).withShortenedEnd (-0.5f), 9.0f);
        juce::Path line;
        line.addLineSegment (pointer, 6.5f);
        // The pen adds 3.25 on each side of the 6.5 wide bar, so the pointer is 13 wide with
        // rounded corners. Its far end reaches 55 + 3.25 = 58.25 from the centre, still within the
        // cap's 59.5.
        juce::PathStrokeType (6.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
            .createStrokedPath (line, line);
        g.setColour (juce::Colour (0xff141414));
        g.fillPath (line);
    }
}

juce::Image KnobArtwork::render()
{
    juce::Image image (juce::Image::ARGB, size, size, true);
    const SpunRings spun;

    {
        // Scoped so that the pixel access has ended before a Graphics opens on the same image.
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

        for (int y = 0; y < size; ++y)
        {
            for (int x = 0; x < size; ++x)
            {
                auto premultipliedLevel = 0.0f, alpha = 0.0f;

                for (int sy = 0; sy < subSamples; ++sy)
                {
                    for (int sx = 0; sx < subSamples; ++sx)
                    {
                        const auto px = (float) x + ((float) sx + 0.5f) / subSamples - centre;
                        const auto py = (float) y + ((float) sy + 0.5f) / subSamples - centre;
                        const auto sample = shade (px, py, spun);
                        premultipliedLevel += sample.level * sample.alpha;
                        alpha += sample.alpha;
                    }
                }

                constexpr auto count = (float) (subSamples * subSamples);
                alpha /= count;
                // Undoes the weighting by alpha, so transparent samples do not darken the edge:
                // eight opaque samples of level 0.4 among sixteen give 0.2 / 0.5 = 0.4 at alpha
                // 0.5. A pixel without coverage skips the division.
                const auto level = alpha > 0.0f ? premultipliedLevel / count / alpha : 0.0f;
                const auto grey = [level] (float tint) { return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (level * tint * 255.0f)); };
                pixels.setPixelColour (x, y, juce::Colour (grey (0.99f), grey (1.0f), grey (1.02f), alpha));
            }
        }
    }

    juce::Graphics g (image);
    paintPointer (g);
    return image;
}
