/*
 * Shows a crash report read-only under its path and the facts of the program run, with a single
 * button to close. The report is read by a separate static method, so a caller can deal with an
 * unreadable file before it creates the dialog.
 */
#include "FaultReportDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

FaultReportDialog::FaultReportDialog(const FaultReportArguments& arguments, const QString& reportText,
                                     QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("程序异常退出"));
    setObjectName(QStringLiteral("FaultReportDialog"));

    auto* heading = new QLabel(tr("程序异常退出，崩溃报告已保存到："), this);
    heading->setObjectName(QStringLiteral("headingLabel"));

    m_pathLabel = new QLabel(QDir::toNativeSeparators(arguments.reportPath), this);
    m_pathLabel->setObjectName(QStringLiteral("reportPathLabel"));
    // Lets the user select the path and copy it.
    m_pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pathLabel->setWordWrap(true);

    // A program that passed no name is shown by its executable path.
    const QString application = arguments.applicationName.isEmpty()
        ? QDir::toNativeSeparators(arguments.executablePath) : arguments.applicationName;
    // The three values go in with one arg() call, so a "%1" inside a name or version is not taken
    // for a placeholder.
    auto* facts = new QLabel(tr("程序：%1  版本：%2  启动时间：%3")
                                 .arg(application, arguments.applicationVersion,
                                      arguments.startTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
                             this);
    facts->setObjectName(QStringLiteral("factsLabel"));
    facts->setWordWrap(true);

    m_reportView = new QPlainTextEdit(this);
    m_reportView->setObjectName(QStringLiteral("reportView"));
    m_reportView->setReadOnly(true);
    // Long report lines stay whole and are scrolled sideways.
    m_reportView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_reportView->setPlainText(reportText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_closeButton = buttons->button(QDialogButtonBox::Close);
    m_closeButton->setText(tr("关闭"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    // The Close button has the reject role, so its click arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_pathLabel);
    layout->addWidget(facts);
    layout->addWidget(m_reportView, 1);
    layout->addWidget(buttons);
    resize(640, 420);
}

bool FaultReportDialog::readReport(const QString& path, QString* text, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read the report %1: %2").arg(path, file.errorString());
        return false;
    }
    // The read is bounded, so a huge file cannot fill the memory. A file of exactly 1048576 bytes
    // is shown whole; one byte more adds the "..." line. The cut counts bytes and may fall inside
    // a UTF-8 character.
    const QByteArray bytes = file.read(MaxReportBytes);
    if (text) {
        *text = QString::fromUtf8(bytes);
        if (!file.atEnd())
            *text += QStringLiteral("\n...\n");
    }
    return true;
}
