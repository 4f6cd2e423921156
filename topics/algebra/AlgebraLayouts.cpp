// The layout tables of the algebra windows: what each draws, then its controls in the order of
// the table, each with its layout name, caption, place and size in twips and tab index.

#include "topics/algebra/AlgebraTopics.h"

namespace numora {
namespace {

using Kind = TopicRow::Kind;
constexpr Rgb kRed = 0xffff0000;
constexpr FontSpec kVariable = {"Arial", 15.75};
constexpr FontSpec kHeading = {"MS Sans Serif", 8.25, true};
constexpr FontSpec kRootLabel = {"Arial", 14.25};

}  // namespace

const TopicLayout RootLayout{
    .look = {.caption = u"الجذور", .clientWidth = 5865, .clientHeight = 3225},
    // The radical sign, hook on the right and bar running left over the radicand, then the equals
    // sign before the result.
    .drawing = {Line{2640, 1080, 5040, 1080, 2}, Line{5280, 1680, 5040, 1080, 2},
                Line{5520, 1200, 5280, 1680, 2}, Line{5520, 1200, 5640, 1320, 2},
                Line{2520, 1320, 2160, 1320, 2}, Line{2520, 1440, 2160, 1440, 2}},
    .rows = {{Kind::TextBox, {"Text1", u"", 5160, 840, 495, 285, 0}, root::index},
             {Kind::TextBox, {"Text2", u"", 2880, 1200, 2175, 495, 1}, root::radicand},
             {Kind::Calculate, {"Command1", u"احسب", 1680, 1920, 2055, 495, 2}},
             {Kind::Result,
              {"Label1", u"", 120, 1200, 1815, 495, 3, {.framed = true}},
              root::result},
             {Kind::MainMenu, {"Command2", u"الرئيسية", 0, 2520, 5895, 735, 4}},
             {Kind::Label, {"Label2", u"الناتج", 480, 840, 975, 255, 5, {.align = Align::Centre}}}},
    .mainMenuOrder = ReturnOrder::ShowMainThenHide,
};

const TopicLayout PowerLayout{
    .look = {.caption = u"القوى", .clientWidth = 5850, .clientHeight = 3225},
    // The caret between the base and the exponent, and the equals sign before the result.
    .drawing = {Line{4680, 960, 4920, 720, 2}, Line{5160, 960, 4920, 720, 2},
                Line{2400, 1320, 2880, 1320, 2}, Line{2400, 1440, 2880, 1440, 2}},
    .rows =
        {{Kind::TextBox, {"Text1", u"", 3120, 1200, 1575, 495, 0}, power::base},
         {Kind::TextBox, {"Text2", u"", 4920, 240, 735, 375, 1}, power::exponent},
         {Kind::Result, {"Label1", u"", 120, 1200, 1935, 495, 2, {.framed = true}}, power::result},
         {Kind::Calculate, {"Command1", u"احسب", 1680, 1920, 2415, 495, 3}},
         {Kind::MainMenu, {"Command2", u"الرئيسية", 0, 2520, 5895, 735, 4}},
         {Kind::Label, {"Label2", u"الناتج", 360, 840, 1455, 255, 5, {.align = Align::Centre}}}},
};

const TopicLayout PythagorasLayout{
    .look = {.caption = u"نظرية فيثاغورس", .clientWidth = 5580, .clientHeight = 3555},
    // The right triangle with its right angle at (4560, 1680), its right-angle mark, and the
    // equals sign before the result.
    .drawing = {Line{4560, 240, 4560, 1680, 2}, Line{3120, 1680, 4560, 1680, 2},
                Line{3120, 1680, 4560, 240, 2}, Line{4320, 1680, 4320, 1440, 2},
                Line{4560, 1440, 4320, 1440, 2}, Line{2280, 1200, 2640, 1200, 2},
                Line{2280, 1320, 2640, 1320, 2}},
    .rows = {{Kind::TextBox, {"Text1", u"", 4680, 720, 735, 405, 0}, pythagoras::firstLeg},
             {Kind::TextBox, {"Text2", u"", 3480, 1800, 855, 375, 1}, pythagoras::secondLeg},
             {Kind::MainMenu, {"Command1", u"الرئيسية", 0, 2880, 5655, 735, 2}},
             {Kind::Calculate, {"Command2", u"احسب", 4080, 2280, 1215, 495, 3}},
             {Kind::Result,
              {"Label1", u"", 240, 1080, 1455, 495, 4, {.framed = true}},
              pythagoras::hypotenuse},
             {Kind::Label,
              {"Label2", u"طول الوتر", 480, 720, 1095, 255, 5, {.align = Align::Centre}}}},
};

const TopicLayout QuadraticLayout{
    .look = {.caption = u"حل المعادلات التربيعية",
             .clientWidth = 5580,
             .clientHeight = 4545,
             .frame = FormLook::Frame::Dialog,
             .taskbarButton = false},
    // The two plus signs and the equals sign of the equation row, in red.
    .drawing = {Line{3600, 840, 3840, 840, 2, kRed},  // Lin1(1)
                Line{3720, 720, 3720, 960, 2, kRed},  // Lin2(1)
                Line{1920, 840, 2160, 840, 2, kRed},  // Lin1(0)
                Line{2040, 720, 2040, 960, 2, kRed},  // Lin2(0)
                Line{480, 720, 720, 720, 2, kRed},    // Lin3
                Line{480, 840, 720, 840, 2, kRed}},   // Lin4
    .rows =
        {{Kind::TextBox, {"Text1", u"", 4440, 600, 855, 375, 0}, quadratic::a},
         {Kind::Label, {"Label1", u"س", 4080, 600, 255, 375, 1, {.font = kVariable}}},
         {Kind::Label, {"Label2", u"2", 4080, 480, 135, 255, 2}},
         {Kind::TextBox, {"Text2", u"", 2640, 600, 855, 375, 3}, quadratic::b},
         {Kind::Label, {"Label3", u"س", 2280, 600, 255, 375, 4, {.font = kVariable}}},
         {Kind::TextBox, {"Text3", u"", 840, 600, 975, 375, 5}, quadratic::c},
         {Kind::Label, {"Label4", u"A", 4320, 120, 135, 255, 6, {.font = kHeading}}},
         {Kind::Label, {"Label5", u"B", 2400, 120, 135, 255, 7, {.font = kHeading}}},
         {Kind::Label, {"Label6", u"C", 1200, 120, 135, 255, 8, {.font = kHeading}}},
         {Kind::Calculate, {"Command1", u"حساب", 3480, 2160, 1335, 375, 9}},
         {Kind::Frame, {"Frame1", u"الناتج", 120, 1560, 2415, 1935, 10}},
         {Kind::ResultBox, {"Text4", u"", 120, 360, 1335, 375, 11}, quadratic::firstRoot, "Frame1"},
         {Kind::ResultBox,
          {"Text5", u"", 120, 1200, 1335, 375, 12},
          quadratic::secondRoot,
          "Frame1"},
         // The captions "= س" before the first and the second root, the control array Label7.
         {Kind::Label,
          {"Label7(0)", u"= س", 1680, 360, 495, 375, 13, {.font = kRootLabel}},
          {},
          "Frame1"},
         {Kind::Label,
          {"Label8", u"أو", 1800, 840, 255, 375, 14, {.font = {"Arial", 12, true}}},
          {},
          "Frame1"},
         {Kind::Label,
          {"Label7(1)", u"= س", 1680, 1200, 615, 375, 15, {.font = kRootLabel}},
          {},
          "Frame1"},
         {Kind::MainMenu, {"Command2", u"الرئيسية", 0, 3840, 5655, 735, 16}},
         {Kind::Label, {"Label9", u"صفر", 120, 600, 375, 375, 17}}},
    .mainMenuOrder = ReturnOrder::ShowMainThenHide,
};

}  // namespace numora
