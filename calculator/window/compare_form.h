// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/files/saved_battles.h"

#include <QWidget>

#include <vector>

class QTableWidget;

namespace mokaru::calculator {

class TMainForm;

// Two to four saved battles side by side: every input and every result in one table, a
// column a battle, the lines whose values differ marked.
class TCompareForm : public QWidget {
    Q_OBJECT
public:
    TCompareForm(const TMainForm& mainForm, QWidget* parent);

    void showBattles(const std::vector<SavedBattle>& battles);

    // The rows whose values differ between the battles, counted from 0.
    const QList<int>& differingRows() const { return differing_; }

    QTableWidget* table;

private:
    const TMainForm& mainForm_;
    QList<int> differing_;
};

}  // namespace mokaru::calculator
