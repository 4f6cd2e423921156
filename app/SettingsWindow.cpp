/*
 * Builds the settings window, whose controls edit shared models: the notation style and length
 * unit in FormulaSetting, the zoom percent in Zoom, and the panel-at-first choice in Choices. User
 * input flows from each control's signal straight into its model. Changes from any model come back
 * through showChoices, which sets every control from the models with the combo-box and check-box
 * signals blocked, so the refresh does not write back. Zoom changes also refit the window through
 * zoomTo, which scales the font from the one saved at construction and the option indicators
 * through a proxy style.
 */
#include "app/SettingsWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "typeset/Notation.h"
#include "ui/frame/Zoom.h"
#include "ui/platform/Choices.h"
#include "ui/platform/FormulaSetting.h"
#include "ui/platform/Settings.h"

namespace numora {
namespace {

// Each row pairs a notation style with its radio button's object name and its caption.
struct StyleRow {
  NotationStyle style;
  const char* name;
  const char16_t* caption;
};

// In the order of the window's buttons; the caption says the direction and how numbers or letters
// are written.
constexpr StyleRow kStyles[] = {
    {NotationStyle::Mashriq, "Mashriq", u"طريقة المشرق (من اليمين إلى اليسار، ١٢٣)"},
    {NotationStyle::Maghreb, "Maghreb", u"طريقة المغرب العربي (من اليمين إلى اليسار، 123)"},
    {NotationStyle::Moroccan, "Moroccan", u"الطريقة المغربية (من اليسار إلى اليمين، x و π)"},
};

// The round and the square indicators of the options as large as the zoom makes their captions.
class ZoomedIndicators final : public QProxyStyle {
 public:
  // The proxy is built from the current application style's name, so it starts as a fresh style of
  // the same kind. Its owner becomes its parent because giving a widget a style does not hand over
  // ownership.
  explicit ZoomedIndicators(QObject* owner) : QProxyStyle(QApplication::style()->name()) {
    setParent(owner);
  }
  // The scale factor for the indicators, set by zoomTo; 1.0 leaves the base sizes.
  double zoom = 1.0;

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_RadioButtonLabelSpacing:
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_CheckBoxLabelSpacing:
        // Only indicator sizes and the gaps to their labels scale. For example, a 13-pixel
        // indicator at zoom 1.5 becomes qRound(19.5) = 20.
        return qRound(pixels * zoom);
      default:
        return pixels;
    }
  }
};

// The units of length in the order of the list, each with its name; the list shows each unit's
// sign in the notation's letters.
struct UnitRow {
  LengthUnit unit;
  const char16_t* name;
};
constexpr UnitRow kUnits[] = {{LengthUnit::Centimetre, u"سنتيمتر"},
                              {LengthUnit::Millimetre, u"مليمتر"},
                              {LengthUnit::Metre, u"متر"},
                              {LengthUnit::None, u"بلا وحدة"}};

// Captions a unit as its name followed by its sign in parentheses; LengthUnit::None gets the bare
// name.
QString UnitCaption(const UnitRow& row, const Notation& notation) {
  const QString name = QString::fromUtf16(row.name);
  if (row.unit == LengthUnit::None) return name;
  // Swapping the length unit in a copy of the notation gives the sign that unit would show under
  // the current notation, without touching the shared setting.
  Notation inUnit = notation;
  inUnit.lengths = row.unit;
  return name + QStringLiteral(" (") + QString::fromStdU16String(inUnit.unitSign(Unit::Length)) +
         QStringLiteral(")");
}

}  // namespace

SettingsWindow::SettingsWindow(Zoom& zoom, FormulaSetting& formulas, Choices& choices)
    : ProgramWindow(nullptr, Qt::Window), zoom_(zoom), formulas_(formulas), choices_(choices) {
  setObjectName(QStringLiteral("SettingsWindow"));
  setWindowTitle(QStringLiteral(u"الإعدادات"));
  setAccessibleName(windowTitle());
  setLayoutDirection(Qt::RightToLeft);

  auto* notationGroup = new QGroupBox(QStringLiteral(u"طريقة كتابة الرياضيات"), this);
  notationGroup->setObjectName(QStringLiteral("NotationGroup"));
  auto* notationRows = new QVBoxLayout(notationGroup);
  styles_ = new QButtonGroup(this);
  // Each button's id in the group is its index into kStyles, which the idClicked handler relies
  // on.
  for (int i = 0; i < 3; ++i) {
    notation[i] = new QRadioButton(QString::fromUtf16(kStyles[i].caption), notationGroup);
    notation[i]->setObjectName(QLatin1String(kStyles[i].name));
    notation[i]->setAccessibleName(notation[i]->text());
    styles_->addButton(notation[i], i);
    notationRows->addWidget(notation[i]);
  }

  auto* zoomName = new QLabel(QStringLiteral(u"التكبير:"), this);
  zoomBox = new QComboBox(this);
  zoomBox->setObjectName(QStringLiteral("ZoomBox"));
  zoomBox->setAccessibleName(QStringLiteral(u"التكبير"));
  for (const int percent : Zoom::Steps())
    zoomBox->addItem(QStringLiteral(u"%1 ٪").arg(percent), percent);
  zoomName->setBuddy(zoomBox);
  auto* zoomRow = new QHBoxLayout;
  zoomRow->addWidget(zoomName);
  zoomRow->addWidget(zoomBox);
  zoomRow->addStretch();

  auto* unitName = new QLabel(QStringLiteral(u"وحدة الطول:"), this);
  unitBox = new QComboBox(this);
  unitBox->setObjectName(QStringLiteral("UnitBox"));
  unitBox->setAccessibleName(QStringLiteral(u"وحدة الطول"));
  for (const UnitRow& row : kUnits)
    unitBox->addItem(UnitCaption(row, formulas_.notation()), static_cast<int>(row.unit));
  unitName->setBuddy(unitBox);
  auto* unitRow = new QHBoxLayout;
  unitRow->addWidget(unitName);
  unitRow->addWidget(unitBox);
  unitRow->addStretch();

  panelBox = new QCheckBox(QStringLiteral(u"إظهار الحل عند أول حساب"), this);
  panelBox->setObjectName(QStringLiteral("PanelBox"));
  panelBox->setAccessibleName(panelBox->text());

  // The note shows only when the store reports that settings are not kept, and appears later if it
  // reports so after construction.
  notKept = new QLabel(SettingsStore::kNotKeptNote, this);
  notKept->setObjectName(QStringLiteral("NotKept"));
  notKept->setWordWrap(true);
  notKept->setVisible(!formulas.settings().kept());

  closeButton = new QPushButton(QStringLiteral(u"إغلاق"), this);
  closeButton->setObjectName(QStringLiteral("CloseButton"));
  closeButton->setAccessibleName(closeButton->text());
  closeButton->setAutoDefault(true);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(closeButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(notationGroup);
  layout->addLayout(zoomRow);
  layout->addLayout(unitRow);
  layout->addWidget(panelBox);
  layout->addWidget(notKept);
  layout->addStretch();
  layout->addLayout(buttonRow);
  // The fixed size constraint keeps the window exactly as large as its layout, so each zoom also
  // resizes the window.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Tab goes down the window: the notation (its buttons one stop, the arrows between them), the
  // zoom, the unit, the panel, the close button.
  setTabOrder(notation[0], notation[1]);
  setTabOrder(notation[1], notation[2]);
  setTabOrder(notation[2], zoomBox);
  setTabOrder(zoomBox, unitBox);
  setTabOrder(unitBox, panelBox);
  setTabOrder(panelBox, closeButton);

  // The controls are filled before their handlers are connected, so the initial values are not
  // written back to the models.
  showChoices();
  connect(styles_, &QButtonGroup::idClicked, this,
          [this](int id) { formulas_.setStyle(kStyles[id].style); });
  connect(zoomBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    // This skips index -1, which a combo box reports when no item is current.
    if (index >= 0) zoom_.setPercent(zoomBox->itemData(index).toInt());
  });
  connect(unitBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0)
      formulas_.setLengthUnit(static_cast<LengthUnit>(unitBox->itemData(index).toInt()));
  });
  connect(panelBox, &QCheckBox::toggled, this,
          [this](bool open) { choices_.setPanelAtFirst(open); });
  connect(&formulas_, &FormulaSetting::changed, this, &SettingsWindow::showChoices);
  // A change to either model, made here or elsewhere, refreshes every control.
  connect(&choices_, &Choices::changed, this, &SettingsWindow::showChoices);
  connect(&formulas_.settings(), &SettingsStore::notKept, notKept, &QWidget::show);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  indicators_ = new ZoomedIndicators(this);
  for (QWidget* option :
       std::initializer_list<QWidget*>{notation[0], notation[1], notation[2], panelBox})
    option->setStyle(static_cast<ZoomedIndicators*>(indicators_));

  // The font is saved once, before any zoom. zoomTo always scales from it, so zooms do not
  // compound: a 9-point base at factor 1.5 gives 13.5 whatever came before.
  base_ = font();
  zoom_.follow(*this);
  // A zoom change from anywhere selects the new percent in the box and refits the window.
  connect(&zoom_, &Zoom::changed, this, [this] {
    showChoices();
    zoomTo(zoom_.factor());
  });
  zoomTo(zoom_.factor());
}

void SettingsWindow::showChoices() {
  // setChecked does not emit the group's idClicked, so the radio buttons need no blocker; an
  // unmatched style leaves the previous check in place.
  for (int i = 0; i < 3; ++i)
    if (kStyles[i].style == formulas_.style()) notation[i]->setChecked(true);
  {
    const QSignalBlocker quiet(zoomBox);
    // findData gives -1 for a percent that is not one of the steps, which clears the box's
    // selection.
    zoomBox->setCurrentIndex(zoomBox->findData(zoom_.percent()));
  }
  {
    const QSignalBlocker quiet(unitBox);
    for (int i = 0; i < unitBox->count(); ++i)
      unitBox->setItemText(i, UnitCaption(kUnits[i], formulas_.notation()));
    unitBox->setCurrentIndex(unitBox->findData(static_cast<int>(formulas_.lengthUnit())));
  }
  // The blocker stops this refresh from calling setPanelAtFirst again.
  const QSignalBlocker quiet(panelBox);
  panelBox->setChecked(choices_.panelAtFirst());
}

void SettingsWindow::zoomTo(double zoom) {
  // The indicators first: the new font makes each option measure itself again.
  static_cast<ZoomedIndicators*>(indicators_)->zoom = zoom;
  QFont zoomed = base_;
  zoomed.setPointSizeF(base_.pointSizeF() * zoom);
  setFont(zoomed);
  // The combo box's list opens in a window of its own, which takes no font from the window.
  zoomBox->view()->setFont(zoomed);
  unitBox->view()->setFont(zoomed);
  // Activating the layout first lets adjustSize use size hints measured with the new font.
  layout()->activate();
  adjustSize();
  resized();
}

void SettingsWindow::focusFirst() {
  // Focus goes to the chosen style, or to the first button when none is checked.
  QAbstractButton* chosen = styles_->checkedButton();
  (chosen != nullptr ? chosen : notation[0])->setFocus();
}

}  // namespace numora
