#pragma once
// A component whose methods "A", "B" and "C" record their calls, as targets of event lists.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class ButtonRecorder : public engine::Component {
public:
    std::vector<std::string> calls;

    void A() { calls.push_back("A"); }
    void B() { calls.push_back("B"); }
    void C() { calls.push_back("C"); }

protected:
    void RegisterMethods(engine::MethodTable& table) override {
        Component::RegisterMethods(table);
        table.Add("A", &ButtonRecorder::A);
        table.Add("B", &ButtonRecorder::B);
        table.Add("C", &ButtonRecorder::C);
    }
};
