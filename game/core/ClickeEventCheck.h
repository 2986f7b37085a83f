#pragma once
// Binds button clicks to callbacks, with a parameter captured when the binding is made.

#include "engine/ui/Button.h"

#include <functional>
#include <utility>

struct ClickeEventCheck {
    /// A click calls `OnClick(param)` with the value `param` had now. Every binding stays; binding twice calls twice.
    template <class T> static void AddEventListener(engine::Button& button, T param, std::function<void(T)> OnClick)
    {
        button.onClick.Add([param = std::move(param), OnClick = std::move(OnClick)] { OnClick(param); });
    }

    /// A click calls `OnClick()`.
    static void AddEventListenerNone(engine::Button& button, std::function<void()> OnClick)
    {
        button.onClick.Add(std::move(OnClick));
    }
};
