// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board buttons and the board-number box beside the board, with the
// hidden buttons that do as they do, and what they run: closing the board in
// play, choosing the layout, dealing (form_board_start.cpp). The board's
// state is handed to each call; the window does the rest through
// BoardStartWindow.

class QWidget;
class QFrame;
class QPushButton;
class QSpinBox;

namespace mokaru::tiles {

struct BoardStart;
class BoardStarter;
struct GameState;
class PictureButton;

// The window as starting a board meets it.
class BoardStartWindow {
public:
    virtual ~BoardStartWindow() = default;

    virtual bool programEnded() const = 0;
    // Runs a board button's handler on the board in play.
    virtual void press(void (BoardStarter::*handler)(GameState&)) = 0;
    // Stops the clock, records the board in play as left and ranks it.
    virtual void closeBoard() = 0;
    virtual int drawLayoutNumber() = 0;
    // Hides the shown notices and clears the count of the selected kind.
    virtual void clearBoard() = 0;
    virtual void readBestTimes() = 0;
    // Blanks the selected tile and gives the deal number of the next board.
    virtual int nextDealNumber() = 0;
    virtual void startHelp(int dealNumber) = 0;
    // Shows the board dealt, its count and layout, and starts the clock.
    virtual void showBoardStart(const BoardStart& start, int dealNumber) = 0;

protected:
    BoardStartWindow() = default;
    BoardStartWindow(const BoardStartWindow&) = default;
    BoardStartWindow& operator=(const BoardStartWindow&) = default;
};

class BoardStarter {
public:
    // Creates the board buttons and the number box on `window`.
    BoardStarter(QWidget* window, BoardStartWindow& side);

    // The hidden buttons and notices, created after the shown notices.
    void createHiddenControls(QWidget* window);
    // The number box's keys and name and the buttons' shortcuts; Return in
    // the box gives the keys back to `board`.
    void addKeys(QWidget* window, QWidget* board);

    void chooseboardfirsttime(GameState& game);
    void selectboard(GameState& game);
    void finishlastboard();
    void NewBoard_buttonClick(GameState& game);
    void randomboardbuttonClick(GameState& game);
    void chooseboardbuttonClick(GameState& game);

private:
    void runBoardStart(GameState& game);

    BoardStartWindow& side_;
    PictureButton* sameboardbutton1024 = nullptr;
    PictureButton* randombutton1024 = nullptr;
    PictureButton* chooseboard1024 = nullptr;
    QSpinBox* chooseboardspin = nullptr;
    QPushButton* newboard_speedbutton = nullptr;
    QPushButton* randomboardbutton = nullptr;
    QPushButton* chooseboardbutton = nullptr;
    QFrame* win_panel = nullptr;
    QFrame* lose_panel = nullptr;
};

}  // namespace mokaru::tiles
