#pragma once

#include "topic/Topic.h"

namespace numora {

// The temperature topic: one box that holds the temperature and, after "احسب", its conversion in
// the direction of the chosen option, in place.
namespace temperature {
inline constexpr Field degrees{0}, conversion{1};
}

extern const Topic TemperatureTopic;
extern const TopicLayout TemperatureLayout;

}  // namespace numora
