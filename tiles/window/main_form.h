// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one window of MokaruTiles: the board, the best-times table of the
// board's layout, the clock, the selected tile, the board buttons and the
// music buttons. Its handlers run the tile rules on `Game` and show what
// changed. Creating the window runs FormCreate; closing it runs FormClose.
// The controls are its own; others find them by their object names.
//
// It owns three helpers, each behind a few calls: the board at the display's
// scale (`scaledPictures_`), the keyboard and screen-reader access
// (`access_`) and the help a player asks for by key (`playAids_`).

#include "platform/text_file/file_error.h"
#include "tiles/records/clock_pause.h"
#include "tiles/rules/game_state.h"
#include "tiles/window/picture_list.h"
#include "tiles/window/scaled_board_pictures.h"
#include "tiles/window/tiles_services.h"
#include "tiles/window/window_picture.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace mokaru::platform {
class MidiPlayer;
}

namespace mokaru::tiles {

struct EdgeCount;
class BoardAccess;
class EditBox;
class PlayAids;
class BoardPaintBox;
class PictureBox;
class PictureButton;
class RandomSource;
struct ClickOutcome;
struct HiscoresRead;

class TMainForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 990;
    static constexpr int ClientHeight = 637;

    explicit TMainForm(TilesServices services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // True once the program has ended: after a failed start-up, an Abort in
    // the missing best-times message, or closing. Nothing is dealt or drawn then.
    bool programEnded() const { return programEnded_; }
    // True when it ended because it could not go on: a failed start-up or an
    // Abort, as opposed to the player closing the window.
    bool endedByError() const { return endedByError_; }

    void FormCreate();

    // Board start.
    void chooseboardfirsttime();
    void selectboard();
    void finishlastboard();
    void NewBoard_buttonClick();
    void randomboardbuttonClick();
    void chooseboardbuttonClick();

    // Play.
    void find_all_edges();
    void edgesbuttonClick();
    void PaintBoxMouseDown();
    void PaintBoxMouseMove(int x, int y);
    void DrawBoard();

    // Clock.
    void starttimer();
    void Timer1Timer();
    void stoptimer();
    void resumeStoppedClock();

    // Best times.
    void readhiscores();
    void checkhiscores();
    void displayhiscores();
    void nameeditChange();

    // Music.
    void musicoffbuttonClick();
    void musiconbuttonClick();

    // Help on a board, behind keys: a hint, undo and redo, pause, numbered deals.
    PlayAids& playAids() { return *playAids_; }

    GameState Game;

    // Pictures.
    PictureList Tiles;
    PictureList tilesetslist;
    QImage WorkBitmap;
    QImage imagebuffer;
    QImage redcloth1024;

protected:
    void paintEvent(QPaintEvent* event) override;  // FormPaint
    void closeEvent(QCloseEvent* event) override;  // FormClose
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void createSideControls();
    void createBoardButtons();
    void createHiddenControls();

    void openMusic();
    void startPendingMusic();
    void forgetMusicFailure();
    void showMusicButton(PictureButton* shown);
    void dropMusic(const std::string& error);

    void runBoardStart();
    int nextDealNumber();

    // Options of play, behind their keys.
    void readPlayOptions();
    void addPlayOptionKeys();
    void restartDeal();
    void switchWinnableDeals();
    void switchSelectionTint();
    void showOptionNotice(QString note, const std::optional<platform::FileError>& notKept);
    void showHistoryStep(const EdgeCount& edges);
    void blankChosenImage();
    void applyEdgeCount(const EdgeCount& count);
    bool removalAllowed(const std::function<void(GameState&)>& click);
    void applyClick(const BoardCells& before, const ClickOutcome& outcome);
    void applyHiscoresRead(const HiscoresRead& read);
    void showError(const std::string& text);
    void endProgram(bool byError);

    // Shown controls.
    BoardPaintBox* PaintBox = nullptr;
    QFrame* Panel1 = nullptr;
    // Row i of the table is element i; element 0 is unused.
    std::array<QLabel*, 6> hiname{};
    std::array<QLabel*, 6> hitiles{};
    std::array<QLabel*, 6> hitime{};
    EditBox* layoutnumedit2 = nullptr;
    EditBox* piecesleftedit = nullptr;
    EditBox* nameedit = nullptr;
    EditBox* timeedit = nullptr;
    PictureBox* chosenimage = nullptr;
    EditBox* remainingedit = nullptr;
    PictureButton* musiconbutton = nullptr;
    PictureButton* musicoffbutton = nullptr;
    PictureButton* sameboardbutton1024 = nullptr;
    PictureButton* randombutton1024 = nullptr;
    PictureButton* chooseboard1024 = nullptr;
    QSpinBox* chooseboardspin = nullptr;
    QFrame* winpanel1024 = nullptr;
    QFrame* losepanel1024 = nullptr;
    QTimer* Timer1 = nullptr;

    // Controls that handlers write or hide but that are never shown.
    QPushButton* newboard_speedbutton = nullptr;
    QPushButton* randomboardbutton = nullptr;
    QPushButton* chooseboardbutton = nullptr;
    QFrame* win_panel = nullptr;
    QFrame* lose_panel = nullptr;
    QPushButton* edgesbutton = nullptr;
    EditBox* layoutnumedit = nullptr;
    QLabel* e_label = nullptr;
    QLabel* ve_label = nullptr;

    TilesServices services_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<platform::MidiPlayer> MediaPlayer1;
    // The music switched on at start, waiting for the first frame to be shown.
    bool musicStartPending_ = false;
    bool winnableDealsOnly_ = false;
    bool tintSelection_ = false;
    // When the running clock last stopped, until the next board starts.
    std::optional<ClockPause> clockStoppedAt_;
    QImage tilesetpage;
    std::vector<FramePiece> frame_;
    qreal frameRatio_ = 0;
    ScaledBoardPictures scaledPictures_{Tiles, tilesetslist, WorkBitmap, redcloth1024, imagebuffer};
    BoardAccess* access_ = nullptr;
    PlayAids* playAids_ = nullptr;
    bool programEnded_ = false;
    bool endedByError_ = false;
};

}  // namespace mokaru::tiles
