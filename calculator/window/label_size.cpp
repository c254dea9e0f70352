// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/label_size.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace mokaru::calculator {

namespace {

// QLabel's room for a hint of unlimited width.
constexpr int UnlimitedExtent = 2000;

// Measures a label in a single layout pass when it shows plain text on one line, and falls back to
// the label's own hint otherwise. This predicate decides which: its conditions rule out what the
// short measurement in labelSize() does not account for, such as a frame, a margin or a tab.
// KnownTextSizes builds on labelSize() and keeps its results.
bool laysOutAsOneLine(const QLabel& label)
{
    return label.textFormat() == Qt::PlainText && !label.text().isEmpty() && !label.wordWrap()
        && label.frameWidth() == 0 && label.margin() == 0 && label.indent() <= 0 && label.buddy() == nullptr
        && label.minimumSize().isNull() && !label.text().contains(QLatin1Char('\t'));
}

}  // namespace

QSize labelSize(const QLabel& label)
{
    if (!laysOutAsOneLine(label))
        return label.sizeHint();
    // Centring is left out as QLabel leaves it out: it only halves a rounding.
    const int alignment = static_cast<int>(QStyle::visualAlignment(label.layoutDirection(), label.alignment()));
    const int flags = alignment & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QMargins margins = label.contentsMargins();
    const int horizontalMargins = margins.left() + margins.right();
    // The margins come off the room for the text and are added back to the result: with 3 pixels
    // left and right the text is laid out in 1994 and the label gets its width plus 6.
    const QRect text = label.fontMetrics().boundingRect(0, 0, UnlimitedExtent - horizontalMargins, UnlimitedExtent,
                                                        flags, label.text());
    return {text.width() + horizontalMargins, text.height() + margins.top() + margins.bottom()};
}

void fitLabel(QLabel& label) { label.resize(labelSize(label)); }

bool changeText(QLabel& label, const QString& text)
{
    if (label.text() == text)
        return false;
    label.setText(text);
    return true;
}

QSize KnownTextSizes::of(const QLabel& label)
{
    // The font is part of the key because one text differs in size between fonts. Contents margins
    // are not, so labels that share one of these tables need equal margins.
    const std::pair<QString, QFont> key{label.text(), label.font()};
    const auto known = sizes_.constFind(key);
    if (known != sizes_.constEnd())
        return *known;
    return sizes_.insert(key, labelSize(label)).value();
}

}  // namespace mokaru::calculator
