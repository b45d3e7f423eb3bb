/*
 * Keeps one shared future per picture address, so that preload and get meet in the same entry
 * whichever comes first. The lock covers the lookup and the launch, while get waits on its own
 * copy of the future after the lock is released.
 */
#include "EmbeddedImages.h"

#include <system_error>

JUCE_IMPLEMENT_SINGLETON (EmbeddedImages)

EmbeddedImages::~EmbeddedImages()
{
    clearSingletonInstance();
}

void EmbeddedImages::preload (const void* data, int size)
{
    getInstance()->find (data, size, std::launch::async);
}

juce::Image EmbeddedImages::get (const void* data, int size)
{
    return getInstance()->find (data, size, std::launch::deferred).get();
}

std::shared_future<juce::Image> EmbeddedImages::find (const void* data, int size, std::launch policy)
{
    if (data == nullptr || size <= 0)
        return std::async (std::launch::deferred, [] { return juce::Image(); }).share();

    const std::lock_guard<std::mutex> guard (lock);

    // The address alone is the key: the same data with another size returns the first entry's
    // picture.
    for (const auto& entry : entries)
        if (entry.data == data)
            return entry.image;

    const auto decode = [data, size] { return juce::ImageFileFormat::loadFrom (data, (size_t) size); };
    std::shared_future<juce::Image> image;

    try
    {
        image = std::async (policy, decode).share();
    }
    catch (const std::system_error&)
    {
        image = std::async (std::launch::deferred, decode).share(); // no thread to be had: decode when wanted
    }

    entries.push_back ({ data, image });
    return image;
}
