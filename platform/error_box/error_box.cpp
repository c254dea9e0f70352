// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/error_box/error_box.h"

#include "platform/translation/platform_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace mokaru::platform {

namespace {

QString& applicationTitle()
{
    static QString title;
    return title;
}

}  // namespace

void setApplicationTitle(const QString& title) { applicationTitle() = title; }

QString errorBoxText(const QString& description)
{
    if (description.endsWith(u'.') || description.endsWith(u'\u3002'))
        return description;
    //: the full stop the error box puts after a description that has none
    return PlatformText::tr("%1.").arg(description);
}

void MessageBoxErrorBox::showError(const QString& text)
{
    const QString caption = applicationTitle().isEmpty() ? QApplication::applicationDisplayName() : applicationTitle();
    QMessageBox box(QMessageBox::Critical, caption, errorBoxText(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// A message box whose only button is Abort takes Escape and its close
// button for Abort too. A hidden button takes them instead, so that only a
// real choice of Abort answers true.
bool MessageBoxErrorBox::askAbort(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* abort = box.addButton(QMessageBox::Abort);
    QAbstractButton* closed = box.addButton(QMessageBox::Cancel);
    closed->hide();
    box.setEscapeButton(closed);
    box.setDefaultButton(qobject_cast<QPushButton*>(abort));
    box.exec();
    return box.clickedButton() == abort;
}

}  // namespace mokaru::platform
