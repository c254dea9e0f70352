// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_curve.h"
#include "calculator/window/curves_library.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSpinBox;
class QValueAxis;

namespace mokaru::calculator {

// How a battle turns as one input changes: the men left standing of each side along unit 1's
// men (0 to a chosen most), or along honour, rank or fatigue, with the draw point marked;
// or the nine unit types as unit 1, each as the men it keeps standing (above 0) or leaves
// the enemy (below 0). It follows every change of the calculator's inputs while shown.
class TCurvesForm : public QWidget {
    Q_OBJECT
public:
    using AskSavePath = std::function<QString(QWidget*, const QString&, const QString&, QString*)>;

    explicit TCurvesForm(const CurvesWindowHost& host);

    void setAskSavePath(AskSavePath ask) { askSavePath_ = std::move(ask); }

    // The curve shown, and the nine when they are shown.
    const BattleCurve& curve() const { return curve_; }
    const std::vector<BattleCurve>& typeCurves() const { return typeCurves_; }
    CurveRange range() const;

    // The chart as it is exported.
    QImage chartPicture();
    void exportCurve();

    QComboBox* fieldBox;
    QSpinBox* mostMenBox;
    QCheckBox* allTypesBox;
    QLabel* drawLabel;
    QChartView* chartView;
    QPushButton* exportButton;
    QPushButton* closeButton;

    // The main window tells of a change before its own recompute has run; the curves follow
    // once it and any nested change are done.
    Q_SLOT void scheduleRefresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createChart();
    void refresh();
    void showTwoSides();
    void showAllTypes();
    QString drawText() const;

    CurvesWindowHost host_;
    AskSavePath askSavePath_;
    BattleCurve curve_;
    std::vector<BattleCurve> typeCurves_;
    QChart* chart_ = nullptr;
    QValueAxis* xAxis_ = nullptr;
    QValueAxis* yAxis_ = nullptr;
    QLineSeries* side1Series_ = nullptr;
    QLineSeries* side2Series_ = nullptr;
    QScatterSeries* drawSeries_ = nullptr;
    std::array<QLineSeries*, UnitTypeCount> typeSeries_{};
    bool refreshPending_ = false;
    bool mostMenChosen_ = false;
};

}  // namespace mokaru::calculator
