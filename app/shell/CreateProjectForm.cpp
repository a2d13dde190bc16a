/*
 * Collects what a new project needs and hands it over as one ScreenCreateParam. m_normalMode
 * chooses between two ways to pick cabinets, the library tree (0) and the selection frame with
 * size, load and wiring (1), while m_deviceStep tells whether a device is chosen here; applyMode()
 * shows the matching parts and numbers their titles. Picking a device sets the ranges and defaults
 * of the load boxes. accept() checks the input, fills m_param and closes the dialog, so
 * getScreenCreateParam() is meant to be read after an accepted run. The constructor sets only the
 * captions that depend on the mode; the others come with retranslateUi().
 */
#include "CreateProjectForm.h"

#include "AppConstants.h"
#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "CabinetManageLauncher.h"
#include "CabinetSelectionFrame.h"
#include "CheckBoxEx.h"
#include "CreateScreenSizeFrame.h"
#include "CustomMegBox.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"
#include "StyleHelper.h"
#include "TitleBar.h"
#include "TreeItem.h"
#include "TreeViewEx.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The order is part of the result: button i gets word i, and lineDirection() returns that index.
// Index 0 is LeftTopToRightBottom, 7 is BottomRightToTopLeft. Reordering the words would change
// what a stored direction means.
const char* const kDirectionWords[] = {
    "LeftTopToRightBottom", "RightTopToLeftBottom", "RightBottomToLeftTop", "LeftBottomToRightTop",
    "TopRightToBottomLeft", "TopLeftToBottomRight", "BottomLeftToTopRight", "BottomRightToTopLeft"};

// Builds the sheet of one direction button from its word, which is part of the picture's file
// name: LeftTopToRightBottom leads to btn_LeftTopToRightBottom_normalDouble.png. Normal, hover and
// checked share one picture and differ in background; only the disabled state has its own.
QString directionStyle(const QString& word)
{
    const QString normal = QStringLiteral(":/Resource/Image/editTab/CanibetLines/btn_%1_normalDouble.png").arg(word);
    const QString disabled = QStringLiteral(":/Resource/Image/editTab/CanibetLines/btn_%1_disableDouble.png").arg(word);
    return QStringLiteral("QToolButton{background:rgb(33,33,37);border-image: url(%1);}"
                          "QToolButton:hover{background:rgb(62,62,62);border-image: url(%1);}"
                          "QToolButton:checked{background:rgb(26,26,26);border-image: url(%1);}"
                          "QToolButton:disabled{background:rgb(33,33,37);border-image: url(%2);}")
        .arg(normal, disabled);
}

QLabel* normalLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setProperty("NormalLabel", true);
    return label;
}

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background-color: rgb(8,7,12);border:0;"));
    return line;
}

QHBoxLayout* row(int left, int top, int right, int bottom, int spacing = -1)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(left, top, right, bottom);
    // The default of -1 keeps the style's own spacing; 0 is a real value and packs the items
    // without a gap.
    if (spacing >= 0) {
        layout->setSpacing(spacing);
    }
    return layout;
}

} // namespace

// The order of the steps matters. The style sheet is read before the builders that apply it, the
// device row is built before the normal content, which reads the current device from it, and
// applyMode() comes last because it touches widgets from several builders.
CreateProjectForm::CreateProjectForm(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    setObjectName(QStringLiteral("CreateProjectForm"));
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    // Empties the base's row so that this form's own buttons can fill it. Deleting a layout item
    // does not delete the widget it held; the base's OK and Cancel buttons are only hidden.
    while (QLayoutItem* item = buttonLayout()->takeAt(0)) {
        delete item;
    }

    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));

    titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton)->setStyleSheet(m_styleSheet);
    titleBar()->setTitleButtonIcon(TessmateSpace::TitleBar::CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(TessmateSpace::TitleBar::LogoButton, false);

    auto* content = new QVBoxLayout;
    content->setSpacing(6);
    content->setContentsMargins(25, 11, 25, 11);

    buildNameSection(content);
    buildDeviceRow(content);

    // The library row.
    m_cabinetTitle = normalLabel(this);
    m_libraryButton = new PushButtonEx(this);
    m_libraryButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    // Buttons take at least the design's width, more for a longer caption.
    m_libraryButton->setMinimumWidth(80);
    m_libraryButton->setFixedHeight(30);
    connect(m_libraryButton, &QPushButton::clicked, this, &CreateProjectForm::slot_CabinetManager);
    auto* libraryRow = new QHBoxLayout;
    libraryRow->addWidget(m_cabinetTitle);
    libraryRow->addStretch(10);
    libraryRow->addWidget(m_libraryButton);
    content->addLayout(libraryRow);

    m_tree = new TreeViewEx(this);
    m_tree->setFixedHeight(458);
    m_tree->verticalScrollBar()->setObjectName(QStringLiteral("TreeWidgetScrollBar"));
    m_tree->verticalScrollBar()->setStyleSheet(m_styleSheet);
    m_tree->horizontalScrollBar()->setObjectName(QStringLiteral("TreeWidgetScrollBar"));
    m_tree->horizontalScrollBar()->setStyleSheet(m_styleSheet);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content->addWidget(m_tree);

    buildNormalContent();
    content->addWidget(m_normalContent);
    content->addStretch();

    // The base's button row: mode button left, OK and Cancel right.
    m_modeButton = new PushButtonEx(this);
    m_modeButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_modeButton->setMinimumWidth(80);
    m_modeButton->setFixedHeight(30);
    m_modeButton->setText(tr("一般模式"));
    connect(m_modeButton, &QPushButton::clicked, this, &CreateProjectForm::slot_ModelClicked);
    m_okButton = new PushButtonEx(this);
    m_okButton->setObjectName(QStringLiteral("ActivedPushButton"));
    m_okButton->setMinimumWidth(80);
    m_okButton->setFixedHeight(30);
    connect(m_okButton, &QPushButton::clicked, this, &CreateProjectForm::accept);
    m_cancelButton = new PushButtonEx(this);
    m_cancelButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_cancelButton->setMinimumWidth(80);
    m_cancelButton->setFixedHeight(30);
    connect(m_cancelButton, &QPushButton::clicked, this, &CreateProjectForm::reject);
    buttonLayout()->addWidget(m_modeButton);
    buttonLayout()->addStretch(10);
    buttonLayout()->addWidget(m_okButton);
    buttonLayout()->addWidget(m_cancelButton);

    auto* body = new QVBoxLayout;
    body->setSpacing(8);
    body->setContentsMargins(4, 0, 4, 0);
    body->addWidget(separator(this));
    body->addLayout(content);
    body->addWidget(separator(this));
    setLayout(body);

    setWindowIcon(QIcon(ProgramFolder::filePath(QStringLiteral("/Resource/image/Tessmate.ico"))));
    titleBar()->setTitleButtonVisible(TessmateSpace::TitleBar::LogoButton, false);
    // Makes the dialog modal even when it is opened with show().
    setAttribute(Qt::WA_ShowModal);
    setFixedSize(540, 710);
    setStyleSheet(m_styleSheet);
    applyMode();
}

CreateProjectForm::~CreateProjectForm() = default;

void CreateProjectForm::buildNameSection(QLayout* content)
{
    m_nameTitle = normalLabel(this);
    m_nameTitle->setAttribute(Qt::WA_TranslucentBackground);
    m_nameLabel = normalLabel(this);
    m_folderLabel = normalLabel(this);
    for (QLabel* label : {m_nameLabel, m_folderLabel}) {
        label->setFixedWidth(60);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setContentsMargins(0, 0, 6, 0);
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
    m_nameEdit = new LineEditEx(this);
    m_nameEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    m_nameEdit->setFixedWidth(336);
    // Limits the name itself; the folder and the .srcx ending are added in accept() and do not
    // count.
    m_nameEdit->setMaxLength(25);
    m_projectName = tr("工程");
    m_nameEdit->setText(m_projectName);
    m_folderEdit = new LineEditEx(this);
    m_folderEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    m_folderEdit->setFixedSize(336, 30);
    // Keeps the keyboard out of the path, which changes through the browse button or
    // setProjectPath() instead.
    m_folderEdit->setFocusPolicy(Qt::NoFocus);
    m_folder = QDir::currentPath();
    m_folderEdit->setText(m_folder);
    m_browseButton = new QPushButton(this);
    m_browseButton->setObjectName(QStringLiteral("ViewPushBtnInDialog"));
    m_browseButton->setMinimumWidth(30);
    m_browseButton->setFixedHeight(30);
    connect(m_browseButton, &QPushButton::clicked, this, &CreateProjectForm::slot_BrowseClicked);

    auto* section = new QVBoxLayout;
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(m_nameTitle);
    titleRow->addStretch(20);
    auto* nameRow = row(35, 3, 30, 3);
    nameRow->addWidget(m_nameLabel);
    nameRow->addSpacing(3);
    nameRow->addWidget(m_nameEdit);
    nameRow->addStretch();
    auto* folderRow = row(35, 3, 0, 3);
    folderRow->addWidget(m_folderLabel);
    folderRow->addSpacing(3);
    folderRow->addWidget(m_folderEdit);
    folderRow->addSpacing(3);
    folderRow->addWidget(m_browseButton);
    section->addLayout(titleRow);
    section->addLayout(nameRow);
    section->addLayout(folderRow);
    // QLayout has no addLayout(), hence the cast. It is not checked, so the caller must pass a
    // QVBoxLayout, as the constructor does.
    static_cast<QVBoxLayout*>(content)->addLayout(section);
}

void CreateProjectForm::buildDeviceRow(QLayout* content)
{
    m_deviceRow = new QWidget(this);
    m_deviceLabel = new LabelEx(m_deviceRow);
    // At least the design's width, more for a longer caption.
    m_deviceLabel->setMinimumWidth(96);
    m_deviceLabel->setContentsMargins(0, 0, 4, 0);
    m_deviceLabel->setProperty("NormalLabel", true);
    m_deviceList = new QComboBox(m_deviceRow);
    m_deviceList->setFixedHeight(28);
    auto* view = new QListView(m_deviceList);
    m_deviceList->setView(view);
    m_deviceList->setStyleSheet(m_styleSheet);
    view->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    view->verticalScrollBar()->setStyleSheet(m_styleSheet);
    auto* layout = new QHBoxLayout(m_deviceRow);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->addWidget(m_deviceLabel);
    layout->addWidget(m_deviceList);
    layout->addStretch(10);
    // Runs after the view and the style sheet are set, because it measures the styled box, and
    // before currentTextChanged is connected, so that filling the list does not set the load boxes
    // for each change.
    fillDeviceList();
    content->addWidget(m_deviceRow);
}

void CreateProjectForm::buildNormalContent()
{
    m_normalContent = new QWidget(this);
    auto* layout = new QVBoxLayout(m_normalContent);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 6, 0, 6);

    // Cabinet selection.
    auto* host = new QFrame(m_normalContent);
    host->setObjectName(QStringLiteral("CabinetSelectionHost"));
    host->setStyleSheet(QStringLiteral("#CabinetSelectionHost{background:rgb(33,33,37)}"));
    host->setFixedHeight(115);
    auto* hostLayout = new QVBoxLayout(host);
    hostLayout->setSpacing(0);
    hostLayout->setContentsMargins(10, 0, 0, 0);
    m_selectionFrame = new CabinetSelectionFrame(host);
    hostLayout->addStretch();
    hostLayout->addWidget(m_selectionFrame);
    hostLayout->addStretch();
    m_selectionFrame->updateCabinetList();
    layout->addWidget(host);

    // Screen size.
    m_sizeTitle = normalLabel(m_normalContent);
    m_sizeFrame = new CreateScreenSizeFrame(m_normalContent);
    auto* sizeSection = new QVBoxLayout;
    auto* sizeTitleRow = row(0, 0, 0, 0, 0);
    sizeTitleRow->addWidget(m_sizeTitle);
    sizeTitleRow->addStretch();
    auto* sizeRow = row(10, 0, 0, 0, 0);
    sizeRow->addWidget(m_sizeFrame);
    sizeRow->addStretch();
    sizeSection->addLayout(sizeTitleRow);
    sizeSection->addLayout(sizeRow);
    connect(m_selectionFrame, &CabinetSelectionFrame::signal_selectCabinetSizeChanged, m_sizeFrame,
            &CreateScreenSizeFrame::slot_setScreenSize);
    // The list was filled before the connection above existed, so the size chosen at that time is
    // passed on by hand.
    m_sizeFrame->slot_setScreenSize(QSize(m_selectionFrame->getCabinetWidth(), m_selectionFrame->getCabinetHeight()));
    layout->addLayout(sizeSection);

    // Device maximum load.
    m_loadTitle = normalLabel(m_normalContent);
    m_widthLabel = normalLabel(m_normalContent);
    m_heightLabel = normalLabel(m_normalContent);
    for (QLabel* label : {m_widthLabel, m_heightLabel}) {
        // At least the design's width, more for a longer caption.
        label->setMinimumWidth(100);
        label->setFixedHeight(20);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_widthBox = new SpinBoxEx(m_normalContent);
    m_heightBox = new SpinBoxEx(m_normalContent);
    for (SpinBoxEx* box : {m_widthBox, m_heightBox}) {
        box->setObjectName(QStringLiteral("NormalColorSpinBox"));
        box->setStyleSheet(m_styleSheet);
        box->setFixedSize(80, 22);
    }
    auto* loadSection = new QVBoxLayout;
    auto* loadTitleRow = row(0, 0, 0, 0, 0);
    loadTitleRow->addWidget(m_loadTitle);
    loadTitleRow->addStretch();
    auto* spinRow = row(10, 0, 0, 0, 0);
    auto* inner = row(0, 0, 0, 0, 0);
    inner->addWidget(m_widthLabel);
    inner->addSpacing(15);
    inner->addWidget(m_widthBox);
    inner->addSpacing(15);
    inner->addWidget(m_heightLabel);
    inner->addSpacing(15);
    inner->addWidget(m_heightBox);
    inner->addStretch();
    spinRow->addLayout(inner);
    loadSection->addLayout(loadTitleRow);
    loadSection->addLayout(spinRow);
    loadSection->addStretch();
    connect(m_widthBox, QOverload<int>::of(&SpinBoxEx::valueChanged), this, &CreateProjectForm::slot_getTestWidthWarning);
    connect(m_heightBox, QOverload<int>::of(&SpinBoxEx::valueChanged), this, &CreateProjectForm::slot_getTestHeightWarning);
    // Sets ranges and values for the device already selected. The boxes' signals are connected by
    // now and m_deviceList's is not yet, so this first run happens exactly once.
    slot_chengeCurrentValue(m_deviceList->currentText());
    connect(m_deviceList, &QComboBox::currentTextChanged, this, &CreateProjectForm::slot_chengeCurrentValue);
    layout->addLayout(loadSection);

    // Wiring.
    m_wiringTitle = normalLabel(m_normalContent);
    m_autoLine = new CheckBoxEx(m_normalContent);
    m_autoLine->setStyleSheet(m_styleSheet);
    m_autoLine->setMinimumWidth(120);
    m_autoLine->setFixedHeight(20);
    m_wiringFrame = new QFrame(m_normalContent);
    m_wiringFrame->setObjectName(QStringLiteral("ConnectFrame"));
    m_wiringFrame->setStyleSheet(QStringLiteral("#ConnectFrame{background:rgb(33,33,37)}"));
    m_wiringFrame->setFixedHeight(80);
    auto* buttonRow = new QHBoxLayout(m_wiringFrame);
    // The buttons are appended in the order of kDirectionWords, which lets their index stand for
    // the direction. They are checkable but not exclusive; slot_setLineButtonCheckState() keeps
    // one checked.
    for (int i = 0; i < 8; ++i) {
        auto* button = new QToolButton(m_wiringFrame);
        button->setMinimumWidth(40);
        button->setFixedHeight(40);
        button->setCheckable(true);
        button->setStyleSheet(directionStyle(QString::fromLatin1(kDirectionWords[i])));
        connect(button, &QToolButton::clicked, this, &CreateProjectForm::slot_setLineButtonCheckState);
        buttonRow->addWidget(button);
        m_lineButtons.append(button);
    }
    auto* wiringSection = new QVBoxLayout;
    auto* wiringTitleRow = new QHBoxLayout;
    wiringTitleRow->addWidget(m_wiringTitle);
    wiringTitleRow->addStretch(10);
    auto* checkRow = row(14, 0, 0, 0, 0);
    checkRow->addWidget(m_autoLine);
    checkRow->addStretch();
    wiringSection->addLayout(wiringTitleRow);
    wiringSection->addLayout(checkRow);
    wiringSection->addWidget(m_wiringFrame);
    m_lineButtons.first()->setChecked(true);
    connect(m_autoLine, &QCheckBox::stateChanged, this, &CreateProjectForm::slot_AutoLineStateChanged);
    m_autoLine->setChecked(true);
    // setChecked() emits stateChanged only on a change. The direct call brings the wiring frame in
    // line with the box in either case, and running it twice gives the same state.
    slot_AutoLineStateChanged(m_autoLine->checkState());
    layout->addLayout(wiringSection);
    layout->addStretch(10);
}

// Fills the device list: preferred models first, in the order of their list, then the rest by
// ascending id. With models 3, 5 and 9 known and 9 preferred, it reads 9, 3, 5. Without a
// collection it stays empty.
void CreateProjectForm::fillDeviceList()
{
    const bool quen = ProgramFolder::isSupportQuen();
    QMap<int, QString> models;
    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
        const QMap<int, DeviceCapability*> records = collection->getDeviceCapMap();
        for (auto it = records.cbegin(); it != records.cend(); ++it) {
            const int id = it.value()->modelID();
            // This model is offered only when the program folder supports it.
            if (id == AppConstants::QuenModelId && !quen) {
                continue;
            }
            // Keyed by the record's own model id, so two records with the same id leave one entry,
            // the later one.
            models.insert(id, it.value()->Name);
        }
    }
    for (quint16 id : AppConstants::PreferredDeviceModels) {
        // take() removes the model from the map, which keeps the loop below from adding it a
        // second time.
        if (models.contains(id)) {
            m_deviceList->addItem(models.take(id));
        }
    }
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        m_deviceList->addItem(it.value());
    }
    // As wide as the longest model's name needs beside the arrow, at least
    // the design's width.
    m_deviceList->ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(m_deviceList);
    // The part of the box that is left for text once the style has placed the arrow and the frame.
    // The difference to the full width is what the names cannot use.
    const QRect field = m_deviceList->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, m_deviceList);
    int widest = 0;
    for (int i = 0; i < m_deviceList->count(); ++i)
        widest = qMax(widest, m_deviceList->fontMetrics().horizontalAdvance(m_deviceList->itemText(i)));
    // The 4 pixels are spare room around the text. With a box 100 wide and a field of 76, the
    // arrow and frame take 24: a longest name of 150 gives 150 + 4 + 24 = 178, while one of 90
    // gives 118 and the minimum of 130 applies.
    m_deviceList->setMinimumWidth(qMax(130, widest + 4 + m_deviceList->width() - field.width()));
}

void CreateProjectForm::resetProjectName()
{
    m_projectName = tr("工程");
    m_nameEdit->setText(m_projectName);
}

// The folder is not tested here but in accept(). It is also the place where the browse dialog
// starts.
void CreateProjectForm::setProjectPath(const QString& folder)
{
    m_folder = folder;
    m_folderEdit->setText(folder);
}

void CreateProjectForm::setAutoLineChecked(bool checked)
{
    // Works through stateChanged: switching on checks the first direction, switching off clears
    // them. Setting the state it already has emits nothing, so a direction the user picked stays.
    m_autoLine->setChecked(checked);
}

bool CreateProjectForm::isAutoLineChecked() const
{
    return m_autoLine->checkState() == Qt::Checked;
}

// Sets both switches at once. Online starts with the tree and has no device row; offline starts in
// normal mode with it. Showing the tree does not fill it; updateCabinetTree() does that.
void CreateProjectForm::setOnlineMode(bool online)
{
    m_deviceStep = online ? 0 : 1;
    m_normalMode = online ? 0 : 1;
    applyMode();
}

bool CreateProjectForm::isNormalMode() const
{
    return m_normalMode == 1;
}

void CreateProjectForm::updateCabinetSelection()
{
    m_selectionFrame->updateCabinetList();
}

// Rebuilds the tree from the library and refreshes the selection frame with it. Ticks are set from
// m_libraryChoice, so those made by hand in the old rows are not carried over.
void CreateProjectForm::updateCabinetTree()
{
    // The old rows carry pointers to the old entries and go before the list is replaced. With no
    // entries there were no rows to remove.
    if (!m_libraryEntries.isEmpty()) {
        m_tree->removeAllItems();
    }
    m_selectionFrame->updateCabinetList();
    m_libraryEntries = CabinetLibraryManager::getInstance()->getCabinetList();
    for (CabinetData* data : qAsConst(m_libraryEntries)) {
        // Property names are case sensitive: "height" is written in lower case, unlike the other
        // three. A name that does not exist reads as an invalid value, which toInt() turns into 0
        // without an error.
        addCabinetToTree(data->property("Factory").toString(), data->property("Cabinet").toString(),
                         data->property("Width").toInt(), data->property("height").toInt(), data);
    }
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree->expandAll();
}

// Adds one cabinet below its factory's group and makes the group at the first cabinet of that
// factory. Groups are found by their caption, so two factories whose names differ only in case get
// separate groups.
void CreateProjectForm::addCabinetToTree(const QString& factory, const QString& cabinet, int width, int height,
                                         CabinetData* data)
{
    QTreeWidgetItem* group = nullptr;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        if (m_tree->topLevelItem(i)->text(0) == factory) {
            group = m_tree->topLevelItem(i);
            break;
        }
    }
    if (!group) {
        group = new QTreeWidgetItem(QStringList{factory});
        group->setForeground(0, QBrush(QColor(210, 210, 210, 255)));
        m_tree->addTopLevelItem(group);
    }
    int state = Qt::Unchecked;
    // Compared by factory, name and size, not by pointer, so a choice is still recognised when the
    // library hands out other objects for the same cabinet.
    for (const CabinetData* chosen : qAsConst(m_libraryChoice)) {
        if (chosen->property("Factory").toString() == factory && chosen->property("Cabinet").toString() == cabinet
            && chosen->property("Width").toInt() == width && chosen->property("height").toInt() == height) {
            state = Qt::Checked;
            break;
        }
    }
    m_tree->addCabinetItem(group, cabinet, width, height, data, state);
}

// Hands out a copy, but the cabinets in its list are plain pointers to entries this form does not
// own.
ScreenCreateParam CreateProjectForm::getScreenCreateParam() const
{
    return m_param;
}

void CreateProjectForm::applyMode()
{
    const bool normal = m_normalMode == 1;
    // Both conditions count: after setOnlineMode(true) the row stays hidden even when the user
    // switches to normal mode.
    m_deviceRow->setVisible(normal && m_deviceStep == 1);
    m_normalContent->setVisible(normal);
    m_tree->setVisible(!normal);
    retranslateModeTexts();
}

// Numbers the section titles without a gap. In normal mode the device row, when present, is
// section 2 and moves the cabinet title to 3 and the wiring title to 6; without it they are 2 and
// 5. The mode button names the mode that is on, not the one a click leads to.
void CreateProjectForm::retranslateModeTexts()
{
    if (m_normalMode == 0) {
        m_modeButton->setText(tr("智能模式"));
        m_cabinetTitle->setText(tr("2.箱体选择"));
        // The remaining titles belong to the content hidden in this mode; they are set again when
        // applyMode() shows it.
        return;
    }
    m_modeButton->setText(tr("普通模式"));
    if (m_deviceStep == 1) {
        m_cabinetTitle->setText(tr("3.箱体选择"));
        m_sizeTitle->setText(tr("4.屏体大小"));
        m_loadTitle->setText(tr("5.设备最大带载"));
        m_wiringTitle->setText(tr("6.连线方式"));
    } else {
        m_cabinetTitle->setText(tr("2.箱体选择"));
        m_sizeTitle->setText(tr("3.屏体大小"));
        m_loadTitle->setText(tr("4.设备最大带载"));
        m_wiringTitle->setText(tr("5.连线方式"));
    }
}

void CreateProjectForm::retranslateUi()
{
    titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton)->setToolTip(tr("关闭"));
    setWindowTitle(tr("创建项目"));
    m_nameTitle->setText(tr("1.项目名称"));
    m_nameLabel->setText(tr("名称"));
    m_folderLabel->setText(tr("路径"));
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
    m_libraryButton->setText(tr("箱体管理"));
    m_deviceLabel->setText(tr("2.设备选择"));
    m_selectionFrame->retranslateUi();
    m_sizeFrame->retranslateUi();
    m_widthLabel->setText(tr("最大宽度"));
    m_heightLabel->setText(tr("最大高度"));
    retranslateModeTexts();
    m_autoLine->setText(tr("自动连线"));
    // showWarning() translated the tool tip when the limit was passed, so a tip that is up now has
    // to be written again in the new language. Boxes within the limit have none.
    if (m_widthOverLimit) {
        m_widthBox->setToolTip(tr("超出最优带载"));
    }
    if (m_heightOverLimit) {
        m_heightBox->setToolTip(tr("超出最优带载"));
    }
}

void CreateProjectForm::slot_ModelClicked()
{
    m_normalMode = m_normalMode == 1 ? 0 : 1;
    if (m_normalMode == 0) {
        // The tree is brought up to date before applyMode() shows it, since the library may have
        // changed while it was hidden.
        updateCabinetTree();
    }
    applyMode();
}

void CreateProjectForm::slot_CabinetManager()
{
    QDialog* dialog = CabinetManageLauncher::create(this);
    if (!dialog) {
        return;
    }
    // create() returns a plain QDialog, which does not declare this signal, so the connection goes
    // by name and is checked only at run time. The signature text must match on both sides; a
    // mismatch gives a warning on the console and no selection.
    connect(dialog, SIGNAL(signal_selectCabinets(QList<CabinetData*>)), this,
            SLOT(slot_selectCabinets(QList<CabinetData*>)));
    // The dialog emits its selection at OK, before exec() returns, so m_libraryChoice is already
    // new when the tree is rebuilt from it. A rejected dialog leaves tree and frame as they were.
    if (ModalSeam::exec(dialog) == QDialog::Accepted) {
        updateCabinetTree();
        m_selectionFrame->updateCabinetList();
    }
}

void CreateProjectForm::slot_selectCabinets(QList<CabinetData*> list)
{
    m_libraryChoice = list;
}

// Makes the checkable buttons behave like radio buttons. A click on the checked one would switch
// it off; clearing them all and then checking the sender keeps it on. setChecked() does not emit
// clicked, so this does not call itself.
void CreateProjectForm::slot_setLineButtonCheckState()
{
    auto* sender = qobject_cast<QToolButton*>(this->sender());
    for (QToolButton* button : qAsConst(m_lineButtons)) {
        button->setChecked(false);
    }
    if (sender) {
        sender->setChecked(true);
    }
}

// Reads the box instead of the argument, so the direct call in buildNormalContent() and the signal
// act alike. Switching off clears the buttons, which makes lineDirection() return -1; switching on
// again starts at the first direction, not at the one chosen earlier.
void CreateProjectForm::slot_AutoLineStateChanged(int state)
{
    Q_UNUSED(state)
    const bool on = m_autoLine->checkState() == Qt::Checked;
    m_wiringFrame->setEnabled(on);
    for (QToolButton* button : qAsConst(m_lineButtons)) {
        button->setEnabled(on);
        if (!on) {
            button->setChecked(false);
        }
    }
    if (on) {
        m_lineButtons.first()->setChecked(true);
    }
}

// Index of the checked button in kDirectionWords order, so the third button gives 2,
// RightBottomToLeftTop. With automatic wiring off no button is checked and the result is -1.
int CreateProjectForm::lineDirection() const
{
    for (int i = 0; i < m_lineButtons.size(); ++i) {
        if (m_lineButtons.at(i)->isChecked()) {
            return i;
        }
    }
    return -1;
}

// Loads defaults and limits of the first record with this name. An unknown name, or a record
// without one of the two property objects, leaves the matching members at their previous values,
// and the boxes are then set from those.
void CreateProjectForm::slot_chengeCurrentValue(const QString& deviceName)
{
    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
        const QMap<int, DeviceCapability*> records = collection->getDeviceCapMap();
        for (DeviceCapability* record : records) {
            if (record->Name != deviceName) {
                continue;
            }
            if (record->m_sendProperty) {
                m_defaultWidth = record->m_sendProperty->property("Width").toInt();
                m_defaultHeight = record->m_sendProperty->property("Height").toInt();
            }
            if (record->m_resolutionParam) {
                m_minWidth = record->m_resolutionParam->minWidthResolution;
                m_minHeight = record->m_resolutionParam->minHeightResolution;
                m_maxWidth = record->m_resolutionParam->maxWidthResolution;
                m_maxHeight = record->m_resolutionParam->maxHeightResolution;
            }
            break;
        }
    }
    // The limits are stored by now, so a valueChanged emitted while the range moves is already
    // judged by the new device. The upper end is the same for all devices: with a maximum of 3840
    // the user can still enter 4000 and gets the warning colour.
    m_widthBox->setRange(m_minWidth, 7680);
    m_widthBox->setValue(m_defaultWidth);
    m_heightBox->setRange(m_minHeight, 7680);
    m_heightBox->setValue(m_defaultHeight);
    // A value the range did not change emits nothing: show its state anyway.
    slot_getTestWidthWarning(m_widthBox->value());
    slot_getTestHeightWarning(m_heightBox->value());
}

void CreateProjectForm::showWarning(SpinBoxEx* box, bool over)
{
    // The style sheet picks its colours by object name, so the name carries the warning state.
    box->setObjectName(over ? QStringLiteral("AbnormalColorSpinBox") : QStringLiteral("NormalColorSpinBox"));
    box->setStyleSheet(m_styleSheet);
    // Qt does not style a widget again because its object name changed; taking the style off and
    // putting it on makes the new selector apply.
    box->style()->unpolish(box);
    box->style()->polish(box);
    box->setToolTip(over ? tr("超出最优带载") : QString());
}

void CreateProjectForm::slot_getTestWidthWarning(int value)
{
    // The maximum itself is still within the limit: with 3840, a value of 3840 is normal and 3841
    // is marked. The flag is kept for retranslateUi(), which has to know whether a tool tip is up.
    m_widthOverLimit = value > m_maxWidth;
    showWarning(m_widthBox, m_widthOverLimit);
}

void CreateProjectForm::slot_getTestHeightWarning(int value)
{
    m_heightOverLimit = value > m_maxHeight;
    showWarning(m_heightBox, m_heightOverLimit);
}

void CreateProjectForm::slot_BrowseClicked()
{
    const QString folder = ModalSeam::getExistingDirectory(this, tr("选择目录"), m_folder, QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty path, and the folder chosen before stays.
    if (!folder.isEmpty()) {
        m_folder = folder;
        m_folderEdit->setText(folder);
    }
}

void CreateProjectForm::information(const QString& text)
{
    CustomMegBox::informationMessageBox(this, tr("提示"), text, tr("确定"));
}

bool CreateProjectForm::checkProjectName(const QString& name)
{
    if (name.isEmpty()) {
        information(tr("名称不能为空!"));
        return false;
    }
    // Letters of every language the program speaks (its default name is
    // "Проект" in Russian), digits and underscores.
    static const QRegularExpression pattern(QStringLiteral("^[\\p{L}0-9_]+$"));
    // The name becomes part of a file path in accept(), and this keeps separators, dots and spaces
    // out of it: "Stage_2" passes, "Stage 2" and "a/b" do not.
    if (!pattern.match(name).hasMatch()) {
        information(tr("名称只能为数字、字母、下划线、汉字!"));
        return false;
    }
    return true;
}

bool CreateProjectForm::checkProjectPath(const QString& folder)
{
    if (folder.isEmpty()) {
        information(tr("路径不能为空!"));
        return false;
    }
    // isDir() is false both for a path that does not exist and for one that names a file, so both
    // end with this message.
    if (!QFileInfo(folder).isDir()) {
        information(tr("路径不存在!"));
        return false;
    }
    return true;
}

// Fills m_param.cabinetList from the way of picking that is on: at most one cabinet in normal
// mode, each ticked one in tree order otherwise. The old list is cleared first, so an attempt that
// was refused leaves nothing behind. The list stays empty when nothing matches, and accept() then
// refuses.
void CreateProjectForm::collectCabinetTypes()
{
    m_param.cabinetList.clear();
    if (m_normalMode == 1) {
        const QList<CabinetData*> entries = m_selectionFrame->getManufacturerCabinets();
        const QString type = m_selectionFrame->getCabinetType();
        const int open = type.indexOf(QLatin1Char('('));
        // The frame's text can carry an addition in brackets that the library's name lacks:
        // "AB(128)" has its bracket at 2 and is cut to "AB". Text without a bracket is used whole.
        const QString key = open < 0 ? type : type.left(open);
        for (CabinetData* data : entries) {
            if (data->property("Cabinet").toString() == key) {
                m_param.cabinetList.append(data);
                break;
            }
        }
        return;
    }
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = m_tree->topLevelItem(i);
        for (int j = 0; j < group->childCount(); ++j) {
            QTreeWidgetItem* item = group->child(j);
            if (item->checkState(0) != Qt::Checked) {
                continue;
            }
            // The cabinet hangs on the row's widget, not on the tree item, so an item without such
            // a widget has nothing to add.
            if (TreeItem* rowWidget = m_tree->treeItemOf(item)) {
                m_param.cabinetList.append(rowWidget->getCabinetData());
            }
        }
    }
}

// Turns the device name back into a model id. Where several records share the name the highest id
// wins, so 12 and 40 give 40. If no record matches, m_param keeps the id it had.
void CreateProjectForm::updateDeviceModelId()
{
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    if (!collection) {
        return;
    }
    const QString name = m_deviceList->currentText();
    int found = -1;
    const QMap<int, DeviceCapability*> records = collection->getDeviceCapMap();
    for (const DeviceCapability* record : records) {
        if (record->Name == name) {
            found = std::max(found, record->modelID());
        }
    }
    // An empty device list gives an empty current text, which could match a record without a name;
    // the count test rules that out.
    if (found >= 0 && m_deviceList->count() > 0) {
        m_param.deviceModelId = static_cast<quint16>(found);
    }
}

// Replaces the plain closing of the dialog: each failed check returns before QDialog::accept(), so
// the form stays open with its input. m_param may be partly filled by then and counts only once
// the dialog was accepted.
void CreateProjectForm::accept()
{
    // The library's choice serves only to set ticks when the tree is rebuilt.
    // collectCabinetTypes() reads the ticks themselves, so this does not change what is collected
    // below.
    m_libraryChoice.clear();
    const QString name = m_nameEdit->text().trimmed();
    const QString folder = m_folderEdit->text();
    // The name was trimmed above, so one made of spaces counts as empty. The path is looked at
    // only after the name passed, which gives one message at a time.
    if (!checkProjectName(name) || !checkProjectPath(folder)) {
        return;
    }
    // Folder D:/work and name Demo give D:/work/Demo.srcx. Nothing is written here; the path is
    // only tested and passed on.
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".srcx");
    if (QFileInfo::exists(file)) {
        const int answer = CustomMegBox::questionMessageBox(
            this, tr("提示"), tr("工程文件 %1 已存在，是否替换？").arg(file), tr("是"), tr("否"));
        // Only a plain "yes" replaces; "no", Escape and the close button keep the file.
        if (answer != 1) {
            m_nameEdit->setFocus();
            m_nameEdit->selectAll();
            return;
        }
    }
    m_param.projectFile = file;
    collectCabinetTypes();
    if (m_param.cabinetList.isEmpty() || !m_param.cabinetList.first()) {
        // Said over this dialog, which stays with what the user typed: the
        // main window behind it would say it with the dialog gone.
        information(tr("没有选择箱体，不能创建工程。"));
        return;
    }
    // Follows what setOnlineMode() set, not the mode button, which changes only m_normalMode.
    m_param.isOnline = m_deviceStep == 0;
    m_param.isNormalMode = m_normalMode == 1;
    m_param.columnCount = static_cast<quint16>(m_sizeFrame->getColumnCount());
    m_param.rowCount = static_cast<quint16>(m_sizeFrame->getRowCount());
    m_param.lineDirection = lineDirection();
    if (m_param.lineDirection != -1) {
        m_param.hasLineDirection = true;
    }
    // The limit check only colours the boxes: a value above the device's maximum is passed on as
    // entered.
    m_param.maxLoadWidth = m_widthBox->value();
    m_param.maxLoadHeight = m_heightBox->value();
    // Read in both modes, although the selection frame is hidden while the tree is used;
    // isNormalMode tells which of the two was on.
    m_param.manufacturer = m_selectionFrame->getManufacturer();
    m_param.cabinetType = m_selectionFrame->getCabinetType();
    updateDeviceModelId();
    QDialog::accept();
}
