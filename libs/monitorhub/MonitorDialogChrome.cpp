#include "MonitorDialogChrome.h"

#include "MonitorHubStyle.h"

#include <kvwidgets/EdgelessDialog.h>
#include <kvwidgets/TitleBar.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace monitorhub {

namespace MonitorDialogChrome {

namespace {
const QString CloseIcon = QStringLiteral(":/resource/image/spread/btn_close_normal.png");
} // namespace

void apply(Kv::Widgets::EdgelessDialog* dialog, const QString& title)
{
    Kv::Widgets::EdgelessDialog::m_defaultBackgroundColor = QColor(56, 58, 63, 255);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(title);
    dialog->setObjectName(QStringLiteral("isMonitorConfigDialog"));
    if (auto* bar = dialog->titleBar()) {
        bar->setTitleButtonVisible(0, false);
        bar->setTitleButtonToolTip(4, QCoreApplication::translate("MonitorDialogChrome", "关闭"));
        bar->setTitleButtonIcon(4, QIcon(CloseIcon));
    }
    if (QHBoxLayout* row = dialog->buttonLayout()) {
        row->setSpacing(20);
        row->setContentsMargins(20, 10, 20, 15);
    }
}

namespace {

void setButtonText(QPushButton* button, const QString& text)
{
    button->setText(text);
    Kv::Widgets::EdgelessDialog::fitButtonWidth(button);
}

} // namespace

void addOwnButtons(Kv::Widgets::EdgelessDialog* dialog, QPushButton*& ok, QPushButton*& cancel)
{
    dialog->setOKButtonVisible(false);
    dialog->setCancelButtonVisible(false);
    const QString sheet = MonitorHubStyle::readSheet();
    ok = new QPushButton(dialog);
    ok->setFixedSize(70, 30);
    MonitorHubStyle::setStyleClass(ok, QStringLiteral("Active"));
    ok->setStyleSheet(sheet);
    setButtonText(ok, QCoreApplication::translate("MonitorDialogChrome", "确定"));
    cancel = new QPushButton(dialog);
    cancel->setFixedSize(70, 30);
    MonitorHubStyle::setStyleClass(cancel, QStringLiteral("NoActive"));
    cancel->setStyleSheet(sheet);
    setButtonText(cancel, QCoreApplication::translate("MonitorDialogChrome", "取消"));
    dialog->buttonLayout()->addWidget(ok);
    dialog->buttonLayout()->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

void retranslate(Kv::Widgets::EdgelessDialog* dialog, const QString& title, QPushButton* ok, QPushButton* cancel)
{
    dialog->setWindowTitle(title);
    if (auto* bar = dialog->titleBar())
        bar->setTitleButtonToolTip(4, QCoreApplication::translate("MonitorDialogChrome", "关闭"));
    if (ok)
        setButtonText(ok, QCoreApplication::translate("MonitorDialogChrome", "确定"));
    if (cancel)
        setButtonText(cancel, QCoreApplication::translate("MonitorDialogChrome", "取消"));
}

QLabel* splitLine(QWidget* parent, bool vertical)
{
    auto* line = new QLabel(parent);
    MonitorHubStyle::setStyleClass(line, QStringLiteral("SplitLine"));
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(2);
    return line;
}

int titleBarHeight(Kv::Widgets::EdgelessDialog* dialog)
{
    auto* bar = dialog->titleBar();
    if (!bar)
        return 0;
    return bar->height() > 0 && bar->testAttribute(Qt::WA_Resized) ? bar->height() : bar->sizeHint().height();
}

} // namespace MonitorDialogChrome

} // namespace monitorhub
