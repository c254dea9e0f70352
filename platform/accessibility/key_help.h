#pragma once

// The keys of a window, listed in a dialog that F1 opens and F1 or Escape
// closes. Each window passes its own list, so a new key is one more entry.

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QTableWidget;

namespace mokaru::platform {

struct KeyHelpEntry {
    QString keys;    // as the player presses them, for example "Ctrl+R"
    QString action;  // what they do
};

class KeyHelpDialog : public QDialog {
public:
    KeyHelpDialog(const QString& title, const QList<KeyHelpEntry>& entries, QWidget* parent);

    QTableWidget* table() const { return table_; }

    // A line under the heading about the window's present state; none when empty.
    void setNote(const QString& note);

private:
    QLabel* note_;
    QTableWidget* table_;
};

// Gives `window` an F1 key that opens the list of its keys (and closes it
// again); returns the dialog, which the window owns.
KeyHelpDialog* installKeyHelp(QWidget* window, const QString& title, const QList<KeyHelpEntry>& entries);

}  // namespace mokaru::platform
