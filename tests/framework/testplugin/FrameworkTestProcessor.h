#pragma once

#include "ParameterSnapshot.h"
#include "StereoEffectProcessor.h"

#include <juce_dsp/juce_dsp.h>

/** An engine that leaves the sound as it is. */
struct PassThroughEngine
{
    void prepare (const juce::dsp::ProcessSpec&) {}
    void processStereoSample (double&, double&) {}
};

/** A plug-in made of the framework alone, for the framework's tests: one
    parameter of each kind the framework handles (stepped floats with the
    shared value texts, a choice, a bool), two factory presets packed as a
    product's are, and an editor whose panel holds two knobs and a button. It
    takes "Mix" once per block as a product takes its parameters but leaves
    the sound alone, so that a test sees the framework's work only. */
class FrameworkTestProcessor final : public StereoEffectProcessor<PassThroughEngine>
{
public:
    FrameworkTestProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    /** The phaser's editor and panel sizes, so that the editor opens, zooms
        and resizes as a product's editor does. */
    static constexpr PanelGeometry geometry {
        .initialEditorWidth = 697, .initialEditorHeight = 583,
        .aspectRatio = 1.1954695f,
        .minimumWidth = 348, .minimumHeight = 291, .maximumWidth = 1395, .maximumHeight = 1167,
        .smallestZoomWidth = 348,
        .panelReferenceWidth = 697.798f, .panelReferenceHeight = 583.702f
    };

    /** The choices of "Division", in order. */
    static const juce::StringArray divisions;

    struct RawParameters
    {
        std::atomic<float>* mix = nullptr;
    };

    struct Snapshot
    {
        ParameterSnapshot mix;
    };

    RawParameters raw;
    Snapshot snapshot;

private:
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    void updateParameterSnapshot() override { snapshot.mix.update (*raw.mix); }
};
