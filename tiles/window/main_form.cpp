// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/main_form.h"

#include "platform/accessibility/status_bar_accessibility.h"
#include "platform/error_box/error_box.h"
#include "platform/midi/midi_player.h"
#include "platform/text_file/file_text_qt.h"
#include "tiles/files/config_file.h"
#include "tiles/files/help_settings_file.h"
#include "tiles/records/best_times.h"
#include "tiles/records/game_clock.h"
#include "tiles/records/history/board_record.h"
#include "tiles/rules/random_source.h"
#include "tiles/rules/tile_click.h"
#include "tiles/window/best_times_panel.h"
#include "tiles/window/board_access.h"
#include "tiles/window/board_clock.h"
#include "tiles/window/board_history.h"
#include "tiles/window/board_starter.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/form_help_side.h"
#include "tiles/window/hidden_counts.h"
#include "tiles/window/music_buttons.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/window/picture_button.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/play_options.h"
#include "tiles/window/tile_set_picture.h"
#include "tiles/window/window_picture.h"
#include "tiles/window/window_size_keeper.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QRegion>
#include <QShortcut>
#include <QTimer>
#include <QtMath>

#include <utility>

namespace mokaru::tiles {

namespace {

constexpr const char* MusicFileName = "tiles1.mid";
// A window edge dragged sends a new size every few milliseconds; the board
// is drawn anew once that many pass without one.
constexpr int SettleMilliseconds = 150;

// Round the scaled design, the cloth; the frame is then drawn scaled.
void paintStage(QPainter& painter, const QRect& window, const Stage& stage, const QImage& cloth)
{
    const QRect design = onStage(QRect(QPoint(0, 0), DesignClientSize), stage);
    const QRegion round = QRegion(window).subtracted(design);
    if (!round.isEmpty()) {
        painter.setClipRegion(round);
        painter.fillRect(window, QBrush(cloth));
        painter.setClipping(false);
    }
    painter.translate(stage.offset);
    painter.scale(stage.scale, stage.scale);
}

}  // namespace

// The window as the looks a player chooses meet it.
class TMainForm::LooksSide final : public LooksWindow {
public:
    explicit LooksSide(TMainForm& form) : form_(form) {}

    bool programEnded() const override { return form_.programEnded_; }
    void showTileSet(const QImage& page) override;
    void showCloth(const char* pictureName) override;

private:
    TMainForm& form_;
};

void TMainForm::LooksSide::showTileSet(const QImage& page)
{
    cutTileSet(page, form_.WorkBitmap, form_.tilesetslist);
    stackTiles(form_.tilesetslist, form_.Tiles);
    form_.scaledPictures_.refit();
    form_.DrawBoard();
    // The selected tile in the new set.
    if (form_.Game.SelectionState != 1)
        return;
    form_.chosenimage->blank();
    QPainter painter(&form_.chosenimage->canvas());
    form_.scaledPictures_.drawTile(painter, form_.Game.SelectedKind, form_.Game.SelectedLayer);
    painter.end();
    form_.chosenimage->update();
}

void TMainForm::LooksSide::showCloth(const char* pictureName)
{
    form_.scaledPictures_.setCloth(pictureName);
    form_.DrawBoard();
    form_.update();
}

// The window as the Preferences window meets it.
class TMainForm::PreferencesSide final : public PreferencesWindow {
public:
    explicit PreferencesSide(TMainForm& form) : form_(form) {}

    bool programEnded() const override { return form_.programEnded_; }
    QString playerName() const override { return form_.nameedit->text(); }
    void setPlayerName(const QString& name) override { form_.nameedit->setText(name); }
    bool musicAtStart() const override { return form_.Game.MusicAtStart; }
    void useConfiguration(bool musicAtStart, const std::string& dataPath) override;

private:
    TMainForm& form_;
};

void TMainForm::PreferencesSide::useConfiguration(bool musicAtStart, const std::string& dataPath)
{
    form_.Game.MusicAtStart = musicAtStart;
    // The table shown is read again from the folder chosen, where the board in play is then ranked.
    if (dataPath != form_.Game.DataPath) {
        form_.Game.DataPath = dataPath;
        form_.readhiscores();
    }
}

TMainForm::TMainForm(TilesServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), looksSide_(std::make_unique<LooksSide>(*this)),
      looks_(*looksSide_, services_)
{
    // Before any control exists: Qt keeps the first interface it makes for an object.
    installTilesAccessibility();
    createControls();
    access_ = new BoardAccess(this, Game, PaintBox, chosenimage, winpanel1024);
    describeControls();
    auto side = std::make_unique<HelpSide>(*this);
    playAids_ = new PlayAids(this, *side, *access_, PaintBox, nameedit, redcloth1024,
                             services_.inWorkingFolder(HelpSettingsFileName), services_.judge);
    helpSide_ = std::move(side);
    history_ = std::make_unique<BoardHistory>(this, bestTimes_->panel(), access_->keyHelp(), Game, services_);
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
    settleTimer_ = new QTimer(this);
    settleTimer_->setSingleShot(true);
    settleTimer_->setInterval(SettleMilliseconds);
    connect(settleTimer_, &QTimer::timeout, this, &TMainForm::settleBoard);
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreen->setObjectName(QStringLiteral("fullScreenShortcut"));
    connect(fullScreen, &QShortcut::activated, this, [this] { windowSize_.toggleFullScreen(); });
    auto* tileSetKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    tileSetKey->setObjectName(QStringLiteral("tileSetShortcut"));
    connect(tileSetKey, &QShortcut::activated, this, [this] { looks_.nextTileSet(); });
    auto* clothKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), this);
    clothKey->setObjectName(QStringLiteral("clothShortcut"));
    connect(clothKey, &QShortcut::activated, this, [this] { looks_.nextCloth(); });
    auto* preferencesKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this);
    preferencesKey->setObjectName(QStringLiteral("preferencesShortcut"));
    connect(preferencesKey, &QShortcut::activated, this, [this] { preferences_->openPreferences(); });
    options_ = std::make_unique<PlayOptions>(this, *helpSide_, *playAids_, *access_,
                                             services_.inWorkingFolder(HelpSettingsFileName));
    preferencesSide_ = std::make_unique<PreferencesSide>(*this);
    preferences_
        = std::make_unique<PreferencesOpener>(this, *preferencesSide_, looks_, *options_, *playAids_, services_);
    FormCreate();
}

TMainForm::~TMainForm()
{
    // The help goes before the side of the window it reaches, and the status
    // a screen reader may still ask for while the children are hidden goes
    // before the board it tells of.
    delete playAids_;
    delete statusBar_;
}

void TMainForm::FormCreate()
{
    const ConfigurationRead configuration = readconfiguration(services_.inWorkingFolder(ConfigFileName));
    preferences_->setConfiguration(configuration.values);
    if (configuration.error)
        services_.errorBox->showError(QString::fromStdString(configuration.error->text));
    nameedit->setText(platform::fileTextToQString(configuration.values.playerName));
    // The name keeps the file's bytes; only a typed name is stored as UTF-8.
    Game.PlayerName = configuration.values.playerName;
    Game.MusicAtStart = configuration.values.musicAtStart;
    // The data folder is a prefix of the best-times file names, so a relative
    // one lies in the working folder like every other file.
    Game.DataPath = services_.inWorkingFolder(configuration.values.dataPath);
    sweepStaleTableWrites(Game.DataPath);

    timeedit->setText(QStringLiteral("00:00"));

    // The tile set and the cloth the player chose, if any; a chosen set that
    // cannot be read is named with the reason, and the game's own is read.
    TileSetLoad tileSet = looks_.readChosenLooks();
    if (looks_.clothNumber() != 1)
        scaledPictures_.setCloth(TileLooks::clothPictureName(looks_.clothNumber()));
    if (tileSet.picture.isNull())
        tileSet = loadTileSet(QString::fromStdString(services_.inWorkingFolder(TileSetFileName)),
                              QString::fromLatin1(TileSetFileName));
    if (tileSet.picture.isNull()) {
        services_.errorBox->showErrorWithReason(tileSet.error, tileSet.reason + u'\n' + tileSetFileRule());
        endProgram(true);
        return;
    }
    // Moved, so that releasing tilesetpage after the cut frees its pixels.
    tilesetpage = std::move(tileSet.picture);

    Game.LayerShift = 7;
    // The design's size at first, and never smaller; larger, the whole
    // window is drawn scaled.
    setMinimumSize(ClientWidth, ClientHeight);
    resize(ClientWidth, ClientHeight);
    move(10, 70);
    PaintBox->setGeometry(13, 77, 752, 520);
    for (QFrame* notice : {winpanel1024, losepanel1024}) {
        notice->hide();
        notice->move(PaintBox->x() + 136, PaintBox->y() + 180);
    }
    frameRatio_ = devicePixelRatioF();
    frame_ = windowFrame(frameRatio_, DesignBoardRect);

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
    boardStart_->chooseboardfirsttime(Game);
    if (!programEnded_)
        windowSize_.restoreWindowSize();
}

void TMainForm::paintEvent(QPaintEvent*)
{
    if (programEnded_)
        return;
    const int scale = pictureScale(devicePixelRatioF(), stage_.scale);
    if (devicePixelRatioF() != frameRatio_ || scale != frameScale_) {
        frameRatio_ = devicePixelRatioF();
        frameScale_ = scale;
        frame_ = windowFrame(frameRatio_, DesignBoardRect, stage_.scale);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!stage_.isDesign())
        paintStage(painter, rect(), stage_, redcloth1024);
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

// A right click beside the board: the board takes every button as a click.
void TMainForm::contextMenuEvent(QContextMenuEvent* event) { preferences_->showMenu(event->globalPos()); }

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!programEnded_) {
        clock_->stoptimer(Game);
        history_->recordBoardEnd(BoardResult::Closed, !losepanel1024->isHidden(), playAids_->help().aids());
        checkhiscores();
        windowSize_.keepWindowSize();
    }
    // An Abort in the ranking's missing-file message has ended the program already.
    if (!programEnded_)
        endProgram(false);
    event->accept();
}

// A window of another size lays the design out again, scaled, and draws the
// board anew at its new size.
void TMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const Stage stage = stageFor(size());
    if (programEnded_ || Tiles.count() == 0 || stage == stage_)
        return;
    stage_ = stage;
    stagedControls_.apply(*this, stage_);
    // Rounded up, so that every pixel of the board's design has a pixel of
    // the window under it, which the pointer can reach.
    PaintBox->resize(qCeil(DesignBoardRect.width() * stage_.scale), qCeil(DesignBoardRect.height() * stage_.scale));
    PaintBox->setStageScale(stage_.scale);
    DrawBoard();
    update();
    settleTimer_->start();
}

void TMainForm::settleBoard()
{
    if (programEnded_)
        return;
    settleTimer_->stop();
    scaledPictures_.settle();
    DrawBoard();
}

// Ends the program at once: nothing more is recorded, dealt or drawn. A
// program that cannot go on hides its window; a closed one is gone already.
void TMainForm::endProgram(bool byError)
{
    clock_->stop();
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
