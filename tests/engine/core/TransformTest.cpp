/*
 * Exercises the transform hierarchy: conversion between local and world values, reparenting,
 * sibling order and movement. The expected values are small enough to work out by hand from
 * quarter turns, a scale of two and whole offsets.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using TransformTest = EngineTest;

// The tolerance absorbs rounding from the rotations. A failure is reported at these lines, not at
// the caller's.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
    auto& parent = GameObject::Create("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = GameObject::Create("Child", &parent.transform());
    // Scaling gives (0, 0, 2), the turn makes it (2, 0, 0), and the parent's position moves it to
    // (12, 0, 0).
    child.transform().SetLocalPosition({0, 0, 1});
    // The parent turns forward into right and doubles lengths.
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    // The world offset from the parent is (0, 0, -4). Undoing the turn gives (4, 0, 0), and
    // dividing by the scale gives (2, 0, 0).
    child.transform().SetPosition({10, 0, -4});
    ExpectNear(child.transform().localPosition(), {2, 0, 0});
    ExpectNear(parent.transform().InverseTransformPoint(parent.transform().TransformPoint({1, 2, 3})),
               {1, 2, 3});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseUnlessAskedNot) {
    auto& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({5, 0, 0});
    auto& a = GameObject::Create("A");
    a.transform().SetPosition({1, 1, 1});
    a.transform().SetParent(&parent.transform());
    ExpectNear(a.transform().position(), {1, 1, 1});
    ExpectNear(a.transform().localPosition(), {-4, 1, 1});
    auto& b = GameObject::Create("B");
    b.transform().SetPosition({1, 1, 1});
    // With false the local position (1, 1, 1) is kept, so the object moves in the world to 5 + 1 =
    // 6.
    b.transform().SetParent(&parent.transform(), false);
    ExpectNear(b.transform().position(), {6, 1, 1});
}

TEST_F(TransformTest, ChildrenKeepTheirOrder) {
    auto& parent = GameObject::Create("Parent");
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, &parent.transform());
    Transform& c = *parent.transform().GetChild(2);
    c.SetAsFirstSibling();
    std::string order;
    for (Transform* t : parent.transform().children()) order += t->gameObject().name();
    EXPECT_EQ(order, "cab");
    EXPECT_EQ(c.GetSiblingIndex(), 0);
    // An index past either end yields null, so callers can probe without checking the count first.
    EXPECT_EQ(parent.transform().GetChild(3), nullptr);
    EXPECT_EQ(parent.transform().GetChild(-1), nullptr);
}

TEST_F(TransformTest, ACycleIsRefused) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent.transform());
    // Accepting this would make each object the other's ancestor. Both links must stay as they
    // were.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
}

TEST_F(TransformTest, TranslateRotateAndLookAt) {
    auto& object = GameObject::Create("Object");
    Transform& t = object.transform();
    t.Rotate({0, 90, 0});
    t.Translate({0, 0, 2});  // forward in its own space is world right
    ExpectNear(t.position(), {2, 0, 0});
    t.Translate({0, 0, 1}, Space::World);
    ExpectNear(t.position(), {2, 0, 1});
    t.LookAt(Vector3{2, 0, 11});
    ExpectNear(t.forward(), {0, 0, 1});
    // The target is straight above, so the view direction is parallel to world up and a cross
    // product of the two is zero. The rotation needs another reference axis here.
    t.LookAt(Vector3{2, 10, 1});
    ExpectNear(t.forward(), {0, 1, 0});
}

}  // namespace
}  // namespace engine::testing
