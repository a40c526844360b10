#pragma once
// The product that the executables tell the engine they run: its name (which also names its data
// folders, ~/.local/share/pelmar), its version (sent with the version check) and its window title.

struct Product {
    static constexpr const char* kName = "pelmar";
    static constexpr const char* kVersion = "1.0.0";
    static constexpr const char* kWindowTitle = "PelmarSports";

    Product() = delete;
};
