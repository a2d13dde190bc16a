/*
 * Builds the ribbon's edit tab and links its controls with the main window. The constructor makes
 * the tool frame and the hidden advanced dialog, and initUI then builds the tools, adds them to
 * the frame in display order and connects the clicks. Most clicks leave as signals; the view
 * button opens its list, and the advanced button runs a modal dialog here and reports only an
 * accepted result. The wiring group starts as an empty row with a title: addCabinetLineWidget
 * fills it later and remembers each widget, so the whole group can be switched at once.
 */
#include "EditToolWidget.h"

#include "AdvancedDialog.h"
#include "ComboBoxEx.h"
#include "CommomToolWidget.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "ModalSeam.h"
#include "RibbonTools.h"
#include "WidgetControllBoard.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Folder = QStringLiteral("editTab");
}

// The tool frame must be there before initUI adds the tools to it. Both it and the dialog have the
// tab as parent and are deleted with it.
EditToolWidget::EditToolWidget(QWidget* parent)
    : QFrame(parent)
{
    m_pToolFrame = new CommomToolWidget(this);
    m_pAdvancedDialog = new AdvancedDialog(this);
    m_pAdvancedDialog->hide();
    initUI();
}

EditToolWidget::~EditToolWidget() = default;

// The order of creation is not the order on the ribbon; that is set by the loop further down that
// adds the tools to the frame.
void EditToolWidget::initUI()
{
    const RibbonTools::ListButton view = RibbonTools::listButton(this, tr("视图"), "isTabWidgetComboBox");
    m_pViewBtn = view.button;
    m_pViewCombo = view.list;
    m_pViewLabel = view.caption;
    connect(m_pViewBtn, &QPushButton::clicked, this, &EditToolWidget::slot_btnChangedView);

    m_pAdvancedBtn = RibbonTools::toolButton(this, tr("高级"), Folder, QStringLiteral("Advance"));

    m_pCabinetBoard = new WidgetControllBoard(this);
    // The board and the wiring group share a fixed height of 70 px, so they line up in the tool
    // frame.
    m_pCabinetBoard->setFixedSize(230, 70);

    m_pCabinetLineGroup = new QFrame(this);
    m_pCabinetLineGroup->setObjectName(QStringLiteral("CabinetLineGroup"));
    // The leading dot limits the rule to plain QFrame objects. Without it the border and
    // background would also fall on subclasses inside the group, labels among them, since QLabel
    // derives from QFrame.
    m_pCabinetLineGroup->setStyleSheet(QStringLiteral(
        ".QFrame{background:rgb(44,46,52);border:1px solid rgb(78,80,96);border-radius:5px;}"
        ".QFrame:disabled{background:rgb(44,46,52);border:1px solid rgb(78,80,96);border-radius:5px;}"));
    m_pCabinetLineGroup->setFixedSize(430, 70);

    // Created without a parent; groupColumn->addLayout below attaches it to the group. It stays a
    // member because addCabinetLineWidget adds to it later.
    m_pCabinetLineLayout = new QHBoxLayout;
    m_pCabinetLineLayout->setContentsMargins(10, 4, 10, 4);
    m_pCabinetLineLayout->setSpacing(6);

    m_pCabinetLineTitleFrame = new QFrame(m_pCabinetLineGroup);
    m_pCabinetLineTitleFrame->setFrameShape(QFrame::NoFrame);
    m_pCabinetLineTitleFrame->setFixedHeight(20);
    // The title frame is a plain QFrame itself, so the group's rule would match it too. Its own
    // sheet takes the border and the rounding away again and sets the lighter title background.
    m_pCabinetLineTitleFrame->setStyleSheet(
        QStringLiteral(".QFrame{border:0px;border-radius:0px;background:rgb(62,65,72);}"));

    m_pCabinetLineTitle = new LabelEx(m_pCabinetLineTitleFrame);
    m_pCabinetLineTitle->setAlignment(Qt::AlignCenter);
    m_pCabinetLineTitle->setText(tr("箱体走线"));
    m_pCabinetLineTitle->setStyleSheet(
        QStringLiteral("QLabel{border:0px;color:rgb(230,230,230);font:SimSun Arial;}"
                       "QLabel:disabled{border:0px;color:rgb(168,172,178);font:SimSun Arial;}"));
    // The title's line as the font draws it ("g" of "Wiring" was cut at 14 px),
    // in the frame's 20 px where it fits them.
    m_pCabinetLineTitle->ensurePolished();
    // The metrics are read after ensurePolished, when the style sheet's font is in force.
    m_pCabinetLineTitle->setFixedSize(400, m_pCabinetLineTitle->fontMetrics().height());
    // Replaces the height of 20 set above where the font needs more: a 17 px line keeps the frame
    // at 20, a 24 px line raises it to 24.
    m_pCabinetLineTitleFrame->setFixedHeight(qMax(20, m_pCabinetLineTitle->height()));
    auto* titleRow = new QHBoxLayout(m_pCabinetLineTitleFrame);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addStretch();
    titleRow->addWidget(m_pCabinetLineTitle);
    titleRow->addStretch();

    // The wiring row lies above the title within the group's 70 px. With a 20 px title that leaves
    // 50, and the row's margins of 4 above and below leave at most 42 for the wiring widgets; a
    // taller title takes its extra height from them.
    auto* groupColumn = new QVBoxLayout(m_pCabinetLineGroup);
    groupColumn->setContentsMargins(0, 0, 0, 0);
    groupColumn->setSpacing(0);
    groupColumn->addLayout(m_pCabinetLineLayout);
    groupColumn->addWidget(m_pCabinetLineTitleFrame);

    m_pBreakConnectionBtn = RibbonTools::toolButton(this, tr("删除连接"), Folder, QStringLiteral("Disconnect"));
    m_pSendBtn = RibbonTools::toolButton(this, tr("发送"), Folder, QStringLiteral("Send"));
    // The disabled picture has a doubled underscore in its name, so its path is written out while
    // the normal one comes from the usual naming.
    m_pSolidifyBtn =
        RibbonTools::toolButtonWithImages(this, tr("固化"), RibbonTools::normalImage(Folder, QStringLiteral("Solidify")),
                                QStringLiteral(":/Resource/Image/editTab/btn_Solidify__disableDouble.png"));

    // This list fixes the order in the frame. Its element type is spelled out because the tools
    // have different pointer types, from which no common type could be deduced.
    for (QWidget* tool : std::initializer_list<QWidget*>{m_pCabinetBoard, m_pCabinetLineGroup, m_pBreakConnectionBtn,
                                                         m_pAdvancedBtn, m_pViewBtn, m_pSendBtn, m_pSolidifyBtn})
        m_pToolFrame->addWidget(tool);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->addWidget(m_pToolFrame);
    layout->addStretch();

    connect(m_pAdvancedBtn, &QToolButton::clicked, this, &EditToolWidget::slot_advancedClicked);
    connect(m_pBreakConnectionBtn, &QToolButton::clicked, this, &EditToolWidget::slot_breakConnectionClicked);
    connect(m_pSendBtn, &QToolButton::clicked, this, &EditToolWidget::slot_sendClicked);
    connect(m_pSolidifyBtn, &QToolButton::clicked, this, &EditToolWidget::slot_solidifyClicked);
}

void EditToolWidget::setSendBtnVisible(bool visible)
{
    m_pSendBtn->setVisible(visible);
}

void EditToolWidget::setSolidifyBtnVisible(bool visible)
{
    m_pSolidifyBtn->setVisible(visible);
}

void EditToolWidget::setBreakConnectionBtnEnabled(bool enabled)
{
    m_pBreakConnectionBtn->setBtnEnabled(enabled);
}

void EditToolWidget::setSendBtnEnabled(bool enabled)
{
    m_pSendBtn->setBtnEnabled(enabled);
}

void EditToolWidget::setSolidifyBtnEnabled(bool enabled)
{
    m_pSolidifyBtn->setBtnEnabled(enabled);
}

void EditToolWidget::setCabinetBoardEnabled(bool enabled)
{
    m_pCabinetBoard->setBoardEnabled(enabled);
}

// Mind the sense: true switches the check off. The setting goes to the advanced dialog, which
// exists whether or not it has been opened.
void EditToolWidget::setOnlineStateCheckDisabled(bool disabled)
{
    m_pAdvancedDialog->setOnlineStateCheckDisabled(disabled);
}

// Null is ignored. Adding to the layout makes the group the widget's parent, so the group deletes
// it in the end. The list keeps a plain pointer and nothing takes entries out, so an added widget
// has to live as long as the tab.
void EditToolWidget::addCabinetLineWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_pCabinetLineLayout->addWidget(widget, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_cabinetLineWidgets.append(widget);
}

// Disabling the group alone would grey its children, but enabling it would not revive a child that
// had been disabled on its own. The explicit calls do, so they also override a state set on a
// single widget before.
void EditToolWidget::setCabinetLineGroupEnabled(bool enabled)
{
    m_pCabinetLineGroup->setEnabled(enabled);
    m_pCabinetLineTitle->setEnabled(enabled);
    for (QWidget* widget : qAsConst(m_cabinetLineWidgets))
        widget->setEnabled(enabled);
}

// Uses the same source texts as initUI. The title keeps its fixed size, which was taken from the
// font's height and not from the text.
void EditToolWidget::updateLanguage()
{
    RibbonTools::setListCaption(m_pViewBtn, m_pViewLabel, tr("视图"));
    m_pAdvancedBtn->setStrDownText(tr("高级"));
    m_pCabinetLineTitle->setText(tr("箱体走线"));
    m_pBreakConnectionBtn->setStrDownText(tr("删除连接"));
    m_pSendBtn->setStrDownText(tr("发送"));
    m_pSolidifyBtn->setStrDownText(tr("固化"));
    m_pAdvancedDialog->updateLanguage();
}

// The three slots from here on pass the click on without looking at the button's state, so a call
// from code counts as a click.
void EditToolWidget::slot_breakConnectionClicked()
{
    emit signal_breakConnectionClicked();
}

void EditToolWidget::slot_sendClicked()
{
    emit signal_sendClicked();
}

void EditToolWidget::slot_solidifyClicked()
{
    emit signal_solidifyClicked();
}

// The view button opens the popup of a separate combo box; the selection is reported by that box,
// which the window reaches through getViewComboBox.
void EditToolWidget::slot_btnChangedView()
{
    if (m_pViewCombo)
        m_pViewCombo->showPopup();
}

void EditToolWidget::slot_advancedClicked()
{
    // Loaded before every run, because the same dialog object is used each time and may still hold
    // entries from a run that was cancelled.
    m_pAdvancedDialog->initData();
    // Only an acceptance counts: Cancel, Escape, the title bar's close
    // button and any other answer (a message box's 255 among them) change nothing.
    if (ModalSeam::exec(m_pAdvancedDialog) == QDialog::Accepted)
        emit signal_viewConfigChange();
}
