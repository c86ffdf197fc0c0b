#include "engine/serial/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text) noexcept {
    try {
        Json parsed = Json::parse(text, nullptr, false);
        if (parsed.is_discarded()) {
            return std::nullopt;
        }
        return parsed;
    } catch (...) {
        // Only allocation can fail here; the caller asked for an answer, not an exception.
        return std::nullopt;
    }
}

namespace detail {

Json ParseOrThrow(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // Not only syntax: a number beyond any double is an out_of_range from the parser.
        throw JsonReadError({}, std::string("not valid JSON: ") + error.what());
    }
}

std::string Dump(const Json& json, int indent) {
    // A broken UTF-8 sequence in a string must not cost the whole save.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void Expect(bool ok, const Json& in, std::string_view what) {
    if (!ok) {
        throw JsonReadError({}, "expected " + std::string(what) + ", got " + in.type_name());
    }
}

double ReadNumber(const Json& in) {
    Expect(in.is_number(), in, "a number");
    return in.get<double>();
}

float ReadFloat(const Json& in) {
    // Anything short of halfway past the largest float still rounds to it (as its own shortest text does).
    constexpr double kLimit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    const double number = ReadNumber(in);
    if (!(std::abs(number) < kLimit)) {
        throw JsonReadError({}, in.dump() + " is out of range");
    }
    return static_cast<float>(number);
}

double ShortestDouble(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

const std::string& StoredTypeName(const Json& element, std::string_view typeKey) {
    Expect(element.is_object(), element, "an object");
    auto it = element.find(typeKey);
    if (it == element.end()) {
        throw JsonReadError(std::string(typeKey), "missing");
    }
    ReadWithin(typeKey, [&] { Expect(it->is_string(), *it, "a string"); });
    return it->get_ref<const std::string&>();
}

void WarnUnknownType(std::string_view member, const std::string& typeName) {
    Log::Warning("JSON: skipped an element of unknown type \"" + typeName + "\" in " + std::string(member));
}

}  // namespace detail
}  // namespace engine
