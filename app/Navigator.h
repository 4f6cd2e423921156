#pragma once

namespace numora {

// The program's windows by role; each number is the window's layout name ("Form13"), which is its
// objectName and the word the settings keep a worksheet's topics by.
enum class FormId {
  MainMenu = 1,
  Root,
  Power,
  Trapezoid,
  Circle,
  Rectangle,
  Cuboid,
  Triangle,
  Sphere,
  About,
  Pythagoras,
  Cylinder,
  Quadratic,
  Splash,  // shown at start
  Temperature,
  Calculator,
};
constexpr int kFormCount = 16;

// Opens windows by name; a window is created the first time it is shown.
class Navigator {
 public:
  virtual ~Navigator() = default;
  virtual void show(FormId form) = 0;
};

}  // namespace numora
