/*
 * Shows and edits what is collected from the display screens and at which thresholds. Screen data
 * arriving at the controller reloads the page; edits made on it go straight into the controller's
 * live configuration, for the ticked screens together, while one of these is displayed. m_updating
 * is true while code fills the controls, and the edit slots return at once under it, so that
 * showing a value does not write it back. The constructor has to build the form and the table
 * before it connects, because connecting ends by setting the captions. Saving copies the live
 * configuration over the temporary one and announces it.
 */
#include "MonitorConfigWidget.h"

#include "CabinetMonitorConfig.h"
#include "CardConfigDialogs.h"
#include "CheckBoxEx.h"
#include "ConfigureProperty.h"
#include "DataSourceDialogs.h"
#include "DevXmlserialize.h"
#include "DeviceCapability.h"
#include "DeviceModelData.h"
#include "ElidedCaption.h"
#include "LabelEx.h"
#include "MonitorConfigData.h"
#include "MonitorContentDataItemWidget.h"
#include "MonitorDevSourceCfg.h"
#include "MonitorHubStyle.h"
#include "MultiSlider.h"
#include "PushButtonEx.h"
#include "ScreenBoxSelecte.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenUnitModelData.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "ShownNumbers.h"
#include "SignalSourceConfig.h"
#include "SignalSourceTypeConfig.h"
#include "StatusModelController.h"
#include "UserConfigureInfo.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QSet>

namespace monitorhub {

namespace {

// The array index is the table row, so the order here must match the Row constants and RowFeature.
// The macro only marks the texts; tr() looks them up when they are shown, which lets a language
// change take effect. The context string has to stay the qualified class name, or tr() finds no
// translation.
const char* const RowTexts[MonitorConfigWidget::RowCount]
    = {QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "温度"),
       QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "湿度"),
       QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "电压"),
       QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "风扇"),
       QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "电源"),
       QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "误码率"),
       QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "箱门"),
       QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "烟雾"),
       QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "排线")};
const char* const HeaderTexts[4] = {QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "类型"),
                                    QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "阈值"),
                                    QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "故障检测"),
                                    QT_TRANSLATE_NOOP("monitorhub::MonitorConfigWidget", "配置")};
// User feature id per row; the humidity row stays hidden whatever its switch says.
const int RowFeature[MonitorConfigWidget::RowCount] = {1000, 1002, 1004, 1003, 1005, 1007, 1006, 1001, 1010};
// Serves both as the choice shown in the source dialog and as the marker for "no source" that
// applySourceDialog compares with. It is not translated, so the comparison holds in whatever
// language the page is shown.
const QString NoSource = QStringLiteral("---");

QFrame* plainFrame(const QString& name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
    return frame;
}

// Draws a horizontal line as an empty label with a background colour, capped at a height of one
// pixel.
QLabel* separator(const QString& name, QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setObjectName(name);
    line->setMaximumHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(75, 80, 87);"));
    return line;
}

// Two decimals and the unit, so 3.4 becomes "3.40 V" or, in a language with a decimal comma, "3,40
// V". The format goes through tr(), so a translation may rearrange number and unit.
QString voltText(double v)
{
    return MonitorConfigWidget::tr("%1 V").arg(ShownNumbers::fixed(v, 2));
}

// Also makes the box for the retry count, so the range comes from the caller and no unit is
// attached to the box.
QSpinBox* secondsBox(QWidget* parent, int min, int max)
{
    auto* box = new QSpinBox(parent);
    box->setFixedSize(60, 20);
    box->setRange(min, max);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAttribute(Qt::WA_MacShowFocusRect, false);
    return box;
}

} // namespace

// buildForm creates the table widget and buildTable fills it, so their order is fixed. The signals
// are connected last, which means the starting values set on the row sliders do not reach the edit
// slots.
MonitorConfigWidget::MonitorConfigWidget(QWidget* parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MonitorConfigWidget"));
    resize(1101, 665);
    buildForm();
    buildTable();
    for (QSpinBox* box : {m_cycle, m_retry}) {
        // A spin box has an inner line edit, and a key press can arrive at either of them. Both
        // are filtered, and eventFilter finds the box again from the line edit's parent.
        box->installEventFilter(this);
        for (QLineEdit* edit : box->findChildren<QLineEdit*>())
            edit->installEventFilter(this);
    }
    connectControls();
}

// Nothing is deleted by hand: the controls and dialogs are children of this widget and go with it.
// The controller and its records are not deleted here.
MonitorConfigWidget::~MonitorConfigWidget() = default;

// Lays out the content above a save bar of fixed height. The content is a grid of four rows: basic
// settings, device settings, the screen title, and the screen selector beside the table. The
// captions stay empty here; updateLanguage fills them, so a new caption needs a line there as
// well.
void MonitorConfigWidget::buildForm()
{
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    QFrame* frame = plainFrame(QStringLiteral("frame"), this);
    QFrame* saveBar = plainFrame(QStringLiteral("frame_2"), this);
    saveBar->setFixedHeight(60);
    grid->addWidget(frame, 0, 0);
    grid->addWidget(saveBar, 1, 0);

    auto* saveLayout = new QHBoxLayout(saveBar);
    saveLayout->setSpacing(0);
    saveLayout->setContentsMargins(0, 15, 20, 15);
    saveLayout->addStretch();
    m_save = new PushButtonEx(saveBar);
    m_save->setMinimumWidth(75);
    m_save->setFixedHeight(30);
    m_save->setProperty("class", QStringLiteral("RefreshPushBtnActive"));
    saveLayout->addWidget(m_save);

    auto* frameGrid = new QGridLayout(frame);
    frameGrid->setObjectName(QStringLiteral("gridLayout_5"));
    frameGrid->setSpacing(0);
    frameGrid->setContentsMargins(0, 0, 0, 0);
    auto* rows = new QGridLayout;
    rows->setObjectName(QStringLiteral("gridLayout_4"));
    rows->setSpacing(0);
    // Clears the top margin alone; the other three sides are read back and keep the style's
    // defaults.
    rows->setContentsMargins(rows->contentsMargins().left(), 0, rows->contentsMargins().right(),
                             rows->contentsMargins().bottom());
    frameGrid->addLayout(rows, 0, 0);

    // Basic information.
    QFrame* frame3 = plainFrame(QStringLiteral("frame_3"), frame);
    frame3->setFixedHeight(65);
    auto* grid2 = new QGridLayout(frame3);
    grid2->setSpacing(0);
    grid2->setContentsMargins(0, 0, 0, 0);
    auto* v1 = new QVBoxLayout;
    v1->setSpacing(0);
    v1->setContentsMargins(32, 0, 32, v1->contentsMargins().bottom());
    auto* h4 = new QHBoxLayout;
    h4->setSpacing(0);
    h4->setContentsMargins(18, 0, 0, 0);
    m_basicTitle = new QLabel(frame3);
    m_basicTitle->setObjectName(QStringLiteral("label_3"));
    m_basicTitle->setFixedHeight(30);
    h4->addWidget(m_basicTitle);
    v1->addLayout(h4);
    QFrame* frame4 = plainFrame(QStringLiteral("frame_4"), frame3);
    frame4->setFixedHeight(35);
    v1->addWidget(frame4);
    v1->addWidget(separator(QStringLiteral("label_7"), frame3));
    grid2->addLayout(v1, 0, 0);

    auto* basic = new QHBoxLayout(frame4);
    basic->setSpacing(0);
    basic->setContentsMargins(0, 0, 0, 0);
    m_autoRefresh = new CheckBoxEx(frame4);
    // The check boxes take the design's width or, in a longer language, their caption's.
    m_autoRefresh->setMinimumWidth(160);
    m_autoRefresh->setFixedHeight(20);
    m_cycleLabel = new LabelEx(frame4);
    // The captions take their text's width, at least the design's.
    m_cycleLabel->setMinimumWidth(110);
    m_cycleLabel->setFixedHeight(20);
    // The range comes from the same members that eventFilter uses as bounds when Enter is pressed,
    // so the box and the filter accept the same values.
    m_cycle = secondsBox(frame4, m_cycleMin, m_cycleMax);
    auto* unit = new QLabel(frame4);
    unit->setFixedSize(20, 20);
    m_cycleUnit = unit;
    m_retryLabel = new LabelEx(frame4);
    m_retryLabel->setMinimumWidth(110);
    m_retryLabel->setFixedHeight(20);
    m_retry = secondsBox(frame4, m_retryMin, m_retryMax);
    basic->addSpacing(110);
    basic->addWidget(m_autoRefresh);
    basic->addSpacing(90);
    basic->addWidget(m_cycleLabel);
    basic->addSpacing(10);
    basic->addWidget(m_cycle);
    basic->addSpacing(4);
    basic->addWidget(unit);
    basic->addSpacing(126);
    basic->addWidget(m_retryLabel);
    basic->addSpacing(10);
    basic->addWidget(m_retry);
    basic->addStretch();
    rows->addWidget(frame3, 0, 0);

    // Device configuration.
    QFrame* frame5 = plainFrame(QStringLiteral("frame_5"), frame);
    frame5->setFixedHeight(70);
    auto* grid3 = new QGridLayout(frame5);
    grid3->setSpacing(0);
    grid3->setContentsMargins(0, 0, 0, 0);
    auto* v2 = new QVBoxLayout;
    v2->setSpacing(0);
    v2->setContentsMargins(32, v2->contentsMargins().top(), 32, 2);
    auto* h5 = new QHBoxLayout;
    h5->setContentsMargins(18, 0, 0, 0);
    m_deviceTitle = new QLabel(frame5);
    m_deviceTitle->setObjectName(QStringLiteral("label_4"));
    m_deviceTitle->setFixedHeight(30);
    h5->addWidget(m_deviceTitle);
    v2->addLayout(h5);
    QFrame* frame6 = plainFrame(QStringLiteral("frame_6"), frame5);
    frame6->setFixedHeight(40);
    v2->addWidget(frame6);
    v2->addWidget(separator(QStringLiteral("label_6"), frame5));
    grid3->addLayout(v2, 0, 0);

    auto* device = new QHBoxLayout(frame6);
    device->setSpacing(0);
    device->setContentsMargins(0, 0, 0, 10);
    m_hotbackup = new CheckBoxEx(frame6);
    m_hotbackup->setMinimumWidth(160);
    m_hotbackup->setFixedHeight(20);
    m_signalSource = new CheckBoxEx(frame6);
    m_signalSource->setMinimumWidth(150);
    m_signalSource->setFixedHeight(20);
    m_signalConfig = new PushButtonEx(frame6);
    m_signalConfig->setMinimumWidth(80);
    m_signalConfig->setFixedHeight(30);
    m_signalConfig->setProperty("isSignalConfigBtn", true);
    device->addSpacing(110);
    device->addWidget(m_hotbackup);
    device->addSpacing(90);
    device->addWidget(m_signalSource);
    device->addSpacing(10);
    device->addWidget(m_signalConfig);
    device->addStretch();
    rows->addWidget(frame5, 1, 0);

    // Screen configuration.
    QFrame* frame7 = plainFrame(QStringLiteral("frame_7"), frame);
    frame7->setFixedHeight(30);
    m_screenTitle = new QLabel(frame7);
    m_screenTitle->setObjectName(QStringLiteral("label_5"));
    // This frame has no layout, so the title is placed by hand. Left 50 lines it up with the other
    // two titles, whose margins add up to 32 + 18 = 50, and 5 + 25 fills the frame's height of 30.
    m_screenTitle->setGeometry(50, 5, 330, 25);
    m_screenTitle->setMaximumHeight(30);
    rows->addWidget(frame7, 2, 0);

    QFrame* cfg = plainFrame(QStringLiteral("frame_cfg"), frame);
    cfg->setFrameShadow(QFrame::Sunken);
    auto* grid6 = new QGridLayout(cfg);
    grid6->setSpacing(0);
    grid6->setContentsMargins(50, 0, 0, 0);
    auto* h9 = new QHBoxLayout;
    h9->setSpacing(0);
    QFrame* screenSelect = plainFrame(QStringLiteral("frame_screenSelect"), cfg);
    // At least the design's width, more for longer screen names.
    screenSelect->setMinimumWidth(162);
    screenSelect->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    auto* grid8 = new QGridLayout(screenSelect);
    grid8->setContentsMargins(0, 0, 0, 0);
    auto* selectorGrid = new QGridLayout;
    selectorGrid->setObjectName(QStringLiteral("gridLayout_screenselected"));
    grid8->addLayout(selectorGrid, 0, 0);
    m_selector = new ScreenBoxSelecte(screenSelect);
    selectorGrid->addWidget(m_selector, 0, 0);
    auto* v3 = new QVBoxLayout;
    v3->setSpacing(0);
    QFrame* monitorEn = plainFrame(QStringLiteral("frame_monitoren"), cfg);
    monitorEn->setFixedHeight(60);
    QFrame* cfgList = plainFrame(QStringLiteral("frame_monitorcfgList"), cfg);
    v3->addWidget(monitorEn);
    v3->addWidget(cfgList);
    QFrame* other = plainFrame(QStringLiteral("frame__other"), cfg);
    other->setFixedWidth(43);
    h9->addWidget(screenSelect);
    h9->addLayout(v3);
    h9->addWidget(other);
    grid6->addLayout(h9, 0, 0);
    rows->addWidget(cfg, 3, 0);

    auto* header = new QHBoxLayout(monitorEn);
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    m_monitorCard = new CheckBoxEx(monitorEn);
    m_monitorCard->setMinimumWidth(140);
    m_monitorCard->setFixedHeight(20);
    m_monitorCardBtn = new PushButtonEx(monitorEn);
    m_monitorCardBtn->setMinimumWidth(80);
    m_monitorCardBtn->setFixedHeight(30);
    m_monitorCardBtn->setProperty("isMonitorCardConfigBtn", true);
    m_hub = new CheckBoxEx(monitorEn);
    m_hub->setMinimumWidth(110);
    m_hub->setFixedHeight(20);
    m_smartModule = new CheckBoxEx(monitorEn);
    m_smartModule->setMinimumWidth(110);
    m_smartModule->setFixedHeight(20);
    header->addSpacing(10);
    header->addWidget(m_monitorCard);
    header->addSpacing(10);
    header->addWidget(m_monitorCardBtn);
    header->addSpacing(75);
    header->addWidget(m_hub);
    header->addSpacing(75);
    header->addWidget(m_smartModule);
    header->addStretch();

    auto* grid9 = new QGridLayout(cfgList);
    grid9->setObjectName(QStringLiteral("gridLayout_9"));
    grid9->setSpacing(0);
    grid9->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(RowCount, 4, cfgList);
    grid9->addWidget(m_table, 0, 0);

    // Dynamic properties can be matched by style sheet selectors. The two names split the frames
    // into the selector and table area and everything around it, so a new frame needs one of them
    // to be matched along with its neighbours.
    for (QWidget* w : std::initializer_list<QWidget*>{cfgList, monitorEn, screenSelect, m_selector})
        w->setProperty("monitor_cfg", true);
    for (QWidget* w : std::initializer_list<QWidget*>{frame, frame3, frame4, frame5, frame6, frame7, cfg, other})
        w->setProperty("monitor_cfg_other", true);
}

// Wraps a control so that the margins position it inside a table cell. The cell is created without
// a parent because setCellWidget hands it to the table, and adding the child to the layout makes
// the child belong to the cell. The table therefore deletes both.
QWidget* MonitorConfigWidget::makeCellWidget(QWidget* child, int left, int right)
{
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setContentsMargins(left, 0, right, 0);
    layout->addWidget(child);
    return cell;
}

// Fills each row with a caption, a threshold control and a check box, and the first five also with
// a button. The pointers kept in m_rows, m_rowChecks and m_rowButtons are what the rest of the
// class works with; the table owns the widgets themselves.
void MonitorConfigWidget::buildTable()
{
    m_table->setObjectName(QStringLiteral("MonitorcfgTableWidget"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->verticalHeader()->setVisible(false);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("MonitorcfgTableWidgetScrollBar"));
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("MonitorcfgTableWidgetScrollBar"));
    // Column 1 gets no width because it is set to stretch below. The three widths here are the
    // design's, and elideTableTexts repeats them as lower limits, so a change has to be made in
    // both places.
    m_table->setColumnWidth(0, 110);
    m_table->setColumnWidth(2, 136);
    m_table->setColumnWidth(3, 168);
    m_table->horizontalHeader()->setFixedHeight(40);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Fixed);
    QStringList headers;
    for (const char* text : HeaderTexts)
        headers << tr(text);
    m_table->setHorizontalHeaderLabels(headers);

    for (int row = 0; row < RowCount; ++row) {
        m_table->setRowHeight(row, 40);
        auto* item = new QTableWidgetItem(tr(RowTexts[row]));
        item->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, 0, item);

        auto* control = new MonitorContentDataItemWidget;
        m_rows[row] = control;
        m_table->setCellWidget(row, 1, makeCellWidget(control, 0, 0));

        auto* check = new QCheckBox;
        check->setFixedSize(16, 16);
        check->setProperty("isMonitorContentCheckBox", true);
        m_rowChecks[row] = check;
        // The margins centre the box: 60 + 16 + 60 gives exactly the column's design width of 136.
        m_table->setCellWidget(row, 2, makeCellWidget(check, 60, 60));

        // Rows 0 to 4 get a button. connectControls and the edit slots use m_rowButtons for
        // temperature, humidity, voltage, fan and power, so these five have to stay the first
        // rows.
        if (row < 5) {
            auto* button = new PushButtonEx;
            button->setMinimumWidth(80);
            button->setFixedHeight(20);
            button->setText(tr("配置"));
            button->setProperty("isMonitorContentScreenToolBtn", true);
            m_rowButtons[row] = button;
            m_table->setCellWidget(row, 3, makeCellWidget(button, 0, 0));
        }

        MultiLabelCombination* labels = control->labelCombination();
        QSlider* slider = control->valueSlider();
        switch (row) {
        // In these cases the range must be set before the value, since a slider clamps its value
        // to the current range. With Qt's default range of 0 to 99, the fan's 5000 would end up as
        // 99.
        case RowTemperature:
            slider->setRange(-19, 79);
            slider->setSingleStep(1);
            slider->setValue(30);
            break;
        case RowHumidity:
            slider->setRange(0, 100);
            slider->setSingleStep(1);
            slider->setValue(40);
            break;
        case RowFan:
            slider->setObjectName(QStringLiteral("FanDataSlider"));
            slider->setRange(0, 100000);
            slider->setSingleStep(1);
            slider->setValue(5000);
            break;
        case RowErrorRate:
            slider->setRange(0, 127);
            slider->setSingleStep(1);
            slider->setValue(40);
            break;
        case RowVoltage:
        // These two rows hold three linked limits instead of one. setVoltageRow later puts the
        // error limit on the minimum handle, the lower warning limit on the current handle and the
        // upper warning limit on the maximum handle.
        case RowPower:
            control->setMultiSliderMode(true);
            control->multiSlider()->setMinRange(0);
            control->multiSlider()->setMaxRange(12);
            control->multiSlider()->setCurRange(6);
            control->multiSlider()->setMinValue(2);
            control->multiSlider()->setMaxValue(10);
            control->multiSlider()->setCurValue(6);
            break;
        // Door, smoke and cable have no threshold, just on or off, so a fixed label takes the
        // place of slider and values.
        default:
            control->defaultConfigLabel()->show();
            control->multiSlider()->hide();
            control->valueSlider()->hide();
            labels->hide();
            break;
        }
        // Rows with a single threshold use the first label alone; the second and third belong to
        // the rows with three limits.
        if (row != RowVoltage && row != RowPower) {
            labels->setSecondLabelVisible(false);
            labels->setThirdLabelVisible(false);
        }
    }
    // Hidden as a row, yet its widgets exist and are read and written like the others, so no code
    // needs a special case for a missing humidity control.
    m_table->setRowHidden(RowHumidity, true);
    elideTableTexts();
}

// What a header section or a cell takes beside its text: the style's margin
// on either side and a little room.
static int textPadding(const QWidget* widget)
{
    // With a style margin of 4 pixels this gives 2 * 4 + 4 = 12. Both the column widths and the
    // room left for elided text use this one value, so a column widened to fit its text does not
    // elide it.
    return 2 * widget->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, widget) + 4;
}

// Kind 0 addresses the header item of the column and ignores row; another kind addresses the cell.
// The caller passes the full text, not the item's current one, because that may already be
// shortened and could not grow back. A missing item is skipped.
void MonitorConfigWidget::setElidedTableText(int kind, const QString& text, int row, int column)
{
    QTableWidgetItem* item = kind == 0 ? m_table->horizontalHeaderItem(column) : m_table->item(row, column);
    if (!item)
        return;
    const QFontMetrics metrics(m_table->font());
    const int width = m_table->columnWidth(column) - textPadding(m_table->horizontalHeader());
    // The full text becomes the tool tip only where it does not fit. Setting an empty string
    // otherwise removes a tip left from a longer language.
    item->setToolTip(metrics.horizontalAdvance(text) > width ? text : QString());
    item->setText(elidedCaption(metrics, text, width));
}

// Runs on each language change. It first widens the fixed columns and then shortens what still
// does not fit, in that order, because setElidedTableText reads the column width just set.
void MonitorConfigWidget::elideTableTexts()
{
    // The fixed columns grow to their texts in the language shown; the
    // thresholds' column stretches over the rest of the table.
    m_table->horizontalHeader()->ensurePolished();
    // The header is polished before this point so that the style is already applied when the
    // padding is measured.
    const QFontMetrics metrics(m_table->font());
    const int padding = textPadding(m_table->horizontalHeader());
    // Design widths by column; the 0 for the stretching column is not read, as the loop below
    // leaves out column 1.
    const int widths[4] = {110, 0, 136, 168};
    for (int column : {0, 2, 3}) {
        // Column 0 also holds the row captions, so its width follows the longest of header and
        // captions. If that is 150 pixels and the padding 12, the column becomes max(110, 162) =
        // 162; a text of 60 pixels leaves it at 110.
        int need = metrics.horizontalAdvance(tr(HeaderTexts[column]));
        for (int row = 0; column == 0 && row < RowCount; ++row)
            need = qMax(need, metrics.horizontalAdvance(tr(RowTexts[row])));
        m_table->setColumnWidth(column, qMax(widths[column], need + padding));
    }
    for (int column = 0; column < 4; ++column)
        setElidedTableText(0, tr(HeaderTexts[column]), 0, column);
    for (int row = 0; row < RowCount; ++row)
        setElidedTableText(1, tr(RowTexts[row]), row, 0);
}

// Check boxes are connected by clicked, which a click by the operator sends but setChecked from
// code does not. The spin boxes use editingFinished, so a half-typed number is not written digit
// by digit.
void MonitorConfigWidget::connectControls()
{
    connect(m_autoRefresh, &QCheckBox::clicked, this, &MonitorConfigWidget::slot_autoRefreshCheckBox);
    connect(m_cycle, &QSpinBox::editingFinished, this, &MonitorConfigWidget::slot_refreshTimeValueSpinBox);
    connect(m_retry, &QSpinBox::editingFinished, this, &MonitorConfigWidget::slot_retryTimeSpinBox);
    connect(m_hotbackup, &QCheckBox::clicked, this, &MonitorConfigWidget::slot_hotbackupCheckBox);
    connect(m_signalSource, &QCheckBox::clicked, this, &MonitorConfigWidget::slot_signalSourceCheckBox);
    connect(m_signalConfig, &QPushButton::clicked, this, &MonitorConfigWidget::slot_signalConfigBtnClicked);
    connect(m_selector, &ScreenBoxSelecte::signal_selectedAllScreen, this, &MonitorConfigWidget::slot_selectedAllScreen);
    connect(m_selector, &ScreenBoxSelecte::signal_selectedItem, this, &MonitorConfigWidget::slot_selectedItem);
    connect(m_monitorCard, &QCheckBox::clicked, this, &MonitorConfigWidget::slot_monitorCardStateCheckBox);
    connect(m_monitorCardBtn, &QPushButton::clicked, this, &MonitorConfigWidget::slot_monitorCardBtnClicked);
    connect(m_hub, &QCheckBox::clicked, this, &MonitorConfigWidget::slot_hubStateCheckBox);
    connect(m_smartModule, &QCheckBox::clicked, this, &MonitorConfigWidget::slot_smartModuleStateCheckBox);

    using W = MonitorConfigWidget;
    using R = MonitorContentDataItemWidget;
    connect(m_rowChecks[RowTemperature], &QCheckBox::clicked, this, &W::slot_temperatureCheckBox);
    connect(m_rows[RowTemperature], &R::signal_monitorValueChange, this, &W::slot_temperatureValueChange);
    connect(m_rowButtons[RowTemperature], &QPushButton::clicked, this, &W::slot_pushBtnTemperatureClicked);
    connect(m_rowChecks[RowHumidity], &QCheckBox::clicked, this, &W::slot_humidityCheckBox);
    connect(m_rows[RowHumidity], &R::signal_monitorValueChange, this, &W::slot_humidityValueChange);
    connect(m_rowButtons[RowHumidity], &QPushButton::clicked, this, &W::slot_pushBtnHumidityClicked);
    connect(m_rowChecks[RowVoltage], &QCheckBox::clicked, this, &W::slot_voltageCheckBox);
    // The handles' names do not match the stored fields by name: minimum writes the error limit,
    // current the lower warning limit and maximum the upper warning limit. The power row below
    // follows the same pattern.
    connect(m_rows[RowVoltage], &R::signal_minValueChanged, this, &W::slot_minVoltValueChanged);
    connect(m_rows[RowVoltage], &R::signal_maxValueChanged, this, &W::slot_maxVoltValueChanged);
    connect(m_rows[RowVoltage], &R::signal_curValueChanged, this, &W::slot_curVoltValueChanged);
    connect(m_rowButtons[RowVoltage], &QPushButton::clicked, this, &W::slot_pushBtnVoltageClicked);
    connect(m_rowChecks[RowFan], &QCheckBox::clicked, this, &W::slot_fanCheckBox);
    connect(m_rows[RowFan], &R::signal_monitorValueChange, this, &W::slot_fanValueChange);
    connect(m_rowButtons[RowFan], &QPushButton::clicked, this, &W::slot_pushBtnFanClicked);
    connect(m_rowChecks[RowPower], &QCheckBox::clicked, this, &W::slot_powerCheckBox);
    connect(m_rows[RowPower], &R::signal_minValueChanged, this, &W::slot_minPowerValueChanged);
    connect(m_rows[RowPower], &R::signal_maxValueChanged, this, &W::slot_maxPowerValueChanged);
    connect(m_rows[RowPower], &R::signal_curValueChanged, this, &W::slot_curPowerValueChanged);
    connect(m_rowButtons[RowPower], &QPushButton::clicked, this, &W::slot_pushBtnPowerClicked);
    connect(m_rowChecks[RowErrorRate], &QCheckBox::clicked, this, &W::slot_errorRateCheckBox);
    connect(m_rows[RowErrorRate], &R::signal_monitorValueChange, this, &W::slot_errorRateValueChange);
    connect(m_rowChecks[RowDoor], &QCheckBox::clicked, this, &W::slot_cabinetDoorCheckBox);
    connect(m_rowChecks[RowSmoke], &QCheckBox::clicked, this, &W::slot_smookCheckBox);
    connect(m_rowChecks[RowCable], &QCheckBox::clicked, this, &W::slot_wireLineCheckBox);
    connect(m_save, &QPushButton::clicked, this, &W::slot_saveToolButtonClicked);
    // Comes last because it needs all the controls and ends in showSelection. With no screen
    // ticked yet, the page starts out showing the default configuration, disabled.
    updateLanguage();
}

// Drops all connections from the previous controller to this page before taking the new one, so
// that a replaced controller can no longer trigger reloads. Null is accepted and leaves the page
// without a model; the slots then find hasModel false.
void MonitorConfigWidget::setModelController(StatusModelController* controller)
{
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller)
        connect(m_controller, &StatusModelController::signal_realTimeModelNotifyData, this,
                &MonitorConfigWidget::slot_realTimeModelNotifyData);
}

// The precondition for touching screen data or configuration: the controller and both records must
// be there. The user feature configuration and the sending card data are not covered, so their
// users test them on their own.
bool MonitorConfigWidget::hasModel() const
{
    return m_controller && m_controller->getScreenModeData() && m_controller->getMonitorConfigData();
}

// Looks the ticked names up in the live configuration on each call, so no pointers to records are
// kept across a reload. A ticked screen without a record is left out, and without a model or a
// selection the list is empty, which turns the edit loops into no-ops.
QList<ScreenMonitorConfig*> MonitorConfigWidget::selectedConfigs() const
{
    QList<ScreenMonitorConfig*> configs;
    if (!hasModel() || m_selected.isEmpty())
        return configs;
    for (ScreenMonitorConfig* screen : m_controller->getMonitorConfigData()->getLsScreenConfigData()) {
        if (screen && m_selected.contains(screen->getStrScreenName()))
            configs << screen;
    }
    return configs;
}

// ---- global settings -------------------------------------------------------

void MonitorConfigWidget::slot_autoRefreshCheckBox()
{
    if (m_updating || !hasModel())
        return;
    m_controller->getMonitorConfigData()->setIsAutoRefresh(m_autoRefresh->isChecked());
    m_controller->refreshData(Cmd_MonitorConfig);
}

void MonitorConfigWidget::slot_refreshTimeSpinBox() { slot_refreshTimeValueSpinBox(); }

void MonitorConfigWidget::slot_refreshTimeValueSpinBox()
{
    if (m_updating || !hasModel())
        return;
    // The box shows seconds while the configuration holds milliseconds: 45 is stored as 45000.
    // loadRefreshSettings divides by 1000 on the way back.
    m_controller->getMonitorConfigData()->setRefreshCycle(m_cycle->value() * 1000);
    m_controller->refreshData(Cmd_MonitorConfig);
}

void MonitorConfigWidget::slot_retryTimeSpinBox()
{
    if (m_updating || !hasModel())
        return;
    m_controller->getMonitorConfigData()->setRetryTime(m_retry->value());
    m_controller->refreshData(Cmd_MonitorConfig);
}

// Changes the live configuration without calling refreshData, unlike the refresh settings above.
void MonitorConfigWidget::slot_hotbackupCheckBox()
{
    if (m_updating || !hasModel())
        return;
    m_controller->getMonitorConfigData()->setIsCollectHotbackupStatus(m_hotbackup->isChecked());
}

// The button follows the check box even without a full model, but needs at least one known screen
// to be enabled. The write comes after the hasModel check because it goes through the
// configuration.
void MonitorConfigWidget::slot_signalSourceCheckBox()
{
    if (m_updating)
        return;
    const bool screens = m_controller && m_controller->getScreenModeData()
                         && !m_controller->getScreenModeData()->getListScreenUnitModelData().isEmpty();
    m_signalConfig->setEnabled(m_signalSource->isChecked() && screens);
    if (!hasModel())
        return;
    m_controller->getMonitorConfigData()->getSignalSourceConfig()->setIsCollect(m_signalSource->isChecked());
}

// Handles Enter in the two spin boxes and passes everything else to the base class. The typed text
// is clamped and shown, and the key press is consumed, so the box does not go through its own
// Enter handling.
bool MonitorConfigWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QFrame::eventFilter(watched, event);
    QSpinBox* box = nullptr;
    // The event may come from the box or from its inner line edit, hence the test on the parent
    // too. If neither matches, box stays null and the event is passed on.
    for (QSpinBox* candidate : {m_cycle, m_retry}) {
        if (watched == candidate || watched->parent() == candidate)
            box = candidate;
    }
    if (!box)
        return QFrame::eventFilter(watched, event);
    // Unreadable or empty text counts as 0 and is then clamped like a number, so it lands on the
    // minimum when that is above 0.
    bool ok = false;
    int value = box->text().toInt(&ok, 10);
    if (!ok)
        value = 0;
    const int min = box == m_cycle ? m_cycleMin : m_retryMin;
    const int max = box == m_cycle ? m_cycleMax : m_retryMax;
    value = qBound(min, value, max);
    // Shown only: the value is written when the box loses focus.
    box->setValue(value);
    if (auto* edit = box->findChild<QLineEdit*>())
        edit->setText(QString::number(value));
    // Returning true stops the key press here.
    return true;
}

// ---- reload after screen data ----------------------------------------------

void MonitorConfigWidget::slot_realTimeModelNotifyData(bool ok, enum_socket_cmd_Type type)
{
    if (type != Cmd_ScreenData || !ok)
        return;
    // The names must be reloaded first: the result tells loadAfterScreenData whether the boxes are
    // new and need ticking again, or whether the operator's ticks still stand.
    const bool changed = reloadScreenNames();
    loadAfterScreenData(changed);
}

// Returns true when the selector's boxes were rebuilt. The names come from the configuration in
// its order, so a mere reordering counts as a change. An empty m_remembered forces a rebuild even
// with equal names, because nothing has been selected yet.
bool MonitorConfigWidget::reloadScreenNames()
{
    if (!hasModel())
        return false;
    QList<QString> names;
    for (ScreenMonitorConfig* screen : m_controller->getMonitorConfigData()->getLsScreenConfigData()) {
        if (screen)
            names << screen->getStrScreenName();
    }
    // Every poll brings screen data: only a new list of screens rebuilds the
    // boxes, so the operator's selection survives the poll.
    if (names == m_selector->screenList() && !m_remembered.isEmpty())
        return false;
    m_selector->setScreenList(names);
    return true;
}

// Fills the page under m_updating, so that sliders and boxes set here do not write back. A new
// list of screens selects the model's screens afresh; an unchanged one just shows the current
// screen again with its latest record.
void MonitorConfigWidget::loadAfterScreenData(bool screensChanged)
{
    m_updating = true;
    if (hasModel()) {
        loadRefreshSettings();
        loadDeviceSettings();
        if (screensChanged) {
            selectModelScreens();
        } else {
            const QList<ScreenUnitModelData*> units = m_controller->getScreenModeData()->getListScreenUnitModelData();
            // Without any screen in the data the per-screen controls are locked but keep their
            // last values.
            if (units.isEmpty())
                setScreenItemsDisabled(true);
            else
                showScreenConfig(shownScreen());
        }
    }
    m_updating = false;
}

// Cycles under 30000 ms are shown as 30, so 5000 appears as 30 and 45000 as 45. This alters the
// display alone; the configuration keeps its value until the box is edited.
void MonitorConfigWidget::loadRefreshSettings()
{
    MonitorConfigData* config = m_controller->getMonitorConfigData();
    m_autoRefresh->setChecked(config->getIsAutoRefresh());
    // An edit in progress keeps its text until the box loses focus.
    if (!m_cycle->hasFocus())
        m_cycle->setValue(config->getRefreshCycle() < 30000 ? 30 : config->getRefreshCycle() / 1000);
    if (!m_retry->hasFocus())
        m_retry->setValue(config->getRetryTime());
}

// The button's state is read back from the check box, which must therefore be set first.
void MonitorConfigWidget::loadDeviceSettings()
{
    MonitorConfigData* config = m_controller->getMonitorConfigData();
    m_hotbackup->setChecked(config->getIsCollectHotbackupStatus());
    m_signalSource->setChecked(config->getSignalSourceConfig()->getIsCollect());
    const bool screens = !m_controller->getScreenModeData()->getListScreenUnitModelData().isEmpty();
    m_signalConfig->setEnabled(screens && m_signalSource->isChecked());
}

// Starts from all screens in the screen data, each name once, and remembers them as the wanted
// selection. restoreScreenSelection then ticks those that also have a configuration record.
void MonitorConfigWidget::selectModelScreens()
{
    m_selected.clear();
    m_remembered.clear();
    for (ScreenUnitModelData* unit : m_controller->getScreenModeData()->getListScreenUnitModelData()) {
        if (unit && !m_selected.contains(unit->getStrScreenName()))
            m_selected << unit->getStrScreenName();
    }
    m_remembered = m_selected;
    if (m_selected.isEmpty()) {
        setScreenItemsDisabled(true);
        return;
    }
    restoreScreenSelection();
}

// Ticks the remembered screens that the configuration knows. With A and B remembered and B and C
// configured, B alone is ticked. If none is configured, the disabled defaults are shown instead.
void MonitorConfigWidget::restoreScreenSelection()
{
    const QList<ScreenMonitorConfig*> configs = m_controller->getMonitorConfigData()->getLsScreenConfigData();
    QSet<QString> configured;
    for (ScreenMonitorConfig* screen : configs) {
        if (screen)
            configured.insert(screen->getStrScreenName());
    }
    bool any = false;
    for (const QString& name : qAsConst(m_remembered))
        any = any || configured.contains(name);
    if (configs.isEmpty() || !any) {
        showDefaultConfig();
        return;
    }
    // The boxes are checked one by one; the page shows the result once.
    m_restoring = true;
    // Under m_restoring slot_selectedItem leaves m_remembered alone. Without the flag, a selection
    // signal during this loop would replace the very list being walked and cut the selection down
    // to the boxes ticked so far.
    for (const QString& name : qAsConst(m_remembered)) {
        if (configured.contains(name))
            m_selector->selectScreen(name);
    }
    m_restoring = false;
    // Taken from the boxes, not from the remembered names, so the edits apply to what is really
    // ticked.
    m_selected = m_selector->selectedScreens();
    showSelection();
}

// ---- selection -------------------------------------------------------------

void MonitorConfigWidget::slot_selectedItem(QList<QString> names)
{
    // A screen the operator has just ticked is the one to show.
    if (!m_restoring) {
        // Compares with the previous selection, so this must run before m_selected is replaced.
        // Going from A to A and C makes C the shown screen; if several names are new at once, the
        // last one wins. Unticking adds no name and leaves m_shown as it is.
        for (const QString& name : qAsConst(names)) {
            if (!m_selected.contains(name))
                m_shown = name;
        }
    }
    m_selected = names;
    // While restoring, the caller sets the final selection and shows it once at the end.
    if (!m_restoring) {
        m_remembered = names;
        showSelection();
    }
}

// Ticking all takes the names from the screen data, each once; a name without a configuration
// record stays in the selection but is passed over by selectedConfigs. Unticking leaves the
// selection empty, and the page falls back to the defaults.
void MonitorConfigWidget::slot_selectedAllScreen(bool checked)
{
    m_selected.clear();
    if (checked) {
        // Without a model the selection stays empty and the remembered names are kept, so a later
        // reload can still use them.
        if (!hasModel())
            return;
        for (ScreenUnitModelData* unit : m_controller->getScreenModeData()->getListScreenUnitModelData()) {
            if (unit && !m_selected.contains(unit->getStrScreenName()))
                m_selected << unit->getStrScreenName();
        }
    }
    m_remembered = m_selected;
    showSelection();
}

// Decides which ticked screen the page displays. The one shown last is kept as long as it is
// ticked, otherwise the first ticked box wins, and with none ticked the result is empty. With A
// and B ticked and m_shown C, the answer is A.
QString MonitorConfigWidget::shownScreen() const
{
    QString first;
    for (QCheckBox* box : m_selector->screenBoxes()) {
        if (!box->isChecked())
            continue;
        const QString name = box->property("checkBoxData").toString();
        if (name == m_shown)
            return name;
        if (first.isEmpty())
            first = name;
    }
    return first;
}

// Separates the screen that is displayed from those being edited: m_selected may hold several
// names, while the controls carry the values of one record. Editing a control then writes its
// value to all of the selected ones.
void MonitorConfigWidget::showSelection()
{
    const QString name = shownScreen();
    // With nothing ticked the defaults show; ticking all again comes back
    // to the screen shown before.
    if (!name.isEmpty())
        m_shown = name;
    showScreenConfig(name);
}

// ---- showing a screen ------------------------------------------------------

void MonitorConfigWidget::showScreenConfig(const QString& name)
{
    // The old value is restored on each way out instead of clearing the flag, because
    // loadAfterScreenData calls this while it still needs m_updating set.
    const bool wasUpdating = m_updating;
    m_updating = true;
    if (name.isEmpty()) {
        showDefaultConfig();
        m_updating = wasUpdating;
        return;
    }
    // Feature switches must be read before showRecord, which relies on m_hubFeatureOpen and
    // m_smartFeatureOpen. A feature that is not listed keeps its present visibility.
    if (m_controller && m_controller->getUserConfigureInfo()) {
        for (ConfigureProperty* property : m_controller->getUserConfigureInfo()->getListConfigureProperty()) {
            if (!property)
                continue;
            const int id = property->getConfigureType();
            const bool open = property->getIsOpen();
            if (id == 1014) {
                m_hub->setVisible(open);
                m_hubFeatureOpen = open;
            } else if (id == 1013) {
                m_smartModule->setVisible(open);
                m_smartFeatureOpen = open;
            } else {
                for (int row = 0; row < RowCount; ++row) {
                    // The index of the matching id is the table row. For example, id 1003 stands
                    // at index 3, so it shows or hides the fan row.
                    if (RowFeature[row] == id)
                        m_table->setRowHidden(row, row == RowHumidity || !open);
                }
            }
        }
    }
    ScreenMonitorConfig* screen = nullptr;
    if (hasModel()) {
        for (ScreenMonitorConfig* s : m_controller->getMonitorConfigData()->getLsScreenConfigData()) {
            if (s && s->getStrScreenName() == name) {
                screen = s;
                break;
            }
        }
    }
    // A ticked name without a record leaves the controls at their previous values.
    if (!screen) {
        m_updating = wasUpdating;
        return;
    }
    // The order of these four calls matters. Enabling everything comes first, since it also
    // switches on all row buttons; showRecord and updateSourceButtons then narrow that down to
    // what the record allows, and applyMonitorCardState finally locks the rows that depend on the
    // monitor card.
    setScreenItemsDisabled(false);
    showRecord(screen, false);
    updateSourceButtons();
    applyMonitorCardState(m_monitorCard->isChecked());
    m_updating = wasUpdating;
}

// Shared by the voltage and power rows. Labels and handles are paired by position: first and
// minimum for the error limit, second and current for the lower warning limit, third and maximum
// for the upper one. The labels are set from the full values, while the slider works in single
// precision.
void MonitorConfigWidget::setVoltageRow(int row, double error, double warnMin, double warnMax)
{
    MultiLabelCombination* labels = m_rows[row]->labelCombination();
    labels->setFirstLabelText(voltText(error));
    labels->setSecondLabelText(voltText(warnMin));
    labels->setThirdLabelText(voltText(warnMax));
    MultiSlider* slider = m_rows[row]->multiSlider();
    slider->setMinValue(static_cast<float>(error));
    slider->setCurValue(static_cast<float>(warnMin));
    slider->setMaxValue(static_cast<float>(warnMax));
}

// Puts one record into the controls and expects the caller to have set m_updating. With defaults
// true the record is a temporary one, the feature switches are ignored, and the row buttons simply
// follow their check boxes.
void MonitorConfigWidget::showRecord(ScreenMonitorConfig* screen, bool defaults)
{
    const bool monitorCard = screen->getIsCollectMonitorCardInfo();
    m_monitorCard->setChecked(monitorCard);
    m_monitorCardBtn->setEnabled(monitorCard);
    // Displaying is not purely reading here: when the feature is closed, the flag in the shown
    // record is cleared too, so a hidden check box cannot keep the collection switched on. The
    // smart module below is treated the same way.
    if (defaults || m_hubFeatureOpen) {
        m_hub->setChecked(screen->getIsCollectHubCardInfo());
    } else {
        m_hub->setChecked(false);
        screen->setIsCollectHubCardInfo(false);
    }
    if (defaults || m_smartFeatureOpen) {
        m_smartModule->setChecked(screen->getIsCollectSmartModuleInfo());
    } else {
        m_smartModule->setChecked(false);
        screen->setIsCollectSmartModuleInfo(false);
    }

    const double t = screen->getTempretureConfigInfo()->getThresholdVal();
    m_rows[RowTemperature]->labelCombination()->setFirstLabelText(ShownNumbers::text(t) + QStringLiteral(" °C"));
    // The label shows the threshold as stored, while the slider takes whole numbers and drops the
    // fraction: 30.5 puts it at 30. A value outside the slider's range moves the handle to its
    // end, and the label still shows the real one.
    m_rows[RowTemperature]->valueSlider()->setValue(static_cast<int>(t));
    m_rowChecks[RowTemperature]->setChecked(screen->getTempretureConfigInfo()->getIsCollect());

    const double h = screen->getHumidityConfigInfo()->getThresholdVal();
    m_rows[RowHumidity]->labelCombination()->setFirstLabelText(ShownNumbers::text(h) + QStringLiteral("%"));
    m_rows[RowHumidity]->valueSlider()->setValue(static_cast<int>(h));
    m_rowChecks[RowHumidity]->setChecked(screen->getHumidityConfigInfo()->getIsCollect());

    VoltageConfigInfo* voltage = screen->getVoltageConfigInfo();
    setVoltageRow(RowVoltage, voltage->getThresholdErrorValue(), voltage->getThresholdWarningValMin(),
                  voltage->getThresholdWarningValMax());
    m_rowChecks[RowVoltage]->setChecked(screen->getIsCollectVoltage());

    const int pulses = screen->getThresholdPaulsNum();
    m_rows[RowFan]->labelCombination()->setFirstLabelText(fanText(QString::number(pulses)));
    m_rows[RowFan]->valueSlider()->setValue(pulses);
    m_rowChecks[RowFan]->setChecked(screen->getIsCollectFan());
    // Fan settings need both the monitor card and the fan check box, the same rule that
    // slot_fanCheckBox applies.
    m_rowButtons[RowFan]->setEnabled(monitorCard && screen->getIsCollectFan());

    // A screen without cabinet records shows the power defaults.
    const QList<CabinetMonitorConfig*> cabinets = screen->getListCabinetsInScreen();
    // Power limits are stored per cabinet, so the row shows those of the first cabinet in the
    // screen. Other cabinets may differ; an edit in this row brings them all to the same value.
    VoltageConfigInfo fallback;
    const VoltageConfigInfo* power = (!cabinets.isEmpty() && cabinets.first()) ? cabinets.first()->getVoltageExConfigInfo()
                                                                               : &fallback;
    // Copies the limits out of a temporary cabinet. fallback outlives this block, so power can go
    // on pointing at it.
    if (cabinets.isEmpty()) {
        CabinetMonitorConfig defaults;
        fallback = *defaults.getVoltageExConfigInfo();
    }
    setVoltageRow(RowPower, power->getThresholdErrorValue(), power->getThresholdWarningValMin(),
                  power->getThresholdWarningValMax());
    m_rowChecks[RowPower]->setChecked(screen->getIsCollectPowerSupply());
    m_rowButtons[RowPower]->setEnabled(screen->getIsCollectPowerSupply());

    const int rate = screen->getThresholdErrorRate();
    // The number must come first, followed by a space, because updateLanguage cuts the label at
    // the first space to exchange the unit.
    m_rows[RowErrorRate]->labelCombination()->setFirstLabelText(QString::number(rate) + QLatin1Char(' ') + tr("个"));
    m_rows[RowErrorRate]->valueSlider()->setValue(rate);
    m_rowChecks[RowErrorRate]->setChecked(screen->getIsCollectErrorRate());

    m_rowChecks[RowDoor]->setChecked(screen->getIsCollectGateStatus());
    m_rowChecks[RowSmoke]->setChecked(screen->getIsCollectFogStatus());
    m_rowChecks[RowCable]->setChecked(screen->getIsCollectCableStatus());

    // For a real screen updateSourceButtons sets these three buttons, including their visibility;
    // the defaults are shown without that call.
    if (defaults) {
        m_rowButtons[RowTemperature]->setDisabled(!m_rowChecks[RowTemperature]->isChecked());
        m_rowButtons[RowHumidity]->setDisabled(!m_rowChecks[RowHumidity]->isChecked());
        m_rowButtons[RowVoltage]->setDisabled(!m_rowChecks[RowVoltage]->isChecked());
    }
}

// Shows the values of a newly constructed configuration and locks the controls. The record lives
// on the stack for the length of this call, so the page must not keep a pointer to it.
void MonitorConfigWidget::showDefaultConfig()
{
    const bool wasUpdating = m_updating;
    m_updating = true;
    ScreenMonitorConfig screen;
    // The screen gets one default cabinet, because showRecord takes the power limits from the
    // first cabinet.
    auto* cabinet = new CabinetMonitorConfig;
    QList<CabinetMonitorConfig*> cabinets{cabinet};
    screen.setListCabinetsInScreen(cabinets, false);
    showRecord(&screen, true);
    // Must follow showRecord, which enables some buttons according to the default record and would
    // undo the lock.
    setScreenItemsDisabled(true);
    m_updating = wasUpdating;
}

// Locks or frees the per-screen controls. Freeing also enables all row buttons, whatever their
// check boxes say, so callers have to set the finer states afterwards.
void MonitorConfigWidget::setScreenItemsDisabled(bool disabled)
{
    m_monitorCard->setDisabled(disabled);
    m_monitorCardBtn->setDisabled(disabled || !m_monitorCard->isChecked());
    m_hub->setDisabled(disabled);
    m_smartModule->setDisabled(disabled);
    m_table->setDisabled(disabled);
    const bool screens = m_controller && m_controller->getScreenModeData()
                         && !m_controller->getScreenModeData()->getListScreenUnitModelData().isEmpty();
    // Depends on whether there are screens, not on the argument. With nothing ticked the table is
    // locked, but the operator must still be able to tick a screen.
    m_selector->setBoxesDisabled(!screens);
    for (int row = 0; row < RowCount; ++row) {
        m_rows[row]->setSlidersDisabled(disabled);
        m_rowChecks[row]->setDisabled(disabled);
    }
    for (PushButtonEx* button : m_rowButtons)
        button->setDisabled(disabled);
}

// Shows a row's button according to the ticked sources. With the monitor card alone, just the
// voltage button of the three is visible; adding the hub brings out the temperature and humidity
// buttons as well. Enabling is separate and follows the row's own check box.
void MonitorConfigWidget::updateSourceButtons()
{
    const bool m = m_monitorCard->isChecked();
    const bool h = m_hub->isChecked();
    const bool s = m_smartModule->isChecked();
    m_rowButtons[RowTemperature]->setVisible(h || s);
    m_rowButtons[RowTemperature]->setEnabled(m_rowChecks[RowTemperature]->isChecked());
    // Counts the ticked sources: humidity needs at least two of the three, so there is something
    // to choose between.
    m_rowButtons[RowHumidity]->setVisible(int(m) + int(h) + int(s) >= 2);
    m_rowButtons[RowHumidity]->setEnabled(m_rowChecks[RowHumidity]->isChecked());
    m_rowButtons[RowVoltage]->setVisible(m || h || s);
    m_rowButtons[RowVoltage]->setEnabled(m_rowChecks[RowVoltage]->isChecked());
}

// Carries the monitor card's state over to the rows that depend on it: fan, door, smoke and
// humidity. It runs both when a screen is shown and when the operator clicks, and m_updating tells
// the two apart.
void MonitorConfigWidget::applyMonitorCardState(bool on)
{
    QCheckBox* dependent[] = {m_rowChecks[RowFan], m_rowChecks[RowDoor], m_rowChecks[RowSmoke]};
    if (on) {
        for (QCheckBox* box : dependent)
            box->setEnabled(true);
        m_rowChecks[RowHumidity]->setChecked(true);
        // Called directly, since setChecked does not send clicked. After a click by the operator
        // this switches humidity collection on for the selected screens; while a screen is being
        // shown it returns at once.
        slot_humidityCheckBox();
        return;
    }
    // The boxes are unticked as well as locked, so the page does not show a collection that needs
    // the missing card.
    for (QCheckBox* box : dependent) {
        box->setEnabled(false);
        box->setChecked(false);
    }
    m_rowChecks[RowHumidity]->setEnabled(false);
    m_rowChecks[RowHumidity]->setChecked(false);
    // Showing a screen only sets the controls; only the operator's switch
    // writes, so screens selected before keep their collection.
    if (m_updating)
        return;
    for (ScreenMonitorConfig* screen : selectedConfigs()) {
        screen->setIsCollectFan(false);
        screen->setIsCollectGateStatus(false);
        screen->setIsCollectFogStatus(false);
        screen->getHumidityConfigInfo()->setIsCollect(false);
    }
}

// ---- per-screen edits ------------------------------------------------------

void MonitorConfigWidget::slot_monitorCardStateCheckBox()
{
    // Turning the card off clears the dependent collections in all selected records through
    // applyMonitorCardState. Turning it on enables the rows and shows again what the record holds.
    if (m_updating)
        return;
    const bool on = m_monitorCard->isChecked();
    m_monitorCardBtn->setEnabled(on);
    applyMonitorCardState(on);
    // Must follow applyMonitorCardState, which enables the boxes but does not tick fan, door or
    // smoke. Only the displayed screen is read, as the boxes can show one record.
    if (on && hasModel()) {
        // Showing a screen without monitor card wrote nothing, so the record
        // may still collect these: show what it holds.
        for (ScreenMonitorConfig* screen : m_controller->getMonitorConfigData()->getLsScreenConfigData()) {
            if (screen && screen->getStrScreenName() == shownScreen()) {
                m_rowChecks[RowFan]->setChecked(screen->getIsCollectFan());
                m_rowChecks[RowDoor]->setChecked(screen->getIsCollectGateStatus());
                m_rowChecks[RowSmoke]->setChecked(screen->getIsCollectFogStatus());
                break;
            }
        }
    }
    // Reads the fan box, so it has to come after the block above may have changed it.
    m_rowButtons[RowFan]->setEnabled(on && m_rowChecks[RowFan]->isChecked());
    updateSourceButtons();
    for (ScreenMonitorConfig* screen : selectedConfigs()) {
        screen->setIsCollectMonitorCardInfo(on);
        // Turning the card off also resets the data source in the power record of each cabinet.
        // Turning it on leaves that field as it is.
        if (!on) {
            for (CabinetMonitorConfig* cabinet : screen->getListCabinetsInScreen())
                cabinet->getVoltageExConfigInfo()->setDataSource(enum_collection_data_source(5));
        }
    }
}

// The buttons are updated first and independently of the selection; the write then reaches every
// selected screen that has a record.
void MonitorConfigWidget::slot_hubStateCheckBox()
{
    if (m_updating)
        return;
    updateSourceButtons();
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->setIsCollectHubCardInfo(m_hub->isChecked());
}

void MonitorConfigWidget::slot_smartModuleStateCheckBox()
{
    if (m_updating)
        return;
    updateSourceButtons();
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->setIsCollectSmartModuleInfo(m_smartModule->isChecked());
}

// The edit slots from here to the wire line one share a shape: return under m_updating, refresh
// the row's own label or button, then write to each selected record. A change to one record field
// therefore reaches all ticked screens, even if they differed before.
void MonitorConfigWidget::slot_temperatureCheckBox()
{
    if (m_updating)
        return;
    const bool h = m_hub->isChecked(), s = m_smartModule->isChecked();
    m_rowButtons[RowTemperature]->setVisible(h || s);
    m_rowButtons[RowTemperature]->setEnabled(m_rowChecks[RowTemperature]->isChecked());
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->getTempretureConfigInfo()->setIsCollect(m_rowChecks[RowTemperature]->isChecked());
}

// The slider delivers whole degrees, so moving it replaces a stored fraction such as 30.5 by a
// whole number.
void MonitorConfigWidget::slot_temperatureValueChange(int value)
{
    if (m_updating)
        return;
    m_rows[RowTemperature]->labelCombination()->setFirstLabelText(QString::number(value) + QStringLiteral(" °C"));
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->getTempretureConfigInfo()->setThresholdVal(value);
}

// Also called from applyMonitorCardState, so it must take the state from the check box and not
// rely on a click having happened. The visibility rule is the one in updateSourceButtons and has
// to be changed in both places.
void MonitorConfigWidget::slot_humidityCheckBox()
{
    if (m_updating)
        return;
    const int on = int(m_monitorCard->isChecked()) + int(m_hub->isChecked()) + int(m_smartModule->isChecked());
    m_rowButtons[RowHumidity]->setVisible(on >= 2);
    m_rowButtons[RowHumidity]->setEnabled(m_rowChecks[RowHumidity]->isChecked());
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->getHumidityConfigInfo()->setIsCollect(m_rowChecks[RowHumidity]->isChecked());
}

void MonitorConfigWidget::slot_humidityValueChange(int value)
{
    if (m_updating)
        return;
    m_rows[RowHumidity]->labelCombination()->setFirstLabelText(QString::number(value) + QStringLiteral("%"));
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->getHumidityConfigInfo()->setThresholdVal(value);
}

void MonitorConfigWidget::slot_voltageCheckBox()
{
    if (m_updating)
        return;
    m_rowButtons[RowVoltage]->setVisible(m_monitorCard->isChecked() || m_hub->isChecked() || m_smartModule->isChecked());
    m_rowButtons[RowVoltage]->setEnabled(m_rowChecks[RowVoltage]->isChecked());
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->setIsCollectVoltage(m_rowChecks[RowVoltage]->isChecked());
}

// The minimum handle carries the error limit, so it updates the first label and the error field.
void MonitorConfigWidget::slot_minVoltValueChanged(float value)
{
    if (m_updating)
        return;
    m_rows[RowVoltage]->labelCombination()->setFirstLabelText(voltText(value));
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->getVoltageConfigInfo()->setThresholdErrorValue(value);
}

// The maximum handle carries the upper warning limit, shown by the third label.
void MonitorConfigWidget::slot_maxVoltValueChanged(float value)
{
    if (m_updating)
        return;
    m_rows[RowVoltage]->labelCombination()->setThirdLabelText(voltText(value));
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->getVoltageConfigInfo()->setThresholdWarningValMax(value);
}

// The current handle carries the lower warning limit, shown by the second label in the middle.
void MonitorConfigWidget::slot_curVoltValueChanged(float value)
{
    if (m_updating)
        return;
    m_rows[RowVoltage]->labelCombination()->setSecondLabelText(voltText(value));
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->getVoltageConfigInfo()->setThresholdWarningValMin(value);
}

// The button needs the monitor card too, since the fan can be collected only with that card
// switched on.
void MonitorConfigWidget::slot_fanCheckBox()
{
    if (m_updating)
        return;
    m_rowButtons[RowFan]->setEnabled(m_rowChecks[RowFan]->isChecked() && m_monitorCard->isChecked());
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->setIsCollectFan(m_rowChecks[RowFan]->isChecked());
}

// The label goes through fanText like the one in showRecord, which keeps the form that
// updateLanguage expects when it takes the number out again.
void MonitorConfigWidget::slot_fanValueChange(int value)
{
    if (m_updating)
        return;
    m_rows[RowFan]->labelCombination()->setFirstLabelText(fanText(QString::number(value)));
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->setThresholdPaulsNum(value);
}

void MonitorConfigWidget::slot_powerCheckBox()
{
    if (m_updating)
        return;
    m_rowButtons[RowPower]->setEnabled(m_rowChecks[RowPower]->isChecked());
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->setIsCollectPowerSupply(m_rowChecks[RowPower]->isChecked());
}

// Unlike the voltage limits, which belong to the screen, the power limits are written to each
// cabinet of each selected screen. A screen without cabinets has nowhere to store the value, and
// the next display shows the defaults again.
void MonitorConfigWidget::slot_minPowerValueChanged(float value)
{
    if (m_updating)
        return;
    m_rows[RowPower]->labelCombination()->setFirstLabelText(voltText(value));
    for (ScreenMonitorConfig* screen : selectedConfigs())
        for (CabinetMonitorConfig* cabinet : screen->getListCabinetsInScreen())
            cabinet->getVoltageExConfigInfo()->setThresholdErrorValue(value);
}

void MonitorConfigWidget::slot_maxPowerValueChanged(float value)
{
    if (m_updating)
        return;
    m_rows[RowPower]->labelCombination()->setThirdLabelText(voltText(value));
    for (ScreenMonitorConfig* screen : selectedConfigs())
        for (CabinetMonitorConfig* cabinet : screen->getListCabinetsInScreen())
            cabinet->getVoltageExConfigInfo()->setThresholdWarningValMax(value);
}

void MonitorConfigWidget::slot_curPowerValueChanged(float value)
{
    if (m_updating)
        return;
    m_rows[RowPower]->labelCombination()->setSecondLabelText(voltText(value));
    for (ScreenMonitorConfig* screen : selectedConfigs())
        for (CabinetMonitorConfig* cabinet : screen->getListCabinetsInScreen())
            cabinet->getVoltageExConfigInfo()->setThresholdWarningValMin(value);
}

void MonitorConfigWidget::slot_errorRateCheckBox()
{
    if (m_updating)
        return;
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->setIsCollectErrorRate(m_rowChecks[RowErrorRate]->isChecked());
}

// Keeps the same label form as showRecord, number, space, unit: 40 becomes "40" and the unit after
// one space.
void MonitorConfigWidget::slot_errorRateValueChange(int value)
{
    if (m_updating)
        return;
    m_rows[RowErrorRate]->labelCombination()->setFirstLabelText(QString::number(value) + QLatin1Char(' ') + tr("个"));
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->setThresholdErrorRate(value);
}

void MonitorConfigWidget::slot_cabinetDoorCheckBox()
{
    if (m_updating)
        return;
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->setIsCollectGateStatus(m_rowChecks[RowDoor]->isChecked());
}

void MonitorConfigWidget::slot_smookCheckBox()
{
    if (m_updating)
        return;
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->setIsCollectFogStatus(m_rowChecks[RowSmoke]->isChecked());
}

void MonitorConfigWidget::slot_wireLineCheckBox()
{
    if (m_updating)
        return;
    for (ScreenMonitorConfig* screen : selectedConfigs())
        screen->setIsCollectCableStatus(m_rowChecks[RowCable]->isChecked());
}

// ---- dialogs ---------------------------------------------------------------

template <typename Dialog>
static Dialog* replaceDialog(Dialog*& slot, StatusModelController* controller, QWidget* parent)
{
    // Deleting first means at most one dialog of a kind exists, and a null slot is fine for
    // delete. The slot is a reference to the member, so the member points at the new dialog by the
    // time the caller and updateLanguage use it.
    delete slot;
    slot = new Dialog(controller, parent);
    return slot;
}

// The dialog is built afresh on each click, so it starts from the present selection. It receives
// all selected names and, separately, the one whose values the page is showing.
void MonitorConfigWidget::slot_pushBtnTemperatureClicked()
{
    replaceDialog(m_temperatureDialog, m_controller, this)->setScreens(m_selected, shownScreen());
    m_temperatureDialog->showNormal();
}

void MonitorConfigWidget::slot_pushBtnHumidityClicked()
{
    replaceDialog(m_humidityDialog, m_controller, this)->setScreens(m_selected, shownScreen());
    m_humidityDialog->showNormal();
}

void MonitorConfigWidget::slot_pushBtnVoltageClicked()
{
    replaceDialog(m_voltageDialog, m_controller, this)->setScreens(m_selected, shownScreen());
    m_voltageDialog->showNormal();
}

// Fan, power and monitor card dialogs take the selected names alone; no shown screen is passed.
void MonitorConfigWidget::slot_pushBtnFanClicked()
{
    replaceDialog(m_fanDialog, m_controller, this)->setScreenNames(m_selected);
    m_fanDialog->showNormal();
}

void MonitorConfigWidget::slot_pushBtnPowerClicked()
{
    replaceDialog(m_powerDialog, m_controller, this)->setScreenNames(m_selected);
    m_powerDialog->showNormal();
}

void MonitorConfigWidget::slot_monitorCardBtnClicked()
{
    replaceDialog(m_monitorCardDialog, m_controller, this)->setScreenNames(m_selected);
    m_monitorCardDialog->showNormal();
}

// Does not use replaceDialog, because this dialog is constructed without the controller and its
// confirmation has to be connected here. The page itself reads and writes the configuration for
// it.
void MonitorConfigWidget::slot_signalConfigBtnClicked()
{
    delete m_sourceDialog;
    m_sourceDialog = new MonitorDevSourceCfg(this);
    connect(m_sourceDialog, &MonitorDevSourceCfg::signal_sourceSignalChanged, this,
            &MonitorConfigWidget::slot_signalSourceDialogEnsureClicked);
    fillSourceDialog();
}

// The dialog's confirmation leads here. applySourceDialog reaches through the controller without
// checks of its own, so hasModel must be tested first.
void MonitorConfigWidget::slot_signalSourceDialogEnsureClicked()
{
    if (!hasModel())
        return;
    applySourceDialog();
    // One announcement per confirmation.
    m_controller->refreshData(Cmd_MonitorConfig);
}

// Returns the name of the first capability entry with this model id, or an empty string when the
// model is unknown. Entries without a value are skipped.
QString MonitorConfigWidget::capabilityName(int modelId) const
{
    const auto capabilities = DevXmlserialize::getInstance()->getDeviceCapMap();
    for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
        if (it.value() && it.value()->modelID() == modelId)
            return it.value()->Name;
    }
    return QString();
}

// Returns the name of a source type for a model and, as a side effect, leaves the model's source
// table in m_sourceTable, where sourceTypeOf picks it up. An unknown model leaves the table empty,
// and an unknown type gives an empty string.
QString MonitorConfigWidget::sourceNameOf(int modelId, int sourceType)
{
    m_sourceTable.clear();
    const auto capabilities = DevXmlserialize::getInstance()->getDeviceCapMap();
    for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
        if (it.value() && it.value()->modelID() == modelId) {
            m_sourceTable = it.value()->m_videoSourceInputs;
            break;
        }
    }
    const auto found = m_sourceTable.constFind(sourceType);
    return found == m_sourceTable.constEnd() ? QString() : found->name;
}

// The reverse of sourceNameOf. If several types share the name, the one with the smallest number
// wins, because the map is walked in key order; a name that is not in the table gives 255.
int MonitorConfigWidget::sourceTypeOf(int modelId, const QString& name)
{
    // Called just to load the model's table; the returned name is not used.
    sourceNameOf(modelId, -1);
    for (auto it = m_sourceTable.cbegin(); it != m_sourceTable.cend(); ++it) {
        if (it->name == name)
            return it.key();
    }
    return 255;
}

// Fills two lists from the capabilities of the device's model: distinct holds each source name
// once, for the choices, and perSignal one name per signal, whose position is the signal index. An
// unknown model leaves both untouched.
void MonitorConfigWidget::collectDeviceSources(DeviceModelData* device, QStringList& distinct,
                                               QStringList& perSignal) const
{
    const auto capabilities = DevXmlserialize::getInstance()->getDeviceCapMap();
    for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
        if (!it.value() || it.value()->modelID() != device->getModelID())
            continue;
        const QMap<int, VideoSourceInput>& table = it.value()->m_videoSourceInputs;
        for (auto in = table.cbegin(); in != table.cend(); ++in) {
            if (in->number == 0)
                continue;
            // On this one model, this input is offered only if the device reports the high
            // version.
            if (in->name == QLatin1String("HDBaseT") && device->getModelID() == 4359 && !device->getIsHighVersion())
                continue;
            if (!distinct.contains(in->name))
                distinct << in->name;
            // A type 1 input counts as one signal whatever its number, others as one signal each.
            // An input with number 4 adds one name if it is of type 1 and four names otherwise.
            const int signalCount = in->type == 1 ? 1 : in->number;
            for (int i = 0; i < signalCount; ++i)
                perSignal << in->name;
        }
        // The first entry with the model id decides; later ones with the same id are not merged
        // in.
        return;
    }
}

// Produces one entry per device on each port, with the choices and the present selection for each
// signal. It returns an empty list if the sending card data or the configuration is not there;
// that check stands here because hasModel does not cover the sending cards.
QList<DevSourceEntry> MonitorConfigWidget::buildSourceEntries()
{
    QList<DevSourceEntry> entries;
    if (!m_controller || !m_controller->getSendCardModelData() || !m_controller->getMonitorConfigData())
        return entries;
    const QList<SignalSourceTypeConfig*> stored =
        m_controller->getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig();
    const auto ports = m_controller->getSendCardModelData()->getMapModelSendCardPort();
    for (auto port = ports.cbegin(); port != ports.cend(); ++port) {
        if (!port.value())
            continue;
        for (DeviceModelData* device : port.value()->getListModelSendCardUnit()) {
            if (!device)
                continue;
            DevSourceEntry entry;
            entry.commPortName = device->getStrCommPortName();
            entry.modelId = device->getModelID();
            // The id is narrowed to 8 bits, and this narrowed value is the one compared with the
            // stored records and written to new ones.
            entry.deviceId = static_cast<quint8>(device->getDeviceId());
            entry.name = capabilityName(entry.modelId);
            QStringList distinct, perSignal;
            collectDeviceSources(device, distinct, perSignal);
            // Put in front so that "no source" heads the choices, unless the model's own table
            // already has that name.
            if (!distinct.contains(NoSource))
                distinct.prepend(NoSource);
            entry.sources = distinct;
            entry.signalCount = perSignal.size();
            for (int i = 0; i < entry.signalCount; ++i) {
                // With nothing stored at all, each signal is preset to the input it belongs to.
                // Names of A, A and B give the selections 0: A, 1: A and 2: B.
                if (stored.isEmpty()) {
                    entry.selections.insert(i, perSignal.at(i));
                    continue;
                }
                // As soon as any record is stored, for whichever device, a signal without a record
                // of its own shows "no source" instead of its preset.
                QString choice = NoSource;
                for (SignalSourceTypeConfig* record : stored) {
                    if (record && record->getDeviceID() == entry.deviceId && record->getDevModelID() == entry.modelId
                        && record->getStrCommPortName() == entry.commPortName && record->getSignalIndex() == i) {
                        // A record is matched by device id, model, port name and signal index
                        // together, the same four values that applySourceDialog compares. The
                        // first match is taken.
                        choice = sourceNameOf(entry.modelId, record->getVideoSourceType());
                        break;
                    }
                }
                entry.selections.insert(i, choice);
            }
            entries << entry;
        }
    }
    return entries;
}

void MonitorConfigWidget::fillSourceDialog()
{
    m_sourceDialog->setDevSourceEntries(buildSourceEntries());
    m_sourceDialog->showNormal();
}

// Merges the dialog's selections into the stored records: a chosen source updates or adds a
// record, and "no source" removes it. Records of devices that are not in the dialog stay as they
// are.
void MonitorConfigWidget::applySourceDialog()
{
    if (!m_sourceDialog)
        return;
    const QList<DevSourceEntry> entries = m_sourceDialog->devSourceEntries();
    SignalSourceConfig* config = m_controller->getMonitorConfigData()->getSignalSourceConfig();
    QList<SignalSourceTypeConfig*> list = config->getListSourceTypeConfig();
    // Taken before the loop because append makes the list grow. If there were no records to begin
    // with, nothing can match, and the search is skipped for all entries.
    const bool wasEmpty = list.isEmpty();
    // Adds to the local list only; the configuration learns of the record when the list is set at
    // the end.
    auto append = [&](const DevSourceEntry& entry, int index, const QString& choice) {
        auto* record = new SignalSourceTypeConfig;
        record->setDeviceID(entry.deviceId);
        record->setDevModelID(entry.modelId);
        record->setStrCommPortName(entry.commPortName);
        record->setSignalIndex(static_cast<unsigned char>(index));
        record->setVideoSourceType(sourceTypeOf(entry.modelId, choice));
        list << record;
    };
    for (const DevSourceEntry& entry : entries) {
        for (auto it = entry.selections.cbegin(); it != entry.selections.cend(); ++it) {
            const int index = it.key();
            const QString& choice = it.value();
            if (wasEmpty) {
                if (choice != NoSource)
                    append(entry, index, choice);
                continue;
            }
            bool matched = false;
            // A chosen source changes the first matching record and stops, while "no source" goes
            // on through the list and removes every match.
            for (int i = 0; i < list.size(); ++i) {
                SignalSourceTypeConfig* record = list.at(i);
                if (record->getDeviceID() != entry.deviceId || record->getDevModelID() != entry.modelId
                    || record->getStrCommPortName() != entry.commPortName || record->getSignalIndex() != index)
                    continue;
                matched = true;
                if (choice != NoSource) {
                    record->setVideoSourceType(sourceTypeOf(entry.modelId, choice));
                    break;
                }
                // takeAt moves the following records down by one, so the index steps back for the
                // loop to look at the record now in this place. Removing index 2 makes the former
                // 3 the new 2.
                delete list.takeAt(i);
                --i;
            }
            // A signal set to "no source" that had no record needs none, so nothing is added for
            // it.
            if (!matched && choice != NoSource)
                append(entry, index, choice);
        }
    }
    // The additions and removals were made on a local copy of the list, so it has to be handed
    // back for them to count.
    config->setListSourceTypeConfig(list, false);
}

// ---- save and language -----------------------------------------------------

void MonitorConfigWidget::slot_saveToolButtonClicked()
{
    // An edit in progress ends with editingFinished and is written first.
    for (QSpinBox* box : {m_cycle, m_retry}) {
        if (box->hasFocus()) {
            // Giving up the focus also means that the next screen data sets this box again, as
            // loadRefreshSettings leaves only a focused box alone.
            box->clearFocus();
            emit box->editingFinished();
        }
    }
    // Without a model nothing is copied and no save is announced.
    if (!hasModel())
        return;
    *m_controller->getTempMonitorConfigData() = *m_controller->getMonitorConfigData();
    qDebug() << "monitoring configuration saved; cycle box focused:" << m_cycle->hasFocus()
             << "retry box focused:" << m_retry->hasFocus();
    // Sent after the copy, so a receiver already finds the saved values in the temporary
    // configuration.
    emit signal_monitorConfigSaveBtnClicked();
}

// A translation must keep the number first and a space after it, since updateLanguage takes the
// number back out of the finished text by cutting at the first space.
QString MonitorConfigWidget::fanText(const QString& number)
{
    return tr("%1 转/分").arg(number);
}

// Sets all captions again and passes the change on to the selector, the rows and the dialogs that
// exist. The constructor calls it too, through connectControls, so it has to work without a
// controller and without dialogs.
void MonitorConfigWidget::updateLanguage()
{
    m_basicTitle->setText(tr("基本信息"));
    m_autoRefresh->setText(tr("自动刷新"));
    m_cycleLabel->setText(tr("刷新周期:"));
    m_retryLabel->setText(tr("重试次数:"));
    m_cycleUnit->setText(tr("秒"));
    m_deviceTitle->setText(tr("设备配置"));
    m_hotbackup->setText(tr("冗余状态"));
    m_signalSource->setText(tr("信号源状态"));
    m_signalConfig->setText(tr("配置"));
    m_screenTitle->setText(tr("显示屏配置"));
    m_monitorCard->setText(tr("监控卡状态"));
    m_monitorCardBtn->setText(tr("配置"));
    m_hub->setText(tr("HUB状态"));
    m_smartModule->setText(tr("灯板状态"));
    m_save->setText(tr("保存"));
    m_selector->updateLanguage();
    elideTableTexts();
    MultiLabelCombination* rate = m_rows[RowErrorRate]->labelCombination();
    // Takes the number in front of the first space, "40" for a value of 40, so the unit can be
    // replaced without going back to the record.
    const QString number = rate->firstLabelText().section(QLatin1Char(' '), 0, 0);
    // The placeholder stands for no value and gets no unit.
    if (number != QLatin1String("----"))
        rate->setFirstLabelText(number + QLatin1Char(' ') + tr("个"));
    MultiLabelCombination* fan = m_rows[RowFan]->labelCombination();
    const QString pulses = fan->firstLabelText().section(QLatin1Char(' '), 0, 0);
    if (!pulses.isEmpty() && pulses != QLatin1String("----"))
        fan->setFirstLabelText(fanText(pulses));
    for (PushButtonEx* button : m_rowButtons)
        button->setText(tr("配置"));
    for (MonitorContentDataItemWidget* row : m_rows)
        row->updateLanguage();
    // Dialogs are created on their first click, so each pointer is tested before its dialog is
    // told about the language.
    if (m_sourceDialog)
        m_sourceDialog->updateLanguage();
    if (m_monitorCardDialog)
        m_monitorCardDialog->updateLanguage();
    if (m_temperatureDialog)
        m_temperatureDialog->updateLanguage();
    if (m_humidityDialog)
        m_humidityDialog->updateLanguage();
    if (m_voltageDialog)
        m_voltageDialog->updateLanguage();
    if (m_fanDialog)
        m_fanDialog->updateLanguage();
    if (m_powerDialog)
        m_powerDialog->updateLanguage();
    // The values again, in the new language's form ("3,40 V").
    showSelection();
}

} // namespace monitorhub
