/*
 * Makes a shadow in the target's pixels: the path is mapped there, filled into a mask, blurred,
 * and drawn back through the inverse transform in the shadow's colour. The transform must
 * therefore be invertible. The blur runs along rows and then along columns, which gives a full
 * Gaussian for far less work than a square kernel.
 */
#include "SoftShadow.h"

#include <cmath>
#include <vector>

namespace
{
    // Sigma is half the radius, but at least 0.5 so that it never divides by zero. Radius 6 gives
    // sigma 3, a reach of 9 and 19 entries.
    std::vector<float> gaussianKernel (float radius)
    {
        const auto sigma = juce::jmax (0.5f, radius * 0.5f);
        const auto half = (int) std::ceil (sigma * 3.0f);
        std::vector<float> kernel ((size_t) (2 * half + 1));
        auto sum = 0.0f;

        for (int i = -half; i <= half; ++i)
            sum += kernel[(size_t) (i + half)] = std::exp (-(float) (i * i) / (2.0f * sigma * sigma));

        // With a sum of 1, evenly filled areas keep their value.
        for (auto& k : kernel)
            k /= sum;

        return kernel;
    }

    // One pass of the separable blur along rows (step 1) or columns (step = line stride).
    void blurLines (std::vector<float>& values, int lines, int length, int lineStride, int step,
                    const std::vector<float>& kernel)
    {
        const auto half = (int) kernel.size() / 2;
        // Results wait here until the line is done, since its later sums still need the unblurred
        // neighbours.
        std::vector<float> line ((size_t) length);

        for (int l = 0; l < lines; ++l)
        {
            auto* start = values.data() + l * lineStride;

            for (int i = 0; i < length; ++i)
            {
                auto sum = 0.0f;

                // Past either end the edge value is repeated.
                for (int k = -half; k <= half; ++k)
                    sum += kernel[(size_t) (k + half)] * start[juce::jlimit (0, length - 1, i + k) * step];

                line[(size_t) i] = sum;
            }

            for (int i = 0; i < length; ++i)
                start[i * step] = line[(size_t) i];
        }
    }
}

void SoftShadow::blur (juce::Image& mask, float radius)
{
    const auto w = mask.getWidth(), h = mask.getHeight();
    // Floats between the passes, so rounding happens once, at the end.
    std::vector<float> values ((size_t) (w * h));

    {
        // The inner scope ends this read access before the write access below opens.
        const juce::Image::BitmapData pixels (mask, juce::Image::BitmapData::readOnly);

        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                values[(size_t) (y * w + x)] = *pixels.getPixelPointer (x, y);
    }

    const auto kernel = gaussianKernel (radius);
    // Rows are h lines of w values; for columns the counts and strides swap.
    blurLines (values, h, w, w, 1, kernel);
    blurLines (values, w, h, 1, w, kernel);

    const juce::Image::BitmapData pixels (mask, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            *pixels.getPixelPointer (x, y) = (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (values[(size_t) (y * w + x)]));
}

void SoftShadow::paint (juce::Graphics& g, const juce::Path& path, const juce::AffineTransform& toPixels) const
{
    // The offset is added after the mapping, which keeps it in pixels at any drawing scale.
    auto pixelPath = path;
    pixelPath.applyTransform (toPixels.translated (offset));

    // Room for the blur to fade out: radius 6 reaches 9 pixels and gets 14.
    const auto area = pixelPath.getBounds().expanded (blurRadius * 2.0f + 2.0f).getSmallestIntegerContainer();
    juce::Image mask (juce::Image::SingleChannel, area.getWidth(), area.getHeight(), true);

    {
        juce::Graphics maskGraphics (mask);
        maskGraphics.setColour (juce::Colours::white);
        maskGraphics.fillPath (pixelPath, juce::AffineTransform::translation ((float) -area.getX(), (float) -area.getY()));
    }

    blur (mask, blurRadius);

    g.setColour (colour);
    // The last argument makes the mask a stencil for the current colour.
    g.drawImageTransformed (mask,
                            juce::AffineTransform::translation ((float) area.getX(), (float) area.getY())
                                .followedBy (toPixels.inverted()),
                            true);
}
