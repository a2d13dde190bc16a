/*
 * Shows the maker and size of the first of the chosen cabinets and lets the user pick an ".rcfgx"
 * file for all of them. The owner calls setCabinets() before showing the dialog; the browse button
 * fills m_filePath through slot_openFileDialog(). accept() then emits the stored list together
 * with the path. The list holds plain pointers that the dialog neither copies nor deletes, so the
 * cabinets must outlive its use.
 */
#include "ParametricUpdate.h"

#include "CabinetInfo.h"
#include "CustomMegBox.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "RadioButtonEx.h"
#include "StyleHelper.h"
#include "TitleBar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using TessmateSpace::TitleBar;

namespace {

// The size is a maximum, not a fixed one: a caption may be smaller than 80 by 20 but never pushes
// its value label further right.
QLabel* caption(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setMaximumSize(80, 20);
    return label;
}

} // namespace

ParametricUpdate::ParametricUpdate(QWidget* parent)
    : EdgelessDialog(parent, Qt::WindowFlags())
{
    // Read first, because the path field and the browse button below are styled with this text.
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    setFixedSize(450, 300);
    setObjectName(QStringLiteral("ParametricUpdate"));
    setStyleSheet(QStringLiteral(
        "#ParametricUpdate{background-color:rgb(56,58,63);color:rgb(230,230,230);font:SimSun Arial;}"));

    m_contentFrame = new QFrame(this);
    m_contentFrame->setStyleSheet(QStringLiteral(
        "background-color:rgb(56,58,63);color:rgb(230,230,230);border:none;font:SimSun Arial;"));
    auto* rows = new QVBoxLayout(m_contentFrame);
    rows->setSpacing(25);
    rows->setContentsMargins(70, 20, 70, 20);

    // Takes the two label members by reference, so one call creates a row and also stores its
    // labels. "XXX" stands in the value label until setCabinets() writes a real value.
    auto addPair = [&](QLabel*& captionLabel, QLabel*& valueLabel) {
        auto* row = new QHBoxLayout;
        row->setSpacing(15);
        captionLabel = caption(m_contentFrame);
        valueLabel = new QLabel(QStringLiteral("XXX"), m_contentFrame);
        row->addWidget(captionLabel);
        row->addWidget(valueLabel);
        row->addStretch();
        rows->addLayout(row);
    };
    addPair(m_factoryCaption, m_factoryValue);
    addPair(m_sizeCaption, m_sizeValue);

    m_localRadio = new RadioButtonEx(m_contentFrame);
    m_localRadio->setObjectName(QStringLiteral("DifferSpaceRadioBtn"));
    m_localRadio->setMinimumSize(200, 20);
    m_localRadio->setSpace(16);
    m_localRadio->setChecked(true);
    rows->addWidget(m_localRadio);

    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(16);
    fileRow->addSpacing(30);
    m_pathEdit = new LineEditEx(m_contentFrame);
    // Without focus and read-only, the field can't be typed into; its text changes only through
    // slot_openFileDialog(), which keeps it equal to m_filePath.
    m_pathEdit->setFocusPolicy(Qt::NoFocus);
    m_pathEdit->setReadOnly(true);
    m_pathEdit->setMinimumSize(220, 30);
    m_pathEdit->setStyleSheet(m_styleSheet);
    m_browseButton = new QPushButton(m_contentFrame);
    m_browseButton->setObjectName(QStringLiteral("ViewPushBtnInDialog"));
    // Buttons take at least the design's width, more for a longer caption.
    m_browseButton->setMinimumWidth(30);
    m_browseButton->setFixedHeight(30);
    m_browseButton->setStyleSheet(m_styleSheet);
    fileRow->addWidget(m_pathEdit);
    fileRow->addWidget(m_browseButton);
    rows->addLayout(fileRow);
    rows->addStretch();
    connect(m_browseButton, &QPushButton::clicked, this, &ParametricUpdate::slot_openFileDialog);

    m_splitLine = new QLabel(this);
    m_splitLine->setFixedHeight(2);
    m_splitLine->setObjectName(QStringLiteral("splitLine"));
    m_splitLine->setStyleSheet(QStringLiteral("#splitLine{background-color:rgb(8,7,12)}"));

    if (TitleBar* bar = titleBar()) {
        bar->setTitleButtonIcon(TitleBar::CloseButton, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        bar->setTitleButtonVisible(TitleBar::LogoButton, false);
    }
    buttonLayout()->setSpacing(20);
    buttonLayout()->setContentsMargins(20, 10, 20, 15);
    okButton()->setMinimumWidth(70);
    okButton()->setFixedHeight(30);
    okButton()->setProperty("class", QStringLiteral("Active"));
    cancelButton()->setMinimumWidth(70);
    cancelButton()->setFixedHeight(30);
    cancelButton()->setProperty("class", QStringLiteral("NoActive"));

    auto* content = new QVBoxLayout;
    content->setSpacing(16);
    content->setContentsMargins(4, 0, 4, 0);
    auto* topLine = new QLabel(this);
    topLine->setFixedHeight(2);
    topLine->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    content->addWidget(topLine);
    content->addWidget(m_contentFrame, 1);
    content->addWidget(m_splitLine);
    setLayout(content);
    // Must come last: it writes to the labels, the radio button and the dialog buttons, which have
    // to exist by then, and gives them their first texts.
    updateLanguage();
}

ParametricUpdate::~ParametricUpdate() = default;

void ParametricUpdate::setCabinets(const QList<CabinetInfo*>& cabinets)
{
    // The list is stored even when it is empty, so an earlier selection never stays behind; the
    // two labels keep their former texts in that case.
    m_cabinets = cabinets;
    if (cabinets.isEmpty() || !cabinets.first())
        return;
    const CabinetInfo* first = cabinets.first();
    m_factoryValue->setText(first->getFactory());
    // Only the first cabinet is described, also when several are selected; one of 128 by 256 shows
    // as "128x256".
    m_sizeValue->setText(tr("%1x%2").arg(first->getWidth()).arg(first->getHeight()));
}

void ParametricUpdate::updateLanguage()
{
    setWindowTitle(tr("参数更新"));
    m_factoryCaption->setText(tr("制造商"));
    m_sizeCaption->setText(tr("规格"));
    m_localRadio->setText(tr("来自本地rcfgx文件"));
    okButton()->setText(tr("更新"));
    cancelButton()->setText(tr("取消"));
    if (TitleBar* bar = titleBar())
        bar->setTitleButtonToolTip(TitleBar::CloseButton, tr("关闭"));
}

void ParametricUpdate::slot_openFileDialog()
{
    const QString file = ModalSeam::getOpenFileName(this, tr("打开文件"), QString(),
                                                    tr("箱体文件") + QStringLiteral(" (*.rcfgx)"));
    // A cancelled file dialog returns an empty string. The path then falls back to the one in the
    // field, so cancelling loses no earlier choice.
    if (!file.isEmpty())
        m_filePath = file;
    else
        m_filePath = m_pathEdit->text();
    m_pathEdit->setText(m_filePath);
}

void ParametricUpdate::accept()
{
    // Without a path nothing is emitted, and the user can go on to browse for a file.
    if (m_filePath.isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("文件路径不能为空!"), tr("确定"));
        return;
    }
    // The base class accept() is not called, so this neither hides the dialog nor sets its result.
    emit sendUpdateParam(m_cabinets, m_filePath);
}
