// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/files/saved_battles.h"

#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mokaru::platform {
class ErrorBox;
}

namespace mokaru::calculator {

class TCompareForm;
class TMainForm;

// The battles the player keeps: the calculator's inputs saved under a name, loaded back into
// it, renamed, deleted, and two to four of them compared side by side. The list is read when
// the window is first made and written at every change.
class TSavedBattlesForm : public QWidget {
    Q_OBJECT
public:
    // Asks the player to confirm replacing or deleting: (parent, question) to yes or no.
    using Confirm = std::function<bool(QWidget*, const QString&)>;

    TSavedBattlesForm(TMainForm& mainForm, platform::ErrorBox& errorBox, std::string path);

    void setConfirm(Confirm confirm) { confirm_ = std::move(confirm); }

    // Shows the window beside the main window, the name box ready for a name.
    void showBeside();

    const SavedBattles& saved() const { return saved_; }
    TCompareForm* compareForm() const { return compareForm_; }

    void saveCurrent();
    void loadChosen();
    void renameChosen();
    void deleteChosen();
    void compareChosen();

    QLabel* problemLabel;
    QLineEdit* nameBox;
    QPushButton* saveButton;
    QListWidget* battleList;
    QPushButton* loadButton;
    QPushButton* renameButton;
    QPushButton* deleteButton;
    QPushButton* compareButton;
    QPushButton* closeButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showList(int current);
    QList<int> chosenRows() const;
    void updateButtons();
    bool write();

    TMainForm& mainForm_;
    platform::ErrorBox& errorBox_;
    std::string path_;
    Confirm confirm_;
    SavedBattles saved_;
    TCompareForm* compareForm_ = nullptr;
};

}  // namespace mokaru::calculator
