// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/about_form.h"

#include "calculator/window/calculator_text.h"
#include "platform/translation/translation.h"

#include "calculator/window/calculator_font.h"
#include "platform/accessibility/window_accessibility.h"
#include "platform/pie/pie.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace mokaru::calculator {

namespace {

// Lays out a fixed-size About box by hand: a title, a sunken panel with a red pie and lines of
// text, and a Close button that accepts the dialog. The children are owned through their Qt
// parents, and those inside the panel are placed in the panel's own coordinates. The version line
// starts as a bare caption, which other code replaces before the box is shown, as the screenshot
// run does.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Without this Qt guesses the format, and a caption that looks like markup would be drawn as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(CalculatorText::tr("About"));
    setFont(calculatorFont(11));
    setFixedSize(289, 153);
    move(341, 214);

    // Centred across the whole box: in bold 16 pixels the title is wider than its place of 236.
    Label1 = addLabel(this, "Label1", CalculatorText::tr("Mokaru Battlefield Calculator"), {0, 7, 289, 20},
                      calculatorFont(16, true));
    Label1->setAlignment(Qt::AlignCenter);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(9, 34, 271, 84);
    platform::describeAsPanel(Panel1);

    Pie1 = new platform::Pie(Panel1);
    Pie1->setObjectName(QStringLiteral("Pie1"));
    Pie1->setColor(Qt::red);
    Pie1->setAngles(150, 210);
    // The top lies 3 pixels above the panel's edge, where the panel clips it.
    Pie1->setGeometry(22, -3, 71, 65);

    Label2 = addLabel(Panel1, "Label2", CalculatorText::tr("by the Mokaru team"), {79, 8, 182, 20}, calculatorFont(16));
    Label3
        = addLabel(Panel1, "Label3", CalculatorText::tr("Bugs: see man mokaru"), {79, 30, 182, 20}, calculatorFont(16));
    VersionLabel
        = addLabel(Panel1, "VersionLabel", CalculatorText::tr("version"), {8, 66, 255, 13}, calculatorFont(11, true));

    // The reference documents are written in English alone; a player of another language is
    // told so, in the free room above the version line.
    if (!platform::shownLanguage().isEmpty()) {
        // The note starts at 93, where the pie ends (22 + 71), and fills rows 50 to 64, between
        // the line above it (30 + 20) and the version line at 66.
        addLabel(Panel1, "ReferenceNote", CalculatorText::tr("The reference documents are in English."),
                 {93, 50, 170, 14}, calculatorFont(11));
    }

    Button1 = new QPushButton(CalculatorText::tr("Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(calculatorFont(13, true));
    Button1->setGeometry(107, 124, 75, 25);
    // Enter closes the box too, as it presses the dialog's default button.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

// accept() hides the box and ends a modal run with the result Accepted; the object itself lives
// on.
void TAboutForm::Button1Click() { accept(); }

}  // namespace mokaru::calculator
