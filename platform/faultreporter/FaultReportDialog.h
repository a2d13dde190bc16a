#pragma once

#include "FaultReportArguments.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Tells the user that the program ended abnormally, where its crash report
// lies and what it says.
class FaultReportDialog : public QDialog
{
    Q_OBJECT
public:
    // Reports beyond this are shown cut off; the hook writes a few kilobytes.
    static const qint64 MaxReportBytes = 1024 * 1024;

    FaultReportDialog(const FaultReportArguments& arguments, const QString& reportText,
                      QWidget* parent = nullptr);

    // The report's text, cut at MaxReportBytes. False, with the reason in
    // error, when the file cannot be read.
    static bool readReport(const QString& path, QString* text, QString* error);

    QLabel* pathLabel() const { return m_pathLabel; }
    QPlainTextEdit* reportView() const { return m_reportView; }
    QPushButton* closeButton() const { return m_closeButton; }

private:
    QLabel* m_pathLabel = nullptr;
    QPlainTextEdit* m_reportView = nullptr;
    QPushButton* m_closeButton = nullptr;
};
