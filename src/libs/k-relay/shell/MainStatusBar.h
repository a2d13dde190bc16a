#pragma once

#include "k-relay_export.h"

#include <QFrame>

class LabelEx;
class QTimer;

namespace krelay {

// The one-line message strip of the plug-in window: results (cleared 20 s
// after the clear timer starts) and, online, the running operation. While
// the link to the communication server is down (online), its failure stays:
// a result shows over it and gives way to it again instead of clearing.
class KRELAY_EXPORT MainStatusBar : public QFrame
{
    Q_OBJECT

public:
    MainStatusBar(int width, int height, QWidget* parent = nullptr);
    ~MainStatusBar() override;

    void clearStatusBarMsg();
    // The link's failure, shown until it is cleared with an empty text.
    void setLinkFailure(const QString& text);
    QString linkFailure() const { return m_strLinkFailure; }
    QString text() const;
    QString textColor() const { return m_strColor; }
    bool isClearTimerRunning() const;
    static constexpr int ClearMs = 20000;

public slots:
    void setStatusBarMsgResult(QString text, bool failed);
    void setStatusBarMsgOperation(QString text);
    void slot_statusBarMsgStop();

private:
    bool showLinkFailure();

    QTimer* m_pTimer = nullptr;
    int m_iWidth;
    int m_iHeight;
    LabelEx* m_pLabel = nullptr;
    QString m_strOperation;
    QString m_strColor;
    QString m_strLinkFailure;
};

} // namespace krelay
