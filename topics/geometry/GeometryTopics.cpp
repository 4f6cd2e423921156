/*
 * Defines the seven geometry Topics. Each binds its window's fields (captions for the lengths, a
 * formula for each result) to a solve handler and to the problem, figure and exercise functions.
 * Every handler hands Measure its boxes paired with the length names from GeometryFormulas.h,
 * which the formulas read, and then its results paired with their formulas. The Field ids come
 * from GeometryTopics.h and must match the rows bound to them in GeometryLayouts.cpp.
 */
#include "topics/geometry/GeometryTopics.h"

#include <initializer_list>
#include <utility>

#include "topics/geometry/GeometryExercises.h"
#include "topics/geometry/GeometryFigures.h"
#include "topics/geometry/GeometryFormulas.h"
#include "topics/geometry/GeometryProblems.h"

namespace numora {
namespace {

// A figure's click: each length read in the order of its boxes, then each result measured in the
// order of its fields.
void Measure(Calculation& click,
             std::initializer_list<std::pair<Field, std::u16string_view>> lengths,
             std::initializer_list<std::pair<Field, const Formula*>> results) {
  // Every length is read before any result is measured, in the order of the list, so each formula
  // runs with all of the figure's lengths already in the calculation.
  for (const auto& [box, quantity] : lengths) click.readLength(box, quantity);
  // The formula pointers all point to namespace-scope Formula objects. The results are measured
  // one by one in the order of the list, which fixes the order in which they are written.
  for (const auto& [result, formula] : results) click.measure(result, *formula);
}

}  // namespace

// In each fields list, a length carries its caption, and a result carries an empty caption and the
// formula that computes it.
const Topic TriangleTopic{
    .fields = {{triangle::height, u"الارتفاع"},
               {triangle::base, u"طول القاعدة"},
               {triangle::area, {}, &TriangleArea}},
    .solve =
        [](Calculation& click) {
          // Height is read as ع and base as ق, the names TriangleArea reads.
          Measure(click, {{triangle::height, kHeight}, {triangle::base, kBase}},
                  {{triangle::area, &TriangleArea}});
        },
    .problem = TriangleProblem,
    .figure = TriangleFigure,
    .exercises = TriangleExercise,
};

const Topic RectangleTopic{
    .fields = {{rectangle::width, u"العرض"},
               {rectangle::length, u"الطول"},
               {rectangle::area, {}, &RectangleArea},
               {rectangle::diagonal, {}, &RectangleDiagonal},
               {rectangle::perimeter, {}, &RectanglePerimeter}},
    .solve =
        [](Calculation& click) {
          // The results are measured as area, diagonal and then perimeter, the order of the fields
          // list, though the window shows the perimeter at the top.
          Measure(click, {{rectangle::width, kWidth}, {rectangle::length, kLength}},
                  {{rectangle::area, &RectangleArea},
                   {rectangle::diagonal, &RectangleDiagonal},
                   {rectangle::perimeter, &RectanglePerimeter}});
        },
    .problem = RectangleProblem,
    .figure = RectangleFigure,
    .exercises = RectangleExercise,
};

const Topic TrapezoidTopic{
    .fields = {{trapezoid::firstBase, u"طول القاعدة الاولى"},
               {trapezoid::secondBase, u"طول القاعدة الثانية"},
               {trapezoid::height, u"الارتفاع"},
               {trapezoid::area, {}, &TrapezoidArea}},
    .solve =
        [](Calculation& click) {
          // The trapezoid reads its height under the same name, ع, that the triangle, cuboid and
          // cylinder use.
          Measure(click,
                  {{trapezoid::firstBase, kFirstBase},
                   {trapezoid::secondBase, kSecondBase},
                   {trapezoid::height, kHeight}},
                  {{trapezoid::area, &TrapezoidArea}});
        },
    .problem = TrapezoidProblem,
    .figure = TrapezoidFigure,
    .exercises = TrapezoidExercise,
};

const Topic CircleTopic{
    .fields = {{circle::radius, u"نصف القطر"},
               {circle::area, {}, &CircleArea},
               {circle::circumference, {}, &CircleCircumference}},
    .solve =
        [](Calculation& click) {
          // Area and circumference both come from the single radius, read as نق.
          Measure(click, {{circle::radius, kRadius}},
                  {{circle::area, &CircleArea}, {circle::circumference, &CircleCircumference}});
        },
    .problem = CircleProblem,
    .figure = CircleFigure,
    .exercises = CircleExercise,
};

const Topic CuboidTopic{
    .fields = {{cuboid::width, u"العرض"},
               {cuboid::height, u"الارتفاع"},
               {cuboid::length, u"الطول"},
               {cuboid::totalArea, {}, &CuboidTotalArea},
               {cuboid::volume, {}, &CuboidVolume},
               {cuboid::lateralArea, {}, &CuboidLateralArea}},
    .solve =
        [](Calculation& click) {
          // The lengths are read width, height and length, the order of the boxes' tab indices.
          Measure(click,
                  {{cuboid::width, kWidth}, {cuboid::height, kHeight}, {cuboid::length, kLength}},
                  {{cuboid::totalArea, &CuboidTotalArea},
                   {cuboid::volume, &CuboidVolume},
                   {cuboid::lateralArea, &CuboidLateralArea}});
        },
    .problem = CuboidProblem,
    .figure = CuboidFigure,
    .exercises = CuboidExercise,
};

const Topic SphereTopic{
    .fields = {{sphere::radius, u"نصف القطر"},
               {sphere::surfaceArea, {}, &SphereSurface},
               {sphere::volume, {}, &SphereVolume}},
    .solve =
        [](Calculation& click) {
          // The surface result is bound to SphereSurface.
          Measure(click, {{sphere::radius, kRadius}},
                  {{sphere::surfaceArea, &SphereSurface}, {sphere::volume, &SphereVolume}});
        },
    .problem = SphereProblem,
    .figure = SphereFigure,
    .exercises = SphereExercise,
};

const Topic CylinderTopic{
    .fields = {{cylinder::radius, u"نصف القطر"},
               {cylinder::height, u"الارتفاع"},
               {cylinder::volume, {}, &CylinderVolume},
               {cylinder::lateralArea, {}, &CylinderLateralArea},
               {cylinder::totalArea, {}, &CylinderTotalArea}},
    .solve =
        [](Calculation& click) {
          // Volume is measured first, then lateral area and then total area, matching both the
          // fields list and the Field ids 2 to 4.
          Measure(click, {{cylinder::radius, kRadius}, {cylinder::height, kHeight}},
                  {{cylinder::volume, &CylinderVolume},
                   {cylinder::lateralArea, &CylinderLateralArea},
                   {cylinder::totalArea, &CylinderTotalArea}});
        },
    .problem = CylinderProblem,
    .figure = CylinderFigure,
    .exercises = CylinderExercise,
};

}  // namespace numora
