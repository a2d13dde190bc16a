/*
 * Lets the user pick an arrangement and the size of each part for one spliced source.
 * setInputSourceParas() has to run before the dialog is shown: it copies the source table, fills
 * both boxes through updateComboBoxes() and then loads the source's record, or picks the first row
 * when offline. After that the slots work on m_currentRects, the sizes on display, and keep one
 * set of sizes per arrangement in m_rectMap. The record itself is written in accept(), so closing
 * or cancelling the dialog drops the edits. Programmatic changes to the boxes are mostly made
 * under signal blockers, since the same signals carry the user's edits.
 */
#include "ConfigurationSettingDialog.h"

#include "KRelayLayoutRules.h"
#include "KRelayPanelSupport.h"

#include "DeviceCapability.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "infoParas.h"
#include "inputParas.h"

#include "ComboBoxEx.h"
#include "LabelEx.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QReadLocker>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace krelay {

namespace {
// Indexed by arrangement index, in the same order as kCaptions: entry 3 is the picture of "2x1". A
// new arrangement needs an entry at the same place in both tables and a higher ArrangementCount.
const char* const kPictures[ConfigurationSettingDialog::ArrangementCount] = {
    ":/resource/image/spliceType/TwoTimesTwo.png",  ":/resource/image/spliceType/FourTimesOne.png",
    ":/resource/image/spliceType/OneTimesFour.png", ":/resource/image/spliceType/TwoTimesOne.png",
    ":/resource/image/spliceType/OneTimesTwo.png",  ":/resource/image/spliceType/OneTimesThree.png",
    ":/resource/image/spliceType/ThreeTimesOne.png"};
// The macro just marks the texts for the translation tools. The lookup happens in
// initConfigurationMap() through tr(), so the context named here has to stay the class's full
// name.
const char* const kCaptions[ConfigurationSettingDialog::ArrangementCount]
    = {QT_TRANSLATE_NOOP("krelay::ConfigurationSettingDialog", "2x2"),
       QT_TRANSLATE_NOOP("krelay::ConfigurationSettingDialog", "4x1"),
       QT_TRANSLATE_NOOP("krelay::ConfigurationSettingDialog", "1x4"),
       QT_TRANSLATE_NOOP("krelay::ConfigurationSettingDialog", "2x1"),
       QT_TRANSLATE_NOOP("krelay::ConfigurationSettingDialog", "1x2"),
       QT_TRANSLATE_NOOP("krelay::ConfigurationSettingDialog", "1x3"),
       QT_TRANSLATE_NOOP("krelay::ConfigurationSettingDialog", "3x1")};
// Upper limit of both the width and the height box.
constexpr int kMaxSize = 3840;

// A two pixel high separator; the parent owns it.
QLabel* line(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setFixedHeight(2);
    l->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    return l;
}
} // namespace

ConfigurationSettingDialog::ConfigurationSettingDialog(QWidget* parent) : QDialog(parent)
{
    const QString& style = KRelayPanelSupport::globalStyle();
    setFixedSize(420, 310);
    // Without a window frame there is no system title bar, so the dialog brings its own title row
    // with a close button, and the mouse handlers below move the window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("QDialog{background:rgb(56,58,63);color:rgb(230,230,230);border:1px solid "
                                 "rgb(8,7,12);font:SimSun Arial;}"));
    initConfigurationMap();
    const int H = 310;

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);

    m_pTitleBar = new QFrame(this);
    m_pTitleBar->setFrameShape(QFrame::NoFrame);
    m_pTitleBar->setFixedHeight(H / 10);
    auto* titleRow = new QHBoxLayout(m_pTitleBar);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    m_pTitle = new QLabel(m_pTitleBar);
    m_pClose = new QToolButton(m_pTitleBar);
    m_pClose->setFixedSize(25, 20);
    m_pClose->setStyleSheet(
        QStringLiteral("QToolButton{border-image:url(%1);background:transparent;}QToolButton:hover{border-image:url(%2);}"
                       "QToolButton:pressed{border-image:url(%3);}")
            .arg(QStringLiteral(":/resource/image/menu/btn_close_normal.png"),
                 QStringLiteral(":/resource/image/menu/btn_close_hover.png"),
                 QStringLiteral(":/resource/image/menu/btn_close_pressed.png")));
    connect(m_pClose, &QToolButton::clicked, this, &QDialog::reject);
    titleRow->addStretch();
    titleRow->addWidget(m_pTitle);
    titleRow->addStretch();
    titleRow->addWidget(m_pClose);

    auto* body = new QFrame(this);
    body->setFrameShape(QFrame::NoFrame);
    body->setFixedHeight(7 * H / 10);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(20);
    bodyLayout->setContentsMargins(30, 30, 80, 0);
    // The flag adds vertical centring only; the text is right-aligned either way.
    auto caption = [body](bool centred) {
        auto* l = new LabelEx(body);
        // A caption takes its text's width, at least the design's.
        l->setMinimumWidth(100);
        l->setAlignment(centred ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignRight);
        return l;
    };
    // The trailing stretch takes the spare width, so the control stays next to its caption.
    auto addRow = [bodyLayout](QWidget* c, QWidget* control) {
        auto* r = new QHBoxLayout;
        r->setSpacing(20);
        r->setContentsMargins(0, 0, 0, 0);
        r->addWidget(c);
        r->addWidget(control);
        r->addStretch();
        bodyLayout->addLayout(r);
    };
    m_pLayoutCaption = caption(true);
    m_pLayoutBox = new ComboBoxEx(body, QString(), QString(), QString());
    m_pLayoutBox->setIsDrawText(true);
    m_pLayoutBox->setFixedSize(180, 30);
    m_pSourceCaption = caption(true);
    m_pSourceBox = new QComboBox(body);
    m_pSourceBox->setFixedSize(180, 30);
    m_pSourceBox->setView(new QListView(m_pSourceBox));
    m_pSourceBox->setStyleSheet(style);
    m_pWidthCaption = caption(false);
    m_pWidthBox = new SpinBoxEx(body);
    m_pWidthBox->setFixedSize(60, 20);
    m_pWidthBox->setStyleSheet(style);
    m_pHeightCaption = caption(false);
    m_pHeightBox = new SpinBoxEx(body);
    m_pHeightBox->setFixedSize(60, 20);
    // Set before the signals are connected, so a value the range corrects does not reach the
    // slots. setInputSourceParas() later raises the width's minimum to the source's step.
    for (SpinBoxEx* b : {m_pWidthBox, m_pHeightBox})
        b->setRange(1, kMaxSize);
    addRow(m_pLayoutCaption, m_pLayoutBox);
    addRow(m_pSourceCaption, m_pSourceBox);
    addRow(m_pWidthCaption, m_pWidthBox);
    addRow(m_pHeightCaption, m_pHeightBox);
    bodyLayout->addStretch();
    connect(m_pWidthBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ConfigurationSettingDialog::slot_widthValueChanged);
    connect(m_pHeightBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ConfigurationSettingDialog::slot_heightValueChanged);
    // Connected once: preparing the dialog again adds no connection.
    connect(m_pLayoutBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConfigurationSettingDialog::slot_configurationIndexChanged);
    connect(m_pSourceBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConfigurationSettingDialog::slot_sourceCurrentIndexChanged);

    auto* buttons = new QFrame(this);
    buttons->setFrameShape(QFrame::NoFrame);
    buttons->setFixedHeight(H / 5);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(20);
    buttonRow->setContentsMargins(0, 0, 15, 0);
    m_pOk = new PushButtonEx(buttons);
    m_pOk->setObjectName(QStringLiteral("ActivedPushButton"));
    m_pCancel = new PushButtonEx(buttons);
    m_pCancel->setObjectName(QStringLiteral("NoActivedPushButton"));
    // Of the global rules only those naming them reach the buttons.
    for (PushButtonEx* b : {m_pOk, m_pCancel}) {
        // At least the design's width, more for a longer caption.
        b->setMinimumWidth(70);
        b->setFixedHeight(30);
        b->setStyleSheet(KRelayPanelSupport::globalRulesNaming(b->objectName()));
    }
    // OK runs the override below, which may refuse and leave the dialog open. Cancel and the close
    // button reject without touching the record.
    connect(m_pOk, &QPushButton::clicked, this, &ConfigurationSettingDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    buttonRow->addStretch();
    buttonRow->addWidget(m_pOk);
    buttonRow->addWidget(m_pCancel);

    layout->addWidget(m_pTitleBar);
    layout->addWidget(line(this));
    layout->addWidget(body);
    layout->addWidget(line(this));
    layout->addWidget(buttons);

    for (QComboBox* c : {static_cast<QComboBox*>(m_pLayoutBox), m_pSourceBox}) {
        if (c->view() && c->view()->verticalScrollBar()) {
            c->view()->verticalScrollBar()->setObjectName(QStringLiteral("ComBoboxScrollBar"));
            // Of the global rules only those naming it reach it.
            c->view()->verticalScrollBar()->setStyleSheet(
                KRelayPanelSupport::globalRulesNaming(QStringLiteral("ComBoboxScrollBar")));
        }
    }
    // Comes last because it sets the text of labels and buttons that must exist by then.
    retranslateUi();
}

ConfigurationSettingDialog::~ConfigurationSettingDialog() = default;

// Maps arrangement index to {picture path, translated caption}; updateComboBoxes() relies on that
// order when it reads entries 0 and 1.
void ConfigurationSettingDialog::initConfigurationMap()
{
    m_configurationMap.clear();
    for (int i = 0; i < ArrangementCount; ++i)
        m_configurationMap.insert(i, {QString::fromLatin1(kPictures[i]), tr(kCaptions[i])});
}

// Also renews the captions in the map. Rows already in the layout box keep their text until
// updateComboBoxes() fills it again.
void ConfigurationSettingDialog::retranslateUi()
{
    m_pTitle->setText(tr("排布设置"));
    m_pLayoutCaption->setText(tr("排布方式"));
    m_pSourceCaption->setText(tr("源"));
    m_pWidthCaption->setText(tr("拼接宽度"));
    m_pHeightCaption->setText(tr("拼接高度"));
    m_pOk->setText(tr("确定"));
    m_pCancel->setText(tr("取消"));
    initConfigurationMap();
}

// Number of parts of the current source, 0 when its key is not in the table.
int ConfigurationSettingDialog::partCount() const
{
    auto it = m_sources.constFind(m_iSourceKey);
    return it == m_sources.constEnd() ? 0 : it->number;
}

// Step of the part width, 1 for an unknown source. It is never below 1, so accept() can divide by
// it.
int ConfigurationSettingDialog::widthStep() const
{
    auto it = m_sources.constFind(m_iSourceKey);
    return it == m_sources.constEnd() ? 1 : qMax(1, it->widthStep);
}

// Translates the selected row into an arrangement index by position, not by text. If the box
// offers arrangements 3 and 4, row 1 gives 4. An empty box or no selection gives -1.
int ConfigurationSettingDialog::indexOfShownCaption() const
{
    const int row = m_pLayoutBox->currentIndex();
    return row >= 0 && row < m_offered.size() ? m_offered.at(row) : -1;
}

// Resets the state of the previous source first; 255 stands for no arrangement yet. With a null
// capability it stops there, and the boxes keep their contents. The result index survives, so it
// still tells the last offline choice.
void ConfigurationSettingDialog::setInputSourceParas(inputParas* input, int sourceKey, DeviceCapability* capability,
                                                     infoParas* info)
{
    m_pInput = input;
    m_iSourceKey = sourceKey;
    m_pCapability = capability;
    m_pInfo = info;
    m_pRecord = nullptr;
    m_currentRects.clear();
    m_rectMap.clear();
    m_iConfigurationIndex = 255;
    m_iSourceIndex = 0;
    if (!capability)
        return;
    // The copy has to be in place before widthStep() and partCount() are asked, as both look the
    // source up in it.
    m_sources = capability->m_videoSourceInputs;
    const int step = widthStep();
    m_pWidthBox->setSingleStep(step);
    // This may change the box's value and so call slot_widthValueChanged(). With the rectangles
    // cleared and the index at 255, no part is altered by that.
    m_pWidthBox->setMinimum(step);
    updateComboBoxes();
    if (KRelayGlobals::isOnline())
        loadSourceParam();
    else
        setDefaultValues();
}

// Fills both boxes and, when online, finds the record that loadSourceParam() reads afterwards.
void ConfigurationSettingDialog::updateComboBoxes()
{
    // Clearing a box and adding its first item change the current index. Without the blockers the
    // slots would run while the rows and m_offered are only half built. They hold until the method
    // returns, early returns included.
    const QSignalBlocker layoutBlocker(m_pLayoutBox);
    const QSignalBlocker sourceBlocker(m_pSourceBox);
    m_pLayoutBox->clear();
    m_offered.clear();
    const int n = partCount();
    // Row and m_offered entry are added together; indexOfShownCaption() depends on the two lists
    // matching.
    for (int index : KRelayLayoutRules::arrangementsFor(n)) {
        const QStringList entry = m_configurationMap.value(index);
        m_pLayoutBox->addImageItem(entry.value(0), entry.value(1));
        m_offered << index;
    }
    // The first picture item brings the box a list of its own.
    if (QScrollBar* bar = m_pLayoutBox->view() ? m_pLayoutBox->view()->verticalScrollBar() : nullptr) {
        bar->setObjectName(QStringLiteral("ComBoboxScrollBar"));
        bar->setStyleSheet(KRelayPanelSupport::globalRulesNaming(bar->objectName()));
    }
    // The source row follows the number of parts also when there is no record.
    const bool several = n > 1;
    m_pSourceCaption->setVisible(several);
    m_pSourceBox->setVisible(several);
    if (KRelayGlobals::isOnline()) {
        // No input or no entry for the key leaves the record null; loadSourceParam() and accept()
        // then do nothing online.
        m_pRecord = m_pInput ? m_pInput->getInputSourceParamMap().value(m_iSourceKey, nullptr) : nullptr;
        if (!m_pRecord)
            return;
    }
    if (!several)
        return;
    m_pSourceBox->clear();
    // Online the record's rectangles set the number of items, offline the number of parts. A
    // source named "A" with two items gives "A-1" and "A-2", so item k stands for rectangle k - 1.
    const int items = KRelayGlobals::isOnline() ? m_pRecord->getChannelRects().size() : n;
    const QString name = m_sources.value(m_iSourceKey).name;
    for (int k = 1; k <= items; ++k)
        m_pSourceBox->addItem(name + QStringLiteral("-%1").arg(k));
}

// Offline there are no rectangles to show, so only the first arrangement is preselected, without
// running the slot.
void ConfigurationSettingDialog::setDefaultValues()
{
    m_pWidthBox->setMaximum(kMaxSize);
    m_pHeightBox->setMaximum(kMaxSize);
    const QSignalBlocker blocker(m_pLayoutBox);
    if (m_pLayoutBox->count() > 0)
        m_pLayoutBox->setCurrentIndex(0);
}

// Puts one part's size into the two boxes; an index outside the rectangles leaves them as they
// are.
void ConfigurationSettingDialog::showPart(int index)
{
    // Showing a part's size is no edit of the parts.
    const QSignalBlocker w(m_pWidthBox);
    const QSignalBlocker h(m_pHeightBox);
    if (index >= 0 && index < m_currentRects.size()) {
        m_pWidthBox->setValue(m_currentRects.at(index).width());
        m_pHeightBox->setValue(m_currentRects.at(index).height());
    }
}

// Runs after updateComboBoxes(), which supplies the record, the offered rows and the source items.
void ConfigurationSettingDialog::loadSourceParam()
{
    if (!m_pRecord || !m_pInfo)
        return;
    m_pWidthBox->setMaximum(kMaxSize);
    m_pHeightBox->setMaximum(kMaxSize);
    const int splices = m_pRecord->getSplices();
    {
        const QSignalBlocker blocker(m_pLayoutBox);
        // A stored value that is not on offer leaves the current row selected, and that row's
        // arrangement is used below.
        const int row = m_offered.indexOf(splices);
        if (row >= 0)
            m_pLayoutBox->setCurrentIndex(row);
    }
    const int shown = indexOfShownCaption();
    if (shown >= 0)
        m_iConfigurationIndex = shown;
    const QList<QRect> rects = m_pRecord->getChannelRects();
    // Each arrangement starts from the record's sizes and then keeps its own edits. Set a width of
    // 1024 under arrangement 3, switch to 4 and the record's width is back; return to 3 and 1024
    // shows again.
    for (int i = 0; i < ArrangementCount; ++i)
        m_rectMap.insert(i, rects);
    if (m_rectMap.contains(m_iConfigurationIndex)) {
        m_currentRects = m_rectMap.value(m_iConfigurationIndex);
        // No selected item, as with a single part, counts as part 0.
        m_iSourceIndex = qMax(0, m_pSourceBox->currentIndex());
        showPart(m_iSourceIndex);
    }
}

// The row argument is not needed, as the arrangement is read from the box itself. Offline only the
// visibility of the source row is refreshed; accept() reads the choice from the box.
void ConfigurationSettingDialog::slot_configurationIndexChanged(int)
{
    m_pSourceCaption->setVisible(partCount() > 1);
    m_pSourceBox->setVisible(partCount() > 1);
    if (!KRelayGlobals::isOnline() || !m_pRecord)
        return;
    const int shown = indexOfShownCaption();
    if (shown >= 0)
        m_iConfigurationIndex = shown;
    if (m_rectMap.contains(m_iConfigurationIndex)) {
        m_currentRects = m_rectMap.value(m_iConfigurationIndex);
        m_iSourceIndex = qMax(0, m_pSourceBox->currentIndex());
        showPart(m_iSourceIndex);
    }
}

// An index of -1, sent when the box is emptied, is stored but shows nothing.
void ConfigurationSettingDialog::slot_sourceCurrentIndexChanged(int index)
{
    m_iSourceIndex = index;
    showPart(index);
}

// Writes the new width into the selected part, or into every listed part if the arrangement ties
// the widths together, and saves the result for this arrangement.
void ConfigurationSettingDialog::slot_widthValueChanged(int value)
{
    // With the source box on screen a part must be selected; otherwise there must be at least one
    // rectangle. isVisible() is also false while the dialog itself is hidden, whatever the number
    // of parts.
    if (m_pSourceBox->isVisible() ? m_pSourceBox->currentIndex() < 0 : m_currentRects.isEmpty())
        return;
    const int current = qMax(0, m_pSourceBox->currentIndex());
    if (m_iConfigurationIndex >= 0 && m_iConfigurationIndex < ArrangementCount) {
        const bool all = KRelayLayoutRules::widthReachesAll(m_iConfigurationIndex);
        // A single part may have no item in the source box, hence at least 1. With four
        // rectangles, four items and the second selected, parts 0 to 3 change if the width reaches
        // all, otherwise just part 1.
        const int last = qMin(m_currentRects.size(), qMax(1, m_pSourceBox->count()));
        for (int k = 0; k < last; ++k)
            if (all || k == current)
                m_currentRects[k].setWidth(value);
    }
    // Stored back so that the edit is still there after switching to another arrangement and
    // returning.
    m_rectMap.insert(m_iConfigurationIndex, m_currentRects);
}

// The counterpart for the height, with the same guard and limits; which parts follow is decided by
// heightReachesAll().
void ConfigurationSettingDialog::slot_heightValueChanged(int value)
{
    if (m_pSourceBox->isVisible() ? m_pSourceBox->currentIndex() < 0 : m_currentRects.isEmpty())
        return;
    const int current = qMax(0, m_pSourceBox->currentIndex());
    if (m_iConfigurationIndex >= 0 && m_iConfigurationIndex < ArrangementCount) {
        const bool all = KRelayLayoutRules::heightReachesAll(m_iConfigurationIndex);
        const int last = qMin(m_currentRects.size(), qMax(1, m_pSourceBox->count()));
        for (int k = 0; k < last; ++k)
            if (all || k == current)
                m_currentRects[k].setHeight(value);
    }
    m_rectMap.insert(m_iConfigurationIndex, m_currentRects);
}

// Offline it keeps the chosen index, or the former one if no row is selected. Online it writes the
// record and leaves the result index alone. A refused accept returns without calling the base
// class, so the dialog stays open.
void ConfigurationSettingDialog::accept()
{
    const int shown = indexOfShownCaption();
    if (!KRelayGlobals::isOnline()) {
        if (shown >= 0)
            m_iResultIndex = shown;
        QDialog::accept();
        return;
    }
    // Everything is checked before anything is written: a refused accept
    // leaves the record as it was.
    if (!m_pRecord)
        return;
    const int n = partCount();
    // There has to be a rectangle for each part and a selected arrangement.
    if (n > m_currentRects.size() || shown < 0)
        return;
    QList<QRect> parts = m_currentRects;
    // The selected part is taken from the boxes once more, because a box shows a value raised to
    // its minimum while the rectangle may still hold the smaller one.
    const int current = qMax(0, m_pSourceBox->currentIndex());
    if (current < parts.size()) {
        const int step = widthStep();
        // Rounds down to a multiple of the step, but not below one step: with a step of 16, 1000
        // becomes 62 * 16 = 992.
        const int width = qMax(step, m_pWidthBox->value() / step * step);
        parts[current].setWidth(width);
        parts[current].setHeight(qMax(1, m_pHeightBox->value()));
    }
    const QSize total = KRelayLayoutRules::arrangeParts(shown, parts);
    {
        // The mosaic marker is another meaning of the same value: keep it.
        if (m_pRecord->getSplices() != MosaicSplices)
            m_pRecord->setSplices(shown);
        // The channel values are passed back as they were read, since setSpliceBlock() takes them
        // along with the sizes.
        const QList<int> values = m_pRecord->getChannelValues();
        m_pRecord->setSpliceBlock(total.width(), total.height(), parts, values);
    }
    m_currentRects = parts;
    QDialog::accept();
}

// Remembers where inside the window the drag began. Pressing at screen position (500, 300) with
// the dialog at (400, 280) stores (100, 20); moving to (530, 310) then puts the dialog at (430,
// 290).
void ConfigurationSettingDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        m_dragOffset = event->globalPos() - pos();
    }
    event->accept();
}

void ConfigurationSettingDialog::mouseMoveEvent(QMouseEvent* event)
{
    // The button check keeps the window still if the release never arrived and the flag is left
    // set.
    if (m_bDragging && event->buttons() != Qt::NoButton)
        move(event->globalPos() - m_dragOffset);
    event->accept();
}

// Releasing any button ends the drag, not just the left one.
void ConfigurationSettingDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace krelay
