// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

// Names are enough here since the class holds pointers only; the source file includes the full
// types.
class QFrame;
class QLabel;
class QPushButton;

namespace mokaru::platform {
class Pie;
}

namespace mokaru::calculator {

// The About box, always shown modally.
class TAboutForm : public QDialog {
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    // These widgets are created in the constructor and owned through their Qt parents, so they
    // must not be deleted separately and are valid only while the form lives.
    QLabel* Label1;
    QFrame* Panel1;
    QLabel* Label2;
    QLabel* Label3;
    platform::Pie* Pie1;
    QLabel* VersionLabel;
    QPushButton* Button1;

private:
    void Button1Click();
};

}  // namespace mokaru::calculator
