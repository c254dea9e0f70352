#pragma once

// The board's paint surface: shows the off-screen board buffer as it is and
// reports every pointer movement and every button going down.

#include <QWidget>

class QImage;

class BoardPaintBox : public QWidget {
    Q_OBJECT

public:
    BoardPaintBox(const QImage& buffer, QWidget* parent);

signals:
    void mouseMoved(int x, int y);
    void mouseDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const QImage& buffer_;
};
