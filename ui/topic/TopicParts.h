#pragma once

#include <QObject>
#include <QSize>

class QEvent;
class QFrame;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace numora {

class PracticePane;
class SolutionPanel;

// Where a topic window's parts stand on its screen: its layout, the practice pane under it (or
// beside it where the screen is too short for both) and the solution panel beside them (or below
// where the screen is too narrow), in a view that is exactly as large as they are where the screen
// holds them and scrolls them, the control with the focus in view, where it does not. The window
// moves left and up as far as it must to keep them on the screen.
class TopicParts final : public QObject {
 public:
  // Takes the window's layout area out of its frame and into the view.
  TopicParts(QWidget& window, QWidget* layout);

  // The pane, under the layout and as wide as it; the panel, beside them.
  void addPane(PracticePane* pane);
  void addPanel(SolutionPanel* panel);

  // Places the pane and the panel for the screen and the zoom, then fits the view to the screen.
  void arrange(double zoom);
  // The view as large as the parts, or as the screen where they are larger: they scroll.
  void fitToScreen();
  // Scrolls the control with the focus into view.
  void showFocus();
  // Moves the window left and up as far as it needs to be on the screen.
  void keepOnScreen();
  // A new zoom: the pane is placed afresh.
  void zoomed() { paneBeside_ = false; }
  // The window's frame is not the one the parts were last arranged for.
  bool frameChanged() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The screen's available size less the window's frame (framed_).
  QSize room();

  QWidget& window_;
  QWidget* layout_;
  PracticePane* pane_ = nullptr;
  SolutionPanel* panel_ = nullptr;
  QScrollArea* view_ = nullptr;         // what the window shows of its parts
  QWidget* parts_ = nullptr;            // the layout, the pane and the panel, in the view
  QVBoxLayout* column_ = nullptr;       // of the parts: the row beside, then the panel below
  QHBoxLayout* beside_ = nullptr;       // the layout and, where there is room, the pane and panel
  QVBoxLayout* underLayout_ = nullptr;  // the layout and the practice bar under it
  QFrame* divider_ = nullptr;           // between the layout and the pane beside it
  bool arranging_ = false, fitting_ = false;
  QSize framed_;  // the frame the window's parts were last arranged for
  // The pane went beside the layout: it stays there until practice ends or the zoom changes,
  // rather than jump as its hints come and go.
  bool paneBeside_ = false;
};

}  // namespace numora
