#pragma once

#include "tessmatecontrols_export.h"

#include <QLineEdit>

class QTimer;

// Line edit that, while a warning text is set, shows it as a tool tip for
// three seconds whenever one of the characters " * / : < > ? \ | is typed.
// The character is still typed: checking the final text is the owner's job.
class TESSMATECONTROLS_EXPORT LineEditEx : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineEditEx(QWidget* parent = nullptr);
    ~LineEditEx() override;

    // An empty text switches the warning off.
    void setStrToolTips(const QString& text);

public slots:
    void slot_timerUpDate();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_strToolTips;
    QTimer* m_timer = nullptr;
};
