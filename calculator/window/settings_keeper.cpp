// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/settings_keeper.h"

#include "calculator/files/battle_json.h"
#include "calculator/files/calculator_settings.h"
#include "calculator/window/calculator_form.h"
#include "calculator/window/calculator_text.h"
#include "calculator/window/inputs_loader.h"
#include "calculator/window/preferences_form.h"
#include "platform/accessibility/key_help.h"
#include "platform/error_box/error_box.h"

#include <QAction>
#include <QEvent>
#include <QShortcut>

#include <tuple>
#include <utility>

namespace mokaru::calculator {

namespace {

// The file's lines stand for its settings: two settings that write the same lines are the same.
bool sameSettings(const CalculatorSettings& a, const CalculatorSettings& b)
{
    const auto key = [](const CalculatorSettings& s) {
        return std::tuple(s.openWithLastBattle, s.lastBattle ? battleInputsJson(*s.lastBattle).dump() : std::string(),
                          s.exportFolder, s.windowWidth, s.windowHeight, s.windowShape, s.otherLines);
    };
    return key(a) == key(b);
}

}  // namespace

SettingsKeeper::SettingsKeeper(TMainForm& mainForm, platform::ErrorBox& errorBox, std::string settingsPath)
    : QObject(&mainForm), mainForm_(mainForm), errorBox_(errorBox), settingsPath_(std::move(settingsPath))
{
    const CalculatorSettings settings = readCalculatorSettings(settingsPath_);
    openWithLastBattle_ = settings.openWithLastBattle;
    mainForm_.setExportFolder(QString::fromStdString(settings.exportFolder));
    if (settings.openWithLastBattle && settings.lastBattle) {
        loadIntoCalculator(mainForm_, *settings.lastBattle);
    }
    // A size smaller than the first one (a hand-edited file) is the first one.
    if (settings.windowWidth > 0) {
        mainForm_.resize(mainForm_.minimumSize().expandedTo({settings.windowWidth, settings.windowHeight}));
    }
    if (settings.windowShape == CalculatorWindowShape::Maximised) {
        mainForm_.setWindowState(mainForm_.windowState() | Qt::WindowMaximized);
    } else if (settings.windowShape == CalculatorWindowShape::FullScreen) {
        mainForm_.setWindowState(mainForm_.windowState() | Qt::WindowFullScreen);
    }
    mainForm_.installEventFilter(this);

    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), &mainForm_);
    shortcut->setObjectName(QStringLiteral("PreferencesShortcut"));
    connect(shortcut, &QShortcut::activated, this, [this] { openPreferences(); });
    // The key is shown after the tab; the shortcut above answers it.
    auto* entry = new QAction(CalculatorText::tr("Preferences...\tCtrl+,"), &mainForm_);
    entry->setObjectName(QStringLiteral("PreferencesAction"));
    connect(entry, &QAction::triggered, this, [this] { openPreferences(); });
    mainForm_.setContextMenuPolicy(Qt::ActionsContextMenu);
    mainForm_.addAction(entry);

    if (auto* help = mainForm_.findChild<platform::KeyHelp*>()) {
        help->addEntries(
            CalculatorText::tr("Right-click"),
            {{CalculatorText::tr("Ctrl+,"),
              CalculatorText::tr("Open Preferences: what the calculator opens with, and where exports go")},
             {QStringLiteral("F11"), CalculatorText::tr("Full screen, and back")}});
    }
}

TPreferencesForm* SettingsKeeper::openPreferences()
{
    PreferencesActions actions;
    actions.apply = [this](const PreferencesChoice& choice) {
        openWithLastBattle_ = choice.openWithLastBattle;
        mainForm_.setExportFolder(choice.exportFolder);
    };
    actions.keep = [this](const PreferencesChoice& choice) {
        CalculatorSettings settings = readCalculatorSettings(settingsPath_);
        settings.openWithLastBattle = choice.openWithLastBattle;
        settings.exportFolder = choice.exportFolder.toStdString();
        if (const auto error = writeCalculatorSettings(settingsPath_, settings)) {
            return QString::fromStdString(error->text);
        }
        return QString();
    };
    actions.refuse = [this](const QString& error) { errorBox_.showError(error); };
    auto* form = new TPreferencesForm({openWithLastBattle_, mainForm_.exportFolder()}, std::move(actions), &mainForm_);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->open();
    return form;
}

bool SettingsKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &mainForm_ && event->type() == QEvent::Close) {
        keepAtClose();
    }
    return QObject::eventFilter(watched, event);
}

// Read again and written whole, so that a line another version added is kept; written only
// when something changed, so that a player who changes nothing leaves no file behind. The
// last battle is kept only while the player asks to open with it.
void SettingsKeeper::keepAtClose()
{
    const CalculatorSettings before = readCalculatorSettings(settingsPath_);
    CalculatorSettings settings = before;
    settings.openWithLastBattle = openWithLastBattle_;
    settings.exportFolder = mainForm_.exportFolder().toStdString();
    if (openWithLastBattle_) {
        settings.lastBattle = mainForm_.inputs();
    }
    const bool enlarged = mainForm_.isMaximized() || mainForm_.isFullScreen();
    const QSize normal = enlarged ? mainForm_.normalGeometry().size() : mainForm_.size();
    const bool first = !normal.isValid() || normal == mainForm_.minimumSize();
    settings.windowWidth = first ? 0 : normal.width();
    settings.windowHeight = first ? 0 : normal.height();
    settings.windowShape = mainForm_.isFullScreen() ? CalculatorWindowShape::FullScreen
        : mainForm_.isMaximized()                   ? CalculatorWindowShape::Maximised
                                                    : CalculatorWindowShape::Normal;
    // A folder that cannot be written (read-only, full) keeps the window as it was next time;
    // an error box on every close would say so at the worst moment.
    if (!sameSettings(before, settings)) {
        static_cast<void>(writeCalculatorSettings(settingsPath_, settings));
    }
}

SettingsKeeper* installSettingsKeeper(TMainForm& mainForm, platform::ErrorBox& errorBox, std::string settingsPath)
{
    return new SettingsKeeper(mainForm, errorBox, std::move(settingsPath));
}

}  // namespace mokaru::calculator
