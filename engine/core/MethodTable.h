#pragma once
// Methods that the system calls by name: timed calls, routines started by name, messages and the
// widget toolkit's event lists. A component class lists its callable methods once, in
// RegisterMethods; the table is built on first use per class and kept for the whole run.
//
//   void HallControl::RegisterMethods(engine::MethodTable& table) {
//       BaseView::RegisterMethods(table);
//       table.Add("StopScan", &HallControl::StopScan);
//       table.Add("SelectDevice", &HallControl::SelectDevice);   // one argument
//       table.Add("LoadData", &HallControl::LoadData);           // a routine
//   }

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Routine.h"

namespace engine {

class Component;

// Reads a boxed argument as A, allowing the numeric and text conversions a caller would expect.
template <class A>
std::optional<A> Unbox(const std::any& box) {
    if (const A* exact = std::any_cast<A>(&box))
        return *exact;
    if constexpr (std::is_arithmetic_v<A>) {
        if (const int* v = std::any_cast<int>(&box))
            return static_cast<A>(*v);
        if (const float* v = std::any_cast<float>(&box))
            return static_cast<A>(*v);
        if (const double* v = std::any_cast<double>(&box))
            return static_cast<A>(*v);
        if (const bool* v = std::any_cast<bool>(&box))
            return static_cast<A>(*v);
        if (const long long* v = std::any_cast<long long>(&box))
            return static_cast<A>(*v);
    }
    if constexpr (std::is_same_v<A, std::string>) {
        if (const char* const* v = std::any_cast<const char*>(&box))
            return std::string(*v);
        if (const std::string_view* v = std::any_cast<std::string_view>(&box))
            return std::string(*v);
    }
    return std::nullopt;
}

struct Method {
    std::string name;
    bool takesArgument = false;
    bool isRoutine = false;
    // For a routine the call returns the routine to start; otherwise an empty one.
    // A null argument means "called without one". Returns false when the argument does not fit.
    std::function<bool(Component&, const std::any*, Routine&)> call;
};

class MethodTable {
public:
    template <class T>
    void Add(std::string name, void (T::*fn)()) {
        Put(std::move(name), false, false, [fn](Component& c, const std::any*, Routine&) {
            (static_cast<T&>(c).*fn)();
            return true;
        });
    }
    template <class T, class A>
    void Add(std::string name, void (T::*fn)(A)) {
        Put(std::move(name), true, false, [fn](Component& c, const std::any* arg, Routine&) {
            auto value = arg ? Unbox<std::decay_t<A>>(*arg) : std::nullopt;
            if (!value)
                return false;
            (static_cast<T&>(c).*fn)(*value);
            return true;
        });
    }
    template <class T>
    void Add(std::string name, Routine (T::*fn)()) {
        Put(std::move(name), false, true, [fn](Component& c, const std::any*, Routine& out) {
            out = (static_cast<T&>(c).*fn)();
            return true;
        });
    }
    template <class T, class A>
    void Add(std::string name, Routine (T::*fn)(A)) {
        Put(std::move(name), true, true, [fn](Component& c, const std::any* arg, Routine& out) {
            auto value = arg ? Unbox<std::decay_t<A>>(*arg) : std::nullopt;
            if (!value)
                return false;
            out = (static_cast<T&>(c).*fn)(*value);
            return true;
        });
    }

    [[nodiscard]] const Method* Find(std::string_view name) const;
    [[nodiscard]] std::size_t size() const { return methods_.size(); }

    // The table of the component's class, built on first use.
    [[nodiscard]] static const MethodTable& For(Component& component);

private:
    void Put(std::string name, bool takesArgument, bool isRoutine,
             std::function<bool(Component&, const std::any*, Routine&)> call);

    // Node-based, so a Method's address stays valid while timed calls hold it.
    std::unordered_map<std::string, Method> methods_;
};

}  // namespace engine
