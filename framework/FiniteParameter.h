#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cmath>

namespace FiniteParameterDetail
{
    /** What each of JUCE's parameter classes hands its valueChanged hook. */
    template <typename Base> struct HookArgument;
    template <> struct HookArgument<juce::AudioParameterFloat>  { using Type = float; };
    template <> struct HookArgument<juce::AudioParameterBool>   { using Type = bool; };
    template <> struct HookArgument<juce::AudioParameterChoice> { using Type = int; };
}

/** One of JUCE's parameter classes that never holds a normalised value
    outside 0 to 1, nor one that is not a number. JUCE's VST3 client hands a
    host's normalised value to setValueNotifyingHost unchecked, and JUCE's
    float parameter would store a NaN as it comes (its bool parameter any
    number at all, its choice parameter its first choice): here a NaN leaves
    the parameter at the value it held, and any other number is brought into
    0 to 1.

    JUCE stores the value before this class hears of it and tells the
    parameter's listeners (the host among them) the value it was handed, not
    the one kept; so after a refusal the kept value is announced again from
    the message thread, which brings the host's and the editor's copies back. */
template <typename Base>
class FiniteParameter : public Base, private juce::AsyncUpdater
{
public:
    template <typename... Arguments>
    explicit FiniteParameter (Arguments&&... arguments)
        : Base (std::forward<Arguments> (arguments)...), lastHeld (asParameter().getValue())
    {
    }

    ~FiniteParameter() override { cancelPendingUpdate(); }

protected:
    void valueChanged (typename FiniteParameterDetail::HookArgument<Base>::Type) override
    {
        const auto held = asParameter().getValue();

        if (held >= 0.0f && held <= 1.0f)
        {
            lastHeld.store (held, std::memory_order_relaxed);
            return;
        }

        // Stored through JUCE's own setter, which calls this hook once more
        // with a value in range.
        asParameter().setValue (std::isnan (held) ? lastHeld.load (std::memory_order_relaxed)
                                                  : juce::jlimit (0.0f, 1.0f, held));
        announceHeldValue();
    }

    /** Tells the listeners, from the message thread, the value now held. */
    void announceHeldValue() { triggerAsyncUpdate(); }

private:
    /** JUCE's classes keep their overrides private; through the base they
        are public and reach JUCE's own implementation. */
    juce::AudioProcessorParameter& asParameter() { return *this; }

    void handleAsyncUpdate() override
    {
        juce::AudioProcessorParameter::sendValueChangedMessageToListeners (asParameter().getValue());
    }

    std::atomic<float> lastHeld; // the last normalised value held that was in range
};

/** JUCE's choice parameter rounds a NaN to its first choice before any hook
    can see it: its range here keeps the choice held instead, and has it
    announced, since the listeners are told the NaN. */
class FiniteChoiceParameter : public FiniteParameter<juce::AudioParameterChoice>
{
public:
    FiniteChoiceParameter (const juce::ParameterID& parameterID, const juce::String& parameterName,
                           const juce::StringArray& choiceNames, int defaultIndex)
        : FiniteParameter (parameterID, parameterName, choiceNames, defaultIndex),
          guardedRange (0.0f, (float) choiceNames.size() - 1.0f,
                        [] (float, float end, float v) { return juce::jlimit (0.0f, end, v * end); },
                        [] (float, float end, float v) { return juce::jlimit (0.0f, 1.0f, v / end); },
                        [this] (float start, float end, float v) { return snapped (start, end, v); })
    {
        guardedRange.interval = 1.0f;
    }

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return guardedRange; }

private:
    float snapped (float start, float end, float v)
    {
        if (std::isnan (v))
        {
            announceHeldValue();
            return (float) getIndex();
        }

        return (float) juce::roundToInt (juce::jlimit (start, end, v));
    }

    juce::NormalisableRange<float> guardedRange;
};
