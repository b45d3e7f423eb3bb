/*
 * Connects the phaser engine to the host: it declares the parameters, and on each update turns
 * their raw values into engine settings. The update copies the parameters into a snapshot, derives
 * the LFO rate from the knob or the host tempo, softens harsh combinations and then writes the
 * engine's fields. Parameter IDs tie the layout, the pointer lookup and the restore hook together,
 * so an ID must be spelled alike in all three.
 */
#include "SylvaranAudioProcessor.h"
#include "SylvaranAudioProcessorEditor.h"
#include "SylvaranPanelLayout.h"

#include "ParameterFactory.h"
#include "TempoDivisions.h"
#include "ValueTexts.h"

#include <SylvaranAssets.h>
#include <fmt/format.h>

namespace sylvaran
{
    namespace
    {
        const PluginDescriptor sylvaranDescriptor {
            .name = VELMORA_PLUGIN_NAME,
            .productName = "Sylvaran",
            .geometry = SylvaranPanelLayout::geometry,
            .buildDate = __DATE__,
            .patchExtension = "sylvaran",
            .folderWord = "SYLVARAN",
            .saveDialogTitle = "Save Patch Sylvaran",
            .factoryArchive = SylvaranAssets::Factory_zip,
            .factoryArchiveSize = SylvaranAssets::Factory_zipSize,
            .panelImage = SylvaranAssets::phasorlayout_png,
            .panelImageSize = SylvaranAssets::phasorlayout_pngSize,
        };

        // Beats (quarter notes) per period, index for index with tempoDivisions.
        constexpr std::array<double, 14> tempoDivisionBeats {
            64.0, 32.0, 16.0, 8.0, 4.0, 3.0, 2.0, 1.5, 1.0, 0.75, 2.0 / 3.0, 0.5, 1.0 / 3.0, 0.25
        };
    }

    // The choice parameter stores a position in this list, which also indexes the beats table, so
    // both must keep the same order and length. D entries last 1.5 times the plain note and T
    // entries two thirds: "1/2D" is 3 beats, "1/4T" is 2/3 of a beat.
    const juce::StringArray SylvaranAudioProcessor::tempoDivisions {
        "16/1", "8/1", "4/1", "2/1", "1/1", "1/2D", "1/2", "1/4D", "1/4", "1/8D", "1/4T", "1/8", "1/8T", "1/16"
    };

    SylvaranAudioProcessor::SylvaranAudioProcessor()
        : StereoEffectProcessor (sylvaranDescriptor, createParameterLayout())
    {
        // Filled by position, so the order must match RawParameters. All members have the same
        // type, and the compiler would accept a swap. An ID that is not in the layout yields a
        // null pointer, which the update would dereference.
        raw = { valueTreeState.getRawParameterValue ("PhaseColor"),
                valueTreeState.getRawParameterValue ("PhaseStereo"),
                valueTreeState.getRawParameterValue ("PhaseLfoAsymetry"),
                valueTreeState.getRawParameterValue ("PhaseNbStageActive"),
                valueTreeState.getRawParameterValue ("PhaseLfoFrequency"),
                valueTreeState.getRawParameterValue ("PhaseLfoFrequencySynced"),
                valueTreeState.getRawParameterValue ("PhaseWetAmount"),
                valueTreeState.getRawParameterValue ("PhaseSpread"),
                valueTreeState.getRawParameterValue ("PhaseSync") };
    }

    SylvaranAudioProcessor::~SylvaranAudioProcessor() = default;

    juce::AudioProcessorValueTreeState::ParameterLayout SylvaranAudioProcessor::createParameterLayout()
    {
        auto group = std::make_unique<juce::AudioProcessorParameterGroup> ("GRP_PHASING", "PHASING", "|");

        group->addChild (ParameterFactory::makeFloat ("PhaseColor", "PHASE COLOR", 0.0f, 1.0f, 0.01f, 0.0f, "ratio", percentToText, percentFromText));
        group->addChild (ParameterFactory::makeBool ("PhaseStereo", "PHASE STEREO", true));
        group->addChild (ParameterFactory::makeFloat ("PhaseLfoAsymetry", "PH LFO ASYMETRY", 0.45f, 0.85f, 0.01f, 0.45f, "ratio", percentToText, percentFromText));
        // A float parameter in steps of 2, so the number of stages stays even.
        group->addChild (ParameterFactory::makeFloat ("PhaseNbStageActive", "PH NB STAGES", 2.0f, 8.0f, 2.0f, 4.0f, "scalar", integerToText, stageCountFromText));
        group->addChild (ParameterFactory::makeFloat ("PhaseLfoFrequency", "PH LFO FREQ", 0.01f, 10.0f, 0.01f, 0.1f, "scalar", hertzToText, hertzFromText));
        // The default index 2 is "4/1", 16 beats or 8 seconds at 120 bpm.
        group->addChild (ParameterFactory::makeChoice ("PhaseLfoFrequencySynced", "PH LFO FREQ SYNCED", tempoDivisions, 2));
        group->addChild (ParameterFactory::makeFloat ("PhaseWetAmount", "PH WET AMOUNT", 0.0f, 1.0f, 0.01f, 1.0f, "ratio", percentToText, percentFromText));
        // The three whole values select the rows of PhaserEngine::spreadRows.
        group->addChild (ParameterFactory::makeFloat ("PhaseSpread", "PH SPREAD", 0.0f, 2.0f, 1.0f, 0.0f, "scalar", integerToText, zeroToTwoFromText));
        group->addChild (ParameterFactory::makeBool ("PhaseSync", "PH SYNC", false));

        juce::AudioProcessorValueTreeState::ParameterLayout layout;
        layout.add (std::move (group));
        return layout;
    }

    double SylvaranAudioProcessor::syncDivisionToMs (int divisionIndex, double bpm)
    {
        // For example, index 8 ("1/4") at 120 bpm is one beat, 500 ms.
        return TempoDivisions::periodMs (tempoDivisionBeats, divisionIndex, bpm);
    }

    juce::String SylvaranAudioProcessor::integerToText (float value, int)
    {
        return fmt::format ("{:.0f}", value);
    }

    float SylvaranAudioProcessor::stageCountFromText (const juce::String& text)
    {
        // The bounds repeat the range of "PhaseNbStageActive" and must change with it.
        return ValueTexts::clampTyped (ValueTexts::readNumber (text), 2.0f, 8.0f);
    }

    void SylvaranAudioProcessor::updateParameterSnapshot()
    {
        tempo = readHostTempo();

        // Everything below works from the snapshot rather than the atomics, so a parameter that
        // moves during the update cannot be seen with two different values.
        snapshot.color.update (*raw.color);
        snapshot.stereo.update (*raw.stereo);
        snapshot.lfoAsymmetry.update (*raw.lfoAsymmetry);
        snapshot.stageCount.update (*raw.stageCount);
        snapshot.lfoFrequency.update (*raw.lfoFrequency);
        snapshot.lfoFrequencySynced.update (*raw.lfoFrequencySynced);
        snapshot.wetAmount.update (*raw.wetAmount);
        snapshot.spread.update (*raw.spread);
        snapshot.sync.update (*raw.sync);

        auto rate = snapshot.lfoFrequency.current;

        if (snapshot.sync.current > 0.5)
        {
            // The slowest rate the free knob offers, as the parameter stores it.
            constexpr double slowestSyncedRate = (double) 0.01f;
            constexpr double fastestSyncedRate = 10.0;

            // The floor of 1 bpm keeps a zero or negative tempo out of the division. A NaN passes
            // through std::max in this argument order and is caught by the bound below.
            const auto periodMs = syncDivisionToMs ((int) snapshot.lfoFrequencySynced.current, std::max (tempo, 1.0));
            // "1/16" at 120 bpm lasts 125 ms and gives 8 Hz. At 180 bpm it would be 12 Hz, which
            // is held to 10.
            rate = 1.0 / (periodMs / 1000.0);

            // Written as "not at least" so that a NaN tempo from the host lands on
            // the bound instead of stopping the LFO for good.
            rate = ! (rate >= slowestSyncedRate) ? slowestSyncedRate : std::min (rate, fastestSyncedRate);
        }

        const auto stageCount = (int) snapshot.stageCount.current;
        auto colour = snapshot.color.current;
        auto wet = snapshot.wetAmount.current;

        // Many stages swept fast turn harsh: take back colour and wet, from
        // nothing at 0.8 Hz to the full amount at 4 Hz, fully at eight stages.
        if (stageCount > 4 && rate > 0.8)
        {
            // Six stages at 2.4 Hz give 0.5 for speed and 0.5 for stages, a reduction of 0.25:
            // colour is scaled by 0.9375 and wet by 0.9125. Eight stages at 4 Hz or more reach the
            // lowest factors, 0.75 and 0.65.
            const auto fastness = juce::jlimit (0.0, 1.0, (rate - 0.8) / 3.2);
            const auto stageWeight = juce::jlimit (0.0, 1.0, (stageCount - 4) * 0.25);
            const auto reduction = fastness * stageWeight;
            colour = (1.0 - 0.25 * reduction) * colour;
            wet = (1.0 - 0.35 * reduction) * wet;
        }

        engine.stereo = snapshot.stereo.current > 0.5;
        engine.setRate (rate);
        // Written twice on purpose: the LFO holds its own copy, and prepare restores that copy
        // from the engine's.
        engine.asymmetry = snapshot.lfoAsymmetry.current;
        engine.lfo.asymmetry = snapshot.lfoAsymmetry.current;
        // The reduced colour narrows the sweep and also lowers the feedback, since the engine
        // derives both from it.
        engine.colour = colour;
        // An odd count drops to the even one below, 7 to 6, and the limit then lifts 0 to 2. The
        // engine has chains for even counts only.
        engine.setActiveStages (juce::jlimit (2, 8, stageCount - stageCount % 2));

        const auto spreadRow = juce::jlimit (0, 2, (int) snapshot.spread.current);
        // Assigned on every update. The engine compares the values, so an unchanged row causes no
        // regrouping.
        engine.stageMultipliers = PhaserEngine::spreadRows[(size_t) spreadRow];
        engine.wet = juce::jlimit (0.0, 1.0, wet);
    }

    void SylvaranAudioProcessor::beforeStateRestore()
    {
        // Factory presets carry no sync settings: they must load free-running
        // instead of keeping whatever sync the previous sound had.
        resetParameterToDefault ("PhaseSync");
        // Back to "4/1", so that switching sync on later starts from the default division.
        resetParameterToDefault ("PhaseLfoFrequencySynced");
    }

    juce::AudioProcessorEditor* SylvaranAudioProcessor::createEditor()
    {
        // The caller takes ownership of the editor, as JUCE expects from createEditor.
        return new SylvaranAudioProcessorEditor (*this);
    }
} // namespace sylvaran
