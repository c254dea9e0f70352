// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"
#include "calculator/model/battle_outputs.h"
#include "calculator/window/calculator_accessibility.h"
#include "calculator/window/form_stretch.h"
#include "calculator/window/label_size.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QResizeEvent;
class QStatusBar;

namespace mokaru::platform {
class ErrorBox;
class Gauge;
}

namespace mokaru::calculator {

class DropDownList;
class RadioGroup;
class TAboutForm;
class TUnitsForm;

// The calculator's main window: every change of an input is stored in the inputs and
// followed at once by a full recomputation whose results land in the result controls.
class TMainForm : public QWidget, private BattleOutputs {
    Q_OBJECT
public:
    explicit TMainForm(platform::ErrorBox& errorBox, QWidget* parent = nullptr);

    // The viewer and the About box are created after the main window and opened from it.
    void setReferenceWindows(TUnitsForm* unitsForm, TAboutForm* aboutForm);

    const BattleInputs& inputs() const { return inputs_; }

    // Sets unit 1's type, then its count when one is given, as the user would: each is an
    // ordinary change of that input. For the Counters window's choice of a row.
    void chooseUnit1(std::int32_t type, std::optional<std::int32_t> count);

    // Stores every input from its control, then recomputes once: for controls set all at
    // once with their signals blocked, as a saved battle is loaded.
    void storeAllInputs();

    // F11: full screen, and back to the window as it was before.
    void toggleFullScreen();

    // The folder the export dialogs start in; empty for the working folder.
    const QString& exportFolder() const { return exportFolder_; }
    void setExportFolder(const QString& folder) { exportFolder_ = folder; }

signals:
    // An input was stored and the recompute is under way; the Counters window follows it.
    void inputsChanged();

public:
    QFrame* Panel1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QFrame* Panel2;
    QLabel* Unit1StatsLabel;
    QLabel* Unit2StatsLabel;
    QLineEdit* Unit1NumBox;
    QLineEdit* Unit2NumBox;
    DropDownList* Unit1TypeBox;
    DropDownList* Unit2TypeBox;
    DropDownList* Unit1HonorBox;
    DropDownList* Unit2HonorBox;
    DropDownList* Unit1RankBox;
    DropDownList* Unit2RankBox;
    DropDownList* Unit1FatigueBox;
    DropDownList* Unit2FatigueBox;
    DropDownList* Unit1FormationBox;
    DropDownList* Unit2FormationBox;
    QFrame* Panel4;
    RadioGroup* ElevationRadioGroup;
    RadioGroup* Unit1AttackRadioGroup;
    RadioGroup* Unit2AttackRadioGroup;
    RadioGroup* LocationRadioGroup;
    platform::Gauge* Chance1CGauge;
    platform::Gauge* Chance2CGauge;
    platform::Gauge* Damage1CGauge;
    platform::Gauge* Damage2CGauge;
    QFrame* Panel3;
    QLabel* WinningUnitLabel;
    QLabel* Label4;
    QLabel* WinningUnitNumber;
    QLabel* LoserLabel;
    QLabel* NumLabel;
    DropDownList* ParameterBox;
    QStatusBar* StatusBar;
    QLabel* statusText;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createTopBar();
    void createUnitRows();
    void createSituationGroups();
    void createResults();
    void followWindowSize();
    void placeDrawLine();
    void placeWinnerLines();

    void FormCreate();
    void InitUnitLists();

    void Unit1NumBoxChange();
    void Unit2NumBoxChange();
    void Unit1TypeBoxChange();
    void Unit2TypeBoxChange();
    void Unit1HonorBoxChange();
    void Unit2HonorBoxChange();
    void Unit1RankBoxChange();
    void Unit2RankBoxChange();
    void Unit1FatigueBoxChange();
    void Unit2FatigueBoxChange();
    void Unit1FormationBoxChange();
    void Unit2FormationBoxChange();
    void ElevationRadioGroupClick();
    void LocationRadioGroupClick();
    void ParameterBoxChange();
    void Unit1AttackRadioGroupClick();
    void Unit2AttackRadioGroupClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    void numBoxChange(QLineEdit* box, std::int32_t& count);
    void listChange(const DropDownList* list, std::int32_t& field);
    void attackRadioGroupClick(const RadioGroup* group, std::int32_t& direction, RadioGroup* otherGroup,
                               std::int32_t& otherDirection);
    void showDocument(const QString& fileName);

    void runHandler(const std::function<void()>& body);
    bool nestedRunFailed() const { return pendingError_.has_value(); }
    void recompute();

    std::string shownText(const char* markedText) const override;
    void setUnit1StatsLabel(const std::string& text) override;
    void setUnit2StatsLabel(const std::string& text) override;
    void setWinningUnitLabel(const std::string& text) override;
    void setWinningUnitNumber(const std::string& text) override;
    void setChance1CGauge(int value) override;
    void setChance2CGauge(int value) override;
    void setDamage1CGauge(int value) override;
    void setDamage2CGauge(int value) override;
    void setNumLabel(const std::string& text) override;
    void setLoserLabel(const std::string& text) override;

    platform::ErrorBox& errorBox_;
    TUnitsForm* unitsForm_ = nullptr;
    TAboutForm* aboutForm_ = nullptr;
    BattleInputs inputs_;
    int handlerDepth_ = 0;
    std::optional<QString> pendingError_;
    bool numLabelChanged_ = false;
    // The stats, winner and loser lines are made of the nine unit names.
    KnownTextSizes unitTextSizes_;
    // What the screen reader's side is given, gathered as the controls are made.
    CalculatorControls accessControls_;
    CalculatorAccess* access_ = nullptr;
    FormStretch stretch_;
    QLabel* lastMenLabel_ = nullptr;
    bool maximisedBeforeFullScreen_ = false;
    QString exportFolder_;
};

}  // namespace mokaru::calculator
