#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

/** What the widget and panel tests need to act as a user would without a
    person at the screen: synthesised mouse events, a running message loop,
    and a way to read and choose the items of an open popup menu (through the
    menu's accessibility interface, as a screen reader does). */
namespace GuiTestSupport
{
    inline void pumpMessages (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    /** Runs the message loop until the condition holds, for at most five
        seconds: on a loaded machine timers fire late and a fixed wait can end
        before what it waits for. */
    inline bool dispatchUntil (const std::function<bool()>& condition)
    {
        for (int waited = 0; waited < 5000 && ! condition(); waited += 10)
            pumpMessages (10);

        return condition();
    }

    /** Runs the message loop until every message posted so far has arrived:
        the queue delivers in order, so a marker posted now arrives last. */
    inline void dispatchPendingMessages()
    {
        auto delivered = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([delivered] { *delivered = true; });
        dispatchUntil ([&] { return *delivered; });
    }

    inline bool nothingIsModal()
    {
        return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0;
    }

    /** A press at the centre of the component with the given buttons and keys. */
    inline juce::MouseEvent mouseEventAtCentre (juce::Component& component, juce::ModifierKeys mods,
                                                int numberOfClicks = 1)
    {
        const auto centre = component.getLocalBounds().getCentre().toFloat();
        const auto now = juce::Time::getCurrentTime();

        return { juce::Desktop::getInstance().getMainMouseSource(), centre, mods,
                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                 juce::MouseInputSource::defaultTiltY, &component, &component, now, centre, now,
                 numberOfClicks, false };
    }

    /** A left click at the centre of a component that lies in a window on
        the screen, handed to the window as the window system hands it a
        press and a release: JUCE finds the component under the pointer. */
    inline void clickInWindow (juce::Component& component)
    {
        auto* peer = component.getPeer();

        if (peer == nullptr)
            return;

        const auto position = peer->getComponent().getLocalPoint (&component, component.getLocalBounds().getCentre().toFloat());
        const auto deliver = [&] (juce::ModifierKeys buttons)
        {
            juce::ModifierKeys::currentModifiers = buttons;
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttons,
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    juce::Time::currentTimeMillis());
        };

        deliver ({});
        deliver (juce::ModifierKeys::leftButtonModifier);
        deliver ({});
        pumpMessages (20);
    }

    /** Keys as a window with the keyboard focus receives them. */
    inline void pressKeys (juce::Component& inWindow, const std::vector<juce::KeyPress>& keys)
    {
        if (auto* peer = inWindow.getPeer())
            for (const auto& key : keys)
                peer->handleKeyPress (key);

        dispatchPendingMessages();
    }

    /** The keys that type text, one per character. */
    inline std::vector<juce::KeyPress> keysTyping (const juce::String& text)
    {
        std::vector<juce::KeyPress> keys;

        for (const auto character : text)
            keys.emplace_back ((int) character, juce::ModifierKeys(), character);

        return keys;
    }

    inline const juce::ModifierKeys rightButton { juce::ModifierKeys::rightButtonModifier };
    inline const juce::ModifierKeys leftButton { juce::ModifierKeys::leftButtonModifier };

    /** The accessible items of the popup menu that is currently open, in order. */
    inline std::vector<juce::AccessibilityHandler*> openMenuItems()
    {
        std::vector<juce::AccessibilityHandler*> items;
        auto* menu = juce::Component::getCurrentlyModalComponent();

        if (menu == nullptr)
            return items;

        std::function<void (juce::Component&)> collect = [&] (juce::Component& component)
        {
            if (auto* handler = component.getAccessibilityHandler())
                if (handler->getRole() == juce::AccessibilityRole::menuItem)
                    items.push_back (handler);

            for (auto* child : component.getChildren())
                collect (*child);
        };

        collect (*menu);
        return items;
    }

    inline juce::StringArray openMenuItemTexts()
    {
        juce::StringArray texts;

        for (auto* item : openMenuItems())
            texts.add (item->getTitle());

        return texts;
    }

    /** Chooses the item at the index of the open menu and lets the menu deliver its answer. */
    inline void chooseOpenMenuItem (size_t index)
    {
        const auto items = openMenuItems();

        if (index < items.size())
            items[index]->getActions().invoke (juce::AccessibilityActionType::press);

        dispatchUntil (nothingIsModal);
        dispatchPendingMessages();
    }

    inline void closeOpenMenus()
    {
        juce::PopupMenu::dismissAllActiveMenus();
        dispatchUntil (nothingIsModal);
        dispatchPendingMessages();
    }
}
