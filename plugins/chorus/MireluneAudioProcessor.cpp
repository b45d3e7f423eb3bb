/*
 * Publishes the chorus's seven parameters to the host and turns their values into engine settings.
 * The constructor passes the layout to the base class, then looks up each parameter's atomic by
 * its ID. updateParameterSnapshot copies those atomics, clamps the copies where a range matters
 * and writes plain engine fields, which the engine reads while it processes audio. The ID strings
 * tie the layout, these lookups and the control panel's attachments together, so an ID has to
 * change in all three at once.
 */
#include "MireluneAudioProcessor.h"
#include "MireluneAudioProcessorEditor.h"
#include "MirelunePanelLayout.h"

#include "ParameterFactory.h"
#include "ValueTexts.h"

#include <MireluneAssets.h>

namespace mirelune
{
    namespace
    {
        const PluginDescriptor mireluneDescriptor {
            .name = VELMORA_PLUGIN_NAME,
            .productName = "Mirelune",
            .geometry = MirelunePanelLayout::geometry,
            .buildDate = __DATE__,
            .patchExtension = "mirelu",
            .folderWord = "MIRELUNE",
            .saveDialogTitle = "Save Patch Mirelune",
            .factoryArchive = MireluneAssets::Factory_zip,
            .factoryArchiveSize = MireluneAssets::Factory_zipSize,
            .panelImage = MireluneAssets::chorus_png,
            .panelImageSize = MireluneAssets::chorus_pngSize,
        };

        // Knob positions above 0.8 (the knob ends at 0.85) sound as 0.8.
        constexpr double lowestAsymmetry = 0.45;
        // The lower limit equals the parameter's own minimum, so only this upper one cuts into the
        // knob's range.
        constexpr double highestAsymmetry = 0.8;
    }

    MireluneAudioProcessor::MireluneAudioProcessor()
        : StereoEffectProcessor (mireluneDescriptor, createParameterLayout())
    {
        // The pointers are matched to RawParameters by position, not by name: swapping two lines
        // still compiles but crosses two parameters. Each ID must exist in the layout, because the
        // lookup returns null for an unknown one and the update dereferences every pointer.
        raw = { valueTreeState.getRawParameterValue ("ChoSinus"),
                valueTreeState.getRawParameterValue ("ChoTriangle"),
                valueTreeState.getRawParameterValue ("ChoLfoFreq"),
                valueTreeState.getRawParameterValue ("ChoDepth"),
                valueTreeState.getRawParameterValue ("ChoWetAmount"),
                valueTreeState.getRawParameterValue ("ChoStereoMode"),
                valueTreeState.getRawParameterValue ("ChoAsym") };
    }

    MireluneAudioProcessor::~MireluneAudioProcessor() = default;

    // Static because it runs as an argument to the base class constructor, before this object's
    // own members exist.
    juce::AudioProcessorValueTreeState::ParameterLayout MireluneAudioProcessor::createParameterLayout()
    {
        auto group = std::make_unique<juce::AudioProcessorParameterGroup> ("GRP_CHORUS", "CHORUS", "|");

        group->addChild (ParameterFactory::makeBool ("ChoTriangle", "CH TRIANGLE", true));
        // The two waveform switches start as opposites, so a new instance runs the triangle with
        // one button of the pair lit.
        group->addChild (ParameterFactory::makeBool ("ChoSinus", "CH SINUS", false));
        group->addChild (ParameterFactory::makeBool ("ChoStereoMode", "CH STEREO MODE", true));
        group->addChild (ParameterFactory::makeFloat ("ChoWetAmount", "CH WET AMOUNT", 0.0f, 1.0f, 0.01f, 0.5f, "ratio", percentToText, percentFromText));
        // The default sits at the bottom of the range: 0.01 Hz, one sweep in 100 seconds.
        group->addChild (ParameterFactory::makeFloat ("ChoLfoFreq", "CH LFO FREQ", 0.01f, 10.0f, 0.01f, 0.01f, "ratio", hertzToText, hertzFromText));
        group->addChild (ParameterFactory::makeFloat ("ChoDepth", "CH DEPTH", 0.0f, 1.0f, 0.01f, 0.5f, "ratio", percentToText, percentFromText));
        group->addChild (ParameterFactory::makeFloat ("ChoAsym", "CH LFO ASYM", 0.45f, 0.85f, 0.01f, 0.45f, "ratio", percentToText, percentFromText));

        juce::AudioProcessorValueTreeState::ParameterLayout layout;
        layout.add (std::move (group));
        return layout;
    }

    void MireluneAudioProcessor::updateParameterSnapshot()
    {
        // The settings below work from these copies, so a parameter the host moves meanwhile
        // cannot change halfway through the update.
        snapshot.sinus.update (*raw.sinus);
        snapshot.triangle.update (*raw.triangle);
        snapshot.lfoFrequency.update (*raw.lfoFrequency);
        snapshot.depth.update (*raw.depth);
        snapshot.wetAmount.update (*raw.wetAmount);
        snapshot.stereoMode.update (*raw.stereoMode);
        snapshot.asymmetry.update (*raw.asymmetry);

        auto& lfo = engine.lfo;
        engine.depth = juce::jlimit (0.0, 1.0, snapshot.depth.current);
        lfo.asymmetry = juce::jlimit (lowestAsymmetry, highestAsymmetry, snapshot.asymmetry.current);
        lfo.setFrequency (snapshot.lfoFrequency.current);
        engine.wet = juce::jlimit (0.0, 1.0, snapshot.wetAmount.current);
        engine.stereo = snapshot.stereoMode.current > 0.5;
        // The waveform follows SINUS alone; TRIANGLE is its radio partner on the panel.
        engine.sineMode = snapshot.sinus.current > 0.5 ? 1 : 0;
    }

    juce::AudioProcessorEditor* MireluneAudioProcessor::createEditor()
    {
        // JUCE takes ownership of the returned editor and deletes it, hence the bare new.
        return new MireluneAudioProcessorEditor (*this);
    }
} // namespace mirelune
