/*
 * Builds a dialog with one row per offline port, lets the user pick an online port for each, and
 * returns the pairs that stand. addPortRow() appends a record, frame, label and choice to four
 * parallel lists, so one row number reaches all of them. A pick runs through
 * on_currentIndexChanged() and choiceChanged() to check(), and a refused one is set back to entry
 * 0. Both result getters rely on chosen(), which turns a choice's index into an online record.
 * fitRows() sizes the window after each added row and again before the dialog is shown.
 */
#include "DevicesMacthing.h"

#include "ComboBoxEx.h"
#include "CustomMegBox.h"
#include "LineEditEx.h"
#include "ProgramFolder.h"
#include "StyleHelper.h"
#include "TitleBar.h"
#include "Ui_DevicesMacthing.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>

using TessmateSpace::TitleBar;

QString PortDeviceInfo::text() const
{
    // The counting word in the number's own form: "1 unit", "2 units".
    return portName + QStringLiteral(" - ") + deviceName + QStringLiteral(" (") + QString::number(deviceCount)
           + QLatin1Char(' ') + DevicesMacthing::tr("台", nullptr, deviceCount) + QLatin1Char(')');
}

DevicesMacthing::DevicesMacthing(QWidget* parent)
    : EdgelessDialog(parent, Qt::WindowFlags())
    , m_ui(new Ui_DevicesMacthing)
{
    // Read once and kept, because addPortRow() applies it to the label of each new row.
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    // The form is built on a frame of its own: the base lays out the dialog.
    auto* body = new QFrame(this);
    body->setObjectName(QStringLiteral("DevicesMacthingContent"));
    m_ui->setupUi(body);

    setWindowIcon(QIcon(ProgramFolder::path() + QStringLiteral("/Resource/image/Tessmate.ico")));
    setAttribute(Qt::WA_ShowModal);
    setObjectName(QStringLiteral("DevicesMacthing"));
    setStyleSheet(QStringLiteral(
        "#DevicesMacthing{background:rgb(56,58,63);color:rgb(230,230,230);font: SimSun Arial;}"));
    setWindowTitle(tr("匹配设备"));
    // A starting size: fitRows() sets the width anew, while the height stays at 426.
    setFixedSize(719, 426);

    if (TitleBar* bar = titleBar()) {
        bar->setTitleButtonToolTip(TitleBar::CloseButton, tr("关闭"));
        bar->setTitleButtonIcon(TitleBar::CloseButton,
                                QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        bar->setTitleButtonVisible(TitleBar::LogoButton, false);
    }
    buttonLayout()->setSpacing(20);
    buttonLayout()->setContentsMargins(20, 10, 20, 15);
    okButton()->setText(tr("确定"));
    // Buttons take at least the design's width, more for a longer caption.
    okButton()->setMinimumWidth(70);
    okButton()->setFixedHeight(30);
    okButton()->setProperty("class", QStringLiteral("Active"));
    // One binding only: the base's own would accept a second time.
    disconnect(okButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(okButton(), &QPushButton::clicked, this, &DevicesMacthing::accept);
    cancelButton()->setText(tr("取消"));
    cancelButton()->setMinimumWidth(70);
    cancelButton()->setFixedHeight(30);
    cancelButton()->setProperty("class", QStringLiteral("NoActive"));

    // A sheet without a selector reaches the frame's child widgets too, unlike the one above,
    // which is tied to the dialog's object name.
    m_ui->frame_up->setStyleSheet(
        QStringLiteral("background:rgb(56,58,63);color:rgb(230,230,230);font: SimSun Arial;"));

    auto* content = new QHBoxLayout;
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(body);
    setLayout(content);

    m_ui->scrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    m_ui->scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
}

DevicesMacthing::~DevicesMacthing()
{
    // The form object only points at the widgets; those are deleted through their Qt parents.
    delete m_ui;
}

// Entry 0 of the choice is "未知", so online device k stands at index k + 1; chosen() and
// choiceChanged() count on that shift. The online devices must be added in the order of the
// record's list.
void DevicesMacthing::addPortRow(const PortDeviceInfo& fileDevice, const QList<PortDeviceInfo>& onlineDevices)
{
    QWidget* contents = m_ui->scrollAreaWidgetContents;
    auto* frame = new QFrame(contents);
    frame->setFixedHeight(m_rowHeight);
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(line, 0, 0);

    auto* label = new LineEditEx(frame);
    label->setObjectName(QStringLiteral("DeviceMatchLineEdit"));
    label->setStyleSheet(m_styleSheet);
    label->setEnabled(false);
    label->setText(fileDevice.text());
    label->setFixedHeight(m_rowHeight);

    auto* choice = new ComboBoxEx(frame, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                                  QStringLiteral(":/Resource/Image/combBox/combBox_down.png"),
                                  QStringLiteral(":/Resource/Image/combBox/combBox_disabled.png"));
    // The row's records first: the slot reads them as soon as entries arrive.
    m_records.append(Row{fileDevice, onlineDevices});
    m_rows.append(frame);
    m_labels.append(label);
    m_choices.append(choice);
    // Adding the first entry moves the current index from -1 to 0 and already fires this signal;
    // the slot then sees "未知" and returns.
    connect(choice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, choice](int) { on_currentIndexChanged(choice->currentText()); });
    choice->addItem(tr("未知"));
    for (const PortDeviceInfo& online : onlineDevices)
        choice->addItem(online.text());
    choice->setItemHeight(m_itemHeight);
    choice->setFixedHeight(m_rowHeight);
    choice->setCurrentIndex(0);
    line->addWidget(label);
    line->addWidget(choice);
    // Inserting at count() - 1 keeps the layout's last item below the rows: with that item and two
    // rows, count() is 3 and the new frame goes in at index 2.
    m_ui->verticalLayout_addContent->insertWidget(m_ui->verticalLayout_addContent->count() - 1, frame);
    fitRows();
}

// The width at which the style sheet's field shows the longest entry whole.
int DevicesMacthing::choiceWidth(const QComboBox* choice)
{
    // Lays the box out at a trial width of 1000 to learn what the arrow and padding take. If the
    // edit field gets 960 of it, they take 40; with a longest entry of 200 the result is 200 + 40
    // + 8 = 248.
    QStyleOptionComboBox option;
    option.initFrom(choice);
    option.rect = QRect(0, 0, 1000, choice->height());
    const int field
        = choice->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, choice).width();
    int widest = 0;
    for (int i = 0; i < choice->count(); ++i)
        widest = std::max(widest, choice->fontMetrics().horizontalAdvance(choice->itemText(i)));
    return widest + (1000 - field) + 8;
}

// Works in two passes: the first gives every row its full width and finds the widest, the second
// shrinks rows only if the dialog would then exceed the screen. Each call starts over from the
// records, so it can be repeated after any added row.
void DevicesMacthing::fitRows()
{
    QScrollArea* scroll = m_ui->scrollArea;
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    // Reserved whether or not the bar is showing: a bar of 16 and a frame of 1 on each side make
    // 18.
    const int frames = bar + 2 * scroll->frameWidth();
    int row = 0;
    for (int i = 0; i < m_labels.size(); ++i) {
        LineEditEx* label = m_labels.at(i);
        ComboBoxEx* choice = m_choices.at(i);
        // Measured as shown: a row added after the dialog was first polished
        // is not polished with it, and its style sheet's padding and arrow
        // would be missing from the widths.
        label->ensurePolished();
        choice->ensurePolished();
        // Taken from the record, not from the label, whose text an earlier pass may have
        // shortened.
        const QString text = m_records.at(i).file.text();
        label->setText(text);
        label->setToolTip(QString());
        // The design's width, more for a longer port or model name.
        label->setMinimumWidth(std::max(325, label->fontMetrics().horizontalAdvance(text) + 12));
        choice->setMinimumWidth(std::max(choice->sizeHint().width(), choiceWidth(choice)));
        row = std::max(row, label->minimumWidth() + choice->minimumWidth());
    }
    // Room for the widest row beside the scroll bar that more rows bring:
    // the rows never scroll sideways.
    scroll->setMinimumWidth(row + frames);
    // Without a parent the primary screen counts, and without any screen the limit is the design's
    // width of 719.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int most = screen ? screen->availableGeometry().width() : 719;
    // The size hint includes the scroll area's minimum just set, so it has to be read after that
    // line.
    const int wanted = std::max(719, minimumSizeHint().width());
    if (wanted > most) {
        // A screen too narrow for the names: each row shares what there is,
        // its texts shortened and whole in their tool tips.
        const int room = std::max(200, row - (wanted - most));
        // Say the widest row needs 900, the dialog 960, and the screen offers 800: the excess of
        // 160 leaves a room of 740. A row of 500 + 400 then gets 500 * 740 / 900 = 411 for the
        // label and the remaining 329 for the choice. Rows that already fit are left whole. The
        // division is sound because total exceeds room here, and room is at least 200.
        for (int i = 0; i < m_labels.size(); ++i) {
            LineEditEx* label = m_labels.at(i);
            ComboBoxEx* choice = m_choices.at(i);
            const int total = label->minimumWidth() + choice->minimumWidth();
            if (total <= room)
                continue;
            const int labelWidth = label->minimumWidth() * room / total;
            const QString text = label->text();
            label->setMinimumWidth(labelWidth);
            // Leaves the same 12 pixels beside the text that the first pass added to its width.
            label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, labelWidth - 12));
            label->setToolTip(text);
            choice->setMinimumWidth(room - labelWidth);
            choice->setToolTip(choice->currentText());
        }
        scroll->setMinimumWidth(room + frames);
    }
    setFixedSize(std::min(most, wanted), 426);
}

void DevicesMacthing::setVisible(bool visible)
{
    // The style sheets set the fonts at polish time: measure with those.
    if (visible && !isVisible()) {
        ensurePolished();
        fitRows();
    }
    EdgelessDialog::setVisible(visible);
}

void DevicesMacthing::setMatchedPortList(const QStringList& ports)
{
    // Used by check() from the next choice on; choices already made are not examined again.
    m_matchedPorts = ports;
}

// The pointer leads into m_records, so use it before another row is added. Index 2 gives the
// second online record, at position 1; index 0 and an empty choice (-1) give null.
const PortDeviceInfo* DevicesMacthing::chosen(int row) const
{
    if (row < 0 || row >= m_choices.size())
        return nullptr;
    const int index = m_choices.at(row)->currentIndex();
    const QList<PortDeviceInfo>& online = m_records.at(row).online;
    if (index <= 0 || index > online.size())
        return nullptr;
    return &online.at(index - 1);
}

// The order of the tests decides which message the user sees when several rules are broken. A row
// or online index out of range breaks no rule and yields None.
DevicesMacthing::Refusal DevicesMacthing::check(int row, int onlineIndex) const
{
    if (row < 0 || row >= m_records.size() || onlineIndex < 0 || onlineIndex >= m_records.at(row).online.size())
        return Refusal::None;
    const PortDeviceInfo& file = m_records.at(row).file;
    const PortDeviceInfo& online = m_records.at(row).online.at(onlineIndex);
    if (m_matchedPorts.contains(online.portName))
        return Refusal::PortMatched;
    // A model without a name is known only by its id: two unknown models are not one.
    if (file.deviceName != online.deviceName || (file.deviceName.isEmpty() && file.modelId != online.modelId))
        return Refusal::ModelDiffers;
    // The row itself is skipped, since its choice already shows the entry being checked and would
    // count as taken. Ports are compared by name, as each row has its own copy of the online
    // records.
    for (int other = 0; other < m_records.size(); ++other) {
        if (other == row)
            continue;
        const PortDeviceInfo* taken = chosen(other);
        if (taken && taken->portName == online.portName)
            return Refusal::ChosenTwice;
    }
    // Spare online devices are fine: 2 in the file against 3 online passes, 3 against 2 is
    // refused.
    if (file.deviceCount > online.deviceCount)
        return Refusal::TooFewDevices;
    return Refusal::None;
}

// A value added to Refusal needs a case here, or the message box would come up without a text.
QString DevicesMacthing::refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::PortMatched:
        return tr("该端口下设备已经被匹配，不能再次匹配！");
    case Refusal::ModelDiffers:
        return tr("不同设备类型不能匹配！");
    case Refusal::ChosenTwice:
        return tr("该设备已经被匹配！");
    case Refusal::TooFewDevices:
        return tr("在线端口下的设备少于离线端口下的设备，不能匹配！");
    case Refusal::None:
        break;
    }
    return QString();
}

void DevicesMacthing::on_currentIndexChanged(const QString& text)
{
    // "未知" must go through the same tr() call as in addPortRow(), or the comparison fails in a
    // translated interface.
    if (text.isEmpty() || text == tr("未知"))
        return;
    auto* choice = qobject_cast<ComboBoxEx*>(sender());
    int row = choice ? m_choices.indexOf(choice) : -1;
    if (row < 0) {
        // Reached through the row's own connection: find the list showing that text.
        for (int i = 0; i < m_choices.size(); ++i) {
            // chosen() leaves out rows that show no online record, even if their text matches.
            if (m_choices.at(i)->currentText() == text && chosen(i)) {
                row = i;
                break;
            }
        }
    }
    if (row >= 0)
        choiceChanged(row);
}

void DevicesMacthing::choiceChanged(int row)
{
    const int index = m_choices.at(row)->currentIndex();
    if (index <= 0)
        return;
    // The index is moved down by one to skip "未知", giving the position in the row's online list.
    const Refusal refusal = check(row, index - 1);
    if (refusal == Refusal::None)
        return;
    CustomMegBox::informationMessageBox(nullptr, tr("提示"), refusalText(refusal), tr("确定"));
    // This fires the change signal again, but with "未知", at which the slot returns, so no second
    // message follows.
    m_choices.at(row)->setCurrentIndex(0);
}

QList<PortDeviceInfo> DevicesMacthing::getFileDevices() const
{
    QList<PortDeviceInfo> devices;
    for (int row = 0; row < m_records.size(); ++row) {
        // getOnlineDevices() skips rows by the same test and in the same order, which keeps the
        // two results paired. With three rows and the middle one at "未知", both hold two entries,
        // and entry 1 of each comes from row 2.
        if (!chosen(row))
            continue;
        PortDeviceInfo file = m_records.at(row).file;
        // Zeroed in the copy only: the record keeps its id, which check() needs for models without
        // a name.
        file.modelId = 0;
        devices.append(file);
    }
    return devices;
}

QList<PortDeviceInfo> DevicesMacthing::getOnlineDevices() const
{
    QList<PortDeviceInfo> devices;
    for (int row = 0; row < m_records.size(); ++row) {
        if (const PortDeviceInfo* online = chosen(row)) {
            // A copy again, so that clearing the id does not touch the record behind the pointer.
            PortDeviceInfo copy = *online;
            copy.modelId = 0;
            devices.append(copy);
        }
    }
    return devices;
}
