/*
 * Publishes the delay's seven parameters and turns them into engine settings. Each update reads
 * the host tempo, refreshes the snapshot, chooses between the free time and a note length, and
 * limits the result before handing it over as targetDelayMs. The engine glides towards that target
 * sample by sample, whereas feedback, mix and flutter depth apply as soon as they are written. The
 * static helpers convert note lengths to milliseconds and times to and from display text.
 */
#include "KestruneAudioProcessor.h"
#include "KestruneAudioProcessorEditor.h"
#include "KestrunePanelLayout.h"

#include "ParameterFactory.h"
#include "TempoDivisions.h"
#include "ValueTexts.h"

#include <KestruneAssets.h>
#include <fmt/format.h>

namespace kestrune
{
    namespace
    {
        const PluginDescriptor kestruneDescriptor {
            .name = VELMORA_PLUGIN_NAME,
            .productName = "Kestrune",
            .geometry = KestrunePanelLayout::geometry,
            .buildDate = __DATE__,
            .patchExtension = "kestru",
            .folderWord = "KESTRUNE",
            .saveDialogTitle = "Save Patch Kestrune",
            .factoryArchive = KestruneAssets::Factory_zip,
            .factoryArchiveSize = KestruneAssets::Factory_zipSize,
            .panelImage = KestruneAssets::kestrune_png,
            .panelImageSize = KestruneAssets::kestrune_pngSize,
        };

        // Beats (quarter notes) per period, index for index with tempoDivisions.
        constexpr std::array<double, 7> tempoDivisionBeats { 4.0, 2.0, 1.0, 1.5, 0.5, 0.75, 0.25 };

        // These two limits bound the knob, typed values and synced times alike, so changing one
        // moves all three.
        constexpr float shortestTimeMs = 15.0f;
        constexpr float longestTimeMs = 1500.0f;
    }

    // The choice parameter's value is an index into this list, so inserting or reordering entries
    // changes what a stored value means.
    const juce::StringArray KestruneAudioProcessor::tempoDivisions { "1/1", "1/2", "1/4", "1/4D", "1/8", "1/8D", "1/16" };

    KestruneAudioProcessor::KestruneAudioProcessor()
        : StereoEffectProcessor (kestruneDescriptor, createParameterLayout())
    {
        // Matched to the fields of raw by position, so this order matters; it is not the order in
        // which the layout adds the parameters.
        raw = { valueTreeState.getRawParameterValue ("DelayTime"),
                valueTreeState.getRawParameterValue ("DelayFeedBack"),
                valueTreeState.getRawParameterValue ("DelayMixAmount"),
                valueTreeState.getRawParameterValue ("DelayStereo"),
                valueTreeState.getRawParameterValue ("DelayTimeSynced"),
                valueTreeState.getRawParameterValue ("DelayFlutter"),
                valueTreeState.getRawParameterValue ("DelaySync") };
    }

    KestruneAudioProcessor::~KestruneAudioProcessor() = default;

    juce::AudioProcessorValueTreeState::ParameterLayout KestruneAudioProcessor::createParameterLayout()
    {
        auto group = std::make_unique<juce::AudioProcessorParameterGroup> ("GRP_DELAY", "DELAY", "|");

        group->addChild (ParameterFactory::makeFloat ("DelayTime", "DE TIME", shortestTimeMs, longestTimeMs, 0.1f, 400.0f, "ms", delayTimeToText, delayTimeFromText));
        // Index 2 is 1/4, one beat.
        group->addChild (ParameterFactory::makeChoice ("DelayTimeSynced", "DE TIME SYNCED", tempoDivisions, 2));
        group->addChild (ParameterFactory::makeFloat ("DelayFlutter", "DE FLUTTER", 0.0f, 1.0f, 0.01f, 0.0f, "ratio", percentToText, percentFromText));
        group->addChild (ParameterFactory::makeFloat ("DelayFeedBack", "DE FEEDBACK", 0.0f, 0.95f, 0.001f, 0.5f, "%", percentToText, percentFromText));
        group->addChild (ParameterFactory::makeFloat ("DelayMixAmount", "DE MIX", 0.0f, 1.0f, 0.01f, 0.0f, "%", percentToText, percentFromText));
        group->addChild (ParameterFactory::makeBool ("DelayStereo", "DE STEREO", true));
        group->addChild (ParameterFactory::makeBool ("DelaySync", "DE SYNC", false));

        juce::AudioProcessorValueTreeState::ParameterLayout layout;
        layout.add (std::move (group));
        return layout;
    }

    // A beat lasts 60000 / bpm milliseconds: at 120 bpm that is 500, so index 3, 1/4D with its 1.5
    // beats, gives 750 ms.
    double KestruneAudioProcessor::syncDivisionToMs (int divisionIndex, double bpm)
    {
        return TempoDivisions::periodMs (tempoDivisionBeats, divisionIndex, bpm);
    }

    // Shows whole milliseconds although the parameter moves in steps of 0.1, so 399.6 reads as 400
    // ms. The unnamed argument is JUCE's maximum text length, which is ignored.
    juce::String KestruneAudioProcessor::delayTimeToText (float value, int)
    {
        return fmt::format ("{:.0f} ms", value);
    }

    // Typed numbers are held to the parameter's range: 5 becomes 15.
    float KestruneAudioProcessor::delayTimeFromText (const juce::String& text)
    {
        return ValueTexts::clampTyped (ValueTexts::readNumber (text), shortestTimeMs, longestTimeMs);
    }

    void KestruneAudioProcessor::updateParameterSnapshot()
    {
        bpm = readHostTempo();

        snapshot.time.update (*raw.time);
        snapshot.feedback.update (*raw.feedback);
        snapshot.mixAmount.update (*raw.mixAmount);
        snapshot.stereo.update (*raw.stereo);
        snapshot.timeSynced.update (*raw.timeSynced);
        snapshot.flutter.update (*raw.flutter);
        snapshot.sync.update (*raw.sync);

        auto timeMs = snapshot.time.current;

        // The choice arrives as a whole number in floating point, so the cast loses nothing. At 60
        // bpm 1/1 gives 4000 ms and 1/2 gives 2000; the limit below brings both to 1500, so long
        // divisions can sound alike at slow tempos.
        if (snapshot.sync.current > 0.5)
            timeMs = syncDivisionToMs ((int) snapshot.timeSynced.current, bpm);

        // A tempo of 0 gives an infinite period, which lands on the longest time.
        timeMs = limited (timeMs, shortestTimeMs, longestTimeMs);

        engine.stereo = snapshot.stereo.current > 0.5;
        // The engine's own bound, wider than the range above: 4800 ms plus the 4 ms flutter swing
        // still fits its five-second lines.
        engine.targetDelayMs = limited (timeMs, 10.0, 4800.0);
        // Staying below 1 lets the repeats die away instead of sustaining themselves.
        engine.feedback = juce::jlimit (0.0, 0.95, snapshot.feedback.current);
        engine.mix = juce::jlimit (0.0, 1.0, snapshot.mixAmount.current);
        // Scales the engine's 4 ms swing, so 0.5 moves the delay by up to 2 ms either way.
        engine.flutterDepth = juce::jlimit (0.0, 1.0, snapshot.flutter.current);
    }

    juce::AudioProcessorEditor* KestruneAudioProcessor::createEditor()
    {
        return new KestruneAudioProcessorEditor (*this);
    }
} // namespace kestrune
