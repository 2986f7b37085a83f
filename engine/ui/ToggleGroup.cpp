/*
 * Holds a set of toggles to one choice by switching the others off through Toggle::Set. The list
 * keeps references that can become empty, so the methods that read or switch toggles work on a
 * fresh snapshot of live pointers from Members, while registering and unregistering also clear out
 * the empty references.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

std::vector<Toggle*> ToggleGroup::Members() const
{
    std::vector<Toggle*> members;
    for (const Ref<Toggle>& t : toggles_) {
        if (Toggle* toggle = t.Get()) {
            members.push_back(toggle);
        }
    }
    return members;
}

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return t.IsEmpty(); });
    // A toggle that registers twice is kept once and holds its first place, which decides who wins
    // in EnsureValidState.
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.Get() == &toggle; })) {
        toggles_.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t.IsEmpty() || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    // The loop walks a copy, so a callback that registers or unregisters a toggle cannot upset the
    // iteration.
    for (Toggle* other : Members()) {
        if (other != &toggle) {
            other->Set(false, sendCallback);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    const auto members = Members();
    return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (Toggle* t : Members()) {
        if (t->isOn()) {
            on.push_back(t);
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    // The flag is raised while the last toggle goes off, then put back to its former value.
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : Members()) {
        t->Set(false, sendCallback);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState()
{
    if (allowSwitchOff) {
        return;
    }
    const std::vector<Toggle*> members = Members();
    if (members.empty()) {
        return;
    }
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.empty()) {
        // The first toggle to join is the default choice.
        members.front()->SetIsOn(true);
    } else if (on.size() > 1) {
        // With A, B and C joined in that order and B and C on, B is kept and C goes off.
        NotifyToggleOn(*on.front());
    }
}

} // namespace engine
