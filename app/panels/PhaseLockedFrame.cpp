#include "PhaseLockedFrame.h"

#include "CheckBoxEx.h"
#include "StyleHelper.h"

#include <QLabel>

namespace {

const char kCaptionStyle[] = "color:rgb(230,230,230);font: SimSun Arial;";

} // namespace

PhaseLockedFrame::PhaseLockedFrame(QWidget* parent)
    : QFrame(parent)
{
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    m_caption = new QLabel(this);
    m_caption->setGeometry(12, 16, 64, 20);
    m_caption->setText(tr("锁相同步"));
    m_caption->setStyleSheet(QString::fromLatin1(kCaptionStyle));
    m_state = new QLabel(this);
    m_state->setGeometry(76, 16, 100, 20);
    m_state->setText(tr("自动"));
    m_state->setStyleSheet(QString::fromLatin1(kCaptionStyle));
    m_lowLatencyBox = new CheckBoxEx(this);
    m_lowLatencyBox->setObjectName(QStringLiteral("SecDifferSpaceCheckBox"));
    m_lowLatencyBox->setStyleSheet(m_styleSheet);
    connect(m_lowLatencyBox, &QCheckBox::stateChanged, this, &PhaseLockedFrame::on_lowLatencyStateChanged);
    m_lowLatencyBox->setGeometry(12, 43, 150, 21);
    m_lowLatencyBox->setText(tr("低延迟模式"));
    m_separator = new QLabel(this);
    m_separator->setGeometry(0, 89, 302, 1);
    m_separator->setStyleSheet(QStringLiteral("background-color:rgb(112,112,112);"));
}

PhaseLockedFrame::~PhaseLockedFrame() = default;

void PhaseLockedFrame::retranslateUI()
{
    m_caption->setText(tr("锁相同步"));
    m_state->setText(tr("自动"));
    m_lowLatencyBox->setText(tr("低延迟模式"));
}

void PhaseLockedFrame::on_lowLatencyStateChanged(int state)
{
    emit signals_lowLatencyStateChanged(state);
}
