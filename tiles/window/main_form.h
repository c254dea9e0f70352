#pragma once

// The one window of MokaruTiles: the board, the best-times table of the
// board's layout, the clock, the selected tile, the board buttons and the
// music buttons. Its handlers run the tile rules on `Game` and show what
// changed. Creating the window runs FormCreate; closing it runs FormClose.
// The controls are its own; others find them by their object names.

#include "tiles/records/clock_pause.h"
#include "tiles/rules/board_aids.h"
#include "tiles/rules/game_state.h"
#include "tiles/window/board_composer.h"
#include "tiles/window/picture_list.h"
#include "tiles/window/tiles_services.h"
#include "tiles/window/window_picture.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QInputDialog;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace mokaru::platform {
class MidiPlayer;
}

namespace mokaru::tiles {

struct BoardStart;
struct EdgeCount;
class EditBox;
class HintMark;
class PauseCover;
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

    // Best times.
    void readhiscores();
    void checkhiscores();
    void displayhiscores();
    void nameeditChange();

    // Music.
    void musicoffbuttonClick();
    void musiconbuttonClick();

    // Help on a board, behind keys: a hint, undo and redo, pause, numbered deals.
    void showHint();
    void undoMove();
    void redoMove();
    void pauseGame();
    void resumeGame();
    bool paused() const { return pause_.has_value(); }
    void askDealNumber();
    void dealNumbered(int dealNumber);

    GameState Game;
    BoardAids aids;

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
    void createBestTimesTable();
    void createSideControls();
    void createBoardButtons();
    void createNotices();
    void createHiddenControls();
    QFrame* createNotice(const char* name, const char* pictureName);

    bool loadTilePictures();
    void openMusic();
    void startPendingMusic();
    void showMusicButton(PictureButton* shown);
    void dropMusic(const std::string& error);

    void runBoardStart();

    // The board drawn at the display's own pixels, from the 2x tile set when it is there.
    void fitBoardToDisplay();
    // The tiles in drawing order; the selection mark is the picture after the last tile.
    std::vector<PlacedPicture> boardPictures() const;
    void prepareComposer();
    bool composeBoard(const std::vector<PlacedPicture>& placed);
    void paintBoard(const std::vector<PlacedPicture>& placed);
    void copyBackground();
    void loadSharpTileSet();
    const PictureList& shownTiles() const;
    const PictureList& shownCells() const;

    // Keyboard and screen reader.
    void createKeyboardAccess();
    void describeControls();
    void keyboardClick();
    void tellClick(const ClickOutcome& outcome);
    void tellBoardStart(const BoardStart& start);

    // Help on a board.
    void createPlayExtras();
    int takeDealNumber();
    void startAids(int dealNumber);
    void applyHistoryStep(const EdgeCount& edges);
    void showAssisted();
    void keepRemovedPair(const BoardCells& before);

    void blankChosenImage();
    void applyEdgeCount(const EdgeCount& count);
    void applyClick(const ClickOutcome& outcome);
    void applyHiscoresRead(const HiscoresRead& read);
    void showTable(const OneBased<BestTimeEntry, 5>& table);
    void showError(const std::string& text);
    std::string inWorkingFolder(const std::string& name) const;
    void endProgram();
    void releasePictures();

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

    HintMark* hintMark_ = nullptr;
    PauseCover* pauseCover_ = nullptr;
    QInputDialog* dealNumberDialog_ = nullptr;
    std::optional<int> askedDealNumber_;
    std::optional<ClockPause> pause_;

    TilesServices services_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<platform::MidiPlayer> MediaPlayer1;
    // The music switched on at start, waiting for the first frame to be shown.
    bool musicStartPending_ = false;
    QImage tilesetpage;
    std::vector<FramePiece> frame_;
    qreal frameRatio_ = 0;
    // The tile pictures from the 2x tile set, only while the display's ratio is above 1.
    PictureList sharpTiles_;
    PictureList sharpCells_;
    // The shown tiles and the mark, when their scale is the display's.
    BoardComposer composer_;
    qreal boardRatio_ = 0;
    bool programEnded_ = false;
    bool endedByError_ = false;
};

}  // namespace mokaru::tiles
