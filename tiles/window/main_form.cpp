#include "tiles/window/main_form.h"

#include "tiles/window/board_accessibility.h"
#include "tiles/records/best_times.h"
#include "tiles/records/config_file.h"
#include "tiles/window/edit_box.h"
#include "platform/error_box/error_box.h"
#include "platform/text_file/file_text_qt.h"
#include "tiles/records/game_clock.h"
#include "platform/midi/midi_player.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/rules/random_source.h"
#include "tiles/window/tile_set.h"
#include "tiles/window/window_picture.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace mokaru::tiles {

TMainForm::TMainForm(TilesServices services, QWidget* parent) : QWidget(parent), services_(std::move(services))
{
    // Before any control exists: Qt keeps the first interface it makes for an object.
    installTilesAccessibility();
    createControls();
    createKeyboardAccess();
    createPlayExtras();
    describeControls();
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate()
{
    const ConfigurationRead configuration = readconfiguration(inWorkingFolder(ConfigFileName));
    if (configuration.error)
        showError(configuration.error->text);
    nameedit->setText(platform::fileTextToQString(configuration.values.playerName));
    // The name keeps the file's bytes; only a typed name is stored as UTF-8.
    Game.PlayerName = configuration.values.playerName;
    Game.MusicAtStart = configuration.values.musicAtStart;
    // The data folder is a prefix of the best-times file names, so a relative
    // one lies in the working folder like every other file.
    Game.DataPath = inWorkingFolder(configuration.values.dataPath);
    sweepStaleTableWrites(Game.DataPath);

    timeedit->setText(QStringLiteral("00:00"));

    TileSetLoad tileSet
        = loadTileSet(QString::fromStdString(inWorkingFolder(TileSetFileName)), QString::fromLatin1(TileSetFileName));
    if (tileSet.picture.isNull()) {
        services_.errorBox->showError(tileSet.error);
        endProgram();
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
    // Stacked rather than composed: at 100 % the board is painted, which
    // draws a stacked tile as quickly, and the 2x tiles are composed apart.
    stackTiles(tilesetslist, Tiles);

    imagebuffer = QImage(PaintBox->size(), QImage::Format_RGB32);
    imagebuffer.fill(Qt::black);

    openMusic();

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
    if (musicStartPending_)
        QMetaObject::invokeMethod(this, &TMainForm::startPendingMusic, Qt::QueuedConnection);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!programEnded_) {
        stoptimer();
        checkhiscores();
    }
    // An Abort in the ranking's missing-file message has ended the program already.
    if (!programEnded_) {
        releasePictures();
        programEnded_ = true;
        services_.quit();
    }
    event->accept();
}

void TMainForm::showError(const std::string& text) { services_.errorBox->showError(QString::fromStdString(text)); }

std::string TMainForm::inWorkingFolder(const std::string& name) const
{
    if (services_.workingFolder.empty() || name.starts_with('/'))
        return name;
    return services_.workingFolder + "/" + name;
}

// Ends the program at once: nothing more is recorded, dealt or drawn.
void TMainForm::endProgram()
{
    Timer1->stop();
    releasePictures();
    programEnded_ = true;
    endedByError_ = true;
    hide();
    services_.quit();
}

void TMainForm::releasePictures()
{
    WorkBitmap = QImage();
    Tiles.clear();
    tilesetslist.clear();
    sharpTiles_.clear();
    sharpCells_.clear();
    composer_.clear();
}

}  // namespace mokaru::tiles
