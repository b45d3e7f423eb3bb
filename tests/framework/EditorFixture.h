/*
 * Opens a plug-in's editor before each test and gives the test body ways to find its widgets,
 * write patch files and read or set parameters. One processor lives for the whole test, and
 * calling openEditor again replaces the editor but keeps that processor and its state.
 */
#pragma once

#include "PluginEditor.h"
#include "framework/GuiTestSupport.h"
#include "framework/TemporaryHome.h"

#include <gtest/gtest.h>

/** A processor of the given plug-in with its open editor, in a scratch home folder. */
template <typename Processor>
class EditorFixtureOn : public testing::Test
{
protected:
    void SetUp() override { openEditor(); }

    void openEditor()
    {
        editor.reset();
        editor.reset (dynamic_cast<PluginEditor*> (processor.createEditor()));
        ASSERT_NE (editor, nullptr);
    }

    /** The editor's only child of type T. */
    template <typename T>
    T& child() const
    {
        T* found = nullptr;

        for (auto* component : editor->getChildren())
            if (auto* candidate = dynamic_cast<T*> (component))
            {
                /* A second match fails the test without ending it, and the last match is then the
                   one returned. */
                EXPECT_EQ (found, nullptr) << "more than one child of the type";
                found = candidate;
            }

        if (found == nullptr)
            throw std::runtime_error ("no child of the requested type");

        return *found;
    }

    juce::ComboBox& presetBox() const { return child<juce::ComboBox>(); }

    juce::File patchFolder() const { return processor.descriptor.patchFolder(); }

    juce::File writePatch (const juce::String& fileName, const juce::MemoryBlock& content) const
    {
        patchFolder().createDirectory();
        const auto file = patchFolder().getChildFile (fileName);
        file.replaceWithData (content.getData(), content.getSize());
        return file;
    }

    juce::MemoryBlock state() { juce::MemoryBlock block; processor.getStateInformation (block); return block; }

    float valueOf (const char* paramID) const { return processor.valueTreeState.getRawParameterValue (paramID)->load(); }

    void setNormalised (const char* paramID, float value) const
    {
        processor.valueTreeState.getParameter (paramID)->setValueNotifyingHost (value);
    }

    /* The order matters: the home exists before the processor is constructed, and the editor is
       destroyed before the processor that created it. */
    TemporaryHome home;
    Processor processor;
    std::unique_ptr<PluginEditor> editor;
};
