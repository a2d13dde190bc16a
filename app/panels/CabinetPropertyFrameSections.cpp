// CabinetPropertyFrame: the builders of the cabinet and the group section.

#include "CabinetPropertyFrame.h"

#include "CabinetButton.h"
#include "DoubleSpinBoxEx.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Light captions on the pane's dark ground; the position and mapping boxes
// are light, so their figures are dark.
const QString kSectionStyle
    = QStringLiteral("*{color:rgb(230,230,230);font: SimSun Arial;}"
                     "QAbstractSpinBox{color:rgb(30,30,30);}QAbstractSpinBox:disabled{color:rgb(100,100,100);}");
// border-image stretches the picture to the label's whole area, so the two 12 by 12 icon labels
// that use this sheet set the drawn size, not the file. The QLabel selector keeps the rule off
// widgets of other classes.
const QString kInfoIconStyle = QStringLiteral("QLabel{border-image: url(:/Resource/Image/righttable/info.png);}");
// Upper bound shared by the position, mapping and rotation centre boxes, whole-number and decimal
// alike. A spin box clamps to its range, so setting 30001 from code leaves 30000 in the box.
constexpr int kPositionLimit = 30000;
// Applied with both signs to the angle spin boxes. The range is wider than a full turn, so a box
// can hold 370 or -10, and the slots on its signals have to expect such values. The angle line
// edits are narrower and take 0 to 359.
constexpr int kAngleLimit = 999;

// The image stems of the rotation-point buttons, row by row.
const char* const kPointStems[9] = {"btn_leftup", "btn_up",       "btn_rightup", "btn_left",     "btn_center",
                                    "btn_right",  "btn_leftdown", "btn_down",    "btn_rightdown"};

// Builds the sheet for one button from three pictures that share a stem: "btn_up" gives
// btn_up_normal.png, btn_up_hover.png and btn_up_pressed.png in the groupproperty folder. A new
// stem therefore needs all three files in the resources.
QString pointButtonStyle(const char* stem)
{
    const QString base = QStringLiteral(":/Resource/Image/righttable/groupproperty/") + QLatin1String(stem);
    // The order of the rules matters. A button held down under the mouse matches both :hover and
    // :pressed with equal weight, and the later rule wins, so :pressed has to stay last or the
    // pressed picture would not show.
    return QStringLiteral("QToolButton{border-image: url(") + base + QStringLiteral("_normal.png);}")
           + QStringLiteral("QToolButton:hover{border-image: url(") + base + QStringLiteral("_hover.png);}")
           + QStringLiteral("QToolButton:pressed{border-image: url(") + base + QStringLiteral("_pressed.png);}");
}

// Captions share one fixed width within a section and are right-aligned, so they all end at the
// same x. With the 16 pixel gap the rows put after them, every row's content starts at the caption
// width plus 16. The label gets no text here.
LabelEx* caption(QWidget* parent, int width, int height)
{
    auto* label = new LabelEx(parent);
    label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* fixedLabel(QWidget* parent, const QString& text, int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The range is set before the box is handed back, and callers connect its signals later still, so
// no slot runs because of this setup.
SpinBoxEx* spinBox(QWidget* parent, int minimum, int maximum, int width, int height)
{
    auto* box = new SpinBoxEx(parent);
    box->setFixedSize(width, height);
    box->setRange(minimum, maximum);
    return box;
}

// The decimal counterpart of spinBox, used for the rotation centres. The range is fixed here at 0
// to 30000, so a negative centre cannot be entered or set; it would be clamped to 0.
DoubleSpinBoxEx* doubleBox(QWidget* parent, int width, int height)
{
    auto* box = new DoubleSpinBoxEx(parent);
    box->setFixedSize(width, height);
    box->setRange(0.0, double(kPositionLimit));
    return box;
}

// The layout is created without a parent, and the caller must hand it to another layout with
// addLayout, which takes ownership. Margins are cleared because a style's default margins would
// shift the columns. With a spacing of 0 the caller sets each gap itself through addSpacing.
QHBoxLayout* row(int spacing)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// A grid cell that holds a box and, over it, what stands in for it.
QGridLayout* stack(QWidget* first, QWidget* second)
{
    // Both widgets go into cell (0, 0), so the cell is as large as the bigger one that is visible.
    // Hiding one and showing the other leaves the row's width alone as long as their sizes match.
    // The second widget lies on top because callers create it after the first under the same
    // parent.
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(first, 0, 0);
    grid->addWidget(second, 0, 0);
    return grid;
}

} // namespace

// Fills the list with nine buttons and returns a layout that shows them as a 3 by 3 square without
// gaps, 3 * m_rowHeight on each side. The list must be empty on entry, since the layout loop reads
// indexes 0 to 8. The buttons belong to parent and the list only refers to them; the returned
// layout has no owner until the caller adds it to a row.
QLayout* CabinetPropertyFrame::buildRotatePointBlock(QWidget* parent, QList<CabinetButton*>* buttons)
{
    // Buttons are appended row by row in the order of kPointStems. The slot tables in both section
    // builders rely on the same order, so changing it here means changing all three.
    for (int i = 0; i < 9; ++i) {
        auto* button = new CabinetButton(parent, BtnPlainTool);
        button->setFixedSize(m_rowHeight, m_rowHeight);
        button->setStyleSheet(pointButtonStyle(kPointStems[i]));
        buttons->append(button);
    }
    auto* block = row(0);
    // The square is laid out column by column while the list runs row by row, hence the index r *
    // 3 + column. For column 2 and r 1 that is 5, which is btn_right, the middle of the right-hand
    // column.
    for (int column = 0; column < 3; ++column) {
        auto* buttonsOfColumn = new QVBoxLayout;
        buttonsOfColumn->setSpacing(0);
        buttonsOfColumn->setContentsMargins(0, 0, 0, 0);
        for (int r = 0; r < 3; ++r)
            buttonsOfColumn->addWidget(buttons->at(r * 3 + column));
        block->addLayout(buttonsOfColumn);
    }
    return block;
}

// Works in three stages: create the widgets as children of the section frame, collect them in one
// layout per row, then stack the rows and connect the signals. Connecting comes last, so a slot
// can rely on every widget of this section existing. It should run once per frame object, because
// it overwrites the member pointers and appends to m_cabinetPoints.
void CabinetPropertyFrame::initCabinetPropertyWidget()
{
    auto* section = new QFrame(this);
    m_cabinetSection = section;
    // The height is fixed, so the frame does not grow with its content. A new row needs
    // m_rowHeight plus 16 more pixels in m_cabinetSectionHeight, or the rows are squeezed.
    section->setFixedHeight(m_cabinetSectionHeight);
    // The sheet is inherited by every child of the section. Children that also get m_globalStyle
    // keep these rules, but where the two conflict their own sheet wins.
    section->setStyleSheet(kSectionStyle);
    const int w = m_captionWidth;
    const int h = m_rowHeight;

    m_manufacturerCaption = caption(section, w, h);
    m_manufacturerValue = new QLabel(tr("unknown"), section);
    m_manufacturerValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_manufacturerValue->setStyleSheet(kSectionStyle);
    auto* manufacturerRow = row(16);
    manufacturerRow->addWidget(m_manufacturerCaption);
    manufacturerRow->addWidget(m_manufacturerValue);
    manufacturerRow->addStretch();

    m_typeCaption = caption(section, w, h);
    m_typeValue = new LabelEx(section);
    // The fixed width keeps the info icon in place whatever the text is: it starts at the caption
    // width + 16 + 120 + 10. A longer type name does not push it aside.
    m_typeValue->setFixedSize(120, h);
    m_typeValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_typeValue->setText(tr("unknown"));
    m_specIcon = new QLabel(section);
    m_specIcon->setFixedSize(12, 12);
    m_specIcon->setStyleSheet(kInfoIconStyle);
    auto* typeRow = row(0);
    typeRow->addWidget(m_typeCaption);
    typeRow->addSpacing(16);
    typeRow->addWidget(m_typeValue);
    typeRow->addSpacing(10);
    typeRow->addWidget(m_specIcon);
    typeRow->addStretch();

    m_deviceCaption = caption(section, w, h);
    m_deviceValue = new QLabel(tr("unknow"), section);
    m_deviceValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* deviceRow = row(16);
    deviceRow->addWidget(m_deviceCaption);
    deviceRow->addWidget(m_deviceValue);
    deviceRow->addStretch();

    m_commPortCaption = caption(section, w, h);
    m_commPortValue = new LabelEx(section);
    m_commPortValue->setFixedSize(200, h);
    m_commPortValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_commPortValue->setText(tr("unknow"));
    auto* commPortRow = row(16);
    commPortRow->addWidget(m_commPortCaption);
    commPortRow->addWidget(m_commPortValue);
    commPortRow->addStretch();

    m_connectionCaption = caption(section, w, h);
    // Narrower than the type value, so this row's icon sits at the caption width + 16 + 60 + 10.
    m_connectionValue = fixedLabel(section, QStringLiteral("unknown"), 60, h);
    m_connectionIcon = new QLabel(section);
    m_connectionIcon->setFixedSize(12, 12);
    m_connectionIcon->setStyleSheet(kInfoIconStyle);
    auto* connectionRow = row(0);
    connectionRow->addWidget(m_connectionCaption);
    connectionRow->addSpacing(16);
    connectionRow->addWidget(m_connectionValue);
    connectionRow->addSpacing(10);
    connectionRow->addWidget(m_connectionIcon);
    connectionRow->addStretch();

    m_mappingCaption = caption(section, w, h);
    m_mappingXLetter = fixedLabel(section, QStringLiteral("X"), m_letterWidth, h);
    // The mapping boxes only show their values: without arrows they leave
    // the row room for the advanced link.
    const int mappingBoxWidth = m_boxWidth - 16;
    m_mappingXBox = spinBox(section, 0, kPositionLimit, mappingBoxWidth, h);
    m_mappingXBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Disabling also selects the grey figures of the :disabled rule in kSectionStyle. Code can
    // still set the value, within 0 to 30000.
    m_mappingXBox->setEnabled(false);
    m_mappingYLetter = fixedLabel(section, QStringLiteral("Y"), m_letterWidth, h);
    m_mappingYBox = spinBox(section, 0, kPositionLimit, mappingBoxWidth, h);
    m_mappingYBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_mappingYBox->setEnabled(false);
    auto* mappingRow = row(0);
    mappingRow->addWidget(m_mappingCaption);
    mappingRow->addSpacing(16);
    mappingRow->addWidget(m_mappingXLetter);
    mappingRow->addSpacing(5);
    mappingRow->addWidget(m_mappingXBox);
    mappingRow->addSpacing(15);
    mappingRow->addWidget(m_mappingYLetter);
    mappingRow->addSpacing(5);
    mappingRow->addWidget(m_mappingYBox);
    // The click is taken by the event filter, as on the device pane; the
    // link's target is no address.
    m_advancedMappingLink = new QLabel(section);
    m_advancedMappingLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_advancedMappingLink->setOpenExternalLinks(false);
    // Without text interaction the label does not follow anchors or emit linkActivated, so
    // connecting to that signal would have no effect. The event filter installed below is what
    // sees the mouse.
    m_advancedMappingLink->setTextInteractionFlags(Qt::NoTextInteraction);
    m_advancedMappingLink->setCursor(Qt::PointingHandCursor);
    m_advancedMappingLink->setFixedHeight(h);
    // The frame's eventFilter serves this link and the angle boxes of both sections, so it has to
    // tell them apart by the watched object.
    m_advancedMappingLink->installEventFilter(this);
    mappingRow->addSpacing(4);
    mappingRow->addWidget(m_advancedMappingLink);
    mappingRow->addStretch();

    m_positionCaption = caption(section, w, h);
    m_positionXLetter = fixedLabel(section, QStringLiteral("X"), m_letterWidth, h);
    m_positionXBox = spinBox(section, 0, kPositionLimit, m_boxWidth, h);
    m_positionXPlaceholder = fixedLabel(section, QStringLiteral("---"), m_boxWidth, h);
    m_positionYLetter = fixedLabel(section, QStringLiteral("Y"), m_letterWidth, h);
    m_positionYBox = spinBox(section, 0, kPositionLimit, m_boxWidth, h);
    m_positionYPlaceholder = fixedLabel(section, QStringLiteral("---"), m_boxWidth, h);
    auto* positionRow = row(0);
    positionRow->addWidget(m_positionCaption);
    positionRow->addSpacing(16);
    positionRow->addWidget(m_positionXLetter);
    positionRow->addSpacing(5);
    positionRow->addWidget(m_positionXBox);
    positionRow->addSpacing(5);
    positionRow->addWidget(m_positionXPlaceholder);
    positionRow->addSpacing(10);
    positionRow->addWidget(m_positionYLetter);
    positionRow->addSpacing(5);
    positionRow->addWidget(m_positionYBox);
    positionRow->addSpacing(5);
    positionRow->addWidget(m_positionYPlaceholder);
    positionRow->addStretch();

    m_rotationCaption = caption(section, w, h);
    // The angle has two editors in one cell: this spin box and, above it, the line edit inside
    // m_angleOverlay. They have separate ranges and separate slots, so a change to how angles are
    // entered usually concerns both.
    m_angleBox = spinBox(section, -kAngleLimit, kAngleLimit, m_boxWidth, h);
    m_angleBox->setFocusOutEvent(true);
    m_angleBox->installEventFilter(this);
    m_angleOverlay = new QFrame(section);
    // One pixel of left margin plus the 42 pixel edit makes 43. If the edit's width changes, this
    // has to follow.
    m_angleOverlay->setFixedSize(43, 18);
    m_angleOverlay->setStyleSheet(QStringLiteral("background:transparent;"));
    // The frame is the parent only at first. Adding the edit to overlayLayout, which is installed
    // on m_angleOverlay, moves it under the overlay, so it is then shown, hidden and deleted
    // together with the overlay.
    m_angleEdit = new LineEditEx(this);
    m_angleEdit->setFixedSize(42, 18);
    // The validator belongs to the edit and is deleted with it. It accepts whole numbers from 0 to
    // 359; an empty text counts as unfinished, not as acceptable input.
    m_angleEdit->setValidator(new QIntValidator(0, 359, m_angleEdit));
    // The object name is what an ID selector in m_globalStyle can match, so renaming it may lose
    // the look without any error at build time.
    m_angleEdit->setObjectName(QStringLiteral("NoBorderLineEdit"));
    m_angleEdit->setStyleSheet(m_globalStyle);
    auto* overlayLayout = new QHBoxLayout(m_angleOverlay);
    overlayLayout->setSpacing(0);
    overlayLayout->setContentsMargins(1, 0, 0, 0);
    overlayLayout->addWidget(m_angleEdit);
    m_degreeSign = new QLabel(QStringLiteral("\u00BA"), section);
    m_degreeSign->setFixedSize(m_letterWidth, h);
    // Top alignment in a label of full row height raises the sign next to the figures.
    m_degreeSign->setAlignment(Qt::AlignTop);
    m_redirectButton = new PushButtonEx(section);
    m_redirectButton->setFixedSize(m_boxWidth, h);
    m_redirectButton->setObjectName(QStringLiteral("DifferRadiusNoActivedPushBtn"));
    m_redirectButton->setStyleSheet(m_globalStyle);
    auto* rotationRow = row(0);
    rotationRow->addWidget(m_rotationCaption);
    rotationRow->addSpacing(16);
    rotationRow->addLayout(stack(m_angleBox, m_angleOverlay));
    rotationRow->addSpacing(6);
    rotationRow->addWidget(m_degreeSign);
    rotationRow->addSpacing(10);
    rotationRow->addWidget(m_redirectButton);
    rotationRow->addStretch();
    // Both are hidden explicitly, so showing the overlay alone is not enough: code that switches
    // to the line edit has to show the edit as well.
    m_angleEdit->hide();
    m_angleOverlay->hide();

    m_centreCaption = caption(section, w, h);
    m_centreXLetter = fixedLabel(section, QStringLiteral("X"), m_letterWidth, h);
    m_centreXBox = doubleBox(section, m_boxWidth, h);
    m_centreXPlaceholder = fixedLabel(section, QStringLiteral("---"), m_boxWidth, h);
    m_centreXPlaceholder->hide();
    m_centreYLetter = fixedLabel(section, QStringLiteral("Y"), m_letterWidth, h);
    m_centreYBox = doubleBox(section, m_boxWidth, h);
    m_centreYPlaceholder = fixedLabel(section, QStringLiteral("---"), m_boxWidth, h);
    m_centreYPlaceholder->hide();
    auto* centreRow = row(0);
    centreRow->addWidget(m_centreCaption);
    centreRow->addSpacing(16);
    centreRow->addWidget(m_centreXLetter);
    centreRow->addSpacing(5);
    centreRow->addLayout(stack(m_centreXBox, m_centreXPlaceholder));
    centreRow->addSpacing(10);
    centreRow->addWidget(m_centreYLetter);
    centreRow->addSpacing(5);
    centreRow->addLayout(stack(m_centreYBox, m_centreYPlaceholder));
    centreRow->addStretch();

    m_pointCaption = caption(section, w, h);
    auto* pointRow = row(16);
    pointRow->addWidget(m_pointCaption);
    // This call fills m_cabinetPoints, which the connect loop at the end reads, so it has to come
    // before that loop.
    pointRow->addLayout(buildRotatePointBlock(section, &m_cabinetPoints));
    pointRow->addStretch();

    // The rows need at least 12 * m_rowHeight + 168 pixels: nine single rows, a point block three
    // rows high, nine gaps of 16 and the top margin of 24. With a row height of 20 that is 408,
    // and m_cabinetSectionHeight has to cover it.
    auto* rows = new QVBoxLayout;
    rows->setSpacing(16);
    rows->setContentsMargins(0, 24, 0, 0);
    // The order in this list is the order on screen from top to bottom. A row left out would keep
    // its layout without an owner, and its widgets would not be placed.
    for (QLayout* each : {static_cast<QLayout*>(manufacturerRow), static_cast<QLayout*>(typeRow),
                          static_cast<QLayout*>(deviceRow), static_cast<QLayout*>(commPortRow),
                          static_cast<QLayout*>(connectionRow), static_cast<QLayout*>(mappingRow),
                          static_cast<QLayout*>(positionRow), static_cast<QLayout*>(rotationRow),
                          static_cast<QLayout*>(centreRow), static_cast<QLayout*>(pointRow)})
        rows->addLayout(each);
    // Takes up the spare height, so the rows stay together at the top and are not spread over the
    // section.
    rows->addStretch();
    section->setLayout(rows);

    // editingFinished comes from the user's Enter or from losing focus, not from setValue, so
    // filling the mapping boxes from code does not call these slots.
    connect(m_mappingXBox, &SpinBoxEx::editingFinished, this, &CabinetPropertyFrame::slot_xmapingEditFinished);
    connect(m_mappingYBox, &SpinBoxEx::editingFinished, this, &CabinetPropertyFrame::slot_ymapingEditFinished);
    // valueChanged also fires when code calls setValue with a different value. Whoever loads a
    // cabinet's figures into these boxes has to block their signals or expect the slots to run as
    // if the user had typed. QOverload names the int version, as the signal can also exist with a
    // string argument.
    connect(m_positionXBox, QOverload<int>::of(&SpinBoxEx::valueChanged), this,
            &CabinetPropertyFrame::on_mappingPositionXValueChanged);
    connect(m_positionYBox, QOverload<int>::of(&SpinBoxEx::valueChanged), this,
            &CabinetPropertyFrame::on_positionYValueChanged);
    // Three signals of one box go to three slots. With keyboard tracking on, typing 120 raises
    // valueChanged for 1, 12 and 120, while editingFinished comes once at the end, so the slot on
    // valueChanged has to cope with half-typed angles.
    connect(m_angleBox, &SpinBoxEx::signal_valueChanged, this, &CabinetPropertyFrame::on_positionAngleValueChanged);
    connect(m_angleBox, QOverload<int>::of(&SpinBoxEx::valueChanged), this,
            &CabinetPropertyFrame::slot_positionAngleLimitValueChanged);
    connect(m_angleBox, &SpinBoxEx::editingFinished, this, &CabinetPropertyFrame::slot_cabinetAngleEditingFinished);
    connect(m_angleEdit, &LineEditEx::editingFinished, this,
            &CabinetPropertyFrame::slot_lineEditCabinetsAngleEditingFinished);
    connect(m_redirectButton, &PushButtonEx::clicked, this, &CabinetPropertyFrame::slot_cabinetResetAngleClick);
    connect(m_centreXBox, QOverload<double>::of(&DoubleSpinBoxEx::valueChanged), this,
            &CabinetPropertyFrame::slot_cabinetCenterPositionXValueChanged);
    connect(m_centreYBox, QOverload<double>::of(&DoubleSpinBoxEx::valueChanged), this,
            &CabinetPropertyFrame::slot_cabinetCenterPositionYValueChanged);
    using Slot = void (CabinetPropertyFrame::*)();
    // Index i must mean the same point as in kPointStems: 2 is btn_rightup and
    // slot_cabinetTopRightClick, 6 is btn_leftdown and slot_cabinetLeftBottomClick. The compiler
    // does not notice two swapped entries; the button would simply call the wrong slot. All
    // entries must be slots without parameters.
    const Slot pointSlots[9] = {&CabinetPropertyFrame::slot_cabinetTopLeftClick,
                                &CabinetPropertyFrame::slot_cabinetTopClick,
                                &CabinetPropertyFrame::slot_cabinetTopRightClick,
                                &CabinetPropertyFrame::slot_cabinetLeftClick,
                                &CabinetPropertyFrame::slot_cabinetCenterClick,
                                &CabinetPropertyFrame::slot_cabinetRightClick,
                                &CabinetPropertyFrame::slot_cabinetLeftBottomClick,
                                &CabinetPropertyFrame::slot_cabinetBottomClick,
                                &CabinetPropertyFrame::slot_cabinetRightBottomClick};
    for (int i = 0; i < 9; ++i)
        connect(m_cabinetPoints.at(i), &CabinetButton::clicked, this, pointSlots[i]);
}

// Follows the same stages as the cabinet section, with its own caption width, its own members and
// its own list of point buttons, so the two sections share no widget. It also has to run only once
// per frame object.
void CabinetPropertyFrame::initGroupPropertyWidget()
{
    auto* section = new QFrame(this);
    m_groupSection = section;
    section->setFixedHeight(m_groupSectionHeight);
    section->setStyleSheet(kSectionStyle);
    const int w = m_groupCaptionWidth;
    const int h = m_rowHeight;

    m_groupNameCaption = caption(section, w, h);
    m_groupNameEdit = new LineEditEx(section);
    m_groupNameEdit->setFixedSize(120, h);
    m_groupNameEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_groupNameEdit->setObjectName(QStringLiteral("NoBorderLineEdit"));
    m_groupNameEdit->setStyleSheet(m_globalStyle);
    auto* nameRow = row(0);
    nameRow->addWidget(m_groupNameCaption);
    nameRow->addSpacing(16);
    nameRow->addWidget(m_groupNameEdit);
    nameRow->addStretch();

    m_groupColourCaption = caption(section, w, h);
    m_groupColourButton = new QToolButton(section);
    m_groupColourButton->setFixedSize(28, h);
    m_groupColourButton->setCursor(Qt::PointingHandCursor);
    auto* colourRow = row(0);
    colourRow->addWidget(m_groupColourCaption);
    colourRow->addSpacing(16);
    colourRow->addWidget(m_groupColourButton);
    colourRow->addStretch();

    m_groupPositionCaption = caption(section, w, h);
    m_groupXLetter = fixedLabel(section, QStringLiteral("X"), m_letterWidth, h);
    // The group position uses the same 0 to 30000 range as a single cabinet.
    m_groupXBox = spinBox(section, 0, kPositionLimit, m_boxWidth, h);
    m_groupXPlaceholder = fixedLabel(section, QStringLiteral("---"), m_boxWidth, h);
    m_groupXPlaceholder->hide();
    m_groupYLetter = fixedLabel(section, QStringLiteral("Y"), m_letterWidth, h);
    m_groupYBox = spinBox(section, 0, kPositionLimit, m_boxWidth, h);
    m_groupYPlaceholder = fixedLabel(section, QStringLiteral("---"), m_boxWidth, h);
    m_groupYPlaceholder->hide();
    auto* positionRow = row(0);
    positionRow->addWidget(m_groupPositionCaption);
    positionRow->addSpacing(16);
    positionRow->addWidget(m_groupXLetter);
    positionRow->addSpacing(5);
    positionRow->addWidget(m_groupXBox);
    positionRow->addSpacing(5);
    positionRow->addWidget(m_groupXPlaceholder);
    positionRow->addSpacing(10);
    positionRow->addWidget(m_groupYLetter);
    positionRow->addSpacing(5);
    positionRow->addWidget(m_groupYBox);
    positionRow->addSpacing(5);
    positionRow->addWidget(m_groupYPlaceholder);
    positionRow->addStretch();

    m_groupRotationCaption = caption(section, w, h);
    m_groupAngleBox = spinBox(section, -kAngleLimit, kAngleLimit, m_boxWidth, h);
    m_groupAngleBox->setFocusOutEvent(true);
    m_groupAngleBox->installEventFilter(this);
    m_groupAngleOverlay = new QFrame(section);
    // The group's edit is 50 pixels wide, so with the left margin of 1 the overlay is 51.
    m_groupAngleOverlay->setFixedSize(51, 18);
    m_groupAngleOverlay->setStyleSheet(QStringLiteral("background:transparent;"));
    // As in the cabinet section, adding the edit to the overlay's layout makes the overlay its
    // parent in place of the frame.
    m_groupAngleEdit = new LineEditEx(this);
    m_groupAngleEdit->setFixedSize(50, 18);
    m_groupAngleEdit->setValidator(new QIntValidator(0, 359, m_groupAngleEdit));
    m_groupAngleEdit->setObjectName(QStringLiteral("NoBorderLineEdit"));
    m_groupAngleEdit->setStyleSheet(m_globalStyle);
    auto* overlayLayout = new QHBoxLayout(m_groupAngleOverlay);
    overlayLayout->setSpacing(0);
    overlayLayout->setContentsMargins(1, 0, 0, 0);
    overlayLayout->addWidget(m_groupAngleEdit);
    m_groupDegreeSign = new QLabel(QStringLiteral("\u00BA"), section);
    m_groupDegreeSign->setFixedSize(m_letterWidth, h);
    m_groupDegreeSign->setAlignment(Qt::AlignTop);
    auto* rotationRow = row(0);
    rotationRow->addWidget(m_groupRotationCaption);
    rotationRow->addSpacing(16);
    rotationRow->addLayout(stack(m_groupAngleBox, m_groupAngleOverlay));
    rotationRow->addSpacing(6);
    rotationRow->addWidget(m_groupDegreeSign);
    rotationRow->addStretch();

    m_groupCentreCaption = caption(section, w, h);
    m_groupCentreXLetter = fixedLabel(section, QStringLiteral("X"), m_letterWidth, h);
    m_groupCentreXBox = doubleBox(section, m_boxWidth, h);
    m_groupCentreXPlaceholder = fixedLabel(section, QStringLiteral("---"), m_boxWidth, h);
    m_groupCentreXPlaceholder->hide();
    m_groupCentreYLetter = fixedLabel(section, QStringLiteral("Y"), m_letterWidth, h);
    m_groupCentreYBox = doubleBox(section, m_boxWidth, h);
    m_groupCentreYPlaceholder = fixedLabel(section, QStringLiteral("---"), m_boxWidth, h);
    m_groupCentreYPlaceholder->hide();
    auto* centreRow = row(0);
    centreRow->addWidget(m_groupCentreCaption);
    centreRow->addSpacing(16);
    centreRow->addWidget(m_groupCentreXLetter);
    centreRow->addSpacing(5);
    centreRow->addLayout(stack(m_groupCentreXBox, m_groupCentreXPlaceholder));
    centreRow->addSpacing(10);
    centreRow->addWidget(m_groupCentreYLetter);
    centreRow->addSpacing(5);
    centreRow->addLayout(stack(m_groupCentreYBox, m_groupCentreYPlaceholder));
    centreRow->addStretch();

    m_groupPointCaption = caption(section, w, h);
    auto* pointRow = row(0);
    pointRow->addWidget(m_groupPointCaption);
    pointRow->addSpacing(16);
    // Fills m_groupPoints for the connect loop below and must run before it.
    pointRow->addLayout(buildRotatePointBlock(section, &m_groupPoints));
    pointRow->addStretch();

    // The left margin of 10 is added to m_groupCaptionWidth, so a row's content starts at 10 +
    // m_groupCaptionWidth + 16. The six rows need at least 8 * m_rowHeight + 104 pixels, which is
    // 264 for a row height of 20, and m_groupSectionHeight has to cover that.
    auto* rows = new QVBoxLayout;
    rows->setSpacing(16);
    rows->setContentsMargins(10, 24, 0, 0);
    for (QLayout* each : {static_cast<QLayout*>(nameRow), static_cast<QLayout*>(colourRow),
                          static_cast<QLayout*>(positionRow), static_cast<QLayout*>(rotationRow),
                          static_cast<QLayout*>(centreRow), static_cast<QLayout*>(pointRow)})
        rows->addLayout(each);
    rows->addStretch();
    section->setLayout(rows);

    // Only Enter hands the name on. Leaving the field by mouse or Tab does not call the slot,
    // although the typed text stays in the edit.
    connect(m_groupNameEdit, &LineEditEx::returnPressed, this, &CabinetPropertyFrame::slot_CabineGroupNameChanged);
    connect(m_groupColourButton, &QToolButton::clicked, this, &CabinetPropertyFrame::slot_colorFilterChangeClicked);
    // As with the cabinet boxes, setValue from code reaches these slots too whenever the value
    // changes.
    connect(m_groupXBox, QOverload<int>::of(&SpinBoxEx::valueChanged), this,
            &CabinetPropertyFrame::slot_groupPositionXValueChanged);
    connect(m_groupYBox, QOverload<int>::of(&SpinBoxEx::valueChanged), this,
            &CabinetPropertyFrame::slot_groupPositionYValueChanged);
    connect(m_groupAngleBox, QOverload<int>::of(&SpinBoxEx::valueChanged), this,
            &CabinetPropertyFrame::slot_groupAngleLimitValueChanged);
    connect(m_groupAngleBox, &SpinBoxEx::signal_valueChanged, this, &CabinetPropertyFrame::slot_groupAngleValueChanged);
    connect(m_groupAngleBox, &SpinBoxEx::editingFinished, this, &CabinetPropertyFrame::slot_editAngleValueChanged);
    // The edit's value arrives through its own slot, separate from the three slots of the spin box
    // above.
    connect(m_groupAngleEdit, &LineEditEx::editingFinished, this,
            &CabinetPropertyFrame::slot_lineEditGroupsAngleEditingFinished);
    connect(m_groupCentreXBox, QOverload<double>::of(&DoubleSpinBoxEx::valueChanged), this,
            &CabinetPropertyFrame::slot_groupCenterPositionXValueChanged);
    connect(m_groupCentreYBox, QOverload<double>::of(&DoubleSpinBoxEx::valueChanged), this,
            &CabinetPropertyFrame::slot_groupCenterPositionYValueChanged);
    using Slot = void (CabinetPropertyFrame::*)();
    // Same row-by-row order as kPointStems, for example 4 is btn_center and slot_centerClick, 7 is
    // btn_down and slot_downClick.
    const Slot pointSlots[9] = {&CabinetPropertyFrame::slot_leftupClick,   &CabinetPropertyFrame::slot_upClick,
                                &CabinetPropertyFrame::slot_rightupClick,  &CabinetPropertyFrame::slot_leftClick,
                                &CabinetPropertyFrame::slot_centerClick,   &CabinetPropertyFrame::slot_rightClick,
                                &CabinetPropertyFrame::slot_leftdownClick, &CabinetPropertyFrame::slot_downClick,
                                &CabinetPropertyFrame::slot_rightdownClick};
    // Reads nine entries from m_groupPoints; at() does not tolerate an index past the end, so the
    // list must already be filled.
    for (int i = 0; i < 9; ++i)
        connect(m_groupPoints.at(i), &CabinetButton::clicked, this, pointSlots[i]);
}
