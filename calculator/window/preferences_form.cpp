// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/preferences_form.h"

#include "calculator/window/calculator_text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace mokaru::calculator {

// Runs a dialog whose edits take effect at once through the callbacks in PreferencesActions. Each
// edit leads to applyNow(), which passes the present choice() to apply; reject() passes the choice
// the window opened with instead. accept() checks the folder, has the choice kept and only then
// applies it and closes. exportFolderRefusal() is asked only there, so while the player is typing,
// apply can receive a folder that does not exist.
QString exportFolderRefusal(const QString& folder)
{
    if (folder.isEmpty()) {
        return {};
    }
    const QFileInfo place(folder);
    // Must be tested before isDir(), which is false for a missing path as well and would have it
    // reported as a file.
    if (!place.exists()) {
        return CalculatorText::tr("There is no folder %1.").arg(folder);
    }
    if (!place.isDir()) {
        return CalculatorText::tr("%1 is a file, not a folder.").arg(folder);
    }
    if (!place.isWritable()) {
        return CalculatorText::tr("The calculator may not write in %1, so it could not put exports there.").arg(folder);
    }
    return {};
}

TPreferencesForm::TPreferencesForm(const PreferencesChoice& choice, PreferencesActions actions, QWidget* parent)
    : QDialog(parent),
      lastBattleBox(new QCheckBox(CalculatorText::tr("&Open with the battle of the last close"), this)),
      exportFolderBox(new QLineEdit(choice.exportFolder, this)), opened_(choice), actions_(std::move(actions))
{
    setObjectName(QStringLiteral("PreferencesForm"));
    setWindowTitle(CalculatorText::tr("Preferences"));
    lastBattleBox->setObjectName(QStringLiteral("lastBattleBox"));
    lastBattleBox->setChecked(choice.openWithLastBattle);
    lastBattleBox->setToolTip(
        CalculatorText::tr("Otherwise the calculator opens with 120 Yari Ashigaru against 120 Yari Ashigaru."));
    exportFolderBox->setObjectName(QStringLiteral("exportFolderBox"));
    exportFolderBox->setPlaceholderText(CalculatorText::tr("the calculator's folder"));

    auto* choose = new QPushButton(CalculatorText::tr("C&hoose…"), this);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(this, CalculatorText::tr("Folder of the exports"),
                                                                 exportFolderBox->text());
        // The text is empty when the player cancels the folder dialog; the box then keeps what it
        // had.
        if (!chosen.isEmpty()) {
            exportFolderBox->setText(chosen);
            // setText() does not emit textEdited, so the connection made below does not notice
            // this change.
            applyNow();
        }
    });
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(exportFolderBox, 1);
    folderRow->addWidget(choose);
    // A row of two controls takes no buddy of itself: the label names the box.
    auto* folderLabel = new QLabel(CalculatorText::tr("&Exports go to:"), this);
    folderLabel->setBuddy(exportFolderBox);

    auto* form = new QFormLayout;
    form->addRow(QString(), lastBattleBox);
    form->addRow(folderLabel, folderRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TPreferencesForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPreferencesForm::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Connected after the controls have their first values, so building the window applies
    // nothing.
    connect(lastBattleBox, &QCheckBox::toggled, this, &TPreferencesForm::applyNow);
    connect(exportFolderBox, &QLineEdit::textEdited, this, &TPreferencesForm::applyNow);
}

PreferencesChoice TPreferencesForm::choice() const
{
    // Trimming makes a text of nothing but spaces count as empty, which stands for the working
    // folder.
    return {lastBattleBox->isChecked(), exportFolderBox->text().trimmed()};
}

void TPreferencesForm::applyNow() { actions_.apply(choice()); }

void TPreferencesForm::accept()
{
    const PreferencesChoice chosen = choice();
    QString error = exportFolderRefusal(chosen.exportFolder);
    // A refused folder is never handed to keep, so it can't reach what is stored.
    if (error.isEmpty()) {
        error = actions_.keep(chosen);
    }
    // Whichever step failed, the window stays open; what earlier edits applied stays in force
    // until another edit or a cancel.
    if (!error.isEmpty()) {
        actions_.refuse(error);
        return;
    }
    // Also covers a text that code put into the public exportFolderBox, which no textEdited
    // reported.
    actions_.apply(chosen);
    QDialog::accept();
}

// Escape and the window's close button end up here too, so they undo the applied edits just as
// Cancel does.
void TPreferencesForm::reject()
{
    actions_.apply(opened_);
    QDialog::reject();
}

}  // namespace mokaru::calculator
