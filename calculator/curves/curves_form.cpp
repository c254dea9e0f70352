// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/curves/curves_form.h"

#include "calculator/window/calculator_text.h"
#include "calculator/window/unit_names.h"

#include "calculator/curves/curve_export.h"
#include "calculator/exports/exported_file.h"
#include "calculator/model/unit_catalogue.h"
#include "calculator/window/side_colors.h"
#include "platform/accessibility/key_help.h"
#include "platform/error_box/error_box.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScatterSeries>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace mokaru::calculator {

namespace {

// A curve along men has at most this many points and more than this many steps: enough for a
// line as wide as the chart, few enough to follow a change within a frame.
constexpr std::int32_t MostPointsAlongMen = 1000;
// Nine colours told apart also by those who do not tell red from green, in catalogue order.
const std::array<QColor, UnitTypeCount> TypeColors{{
    {0x00, 0x72, 0xb2},
    {0xe6, 0x9f, 0x00},
    {0x00, 0x9e, 0x73},
    {0xcc, 0x79, 0xa7},
    {0x56, 0xb4, 0xe9},
    {0xd5, 0x5e, 0x00},
    {0x00, 0x00, 0x00},
    {0x99, 0x99, 0x99},
    {0xf0, 0xe4, 0x42},
}};

// The two head-count fields use the Most men box and a spaced axis; any other field runs over the
// lowest to highest level of its catalogue entry in steps of 1.
bool isAlongMen(CurveField field) { return field == CurveField::Unit1Count || field == CurveField::Unit2Count; }

// A draw point in the desktop's number form, to one decimal, without grouping, as "154.3".
QString pointText(double point)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(point, 'f', 1);
}

QString label(CurveField field) { return markedText(curveFieldInfo(field).label); }

// Turns a curve into chart points, with x the field's value and y whatever the caller's function
// picks. Points without a winner are left out, so an index into the result matches one into
// curve.points only when every point names a winner.
QList<QPointF> pointsOf(const BattleCurve& curve, const std::function<double(const CurvePoint&)>& y)
{
    QList<QPointF> points;
    points.reserve(qsizetype(curve.points.size()));
    for (const CurvePoint& point : curve.points) {
        // A run that names no winner leaves a gap rather than a point at 0.
        if (point.winner != 0) {
            points.append({double(point.value), y(point)});
        }
    }
    return points;
}

// The pen carries colour and width for the line. The chart takes the series over here, and that
// has to happen before an axis can be attached to it, as createChart does at its end.
QLineSeries* addSeries(QChart* chart, const QString& name, const QColor& color, int width)
{
    auto* series = new QLineSeries(chart);
    series->setName(name);
    QPen pen(color);
    pen.setWidth(width);
    series->setPen(pen);
    chart->addSeries(series);
    return series;
}

// These are texts only; the shortcuts themselves are made in the constructor. A key added or
// changed there has to be written here as well, or the F1 list tells the player something else.
QList<platform::KeyHelpEntry> curvesKeys()
{
    return {
        {CalculatorText::tr("Tab, Shift+Tab"),
         CalculatorText::tr("Move between the choices, the chart and the buttons")},
        {CalculatorText::tr("Up, Down"),
         CalculatorText::tr("Choose what the curve runs along, or change the most men")},
        {CalculatorText::tr("Ctrl+S"), CalculatorText::tr("Export the curve as a PNG picture or a CSV table")},
        {CalculatorText::tr("Escape"), CalculatorText::tr("Close the Curves window")},
        {QStringLiteral("F1"), CalculatorText::tr("Show or hide this list")},
    };
}

}  // namespace

// The host is copied, but it holds pointers: the inputs and the export folder are read through
// them at the time of use, so what they point to must outlive this window. The main form is the
// parent and so owns the window, while Qt::Window keeps it a window of its own. The default save
// dialog can be replaced through setAskSavePath.
TCurvesForm::TCurvesForm(const CurvesWindowHost& host)
    : QWidget(host.mainForm, Qt::Window), host_(host),
      askSavePath_([](QWidget* parent, const QString& suggested, const QString& filters, QString* chosen) {
          return QFileDialog::getSaveFileName(parent, CalculatorText::tr("Export the curve"), suggested, filters,
                                              chosen);
      })
{
    setObjectName(QStringLiteral("CurvesForm"));
    setWindowTitle(CalculatorText::tr("Curves"));

    auto* fieldLabel = new QLabel(CalculatorText::tr("&Along:"), this);
    fieldBox = new QComboBox(this);
    fieldBox->setObjectName(QStringLiteral("fieldBox"));
    fieldBox->setAccessibleName(CalculatorText::tr("Curve along"));
    for (const CurveFieldInfo& info : CurveFields) {
        // The field travels as the item's data, so range() and refresh() read it back without
        // relying on the row's position or its translated text.
        fieldBox->addItem(markedText(info.label), int(info.field));
    }
    fieldLabel->setBuddy(fieldBox);

    auto* mostLabel = new QLabel(CalculatorText::tr("&Most men:"), this);
    mostMenBox = new QSpinBox(this);
    mostMenBox->setObjectName(QStringLiteral("mostMenBox"));
    mostMenBox->setAccessibleName(CalculatorText::tr("Most men on the axis"));
    mostMenBox->setRange(1, 1000000);
    mostMenBox->setSingleStep(50);
    // Set before valueChanged is connected below, so this does not count as the player's choice;
    // the first refresh puts a value drawn from the inputs in its place.
    mostMenBox->setValue(300);
    mostLabel->setBuddy(mostMenBox);

    allTypesBox = new QCheckBox(CalculatorText::tr("All nine &types as unit 1"), this);
    allTypesBox->setObjectName(QStringLiteral("allTypesBox"));
    allTypesBox->setAccessibleName(CalculatorText::tr("All nine types as unit 1"));

    drawLabel = new QLabel(this);
    drawLabel->setObjectName(QStringLiteral("drawLabel"));
    drawLabel->setTextFormat(Qt::PlainText);
    drawLabel->setWordWrap(true);

    // Made between the choices and the buttons because Tab visits widgets in the order of their
    // creation. The layout below needs chartView, and refresh needs every series and axis, so this
    // also comes before the connections.
    createChart();

    exportButton = new QPushButton(CalculatorText::tr("&Export curve..."), this);
    exportButton->setObjectName(QStringLiteral("ExportButton"));
    closeButton = new QPushButton(CalculatorText::tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));

    auto* choices = new QHBoxLayout;
    choices->addWidget(fieldLabel);
    choices->addWidget(fieldBox);
    choices->addSpacing(12);
    choices->addWidget(mostLabel);
    choices->addWidget(mostMenBox);
    choices->addSpacing(12);
    choices->addWidget(allTypesBox);
    choices->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(drawLabel);
    layout->addWidget(chartView, 1);
    layout->addLayout(buttons);

    // Connected only after the box is filled: the first addItem already changes the current index,
    // and a refresh from there would meet a chart that does not exist yet.
    connect(fieldBox, &QComboBox::currentIndexChanged, this, &TCurvesForm::refresh);
    connect(mostMenBox, &QSpinBox::valueChanged, this, [this] {
        // Nothing sets this back to false, so from the first change by hand the axis keeps the
        // chosen length whatever the inputs do. refresh() blocks the box's signals while it sets a
        // value itself, so its own changes do not arrive here.
        mostMenChosen_ = true;
        refresh();
    });
    connect(allTypesBox, &QCheckBox::toggled, this, &TCurvesForm::refresh);
    connect(exportButton, &QPushButton::clicked, this, &TCurvesForm::exportCurve);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &TCurvesForm::exportCurve);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    platform::installKeyHelp(this, CalculatorText::tr("Curves keys"), curvesKeys());
    // By name: the main window's class is the program's, not this library's.
    connect(host_.mainForm, SIGNAL(inputsChanged()), this, SLOT(scheduleRefresh()));
}

// Makes every series of both views once; showTwoSides and showAllTypes later only refill, show and
// hide them.
void TCurvesForm::createChart()
{
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setAnimationOptions(QChart::NoAnimation);
    side1Series_ = addSeries(chart_, CalculatorText::tr("Unit 1 standing"), Side1Color, 3);
    side2Series_ = addSeries(chart_, CalculatorText::tr("Unit 2 standing"), Side2Color, 3);
    // The index is the unit type throughout: the name, the colour, the series and, in
    // showAllTypes, the entry of typeCurves_ all go by it.
    for (std::size_t type = 0; type < typeSeries_.size(); ++type) {
        typeSeries_[type] = addSeries(chart_, unitNameInFull(int(type)), TypeColors[type], 2);
    }
    drawSeries_ = new QScatterSeries(chart_);
    drawSeries_->setName(CalculatorText::tr("Draw"));
    drawSeries_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    drawSeries_->setMarkerSize(12);
    drawSeries_->setColor(Qt::red);
    drawSeries_->setPointLabelsVisible(true);
    // Qt Charts puts the point's x value in place of @xPoint, so a translation has to keep that
    // word as it is.
    drawSeries_->setPointLabelsFormat(CalculatorText::tr("draw @xPoint"));
    // The markers sit at y 0, which is the lower edge of the plot in the two-sided view; with
    // clipping on, a label there could be cut off.
    drawSeries_->setPointLabelsClipping(false);
    chart_->addSeries(drawSeries_);
    xAxis_ = new QValueAxis(chart_);
    yAxis_ = new QValueAxis(chart_);
    xAxis_->setLabelFormat(QStringLiteral("%d"));
    yAxis_->setLabelFormat(QStringLiteral("%d"));
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    // An axis can be attached only once both it and the series belong to the chart, hence this
    // loop at the end. All series share the one pair of axes, so one setRange serves whichever are
    // visible.
    for (QAbstractSeries* series : chart_->series()) {
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
    }
    chartView = new QChartView(chart_, this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setAccessibleName(CalculatorText::tr("Curve of the men left standing"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setFocusPolicy(Qt::StrongFocus);
    chartView->setMinimumSize(640, 420);
}

CurveRange TCurvesForm::range() const
{
    const auto field = CurveField(fieldBox->currentData().toInt());
    const CurveFieldInfo& info = curveFieldInfo(field);
    if (!isAlongMen(field)) {
        return {info.lowest, info.highest, 1};
    }
    const std::int32_t most = mostMenBox->value();
    // The step is the length divided by 1000, rounded up. 300 men give 1299 / 1000 = 1 and so 301
    // points from 0 to 300; 5000 give 5999 / 1000 = 5 and so 1001 points; 1001 men already need a
    // step of 2.
    return {0, most, std::max(1, (most + MostPointsAlongMen - 1) / MostPointsAlongMen)};
}

void TCurvesForm::showEvent(QShowEvent* event)
{
    // The constructor computes no curve and scheduleRefresh ignores changes while the window is
    // hidden, so each showing has to catch up with the inputs here.
    refresh();
    QWidget::showEvent(event);
}

void TCurvesForm::scheduleRefresh()
{
    // A hidden window needs no work, since showEvent refreshes it. A refresh already waiting will
    // read the inputs as they are when it runs, so several changes in a row cost one computation.
    if (!isVisible() || refreshPending_) {
        return;
    }
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so that a change arriving during the refresh can queue
            // another one instead of being dropped.
            refreshPending_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

// Recomputes everything shown from the controls and the inputs, in an order that matters: first
// the length of the men axis, then the range that depends on it, then the curves, and last the
// text that reads them.
void TCurvesForm::refresh()
{
    const auto field = CurveField(fieldBox->currentData().toInt());
    mostMenBox->setEnabled(isAlongMen(field));
    // Until the player chooses, the axis runs to twice the enemy's men.
    if (!mostMenChosen_) {
        // Without the blocker, setValue would run the valueChanged handler, which marks the value
        // as the player's choice and calls refresh again; the axis would then stop following the
        // inputs.
        const QSignalBlocker blocker(mostMenBox);
        // The larger side decides, whichever it is: 120 and 80 men give 240. Small battles still
        // get 100, as 30 and 40 men would give only 80.
        mostMenBox->setValue(
            std::clamp(2 * std::max(host_.inputs->Unit2Count, host_.inputs->Unit1Count), 100, mostMenBox->maximum()));
    }
    const CurveRange axis = range();
    // Computed even when the nine types are shown, because drawText takes the field from curve_.
    curve_ = battleCurve(*host_.inputs, field, axis);
    // An empty list is how drawText and exportCurve tell the two-sided view from the nine types,
    // so it must be emptied before the check box is looked at.
    typeCurves_.clear();
    if (allTypesBox->isChecked()) {
        const auto curves = calculator::typeCurves(*host_.inputs, field, axis);
        typeCurves_.assign(curves.begin(), curves.end());
        showAllTypes();
    } else {
        showTwoSides();
    }
    xAxis_->setTitleText(label(field));
    if (isAlongMen(field)) {
        xAxis_->setTickType(QValueAxis::TicksFixed);
        xAxis_->setRange(axis.from, axis.to);
        // Seven ticks cut the axis into six equal parts, so 300 men are marked every 50 and 240
        // every 40.
        xAxis_->setTickCount(7);
    } else {
        // Half a level of room at either end, so that a draw at the first or last level and
        // its label stay inside the chart; a tick at every level.
        xAxis_->setTickType(QValueAxis::TicksDynamic);
        // Ticks are counted from 0 and not from the start of the range, so fatigue 0 to 4, shown
        // from -0.5 to 4.5, is still marked at the whole levels.
        xAxis_->setTickAnchor(0);
        xAxis_->setTickInterval(1);
        xAxis_->setRange(axis.from - 0.5, axis.to + 0.5);
    }
    drawLabel->setText(drawText());
    chartView->setAccessibleDescription(drawLabel->text());
}

// Both views share one chart, so each has to set again whatever the other changes: visibility,
// draw labels, the legend's place and smoothing. A setting added to one of them belongs in the
// other too.
void TCurvesForm::showTwoSides()
{
    side1Series_->replace(pointsOf(curve_, [](const CurvePoint& p) { return double(p.standing1); }));
    side2Series_->replace(pointsOf(curve_, [](const CurvePoint& p) { return double(p.standing2); }));
    side1Series_->setVisible(true);
    side2Series_->setVisible(true);
    for (QLineSeries* series : typeSeries_) {
        series->setVisible(false);
    }
    drawSeries_->clear();
    drawSeries_->setPointLabelsVisible(true);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chartView->setRenderHint(QPainter::Antialiasing, true);
    if (curve_.drawPoint) {
        drawSeries_->append(*curve_.drawPoint, 0);
    }
    // Starting from 1 keeps some height on the axis when nobody is left standing or there are no
    // points. The extra twentieth leaves room on top: 110 men give 115.5, rounded up to 116, which
    // applyNiceNumbers may then widen to rounder ends.
    double most = 1;
    for (const CurvePoint& point : curve_.points) {
        most = std::max({most, double(point.standing1), double(point.standing2)});
    }
    yAxis_->setRange(0, std::ceil(most * 1.05));
    yAxis_->applyNiceNumbers();
    yAxis_->setTitleText(CalculatorText::tr("Men left standing"));
}

void TCurvesForm::showAllTypes()
{
    side1Series_->setVisible(false);
    side2Series_->setVisible(false);
    drawSeries_->clear();
    // Nine labels would cover each other; the line above the chart lists the draws, and the
    // nine names need the room at the side.
    drawSeries_->setPointLabelsVisible(false);
    chart_->legend()->setAlignment(Qt::AlignRight);
    // Nine smoothed lines of a thousand points each take most of a frame to draw.
    chartView->setRenderHint(QPainter::Antialiasing, false);
    double most = 1;
    // Relies on refresh having filled typeCurves_ with one curve for each type just before; the
    // index is not checked here.
    for (std::size_t type = 0; type < typeSeries_.size(); ++type) {
        const BattleCurve& curve = typeCurves_[type];
        // One signed number shows both sides: 40 men against 0 are drawn at 40, and 0 against 25
        // at -25. The draw markers therefore go on the 0 line.
        typeSeries_[type]->replace(
            pointsOf(curve, [](const CurvePoint& p) { return double(p.standing1) - double(p.standing2); }));
        typeSeries_[type]->setVisible(true);
        for (const CurvePoint& point : curve.points) {
            most = std::max({most, double(point.standing1), double(point.standing2)});
        }
        if (curve.drawPoint) {
            drawSeries_->append(*curve.drawPoint, 0);
        }
    }
    // The same height above and below 0, so that the men of either side are drawn to the same
    // scale.
    yAxis_->setRange(-std::ceil(most * 1.05), std::ceil(most * 1.05));
    yAxis_->applyNiceNumbers();
    yAxis_->setTitleText(CalculatorText::tr("Unit 1 standing above 0, unit 2 below"));
}

// Reads curve_ and typeCurves_ as refresh has just left them, but takes the ends of the axis from
// the controls, so it belongs after the curves have been computed for those same controls.
QString TCurvesForm::drawText() const
{
    // English writes the field in lower case inside a sentence; a translation gives it as it
    // is written there (German keeps its nouns' capitals).
    const QString english = QString::fromLatin1(curveFieldInfo(curve_.field).label);
    const QString along = label(curve_.field) == english ? english.toLower() : label(curve_.field);
    const CurveRange axis = range();
    if (!typeCurves_.empty()) {
        QStringList draws;
        for (const BattleCurve& curve : typeCurves_) {
            if (curve.drawPoint) {
                draws.append(
                    CalculatorText::tr("%1 at %2").arg(unitNameInFull(curve.type)).arg(pointText(*curve.drawPoint)));
            }
        }
        return draws.isEmpty()
            ? CalculatorText::tr("No type draws with unit 2 for %1 from %2 to %3.")
                  .arg(along)
                  .arg(axis.from)
                  .arg(axis.to)
            : CalculatorText::tr("Draws with unit 2, by %1: %2.").arg(along, draws.join(QStringLiteral(", ")));
    }
    if (!curve_.drawPoint) {
        return CalculatorText::tr("No draw for %1 from %2 to %3.").arg(along).arg(axis.from).arg(axis.to);
    }
    return CalculatorText::tr("The two sides draw at %1 of %2; each side's men left standing are drawn in its colour.")
        .arg(pointText(*curve_.drawPoint))
        .arg(along);
}

QImage TCurvesForm::chartPicture()
{
    // Twice the view's size each way, so a view of 640 by 420 gives 1280 by 840 pixels. The
    // picture shows whichever view is on screen.
    QImage picture(chartView->size() * 2, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    // A new QImage holds undefined pixels, so it is filled before anything is painted on it.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    chartView->render(&painter);
    // The painter has to let go of the picture before it is returned.
    painter.end();
    return picture;
}

void TCurvesForm::exportCurve()
{
    QString filter;
    // The folder is read at every export, so one chosen while this window is open counts at once.
    const QString path = askSavePath_(this, suggestedExportPath(*host_.exportFolder, QStringLiteral("curve.png")),
                                      exportFilters(), &filter);
    // An empty path means the player cancelled, which is not an error.
    if (path.isEmpty()) {
        return;
    }
    // The nine curves go out when they are shown, otherwise the single one.
    std::vector<BattleCurve> curves = typeCurves_;
    if (curves.empty()) {
        curves.push_back(curve_);
    }
    if (const auto error = exportCurves(withExportSuffix(path, filter), chartPicture(), *host_.inputs, curves)) {
        host_.errorBox->showError(*error);
    }
}

}  // namespace mokaru::calculator
