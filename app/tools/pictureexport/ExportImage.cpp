/*
 * Lets the user choose the view, target folder, company details and device colours, then paints
 * the devices' tables and one picture per screen and stores them as PNG files. accept() drives the
 * run: checks, folder, the device picture, then the screens, whose cabinets take their colours
 * from the rows the device picture built. For a screen, a divisor n is found that brings it under
 * the size limit, its cabinets become records at that scale, and these are painted inside a common
 * frame and freed. Members carry results from step to step: the size pass leaves the screen's
 * smallest position for the records, and the frame leaves its rectangle and company text for the
 * watermark. These calls therefore have to keep their order.
 */
#include "ExportImage.h"

#include "BackInfo.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceTable.h"
#include "PictureLoader.h"
#include "ProgramFolder.h"
#include "ScreenDataInEditZone.h"
#include "ShownNumbers.h"
#include "StyleHelper.h"
#include "TitleBar.h"

#include "CheckBoxEx.h"
#include "CustomMegBox.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "RadioButtonEx.h"

#include "SafeFile.h"

#include <QBuffer>
#include <QColorDialog>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Stands outside the namespaces because Q_INIT_RESOURCE declares a function that must be found in
// the global one. The constructor calls it before it reads the style sheet from the resources.
static void initExportResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace {

// Blank border between the picture's edge and its frame. Cabinet positions are offset by it too,
// so size, record and frame calculations have to use the same value.
constexpr int frameMargin = 40;
// Also the longest line a company name may take: a name wider than this is set on two lines, one
// wider than twice this is refused.
constexpr int titleBlockWidth = 400;
constexpr int titleRowHeight = 50;
// Largest width and height screenPictureSize() accepts in its test. The question it asks the user
// quotes this figure as text, so both change together.
constexpr int pictureLimit = 5000;
constexpr double exportPi = 3.141592653589793;
const char* const exportFolderName = "ScreenExport";

QString swatchStyle(const QColor& colour)
{
    return QStringLiteral("background-color: rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QFont calibri(int pointSize)
{
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(pointSize);
    return font;
}

// The default wait indicator: a small frameless box with the text.
QWidget* plainWait(QWidget* parent, const QString& text)
{
    // Created as a window of its own over the dialog, and shown without a modal loop, so that the
    // export goes on in the same thread while it stands there. The caller deletes it.
    auto* box = new QLabel(text, parent, Qt::Dialog | Qt::FramelessWindowHint);
    box->setAlignment(Qt::AlignCenter);
    box->setMinimumSize(QFontMetrics(box->font()).horizontalAdvance(text) + 60, 60);
    box->setStyleSheet(QStringLiteral("background:rgb(56,58,63);color:rgb(230,230,230);"));
    box->show();
    return box;
}

// An absent device has an empty name. The connection rows and deviceKey() both take the name from
// here, which is what lets buildCabinetMap() match them as text.
QString capabilityName(const DeviceBaseInfo* device)
{
    return device ? DrawScreenInfo::modelName(device->getDevModelID()) : QString();
}

} // namespace

// The indicator's factory starts as plainWait; accept() also copes with an empty one.
ExportImage::ExportImage(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent, Qt::WindowFlags())
    , m_waitFactory(plainWait)
{
    initExportResources();
    // Read before buildForm(), which gives this sheet to the line edits as it creates them.
    m_sharedStyleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    buildForm();
    setWindowTitle(tr("导出"));
    setFixedSize(480, 227);
    setObjectName(QStringLiteral("ExportImage"));
    setStyleSheet(QStringLiteral("#ExportImage{background-color:rgb(56,58,63);color:rgb(230,230,230);font:SimSun Arial;}")
                  + m_sharedStyleSheet);
    // Comes after buildForm() because it writes to the widgets made there. It also fills the
    // header lists that the colour table and the device picture use.
    updateLanguage();
}

// The copied devices in m_portDeviceMap have no parent object to delete them, so they are freed by
// hand.
ExportImage::~ExportImage()
{
    releaseHelpers();
    freePortDeviceMap();
}

QString ExportImage::defaultCompanyText()
{
    return tr("泰斯美特显示技术");
}

QString ExportImage::defaultWatermarkText()
{
    return QStringLiteral("Tessmate Display");
}

// Creates the rows from top to bottom and connects them, but leaves their captions to
// updateLanguage(), so that a change of language needs no new widgets.
void ExportImage::buildForm()
{
    auto* topLine = new QLabel(this);
    topLine->setFixedHeight(2);
    topLine->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    auto* splitLine = new QLabel(this);
    splitLine->setFixedHeight(2);
    splitLine->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    const QString rowStyle = QStringLiteral("background:rgb(56,58,63);color:rgb(230,230,230);font:SimSun Arial;");

    auto* viewFrame = new QFrame(this);
    viewFrame->setFrameShape(QFrame::NoFrame);
    viewFrame->setStyleSheet(rowStyle);
    auto* viewRow = new QHBoxLayout(viewFrame);
    viewRow->setSpacing(45);
    viewRow->setContentsMargins(35, 0, 30, 0);
    m_frontRadio = new RadioButtonEx(viewFrame);
    // The design's width, more for a longer caption.
    m_frontRadio->setMinimumWidth(110);
    // setChecked() does not emit clicked, so the slot does not run here: the initial value of
    // m_isFrontView has to agree with this button.
    m_frontRadio->setChecked(true);
    m_backRadio = new RadioButtonEx(viewFrame);
    m_backRadio->setMinimumWidth(110);
    viewRow->addWidget(m_frontRadio);
    viewRow->addWidget(m_backRadio);
    viewRow->addStretch();
    connect(m_frontRadio, &QRadioButton::clicked, this, &ExportImage::slot_frontViewRadioBtnClicked);
    connect(m_backRadio, &QRadioButton::clicked, this, &ExportImage::slot_backViewRadioBtnClicked);

    auto* pathFrame = new QFrame(this);
    pathFrame->setFrameShape(QFrame::NoFrame);
    pathFrame->setStyleSheet(rowStyle);
    auto* pathRow = new QHBoxLayout(pathFrame);
    pathRow->setSpacing(15);
    pathRow->setContentsMargins(35, 0, 30, 0);
    m_pathLabel = new LabelEx(pathFrame);
    m_pathLabel->setFixedWidth(100);
    m_pathLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pathEdit = new LineEditEx(pathFrame);
    // The design's 180 pixels, less beside a long caption.
    m_pathEdit->setMinimumWidth(140);
    m_pathEdit->setMaximumWidth(180);
    m_pathEdit->setFixedHeight(30);
    // The folder is picked, not typed: slot_openFileDialog() sets m_savePath and this text
    // together, and typing here would change the text alone.
    m_pathEdit->setFocusPolicy(Qt::NoFocus);
    m_pathEdit->setReadOnly(true);
    m_pathEdit->setStyleSheet(m_sharedStyleSheet);
    auto* browse = new QPushButton(pathFrame);
    browse->setObjectName(QStringLiteral("ViewPushBtnInDialog"));
    browse->setFixedSize(30, 30);
    connect(browse, &QPushButton::clicked, this, &ExportImage::slot_openFileDialog);
    pathRow->addWidget(m_pathLabel);
    pathRow->addWidget(m_pathEdit);
    pathRow->addWidget(browse);
    pathRow->addStretch();

    auto* customRow = new QHBoxLayout;
    customRow->setContentsMargins(35, 0, 30, 0);
    m_customBox = new CheckBoxEx(this);
    // As wide as the watermark box below: it elides at the width it has.
    m_customBox->setFixedWidth(200);
    m_customBox->setChecked(false);
    customRow->addWidget(m_customBox);
    customRow->addStretch();
    connect(m_customBox, &QCheckBox::clicked, this, &ExportImage::slot_customCheckboxClicked);

    m_customFrame = new QFrame(this);
    m_customFrame->setFrameShape(QFrame::NoFrame);
    m_customFrame->setStyleSheet(QStringLiteral("QFrame{background:rgb(56,58,63);color:rgb(230,230,230);font:SimSun Arial;}"
                                                "QColorDialog{background:rgb(56,58,63);color:rgb(230,230,230);font:SimSun Arial;}"));
    auto* custom = new QVBoxLayout(m_customFrame);
    custom->setSpacing(20);
    custom->setContentsMargins(35, 0, 30, 0);
    auto* companyRow = new QHBoxLayout;
    companyRow->setSpacing(15);
    companyRow->setContentsMargins(0, 0, 0, 0);
    m_companyLabel = new LabelEx(m_customFrame);
    m_companyLabel->setFixedWidth(100);
    m_companyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_companyEdit = new LineEditEx(m_customFrame);
    // The design's 180 pixels, less beside a long caption.
    m_companyEdit->setMinimumWidth(140);
    m_companyEdit->setMaximumWidth(180);
    m_companyEdit->setFixedHeight(30);
    m_companyEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    m_companyEdit->setStyleSheet(m_sharedStyleSheet);
    companyRow->addWidget(m_companyLabel);
    companyRow->addWidget(m_companyEdit);
    companyRow->addStretch();
    auto* logoRow = new QHBoxLayout;
    logoRow->setSpacing(15);
    logoRow->setContentsMargins(0, 0, 0, 0);
    m_logoLabel = new LabelEx(m_customFrame);
    m_logoLabel->setFixedWidth(100);
    m_logoLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_logoPreview = new LabelEx(m_customFrame);
    // The design's 180 pixels, less beside a long caption.
    m_logoPreview->setMinimumWidth(140);
    m_logoPreview->setMaximumWidth(180);
    m_logoPreview->setFixedHeight(30);
    m_logoPreview->setObjectName(QStringLiteral("logoShowLabel"));
    m_logoPreview->setStyleSheet(
        QStringLiteral("#logoShowLabel{color:rgb(99,99,99);font: SimSun Arial;border:1px dashed rgb(128,128,128);}"));
    auto* logoButton = new QPushButton(m_customFrame);
    logoButton->setObjectName(QStringLiteral("ViewPushBtnInDialog"));
    logoButton->setFixedSize(30, 30);
    connect(logoButton, &QPushButton::clicked, this, &ExportImage::slot_selectLogo);
    logoRow->addWidget(m_logoLabel);
    logoRow->addWidget(m_logoPreview);
    logoRow->addWidget(logoButton);
    logoRow->addStretch();
    auto* watermarkRow = new QHBoxLayout;
    m_watermarkBox = new CheckBoxEx(m_customFrame);
    m_watermarkBox->setFixedWidth(200);
    m_watermarkBox->setChecked(true);
    watermarkRow->addWidget(m_watermarkBox);
    watermarkRow->addStretch();
    auto* colourColumn = new QVBoxLayout;
    colourColumn->setSpacing(5);
    colourColumn->setContentsMargins(0, 0, 0, 0);
    m_colorLabel = new LabelEx(m_customFrame);
    m_colorLabel->setFixedWidth(100);
    m_colorTable = new QTableWidget(m_customFrame);
    m_colorTable->setObjectName(QStringLiteral("ExportColorTableWidget"));
    m_colorTable->setFocusPolicy(Qt::NoFocus);
    m_colorTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_colorTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_colorTable->setFrameShape(QFrame::NoFrame);
    // The sections are fixed because initDeviceColorTable() sets the column widths and sizes the
    // whole table to their sum.
    m_colorTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_colorTable->horizontalHeader()->setFixedHeight(30);
    m_colorTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_colorTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_colorTable->verticalHeader()->setFixedWidth(20);
    m_colorTable->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_colorTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_colorTable->verticalScrollBar()->setObjectName(QStringLiteral("TableWidgetScrollBar"));
    colourColumn->addWidget(m_colorLabel);
    colourColumn->addWidget(m_colorTable);
    custom->addLayout(companyRow);
    custom->addLayout(logoRow);
    custom->addLayout(watermarkRow);
    custom->addLayout(colourColumn);
    // Starts hidden, in step with the unticked box and the constructor's height of 227.
    m_customFrame->hide();

    auto* rows = new QVBoxLayout;
    rows->setSpacing(20);
    rows->setContentsMargins(0, 16, 0, 16);
    rows->addWidget(viewFrame);
    rows->addWidget(pathFrame);
    rows->addLayout(customRow);
    rows->addWidget(m_customFrame);
    auto* content = new QVBoxLayout;
    content->setSpacing(0);
    content->setContentsMargins(4, 0, 4, 0);
    content->addWidget(topLine);
    content->addLayout(rows);
    content->addWidget(splitLine);
    content->addStretch();
    setLayout(content);

    titleBar()->setTitleButtonIcon(TessmateSpace::TitleBar::CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(TessmateSpace::TitleBar::LogoButton, false);
    // Buttons take at least the design's width, more for a longer caption.
    okButton()->setMinimumWidth(70);
    okButton()->setFixedHeight(30);
    okButton()->setProperty("class", QStringLiteral("Active"));
    cancelButton()->setMinimumWidth(70);
    cancelButton()->setFixedHeight(30);
    cancelButton()->setProperty("class", QStringLiteral("NoActive"));
}

// Can be called again at a change of language. The device table exists during an export only,
// hence the test before its titles are set.
void ExportImage::updateLanguage()
{
    titleBar()->setTitleButtonToolTip(TessmateSpace::TitleBar::CloseButton, tr("关闭"));
    m_frontRadio->setText(tr("正视图"));
    m_backRadio->setText(tr("背视图"));
    // The row captions share one width, 100 or what the language's longest
    // needs (English ones are wider), so that the fields stay aligned; the
    // fields beside them give up to 40 pixels. Measured in the font the
    // style sheet gives.
    const QStringList captions{tr("存储路径"), tr("公司名称"), tr("公司logo")};
    // Makes the label take its style sheet's font now; without it the widths below could be
    // measured in the default font.
    m_pathLabel->ensurePolished();
    int captionWidth = 100;
    for (const QString& caption : captions)
        captionWidth = std::max(captionWidth, QFontMetrics(m_pathLabel->font()).horizontalAdvance(caption) + 4);
    // A longest caption of 120 pixels gives 124, one of 240 is held at 200, and short ones leave
    // the 100 the loop started from.
    captionWidth = std::min(captionWidth, 200);
    for (LabelEx* label : {m_pathLabel, m_companyLabel, m_logoLabel})
        label->setFixedWidth(captionWidth);
    m_colorLabel->setFixedWidth(
        std::min(std::max(100, QFontMetrics(m_colorLabel->font()).horizontalAdvance(tr("箱体颜色")) + 4), 400));
    m_pathLabel->setText(captions.at(0));
    okButton()->setText(tr("导出"));
    cancelButton()->setText(tr("取消"));
    setWindowTitle(tr("导出"));
    if (m_deviceTable) {
        m_deviceTable->setConnectionTitle(tr("设备连接及颜色标识表"));
        m_deviceTable->setRedundancyTitle(tr("设备冗余关系表"));
    }
    m_customBox->setText(tr("自定义"));
    m_companyLabel->setText(captions.at(1));
    m_logoLabel->setText(captions.at(2));
    // A null path means that no logo is chosen. With a logo the hint must stay away, because
    // setting a QLabel's text drops the pixmap it shows.
    if (m_chosenLogoPath.isNull())
        m_logoPreview->setText(tr("推荐尺寸4:1"));
    m_watermarkBox->setText(tr("启用水印"));
    m_colorLabel->setText(tr("箱体颜色"));
    // The lists are just stored here. The colour table takes its headers at the next
    // initDeviceColorTable(), the device picture at the next export.
    m_connectionHeaders = QStringList{tr("接口"), tr("序号"), tr("设备名称"), tr("颜色")};
    m_redundancyHeaders = QStringList{tr("接口"), tr("设备名称"), tr("序号")};
    m_colorHeaders = QStringList{tr("设备名-ID"), tr("通信口"), tr("颜色")};
}

// Twenty colours, handed out by a device's place in the list; the 21st device starts again at the
// first colour. buildConnectionRows() wraps at a literal 20, so a shorter palette would make it
// read past the end.
QList<QColor> ExportImage::getDeviceColorList()
{
    static const char* const palette[] = {"#f6bfbc", "#bc763c", "#d0af4c", "#80aba9", "#7a4171", "#c85179", "#98623c",
                                          "#a69425", "#84a2d4", "#d3cbc6", "#ede4cd", "#f6ad49", "#cee4ae", "#274a78",
                                          "#3f312b", "#f8e58c", "#88cb7f", "#706caa", "#7b7c7d", "#df7163"};
    QList<QColor> colours;
    for (const char* name : palette)
        colours.append(QColor(QLatin1String(name)));
    return colours;
}

bool ExportImage::isCustom() const
{
    return m_customBox->isChecked();
}

// With the custom part open the height follows the colour table: two devices give a table of 92
// and a dialog of 502, and the table's ceiling of 140 gives 550.
void ExportImage::applyDialogSize()
{
    setFixedSize(480, isCustom() ? m_tableHeight + 350 + 60 : 227);
}

// The dialog's size is fixed, so showing the frame does not make room for it; the size has to be
// set along with it.
void ExportImage::slot_customCheckboxClicked()
{
    m_customFrame->setVisible(isCustom());
    applyDialogSize();
}

// Builds one row per device: name, port and a clickable swatch. The colours start from the palette
// again, so calling it drops the ones the user picked.
void ExportImage::initDeviceColorTable()
{
    // The cells point at the swatches of the previous rows, so they go before those rows are
    // replaced.
    m_colorCells.clear();
    m_colorTable->clear();
    m_colorTable->setRowCount(m_deviceList.size());
    m_colorTable->setColumnCount(3);
    // Thirty pixels for the header and for each device, plus 2: one device gives 62, three give
    // 122, and four would give 152 but are held at 140, where the table scrolls.
    m_tableHeight = std::min((int(m_deviceList.size()) + 1) * 30 + 2, 140);
    applyDialogSize();
    m_colorTable->setHorizontalHeaderLabels(m_colorHeaders);
    const QList<QColor> palette = getDeviceColorList();
    for (int i = 0; i < m_deviceList.size(); ++i) {
        const DeviceBaseInfo* device = m_deviceList.at(i);
        // The id counts from 0 and is shown from 1, so id 0 appears as "name-1". A null device
        // keeps its row with empty text, so that rows and list indexes stay equal.
        auto* name = new QTableWidgetItem(device ? device->getDeviceName() + QLatin1Char('-')
                                                       + QString::number(int(device->getDeviceID()) + 1)
                                                 : QString());
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_colorTable->setItem(i, 0, name);
        m_colorTable->setColumnWidth(0, 130);
        auto* port = new QTableWidgetItem(device ? device->getCommPortName() : QString());
        port->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_colorTable->setItem(i, 1, port);
        m_colorTable->setColumnWidth(1, 190);
        // A cell widget is stretched to its cell. The holder takes that stretch, and the swatch
        // inside keeps its 20 by 15 pixels.
        auto* holder = new QWidget(m_colorTable);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* swatch = new LabelEx(holder);
        swatch->setFixedSize(20, 15);
        layout->addWidget(swatch);
        connect(swatch, &LabelEx::signal_mouseclicked, this, &ExportImage::slot_changeColor);
        m_colorTable->setCellWidget(i, 2, holder);
        m_colorTable->setColumnWidth(2, 60);
        const QColor colour = palette.at(i % palette.size());
        if (colour.isValid()) {
            swatch->setStyleSheet(swatchStyle(colour));
            // One cell is added per row, the palette's entries being valid colours, so cell i
            // belongs to device i. buildConnectionRows() looks colours up by that index.
            m_colorCells.append(DeviceColorCell{swatch, colour});
        }
    }
    // The row header's 20 and the columns' 130, 190 and 60 make 400, with 2 pixels over. A change
    // to one of those widths has to be carried here.
    m_colorTable->setFixedSize(402, m_tableHeight);
}

// One slot serves the swatches of every row and finds the clicked one through sender(), read
// before the colour dialog runs its own event loop.
void ExportImage::slot_changeColor()
{
    auto* swatch = qobject_cast<LabelEx*>(sender());
    QColorDialog dialog(QColor(0, 255, 0), m_customFrame);
    // Anything but an accepted dialog gives an invalid colour, and the swatch then stays as it
    // was.
    const QColor colour = ModalSeam::exec(&dialog) == QDialog::Accepted ? dialog.selectedColor() : QColor();
    if (!colour.isValid() || !swatch)
        return;
    swatch->setStyleSheet(swatchStyle(colour));
    // The export reads the colour from the cell, not from the label's style, so changing the style
    // alone would show a colour the pictures do not use.
    for (DeviceColorCell& cell : m_colorCells) {
        if (cell.label == swatch)
            cell.color = colour;
    }
}

void ExportImage::slot_openFileDialog()
{
    // Stored as it comes back: an empty result replaces the earlier folder too, and accept() then
    // asks for one.
    m_savePath = ModalSeam::getExistingDirectory(this, tr("选择目录"), QString(), QFileDialog::ShowDirsOnly);
    m_pathEdit->setText(m_savePath);
}

void ExportImage::slot_selectLogo()
{
    const QString file = ModalSeam::getOpenFileName(this, tr("打开文件"), QString(),
                                                    tr("图片") + QStringLiteral(" (*.png;*.jpg)"));
    // No file chosen means no logo: the choice made earlier is withdrawn, not kept.
    if (file.isEmpty()) {
        m_logoPreview->setText(tr("推荐尺寸4:1"));
        m_logoPreview->setToolTip(QString());
        m_logoPreview->setPixmap(QPixmap());
        m_logoPreview->setStyleSheet(
            QStringLiteral("#logoShowLabel{color:rgb(99,99,99);font: SimSun Arial;border:1px dashed rgb(128,128,128);}"));
        // Has to be a null string, since the places that ask whether a logo is chosen test
        // isNull(), which is false for a string that is merely empty.
        m_chosenLogoPath = QString();
        return;
    }
    QString error;
    const QImage logo = PictureLoader::load(file, &error);
    // A picture that cannot be read leaves the earlier logo and its path in place.
    if (logo.isNull()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), error, tr("确定"));
        return;
    }
    m_logoPreview->setToolTip(file);
    m_logoPreview->setText(QString());
    // Stretched to the preview's size without keeping its proportions. The scaled copy serves the
    // preview alone; the export loads the file again from m_chosenLogoPath.
    m_logoPreview->setPixmap(QPixmap::fromImage(
        logo.scaled(m_logoPreview->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_chosenLogoPath = file;
}

void ExportImage::slot_frontViewRadioBtnClicked()
{
    m_isFrontView = true;
}

void ExportImage::slot_backViewRadioBtnClicked()
{
    m_isFrontView = false;
}

QString ExportImage::chooseExportFolder(bool* cancelled)
{
    *cancelled = false;
    // The pictures go into a subfolder of the chosen folder, so the question about replacing is
    // asked for that subfolder only.
    const QString folder = QDir(m_savePath).absoluteFilePath(QLatin1String(exportFolderName));
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        return folder;
    }
    const int answer = CustomMegBox::questionMessageBox(
        this, tr("提示"),
        tr("文件夹 ") + QLatin1String(exportFolderName) + tr(" 已存在，是否替换？"), false, tr("保留两者"), tr("替换"),
        tr("取消"));
    // The box returns 2 for keeping both and 1 for replacing; other answers count as a cancel.
    if (answer == 2) {
        // Takes the first free number: with "ScreenExport" and "ScreenExport (1)" present, the
        // pictures go to "ScreenExport (2)".
        for (int n = 1;; ++n) {
            const QString candidate = folder + QStringLiteral(" (%1)").arg(n);
            if (!QFileInfo::exists(candidate)) {
                QDir().mkpath(candidate);
                return candidate;
            }
        }
    }
    // Replacing reuses the folder as it stands: nothing in it is deleted here, so files under
    // other names remain.
    if (answer == 1 && QFileInfo(folder).isDir())
        return folder;
    // Cancel, the title bar's close, or a file in the folder's place.
    *cancelled = true;
    return QString();
}

// Runs before and after each export and again in the destructor. That works because the guarded
// pointers become null when their object is deleted, and deleting null does nothing.
void ExportImage::releaseHelpers()
{
    delete m_processing.data();
    delete m_deviceTable.data();
    delete m_drawScreenInfo.data();
}

// Replaces the dialog's plain accept: the dialog closes as accepted only when both halves of the
// export succeed. After a failed check or export it stays open with the user's entries.
void ExportImage::accept()
{
    if (m_savePath.isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("请选择保存路径！"), tr("确定"));
        return;
    }
    if (isCustom()) {
        // An empty name needs a confirmation, and a long one is refused: measured at 20 points it
        // may take 790 pixels, two lines of the title block less 10. The block itself prints at 18
        // points, which leaves some slack for the line break.
        if (m_companyEdit->text().isEmpty()) {
            if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("公司名称为空，是否继续？"), tr("是"), tr("否")) == 0)
                return;
        } else if (QFontMetrics(calibri(20)).horizontalAdvance(m_companyEdit->text()) > 2 * titleBlockWidth - 10) {
            CustomMegBox::informationMessageBox(this, tr("提示"), tr("公司名字输入过长，请重新输入！"), tr("确定"));
            return;
        }
        // Asked after the company name, so a user who leaves both empty confirms twice. An answer
        // of 0 stops the export before a folder is made.
        if (m_chosenLogoPath.isNull()
            && CustomMegBox::questionMessageBox(this, tr("提示"), tr("公司logo为空，是否继续？"), tr("是"), tr("否")) == 0)
            return;
    }
    bool cancelled = false;
    const QString folder = chooseExportFolder(&cancelled);
    if (cancelled) {
        // Nothing was asked of the export: no failure to report.
        reject();
        return;
    }
    // Both members describe the latest run, so the list is emptied before the first picture is
    // written.
    m_lastExportFolder = folder;
    m_writtenFiles.clear();
    releaseHelpers();
    // Without a factory there is no indicator, and m_processing stays null.
    m_processing = m_waitFactory ? m_waitFactory(this, tr("正在导出设备及屏体信息，请稍候。")) : nullptr;
    m_deviceTable = new DeviceTable(this);
    m_drawScreenInfo = new DrawScreenInfo(this);

    // The device picture comes first because it fills m_deviceRows, where buildCabinetMap() looks
    // up each cabinet's colour. The results are kept apart so that a failure here does not keep
    // the screens from being exported.
    const bool devicesSaved = exportDeviceImage(folder);
    const bool screensSaved = exportScreenImages(folder);
    // The painters and the wait indicator live for one export only.
    releaseHelpers();
    if (devicesSaved && screensSaved) {
        emit exportImageIsSuccess(tr("已导出到目录") + folder, false);
        QDialog::accept();
        return;
    }
    // Each failed half sends its own signal, so one export can report twice.
    if (!devicesSaved)
        emit exportImageIsSuccess(tr("设备关系表导出失败"), true);
    if (!screensSaved)
        emit exportImageIsSuccess(tr("屏体图导出失败"), true);
}

// ---- composition ---------------------------------------------------------

QString ExportImage::deviceKey(const DeviceBaseInfo* device) const
{
    if (!device)
        return QString();
    // Port, model and zero-based id joined by underscores, such as "COM3_model_0".
    // buildCabinetMap() puts the same text together from a connection row, so the order and
    // separators must change in both places.
    return device->getCommPortName() + QLatin1Char('_') + capabilityName(device) + QLatin1Char('_')
        + QString::number(int(device->getDeviceID()));
}

// Grows with the device that has the most ports and with the number of devices: two devices with
// at most 4 ports give 1100 + 640 = 1740 by 1000 + 320 = 1320.
QSize ExportImage::getDeviceImageSize() const
{
    int ports = 0;
    for (const DeviceBaseInfo* device : m_deviceList) {
        if (device)
            ports = std::max(ports, int(device->getPortCount()));
    }
    return QSize(1100 + 160 * ports, 1000 + 160 * int(m_deviceList.size()));
}

// Makes one row per list entry, a null device included, so that row, device and colour cell share
// an index.
void ExportImage::buildConnectionRows()
{
    m_deviceRows.clear();
    for (int i = 0; i < m_deviceList.size(); ++i) {
        const DeviceBaseInfo* device = m_deviceList.at(i);
        DeviceConnectionRow row;
        row.commPortName = device ? device->getCommPortName() : QString();
        row.deviceIndex = device ? int(device->getDeviceID()) : 0;
        row.deviceName = capabilityName(device);
        // The user's colour comes first. Where the colour table has no cell for this device, the
        // palette's colour at the same index stands in.
        row.color = i < m_colorCells.size() ? m_colorCells.at(i).color : getDeviceColorList().at(i % 20);
        m_deviceRows.append(row);
    }
    if (m_deviceTable) {
        m_deviceTable->setConnectionRows(m_deviceRows);
        m_deviceTable->setConnectionRowCount(m_deviceRows.size() + 1);
    }
}

// The map owns its copies, so they are deleted before it is emptied. Since it ends up empty, a
// second call does nothing.
void ExportImage::freePortDeviceMap()
{
    for (const QList<DeviceBaseInfo*>& devices : qAsConst(m_portDeviceMap))
        qDeleteAll(devices);
    m_portDeviceMap.clear();
}

// Fills the map from port name to the devices on that port. With A on COM1, B on COM2 and C on
// COM1, A's turn stores A and C under COM1, B's turn stores B, and C is skipped because its port
// is already there.
void ExportImage::groupDevicesByPort()
{
    freePortDeviceMap();
    for (const DeviceBaseInfo* device : qAsConst(m_deviceList)) {
        if (!device || m_portDeviceMap.contains(device->getCommPortName()))
            continue;
        QList<DeviceBaseInfo*> copies;
        for (const DeviceBaseInfo* other : qAsConst(m_deviceList)) {
            if (!other || other->getCommPortName() != device->getCommPortName())
                continue;
            // The copy carries just the five values set below. Code that reads another value from
            // the map's devices needs it copied here as well.
            auto* copy = new DeviceBaseInfo;
            copy->setDevModelID(other->getDevModelID());
            copy->setCommPortName(other->getCommPortName());
            copy->setDeviceID(other->getDeviceID());
            copy->setPortCount(other->getPortCount());
            copy->setDeviceName(other->getDeviceName());
            copies.append(copy);
        }
        m_portDeviceMap.insert(device->getCommPortName(), copies);
    }
}

// Makes the rows for the ports that have an entry in the backup map. A port without such an entry,
// or without devices, gets no rows at all.
QMap<QString, QList<DeviceRedundancyRow>> ExportImage::buildRedundancyMap()
{
    groupDevicesByPort();
    QMap<QString, QList<DeviceRedundancyRow>> result;
    for (auto it = m_backupInfoMap.cbegin(); it != m_backupInfoMap.cend(); ++it) {
        QList<DeviceRedundancyRow> rows;
        // The map holds pointers to lists. A null one counts as no pairs: its devices still get
        // rows, but without port texts.
        const QList<BackInfo*> pairs = it.value() ? *it.value() : QList<BackInfo*>();
        for (const DeviceBaseInfo* device : m_portDeviceMap.value(it.key())) {
            DeviceRedundancyRow row;
            row.commPortName = it.key();
            row.deviceIndex = int(device->getDeviceID());
            row.deviceName = capabilityName(device);
            // A port count of 0xFF is read as no ports, here and in buildCabinetMap().
            row.portCount = device->getPortCount() == 0xFF ? 0 : int(device->getPortCount());
            for (int p = 0; p < row.portCount; ++p) {
                QString text;
                for (const BackInfo* pair : pairs) {
                    if (!pair)
                        continue;
                    // Both ends of a pair carry the master's label, counted from 1, and the
                    // slave's has a B added. With master device 0 port 1 and slave device 1 port
                    // 0, the first cell reads "1-2" and the second "1-2B". If a port is in several
                    // pairs, the last one in the list decides its text.
                    const QString label = QStringLiteral("%1-%2").arg(int(pair->MSTDevice) + 1).arg(int(pair->MSTPort) + 1);
                    if (pair->MSTPort == p && pair->MSTDevice == device->getDeviceID())
                        text = label;
                    if (pair->SLVPort == p && pair->SLVDevice == device->getDeviceID())
                        text = label + QLatin1Char('B');
                }
                // Ports outside every pair have no entry, so a reader of portTexts must expect
                // gaps.
                if (!text.isEmpty())
                    row.portTexts.insert(p, text);
            }
            rows.append(row);
        }
        if (!rows.isEmpty())
            result.insert(it.key(), rows);
    }
    return result;
}

bool ExportImage::saveImage(const QImage& image, const QString& path)
{
    // Qt's default compression: "quality 100" would store the pixels unpacked.
    // Encoded in memory first: the PNG writer leaks its row buffer when a
    // write to the file fails (a full disk) in the middle of the picture.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return false;
    buffer.close();
    if (!SafeFile::write(path, bytes))
        return false;
    // Reached after a successful write only, so the list names no picture that failed.
    m_writtenFiles.append(path);
    return true;
}

// Paints the frame, the watermark and the two tables into one picture. The tables are given their
// titles, headers and rows before a stroke is painted.
bool ExportImage::exportDeviceImage(const QString& folder)
{
    const QSize size = getDeviceImageSize();
    QImage image(size, QImage::Format_ARGB32);
    // A QImage is null when its memory cannot be had, and a painter cannot work on it.
    if (image.isNull() || !m_deviceTable)
        return false;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
    painter.setFont(calibri(18));
    const QString title = tr("设备");
    m_deviceTable->setConnectionTitle(tr("设备连接及颜色标识表"));
    m_deviceTable->setRedundancyTitle(tr("设备冗余关系表"));
    m_deviceTable->setConnectionHeaders(m_connectionHeaders);
    m_deviceTable->setConnectionColumnCount(m_connectionHeaders.size());
    // Also leaves m_deviceRows behind for the screen pictures.
    buildConnectionRows();
    m_deviceTable->setRedundancyHeaders(m_redundancyHeaders);
    m_deviceTable->setRedundancyMap(buildRedundancyMap());
    // A new QImage has undefined contents, so the whole area is painted white before anything
    // else.
    painter.fillRect(image.rect(), Qt::white);
    // Comes before the watermark, which needs the m_pictureRect and m_companyText set in it. It
    // fails when the company name is too wide for the title block.
    if (!drawPictureFrame(&painter, image, title, 1))
        return false;
    if (!isCustom() || (m_watermarkBox->isChecked() && !m_companyText.isEmpty()))
        drawWatermark(&painter, m_pictureRect.x(), m_pictureRect.y(), m_pictureRect.width(), m_pictureRect.height(), title);
    // Painted after the watermark, so the tables lie over it.
    m_deviceTable->drawRedundancyTables(&painter);
    m_deviceTable->drawConnectionTable(&painter);
    painter.end();
    QString name = title;
    // The title is a translated text, and a slash in it would be taken for a folder.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return saveImage(image, folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Returns the extent of the cabinets at 1:n and, besides that, sets m_minPosX, m_minPosY and the
// lists of edge cabinets. These always belong to the latest call, so buildCabinetMap() must be
// given the same n.
QSize ExportImage::getScreenImageSize(const ScreenDataInEditZone* screen, int n)
{
    m_leftCabinets.clear();
    m_topCabinets.clear();
    if (!screen || screen->cabinets.isEmpty() || n < 1)
        return QSize(0, 0);
    int minX = 0, minY = 0, maxRight = 0, maxBottom = 0;
    bool first = true;
    for (CabinetInfo* cabinet : screen->cabinets) {
        if (!cabinet)
            continue;
        // Each value is divided and cut off by itself, just as buildCabinetMap() does it, so size
        // and records agree to the pixel. At n = 3 a cabinet at 128 that is 128 wide runs from 42
        // to 84, and its neighbour at 256 starts at 85.
        const int x = cabinet->getPositionX() / n;
        const int y = cabinet->getPositionY() / n;
        const int right = x + int(cabinet->getWidth()) / n;
        const int bottom = y + int(cabinet->getHeight()) / n;
        // The first cabinet gives the starting values. Starting from 0 would count the empty space
        // between the origin and a screen placed away from it.
        if (first) {
            minX = x, minY = y, maxRight = right, maxBottom = bottom;
            first = false;
        }
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        // The far edges of every cabinet, not of the one furthest placed:
        // mixed sizes would clip otherwise.
        maxRight = std::max(maxRight, right);
        maxBottom = std::max(maxBottom, bottom);
    }
    m_minPosX = minX;
    m_minPosY = minY;
    for (CabinetInfo* cabinet : screen->cabinets) {
        if (!cabinet)
            continue;
        // Compared after the division, so cabinets a few pixels off the edge count as on it once
        // the scale makes them equal. getRotationMargin() examines these two lists alone.
        if (cabinet->getPositionX() / n == minX)
            m_leftCabinets.append(cabinet);
        if (cabinet->getPositionY() / n == minY)
            m_topCabinets.append(cabinet);
    }
    return QSize(maxRight - minX, maxBottom - minY);
}

// Finds how far the turned cabinets on the left and top edges reach past those edges. It reads the
// lists left by getScreenImageSize(), so it follows that call with the same n, which must be at
// least 1.
QSize ExportImage::getRotationMargin(int n) const
{
    auto reach = [n](const QList<CabinetInfo*>& cabinets, bool across) {
        int m = 0;
        for (const CabinetInfo* cabinet : cabinets) {
            const double angle = cabinet->getRotationAngle();
            if (std::fabs(angle) <= 0.00001)
                continue;
            const double w = double(cabinet->getWidth() / unsigned(n));
            const double h = double(cabinet->getHeight() / unsigned(n));
            const double theta = angle * exportPi / 180;
            // The corners are turned about the cabinet's top left corner, and the smallest
            // coordinate counts. A cabinet of 100 by 50 turned by 90 degrees reaches x = -50, so
            // the left margin is 50, while no y is below 0 and the top margin stays 0.
            const QPointF corners[] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
            for (const QPointF& c : corners) {
                const double v = across ? c.x() * std::cos(theta) - c.y() * std::sin(theta)
                                        : c.x() * std::sin(theta) + c.y() * std::cos(theta);
                m = std::min(m, int(std::trunc(v)));
            }
        }
        return -m;
    };
    return QSize(reach(m_leftCabinets, true), reach(m_topCabinets, false));
}

// Tries n = 1, 2, 3 and so on until the picture passes the limit. An extent of 12000 by 3000 gives
// widths of 12080, 6080 and 4080, so n becomes 3. The three output values are written on success
// only.
QSize ExportImage::screenPictureSize(const ScreenDataInEditZone* screen, int number, int* scale, int* mx, int* my)
{
    bool rotation = false;
    // One device that supports rotation is enough to give the whole screen its left margin; the
    // top margin does not depend on this.
    for (const DeviceBaseInfo* device : screen->devicePoints.keys())
        rotation = rotation || (device && CommonFunction::isDeviceSurpportRotation(device->getDevModelID()));
    for (int n = 1;; ++n) {
        const QSize extent = getScreenImageSize(screen, n);
        const QSize margin = getRotationMargin(n);
        int w = extent.width() + 2 * frameMargin;
        // Small screens get a fixed width so that the notes and the 400 pixel title block fit side
        // by side: an extent of 500 gives 580 and becomes 1100.
        if (w < 1000)
            w = 1100;
        if (rotation)
            w += margin.width();
        // The 540 pixels cover the frame's margins and the space under the cabinets for the notes
        // and the title block.
        const int h = extent.height() + margin.height() + 540;
        // Asked at the first scale only; a yes then covers whatever n the loop ends at.
        if (n == 1 && (w > pictureLimit || h > pictureLimit)) {
            const int answer = CustomMegBox::questionMessageBox(
                this, tr("提示"),
                tr("屏幕") + QString::number(number) + tr("导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？"),
                tr("是"), tr("否"));
            // A default QSize is invalid, which is how the caller recognises a refusal.
            if (answer == 0)
                return QSize();
        }
        if (w <= pictureLimit && h <= pictureLimit) {
            *scale = n;
            *mx = rotation ? margin.width() : 0;
            *my = margin.height();
            // How many legend entries fit in a row depends on the width, so the legend's share of
            // the height is added once the width is settled.
            const int devices = screen->devicePoints.size();
            const int pitch = DrawScreenInfo::legendPitch(screen->devicePoints.keys(), w);
            const int rows = DrawScreenInfo::legendRows(devices, w, pitch);
            return QSize(w, h + (rows > 2 ? 40 * rows - 80 : 40 * rows - 40));
        }
    }
}

// Makes a new record for each cabinet wired to one of the devices. The caller owns the records and
// releases them with freeCabinetMap(); the devices in the map are borrowed.
CabinetMap ExportImage::buildCabinetMap(const QList<DeviceBaseInfo*>& devices, const ScreenDataInEditZone* screen,
                                        int n, int mx, int my)
{
    CabinetMap map;
    for (DeviceBaseInfo* device : devices) {
        if (!device)
            continue;
        QMap<int, QList<DrawCabinetInfo*>> ports;
        const int portCount = device->getPortCount() == 0xFF ? 0 : int(device->getPortCount());
        for (int p = 0; p < portCount; ++p) {
            QList<DrawCabinetInfo*> records;
            for (CabinetInfo* cabinet : screen->cabinets) {
                // Devices are compared by value, as the cabinet may point at another object for
                // the same device. The records of a port keep the order of the screen's cabinet
                // list.
                if (!cabinet || !cabinet->getDeviceInfo() || !(*cabinet->getDeviceInfo() == *device)
                    || int(cabinet->getUnPortID()) != p)
                    continue;
                // For a screen whose leftmost cabinet is at 100, one at 600 gets 300 - 50 + 40 =
                // 290 at n = 2 without a rotation margin.
                auto* record = new DrawCabinetInfo;
                // The margin is already at picture scale.
                record->posX = mx + (cabinet->getPositionX() / n - m_minPosX) + frameMargin;
                record->posY = my + (cabinet->getPositionY() / n - m_minPosY) + frameMargin;
                record->width = int(cabinet->getWidth() / unsigned(n));
                record->height = int(cabinet->getHeight() / unsigned(n));
                record->device = cabinet->getDeviceInfo();
                record->portId = cabinet->getUnPortID();
                record->connectId = cabinet->getUnConnectID();
                record->rotationAngle = cabinet->getRotationAngle();
                record->rotationCenter = cabinet->getRotationCenter();
                record->rotateCenterType = cabinet->getRotateCenterType();
                record->screenName = cabinet->getScreenName();
                // The colour comes from the first connection row with the same port, model and id.
                // Without a match the record keeps the colour it was created with.
                const QString key = deviceKey(cabinet->getDeviceInfo());
                for (const DeviceConnectionRow& row : qAsConst(m_deviceRows)) {
                    if (row.commPortName + QLatin1Char('_') + row.deviceName + QLatin1Char('_')
                            + QString::number(row.deviceIndex)
                        == key) {
                        record->color = row.color;
                        break;
                    }
                }
                records.append(record);
            }
            // Ports without cabinets, and below them devices without ports, are left out, so the
            // map has no empty lists.
            if (!records.isEmpty())
                ports.insert(p, records);
        }
        if (!ports.isEmpty())
            map.insert(device, ports);
    }
    return map;
}

// Reflects the positions for the back view, changing the records themselves. In a picture 1100
// wide, a cabinet at 40 that is 100 wide moves to 1100 - 40 - 40 - 100 - 1 = 919. A second call
// would move it back to 40, so it must run once per map.
void ExportImage::mirrorCabinetMap(int deviceWidth, CabinetMap& cabinetMap)
{
    for (auto& ports : cabinetMap) {
        for (QList<DrawCabinetInfo*>& records : ports) {
            for (DrawCabinetInfo* record : records)
                record->posX = deviceWidth - frameMargin - record->posX - record->width - 1;
        }
    }
}

// Deletes the records but not the devices, which belong to the screen. Copies of the map hold the
// same pointers and must not be used afterwards.
void ExportImage::freeCabinetMap(CabinetMap& cabinetMap)
{
    for (auto& ports : cabinetMap) {
        for (QList<DrawCabinetInfo*>& records : ports)
            qDeleteAll(records);
    }
    cabinetMap.clear();
}

QString ExportImage::screenFileName(const QString& screenName, int number, QStringList* used)
{
    // Characters that Windows forbids in file names, and control characters, become underscores:
    // "A/B" turns into "A_B". Spaces at the ends and leading dots go as well, so a name like ".."
    // ends up empty and becomes "Screen_" with the screen's number.
    QString name;
    for (const QChar c : screenName) {
        const bool bad = c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
        name.append(bad ? QLatin1Char('_') : c);
    }
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("Screen_%1").arg(number);
    QString candidate = name;
    // Compared without case, because "Wall" and "wall" are one file on a case-insensitive file
    // system; the second becomes "wall (2)". The chosen name joins the list so that later screens
    // avoid it too.
    for (int n = 2; used->contains(candidate, Qt::CaseInsensitive); ++n)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    used->append(candidate);
    return candidate + QStringLiteral(".png");
}

bool ExportImage::exportScreenImages(const QString& folder)
{
    // An export without screens counts as failed.
    if (m_screenList.isEmpty())
        return false;
    bool all = true;
    // The device picture's name is taken from the start, so a screen of that name gets a number
    // and does not overwrite it.
    QStringList usedNames{tr("设备")};
    for (int i = 0; i < m_screenList.size(); ++i) {
        const ScreenDataInEditZone* screen = m_screenList.at(i);
        if (!screen || screen->devicePoints.isEmpty()) {
            if (m_processing)
                m_processing->hide();
            // A screen that is null or has no devices ends the whole run, whereas a failed save
            // further down lets the next screens go on. Pictures already written stay.
            return false;
        }
        int n = 1, mx = 0, my = 0;
        const QSize size = screenPictureSize(screen, i + 1, &n, &mx, &my);
        // The user declined the compression. The remaining screens are dropped and the half counts
        // as failed.
        if (!size.isValid())
            return false;
        QImage image(size, QImage::Format_ARGB32);
        if (image.isNull()) {
            all = false;
            continue;
        }
        // The records live for this one turn and are freed whether or not the picture was saved.
        CabinetMap map = buildCabinetMap(screen->devicePoints.keys(), screen, n, mx, my);
        const bool saved = saveScreenImage(image, map, folder, n, screen, &usedNames, i + 1);
        freeCabinetMap(map);
        all = all && saved;
    }
    return all;
}

// Paints one screen and saves it. The figures are collected before the frame is drawn, because the
// frame prints them in its notes.
bool ExportImage::saveScreenImage(QImage& image, CabinetMap& cabinetMap, const QString& folder, int n,
                                  const ScreenDataInEditZone* screen, QStringList* usedNames, int number)
{
    if (!m_drawScreenInfo)
        return false;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    m_drawScreenInfo->setCabinetMap(cabinetMap);
    // The figures are the screen's own, measured before the back view
    // mirrors the cabinets (the map shares their records).
    m_drawScreenInfo->getScreenArea(m_loadWidth, m_loadHeight, m_loadArea, m_cabinetArea);
    if (!m_isFrontView)
        mirrorCabinetMap(image.width(), cabinetMap);
    // The name comes from the first wired cabinet. With none it stays empty, and the file is named
    // after the screen's number.
    QString screenName;
    if (!cabinetMap.isEmpty() && !cabinetMap.first().isEmpty() && !cabinetMap.first().first().isEmpty())
        screenName = cabinetMap.first().first().first()->screenName;
    painter.fillRect(image.rect(), Qt::white);
    // Adds up the screen's whole cabinet list, not just the wired cabinets in the map.
    m_screenWeight = 0;
    for (const CabinetInfo* cabinet : screen->cabinets)
        m_screenWeight += cabinet ? cabinet->getCabinetweight() : 0;
    // The first cabinet's pixel pitch and voltage stand for the whole screen. Without a first
    // cabinet the sizes are 0 and the voltage is 220.
    const CabinetInfo* first = screen->cabinets.isEmpty() ? nullptr : screen->cabinets.first();
    m_screenWidthMm = first ? first->getCabinetPointspace() * m_loadWidth : 0;
    m_screenHeightMm = first ? first->getCabinetPointspace() * m_loadHeight : 0;
    m_screenVoltage = first ? first->getCabinetVoltage() : 220;
    if (!drawPictureFrame(&painter, image, screenName, n))
        return false;
    m_drawScreenInfo->drawScreen(&painter, m_isFrontView, n);
    m_drawScreenInfo->drawDeviceLegend(&painter, image, cabinetMap);
    // Here the watermark comes last, so it lies over the cabinets. A custom export has one only if
    // the box is ticked and there is a company name to write.
    if (!isCustom() || (m_watermarkBox->isChecked() && !m_companyText.isEmpty()))
        drawWatermark(&painter, m_pictureRect.x(), m_pictureRect.y(), m_pictureRect.width(), m_pictureRect.height(),
                      screenName);
    painter.end();
    // The caller frees the records next, so the painter widget lets go of its pointers to them.
    m_drawScreenInfo->setCabinetMap(CabinetMap());
    return saveImage(image, folder + QLatin1Char('/') + screenFileName(screenName, number, usedNames));
}

// Draws the border, the title block at the bottom right and, on screen pictures, the notes. The
// block is r rows of 50 pixels counted up from the bottom: logo, company, title and date make 4,
// so in a picture 1000 high it starts at 1000 - 200 - 40 = 760.
bool ExportImage::drawPictureFrame(QPainter* painter, const QImage& image, const QString& title, int n)
{
    const int W = image.width();
    const int H = image.height();
    const int M = frameMargin;
    const int B = titleBlockWidth;
    const int R = titleRowHeight;
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(QColor(160, 160, 164));
    painter->setPen(pen);
    const QFont blockFont = calibri(18);
    painter->setFont(blockFont);
    m_pictureRect = QRectF(M, M, W - 2 * M, H - 2 * M);
    painter->drawRect(m_pictureRect);
    const int x0 = W - B - M;
    int r = 4;
    int y0 = H - r * R - M;
    QRectF companyBox(x0 + 10, y0 + R, B, R);
    bool twoRows = false;
    const QString name = m_companyEdit->text();
    if (!isCustom()) {
        m_companyText = defaultCompanyText();
    } else if (name.isEmpty()) {
        // Clearing the text also turns the watermark off, since the callers test it. The block
        // loses its company row.
        m_companyText.clear();
        r = 3;
    } else {
        // At 18 points a name up to 400 pixels wide takes one line and one up to 800 takes two;
        // anything wider fails the picture.
        const int width = QFontMetrics(blockFont).horizontalAdvance(name);
        if (width > 2 * B) {
            // The painter's state was saved above, so this early way out has to restore it too.
            painter->restore();
            return false;
        }
        m_companyText = name;
        if (width > B) {
            r = 5;
            twoRows = true;
            y0 = H - r * R - M;
            companyBox = QRectF(x0 + 10, y0 + R, B, 2 * R);
        } else {
            companyBox = QRectF(x0 + 10, y0 + R, B, R);
        }
    }
    y0 = H - r * R - M;
    // Without a chosen logo the top row goes, but the company box stays put. With a two-line name
    // in a picture 1000 high, the box was set to 760 to 860 from five rows; the block now has four
    // and starts at 760, and the title row still follows at 860.
    if (isCustom() && m_chosenLogoPath.isNull()) {
        --r;
        y0 = H - r * R - M;
    }
    painter->drawRect(QRectF(x0, y0, B, r * R));
    // Separates the title row from what is above it. With neither name nor logo the block has two
    // rows, and its own top edge lies there.
    if (!isCustom() || !m_companyText.isEmpty() || !m_chosenLogoPath.isNull())
        painter->drawLine(x0, H - 2 * R - M, W - M, H - 2 * R - M);
    painter->drawLine(x0, H - R - M, W - M, H - R - M);
    pen.setColor(Qt::black);
    painter->setPen(pen);
    m_logoImagePath = isCustom() ? m_chosenLogoPath : ProgramFolder::path() + QStringLiteral("/Resource/image/export/logo.png");
    // A logo that does not load leaves its row blank and does not fail the export. One that does
    // is stretched to 280 by 50.
    if (!m_logoImagePath.isEmpty()) {
        QString error;
        const QImage logo = PictureLoader::load(m_logoImagePath, &error);
        if (!logo.isNull())
            painter->drawImage(QRectF(x0 + 10, y0, 280, 50), logo);
    }
    if (!m_companyText.isEmpty())
        painter->drawText(companyBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_companyText);
    painter->drawText(QRectF(x0 + 10, H - 2 * R - M, B, R), Qt::AlignLeft | Qt::AlignVCenter, tr("标题 : ") + title);
    painter->drawText(QRectF(x0 + 10, H - R - M, B, R), Qt::AlignLeft | Qt::AlignVCenter,
                      tr("日期 : ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // The device picture is recognised by its title, and the notes on cabinets and load are left
    // out of it.
    if (title != tr("设备")) {
        QFont legend = blockFont;
        legend.setPixelSize(16);
        painter->setFont(legend);
        drawTextLegend(painter, H, twoRows, n);
    }
    painter->restore();
    return true;
}

// Writes the notes at the bottom left, starting 50 pixels higher beside a two-line company name.
// The figures are members that saveScreenImage() sets beforehand.
void ExportImage::drawTextLegend(QPainter* painter, int height, bool twoRowCompany, int n)
{
    const int M = frameMargin;
    const int L = height - (twoRowCompany ? 300 : 250);
    const auto number = [](double v) { return ShownNumbers::text(v); };
    painter->drawText(QPoint(M + 10, L - 80), tr("注："));
    const QString lines[] = {
        tr("C-发送卡序号"),
        tr("P-网口序号"),
        tr("RV-接收卡序号"),
        tr("A-旋转角度"),
        tr("WH-箱体大小"),
        tr("压缩比例") + QStringLiteral("-1:") + QString::number(n),
        m_isFrontView ? tr("正视图") : tr("背视图"),
        tr("屏体带载：") + tr("%1px").arg(m_loadArea),
        tr("实际带载像素点：") + tr("%1px").arg(m_cabinetArea),
        tr("实际带载像素宽：") + tr("%1px").arg(m_loadWidth),
        tr("实际带载像素高：") + tr("%1px").arg(m_loadHeight),
        tr("电压：") + tr("%1V").arg(m_screenVoltage),
        tr("重量：") + tr("%1kg").arg(number(m_screenWeight)),
        tr("尺寸：") + tr("%1mm * %2mm").arg(number(m_screenWidthMm), number(m_screenHeightMm)),
    };
    // In a picture 1000 high, L is 750 and the 14 lines run from 690 to 950, just above the
    // frame's lower edge at 960. One more line would cross it, so adding one means raising L.
    int y = L - 60;
    for (const QString& line : lines) {
        painter->drawText(QPoint(M + 40, y), line);
        y += 20;
    }
}

// Writes the text in pale grey along the rectangle's diagonal, from bottom left to top right.
void ExportImage::drawWatermark(QPainter* painter, double x, double y, double w, double h, const QString& title)
{
    // The angle below divides by the width and the diagonal.
    if (w <= 0 || h <= 0)
        return;
    painter->save();
    QFont font(QStringLiteral("Calibri"), 20, 75);
    painter->setFont(font);
    const QString text = isCustom() ? m_companyText : defaultWatermarkText();
    painter->setOpacity(0.3);
    const double d = std::sqrt(w * w + h * h);
    // The law of cosines gives the angle between the base and the diagonal: 800 by 600 has a
    // diagonal of 1000, a cosine of 0.8 and so about 36.9 degrees. It is negated because positive
    // angles turn clockwise in QPainter.
    const double angle = std::acos((d * d + w * w - h * h) / (2 * w * d)) * -180 / exportPi;
    int size = 50;
    // A text shorter than half the diagonal at 20 points keeps the size of 50. For a longer one
    // the search goes up from 1 to the first size at which the text would span the diagonal,
    // ending at 2000 at the latest.
    if (!(d * 0.5 > QFontMetrics(calibri(20)).horizontalAdvance(text))) {
        for (size = 1; size < 2000 && QFontMetrics(calibri(size)).horizontalAdvance(text) < d; ++size) {
        }
    }
    QPointF anchor;
    if (title == tr("设备"))
        anchor = w / h > 2.0 ? QPointF(x * 0.8, (y + h) * 0.8) : QPointF(x * 0.8, (y + h) * 0.9);
    else
        anchor = QPointF(x * 0.9, (y + h) * 0.9);
    font.setPixelSize(size);
    painter->setFont(font);
    painter->setPen(QColor(192, 192, 192));
    // The origin moves to the lower left first, so that the rotation turns about that point; the
    // other way round the shift itself would be turned.
    painter->translate(anchor);
    painter->rotate(angle);
    // The box is as wide as the diagonal, so centring the text in it puts it at about the middle
    // of the slanted line.
    painter->drawText(QRectF(x, y, d, d), Qt::AlignHCenter, text);
    painter->restore();
}
