#pragma once
// The values that cross the bridge to the host activity: boxed arguments of a method call and the
// typed answer it returns.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One boxed argument: a 16-bit or 32-bit integer, a boolean, a float or a text.
using HostArg = std::variant<std::int16_t, std::int32_t, bool, float, std::string>;

// An array of texts that the host may also answer as absent (a null array).
using HostStringArray = std::optional<std::vector<std::string>>;

// The host could not run the call (no such method, arguments that do not fit, a failure inside).
struct HostFailure {
    std::string text;
};

// What a host method answers: nothing (std::monostate), a boolean, a 16-bit or 32-bit integer,
// a float, a text, an absent-or-present array of texts, or a failure.
using HostAnswer = std::variant<std::monostate, bool, std::int16_t, std::int32_t, float, std::string,
                                HostStringArray, HostFailure>;

// "int16", "text", ... for log lines about a call.
[[nodiscard]] std::string_view HostKindName(const HostArg& arg);
// The same by the index of the argument's alternative in HostArg.
[[nodiscard]] std::string_view HostArgKindName(std::size_t index);
[[nodiscard]] std::string_view HostKindName(const HostAnswer& answer);

}  // namespace engine
