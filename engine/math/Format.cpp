/*
 * Joins floats into a bracketed, comma-separated list with a fixed number of decimals.
 */
#include "engine/math/Format.h"

#include <cstdio>

namespace engine {

std::string FormatComponents(std::initializer_list<float> values, int decimals) {
    std::string text = "(";
    char buffer[64];
    for (const float value : values) {
        // Text longer than the opening bracket means a value precedes this one.
        if (text.size() > 1) {
            text += ", ";
        }
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
        text += buffer;
    }
    text += ")";
    return text;
}

}  // namespace engine
