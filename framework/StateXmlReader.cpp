#include "StateXmlReader.h"

#include <expat.h>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace
{
    bool isXmlWhitespace (char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    /** The quoted attribute values of a start tag as written, in order. Quotes
        appear nowhere else in a start tag. */
    std::vector<std::string_view> writtenValues (std::string_view startTag)
    {
        std::vector<std::string_view> values;

        for (size_t i = 0; i < startTag.size(); ++i)
        {
            if (startTag[i] == '"' || startTag[i] == '\'')
            {
                const auto close = startTag.find (startTag[i], i + 1);
                values.push_back (startTag.substr (i + 1, close - i - 1));
                i = close;
            }
        }

        return values;
    }

    /** An attribute value as written, its references replaced but its tabs and
        line breaks kept, as JUCE's parser keeps them where XML turns each into
        a space. expat has checked the text, so every reference is complete
        and one of XML's own. */
    juce::String valueKeepingWhitespace (std::string_view written)
    {
        juce::String value;

        for (size_t start = 0;;)
        {
            const auto reference = std::min (written.find ('&', start), written.size());
            value += juce::String::fromUTF8 (written.data() + start, (int) (reference - start));

            if (reference == written.size())
                return value;

            const auto end = written.find (';', reference);
            const juce::String name (written.data() + reference + 1, end - reference - 1);
            start = end + 1;

            if (name.startsWith ("#x"))
                value += juce::String::charToString ((juce::juce_wchar) name.substring (2).getHexValue32());
            else if (name.startsWith ("#"))
                value += juce::String::charToString ((juce::juce_wchar) name.substring (1).getIntValue());
            else
                value += name == "amp" ? "&" : name == "lt" ? "<" : name == "gt" ? ">" : name == "quot" ? "\"" : "'";
        }
    }

    /** An element whose end tag is still to come, with the children read so far. */
    struct OpenElement
    {
        std::unique_ptr<juce::XmlElement> element;
        std::vector<std::unique_ptr<juce::XmlElement>> children;
    };

    /** Builds the tree from expat's events. The open elements live on a vector
        rather than the call stack; an element gets its children when it ends. */
    class TreeBuilder
    {
    public:
        TreeBuilder (const char* textToRead, int sizeToRead)
            // The encoding given here overrides any the declaration names:
            // JUCE reads every state as UTF-8.
            : text (textToRead), size (sizeToRead), parser (XML_ParserCreate ("UTF-8"), XML_ParserFree)
        {
        }

        std::unique_ptr<juce::XmlElement> build()
        {
            if (parser == nullptr)
                return nullptr;

            XML_SetUserData (parser.get(), this);
            XML_SetElementHandler (parser.get(), startElement, endElement);
            XML_SetCharacterDataHandler (parser.get(), characterData);
            XML_SetCdataSectionHandler (parser.get(), startCdata, endCdata);
            XML_SetStartDoctypeDeclHandler (parser.get(), startDoctype);

            if (XML_Parse (parser.get(), text, size, XML_TRUE) != XML_STATUS_OK
                || refused || ! openElements.empty())
                return nullptr;

            return std::move (root);
        }

    private:
        static TreeBuilder& from (void* userData)
        {
            return *static_cast<TreeBuilder*> (userData);
        }

        void refuse()
        {
            refused = true;
            XML_StopParser (parser.get(), XML_FALSE);
        }

        void addChild (std::unique_ptr<juce::XmlElement> child)
        {
            if (openElements.empty())
                root = std::move (child);
            else
                openElements.back().children.push_back (std::move (child));
        }

        /** Text between tags becomes a text element unless it is all white
            space, as JUCE's parser makes it by default. */
        void addPendingText()
        {
            for (const auto c : pendingText)
            {
                if (! isXmlWhitespace (c))
                {
                    addTextElement();
                    return;
                }
            }

            pendingText.clear();
        }

        void addTextElement()
        {
            const auto content = juce::String::fromUTF8 (pendingText.data(), (int) pendingText.size());
            addChild (std::unique_ptr<juce::XmlElement> (juce::XmlElement::createTextElement (content)));
            pendingText.clear();
        }

        static void startElement (void* userData, const XML_Char* name, const XML_Char** attributes)
        {
            auto& builder = from (userData);

            if (builder.refused)
                return;

            builder.addPendingText();

            int numAttributes = 0;
            while (attributes[2 * numAttributes] != nullptr)
                ++numAttributes;

            const auto tagStart = (size_t) XML_GetCurrentByteIndex (builder.parser.get());
            const auto written = writtenValues ({ builder.text + tagStart, (size_t) XML_GetCurrentByteCount (builder.parser.get()) });

            if ((int) builder.openElements.size() >= StateXmlReader::maxDepth
                || numAttributes > StateXmlReader::maxAttributes
                || written.size() != (size_t) numAttributes)
            {
                builder.refuse();
                return;
            }

            auto element = std::make_unique<juce::XmlElement> (juce::String::fromUTF8 (name));

            for (int i = 0; i < numAttributes; ++i)
            {
                const auto keepsWhitespace = written[(size_t) i].find_first_of ("\t\n\r") != std::string_view::npos;
                element->setAttribute (juce::String::fromUTF8 (attributes[2 * i]),
                                       keepsWhitespace ? valueKeepingWhitespace (written[(size_t) i])
                                                       : juce::String::fromUTF8 (attributes[2 * i + 1]));
            }

            builder.openElements.push_back ({ std::move (element), {} });
        }

        static void endElement (void* userData, const XML_Char*)
        {
            auto& builder = from (userData);

            if (builder.refused)
                return;

            builder.addPendingText();

            auto ended = std::move (builder.openElements.back());
            builder.openElements.pop_back();

            // Prepending is immediate; appending walks the list of children.
            for (auto child = ended.children.rbegin(); child != ended.children.rend(); ++child)
                ended.element->prependChildElement (child->release());

            builder.addChild (std::move (ended.element));
        }

        static void characterData (void* userData, const XML_Char* data, int length)
        {
            from (userData).pendingText.append (data, (size_t) length);
        }

        static void startCdata (void* userData)
        {
            from (userData).addPendingText();
        }

        /** A CDATA section is a text element of its own, even if empty. */
        static void endCdata (void* userData)
        {
            from (userData).addTextElement();
        }

        static void startDoctype (void* userData, const XML_Char*, const XML_Char*, const XML_Char*, int)
        {
            from (userData).refuse();
        }

        const char* text;
        int size;
        std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype (&XML_ParserFree)> parser;
        std::vector<OpenElement> openElements;
        std::unique_ptr<juce::XmlElement> root;
        std::string pendingText;
        bool refused = false;
    };
}

std::unique_ptr<juce::XmlElement> StateXmlReader::read (const char* text, size_t size)
{
    // JUCE's parser skips white space before the declaration, which XML does not allow.
    while (size > 0 && isXmlWhitespace (*text))
        ++text, --size;

    if (size == 0 || size > (size_t) std::numeric_limits<int>::max())
        return nullptr;

    return TreeBuilder (text, (int) size).build();
}
