/*
 * Window for editing two colour gamuts, the screen's original one and the wanted target, through
 * tables, colour temperature controls, a diagram and named presets. Edits go into m_OriginalCIE or
 * m_TargetCIE first; the views are then refilled from these and the validity flags recomputed. A
 * gamut reaches the hardware only through applyAndSend(), which refuses invalid values, computes
 * the coefficient words and hands over a separate record; the results come back through the ended
 * signals of m_Hardware. Table cells written by the code itself are kept from counting as user
 * edits by signal blockers and the two change-blocked flags.
 */
#include "ColourGamutDialog.h"

#include "ModalSeam.h"

#include "AddColorRestoreInfo.h"
#include "AddColourGamutCustomDialog.h"
#include "ArrayOfColorRestoreInfoList.h"
#include "CEIEGraphicsScene.h"
#include "CEIEGraphicsView.h"
#include "CIEValue.h"
#include "CabinetInfo.h"
#include "CheckBoxEx.h"
#include "ColorRestoreInfo.h"
#include "ColorRestoreInfoList.h"
#include "ColorTriangleObject.h"
#include "ColourGamutCommonFunction.h"
#include "ColourGamutDefaultData.h"
#include "ColourGamutHardware.h"
#include "ColourGamutSerializeController.h"
#include "ColourGamutSupport.h"
#include "Dialog_Processing.h"
#include "FactorySettingValue.h"
#include "KvTableWidget.h"
#include "MultiFunctionButton.h"
#include "ProfessorSettingParameter.h"
#include "ProgramFolder.h"
#include "RGBCIE.h"
#include "TitleBar.h"
#include "TrianglePoint.h"
#include "calibmath/ChromaRegions.h"
#include "calibmath/ColorTemperature.h"

#include "SafeFile.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace ColourGamutSupport;

const QColor ColourGamutDialog::OpenColor(230, 230, 230);
const QColor ColourGamutDialog::LockedColor(112, 112, 112);
const QColor ColourGamutDialog::InvalidColor(237, 69, 69);

namespace {
constexpr int ColorTMin = 4000;
constexpr int ColorTMax = 10000;

// Inclusive limits that editTargetCell() applies to a typed Cx or Cy. The rows follow the order of
// valueOf(), so the array can be indexed with the table row; luminances have no entry here.
struct Bounds
{
    double xMin, xMax, yMin, yMax;
};
// The target cells' ranges, red, green, blue, white.
const Bounds TargetBounds[4] = {
    {0.38, 0.74, 0.12, 0.51}, {0.001, 0.48, 0.33, 1.0}, {0.03, 0.42, 0.001, 0.33}, {0.001, 0.8, 0.001, 0.9}};

// Any row other than 0, 1 or 2 answers the white, a negative one included, so callers that get a
// row from outside must check its range themselves.
CIEValue* valueOf(const RGBCIE* gamut, int row)
{
    if (!gamut)
        return nullptr;
    switch (row) {
    case 0:
        return gamut->getRLed();
    case 1:
        return gamut->getGLed();
    case 2:
        return gamut->getBLed();
    default:
        return gamut->getWLed();
    }
}

// The full value behind a cell, before fillTable() rounds it for display. The value must not be
// null.
double shown(const CIEValue* v, int column)
{
    return column == 0 ? v->Lum() : column == 1 ? v->Cx() : v->Cy();
}

// A width of 0 fixes the height alone, which lets the layout stretch the line across the window.
QLabel* line(QWidget* parent, const char* kind, int width, int height)
{
    auto* label = new QLabel(parent);
    label->setProperty("class", QString::fromLatin1(kind));
    if (width > 0)
        label->setFixedSize(width, height);
    else
        label->setFixedHeight(height);
    return label;
}

QToolButton* toolButton(QWidget* parent, const char* name, int w = 30, int h = 30)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(w, h);
    return button;
}

// An incomplete gamut gives a default triangle without points, colour or width. The luminances
// travel with the points because slot_updateTargetValue() takes them back from the triangle the
// user has dragged.
ColorTriangleObject makeTriangleObject(const RGBCIE* gamut, const QColor& colour, int width)
{
    ColorTriangleObject triangle;
    if (!gamut || !gamut->getRLed() || !gamut->getGLed() || !gamut->getBLed() || !gamut->getWLed())
        return triangle;
    TrianglePoint p;
    p.setRedPos(QPointF(gamut->getRLed()->Cx(), gamut->getRLed()->Cy()));
    p.setGreenPos(QPointF(gamut->getGLed()->Cx(), gamut->getGLed()->Cy()));
    p.setBluePos(QPointF(gamut->getBLed()->Cx(), gamut->getBLed()->Cy()));
    p.setWhitePos(QPointF(gamut->getWLed()->Cx(), gamut->getWLed()->Cy()));
    p.setRedLum(gamut->getRLed()->Lum());
    p.setGreenLum(gamut->getGLed()->Lum());
    p.setBlueLum(gamut->getBLed()->Lum());
    p.setWhiteLum(gamut->getWLed()->Lum());
    triangle.setTrianglePoint(p);
    triangle.setForeColor(colour);
    triangle.setTrigleLineWidth(width);
    return triangle;
}

// The row number is compared directly with the region's enumeration value, so this relies on red,
// green and blue being numbered 0, 1 and 2 there as well. The white has no region and passes.
bool isPrimaryInRegion(const RGBCIE* gamut, int index)
{
    const CIEValue* v = valueOf(gamut, index);
    if (!v)
        return false;
    if (index > 2)
        return true;
    const ChromaPoint p{float(v->Cx()), float(v->Cy())};
    return int(classifyChromaticity(p)) == index;
}

QString fcgFilter()
{
    return ColourGamutDialog::tr("专家配置文件") + QStringLiteral(" (*.fcg)");
}
} // namespace

// The order of the steps matters: headers and style sheet are needed by initUI(), the child
// dialogs by updateLanguage(), and the table items, made by the first fill, by the locking calls.
// The hardware object must not be null, as it is used without a test.
ColourGamutDialog::ColourGamutDialog(ColourGamutHardware* hardware, QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
    , m_ColorRestoreInfo(std::make_unique<ColorRestoreInfo>())
    , m_OriginalCIE(std::make_unique<RGBCIE>())
    , m_TargetCIE(std::make_unique<RGBCIE>())
{
    // The chromaticity flags lie two to a row, 2 * row for Cx and 2 * row + 1 for Cy, so green Cy
    // is index 3 and the white has 6 and 7. The row flags stand for the luminance column of the
    // target.
    std::fill(std::begin(m_OriginalCellValid), std::end(m_OriginalCellValid), true);
    std::fill(std::begin(m_TargetCellValid), std::end(m_TargetCellValid), true);
    std::fill(std::begin(m_TargetRowValid), std::end(m_TargetRowValid), true);
    // This creates the default record even when its file is missing, so the gamuts can be copied
    // from it further down.
    loadDefaultColorRestoreInfo();
    m_ColumnHeaders = QStringList{tr("亮度"), QStringLiteral("Cx"), QStringLiteral("Cy")};
    m_RowHeaders = QStringList{tr("红"), tr("绿"), tr("蓝"), tr("白")};
    setFixedSize(890, 710);
    setWindowTitle(tr("色域设置"));
    setObjectName(QStringLiteral("ColourGamutDialog"));
    QFile sheet(QStringLiteral(":/qss/colorconfiguration.css"));
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        m_StyleSheet = QString::fromUtf8(sheet.readAll());
    if (titleBar()) {
        m_CloseBtn = titleBar()->titleButton(4);
        titleBar()->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        for (int id : {0, 2, 3})
            titleBar()->setTitleButtonVisible(id, false);
    }
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    initUI();
    m_ProcessingDialog = new Dialog_Processing(this);
    m_AddCustomDialog = new AddColourGamutCustomDialog(this);
    m_AddCustomDialog->setStyleSheet(m_StyleSheet);
    m_Hardware = hardware;
    // From here on the dialog is the parent and deletes the hardware object with itself.
    m_Hardware->setParent(this);
    connect(m_Hardware, &ColourGamutHardware::readEnded, this, &ColourGamutDialog::slot_readEnded);
    connect(m_Hardware, &ColourGamutHardware::sendEnded, this,
            &ColourGamutDialog::slot_completedSendSetColorRestoreInfo);
    connect(m_Hardware, &ColourGamutHardware::saveEnded, this, &ColourGamutDialog::slot_saveEnded);
    setStyleSheet(m_StyleSheet);

    // Shown, never sent, until the card is read.
    *m_OriginalCIE = *m_DefaultColorRestoreInfo->getOriganalCIE();
    *m_TargetCIE = *m_DefaultColorRestoreInfo->getTagetCIE();
    // Each gamut falls back on its own, so a default file with one usable set still supplies that
    // one.
    if (!isUsableGamut(m_OriginalCIE.get()))
        *m_OriginalCIE = *builtInGamut(PalOriginal);
    if (!isUsableGamut(m_TargetCIE.get()))
        *m_TargetCIE = *builtInGamut(PalTarget);
    // Filling creates the cells, and the locking below skips cells that do not exist yet. The
    // diagram is left to the second call, which draws both triangles at once.
    fillOriginalTable(false);
    fillTargetTable(true);
    enterCustomTargetMode();
    applyOriginalLocking();
    updateLanguage();
}

// deleteAll() empties a copy of the list, so the member would go on holding freed pointers without
// the clear().
ColourGamutDialog::~ColourGamutDialog()
{
    ColourGamutCommonFunction::deleteAll(m_CustomGamuts);
    m_CustomGamuts.clear();
}

// ---- construction ------------------------------------------------------------

void ColourGamutDialog::initUI()
{
    auto* body = new QVBoxLayout;
    body->setSpacing(0);
    body->setContentsMargins(4, 0, 4, 0);
    body->addWidget(line(this, "DialogSpiltLine", 0, 2));
    body->addWidget(initToolBar());
    body->addWidget(line(this, "DialogSpiltLine", 0, 2));

    m_ContentFrame = new QFrame(this);
    m_ContentFrame->setFrameShape(QFrame::NoFrame);
    auto* content = new QVBoxLayout(m_ContentFrame);
    content->setSpacing(6);
    content->setContentsMargins(48, 24, 32, 14);
    auto* areas = new QHBoxLayout;
    // Apart, leaving the diagram's caption and the whole tables their room.
    areas->setSpacing(40);
    areas->setContentsMargins(0, 0, 0, 0);
    areas->addWidget(initDiagramArea());
    areas->addWidget(initTableArea());
    content->addLayout(areas);
    m_GamutBtnLayout = new QHBoxLayout;
    m_GamutBtnLayout->setSpacing(0);
    m_GamutBtnLayout->setContentsMargins(0, 0, 0, 0);
    m_AddBtn = toolButton(m_ContentFrame, "AddBtn");
    m_AddBtn->setText(QStringLiteral("+"));
    m_PalBtn = makeGamutButton(QStringLiteral("PAL"));
    m_NtscBtn = makeGamutButton(QStringLiteral("NTSC"));
    m_PalBtn->setDeleteOnHover(false);
    m_NtscBtn->setDeleteOnHover(false);
    m_GamutBtnLayout->addWidget(m_AddBtn);
    m_GamutBtnLayout->addSpacing(16);
    m_GamutBtnLayout->addWidget(m_PalBtn);
    m_GamutBtnLayout->addWidget(m_NtscBtn);
    // The stretch has to stay the last item of the row: addCustomButton() inserts new buttons just
    // in front of it.
    m_GamutBtnLayout->addStretch();
    content->addLayout(m_GamutBtnLayout);
    m_GamutBtnGroup = new QButtonGroup(m_ContentFrame);
    m_GamutBtnGroup->setExclusive(true);
    // Ids 0 and 1 belong to the two fixed buttons. Custom ones start at 2, and the code that
    // rebuilds the list removes whatever sits at that id.
    m_GamutBtnGroup->addButton(m_PalBtn, 0);
    m_GamutBtnGroup->addButton(m_NtscBtn, 1);
    m_GamutBtnNames.insert(m_PalBtn, QStringLiteral("PAL"));
    m_GamutBtnNames.insert(m_NtscBtn, QStringLiteral("NTSC"));
    body->addWidget(m_ContentFrame);
    body->addWidget(line(this, "DialogSpiltLine", 0, 2));
    setLayout(body);

    QHBoxLayout* buttons = buttonLayout();
    buttons->setSpacing(20);
    buttons->setContentsMargins(0, 10, 36, 10);
    buttons->addStretch();
    m_SendPushButton = new QPushButton(this);
    m_SavePushButton = new QPushButton(this);
    m_CancelPushButton = new QPushButton(this);
    m_SendPushButton->setObjectName(QStringLiteral("SendPushButton"));
    m_SavePushButton->setObjectName(QStringLiteral("SavePushButton"));
    for (QPushButton* b : {m_SendPushButton, m_SavePushButton, m_CancelPushButton}) {
        b->setFixedSize(70, 30);
        b->setProperty("class", b == m_CancelPushButton ? QStringLiteral("NoActive") : QStringLiteral("Active"));
        buttons->addWidget(b);
    }
    setCancelButton(m_CancelPushButton);

    connect(m_EnableBtn, &QToolButton::clicked, this, &ColourGamutDialog::slot_enableBtnClicked);
    connect(m_NotEnableBtn, &QToolButton::clicked, this, &ColourGamutDialog::slot_notEnableBtnClicked);
    connect(m_ZoomInBtn, &QToolButton::clicked, this, &ColourGamutDialog::slot_zoomInBtnClicked);
    connect(m_ZoomOutBtn, &QToolButton::clicked, this, &ColourGamutDialog::slot_zoomOutBtnClicked);
    connect(m_ImportBtn, &QToolButton::clicked, this, &ColourGamutDialog::slot_importBtnClicked);
    connect(m_ExportBtn, &QToolButton::clicked, this, &ColourGamutDialog::slot_exportBtnClicked);
    connect(m_RefreshBtn, &QToolButton::clicked, this, &ColourGamutDialog::slot_refreshBtnClicked);
    connect(m_ColorAdjustSwitchBtn, &QToolButton::clicked, this, &ColourGamutDialog::slot_openColorAdjustBtnClicked);
    connect(m_DrawColorTempCheckBox, &QCheckBox::clicked, this, &ColourGamutDialog::slot_drawColorTempClicked);
    // While a point is dragged the numbers follow through this signal without anything being sent;
    // the mouse release below is what sends.
    connect(m_CEIEGraphicsView, &CEIEGraphicsView::signal_colorGamutValueChanged, this,
            &ColourGamutDialog::slot_updateTargetValue);
    connect(m_CEIEGraphicsView, &CEIEGraphicsView::signal_mouseRelease, this, &ColourGamutDialog::slot_mouseRelease);
    connect(m_OriginalTableWidget, &QTableWidget::itemChanged, this,
            &ColourGamutDialog::slot_originalTableWidgetItemChanged);
    connect(m_OriginalTableWidget, &QTableWidget::itemDoubleClicked, this,
            &ColourGamutDialog::slot_originalTableWidgetItemDoubleClicked);
    connect(m_OriginalTableWidget, &QTableWidget::currentItemChanged, this,
            &ColourGamutDialog::slot_originalTableWidgetCurrentItemChanged);
    connect(m_TargetTableWidget, &QTableWidget::itemChanged, this, &ColourGamutDialog::slot_targetTableWidgetItemChanged);
    connect(m_TargetTableWidget, &QTableWidget::itemDoubleClicked, this,
            &ColourGamutDialog::slot_targetTableWidgetItemDoubleClicked);
    connect(m_TargetTableWidget, &QTableWidget::currentItemChanged, this,
            &ColourGamutDialog::slot_targetTableWidgetCurrentItemChanged);
    connect(m_OriginalEnableColorTCheckBox, &QCheckBox::clicked, this,
            &ColourGamutDialog::slot_originalEnableColorTCheckBoxClicked);
    connect(m_TargetEnableColorTCheckBox, &QCheckBox::clicked, this,
            &ColourGamutDialog::slot_targetEnableColorTCheckBoxClicked);
    // Slider and spin box mirror each other; only a release or a finished
    // edit applies the value.
    connect(m_OriginalEnableColorTSlider, &QSlider::valueChanged, m_OriginalEnableColorTSpinBox, &QSpinBox::setValue);
    connect(m_OriginalEnableColorTSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), m_OriginalEnableColorTSlider,
            &QSlider::setValue);
    // The mutual connection does not run on endlessly, since neither widget emits valueChanged for
    // a value it already has.
    connect(m_TargetEnableColorTSlider, &QSlider::valueChanged, m_TargetEnableColorTSpinBox, &QSpinBox::setValue);
    connect(m_TargetEnableColorTSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), m_TargetEnableColorTSlider,
            &QSlider::setValue);
    connect(m_OriginalEnableColorTSlider, &QSlider::sliderReleased, this,
            &ColourGamutDialog::slot_originalEnableColorTSliderReleased);
    connect(m_OriginalEnableColorTSpinBox, &QSpinBox::editingFinished, this,
            &ColourGamutDialog::slot_originalEnableColorTSpinBoxEditFinished);
    connect(m_TargetEnableColorTSlider, &QSlider::sliderReleased, this,
            &ColourGamutDialog::slot_targetEnableColorTSliderReleased);
    connect(m_TargetEnableColorTSpinBox, &QSpinBox::editingFinished, this,
            &ColourGamutDialog::slot_targetEnableColorTSpinBoxEditFinished);
    connect(m_AddBtn, &QToolButton::clicked, this, &ColourGamutDialog::slot_addBtnClicked);
    connect(m_GamutBtnGroup, &QButtonGroup::idClicked, this,
            &ColourGamutDialog::slot_buttonToggled);
    connect(m_SendPushButton, &QPushButton::clicked, this, &ColourGamutDialog::slot_sendPushButtonClicked);
    connect(m_SavePushButton, &QPushButton::clicked, this, &ColourGamutDialog::slot_savePushButtonClicked);
}

QFrame* ColourGamutDialog::initToolBar()
{
    m_ToolFrame = new QFrame(this);
    m_ToolFrame->setFrameShape(QFrame::NoFrame);
    m_ToolFrame->setFixedHeight(40);
    auto* row = new QHBoxLayout(m_ToolFrame);
    row->setSpacing(16);
    row->setContentsMargins(16, 0, 16, 0);
    m_EnableBtn = toolButton(m_ToolFrame, "EnableBtn");
    m_NotEnableBtn = toolButton(m_ToolFrame, "NotEnableBtn");
    m_ZoomInBtn = toolButton(m_ToolFrame, "ZoomInBtn");
    m_ZoomOutBtn = toolButton(m_ToolFrame, "ZoomOutBtn");
    m_ImportBtn = toolButton(m_ToolFrame, "ImportBtn");
    m_ExportBtn = toolButton(m_ToolFrame, "ExportBtn");
    m_RefreshBtn = toolButton(m_ToolFrame, "RefreshBtn");
    m_ColorAdjustSwitchBtn = toolButton(m_ToolFrame, "ColoseColorAdjustBtn", 26, 21);
    row->addWidget(m_EnableBtn);
    row->addWidget(m_NotEnableBtn);
    row->addWidget(m_ZoomInBtn);
    row->addWidget(m_ZoomOutBtn);
    row->addWidget(line(m_ToolFrame, "LineLabel", 1, 30));
    row->addWidget(m_ImportBtn);
    row->addWidget(m_ExportBtn);
    row->addWidget(line(m_ToolFrame, "LineLabel", 1, 30));
    row->addWidget(m_RefreshBtn);
    row->addStretch();
    row->addWidget(m_ColorAdjustSwitchBtn);
    // Glyphs and standard icons stand for the pictures of the tool row.
    m_EnableBtn->setText(QStringLiteral("\u270E"));
    m_NotEnableBtn->setText(QStringLiteral("\u2725"));
    m_ZoomInBtn->setText(QStringLiteral("+"));
    m_ZoomOutBtn->setText(QStringLiteral("\u2212"));
    m_ImportBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_ExportBtn->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_RefreshBtn->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_ColorAdjustSwitchBtn->setText(QStringLiteral("\u25CF"));
    return m_ToolFrame;
}

QFrame* ColourGamutDialog::initDiagramArea()
{
    m_DiagramFrame = new QFrame(this);
    m_DiagramFrame->setFrameShape(QFrame::NoFrame);
    auto* column = new QVBoxLayout(m_DiagramFrame);
    column->setSpacing(16);
    column->setContentsMargins(0, 0, 0, 0);
    m_CEIEGraphicsView = new CEIEGraphicsView(m_DiagramFrame);
    m_CEIEGraphicsView->setObjectName(QStringLiteral("CEIEGraphicsView"));
    m_CEIEGraphicsView->setFrameShape(QFrame::NoFrame);
    m_CEIEGraphicsView->setImageWidth(440);
    m_CEIEGraphicsView->setImageHeight(440);
    m_CEIEGraphicsView->setFixedSize(442, 442);
    column->addWidget(m_CEIEGraphicsView);
    auto* row = new QHBoxLayout;
    m_DrawColorTempCheckBox = new QCheckBox(m_DiagramFrame);
    // The whole row under the diagram: the longer languages' texts need it.
    row->addWidget(m_DrawColorTempCheckBox, 1);
    column->addLayout(row);
    return m_DiagramFrame;
}

QFrame* ColourGamutDialog::initTableArea()
{
    m_ContentRightFrame = new QFrame(this);
    m_ContentRightFrame->setObjectName(QStringLiteral("ContentRightFrame"));
    m_ContentRightFrame->setFrameShape(QFrame::NoFrame);
    auto* column = new QVBoxLayout(m_ContentRightFrame);
    column->setSpacing(16);
    column->setContentsMargins(0, 0, 0, 0);
    // The widget pointers are taken by reference so that one piece of code can fill the members of
    // the original and of the target gamut alike.
    const auto addGamut = [&](QLabel*& label, KvTableWidget*& table, CheckBoxEx*& box, QSlider*& slider,
                              QSpinBox*& spin) {
        auto* caption = new QHBoxLayout;
        label = new QLabel(m_ContentRightFrame);
        caption->addWidget(label);
        caption->addStretch();
        column->addLayout(caption);
        table = new KvTableWidget(m_ContentRightFrame);
        // A first size only; updateLanguage() calls fitTable(), which sets the final one from the
        // translated headings.
        table->setFixedSize(283, 152);
        table->setProperty("class", QStringLiteral("ColourGamutTableWidget"));
        table->setStyleSheet(m_StyleSheet);
        initTableWidget(table);
        column->addWidget(table);
        auto* controls = new QHBoxLayout;
        // Room for the check box's caption beside the slider and the box.
        controls->setSpacing(8);
        controls->setContentsMargins(0, 0, 0, 0);
        box = new CheckBoxEx(m_ContentRightFrame);
        // The caption is elided to the box's width when it is set.
        box->setFixedWidth(118);
        slider = new QSlider(Qt::Horizontal, m_ContentRightFrame);
        slider->setFixedSize(92, 20);
        spin = new QSpinBox(m_ContentRightFrame);
        spin->setFixedSize(65, 20);
        for (QAbstractSlider* s : {static_cast<QAbstractSlider*>(slider)})
            s->setRange(ColorTMin, ColorTMax);
        spin->setRange(ColorTMin, ColorTMax);
        slider->setSingleStep(1000);
        spin->setSingleStep(1000);
        slider->setValue(ColorTMin);
        spin->setValue(ColorTMin);
        // Slider and spin box stay closed until the colour temperature box beside them is ticked.
        slider->setEnabled(false);
        spin->setEnabled(false);
        controls->addWidget(box);
        controls->addWidget(slider);
        controls->addWidget(spin);
        controls->addStretch();
        column->addLayout(controls);
        column->addWidget(line(m_ContentRightFrame, "LineLabel", 0, 1));
    };
    addGamut(m_OriginalLabel, m_OriginalTableWidget, m_OriginalEnableColorTCheckBox, m_OriginalEnableColorTSlider,
             m_OriginalEnableColorTSpinBox);
    addGamut(m_TargetLabel, m_TargetTableWidget, m_TargetEnableColorTCheckBox, m_TargetEnableColorTSlider,
             m_TargetEnableColorTSpinBox);
    column->addStretch();
    return m_ContentRightFrame;
}

// The whole table, headers, columns and the four rows, without scroll bars
// (one would hide the white row).
void ColourGamutDialog::fitTable(QTableWidget* table)
{
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QHeaderView* rows = table->verticalHeader();
    const QHeaderView* columns = table->horizontalHeader();
    // With a frame 1 wide, a row header of 50 and three columns of 77 the width comes to 2 + 50 +
    // 231 = 283. The larger of minimum and size hint is taken because a translated row heading may
    // need more than the minimum.
    int width = 2 * table->frameWidth() + qMax(rows->minimumWidth(), rows->sizeHint().width());
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    int height = 2 * table->frameWidth() + qMax(columns->minimumHeight(), columns->sizeHint().height());
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    table->setFixedSize(width, height);
}

// Sets up the grid without any items; those are created by the first fillTable(). A cell can be
// edited by double click alone, which is what the edit slots build on when they re-arm their
// change-blocked flags.
void ColourGamutDialog::initTableWidget(KvTableWidget* table)
{
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setFocusPolicy(Qt::NoFocus);
    table->setColumnCount(3);
    table->setRowCount(4);
    table->setHorizontalHeaderLabels(m_ColumnHeaders);
    table->setVerticalHeaderLabels(m_RowHeaders);
    table->horizontalHeader()->setMinimumHeight(30);
    table->verticalHeader()->setMinimumWidth(50);
    table->setContextMenuPolicy(Qt::NoContextMenu);
    QHeaderView* h = table->horizontalHeader();
    h->setStretchLastSection(true);
    h->setDefaultAlignment(Qt::AlignCenter);
    h->setFocusPolicy(Qt::NoFocus);
    h->setHighlightSections(false);
    // Disabled headers take no clicks, so the user cannot resize columns that fitTable() has
    // already measured.
    h->setEnabled(false);
    QHeaderView* v = table->verticalHeader();
    v->setFocusPolicy(Qt::NoFocus);
    v->setSectionResizeMode(QHeaderView::Fixed);
    v->setDefaultAlignment(Qt::AlignCenter);
    v->setVisible(true);
    v->setHighlightSections(false);
    v->setEnabled(false);
    for (int c = 0; c < 3; ++c)
        table->setColumnWidth(c, 77);
    for (int r = 0; r < 4; ++r)
        table->setRowHeight(r, 30);
}

// The text is more than a caption: entries of m_CustomGamuts are found by comparing their name
// with it. It must therefore stay equal to the stored name and is not translated.
MultiFunctionButton* ColourGamutDialog::makeGamutButton(const QString& name)
{
    auto* button = new MultiFunctionButton(m_ContentFrame);
    button->setButtonSize(70, 46);
    button->setCheckable(true);
    button->setText(name);
    button->enableHoverStyle();
    return button;
}

// Sets every translated text again, so it can be run after each change of language. It uses the
// widgets of initUI() and both child dialogs untested and must not be called before they exist.
// The tables are measured again last, because wider headings change the column widths.
void ColourGamutDialog::updateLanguage()
{
    m_ImportBtn->setToolTip(tr("导入"));
    m_ExportBtn->setToolTip(tr("导出"));
    m_RefreshBtn->setToolTip(tr("刷新"));
    m_EnableBtn->setToolTip(tr("使能"));
    m_NotEnableBtn->setToolTip(tr("禁用"));
    m_ZoomInBtn->setToolTip(tr("放大"));
    m_ZoomOutBtn->setToolTip(tr("缩小"));
    m_ColorAdjustSwitchBtn->setToolTip(m_IsColorAdjustOpen ? tr("关闭色域调节") : tr("启用色域调节"));
    m_DrawColorTempCheckBox->setText(tr("绘制黑体线和常见色温点"));
    m_OriginalLabel->setText(tr("原始色域"));
    m_OriginalEnableColorTCheckBox->setText(tr("启用色温"));
    m_TargetLabel->setText(tr("目标色域"));
    m_TargetEnableColorTCheckBox->setText(tr("启用色温"));
    m_AddBtn->setToolTip(tr("添加"));
    m_SendPushButton->setText(tr("发送"));
    m_SavePushButton->setText(tr("固化"));
    m_CancelPushButton->setText(tr("取消"));
    for (QPushButton* b : {m_SendPushButton, m_SavePushButton, m_CancelPushButton})
        fitButtonWidth(b);
    for (QTableWidget* table : {static_cast<QTableWidget*>(m_OriginalTableWidget), static_cast<QTableWidget*>(m_TargetTableWidget)}) {
        table->setHorizontalHeaderLabels({tr("亮度"), tr("Cx"), tr("Cy")});
        // 77 wide, or as wide as a language's heading.
        const QFontMetrics heading(table->horizontalHeader()->font());
        // The heading gets 12 pixels of room: a text 80 wide makes the column 92, while one of 40
        // leaves it at 77.
        for (int c = 0; c < 3; ++c)
            table->setColumnWidth(c, qMax(77, heading.horizontalAdvance(table->horizontalHeaderItem(c)->text()) + 12));
        table->setVerticalHeaderLabels({tr("红"), tr("绿"), tr("蓝"), tr("白")});
        fitTable(table);
    }
    setWindowTitle(tr("色域设置"));
    if (m_CloseBtn)
        m_CloseBtn->setToolTip(tr("关闭"));
    m_AddCustomDialog->updateLanguage();
    m_ProcessingDialog->updateLanguage();
    // The diagram's scale drawn again in the language's form.
    if (m_CEIEGraphicsView && m_CEIEGraphicsView->scene())
        m_CEIEGraphicsView->setIsDrawCoordinate(m_CEIEGraphicsView->scene()->isDrawCoordinate());
}

void ColourGamutDialog::setScreenName(const QString& name)
{
    m_ScreenName = name;
}

// Null entries are passed over; the answer is null when no cabinet is online, which startRefresh()
// treats as a failed read.
CabinetInfo* ColourGamutDialog::firstOnlineCabinet(const QList<CabinetInfo*>& cabinets)
{
    for (CabinetInfo* cabinet : cabinets) {
        if (cabinet && cabinet->isOnline())
            return cabinet;
    }
    return nullptr;
}

// The comparison is exact, upper and lower case included.
bool ColourGamutDialog::containsGamutName(const QString& name) const
{
    for (const AddColorRestoreInfo* entry : m_CustomGamuts) {
        if (entry && entry->getColorRestoreName() == name)
            return true;
    }
    return false;
}

const ColorRestoreInfo* ColourGamutDialog::lastCardRecord() const
{
    return m_Hardware->lastCardRecord();
}

bool ColourGamutDialog::isBusy() const
{
    return m_Hardware->isBusy();
}

// Plain decimal digits with an optional fraction: "5" and "0.31" pass, while "-1", ".5", "5.",
// "1e3" and an empty text do not. A value accepted here can therefore not be negative.
bool ColourGamutDialog::isNumberText(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+([.]{1}[0-9]+){0,1}$"));
    return number.match(text).hasMatch();
}

// ---- mouse modes and zoom ------------------------------------------------------

void ColourGamutDialog::slot_enableBtnClicked()
{
    // The object name carries the state that the style sheet selects on. Qt does not look at the
    // rules again when a name changes, so the sheet is set anew on each button after its renaming.
    m_IsEnableChecked = !m_IsEnableChecked;
    m_EnableBtn->setObjectName(m_IsEnableChecked ? QStringLiteral("EnableBtnOpen") : QStringLiteral("EnableBtn"));
    m_NotEnableBtn->setObjectName(QStringLiteral("NotEnableBtn"));
    m_NotEnableBtn->setStyleSheet(m_StyleSheet);
    m_IsNotEnableChecked = false;
    m_EnableBtn->setStyleSheet(m_StyleSheet);
    m_CEIEGraphicsView->setRGBPointEnable(true);
}

void ColourGamutDialog::slot_notEnableBtnClicked()
{
    m_IsNotEnableChecked = !m_IsNotEnableChecked;
    m_NotEnableBtn->setObjectName(m_IsNotEnableChecked ? QStringLiteral("NotEnableBtnOpen")
                                                       : QStringLiteral("NotEnableBtn"));
    m_EnableBtn->setObjectName(QStringLiteral("EnableBtn"));
    m_EnableBtn->setStyleSheet(m_StyleSheet);
    m_IsEnableChecked = false;
    m_NotEnableBtn->setStyleSheet(m_StyleSheet);
    m_CEIEGraphicsView->setRGBPointEnable(!m_IsNotEnableChecked);
    // On a locked target a second click would toggle the points open again; this puts the button
    // and the diagram back into the closed state.
    if (m_IsTargetLocked) {
        m_NotEnableBtn->setObjectName(QStringLiteral("NotEnableBtnOpen"));
        m_NotEnableBtn->setStyleSheet(m_StyleSheet);
        m_CEIEGraphicsView->setRGBPointEnable(false);
    }
}

void ColourGamutDialog::slot_zoomInBtnClicked()
{
    m_CEIEGraphicsView->zoomIn(2);
}

void ColourGamutDialog::slot_zoomOutBtnClicked()
{
    m_CEIEGraphicsView->zoomOut(2);
}

// ---- default data and expert files ----------------------------------------------

void ColourGamutDialog::loadDefaultColorRestoreInfo()
{
    // A fresh record comes first, so each early return below still leaves a valid pointer behind.
    m_DefaultColorRestoreInfo = std::make_unique<ColorRestoreInfo>();
    QFile file(ProgramFolder::filePath(QStringLiteral("defaultcolorrestordata/DefaultRGBCIE.bin")));
    // The size limit is checked before readAll() brings the whole file into memory. A missing or
    // refused file is not reported to the user, as the constructor has built-in gamuts to fall
    // back on.
    if (SafeFile::check(file.fileName(), ColourGamutDefaultData::MaxFileBytes) != SafeFile::ReadStatus::Ok
        || !file.open(QIODevice::ReadOnly))
        return;
    QString error;
    if (!ColourGamutDefaultData::read(file.readAll(), m_DefaultColorRestoreInfo.get(), &error))
        qWarning("default colour restore data refused: %s", qPrintable(error));
}

// Writes the preset list, the screen name and the current original gamut. The target being edited
// is not stored by itself; it is in the file only as far as an entry of the list holds it.
void ColourGamutDialog::slot_exportBtnClicked()
{
    const QString path = chooseFile(this, tr("另存为"), fcgFilter(), true);
    if (path.isEmpty())
        return;
    ProfessorSettingParameter settings;
    settings.getColorRestoreInfoList()->setAddColorRestoreInfos(m_CustomGamuts);
    settings.getColorRestoreInfoList()->setScreenName(m_ScreenName);
    settings.getFactorySettingValue()->setOriganalRGBCIE(m_OriginalCIE.get());
    ColourGamutSerializeController* files = ColourGamutSerializeController::getInstance();
    if (!files->saveProfessorSettingXml(settings, path))
        warn(this, tr("导出配置文件失败！") + QLatin1Char('\n') + files->lastError());
}

// Replaces all presets and the original gamut by those of a file. Reading, checking and the
// question to the user come first, and nothing of the dialog changes before the answer, so each
// early return leaves the present settings intact.
void ColourGamutDialog::slot_importBtnClicked()
{
    const QString path = chooseFile(this, tr("打开"), fcgFilter(), false);
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        inform(this, tr("文件不存在！"));
        return;
    }
    // The file is read and checked first: the question is put only about a
    // file that can be loaded.
    ColourGamutSerializeController* files = ColourGamutSerializeController::getInstance();
    // The loaded settings are not freed here. Their entries are taken over as clones below, since
    // the dialog deletes what m_CustomGamuts holds.
    const ProfessorSettingParameter* settings = files->loadProfessorSettingXml(path);
    if (!settings) {
        warn(this, tr("导入配置文件失败！") + QLatin1Char('\n') + files->lastError());
        return;
    }
    const QList<AddColorRestoreInfo*> entries = settings->getColorRestoreInfoList()->getAddColorRestoreInfos();
    const RGBCIE* original = settings->getFactorySettingValue()->getOriganalRGBCIE();
    // Values become coefficients: a file with one bad value changes nothing.
    for (const AddColorRestoreInfo* entry : entries) {
        if (!isUsableEntry(entry)) {
            warn(this, tr("色域信息“%1”的数值无效，未导入！").arg(entry ? entry->getColorRestoreName() : QString()));
            return;
        }
    }
    if (!isUsableGamut(original)) {
        warn(this, tr("原始色域的数值无效，未导入！"));
        return;
    }
    if (ask(this, tr("载入后当前所有参数将被覆盖，是否继续？")) != 1)
        return;
    ColourGamutCommonFunction::deleteAll(m_CustomGamuts);
    m_CustomGamuts = cloneEntries(entries);
    *m_OriginalCIE = *original;
    fillOriginalTable(true);
    // Removing a button renumbers the rest, so the next custom button moves down to id 2. With ids
    // 0 to 3 the loop runs twice, both times on id 2, and ends with the two fixed buttons.
    while (m_GamutBtnGroup->buttons().size() > 2)
        removeCustomButton(m_GamutBtnGroup->button(2), 2);
    // Without entries the PAL and NTSC buttons would find nothing to load.
    if (m_CustomGamuts.isEmpty())
        m_CustomGamuts = builtInEntries();
    for (const AddColorRestoreInfo* entry : qAsConst(m_CustomGamuts)) {
        const QString name = entry->getColorRestoreName();
        if (name != QLatin1String("PAL") && name != QLatin1String("NTSC"))
            addCustomButton(name);
    }
    // The cast holds because every button in this group was made by makeGamutButton().
    for (QAbstractButton* b : m_GamutBtnGroup->buttons())
        static_cast<MultiFunctionButton*>(b)->setSelected(false);
    emit signal_updatCustomBtn(m_CustomGamuts);
    inform(this, tr("导入配置文件成功！"));
    updateCheckedGamutEntry();
    saveGamutList();
    // Programmatic selection does not emit idClicked, so the slot is called directly to load the
    // entry behind the first button.
    slot_buttonToggled(0);
}

// ---- custom gamuts ----------------------------------------------------------------

void ColourGamutDialog::addCustomButton(const QString& name)
{
    MultiFunctionButton* button = makeGamutButton(name);
    // The ids run without gaps from 0, so the present count is the next free one: with just PAL
    // and NTSC in the group the new button gets 2.
    m_GamutBtnGroup->addButton(button, m_GamutBtnGroup->buttons().size());
    m_GamutBtnNames.insert(button, name);
    connect(button, &MultiFunctionButton::signal_deleteClicked, this, &ColourGamutDialog::slot_deleteCustomBtn);
    // The last layout item is the stretch; inserting before it keeps the buttons packed to the
    // left.
    m_GamutBtnLayout->insertWidget(m_GamutBtnLayout->count() - 1, button);
}

// Deletes the button and numbers the remaining ones 0 to n-1 again in their order in the group,
// which keeps the two fixed buttons at 0 and 1. The pointer is dangling for the caller afterwards,
// so anything still needed from the button has to be read beforehand.
void ColourGamutDialog::removeCustomButton(QAbstractButton* button, int id)
{
    if (id != -1 && button) {
        m_GamutBtnNames.remove(button);
        m_GamutBtnGroup->removeButton(button);
        delete button;
    }
    const QList<QAbstractButton*> buttons = m_GamutBtnGroup->buttons();
    for (int i = 0; i < buttons.size(); ++i)
        m_GamutBtnGroup->setId(buttons.at(i), i);
}

void ColourGamutDialog::loadGamutList()
{
    // Old buttons and entries go first, as this runs again on every opening and would otherwise
    // add the stored presets a second time.
    while (m_GamutBtnGroup->buttons().size() > 2)
        removeCustomButton(m_GamutBtnGroup->button(2), 2);
    ColourGamutCommonFunction::deleteAll(m_CustomGamuts);
    m_CustomGamuts.clear();
    const ArrayOfColorRestoreInfoList* stored = ColourGamutSerializeController::getInstance()->loadColourGamutXml();
    QStringList refused;
    // No stored list for this screen is a normal case and leads to the built-in entries below.
    if (const ColorRestoreInfoList* list = stored->findScreen(m_ScreenName)) {
        for (const AddColorRestoreInfo* entry : list->getAddColorRestoreInfos()) {
            // Here a bad entry is left out and the rest is kept, whereas an import refuses the
            // whole file. The names left out are gathered for a single message.
            if (isUsableEntry(entry))
                m_CustomGamuts << new AddColorRestoreInfo(*entry);
            else
                refused << (entry ? entry->getColorRestoreName() : QString());
        }
    }
    if (!refused.isEmpty())
        warn(this, tr("色域信息“%1”的数值无效，未导入！").arg(refused.join(QStringLiteral("”, “"))));
    if (m_CustomGamuts.isEmpty())
        m_CustomGamuts = builtInEntries();
    for (const AddColorRestoreInfo* entry : qAsConst(m_CustomGamuts)) {
        const QString name = entry->getColorRestoreName();
        if (name != QLatin1String("PAL") && name != QLatin1String("NTSC"))
            addCustomButton(name);
    }
    // After loading no preset counts as chosen. checkedId() is then -1, and a send does not write
    // the preset file until the user picks a button.
    for (QAbstractButton* b : m_GamutBtnGroup->buttons()) {
        static_cast<MultiFunctionButton*>(b)->setSelected(false);
        // An exclusive group keeps one checked; clear it by hand.
        m_GamutBtnGroup->setExclusive(false);
        b->setChecked(false);
        m_GamutBtnGroup->setExclusive(true);
    }
}

// Stores the presets of this screen in the file that all screens share. The whole array is loaded,
// this screen's list replaced or appended, and the array written back, so the lists of other
// screens survive. A failure is reported to the user here; callers need not do so again.
bool ColourGamutDialog::saveGamutList()
{
    ColourGamutSerializeController* files = ColourGamutSerializeController::getInstance();
    // The changes are made in a copy, not in the array the controller handed out.
    ArrayOfColorRestoreInfoList array(*files->loadColourGamutXml());
    if (ColorRestoreInfoList* list = array.findScreen(m_ScreenName)) {
        list->setAddColorRestoreInfos(m_CustomGamuts);
    } else {
        auto* added = new ColorRestoreInfoList;
        added->setScreenName(m_ScreenName);
        added->setAddColorRestoreInfos(m_CustomGamuts);
        array.appendColorRestoreInfoList(added);
    }
    if (files->saveColourGamutXml(array))
        return true;
    warn(this, tr("色域信息保存失败！") + QLatin1Char('\n') + files->lastError());
    return false;
}

// Copies the gamuts and the target temperature now being edited into the preset whose button is
// checked. This changes memory only; saveGamutList() has to follow if the change is to last.
// Without a checked button nothing happens.
void ColourGamutDialog::updateCheckedGamutEntry()
{
    auto* checked = static_cast<MultiFunctionButton*>(m_GamutBtnGroup->checkedButton());
    if (!checked)
        return;
    for (AddColorRestoreInfo* entry : qAsConst(m_CustomGamuts)) {
        if (entry->getColorRestoreName() == checked->text()) {
            entry->setOriganalCIE(m_OriginalCIE.get());
            entry->setTagetCIE(m_TargetCIE.get());
            entry->setColorTempertureValue(m_TargetEnableColorTSpinBox->value());
            return;
        }
    }
}

void ColourGamutDialog::slot_addBtnClicked()
{
    // The count is of buttons, so PAL and NTSC use up two of the places.
    if (m_GamutBtnGroup->buttons().size() >= MaxGamutEntries) {
        warn(this, tr("最多允许添加10个色域信息！"));
        return;
    }
    // The names come from the button map, which includes the fixed PAL and NTSC, so the name
    // dialog knows these as taken too.
    m_AddCustomDialog->setExistingNames(m_GamutBtnNames.values());
    m_AddCustomDialog->setName(QStringLiteral("Custom"));
    if (ModalSeam::exec(m_AddCustomDialog) != QDialog::Accepted)
        return;
    // Only an accepted name reaches the cards.
    applyAndSend();
    const QString name = m_AddCustomDialog->name();
    addCustomButton(name);
    auto* entry = new AddColorRestoreInfo;
    entry->setColorRestoreName(name);
    entry->setOriganalCIE(m_OriginalCIE.get());
    entry->setTagetCIE(m_TargetCIE.get());
    entry->setColorTempertureValue(m_TargetEnableColorTSpinBox->value());
    entry->setTagetType(AddColorRestoreInfo::CustomKind);
    m_CustomGamuts << entry;
    updateCheckedGamutEntry();
    saveGamutList();
    emit signal_addCustomBtn(name);
}

// Works out the preset from sender(), so it has an effect only when called through a button's
// signal; a direct call finds no button and returns. An id of -1 means a button outside the group.
void ColourGamutDialog::slot_deleteCustomBtn()
{
    auto* button = qobject_cast<MultiFunctionButton*>(sender());
    const int id = button ? m_GamutBtnGroup->id(button) : -1;
    if (id < 0)
        return;
    for (int i = 0; i < m_CustomGamuts.size(); ++i) {
        if (m_CustomGamuts.at(i)->getColorRestoreName() == button->text()) {
            delete m_CustomGamuts.takeAt(i);
            break;
        }
    }
    updateCheckedGamutEntry();
    saveGamutList();
    // The button goes last, since its text was needed to find the entry. Its id was read at the
    // start because it no longer exists after this call.
    removeCustomButton(button, id);
    // The id sent out is one higher than the group's own: deleting the first custom preset, id 2,
    // emits 3.
    emit signal_deleteCustomBtn(id + 1);
}

// ---- tables -------------------------------------------------------------------------

void ColourGamutDialog::setCell(QTableWidgetItem* cell, CellState state)
{
    // Changes the colour and leaves the flags alone. Setting a foreground emits itemChanged, so
    // callers hold a signal blocker on the table; otherwise painting could be taken for an edit.
    if (!cell)
        return;
    if (state == Invalid)
        cell->setForeground(InvalidColor);
    else
        cell->setForeground(state == Open ? OpenColor : LockedColor);
}

// Colours the cell as open or locked along with its flags and thereby wipes the red of an invalid
// one. Callers must run repaintInvalidCells() or a recheck afterwards.
void ColourGamutDialog::setCellEnabled(bool open, QTableWidgetItem* cell)
{
    if (!cell)
        return;
    if (open)
        cell->setFlags(Qt::ItemIsEditable | Qt::ItemIsEnabled);
    else
        cell->setFlags(cell->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled));
    setCell(cell, open ? Open : Locked);
}

// The white is the given value here and its whole row is open. The luminances of the primaries are
// locked because they are derived from it; their chromaticities are open for the target, but not
// for the original gamut.
void ColourGamutDialog::lockForColorTemperature(QTableWidget* table, bool primaryXyOpen)
{
    const QSignalBlocker blocker(table);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c)
            setCellEnabled(r == 3 || (c > 0 && primaryXyOpen), table->item(r, c));
    }
}

// The opposite arrangement: the primaries are given, and the white row is locked because it is
// computed from their mixture.
void ColourGamutDialog::lockForMixedWhite(QTableWidget* table)
{
    const QSignalBlocker blocker(table);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c)
            setCellEnabled(r < 3, table->item(r, c));
    }
}

void ColourGamutDialog::applyOriginalLocking()
{
    if (m_OriginalEnableColorTCheckBox->isChecked())
        lockForColorTemperature(m_OriginalTableWidget, false);
    else
        lockForMixedWhite(m_OriginalTableWidget);
    repaintInvalidCells();
}

// Three cases: a preset target is locked entirely, otherwise the colour temperature box decides
// between a given and a mixed white. The locking recolours the cells, so the invalid ones are
// painted red again at the end.
void ColourGamutDialog::applyTargetLocking(bool editable)
{
    if (!editable) {
        const QSignalBlocker blocker(m_TargetTableWidget);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 3; ++c)
                setCellEnabled(false, m_TargetTableWidget->item(r, c));
        }
    } else if (m_TargetEnableColorTCheckBox->isChecked()) {
        lockForColorTemperature(m_TargetTableWidget, true);
    } else {
        lockForMixedWhite(m_TargetTableWidget);
    }
    repaintInvalidCells();
}

// Paints invalid cells red and does nothing to the others, so a cell that has become valid must
// get its normal colour elsewhere. The flag index gives the cell back: 5 is row 5 / 2 = 2 and
// column 1 + 5 % 2 = 2, the blue Cy.
void ColourGamutDialog::repaintInvalidCells()
{
    const QSignalBlocker a(m_OriginalTableWidget);
    const QSignalBlocker b(m_TargetTableWidget);
    for (int i = 0; i < 8; ++i) {
        if (!m_OriginalCellValid[i])
            setCell(m_OriginalTableWidget->item(i / 2, 1 + i % 2), Invalid);
        if (!m_TargetCellValid[i])
            setCell(m_TargetTableWidget->item(i / 2, 1 + i % 2), Invalid);
    }
    for (int i = 0; i < 4; ++i) {
        if (!m_TargetRowValid[i])
            setCell(m_TargetTableWidget->item(i, 0), Invalid);
    }
}

// The first call creates the items; later ones replace just the text, so locks and colours survive
// a refill. Luminances get two decimals and chromaticities four, while the gamut keeps its full
// precision. The blocker keeps these writes from arriving as edits.
void ColourGamutDialog::fillTable(QTableWidget* table, const RGBCIE* gamut)
{
    const QSignalBlocker blocker(table);
    for (int r = 0; r < 4; ++r) {
        const CIEValue* v = valueOf(gamut, r);
        if (!v)
            continue;
        for (int c = 0; c < 3; ++c) {
            const QString text = QString::number(shown(v, c), 'f', c == 0 ? 2 : 4);
            QTableWidgetItem* cell = table->item(r, c);
            if (!cell) {
                cell = new QTableWidgetItem(text);
                cell->setFlags(Qt::ItemIsEditable | Qt::ItemIsEnabled);
                cell->setForeground(OpenColor);
                table->setItem(r, c, cell);
            } else {
                cell->setText(text);
            }
            cell->setTextAlignment(Qt::AlignCenter);
        }
    }
}

// The flag is false where the diagram is to stay as it is, for instance when a refused text is put
// back.
void ColourGamutDialog::fillOriginalTable(bool updateDiagram)
{
    fillTable(m_OriginalTableWidget, m_OriginalCIE.get());
    if (updateDiagram)
        updateDiagramTriangles();
}

void ColourGamutDialog::fillTargetTable(bool updateDiagram)
{
    fillTable(m_TargetTableWidget, m_TargetCIE.get());
    if (updateDiagram)
        updateDiagramTriangles();
}

// Both triangles are replaced together, so a change to one gamut redraws the other from its
// present values too. The original is the wide white outline, the target the thin black one.
void ColourGamutDialog::updateDiagramTriangles()
{
    m_CEIEGraphicsView->setLsColorTriangleObject(
        {makeTriangleObject(m_OriginalCIE.get(), Qt::white, 3), makeTriangleObject(m_TargetCIE.get(), Qt::black, 1)});
}

// Takes the white as given and works out how much light each primary must add to reach it. A white
// outside the triangle calls for a negative share; such a result, or one that is not finite, is
// stored as 0. The target's luminance flags depend on the outcome, so the caller can have them
// checked at once.
void ColourGamutDialog::deriveLuminancesFromWhite(RGBCIE* gamut, bool checkTarget)
{
    CIEValue* r = gamut->getRLed();
    CIEValue* g = gamut->getGLed();
    CIEValue* b = gamut->getBLed();
    CIEValue* w = gamut->getWLed();
    double lr = 0, lg = 0, lb = 0;
    calcPrimaryLuminances(lr, r->Cx(), r->Cy(), lg, g->Cx(), g->Cy(), lb, b->Cx(), b->Cy(), w->Lum(), w->Cx(), w->Cy());
    CIEValue* values[3] = {r, g, b};
    const double lums[3] = {lr, lg, lb};
    for (int i = 0; i < 3; ++i)
        values[i]->setLum(std::isfinite(lums[i]) && lums[i] > 0 ? lums[i] : 0);
    if (checkTarget)
        checkTargetLuminances();
}

// The counterpart of deriveLuminancesFromWhite(): the primaries are given and the white follows.
// Its three values are replaced together or, if one of them is not finite, not at all.
void ColourGamutDialog::mixWhiteFromPrimaries(RGBCIE* gamut, bool checkTarget)
{
    const CIEValue* r = gamut->getRLed();
    const CIEValue* g = gamut->getGLed();
    const CIEValue* b = gamut->getBLed();
    double lw = 0, xw = 0, yw = 0;
    mixPrimariesToWhite(r->Lum(), r->Cx(), r->Cy(), g->Lum(), g->Cx(), g->Cy(), b->Lum(), b->Cx(), b->Cy(), lw, xw, yw);
    if (std::isfinite(lw) && std::isfinite(xw) && std::isfinite(yw)) {
        gamut->getWLed()->setCx(xw);
        gamut->getWLed()->setCy(yw);
        gamut->getWLed()->setLum(lw);
    }
    if (checkTarget)
        checkTargetLuminances();
}

// Each corner is tested alone, the loop index serving as the test mode, and the verdict goes to
// both Cx and Cy since either may be the cause. A cell that passes gets its open or locked colour
// according to its editable flag, so the locking has to be up to date before this runs.
void ColourGamutDialog::checkTargetPrimariesInside()
{
    const QSignalBlocker blocker(m_TargetTableWidget);
    for (int i = 0; i < 3; ++i) {
        const bool inside = ColourGamutCommonFunction::isTargetInsideOriginal(m_OriginalCIE.get(), m_TargetCIE.get(), i);
        for (int c = 1; c < 3; ++c) {
            QTableWidgetItem* cell = m_TargetTableWidget->item(i, c);
            m_TargetCellValid[2 * i + c - 1] = inside;
            setCell(cell, !inside ? Invalid : (cell && (cell->flags() & Qt::ItemIsEditable)) ? Open : Locked);
        }
    }
    // The white is measured against the target's own triangle, not the original's.
    const bool white = ColourGamutCommonFunction::isWhiteInsideGamut(m_TargetCIE.get());
    for (int c = 1; c < 3; ++c) {
        QTableWidgetItem* cell = m_TargetTableWidget->item(3, c);
        m_TargetCellValid[6 + c - 1] = white;
        setCell(cell, !white ? Invalid : (cell && (cell->flags() & Qt::ItemIsEditable)) ? Open : Locked);
    }
}

// With 100 for the original red, a target red of 102 still passes and 103 does not; a white of 100
// allows 100 at most. Both gamuts must be complete, since their values are used without a null
// test.
void ColourGamutDialog::checkTargetLuminances()
{
    const QSignalBlocker blocker(m_TargetTableWidget);
    for (int i = 0; i < 4; ++i) {
        const double t = valueOf(m_TargetCIE.get(), i)->Lum();
        const double o = valueOf(m_OriginalCIE.get(), i)->Lum();
        // Primaries may be 2 % above the screen's own; the white not at all.
        const bool ok = i < 3 ? t <= o + o * 0.02 : t <= o;
        m_TargetRowValid[i] = ok;
        QTableWidgetItem* cell = m_TargetTableWidget->item(i, 0);
        setCell(cell, !ok ? Invalid : (cell && (cell->flags() & Qt::ItemIsEditable)) ? Open : Locked);
    }
}

// The verdicts compare target and original, so this has to run after a change to either of them.
void ColourGamutDialog::recheckTarget()
{
    checkTargetPrimariesInside();
    checkTargetLuminances();
}

// Moves slider and spin box to the temperature of the white without applying it. With signals
// blocked the two do not mirror each other, so both are set by hand.
void ColourGamutDialog::updateColorTControls(bool original)
{
    const CIEValue* white = (original ? m_OriginalCIE : m_TargetCIE)->getWLed();
    if (!white)
        return;
    const double c = calcCctFromXy(float(white->Cx()), float(white->Cy()));
    // Finiteness comes first because NaN fails both comparisons and would end in the conversion to
    // int. A result of 3200 shows as 4000, 12000 as 10000, and 6503.9 as 6503.
    const int k = !std::isfinite(c) || c < ColorTMin ? ColorTMin : c > ColorTMax ? ColorTMax : int(c);
    QSlider* slider = original ? m_OriginalEnableColorTSlider : m_TargetEnableColorTSlider;
    QSpinBox* spin = original ? m_OriginalEnableColorTSpinBox : m_TargetEnableColorTSpinBox;
    const QSignalBlocker a(slider);
    const QSignalBlocker b(spin);
    slider->setValue(k);
    spin->setValue(k);
}

// Puts the white on the daylight locus at the given temperature, keeps its luminance and derives
// the primaries' luminances from it. The temperature is clamped to the range of the controls.
// Table and diagram are refilled here, but the chromaticity flags are left to the caller's
// recheck.
void ColourGamutDialog::applyColorTemperature(int kelvin, bool original)
{
    const double t = qBound(double(ColorTMin), double(kelvin), double(ColorTMax));
    double x = 0, y = 0;
    if (!calcDaylightXy(t, x, y))
        x = y = 0;
    RGBCIE* gamut = original ? m_OriginalCIE.get() : m_TargetCIE.get();
    gamut->getWLed()->setCx(x);
    gamut->getWLed()->setCy(y);
    deriveLuminancesFromWhite(gamut, !original);
    if (original)
        fillOriginalTable(true);
    else
        fillTargetTable(true);
}

// A double click starts an edit, so the table is armed for the itemChanged that the edit will
// bring. Moving to another cell arms it too, and the target table works the same way with its own
// flag.
void ColourGamutDialog::slot_originalTableWidgetItemDoubleClicked(QTableWidgetItem*)
{
    m_OriginalTableWidget->resetDoubleClickedTableColor();
    m_IsOriginalTableChangeBlocked = false;
}

void ColourGamutDialog::slot_originalTableWidgetCurrentItemChanged(QTableWidgetItem*, QTableWidgetItem*)
{
    m_IsOriginalTableChangeBlocked = false;
}

void ColourGamutDialog::slot_targetTableWidgetItemDoubleClicked(QTableWidgetItem*)
{
    m_TargetTableWidget->resetDoubleClickedTableColor();
    m_IsTargetTableChangeBlocked = false;
}

void ColourGamutDialog::slot_targetTableWidgetCurrentItemChanged(QTableWidgetItem*, QTableWidgetItem*)
{
    m_IsTargetTableChangeBlocked = false;
}

void ColourGamutDialog::slot_originalTableWidgetItemChanged(QTableWidgetItem* cell)
{
    // One change per user action: what the dialog writes itself never
    // comes back as an edit.
    if (m_IsOriginalTableChangeBlocked)
        return;
    // Stays set after the edit, until the next double click or change of cell, so later changes of
    // this table are ignored meanwhile.
    m_IsOriginalTableChangeBlocked = true;
    if (!cell)
        return;
    editOriginalCell(cell);
    // The original gamut is the limit for the target, so the target's verdicts are out of date
    // after an edit here.
    recheckTarget();
}

// Takes one typed value into the original gamut, recomputes what depends on it and refreshes
// flags, table and temperature controls. Nothing is sent to the cards.
void ColourGamutDialog::editOriginalCell(QTableWidgetItem* cell)
{
    const int row = cell->row();
    const int column = cell->column();
    CIEValue* v = valueOf(m_OriginalCIE.get(), row);
    // valueOf() answers the white for a row that does not exist, so a null test alone would not
    // catch one.
    if (!v || row < 0 || row > 3 || column < 0 || column > 2)
        return;
    const QString text = cell->text();
    const double number = text.toDouble();
    // A zero is refused for any luminance and for the white's chromaticity; a primary's Cx or Cy
    // may be 0. Refilling from the unchanged gamut puts the old text back.
    if (!isNumberText(text) || (column == 0 && number == 0) || (row == 3 && column > 0 && number == 0)) {
        fillOriginalTable(false);
        return;
    }
    if (number == shown(v, column))
        return;
    if (column == 0)
        v->setLum(number);
    else if (column == 1)
        v->setCx(number);
    else
        v->setCy(number);
    // Decides which side is given: with an edited white or a ticked temperature box the primaries'
    // luminances follow the white, otherwise the white follows the primaries.
    if (row == 3 || m_OriginalEnableColorTCheckBox->isChecked())
        deriveLuminancesFromWhite(m_OriginalCIE.get(), false);
    else
        mixWhiteFromPrimaries(m_OriginalCIE.get(), false);
    updateColorTControls(true);
    bool update = true;
    if (row < 3 && column > 0) {
        const bool inRegion = isPrimaryInRegion(m_OriginalCIE.get(), row);
        m_OriginalCellValid[2 * row + column - 1] = inRegion;
        update = inRegion;
    }
    // Every primary's region, now that one moved.
    for (int i = 0; i < 3; ++i) {
        const bool in = isPrimaryInRegion(m_OriginalCIE.get(), i);
        m_OriginalCellValid[2 * i] = m_OriginalCellValid[2 * i + 1] = in;
    }
    fillOriginalTable(update);
    // Needed after the flags changed: the locking gives every cell its normal colour back before
    // the invalid ones turn red, so a corrected cell does not stay red.
    applyOriginalLocking();
}

void ColourGamutDialog::slot_targetTableWidgetItemChanged(QTableWidgetItem* cell)
{
    if (m_IsTargetTableChangeBlocked)
        return;
    m_IsTargetTableChangeBlocked = true;
    if (!cell)
        return;
    editTargetCell(cell);
}

// Takes one typed value into the target gamut. The result is true when the edited row's
// chromaticity is valid afterwards, and false also for refused or unchanged input. The cards get
// nothing until the user sends.
bool ColourGamutDialog::editTargetCell(QTableWidgetItem* cell)
{
    const int row = cell->row();
    const int column = cell->column();
    CIEValue* v = valueOf(m_TargetCIE.get(), row);
    if (!v || row < 0 || row > 3 || column < 0 || column > 2)
        return false;
    const QString text = cell->text();
    if (!isNumberText(text)) {
        fillTargetTable(false);
        repaintInvalidCells();
        return false;
    }
    double number = text.toDouble();
    if (number == shown(v, column))
        return false;
    if (column == 0) {
        v->setLum(number);
    } else {
        const Bounds& b = TargetBounds[row];
        // A typed value outside the row's limits is pulled to the nearer one, not refused: 0.80
        // for the red Cx becomes 0.74, and the refill below shows it.
        number = column == 1 ? qBound(b.xMin, number, b.xMax) : qBound(b.yMin, number, b.yMax);
        if (column == 1)
            v->setCx(number);
        else
            v->setCy(number);
    }
    // No luminance check is requested from either call, because recheckTarget() does it a few
    // lines further on.
    if (row == 3 || m_TargetEnableColorTCheckBox->isChecked())
        deriveLuminancesFromWhite(m_TargetCIE.get(), false);
    else
        mixWhiteFromPrimaries(m_TargetCIE.get(), false);
    updateColorTControls(false);
    recheckTarget();
    // Cx and Cy of a row share one verdict, so the first flag of the pair is enough; the white's
    // is index 6.
    const bool inside = row == 3 ? m_TargetCellValid[6] : m_TargetCellValid[2 * row];
    // The diagram follows only a target that stays inside.
    fillTargetTable(column == 0 || inside);
    repaintInvalidCells();
    return inside;
}

// Ticking the box changes what may be edited and leaves the values alone; they change when the
// slider is released or the spin box edit ends.
void ColourGamutDialog::slot_originalEnableColorTCheckBoxClicked()
{
    const bool on = m_OriginalEnableColorTCheckBox->isChecked();
    m_OriginalEnableColorTSlider->setEnabled(on);
    m_OriginalEnableColorTSpinBox->setEnabled(on);
    applyOriginalLocking();
}

// The target can be treated as editable here, because applyTargetGamutMode() disables this box for
// a preset target. The diagram is told as well, since it handles the white of a dragged triangle.
void ColourGamutDialog::slot_targetEnableColorTCheckBoxClicked()
{
    const bool on = m_TargetEnableColorTCheckBox->isChecked();
    m_TargetEnableColorTSlider->setEnabled(on);
    m_TargetEnableColorTSpinBox->setEnabled(on);
    applyTargetLocking(true);
    m_CEIEGraphicsView->setColorTempertureChecked(on);
}

// Unlike its counterpart for the target, this sends nothing; the new original gamut goes out with
// the next send.
void ColourGamutDialog::slot_originalEnableColorTSliderReleased()
{
    applyColorTemperature(m_OriginalEnableColorTSlider->value(), true);
    recheckTarget();
}

// The slider mirrors the spin box, so its value is already the typed one.
void ColourGamutDialog::slot_originalEnableColorTSpinBoxEditFinished()
{
    slot_originalEnableColorTSliderReleased();
}

// Applies the temperature and sends at once. The recheck must come before the send, as
// applyAndSend() refuses on the flags it sets.
void ColourGamutDialog::slot_targetEnableColorTSliderReleased()
{
    applyColorTemperature(m_TargetEnableColorTSlider->value(), false);
    recheckTarget();
    repaintInvalidCells();
    applyAndSend();
}

// editingFinished also comes when the box merely loses the focus. Without this comparison, leaving
// the box untouched would send to the cards.
void ColourGamutDialog::slot_targetEnableColorTSpinBoxEditFinished()
{
    if (m_TargetEnableColorTSpinBox->value() == m_LastTargetColorT)
        return;
    slot_targetEnableColorTSliderReleased();
}

// Takes over the triangle while the user drags it in the diagram. The flags are brought up to date
// each time, and slot_mouseRelease() sends the final state.
void ColourGamutDialog::slot_updateTargetValue(const ColorTriangleObject& triangle)
{
    const TrianglePoint& p = triangle.trianglePoint();
    m_TargetCIE->getRLed()->setCx(p.redPos().x());
    m_TargetCIE->getRLed()->setCy(p.redPos().y());
    m_TargetCIE->getGLed()->setCx(p.greenPos().x());
    m_TargetCIE->getGLed()->setCy(p.greenPos().y());
    m_TargetCIE->getBLed()->setCx(p.bluePos().x());
    m_TargetCIE->getBLed()->setCy(p.bluePos().y());
    // With the temperature off, the white moves with the triangle and the primaries keep their
    // luminances. With it on, the white is fixed and the luminances of the primaries come from the
    // scene.
    if (!m_TargetEnableColorTCheckBox->isChecked()) {
        m_TargetCIE->getWLed()->setCx(p.whitePos().x());
        m_TargetCIE->getWLed()->setCy(p.whitePos().y());
        m_TargetCIE->getWLed()->setLum(p.whiteLum());
        updateColorTControls(false);
    } else {
        m_TargetCIE->getRLed()->setLum(p.redLum());
        m_TargetCIE->getGLed()->setLum(p.greenLum());
        m_TargetCIE->getBLed()->setLum(p.blueLum());
    }
    // The scene already shows the moved triangle.
    fillTargetTable(false);
    recheckTarget();
}

// ---- the choice of target ---------------------------------------------------------

void ColourGamutDialog::slot_buttonToggled(int id)
{
    // Loads the preset behind a button into both gamuts and all views, without sending it. The
    // entry is found by the button's text; if none has that name, only the selection changes.
    auto* chosen = static_cast<MultiFunctionButton*>(m_GamutBtnGroup->button(id));
    if (!chosen)
        return;
    // A click has checked the button already, but calls from code have not. This does not emit
    // idClicked, so the slot is not entered again.
    chosen->setChecked(true);
    for (QAbstractButton* b : m_GamutBtnGroup->buttons())
        static_cast<MultiFunctionButton*>(b)->setSelected(b == chosen);
    for (const AddColorRestoreInfo* entry : qAsConst(m_CustomGamuts)) {
        if (entry->getColorRestoreName() != chosen->text())
            continue;
        *m_OriginalCIE = *entry->getOriganalCIE();
        *m_TargetCIE = *entry->getTagetCIE();
        m_CurrentGamutIndex = entry->getTagetType();
        // The region verdicts belonged to the previous original gamut. The target's flags need no
        // reset, as recheckTarget() computes them all afresh.
        std::fill(std::begin(m_OriginalCellValid), std::end(m_OriginalCellValid), true);
        fillOriginalTable(true);
        fillTargetTable(true);
        // Has to come before the recheck, which picks the colour of a valid cell from the editable
        // flag set here.
        applyTargetGamutMode(m_CurrentGamutIndex);
        updateColorTControls(true);
        updateColorTControls(false);
        recheckTarget();
        repaintInvalidCells();
        return;
    }
}

// Type 0 is the freely editable target; any other type is a preset whose cells, temperature
// controls and diagram points are all closed.
void ColourGamutDialog::applyTargetGamutMode(int type)
{
    if (type == 0) {
        enterCustomTargetMode();
        return;
    }
    applyTargetLocking(false);
    m_TargetEnableColorTCheckBox->setEnabled(false);
    m_TargetEnableColorTSlider->setEnabled(false);
    m_TargetEnableColorTSpinBox->setEnabled(false);
    m_IsTargetLocked = true;
    // The slot called below toggles this flag, so starting from false it ends with the button
    // shown as active. The lock flag must be set before that call too, because the slot reads it.
    m_IsNotEnableChecked = false;
    m_EnableBtn->setEnabled(false);
    slot_notEnableBtnClicked();
}

// Opens the target for editing. The temperature controls open only as far as their box is ticked,
// and the enable flag is cleared first so that the toggling slot at the end leaves it set.
void ColourGamutDialog::enterCustomTargetMode()
{
    applyTargetLocking(true);
    m_TargetEnableColorTCheckBox->setEnabled(true);
    m_TargetEnableColorTSlider->setEnabled(m_TargetEnableColorTCheckBox->isChecked());
    m_TargetEnableColorTSpinBox->setEnabled(m_TargetEnableColorTCheckBox->isChecked());
    m_IsTargetLocked = false;
    m_IsEnableChecked = false;
    m_EnableBtn->setEnabled(true);
    slot_enableBtnClicked();
}

// ---- reading, sending, solidifying -------------------------------------------------

void ColourGamutDialog::showSwitchState()
{
    // Makes the button show m_IsColorAdjustOpen. The sheet is set again because the changed object
    // name would otherwise not take effect.
    m_ColorAdjustSwitchBtn->setObjectName(m_IsColorAdjustOpen ? QStringLiteral("OPenColorAdjustBtn")
                                                              : QStringLiteral("ColoseColorAdjustBtn"));
    m_ColorAdjustSwitchBtn->setToolTip(m_IsColorAdjustOpen ? tr("关闭色域调节") : tr("启用色域调节"));
    m_ColorAdjustSwitchBtn->setStyleSheet(m_StyleSheet);
}

// Checks both gamuts, computes the coefficients and hands them to the hardware. True means handed
// over, not accepted by the cards; that result arrives later in
// slot_completedSendSetColorRestoreInfo(). On false the user has been told why and nothing was
// sent.
bool ColourGamutDialog::applyAndSend()
{
    // Noted before anything can be refused: a warning box takes the focus, which can end the spin
    // box's edit, and the value would then be applied and sent a second time.
    m_LastTargetColorT = m_TargetEnableColorTSpinBox->value();
    const QString outside = tr("目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！");
    // The flags hold findings the geometry tests below do not cover, such as luminances and colour
    // regions. Those tests are still made, because finishLoad() sets every flag to true without
    // examining the gamuts.
    const bool flags = std::all_of(std::begin(m_OriginalCellValid), std::end(m_OriginalCellValid), [](bool b) { return b; })
                       && std::all_of(std::begin(m_TargetCellValid), std::end(m_TargetCellValid), [](bool b) { return b; })
                       && std::all_of(std::begin(m_TargetRowValid), std::end(m_TargetRowValid), [](bool b) { return b; });
    if (!flags || !ColourGamutCommonFunction::isWhiteInsideGamut(m_TargetCIE.get())
        || !ColourGamutCommonFunction::isTargetInsideOriginal(m_OriginalCIE.get(), m_TargetCIE.get(), 3)) {
        warn(this, outside);
        return false;
    }
    // An empty list means that no coefficients could be computed from these gamuts.
    const QList<quint16> words = gamutWords(m_OriginalCIE.get(), m_TargetCIE.get());
    if (words.isEmpty()) {
        warn(this, tr("色域参数无效，无法计算转换系数！"));
        return false;
    }
    // The working record holds its own copies: the dialog goes on editing.
    *m_ColorRestoreInfo->getOriganalCIE() = *m_OriginalCIE;
    *m_ColorRestoreInfo->getTagetCIE() = *m_TargetCIE;
    m_ColorRestoreInfo->setTagetType(m_CurrentGamutIndex);
    m_ColorRestoreInfo->setTagetCIEType(AddColorRestoreInfo::kindName(m_CurrentGamutIndex));
    m_ColorRestoreInfo->setCoefficientWords(words);
    m_ColorRestoreInfo->setDataValid(true);
    m_Hardware->setTargets(m_DeviceList, m_PortList, m_CabinetList);
    // The switch state goes out with the record, so turning the adjustment off is a complete send
    // as well.
    m_Hardware->send(*m_ColorRestoreInfo, m_IsColorAdjustOpen);
    // Updates the checked preset in memory only; writing it to the file is up to the caller.
    updateCheckedGamutEntry();
    return true;
}

void ColourGamutDialog::slot_completedSendSetColorRestoreInfo(bool ok)
{
    if (ok) {
        emit signal_sendColorSwitch(m_IsColorAdjustOpen);
        emit signal_notifyToStatusBar(tr("色域调节设置成功！"), true);
        return;
    }
    emit signal_notifyToStatusBar(tr("色域调节设置失败！"), false);
    warn(this, tr("设置失败！"));
}

void ColourGamutDialog::slot_sendPushButtonClicked()
{
    // The file is written after the send has been handed over, when the checked preset already
    // holds the new gamuts. Without a checked preset there is nothing to store.
    if (applyAndSend() && m_GamutBtnGroup->checkedId() != -1)
        saveGamutList();
}

void ColourGamutDialog::slot_mouseRelease()
{
    applyAndSend();
}

void ColourGamutDialog::slot_openColorAdjustBtnClicked()
{
    // Flipped before the send because applyAndSend() passes this very member to the hardware.
    m_IsColorAdjustOpen = !m_IsColorAdjustOpen;
    showSwitchState();
    // A refused send leaves the cards as they were, and so the button.
    if (!applyAndSend()) {
        m_IsColorAdjustOpen = !m_IsColorAdjustOpen;
        showSwitchState();
    }
}

void ColourGamutDialog::slot_drawColorTempClicked()
{
    const bool on = m_DrawColorTempCheckBox->isChecked();
    m_CEIEGraphicsView->setIsDrawBBRLine(on);
    m_CEIEGraphicsView->setLsColorTempertureValuePoints(on ? QList<int>{5000, 6000, 6500, 7000, 9000} : QList<int>{});
}

// Starts reading from the first cabinet that is online. True also covers a read already under way,
// so a second click raises no error. On a start the processing box stays up until
// slot_readEnded(); on failure it is hidden here and the caller shows the message.
bool ColourGamutDialog::startRefresh()
{
    if (m_Hardware->isReading())
        return true;
    m_ProcessingDialog->setTextLabelValue(tr("正在刷新，请稍候。"), false);
    m_ProcessingDialog->show();
    CabinetInfo* cabinet = firstOnlineCabinet(m_ScreenCabinetList);
    if (!cabinet) {
        hideProcessing();
        return false;
    }
    m_Hardware->setTargets(m_DeviceList, m_PortList, m_CabinetList);
    const bool started = m_Hardware->read(cabinet);
    if (!started)
        hideProcessing();
    return started;
}

void ColourGamutDialog::hideProcessing()
{
    m_ProcessingDialog->hide();
}

// Brings the dialog up to date for the screen whose name and lists were set before. Both tables
// are blocked so that loading does not count as an edit, and the present temperature is noted so
// that just leaving the spin box sends nothing.
void ColourGamutDialog::refreshOnOpen()
{
    m_CurrentGamutIndex = 0;
    m_LastTargetColorT = m_TargetEnableColorTSpinBox->value();
    m_IsOriginalTableChangeBlocked = true;
    m_IsTargetTableChangeBlocked = true;
    m_CEIEGraphicsView->setColorTempertureChecked(m_TargetEnableColorTCheckBox->isChecked());
    loadGamutList();
    if (!startRefresh())
        warn(this, tr("获取色彩还原信息失败！"));
}

void ColourGamutDialog::slot_refreshBtnClicked()
{
    if (!startRefresh())
        warn(this, tr("获取色彩还原信息失败！"));
}

// A failed read leaves what is shown, and sends nothing.
void ColourGamutDialog::slot_readEnded(bool ok)
{
    // Hidden before any message appears, so that the two boxes do not stand on top of each other.
    hideProcessing();
    // Closed before the cards answered: no box for a window the user left.
    const bool shown = isVisible();
    if (!ok) {
        if (shown)
            warn(this, tr("获取色彩还原信息失败！"));
        return;
    }
    const ColorRestoreInfo* read = m_Hardware->readRecord();
    // The switch state is taken over even when the record turns out to be unusable, so the button
    // matches the cards in either case.
    m_IsColorAdjustOpen = m_Hardware->readEnabled();
    showSwitchState();
    // All three tests come before the copying, so an unset or damaged record leaves the gamuts on
    // show as they were.
    if (!read->isDataValid() || !isUsableGamut(read->getOriganalCIE()) || !isUsableGamut(read->getTagetCIE())) {
        if (shown)
            warn(this, tr("未设置过色彩还原信息，请设置！"));
        return;
    }
    *m_OriginalCIE = *read->getOriganalCIE();
    *m_TargetCIE = *read->getTagetCIE();
    m_CurrentGamutIndex = read->getTagetType();
    finishLoad();
}

// Shows a record just read from the cards. The flags are reset because they belonged to the gamuts
// shown before, and the target is opened for editing whatever its type. The original's locking
// comes last, as it depends on its temperature box and repaints the cells.
void ColourGamutDialog::finishLoad()
{
    std::fill(std::begin(m_OriginalCellValid), std::end(m_OriginalCellValid), true);
    std::fill(std::begin(m_TargetCellValid), std::end(m_TargetCellValid), true);
    std::fill(std::begin(m_TargetRowValid), std::end(m_TargetRowValid), true);
    fillOriginalTable(true);
    fillTargetTable(true);
    enterCustomTargetMode();
    updateColorTControls(true);
    updateColorTControls(false);
    applyOriginalLocking();
}

// Asks the cards to keep what they have. No gamut is sent from here, so edits that were not sent
// before are not included.
void ColourGamutDialog::slot_savePushButtonClicked()
{
    if (m_ScreenDeviceList.isEmpty()) {
        warn(this, tr("无在线设备，不允许固化！"));
        return;
    }
    m_ProcessingDialog->setTextLabelValue(tr("正在固化，请稍候。"), false);
    m_ProcessingDialog->showNormal();
    m_Hardware->setTargets(m_DeviceList, m_PortList, m_CabinetList);
    // A save that does not start is dealt with here, box and message included; one that does start
    // ends in slot_saveEnded().
    if (!m_Hardware->save()) {
        hideProcessing();
        warn(this, tr("固化失败！"));
    }
}

// The box is closed on either result; success goes to the status bar, and a failure gets a message
// of its own.
void ColourGamutDialog::slot_saveEnded(bool ok)
{
    m_ProcessingDialog->setVisible(false);
    if (ok)
        emit signal_notifyToStatusBar(tr("色域调节固化成功！"), true);
    else
        warn(this, tr("固化失败！"));
}
