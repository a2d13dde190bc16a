#include "DrawerItem.h"

#include "DefineCommonData.h"
#include "LabelEx.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kDrawerImages = QStringLiteral(":/Resource/Images/globalResource/drawer/");
const QString kCheckImages = QStringLiteral(":/Resource/Images/globalResource/checkbox/");

QString buildShrinkStyle(bool open)
{
    const QString kind = open ? "btn_open_" : "btn_close_";
    return "QToolButton{border-image: url(" + kDrawerImages + kind + "normal.png);}"
           "QToolButton:hover{border-image: url(" + kDrawerImages + kind + "hover.png);}"
           "QToolButton:pressed{border-image: url(" + kDrawerImages + kind + "Pressed.png);}";
}

QString buildSettingsStyle(bool selected)
{
    const QString corners = "border-top-right-radius:5px;border-bottom-right-radius:5px;";
    return "QToolButton{background:" + QString(selected ? "rgb(36,38,40)" : "rgb(68,72,79)") + ";"
           + corners + "border-image:url(" + kDrawerImages + "btn_settings_normalDouble.png);}"
           "QToolButton:hover{background:rgb(79,84,92);" + corners
           + "border-image:url(" + kDrawerImages + "btn_settings_hoverDouble.png);}"
           "QToolButton:pressed{background:rgb(26,27,29);" + corners
           + "border-image:url(" + kDrawerImages + "btn_settings_pressedDouble.png);}";
}

QString buildCheckAllStyle(bool partly)
{
    const QString checkedName = partly ? "partCheck_" : "checked_";
    return "QCheckBox::indicator:unchecked{border-image: url(" + kCheckImages + "unCheck_normal.png);}"
           "QCheckBox::indicator:checked {border-image: url(" + kCheckImages + checkedName + "normal.png);}"
           "QCheckBox::indicator:unchecked:hover{border-image: url(" + kCheckImages + "unCheck_hover.png);}"
           "QCheckBox::indicator:checked:hover" + QString(partly ? " " : "")
           + "{border-image: url(" + kCheckImages + checkedName + "hover.png);}";
}

QString nameStyle(const char* color)
{
    return QStringLiteral("color:") + QLatin1String(color) + QStringLiteral(";font:")
        + DefineCommonData::getNormalFont() + QLatin1Char(';');
}

// Every item gives its widgets the same few sheets: built once.
const QString& shrinkStyle(bool open)
{
    static const QString styles[2] = {buildShrinkStyle(false), buildShrinkStyle(true)};
    return styles[open ? 1 : 0];
}

const QString& settingsStyle(bool selected)
{
    static const QString styles[2] = {buildSettingsStyle(false), buildSettingsStyle(true)};
    return styles[selected ? 1 : 0];
}

const QString& checkAllStyle(bool partly)
{
    static const QString styles[2] = {buildCheckAllStyle(false), buildCheckAllStyle(true)};
    return styles[partly ? 1 : 0];
}

const QString& rightFrameStyle(bool selected)
{
    static const QString styles[2] = {
        QStringLiteral("#FrameRight{background:rgb(68,72,79);border-radius:5px;}"
                       "#FrameRight:hover{background:rgb(79,84,92);}"),
        QStringLiteral("#FrameRight{background:rgb(36,38,40);border-radius:5px;}")};
    return styles[selected ? 1 : 0];
}

const QString& nameLook(bool online)
{
    static const QString styles[2] = {nameStyle("rgb(230,230,230)"), nameStyle("rgb(255,176,96)")};
    return styles[online ? 1 : 0];
}

const QString& markLook(bool online)
{
    static const QString styles[2] = {QStringLiteral("background:rgb(153,153,153);border-radius:2px;"),
                                      QStringLiteral("background:rgb(47,195,123);border-radius:2px;")};
    return styles[online ? 1 : 0];
}

// A sheet set again re-polishes a polished widget to the look it has.
void setSheet(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

} // namespace

DrawerItem::DrawerItem(QWidget* parent)
    : QWidget(parent)
{
    createDrawerItem();
    setWorkSpaceisShow(false);
}

void DrawerItem::init()
{
    m_editMode = false;
    createDrawerItem();
    setWorkSpaceisShow(false);
}

void DrawerItem::createDrawerItem()
{
    // The widgets exist once per item; init() only resets the state.
    if (m_header) {
        return;
    }

    m_header = new QFrame(this);
    m_header->setFixedHeight(42);
    m_header->installEventFilter(this);

    m_shrinkButton = new QToolButton(m_header);
    m_shrinkButton->setFixedSize(10, 10);
    m_shrinkButton->setStyleSheet(shrinkStyle(true));
    connect(m_shrinkButton, &QToolButton::clicked, this, &DrawerItem::on_toolButton_shrink_clicked);

    m_checkAllBox = new QCheckBox(m_header);
    m_checkAllBox->setStyleSheet(checkAllStyle(false));
    m_checkAllBox->setFixedSize(20, 20);
    m_checkAllBox->hide();
    connect(m_checkAllBox, &QCheckBox::clicked, this, &DrawerItem::slot_checkAllClicked);

    m_rightFrame = new QFrame(m_header);
    m_rightFrame->setFrameShape(QFrame::NoFrame);
    m_rightFrame->setObjectName("FrameRight");

    m_nameFrame = new QFrame(m_rightFrame);
    m_nameFrame->setFrameShape(QFrame::NoFrame);

    m_deviceNameLabel = new QLabel(m_nameFrame);
    m_deviceNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_deviceNameLabel->setStyleSheet(nameLook(false));
    // A long name takes the width the port name leaves it, shortened in the
    // middle so the device number stays; otherwise it would push the delete
    // and settings buttons out of the pane.
    m_deviceNameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_deviceNameLabel->installEventFilter(this);

    m_portNameLabel = new LabelEx(m_nameFrame);
    m_portNameLabel->setFixedWidth(160);
    m_portNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_portNameLabel->setStyleSheet(nameStyle("rgb(205,205,205)"));

    auto* nameLayout = new QVBoxLayout(m_nameFrame);
    nameLayout->setSpacing(0);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->addWidget(m_deviceNameLabel);
    nameLayout->addWidget(m_portNameLabel);

    m_deviceCountLabel = new LabelEx(m_rightFrame);
    // The count takes its caption's width (a longer language), at least the design's.
    m_deviceCountLabel->setMinimumWidth(55);
    m_deviceCountLabel->setFixedHeight(20);
    m_deviceCountLabel->setAlignment(Qt::AlignRight);
    m_deviceCountLabel->setStyleSheet("color:rgb(230,230,230);");
    m_deviceCountLabel->hide();

    auto* rightLayout = new QHBoxLayout(m_rightFrame);
    rightLayout->setSpacing(6);
    rightLayout->setContentsMargins(5, 0, 0, 0);
    // The online mark goes first, the delete and settings buttons after the
    // stretch (ensureHeaderButtons).
    rightLayout->addWidget(m_nameFrame);
    rightLayout->addStretch();
    rightLayout->addWidget(m_deviceCountLabel);

    auto* headerLayout = new QHBoxLayout(m_header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(m_shrinkButton);
    headerLayout->addSpacing(6);
    headerLayout->addWidget(m_checkAllBox);
    headerLayout->addSpacing(12);
    headerLayout->addWidget(m_rightFrame);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(m_header);
}

// The online mark, the delete and the settings button are made when first
// used: when the item is first polished (before it is first shown), or when
// a call shows them or sets an online state. An owner that hides them at
// once (setWidgetVisible(false)) and sets no online state never needs them.
// Until they exist their state follows from the members: no online state was
// set, so the mark and the settings button are shown exactly when the
// widgets are, the delete button is hidden, and the sheets are those of the
// current flags. Hidden widgets take no room in a box layout, so made later
// they sit where they always were.
void DrawerItem::ensureHeaderButtons()
{
    if (m_settingsButton)
        return;
    auto* rightLayout = static_cast<QHBoxLayout*>(m_rightFrame->layout());

    m_onlineMark = new QToolButton(m_rightFrame);
    m_onlineMark->setFixedSize(8, 8);
    m_onlineMark->setStyleSheet(markLook(m_online));

    m_deleteButton = new QToolButton(m_rightFrame);
    m_deleteButton->setFixedSize(30, 30);
    m_deleteButton->setStyleSheet(
        "QToolButton{border-image:url(" + kDrawerImages + "delete_normal.png);}"
        "QToolButton:hover{border-image:url(" + kDrawerImages + "delete_hover.png);}"
        "QToolButton:pressed{border-image:url(" + kDrawerImages + "delete_pressed.png);}"
        "QToolButton:disabled{border-image:url(" + kDrawerImages + "delete_disabled.png);}");
    m_deleteButton->hide();
    connect(m_deleteButton, &QToolButton::clicked, this, &DrawerItem::on_toolButton_deleteClicked);

    m_settingsButton = new QToolButton(m_rightFrame);
    m_settingsButton->setFixedSize(43, 42);
    m_settingsButton->setStyleSheet(settingsStyle(m_pressed));
    connect(m_settingsButton, &QToolButton::clicked, this, &DrawerItem::on_toolButton_RightClicked);

    // Layout: online mark, name frame, stretch, delete, settings, count.
    rightLayout->insertWidget(0, m_onlineMark);
    rightLayout->insertWidget(3, m_deleteButton);
    rightLayout->insertWidget(4, m_settingsButton);
    for (QToolButton* shown : {m_onlineMark, m_settingsButton}) {
        if (!m_widgetsVisible)
            shown->hide();
        else if (isVisible())
            shown->show();
    }
    // Tab order as if made with the header: after the check-all box, before
    // a scroll area made already.
    QWidget::setTabOrder(m_checkAllBox, m_onlineMark);
    QWidget::setTabOrder(m_onlineMark, m_deleteButton);
    QWidget::setTabOrder(m_deleteButton, m_settingsButton);
}

bool DrawerItem::event(QEvent* event)
{
    // Polished right before it is first shown, children after the item: the
    // buttons an item shows are there for its first look.
    if (event->type() == QEvent::Polish && m_widgetsVisible)
        ensureHeaderButtons();
    return QWidget::event(event);
}

// The scroll area, its viewport, scroll bars and their containers are made
// when first used: an item that shows its content in a widget of its own
// (addContentWidget) never needs them, and each would be polished with the
// item. Hidden, it took no room in the layout, so made later it sits where it
// always was, right below the header.
QScrollArea* DrawerItem::ensureScrollArea()
{
    if (m_scrollArea)
        return m_scrollArea;
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(m_scrollBarVisible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFrameStyle(0);
    m_scrollArea->setStyleSheet("background:rgb(48,50,56);");
    m_scrollArea->verticalScrollBar()->setObjectName("DrawItemScrollBar");
    // Hidden as it was until now: without a widget, or switched off.
    m_scrollArea->setVisible(false);
    m_mainLayout->insertWidget(1, m_scrollArea);
    // Tab order as if made with the header: right after its last button
    // (the check-all box while the buttons are not made).
    QWidget* before = m_settingsButton;
    if (!before)
        before = m_checkAllBox;
    QWidget::setTabOrder(before, m_scrollArea);
    return m_scrollArea;
}

void DrawerItem::setWorkSpaceisShow(bool show)
{
    if (m_scrollAreaVisible) {
        if (m_scrollArea)
            m_scrollArea->setVisible(show && m_scrollArea->widget());
    } else if (m_contentWidget) {
        m_contentWidget->setVisible(show);
    }
    setSheet(m_shrinkButton, shrinkStyle(show));
    m_expanded = show;
}

bool DrawerItem::getWorkSpaceIsShow() const { return m_expanded; }

void DrawerItem::applySettingsStyle()
{
    // Not made yet: it takes the style of the flag when it is.
    if (m_settingsButton)
        setSheet(m_settingsButton, settingsStyle(m_pressed));
}

void DrawerItem::setDrawItemPressed(bool pressed)
{
    setSheet(m_rightFrame, rightFrameStyle(pressed));
    m_pressed = pressed;
    applySettingsStyle();
}

bool DrawerItem::getItemPressed() const { return m_pressed; }

void DrawerItem::setBOnline(bool online)
{
    m_online = online;
    ensureHeaderButtons();
    setSheet(m_deviceNameLabel, nameLook(online));
    setSheet(m_onlineMark, markLook(online));
    const bool settings = online || m_settingsWhileOffline;
    if (settings) {
        applySettingsStyle();
    }
    m_settingsButton->setVisible(settings);
    m_deleteButton->setVisible(!online);
    // With the delete button the port name narrows as while hovered: beside
    // a full port name the row is wider than the device pane, and an offline
    // processor's settings button is pushed out, the delete in its place.
    setPortNameWidth(!m_widgetsVisible ? 180 : (online ? 160 : 110));
}

void DrawerItem::setSettingsWhileOffline(bool shown)
{
    m_settingsWhileOffline = shown;
    // Not made yet: the first online state decides.
    if (!m_settingsButton || m_online)
        return;
    applySettingsStyle();
    m_settingsButton->setVisible(shown && m_widgetsVisible);
}

bool DrawerItem::getBOnline() const { return m_online; }

void DrawerItem::setPortNameWidth(int width)
{
    // Elision follows the width at the time of setText, so set the text again.
    if (m_countOnNameLine) {
        // The count takes the line where it fits (placeCount): the port name
        // has the rest of its line.
        Q_UNUSED(width)
        m_portNameLabel->setMinimumWidth(0);
        m_portNameLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        m_portNameLabel->setFixedWidth(width);
    }
    m_portNameLabel->setText(m_portNameLabel->text());
}

void DrawerItem::setWidgetVisible(bool visible)
{
    m_widgetsVisible = visible;
    // Hidden before they exist, they need not be made.
    if (visible)
        ensureHeaderButtons();
    if (m_settingsButton) {
        m_settingsButton->setVisible(visible);
        m_onlineMark->setVisible(visible);
        m_deleteButton->setVisible(visible);
    }
    setPortNameWidth(visible ? 160 : 180);
}

void DrawerItem::setDeviceName(QString name)
{
    m_deviceName = name;
    showDeviceName();
}

QString DrawerItem::getDeviceName() const { return m_deviceName; }

void DrawerItem::showDeviceName()
{
    const QString shown =
        m_deviceNameLabel->fontMetrics().elidedText(m_deviceName, Qt::ElideMiddle, m_deviceNameLabel->width());
    m_deviceNameLabel->setText(shown);
    m_deviceNameLabel->setToolTip(shown == m_deviceName ? QString() : m_deviceName);
}

void DrawerItem::setDevicePortName(QString name, bool store)
{
    m_portNameLabel->setText(name);
    placeCount();
    if (store) {
        m_portName = name;
    }
}

QString DrawerItem::getDevicePortName() const { return m_portName; }
void DrawerItem::setDeviceCount(QString count)
{
    m_deviceCountLabel->setText(count);
    placeCount();
}
QString DrawerItem::deviceCount() const { return m_deviceCountLabel->text(); }
void DrawerItem::setDeviceCountVisible(bool visible) { m_deviceCountLabel->setVisible(visible); }
void DrawerItem::setCountOnNameLine()
{
    if (m_countOnNameLine)
        return;
    m_countOnNameLine = true;
    auto* rightLayout = static_cast<QHBoxLayout*>(m_rightFrame->layout());
    auto* nameLayout = static_cast<QVBoxLayout*>(m_nameFrame->layout());
    rightLayout->removeWidget(m_deviceCountLabel);
    nameLayout->removeWidget(m_deviceNameLabel);
    nameLayout->removeWidget(m_portNameLabel);
    for (QHBoxLayout** line : {&m_nameLine, &m_portLine}) {
        *line = new QHBoxLayout;
        (*line)->setSpacing(6);
        (*line)->setContentsMargins(0, 0, 0, 0);
        nameLayout->addLayout(*line);
    }
    m_nameLine->addWidget(m_deviceNameLabel, 1);
    m_portLine->addWidget(m_portNameLabel, 1);
    m_portLine->addWidget(m_deviceCountLabel);
    rightLayout->setStretchFactor(m_nameFrame, 1);
    m_nameFrame->installEventFilter(this);
    setPortNameWidth(m_portNameLabel->width());
}

// Beside the port name while both fit the line (the device name then shows
// whole), beside the device name otherwise.
void DrawerItem::placeCount()
{
    if (!m_countOnNameLine || m_nameFrame->width() <= 0)
        return;
    m_nameFrame->ensurePolished();
    const int need
        = m_portNameLabel->sizeHint().width() + m_portLine->spacing() + m_deviceCountLabel->sizeHint().width();
    QHBoxLayout* line = need <= m_nameFrame->width() ? m_portLine : m_nameLine;
    if (line->indexOf(m_deviceCountLabel) >= 0)
        return;
    (line == m_portLine ? m_nameLine : m_portLine)->removeWidget(m_deviceCountLabel);
    line->addWidget(m_deviceCountLabel);
}

void DrawerItem::setCheckAllVisible(bool visible) { m_checkAllBox->setVisible(visible); }

void DrawerItem::setCheckAllIsCheck(bool checked)
{
    m_checkAllBox->setChecked(checked);
    emit signal_checkAllItemContent(this, checked);
}

void DrawerItem::setCheckAllStyle(checkStateEx state)
{
    switch (state) {
    case CheckStateExChecked:
        m_checkAllBox->setChecked(true);
        setSheet(m_checkAllBox, checkAllStyle(false));
        break;
    case CheckStateExUnchecked:
        m_checkAllBox->setChecked(false);
        setSheet(m_checkAllBox, checkAllStyle(false));
        break;
    case CheckStateExPartChecked:
        m_checkAllBox->setChecked(true);
        setSheet(m_checkAllBox, checkAllStyle(true));
        break;
    }
}

void DrawerItem::addItem(QWidget* widget)
{
    ensureScrollArea()->setWidget(widget);
}

QWidget* DrawerItem::getItem() const { return m_scrollArea ? m_scrollArea->widget() : nullptr; }

void DrawerItem::removeItem()
{
    if (m_scrollArea)
        delete m_scrollArea->takeWidget();
}

void DrawerItem::setScrollAreaHeight(int height) { ensureScrollArea()->setFixedHeight(height); }
QScrollArea* DrawerItem::scrollArea() const { return const_cast<DrawerItem*>(this)->ensureScrollArea(); }
void DrawerItem::setScrollArea(QScrollArea* area) { m_scrollArea = area; }

void DrawerItem::addContentWidget(QWidget* widget)
{
    m_contentWidget = widget;
    m_mainLayout->addWidget(widget);
    widget->hide();
}

QWidget* DrawerItem::widgetContent() const { return m_contentWidget; }

void DrawerItem::setIsVisibleScrollBar(bool visible)
{
    m_scrollBarVisible = visible;
    if (m_scrollArea)
        m_scrollArea->setVerticalScrollBarPolicy(visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void DrawerItem::setBVisibleScrolArea(bool visible)
{
    m_scrollAreaVisible = visible;
    // Switched off before it exists, it stays unmade: hidden, it showed nothing.
    if (visible || m_scrollArea)
        ensureScrollArea()->setVisible(visible);
}

bool DrawerItem::getBVisibleScrolArea() const { return m_scrollAreaVisible; }
void DrawerItem::setIsInEditMode(bool editMode) { m_editMode = editMode; }
bool DrawerItem::getIsInEditMode() const { return m_editMode; }
void DrawerItem::setSenderIndex(int index) { m_senderIndex = index; }
int DrawerItem::getSenderIndex() const { return m_senderIndex; }
void DrawerItem::setMoudelID(int id) { m_moudelId = id; }
int DrawerItem::getMoudelID() const { return m_moudelId; }

void DrawerItem::on_toolButton_shrink_clicked()
{
    if (m_editMode) {
        return;
    }
    emit notifyIsShrink(this);
    emit signals_selectedCurrentItem(this);
}

void DrawerItem::on_toolButton_RightClicked()
{
    if (!m_editMode) {
        emit signal_notifySettings(this);
    }
}

void DrawerItem::on_toolButton_deleteClicked()
{
    emit signal_deleteItem(this);
}

void DrawerItem::slot_checkAllClicked()
{
    emit signal_currentCheckBoxCheck(this);
    setCheckAllIsCheck(m_checkAllBox->isChecked());
    setDrawItemPressed(true);
    setWorkSpaceisShow(true);
    emit signal_checkAllHasClicked(this);
}

void DrawerItem::on_itemContentPortItemPressed(RowLineItem* row)
{
    emit signal_ItemContentPortItemPressed(this, row);
}

void DrawerItem::slot_itemContentPortItemPressed(OfflinePortItemFrame* frame)
{
    emit signal_offlineItemContentPortItemPressed(this, frame);
}

void DrawerItem::slot_itemStateChandged(int state)
{
    emit signal_drawItemContentStateChandged(this, state);
}

bool DrawerItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_deviceNameLabel && event->type() == QEvent::Resize)
        showDeviceName();
    if (watched == m_nameFrame && event->type() == QEvent::Resize)
        placeCount();
    if (watched != m_header) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_headerPressed = true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_headerPressed) {
            m_headerPressed = false;
            if (!m_editMode) {
                emit notifyIsShrink(this);
                emit signals_selectedCurrentItem(this);
            }
        }
        break;
    case QEvent::Enter:
        if (!m_online) {
            setPortNameWidth(m_widgetsVisible ? 110 : 180);
            if (m_widgetsVisible)
                ensureHeaderButtons();
            if (m_deleteButton)
                m_deleteButton->setVisible(m_widgetsVisible);
        }
        break;
    case QEvent::Leave:
        setPortNameWidth(m_widgetsVisible ? 160 : 180);
        if (m_deleteButton)
            m_deleteButton->hide();
        break;
    default:
        break;
    }
    return false;
}

void DrawerItem::mousePressEvent(QMouseEvent*) {}
void DrawerItem::mouseReleaseEvent(QMouseEvent*) {}
void DrawerItem::enterEvent(QEvent*) {}
void DrawerItem::leaveEvent(QEvent*) {}
