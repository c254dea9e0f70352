// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keys of a window, listed in a dialog that F1 opens and F1 or Escape
// closes. Each window passes its own list, so a new key is one more entry.

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QTableWidget;

namespace mokaru::platform {

struct KeyHelpEntry {
    QString keys;    // as the player presses them, for example "Ctrl+R"
    QString action;  // what they do
};

class KeyHelpDialog : public QDialog {
    Q_OBJECT
public:
    KeyHelpDialog(const QString& title, const QList<KeyHelpEntry>& entries, QWidget* parent);

    QTableWidget* table() const { return table_; }

    // A line under the heading about the window's present state; none when empty.
    void setNote(const QString& note);

private:
    QLabel* note_;
    QTableWidget* table_;
};

// The F1 key of a window and its list of keys. The dialog is built when the
// list is first asked for, so a window whose player never presses F1 never
// pays for it.
class KeyHelp : public QObject {
    Q_OBJECT
public:
    KeyHelp(QWidget* window, QString title, QList<KeyHelpEntry> entries);

    // The list, built now if it was not yet; the window owns it.
    KeyHelpDialog* dialog();
    // Shows the list, or puts it away when it is shown.
    void toggle();
    // Kept until the list is built, and shown in it from then on.
    void setNote(const QString& note);
    // More keys, listed after the entry for `afterKeys` (at the end when no
    // entry has those keys), for a part of the window that adds its own.
    // Added before the list is first shown.
    void addEntries(const QString& afterKeys, const QList<KeyHelpEntry>& entries);

private:
    QWidget* window_;
    QString title_;
    QList<KeyHelpEntry> entries_;
    QString note_;
    QPointer<KeyHelpDialog> dialog_;
};

// Gives `window` an F1 key that opens the list of its keys (and closes it
// again); returns the key's help, which the window owns.
KeyHelp* installKeyHelp(QWidget* window, const QString& title, const QList<KeyHelpEntry>& entries);

}  // namespace mokaru::platform
