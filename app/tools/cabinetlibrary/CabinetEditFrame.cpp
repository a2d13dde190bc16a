/*
 * Runs the dialog that creates a cabinet type or edits an existing one. m_editMode decides which
 * fields are open and whose pixel size counts; setEditCabinet() fills the form from an entry. A
 * browsed file is read by the CabinetLibraryManager singleton, and both slotReadRCFGFile() and
 * accept() fetch the result from there. accept() checks the input, asks the owner by signal
 * whether the name is taken, fills a new record, copies the file into the library and only then
 * puts the record into m_cabinet. A check that fails leaves the dialog open and m_cabinet as it
 * was.
 */
#include "CabinetEditFrame.h"

#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "FileAccess.h"
#include "StyleHelper.h"
#include "TitleBar.h"
#include "ToolsLog.h"

#include "CheckBoxEx.h"
#include "CustomMegBox.h"
#include "DoubleSpinBoxEx.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "SafeFile.h"
#include "ScreenFit.h"
#include "SpinBoxEx.h"
#include "ToolButtonCombine.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

// Stands outside the anonymous namespace because Q_INIT_RESOURCE declares the resource's init
// function; inside a namespace that would declare a different function, and linking would fail.
static void initCabinetLibraryResources()
{
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(cabinetlibrary);
}

namespace {

// The two sizes differ in height only: unfolding the more part adds 156 pixels.
const QSize foldedSize(357, 334);
const QSize openSize(357, 490);

// Measures after the text is set and the style is applied, so the hint counts with the final font:
// a caption designed for 45 pixels whose text needs 60 becomes 60 wide. The size is then fixed; a
// caption that is to stretch must have its limits lifted afterwards, as buildForm() does for maker
// and name.
LabelEx* editCaption(const QString& text, int width, int height, QWidget* parent,
                 Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* label = new LabelEx(parent);
    label->setText(text);
    label->setAlignment(alignment);
    // At least the design's width, more where the language needs it.
    label->ensurePolished();
    label->setFixedSize(qMax(width, label->sizeHint().width()), height);
    return label;
}

// The row has no parent yet; it gets its owner, and its widgets theirs, when it is added to a
// layout that belongs to a widget.
QHBoxLayout* editRow(int spacing)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QFrame* editLine(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFixedHeight(2);
    frame->setStyleSheet(QStringLiteral("background-color: rgb(8,7,12);"));
    return frame;
}

} // namespace

CabinetEditFrame::CabinetEditFrame(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent, Qt::WindowFlags())
{
    // Comes before the style file is read, because that file and the icons are looked up in the
    // resources registered here.
    initCabinetLibraryResources();
    // buildForm() styles many widgets with this text, so it has to be loaded before that call.
    m_styleText = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    setFixedSize(foldedSize);
    buildForm();
    // Set a second time because fittedSize() can measure only once buildForm() has installed the
    // layout; before that it would return the design size unchanged.
    setFixedSize(fittedSize(foldedSize));

    titleBar()->setTitleButtonToolTip(TessmateSpace::TitleBar::CloseButton, tr("关闭"));
    titleBar()->setTitleButtonIcon(TessmateSpace::TitleBar::CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(TessmateSpace::TitleBar::LogoButton, false);
    if (QWidget* close = titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton))
        close->setStyleSheet(m_styleText);

    buttonLayout()->setContentsMargins(20, 10, 20, 10);
    buttonLayout()->setSpacing(20);
    // At least the design's width, more for a longer caption.
    okButton()->setMinimumWidth(75);
    okButton()->setFixedHeight(30);
    okButton()->setText(tr("保存"));
    // The style sheet can select by this property. It is set before the sheet is applied, as Qt
    // doesn't restyle a widget when such a property changes later.
    okButton()->setProperty("class", QStringLiteral("Active"));
    okButton()->setStyleSheet(m_styleText);
    cancelButton()->setMinimumWidth(75);
    cancelButton()->setFixedHeight(30);
    cancelButton()->setText(tr("取消"));
    cancelButton()->setProperty("class", QStringLiteral("NoActive"));
    cancelButton()->setStyleSheet(m_styleText);
    setStyleSheet(m_styleText);
}

CabinetEditFrame::~CabinetEditFrame() = default;

// Creates the fields first, then arranges them in rows, and connects the signals last, so that the
// starting values set on the way run none of the slots.
void CabinetEditFrame::buildForm()
{
    // Characters a file name cannot hold never get into maker or name.
    const QRegExp fileName(QStringLiteral("([^<>/\\\\|:\"\"\\*\\?]+)\\.\\w+$+"), Qt::CaseSensitive);

    m_factoryLabel = editCaption(tr("制造商"), 45, 20, this);
    // Lifts the fixed width that editCaption() has set, so the caption can fill the grid column it
    // shares with the name's caption.
    m_factoryLabel->setMinimumWidth(45);
    m_factoryLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    m_factoryEdit = new LineEditEx(this);
    m_factoryEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    // The design's 240 pixels, less beside a long caption.
    m_factoryEdit->setMinimumWidth(180);
    m_factoryEdit->setMaximumWidth(240);
    m_factoryEdit->setFixedHeight(20);
    m_factoryEdit->setValidator(new QRegExpValidator(fileName, m_factoryEdit));
    m_factoryEdit->setStyleSheet(m_styleText);

    m_nameLabel = editCaption(tr("名称"), 45, 20, this);
    m_nameLabel->setMinimumWidth(45);
    m_nameLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    m_nameEdit = new LineEditEx(this);
    m_nameEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    // The design's 240 pixels, less beside a long caption.
    m_nameEdit->setMinimumWidth(180);
    m_nameEdit->setMaximumWidth(240);
    m_nameEdit->setFixedHeight(20);
    m_nameEdit->setValidator(new QRegExpValidator(fileName, m_nameEdit));
    m_nameEdit->setStyleSheet(m_styleText);

    m_fileBox = new CheckBoxEx(this);
    m_fileBox->setObjectName(QStringLiteral("FstDifferSpaceCheckBox"));
    // Sized before its caption: the box fits its text to its width.
    m_fileBox->setFixedSize(150, 20);
    m_fileBox->setText(tr("来自.rcfgx文件"));
    m_fileBox->setChecked(true);
    m_fileBox->setStyleSheet(m_styleText);

    m_fileEdit = new LineEditEx(this);
    // The field only shows the path and can't be typed into; the browse button and
    // setEditCabinet() are what fill it.
    m_fileEdit->setFixedSize(240, 30);
    m_fileEdit->setFocusPolicy(Qt::NoFocus);
    m_fileEdit->setReadOnly(true);
    m_browseButton = new QPushButton(this);
    m_browseButton->setObjectName(QStringLiteral("ViewPushBtnInDialog"));
    m_browseButton->setFixedSize(30, 30);

    // The range must be set before the value. A new spin box ends at 99, so a start value of 128
    // would be cut to 99 if it were set first.
    auto spin = [this](int minimum, int maximum, int value) {
        auto* box = new SpinBoxEx(this);
        box->setFixedSize(70, 20);
        box->setRange(minimum, maximum);
        box->setSingleStep(1);
        box->setValue(value);
        box->setAcceptDrops(false);
        return box;
    };
    // Decimals come first, since Qt rounds the range and the value to them, and the range comes
    // before the value: with the default maximum of 99.99 a start of 500 would be cut. Two
    // decimals also mean that a box may show less than the stored value has, which showExact() and
    // valueOf() make up for.
    auto decimal = [this](double minimum, double maximum, double value) {
        auto* box = new DoubleSpinBoxEx(this);
        box->setFixedSize(70, 20);
        box->setDecimals(2);
        box->setRange(minimum, maximum);
        box->setSingleStep(0.01);
        box->setValue(value);
        return box;
    };

    m_widthLabel = editCaption(tr("宽度"), 45, 20, this);
    m_heightLabel = editCaption(tr("高度"), 45, 20, this);
    // Both sides use the library's own pixel limits, so a size entered here can't fall outside
    // them.
    m_widthBox = spin(CabinetLibraryManager::MinCabinetPixels, CabinetLibraryManager::MaxCabinetPixels, 128);
    m_heightBox = spin(CabinetLibraryManager::MinCabinetPixels, CabinetLibraryManager::MaxCabinetPixels, 128);

    m_moreButton = new ToolButtonCombine(this, ImageInLeft);
    m_moreButton->setObjectName(QStringLiteral("MoreToolBtnInDialog"));
    m_moreButton->setFixedSize(80, 30);
    m_moreButton->setImageSize(25);
    m_moreButton->setUISpace(5);
    m_moreButton->setText(tr("更多"));
    if (QLabel* image = m_moreButton->getLeftImageLabel()) {
        // The object name picks the arrow's style rule; slot_MoreInfoOpen() swaps it for the open
        // variant.
        image->setObjectName(QStringLiteral("MoreToolBtnCloseImageLabel"));
        image->setStyleSheet(m_styleText);
    }
    if (QLabel* text = m_moreButton->getRightTextLabel()) {
        text->setObjectName(QStringLiteral("MoreToolBtnTextLabel"));
        text->setStyleSheet(m_styleText);
    }
    // The program's sheet styles the panes' "more" button by another name.
    m_moreButton->setStyleSheet(m_styleText
                                + QStringLiteral("QToolButton#MoreToolBtnInDialog{background:transparent;border:none;}"));

    // Holds the physical values in one frame, so that folding needs just one call to show or hide
    // them all.
    m_moreFrame = new QFrame(this);
    m_moreFrame->setFrameShape(QFrame::NoFrame);
    // These limits also cut values loaded from a file or an entry: a width of 480 shows as 500.
    m_sizeWidthBox = decimal(500, 5500, 500);
    m_sizeHeightBox = decimal(500, 5500, 500);
    m_weightBox = decimal(5, 255.99, 5);
    m_powerBox = spin(1, 9999, 10);
    m_pitchBox = decimal(0.01, 20, 0.01);
    m_voltageBox = spin(100, 240, 220);

    // The boxes were created as children of the dialog. Adding them to rows of this layout moves
    // them into m_moreFrame, and so they hide and show with it.
    auto* more = new QVBoxLayout(m_moreFrame);
    more->setContentsMargins(0, 0, 0, 0);
    more->setSpacing(10);
    QHBoxLayout* sizeRow = editRow(5);
    LabelEx* sizeCaption = editCaption(tr("尺寸"), 45, 20, m_moreFrame);
    sizeRow->addWidget(sizeCaption);
    sizeRow->addSpacing(5);
    LabelEx* widthCaption = editCaption(tr("宽"), 13, 20, m_moreFrame);
    sizeRow->addWidget(widthCaption);
    sizeRow->addWidget(m_sizeWidthBox);
    sizeRow->addWidget(editCaption(QStringLiteral("mm"), 32, 20, m_moreFrame, Qt::AlignLeft | Qt::AlignVCenter));
    sizeRow->addWidget(editCaption(tr("高"), 13, 20, m_moreFrame));
    sizeRow->addWidget(m_sizeHeightBox);
    sizeRow->addWidget(editCaption(QStringLiteral("mm"), 32, 20, m_moreFrame, Qt::AlignLeft | Qt::AlignVCenter));
    sizeRow->addStretch();
    more->addLayout(sizeRow);
    struct Field { QString caption; QWidget* box; QString unit; int unitWidth; };
    const Field fields[] = {
        {tr("重量"), m_weightBox, QStringLiteral("kg"), 20},
        {tr("功率"), m_powerBox, QStringLiteral("w"), 20},
        {tr("点间距"), m_pitchBox, QStringLiteral("mm"), 32},
        {tr("电压"), m_voltageBox, QStringLiteral("v"), 32},
    };
    // The captions of the more part share the widest one's width; each box
    // starts where the size row's first box does.
    QList<LabelEx*> captions{sizeCaption};
    for (const Field& field : fields)
        captions << editCaption(field.caption, 45, 20, m_moreFrame);
    int captionWidth = 0;
    for (const LabelEx* caption : qAsConst(captions))
        captionWidth = qMax(captionWidth, caption->width());
    for (LabelEx* caption : qAsConst(captions))
        caption->setFixedWidth(captionWidth);
    // Starts at 1 because caption 0 belongs to the size row, which is already laid out. The order
    // of the captions must stay that of the fields table.
    int next = 1;
    for (const Field& field : fields) {
        QHBoxLayout* fieldRow = editRow(0);
        fieldRow->addWidget(captions.at(next++));
        // With a row spacing of 5 and a width caption of 13 pixels the indent is 3 * 5 + 5 + 13 =
        // 33; a wider translated caption moves the boxes along with it.
        fieldRow->addSpacing(3 * sizeRow->spacing() + 5 + widthCaption->width());
        fieldRow->addWidget(field.box);
        fieldRow->addSpacing(5);
        fieldRow->addWidget(editCaption(field.unit, field.unitWidth, 20, m_moreFrame, Qt::AlignLeft | Qt::AlignVCenter));
        fieldRow->addStretch();
        more->addLayout(fieldRow);
    }
    // Hidden before the constructor measures the form, so the folded size doesn't count these
    // rows.
    m_moreFrame->hide();

    auto* form = new QVBoxLayout;
    form->setSpacing(15);
    form->setContentsMargins(15, 0, 15, 0);
    // The maker's and the name's captions share a column as wide as the
    // longer needs, so that both fields stay aligned.
    auto* nameRows = new QGridLayout;
    nameRows->setHorizontalSpacing(10);
    nameRows->setVerticalSpacing(form->spacing());
    nameRows->setContentsMargins(0, 0, 0, 0);
    nameRows->addWidget(m_factoryLabel, 0, 0);
    nameRows->addWidget(m_factoryEdit, 0, 1);
    nameRows->addWidget(m_nameLabel, 1, 0);
    nameRows->addWidget(m_nameEdit, 1, 1);
    // The empty third column takes the spare width, which keeps the fields next to their captions.
    nameRows->setColumnStretch(2, 1);
    QHBoxLayout* boxRow = editRow(0);
    boxRow->addWidget(m_fileBox);
    boxRow->addStretch();
    QHBoxLayout* fileRow = editRow(10);
    fileRow->addWidget(m_fileEdit);
    fileRow->addWidget(m_browseButton);
    fileRow->addStretch();
    QHBoxLayout* pixelRow = editRow(0);
    pixelRow->addWidget(m_widthLabel);
    pixelRow->addSpacing(10);
    pixelRow->addWidget(m_widthBox);
    pixelRow->addSpacing(5);
    pixelRow->addWidget(editCaption(QStringLiteral("px"), 25, 20, this, Qt::AlignLeft | Qt::AlignVCenter));
    pixelRow->addSpacing(10);
    pixelRow->addWidget(m_heightLabel);
    pixelRow->addSpacing(10);
    pixelRow->addWidget(m_heightBox);
    pixelRow->addSpacing(5);
    pixelRow->addWidget(editCaption(QStringLiteral("px"), 25, 20, this, Qt::AlignLeft | Qt::AlignVCenter));
    pixelRow->addStretch();
    QHBoxLayout* moreRow = editRow(0);
    moreRow->addWidget(m_moreButton);
    moreRow->addStretch();
    form->addLayout(nameRows);
    form->addLayout(boxRow);
    form->addLayout(fileRow);
    form->addLayout(pixelRow);
    form->addLayout(moreRow);
    form->addWidget(m_moreFrame);

    auto* outer = new QVBoxLayout;
    outer->setSpacing(15);
    outer->setContentsMargins(4, 0, 4, 0);
    outer->addWidget(editLine(this));
    outer->addLayout(form);
    outer->addWidget(editLine(this));
    // Takes up spare height at the bottom, so the rows stay together at the top.
    outer->addStretch();
    setLayout(outer);

    m_widthBox->setValue(128);
    m_heightBox->setValue(128);
    // The file box is checked from the start, but its slot isn't connected yet, so the state it
    // stands for is set by hand: the size comes from the file and can't be typed.
    m_widthBox->setEnabled(false);
    m_heightBox->setEnabled(false);

    connect(m_fileBox, &QCheckBox::stateChanged, this, &CabinetEditFrame::slotRCFGChecked);
    connect(m_browseButton, &QPushButton::clicked, this, &CabinetEditFrame::slotReadRCFGFile);
    connect(m_moreButton, &QToolButton::clicked, this, &CabinetEditFrame::slot_MoreInfoOpen);
}

// Shows a value in a box that may round or cut it, and keeps the original beside what the box made
// of it. A pitch of 2.604 shows as 2.60, and both numbers are kept.
void CabinetEditFrame::showExact(DoubleSpinBoxEx* box, float value, ExactValue* kept)
{
    box->setValue(double(value));
    // A value that is no number is the box's, like a value typed.
    kept->exact = value;
    // Reads the value back from the box instead of using the input, because valueOf() compares
    // with what the box really holds. The -1 lies below the minimum of the boxes used here, so it
    // never matches and the box's own value counts.
    kept->shown = std::isfinite(value) ? box->value() : -1;
}

// While the box still holds what showExact() left there, the original comes back: 2.604, not 2.60.
// Once the user has changed it to 2.70, the box's value is used. Without this, saving an untouched
// entry would round its values.
float CabinetEditFrame::valueOf(const DoubleSpinBoxEx* box, const ExactValue& kept)
{
    return box->value() == kept.shown ? kept.exact : float(box->value());
}

void CabinetEditFrame::setEditMode(bool edit)
{
    m_editMode = edit;
}

void CabinetEditFrame::setFactory(const QString& factory)
{
    m_factoryEdit->setText(factory);
}

QPushButton* CabinetEditFrame::getSaveButton() const
{
    return okButton();
}

// Until accept() succeeds this is the entry given to setEditCabinet(); afterwards it is the newly
// made record, which this class does not delete.
CabinetData* CabinetEditFrame::getCabinetData() const
{
    return m_cabinet;
}

// The owner's answer to signal_currentName. accept() reads it right after the signal and never
// resets it, so the receiver must report false as well as true.
void CabinetEditFrame::setNameRepeated(bool repeated)
{
    m_nameRepeated = repeated;
}

void CabinetEditFrame::updateLanguage()
{
    okButton()->setText(tr("保存"));
    cancelButton()->setText(tr("取消"));
    m_widthLabel->setText(tr("宽度"));
    m_heightLabel->setText(tr("高度"));
    m_fileBox->setText(tr("来自.rcfgx文件"));
    m_factoryLabel->setText(tr("制造商"));
    m_nameLabel->setText(tr("名称"));
}

void CabinetEditFrame::showMessage(const QString& text, const QString& button)
{
    CustomMegBox::informationMessageBox(this, tr("提示"), text, button.isEmpty() ? tr("确定") : button);
}

void CabinetEditFrame::slotRCFGChecked(int state)
{
    // When a type is edited its pixel size is fixed whatever the box says, so the fields stay as
    // setEditCabinet() left them.
    if (m_editMode)
        return;
    // Checked means the file gives the size, so typing is locked; unchecked opens the two fields
    // and closes the browse button.
    m_widthBox->setEnabled(state != Qt::Checked);
    m_heightBox->setEnabled(state != Qt::Checked);
    m_browseButton->setEnabled(state != Qt::Unchecked);
}

void CabinetEditFrame::slotReadRCFGFile()
{
    const QString chosen = ModalSeam::getOpenFileName(this, tr("打开文件"), QStringLiteral("."),
                                                      tr("箱体文件") + QStringLiteral(" (*.rcfgx)"));
    // A cancelled dialog returns an empty string; the path chosen before is then kept and its file
    // read once more.
    if (!chosen.isEmpty())
        m_rememberedPath = chosen;
    if (m_rememberedPath.isEmpty()) {
        raise();
        m_rememberedPath = m_fileEdit->text();
        return;
    }
    CabinetLibraryManager* library = CabinetLibraryManager::getInstance();
    // The reader leaves its result in the library singleton, so the data fetched below is valid
    // only after this call has succeeded.
    if (!library->readCabinetSize(m_rememberedPath)) {
        showMessage(tr("文件错误!"));
        return;
    }
    const CabinetData* read = library->getCurrentCabinetData();
    if (!m_editMode) {
        m_widthBox->setValue(read->getWidth());
        m_heightBox->setValue(read->getheight());
        // A new type takes the physical values its file gives.
        if (read->getcabinetsize() > 0)
            showExact(m_sizeWidthBox, read->getcabinetsize(), &m_exactWidth);
        // Zero or less counts as not given, and the box keeps what it has.
        if (read->getcabinetHsize() > 0)
            showExact(m_sizeHeightBox, read->getcabinetHsize(), &m_exactHeight);
        if (read->getcabinetPointspace() > 0)
            showExact(m_pitchBox, read->getcabinetPointspace(), &m_exactPitch);
    } else {
        // An existing type keeps its pixel size: an entry of 128x128 refuses a file of 128x256,
        // and the path field goes on showing the former file.
        if (!m_cabinet || m_cabinet->getheight() != read->getheight() || m_cabinet->getWidth() != read->getWidth()) {
            showMessage(tr("箱体规格与当前箱体不符"));
            return;
        }
        // Only the record of an accepted edit carries the file: a cancelled
        // dialog leaves the entry alone.
        m_widthBox->setValue(m_cabinet->getWidth());
        m_heightBox->setValue(m_cabinet->getheight());
    }
    // Written only after all the checks, because accept() takes the file to copy from this field.
    m_fileEdit->setText(m_rememberedPath);
    // A name already entered is never overwritten. baseName() ends at the first dot, so
    // "wall_a.v2.rcfgx" suggests "wall_a".
    if (m_nameEdit->text().isEmpty())
        m_nameEdit->setText(QFileInfo(m_rememberedPath).baseName());
}

// The design's size, wider where a language's captions need the room (the
// layout measured anew: the more part was just shown or hidden).
QSize CabinetEditFrame::fittedSize(const QSize& design) const
{
    // Before the layout is installed there is nothing to measure.
    if (!layout())
        return design;
    if (QLayout* content = contentLayout())
        content->activate();
    // The inner layout is activated first, as the outer one's minimum is built on it. Only the
    // width may grow: a need of 380 pixels turns 357x334 into 380x334.
    layout()->activate();
    return QSize(qMax(design.width(), layout()->minimumSize().width()), design.height());
}

void CabinetEditFrame::slot_MoreInfoOpen()
{
    // The frame is shown or hidden before the size is worked out, since fittedSize() measures the
    // rows visible at that moment.
    m_expanded = !m_expanded;
    m_moreFrame->setVisible(m_expanded);
    // Taken before the resize, which may already move the window.
    const QPoint at = frameGeometry().topLeft();
    setFixedSize(fittedSize(m_expanded ? openSize : foldedSize));
    // Unfolded where it stood (the window system may place a window whose
    // fixed size changes anew), the whole of it on the screen.
    move(ScreenFit::onScreen(QRect(at, frameGeometry().size())));
    if (QLabel* image = m_moreButton->getLeftImageLabel()) {
        image->setObjectName(m_expanded ? QStringLiteral("MoreToolBtnOpenImageLabel")
                                        : QStringLiteral("MoreToolBtnCloseImageLabel"));
        // Setting the sheet again makes Qt match its rules against the new object name; a changed
        // name alone would leave the old arrow.
        image->setStyleSheet(m_styleText);
    }
}

// Fills the form from an entry of the library. The entry itself is only read here, and its pointer
// is kept, so it has to stay alive until the dialog is done.
void CabinetEditFrame::setEditCabinet(CabinetData* cabinet)
{
    if (!cabinet)
        return;
    // Set before the file box is touched, so that slotRCFGChecked() returns at once and can't open
    // the size fields.
    m_editMode = true;
    m_cabinet = cabinet;
    m_factoryEdit->setEnabled(false);
    m_factoryEdit->setText(cabinet->getFactory());
    m_nameEdit->setText(cabinet->getCabinet());
    m_widthBox->setEnabled(false);
    m_heightBox->setEnabled(false);
    m_widthBox->setValue(cabinet->getWidth());
    m_heightBox->setValue(cabinet->getheight());
    m_powerBox->setValue(cabinet->getcabinetpower());
    m_voltageBox->setValue(cabinet->getcabinetVoltage());
    // The physical lengths go through showExact(), so that saving without a change gives back the
    // very same numbers.
    showExact(m_sizeHeightBox, cabinet->getcabinetHsize(), &m_exactHeight);
    showExact(m_sizeWidthBox, cabinet->getcabinetsize(), &m_exactWidth);
    m_weightBox->setValue(cabinet->getcabinetweight());
    showExact(m_pitchBox, cabinet->getcabinetPointspace(), &m_exactPitch);
    if (!cabinet->getFilePath().isEmpty()) {
        m_fileBox->setChecked(true);
        m_fileEdit->setText(cabinet->getFilePath());
        return;
    }
    // An entry without a file is handled like a new type: its size may be typed, and a file chosen
    // for it is named by the rule for new types. The mode is dropped only after the box is
    // unchecked, so that the slot still ignores that change.
    m_fileBox->setChecked(false);
    m_editMode = false;
    m_widthBox->setEnabled(true);
    m_heightBox->setEnabled(true);
}

// Tells the user what is wrong and returns false, which stops accept(). The maker becomes part of
// the library's file name, so the rule lets no slash or other path character through.
bool CabinetEditFrame::checkFactory(const QString& factory)
{
    if (factory.isEmpty()) {
        showMessage(tr("制造商不能为空!"));
        return false;
    }
    // Allows Latin letters, digits, underscore, common Chinese characters, hyphen, dot and space.
    // The expression is static and is built just once.
    static const QRegularExpression rule(QStringLiteral("^[a-zA-Z0-9_\u4e00-\u9fa5\\-. ]+$"));
    if (!rule.match(factory).hasMatch()) {
        showMessage(tr("制造商只能为数字、字母、下划线、汉字!"));
        return false;
    }
    return true;
}

// Only an empty name is refused; slashes are dealt with when accept() builds the file name.
bool CabinetEditFrame::checkName(const QString& name)
{
    if (name.isEmpty()) {
        showMessage(tr("名称不能为空!"));
        return false;
    }
    return true;
}

// Compares the pitch entered with the one that follows from size and pixels: 500 mm over 128
// pixels is about 3.91 mm. Up to twice that, 7.81 mm, passes without a question; a pitch of 8 asks
// the user whether to go on.
bool CabinetEditFrame::checkPointSpace()
{
    // Keeps the divisions below from a zero pixel count; there is nothing to compare then.
    if (std::fabs(m_widthBox->value()) < 0.00001 || std::fabs(m_heightBox->value()) < 0.00001)
        return true;
    const float across = float(m_sizeWidthBox->value()) / float(m_widthBox->value());
    const float down = float(m_sizeHeightBox->value()) / float(m_heightBox->value());
    // The larger of the two directions counts, which makes the limit the more generous one.
    const float pitch = across > down ? across : down;
    if (!(float(m_pitchBox->value()) > 2 * pitch))
        return true;
    return CustomMegBox::questionMessageBox(this, tr("提示"), tr("当前点间距大小不合理，是否继续？"), tr("是"),
                                            tr("否"))
        != 0;
}

// Returns true once the target holds the wanted file, and false when the user refuses or the copy
// fails; accept() then stops and the dialog stays open.
bool CabinetEditFrame::copyIntoLibrary(const QString& source, const QString& target)
{
    // Canonical paths resolve links and relative parts, so one file under two spellings isn't
    // copied onto itself. They are empty for files that don't exist, and two empty paths would be
    // equal, hence the extra check that the target exists.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath() && QFileInfo::exists(target))
        return true;
    if (QFileInfo::exists(target)) {
        // Placed cabinets find their file by this name: an older file is
        // replaced only when the user says so, never silently reused.
        const int answer = CustomMegBox::questionMessageBox(
            this, tr("提示"), tr("箱体库中已有同名的箱体文件，是否替换？"), tr("是"), tr("否"));
        if (answer != 1)
            return false;
    }
    // Read whole, then replaced in one step and flushed: a failed copy keeps
    // the older file, and a type never names a cut or empty one.
    QByteArray bytes;
    QString why;
    // The write is tried only after a complete read within the size limit. Whichever step fails
    // puts its reason into "why", which goes to the log, while the user gets a short message.
    if (SafeFile::read(source, FileAccess::MaxFileBytes, &bytes, &why) != SafeFile::ReadStatus::Ok
        || !SafeFile::write(target, bytes, &why)) {
        qCWarning(lcTools).noquote() << "cabinet type file not copied into the library:" << why;
        showMessage(tr("箱体文件无法复制到箱体库"));
        return false;
    }
    return true;
}

// The checks run from cheap to costly, and the library folder is touched last, so that leaving
// early at any point changes nothing on disk.
void CabinetEditFrame::accept()
{
    const QString factory = m_factoryEdit->text().trimmed();
    if (!checkFactory(factory))
        return;
    const QString name = m_nameEdit->text().trimmed();
    if (!checkName(name))
        return;
    // The owner must answer through setNameRepeated() while the signal is being sent, so the
    // connection has to be a direct one; a queued answer would come after the test below.
    emit signal_currentName(factory, name);
    if (m_nameRepeated) {
        showMessage(tr("箱体名称重复！"));
        return;
    }

    // Held by a unique_ptr, so that each early return below frees the record.
    auto record = std::make_unique<CabinetData>();
    record->setFactory(m_factoryEdit->text());
    // An edit gets a new id too, so the record can't be matched to the entry it replaces by its
    // id.
    record->setUUID(QUuid::createUuid());
    record->setcabinetpower(m_powerBox->value());
    record->setcabinetVoltage(m_voltageBox->value());
    // The lengths shown by showExact() are read back through valueOf(), so an untouched field
    // keeps its unrounded number.
    record->setcabinetHsize(valueOf(m_sizeHeightBox, m_exactHeight));
    record->setcabinetsize(valueOf(m_sizeWidthBox, m_exactWidth));
    record->setcabinetweight(float(m_weightBox->value()));
    record->setcabinetPointspace(valueOf(m_pitchBox, m_exactPitch));
    record->setCabinet(m_nameEdit->text());

    QString copySource;
    if (m_fileBox->isChecked()) {
        if (m_fileEdit->text().isEmpty()) {
            showMessage(tr("请选择.rcfgx文件"), tr("关闭"));
            return;
        }
        record->setFilePath(m_fileEdit->text());
        if (m_editMode && m_cabinet) {
            // The entry's own size; a same-sized file may replace its file.
            record->setWidth(m_cabinet->getWidth());
            record->setheight(m_cabinet->getheight());
        } else {
            // For a new type the size is what the library read last, not what the boxes show. No
            // other file may be read through the singleton between browsing and saving, or its
            // size would end up here.
            const CabinetData* read = CabinetLibraryManager::getInstance()->getCurrentCabinetData();
            record->setWidth(read->getWidth());
            record->setheight(read->getheight());
        }
        // Stays empty when the type has no file, and that is what skips the copying below.
        copySource = m_fileEdit->text();
    } else {
        record->setFilePath(m_fileEdit->text());
        record->setWidth(m_widthBox->value());
        record->setheight(m_heightBox->value());
    }

    // Asked before the copy, so that a "no" leaves the library folder unchanged.
    if (!checkPointSpace())
        return;

    if (!copySource.isEmpty()) {
        const QString library = CabinetLibraryManager::getInstance()->getLibraryPath();
        // The library path has to end in a slash, both for this comparison and for the file names
        // appended to it below.
        const bool inLibrary = QFileInfo(copySource).absolutePath() + QLatin1Char('/') == library;
        if (!m_editMode) {
            // A name may hold a slash ("P2.5/indoor"); the file name may not.
            QString cabinetPart = record->getCabinet();
            cabinetPart.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
            // Maker "Maker", name "P2.5/indoor" and a size of 128x128 give
            // "Maker_P2.5_indoor_128x128.rcfgx". With the size in the name, types that differ only
            // in size get separate files.
            const QString target = library
                + QStringLiteral("%1_%2_%3x%4.rcfgx")
                      .arg(record->getFactory(), cabinetPart)
                      .arg(record->getWidth())
                      .arg(record->getheight());
            if (!copyIntoLibrary(copySource, target))
                return;
            // From here on the type refers to the library's copy, so moving the file the user
            // picked doesn't affect it.
            record->setFilePath(target);
        } else if (!inLibrary) {
            // A file chosen while editing is copied in, so that deleting the
            // type never removes the user's own file.
            const QString target = library + QFileInfo(copySource).fileName();
            if (!copyIntoLibrary(copySource, target))
                return;
            record->setFilePath(target);
        }
    }

    // Ownership leaves the unique_ptr only now that nothing can fail any more. m_cabinet has to be
    // set before the dialog closes, because listeners to its accepted signal may call
    // getCabinetData() at once.
    m_cabinet = record.release();
    QDialog::accept();
}
