#pragma once
// Fixture of the tests of what a person sees of a rowing game: the back-end fixture with the
// desktop front end drawing every frame with the software renderer (no window), and helpers that
// count the pixels of a part of the frame by colour.

#include "tests/games/solo/common/SoloBackendTest.h"
#include "tests/support/RenderedFrameTest.h"

class SoloRenderTest : public engine::testing::RenderedFrameTest<SoloBackendTest> {};
