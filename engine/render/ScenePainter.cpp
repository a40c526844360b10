/*
 * Walks the object hierarchy and draws what the camera sees as projected lines, with text on top.
 * Draw first copies the camera's matrices, clip planes and viewport into members, which the other
 * methods read, so none of them may run before that. Visit goes through the tree and DrawObject
 * breaks each object into boxes, rings, capsules and grids, all of which end in Strip. Strip cuts
 * the lines at the near plane, projects them and collects them by colour; the canvas gets them
 * after the walk is over. Nothing is hidden by depth: the order of the batches decides which line
 * lies on top.
 */
#include "engine/render/ScenePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Renderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Canvas.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/TextMesh.h"

namespace engine {

namespace {

constexpr int kMinTextPixels = 4;
constexpr int kMaxTextPixels = 256;

// Mirrored objects have negative scales; without this their radii and heights would turn negative.
Vector3 Abs(const Vector3& v) {
    return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

// The order of the tests matters: a trigger attached to a rigidbody gets the trigger colour, not
// the body colour.
Color ColliderColor(const Collider& collider, const Color& solid) {
    if (collider.isTrigger())
        return ScenePainter::kTriggerColor;
    if (collider.attachedRigidbody())
        return ScenePainter::kBodyColor;
    return solid;
}

}  // namespace

ScenePainter::ScenePainter(Canvas& canvas) : canvas_(canvas) {}

void ScenePainter::Draw(const Camera& camera, const std::vector<GameObject*>& roots) {
    view_ = camera.worldToCameraMatrix();
    projection_ = camera.projectionMatrix();
    near_ = camera.nearClipPlane();
    far_ = camera.farClipPlane();
    fieldOfView_ = camera.fieldOfView();
    area_ = canvas_.FromScreen(camera.pixelRect());
    // Both lists are filled by the walk below and would otherwise still hold the lines and object
    // pointers of the previous call.
    batches_.clear();
    texts_.clear();
    for (const GameObject* root : roots) Visit(camera, *root);
    // One pixel of line width per 540 pixels of canvas height, rounded and at least 1: a height of
    // 1080 gives 2, while 720 gives 1.33 and so 1.
    const float width = std::max(1.f, std::round(static_cast<float>(canvas_.height()) / 540.f));
    for (const Batch& batch : batches_)
        for (const std::vector<Vector2>& strip : batch.strips)
            canvas_.DrawPolyline(strip, batch.color, width);
    // Texts come after all lines, so that no wire crosses a label.
    for (const GameObject* object : texts_) DrawTexts(*object);
}

// An inactive object, or one about to be destroyed, takes its whole subtree with it. An object the
// camera does not see is left out alone: its children are still visited, since they may be visible
// themselves.
void ScenePainter::Visit(const Camera& camera, const GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyRequested())
        return;
    if (camera.Sees(object)) {
        DrawObject(object);
        if (object.GetComponent<TextMesh>())
            texts_.push_back(&object);
    }
    for (const Transform* child : object.transform().children()) Visit(camera, child->gameObject());
}

void ScenePainter::DrawObject(const GameObject& object) {
    const Transform& t = object.transform();
    const Vector3 scale = Abs(t.lossyScale());
    bool outlined = false;
    for (const Collider* collider : object.GetComponents<Collider>()) {
        if (!collider->enabled())
            continue;
        // Set for any enabled collider, before its type is known, so even one that adds no lines
        // here suppresses the fallback box below.
        outlined = true;
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            Box(t, box->center(), box->size(), ColliderColor(*box, kSolidColor));
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
            const Vector3 centre = t.TransformPoint(sphere->center());
            // The largest axis scale is used, so the outline stays a round sphere under uneven
            // scaling: radius 0.5 at scale (1, 3, 2) gives 1.5.
            const float radius = sphere->radius() * std::max({scale.x, scale.y, scale.z});
            const Color color = ColliderColor(*sphere, kSolidColor);
            Ring(centre, t.right(), t.up(), radius, color);
            Ring(centre, t.up(), t.forward(), radius, color);
            Ring(centre, t.right(), t.forward(), radius, color);
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
            Capsule(t.TransformPoint(capsule->center()), t.up(), t.right(),
                    capsule->radius() * std::max(scale.x, scale.z), capsule->height() * scale.y,
                    ColliderColor(*capsule, kSolidColor));
        } else if (const auto* walker = dynamic_cast<const CharacterController*>(collider)) {
            // A walker stays upright whatever its object's rotation.
            Capsule(t.position() + Vector3::Scale(walker->center(), t.lossyScale()), Vector3::up(),
                    Vector3::right(), walker->radius() * std::max(scale.x, scale.z),
                    walker->height() * scale.y, kWalkerColor);
        } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
            const auto& vertices = mesh->vertices();
            const auto& triangles = mesh->triangles();
            const Color color = ColliderColor(*mesh, kGroundColor);
            // Three indices make a triangle; the bound ignores one or two left over at the end.
            // The first corner is repeated in the outline to close it.
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                const Vector3 a = t.TransformPoint(vertices[static_cast<std::size_t>(triangles[i])]);
                const Vector3 outline[4] = {
                    a, t.TransformPoint(vertices[static_cast<std::size_t>(triangles[i + 1])]),
                    t.TransformPoint(vertices[static_cast<std::size_t>(triangles[i + 2])]), a};
                Strip(outline, color);
            }
        } else if (const auto* field = dynamic_cast<const HeightFieldCollider*>(collider)) {
            HeightField(t, *field, ColliderColor(*field, kGroundColor));
        }
    }
    if (outlined)
        return;
    if (const auto* renderer = object.GetComponent<Renderer>(); renderer && renderer->enabled()) {
        const auto& material = renderer->sharedMaterial();
        Color color = material ? material->color : Color::white();
        // A see-through material would otherwise give a faint or invisible wire box.
        color.a = 1.f;
        Box(t, Vector3::zero(), Vector3::one(), color);
    }
}

// A height field as a wire grid: one line through each row and each column of its samples.
void ScenePainter::HeightField(const Transform& t, const HeightFieldCollider& field, const Color& color) {
    const int columns = field.samplesX();
    const int rows = field.samplesZ();
    const auto& heights = field.heights();
    // Two samples each way are the least that works, because the spacing below divides by the
    // count minus one. The size check keeps the index in sample() within the array.
    if (columns < 2 || rows < 2 || heights.size() != static_cast<std::size_t>(columns) * rows)
        return;  // no ground was set
    // Samples are stored row by row along x and spread from edge to edge: with sizeX 100 and 5
    // columns, column 1 lies at 25 and column 4 at 100.
    auto sample = [&](int x, int z) {
        const float height = heights[static_cast<std::size_t>(z) * columns + x];
        return t.TransformPoint({field.sizeX() * x / (columns - 1), height, field.sizeZ() * z / (rows - 1)});
    };
    std::vector<Vector3> line;
    for (int z = 0; z < rows; ++z) {
        line.clear();
        for (int x = 0; x < columns; ++x) line.push_back(sample(x, z));
        Strip(line, color);
    }
    for (int x = 0; x < columns; ++x) {
        line.clear();
        for (int z = 0; z < rows; ++z) line.push_back(sample(x, z));
        Strip(line, color);
    }
}

void ScenePainter::Line(const Vector3& a, const Vector3& b, const Color& color) {
    const Vector3 ends[2] = {a, b};
    Strip(ends, color);
}

// Each segment is clipped by itself, but neighbours that stay visible share their points, so an
// uncut line becomes one polyline. A line that dips behind the near plane comes out as several
// strips.
void ScenePainter::Strip(std::span<const Vector3> points, const Color& color) {
    auto batch =
        std::find_if(batches_.begin(), batches_.end(), [&](const Batch& b) { return b.color == color; });
    // The insertion may move the batches in memory, so the iterator it returns is taken. Nothing
    // else is inserted during this call, which keeps it valid for finish().
    if (batch == batches_.end())
        batch = batches_.insert(batches_.end(), Batch{color, {}});
    std::vector<Vector2> current;
    // Ends the strip being built; a single point makes no line and is dropped. The clear() is
    // needed after the move too, as a moved-from vector has no specified content.
    auto finish = [&] {
        if (current.size() >= 2)
            batch->strips.push_back(std::move(current));
        current.clear();
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 va = view_.MultiplyPoint3x4(points[i]);
        Vector3 vb = view_.MultiplyPoint3x4(points[i + 1]);
        // The view looks down -z: a point's depth in front of the camera is -z.
        const float da = -va.z;
        const float db = -vb.z;
        // Segments wholly in front of the near plane or wholly beyond the far plane are dropped.
        // One that merely crosses the far plane is kept at full length.
        if ((da < near_ && db < near_) || (da > far_ && db > far_)) {
            finish();
            continue;
        }
        // Here db is at least near_, so the divisor is positive. With near 0.3, da -0.7 and db 1.3
        // the factor is 1.0 / 2.0, and the start moves to the middle of the segment, at depth 0.3.
        if (da < near_) {
            va = Vector3::Lerp(va, vb, (near_ - da) / (db - da));
            finish();
        }
        // When a strip is already under way, its last point is this segment's start and must not
        // be added again.
        if (current.empty())
            current.push_back(Project(va));
        // The mirror case: the line leaves the visible side, so it ends on the near plane and the
        // next visible part starts a new strip.
        if (db < near_) {
            vb = Vector3::Lerp(vb, va, (near_ - db) / (da - db));
            current.push_back(Project(vb));
            finish();
        } else {
            current.push_back(Project(vb));
        }
    }
    finish();
}

// Maps device coordinates from -1..1 onto the viewport. Device y points up and canvas y down,
// hence the subtraction from yMax(). In a viewport 800 wide starting at x 0, device x 0.5 lands at
// 600.
Vector2 ScenePainter::Project(const Vector3& view) const {
    const Vector3 device = projection_.MultiplyPoint(view);
    return Vector2(area_.x + (device.x + 1.f) * 0.5f * area_.width,
                   area_.yMax() - (device.y + 1.f) * 0.5f * area_.height);
}

// Draws an arc in the plane of u and v, starting at u and turning towards v. Both should be
// perpendicular unit vectors, or the arc is stretched.
void ScenePainter::Ring(const Vector3& centre, const Vector3& u, const Vector3& v, float radius,
                        const Color& color, float fromDegrees, float toDegrees) {
    // The segments are shared out by angle: a full circle has 24, a half circle 12, and the
    // shortest arc still gets 2.
    const int steps =
        std::max(2, static_cast<int>(std::ceil(kCircleSegments * (toDegrees - fromDegrees) / 360.f)));
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    // The end angle is included, so a full circle returns to its first point and closes.
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
            Mathf::Deg2Rad;
        points.push_back(centre + (u * std::cos(angle) + v * std::sin(angle)) * radius);
    }
    Strip(points, color);
}

void ScenePainter::Box(const Transform& transform, const Vector3& centre, const Vector3& size,
                       const Color& color) {
    Vector3 corners[8];
    // The bits of the index choose the side: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
    // (binary 101) is therefore at +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners[i] = transform.TransformPoint(centre + Vector3::Scale(size, sign));
    }
    // The bottom and top faces as loops, then the four edges between them.
    const Vector3 bottom[5] = {corners[0], corners[1], corners[5], corners[4], corners[0]};
    const Vector3 top[5] = {corners[2], corners[3], corners[7], corners[6], corners[2]};
    Strip(bottom, color);
    Strip(top, color);
    // These four indices have bit 1 clear, so they are the bottom corners; setting the bit gives
    // the corner directly above.
    for (int i : {0, 1, 4, 5}) Line(corners[i], corners[i | 2], color);
}

// Two rings, four straight edges and four half circles make the outline. axis and side must be
// perpendicular unit vectors, since the third direction comes from their cross product.
void ScenePainter::Capsule(const Vector3& centre, const Vector3& axis, const Vector3& side, float radius,
                           float height, const Color& color) {
    const Vector3 other = Vector3::Cross(axis, side);
    // The distance from the centre to each cap's centre. Height 2 with radius 0.5 gives 0.5; a
    // height below twice the radius gives 0, and the capsule becomes a sphere.
    const float half = std::max(0.f, height * 0.5f - radius);
    const Vector3 top = centre + axis * half;
    const Vector3 bottom = centre - axis * half;
    Ring(top, side, other, radius, color);
    Ring(bottom, side, other, radius, color);
    for (const Vector3& edge : {side, -side, other, -other})
        Line(top + edge * radius, bottom + edge * radius, color);
    // From 0 to 180 degrees the sine is positive, so these arcs bulge along the axis and form the
    // top cap; 180 to 360 bulges the other way for the bottom.
    Ring(top, side, axis, radius, color, 0.f, 180.f);
    Ring(top, other, axis, radius, color, 0.f, 180.f);
    Ring(bottom, side, axis, radius, color, 180.f, 360.f);
    Ring(bottom, other, axis, radius, color, 180.f, 360.f);
}

// Text is placed by the depth of the object's position alone: it is shown whole or left out, never
// cut at a clip plane.
void ScenePainter::DrawTexts(const GameObject& object) {
    const Transform& t = object.transform();
    const Vector3 view = view_.MultiplyPoint3x4(t.position());
    const float depth = -view.z;
    if (depth < near_ || depth > far_)
        return;
    // Half the height of the view at this depth, in world units: a 60 degree field of view at
    // depth 10 gives about 5.77.
    const float halfHeight = depth * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    for (const TextMesh* mesh : object.GetComponents<TextMesh>()) {
        if (!mesh->enabled() || mesh->text().empty())
            continue;
        // Character size 1 and font size 20 at scale 1 make text 2 units high. In a full view
        // height of 11.55 units and a viewport of 1080 pixels, that is about 187 pixels.
        const float worldHeight =
            mesh->characterSize() * static_cast<float>(mesh->fontSize()) / 10.f * std::fabs(t.lossyScale().y);
        const int pixels = static_cast<int>(std::lround(worldHeight / (2.f * halfHeight) * area_.height));
        if (pixels < kMinTextPixels)
            continue;
        TextRequest request;
        // Text close to the camera stops growing at this limit, which bounds the size of the
        // rendered image.
        request.pixelSize = std::min(pixels, kMaxTextPixels);
        request.runs = LabelMarkup::Parse(mesh->text(), mesh->color());
        const float base = mesh->color().a;
        // The canvas applies the mesh's alpha to the whole image below, so it is divided out of
        // the runs here. A base of 0.5 and a run of 0.25 give 0.5, which becomes 0.25 again when
        // drawn. A base of 0 cannot be divided by and leaves the run opaque.
        for (TextRun& run : request.runs) run.color.a = base > 0.f ? std::min(1.f, run.color.a / base) : 1.f;
        request.align = 0.5f;
        const TextImage& image = canvas_.text().Render(request);
        const Vector2 at = Project(view);
        canvas_.DrawText(image,
                         Vector2(at.x - static_cast<float>(image.width) * 0.5f,
                                 at.y - static_cast<float>(image.height) * 0.5f),
                         base);
    }
}

}  // namespace engine
