#pragma once

#include "k-relay_export.h"

#include <QFrame>

class LabelEx;
class QLabel;

namespace krelay {

// One program of the device in the overview: its name, "版本" with "V" and
// the version, "备注" with the remark. The device's texts are shown as plain
// text, never as markup. The overview fixes its height at 85.
class KRELAY_EXPORT PropertyPriviewProtocolVersion : public QFrame
{
    Q_OBJECT

public:
    static constexpr int EntryHeight = 85;
    static constexpr int RemarkWidth = 188;

    explicit PropertyPriviewProtocolVersion(QWidget* parent = nullptr);
    ~PropertyPriviewProtocolVersion() override;

    void setProgramName(const QString& name);
    void setVersion(const QString& version);
    void setRemark(const QString& remark);
    // Name, version and remark (underscores shown as blanks) at once.
    void setEntry(const QString& name, const QString& version, const QString& remark);
    void retranslateUi();
    void updateLanguage() { retranslateUi(); }

    QString programNameText() const;
    QString versionText() const;
    QString remarkText() const;
    LabelEx* nameLabel() const { return m_pName; }
    QLabel* remarkLabel() const { return m_pRemark; }

private:
    LabelEx* m_pName = nullptr;
    LabelEx* m_pVersionCaption = nullptr;
    QLabel* m_pVersion = nullptr;
    LabelEx* m_pRemarkCaption = nullptr;
    QLabel* m_pRemark = nullptr;
};

} // namespace krelay
