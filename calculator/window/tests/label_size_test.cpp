// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/calculator_font.h"
#include "calculator/window/label_size.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace mokaru::calculator;

namespace {

struct LabelCase {
    const char* text;
    int pixelSize;
    bool bold;
    Qt::Alignment alignment;
};

void makePlain(QLabel& label, const LabelCase& row)
{
    label.setTextFormat(Qt::PlainText);
    label.setFont(calculatorFont(row.pixelSize, row.bold));
    label.setAlignment(row.alignment);
    label.setText(QString::fromUtf8(row.text));
}

// The result texts as the model writes them, trailing spaces and signs included, in
// the fonts of the result lines and of the shrinking draw line. A size a pixel off
// moves the text it stands beside.
TEST(LabelSize, IsTheLabelsOwnHint)
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const LabelCase rows[] = {
        {"Yari Ashigaru (1) ", 19, true, left},
        {"Heavy Cavalry (2) ", 19, true, left},
        {"0  men.", 19, true, left},
        {"-2147483648  men.", 19, true, left},
        {"Stats: -1/ -1/ -4", 11, false, left},
        {"Heavy Cavalry (2) need", 14, false, right},
        {"-2147483648 ", 14, true, right},
        {"Heavy Cavalry (2) need", 9, false, right},
        {"Heavy Cavalry", 8, true, right},
        {"AVATAR Wa ffi", 7, false, left},
    };
    for (const LabelCase& row : rows) {
        QLabel label;
        makePlain(label, row);
        EXPECT_EQ(labelSize(label), label.sizeHint()) << row.text << " at " << row.pixelSize;
    }
}

TEST(LabelSize, LabelsItCannotMeasureInOneLineGetTheirHint)
{
    QLabel empty;
    EXPECT_EQ(labelSize(empty), empty.sizeHint());

    QLabel wrapped(QStringLiteral("Several words that wrap onto more than one line"));
    wrapped.setWordWrap(true);
    EXPECT_EQ(labelSize(wrapped), wrapped.sizeHint());

    QLabel framed(QStringLiteral("Framed"));
    framed.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    EXPECT_EQ(labelSize(framed), framed.sizeHint());
}

// The loser line keeps its text while its font shrinks to fit a longer figure.
TEST(LabelSize, KnownTextsAreKnownPerFont)
{
    KnownTextSizes sizes;
    QLabel label;
    makePlain(label, {"Heavy Cavalry (2) need", 14, false, Qt::AlignRight | Qt::AlignVCenter});
    const QSize large = sizes.of(label);
    EXPECT_EQ(large, label.sizeHint());
    label.setFont(calculatorFont(9));
    EXPECT_EQ(sizes.of(label), label.sizeHint());
    EXPECT_LT(sizes.of(label).width(), large.width());
    label.setFont(calculatorFont(14));
    EXPECT_EQ(sizes.of(label), large);
}

TEST(LabelSize, ChangeTextSaysWhetherTheTextChanged)
{
    QLabel label(QStringLiteral("120"));
    EXPECT_FALSE(changeText(label, QStringLiteral("120")));
    EXPECT_TRUE(changeText(label, QStringLiteral("75")));
    EXPECT_EQ(label.text(), "75");
}

}  // namespace
