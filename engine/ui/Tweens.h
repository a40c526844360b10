#pragma once
// The tween kinds: local position, local scale, local rotation (Euler degrees), the colour of the
// widget on the object, and the alpha of its widget (or of its panel when it has no widget).

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UITweener.h"

namespace engine {

class TweenPosition : public UITweener {
public:
    Vector3 from;
    Vector3 to;
    static TweenPosition& Begin(GameObject& target, float duration, const Vector3& position);

protected:
    void OnUpdate(float eased) override;
    void CaptureFrom() override;
};

class TweenScale : public UITweener {
public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();
    static TweenScale& Begin(GameObject& target, float duration, const Vector3& scale);

protected:
    void OnUpdate(float eased) override;
    void CaptureFrom() override;
};

class TweenRotation : public UITweener {
public:
    Vector3 from;
    Vector3 to;
    static TweenRotation& Begin(GameObject& target, float duration, const Vector3& eulerDegrees);

protected:
    void OnUpdate(float eased) override;
    void CaptureFrom() override;
};

class TweenColor : public UITweener {
public:
    Color from = Color::white();
    Color to = Color::white();
    static TweenColor& Begin(GameObject& target, float duration, const Color& color);

protected:
    void OnUpdate(float eased) override;
    void CaptureFrom() override;
};

class TweenAlpha : public UITweener {
public:
    float from = 1.f;
    float to = 1.f;
    static TweenAlpha& Begin(GameObject& target, float duration, float alpha);

protected:
    void OnUpdate(float eased) override;
    void CaptureFrom() override;

private:
    [[nodiscard]] float Current() const;
    void Apply(float alpha);
};

}  // namespace engine
