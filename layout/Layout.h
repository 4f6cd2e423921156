#pragma once

#include <cstdint>

namespace numora {

// A window's layout as plain data: the rows of its table, in twips, as the window's designer
// gave them. The windows turn them into controls (ui/frame/ControlBuilder.h); nothing here knows
// a widget, so that a topic's layout stands beside its formulas.

// A colour as 0xAARRGGBB; 0 keeps the window's.
using Rgb = std::uint32_t;

// A face as a layout row or a window names it.
struct FontSpec {
  const char* family = nullptr;  // nullptr: the window's font
  double pointSize = 0;
  bool bold = false;
};

enum class Align { Left, Centre };

struct Style {
  FontSpec font = {};
  // Labels only.
  Align align = Align::Left;
  bool framed = false;    // a single-line border: the label shows a result
  bool autoSize = false;  // the label sizes itself to its text
  Rgb colour = 0;         // text colour; 0 keeps the window's
  // For assistive technology: what to type into a box that has no caption of its own beside it,
  // or what a result label holds (its value stays its accessible name).
  const char16_t* accessibleName = nullptr;
  const char16_t* description = nullptr;
};

// One row of a window's layout: a control's name, caption, place and size in twips and tab index,
// as the window's table gives them. The window turns rows into widgets with FormWindow::add...().
struct Control {
  const char* name;
  const char16_t* caption = u"";
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int tabIndex = -1;
  Style style = {};
};

// How a window looks, as its row in the table of windows gives it.
struct FormLook {
  enum class Frame { SingleLine, Dialog, None };
  enum class Background {
    ToolTip,     // the pale tool-tip colour of the user's colour scheme
    Desktop,     // covered by a picture
    WindowFace,  // the dialog face colour
  };
  const char16_t* caption;
  int clientWidth;  // twips
  int clientHeight;
  Frame frame = Frame::SingleLine;
  Background background = Background::ToolTip;
  bool taskbarButton = true;
  FontSpec font = {};
};

// The order of the two steps of a window's "الرئيسية" button.
enum class ReturnOrder { ShowMainThenHide, HideThenShowMain };

// A straight line of a window's drawing, in twips.
struct Line {
  int x1, y1, x2, y2;
  int widthPixels = 1;
  Rgb colour = 0;  // 0: the window's text colour
};

// An outline shape of a window's drawing. A circle or square is drawn at the largest size that
// fits its box, centred in the box; an ellipse fills its box.
struct Shape {
  enum class Kind { Square, Circle, Ellipse };
  Kind kind;
  int left, top, width, height;
  int widthPixels = 1;
};

}  // namespace numora
