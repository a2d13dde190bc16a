/*
 * Shows a receiving card's program version, program list, serial number and smart-module table,
 * and turns button clicks into request signals; it reads no device itself. Data comes in through
 * the setters: setProgramInfo rebuilds the program rows, and setSmartModuleSerialNumbers builds
 * the table from the row and column counts stored before it. The two expanding buttons flip a flag
 * each and open or close their area. Closed areas are kept at height zero, because
 * updateFrameHeight adds up the sections' heights, fixes the frame to the sum and emits it. A
 * change to a section's height therefore has to end in updateFrameHeight.
 */
#include "CabinetAdvanceInfoFrame.h"

#include "KvTableWidget.h"
#include "LabelEx.h"
#include "ScannerCardProtocolVersionInfo.h"
#include "StyleHelper.h"
#include "ToolButtonCombine.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <QVBoxLayout>

// The pane's pictures and the application style sheet live in this static
// library, where nothing registers them on its own.
static void registerAdvanceInfoResources()
{
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(panels_cabinet);
}
Q_CONSTRUCTOR_FUNCTION(registerAdvanceInfoResources)

namespace {

constexpr int kRowSpacing = 10;
// Base of both module widths: the table takes 316 - 50 = 266 pixels and its area 316 - 20 = 296.
// After the area's left margin of 28 there are 268 left, so the table fits.
constexpr int kReferenceWidth = 316;
constexpr int kLargestModuleTableHeight = 350;
constexpr int kProgramFontPoints = 12;
// Added to each program's remark height in setProgramInfo: a remark of two lines gives a row two
// line heights plus 30 pixels.
constexpr int kProgramRowExtra = 10 + 20;
constexpr int kModuleRowHeight = 30;
constexpr int kModuleTableFrame = 36;
constexpr int kModuleColumnWidth = 120;
// The top margin and the four spacings between the sections.
constexpr int kFixedHeightPart = 48;
// Added with the More button: the spacing around it.
constexpr int kMoreButtonExtra = 20;

const char kOpenImageLabel[] = "MoreToolBtnOpenImageLabel";
const char kCloseImageLabel[] = "MoreToolBtnCloseImageLabel";

QFont programListFont()
{
    QFont font(QStringLiteral("SimSun Arial"));
    font.setPointSize(kProgramFontPoints);
    return font;
}

// The object name is set before the sheet, whose ID rules are matched against it. Both refresh
// buttons carry the same name, so a search by name can't tell them apart.
QPushButton* iconButton(QWidget* parent, const char* objectName, const QString& style)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(20, 20);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

} // namespace

// The order matters: buildWidgets hands m_globalStyle to the buttons, and retranslateUI and
// updateFrameHeight dereference the widgets that buildWidgets creates.
CabinetAdvanceInfoFrame::CabinetAdvanceInfoFrame(QWidget* parent)
    : QFrame(parent)
{
    m_globalStyle = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    // The labels take the panel's font and light text themselves: the
    // application sheet's rule for every widget would win over what the frame
    // passes down, and the toolkit's black is unreadable on the dark ground.
    setStyleSheet(
        QStringLiteral(".CabinetAdvanceInfoFrame{background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;}"
                       "QLabel, QTableWidget, QHeaderView{font:SimSun Arial;}QLabel{color:rgb(230,230,230);}"));
    buildWidgets();
    retranslateUI();
    // This emits the height signal too, but nothing can be connected yet during construction; a
    // host takes the first height from the widget itself.
    updateFrameHeight();
}

CabinetAdvanceInfoFrame::~CabinetAdvanceInfoFrame() = default;

// Makes a button with a state picture on the left and a text on the right. It starts with the
// closed picture, in step with both expanded flags starting false.
ToolButtonCombine* CabinetAdvanceInfoFrame::createCombinedButton(int width)
{
    auto* button = new ToolButtonCombine(this, ImageInLeft);
    button->setObjectName(QStringLiteral("MoreToolBtn"));
    button->setFixedSize(width, 30);
    button->setImageSize(25);
    button->setUISpace(5);
    button->getLeftImageLabel()->setObjectName(QLatin1String(kCloseImageLabel));
    button->getRightTextLabel()->setObjectName(QStringLiteral("MoreToolBtnTextLabel"));
    button->setStyleSheet(m_globalStyle);
    button->getLeftImageLabel()->setStyleSheet(m_globalStyle);
    button->getRightTextLabel()->setStyleSheet(m_globalStyle);
    return button;
}

// Builds the sections from top to bottom. The heights fixed here are the ones updateFrameHeight
// sums, so a new section or a changed spacing has to be counted there as well.
void CabinetAdvanceInfoFrame::buildWidgets()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kRowSpacing);
    // The top margin of 8 and four spacings of 10 make the 48 of kFixedHeightPart; change them
    // together.
    layout->setContentsMargins(0, 8, 5, 0);

    // Program version with its three buttons.
    m_versionCaption = new LabelEx(this);
    // At least the design's width, more for a longer caption.
    m_versionCaption->setMinimumWidth(100);
    m_versionCaption->setFixedHeight(20);
    m_versionCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_versionValue = new LabelEx(this);
    m_versionValue->setFixedWidth(65);
    m_versionValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_versionValue->setText(QStringLiteral("----"));
    m_refreshButton = iconButton(this, "rightTabRefreshBtn", m_globalStyle);
    m_downloadButton = iconButton(this, "rightTabDownloadBtn", m_globalStyle);
    m_uploadButton = iconButton(this, "rightTabUploadBtn", m_globalStyle);
    connect(m_refreshButton, &QPushButton::clicked, this, &CabinetAdvanceInfoFrame::slot_refreshBtnClicked);
    connect(m_downloadButton, &QPushButton::clicked, this, &CabinetAdvanceInfoFrame::slot_downLoadBtnClicked);
    connect(m_uploadButton, &QPushButton::clicked, this, &CabinetAdvanceInfoFrame::slot_updateBtnClicked);
    auto* versionRow = new QHBoxLayout;
    versionRow->setSpacing(0);
    versionRow->setContentsMargins(0, 0, 0, 0);
    versionRow->addWidget(m_versionCaption);
    versionRow->addSpacing(16);
    versionRow->addWidget(m_versionValue);
    versionRow->addSpacing(20);
    versionRow->addWidget(m_refreshButton);
    versionRow->addSpacing(10);
    versionRow->addWidget(m_downloadButton);
    versionRow->addSpacing(10);
    versionRow->addWidget(m_uploadButton);
    versionRow->addStretch();
    layout->addLayout(versionRow);

    // The More button opens the list of every program.
    m_moreButton = createCombinedButton(220);
    connect(m_moreButton, &ToolButtonCombine::clicked, this, &CabinetAdvanceInfoFrame::slot_moreContentShow);
    auto* moreRow = new QHBoxLayout;
    moreRow->setSpacing(0);
    moreRow->setContentsMargins(0, 0, 0, 0);
    moreRow->addSpacing(44);
    moreRow->addWidget(m_moreButton);
    moreRow->addStretch();
    layout->addLayout(moreRow);
    m_moreButton->hide();

    m_programListFrame = new QFrame(this);
    m_programListFrame->setFrameShape(QFrame::NoFrame);
    m_programListLayout = new QVBoxLayout(m_programListFrame);
    m_programListLayout->setSpacing(10);
    m_programListLayout->setContentsMargins(10, 0, 0, 0);
    // Hiding alone isn't enough: height() of a hidden widget still returns its size, so the closed
    // area must also be zero high for updateFrameHeight.
    m_programListFrame->setFixedHeight(0);
    m_programListFrame->hide();
    layout->addWidget(m_programListFrame);

    m_separator = new QLabel(this);
    m_separator->setFixedHeight(1);
    m_separator->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    auto* separatorRow = new QHBoxLayout;
    separatorRow->setContentsMargins(20, 0, 20, 0);
    separatorRow->addWidget(m_separator);
    layout->addLayout(separatorRow);
    m_separator->hide();

    // Serial number with its own refresh button.
    m_serialCaption = new LabelEx(this);
    m_serialCaption->setMinimumWidth(100);
    m_serialCaption->setFixedHeight(20);
    m_serialCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_serialValue = new LabelEx(this);
    m_serialValue->setFixedWidth(100);
    m_serialValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_serialValue->setText(QStringLiteral("----"));
    m_serialRefreshButton = iconButton(this, "rightTabRefreshBtn", m_globalStyle);
    connect(m_serialRefreshButton, &QPushButton::clicked, this, &CabinetAdvanceInfoFrame::slot_readFlashInfo);
    auto* serialRow = new QHBoxLayout;
    serialRow->setSpacing(0);
    serialRow->setContentsMargins(0, 0, 0, 0);
    serialRow->addWidget(m_serialCaption);
    serialRow->addSpacing(16);
    serialRow->addWidget(m_serialValue);
    serialRow->addSpacing(45);
    serialRow->addWidget(m_serialRefreshButton);
    serialRow->addStretch();
    layout->addLayout(serialRow);

    m_moduleButton = createCombinedButton(200);
    connect(m_moduleButton, &ToolButtonCombine::clicked, this, &CabinetAdvanceInfoFrame::slot_flashIDContentShow);
    auto* moduleRow = new QHBoxLayout;
    moduleRow->setSpacing(0);
    moduleRow->setContentsMargins(0, 0, 0, 0);
    moduleRow->addSpacing(20);
    moduleRow->addWidget(m_moduleButton);
    moduleRow->addStretch();
    layout->addLayout(moduleRow);

    m_moduleArea = new QFrame(this);
    m_moduleArea->setFrameShape(QFrame::NoFrame);
    m_moduleAreaLayout = new QVBoxLayout(m_moduleArea);
    m_moduleAreaLayout->setSpacing(0);
    m_moduleAreaLayout->setContentsMargins(28, 0, 0, 0);
    m_moduleArea->setFixedHeight(0);
    m_moduleArea->hide();
    layout->addWidget(m_moduleArea);

    layout->addStretch();
}

QString CabinetAdvanceInfoFrame::programVersionText() const
{
    return m_versionValue->text();
}

QString CabinetAdvanceInfoFrame::serialNumberText() const
{
    return m_serialValue->text();
}

int CabinetAdvanceInfoFrame::moduleTableHeight(int rows)
{
    // 30 pixels a row plus 36, at most 350: four rows give 156, ten give 336, and eleven would
    // give 366 and are cut to 350, where the table scrolls. No rows still give 36.
    return qMin(rows * kModuleRowHeight + kModuleTableFrame, kLargestModuleTableHeight);
}

QString CabinetAdvanceInfoFrame::shownRemark(const QString& remark)
{
    QString shown = remark;
    return shown.replace(QLatin1Char('_'), QLatin1Char(' '));
}

int CabinetAdvanceInfoFrame::remarkLineCount(const QString& remark) const
{
    const int width = QFontMetrics(programListFont()).horizontalAdvance(remark);
    // The division rounds up: a text exactly RemarkWidth wide takes one line, one pixel more takes
    // two. An empty remark gives 0, which setProgramInfo raises to one line.
    return (width + ScannerCardProtocolVersionInfo::RemarkWidth - 1) / ScannerCardProtocolVersionInfo::RemarkWidth;
}

// takeAt hands over the item and returns null once the layout is empty, which ends both loops.
// Deleting a layout item doesn't delete its widget, so the row is deleted on its own; for the
// stretch, widget() is null and the delete does nothing.
void CabinetAdvanceInfoFrame::clearProgramRows()
{
    // Each row sits in a line of its own, with a stretch behind it.
    while (QLayoutItem* line = m_programListLayout->takeAt(0)) {
        if (QLayout* inner = line->layout()) {
            while (QLayoutItem* part = inner->takeAt(0)) {
                delete part->widget();
                delete part;
            }
        }
        delete line->widget();
        delete line;
    }
    // The pointers are dangling by now. A list taken earlier from programRows() holds the same
    // pointers and must be dropped as well.
    m_programRows.clear();
}

// Replaces the whole program list and works out the height its area needs when open. That height
// is kept even while the list is closed, for slot_moreContentShow to apply later; an empty list
// leaves it at zero.
void CabinetAdvanceInfoFrame::setProgramInfo(const QList<ScannerBoardFirmwareInfo>& programs)
{
    clearProgramRows();
    m_programListFrame->setFixedHeight(0);
    m_programCount = programs.size();
    m_programContentHeight = 0;
    if (!programs.isEmpty()) {
        m_moreButton->show();
        const int lineHeight = QFontMetrics(programListFont()).height();
        for (const ScannerBoardFirmwareInfo& program : programs) {
            auto* row = new ScannerCardProtocolVersionInfo(m_programListFrame);
            row->setContentsMargins(0, 0, 0, 0);
            auto* line = new QHBoxLayout;
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(row);
            line->addStretch();
            m_programListLayout->addLayout(line);
            m_programRows.append(row);
            row->setProgramName(program.getProgramName());
            row->setVersion(program.getVersion());
            const QString remark = shownRemark(program.getRemark());
            row->setRemark(remark);
            m_programContentHeight += lineHeight * qMax(1, remarkLineCount(remark)) + kProgramRowExtra;
            // Only an open list takes the height now. It grows row by row, and the last pass sets
            // the full sum.
            if (m_programExpanded)
                m_programListFrame->setFixedHeight(m_programContentHeight);
            // The version at the top of the pane comes from the entry named exactly MCU; with
            // several, the last one stands.
            if (program.getProgramName() == QLatin1String("MCU"))
                m_versionValue->setText(program.getVersion());
        }
    }
    updateFrameHeight();
}

void CabinetAdvanceInfoFrame::setSerialNumber(const QString& serialNumber)
{
    m_serialValue->setText(serialNumber);
}

void CabinetAdvanceInfoFrame::setModuleRowCount(int rows)
{
    // Only stored. Set both counts before setSmartModuleSerialNumbers, which builds the table from
    // them; a negative count becomes 0.
    m_moduleRows = qMax(rows, 0);
}

void CabinetAdvanceInfoFrame::setModuleColumnCount(int columns)
{
    m_moduleColumns = qMax(columns, 0);
}

void CabinetAdvanceInfoFrame::setModuleInfoVisible(bool allowed)
{
    m_moduleTableAllowed = allowed;
}

void CabinetAdvanceInfoFrame::setSmartModuleSerialNumbers(const QMap<int, QString>& serialNumbers)
{
    m_moduleSerialNumbers = serialNumbers;
    buildModuleTable();
}

// Builds a new table each time in place of the previous one, so a pointer from moduleTable()
// doesn't outlive the next call of setSmartModuleSerialNumbers. The area's height isn't set here
// but in showModuleInfoTable.
void CabinetAdvanceInfoFrame::buildModuleTable()
{
    if (m_moduleTable) {
        m_moduleAreaLayout->removeWidget(m_moduleTable);
        delete m_moduleTable; // frees its cells
        m_moduleTable = nullptr;
        m_tableCells.clear();
    }
    // What remains is the stretch added behind the earlier table; left in, one more would pile up
    // with each rebuild.
    while (QLayoutItem* item = m_moduleAreaLayout->takeAt(0))
        delete item;

    const int rows = m_moduleRows;
    const int columns = m_moduleColumns;
    m_moduleTable = new KvTableWidget(m_moduleArea);
    m_moduleTable->setFocusPolicy(Qt::NoFocus);
    m_moduleTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_moduleTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_moduleTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_moduleTable->setFrameShape(QFrame::NoFrame);
    m_moduleTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_moduleTable->horizontalHeader()->setStretchLastSection(true);
    m_moduleTable->verticalHeader()->setStretchLastSection(true);
    m_moduleTable->setFixedSize(kReferenceWidth - 50, moduleTableHeight(rows));
    m_moduleTable->setColumnCount(columns);
    m_moduleTable->setRowCount(rows);
    m_moduleTable->horizontalHeader()->setFixedHeight(20);
    m_moduleTable->verticalHeader()->setFixedWidth(20);
    m_moduleTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_moduleTable->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_moduleTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_moduleTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QScrollBar* bar : {m_moduleTable->horizontalScrollBar(), m_moduleTable->verticalScrollBar()}) {
        bar->setObjectName(QStringLiteral("TableWidgetScrollBar"));
        bar->setStyleSheet(m_globalStyle);
    }
    for (int r = 0; r < rows; ++r)
        m_moduleTable->setRowHeight(r, kModuleRowHeight);
    for (int c = 0; c < columns; ++c)
        m_moduleTable->setColumnWidth(c, kModuleColumnWidth);

    // Column by column; each cell looks its module up, so modules missing
    // from the map leave their own cell empty and no later one.
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // With four rows, column 1 and row 2 give index 1 * 4 + 2 = 6. A key the map lacks
            // yields an empty text.
            const int index = c * rows + r;
            auto* cell = new QTableWidgetItem(m_moduleSerialNumbers.value(index));
            cell->setTextAlignment(Qt::AlignCenter);
            m_moduleTable->setItem(r, c, cell);
            m_tableCells.append(cell);
        }
    }

    m_moduleAreaLayout->addWidget(m_moduleTable);
    m_moduleAreaLayout->addStretch();
    updateFrameHeight();
    // The texts are in the cells now. Another build needs the map filled again, which
    // setSmartModuleSerialNumbers does first.
    m_moduleSerialNumbers.clear();
}

void CabinetAdvanceInfoFrame::setImageLabelOpen(ToolButtonCombine* button, bool open)
{
    QLabel* image = button->getLeftImageLabel();
    image->setObjectName(QLatin1String(open ? kOpenImageLabel : kCloseImageLabel));
    // Qt doesn't match the rules again when an object name changes, so the same sheet is set once
    // more to bring in the other picture.
    image->setStyleSheet(m_globalStyle);
}

void CabinetAdvanceInfoFrame::slot_moreContentShow()
{
    if (!m_moreButton)
        return;
    m_programExpanded = !m_programExpanded;
    setImageLabelOpen(m_moreButton, m_programExpanded);
    if (m_programExpanded) {
        m_programListFrame->show();
        m_programListFrame->setFixedHeight(m_programContentHeight);
    } else {
        m_programListFrame->hide();
        m_programListFrame->setFixedHeight(0);
    }
    updateFrameHeight();
}

// The flag and the picture change on every click, even when the table isn't allowed; the area then
// simply stays closed.
void CabinetAdvanceInfoFrame::slot_flashIDContentShow()
{
    if (!m_moduleButton)
        return;
    m_moduleExpanded = !m_moduleExpanded;
    setImageLabelOpen(m_moduleButton, m_moduleExpanded);
    if (m_moduleExpanded && m_moduleTableAllowed)
        showModuleInfoTable();
    else
        hideModuleInfoTable();
}

// Opens the area without touching m_moduleExpanded or the button's picture, which the click
// handler changes. The height uses the row count stored last.
void CabinetAdvanceInfoFrame::showModuleInfoTable()
{
    m_moduleArea->show();
    m_moduleArea->setFixedSize(kReferenceWidth - 20, moduleTableHeight(m_moduleRows));
    updateFrameHeight();
}

void CabinetAdvanceInfoFrame::hideModuleInfoTable()
{
    m_moduleArea->hide();
    m_moduleArea->setFixedHeight(0);
    updateFrameHeight();
}

// Fresh from the constructor the sum is 20 + 0 + 1 + 20 + 30 + 0 + 48 = 119. Once the More button
// is shown it adds 30 + 20, which makes 169 with both areas closed.
void CabinetAdvanceInfoFrame::updateFrameHeight()
{
    int height = m_versionCaption->height() + m_programListFrame->height() + m_separator->height()
                 + m_serialCaption->height() + m_moduleButton->height() + m_moduleArea->height() + kFixedHeightPart;
    // isHidden is true only after an explicit hide; isVisible would also be false while the frame
    // itself isn't on screen, and the button would be missed.
    if (!m_moreButton->isHidden())
        height += m_moreButton->height() + kMoreButtonExtra;
    setFixedHeight(height);
    emit signal_cabinetAdvanceHeight(height);
}

void CabinetAdvanceInfoFrame::retranslateUI()
{
    m_versionCaption->setText(tr("程序版本"));
    m_refreshButton->setToolTip(tr("刷新设备"));
    m_downloadButton->setToolTip(tr("下载"));
    m_uploadButton->setToolTip(tr("升级"));
    m_moreButton->setText(tr("更多"));
    m_serialCaption->setText(tr("流水号"));
    m_serialRefreshButton->setToolTip(tr("刷新设备"));
    m_moduleButton->setText(tr("灯板详情"));
    for (ScannerCardProtocolVersionInfo* row : qAsConst(m_programRows))
        row->retranslateUI();
}

void CabinetAdvanceInfoFrame::slot_refreshBtnClicked()
{
    emit signal_readFirmWareInfo();
}

void CabinetAdvanceInfoFrame::slot_downLoadBtnClicked()
{
    // The download button asks for a read of the firmware; the upload button below asks for the
    // write.
    emit signal_readScannerFirmware();
}

void CabinetAdvanceInfoFrame::slot_updateBtnClicked()
{
    emit signal_writeScannerFirmware();
}

void CabinetAdvanceInfoFrame::slot_readFlashInfo()
{
    emit signal_readFlashInfo();
}
