/*
 * Builds the input-timing form inside the frames of a generated layout, fills its lists from the
 * device capability and turns the chosen texts back into an EDID write. The combo texts are the
 * working state: the maps of DataListGet translate them to codes and back. Changing the source
 * type refills the arrangement and current-source lists and, once a record is held, reloads that
 * source's stored settings. Callers enable writing and set the capability before the property
 * record, which is otherwise ignored; OK can write only after a target device is set.
 */
#include "AdvancedSettingsDialog.h"

#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "LineEditEx.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SpinBoxEx.h"
#include "StyleHelper.h"
#include "Ui_AdvancedSettingsDialog.h"
#include "inputProperty.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QScrollBar>

namespace {

const char kCaptionStyle[] = "color:rgb(230,230,230);font: SimSun Arial;";
const char kActiveCaptionStyle[] = "color:rgb(210,210,210);font: SimSun Arial;";
const char kGreyCaptionStyle[] = "color:rgb(112,112,112);font: SimSun Arial;";
// The one source for which edidSettingsFor() expands the arrangement into tiles.
constexpr int kDualLinkSource = VideoSourceDualLinkDVI;
// Limits for the size typed in custom mode; a resolution taken from the list is not held to them.
constexpr int kWidthMinimum = 800;
constexpr int kHeightMinimum = 600;
constexpr int kSizeMaximum = 3840;

// Replaces the items. Both steps can emit currentIndexChanged, with -1 when a filled combo is
// cleared and 0 when the first items arrive, so connected slots run during a refill.
void fillCombo(QComboBox* combo, const QStringList& list)
{
    combo->clear();
    combo->addItems(list);
}

// Makes text current when the combo holds it; otherwise leaves it alone.
void selectText(QComboBox* combo, const QString& text)
{
    // The default match is exact and case-sensitive: "1920X1080" does not find "1920x1080".
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

AdvancedSettingsDialog::AdvancedSettingsDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_AdvancedSettingsDialog)
{
    // setupUi() comes first because initUi() places its widgets in the frames created here and
    // reads their sizes.
    m_ui->setupUi(this);
    // Loaded before initUi(), since makeCombo() and styleComboScrollBars() apply this text while
    // the widgets are built.
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/Resource/image/Tessmate.ico")));
    setAttribute(Qt::WA_ShowModal);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    initUi();
    // m_normalMode is still false here, so the call gets past its early return and hides the
    // custom size boxes.
    on_radioButtonNormalChecked();
    // Connected after initUi() because these slots use the captions and combos it creates.
    connect(&m_lists, &DataListGet::signals_notifyVisivbleControl, this,
            &AdvancedSettingsDialog::on_notifyVisivbleControl);
    connect(&m_lists, &DataListGet::signals_notifyVisivbleCurrentSource, this,
            &AdvancedSettingsDialog::on_notifyVisivbleCurrentSource);
    connect(&m_lists, &DataListGet::signals_notifyEnabledDataBit, this,
            &AdvancedSettingsDialog::on_notifyEnableDataBit);
    setStyleSheet(m_styleSheet);
}

AdvancedSettingsDialog::~AdvancedSettingsDialog()
{
    // The widgets belong to Qt's parent tree; the form object has no parent and needs its own
    // delete. The device, capability and record are not owned.
    delete m_ui;
}

// Covers the frame at its present size. The geometry is read once, so a later resize of the frame
// does not carry over to the label.
QLabel* AdvancedSettingsDialog::makeCaption(QWidget* frame)
{
    auto* label = new QLabel(frame);
    label->setGeometry(0, 0, frame->width(), frame->height());
    label->setStyleSheet(QString::fromLatin1(kCaptionStyle));
    return label;
}

QComboBox* AdvancedSettingsDialog::makeCombo(QWidget* frame)
{
    auto* combo = new QComboBox(frame);
    combo->setGeometry(0, 0, frame->width(), frame->height());
    // The view is set before the scroll bars are styled, because the bars belong to the view and
    // would be lost with a replaced one.
    combo->setView(new QListView(combo));
    combo->setStyleSheet(m_styleSheet);
    styleComboScrollBars(combo);
    return combo;
}

void AdvancedSettingsDialog::styleComboScrollBars(QComboBox* combo)
{
    for (QScrollBar* bar : {combo->view()->verticalScrollBar(), combo->view()->horizontalScrollBar()}) {
        // The name is set before the style sheet so that rules selecting by object name match when
        // the sheet is applied.
        bar->setObjectName(QStringLiteral("ScrollBarWithImage"));
        bar->setStyleSheet(m_styleSheet);
    }
}

void AdvancedSettingsDialog::initUi()
{
    m_normalRadio = new RadioButtonEx(m_ui->frame_normal);
    m_normalRadio->setText(tr("常规"));
    m_normalRadio->setChecked(true);
    // clicked() follows user clicks and not setChecked(), so the two mode slots can set both
    // buttons without triggering each other.
    connect(m_normalRadio, &QRadioButton::clicked, this, &AdvancedSettingsDialog::on_radioButtonNormalChecked);
    m_customRadio = new RadioButtonEx(m_ui->frame_custom);
    m_customRadio->setText(tr("自定义"));
    connect(m_customRadio, &QRadioButton::clicked, this, &AdvancedSettingsDialog::on_radioButtonCustomChecked);

    m_sourceTypeCaption = makeCaption(m_ui->frame_labelSourceType);
    m_sourceTypeCaption->setText(tr("源类型"));
    m_sourceTypeCombo = makeCombo(m_ui->frame_comboBoxSourceType);
    connect(m_sourceTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedSettingsDialog::on_sourceTypeCurrentIndexChanged);
    connect(m_sourceTypeCombo, &QComboBox::currentTextChanged, this,
            &AdvancedSettingsDialog::on_sourceTypeCurrentTextChanged);
    // Shares the frame and geometry of the source type combo; updateSourceTypeControls() decides
    // which of the two is shown.
    m_sourceTypeEdit = new LineEditEx(m_ui->frame_comboBoxSourceType);
    m_sourceTypeEdit->setGeometry(0, 0, m_ui->frame_comboBoxSourceType->width(),
                                  m_ui->frame_comboBoxSourceType->height());
    m_sourceTypeEdit->setText(tr("当前源"));
    m_sourceTypeEdit->setEnabled(false);

    m_arrangementCaption = makeCaption(m_ui->frame_labelArrangement);
    m_arrangementCaption->setText(tr("排布"));
    m_arrangementCombo = makeCombo(m_ui->frame_comboBoxArrangement);
    connect(m_arrangementCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedSettingsDialog::on_arrangementCurrentIndexChanged);

    m_currentSourceCaption = makeCaption(m_ui->frame_labelCurrentSource);
    m_currentSourceCaption->setText(tr("当前源"));
    m_currentSourceCombo = makeCombo(m_ui->frame_comBoxCurrentSource);
    connect(m_currentSourceCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedSettingsDialog::on_currentSourceIndexChanged);
    connect(m_currentSourceCombo, &QComboBox::currentTextChanged, this,
            &AdvancedSettingsDialog::on_CurrentSouceCurrentTextChanged);

    m_resolutionCaption = makeCaption(m_ui->frame_labelResolution);
    m_resolutionCaption->setText(tr("分辨率"));
    m_resolutionCombo = makeCombo(m_ui->frame_ComboBoxResolution);
    connect(m_resolutionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedSettingsDialog::on_resolutionCurrentChanged);

    // The custom size row starts at the x of the resolution combo's frame. With spinX = 100 the
    // width box covers 100 to 160, the "X" label starts at 170 and the height box at 196.
    const int spinX = m_ui->frame_ComboBoxResolution->x();
    m_widthBox = new SpinBoxEx(m_ui->frame_resoution);
    m_widthBox->setGeometry(spinX, 10, 60, 20);
    m_widthBox->setRange(kWidthMinimum, kSizeMaximum);
    m_timesLabel = new QLabel(m_ui->frame_resoution);
    m_timesLabel->setGeometry(spinX + 70, 10, 40, 20);
    m_timesLabel->setText(tr("X"));
    m_timesLabel->setStyleSheet(QString::fromLatin1(kActiveCaptionStyle));
    m_heightBox = new SpinBoxEx(m_ui->frame_resoution);
    m_heightBox->setGeometry(m_timesLabel->x() + 26, 10, 60, 20);
    m_heightBox->setRange(kHeightMinimum, kSizeMaximum);

    m_refreshRateCaption = makeCaption(m_ui->frame_labelRefresh);
    m_refreshRateCaption->setText(tr("刷新率"));
    m_refreshRateCombo = makeCombo(m_ui->frame_comboBoxRefresh);
    connect(m_refreshRateCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedSettingsDialog::on_refreshRateCurrentIndexChanged);

    m_dataBitCaption = makeCaption(m_ui->frame_labelAdeep);
    m_dataBitCaption->setText(tr("位深"));
    m_dataBitCombo = makeCombo(m_ui->frame_comboBoxAdeep);
    connect(m_dataBitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedSettingsDialog::on_adeepCurrentIndexChanged);

    m_okButton = new PushButtonEx(m_ui->frame_ok);
    m_okButton->setGeometry(0, 0, m_ui->frame_ok->width(), m_ui->frame_ok->height());
    m_okButton->setObjectName(QStringLiteral("ActivedPushButton"));
    m_okButton->setText(tr("确定"));
    // OK runs the overridden accept(), which can refuse to close the dialog; Cancel closes it
    // without writing.
    connect(m_okButton, &QPushButton::clicked, this, &AdvancedSettingsDialog::accept);
    m_cancelButton = new PushButtonEx(m_ui->frame_cancel);
    m_cancelButton->setGeometry(0, 0, m_ui->frame_cancel->width(), m_ui->frame_cancel->height());
    m_cancelButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_cancelButton->setText(tr("取消"));
    connect(m_cancelButton, &QPushButton::clicked, this, &AdvancedSettingsDialog::close);
}

// The two radio buttons sit in different parent frames, so Qt's automatic exclusivity between
// siblings does not link them. Each mode slot therefore checks one and unchecks the other by hand,
// even when the mode itself does not change.
void AdvancedSettingsDialog::on_radioButtonNormalChecked()
{
    m_normalRadio->setChecked(true);
    m_customRadio->setChecked(false);
    if (m_normalMode)
        return;
    m_ui->frame_ComboBoxResolution->show();
    m_widthBox->hide();
    m_heightBox->hide();
    m_timesLabel->hide();
    m_normalMode = true;
    m_customMode = false;
}

// Swaps the resolution list for the two size boxes. The mode flags also steer writeSettings(),
// which takes the size from the boxes in this mode, so flags and visibility must change together.
void AdvancedSettingsDialog::on_radioButtonCustomChecked()
{
    m_customRadio->setChecked(true);
    m_normalRadio->setChecked(false);
    if (m_customMode)
        return;
    m_ui->frame_ComboBoxResolution->hide();
    m_widthBox->show();
    m_heightBox->show();
    m_timesLabel->show();
    m_customMode = true;
    m_normalMode = false;
}

// An empty list is ignored here, whereas the other list setters clear their combo when given one.
void AdvancedSettingsDialog::setSourceTypeList(const QStringList& list)
{
    if (!list.isEmpty())
        fillSourceTypeCombo(list);
}

// Refills the source types without reloading stored settings. A refill normally changes the text
// twice, to empty on clear() and to the first item on addItems(), and
// on_sourceTypeCurrentTextChanged() resets the guard each time, so it is raised anew before each
// step.
void AdvancedSettingsDialog::fillSourceTypeCombo(const QStringList& list)
{
    if (m_sourceTypeCombo->count() > 0)
        m_refillGuard = true;
    m_sourceTypeCombo->clear();
    // With an empty list no second text change follows; a guard raised anyway would swallow the
    // user's next choice.
    if (!list.isEmpty())
        m_refillGuard = true;
    m_sourceTypeCombo->addItems(list);
}

void AdvancedSettingsDialog::setCurrentSourceList(const QStringList& list)
{
    fillCombo(m_currentSourceCombo, list);
}

void AdvancedSettingsDialog::setResolutionList(const QStringList& list)
{
    fillCombo(m_resolutionCombo, list);
}

void AdvancedSettingsDialog::setRefreshRateList(const QStringList& list)
{
    fillCombo(m_refreshRateCombo, list);
}

void AdvancedSettingsDialog::setDataBitList(const QStringList& list)
{
    fillCombo(m_dataBitCombo, list);
}

void AdvancedSettingsDialog::setArrangementList(const QStringList& list)
{
    fillCombo(m_arrangementCombo, list);
}

// Keeps the raw pointer without owning it, so the capability must stay alive while the dialog uses
// it. Both m_capability and m_lists are set before the refresh, which reads from each of them.
void AdvancedSettingsDialog::setDeviceCapability(DeviceCapability* capability)
{
    m_capability = capability;
    m_lists.setDeviceCapability(capability);
    refreshLists();
}

// Needs writing enabled and a capability set beforehand; otherwise the call does nothing and an
// earlier record stays in use. A null record does not clear the old one either.
void AdvancedSettingsDialog::setDevicePropertyData(DevicePropertyData* record)
{
    if (!m_writeEnabled || !m_capability || !record)
        return;
    m_record = record;
    showSourceSettings(record->getSourceParam().getCurrentVideoSource());
}

// An editable combo accepts text outside the list; writeSettings() sends depth code 0 for text the
// map does not know.
void AdvancedSettingsDialog::setDataBitEditable(bool editable)
{
    m_dataBitCombo->setEditable(editable);
}

// tr() was evaluated once in initUi(), so a language change shows up only after this call. Combo
// items are not renamed; they change when their lists are filled again.
void AdvancedSettingsDialog::retranslateTexts()
{
    setWindowTitle(tr("高级"));
    m_normalRadio->setText(tr("常规"));
    m_customRadio->setText(tr("自定义"));
    m_sourceTypeCaption->setText(tr("源类型"));
    m_arrangementCaption->setText(tr("排布"));
    m_currentSourceCaption->setText(tr("当前源"));
    m_resolutionCaption->setText(tr("分辨率"));
    m_refreshRateCaption->setText(tr("刷新率"));
    m_dataBitCaption->setText(tr("位深"));
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
    m_sourceTypeEdit->setText(tr("当前源"));
}

// Reloads the combos from m_lists. An empty list leaves the combo's present items in place.
void AdvancedSettingsDialog::refreshLists()
{
    updateSourceTypeControls();
    const QStringList depths = m_lists.getDataBitList();
    if (!depths.isEmpty())
        setDataBitList(depths);
    // Source types are filled before the current-source and arrangement lists, which are looked up
    // by the source type now selected.
    const QStringList sources = m_lists.getVideoSourceList();
    if (!sources.isEmpty())
        fillSourceTypeCombo(sources);
    const QStringList current = m_lists.getCurrentSourceList(m_sourceTypeCombo->currentText());
    if (!current.isEmpty())
        setCurrentSourceList(current);
    const QStringList arrangements = m_lists.getArrangementList(m_sourceTypeCombo->currentText());
    if (!arrangements.isEmpty())
        setArrangementList(arrangements);
    const QStringList resolutions = m_lists.getResolutionList();
    if (!resolutions.isEmpty())
        setResolutionList(resolutions);
    const QStringList rates = m_lists.getRefreshRateList();
    if (!rates.isEmpty())
        setRefreshRateList(rates);
}

// Shows either the combo or the fixed text edit for the source type. Without a capability or its
// input property the controls stay as they are.
void AdvancedSettingsDialog::updateSourceTypeControls()
{
    if (!m_capability || !m_capability->m_inputProperty)
        return;
    const inputProperty* input = m_capability->m_inputProperty;
    if (input->ManualSwitchInput) {
        m_sourceTypeCombo->show();
        m_sourceTypeEdit->hide();
        m_sourceTypeCaption->setStyleSheet(QString::fromLatin1(kActiveCaptionStyle));
    } else {
        m_sourceTypeCombo->hide();
        m_sourceTypeEdit->show();
        m_sourceTypeCaption->setStyleSheet(QString::fromLatin1(kGreyCaptionStyle));
    }
    // Independent of visibility: with ManualSwitchInput set and SetInput not set, the combo is
    // shown but disabled.
    m_sourceTypeCombo->setEnabled(input->SetInput);
}

void AdvancedSettingsDialog::on_notifyVisivbleControl(bool visible)
{
    m_arrangementCaption->setVisible(visible);
    m_arrangementCombo->setVisible(visible);
}

void AdvancedSettingsDialog::on_notifyVisivbleCurrentSource(bool visible)
{
    m_currentSourceCaption->setVisible(visible);
    m_currentSourceCombo->setVisible(visible);
}

void AdvancedSettingsDialog::on_notifyEnableDataBit(bool enabled)
{
    m_dataBitCombo->setEnabled(enabled);
}

// Like the other index slots, passes the index on to the dialog's listeners. These also hear
// changes made by code, including -1 when a filled combo is cleared.
void AdvancedSettingsDialog::on_sourceTypeCurrentIndexChanged(int index)
{
    emit signal_sourceTypeIndexChanged(index);
}

void AdvancedSettingsDialog::on_arrangementCurrentIndexChanged(int index)
{
    emit signal_arrangementIndexChanged(index);
}

void AdvancedSettingsDialog::on_currentSourceIndexChanged(int index)
{
    emit signal_currentSourceIndexChanged(index);
}

void AdvancedSettingsDialog::on_CurrentSouceCurrentTextChanged(const QString& text)
{
    Q_UNUSED(text)
}

void AdvancedSettingsDialog::on_resolutionCurrentChanged(int index)
{
    emit signal_resolutionCurrentChanged(index);
}

void AdvancedSettingsDialog::on_refreshRateCurrentIndexChanged(int index)
{
    emit signal_refreshRateCurrentIndexChanged(index);
}

void AdvancedSettingsDialog::on_adeepCurrentIndexChanged(int index)
{
    emit signal_adeepCurrentIndexChanged(index);
}

// Runs for user choices and for changes made by code. The dependent lists are refilled even during
// a guarded refill; the guard only holds back the reload of stored settings.
void AdvancedSettingsDialog::on_sourceTypeCurrentTextChanged(const QString& text)
{
    const QStringList arrangements = m_lists.getArrangementList(text);
    if (!arrangements.isEmpty())
        setArrangementList(arrangements);
    const QStringList current = m_lists.getCurrentSourceList(text);
    if (!current.isEmpty())
        setCurrentSourceList(current);
    if (m_refillGuard) {
        m_refillGuard = false;
        return;
    }
    // Text missing from the map, such as the empty text of a cleared combo, gives code 0.
    const int code = int(m_lists.getVideoSourceMap().value(text, enumVideoSource(0)));
    if (m_record)
        showSourceSettings(code);
}

// Loads the stored settings of one source into the controls. A value missing from its combo leaves
// that combo's selection unchanged, while the size boxes are set regardless of the resolution
// list.
void AdvancedSettingsDialog::showSourceSettings(int sourceCode)
{
    if (!m_record)
        return;
    m_sourceSection = m_record->getSourceParam();
    // A local copy, because selecting the source type below can re-enter this method and reassign
    // m_sourceSection.
    const SourceFormatParam settings = m_sourceSection.getSourceParam(sourceCode).getFormat();
    const QString sourceName = DataListGet::nameOfVideoSource(m_lists.getVideoSourceMap(), sourceCode);
    m_currentSourceText = sourceName;
    // Must come first: a changed text refills the arrangement and current-source combos, which
    // would discard selections already made there. The slot may call back here for the same
    // source; the text is then already current, so no further change is emitted and the nesting
    // ends.
    selectText(m_sourceTypeCombo, sourceName);
    selectText(m_arrangementCombo, DataListGet::nameOfCode(m_lists.getArrangementMap(), settings.getSplitMode()));
    // Uses the separator that resolutionOfText() splits on, so 1920 and 1080 become "1920x1080"
    // and can be read back.
    selectText(m_resolutionCombo,
               QString::number(settings.getWidth()) + m_separator + QString::number(settings.getHeight()));
    selectText(m_refreshRateCombo, QString::number(settings.getRefreshRate()));
    selectText(m_dataBitCombo, DataListGet::nameOfCode(m_lists.getDataBitMap(), settings.getBitDepth()));
    selectText(m_currentSourceCombo, sourceName);
    m_widthBox->setValue(settings.getWidth());
    m_heightBox->setValue(settings.getHeight());
}

bool AdvancedSettingsDialog::arrangementGrid(int arrangementCode, int* columns, int* rows)
{
    // Columns x rows of tiles, as the total size of each arrangement implies.
    static const int grids[][2] = {{2, 2}, {1, 4}, {4, 1}, {1, 2}, {2, 1}, {3, 1}, {1, 3}};
    // The code is the row index in the table: 0 gives 2 x 2 and 5 gives 3 columns by 1 row. For a
    // code outside 0 to 6 the outputs are left untouched.
    if (arrangementCode < 0 || arrangementCode >= int(sizeof(grids) / sizeof(grids[0])))
        return false;
    *columns = grids[arrangementCode][0];
    *rows = grids[arrangementCode][1];
    return true;
}

SourceFormatParam AdvancedSettingsDialog::edidSettingsFor(int sourceCode, int arrangementCode, int refreshRate,
                                                          int colourDepth, int tileWidth, int tileHeight)
{
    SourceFormatParam settings;
    settings.setSplitMode(arrangementCode);
    settings.setRefreshRate(refreshRate);
    settings.setBitDepth(colourDepth);
    settings.setWidth(tileWidth);
    settings.setHeight(tileHeight);
    // Other sources keep the tile size as the whole picture and get no split regions, though the
    // arrangement code is still recorded.
    if (sourceCode != kDualLinkSource)
        return settings;
    int columns = 0;
    int rows = 0;
    QList<QRect> tiles;
    if (arrangementGrid(arrangementCode, &columns, &rows)) {
        // Arrangement 4 is 2 columns by 1 row, so 1920 x 1080 tiles give a 3840 x 1080 total, with
        // tiles at x = 0 and x = 1920.
        settings.setWidth(columns * tileWidth);
        settings.setHeight(rows * tileHeight);
        // Tiles are listed row by row, left to right; for 2 x 2 the second entry is the top right
        // tile.
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                tiles.append(QRect(column * tileWidth, row * tileHeight, tileWidth, tileHeight));
        }
    } else {
        // No layout: the whole picture is one tile of the default size.
        settings.setWidth(SourceFormatParam::DefaultWidth);
        settings.setHeight(SourceFormatParam::DefaultHeight);
        tiles.append(QRect(0, 0, SourceFormatParam::DefaultWidth, SourceFormatParam::DefaultHeight));
    }
    settings.setSplitRegions(tiles);
    return settings;
}

bool AdvancedSettingsDialog::resolutionOfText(const QString& text, int* width, int* height) const
{
    // "1920x1080" gives two parts and succeeds; "1920" gives one and fails with the outputs
    // untouched. When a part is not a number, the outputs are still written, with 0 for that part,
    // so callers must check the result before using them.
    const QStringList parts = text.split(m_separator);
    if (parts.size() != 2)
        return false;
    bool widthOk = false;
    bool heightOk = false;
    *width = parts.at(0).toInt(&widthOk);
    *height = parts.at(1).toInt(&heightOk);
    return widthOk && heightOk;
}

bool AdvancedSettingsDialog::writeSettings()
{
    // Without a target the adapter would write to whatever device it kept.
    if (!m_targetDevice)
        return false;
    const QMap<QString, enumVideoSource> sources = m_lists.getVideoSourceMap();
    // Texts are translated through the maps; an unknown source, depth or arrangement becomes 0, as
    // does a refresh rate that is not a number.
    const int sourceCode = int(sources.value(m_sourceTypeCombo->currentText(), enumVideoSource(0)));
    const int colourDepth = m_lists.getDataBitMap().value(m_dataBitCombo->currentText(), 0);
    const int arrangement = m_lists.getArrangementMap().value(m_arrangementCombo->currentText(), 0);
    const int refreshRate = m_refreshRateCombo->currentText().toInt();
    // Starts from the typed size. The list size is parsed into separate variables, so a failed
    // parse cannot overwrite these values.
    int width = m_widthBox->value();
    int height = m_heightBox->value();
    int listWidth = 0;
    int listHeight = 0;
    // A resolution text that is no "WxH" leaves the typed size in place.
    if (m_normalMode && resolutionOfText(m_resolutionCombo->currentText(), &listWidth, &listHeight)) {
        width = listWidth;
        height = listHeight;
    }
    const SourceFormatParam settings =
        edidSettingsFor(sourceCode, arrangement, refreshRate, colourDepth, width, height);
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // The target is handed over before setEDID(), which takes no device argument of its own.
    adapter->setListDeviceBase({m_targetDevice}, {}, {});
    return adapter->setEDID(sourceCode, settings);
}

void AdvancedSettingsDialog::accept()
{
    // With writing disabled this check is skipped, and OK only records the chosen source and
    // closes. A missing target device and a failed setEDID() lead to the same message.
    if (m_writeEnabled && !writeSettings()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("设置失败，请检查设备连接！"), tr("确定"));
        return;
    }
    // Recorded only once the write has succeeded or was not wanted, so getCurrentSourceText() does
    // not pick up a choice whose write failed.
    m_currentSourceText = m_sourceTypeCombo->currentText();
    QDialog::accept();
}
