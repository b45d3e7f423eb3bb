/*
 * Connects the flanger's parameters to its DSP engine. createParameterLayout() defines the
 * parameters, the constructor looks up their atomic values once by ID, and
 * updateParameterSnapshot() copies those values through the snapshot into the engine's plain
 * fields. The audio path therefore needs no lookup by name. The IDs link the layout, the
 * constructor and the control panel, so they have to agree in all three.
 */
#include "DravolinAudioProcessor.h"
#include "DravolinAudioProcessorEditor.h"
#include "DravolinPanelLayout.h"

#include "ParameterFactory.h"
#include "ValueTexts.h"

#include <DravolinAssets.h>

namespace dravolin
{
    namespace
    {
        // The archive and the image are raw pointers into embedded data, so each must keep the
        // size constant of its own resource. __DATE__ is the day this source was compiled, which
        // an incremental build does not renew unless it recompiles this source.
        const PluginDescriptor dravolinDescriptor {
            .name = VELMORA_PLUGIN_NAME,
            .productName = "Dravolin",
            .geometry = DravolinPanelLayout::geometry,
            .buildDate = __DATE__,
            .patchExtension = "dravolin",
            .folderWord = "DRAVOLIN",
            .saveDialogTitle = "Save Patch Dravolin",
            .factoryArchive = DravolinAssets::Factory_zip,
            .factoryArchiveSize = DravolinAssets::Factory_zipSize,
            .panelImage = DravolinAssets::dravolin_png,
            .panelImageSize = DravolinAssets::dravolin_pngSize,
        };
    }

    // createParameterLayout() runs before the base class exists, which works because it is static
    // and uses no member.
    DravolinAudioProcessor::DravolinAudioProcessor()
        : StereoEffectProcessor (dravolinDescriptor, createParameterLayout())
    {
        // Filled by position, so the order must follow the members of RawParameters, not the order
        // of the layout, where stereo mode precedes the wet amount. The pointers share one type,
        // so a swap would still compile. An ID absent from the layout yields a null pointer, which
        // updateParameterSnapshot() would dereference.
        raw = { valueTreeState.getRawParameterValue ("FlaLfoFreq"),
                valueTreeState.getRawParameterValue ("FlaLfoAsym"),
                valueTreeState.getRawParameterValue ("FlaColor"),
                valueTreeState.getRawParameterValue ("FlaFeedBack"),
                valueTreeState.getRawParameterValue ("FlaSinus"),
                valueTreeState.getRawParameterValue ("FlaTriangle"),
                valueTreeState.getRawParameterValue ("FlaWetAmount"),
                valueTreeState.getRawParameterValue ("FlaStereoMode") };
    }

    DravolinAudioProcessor::~DravolinAudioProcessor() = default;

    // The IDs also identify the values in saved state, so renaming one cuts it off from existing
    // sessions and patches.
    juce::AudioProcessorValueTreeState::ParameterLayout DravolinAudioProcessor::createParameterLayout()
    {
        auto group = std::make_unique<juce::AudioProcessorParameterGroup> ("GRP_FLANGER", "FLANGER", "|");

        group->addChild (ParameterFactory::makeFloat ("FlaLfoFreq", "FL LFO FREQ", 0.01f, 10.0f, 0.01f, 0.01f, "scalar", hertzToText, hertzFromText));
        group->addChild (ParameterFactory::makeFloat ("FlaLfoAsym", "FL LFO ASYMETRY", 0.45f, 0.85f, 0.01f, 0.45f, "ratio", percentToText, percentFromText));
        // The engine sweeps 2.5 ms times this value above its 0.8 ms minimum: 0.1 reaches 1.05 ms,
        // 0.8 reaches 2.8 ms.
        group->addChild (ParameterFactory::makeFloat ("FlaColor", "FL COLOR", 0.1f, 0.8f, 0.01f, 0.1f, "ratio", percentToText, percentFromText));
        // Takes its own text reader because this range is signed.
        group->addChild (ParameterFactory::makeFloat ("FlaFeedBack", "FL FEEDBACK", -0.9f, 0.9f, 0.01f, 0.0f, "ratio", percentToText, feedbackFromText));
        // The defaults of FlaSinus and FlaTriangle are opposites, as the two buttons form a radio
        // pair; the flanger starts on the triangle.
        group->addChild (ParameterFactory::makeBool ("FlaSinus", "FL SINUS", false));
        group->addChild (ParameterFactory::makeBool ("FlaTriangle", "FL TRIANGLE", true));
        group->addChild (ParameterFactory::makeBool ("FlaStereoMode", "FL STEREO MODE", true));
        group->addChild (ParameterFactory::makeFloat ("FlaWetAmount", "FL WET AMOUNT", 0.0f, 1.0f, 0.01f, 0.5f, "ratio", percentToText, percentFromText));

        juce::AudioProcessorValueTreeState::ParameterLayout layout;
        layout.add (std::move (group));
        return layout;
    }

    // Typed text is in percent, the parameter a ratio: "45" gives 0.45, while "150" gives 1.5 and
    // is limited to 0.9.
    float DravolinAudioProcessor::feedbackFromText (const juce::String& text)
    {
        // Unlike the shared percentages, the sign is kept: "-50" is -0.5.
        return ValueTexts::clampTyped (ValueTexts::readNumber (text) / 100.0f, -0.9f, 0.9f);
    }

    // Loads the atomics into the snapshot first and sets the engine from that copy, so the
    // engine's settings stay fixed while it processes a block, even if a control moves meanwhile.
    void DravolinAudioProcessor::updateParameterSnapshot()
    {
        snapshot.lfoFrequency.update (*raw.lfoFrequency);
        snapshot.lfoAsymmetry.update (*raw.lfoAsymmetry);
        snapshot.color.update (*raw.color);
        snapshot.feedback.update (*raw.feedback);
        snapshot.sinus.update (*raw.sinus);
        snapshot.triangle.update (*raw.triangle);
        snapshot.wetAmount.update (*raw.wetAmount);
        snapshot.stereoMode.update (*raw.stereoMode);

        // The parameter ranges bound every value; nothing is clamped here.
        engine.color = snapshot.color.current;
        engine.feedback = snapshot.feedback.current;
        engine.wet = snapshot.wetAmount.current;
        engine.lfo.asymmetry = snapshot.lfoAsymmetry.current;
        // Goes through a method because the LFO's phase increment must follow the frequency; the
        // phase is kept, so turning the rate does not restart the sweep.
        engine.setRate (snapshot.lfoFrequency.current);
        // Switches are stored as floats, 0 or 1, hence the threshold halfway between.
        engine.stereo = snapshot.stereoMode.current > 0.5;
        // If automation sets both wave switches alike, FlaSinus decides: both on plays the sine,
        // both off the triangle.
        engine.sineMode = snapshot.sinus.current > 0.5 ? 1 : 0;
    }

    // The caller takes ownership of the returned editor.
    juce::AudioProcessorEditor* DravolinAudioProcessor::createEditor()
    {
        return new DravolinAudioProcessorEditor (*this);
    }
} // namespace dravolin
