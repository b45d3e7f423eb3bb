/*
 * Checks StateXmlReader against JUCE's own XML parser and against its own limits. Each well-formed
 * text runs as a test of its own: both parsers read it, and the two trees are compared, first as
 * text from describe and then with JUCE's equivalence check. The remaining tests expect a null
 * result for malformed input, for nesting or attribute counts past the limits, and a correct tree
 * for a very long row of siblings.
 */
#include "StateXmlReader.h"

#include <gtest/gtest.h>

namespace
{
    std::unique_ptr<juce::XmlElement> read (const std::string& text)
    {
        return StateXmlReader::read (text.data(), text.size());
    }

    /** The tree as text, attributes and text elements included, so that a
        difference shows in the failure message. */
    juce::String describe (const juce::XmlElement& element)
    {
        // A text element has no tag or attributes worth printing, so its content is quoted
        // instead. That makes white space and split or merged pieces of text visible.
        if (element.isTextElement())
            return "[text " + element.getText().quoted() + "]";

        juce::String result = "<" + element.getTagName();

        for (int i = 0; i < element.getNumAttributes(); ++i)
            result << " " << element.getAttributeName (i) << "=" << element.getAttributeValue (i).quoted();

        result << ">";

        // Recurses once per nesting level, which is fine for the shallow trees of the cases below;
        // the deeply nested texts are never passed here.
        for (const auto* child : element.getChildIterator())
            result << describe (*child);

        return result + "</>";
    }

    struct WellFormedCase
    {
        // Becomes part of the test's name, so it must be unique and made of letters, digits and
        // underscores only.
        const char* name;
        const char* text;
    };

    // Texts JUCE's own parser reads well: the reader must build the same tree.
    const WellFormedCase wellFormedCases[] = {
        { "SavedState", "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Parameters><PARAM id=\"PhaseColor\" value=\"0.2099999934434891\"/>"
                        "<MIDI_LEARN><MAPPING CC=\"7\" ID=\"PhaseWetAmount\" Domain=\"128\" Max=\"127\"/></MIDI_LEARN></Parameters>" },
        { "NoDeclaration", "<Parameters><PARAM id=\"PhaseColor\" value=\"0.5\"/></Parameters>" },
        { "WhiteSpaceBeforeTheDeclaration", " \r\n\t<?xml version=\"1.0\"?><Parameters/>" },
        { "OtherEncodingDeclared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Parameters id=\"\xc3\xa9\"/>" },
        { "WhiteSpaceInsideTags", "<Parameters  >\n  <PARAM\n\tid = 'PhaseColor'\r\n value=\"0.5\" />\n</Parameters\n>" },
        { "References", "<P a=\"&amp;&lt;&gt;&quot;&apos;\" b='&#65;&#x42;&#x1F3B5;&#233;' c=\"&#x10FFFF;\">x &amp; y &#x3C;</P>" },
        { "TabsAndLineBreaksInValues", "<P a=\"1\t2\" b=\"3\n4\" c=\"5\r\n6\" d=\"&amp;\t&#9;\r7\" e=\"\t\"/>" },
        { "ValuesBeyondAscii", "<P a=\"\xe2\x82\xac \xf0\x9f\x8e\xb5\" b=\"\xc3\xa9\"/>" },
        { "Text", "<P>one<A/> two <B/>\n\t <C/>three<!-- skipped -->four</P>" },
        { "TextWithLineBreaks", "<P>a\r\nb\rc\nd</P>" },
        { "Cdata", "<P>before<![CDATA[<in> & ]]>after<![CDATA[]]><![CDATA[  ]]></P>" },
        { "CommentsAndInstructionsAround", "<?xml version=\"1.0\"?><!-- a --><?pi?><P><!-- b --><A/></P><!-- c -->\n" },
        { "NamesWithPunctuation", "<a:b.c-d_e f:g.h-i_j=\"1\"><_x/></a:b.c-d_e>" },
        { "EmptyValues", "<P a=\"\" b=''/>" },
    };

    class StateXmlReaderTest : public testing::TestWithParam<WellFormedCase> {};
}

TEST_P (StateXmlReaderTest, BuildsTheTreeJuceBuilds)
{
    // The texts hold raw UTF-8 bytes, which a juce::String made straight from a char pointer would
    // not decode, hence fromUTF8.
    const auto expected = juce::parseXML (juce::String::fromUTF8 (GetParam().text));
    // If JUCE refuses the text, the case itself is unsuitable and there is nothing to compare
    // with.
    ASSERT_NE (expected, nullptr);

    const auto tree = read (GetParam().text);
    ASSERT_NE (tree, nullptr);
    EXPECT_EQ (describe (*tree), describe (*expected));
    // With false the order of the attributes counts as well.
    EXPECT_TRUE (tree->isEquivalentTo (expected.get(), false));
}

INSTANTIATE_TEST_SUITE_P (Texts, StateXmlReaderTest, testing::ValuesIn (wellFormedCases),
                          [] (const auto& test) { return std::string (test.param.name); });

TEST (StateXmlReader, RefusesWhatIsNotWellFormedXml)
{
    // Besides broken tags, these cover character references and UTF-8 that give no valid
    // character: \xf4\x90\x80\x80 would be U+110000, one past the U+10FFFF accepted among the
    // well-formed cases. The text with a DOCTYPE is refused too, although XML itself allows one.
    const char* const texts[] = {
        "", " ", "text", "<P>", "<P></Q>", "<P a=\"1\" a=\"2\"/>", "<P a=1/>", "<P a=\"<\"/>",
        "<P>&unknown;</P>", "<P a=\"&AMP;\"/>", "<P/><Q/>", "<P/>text", "<P>&#0;</P>", "<P>&#xD800;</P>",
        "<1P/>", "< P/>", "<!-- c --><?xml version=\"1.0\"?><P/>", "<P>\xc3</P>", "<P>\xc0\xb4</P>",
        "<P>\xed\xa0\x80</P>", "<P>\xf4\x90\x80\x80</P>", "<P>\x80</P>", "<!DOCTYPE P><P/>"
    };

    for (const auto* text : texts)
        EXPECT_EQ (read (text), nullptr) << text;
}

TEST (StateXmlReader, RefusesNestingAndAttributesBeyondTheLimits)
{
    const auto nested = [] (int levels)
    {
        return juce::String::repeatedString ("<a>", levels) + juce::String::repeatedString ("</a>", levels);
    };
    // Numbers the names (a0, a1 and so on) because a repeated attribute is refused for its own
    // reason and would hide the limit.
    const auto withAttributes = [] (int count)
    {
        juce::String text ("<P");
        for (int i = 0; i < count; ++i)
            text << " a" << i << "=\"" << i << "\"";
        return text + "/>";
    };

    // The limit itself is still accepted and one more is refused; the outermost element counts as
    // the first level.
    EXPECT_NE (read (nested (StateXmlReader::maxDepth).toStdString()), nullptr);
    EXPECT_EQ (read (nested (StateXmlReader::maxDepth + 1).toStdString()), nullptr);
    // A reader that recursed to the bottom before checking the depth would run out of stack here.
    EXPECT_EQ (read (nested (1000000).toStdString()), nullptr);

    EXPECT_NE (read (withAttributes (StateXmlReader::maxAttributes).toStdString()), nullptr);
    EXPECT_EQ (read (withAttributes (StateXmlReader::maxAttributes + 1).toStdString()), nullptr);
}

TEST (StateXmlReader, KeepsTheOrderOfManySiblings)
{
    std::string text ("<P>");
    // With this many children, a reader that walked the whole list to append each one would need
    // about five thousand million steps.
    for (int i = 0; i < 100000; ++i)
        text += "<C i=\"" + std::to_string (i) + "\"/>";

    const auto tree = read (text + "</P>");
    ASSERT_NE (tree, nullptr);

    int expected = 0;
    // Stops at the first wrong child instead of reporting each one after it. The macro evaluates
    // its arguments once, so expected grows by one per child.
    for (const auto* child : tree->getChildIterator())
        ASSERT_EQ (child->getIntAttribute ("i"), expected++);

    // Catches children missing at the end, which the loop alone would not notice.
    EXPECT_EQ (expected, 100000);
}
