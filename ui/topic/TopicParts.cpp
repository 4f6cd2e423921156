#include "ui/topic/TopicParts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "ui/solution/PracticePane.h"
#include "ui/solution/SolutionPanel.h"

namespace numora {

TopicParts::TopicParts(QWidget& window, QWidget* layout)
    : QObject(&window), window_(window), layout_(layout) {
  // The layout and the parts beside and under it stand in a view of their own, which is exactly
  // as large as they are where the screen holds them and scrolls them where it does not.
  auto* frame = static_cast<QBoxLayout*>(window.layout());
  frame->removeWidget(layout);
  view_ = new QScrollArea(&window);
  view_->setObjectName(QStringLiteral("TopicView"));
  view_->setFrameShape(QFrame::NoFrame);
  view_->setFocusPolicy(Qt::NoFocus);  // no stop of its own for Tab: its controls are the stops
  parts_ = new QWidget;
  parts_->setObjectName(QStringLiteral("TopicParts"));
  column_ = new QVBoxLayout(parts_);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  column_->setSizeConstraint(QLayout::SetFixedSize);
  beside_ = new QHBoxLayout;
  beside_->setSpacing(0);
  underLayout_ = new QVBoxLayout;
  underLayout_->setSpacing(0);
  underLayout_->addWidget(layout, 0, Qt::AlignTop | Qt::AlignLeft);
  underLayout_->addStretch();
  beside_->addLayout(underLayout_);
  column_->addLayout(beside_);
  view_->setWidget(parts_);
  frame->addWidget(view_);
  parts_->installEventFilter(this);  // a change of the parts' size fits the view again
  fitToScreen();
  // A control that takes the focus, from the keyboard or from the window, is scrolled into view.
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && parts_->isAncestorOf(now)) showFocus();
  });
}

void TopicParts::addPane(PracticePane* pane) {
  pane_ = pane;
  // Under the layout, as wide as it: the window grows by the bar's height alone. The two stay
  // together where the panel opens beside them; in practice the pane goes where the screen has
  // room for it (arrange).
  underLayout_->insertWidget(1, pane, 0, Qt::AlignTop | Qt::AlignLeft | Qt::AlignAbsolute);
  // A line between the layout and the pane where the pane stands beside it, so that the pane's
  // controls at its left end read as the pane's.
  divider_ = new QFrame(parts_);
  divider_->setObjectName(QStringLiteral("PracticeDivider"));
  divider_->setFrameShape(QFrame::VLine);
  divider_->setFrameShadow(QFrame::Sunken);
  divider_->hide();
  beside_->insertWidget(1, divider_);
}

void TopicParts::addPanel(SolutionPanel* panel) {
  panel_ = panel;
  beside_->addWidget(panel, 0, Qt::AlignTop);
}

bool TopicParts::frameChanged() const {
  return window_.frameGeometry().size() - window_.geometry().size() != framed_;
}

bool TopicParts::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parts_ && event->type() == QEvent::Resize) fitToScreen();
  return QObject::eventFilter(watched, event);
}

QSize TopicParts::room() {
  const QScreen* where = window_.screen();
  if (where == nullptr) return {1 << 20, 1 << 20};
  framed_ = window_.frameGeometry().size() - window_.geometry().size();
  QSize frames = framed_;
  // Before the window manager has framed the window, room for a title bar.
  if (frames.isNull() && !(window_.windowFlags() & Qt::FramelessWindowHint))
    frames = QSize(0, window_.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window_));
  return where->availableGeometry().size() - frames;
}

void TopicParts::arrange(double zoom) {
  if (arranging_) return;
  arranging_ = true;
  const QSize room = this->room();
  const QSize layout = layout_->size();
  // The panel beside the layout, on its right, where the screen has room for both; below it where
  // a large zoom would take the panel off the screen.
  const bool panelBelow = panel_ != nullptr && layout.width() + panel_->openWidth() > room.width();
  bool paneBeside = false;
  if (pane_ != nullptr) {
    // Practice under the layout, as wide as it, where the screen holds both and the least of a
    // panel below them; beside the layout where it does not and the room beside is wide enough for
    // the pane's controls (the window's own scroll bar kept free), and no wider than the layout, so
    // that it reads as it does under it. Elsewhere it stays under, and the window scrolls.
    const bool practising = pane_->practising();
    const int divider = qRound(8 * zoom);
    if (!practising) paneBeside_ = false;
    if (!paneBeside_) pane_->fit(layout.width(), zoom);
    const int panelLeast = panelBelow ? panel_->smallestHeight() : 0;
    if (practising &&
        (paneBeside_ || layout.height() + pane_->height() + panelLeast > room.height())) {
      const int bar = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
      const int panelBeside = panel_ != nullptr && !panelBelow ? panel_->openWidth() : 0;
      const int band =
          std::min(layout.width(), room.width() - layout.width() - divider - bar - panelBeside);
      if (band > 0) {
        pane_->fit(band, zoom);
        paneBeside = pane_->narrowest() <= band;
      }
      if (!paneBeside) pane_->fit(layout.width(), zoom);
    }
    paneBeside_ = paneBeside;
    // Absolute: the pane itself reads from the right.
    constexpr Qt::Alignment kPane = Qt::AlignTop | Qt::AlignLeft | Qt::AlignAbsolute;
    if (paneBeside && beside_->indexOf(pane_) < 0) {
      underLayout_->removeWidget(pane_);
      beside_->insertWidget(beside_->indexOf(divider_) + 1, pane_, 0, kPane);
    } else if (!paneBeside && underLayout_->indexOf(pane_) < 0) {
      beside_->removeWidget(pane_);
      underLayout_->insertWidget(1, pane_, 0, kPane);
    }
    divider_->setLineWidth(std::max(1, qRound(zoom)));
    divider_->setFixedWidth(divider);
    divider_->setVisible(paneBeside);
  }
  if (panel_ != nullptr) {
    if (panelBelow && beside_->indexOf(panel_) >= 0) {
      beside_->removeWidget(panel_);
      column_->addWidget(panel_, 0, Qt::AlignLeft);
    } else if (!panelBelow && column_->indexOf(panel_) >= 0) {
      column_->removeWidget(panel_);
      beside_->addWidget(panel_, 0, Qt::AlignTop);
    }
    panel_->setBelow(panelBelow);
    // Below, the panel takes what the screen has left under the layout and the pane, down to its
    // smallest; where even that is more than the screen has, the window scrolls.
    const int pane = pane_ != nullptr ? pane_->height() : 0;
    const int top = paneBeside ? std::max(layout.height(), pane) : layout.height() + pane;
    panel_->setOpenHeight(panelBelow ? std::min(layout.height(), room.height() - top)
                                     : layout.height());
  }
  arranging_ = false;
  fitToScreen();
}

void TopicParts::fitToScreen() {
  if (fitting_) return;
  fitting_ = true;
  column_->activate();
  const QSize parts = parts_->size(), room = this->room();
  // A scroll bar takes room from the other side, which may then need one too.
  const int bar = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
  bool tall = parts.height() > room.height();
  const bool wide = parts.width() + (tall ? bar : 0) > room.width();
  tall = parts.height() + (wide ? bar : 0) > room.height();
  // Shown exactly where they are needed: left to decide, a view whose bars once showed could
  // keep them for the room they take themselves.
  view_->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  view_->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  view_->setFixedSize(std::min(parts.width() + (tall ? bar : 0), room.width()),
                      std::min(parts.height() + (wide ? bar : 0), room.height()));
  fitting_ = false;
  showFocus();
}

void TopicParts::showFocus() {
  QWidget* focus = window_.focusWidget();
  if (focus == nullptr || !parts_->isAncestorOf(focus)) return;
  // Where the control stands now: the layouts on its way down are brought up to date first.
  std::vector<QWidget*> path;
  for (QWidget* widget = focus; widget != parts_; widget = widget->parentWidget())
    path.push_back(widget);
  column_->activate();
  for (auto widget = path.rbegin(); widget != path.rend(); ++widget)
    if ((*widget)->layout() != nullptr) (*widget)->layout()->activate();
  view_->ensureWidgetVisible(focus);
}

void TopicParts::keepOnScreen() {
  // The window grows to the right by the panel and down by the pane; where that would take them
  // past the screen's edge (a centred window on a small school screen), the window moves left or
  // up as far as it must, and the layout with it, rather than show them cut off.
  const QScreen* where = window_.screen();
  if (where == nullptr || !window_.isVisible()) return;
  fitToScreen();
  window_.layout()->activate();
  const QRect available = where->availableGeometry();
  const QSize framed =
      window_.sizeHint() + window_.frameGeometry().size() - window_.geometry().size();
  const QPoint at(std::max(available.left(),
                           std::min(window_.pos().x(), available.right() + 1 - framed.width())),
                  std::max(available.top(),
                           std::min(window_.pos().y(), available.bottom() + 1 - framed.height())));
  if (at != window_.pos()) window_.move(at);
}

}  // namespace numora
