#pragma once
// Helpers of the widget toolkit tests: a receiver that records the toolkit's notifications and the
// calls of event lists, widget builders, and a pointer driven through the engine's input.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"

namespace engine::uitest {

class Receiver : public Component {
public:
    std::vector<std::string> calls;

    void Handle() { calls.push_back("Handle"); }
    void HandleWith(int value) { calls.push_back("HandleWith " + std::to_string(value)); }

protected:
    void RegisterMethods(MethodTable& table) override {
        Component::RegisterMethods(table);
        table.Add("Handle", &Receiver::Handle);
        table.Add("HandleWith", &Receiver::HandleWith);
        table.Add("OnPress", &Receiver::OnPress);
        table.Add("OnClick", &Receiver::OnClick);
        table.Add("OnHover", &Receiver::OnHover);
        table.Add("OnSelect", &Receiver::OnSelect);
        table.Add("OnDragStart", &Receiver::OnDragStart);
        table.Add("OnDrag", &Receiver::OnDrag);
        table.Add("OnDragEnd", &Receiver::OnDragEnd);
    }

private:
    void OnPress(bool pressed) { calls.push_back(pressed ? "OnPress true" : "OnPress false"); }
    void OnClick() { calls.push_back("OnClick"); }
    void OnHover(bool hovered) { calls.push_back(hovered ? "OnHover true" : "OnHover false"); }
    void OnSelect(bool selected) { calls.push_back(selected ? "OnSelect true" : "OnSelect false"); }
    void OnDragStart() { calls.push_back("OnDragStart"); }
    void OnDrag(Vector2 delta) {
        calls.push_back("OnDrag " + std::to_string(static_cast<int>(delta.x)) + "," +
                        std::to_string(static_cast<int>(delta.y)));
    }
    void OnDragEnd() { calls.push_back("OnDragEnd"); }
};

// A sprite of the given size at a local position, with a collider matching it.
inline GameObject& MakeTouchable(const std::string& name, const Vector3& position, int width, int height,
                                 Transform* parent = nullptr, int depth = 0) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetLocalPosition(position);
    auto& sprite = object.AddComponent<UISprite>();
    sprite.SetDimensions(width, height);
    sprite.SetDepth(depth);
    object.AddComponent<UIBoxCollider>();
    return object;
}

// The primary pointer, moved through the engine's input one frame at a time.
class Pointer {
public:
    static void Press(const Vector2& at) {
        Input::SetMousePosition(at);
        Input::SetMouseButton(0, true);
        Loop::Step(1.f / 60.f);
    }
    static void MoveTo(const Vector2& at) {
        Input::SetMousePosition(at);
        Loop::Step(1.f / 60.f);
    }
    static void Release() {
        Input::SetMouseButton(0, false);
        Loop::Step(1.f / 60.f);
    }
    static void Tap(const Vector2& at) {
        Press(at);
        Release();
    }
    // Press at `from`, move in `steps` equal frames to `to`, release there.
    static void Drag(const Vector2& from, const Vector2& to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Release();
    }
};

}  // namespace engine::uitest
