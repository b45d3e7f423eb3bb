#include "EmbeddedTypeface.h"

juce::Typeface::Ptr EmbeddedTypeface::load (const void* data, int size)
{
    juce::MemoryInputStream stream (data, (size_t) size, false);
    const auto style = stream.readString(); // "Medium", "Bold": JUCE's own format keeps only bold and italic
    auto* typeface = new juce::CustomTypeface (stream);
    const juce::Typeface::Ptr owner (typeface);

    // Data that is not a typeface leaves it without a name.
    if (typeface->getName().isEmpty())
        return nullptr;

    typeface->setCharacteristics (typeface->getName(), style, typeface->getAscent(), L' ');
    return owner;
}
