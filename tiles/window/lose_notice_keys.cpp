// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/lose_notice_keys.h"

#include "tiles/window/window_font.h"

#include <QEvent>

namespace mokaru::tiles {

namespace {

constexpr int StripHeight = 46;
constexpr int Gap = 4;
constexpr int KeysFontPixels = 13;

}  // namespace

LoseNoticeKeys::LoseNoticeKeys(QWidget* notice) : QLabel(notice->parentWidget())
{
    setObjectName(QStringLiteral("losekeys"));
    setTextFormat(Qt::PlainText);
    setText(QStringLiteral("Ctrl+Z  take the last pair back     Ctrl+Shift+S  reshuffle the tiles left\n"
                           "Ctrl+Shift+H  show how it could have been won     Ctrl+E  restart this deal"));
    setAccessibleName(QStringLiteral("Keys that help from here"));
    setAlignment(Qt::AlignCenter);
    setFont(tilesFont(KeysFontPixels));
    // The notice's parchment and its dark red, so that the strip reads as part of it.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(243, 232, 208));
    colours.setColor(QPalette::WindowText, QColor(120, 20, 20));
    setPalette(colours);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setGeometry(notice->x(), notice->y() + notice->height() + Gap, notice->width(), StripHeight);
    setVisible(notice->isVisible());
    notice->installEventFilter(this);
}

bool LoseNoticeKeys::eventFilter(QObject* watched, QEvent* event)
{
    const auto* notice = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Show:
        setGeometry(notice->x(), notice->y() + notice->height() + Gap, notice->width(), StripHeight);
        show();
        raise();
        break;
    case QEvent::Hide: hide(); break;
    default: break;
    }
    return QLabel::eventFilter(watched, event);
}

}  // namespace mokaru::tiles
