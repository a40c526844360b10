#pragma once
// The outcome of obtaining a host handle: the handle, or the text of why it could not be had.

#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class HostLookup {
public:
    static HostLookup Found(T value) { return HostLookup(std::move(value), {}); }
    static HostLookup Failed(std::string error) { return HostLookup(std::nullopt, std::move(error)); }

    [[nodiscard]] bool ok() const { return value_.has_value(); }
    [[nodiscard]] const T& value() const& { return *value_; }
    [[nodiscard]] T&& value() && { return std::move(*value_); }
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    HostLookup(std::optional<T> value, std::string error)
        : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine
