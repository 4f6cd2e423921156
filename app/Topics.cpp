/*
 * Holds the table of the twelve topic windows, each linking a FormId to its caption, its Topic and
 * its layout table. Topics() hands out the whole table in its written order, and TopicOf() finds
 * one entry by FormId with a linear search.
 */
#include "app/Topics.h"

#include <algorithm>

#include "topics/algebra/AlgebraTopics.h"
#include "topics/geometry/GeometryTopics.h"
#include "topics/temperature/TemperatureTopic.h"

namespace numora {
namespace {

// Each topic's one line.
const TopicEntry kTopics[] = {
    {FormId::Triangle, u"المثلث", &TriangleTopic, &TriangleLayout},
    {FormId::Root, u"الجذور", &RootTopic, &RootLayout},
    {FormId::Cylinder, u"الاسطوانة", &CylinderTopic, &CylinderLayout},
    {FormId::Sphere, u"الكرة", &SphereTopic, &SphereLayout},
    {FormId::Power, u"القوى", &PowerTopic, &PowerLayout},
    {FormId::Circle, u"الدائرة", &CircleTopic, &CircleLayout},
    {FormId::Pythagoras, u"فيثاغورس", &PythagorasTopic, &PythagorasLayout},
    {FormId::Trapezoid, u"شبه المنحرف", &TrapezoidTopic, &TrapezoidLayout},
    {FormId::Quadratic, u"حل المعادلة التربيعية", &QuadraticTopic, &QuadraticLayout},
    {FormId::Rectangle, u"المربع والمستطيل", &RectangleTopic, &RectangleLayout},
    {FormId::Cuboid, u"المكعب والمستطيل", &CuboidTopic, &CuboidLayout},
    {FormId::Temperature, u"درجة الحرارة", &TemperatureTopic, &TemperatureLayout},
};

}  // namespace

// The span views the static table itself, so it stays valid for as long as the program runs.
std::span<const TopicEntry> Topics() { return kTopics; }

// Returns null for the four ids not in the table (MainMenu, About, Splash and Calculator), which
// Registry::create builds itself.
const TopicEntry* TopicOf(FormId form) {
  const auto found = std::find_if(std::begin(kTopics), std::end(kTopics),
                                  [form](const TopicEntry& entry) { return entry.form == form; });
  return found != std::end(kTopics) ? &*found : nullptr;
}

}  // namespace numora
