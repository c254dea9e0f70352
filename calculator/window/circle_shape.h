// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace mokaru::calculator {

// A filled circle in the colour of one side.
class CircleShape : public QWidget {
public:
    CircleShape(const QColor& color, QWidget* parent) : QWidget(parent), color_(color) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}  // namespace mokaru::calculator
