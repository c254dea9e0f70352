// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/key_help.h"

#include "platform/translation/platform_text.h"

#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace mokaru::platform {

// Lists a window's keys in a two-column table and ties that list to F1. installKeyHelp creates a
// KeyHelp and a shortcut, both children of the window, and the shortcut calls toggle. KeyHelp
// holds the entries and the note, and dialog() builds the KeyHelpDialog from them when none
// exists, so the dialog can be thrown away and rebuilt without loss.
KeyHelpDialog::KeyHelpDialog(const QString& title, const QList<KeyHelpEntry>& entries, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("KeyHelpDialog"));
    setWindowTitle(title);

    auto* heading = new QLabel(PlatformText::tr("F1 or Escape closes this list."), this);
    heading->setTextFormat(Qt::PlainText);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("KeyHelpNote"));
    note_->setTextFormat(Qt::PlainText);
    note_->hide();

    table_ = new QTableWidget(static_cast<int>(entries.size()), 2, this);
    table_->setObjectName(QStringLiteral("KeyHelpTable"));
    table_->setAccessibleName(title);
    table_->setHorizontalHeaderLabels({PlatformText::tr("Key"), PlatformText::tr("Action")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table for the Close button instead of walking through the cells.
    table_->setTabKeyNavigation(false);
    for (int row = 0; row < entries.size(); ++row) {
        table_->setItem(row, 0, new QTableWidgetItem(entries.at(row).keys));
        table_->setItem(row, 1, new QTableWidgetItem(entries.at(row).action));
    }
    table_->resizeColumnsToContents();
    // Rows as high as their text, so that a long list still fits on one page.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    if (!entries.isEmpty())
        table_->setCurrentCell(0, 0);

    auto* close = new QPushButton(PlatformText::tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(note_);
    layout->addWidget(table_);
    layout->addWidget(close, 0, Qt::AlignRight);

    // Escape closes any dialog; F1 closes this one too, so the key that
    // opened the list also puts it away.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &QDialog::accept);

    // With columns 300 wide and a frame of 1 the sum is 342, which is raised to 360. With 30 rows
    // of 24 and a header of 24 the height would be 864, so it stops at 620 and the table scrolls.
    const int width = table_->horizontalHeader()->length() + 2 * table_->frameWidth() + 40;
    const int height = table_->verticalHeader()->length() + table_->horizontalHeader()->height() + 120;
    resize(qMax(width, 360), qMin(height, 620));
}

void KeyHelpDialog::setNote(const QString& note)
{
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

KeyHelp::KeyHelp(QWidget* window, QString title, QList<KeyHelpEntry> entries)
    : QObject(window), window_(window), title_(std::move(title)), entries_(std::move(entries))
{
    setObjectName(QStringLiteral("KeyHelp"));
}

KeyHelpDialog* KeyHelp::dialog()
{
    // The QPointer turns null when the dialog is deleted, so the next call builds a new one from
    // the present entries and note.
    if (dialog_.isNull()) {
        dialog_ = new KeyHelpDialog(title_, entries_, window_);
        dialog_->setNote(note_);
    }
    return dialog_;
}

void KeyHelp::toggle()
{
    KeyHelpDialog* list = dialog();
    if (list->isVisible()) {
        list->accept();
        return;
    }
    list->open();
    list->activateWindow();
    // With the focus in the table the arrow keys move through the list at once.
    list->table()->setFocus();
}

void KeyHelp::setNote(const QString& note)
{
    // Stored even when a dialog exists, because a rebuilt dialog takes its note from here.
    note_ = note;
    if (!dialog_.isNull())
        dialog_->setNote(note);
}

void KeyHelp::addEntries(const QString& afterKeys, const QList<KeyHelpEntry>& entries)
{
    // With keys A, B, C and afterKeys B, `at` becomes 2, and new entries X, Y give A, B, X, Y, C.
    // The loop runs to the end, so among equal keys the last one counts.
    qsizetype at = entries_.size();
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_.at(i).keys == afterKeys)
            at = i + 1;
    for (const KeyHelpEntry& entry : entries)
        entries_.insert(at++, entry);
    // The table is filled in the dialog's constructor, so a dialog built earlier has to go for the
    // new entries to appear. Deleting null does nothing.
    delete dialog_.data();
}

KeyHelp* installKeyHelp(QWidget* window, const QString& title, const QList<KeyHelpEntry>& entries)
{
    auto* help = new KeyHelp(window, title, entries);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setObjectName(QStringLiteral("KeyHelpShortcut"));
    QObject::connect(f1, &QShortcut::activated, help, &KeyHelp::toggle);
    return help;
}

}  // namespace mokaru::platform
