#pragma once

#include "k-relay_export.h"

#include <QFrame>

class QLabel;

// One program-version entry of the overview: a title, "版本" with the
// version and "备注" with the remark (underscores shown as spaces). 85 high.
class KRELAY_EXPORT PropertyPriviewProtocolVersion : public QFrame
{
    Q_OBJECT

public:
    static constexpr int EntryHeight = 85;

    explicit PropertyPriviewProtocolVersion(QWidget* parent = nullptr);

    void setEntry(const QString& title, const QString& version, const QString& remark);
    QString remarkText() const;
    void updateLanguage();

private:
    QLabel* m_pTitle = nullptr;
    QLabel* m_pVersionCaption = nullptr;
    QLabel* m_pVersion = nullptr;
    QLabel* m_pRemarkCaption = nullptr;
    QLabel* m_pRemark = nullptr;
};
