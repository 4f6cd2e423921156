/*
 * Gives each geometry window's fields fixed ids, one namespace per figure, and declares the Topic
 * and TopicLayout defined for each window in GeometryTopics.cpp and GeometryLayouts.cpp.
 */
#pragma once

#include "topic/Topic.h"

namespace numora {

// The geometry topics: each its fields, by role, its handler and its window's layout table.

namespace triangle {
// In each figure, the ids start at 0 and run without gaps, lengths first and then results, in the
// order of that Topic's fields list.
inline constexpr Field height{0}, base{1}, area{2};
}
namespace rectangle {
inline constexpr Field width{0}, length{1}, area{2}, diagonal{3}, perimeter{4};
}
namespace trapezoid {
inline constexpr Field firstBase{0}, secondBase{1}, height{2}, area{3};
}
namespace circle {
inline constexpr Field radius{0}, area{1}, circumference{2};
}
namespace cuboid {
inline constexpr Field width{0}, height{1}, length{2}, totalArea{3}, volume{4}, lateralArea{5};
}
namespace sphere {
inline constexpr Field radius{0}, surfaceArea{1}, volume{2};
}
namespace cylinder {
inline constexpr Field radius{0}, height{1}, volume{2}, lateralArea{3}, totalArea{4};
}

extern const Topic TriangleTopic, RectangleTopic, TrapezoidTopic, CircleTopic, CuboidTopic,
    SphereTopic, CylinderTopic;
extern const TopicLayout TriangleLayout, RectangleLayout, TrapezoidLayout, CircleLayout,
    CuboidLayout, SphereLayout, CylinderLayout;

}  // namespace numora
