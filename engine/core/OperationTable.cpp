/*
 * Turns operations that components declare by name into calls that can be kept and made later.
 * Each Add method wraps a typed callable in one common signature that takes an OperationArg, and
 * records which kind it reads. FindOperation has each live component fill a fresh table, picks a
 * matching entry and binds it to that component's life token. BoundOperation::Invoke then checks
 * that token before every call.
 */
#include "engine/core/OperationTable.h"

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <utility>

namespace engine {

std::string_view ArgKindName(OperationArgKind kind)
{
    switch (kind) {
    case OperationArgKind::None:
        return "no argument";
    case OperationArgKind::Bool:
        return "a bool";
    case OperationArgKind::Int:
        return "an int";
    case OperationArgKind::Float:
        return "a float";
    case OperationArgKind::String:
        return "a string";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new kind is not handled.
    return "?";
}

void OperationTable::Add(std::string name, std::function<void()> call)
{
    entries_.push_back(
        {std::move(name), OperationArgKind::None, [call = std::move(call)](const OperationArg&) { call(); }});
}

void OperationTable::AddBool(std::string name, std::function<void(bool)> call)
{
    entries_.push_back({std::move(name), OperationArgKind::Bool,
        [call = std::move(call)](const OperationArg& arg) { call(arg.boolValue); }});
}

void OperationTable::AddInt(std::string name, std::function<void(int)> call)
{
    entries_.push_back({std::move(name), OperationArgKind::Int,
        [call = std::move(call)](const OperationArg& arg) { call(arg.intValue); }});
}

void OperationTable::AddFloat(std::string name, std::function<void(float)> call)
{
    entries_.push_back({std::move(name), OperationArgKind::Float,
        [call = std::move(call)](const OperationArg& arg) { call(arg.floatValue); }});
}

void OperationTable::AddString(std::string name, std::function<void(const std::string&)> call)
{
    entries_.push_back({std::move(name), OperationArgKind::String,
        [call = std::move(call)](const OperationArg& arg) { call(arg.stringValue); }});
}

// The first entry wins when a name was added twice, even if a later one has another kind. The
// pointer goes into the vector, so adding another entry can invalidate it.
const OperationTable::Entry* OperationTable::Find(std::string_view name) const
{
    for (const Entry& e : entries_) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

BoundOperation::BoundOperation(std::function<void(const OperationArg&)> call, LifeToken life, std::string where)
    : call_(std::move(call))
    , life_(std::move(life))
    , where_(std::move(where))
{
}

// The kind of `arg` is not checked here. Pass the kind given to FindOperation, or the wrapper
// reads a field that was left at its default.
bool BoundOperation::Invoke(const OperationArg& arg) const
{
    if (!call_ || !IsLive(life_)) {
        return false;
    }
    return Guard(where_, [&] { call_(arg); });
}

OperationLookup FindOperation(GameObject& object, std::string_view name, OperationArgKind kind)
{
    std::string mismatch;
    for (const auto& component : object.components()) {
        auto* declaring = dynamic_cast<INamedOperations*>(component.get());
        if (declaring == nullptr || !component->IsAlive()) {
            continue;
        }
        // This table dies at the end of the iteration; the BoundOperation keeps its own copy of
        // the callable.
        OperationTable table;
        declaring->DeclareOperations(table);
        const OperationTable::Entry* entry = table.Find(name);
        if (entry == nullptr) {
            continue;
        }
        if (entry->kind == kind || entry->kind == OperationArgKind::None) {
            return {
                BoundOperation(entry->call, component->Life(), fmt::format("{}.{}", component->TypeName(), name)), {}};
        }
        // A wrong kind does not end the search, since a later component may offer the same name
        // with a fitting one. If none does, the last mismatch is reported in preference to the
        // plain not-found text.
        mismatch = fmt::format(
            "'{}' has it, but it takes {}, not {}", component->TypeName(), ArgKindName(entry->kind), ArgKindName(kind));
    }
    if (!mismatch.empty()) {
        return {{}, mismatch};
    }
    return {{}, fmt::format("no component of '{}' has it", object.name)};
}

} // namespace engine
