#pragma once

#include <QFrame>

class LabelEx;
class QLabel;

// One program of a receiving card in the information panel: its name and
// version on the first line, its remark on the second.
class ScannerCardProtocolVersionInfo : public QFrame
{
    Q_OBJECT

public:
    explicit ScannerCardProtocolVersionInfo(QWidget* parent = nullptr);

    void setProgramName(const QString& name);
    void setVersion(const QString& version);
    void setRemark(const QString& remark);
    QString programName() const;
    QString version() const;
    QString remark() const;
    void retranslateUI();

    // The width of the remark column, in pixels.
    static constexpr int RemarkWidth = 110;

private:
    LabelEx* m_name = nullptr;
    LabelEx* m_versionCaption = nullptr;
    LabelEx* m_version = nullptr;
    LabelEx* m_remarkCaption = nullptr;
    QLabel* m_remark = nullptr;
};
