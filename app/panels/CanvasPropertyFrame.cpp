/*
 * Turns edits of the canvas settings into signals for the owner and lets the owner push values
 * back through setters. The grid size boxes and the check box report through their change signals,
 * so a setter that alters one of them runs the same slot as a user's edit. The screen name is
 * reported only on Return, and the colour only after a dialog is accepted. The constructor creates
 * and connects the controls, then arranges them in initLayout(), and last colours the button from
 * the loaded settings.
 */
#include "CanvasPropertyFrame.h"

#include "CheckBoxEx.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "SpinBoxEx.h"
#include "StyleHelper.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListView>
#include <QRegExpValidator>
#include <QToolButton>
#include <QVariant>

const QColor CanvasPropertyFrame::DefaultGridColor = QColor(106, 108, 117);

namespace {

// The QColorDialog rule is here because style sheets pass down to child widgets, and
// on_colorFilterClicked() opens its dialog as a child of this pane.
const char kPaneStyle[] = "QFrame{background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;}"
                          "QColorDialog{background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;}";

// Makes the right-aligned label of one grid row. The text is left to the caller, since
// retranslateUI() has to set it again later.
LabelEx* caption(QWidget* parent)
{
    auto* label = new LabelEx(parent);
    // At least the design's width, more for a longer caption.
    label->setMinimumWidth(85);
    label->setFixedHeight(20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

CanvasPropertyFrame::CanvasPropertyFrame(QWidget* parent)
    : QFrame(parent)
{
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    setStyleSheet(QString::fromLatin1(kPaneStyle));
    setFixedHeight(220);

    // The unit label and box are hidden and placed by fixed geometry; initLayout() leaves them
    // out, so they take no room in the grid.
    m_unitLabel = new LabelEx(this);
    m_unitLabel->setGeometry(0, 22, 85, 20);
    m_unitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_unitLabel->setText(tr("单位"));
    m_unitLabel->hide();
    m_unitCombo = new QComboBox(this);
    m_unitCombo->setView(new QListView(m_unitCombo));
    m_unitCombo->setGeometry(100, 16, 108, 30);
    m_unitCombo->setStyleSheet(m_styleSheet);
    m_unitCombo->addItem(tr("pix"));
    m_unitCombo->hide();
    // Connected after the item is added, so the move of the current index from -1 to 0 does not
    // reach the slot.
    connect(m_unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CanvasPropertyFrame::on_unitCurrentIndexChanged);

    m_colorLabel = caption(this);
    m_colorLabel->setText(tr("网格颜色"));
    m_colorButton = new QToolButton(this);
    m_colorButton->setFixedSize(28, 20);
    m_colorButton->setCursor(Qt::PointingHandCursor);
    connect(m_colorButton, &QToolButton::clicked, this, &CanvasPropertyFrame::on_colorFilterClicked);

    // Connected before the range is set: the range moves both values from 0
    // to 5, which stores 5 and reports it while nothing listens yet.
    m_gridWidthLabel = caption(this);
    m_gridWidthLabel->setText(tr("网格宽"));
    m_gridWidthBox = new SpinBoxEx(this);
    m_gridWidthBox->setFixedSize(60, 20);
    connect(m_gridWidthBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CanvasPropertyFrame::slot_gridWidthValueChanged);
    m_gridWidthBox->setRange(GridMinimum, GridMaximum);

    m_gridHeightLabel = caption(this);
    m_gridHeightLabel->setText(tr("网格高"));
    m_gridHeightBox = new SpinBoxEx(this);
    m_gridHeightBox->setFixedSize(60, 20);
    connect(m_gridHeightBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CanvasPropertyFrame::slot_gridHeightValueChanged);
    m_gridHeightBox->setRange(GridMinimum, GridMaximum);

    m_screenNameLabel = caption(this);
    m_screenNameLabel->setText(tr("显示屏名称"));
    m_screenNameEdit = new LineEditEx(this);
    m_screenNameEdit->setFixedSize(105, 20);
    m_screenNameEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Named before the style sheet is applied, so that a selector on the object name can match at
    // once.
    m_screenNameEdit->setObjectName(QStringLiteral("NoBorderLineEdit"));
    m_screenNameEdit->setStyleSheet(m_styleSheet);
    // Typing that cannot lead to a valid name is refused by the edit, such as a colon or a 17th
    // character. An empty field counts as unfinished input, for which Return is not reported.
    m_nameValidator = new QRegExpValidator(QRegExp(screenNamePattern(), Qt::CaseSensitive), this);
    m_screenNameEdit->setValidator(m_nameValidator);
    connect(m_screenNameEdit, &QLineEdit::returnPressed, this, &CanvasPropertyFrame::slot_changeScreenName);

    m_disableBox = new CheckBoxEx(this);
    m_disableBox->setFixedSize(200, 20);
    m_disableBox->setObjectName(QStringLiteral("ThirDifferSpaceCheckBox"));
    m_disableBox->setStyleSheet(m_styleSheet);
    m_disableBox->setText(tr("禁止编辑"));
    connect(m_disableBox, &QCheckBox::stateChanged, this, &CanvasPropertyFrame::on_enabledCanvasStateChanged);

    // Must follow the creation of all the controls, as it adds them to the grid by pointer.
    initLayout();

    // Built before the settings are loaded, the button shows the default colour.
    const SystemConfig* config = SystemConfigManager::getInstance()->getSystemConfig();
    m_colorButton->setStyleSheet(colorButtonStyle(config ? config->getGridColol() : DefaultGridColor));
}

CanvasPropertyFrame::~CanvasPropertyFrame() = default;

// The variant turns the colour into its hex name, so QColor(106, 108, 117) is written as #6a6c75.
QString CanvasPropertyFrame::colorButtonStyle(const QColor& color)
{
    return QStringLiteral("QToolButton{background:") + QVariant(color).toString()
           + QStringLiteral(";border:1px solid rgb(99,104,118);}");
}

// The anchors and the count apply to the whole name: "Wall 1" matches, while "Wall/1" and an empty
// text do not. Spaces count towards the 16 characters.
QString CanvasPropertyFrame::screenNamePattern()
{
    // Regular-expression text: the backslash is escaped once for the engine.
    return QStringLiteral("^[^\\\\/:*?\"<>|]{1,16}$");
}

void CanvasPropertyFrame::initLayout()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_colorLabel, 0, 0);
    grid->addWidget(m_colorButton, 0, 1);
    grid->addWidget(m_gridWidthLabel, 1, 0);
    grid->addWidget(m_gridWidthBox, 1, 1);
    grid->addWidget(m_gridHeightLabel, 2, 0);
    grid->addWidget(m_gridHeightBox, 2, 1);
    grid->addWidget(m_screenNameLabel, 3, 0);
    grid->addWidget(m_screenNameEdit, 3, 1);
    grid->addWidget(m_disableBox, 4, 0, 1, 2, Qt::AlignHCenter);

    // Installed on the frame itself and takes over the grid. The equal stretches on both sides
    // keep the block of controls centred when the pane is wider than it needs.
    auto* box = new QHBoxLayout(this);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    box->addStretch();
    box->addLayout(grid);
    box->addStretch();
}

// Sets the colour that getGridColor() returns and the dialog starts from. It neither restyles the
// button nor emits a signal.
void CanvasPropertyFrame::setGridColor(const QColor& color)
{
    m_gridColor = color;
}

void CanvasPropertyFrame::setGridWidth(int width)
{
    // Stored before the box is set, because the box may correct the value. With the box at 100, a
    // width of 600 is bounded to 512, and slot_gridWidthValueChanged() then overwrites the field
    // with 512 and reports it. In the opposite order the field would end at 600.
    m_gridWidth = width;
    m_gridWidthBox->setValue(width);
}

void CanvasPropertyFrame::setGridHeight(int height)
{
    m_gridHeight = height;
    // A height the box already shows causes no change signal, so setting the same value again is
    // not reported.
    m_gridHeightBox->setValue(height);
}

void CanvasPropertyFrame::setDisabledCanvas(bool disabled)
{
    // Reaches on_enabledCanvasStateChanged() only if the state really changes.
    m_disableBox->setChecked(disabled);
}

bool CanvasPropertyFrame::isDisabledCanvas() const
{
    return m_disableBox->checkState() != Qt::Unchecked;
}

// Emits nothing, since setting text is not a press of Return. The validator does not filter text
// set this way either, so slot_changeScreenName() may still refuse it later.
void CanvasPropertyFrame::setScreenName(const QString& name)
{
    m_screenNameEdit->setText(name);
}

void CanvasPropertyFrame::clearScreenNameFocus()
{
    m_screenNameEdit->clearFocus();
}

// Renews the captions only and leaves values, colour and screen name alone. The unit box must keep
// its item 0, whose text is replaced in place.
void CanvasPropertyFrame::retranslateUI()
{
    m_unitLabel->setText(tr("单位"));
    m_unitCombo->setItemText(0, tr("pix"));
    m_colorLabel->setText(tr("网格颜色"));
    m_screenNameLabel->setText(tr("显示屏名称"));
    m_disableBox->setText(tr("禁止编辑"));
    m_screenNameEdit->setStrToolTips(tr("不能输入") + QStringLiteral(" /:*?\"<>|"));
    m_gridWidthLabel->setText(tr("网格宽"));
    m_gridHeightLabel->setText(tr("网格高"));
}

void CanvasPropertyFrame::on_colorFilterClicked()
{
    QColorDialog dialog(m_gridColor, this);
    dialog.setWindowTitle(QString());
    const int result = ModalSeam::exec(&dialog);
    // A cancelled dialog is mapped to an invalid colour, so the single test below covers both
    // cancelling and a missing selection, and nothing is changed or reported.
    const QColor chosen = result == QDialog::Accepted ? dialog.selectedColor() : QColor();
    if (!chosen.isValid())
        return;
    // Sent before the field is updated: a directly connected receiver must use the argument, as
    // getGridColor() still returns the previous colour at this point.
    emit signals_notifyGridColor(chosen);
    m_gridColor = chosen;
    m_colorButton->setStyleSheet(colorButtonStyle(chosen));
}

// Unlike setGridStep(), which only stores the step, this also reports it.
void CanvasPropertyFrame::on_gridStepValueChanged(int step)
{
    m_gridStep = step;
    emit signals_notifyStepValue(step);
}

void CanvasPropertyFrame::on_enabledCanvasStateChanged(int state)
{
    // The state arrives as the integer value of Qt::CheckState; only 2, fully checked, is reported
    // as true.
    emit signals_notifyDisabledCanvas(state == Qt::Checked);
}

void CanvasPropertyFrame::on_unitCurrentIndexChanged(int index)
{
    Q_UNUSED(index)
}

void CanvasPropertyFrame::slot_changeScreenName()
{
    // returnPressed comes only for acceptable text; the check keeps the rule here too.
    QString text = m_screenNameEdit->text();
    // validate() takes the text and the cursor position by non-const reference and may change
    // them, hence the local copies.
    int position = 0;
    if (m_nameValidator->validate(text, position) != QValidator::Acceptable)
        return;
    emit signals_changeScreenName(m_screenNameEdit->text());
}

void CanvasPropertyFrame::slot_gridWidthValueChanged(int width)
{
    // Stored before the signal, so a receiver that calls getGridWidth() sees the new value. If it
    // passes the same width back to setGridWidth(), the box sees no change and the exchange ends
    // there.
    m_gridWidth = width;
    emit signals_notifyWidthValue(width);
}

void CanvasPropertyFrame::slot_gridHeightValueChanged(int height)
{
    m_gridHeight = height;
    emit signals_notifyHeightValue(height);
}
