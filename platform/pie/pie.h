// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace mokaru::platform {

// A wedge of the ellipse that fills the control, outlined with a black pen. Angles are
// in degrees, counter-clockwise from three o'clock.
class Pie : public QWidget {
    Q_OBJECT
public:
    explicit Pie(QWidget* parent = nullptr);

    void setAngles(int startAngle, int endAngle);
    int startAngle() const { return startAngle_; }
    int endAngle() const { return endAngle_; }

    void setColor(const QColor& color);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int startAngle_ = 0;
    int endAngle_ = 90;
    QColor color_ = Qt::white;
};

}  // namespace mokaru::platform
