#pragma once

#include <juce_core/juce_core.h>

/** Reads the XML text of a state into the tree JUCE's own parser builds from
    well-formed text, with expat doing the parsing: in time proportional to
    the text and on a stack that does not grow with its nesting, whatever the
    bytes. JUCE's parser loops for ever on some malformed text and recurses
    once per level of nesting. */
class StateXmlReader
{
public:
    /** Deepest nesting read, the root counting as one. A state is three levels
        deep; JUCE's tree code (copying, saving, destroying) recurses per level,
        and within this it needs only a few kilobytes of any thread's stack. */
    static constexpr int maxDepth = 64;

    /** Most attributes one element may have. JUCE's XmlElement looks through
        an element's attributes each time it adds one, when the tree is read
        and again when it is saved: the time grows with the square of their
        number. A state's elements have four at most. */
    static constexpr int maxAttributes = 256;

    /** The root element of the UTF-8 text, with its children, attributes and
        text elements; nullptr if the text is not well-formed XML, has a
        document type declaration (its entities and defaults are outside what
        a state holds) or goes beyond the limits above. Any thread. */
    static std::unique_ptr<juce::XmlElement> read (const char* text, size_t size);
};
