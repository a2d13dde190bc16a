/*
 * Shows one message at a time in a label, fed by two signals of GUserDataLogUtils or by direct
 * calls. An operation's text is remembered so that results after it can be prefixed with it, and a
 * result starts the clear timer. When the timer fires, or on clearStatusBarMsg(), the label falls
 * back to the stored link failure if one is set and the program is online, else to empty.
 */
#include "MainStatusBar.h"

#include "GUserDataLogUtils.h"
#include "KRelayGlobals.h"
#include "KRelayTimeScale.h"
#include "LabelEx.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace krelay {

MainStatusBar::MainStatusBar(int width, int height, QWidget* parent)
    : QFrame(parent)
    , m_iWidth(width)
    , m_iHeight(height)
{
    setFrameShape(QFrame::NoFrame);
    setObjectName(QStringLiteral("MainStatusBar"));
    setStyleSheet(QStringLiteral("#MainStatusBar{background-color:rgb(48,50,56);border:none;font:SimSun Arial;}"));
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &MainStatusBar::slot_statusBarMsgStop);
    m_pLabel = new LabelEx(this);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pLabel);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    GUserDataLogUtils* log = GUserDataLogUtils::getInstance();
    connect(log, &GUserDataLogUtils::sigUserDataLogOut, this, &MainStatusBar::setStatusBarMsgOperation);
    connect(log, &GUserDataLogUtils::sigUserDataResultLogOut, this, &MainStatusBar::setStatusBarMsgResult);
    setStatusBarMsgResult(tr("设备未就绪"), false);
}

MainStatusBar::~MainStatusBar() = default;

QString MainStatusBar::text() const
{
    return m_pLabel->text();
}

bool MainStatusBar::isClearTimerRunning() const
{
    return m_pTimer->isActive();
}

void MainStatusBar::setStatusBarMsgResult(QString text, bool failed)
{
    const bool online = KRelayGlobals::isOnline();
    // Red needs both a failure and the online state; offline a failed result keeps the normal
    // grey.
    m_strColor = (online && failed) ? QStringLiteral("#f04646") : QStringLiteral("#e6e6e6");
    m_pLabel->setStyleSheet(QStringLiteral("color:%1;font:SimSun Arial;").arg(m_strColor));
    // Operation 设置EDID and result 成功 show as 设置EDID：成功, 0xFF1A being the full-width colon.
    const QString shown =
        (online && !m_strOperation.isEmpty()) ? m_strOperation + QChar(0xFF1A) + text : text;
    m_pLabel->setText(shown);
    // A running timer is not restarted: a result that comes when three quarters of the time are
    // over stays for the last quarter only.
    if (!m_pTimer->isActive())
        m_pTimer->start(KRelayTimeScale::scaled(ClearMs));
}

void MainStatusBar::setStatusBarMsgOperation(QString text)
{
    // Offline the text is not remembered either, so it cannot become the prefix of a later result.
    if (!KRelayGlobals::isOnline())
        return;
    m_strColor = QStringLiteral("#ffffff");
    m_pLabel->setStyleSheet(QStringLiteral("color:%1;font:SimSun Arial;").arg(m_strColor));
    m_pLabel->setText(text);
    m_strOperation = text;
}

void MainStatusBar::slot_statusBarMsgStop()
{
    // A QTimer repeats by default; without the stop it would keep firing.
    m_pTimer->stop();
    if (!showLinkFailure())
        m_pLabel->setText(QString());
}

void MainStatusBar::clearStatusBarMsg()
{
    if (!showLinkFailure())
        m_pLabel->setText(QString());
}

void MainStatusBar::setLinkFailure(const QString& text)
{
    const QString before = m_strLinkFailure;
    // Stored before showLinkFailure() runs, which reads the member.
    m_strLinkFailure = text;
    if (!text.isEmpty()) {
        // Nothing clears it: no timer runs for it.
        if (showLinkFailure())
            m_pTimer->stop();
        return;
    }
    // Removes only the failure's own text; a result shown over it stays until its timer ends.
    if (!before.isEmpty() && m_pLabel->text() == before)
        m_pLabel->setText(QString());
}

// Offline the plug-in needs no server: its absence is not shown there.
bool MainStatusBar::showLinkFailure()
{
    if (m_strLinkFailure.isEmpty() || !KRelayGlobals::isOnline())
        return false;
    m_strColor = QStringLiteral("#f04646");
    m_pLabel->setStyleSheet(QStringLiteral("color:%1;font:SimSun Arial;").arg(m_strColor));
    m_pLabel->setText(m_strLinkFailure);
    return true;
}

} // namespace krelay
