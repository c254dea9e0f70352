// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/units_form.h"

#include "calculator/window/calculator_text.h"

#include "calculator/window/calculator_font.h"
#include "platform/accessibility/spoken_news.h"
#include "platform/rich_text/rich_text_box.h"

#include <QShortcut>
#include <QVBoxLayout>

namespace mokaru::calculator {

TUnitsForm::TUnitsForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("UnitsForm"));
    setWindowTitle(CalculatorText::tr("Units"));
    setFont(calculatorFont(11));
    RichEdit = new platform::RichTextBox(this);
    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit);
    // move() places the outer frame; the size is that of the client area, as Qt cannot know
    // the frame before the window is first shown.
    move(197, 74);
    resize(600, 450);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* news = new platform::SpokenNews(this);
    connect(RichEdit, &platform::RichTextBox::news, news, &platform::SpokenNews::tell);
}

void TUnitsForm::setDocumentTitle(const QString& title)
{
    setAccessibleName(title);
    RichEdit->setAccessibleName(title);
}

}  // namespace mokaru::calculator
