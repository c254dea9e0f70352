// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The spin box of the chosen-board buttons. A player may type any text into
// it: a plain spin box refuses the keystroke that leaves its range, so typing
// 17 kept "1" and dealt layout 1. The box keeps what was typed and reads it as
// the deal does: above 16 counts as 16, below 1 or not a whole number as 1.

#include <QSpinBox>

namespace mokaru::tiles {

class BoardNumberSpin final : public QSpinBox {
public:
    explicit BoardNumberSpin(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
};

}  // namespace mokaru::tiles
