// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/lose_notice_keys.h"

#include "tiles/window/window_font.h"
#include "tiles/window/tiles_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace mokaru::tiles {

namespace {

// Lays a label of shortcut keys directly beneath a notice, as a sibling in the same parent, and
// keeps the two in step through an event filter on the notice. Each Show event places, sizes and
// raises the strip again, and each Hide event hides it. The font is fitted once, at the first
// showing, trying 13 pixels first and going down to 9.
constexpr int StripHeight = 46;
constexpr int Gap = 4;
constexpr int KeysFontPixels = 13;
constexpr int SmallestFontPixels = 9;
constexpr int Margin = 6;

}  // namespace

LoseNoticeKeys::LoseNoticeKeys(QWidget* notice) : QLabel(notice->parentWidget())
{
    setObjectName(QStringLiteral("losekeys"));
    setTextFormat(Qt::PlainText);
    setText(TilesText::tr("Ctrl+Z  put the last pair back     Ctrl+Shift+S  reshuffle\n"
                          "Ctrl+Shift+H  how it could be won     Ctrl+E  restart the deal"));
    setAccessibleName(TilesText::tr("Keys that help from here"));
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
    if (notice->isVisible())
        fitFont(notice->width());
    setVisible(notice->isVisible());
    notice->installEventFilter(this);
}

// Smaller where the typeface is wider than ours, so that no key is cut off.
void LoseNoticeKeys::fitFont(int width)
{
    // The exchange sets the flag and returns its old value, so later calls leave at once and keep
    // the font found first, even for another width.
    if (std::exchange(fitted_, true))
        return;
    for (int pixels = KeysFontPixels; pixels >= SmallestFontPixels; --pixels) {
        setFont(tilesFont(pixels));
        const QFontMetrics metrics(font());
        const QStringList lines = text().split(QLatin1Char('\n'));
        // Every line has to fit between the margins: a notice 481 wide leaves 481 - 12 = 469
        // pixels. If 9 pixels is still too wide, the loop ends with that size set.
        if (std::ranges::all_of(
                lines, [&](const QString& line) { return metrics.horizontalAdvance(line) <= width - 2 * Margin; }))
            break;
    }
}

bool LoseNoticeKeys::eventFilter(QObject* watched, QEvent* event)
{
    // The cast holds because the constructor installs this filter on the notice alone, which is a
    // QWidget.
    const auto* notice = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Show:
        fitFont(notice->width());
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
