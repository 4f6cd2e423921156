#include "topics/temperature/TemperatureTopic.h"

#include "figure/Figure.h"
#include "topics/temperature/TemperatureExercises.h"
#include "topics/temperature/TemperatureFigures.h"
#include "topics/temperature/TemperatureFormulas.h"
#include "topics/temperature/TemperatureProblems.h"

namespace numora {
namespace {

using Kind = TopicRow::Kind;

void Convert(Calculation& click) {
  const int option = click.chosen(temperature::conversion);
  const ScaleConversion* chosen = option >= 0 && option < static_cast<int>(kConversions.size())
                                      ? &kConversions[option]
                                      : nullptr;
  // The box shows the chosen conversion, and the solution states it as its problem.
  if (chosen != nullptr) {
    click.show(temperature::degrees, *chosen->formula);
    click.setProblem(ConversionProblem(*chosen->formula, chosen->from), AnswerForm::Decimals);
  }
  // The box is read once, in the scale of the chosen conversion; the result replaces it.
  const std::u16string_view scale = chosen != nullptr ? chosen->from : kCelsius;
  const double t = click.read(temperature::degrees, scale);
  if (chosen == nullptr) {
    // Said on the box, in the solution and to the screen reader; the box keeps its text.
    const std::u16string_view choose = u"اختر أولا واحدا من التحويلات الستة، ثم اضغط «احسب».";
    click.note(temperature::degrees, choose);
    click.refuse(choose);
    return;
  }
  // No temperature is below absolute zero, on any scale; one typed so is converted as it stands.
  const double zero = AbsoluteZero(scale);
  if (t < zero)
    click.note(temperature::degrees, u"لا درجة حرارة أقل من الصفر المطلق (" +
                                         IsolatedNumber(click.numberText(zero)) + u" " +
                                         std::u16string(scale) + u")، وحُسب بالعدد " +
                                         click.numberText(t) + u" كما كُتب.");
  click.measure(temperature::degrees, *chosen->formula);
}

}  // namespace

const Topic TemperatureTopic{
    .fields = {{temperature::degrees, u"درجة الحرارة"}},
    .solve = Convert,
    .figure = ThermometersFigure,
    .exercises = TemperatureExercise,
    .optionFormula = [](int option) -> const Formula* {
      return option >= 0 && option < static_cast<int>(kConversions.size())
                 ? kConversions[option].formula
                 : nullptr;
    },
    .optionResult = temperature::degrees,
};

// The six options sit directly on the window and form one group, in the order of the
// conversions; none is chosen at first.
const TopicLayout TemperatureLayout{
    .look = {.caption = u"درجة الحرارة",
             .clientWidth = 4815,
             .clientHeight = 4410,
             .font = {"Tahoma", 8.25}},
    .drawing = {},
    .rows = {{Kind::TextBox,
              {"Text1",
               u"",
               600,
               360,
               3615,
               615,
               0,
               {.description = u"بعد الحساب تحل الدرجة المحولة محل المكتوبة"}},
              temperature::degrees},
             {Kind::Option,
              {"Option1", u"من سلسيوس إلى فهرنهايت", 2400, 1080, 2295, 375, 1},
              temperature::conversion},
             {Kind::Option,
              {"Option2", u"من فهرنهايت إلى سلسيوس", 0, 1080, 2295, 375, 2},
              temperature::conversion},
             {Kind::Calculate, {"Command1", u"احسب", 1080, 2760, 2535, 600, 3}},
             {Kind::MainMenu, {"Command2", u"الرئيسية", 0, 3600, 4815, 840, 4}},
             {Kind::Option,
              {"Option3", u"من سلسيوس إلى كلفن", 120, 1560, 2175, 375, 5},
              temperature::conversion},
             {Kind::Option,
              {"Option4", u"من كلفن إلى سلسيوس", 2520, 1560, 2175, 375, 6},
              temperature::conversion},
             {Kind::Option,
              {"Option5", u"من كلفن إلى فهرنهايت ", 2520, 2040, 2175, 375, 7},
              temperature::conversion},
             {Kind::Option,
              {"Option6", u"من فهرنهايت إلى كلفن", 0, 2040, 2295, 375, 8},
              temperature::conversion}},
    .mainMenuOrder = ReturnOrder::ShowMainThenHide,
};

}  // namespace numora
