/*
 * Builds the fixed-size form around a batch name and lets it close with OK only when the name
 * passes BatchNameRules. The constructor creates the widgets without captions, so a derived class
 * has to call setTexts, and the names in use have to be handed over before the user confirms.
 * Whether the form adds or renames is decided by the virtual currentName at the moment of the
 * check.
 */
#include "BatchNameDialog.h"

#include "BatchNameRules.h"

#include "LabelEx.h"
#include "TitleBar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {

constexpr int CloseButton = 4;

// The parent owns the line; its look is left to the style sheet, which can select it by the
// "class" property.
QLabel* splitLine(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setProperty("class", QStringLiteral("DialogSpiltLine"));
    line->setFixedHeight(2);
    return line;
}

} // namespace

BatchNameDialog::BatchNameDialog(QWidget* parent, const QString& objectName)
    : TessmateSpace::EdgelessDialog(parent)
{
    setObjectName(objectName);
    setFixedSize(390, 220);
    // The base dialog's own buttons are hidden, since OK here has to pass the name check before
    // the dialog may close.
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    titleBar()->setProperty("class", QStringLiteral("DialogTitleBar"));
    titleBar()->setTitleButtonIcon(CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(0, false);

    buttonLayout()->setSpacing(20);
    buttonLayout()->setContentsMargins(20, 10, 20, 10);
    m_confirm = new QPushButton(this);
    m_confirm->setObjectName(QStringLiteral("BatchNameConfirmButton"));
    m_confirm->setFixedSize(70, 30);
    m_confirm->setProperty("class", QStringLiteral("Active"));
    // Return is the add dialog's own key: no default button may check a second time.
    m_confirm->setAutoDefault(false);
    connect(m_confirm, &QPushButton::clicked, this, &BatchNameDialog::slot_confirmBtnClicked);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("BatchNameCancelButton"));
    m_cancel->setFixedSize(70, 30);
    m_cancel->setProperty("class", QStringLiteral("NoActive"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttonLayout()->addWidget(m_confirm);
    buttonLayout()->addWidget(m_cancel);
    // The captions are still blank after this; setTexts fills them in.
    initUi();
}

void BatchNameDialog::initUi()
{
    m_label = new LabelEx(this);
    // At least the design's width, more for a longer caption.
    m_label->setMinimumWidth(100);
    m_label->setFixedHeight(20);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("BatchNameLineEdit"));
    // The design's 205 pixels, less beside a long caption.
    m_nameEdit->setMinimumWidth(150);
    m_nameEdit->setMaximumWidth(205);
    m_nameEdit->setProperty("class", QStringLiteral("UnderLine"));
    m_nameEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The limit cuts off typed and pasted text, so the name check needs no length rule.
    m_nameEdit->setMaxLength(MaxNameLength);
    m_nameEdit->setText(QStringLiteral("Sample Batches1"));

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->setContentsMargins(32, 50, 32, 50);
    row->addWidget(m_label);
    row->addWidget(m_nameEdit);
    auto* content = new QVBoxLayout;
    content->setSpacing(0);
    content->setContentsMargins(4, 0, 4, 0);
    content->addWidget(splitLine(this));
    content->addLayout(row);
    content->addWidget(splitLine(this));
    setLayout(content);
}

// All translated texts are set here and no widget is created, so it can be called again after a
// language change.
void BatchNameDialog::setTexts(const QString& title, const QString& label)
{
    setWindowTitle(title);
    titleBar()->setTitleButtonToolTip(CloseButton, tr("关闭"));
    m_confirm->setText(tr("确定"));
    m_cancel->setText(tr("取消"));
    m_label->setText(label);
}

QString BatchNameDialog::batchName() const
{
    // The text is returned as typed, with surrounding spaces, just as the check saw it.
    return m_nameEdit->text();
}

void BatchNameDialog::setBatchNameList(const QStringList& names)
{
    m_names = names;
}

void BatchNameDialog::slot_confirmBtnClicked()
{
    // A null currentName checks the name as a new one. A refused name has already been reported by
    // the warning box, and the dialog stays open with the text for correction.
    if (BatchNameRules::accept(this, m_nameEdit->text(), m_names, currentName()))
        accept();
}
