#include "tiles/window/board_number_spin.h"

#include "tiles/rules/layout_catalogue.h"

namespace mokaru::tiles {

BoardNumberSpin::BoardNumberSpin(QWidget* parent) : QSpinBox(parent) { setRange(1, LayoutCount); }

QValidator::State BoardNumberSpin::validate(QString&, int&) const { return QValidator::Acceptable; }

int BoardNumberSpin::valueFromText(const QString& text) const { return layoutFromText(text.toStdString()); }

}  // namespace mokaru::tiles
