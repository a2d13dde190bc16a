/*
 * Lets the user pick a cabinet type and a number of columns and rows, and turns that into a
 * ScreenCreateParam. The selection frame is connected to the size frame, so that a change of
 * cabinet size is passed on. setAddParam() just stores a record; accept() overwrites its cabinet
 * list and counts, so getAddParam() holds the choices only after that. Texts and the window size
 * come from retranslateUi().
 */
#include "AddCabinetsDialog.h"

#include "CabinetData.h"
#include "CabinetSelectionFrame.h"
#include "CreateScreenSizeFrame.h"
#include "LabelEx.h"
#include "TitleBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>
#include <QVBoxLayout>

namespace {

LabelEx* separator(QWidget* parent)
{
    auto* line = new LabelEx(parent);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    return line;
}

} // namespace

AddCabinetsDialog::AddCabinetsDialog(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    setObjectName(QStringLiteral("AddCabinetsDialog"));

    // Page 1: the cabinet type.
    m_cabinetLabel = new LabelEx(this);
    m_cabinetLabel->setFixedSize(200, 20);
    m_cabinetPanel = new QFrame(this);
    m_cabinetPanel->setStyleSheet(
        QStringLiteral("background:rgb(33,33,37);color:rgb(230,230,230);font:SimSun Arial;"));
    m_cabinetPanel->setFixedHeight(115);
    m_selectionFrame = new CabinetSelectionFrame(m_cabinetPanel);
    auto* panelLayout = new QVBoxLayout(m_cabinetPanel);
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(10, 0, 0, 0);
    panelLayout->addStretch();
    panelLayout->addWidget(m_selectionFrame);
    panelLayout->addStretch();
    m_selectionFrame->updateCabinetList();

    // Page 2: columns and rows, limited by the chosen type's size.
    m_screenSizeLabel = new LabelEx(this);
    m_screenSizeFrame = new CreateScreenSizeFrame(this);
    connect(m_selectionFrame, &CabinetSelectionFrame::signal_selectCabinetSizeChanged, m_screenSizeFrame,
            &CreateScreenSizeFrame::slot_setScreenSize);
    // The list was filled before the connection was made, so a size signalled then did not reach
    // the size frame; the current one is handed over directly.
    m_screenSizeFrame->slot_setScreenSize(
        QSize(m_selectionFrame->getCabinetWidth(), m_selectionFrame->getCabinetHeight()));
    m_screenSizeLayout = new QVBoxLayout;
    m_screenSizeLayout->setSpacing(0);
    m_screenSizeLayout->setContentsMargins(10, 0, 0, 0);
    m_screenSizeLayout->addWidget(m_screenSizeFrame);
    m_screenSizeLayout->addStretch();

    m_topLine = separator(this);
    m_bottomLine = separator(this);

    titleBar()->setTitleButtonIcon(TessmateSpace::TitleBar::CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(TessmateSpace::TitleBar::LogoButton, false);

    buttonLayout()->setSpacing(20);
    buttonLayout()->setContentsMargins(20, 10, 20, 20);
    okButton()->setFixedSize(70, 30);
    okButton()->setProperty("class", QStringLiteral("Active"));
    cancelButton()->setFixedSize(70, 30);
    cancelButton()->setProperty("class", QStringLiteral("NoActive"));

    auto* content = new QVBoxLayout;
    content->setSpacing(16);
    content->setContentsMargins(24, 16, 24, 16);
    content->addWidget(m_cabinetLabel);
    content->addWidget(m_cabinetPanel);
    content->addWidget(m_screenSizeLabel);
    content->addLayout(m_screenSizeLayout);
    auto* outer = new QVBoxLayout;
    outer->setSpacing(0);
    outer->setContentsMargins(4, 0, 4, 0);
    outer->addWidget(m_topLine);
    outer->addLayout(content);
    outer->addWidget(m_bottomLine);
    setLayout(outer);

    // Comes last because it sets the labels and buttons and measures the size frame, so all of
    // them must exist by now.
    retranslateUi();
}

AddCabinetsDialog::~AddCabinetsDialog() = default;

void AddCabinetsDialog::setAddParam(const ScreenCreateParam& param)
{
    m_param = param;
}

ScreenCreateParam AddCabinetsDialog::getAddParam() const
{
    return m_param;
}

void AddCabinetsDialog::updateCabinetList()
{
    m_selectionFrame->updateCabinetList();
}

void AddCabinetsDialog::retranslateUi()
{
    titleBar()->setTitleButtonToolTip(TessmateSpace::TitleBar::CloseButton, tr("关闭"));
    setWindowTitle(tr("批量添加"));
    m_cabinetLabel->setText(tr("1.箱体选择"));
    m_screenSizeLabel->setText(tr("2.屏体大小"));
    okButton()->setText(tr("确定"));
    cancelButton()->setText(tr("取消"));
    m_selectionFrame->retranslateUi();
    m_screenSizeFrame->retranslateUi();
    // The design's size; where columns and rows cannot stand side by side
    // in its width the rows go below, and the dialog grows by their line.
    const int room = 500 - 2 * 4 - 2 * 24 - 10;
    // The room is 500 - 8 - 48 - 10 = 434 px: the dialog's width less the outer margins, the
    // content margins and the left inset of the size layout, so it has to follow any change to
    // those in the constructor. A row of 434 px still stands side by side; at 435 the frame is
    // stacked and the dialog is 372 px high. The size frame must have its new texts before it is
    // measured.
    const bool stacked = m_screenSizeFrame->rowWidth() > room;
    m_screenSizeFrame->setStacked(stacked);
    setFixedSize(500, stacked ? 340 + 32 : 340);
}

CabinetSelectionFrame* AddCabinetsDialog::getSelectionFrame() const
{
    return m_selectionFrame;
}

CreateScreenSizeFrame* AddCabinetsDialog::getScreenSizeFrame() const
{
    return m_screenSizeFrame;
}

void AddCabinetsDialog::accept()
{
    // A cabinet left from setAddParam() or an earlier accept() must not survive when nothing
    // matches now.
    m_param.cabinetList.clear();
    const QList<CabinetData*> cabinets = m_selectionFrame->getManufacturerCabinets();
    QString name = m_selectionFrame->getCabinetType();
    const int open = name.indexOf(QLatin1Char('('));
    if (open >= 0) {
        // Only the part before the first bracket is looked up: "A(1)" is compared as "A".
        name.truncate(open);
    }
    for (CabinetData* cabinet : cabinets) {
        if (cabinet && cabinet->getCabinet() == name) {
            // The pointer from the selection frame is stored without copying the cabinet, and the
            // search ends at the first match, so a name that occurs twice still adds one cabinet.
            m_param.cabinetList.append(cabinet);
            break;
        }
    }
    // The cast keeps the low 16 bits, so the counts have to stay within 0 to 65535.
    m_param.columnCount = static_cast<quint16>(m_screenSizeFrame->getColumnCount());
    m_param.rowCount = static_cast<quint16>(m_screenSizeFrame->getRowCount());
    TessmateSpace::EdgelessDialog::accept();
}
