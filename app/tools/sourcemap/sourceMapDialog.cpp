/*
 * Lets the user arrange screen areas on a source and pick the background behind them, around a
 * SourceView that does the drawing. The spin boxes and the canvas follow each other: a typed value
 * moves the selected areas, and a move on the canvas comes back into the boxes with their signals
 * blocked, which ends the loop. The callers' area records change while the dialog is open, so
 * their first positions are saved for reject() to restore. Texts must be set before the area list,
 * and the grid colour and picture path before the background type, because the later call uses the
 * earlier values at once.
 */
#include "sourceMapDialog.h"

#include "CabinetButton.h"
#include "ComboBoxEx.h"
#include "CustomMegBox.h"
#include "DefineCommonData.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "LabelEx.h"
#include "ModalSeam.h"
#include "PictureLoader.h"
#include "PushButtonEx.h"
#include "ScreenInfoInDevice.h"
#include "ShownNumbers.h"
#include "SourceView.h"
#include "SpinBoxEx.h"
#include "ToolsLog.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QToolButton>
#include <QVBoxLayout>

// Stays outside any namespace, as Q_INIT_RESOURCE declares a function that would otherwise be
// looked up in that namespace and not link.
static void initSourceMapResources()
{
    Q_INIT_RESOURCE(sourcemap);
}

namespace {

const QString LabelStyle = QStringLiteral("QLabel{color:rgb(210,210,210);font: SimSun Arial;}");
const QString PanelStyle = QStringLiteral("QFrame{background:rgb(69,69,69);}");

// Builds a button whose look comes entirely from four images, one per state. The multi-argument
// arg() fills all four places in one pass, so a percent sign in a file name is not taken for
// another place.
QToolButton* toolButton(QWidget* parent, const QString& normal, const QString& hover, const QString& pressed,
                        const QString& disabled)
{
    auto* button = new QToolButton(parent);
    // Buttons take at least the design's width, more for a longer caption.
    button->setMinimumWidth(34);
    button->setFixedHeight(34);
    button->setStyleSheet(QStringLiteral("QToolButton{border-image: url(:/Resource/Image/%1);}"
                                         "QToolButton:hover{border-image: url(:/Resource/Image/%2);}"
                                         "QToolButton:pressed{border-image: url(:/Resource/Image/%3);}"
                                         "QToolButton:disabled{border-image: url(:/Resource/Image/%4);}")
                              .arg(normal, hover, pressed, disabled));
    return button;
}

QLabel* plainLabel(QWidget* parent, const QString& text, int width)
{
    auto* label = new QLabel(text, parent);
    label->setFixedWidth(width);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(LabelStyle);
    return label;
}

LabelEx* rowTitle(QWidget* parent)
{
    auto* title = new LabelEx(parent);
    // 80 rather than 70: the English "Background" is elided in 70.
    title->setFixedWidth(80);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title->setStyleSheet(LabelStyle);
    return title;
}

} // namespace

sourceMapDialog::sourceMapDialog(QWidget* parent, double sourceWidth, double sourceHeight)
    : QDialog(parent)
    , m_sourceWidth(sourceWidth)
    , m_sourceHeight(sourceHeight)
{
    // Comes before the widgets are built, since their styles name images by resource path.
    initSourceMapResources();
    initUI();
}

sourceMapDialog::~sourceMapDialog() = default;

// Builds the parts first and joins them in layouts afterwards. updateLanguage() has to be last,
// because it writes into titles, buttons and combo box entries that the create functions make.
void sourceMapDialog::initUI()
{
    QFrame* toolBar = createToolBar();
    QFrame* rightPanel = createRightPanel();
    QFrame* buttonBar = createButtonBar();
    QFrame* canvas = createView();
    initStyle();
    // Each part gets its own sheet on top of the dialog-wide one from initStyle(); a widget's own
    // sheet wins over an inherited one where they conflict.
    toolBar->setStyleSheet(PanelStyle);
    rightPanel->setStyleSheet(PanelStyle);
    buttonBar->setStyleSheet(PanelStyle);
    canvas->setStyleSheet(QStringLiteral("QFrame{background:rgb(108,108,108);}"));

    auto* middle = new QHBoxLayout;
    middle->setSpacing(2);
    middle->addWidget(canvas, 1);
    middle->addWidget(rightPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addLayout(middle, 1);
    layout->addWidget(buttonBar);
    updateLanguage();
}

QFrame* sourceMapDialog::createToolBar()
{
    auto* frame = new QFrame(this);
    auto* layout = new QHBoxLayout(frame);
    layout->setSpacing(20);
    layout->setContentsMargins(20, 8, 0, 8);
    m_zoomInButton = toolButton(frame, QStringLiteral("toolbar/zoomIn_normal.png"),
                                QStringLiteral("toolbar/zoomIn_hover.png"), QStringLiteral("toolbar/zoomIn_pressed.png"),
                                QStringLiteral("toolbar/zoomIn_disabled.png"));
    m_zoomOutButton = toolButton(frame, QStringLiteral("toolbar/zoomOut_normal.png"),
                                 QStringLiteral("toolbar/zoomOut_hover.png"),
                                 QStringLiteral("toolbar/zoomOut_pressed.png"),
                                 QStringLiteral("toolbar/zoomOut_disabled.png"));
    m_oneToOneButton = toolButton(frame, QStringLiteral("graphicsBackup/1-1_normal.png"),
                                  QStringLiteral("graphicsBackup/1-1_hover.png"),
                                  QStringLiteral("graphicsBackup/1-1_pressed.png"),
                                  QStringLiteral("graphicsBackup/1-1_disable.png"));
    m_oneToOneButton->setToolTip(QStringLiteral("1:1"));
    m_fitButton = toolButton(frame, QStringLiteral("toolbar/btn_auto_normal.png"),
                             QStringLiteral("toolbar/btn_auto_hover.png"), QStringLiteral("toolbar/btn_auto_pressed.png"),
                             QStringLiteral("toolbar/btn_auto_disable.png"));
    // The one place that sets the order of the buttons on the bar.
    for (QToolButton* button : {m_zoomInButton, m_zoomOutButton, m_oneToOneButton, m_fitButton})
        layout->addWidget(button);
    layout->addStretch();
    connect(m_zoomInButton, &QToolButton::clicked, this, &sourceMapDialog::on_zoomInClicked);
    connect(m_zoomOutButton, &QToolButton::clicked, this, &sourceMapDialog::on_zoomOutClicked);
    connect(m_oneToOneButton, &QToolButton::clicked, this, &sourceMapDialog::on_onePastOneClicked);
    connect(m_fitButton, &QToolButton::clicked, this, &sourceMapDialog::on_fitClicked);
    return frame;
}

QFrame* sourceMapDialog::createRightPanel()
{
    auto* frame = new QFrame(this);
    frame->setFixedWidth(270);
    auto* layout = new QVBoxLayout(frame);
    // Starts a new line of the panel, with a gap of 15 above it, and returns its layout for the
    // caller to fill.
    auto row = [&]() {
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        layout->addSpacing(15);
        layout->addLayout(line);
        return line;
    };

    QHBoxLayout* device = row();
    m_deviceTitle = rowTitle(frame);
    m_deviceLabel = plainLabel(frame, QStringLiteral("KZ-Cab"), 120);
    device->addWidget(m_deviceTitle);
    device->addSpacing(10);
    device->addWidget(m_deviceLabel);
    device->addStretch();

    QHBoxLayout* position = row();
    m_positionTitle = rowTitle(frame);
    m_xBox = new SpinBoxEx(frame);
    m_xBox->setFixedWidth(50);
    // Starting ranges only: on_setMappingMaxPos() replaces both maxima once areas are placed, for
    // instance with 1120 for an 800 wide area in a 1920 wide source.
    m_xBox->setRange(0, int(m_sourceWidth));
    m_yBox = new SpinBoxEx(frame);
    m_yBox->setFixedWidth(50);
    m_yBox->setRange(0, int(m_sourceHeight));
    position->addWidget(m_positionTitle);
    position->addSpacing(10);
    position->addWidget(plainLabel(frame, QStringLiteral("X"), 12));
    position->addWidget(m_xBox);
    position->addSpacing(5);
    position->addWidget(plainLabel(frame, QStringLiteral("Y"), 12));
    position->addWidget(m_yBox);
    position->addStretch();

    QHBoxLayout* resolution = row();
    m_resolutionTitle = rowTitle(frame);
    resolution->addWidget(m_resolutionTitle);
    resolution->addSpacing(10);
    resolution->addWidget(plainLabel(frame, QStringLiteral("W"), 12));
    resolution->addWidget(plainLabel(frame, ShownNumbers::text(m_sourceWidth), 50));
    resolution->addSpacing(5);
    resolution->addWidget(plainLabel(frame, QStringLiteral("H"), 12));
    resolution->addWidget(plainLabel(frame, ShownNumbers::text(m_sourceHeight), 50));
    resolution->addStretch();

    QHBoxLayout* background = row();
    m_backgroundTitle = rowTitle(frame);
    m_backgroundChoice = new ComboBoxEx(frame, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                                        QStringLiteral(":/Resource/Image/combBox/combBox_down.png"),
                                        QStringLiteral(":/Resource/Image/combBox/combBox_disabled.png"));
    // Three blank entries whose texts come from updateLanguage(). Their indexes 0, 1 and 2 are the
    // background types for default, grid and picture, so the order must not change.
    m_backgroundChoice->addItem(QString());
    m_backgroundChoice->addItem(QString());
    m_backgroundChoice->addItem(QString());
    m_backgroundChoice->setContentsMargins(0, 0, 0, 0);
    m_backgroundChoice->setFixedSize(90, 30);
    m_backgroundChoice->setListViewWidth(150);
    m_selectButton = new CabinetButton(frame, BtnPlainTool);
    m_selectButton->setMinimumWidth(50);
    m_selectButton->setFixedHeight(30);
    // Hidden at first because the default background has nothing to choose; the grid and picture
    // types show it.
    m_selectButton->hide();
    background->addWidget(m_backgroundTitle);
    background->addSpacing(10);
    background->addWidget(m_backgroundChoice);
    background->addSpacing(10);
    background->addWidget(m_selectButton);
    background->addStretch();
    layout->addStretch();

    // Connected only after the ranges and entries are set. Adding the first entry to an empty
    // combo box makes it current and emits currentIndexChanged, which would otherwise run
    // showDefaultBackground() before createView() has set m_view.
    connect(m_xBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &sourceMapDialog::on_xValueChanged);
    connect(m_yBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &sourceMapDialog::on_yValueChanged);
    connect(m_backgroundChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &sourceMapDialog::on_currentIndexChanged);
    connect(m_selectButton, &QToolButton::clicked, this, &sourceMapDialog::on_selectBtnClicked);
    return frame;
}

QFrame* sourceMapDialog::createButtonBar()
{
    auto* frame = new QFrame(this);
    auto* layout = new QHBoxLayout(frame);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 10, 20, 10);
    layout->addStretch();
    m_okButton = new PushButtonEx(frame);
    m_okButton->setObjectName(QStringLiteral("ActivedPushButton"));
    m_cancelButton = new PushButtonEx(frame);
    m_cancelButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    for (PushButtonEx* button : {m_okButton, m_cancelButton}) {
        button->setMinimumWidth(70);
        button->setFixedHeight(30);
        // Clicking either button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    // Nothing to place, nothing to confirm.
    m_okButton->setEnabled(false);
    connect(m_okButton, &QPushButton::clicked, this, &sourceMapDialog::on_confirmBtnClicked);
    // Leads to the override below, so Cancel also puts the areas back where they were.
    connect(m_cancelButton, &QPushButton::clicked, this, &sourceMapDialog::reject);
    return frame;
}

QFrame* sourceMapDialog::createView()
{
    auto* frame = new QFrame(this);
    m_view = new SourceView(frame, m_sourceWidth, m_sourceHeight);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    // These connections exist before any area list can be passed in, so the limits and positions
    // emitted while rectangles are built already reach the boxes.
    connect(m_view, &SourceView::scaleChanged, this, &sourceMapDialog::on_updateToolBar);
    connect(m_view, &SourceView::sourcePosChanged, this, &sourceMapDialog::on_sourcePosChange);
    connect(m_view, &SourceView::setMappingMaxPos, this, &sourceMapDialog::on_setMappingMaxPos);
    return frame;
}

void sourceMapDialog::initStyle()
{
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(960, 700);
    resize(960, 700);
    setStyleSheet(QStringLiteral(
        "sourceMapDialog{background:rgb(56,56,56);color:rgb(210,210,210);font:SimSun Arial;}"
        "QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font:SimSun Arial;border:1px solid "
        "rgb(30,30,34);}"));
}

void sourceMapDialog::updateLanguage()
{
    setWindowTitle(tr("源映射"));
    m_zoomInButton->setToolTip(tr("放大"));
    m_zoomOutButton->setToolTip(tr("缩小"));
    m_fitButton->setToolTip(tr("自适应"));
    m_deviceTitle->setText(tr("设备"));
    m_positionTitle->setText(tr("位置"));
    m_resolutionTitle->setText(tr("分辨率"));
    m_backgroundTitle->setText(tr("背景"));
    m_backgroundChoice->setItemText(0, tr("默认"));
    m_backgroundChoice->setItemText(1, tr("网格"));
    m_backgroundChoice->setItemText(2, tr("图片"));
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
    // The button carries a caption only while a picture is wanted and none is decoded; otherwise
    // it shows a colour or a thumbnail.
    if (m_backgroundType == 2 && m_picture.isNull())
        m_selectButton->setText(tr("选择图片"));
}

void sourceMapDialog::setScreenMap(const QMap<QUuid, QString>& screenMap)
{
    m_view->setScreenMap(screenMap);
}

void sourceMapDialog::setScreenInfoList(const QList<ScreenInfoInDevice*>& list)
{
    m_screenInfoList = list;
    m_originalPositions.clear();
    // Saved before the view gets the list, because placing the rectangles can already change the
    // records: an area as wide as the source is moved to x 0. A null record still takes up an
    // entry, so both lists keep the same indexes.
    for (const ScreenInfoInDevice* info : list)
        m_originalPositions.append(info ? QPoint(info->x, info->y) : QPoint());
    m_view->setScreenInfoList(list);
    m_okButton->setEnabled(!list.isEmpty());
}

// Shows the model's name and the device number. A null device leaves the label as it is, and a
// model without a matching capability leaves the part before the dash empty.
void sourceMapDialog::setDevice(DeviceBaseInfo* device)
{
    if (!device)
        return;
    m_device = device;
    QString name;
    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
        const QMap<int, DeviceCapability*> capabilities = collection->getDeviceCapMap();
        for (const DeviceCapability* capability : capabilities) {
            if (capability && int(capability->ModelID) == device->getDevModelID()) {
                name = capability->Name;
                break;
            }
        }
    }
    // Device IDs count from 0 and are shown from 1, so ID 0 of a model reads as its name with
    // \"-1\" after it. Through the signed cast an ID of 255 becomes -1 and shows as 0.
    const int index = static_cast<signed char>(device->getDeviceID());
    m_deviceLabel->setText(name + QLatin1Char('-') + QString::number(index + 1));
}

void sourceMapDialog::setGridColor(const QColor& colour)
{
    qCDebug(lcTools) << "m_gridColor:" << m_gridColor;
    // Only stored here; the canvas gets it when the grid background is next shown. The second copy
    // is what chooseGridColor() falls back to when its dialog is cancelled.
    m_gridColor = colour;
    m_lastGridColor = colour;
}

void sourceMapDialog::setBackgroundImage(const QString& path)
{
    // Nothing is loaded yet: the file is read when the picture type becomes current.
    m_picturePath = path;
}

void sourceMapDialog::setBackgroundType(int type)
{
    // Must be set before setCurrentIndex(), whose signal runs on_currentIndexChanged() at once.
    // With the flag the stored path is loaded; without it a file dialog would open.
    if (type == 2)
        m_pictureGiven = true;
    m_backgroundType = type;
    // Emits only when the index really changes. Type 0 on a new dialog therefore runs no slot, and
    // the scene keeps its own default background.
    m_backgroundChoice->setCurrentIndex(type);
}

// Finds the corner of the box around all areas, which need not be a corner of any one of them:
// areas at (300, 200) and (100, 400) give (100, 200). With no usable record the result is (0, 0).
QPoint sourceMapDialog::areasTopLeft(const QList<ScreenInfoInDevice*>& areas)
{
    QPoint topLeft;
    bool first = true;
    for (const ScreenInfoInDevice* area : areas) {
        if (!area)
            continue;
        // The first real area replaces the initial (0, 0), which would otherwise win every minimum
        // over positive positions.
        if (first) {
            topLeft = QPoint(area->x, area->y);
            first = false;
            continue;
        }
        topLeft.setX(qMin(topLeft.x(), area->x));
        topLeft.setY(qMin(topLeft.y(), area->y));
    }
    return topLeft;
}

void sourceMapDialog::on_zoomInClicked()
{
    // Two levels are a factor of 2^(2/50), so each click changes the scale by about 2.8 percent.
    m_view->zoomIn(2);
}

void sourceMapDialog::on_zoomOutClicked()
{
    m_view->zoomOut(2);
}

void sourceMapDialog::on_onePastOneClicked()
{
    m_view->resetZoom();
}

void sourceMapDialog::on_fitClicked()
{
    m_view->fitToAreas();
}

// Runs on every scaleChanged(), so the buttons follow the level whether it came from a step, a
// reset or a fit.
void sourceMapDialog::on_updateToolBar()
{
    m_zoomInButton->setEnabled(m_view->canZoomIn());
    m_zoomOutButton->setEnabled(m_view->canZoomOut());
    m_oneToOneButton->setEnabled(m_view->canResetZoom());
    m_fitButton->setEnabled(true);
}

QString sourceMapDialog::baseStyle() const
{
    return QStringLiteral("QToolButton{color:rgb(210,210,210);font: SimSun Arial;background-color:rgb(99,99,99);"
                          "border:2px solid rgb(128,128,128);border-radius:5px; font:")
        + DefineCommonData::getNormalFont() + QStringLiteral(";}");
}

QString sourceMapDialog::swatchStyle() const
{
    // The arg() calls bind to the last literal only, so the colour name and the font text are not
    // searched for places to fill. For pure blue the background is #0000ff and the hover colour
    // rgba(0,0,255,0.3).
    return QStringLiteral("QToolButton{color:rgb(210,210,210);font: SimSun Arial;border:2px solid rgb(128,128,128);"
                          "background-color:")
        + m_gridColor.name() + QStringLiteral(";font:") + DefineCommonData::getNormalFont()
        + QStringLiteral(";}QToolButton:hover{background-color:rgba(%1,%2,%3,0.3);}")
              .arg(m_gridColor.red())
              .arg(m_gridColor.green())
              .arg(m_gridColor.blue());
}

QString sourceMapDialog::transparentStyle() const
{
    return QStringLiteral("QToolButton{background:transparent;color:rgb(210,210,210);border:2px solid "
                          "rgb(128,128,128);font: SimSun Arial;}");
}

void sourceMapDialog::showDefaultBackground()
{
    m_selectButton->hide();
    m_selectButton->setText(QString());
    m_selectButton->setStyleSheet(baseStyle());
    // Uses a fixed grey and leaves m_gridColor alone, so going back to the grid brings the chosen
    // colour back.
    m_view->setBackground(0, QColor(126, 126, 126), QString());
    m_backgroundType = 0;
}

void sourceMapDialog::showGridBackground()
{
    m_selectButton->show();
    // Removes the thumbnail a picture background may have left, which would cover the colour
    // swatch.
    m_selectButton->setIcon(QIcon());
    m_selectButton->setText(QString());
    m_selectButton->setStyleSheet(swatchStyle());
    m_view->setBackground(1, m_gridColor, QString());
    m_backgroundType = 1;
}

void sourceMapDialog::showSelectPictureText()
{
    m_selectButton->setIcon(QIcon());
    m_selectButton->setText(tr("选择图片"));
    m_selectButton->setStyleSheet(baseStyle());
}

void sourceMapDialog::showPictureOnButton()
{
    m_selectButton->setText(QString());
    m_selectButton->setStyleSheet(transparentStyle());
    // A thumbnail the button's size: the whole picture would be as large as the source.
    const QSize size = m_selectButton->size();
    // Stretched to the button without keeping its proportions. If no picture is decoded the button
    // gets an empty icon.
    m_selectButton->setIcon(m_picture.isNull() ? QIcon()
                                               : QIcon(QPixmap::fromImage(m_picture.scaled(
                                                     size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
    m_selectButton->setIconSize(size);
    update();
}

// Decodes a picture and, on success, keeps it both here and in the scene. On failure it returns
// false with the earlier picture, its path and the scene unchanged, so callers can carry on with
// what they had.
bool sourceMapDialog::loadPicture(const QString& path, QString* error)
{
    // Choosing the same path again does not read the file again, even if it has changed on disk
    // meanwhile; error is then left untouched.
    if (path == m_decodedPath && !m_picture.isNull())
        return true;
    const QImage picture = PictureLoader::load(path, error);
    if (picture.isNull())
        return false;
    m_picture = picture;
    m_decodedPath = path;
    // Hands the decoded picture over with its path, so that a later setBackground() with this path
    // needs no second decoding.
    m_view->sourceScene()->setBackgroundPicture(path, QPixmap::fromImage(picture));
    return true;
}

void sourceMapDialog::on_currentIndexChanged(int index)
{
    switch (index) {
    case 0:
        showDefaultBackground();
        break;
    case 1:
        showGridBackground();
        break;
    case 2:
        m_selectButton->show();
        // True only when the type was set by the caller. The stored path is then tried without
        // asking; a choice made by the user opens the file dialog instead.
        if (m_pictureGiven) {
            QString error;
            if (!m_picturePath.isEmpty() && loadPicture(m_picturePath, &error)) {
                showPictureOnButton();
            } else {
                // A stored picture that is gone or unreadable is no background.
                if (!m_picturePath.isEmpty())
                    qCWarning(lcTools) << "stored source background not loaded:" << error;
                // Cleared so that confirming does not report a path that could not be loaded.
                m_picturePath.clear();
                showSelectPictureText();
            }
        } else {
            choosePicture();
        }
        // Used up by this one change, so the next switch to the picture type asks the user for a
        // file.
        m_pictureGiven = false;
        // Reached even if no file was chosen; the type is then picture with an empty path.
        m_view->setBackground(2, m_gridColor, m_picturePath);
        m_backgroundType = 2;
        break;
    default:
        break;
    }
}

void sourceMapDialog::on_selectBtnClicked()
{
    // Serves the case where the type stays the same and only its colour or picture is to change,
    // since picking the current entry again emits no currentIndexChanged.
    switch (m_backgroundChoice->currentIndex()) {
    case 1:
        chooseGridColor();
        m_view->setBackground(1, m_gridColor, QString());
        m_backgroundType = 1;
        break;
    case 2:
        choosePicture();
        m_view->setBackground(2, m_gridColor, m_picturePath);
        m_backgroundType = 2;
        break;
    default:
        break;
    }
}

void sourceMapDialog::chooseGridColor()
{
    QColorDialog dialog(QColor(0, 0, 255), this);
    dialog.setWindowTitle(QString());
    // Both colours are updated together on acceptance, so a later cancel returns to this choice.
    if (ModalSeam::exec(&dialog) == QDialog::Accepted && dialog.currentColor().isValid()) {
        m_gridColor = dialog.currentColor();
        m_lastGridColor = m_gridColor;
    } else {
        m_gridColor = m_lastGridColor.isValid() ? m_lastGridColor : m_gridColor;
    }
    m_selectButton->setStyleSheet(swatchStyle());
}

void sourceMapDialog::choosePicture()
{
    // A spin box evaluates its typed text when it loses focus, so an unfinished position is
    // settled before the file dialog opens.
    m_xBox->clearFocus();
    m_yBox->clearFocus();
    const QString file
        = ModalSeam::getOpenFileName(this, tr("打开文件"), QString(), tr("图片") + QStringLiteral(" (*.png;*.jpg)"));
    if (!file.isEmpty()) {
        QString error;
        if (loadPicture(file, &error)) {
            // The path is replaced only after the file has loaded, so m_picturePath never names a
            // file refused here.
            m_picturePath = file;
            showPictureOnButton();
            return;
        }
        // A broken or oversized picture is refused: the previous one stays.
        qCWarning(lcTools) << "source background refused:" << error;
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("图片格式不正确"), tr("确定"));
    }
    // Reached after a cancel as well as after a refused file. An earlier path keeps its thumbnail;
    // without one the button asks for a picture again.
    if (m_picturePath.isEmpty())
        showSelectPictureText();
    else
        showPictureOnButton();
}

void sourceMapDialog::on_sourcePosChange(int x, int y)
{
    // Following the canvas must not move it: a value the box clamps would
    // otherwise come back as a move of the selected areas.
    const QSignalBlocker blockX(m_xBox);
    const QSignalBlocker blockY(m_yBox);
    if (m_xBox->value() != x)
        m_xBox->setValue(x);
    if (m_yBox->value() != y)
        m_yBox->setValue(y);
}

void sourceMapDialog::on_xValueChanged(int x)
{
    // The move comes back through on_sourcePosChange(), which finds the box already at this value
    // or sets it silently.
    m_view->moveSelectedToX(x);
}

void sourceMapDialog::on_yValueChanged(int y)
{
    m_view->moveSelectedToY(y);
}

void sourceMapDialog::on_setMappingMaxPos(int maxX, int maxY)
{
    // Lowering a maximum below the current value makes a spin box change its value and emit
    // valueChanged. With 1500 in the box and a new maximum of 1120, the unblocked signal would
    // move the selected areas to 1120.
    const QSignalBlocker blockX(m_xBox);
    const QSignalBlocker blockY(m_yBox);
    m_xBox->setMaximum(maxX);
    m_yBox->setMaximum(maxY);
}

void sourceMapDialog::on_confirmBtnClicked()
{
    const QList<ScreenInfoInDevice*> list = m_view->screenInfoList();
    if (list.isEmpty())
        return;
    // The list holds the caller's own records, which the view has kept current on each reported
    // move, so no positions need collecting here. Both signals go out before accept() closes the
    // dialog.
    emit sendData(list, areasTopLeft(list));
    emit signals_backgroundParaChanged(m_backgroundType, m_gridColor, m_picturePath);
    accept();
}

void sourceMapDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The fit on showing happens once, and only if areas are present. Showing the dialog without
    // any leaves the flag unset, so a later showing can still fit; after that the user's zoom is
    // kept.
    if (m_fittedOnShow || m_screenInfoList.isEmpty())
        return;
    // Built before the dialog had its size, the first fit saw a view of no size.
    m_fittedOnShow = true;
    // Makes the layout assign its sizes now, as the fit is computed from the size of the view.
    if (QLayout* top = layout())
        top->activate();
    m_view->fitToAreas();
}

// Escape and the window's close button end here as well as Cancel, since QDialog routes both
// through reject(). Confirming calls accept() and so keeps the new positions.
void sourceMapDialog::reject()
{
    // The records are the caller's: a cancelled mapping leaves them as they came.
    for (int i = 0; i < m_screenInfoList.size() && i < m_originalPositions.size(); ++i) {
        if (ScreenInfoInDevice* info = m_screenInfoList.at(i)) {
            info->x = m_originalPositions.at(i).x();
            info->y = m_originalPositions.at(i).y();
        }
    }
    QDialog::reject();
}
