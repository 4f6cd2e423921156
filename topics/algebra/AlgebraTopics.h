#pragma once

#include "topic/Topic.h"

namespace numora {

// The algebra topics: each its fields, by role, its handler and its window's layout table.

namespace root {
inline constexpr Field index{0}, radicand{1}, result{2};
}
namespace power {
inline constexpr Field base{0}, exponent{1}, result{2};
}
namespace pythagoras {
inline constexpr Field firstLeg{0}, secondLeg{1}, hypotenuse{2};
}
// The equation A س² + B س + C = صفر, read from right to left, and its two real roots.
namespace quadratic {
inline constexpr Field a{0}, b{1}, c{2}, firstRoot{3}, secondRoot{4};
}

extern const Topic RootTopic, PowerTopic, PythagorasTopic, QuadraticTopic;
extern const TopicLayout RootLayout, PowerLayout, PythagorasLayout, QuadraticLayout;

}  // namespace numora
