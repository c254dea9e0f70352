// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/preferences_dialog.h"
#include "tiles/window/tiles_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <utility>

namespace mokaru::tiles {

namespace {

// Sets 1 to 3 have names of their own; a number outside them gets the default form, so 4 reads "4:
// your own". The caption is only for show, as the number itself goes along as the item's data.
QString tileSetCaption(int number)
{
    switch (number) {
    case 1: return TilesText::tr("1: ivory");
    case 2: return TilesText::tr("2: high contrast");
    case 3: return TilesText::tr("3: lacquer");
    default: return TilesText::tr("%1: your own").arg(number);
    }
}

}  // namespace

// The checks run from the text to the place to the files in it, and the first that fails gives the
// sentence. An empty `folder` passes the first check, since it stands for the game's folder.
QString folderRefusal(const QString& folder, const QString& inWorkingFolder)
{
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        return TilesText::tr("The folder must end in \"/\": the game puts the file names right after it.");
    // Without its final "/", so that a file of the name is found as a file.
    QString path = inWorkingFolder.isEmpty() ? QStringLiteral(".") : inWorkingFolder;
    // The size test keeps a bare "/" whole: "scores//" becomes "scores", but "/" stays the root
    // instead of turning into an empty path.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const QFileInfo place(path);
    if (!place.exists())
        return TilesText::tr("There is no folder %1.").arg(folder);
    // Must follow the check for existence: `isDir` is also false for a path that names nothing,
    // which would then be called a file.
    if (!place.isDir())
        return TilesText::tr("%1 is a file, not a folder.").arg(folder);
    if (!place.isWritable())
        return TilesText::tr("The game may not write in %1, so it could not keep your times there.").arg(folder);
    // Stops at the first name missing, so a folder without files 3 and 7 is refused for
    // hi_layout3.hi alone.
    for (int layout = 1; layout <= 16; ++layout) {
        const QString name = QStringLiteral("hi_layout%1.hi").arg(layout);
        if (!QFileInfo::exists(QDir(place.filePath()).filePath(name)))
            return TilesText::tr("%1 lacks the best-times file %2 (it needs hi_layout1.hi to hi_layout16.hi); "
                                 "copy them there first.")
                .arg(folder.isEmpty() ? TilesText::tr("The game's folder") : folder, name);
    }
    return {};
}

// `opened_` keeps the starting values for `reject`. `actions` is moved from here, so the body must
// use `actions_`.
PreferencesDialog::PreferencesDialog(const PreferencesValues& values, PreferencesActions actions, QWidget* parent)
    : QDialog(parent), opened_(values), actions_(std::move(actions)), name_(new QLineEdit(values.name, this)),
      music_(new QCheckBox(TilesText::tr("Play the music at start"), this)),
      folder_(new QLineEdit(values.dataFolder, this)), tileSet_(new QComboBox(this)), cloth_(new QComboBox(this)),
      winnableDeals_(new QCheckBox(TilesText::tr("&Winnable deals only"), this)),
      warning_(new QCheckBox(TilesText::tr("Warn &before a losing move"), this)),
      tint_(new QCheckBox(TilesText::tr("Tint the &selected tile"), this))
{
    setWindowTitle(TilesText::tr("Preferences"));
    setObjectName(QStringLiteral("preferences"));
    music_->setChecked(values.musicAtStart);
    folder_->setPlaceholderText(TilesText::tr("the game's folder"));
    for (const int number : actions_.tileSets)
        tileSet_->addItem(tileSetCaption(number), number);
    // `findData` gives -1 for a set that is not listed, and the first entry is then shown: with
    // sets 1, 2 and 4, a value of 3 selects set 1, which `values` then reports.
    tileSet_->setCurrentIndex(std::max(0, tileSet_->findData(values.tileSet)));
    for (const QString& name : actions_.clothNames)
        cloth_->addItem(name);
    // Cloths count from 1 and the box from 0; `values` adds the 1 again.
    cloth_->setCurrentIndex(values.cloth - 1);
    winnableDeals_->setChecked(values.winnableDealsOnly);
    warning_->setChecked(values.warnBeforeLosingMove);
    tint_->setChecked(values.tintSelection);

    auto* choose = new QPushButton(TilesText::tr("Choose…"), this);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString chosen
            = QFileDialog::getExistingDirectory(this, TilesText::tr("Folder of the best-times files"), folder_->text());
        // An empty answer means the player cancelled, and the text stays. The "/" is added because
        // `folderRefusal` turns down a folder without it.
        if (!chosen.isEmpty())
            folder_->setText(chosen.endsWith(u'/') ? chosen : chosen + u'/');
    });
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(choose);

    auto* form = new QFormLayout;
    form->addRow(TilesText::tr("Your &name:"), name_);
    form->addRow(QString(), music_);
    // A row of two controls takes no buddy of itself: the label names the box.
    auto* folderLabel = new QLabel(TilesText::tr("Best-times &folder:"), this);
    folderLabel->setBuddy(folder_);
    form->addRow(folderLabel, folderRow);
    form->addRow(TilesText::tr("&Tile set:"), tileSet_);
    form->addRow(TilesText::tr("&Cloth:"), cloth_);
    form->addRow(QString(), winnableDeals_);
    form->addRow(QString(), warning_);
    form->addRow(QString(), tint_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // The name, the looks and the switches show in the game as they change.
    connect(name_, &QLineEdit::textEdited, this, &PreferencesDialog::applyNow);
    // Connected after the boxes are filled, so that opening the window applies nothing. Music and
    // folder have no such connection: a change to them alone waits for OK.
    connect(tileSet_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::applyNow);
    connect(cloth_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::applyNow);
    for (QCheckBox* box : {winnableDeals_, warning_, tint_})
        connect(box, &QCheckBox::toggled, this, &PreferencesDialog::applyNow);
}

// A switch the game did not take shows as it still is.
void PreferencesDialog::applyNow()
{
    // The switches are set from the answer with their signals blocked, as a box set back would
    // otherwise emit `toggled` and enter `applyNow` again. The blockers let go when the method
    // returns.
    const PreferencesValues inEffect = actions_.apply(values());
    const QSignalBlocker winnableDeals(winnableDeals_);
    const QSignalBlocker warning(warning_);
    const QSignalBlocker tint(tint_);
    winnableDeals_->setChecked(inEffect.winnableDealsOnly);
    warning_->setChecked(inEffect.warnBeforeLosingMove);
    tint_->setChecked(inEffect.tintSelection);
}

PreferencesValues PreferencesDialog::values() const
{
    // Filled by position, so the order must be that of the fields in `PreferencesValues`; two
    // switches swapped here would still compile.
    return {name_->text(),
            music_->isChecked(),
            folder_->text(),
            tileSet_->currentData().toInt(),
            cloth_->currentIndex() + 1,
            winnableDeals_->isChecked(),
            warning_->isChecked(),
            tint_->isChecked()};
}

void PreferencesDialog::accept()
{
    const auto [error, reason] = actions_.keep(values());
    // Only the error's text decides. Returning before `QDialog::accept` keeps the window open with
    // what the player entered.
    if (!error.isEmpty()) {
        actions_.refuse(error, reason);
        return;
    }
    QDialog::accept();
}

void PreferencesDialog::reject()
{
    // Esc and the window's close button come here too, so they also put back the opening values.
    actions_.apply(opened_);
    QDialog::reject();
}

}  // namespace mokaru::tiles
