#pragma once
// Turns the save records into JSON and back. Each record lists its fields once, in its `Visit`, and that one
// list serves both directions, so the keys and their order cannot drift apart.

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace RecordJson {

using Json = nlohmann::ordered_json;

/// Problems met while reading or writing; each names the field path ("weapon[2].nodeIndex").
struct Report {
    std::vector<std::string> problems;
    bool ok() const { return problems.empty(); }
};

template <class T>
concept Record = requires(T& r)
{
    r.Visit([](const char*, auto&) {});
};

/// A float as the shortest decimal that reads back to the same 32-bit value.
Json FloatValue(float value, const std::string& path, Report& report);
/// Pretty JSON text: 4-space indent, keys in their order, floats in their shortest form.
std::string Dump(const Json& value, Report& report);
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
        report.problems.push_back(path + ": expected " + expected + ", found " + j.type_name());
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
        // A missing key keeps the field's default; unknown keys are ignored.
        value.Visit([&](const char* name, auto& field) {
            const auto it = j.find(name);
            if (it != j.end()) {
                FromJson(*it, field, detail::Join(path, name), report);
            }
        });
    }
}

/// The record as pretty JSON text: 4-space indent, keys in declared order.
template <Record R> std::string Write(R& record, Report& report) { return Dump(ToJson(record, "", report), report); }

/// Fills `record` from JSON text. Returns false (with the parser's message in `report`) when the text is not
/// JSON or not an object; field problems are reported but the rest of the record is still read.
template <Record R> bool Read(const std::string& text, R& record, Report& report)
{
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        report.problems.push_back("the text is not valid JSON");
        return false;
    }
    if (!j.is_object()) {
        report.problems.push_back(std::string("expected an object at the top, found ") + j.type_name());
        return false;
    }
    FromJson(j, record, "", report);
    return true;
}

} // namespace RecordJson
