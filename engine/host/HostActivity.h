#pragma once
// A handle of the host activity: calls its methods by name with boxed arguments and reads the
// typed answer.
//
//   activity.Call("SetAutoScan", true);
//   std::int32_t tempo = activity.Call<std::int32_t>("Kelvo_GetTempo", std::int16_t{0});
//
// An answer of another kind than asked for, or a failed call, is logged and reads as the result
// type's empty value (false, 0, "", an absent array), so a faulty plug-in never stops the caller.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/host/HostPlugin.h"

namespace engine {

namespace detail {
template <class A>
HostArg BoxHostArg(A&& value) {
    using V = std::decay_t<A>;
    if constexpr (std::is_same_v<V, bool>) {
        return HostArg(std::in_place_type<bool>, value);
    } else if constexpr (std::is_same_v<V, std::int16_t>) {
        return HostArg(std::in_place_type<std::int16_t>, value);
    } else if constexpr (std::is_same_v<V, std::int32_t>) {
        return HostArg(std::in_place_type<std::int32_t>, value);
    } else if constexpr (std::is_same_v<V, float>) {
        return HostArg(std::in_place_type<float>, value);
    } else if constexpr (std::is_convertible_v<A, std::string_view>) {
        return HostArg(std::in_place_type<std::string>, std::string_view(value));
    } else {
        static_assert(std::is_same_v<V, void>,
                      "host arguments are int16_t, int32_t, bool, float or text; convert explicitly");
        return {};
    }
}

template <class R>
constexpr bool kHostResultType =
    std::is_void_v<R> || std::is_same_v<R, bool> || std::is_same_v<R, std::int16_t> ||
    std::is_same_v<R, std::int32_t> || std::is_same_v<R, float> || std::is_same_v<R, std::string> ||
    std::is_same_v<R, HostStringArray>;
}  // namespace detail

class HostActivity {
public:
    explicit HostActivity(std::shared_ptr<HostPlugin> plugin) : plugin_(std::move(plugin)) {}

    template <class R = void, class... A>
    R Call(std::string_view method, A&&... args) const {
        static_assert(detail::kHostResultType<R>,
                      "host results are void, bool, int16_t, int32_t, float, std::string or HostStringArray");
        const std::array<HostArg, sizeof...(A)> boxed = {detail::BoxHostArg(std::forward<A>(args))...};
        HostAnswer answer = CallBoxed(method, boxed);
        if constexpr (std::is_void_v<R>) {
            if (std::holds_alternative<HostFailure>(answer))
                ReportMismatch(method, answer, "none");
        } else {
            if (R* value = std::get_if<R>(&answer))
                return std::move(*value);
            ReportMismatch(method, answer, ExpectedName<R>());
            return R{};
        }
    }

    // The raw answer, for callers that accept several kinds.
    [[nodiscard]] HostAnswer CallBoxed(std::string_view method, std::span<const HostArg> args) const;

private:
    template <class R>
    static std::string_view ExpectedName() {
        return HostKindName(HostAnswer(std::in_place_type<R>));
    }
    static void ReportMismatch(std::string_view method, const HostAnswer& answer, std::string_view expected);

    std::shared_ptr<HostPlugin> plugin_;
};

}  // namespace engine
