/*
 * Drives MidiControllerParser with scripted messages and checks its answer and status after each
 * one. A plain controller completes at once, whereas an NRPN or RPN needs four controllers in
 * order: parameter MSB, parameter LSB, data entry MSB, data entry LSB. One table feeds one
 * parameterised test, with a fresh parser per case, and a separate test covers reset in the middle
 * of a sequence.
 */
#include "MidiControllerParser.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace
{
    using Status = MidiControllerParser::Status;

    // One step of a script: the three bytes to feed, whether feed must accept them, and the status
    // the parser must report afterwards. Refused does not always mean idle: a note-on inside a
    // sequence is refused but the status stays partial.
    struct Message
    {
        juce::uint8 status, number, value;
        bool accepted;
        Status after;
    };

    struct ParserCase
    {
        // Becomes part of the test's name, so it must be unique in the table and use only
        // characters that GoogleTest allows there.
        const char* name;
        std::vector<Message> messages;
        // The controller the last message completes, if it completes one.
        std::optional<MidiControllerParser::Controller> completed;
    };

    // The low four bits hold the channel minus one, so 0xB0 is channel 1 and 0xBF is channel 16.
    constexpr juce::uint8 cc1 = 0xB0, cc2 = 0xB1, cc16 = 0xBF, noteOn = 0x90;

    // Keys and 14-bit values are both MSB * 128 + LSB. In the first case 99 = 1 and 98 = 5 give
    // key 1 * 128 + 5 = 133, and 6 = 64 and 38 = 0 give value 64 * 128 = 8192. RPNs use the same
    // formula, so RPN 0/7 has the key of plain controller 7; only the domain, 16384 against 128,
    // tells them apart.
    const ParserCase parserCases[] = {
        { "NrpnCompletesOnDataEntryLsb",
          { { cc1, 99, 1, true, Status::partial }, { cc1, 98, 5, true, Status::partial },
            { cc1, 6, 64, true, Status::partial }, { cc1, 38, 0, true, Status::complete } },
          MidiControllerParser::Controller { 133, 8192, 16384 } },
        { "RpnSharesTheKeyOfThePlainController",
          { { cc1, 101, 0, true, Status::partial }, { cc1, 100, 7, true, Status::partial },
            { cc1, 6, 1, true, Status::partial }, { cc1, 38, 2, true, Status::complete } },
          MidiControllerParser::Controller { 7, 130, 16384 } },
        { "LargestNrpnKeyAndValue",
          { { cc1, 99, 127, true, Status::partial }, { cc1, 98, 127, true, Status::partial },
            { cc1, 6, 127, true, Status::partial }, { cc1, 38, 127, true, Status::complete } },
          MidiControllerParser::Controller { 16383, 16383, 16384 } },
        { "SecondDataEntryMsbDropsTheSequence",
          { { cc1, 101, 0, true, Status::partial }, { cc1, 100, 7, true, Status::partial },
            { cc1, 6, 1, true, Status::partial }, { cc1, 6, 2, false, Status::idle },
            { cc1, 38, 2, false, Status::idle } },
          std::nullopt },
        { "NrpnLsbAfterRpnMsbIsRejectedAndStartsNothing",
          { { cc1, 101, 0, true, Status::partial }, { cc1, 98, 5, false, Status::idle },
            { cc1, 100, 7, false, Status::idle } },
          std::nullopt },
        { "RpnLsbAfterNrpnMsbIsRejected",
          { { cc1, 99, 0, true, Status::partial }, { cc1, 100, 7, false, Status::idle } },
          std::nullopt },
        { "RejectedParameterMsbDoesNotStartANewSequence",
          { { cc1, 99, 1, true, Status::partial }, { cc1, 98, 5, true, Status::partial },
            { cc1, 99, 2, false, Status::idle }, { cc1, 98, 6, false, Status::idle } },
          std::nullopt },
        { "PlainControllerAbandonsTheSequence",
          { { cc1, 101, 0, true, Status::partial }, { cc1, 100, 7, true, Status::partial },
            { cc1, 7, 20, true, Status::complete } },
          MidiControllerParser::Controller { 7, 20, 128 } },
        { "DataEntryAfterAnAbandonedSequenceIsRejected",
          { { cc1, 101, 0, true, Status::partial }, { cc1, 100, 7, true, Status::partial },
            { cc1, 7, 20, true, Status::complete }, { cc1, 6, 1, false, Status::idle } },
          std::nullopt },
        { "DataEntryMsbAloneIsRejected", { { cc1, 6, 64, false, Status::idle } }, std::nullopt },
        { "DataEntryLsbAloneIsRejected", { { cc1, 38, 64, false, Status::idle } }, std::nullopt },
        { "NrpnLsbAloneIsRejected", { { cc1, 98, 64, false, Status::idle } }, std::nullopt },
        { "RpnLsbAloneIsRejected", { { cc1, 100, 64, false, Status::idle } }, std::nullopt },
        { "DataIncrementIsAPlainController",
          { { cc1, 96, 3, true, Status::complete } }, MidiControllerParser::Controller { 96, 3, 128 } },
        { "DataDecrementIsAPlainController",
          { { cc1, 97, 4, true, Status::complete } }, MidiControllerParser::Controller { 97, 4, 128 } },
        { "PlainControllerOnChannel16",
          { { cc16, 0, 127, true, Status::complete } }, MidiControllerParser::Controller { 0, 127, 128 } },
        { "NoteOnInsideASequenceLeavesItIntact",
          { { cc1, 101, 0, true, Status::partial }, { noteOn, 60, 100, false, Status::partial },
            { cc1, 100, 7, true, Status::partial }, { cc1, 6, 1, true, Status::partial },
            { cc1, 38, 2, true, Status::complete } },
          MidiControllerParser::Controller { 7, 130, 16384 } },
        { "ChannelsFeedOneSequence",
          { { cc1, 99, 1, true, Status::partial }, { cc2, 98, 5, true, Status::partial },
            { cc16, 6, 64, true, Status::partial }, { cc2, 38, 0, true, Status::complete } },
          MidiControllerParser::Controller { 133, 8192, 16384 } },
        { "DataEntryWithoutLsbNeverCompletes",
          { { cc1, 99, 1, true, Status::partial }, { cc1, 98, 5, true, Status::partial },
            { cc1, 6, 64, true, Status::partial }, { cc1, 6, 65, false, Status::idle } },
          std::nullopt },
        { "SequenceControllerAfterACompleteSequenceIsRejected",
          { { cc1, 99, 1, true, Status::partial }, { cc1, 98, 5, true, Status::partial },
            { cc1, 6, 64, true, Status::partial }, { cc1, 38, 0, true, Status::complete },
            { cc1, 38, 1, false, Status::idle } },
          std::nullopt },
        { "NonControllerMessagesAreIgnored",
          { { noteOn, 7, 100, false, Status::idle }, { 0xE0, 0, 64, false, Status::idle },
            { 0xF0, 7, 1, false, Status::idle } },
          std::nullopt },
    };

    // Needs no members, since each case builds its own parser in the test body.
    class MidiControllerParserTest : public testing::TestWithParam<ParserCase> {};
}

TEST_P (MidiControllerParserTest, AcceptsOrRejectsEachMessageAndAssemblesTheController)
{
    MidiControllerParser parser;

    for (size_t i = 0; i < GetParam().messages.size(); ++i)
    {
        const auto& message = GetParam().messages[i];
        // Names the step in any failure below, because the same expectations run for every message
        // of the script.
        SCOPED_TRACE (testing::Message() << "message " << i << ": controller " << (int) message.number);

        EXPECT_EQ (parser.feed (message.status, message.number, message.value), message.accepted);
        EXPECT_EQ (parser.getStatus(), message.after);

        // An idle parser must hold no stored pairs, so a refused controller that ends a sequence
        // also has to discard what was collected before it.
        if (parser.getStatus() == Status::idle)
        {
            EXPECT_EQ (parser.getCount(), 0);
        }
    }

    // Looks at the state after the last message only. A case may complete a controller midway and
    // still expect none here, as when data entry follows an abandoned sequence.
    if (const auto& expected = GetParam().completed)
    {
        // Stops the test before completedController is asked for a result that does not exist.
        ASSERT_EQ (parser.getStatus(), Status::complete);
        const auto controller = parser.completedController();
        EXPECT_EQ (controller.key, expected->key);
        EXPECT_EQ (controller.value, expected->value);
        EXPECT_EQ (controller.domain, expected->domain);
    }
    else
    {
        EXPECT_NE (parser.getStatus(), Status::complete);
    }
}

INSTANTIATE_TEST_SUITE_P (Sequences, MidiControllerParserTest, testing::ValuesIn (parserCases),
                          [] (const auto& test) { return std::string (test.param.name); });

TEST (MidiControllerParser, ResetDropsTheSequenceInProgress)
{
    MidiControllerParser parser;
    parser.feed (0xB0, 99, 1);
    parser.feed (0xB0, 98, 5);
    // Two pairs are stored at this point, so reset has something to drop.
    parser.reset();

    EXPECT_EQ (parser.getStatus(), Status::idle);
    EXPECT_EQ (parser.getCount(), 0);
    // Data entry MSB would have been the next valid step of the dropped sequence, so its refusal
    // shows that 99 and 98 are forgotten.
    EXPECT_FALSE (parser.feed (0xB0, 6, 64));
    EXPECT_TRUE (parser.feed (0xB0, 101, 0));
    // The first message accepted after the reset must land in slot 0, not behind the old pairs.
    EXPECT_EQ (parser.getPair (0).number, 101);
}
