#include "error_box.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QString& applicationTitle()
{
    static QString title;
    return title;
}

} // namespace

void setApplicationTitle(const QString& title)
{
    applicationTitle() = title;
}

QString errorBoxText(const QString& description)
{
    return description.endsWith(u'.') ? description : description + u'.';
}

void MessageBoxErrorBox::showError(const QString& text)
{
    const QString caption = applicationTitle().isEmpty() ? QApplication::applicationDisplayName() : applicationTitle();
    QMessageBox box(QMessageBox::Critical, caption,
                    errorBoxText(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MessageBoxErrorBox::askAbort(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Abort, parent_);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Abort;
}
