// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/pause_cover.h"

#include "tiles/window/paint_box.h"
#include "tiles/window/tiles_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace mokaru::tiles {

namespace {

constexpr int NoticeWidth = 480;
constexpr int NoticeHeight = 160;

QFont noticeFont(int pixelSize, bool bold, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A seal like the notices' stamps, bearing the two bars of a pause.
void drawSeal(QPainter& painter)
{
    const QRectF square(NoticeWidth - 58, 16, 40, 40);
    QPainterPath stamp;
    stamp.addRoundedRect(square, 4, 4);
    painter.fillPath(stamp, QColor(188, 34, 24));
    painter.setPen(QPen(QColor(242, 232, 208), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(square.adjusted(3, 3, -3, -3), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(242, 232, 208));
    painter.drawRect(QRectF(square.left() + 12, square.top() + 10, 6, 20));
    painter.drawRect(QRectF(square.left() + 22, square.top() + 10, 6, 20));
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock: return true;
    default: return false;
    }
}

// The window's own keys act from the pause as from the board: they neither
// play nor show a tile.
bool isWindowKey(const QKeyEvent& key)
{
    const QKeySequence pressed(key.keyCombination());
    const QKeySequence windowKeys[]
        = {QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_M)};
    return std::ranges::any_of(windowKeys, [&pressed](const QKeySequence& windowKey) { return pressed == windowKey; });
}

}  // namespace

void paintPausedNotice(QPainter& painter, int dealNumber)
{
    painter.fillRect(QRect(0, 0, NoticeWidth, NoticeHeight), QColor(242, 232, 208));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(112, 28, 18), 4));
    painter.drawRect(QRectF(2, 2, NoticeWidth - 4, NoticeHeight - 4));
    painter.setPen(QPen(QColor(190, 146, 62), 1.2));
    painter.drawRect(QRectF(7.5, 7.5, NoticeWidth - 15, NoticeHeight - 15));
    drawSeal(painter);

    painter.setFont(noticeFont(34, true));
    painter.setPen(QColor(140, 26, 16));
    painter.drawText(QRect(0, 12, NoticeWidth, 44), Qt::AlignCenter, TilesText::tr("Paused"));
    painter.setFont(noticeFont(16, false, true));
    painter.setPen(QColor(44, 32, 26));
    painter.drawText(QRect(0, 66, NoticeWidth, 22), Qt::AlignCenter, TilesText::tr("The clock is stopped."));
    painter.drawText(QRect(0, 87, NoticeWidth, 22), Qt::AlignCenter,
                     TilesText::tr("Press any key or click to play on."));
    painter.setFont(noticeFont(16, true));
    painter.setPen(QColor(112, 28, 18));
    painter.drawText(QRect(0, 118, NoticeWidth, 26), Qt::AlignCenter, TilesText::tr("Deal %1").arg(dealNumber));
}

PauseCover::PauseCover(QWidget* board, const QImage& cloth) : QWidget(board), cloth_(cloth)
{
    setObjectName(QStringLiteral("pauseCover"));
    setAccessibleName(TilesText::tr("Paused"));
    setGeometry(board->rect());
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

void PauseCover::cover(int dealNumber)
{
    dealNumber_ = dealNumber;
    setAccessibleDescription(TilesText::tr("Press any key or click to play on. Deal %1.").arg(dealNumber));
    focusBefore_ = QApplication::focusWidget();
    setGeometry(parentWidget()->rect());
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    qApp->installEventFilter(this);
}

void PauseCover::uncover()
{
    qApp->removeEventFilter(this);
    // The keys go back before the cover hides: a hidden focused cover would
    // hand them to the next control in the Tab order first.
    if (focusBefore_ != nullptr)
        focusBefore_->setFocus(Qt::OtherFocusReason);
    focusBefore_ = nullptr;
    hide();
}

void PauseCover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), cloth_, cloth_.rect());
    // Where the win and lose notices stand; drawn here rather than from a
    // picture so that it is as sharp as the display at any scale, the
    // window's included.
    const auto* board = qobject_cast<const BoardPaintBox*>(parentWidget());
    const qreal scale = board != nullptr ? board->stageScale() : 1;
    painter.scale(scale, scale);
    painter.translate(136, 180);
    paintPausedNotice(painter, dealNumber_);
}

// Only events meant for this window's widgets: the window-system events that
// carry them, and other windows such as the key list, are left alone. A key
// that would trigger a shortcut is claimed first, so it reaches here as a key
// press rather than acting; only the window's own keys are let through.
bool PauseCover::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (isWindowKey(*static_cast<QKeyEvent*>(event)))
            return false;
        event->accept();
        return true;
    case QEvent::KeyPress:
        // A modifier goes down before the key it modifies: the key resumes,
        // and takes its modifier with it.
        if (!isModifierKey(static_cast<QKeyEvent*>(event)->key()))
            emit resumeAsked();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: emit resumeAsked(); return true;
    default: return QWidget::eventFilter(watched, event);
    }
}

}  // namespace mokaru::tiles
