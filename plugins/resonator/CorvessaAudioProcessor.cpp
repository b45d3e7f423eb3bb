/*
 * Connects the resonator's parameters to its DSP. For each block, updateParameterSnapshot() turns
 * the raw parameter values into gains, mix and band frequencies in the engine, which then filters
 * the first channel in place; the result is copied to the second. The parameter layout, the value
 * texts and the pattern table must agree on the range 0 to 12.
 */
#include "CorvessaAudioProcessor.h"
#include "CorvessaAudioProcessorEditor.h"
#include "CorvessaPanelLayout.h"

#include "ParameterFactory.h"
#include "ValueTexts.h"

#include <CorvessaAssets.h>
#include <fmt/format.h>

namespace corvessa
{
    namespace
    {
        // __DATE__ is the day this file was last compiled, so rebuilding other files alone does
        // not move it.
        const PluginDescriptor corvessaDescriptor {
            .name = VELMORA_PLUGIN_NAME,
            .productName = "Corvessa",
            .geometry = CorvessaPanelLayout::geometry,
            .buildDate = __DATE__,
            .patchExtension = "corv",
            .folderWord = "CORVESSA",
            .saveDialogTitle = "Save Patch Corvessa",
            .factoryArchive = CorvessaAssets::Factory_zip,
            .factoryArchiveSize = CorvessaAssets::Factory_zipSize,
            .panelImage = CorvessaAssets::corvessa_png,
            .panelImageSize = CorvessaAssets::corvessa_pngSize,
        };
    }

    CorvessaAudioProcessor::CorvessaAudioProcessor()
        : PluginProcessor (corvessaDescriptor, createParameterLayout())
    {
        // Filled by position, in the order RawParameters declares its members: dry/wet comes
        // before the pattern, unlike in the parameter layout. JUCE returns null for an unknown ID,
        // and the pointers are dereferenced in every block without a check, so the IDs must match
        // the layout.
        raw = { valueTreeState.getRawParameterValue ("ResLowGain"),
                valueTreeState.getRawParameterValue ("ResMidGain"),
                valueTreeState.getRawParameterValue ("ResHighGain"),
                valueTreeState.getRawParameterValue ("ResDryWet"),
                valueTreeState.getRawParameterValue ("ResPattern") };
    }

    CorvessaAudioProcessor::~CorvessaAudioProcessor() = default;

    // Static because its result is an argument to the base constructor, before the object's own
    // members exist.
    juce::AudioProcessorValueTreeState::ParameterLayout CorvessaAudioProcessor::createParameterLayout()
    {
        auto group = std::make_unique<juce::AudioProcessorParameterGroup> ("GRP_RESO", "RESO", "|");

        group->addChild (ParameterFactory::makeFloat ("ResLowGain", "RE LOW", 0.0f, 2.0f, 0.01f, 1.0f, "scalar", gainToText, zeroToTwoFromText));
        group->addChild (ParameterFactory::makeFloat ("ResMidGain", "RE MID", 0.0f, 2.0f, 0.01f, 1.0f, "scalar", gainToText, zeroToTwoFromText));
        group->addChild (ParameterFactory::makeFloat ("ResHighGain", "RE HIGH", 0.0f, 2.0f, 0.01f, 1.0f, "scalar", gainToText, zeroToTwoFromText));
        // The upper end equals ResonatorBank::lastPatternRow and must grow with the table. The
        // 3.0f, like the gains' 1.0f and the mix's 0.5f, matches what ResonatorBank::prepare()
        // sets.
        group->addChild (ParameterFactory::makeFloat ("ResPattern", "RE PAT", 0.0f, 12.0f, 0.001f, 3.0f, "scalar", patternToText, patternFromText));
        group->addChild (ParameterFactory::makeFloat ("ResDryWet", "RE DRY/WET", 0.0f, 1.0f, 0.01f, 0.5f, "scalar", percentToText, percentFromText));

        juce::AudioProcessorValueTreeState::ParameterLayout layout;
        layout.add (std::move (group));
        return layout;
    }

    juce::String CorvessaAudioProcessor::gainToText (float value, int)
    {
        return fmt::format ("{:.2f}", value);
    }

    juce::String CorvessaAudioProcessor::patternToText (float value, int maximumLength)
    {
        // Shown as the gains are, although only the integer part selects a row.
        return gainToText (value, maximumLength);
    }

    float CorvessaAudioProcessor::patternFromText (const juce::String& text)
    {
        // The upper bound comes from the table, so typed values follow its size.
        return ValueTexts::clampTyped (ValueTexts::readNumber (text), 0.0f, (float) ResonatorBank::lastPatternRow);
    }

    void CorvessaAudioProcessor::prepareEffect (double sampleRate, int maximumBlockSize)
    {
        // Resets the gains, mix and tuning to the bank's defaults as well; the next block's
        // snapshot replaces them before any sample is processed.
        engine.prepare (sampleRate, maximumBlockSize);
    }

    void CorvessaAudioProcessor::processBlockDouble (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi)
    {
        updateParameterSnapshot();

        if (buffer.getNumChannels() >= 1)
        {
            const auto numSamples = buffer.getNumSamples();
            engine.process (buffer.getWritePointer (0), numSamples);
            // Must follow process(), which stores the band outputs it tests; a band that went
            // non-finite then starts the next block from zero state.
            engine.clearNonFiniteBands();

            if (buffer.getNumChannels() >= 2)
                buffer.copyFrom (1, 0, buffer, 0, 0, numSamples);
        }

        // The snapshot is already taken, so a parameter changed here is heard from the next block
        // on.
        handleMidiLearnEvents (midi);
    }

    void CorvessaAudioProcessor::updateParameterSnapshot()
    {
        snapshot.lowGain.update (*raw.lowGain);
        snapshot.midGain.update (*raw.midGain);
        snapshot.highGain.update (*raw.highGain);
        snapshot.dryWet.update (*raw.dryWet);
        snapshot.pattern.update (*raw.pattern);

        engine.bandGains = { snapshot.lowGain.current, snapshot.midGain.current, snapshot.highGain.current };
        // Within 0 to 1 neither the dry weight, 1 - wet, nor the wet one can turn negative.
        engine.dryWet = juce::jlimit (0.0, 1.0, snapshot.dryWet.current);

        // patternRow() returns 0 to 12 even for NaN, so the index stays inside the table. Rows are
        // not blended: 7.9 selects row 7, which is 500, 1350 and 2350 Hz.
        const auto& row = ResonatorBank::formantPatterns[(size_t) ResonatorBank::patternRow (snapshot.pattern.current)];
        // Cheap to call in every block, since bands already tuned to these frequencies are
        // skipped.
        engine.setBandFrequencies (row[0], row[1], row[2]);
    }

    juce::AudioProcessorEditor* CorvessaAudioProcessor::createEditor()
    {
        // The caller takes ownership of the editor, as JUCE expects.
        return new CorvessaAudioProcessorEditor (*this);
    }
} // namespace corvessa
