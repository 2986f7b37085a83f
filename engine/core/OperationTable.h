#pragma once
// Operations a component offers to scene data by name: clip events, timeline signals and buttons call them.

#include "engine/core/Lifetime.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Component;

/// What an operation called by name receives.
enum class OperationArgKind { None, Bool, Int, Float, String };

/// The argument scene data passes to a named operation; only the field of `kind` is read.
struct OperationArg {
    OperationArgKind kind = OperationArgKind::None;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    static OperationArg None() { return {}; }
    static OperationArg Bool(bool value) { return {OperationArgKind::Bool, value, 0, 0.0f, {}}; }
    static OperationArg Int(int value) { return {OperationArgKind::Int, false, value, 0.0f, {}}; }
    static OperationArg Float(float value) { return {OperationArgKind::Float, false, 0, value, {}}; }
    static OperationArg String(std::string value)
    {
        return {OperationArgKind::String, false, 0, 0.0f, std::move(value)};
    }
};

/// Name of an argument kind for error texts ("no argument", "a bool", ...).
std::string_view ArgKindName(OperationArgKind kind);

/// The named operations one component declares; filled by INamedOperations::DeclareOperations.
class OperationTable {
public:
    struct Entry {
        std::string name;
        OperationArgKind kind = OperationArgKind::None;
        std::function<void(const OperationArg&)> call;
    };

    void Add(std::string name, std::function<void()> call);
    void AddBool(std::string name, std::function<void(bool)> call);
    void AddInt(std::string name, std::function<void(int)> call);
    void AddFloat(std::string name, std::function<void(float)> call);
    void AddString(std::string name, std::function<void(const std::string&)> call);

    /// The operation of that name, or nullptr.
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

/// Implemented by components whose operations scene data may call by name. Declarations are read when a clip,
/// a timeline or a button is bound, so they may capture `this`: a call is skipped once the component is gone.
class INamedOperations {
public:
    virtual ~INamedOperations() = default;
    virtual void DeclareOperations(OperationTable& table) = 0;
};

/// An operation found on a component; calling it does nothing once that component is destroyed.
class BoundOperation {
public:
    BoundOperation() = default;
    BoundOperation(std::function<void(const OperationArg&)> call, LifeToken life, std::string where);

    /// Calls the operation inside the fault boundary; false when it is gone or faulted.
    bool Invoke(const OperationArg& arg) const;
    bool IsBound() const { return static_cast<bool>(call_); }
    /// "Turret.OnShoot", for log lines.
    const std::string& where() const { return where_; }

private:
    std::function<void(const OperationArg&)> call_;
    LifeToken life_;
    std::string where_;
};

/// Result of looking an operation up by name on an object.
struct OperationLookup {
    BoundOperation operation;
    /// Empty when found; otherwise why not ("no component of 'Turret' has it", "it takes a bool, not an int").
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

/// Finds `name` among the operations declared by the components of `object` (in component order) that accept
/// `kind`. An operation taking no argument also accepts a call that passes one, which it ignores.
OperationLookup FindOperation(GameObject& object, std::string_view name, OperationArgKind kind);

} // namespace engine
