// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace mokaru::platform {

// A horizontal percentage bar: fills the share of its width given by its value (0..100)
// in its colour over white, with the value and a percent sign centred in bold.
//
// It reaches a screen reader as a value between 0 and 100 under its
// accessible name. Its changes are not announced: a screen reader speaks a
// changing progress bar as a bare percentage, which does not say which
// gauge moved; the window tells what its figures mean in words instead.
class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent = nullptr);

    // A value outside 0..100 is held at the nearer end.
    void setValue(int value);
    int value() const { return value_; }

    void setColor(const QColor& color);
    QColor color() const { return color_; }

    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
    QColor color_ = Qt::black;
};

}  // namespace mokaru::platform
