// The layout tables of the geometry windows: what each draws, then its controls in the order of
// the table, each with its layout name, caption, place and size in twips and tab index.

#include "topics/geometry/GeometryTopics.h"

namespace numora {
namespace {

using Kind = TopicRow::Kind;
// Every Result row takes this framed style, which sets the computed values apart from the plain
// captions; the members it does not name keep their defaults.
constexpr Style kResult = {.framed = true};
// This is used on the area and volume captions, whose boxes are wider than their words: "المساحة"
// in the triangle window sits in a label 1575 twips wide.
constexpr Style kCentred = {.align = Align::Centre};

}  // namespace

const TopicLayout TriangleLayout{
    .look = {.caption = u"مساحة المثلث", .clientWidth = 6225, .clientHeight = 4200},
    // The triangle with its height from the apex, and the equals sign before the area.
    .drawing = {Line{4800, 720, 3480, 2040, 2}, Line{4800, 720, 6120, 2040, 2},
                Line{3480, 2040, 6120, 2040, 2}, Line{4800, 720, 4800, 2040, 2},
                Line{2640, 1560, 3120, 1560, 2}, Line{2640, 1680, 3120, 1680, 2}},
    .rows = {{Kind::TextBox, {"Text1", u"", 4320, 240, 1095, 405, 0}, triangle::height},
             {Kind::TextBox, {"Text2", u"", 4200, 2640, 1215, 375, 1}, triangle::base},
             {Kind::Label, {"Label1", u"طول القاعدة", 4320, 2400, 975, 255, 2}},
             {Kind::Label, {"Label2", u"الارتفاع", 5520, 240, 495, 255, 3}},
             {Kind::Result, {"Label3", u"", 120, 1320, 2055, 615, 4, kResult}, triangle::area},
             {Kind::Calculate, {"Command1", u"احسب", 1440, 2640, 1935, 615, 5}},
             {Kind::MainMenu, {"Command2", u"الرئيسية", 0, 3480, 6255, 735, 6}},
             {Kind::Label, {"Label4", u"المساحة", 360, 960, 1575, 255, 7, kCentred}}},
};

// The four sides span x 2400 to 4200 and y 240 to 2040, so the outline is an 1800-twip square
// whatever the typed lengths. The diagonal runs from the bottom-left corner to the top-right one.
// The Calculate button takes tab 4, ahead of the three results. The diagonal's result is captioned
// "طول الوتر". lblLabel8, above the perimeter result, is the one row here that sets autoSize.
const TopicLayout RectangleLayout{
    .look = {.caption = u"مساحة المستطيل أو المربع", .clientWidth = 5730, .clientHeight = 4185},
    // The rectangle and its diagonal, then the equals sign.
    .drawing = {Line{2400, 240, 2400, 2040},   // Line2
                Line{2400, 240, 4200, 240},    // Line3
                Line{4200, 240, 4200, 2040},   // Line4
                Line{2400, 2040, 4200, 2040},  // Line5
                Line{2400, 2040, 4200, 240},   // Line1
                Line{1680, 1320, 2040, 1320, 2}, Line{1680, 1440, 2040, 1440, 2}},
    .rows = {{Kind::TextBox, {"Text1", u"", 4440, 840, 1215, 375, 0}, rectangle::width},
             {Kind::TextBox, {"Text2", u"", 2640, 2400, 1455, 375, 1}, rectangle::length},
             {Kind::Label, {"Label1", u"العرض", 4800, 480, 615, 255, 2}},
             {Kind::Label, {"Label2", u"الطول", 3000, 2160, 495, 255, 3}},
             {Kind::Calculate, {"Command1", u"احسب", 4200, 2640, 1455, 495, 4}},
             {Kind::MainMenu, {"Command2", u"الرئيسية", 0, 3480, 5775, 735, 5}},
             {Kind::Result, {"Label3", u"", 120, 1560, 1455, 615, 6, kResult}, rectangle::area},
             {Kind::Label, {"Label4", u"المساحة", 480, 1320, 735, 255, 7}},
             {Kind::Result, {"Label5", u"", 120, 2640, 1455, 615, 8, kResult}, rectangle::diagonal},
             {Kind::Label, {"Label6", u"طول الوتر", 360, 2400, 855, 255, 9}},
             {Kind::Result,
              {"Label7", u"", 120, 600, 1500, 615, 10, kResult},
              rectangle::perimeter},
             {Kind::Label, {"lblLabel8", u"المحيط", 600, 360, 435, 195, 11, {.autoSize = true}}}},
};

// The top base (3360 to 5400 at y 1080) is shorter than the bottom one (2640 to 5880 at y 2160).
// The first-base box sits above the top base and the second-base box below the bottom one. The
// height box stands beside the right leg, since no height line is drawn. This is the only table in
// this file that sets mainMenuOrder; the others keep the TopicLayout default.
const TopicLayout TrapezoidLayout{
    .look = {.caption = u"مساحة شبه النحرف", .clientWidth = 6690, .clientHeight = 3840},
    // The two bases and the legs (no height line), then the equals sign.
    .drawing = {Line{3360, 1080, 5400, 1080, 2}, Line{2640, 2160, 5880, 2160, 2},
                Line{2640, 2160, 3360, 1080, 2}, Line{5880, 2160, 5400, 1080, 2},
                Line{2520, 1440, 2160, 1440, 2}, Line{2520, 1560, 2160, 1560, 2}},
    .rows = {{Kind::TextBox, {"Text1", u"", 3480, 480, 1215, 375, 0}, trapezoid::firstBase},
             {Kind::TextBox, {"Text2", u"", 3480, 2280, 1215, 375, 1}, trapezoid::secondBase},
             {Kind::TextBox, {"Text3", u"", 5640, 1080, 975, 375, 2}, trapezoid::height},
             {Kind::Label, {"Label1", u"الارتفاع", 5640, 720, 975, 255, 3}},
             {Kind::Label, {"Label2", u"طول القاعدة الاولى", 3480, 240, 1455, 255, 4}},
             {Kind::Label, {"Label3", u"طول القاعدة الثانية", 3360, 2760, 1455, 255, 5}},
             {Kind::Result, {"Label4", u"", 240, 1200, 1815, 615, 6, kResult}, trapezoid::area},
             {Kind::Calculate, {"Command1", u"احسب", 240, 2280, 2535, 615, 7}},
             {Kind::MainMenu, {"Command2", u"الرئيسية", 0, 3120, 6735, 735, 8}},
             {Kind::Label, {"Label5", u"المساحة", 360, 840, 1575, 255, 9, kCentred}}},
    .mainMenuOrder = ReturnOrder::ShowMainThenHide,
};

// The radius line runs at y 1200 from x 3600 to 4440, stopping just short of the radius box, which
// starts at x 4560 on the same y. The single input takes tab 0. Calculate and the main menu
// follow, and the area and circumference results come after them, area above.
const TopicLayout CircleLayout{
    .look = {.caption = u"مساحة ومحيط الدائرة", .clientWidth = 5895, .clientHeight = 3570},
    // The circle, its radius pointing at the radius box, and the equals sign.
    .drawing = {Shape{Shape::Kind::Circle, 2520, 360, 2175, 1695}, Line{3600, 1200, 4440, 1200, 2},
                Line{2520, 1200, 2040, 1200, 2}, Line{2520, 1320, 2040, 1320, 2}},
    .rows = {{Kind::TextBox, {"Text1", u"", 4560, 1200, 1215, 375, 0}, circle::radius},
             {Kind::Label, {"Label1", u"نصف القطر", 4800, 840, 855, 255, 1}},
             {Kind::Calculate, {"Command1", u"احسب", 2880, 2160, 2655, 615, 2}},
             {Kind::MainMenu, {"Command2", u"الرئيسية", 0, 2880, 5895, 735, 3}},
             {Kind::Result, {"Label2", u"", 120, 480, 1695, 615, 4, kResult}, circle::area},
             {Kind::Result,
              {"Label3", u"", 120, 1800, 1815, 615, 5, kResult},
              circle::circumference},
             {Kind::Label, {"Label4", u"مساحة الدائرة", 480, 120, 975, 255, 6}},
             {Kind::Label, {"Label5", u"محيط الدائرة", 480, 1440, 855, 255, 7}}},
};

// The two Square shapes are the front and back faces. The four Lines join their matching corners,
// the back face set up and to the right. Each length box sits beside the edge it names: width at
// the right (x 6000), height at the left of the box (x 2760) and length below it (y 2880). The
// lateral area result is listed last (tab 12) but stands at the top (y 600), above the total area
// and the volume.
const TopicLayout CuboidLayout{
    .look = {.caption = u"حجم و مساحة متوازي المستطيلات اوالمكعب",
             .clientWidth = 7170,
             .clientHeight = 4560},
    // A box seen obliquely: the front and back faces and the edges joining them, then the equals
    // sign.
    .drawing = {Shape{Shape::Kind::Square, 3360, 720, 2535, 1815},
                Shape{Shape::Kind::Square, 4440, 0, 2415, 1695}, Line{6480, 0, 5520, 720},
                Line{6480, 1680, 5520, 2520}, Line{4800, 0, 3720, 720},
                Line{4800, 1680, 3720, 2520}, Line{2160, 1800, 2640, 1800, 2},
                Line{2160, 1920, 2640, 1920, 2}},
    .rows = {{Kind::TextBox, {"Text1", u"", 6000, 2160, 855, 375, 0}, cuboid::width},
             {Kind::TextBox, {"Text2", u"", 2760, 1680, 855, 375, 1}, cuboid::height},
             {Kind::TextBox, {"Text3", u"", 3960, 2880, 855, 375, 2}, cuboid::length},
             {Kind::Calculate, {"Command1", u"احسب", 5160, 3120, 1935, 495, 3}},
             {Kind::MainMenu, {"Command2", u"الرئيسية", 0, 3840, 7215, 735, 4}},
             {Kind::Label, {"Label1", u"الارتفاع", 2880, 1440, 615, 255, 5}},
             {Kind::Label, {"Label2", u"العرض", 6240, 1920, 615, 255, 6}},
             {Kind::Label, {"Label3", u"الطول", 4200, 2640, 615, 255, 7}},
             {Kind::Result, {"Label4", u"", 120, 1800, 1815, 615, 8, kResult}, cuboid::totalArea},
             {Kind::Result, {"Label5", u"", 120, 3000, 1815, 615, 9, kResult}, cuboid::volume},
             {Kind::Label, {"Label6", u"المساحة الكلية", 480, 1560, 1095, 255, 10}},
             {Kind::Label, {"Label7", u"الحجم", 720, 2760, 495, 255, 11}},
             {Kind::Result, {"Label8", u"", 120, 600, 1785, 615, 12, kResult}, cuboid::lateralArea},
             {Kind::Label,
              {"lblLabel9", u"المساحة الجانبية", 480, 240, 1095, 195, 13, {.autoSize = true}}}},
};

// The first row, tab 0, is the caption "كرة", placed inside the circle (x 3000 within the shape
// from 2520). In this table Command1 is the main-menu button and Command2 is Calculate, the
// reverse of the other windows. Each row's Kind, not its layout name, gives its role.
const TopicLayout SphereLayout{
    .look = {.caption = u"مساحة وحجم الكرة", .clientWidth = 5880, .clientHeight = 3735},
    // The sphere with its name written inside, and the equals sign.
    .drawing = {Shape{Shape::Kind::Circle, 2520, 240, 2175, 2055}, Line{2040, 1200, 2400, 1200, 2},
                Line{2040, 1320, 2400, 1320, 2}},
    .rows = {{Kind::Label, {"Label1", u"كرة", 3000, 720, 855, 375, 0}},
             {Kind::TextBox, {"Text1", u"", 4680, 960, 1095, 375, 1}, sphere::radius},
             {Kind::Label, {"Label2", u"نصف القطر", 4800, 600, 855, 255, 2}},
             {Kind::MainMenu, {"Command1", u"الرئيسية", 0, 3000, 5895, 735, 3}},
             {Kind::Calculate, {"Command2", u"احسب", 4080, 2280, 1695, 495, 4}},
             {Kind::Result, {"Label3", u"", 120, 480, 1695, 615, 5, kResult}, sphere::surfaceArea},
             {Kind::Result, {"Label4", u"", 120, 1920, 1695, 615, 6, kResult}, sphere::volume},
             {Kind::Label, {"Label5", u"مساحة الكرة", 480, 120, 975, 255, 7}},
             {Kind::Label, {"Label6", u"حجم اكرة", 600, 1560, 735, 255, 8}}},
};

// The two Ellipse shapes are the top and bottom ends, the first at y 240 and the second at y 1800.
// The two vertical lines at x 2760 and 4320 are the sides. The line from (3480, 2040) to (4320,
// 2160) is the radius on the bottom face. The results stand volume at the top, total area in the
// middle and lateral area at the bottom, though their tab indices are 5, 10 and 8.
const TopicLayout CylinderLayout{
    .look = {.caption = u"الاسطوانة", .clientWidth = 6720, .clientHeight = 4185},
    // The cylinder: its two end faces, its sides and a radius on the bottom face, then the equals
    // sign.
    .drawing = {Shape{Shape::Kind::Ellipse, 2760, 240, 1575, 615, 3},
                Shape{Shape::Kind::Ellipse, 2760, 1800, 1575, 615, 3},
                Line{2760, 600, 2760, 2040, 3}, Line{4320, 600, 4320, 2160, 3},
                Line{3480, 2040, 4320, 2160, 3}, Line{2400, 1560, 2640, 1560, 2},
                Line{2640, 1680, 2400, 1680, 2}},
    .rows =
        {{Kind::TextBox, {"Text1", u"", 4680, 480, 975, 375, 0}, cylinder::radius},
         {Kind::TextBox, {"Text2", u"", 4680, 1080, 975, 375, 1}, cylinder::height},
         {Kind::Label, {"Label1", u"نصف القطر", 5760, 480, 735, 255, 2}},
         {Kind::Label, {"Label2", u"الارتفاع", 5760, 1080, 735, 255, 3}},
         {Kind::Calculate, {"Command1", u"احسب", 4680, 1680, 1935, 615, 4}},
         {Kind::Result, {"Label3", u"", 120, 480, 1815, 615, 5, kResult}, cylinder::volume},
         {Kind::MainMenu, {"Command2", u"الرئيسية", 0, 3480, 6735, 735, 6}},
         {Kind::Label, {"Label4", u"الحجم", 360, 240, 1335, 255, 7, kCentred}},
         {Kind::Result, {"Label5", u"", 120, 2760, 1815, 615, 8, kResult}, cylinder::lateralArea},
         {Kind::Label, {"Label6", u"المساحة الجانبية", 360, 2520, 1335, 255, 9}},
         {Kind::Result, {"Label7", u"", 120, 1680, 1800, 675, 10, kResult}, cylinder::totalArea},
         {Kind::Label,
          {"lblLabel8", u"المساحة الكلية", 600, 1440, 960, 195, 11, {.autoSize = true}}}},
};

}  // namespace numora
