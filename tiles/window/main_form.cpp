// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/main_form.h"

#include "platform/error_box/error_box.h"
#include "platform/midi/midi_player.h"
#include "platform/text_file/file_text_qt.h"
#include "tiles/files/config_file.h"
#include "tiles/records/best_times.h"
#include "tiles/records/game_clock.h"
#include "tiles/records/history/history_recorder.h"
#include "tiles/rules/random_source.h"
#include "tiles/rules/tile_click.h"
#include "tiles/window/board_access.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/music_buttons.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/window/picture_button.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/statistics_opener.h"
#include "tiles/window/tile_set_picture.h"
#include "tiles/window/window_picture.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace mokaru::tiles {

namespace {

constexpr const char* MusicFileName = "tiles1.mid";

}  // namespace

TMainForm::TMainForm(TilesServices services, QWidget* parent) : QWidget(parent), services_(std::move(services))
{
    // Before any control exists: Qt keeps the first interface it makes for an object.
    installTilesAccessibility();
    createControls();
    access_ = new BoardAccess(this, Game, PaintBox, chosenimage, winpanel1024);
    describeControls();
    createPlayAids();
    addStatisticsAccess();
    connect(PaintBox, &BoardPaintBox::keyActivated, this, [this] {
        if (!playAids_->allowsClick(
                [this](GameState& game) { clickPileFromKeyboard(game, PaintBox->keyboardCursor()); }))
            return;
        const BoardCells before = Game.Board;
        const PilePlace place = PaintBox->keyboardCursor();
        const ClickOutcome outcome = clickPileFromKeyboard(Game, place);
        applyClick(before, outcome);
        access_->tellKeyClick(place, outcome);
    });
    FormCreate();
}

TMainForm::~TMainForm()
{
    // The help goes before the side of the window it reaches.
    delete playAids_;
}

void TMainForm::FormCreate()
{
    const ConfigurationRead configuration = readconfiguration(services_.inWorkingFolder(ConfigFileName));
    if (configuration.error)
        showError(configuration.error->text);
    nameedit->setText(platform::fileTextToQString(configuration.values.playerName));
    // The name keeps the file's bytes; only a typed name is stored as UTF-8.
    Game.PlayerName = configuration.values.playerName;
    Game.MusicAtStart = configuration.values.musicAtStart;
    // The data folder is a prefix of the best-times file names, so a relative
    // one lies in the working folder like every other file.
    Game.DataPath = services_.inWorkingFolder(configuration.values.dataPath);
    sweepStaleTableWrites(Game.DataPath);

    timeedit->setText(QStringLiteral("00:00"));

    TileSetLoad tileSet = loadTileSet(QString::fromStdString(services_.inWorkingFolder(TileSetFileName)),
                                      QString::fromLatin1(TileSetFileName));
    if (tileSet.picture.isNull()) {
        services_.errorBox->showError(tileSet.error);
        endProgram(true);
        return;
    }
    // Moved, so that releasing tilesetpage after the cut frees its pixels.
    tilesetpage = std::move(tileSet.picture);

    Game.LayerShift = 7;
    setFixedSize(ClientWidth, ClientHeight);
    move(10, 70);
    PaintBox->setGeometry(13, 77, 752, 520);
    for (QFrame* notice : {winpanel1024, losepanel1024}) {
        notice->hide();
        notice->move(PaintBox->x() + 136, PaintBox->y() + 180);
    }
    frameRatio_ = devicePixelRatioF();
    frame_ = windowFrame(frameRatio_, PaintBox->geometry());

    Game.TileWidth = 67;
    Game.TileHeight = 81;
    Game.BoardBaseX = PaintBox->width() / 2 - 5 * Game.TileWidth;
    Game.BoardBaseY = PaintBox->height() / 2 - 3 * Game.TileHeight + 3 * Game.LayerShift;

    WorkBitmap = QImage(Game.TileWidth, Game.TileHeight, QImage::Format_ARGB32_Premultiplied);
    cutTileSet(tilesetpage, WorkBitmap, tilesetslist);
    chosenimage->resize(Game.TileWidth, Game.TileHeight);
    tilesetpage = QImage();
    random_ = services_.seedRandom();
    // Stacked rather than composed: a painter draws a stacked tile, base and
    // face, as quickly as one picture, with 2.5 MiB less at start-up.
    stackTiles(tilesetslist, Tiles);

    imagebuffer = QImage(PaintBox->size(), QImage::Format_RGB32);
    imagebuffer.fill(Qt::black);

    music_->openMusic(services_.inWorkingFolder(MusicFileName), Game.MusicAtStart);

    Game.SelectionState = 0;
    Game.TilesLeft = 120;
    chooseboardfirsttime();
}

void TMainForm::paintEvent(QPaintEvent*)
{
    if (programEnded_)
        return;
    if (devicePixelRatioF() != frameRatio_) {
        frameRatio_ = devicePixelRatioF();
        frame_ = windowFrame(frameRatio_, PaintBox->geometry());
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const FramePiece& piece : frame_)
        painter.drawImage(piece.place, piece.picture);
    painter.end();
    DrawBoard();
    // A window closed by the time the music would start plays nothing.
    if (music_->startPending())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!programEnded_)
                    music_->startPendingMusic();
            },
            Qt::QueuedConnection);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!programEnded_) {
        stoptimer();
        recordBoardEnd(BoardResult::Closed);
        checkhiscores();
    }
    // An Abort in the ranking's missing-file message has ended the program already.
    if (!programEnded_)
        endProgram(false);
    event->accept();
}

// Minimising the window pauses the board in play.
void TMainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        playAids_->ask(HelpAsk::Pause);
    QWidget::changeEvent(event);
}

void TMainForm::showError(const std::string& text) { services_.errorBox->showError(QString::fromStdString(text)); }

// Ends the program at once: nothing more is recorded, dealt or drawn. A
// program that cannot go on hides its window; a closed one is gone already.
void TMainForm::endProgram(bool byError)
{
    Timer1->stop();
    WorkBitmap = QImage();
    Tiles.clear();
    tilesetslist.clear();
    scaledPictures_.release();
    programEnded_ = true;
    endedByError_ = byError;
    if (byError)
        hide();
    services_.quit();
}

}  // namespace mokaru::tiles
