/*
 * Lets the operator pick a colorimeter and type luminance, Cx and Cy for the red, green and blue
 * primaries of the selected batch. A choice in the box writes operation type and precision to the
 * shared batch model, resets the primaries of its batches and refills the table. An edit in the
 * table is checked, rounded to three decimals, coloured and, once its row is complete and
 * storable, written to the selected batch. Code that fills or repaints cells blocks the table's
 * signals first, because otherwise it would be taken for an edit. The row index doubles as the
 * colour index throughout: 0 red, 1 green, 2 blue.
 */
#include "MultiBatchOriginalValueWidget.h"

#include "BatchModelManager.h"
#include "Colorimeter.h"
#include "GunMeasurementPrecision.h"
#include "OriginalValueDefalutSetting.h"
#include "SingleBatchData.h"
#include "calibmath/ChromaRegions.h"

#include "LabelEx.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// The enabled colour also marks an accepted row. Red marks a row that failed the region test or
// could not be stored.
const QColor EnabledText(230, 230, 230);
const QColor DisabledText(112, 112, 112);
const QColor RefusedText(255, 0, 0);

// A file that cannot be opened gives an empty string, so the widget is then built without those
// rules and no error is raised.
QString readStyle(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Fixed notation never yields an exponent, so the result for a non-negative value still passes
// isValidValueText. Small values vanish: 0.0004 becomes "0.000".
QString fixed3(double v)
{
    return QString::number(v, 'f', 3);
}

// Looked up afresh on each call, because the selection can change between two edits. Callers must
// handle a null result.
SingleBatchData* selectedBatch()
{
    BatchModelManager* model = BatchModelManager::getInstance();
    return model->getBatchData(model->getSelectedBatchUuid());
}

} // namespace

MultiBatchOriginalValueWidget::MultiBatchOriginalValueWidget(QWidget* parent, const QString& configPath)
    : QFrame(parent)
{
    // Registered so that the preview colour signal can also travel through a queued connection.
    qRegisterMetaType<Qt::GlobalColor>("Qt::GlobalColor");
    initUi();
    // Needs the widgets from initUi. For a run that is not resumed, filling the box already runs
    // slot_currentIndexChanged, so constructing this widget writes to the model.
    initColorimeterChoice(configPath.isEmpty() ? OriginalValueDefalutSetting::configPath() : configPath);
    setObjectName(QStringLiteral("MultiBatchOriginalValueWidget"));
    // Applied after the class properties are set, since a later change of such a property is not
    // picked up without polishing the widget again. The second sheet wins where both have equally
    // specific rules.
    setStyleSheet(readStyle(QStringLiteral(":/qss/global_style.css"))
                  + readStyle(QStringLiteral(":/multibatchresource/style/multibatchview.css")));
}

MultiBatchOriginalValueWidget::~MultiBatchOriginalValueWidget()
{
    // Created without a parent, so Qt does not delete it.
    delete m_setting;
}

void MultiBatchOriginalValueWidget::initUi()
{
    auto* values = new QFrame(this);
    values->setFrameShape(QFrame::NoFrame);
    auto* title = new QLabel(tr("原始值设置"), values);
    title->setFixedHeight(20);

    m_choiceLabel = new LabelEx(values);
    // The captions take the width their texts need, at least the design's.
    m_choiceLabel->setMinimumWidth(120);
    m_choiceLabel->setFixedHeight(20);
    m_choiceLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_choiceLabel->setText(tr("选择色度计"));
    m_choice = new QComboBox(values);
    m_choice->setFixedSize(120, 30);
    m_choice->setView(new QListView(m_choice));
    m_precisionLabel = new LabelEx(values);
    m_precisionLabel->setMinimumWidth(150);
    m_precisionLabel->setFixedHeight(20);
    m_precisionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_precisionLabel->setText(tr("色度测量精度"));
    m_precision = new QDoubleSpinBox(values);
    m_precision->setFixedSize(70, 20);
    m_precision->setRange(0, 1);
    // Has to come before setValue: with the default two decimals, 0.004 would be rounded to 0.00.
    m_precision->setDecimals(4);
    m_precision->setSingleStep(0.0001);
    // Set before the connect below, so this starting value is not written to the model.
    m_precision->setValue(0.004);
    connect(m_precision, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &MultiBatchOriginalValueWidget::slot_valueChangedSpinBox);
    // The precision on a line of its own under the colorimeter: beside it
    // the longer languages' caption had no room.
    auto* choiceRow = new QHBoxLayout;
    choiceRow->setSpacing(16);
    choiceRow->addWidget(m_choiceLabel);
    choiceRow->addWidget(m_choice);
    choiceRow->addStretch();
    auto* precisionRow = new QHBoxLayout;
    precisionRow->setSpacing(16);
    precisionRow->addWidget(m_precisionLabel);
    precisionRow->addWidget(m_precision);
    precisionRow->addStretch();
    auto* controls = new QVBoxLayout;
    controls->setSpacing(8);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addLayout(choiceRow);
    controls->addLayout(precisionRow);

    m_table = new QTableWidget(3, 4, values);
    m_table->setProperty("class", QStringLiteral("ColorimeterTableWidget"));
    // Header and rows take 40 + 3 × 40 = 160, which leaves 2 spare. Both scroll bars are off, so
    // taller rows would be cut unless this height grows too.
    m_table->setFixedHeight(162);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setContextMenuPolicy(Qt::NoContextMenu);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalHeaderLabels({tr("LED"), tr("亮度"), tr("Cx"), tr("Cy")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setEnabled(false);
    m_table->horizontalHeader()->setMinimumHeight(40);
    m_table->verticalHeader()->hide();
    const QStringList names{tr("红"), tr("绿"), tr("蓝")};
    const char* classes[] = {"TableWidgetRedBtn", "TableWidgetGreenBtn", "TableWidgetBlueBtn"};
    // The row order is a contract: GMPColor, the chromaticity regions and the three button
    // connections all count red, green, blue from 0.
    for (int row = 0; row < 3; ++row) {
        m_table->setRowHeight(row, 40);
        auto* cell = new QFrame(m_table);
        auto* button = new QPushButton(cell);
        button->setFixedSize(22, 18);
        button->setProperty("class", QLatin1String(classes[row]));
        m_buttons << button;
        auto* label = new QLabel(names[row], cell);
        label->setFixedWidth(50);
        label->setProperty("class", QStringLiteral("TableWidgetLabel"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* h = new QHBoxLayout;
        h->setSpacing(5);
        h->setContentsMargins(0, 0, 0, 0);
        h->addStretch();
        h->addWidget(button);
        h->addWidget(label);
        h->addStretch();
        auto* v = new QVBoxLayout(cell);
        v->setSpacing(0);
        v->setContentsMargins(0, 0, 0, 0);
        v->addStretch();
        v->addLayout(h);
        v->addStretch();
        // Column 0 holds a widget and no item, so item(row, 0) is null. That is why the loops over
        // cells start at column 1.
        m_table->setCellWidget(row, 0, cell);
        for (int column = 1; column < 4; ++column) {
            // Every value cell gets its item here, and the rest of the class dereferences
            // item(row, column) without a null check.
            auto* item = new QTableWidgetItem(QString());
            item->setTextAlignment(Qt::AlignCenter);
            m_table->setItem(row, column, item);
        }
    }
    connect(m_buttons[0], &QPushButton::clicked, this, &MultiBatchOriginalValueWidget::slot_redBtnClicked);
    connect(m_buttons[1], &QPushButton::clicked, this, &MultiBatchOriginalValueWidget::slot_greenBtnClicked);
    connect(m_buttons[2], &QPushButton::clicked, this, &MultiBatchOriginalValueWidget::slot_blueBtnClicked);
    connect(m_table, &QTableWidget::itemDoubleClicked, this,
            &MultiBatchOriginalValueWidget::slot_tableWidgetItemDoubleClicked);
    connect(m_table, &QTableWidget::currentItemChanged, this,
            &MultiBatchOriginalValueWidget::slot_tableWidgetCurrentItemChanged);
    // Connected only after the table is filled, because setItem emits itemChanged too. Connected
    // earlier, the slot would run for the first cell and read neighbours in the row that do not
    // exist yet.
    connect(m_table, &QTableWidget::itemChanged, this, &MultiBatchOriginalValueWidget::slot_tableWidgetItemChanged);

    auto* inner = new QVBoxLayout;
    inner->setSpacing(16);
    inner->setContentsMargins(8, 0, 0, 0);
    inner->addLayout(controls);
    inner->addWidget(m_table);
    inner->addStretch();
    auto* section = new QVBoxLayout(values);
    section->setSpacing(16);
    section->setContentsMargins(0, 0, 0, 0);
    section->addWidget(title);
    section->addLayout(inner);
    section->addStretch();

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    auto* row = new QHBoxLayout(frame);
    // Apart from the legend, leaving the values their room.
    row->setSpacing(24);
    row->setContentsMargins(32, 0, 32, 6);
    row->addWidget(values);
    row->addWidget(initLegend());
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    layout->addStretch();
}

// Builds the colour key. The swatches get no colour in code, only a class property for a style
// sheet selector to match, so these names have to agree with the sheet.
QFrame* MultiBatchOriginalValueWidget::initLegend()
{
    auto* legend = new QFrame(this);
    legend->setFrameShape(QFrame::NoFrame);
    legend->setFixedWidth(288);
    auto* layout = new QVBoxLayout(legend);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new LabelEx(legend);
    title->setText(tr("颜色说明"));
    layout->addWidget(title);
    const QList<QPair<const char*, QString>> rows{
        {"FstColorLabel", tr("当前批次采样区域颜色")},    {"SecColorLabel", tr("当前批次应用区域颜色")},
        {"ThirColorLabel", tr("当前批次已调节区域颜色")}, {"FourColorLabel", tr("其他批次采样区域颜色")},
        {"FifthColorLabel", tr("其他批次应用区域颜色")},  {"SixColorLabel", tr("其他批次已调节区域颜色")}};
    for (const auto& r : rows) {
        auto* line = new QHBoxLayout;
        line->setSpacing(16);
        line->setContentsMargins(8, 0, 0, 0);
        auto* swatch = new QLabel(legend);
        swatch->setFixedSize(20, 16);
        swatch->setProperty("class", QLatin1String(r.first));
        auto* text = new LabelEx(legend);
        text->setFixedSize(240, 20);
        text->setText(r.second);
        line->addWidget(swatch);
        line->addWidget(text);
        line->addStretch();
        layout->addLayout(line);
    }
    layout->addStretch();
    return legend;
}

void MultiBatchOriginalValueWidget::initColorimeterChoice(const QString& configPath)
{
    m_setting = new OriginalValueDefalutSetting;
    m_setting->load(configPath);
    m_colorimeters = m_setting->getColorimeterList();
    // Connected before the box is filled on purpose. The first addItem on an empty box selects
    // index 0 and emits the signal, which sets the operation type and starting primaries;
    // setCurrentIndex(0) below then changes nothing.
    connect(m_choice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MultiBatchOriginalValueWidget::slot_currentIndexChanged);
    {
        // A window opened on a run from a file keeps the run's type and the
        // primaries it was saved with; a new run starts without colorimeter.
        const bool resumed = BatchModelManager::getInstance()->getOpreType() == BatchModelManager::ResumedAdjustment;
        // A blocker given a null pointer blocks nothing, so only a resumed run is filled silently.
        const QSignalBlocker blocker(resumed ? m_choice : nullptr);
        m_choice->addItem(tr("无色度计"));
        for (const Colorimeter* c : qAsConst(m_colorimeters))
            m_choice->addItem(c->getColorimeterName());
        m_choice->addItem(tr("其他色度计"));
        m_choice->setCurrentIndex(0);
    }
    updateColorimeterControls();
}

// The translated text serves as the key, here and in slot_currentIndexChanged, so the entries must
// have been added in the language tr() returns now.
bool MultiBatchOriginalValueWidget::isNoColorimeter() const
{
    return m_choice->currentText() == tr("无色度计");
}

// Changing flags or foreground emits itemChanged, hence the blocker; the view still repaints,
// since the model's own signals are not blocked. Enabling puts every value cell back to the normal
// colour, including cells that were red.
void MultiBatchOriginalValueWidget::setCellsEnabled(bool enabled)
{
    const QSignalBlocker blocker(m_table);
    for (int row = 0; row < 3; ++row) {
        for (int column = 1; column < 4; ++column) {
            QTableWidgetItem* item = m_table->item(row, column);
            if (enabled) {
                item->setFlags(Qt::ItemIsEditable | Qt::ItemIsEnabled);
                item->setForeground(EnabledText);
            } else {
                item->setFlags(item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled));
                item->setForeground(DisabledText);
            }
        }
    }
}

void MultiBatchOriginalValueWidget::updateColorimeterControls()
{
    const bool none = isNoColorimeter();
    m_precisionLabel->setVisible(!none);
    m_precision->setVisible(!none);
    m_table->setEnabled(!none);
    setCellsEnabled(!none);
}

// The steps build on each other: the primaries are reset by the new type, and the table is filled
// afterwards so that it shows the result. Any change of entry therefore discards values typed for
// all batches.
void MultiBatchOriginalValueWidget::slot_currentIndexChanged(int)
{
    const QString text = m_choice->currentText();
    BatchModelManager* model = BatchModelManager::getInstance();
    for (const Colorimeter* c : qAsConst(m_colorimeters)) {
        if (c->getColorimeterName() == text) {
            // Written directly as well as through the spin box, which emits nothing when it
            // already shows this value. When it does change, its slot stores the value rounded to
            // four decimals.
            model->setColorMiterPrecision(c->getPrecisionValue());
            m_precision->setValue(c->getPrecisionValue());
            break;
        }
    }
    if (text == tr("其他色度计")) {
        model->setColorMiterPrecision(double(0.004f));
        m_precision->setValue(model->getColorMiterPrecision());
    }
    const int type
        = text == tr("无色度计") ? BatchModelManager::WithoutColorimeter : BatchModelManager::WithColorimeter;
    model->setOpreType(type);
    resetMeasuredPrimaries(type);
    fillTableFromSelectedBatch();
    updateColorimeterControls();
}

void MultiBatchOriginalValueWidget::slot_valueChangedSpinBox(double value)
{
    BatchModelManager::getInstance()->setColorMiterPrecision(value);
}

// Clears the primaries of every batch, not just the selected one. Without a colorimeter they are
// initialised again at once; with one they stay empty for the operator to fill in.
void MultiBatchOriginalValueWidget::resetMeasuredPrimaries(int operationType)
{
    // The primaries of a run from a file are what it was saved with.
    if (operationType == BatchModelManager::ResumedAdjustment)
        return;
    BatchModelManager* model = BatchModelManager::getInstance();
    for (const QString& uuid : model->getBatchUuidList()) {
        SingleBatchData* batch = model->getBatchData(QUuid(uuid));
        if (!batch)
            continue;
        batch->clearBatchGunCfg();
        if (operationType == BatchModelManager::WithoutColorimeter)
            batch->initBatchGunCfg();
    }
}

void MultiBatchOriginalValueWidget::fillTableFromSelectedBatch()
{
    const SingleBatchData* batch = selectedBatch();
    if (!batch)
        return;
    // A fill is not an edit: the table's change signal stays quiet.
    const QSignalBlocker blocker(m_table);
    if (batch->getBatchGunCfg().isEmpty()) {
        for (int row = 0; row < 3; ++row)
            for (int column = 1; column < 4; ++column)
                m_table->item(row, column)->setText(QString());
    }
    for (const GunMeasurementPrecision* gun : batch->getBatchGunCfg()) {
        // GMPColor is used as the row number, and outside 0 to 2 item() would return null.
        if (!gun || gun->GMPColor < 0 || gun->GMPColor > 2)
            continue;
        m_table->item(gun->GMPColor, 1)->setText(fixed3(gun->Lum));
        m_table->item(gun->GMPColor, 2)->setText(fixed3(gun->Cx));
        m_table->item(gun->GMPColor, 3)->setText(fixed3(gun->Cy));
    }
    for (int row = 0; row < 3; ++row)
        for (int column = 1; column < 4; ++column)
            m_table->item(row, column)->setTextAlignment(Qt::AlignCenter);
}

// Even with reset set, a resumed run keeps its primaries, because the current type is passed on
// and resetMeasuredPrimaries returns early for it.
void MultiBatchOriginalValueWidget::refreshTable(bool reset)
{
    if (reset)
        resetMeasuredPrimaries(BatchModelManager::getInstance()->getOpreType());
    fillTableFromSelectedBatch();
}

// Brings the controls in line with the model, the reverse direction of slot_currentIndexChanged. A
// type without a branch of its own shows the entry for no colorimeter.
void MultiBatchOriginalValueWidget::syncWithModel()
{
    BatchModelManager* model = BatchModelManager::getInstance();
    const int type = model->getOpreType();
    QString entry = tr("无色度计");
    if (type == 1)
        entry = QStringLiteral("CS2000");
    else if (type == 2)
        entry = QStringLiteral("CS100A");
    else if (type == BatchModelManager::WithColorimeter)
        entry = tr("其他色度计");
    {
        // Showing the imported state must not change it: no operation type,
        // precision or primaries written.
        const QSignalBlocker choice(m_choice);
        const QSignalBlocker spin(m_precision);
        // An entry that is not in the list gives -1, and the box then keeps its present choice.
        const int index = m_choice->findText(entry);
        if (index >= 0)
            m_choice->setCurrentIndex(index);
        m_precision->setValue(model->getColorMiterPrecision());
    }
    fillTableFromSelectedBatch();
    updateColorimeterControls();
}

// Does nothing unless the run was resumed. Then the choice and precision are hidden and the saved
// primaries are shown read-only.
void MultiBatchOriginalValueWidget::applyAdjustmentStartedState()
{
    if (BatchModelManager::getInstance()->getOpreType() != BatchModelManager::ResumedAdjustment)
        return;
    m_choiceLabel->hide();
    m_choice->hide();
    m_precisionLabel->hide();
    m_precision->hide();
    refreshTable(false);
    m_table->setEnabled(false);
    setCellsEnabled(false);
}

// Enabling goes back through updateColorimeterControls instead of simply switching the table on,
// so it stays disabled while no colorimeter is chosen.
void MultiBatchOriginalValueWidget::setControlsDisabled(bool disabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_choiceLabel, m_choice, m_precisionLabel, m_precision})
        w->setDisabled(disabled);
    if (disabled) {
        m_table->setEnabled(false);
        setCellsEnabled(false);
    } else {
        updateColorimeterControls();
    }
}

void MultiBatchOriginalValueWidget::slot_redBtnClicked()
{
    // The colour goes out first, so a directly connected receiver already has it when the second
    // signal arrives. The other two buttons keep the same order.
    emit signal_currentPreviewColor(Qt::red);
    emit signal_rectListShow();
}

void MultiBatchOriginalValueWidget::slot_greenBtnClicked()
{
    emit signal_currentPreviewColor(Qt::green);
    emit signal_rectListShow();
}

void MultiBatchOriginalValueWidget::slot_blueBtnClicked()
{
    emit signal_currentPreviewColor(Qt::blue);
    emit signal_rectListShow();
}

// Programmatic fills block the table's signals, so every change that
// arrives here is the operator's: no latch is needed.
void MultiBatchOriginalValueWidget::slot_tableWidgetItemDoubleClicked(QTableWidgetItem*) {}

// Moving between cells changes nothing. initUi connects this slot, so removing it means removing
// that connect too.
void MultiBatchOriginalValueWidget::slot_tableWidgetCurrentItemChanged(QTableWidgetItem*, QTableWidgetItem*) {}

// Accepts plain unsigned decimals such as "12" or "0.313". A sign, an exponent, a comma, ".5" and
// "5." are all refused.
bool MultiBatchOriginalValueWidget::isValidValueText(const QString& text)
{
    static const QRegularExpression value(QStringLiteral("^[0-9]+([.]{1}[0-9]+){0,1}$"));
    return !text.isEmpty() && value.match(text).hasMatch();
}

// The condition for entering the batch. For x 0.64 and y 0.33 the sum is 0.97 and passes; 0.7 and
// 0.4 give 1.1 and fail. Zero is allowed for x, but not for luminance or y.
bool MultiBatchOriginalValueWidget::isStorableRow(double lum, double x, double y)
{
    return lum > 0 && x >= 0 && y >= 1e-5 && x + y <= 1;
}

// Decides the text colour only and never keeps a row out of the batch. The cast relies on the
// first three regions being numbered like the rows.
bool MultiBatchOriginalValueWidget::isChromaticityInRegion(int row, double x, double y)
{
    if (row < 0 || row > 2 || x < 0.00001 || y < 0.00001)
        return false;
    ChromaPoint p;
    p.x = float(x);
    p.y = float(y);
    return int(classifyChromaticity(p)) == row;
}

// An empty cell reads as 0 and fails the test. Typing 100 as luminance into an empty row thus
// turns it red until fitting Cx and Cy are there too.
void MultiBatchOriginalValueWidget::colourRow(int row)
{
    const double x = m_table->item(row, 2)->text().toDouble();
    const double y = m_table->item(row, 3)->text().toDouble();
    const QColor colour = isChromaticityInRegion(row, x, y) ? EnabledText : RefusedText;
    for (int column = 1; column < 4; ++column)
        m_table->item(row, column)->setForeground(colour);
}

void MultiBatchOriginalValueWidget::slot_tableWidgetItemChanged(QTableWidgetItem* item)
{
    if (!item || item->column() < 1)
        return;
    // The setText and setForeground calls below would otherwise emit itemChanged and enter this
    // slot again.
    const QSignalBlocker blocker(m_table);
    const int row = item->row();
    if (!isValidValueText(item->text())) {
        item->setText(QString());
    } else {
        item->setText(fixed3(item->text().toDouble()));
        colourRow(row);
    }
    if (row < 0 || row > 2)
        return;
    // Read back from the cells after rounding, so the batch receives what the screen shows:
    // 0.31272 typed is stored as 0.313. A row with an empty cell stores nothing.
    const QString lum = m_table->item(row, 1)->text();
    const QString x = m_table->item(row, 2)->text();
    const QString y = m_table->item(row, 3)->text();
    if (lum.isEmpty() || x.isEmpty() || y.isEmpty())
        return;
    storeMeasuredPrimary(lum.toDouble(), x.toDouble(), y.toDouble(), row);
}

// Expects colour in 0 to 2, which the caller has checked; it picks the row to paint red and the
// name stored with the primary.
void MultiBatchOriginalValueWidget::storeMeasuredPrimary(double lum, double x, double y, int colour)
{
    SingleBatchData* batch = selectedBatch();
    // A row the calculations would divide by zero or leave the diagram with
    // stays on screen in red and out of the batch.
    if (!batch || !isStorableRow(lum, x, y)) {
        for (int column = 1; column < 4; ++column)
            m_table->item(colour, column)->setForeground(RefusedText);
        return;
    }
    auto* gun = new GunMeasurementPrecision;
    gun->GMPColor = colour;
    gun->StrVersion = colour == 0   ? QStringLiteral("red")
                      : colour == 1 ? QStringLiteral("green")
                                    : QStringLiteral("blue");
    // Narrowed to float, which still holds three decimals for a chromaticity: 0.313 comes back as
    // "0.313" on the next fill.
    gun->Cx = float(x);
    gun->Cy = float(y);
    gun->Lum = float(lum);
    batch->setBatchGunCfg(gun);
}
