// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one window of LayoutLeaders: for each of the 16 layouts, the leading
// entry of its best-times table (name, tiles left, time), and an Update
// button that reads the files again.

#include <QWidget>

#include <array>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

namespace mokaru::platform {
class ErrorBox;
}

namespace mokaru::leaders {

class TForm1 : public QWidget {
    Q_OBJECT

public:
    static constexpr int LayoutRows = 16;

    // Files without a folder are looked up in workingFolder; an empty one
    // means the process's working folder. Creating the window runs FormCreate.
    TForm1(platform::ErrorBox& errorBox, std::string workingFolder, QWidget* parent = nullptr);

    // Reads the data path from the configuration file, then fills the rows.
    void FormCreate();
    // Fills row N from the first record of hi_layoutN.hi, N = 1..16; stops at
    // the first file that fails, leaving that row and the later ones as they were.
    void calculatebest();
    void updatebuttonClick();

    std::string DataPath;

    QFrame* Panel1 = nullptr;
    // Row i of the table is element i; element 0 is unused.
    std::array<QLabel*, LayoutRows + 1> Label{};
    std::array<QLabel*, LayoutRows + 1> name{};
    std::array<QLabel*, LayoutRows + 1> tiles{};
    std::array<QLabel*, LayoutRows + 1> time{};
    QPushButton* updatebutton = nullptr;

protected:
    // Wider or taller than at first, the table takes the room: the name
    // column grows by the extra width, so that longer names show whole, and
    // the rows spread over the extra height.
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void describeControls();
    QLabel* createLabel(const QString& objectName, const QString& caption, int x, int y, int width);
    std::string inWorkingFolder(const std::string& path) const;

    platform::ErrorBox& errorBox_;
    std::string workingFolder_;
};

}  // namespace mokaru::leaders
