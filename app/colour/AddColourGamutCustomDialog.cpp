/*
 * Builds a small fixed-size dialog that asks for a name and refuses to close with OK until the
 * name passes its checks. The constructor hides the base dialog's own buttons, lays out the edit
 * and two buttons of its own, and then sets the texts. OK runs the accept override, which either
 * warns and leaves the dialog open or hands over to the base class; the caller then reads the
 * name.
 */
#include "AddColourGamutCustomDialog.h"

#include "ColourGamutSupport.h"
#include "TitleBar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QLabel* splitLine(QWidget* parent)
{
    // The "class" property is there for style sheets, which can select a widget by it.
    auto* line = new QLabel(parent);
    line->setProperty("class", QStringLiteral("DialogSpiltLine"));
    line->setFixedHeight(2);
    return line;
}
} // namespace

AddColourGamutCustomDialog::AddColourGamutCustomDialog(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    setFixedSize(390, 220);
    setObjectName(QStringLiteral("AddColourGamutCustomDialog"));
    // Button 4 becomes the close button, with its tooltip set in updateLanguage; 0, 2 and 3 are
    // hidden.
    if (titleBar()) {
        titleBar()->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        for (int id : {0, 2, 3})
            titleBar()->setTitleButtonVisible(id, false);
    }
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    initUI();
    // Has to follow initUI, since it writes to the label and buttons made there.
    updateLanguage();
}

AddColourGamutCustomDialog::~AddColourGamutCustomDialog() = default;

void AddColourGamutCustomDialog::initUI()
{
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(splitLine(this));
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->setContentsMargins(32, 50, 32, 50);
    m_label = new QLabel(this);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("AddColourGamutNameEdit"));
    m_nameEdit->setFixedWidth(205);
    m_nameEdit->setProperty("class", QStringLiteral("UnderLine"));
    m_nameEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The limit also cuts a text set from code, so setName with ten characters keeps the first
    // seven.
    m_nameEdit->setMaxLength(7);
    m_nameEdit->setText(QStringLiteral("Custom"));
    row->addWidget(m_label);
    row->addWidget(m_nameEdit);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(splitLine(this));
    setLayout(layout);

    QHBoxLayout* buttons = buttonLayout();
    buttons->setSpacing(20);
    buttons->setContentsMargins(0, 10, 36, 10);
    buttons->addStretch();
    m_okButton = new QPushButton(this);
    m_okButton->setFixedSize(70, 30);
    m_okButton->setProperty("class", QStringLiteral("Active"));
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setFixedSize(70, 30);
    m_cancelButton->setProperty("class", QStringLiteral("NoActive"));
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    connect(m_okButton, &QPushButton::clicked, this, &AddColourGamutCustomDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString AddColourGamutCustomDialog::name() const
{
    return m_nameEdit->text();
}

void AddColourGamutCustomDialog::setName(const QString& name)
{
    m_nameEdit->setText(name);
}

void AddColourGamutCustomDialog::updateLanguage()
{
    // Can be called again after a language change; the button widths are fitted after the new
    // texts are in.
    setWindowTitle(tr("保存当前色域信息"));
    if (titleBar() && titleBar()->titleButton(4))
        titleBar()->titleButton(4)->setToolTip(tr("关闭"));
    m_label->setText(tr("当前色域信息名称"));
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
    fitButtonWidth(m_okButton);
    fitButtonWidth(m_cancelButton);
}

void AddColourGamutCustomDialog::accept()
{
    // Trimming serves this test alone; name() returns the text as typed.
    if (m_nameEdit->text().trimmed().isEmpty()) {
        ColourGamutSupport::warn(this, tr("色域信息名称不能为空！"));
        return;
    }
    // Compares with the names given by setExistingNames; without that call the list is empty and
    // no name counts as taken.
    if (m_existingNames.contains(m_nameEdit->text())) {
        ColourGamutSupport::warn(this, tr("已存在相同的色域名称，请重新定义！"));
        return;
    }
    TessmateSpace::EdgelessDialog::accept();
}
