// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one window of MokaruTiles: the board, the best-times table of the
// board's layout, the clock, the selected tile, the board buttons and the
// music buttons. Its handlers run the tile rules on `Game` and show what
// changed. Creating the window runs FormCreate; closing it runs FormClose.
// The controls are its own; it names them for a screen reader and gives its
// buttons their keys (form_access.cpp).
//
// It owns three helpers, each behind a few calls: the board at the display's
// scale (`scaledPictures_`), the board's keyboard and screen-reader access
// (`access_`) and the help a player asks for by key (`playAids_`, which meets
// the window through `HelpSide`, form_help.cpp).

#include "platform/text_file/file_error.h"
#include "tiles/records/clock_pause.h"
#include "tiles/files/config_file.h"
#include "tiles/files/help_settings_file.h"
#include "tiles/rules/game_state.h"
#include "tiles/window/picture_list.h"
#include "tiles/window/preferences_opener.h"
#include "tiles/window/scaled_board_pictures.h"
#include "tiles/window/tile_looks.h"
#include "tiles/window/tile_set_picture.h"
#include "tiles/window/tiles_services.h"
#include "tiles/window/window_picture.h"
#include "tiles/window/window_size_keeper.h"
#include "tiles/window/window_stage.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QFrame;
class QPainter;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace mokaru::platform {
class SpokenStatusBar;
}

namespace mokaru::tiles {

class BestTimesPanel;
class BoardAccess;
class BoardClock;
class BoardStarter;
class BoardStartWindow;
enum class BoardResult;
class EditBox;
class HiddenCounts;
class BoardHistory;
class MusicButtons;
class PlayAids;
class PlayAidsWindow;
class PlayOptions;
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

    // Play.
    void PaintBoxMouseDown();
    void PaintBoxMouseMove(int x, int y);
    void DrawBoard();
    // The clock's tick.
    void Timer1Timer();

    // Best times.
    void readhiscores();
    void checkhiscores();
    void nameeditChange();

    // The tile set and the cloth a player chooses.
    TileLooks& looks() { return looks_; }

    // Draws the board anew at the window's size once the size has stopped
    // changing; until then a resized window shows it scaled as a whole.
    void settleBoard();

    // Help on a board, behind keys: a hint, undo and redo, pause, numbered deals.
    PlayAids& playAids() { return *playAids_; }
    // The board drawn: the board in play, or the copy a winning way is shown on.
    const GameState& shownGame() const;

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
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The window as the help meets it (form_help.cpp), and as the looks do.
    class HelpSide;
    class LooksSide;
    class PreferencesSide;
    class BoardStartSide;

    void createControls();
    void createSideControls();
    void describeControls();

    void applyClick(const BoardCells& before, const ClickOutcome& outcome);
    void endProgram(bool byError);

    // The window at any size: the design laid out again on every stage.

    // Shown controls.
    BoardPaintBox* PaintBox = nullptr;
    std::unique_ptr<BestTimesPanel> bestTimes_;
    EditBox* layoutnumedit2 = nullptr;
    EditBox* piecesleftedit = nullptr;
    EditBox* nameedit = nullptr;
    EditBox* timeedit = nullptr;
    PictureBox* chosenimage = nullptr;
    EditBox* remainingedit = nullptr;
    // The board buttons and the board-number box, and the hidden buttons that do as they do.
    std::unique_ptr<BoardStartWindow> boardStartSide_;
    std::unique_ptr<BoardStarter> boardStart_;
    QFrame* winpanel1024 = nullptr;
    QFrame* losepanel1024 = nullptr;
    // The notices' captions, under their pictures: what a screen reader reads of them.
    QLabel* winCaption_ = nullptr;
    QLabel* loseCaption_ = nullptr;

    // Controls that handlers write or hide but that are never shown.
    std::unique_ptr<HiddenCounts> counts_;

    TilesServices services_;
    std::unique_ptr<RandomSource> random_;
    // The music and its buttons.
    MusicButtons* music_ = nullptr;
    std::unique_ptr<BoardClock> clock_;
    QImage tilesetpage;
    std::vector<FramePiece> frame_;
    qreal frameRatio_ = 0;
    int frameScale_ = 1;
    Stage stage_;
    StagedControls stagedControls_;
    QTimer* settleTimer_ = nullptr;
    WindowSizeKeeper windowSize_{*this, services_.inWorkingFolder(HelpSettingsFileName), {ClientWidth, ClientHeight}};
    std::unique_ptr<LooksWindow> looksSide_;
    TileLooks looks_;
    ScaledBoardPictures scaledPictures_{Tiles, tilesetslist, WorkBitmap, redcloth1024, imagebuffer};
    BoardAccess* access_ = nullptr;
    platform::SpokenStatusBar* statusBar_ = nullptr;
    std::unique_ptr<PlayAidsWindow> helpSide_;
    PlayAids* playAids_ = nullptr;
    std::unique_ptr<PlayOptions> options_;
    // The Preferences window (Ctrl+, or a right click beside the board).
    std::unique_ptr<PreferencesWindow> preferencesSide_;
    std::unique_ptr<PreferencesOpener> preferences_;
    // The player's history, and its statistics.
    std::unique_ptr<BoardHistory> history_;
    bool programEnded_ = false;
    bool endedByError_ = false;
};

}  // namespace mokaru::tiles
