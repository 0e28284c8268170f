#pragma once

#include "drive/hands/Finder.h"
#include "drive/hands/Gestures.h"

#include <gtest/gtest.h>

/// Plays the running scene by hand: step(), wait(), tap(), drag(), pinch(), find(), visibleTexts(), liveControls().
namespace simmer::test {

using drive::drag, drive::pinch, drive::Release, drive::step, drive::tap, drive::wait;
using drive::find, drive::findAll, drive::liveControls, drive::shownNodes, drive::visibleTexts;

/// Makes an empty scene the running one.
inline Scene& runEmptyScene()
{
    Stage::get().replaceScene(Scene::create());
    step();
    return *Stage::get().runningScene();
}

/// Taps the middle of what is in sight of a node; the test fails when nothing is.
inline void tap(const Node* node)
{
    const auto center = node ? drive::visibleCenter(*node) : std::nullopt;
    ASSERT_TRUE(center) << "nothing in sight to tap";
    tap(*center);
}

/// Taps the topmost node in sight whose text equals `name` or whose picture name contains it.
inline void tap(std::string_view name)
{
    SCOPED_TRACE(name);
    tap(find(name));
}

} // namespace simmer::test
