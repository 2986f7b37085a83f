/*
 * Reports an HP value that reached no handler, if the hook was built to do so, and looks up the
 * hooks of the running game's context.
 */
#include "game/core/HpHooks.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"

#include <utility>

HpHook::HpHook(std::string slotName, bool isErrorWhenEmpty)
    : engine::Delegate<void(float)>(std::move(slotName))
    , isErrorWhenEmpty_(isErrorWhenEmpty)
{
}

void HpHook::Invoke(float value)
{
    if (!InvokeIfAny(value) && isErrorWhenEmpty_) {
        engine::Log::Error("{}: no HP bar is enabled, the value {} is lost", name(), value);
    }
}

HpHooks& HpHooks::Current() { return engine::Context::Current("HP hook list").Get<HpHooks>(); }
