#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// "(1.00, 2.00, 3.00)": the log form shared by the vector-like types.
[[nodiscard]] std::string FormatComponents(std::initializer_list<float> values, int decimals);

}  // namespace engine
