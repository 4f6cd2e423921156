/*
 * Builds the four algebra topics, each tying its fields to their captions and formulas, its solve
 * handler, and its problem, figure and exercise makers. Each handler runs in a fixed order: it
 * reads the typed inputs into the Calculation under the quantity names the formulas use, then
 * measures the results from those formulas. The quadratic handler also checks the discriminant
 * between the reads and the measures, and leaves both roots out when it is negative.
 */
#include "topics/algebra/AlgebraTopics.h"

#include "topics/algebra/AlgebraExercises.h"
#include "topics/algebra/AlgebraFigures.h"
#include "topics/algebra/AlgebraFormulas.h"
#include "topics/algebra/AlgebraProblems.h"

namespace numora {

const Topic RootTopic{
    .fields = {{root::index, u"دليل الجذر"},
               {root::radicand, u"ما تحت الجذر"},
               {root::result, {}, &RootOfNumber}},
    .solve =
        [](Calculation& click) {
          // Both reads must come before the measure, which evaluates RootOfNumber from the
          // quantities named kIndex and kRadicand.
          click.read(root::index, kIndex);
          click.read(root::radicand, kRadicand);
          click.measure(root::result, RootOfNumber);
        },
    .problem = RootProblem,
    .figure = RootFigure,
    .exercises = RootExercise,
};

const Topic PowerTopic{
    .fields = {{power::base, u"الأساس"},
               {power::exponent, u"الأس"},
               {power::result, {}, &PowerOfNumber}},
    .solve =
        [](Calculation& click) {
          click.read(power::base, kPowerBase);
          click.read(power::exponent, kExponent);
          click.measure(power::result, PowerOfNumber);
        },
    .problem = PowerProblem,
    .figure = PowerFigure,
    .exercises = PowerExercise,
};

const Topic PythagorasTopic{
    .fields = {{pythagoras::firstLeg, u"الضلع الأول"},
               {pythagoras::secondLeg, u"الضلع الثاني"},
               {pythagoras::hypotenuse, {}, &Hypotenuse}},
    .solve =
        [](Calculation& click) {
          // These two legs are read with readLength, not read as in the other three topics.
          click.readLength(pythagoras::firstLeg, kFirstLeg);
          click.readLength(pythagoras::secondLeg, kSecondLeg);
          click.measure(pythagoras::hypotenuse, Hypotenuse);
        },
    .problem = PythagorasProblem,
    .figure = PythagorasFigure,
    .exercises = PythagorasExercise,
};

// With no real root the window shows its own message, "المعادلة لاتحل", and the roots are emptied
// and say why.
const Topic QuadraticTopic{
    .fields = {{quadratic::a, u"المعامل A"},
               {quadratic::b, u"المعامل B"},
               {quadratic::c, u"الثابت C"},
               {quadratic::firstRoot, u"الحل الأول", &FirstRoot},
               {quadratic::secondRoot, u"الحل الثاني", &SecondRoot}},
    .solve =
        [](Calculation& click) {
          click.read(quadratic::a, kA);
          click.read(quadratic::b, kB);
          click.read(quadratic::c, kC);
          // The Discriminant formula needs A, B and C, so this check must follow the three reads.
          // For example, A=1, B=0, C=1 gives d=-4, and both roots are left out with kNoRealRoot.
          if (click.value(Discriminant) < 0) {
            click.leaveOut(quadratic::firstRoot, kNoRealRoot);
            click.leaveOut(quadratic::secondRoot, kNoRealRoot);
            click.showMessage(u"المعادلة لاتحل");
            // Returning here means the roots are never measured with a negative √d.
            return;
          }
          // Here d ≥ 0, and d = 0 gives two equal roots. For example, A=2, B=-7, C=3 gives d=25,
          // so the first root is (7-5)/4 = 0.5 and the second is (7+5)/4 = 3.
          click.measure(quadratic::firstRoot, FirstRoot);
          click.measure(quadratic::secondRoot, SecondRoot);
        },
    .problem = QuadraticProblem,
    .answerForm = AnswerForm::Fractions,
    .figure = ParabolaFigure,
    .exercises = QuadraticExercise,
};

}  // namespace numora
