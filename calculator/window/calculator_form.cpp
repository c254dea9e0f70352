// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/calculator_form.h"

#include "calculator/window/about_form.h"
#include "calculator/window/calculator_accessibility.h"
#include "calculator/window/calculator_font.h"
#include "calculator/window/calculator_text.h"
#include "calculator/window/unit_names.h"
#include "calculator/window/circle_shape.h"
#include "calculator/model/compute_battle.h"
#include "calculator/model/checked_division.h"
#include "calculator/window/box_entries.h"
#include "calculator/window/drop_down_list.h"
#include "calculator/window/label_size.h"
#include "platform/error_box/error_box.h"
#include "platform/fitted_text/fitted_text.h"
#include "platform/gauge/gauge.h"
#include "calculator/window/number_text.h"
#include "calculator/window/radio_group.h"
#include "calculator/window/result_lines.h"
#include "platform/rich_text/rich_text_box.h"
#include "calculator/window/side_colors.h"
#include "calculator/model/unit_catalogue.h"
#include "calculator/window/units_form.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QStatusBar>

#include <initializer_list>
#include <utility>
#include <vector>

namespace mokaru::calculator {

namespace {

// The status bar and the About box both take their version from here, so they agree. The text is
// translated at the call, when the catalogues can already be in.
QString versionText() { return CalculatorText::tr("ver. 0.5 - July 2000"); }
constexpr int WindowFontSize = 11;
// The winner lines are set smaller than the 24 pixels they were drawn for: at 24 pixels
// the wider family overruns "Last men standing:" into the winner text beside it.
constexpr int ResultFontSize = 19;

// Gives back the pointer with its own type, so a control can be made, named and stored in one
// expression. The object name is what findChild() and style sheets look for.
template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QPoint position, const QFont& font)
{
    auto* label = named(new QLabel(text, parent), name);
    // Plain text keeps Qt from guessing at markup in a text that happens to contain angle
    // brackets.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(position);
    // Comes after the text and the font, since the size a label needs depends on both.
    fitLabel(*label);
    return label;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QPoint position)
{
    return addLabel(parent, name, text, position, calculatorFont(WindowFontSize));
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = named(new QPushButton(caption, parent), name);
    button->setFont(calculatorFont(13, true));
    button->setGeometry(geometry);
    return button;
}

QFrame* addRule(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* rule = named(new QFrame(parent), name);
    rule->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rule->setGeometry(geometry);
    return rule;
}

DropDownList* addList(QWidget* parent, const char* name, bool editable, const QStringList& entries,
                      const QRect& geometry)
{
    auto* list = named(new DropDownList(editable, parent), name);
    list->addItems(entries);
    list->setGeometry(geometry);
    // A list without entries has nothing to choose: the two type boxes are made empty and filled
    // later by InitUnitLists().
    if (!entries.isEmpty()) {
        list->setItemIndex(0);
    }
    return list;
}

// The starting text is written before textChanged is connected, so it does not reach inputs_. The
// first recompute works from the starting values inputs_ already has, and those must agree with
// what the controls show at first.
QLineEdit* addNumberBox(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* box = named(new QLineEdit(QStringLiteral("120"), parent), name);
    box->setGeometry(geometry);
    return box;
}

platform::Gauge* addGauge(QWidget* parent, const char* name, const QColor& color, const QRect& geometry)
{
    auto* gauge = named(new platform::Gauge(parent), name);
    gauge->setColor(color);
    gauge->setGeometry(geometry);
    return gauge;
}

// Ten entries, "0" to "9", in rising order without a gap: listChange() stores the index of an
// entry, and here the index is the level itself.
QStringList levelEntries()
{
    QStringList levels;
    for (int level = 0; level <= 9; ++level) {
        levels.append(QString::number(level));
    }
    return levels;
}

// "Head on" must stay first: attackRadioGroupClick() takes index 0 as no flank or rear attack and
// puts the other side back to it.
QStringList directionEntries()
{
    return {CalculatorText::tr("Head on"), CalculatorText::tr("Attacking flank"), CalculatorText::tr("Attacking rear")};
}

// The last band below ends at this height, 475. The shares add up to 7, so 70 more pixels of
// height give 10 to the unit rows, 20 to the groups, 30 to the gauges and 10 to the winner panel.
constexpr QSize DesignSize{488, 475};
// The bands of the window from the top, with their shares of the height a larger window adds:
// the top bar and the status bar keep theirs; the gauges take most, as the results are what a
// larger window is for, then the groups; the unit rows and the winner panel spread a little.
const std::vector<FormStretch::Band> DesignBands{{44, 0}, {149, 1}, {237, 2}, {341, 3}, {420, 1}, {475, 0}};
// The design points that the draw line and the winner panel's lines are kept centred on.
constexpr QPointF DrawLineCentre{244, 440};
// Must equal the size createResults() gives Panel3, because placeWinnerLines() takes the
// difference from it as the room a larger window has added.
constexpr QSize WinnerPanelDesignSize{465, 73};
// Used twice, when the labels are made and at each new layout, so the lines do not jump at the
// first resize.
const QPoint LastMenPlace{8, 8};
const QPoint WinningUnitPlace{240, 8};
// followWindowSize() recognises a caption by its top edge being one of these three values. The
// positions in createUnitRows() and createResults() repeat them as plain numbers; a caption moved
// there alone would no longer be registered and would stay behind when the window grows.
constexpr int Unit1CaptionTop = 51;
constexpr int Unit2CaptionTop = 128;
constexpr int GaugeCaptionTop = 241;

// Counts a handler as running until it ends, also when it ends by an exception
// that is not the model's: the count stays right for the handlers after it.
class HandlerRun {
public:
    // The count is held by reference, so the counter must outlive the run; runHandler() passes a
    // member of the form.
    explicit HandlerRun(int& depth) : depth_(depth) { ++depth_; }
    ~HandlerRun() { --depth_; }
    // A copy would lower the count a second time at its end, and an outer handler would then look
    // finished while still running.
    HandlerRun(const HandlerRun&) = delete;
    HandlerRun& operator=(const HandlerRun&) = delete;

private:
    int& depth_;
};

}  // namespace

// The order of the steps matters. The create functions make the controls, followWindowSize() takes
// their geometry as the design, CalculatorAccess needs the finished pointers, and FormCreate()
// runs the first recompute, which writes to the labels and calls access_.
TMainForm::TMainForm(platform::ErrorBox& errorBox, QWidget* parent)
    : QWidget(parent), errorBox_(errorBox), stretch_(DesignSize, DesignBands)
{
    installCalculatorAccessibility();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(CalculatorText::tr("Mokaru Battle Calculator"));
    setFont(calculatorFont(WindowFontSize));
    // The design's size at first, and never smaller.
    setMinimumSize(DesignSize);
    resize(DesignSize);
    move(246, 52);
    createTopBar();
    createUnitRows();
    createSituationGroups();
    createResults();
    // Has to follow the create functions and come before any change of size, since the geometry it
    // finds is recorded as the design.
    followWindowSize();
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreen->setObjectName(QStringLiteral("FullScreenShortcut"));
    connect(fullScreen, &QShortcut::activated, this, &TMainForm::toggleFullScreen);
    // The colour marks, the winner words and the words "more" and "for a draw." were put in by the
    // create functions; the controls that are members of the form are added here.
    CalculatorControls& access = accessControls_;
    // The order is that of the fields of UnitControls: men, type, honour, rank, fatigue,
    // formation, chance, damage. Two lists swapped here would still compile but be read out under
    // each other's names.
    access.unit1 = {Unit1NumBox,     Unit1TypeBox,      Unit1HonorBox, Unit1RankBox,
                    Unit1FatigueBox, Unit1FormationBox, Chance1CGauge, Damage1CGauge};
    access.unit2 = {Unit2NumBox,     Unit2TypeBox,      Unit2HonorBox, Unit2RankBox,
                    Unit2FatigueBox, Unit2FormationBox, Chance2CGauge, Damage2CGauge};
    access.inputs = Panel1;
    access.rules = {Panel2, Panel4};
    access.winner = Panel3;
    access.loser = LoserLabel;
    access.needed = NumLabel;
    access.countedIn = ParameterBox;
    // Must exist before FormCreate(), because recompute() calls access_ without a null check.
    access_ = new CalculatorAccess(this, access);
    FormCreate();
}

// To be called before a top bar button is pressed: showDocument() and Button4Click() use the two
// pointers unchecked. The form just stores them here and does not become the parent of either
// window.
void TMainForm::setReferenceWindows(TUnitsForm* unitsForm, TAboutForm* aboutForm)
{
    unitsForm_ = unitsForm;
    aboutForm_ = aboutForm;
}

void TMainForm::createTopBar()
{
    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setGeometry(0, 0, 488, 41);
    Panel1->setFont(calculatorFont(13));
    // The buttons on the left join without a gap: -1 + 75 = 74 is where the second starts, and 74
    // + 75 = 149 is where the third does.
    Button1 = addButton(Panel1, "Button1", CalculatorText::tr("Units"), {-1, 0, 75, 41});
    Button2 = addButton(Panel1, "Button2", CalculatorText::tr("Buildings"), {74, 0, 75, 41});
    Button3 = addButton(Panel1, "Button3", CalculatorText::tr("Tips"), {149, 0, 75, 41});
    Button4 = addButton(Panel1, "Button4", CalculatorText::tr("About"), {412, 0, 75, 41});
    connect(Button1, &QPushButton::clicked, this, &TMainForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMainForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TMainForm::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TMainForm::Button4Click);
    // 41 + 3 = 44, the height at which the first band of DesignBands ends, so the rule belongs to
    // the part that keeps its height.
    Panel2 = addRule(this, "Panel2", {0, 41, 488, 3});
}

void TMainForm::createUnitRows()
{
    // Unit 1's captions stand above its boxes, 51 against 69, and unit 2's below, 128 against the
    // boxes' lower edge at 121. That leaves the two rows of boxes next to each other for
    // comparison.
    addLabel(this, "Label8", CalculatorText::tr("Unit1"), {35, 51});
    addLabel(this, "Label9", CalculatorText::tr("Unit2"), {37, 128});
    // Empty until the first recompute fills it through setUnit1StatsLabel(). It shares the
    // captions' top edge, so followWindowSize() moves it along with them.
    Unit1StatsLabel = addLabel(this, "Unit1StatsLabel", QString(), {79, 51});
    Unit2StatsLabel = addLabel(this, "Unit2StatsLabel", QString(), {81, 128});
    addLabel(this, "Label10", CalculatorText::tr("Honor"), {207, 51});
    addLabel(this, "Label11", CalculatorText::tr("Honor"), {209, 128});
    addLabel(this, "Label12", CalculatorText::tr("Rank"), {255, 51});
    addLabel(this, "Label13", CalculatorText::tr("Rank"), {257, 128});
    addLabel(this, "Label14", CalculatorText::tr("Fatigue"), {323, 51});
    addLabel(this, "Label15", CalculatorText::tr("Fatigue"), {325, 128});
    addLabel(this, "Label16", CalculatorText::tr("Formation"), {420, 51});
    addLabel(this, "Label17", CalculatorText::tr("Formation"), {422, 128});
    accessControls_.unit1Colour = named(new CircleShape(Side1Color, this), "Shape1");
    accessControls_.unit1Colour->setGeometry(7, 75, 15, 15);
    accessControls_.unit2Colour = named(new CircleShape(Side2Color, this), "Shape2");
    accessControls_.unit2Colour->setGeometry(7, 103, 15, 15);

    // Created row by row, so that the tab key walks through unit 1's inputs, then unit 2's.
    Unit1NumBox = addNumberBox(this, "Unit1NumBox", {29, 69, 40, 21});
    // Made without entries here to keep its place in the tab order; InitUnitLists() adds the unit
    // names.
    Unit1TypeBox = addList(this, "Unit1TypeBox", false, {}, {77, 69, 120, 21});
    Unit1HonorBox = addList(this, "Unit1HonorBox", true, levelEntries(), {204, 69, 40, 21});
    Unit1RankBox = addList(this, "Unit1RankBox", true, levelEntries(), {251, 69, 40, 21});
    Unit1FatigueBox = addList(this, "Unit1FatigueBox", true, fatigueEntries(), {299, 69, 106, 21});
    platform::fitLongValues(*Unit1FatigueBox, QFont::SemiCondensed);
    Unit1FormationBox = addList(this, "Unit1FormationBox", true, formationEntries(), {412, 69, 72, 21});
    Unit2NumBox = addNumberBox(this, "Unit2NumBox", {29, 100, 40, 21});
    Unit2TypeBox = addList(this, "Unit2TypeBox", false, {}, {77, 100, 120, 21});
    Unit2HonorBox = addList(this, "Unit2HonorBox", true, levelEntries(), {204, 100, 40, 21});
    Unit2RankBox = addList(this, "Unit2RankBox", true, levelEntries(), {252, 100, 40, 21});
    Unit2FatigueBox = addList(this, "Unit2FatigueBox", true, fatigueEntries(), {299, 100, 106, 21});
    platform::fitLongValues(*Unit2FatigueBox, QFont::SemiCondensed);
    Unit2FormationBox = addList(this, "Unit2FormationBox", true, formationEntries(), {412, 100, 72, 21});

    // Connected after the boxes have their starting values, so building the rows runs no handler.
    // textChanged also fires when code sets a new text, which is why numBoxChange() has to cope
    // with being run inside itself.
    connect(Unit1NumBox, &QLineEdit::textChanged, this, &TMainForm::Unit1NumBoxChange);
    connect(Unit2NumBox, &QLineEdit::textChanged, this, &TMainForm::Unit2NumBoxChange);
    connect(Unit1TypeBox, &DropDownList::changed, this, &TMainForm::Unit1TypeBoxChange);
    connect(Unit2TypeBox, &DropDownList::changed, this, &TMainForm::Unit2TypeBoxChange);
    connect(Unit1HonorBox, &DropDownList::changed, this, &TMainForm::Unit1HonorBoxChange);
    connect(Unit2HonorBox, &DropDownList::changed, this, &TMainForm::Unit2HonorBoxChange);
    connect(Unit1RankBox, &DropDownList::changed, this, &TMainForm::Unit1RankBoxChange);
    connect(Unit2RankBox, &DropDownList::changed, this, &TMainForm::Unit2RankBoxChange);
    connect(Unit1FatigueBox, &DropDownList::changed, this, &TMainForm::Unit1FatigueBoxChange);
    connect(Unit2FatigueBox, &DropDownList::changed, this, &TMainForm::Unit2FatigueBoxChange);
    connect(Unit1FormationBox, &DropDownList::changed, this, &TMainForm::Unit1FormationBoxChange);
    connect(Unit2FormationBox, &DropDownList::changed, this, &TMainForm::Unit2FormationBoxChange);

    // 146 + 3 = 149, the end of the unit rows' band in DesignBands.
    Panel4 = addRule(this, "Panel4", {6, 146, 476, 3});
}

void TMainForm::createSituationGroups()
{
    // The index of an entry is what goes into inputs_: 0 for high against low, 1 for even, 2 for
    // low against high. The words may be translated, but their order is part of the model's input.
    ElevationRadioGroup = named(new RadioGroup(CalculatorText::tr(" Elevation "),
                                               {CalculatorText::tr("High vs. Low"), CalculatorText::tr("Even"),
                                                CalculatorText::tr("Low vs. High")},
                                               this),
                                "ElevationRadioGroup");
    ElevationRadioGroup->setGeometry(9, 156, 105, 81);
    // Even ground is the middle entry, so this group starts at 1 where the other three start at 0.
    ElevationRadioGroup->setItemIndex(1);
    Unit1AttackRadioGroup = named(new RadioGroup(CalculatorText::tr(" Unit1 Attack1 "), directionEntries(), this),
                                  "Unit1AttackRadioGroup");
    Unit1AttackRadioGroup->setGeometry(121, 156, 121, 81);
    Unit1AttackRadioGroup->setItemIndex(0);
    Unit2AttackRadioGroup = named(new RadioGroup(CalculatorText::tr(" Unit 2 Attack "), directionEntries(), this),
                                  "Unit2AttackRadioGroup");
    Unit2AttackRadioGroup->setGeometry(248, 155, 121, 81);
    Unit2AttackRadioGroup->setItemIndex(0);
    // The indices are stored as they are: 0 for plains, 1 for woods, 2 for a bridge.
    LocationRadioGroup = named(
        new RadioGroup(CalculatorText::tr(" Location "),
                       {CalculatorText::tr("Plains"), CalculatorText::tr("Woods"), CalculatorText::tr("Bridge")}, this),
        "LocationRadioGroup");
    LocationRadioGroup->setGeometry(376, 155, 105, 81);
    LocationRadioGroup->setItemIndex(0);

    // Connected after the starting selections above. A selection made by code also runs the
    // handler, and at this point of the construction the result controls it would write to do not
    // exist yet.
    connect(ElevationRadioGroup, &RadioGroup::selectionChanged, this, &TMainForm::ElevationRadioGroupClick);
    connect(Unit1AttackRadioGroup, &RadioGroup::selectionChanged, this, &TMainForm::Unit1AttackRadioGroupClick);
    connect(Unit2AttackRadioGroup, &RadioGroup::selectionChanged, this, &TMainForm::Unit2AttackRadioGroupClick);
    connect(LocationRadioGroup, &RadioGroup::selectionChanged, this, &TMainForm::LocationRadioGroupClick);
}

void TMainForm::createResults()
{
    addLabel(this, "Label1", CalculatorText::tr("Chance to Kill"), {71, 241}, calculatorFont(19));
    addLabel(this, "Label2", CalculatorText::tr("Damage per Cycle"), {293, 241}, calculatorFont(19));
    Chance1CGauge = addGauge(this, "Chance1CGauge", Side1Color, {16, 272, 225, 25});
    Chance2CGauge = addGauge(this, "Chance2CGauge", Side2Color, {16, 304, 225, 25});
    Damage1CGauge = addGauge(this, "Damage1CGauge", Side1Color, {256, 272, 225, 25});
    Damage2CGauge = addGauge(this, "Damage2CGauge", Side2Color, {256, 304, 225, 25});

    Panel3 = named(new QFrame(this), "Panel3");
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // 465 by 73 is repeated in WinnerPanelDesignSize; change both together.
    Panel3->setGeometry(13, 344, 465, 73);
    const QFont resultFont = calculatorFont(ResultFontSize, true);
    QLabel* lastMen = addLabel(Panel3, "Label3", CalculatorText::tr("Last men standing:"), LastMenPlace, resultFont);
    lastMenLabel_ = lastMen;
    WinningUnitLabel = addLabel(Panel3, "WinningUnitLabel", QString(), WinningUnitPlace, resultFont);
    Label4 = addLabel(Panel3, "Label4", CalculatorText::tr("with "), {248, 36}, resultFont);
    WinningUnitNumber = addLabel(Panel3, "WinningUnitNumber", QString(), {304, 36}, resultFont);
    // The order is the reading order, since the screen reader gets these labels as one text: "Last
    // men standing:", the unit, "with", the number.
    accessControls_.winnerWords = {lastMen, WinningUnitLabel, Label4, WinningUnitNumber};
    // The palette is a copy, so it has to be set back on the label to take effect. WindowText is
    // the role a label draws its text in.
    QPalette red = WinningUnitNumber->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    WinningUnitNumber->setPalette(red);

    const QFont drawLineFont = calculatorFont(DrawLineFontSize);
    LoserLabel = addLabel(this, "LoserLabel", QString(), {20, 430}, drawLineFont);
    // Aligned to the right, so that the text ends next to the figure that follows it, however
    // short the loser's text is.
    LoserLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NumLabel = addLabel(this, "NumLabel", QString(), {214, 430}, calculatorFont(DrawLineFontSize, true));
    NumLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Lays out the loser text and the figure, the two labels of the line whose width follows the
    // results. The words after them have fixed places in the design.
    placeDrawLine();
    //: Between the figure and the units box in "<loser> need <figure> more <units> for a draw.": a language
    //: that says "more" before the figure (with the loser text) may leave a blank here.
    accessControls_.more = addLabel(this, "Label6", CalculatorText::tr("more"), {250, 430}, drawLineFont);
    // The index goes into ParameterMode: 0 counts units, 1 counts honor/rank. The choice is an
    // input of the model like the others, so changing it recomputes the battle.
    ParameterBox = addList(this, "ParameterBox", true, {CalculatorText::tr("units"), CalculatorText::tr("honor/rank")},
                           {291, 426, 105, 28});
    ParameterBox->setFont(drawLineFont);
    connect(ParameterBox, &DropDownList::changed, this, &TMainForm::ParameterBoxChange);
    accessControls_.forADraw = addLabel(this, "Label7", CalculatorText::tr("for a draw."), {402, 430}, drawLineFont);

    StatusBar = named(new QStatusBar(this), "StatusBar");
    // 456 + 19 = 475, so the bar ends at the lower edge of the design.
    StatusBar->setGeometry(0, 456, 488, 19);
    StatusBar->setSizeGripEnabled(false);
    statusText = new QLabel(StatusBar);
    statusText->setTextFormat(Qt::PlainText);
    statusText->setFont(calculatorFont(WindowFontSize, true));
    // The stretch of 1 lets the label take the whole width of the bar.
    StatusBar->addWidget(statusText, 1);
}

// Registered as designed: each control's present geometry is its design.
void TMainForm::followWindowSize()
{
    using Axis = FormStretch::Axis;
    // The two axes say whether width and height grow with the window, and the point is the place
    // in the design that the control keeps its distance from.
    stretch_.add(Panel1, Axis::Stretch, Axis::Keep, {0, 0});
    // Tied to the right edge, so About stays in the corner while the other three buttons stay at
    // the left. It is a child of Panel1, but that panel starts at the window's origin, so the
    // window's coordinates hold for it too.
    stretch_.add(Button4, Axis::Keep, Axis::Keep, {DesignSize.width(), 0});
    stretch_.add(Panel2, Axis::Stretch, Axis::Keep, {0, 0});

    // The captions keep their distance from their row's boxes: the labels on the line above
    // unit 1's boxes, on the line below unit 2's, and over the gauges, whose captions stay
    // centred over them.
    for (QLabel* caption : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // The search covers direct children: the winner's labels belong to Panel3 and are placed
        // by placeWinnerLines(). The labels of the draw line lie lower than all three caption
        // heights, so none of the branches takes them.
        const double left = caption->x();
        if (caption->y() == Unit1CaptionTop) {
            // 69 is the top of unit 1's boxes, so the 18 pixels between caption and box stay as
            // designed.
            stretch_.add(caption, Axis::Keep, Axis::Keep, {left, 69});
        } else if (caption->y() == Unit2CaptionTop) {
            // 121 is the lower edge of unit 2's boxes, 100 + 21, and the captions stay 7 pixels
            // below it.
            stretch_.add(caption, Axis::Keep, Axis::Keep, {left, 121});
        } else if (caption->y() == GaugeCaptionTop) {
            // 272 is the top of the upper gauges. QRectF gives the exact middle of the caption,
            // where QRect::center() would round it to a whole pixel.
            stretch_.add(caption, Axis::Keep, Axis::Keep, {QRectF(caption->geometry()).center().x(), 272});
        }
    }
    // The colour dots stay at the left of the count boxes.
    stretch_.add(accessControls_.unit1Colour, Axis::Keep, Axis::Keep, {29, 79.5});
    // 29 is the left edge of the count boxes, and the heights are the middles of the rows: 69 +
    // 10.5 = 79.5 and 100 + 10.5 = 110.5.
    stretch_.add(accessControls_.unit2Colour, Axis::Keep, Axis::Keep, {29, 110.5});
    // These grow in width alone: a taller window spreads the rows but leaves each box at its
    // height of 21, and the rule at 3.
    for (QWidget* box : std::initializer_list<QWidget*>{
             Unit1NumBox, Unit2NumBox, Unit1TypeBox, Unit2TypeBox, Unit1HonorBox, Unit2HonorBox, Unit1RankBox,
             Unit2RankBox, Unit1FatigueBox, Unit2FatigueBox, Unit1FormationBox, Unit2FormationBox, Panel4}) {
        stretch_.add(box, Axis::Stretch, Axis::Keep);
    }

    // These take up new room in both directions. Panel3's labels do not grow with it;
    // placeWinnerLines() centres them in its new size.
    for (QWidget* grown : std::initializer_list<QWidget*>{ElevationRadioGroup, Unit1AttackRadioGroup,
                                                          Unit2AttackRadioGroup, LocationRadioGroup, Chance1CGauge,
                                                          Chance2CGauge, Damage1CGauge, Damage2CGauge, Panel3}) {
        stretch_.add(grown, Axis::Stretch, Axis::Stretch);
    }
    // The draw line reads as one sentence, kept whole and centred.
    for (QWidget* word :
         std::initializer_list<QWidget*>{accessControls_.more, ParameterBox, accessControls_.forADraw}) {
        // One shared point for all three keeps the gaps between them unchanged. LoserLabel and
        // NumLabel are left out on purpose: placeDrawLine() moves them by the shift of this same
        // point.
        stretch_.add(word, Axis::Keep, Axis::Keep, DrawLineCentre);
    }
    // Tied to the lower edge of the design, so the bar stays at the bottom of a taller window.
    stretch_.add(StatusBar, Axis::Stretch, Axis::Keep, {0, double(DesignSize.height())});
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize that arrives before createResults() has made the label finds no winner or draw line
    // to place, so nothing is laid out yet.
    if (lastMenLabel_ == nullptr) {
        return;
    }
    // Must come first: placeDrawLine() asks stretch_ for the shift at the new size, and
    // placeWinnerLines() reads the size Panel3 has just been given.
    stretch_.apply(event->size());
    placeDrawLine();
    placeWinnerLines();
}

// Called after a resize and after a new figure or loser text. The position is worked out afresh
// from the design, so repeated calls do not add up.
void TMainForm::placeDrawLine()
{
    layOutDrawLine(LoserLabel, NumLabel, unitTextSizes_, stretch_.shift(DrawLineCentre));
}

// The winner lines keep their places in the middle of a larger panel.
void TMainForm::placeWinnerLines()
{
    // A panel of 565 by 93 has 100 by 20 to spare, so the lines move by (50, 10) and "Last men
    // standing:" goes from (8, 8) to (58, 18). The window's minimum size is the design's, so the
    // panel is not expected to be smaller than designed.
    const QSize extra = Panel3->size() - WinnerPanelDesignSize;
    const QPoint shift(extra.width() / 2, extra.height() / 2);
    // Counted from the design place, not from where the label is now; otherwise each resize would
    // push it further.
    lastMenLabel_->move(LastMenPlace + shift);
    WinningUnitLabel->move(WinningUnitPlace + shift);
    // The survivors line also depends on the width of its number, which is why
    // setWinningUnitNumber() comes back here too.
    layOutSurvivorsLine(Label4, WinningUnitNumber, Panel3->contentsRect(), shift);
}

// F11, as in most programs: full screen and back to what the window was before.
void TMainForm::toggleFullScreen()
{
    if (isFullScreen()) {
        // showNormal() alone would turn a window that was maximised before F11 into a small one.
        if (maximisedBeforeFullScreen_) {
            showMaximized();
        } else {
            showNormal();
        }
        return;
    }
    // Noted before the switch, while the window still has its old state.
    maximisedBeforeFullScreen_ = isMaximized();
    showFullScreen();
}

void TMainForm::FormCreate()
{
    InitUnitLists();
    // Run as a handler, so that a division error in the very first battle is reported in the error
    // box and does not leave the constructor as an exception.
    runHandler([this] { recompute(); });
}

void TMainForm::InitUnitLists()
{
    // Names are added in the order of the model's type numbers, so the index in the box is the
    // type. Sorting or leaving out an entry would make listChange() store the wrong unit.
    for (int type = 0; type < UnitTypeCount; ++type) {
        Unit1TypeBox->addItem(unitName(type));
        Unit2TypeBox->addItem(unitName(type));
        // Where the box shows a short name, the full one is a pointer's rest away.
        if (unitNameInFull(type) != unitName(type)) {
            Unit1TypeBox->setItemData(type, unitNameInFull(type), Qt::ToolTipRole);
            Unit2TypeBox->setItemData(type, unitNameInFull(type), Qt::ToolTipRole);
        }
    }
    Unit1TypeBox->setItemIndex(0);
    Unit2TypeBox->setItemIndex(0);
    statusText->setText(versionText());
}

// An error of the model ends the handler that ran into it, and also every handler that
// was waiting on it in a nested change; the user sees it once, when the outermost ends.
void TMainForm::runHandler(const std::function<void()>& body)
{
    {
        // The inner block ends this run before the depth is tested below. The outermost handler
        // then finds 0 and shows the error, while a nested one finds 1 or more and leaves it
        // waiting.
        const HandlerRun run(handlerDepth_);
        try {
            body();
        } catch (const BattleArithmeticError& error) {
            // Kept instead of shown, so that an outer handler can ask nestedRunFailed() and stop
            // as well. Exceptions of other types are not caught here; HandlerRun still lowers the
            // count as they pass.
            pendingError_ = markedText(error.what());
        }
    }
    if (handlerDepth_ == 0 && pendingError_) {
        // The exchange empties pendingError_ before the box opens, so a handler that runs while
        // the box is up, or after it, does not find the old error and report it again.
        errorBox_.showError(*std::exchange(pendingError_, std::nullopt));
    }
}

// The last step of each input handler, once its value is in inputs_. It may throw the model's
// error, so it has to be called within runHandler().
void TMainForm::recompute()
{
    // Sent before the model runs, so listeners hear of the new inputs even when this battle ends
    // in a division error.
    emit inputsChanged();
    // The form itself is the receiver: the model writes its results through the set functions at
    // the end of this file. An error thrown here skips the next line.
    ShowUnitStats(inputs_, *this);
    access_->tellResultsChanged();
}

// The box's text is rewritten as the number it was read as; when that changes the text,
// the change event runs this handler again, which then finds the text in its plain form.
void TMainForm::numBoxChange(QLineEdit* box, std::int32_t& count)
{
    runHandler([&] {
        // `count` refers to a field of inputs_, so the new number is stored before the text is
        // touched and stays stored even if the model then fails.
        count = readNumberText(box->text());
        const QString plain = QString::number(count);
        if (box->text() != plain) {
            // Runs this handler again at once, inside the present one. If "007" is read as 7, the
            // text becomes "7", the inner run stores 7 and recomputes, and the outer run then goes
            // on below.
            box->setText(plain);
            // The inner run has already failed with these same inputs; recomputing would run into
            // the same error again.
            if (nestedRunFailed()) {
                return;
            }
        }
        recompute();
    });
}

void TMainForm::listChange(const DropDownList* list, std::int32_t& field)
{
    runHandler([&] {
        // The index is the model's value without any translation, so the order of a list's entries
        // must match the numbering of its field.
        field = list->itemIndex();
        recompute();
    });
}

// At most one side attacks a flank or the rear: choosing either for one side puts the other
// back to head on, whose own click handler runs as its selection changes.
void TMainForm::attackRadioGroupClick(const RadioGroup* group, std::int32_t& direction, RadioGroup* otherGroup,
                                      std::int32_t& otherDirection)
{
    runHandler([&] {
        // Stored before the other group is touched, so the recompute nested in that change already
        // sees this side's new direction.
        direction = group->itemIndex();
        if (direction != 0) {
            // Say unit 2 attacks the rear (2) and unit 1 is set to flank (1). Unit 2's field
            // becomes 0, its group moves to "Head on", and its handler runs nested. That handler
            // reads 0, skips this branch and recomputes, so the two handlers cannot keep calling
            // each other.
            otherDirection = 0;
            otherGroup->setItemIndex(0);
            // The nested recompute used the same pair of directions, so after its failure there is
            // nothing left to compute.
            if (nestedRunFailed()) {
                return;
            }
        }
        recompute();
    });
}

// Each handler from here to ParameterBoxChange() pairs one box with one field of inputs_.
// storeAllInputs() lists the same pairs, so a new box has to be entered in both places.
void TMainForm::Unit1NumBoxChange() { numBoxChange(Unit1NumBox, inputs_.Unit1Count); }
void TMainForm::Unit2NumBoxChange() { numBoxChange(Unit2NumBox, inputs_.Unit2Count); }
void TMainForm::Unit1TypeBoxChange() { listChange(Unit1TypeBox, inputs_.Side1.Type); }
void TMainForm::Unit2TypeBoxChange() { listChange(Unit2TypeBox, inputs_.Side2.Type); }
void TMainForm::Unit1HonorBoxChange() { listChange(Unit1HonorBox, inputs_.Side1.Honor); }
void TMainForm::Unit2HonorBoxChange() { listChange(Unit2HonorBox, inputs_.Side2.Honor); }
void TMainForm::Unit1RankBoxChange() { listChange(Unit1RankBox, inputs_.Side1.Rank); }
void TMainForm::Unit2RankBoxChange() { listChange(Unit2RankBox, inputs_.Side2.Rank); }
void TMainForm::Unit1FatigueBoxChange() { listChange(Unit1FatigueBox, inputs_.Side1.Fatigue); }
void TMainForm::Unit2FatigueBoxChange() { listChange(Unit2FatigueBox, inputs_.Side2.Fatigue); }
void TMainForm::Unit1FormationBoxChange() { listChange(Unit1FormationBox, inputs_.Side1.Formation); }
void TMainForm::Unit2FormationBoxChange() { listChange(Unit2FormationBox, inputs_.Side2.Formation); }
void TMainForm::ParameterBoxChange() { listChange(ParameterBox, inputs_.ParameterMode); }

void TMainForm::ElevationRadioGroupClick()
{
    runHandler([this] {
        inputs_.Elevation = ElevationRadioGroup->itemIndex();
        recompute();
    });
}

void TMainForm::LocationRadioGroupClick()
{
    runHandler([this] {
        inputs_.Location = LocationRadioGroup->itemIndex();
        recompute();
    });
}

// The two attack handlers mirror each other: the side's own group and field come first, then those
// of the side to be put back to head on.
void TMainForm::Unit1AttackRadioGroupClick()
{
    attackRadioGroupClick(Unit1AttackRadioGroup, inputs_.Side1.Direction, Unit2AttackRadioGroup,
                          inputs_.Side2.Direction);
}

void TMainForm::Unit2AttackRadioGroupClick()
{
    attackRadioGroupClick(Unit2AttackRadioGroup, inputs_.Side2.Direction, Unit1AttackRadioGroup,
                          inputs_.Side1.Direction);
}

// Type and count are applied one after the other, each with its own recompute, so the new type is
// first computed with the old count. Without a count the present one stays.
void TMainForm::chooseUnit1(std::int32_t type, std::optional<std::int32_t> count)
{
    // When the type is already chosen, no handler runs and nothing is recomputed for it.
    if (Unit1TypeBox->itemIndex() != type) {
        Unit1TypeBox->setItemIndex(type);
        // The handler is called directly after the list is set by code, to carry the choice into
        // inputs_.
        Unit1TypeBoxChange();
    }
    if (count) {
        // No direct call is needed here: setText() with a different text fires textChanged, which
        // runs Unit1NumBoxChange(). The same text fires nothing.
        Unit1NumBox->setText(QString::number(*count));
    }
}

// Reads all the input controls into inputs_ and recomputes once, where running the single handlers
// would recompute for each input and pass through mixtures of old and new values.
void TMainForm::storeAllInputs()
{
    runHandler([this] {
        // Unlike numBoxChange(), this leaves the texts in the boxes as they are.
        inputs_.Unit1Count = readNumberText(Unit1NumBox->text());
        inputs_.Unit2Count = readNumberText(Unit2NumBox->text());
        // The pairs hold pointers, so copying them in the loop still writes to the real fields.
        // The braces after the first pair take their type from it, which is why that one names
        // std::pair.
        for (auto [list, field] : {std::pair{Unit1TypeBox, &inputs_.Side1.Type},
                                   {Unit2TypeBox, &inputs_.Side2.Type},
                                   {Unit1HonorBox, &inputs_.Side1.Honor},
                                   {Unit2HonorBox, &inputs_.Side2.Honor},
                                   {Unit1RankBox, &inputs_.Side1.Rank},
                                   {Unit2RankBox, &inputs_.Side2.Rank},
                                   {Unit1FatigueBox, &inputs_.Side1.Fatigue},
                                   {Unit2FatigueBox, &inputs_.Side2.Fatigue},
                                   {Unit1FormationBox, &inputs_.Side1.Formation},
                                   {Unit2FormationBox, &inputs_.Side2.Formation},
                                   {ParameterBox, &inputs_.ParameterMode}}) {
            *field = list->itemIndex();
        }
        inputs_.Elevation = ElevationRadioGroup->itemIndex();
        inputs_.Location = LocationRadioGroup->itemIndex();
        // Both directions are taken as the groups show them; the rule that one side at most
        // attacks a flank or the rear is kept by the click handlers, not here.
        inputs_.Side1.Direction = Unit1AttackRadioGroup->itemIndex();
        inputs_.Side2.Direction = Unit2AttackRadioGroup->itemIndex();
        recompute();
    });
}

// The viewer comes to the front first, so a document that fails to load leaves it showing
// what it showed before.
void TMainForm::showDocument(const QString& fileName)
{
    unitsForm_->show();
    unitsForm_->raise();
    unitsForm_->activateWindow();
    // A value means failure and holds the text to show; an empty result means the document is in.
    if (const auto error = unitsForm_->RichEdit->loadFromFile(fileName)) {
        errorBox_.showError(*error);
        return;
    }
    // Set after a successful load, so the title keeps naming the document that is on view.
    // "Units.rtf" gives the title "Units".
    unitsForm_->setDocumentTitle(QFileInfo(fileName).completeBaseName());
}

void TMainForm::Button1Click() { showDocument(QStringLiteral("Units.rtf")); }
void TMainForm::Button2Click() { showDocument(QStringLiteral("Buildings.rtf")); }
void TMainForm::Button3Click() { showDocument(QStringLiteral("Tips.rtf")); }

void TMainForm::Button4Click()
{
    // The text is set before exec(), which does not return until the box is closed.
    aboutForm_->VersionLabel->setText(versionText());
    aboutForm_->exec();
}

std::string TMainForm::shownText(const char* markedText) const
{
    // The qualification is needed: the parameter has the same name as the function and hides it.
    // The result is UTF-8, which the set functions below turn back with fromStdString().
    return calculator::markedText(markedText).toStdString();
}

void TMainForm::setUnit1StatsLabel(const std::string& text)
{
    // The label is measured and resized just when its text has changed, which spares the work on
    // the many recomputes that leave the unit as it was.
    if (changeText(*Unit1StatsLabel, QString::fromStdString(text))) {
        Unit1StatsLabel->resize(unitTextSizes_.of(*Unit1StatsLabel));
    }
}

void TMainForm::setUnit2StatsLabel(const std::string& text)
{
    if (changeText(*Unit2StatsLabel, QString::fromStdString(text))) {
        Unit2StatsLabel->resize(unitTextSizes_.of(*Unit2StatsLabel));
    }
}

void TMainForm::setWinningUnitLabel(const std::string& text)
{
    // The name has a fixed place in the panel, so a new text needs a new size but no new layout.
    if (changeText(*WinningUnitLabel, QString::fromStdString(text))) {
        WinningUnitLabel->resize(unitTextSizes_.of(*WinningUnitLabel));
    }
}

void TMainForm::setWinningUnitNumber(const std::string& text)
{
    // The number shares a line with the word "with", so a change of its width means laying out
    // that line again, not just resizing one label.
    if (changeText(*WinningUnitNumber, QString::fromStdString(text))) {
        placeWinnerLines();
    }
}

void TMainForm::setChance1CGauge(int value) { Chance1CGauge->setValue(value); }
void TMainForm::setChance2CGauge(int value) { Chance2CGauge->setValue(value); }
void TMainForm::setDamage1CGauge(int value) { Damage1CGauge->setValue(value); }
void TMainForm::setDamage2CGauge(int value) { Damage2CGauge->setValue(value); }

// The model writes the figure right before the loser text, and the line is laid out
// once both are in.
void TMainForm::setNumLabel(const std::string& text)
{
    // Assigned at each call, also with false, so the flag speaks of the latest figure and not of
    // an earlier one.
    numLabelChanged_ = changeText(*NumLabel, QString::fromStdString(text));
}

void TMainForm::setLoserLabel(const std::string& text)
{
    // changeText() must stand on the left of the `||`: with the flag first, a changed figure would
    // skip the call and leave the old loser text. If the figure goes from 12 to 9 and the loser
    // stays, changeText() gives false and the flag still brings about the layout.
    if (changeText(*LoserLabel, QString::fromStdString(text)) || numLabelChanged_) {
        placeDrawLine();
    }
}

}  // namespace mokaru::calculator
