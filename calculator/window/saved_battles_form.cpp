// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/saved_battles_form.h"

#include "calculator/window/calculator_text.h"

#include "calculator/window/battle_texts.h"
#include "calculator/window/calculator_font.h"
#include "calculator/window/calculator_form.h"
#include "calculator/window/compare_form.h"
#include "calculator/window/inputs_loader.h"
#include "calculator/window/placement.h"
#include "platform/accessibility/key_help.h"
#include "platform/error_box/error_box.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace mokaru::calculator {

namespace {

// Keeps named calculator inputs in saved_, shows them as rows and writes them back to the file
// after a change. The constructor builds the widgets and connections first and reads the file
// last, since filling the list already updates the buttons. Saving, renaming and deleting follow
// one path: change saved_, call write(), then rebuild the rows with showList(). A row number is
// also the index into saved_.battles, so the list must be rebuilt whenever that vector changes.
// Loading and comparing read saved_ without changing it.
constexpr int FontSize = 13;
// The help entry and the Compare button's description say "two to four" in words, so a change here
// has to reach those texts too.
constexpr int MaxCompared = 4;

QPushButton* addButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// What could not be read of the file, in the player's language.
QString problemText(const SavedBattlesProblem& facts)
{
    const QString file = QString::fromLatin1(SavedBattlesFileName);
    // An unreadable file is reported alone: nothing was read from it, so the sentences about lines
    // and keys have nothing to add.
    if (facts.unreadable) {
        return CalculatorText::tr("%1 could not be read (%2); battles are not saved until it can be.")
            .arg(file, markedText(facts.unreadable->c_str()));
    }
    // Unread lines and newer keys can occur together; each gives its own sentence, joined by one
    // space.
    QStringList sentences;
    if (facts.unreadLines > 0) {
        const QString why = markedText(facts.firstUnread.format).arg(QString::fromStdString(facts.firstUnread.piece));
        // Both values go into one arg() call on purpose: a "%1" inside the piece quoted from the
        // file is then left as text. Two chained calls could fill it as a marker. The count fills
        // %n and picks the plural form.
        sentences.append(
            CalculatorText::tr("%n lines of %1 could not be read (the first: %2) and are kept in the file as written.",
                               nullptr, int(facts.unreadLines))
                .arg(file, why));
    }
    if (!facts.newerKeys.empty()) {
        sentences.append(CalculatorText::tr("Keys of a newer version (%1) are left out here and kept in the file.")
                             .arg(QString::fromStdString(facts.newerKeys)));
    }
    return sentences.join(u' ');
}

// These entries are only text. The keys themselves are answered by the connections in the
// constructor, by eventFilter() for Delete and by the Escape shortcut, so a key changed there must
// be changed here as well.
QList<platform::KeyHelpEntry> savedBattlesKeys()
{
    return {
        {CalculatorText::tr("Enter in the name box"),
         CalculatorText::tr("Save the calculator's inputs under the name")},
        {CalculatorText::tr("Enter, double-click in the list"),
         CalculatorText::tr("Load the battle into the calculator")},
        {CalculatorText::tr("Ctrl+click, Shift+click, Shift+arrows"),
         CalculatorText::tr("Choose two to four battles to compare")},
        {CalculatorText::tr("Delete"), CalculatorText::tr("Delete the chosen battles")},
        {CalculatorText::tr("Escape"), CalculatorText::tr("Close the Saved battles window")},
        {QStringLiteral("F1"), CalculatorText::tr("Show or hide this list")},
    };
}

}  // namespace

// Qt::Window makes this a window of its own although the main form is its parent and deletes it.
// confirm_ starts as a modal message box and can be replaced through setConfirm(), which lets
// replacing and deleting run without a box on the screen.
TSavedBattlesForm::TSavedBattlesForm(TMainForm& mainForm, platform::ErrorBox& errorBox, std::string path)
    : QWidget(&mainForm, Qt::Window), mainForm_(mainForm), errorBox_(errorBox), path_(std::move(path)),
      confirm_([](QWidget* parent, const QString& question) {
          // The question holds a name the player typed or the file holds: plain text, never markup.
          QMessageBox box(QMessageBox::Question, CalculatorText::tr("Saved battles"), question,
                          QMessageBox::Yes | QMessageBox::No, parent);
          box.setTextFormat(Qt::PlainText);
          // exec() waits for the answer; anything other than Yes counts as no.
          return box.exec() == QMessageBox::Yes;
      })
{
    setObjectName(QStringLiteral("SavedBattlesForm"));
    setWindowTitle(CalculatorText::tr("Saved battles"));
    setFont(calculatorFont(FontSize));

    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    // The text quotes pieces of the file, so it is shown as written and not read as markup.
    problemLabel->setTextFormat(Qt::PlainText);
    problemLabel->setWordWrap(true);
    problemLabel->hide();

    auto* nameLabel = new QLabel(CalculatorText::tr("&Name:"), this);
    nameBox = new QLineEdit(this);
    nameBox->setObjectName(QStringLiteral("nameBox"));
    nameBox->setAccessibleName(CalculatorText::tr("Name of the battle"));
    nameBox->setMaxLength(200);
    nameBox->setPlaceholderText(CalculatorText::tr("a name for the calculator's inputs"));
    // The buddy makes the label's Alt+N move the focus to the name box.
    nameLabel->setBuddy(nameBox);
    saveButton = addButton(CalculatorText::tr("&Save current inputs"), "SaveButton", this);

    battleList = new QListWidget(this);
    battleList->setObjectName(QStringLiteral("battleList"));
    battleList->setAccessibleName(CalculatorText::tr("Saved battles"));
    // Ctrl and Shift choose several rows; comparing, and deleting more than one battle, depend on
    // this mode.
    battleList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    battleList->setMinimumSize(440, 220);

    loadButton = addButton(CalculatorText::tr("&Load"), "LoadButton", this);
    renameButton = addButton(CalculatorText::tr("&Rename to the name"), "RenameButton", this);
    deleteButton = addButton(CalculatorText::tr("&Delete"), "DeleteButton", this);
    compareButton = addButton(CalculatorText::tr("&Compare"), "CompareButton", this);
    closeButton = addButton(CalculatorText::tr("Close"), "CloseButton", this);
    loadButton->setAccessibleDescription(CalculatorText::tr("Set the calculator's inputs to the chosen battle"));
    renameButton->setAccessibleDescription(CalculatorText::tr("Give the chosen battle the name in the name box"));
    compareButton->setAccessibleDescription(CalculatorText::tr("Show two to four chosen battles side by side"));

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(nameBox, 1);
    nameRow->addWidget(saveButton);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {loadButton, renameButton, deleteButton, compareButton}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    // While hidden, the label takes no room in the layout, so the name row stands at the top
    // unless there is a problem to tell.
    layout->addWidget(problemLabel);
    layout->addLayout(nameRow);
    layout->addWidget(battleList, 1);
    layout->addLayout(buttons);

    connect(saveButton, &QPushButton::clicked, this, &TSavedBattlesForm::saveCurrent);
    connect(nameBox, &QLineEdit::returnPressed, this, &TSavedBattlesForm::saveCurrent);
    connect(loadButton, &QPushButton::clicked, this, &TSavedBattlesForm::loadChosen);
    // The activated item is not used: loadChosen() goes by the selection, as it does for the
    // button.
    connect(battleList, &QListWidget::itemActivated, this, &TSavedBattlesForm::loadChosen);
    connect(renameButton, &QPushButton::clicked, this, &TSavedBattlesForm::renameChosen);
    connect(deleteButton, &QPushButton::clicked, this, &TSavedBattlesForm::deleteChosen);
    connect(compareButton, &QPushButton::clicked, this, &TSavedBattlesForm::compareChosen);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(battleList, &QListWidget::itemSelectionChanged, this, &TSavedBattlesForm::updateButtons);
    // Keys go to the widget with the focus, so the filter sits on the list and not on the window.
    battleList->installEventFilter(this);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    platform::installKeyHelp(this, CalculatorText::tr("Saved battles keys"), savedBattlesKeys());

    // Whatever the file holds that cannot be read is said here, once, and never in a box.
    SavedBattlesRead read = readSavedBattles(path_);
    // Whatever could be read is kept even when there is a problem; the problem and its facts are
    // separate members and stay usable after this move.
    saved_ = std::move(read.saved);
    if (read.problem) {
        problemLabel->setText(problemText(read.facts));
        problemLabel->show();
    }
    showList(0);
}

// The list's own keys come first: a shortcut of the window would not see Delete there.
bool TSavedBattlesForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == battleList && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
        deleteChosen();
        // True ends the event here, so the list does not handle the same key press again.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TSavedBattlesForm::showBeside()
{
    showBesideMainWindow(*this, mainForm_);
    nameBox->setFocus();
}

// Rebuilds the rows in the order of saved_.battles, which is what lets chosenRows() return indexes
// into it. `current` may lie past the end, as after deleting the last row; it is then brought back
// to the last battle.
void TSavedBattlesForm::showList(int current)
{
    battleList->clear();
    for (const SavedBattle& battle : saved_.battles) {
        const QString name = QString::fromStdString(battle.name);
        auto* item = new QListWidgetItem(name + QStringLiteral("  —  ") + battleSummary(battle.inputs));
        battleList->addItem(item);
    }
    // An empty list has no row to choose, and std::clamp needs its upper bound, here -1, to be no
    // less than the lower.
    if (!saved_.battles.empty()) {
        battleList->setCurrentRow(std::clamp(current, 0, int(saved_.battles.size()) - 1));
    }
    // Called directly as well, so that the buttons are right for an empty list too.
    updateButtons();
}

// selectedItems() promises no order, so the rows are sorted: front() is then the topmost chosen
// row, and compared battles stand in the order of the list.
QList<int> TSavedBattlesForm::chosenRows() const
{
    QList<int> rows;
    for (const QListWidgetItem* item : battleList->selectedItems()) {
        rows.append(battleList->row(item));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TSavedBattlesForm::updateButtons()
{
    const qsizetype chosen = chosenRows().size();
    loadButton->setEnabled(chosen == 1);
    renameButton->setEnabled(chosen == 1);
    deleteButton->setEnabled(chosen >= 1);
    compareButton->setEnabled(chosen >= 2 && chosen <= MaxCompared);
}

// Writes the whole of saved_ and tells the player when that fails. The change itself stays in
// memory and in the list, so a later write that succeeds carries it too.
bool TSavedBattlesForm::write()
{
    // The file must not be overwritten in this state; the box repeats the reason already shown in
    // problemLabel.
    if (!saved_.writable) {
        errorBox_.showError(CalculatorText::tr("The battles are not saved: %1").arg(problemLabel->text()));
        return false;
    }
    if (const auto error = writeSavedBattles(path_, saved_)) {
        errorBox_.showError(CalculatorText::tr("Cannot write %1: %2")
                                .arg(QString::fromStdString(path_), QString::fromStdString(error->text)));
        return false;
    }
    return true;
}

// Saves under the name typed, with outer spaces dropped and inner runs made one: "  Two   armies "
// becomes "Two armies". Without a name it takes the next number, so with two battles saved it is
// "Battle 3". A name already in the list, compared exactly, replaces that battle's inputs after a
// question.
void TSavedBattlesForm::saveCurrent()
{
    QString name = nameBox->text().simplified();
    if (name.isEmpty()) {
        name = CalculatorText::tr("Battle %1").arg(saved_.battles.size() + 1);
    }
    const std::string key = name.toStdString();
    const auto same = std::find_if(saved_.battles.begin(), saved_.battles.end(),
                                   [&key](const SavedBattle& battle) { return battle.name == key; });
    // The index a new battle gets once it is appended; a replaced battle puts its own row here
    // instead.
    int row = int(saved_.battles.size());
    if (same != saved_.battles.end()) {
        if (!confirm_(this,
                      CalculatorText::tr("Replace the saved battle \"%1\" by the calculator's inputs?").arg(name))) {
            // Refusing leaves the typed name in the box, ready to be altered.
            return;
        }
        row = int(same - saved_.battles.begin());
        same->inputs = mainForm_.inputs();
    } else {
        saved_.battles.push_back({key, mainForm_.inputs(), BattleJson::object()});
    }
    write();
    showList(row);
    nameBox->clear();
}

// The count is checked again here because Enter and double-click arrive without passing the
// button; with several battles chosen they load nothing.
void TSavedBattlesForm::loadChosen()
{
    const QList<int> rows = chosenRows();
    if (rows.size() != 1) {
        return;
    }
    loadIntoCalculator(mainForm_, saved_.battles[std::size_t(rows.front())].inputs);
}

void TSavedBattlesForm::renameChosen()
{
    const QList<int> rows = chosenRows();
    const QString name = nameBox->text().simplified();
    if (rows.size() != 1 || name.isEmpty()) {
        // The button is enabled by the selection alone, so an empty name does get here; the focus
        // then goes to where the name is missing.
        nameBox->setFocus();
        return;
    }
    saved_.battles[std::size_t(rows.front())].name = name.toStdString();
    write();
    showList(rows.front());
    nameBox->clear();
}

void TSavedBattlesForm::deleteChosen()
{
    const QList<int> rows = chosenRows();
    // The Delete key reaches this method even when nothing is chosen and the button is disabled.
    if (rows.isEmpty()) {
        return;
    }
    const QString question = rows.size() == 1
        ? CalculatorText::tr("Delete the saved battle \"%1\"?")
              .arg(QString::fromStdString(saved_.battles[std::size_t(rows.front())].name))
        : CalculatorText::tr("Delete the %1 chosen battles?").arg(rows.size());
    if (!confirm_(this, question)) {
        return;
    }
    // The battles to keep are moved to a new vector, so the chosen row numbers stay valid
    // throughout; erasing one by one would shift the rows after each.
    std::vector<SavedBattle> kept;
    for (std::size_t row = 0; row < saved_.battles.size(); ++row) {
        if (!rows.contains(int(row))) {
            kept.push_back(std::move(saved_.battles[row]));
        }
    }
    saved_.battles = std::move(kept);
    write();
    // The first row after the topmost deleted one that was kept moves up into its place: deleting
    // rows 1 and 3 of five leaves old rows 0, 2 and 4, and old row 2 is now chosen as row 1.
    showList(rows.front());
}

void TSavedBattlesForm::compareChosen()
{
    const QList<int> rows = chosenRows();
    if (rows.size() < 2 || rows.size() > MaxCompared) {
        return;
    }
    std::vector<SavedBattle> battles;
    for (const int row : rows) {
        // Copies, so saved_ keeps its own battles.
        battles.push_back(saved_.battles[std::size_t(row)]);
    }
    // Made at the first comparison and used again for later ones; as a child of this window it is
    // deleted with it.
    if (compareForm_ == nullptr) {
        compareForm_ = new TCompareForm(mainForm_, this);
    }
    compareForm_->showBattles(battles);
    compareForm_->show();
    // The window may already be open behind others, where show() alone would not bring it forward.
    compareForm_->raise();
    compareForm_->activateWindow();
}

}  // namespace mokaru::calculator
