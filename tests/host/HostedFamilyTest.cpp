/*
 * Runs each built plug-in through a host and checks it against two references: its own processor,
 * described and rendered by separate programs, and the table row that says how to set its effect.
 * Tests that compare sound go through OfflineRenderer; those about parameters, controllers and
 * state go through a bare instance from PluginHost. Controller results are read back from the
 * saved state, which is also what carries parameters and mappings into a second instance. Two
 * plain tests at the end hold the table and the list of built products to each other.
 */
#include "HostedPlugins.h"
#include "HostedStates.h"
#include "OfflineRenderer.h"
#include "PluginHost.h"
#include "TestAudio.h"

#include <gtest/gtest.h>

using TestAudio::identical;
using TestAudio::stereoNoise;
using namespace HostedStates;

namespace
{
    constexpr double sampleRate = 48000.0;

    // Reads the value from the state the plug-in would save now, not from the host's copy of the
    // parameter, because a change made while processing shows up in the state. Gives -1.0 when the
    // state can't be read, or the parameter or its value is absent; the learnt parameters run from
    // 0 to 1, so that can't pass for a real value.
    double savedValue (juce::AudioProcessor& instance, const juce::String& paramID)
    {
        const auto state = pluginStateOf (instance);
        const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());

        if (xml == nullptr)
            return -1.0;

        for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
            if (param->getStringAttribute ("id") == paramID)
                return param->getDoubleAttribute ("value", -1.0);

        return -1.0;
    }

    void processBlockWith (juce::AudioProcessor& instance, std::initializer_list<juce::MidiMessage> messages)
    {
        // 512 samples is the block size the instance was loaded with, and the events at sample 100
        // fall inside it. The buffer is cleared because a new AudioBuffer holds undefined samples.
        juce::AudioBuffer<float> buffer (2, 512);
        buffer.clear();
        juce::MidiBuffer midi;

        for (const auto& message : messages)
            midi.addEvent (message, 100);

        instance.processBlock (buffer, midi);
    }

    // The learnt parameter's step of 0.01 applies to what the controller sets.
    constexpr double steppedAt (int controllerValue, int maximum)
    {
        // The cast cuts off the fraction, so adding 0.5 first rounds to the nearest step: 50 of
        // 127 gives 39.37, then 39.87, then 39, so 0.39.
        return (int) (controllerValue / (double) maximum * 100.0 + 0.5) / 100.0;
    }

    // GoogleTest accepts only letters, digits and underscores in these names, and each must be
    // unique in the suite.
    std::string productName (const testing::TestParamInfo<HostedPlugin>& info) { return info.param.product.toStdString(); }

    struct HostedPluginTest : testing::TestWithParam<HostedPlugin>
    {
        const HostedPlugin& plugin = GetParam();
        // Members initialise in order of declaration, so plugin must stay above effect. The empty
        // noEffect lets the fixture be built for a product without a row; SetUp then fails and
        // GoogleTest skips the test body.
        const HostedPlugin::Effect& effect = plugin.effect != nullptr ? *plugin.effect : noEffect;

        // A new plug-in fails every case here until the table has its row.
        void SetUp() override
        {
            ASSERT_NE (plugin.effect, nullptr) << plugin.product << " has no row in tests/host/HostedPlugins.cpp";
        }

        const HostedPlugin::Description& inProcess() const
        {
            // An ASSERT can't be used in a function that returns a value, so a failed description
            // is only recorded here and callers still receive it, possibly with no name or
            // parameters.
            const auto& description = plugin.inProcess();
            EXPECT_EQ (description.error, "") << plugin.product;
            return description;
        }

        static inline const HostedPlugin::Effect noEffect {};

        // May return null after recording the failure, so each test asserts the pointer before
        // using it. The same holds for loadRenderer.
        std::unique_ptr<juce::AudioPluginInstance> load()
        {
            juce::String error;
            auto instance = PluginHost::load (plugin.bundle(), sampleRate, 512, error);
            EXPECT_NE (instance, nullptr) << plugin.product << ": " << error;
            return instance;
        }

        std::unique_ptr<OfflineRenderer> loadRenderer()
        {
            juce::String error;
            auto renderer = OfflineRenderer::load (plugin.bundle(), sampleRate, 512, error);
            EXPECT_NE (renderer, nullptr) << plugin.product << ": " << error;
            return renderer;
        }

        // Applies the assignments in order, a later one overriding an earlier one for the same
        // parameter. A refused assignment ends this helper only; the calling test carries on,
        // already marked as failed.
        static void set (OfflineRenderer& renderer, const juce::StringArray& assignments)
        {
            for (const auto& assignment : assignments)
            {
                juce::String error;
                ASSERT_TRUE (renderer.setParameter (assignment, error)) << error;
            }
        }
    };
}

TEST_P (HostedPluginTest, DescribesItselfAsAVelmoraEffect)
{
    const auto description = PluginHost::describe (plugin.bundle());
    ASSERT_NE (description, nullptr) << plugin.bundle().getFullPathName();

    EXPECT_EQ (description->name, inProcess().name);
    EXPECT_EQ (description->manufacturerName, "Velmora");
    EXPECT_EQ (description->version, "1.1.0");
    EXPECT_EQ (description->category, effect.category);
    EXPECT_EQ (description->pluginFormatName, "VST3");
    EXPECT_FALSE (description->isInstrument);
}

TEST_P (HostedPluginTest, ShowsItsParametersInOrderWithTheirDefaultTextsAsItsProcessorDoes)
{
    const auto instance = load();
    ASSERT_NE (instance, nullptr);
    const auto& expected = inProcess().parameters;
    ASSERT_FALSE (expected.empty());

    // JUCE's VST3 client adds Bypass (there is no program parameter) and then
    // one proxy per MIDI channel and controller, through which hosts deliver
    // controllers as parameter changes.
    const auto& parameters = instance->getParameters();
    const auto count = (int) expected.size();
    // The loop below indexes the host's list by the processor's count, so the total is asserted
    // first. Channels and controllers are numbered from 0 in the proxies' names, which makes
    // 15|129 the last of the 2080.
    ASSERT_EQ (parameters.size(), count + 1 + 16 * 130);
    EXPECT_EQ (parameters[count]->getName (64), "Bypass");
    EXPECT_EQ (parameters[count + 1]->getName (64), "MIDI CC 0|0");
    EXPECT_EQ (parameters.getLast()->getName (64), "MIDI CC 15|129");

    for (int i = 0; i < count; ++i)
    {
        EXPECT_EQ (parameters[i]->getName (64), expected[(size_t) i].name);
        EXPECT_EQ (parameters[i]->getCurrentValueAsText(), expected[(size_t) i].defaultText)
            << expected[(size_t) i].name;
    }
}

TEST_P (HostedPluginTest, DryGivesTheStereoInputBitForBitThroughTheFloatPath)
{
    const auto renderer = loadRenderer();
    ASSERT_NE (renderer, nullptr);
    ASSERT_EQ (renderer->plugin().getTotalNumInputChannels(), 2);
    ASSERT_EQ (renderer->plugin().getTotalNumOutputChannels(), 2);
    // The order matters: dry sets again an amount that wholeEffect has just turned up, such as RE
    // DRY/WET from 0.8 to 0. Everything else stays at work, so the test shows that the dry setting
    // alone silences the effect.
    set (*renderer, effect.wholeEffect);
    set (*renderer, { effect.dry });

    const auto input = stereoNoise (1, 8 * 512);
    auto expected = input;

    // An effect that feeds its first input channel to both outputs can't return the second one, so
    // the expected right channel becomes a copy of the left.
    if (effect.firstChannelToBoth)
        expected.copyFrom (1, 0, input, 0, 0, input.getNumSamples());

    EXPECT_TRUE (identical (renderer->render (input), expected));
}

TEST_P (HostedPluginTest, SoundsAsTheProcessorMadeInProcessDoes)
{
    const auto renderer = loadRenderer();
    ASSERT_NE (renderer, nullptr);
    set (*renderer, effect.wholeEffect);

    const juce::TemporaryFile inputFile (".wav"), outputFile (".wav");
    // One second of noise. The hosted plug-in gets these samples from memory and the other program
    // gets them from the file, so bit equality needs WAV files that keep the samples without loss.
    const WavFile input { stereoNoise (2, (int) sampleRate), sampleRate };
    juce::String error;
    ASSERT_TRUE (input.write (inputFile.getFile(), error)) << error;

    // The program takes the product, the input path and the output path, then the same assignments
    // the hosted plug-in was given; a difference in settings would show as a difference in sound.
    juce::StringArray arguments { VELMORA_INPROCESS_RENDER, plugin.product, inputFile.getFile().getFullPathName(),
                                  outputFile.getFile().getFullPathName() };
    arguments.addArray (effect.wholeEffect);
    juce::ChildProcess program;
    ASSERT_TRUE (program.start (arguments));
    // Reading until the program ends its output comes before the wait, so a full pipe can't hold
    // it up, and the text is at hand if the exit code is not 0.
    const auto messages = program.readAllProcessOutput();
    ASSERT_TRUE (program.waitForProcessToFinish (60000));
    ASSERT_EQ (program.getExitCode(), 0u) << messages;

    WavFile inProcess;
    ASSERT_TRUE (inProcess.read (outputFile.getFile(), error)) << error;
    const auto hosted = renderer->render (input.audio);

    EXPECT_TRUE (identical (hosted, inProcess.audio));
    EXPECT_FALSE (identical (hosted, input.audio)); // the effect really was at work
}

TEST_P (HostedPluginTest, ControllerInTheHostsMidiBufferDrivesTheLearntParameter)
{
    const auto instance = load();
    ASSERT_NE (instance, nullptr);
    const juce::String id (effect.learntParameter);

    const auto state = pluginState ("<PARAM id=\"" + id + "\" value=\"1.0\"/><MIDI_LEARN><MAPPING CC=\"7\" ID=\""
                                    + id + "\" Domain=\"128\" Max=\"127\"/></MIDI_LEARN>");
    const auto hostState = hostStateFor (state);
    instance->setStateInformation (hostState.getData(), (int) hostState.getSize());
    // Proves that the state was taken in and that the value starts at 1.0, so the 0.39 expected
    // next can only come from the controller.
    ASSERT_DOUBLE_EQ (savedValue (*instance, id), 1.0);

    processBlockWith (*instance, { juce::MidiMessage::controllerEvent (1, 7, 50) });
    EXPECT_NEAR (savedValue (*instance, id), steppedAt (50, 127), 1e-6);

    // Channel 5 instead of 1: the mapping holds for any channel, and 127 of 127 gives 1.0.
    // Controller 8 then has no mapping; had it been followed, 10 of 127 would have left 0.08.
    processBlockWith (*instance, { juce::MidiMessage::controllerEvent (5, 7, 127) });
    EXPECT_NEAR (savedValue (*instance, id), 1.0, 1e-6);

    processBlockWith (*instance, { juce::MidiMessage::controllerEvent (1, 8, 10) }); // not mapped
    EXPECT_NEAR (savedValue (*instance, id), 1.0, 1e-6);
}

TEST_P (HostedPluginTest, StateSavedByTheHostRestoresParametersAndMappingsInAFreshInstance)
{
    const auto original = load();
    ASSERT_NE (original, nullptr);
    const juce::String id (effect.learntParameter);

    const auto mapping = pluginState ("<MIDI_LEARN><MAPPING CC=\"7\" ID=\"" + id
                                      + "\" Domain=\"128\" Max=\"100\"/></MIDI_LEARN>");
    const auto hostMapping = hostStateFor (mapping);
    original->setStateInformation (hostMapping.getData(), (int) hostMapping.getSize());

    // Must come before the loop that sets the parameters, since this controller also moves the
    // learnt parameter, to 120 of 120.
    processBlockWith (*original, { juce::MidiMessage::controllerEvent (1, 7, 120) }); // raises Max to 120

    // Then every parameter away from its default, as a musician leaves a sound.
    const auto& parameters = inProcess().parameters;
    ASSERT_FALSE (parameters.empty());
    // Counts the plug-in's own parameters only, which keeps the loops off Bypass and the
    // controller proxies that follow them in the host's list.
    const auto count = (int) parameters.size();
    for (int i = 0; i < count; ++i)
        original->getParameters()[i]->setValueNotifyingHost (i % 2 == 0 ? 0.3f : 0.8f);

    juce::MemoryBlock saved;
    original->getStateInformation (saved);
    const auto originalState = pluginStateIn (saved);
    // A state is 4 bytes of marker, 4 of length, the XML text and a closing zero. Anything longer
    // than 9 bytes has text, and the check keeps the length worked out below from going negative.
    ASSERT_GT (originalState.getSize(), 9u);
    EXPECT_TRUE (juce::String::fromUTF8 (static_cast<const char*> (originalState.getData()) + 8, (int) originalState.getSize() - 9)
                     .contains ("<MAPPING CC=\"7\" ID=\"" + id + "\" Domain=\"128\" Max=\"120\"/>"));

    const auto fresh = load();
    ASSERT_NE (fresh, nullptr);
    fresh->setStateInformation (saved.getData(), (int) saved.getSize());

    // Compares bytes, so the order and the spelling of numbers in the state must survive the round
    // trip too.
    EXPECT_EQ (pluginStateOf (*fresh), originalState);

    for (int i = 0; i < count; ++i)
        EXPECT_EQ (fresh->getParameters()[i]->getCurrentValueAsText(), original->getParameters()[i]->getCurrentValueAsText())
            << parameters[(size_t) i].name;

    // The mapping came along: CC 7 at 60 is half of the maximum 120 seen before.
    processBlockWith (*fresh, { juce::MidiMessage::controllerEvent (1, 7, 60) });
    // Tells the raised maximum from the one first loaded: 60 of 120 gives 0.5, while 60 of 100
    // would give 0.6.
    EXPECT_NEAR (savedValue (*fresh, id), 0.5, 1e-6);
}

INSTANTIATE_TEST_SUITE_P (Family, HostedPluginTest, testing::ValuesIn (hostedPlugins()), productName);

TEST (HostedPluginTable, NamesOnlyPluginsThisBuildMakes)
{
    // The suite is built from the products, so a row for a product that isn't built would
    // otherwise go unused without notice.
    for (const auto& [product, effect] : effectRows())
        EXPECT_TRUE (builtProducts().contains (product)) << product << " has a row in tests/host/HostedPlugins.cpp but no bundle";
}

TEST (HostedPluginTable, CoversTheWholeFamily)
{
    // With no products the loop below would check nothing and pass.
    ASSERT_FALSE (builtProducts().isEmpty());

    for (const auto& plugin : hostedPlugins())
        EXPECT_NE (plugin.effect, nullptr) << plugin.product << " has no row in tests/host/HostedPlugins.cpp";
}
