#pragma once
// Turns the save records into JSON and back. Each record lists its fields once, in its `Visit`, and that one
// list serves both directions, so the keys and their order cannot drift apart.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace RecordJson {

using Json = nlohmann::ordered_json;

/// Problems met while reading or writing; each names the field path ("weapon[2].nodeIndex").
struct Report {
    std::vector<std::string> problems;
    /// The path of each problem, in the same order ("" for one about the whole text).
    std::vector<std::string> paths;

    bool ok() const { return problems.empty(); }
    /// Records "<path>: <text>".
    void Add(const std::string& path, const std::string& text);
    /// The names of the record's own fields that some problem lies in ("weapon" for "weapon[2].nodeIndex"), each
    /// once, in the order first met.
    std::vector<std::string> DamagedFields() const;
};

/// A record whose fields are lists of one length, entry k of each describing one thing, declares
/// `static constexpr bool kParallelLists = true;`. Such lists are read entry by entry: an entry with any bad
/// element is dropped from every list, so the lists never shift against each other, and lists of different
/// lengths are read to the shortest.
template <class T>
concept ParallelLists = T::kParallelLists;

template <class T>
concept Record = requires(T& r)
{
    r.Visit([](const char*, auto&) {});
};

/// A float as the shortest decimal that reads back to the same 32-bit value.
Json FloatValue(float value, const std::string& path, Report& report);
/// Pretty JSON text: 4-space indent, keys in their order, floats in their shortest form. Nothing, with the
/// reason in `report`, for a value that has no JSON text.
std::optional<std::string> Dump(const Json& value, Report& report);
/// Parses `text` with the engine's guarded parser (nesting depth and number range are checked). False, with the
/// reason in `report`, for a text that is not JSON.
bool Parse(const std::string& text, Json& out, Report& report);
bool ReadFloat(const Json& j, float& out);
bool ReadInt32(const Json& j, int32_t& out);
bool ReadInt64(const Json& j, int64_t& out);

template <class T> Json ToJson(T& value, const std::string& path, Report& report);

template <class T> void FromJson(const Json& j, T& value, const std::string& path, Report& report);

namespace detail {

template <class T> struct IsVector : std::false_type {
};
template <class T> struct IsVector<std::vector<T>> : std::true_type {
};

inline std::string Join(const std::string& path, const char* name) { return path.empty() ? name : path + "." + name; }

template <class T> void ReadParallel(const Json& j, T& value, const std::string& path, Report& report);

} // namespace detail

template <class T> Json ToJson(T& value, const std::string& path, Report& report)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatValue(value, path, report);
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (detail::IsVector<T>::value) {
        Json array = Json::array();
        for (size_t i = 0; i < value.size(); ++i) {
            array.push_back(ToJson(value[i], path + "[" + std::to_string(i) + "]", report));
        }
        return array;
    } else {
        static_assert(Record<T>, "a saved field must be a number, bool, string, list or record");
        Json object = Json::object();
        value.Visit(
            [&](const char* name, auto& field) { object[name] = ToJson(field, detail::Join(path, name), report); });
        return object;
    }
}

template <class T> void FromJson(const Json& j, T& value, const std::string& path, Report& report)
{
    auto wrongType = [&](const char* expected) {
        report.Add(path, std::string("expected ") + expected + ", found " + j.type_name());
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) {
            value = j.get<bool>();
        } else {
            wrongType("a boolean");
        }
    } else if constexpr (std::is_same_v<T, float>) {
        if (!ReadFloat(j, value)) {
            wrongType("a finite 32-bit number");
        }
    } else if constexpr (std::is_same_v<T, int32_t>) {
        if (!ReadInt32(j, value)) {
            wrongType("a 32-bit integer");
        }
    } else if constexpr (std::is_same_v<T, int64_t>) {
        if (!ReadInt64(j, value)) {
            wrongType("a 64-bit integer");
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) {
            value = j.get<std::string>();
        } else {
            wrongType("a string");
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) {
            wrongType("a list");
            return;
        }
        value.clear();
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type element{};
            Report elementReport;
            FromJson(j[i], element, path + "[" + std::to_string(i) + "]", elementReport);
            // A list entry that is not even of the right kind is skipped; one with a bad field keeps the rest.
            const bool kindOk = elementReport.problems.empty() || j[i].is_object();
            report.problems.insert(report.problems.end(), elementReport.problems.begin(), elementReport.problems.end());
            report.paths.insert(report.paths.end(), elementReport.paths.begin(), elementReport.paths.end());
            if (kindOk) {
                value.push_back(std::move(element));
            }
        }
    } else {
        static_assert(Record<T>, "a saved field must be a number, bool, string, list or record");
        if (!j.is_object()) {
            wrongType("an object");
            return;
        }
        if constexpr (ParallelLists<T>) {
            detail::ReadParallel(j, value, path, report);
        } else {
            // A missing key keeps the field's default, and is reported: the game writes every key. Unknown keys
            // are ignored.
            value.Visit([&](const char* name, auto& field) {
                const auto it = j.find(name);
                if (it != j.end()) {
                    FromJson(*it, field, detail::Join(path, name), report);
                } else {
                    report.Add(detail::Join(path, name), "missing (kept its default)");
                }
            });
        }
    }
}

namespace detail {

template <class T> void ReadParallel(const Json& j, T& value, const std::string& path, Report& report)
{
    // The first pass finds the entries to keep, the second reads them, so every list keeps the same entries.
    size_t count = SIZE_MAX;
    bool isShapeOk = true;
    std::vector<size_t> lengths;
    value.Visit([&](const char* name, auto&) {
        const auto it = j.find(name);
        if (it == j.end() || !it->is_array()) {
            report.Add(
                Join(path, name), it == j.end() ? "missing" : std::string("expected a list, found ") + it->type_name());
            isShapeOk = false;
            return;
        }
        lengths.push_back(it->size());
        count = std::min(count, it->size());
    });
    if (!isShapeOk) {
        report.Add(path, "no entry can be read without every list; all dropped");
        value.Visit([](const char*, auto& field) { field.clear(); });
        return;
    }
    if (std::any_of(lengths.begin(), lengths.end(), [&](size_t n) { return n != count; })) {
        report.Add(path, "the lists differ in length; read to the shortest, " + std::to_string(count) + " entries");
    }
    std::vector<bool> isBad(count, false);
    value.Visit([&](const char* name, auto& field) {
        const Json& list = j.at(name);
        for (size_t k = 0; k < count; ++k) {
            typename std::remove_reference_t<decltype(field)>::value_type element{};
            Report elementReport;
            const std::string at = Join(path, name) + "[" + std::to_string(k) + "]";
            FromJson(list[k], element, at, elementReport);
            if (!elementReport.ok()) {
                isBad[k] = true;
                for (size_t p = 0; p < elementReport.problems.size(); ++p) {
                    report.problems.push_back(
                        elementReport.problems[p] + "; entry " + std::to_string(k) + " dropped from every list");
                    report.paths.push_back(elementReport.paths[p]);
                }
            }
        }
    });
    value.Visit([&](const char* name, auto& field) {
        const Json& list = j.at(name);
        field.clear();
        for (size_t k = 0; k < count; ++k) {
            if (!isBad[k]) {
                Report ignored;
                field.emplace_back();
                FromJson(list[k], field.back(), "", ignored);
            }
        }
    });
}

} // namespace detail

/// The record as pretty JSON text: 4-space indent, keys in declared order; "" when it has no JSON text (the
/// reason is in `report`).
template <Record R> std::string Write(R& record, Report& report)
{
    return Dump(ToJson(record, "", report), report).value_or(std::string());
}

/// The record as pretty JSON text, or nothing when it has no JSON text: a file is then left as it is.
template <Record R> std::optional<std::string> TryWrite(R& record, Report& report)
{
    return Dump(ToJson(record, "", report), report);
}

/// Fills `record` from JSON text. Returns false (with the parser's message in `report`) when the text is not
/// JSON or not an object; field problems are reported but the rest of the record is still read.
template <Record R> bool Read(const std::string& text, R& record, Report& report)
{
    Json j;
    if (!Parse(text, j, report)) {
        return false;
    }
    if (!j.is_object()) {
        report.Add("", std::string("expected an object at the top, found ") + j.type_name());
        return false;
    }
    FromJson(j, record, "", report);
    return true;
}

} // namespace RecordJson
