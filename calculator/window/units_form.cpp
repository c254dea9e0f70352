#include "units_form.h"

#include "calculator_font.h"
#include "rich_text_box.h"

#include <QVBoxLayout>

TUnitsForm::TUnitsForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("UnitsForm"));
    setWindowTitle(QStringLiteral("Units"));
    setFont(CalculatorFont(11));
    RichEdit = new RichTextBox(this);
    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit);
    setGeometry(197, 74, 600, 450);
}
