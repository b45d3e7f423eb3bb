#pragma once

#include <juce_graphics/juce_graphics.h>

#include <future>
#include <mutex>
#include <vector>

/** The pictures a library embeds, each decoded once and kept until JUCE shuts
    down. A processor starts the decode of its panel picture on a background
    thread when it is built, so that the host's first opening of an editor
    finds it ready instead of waiting for it; the first picture wanted before
    a decode was started is decoded on the spot. */
class EmbeddedImages : private juce::DeletedAtShutdown
{
public:
    /** Starts decoding the picture on a background thread unless it is decoded
        or being decoded. Any thread. */
    static void preload (const void* data, int size);

    /** The decoded picture (invalid if the data is not a picture), waiting for
        a decode under way. Any thread. */
    static juce::Image get (const void* data, int size);

    ~EmbeddedImages() override;

    JUCE_DECLARE_SINGLETON (EmbeddedImages, false)

private:
    EmbeddedImages() = default;

    std::shared_future<juce::Image> find (const void* data, int size, std::launch policy);

    struct Entry
    {
        const void* data;
        std::shared_future<juce::Image> image;
    };

    std::mutex lock;
    std::vector<Entry> entries; // guarded by lock
};
