#pragma once

#include <QFrame>
#include <QString>

class CheckBoxEx;
class QLabel;

// The phase-lock frame of a sending device: the caption "phase-locked
// synchronisation" with the fixed state "automatic", and the low-latency
// check box, whose every change it reports.
class PhaseLockedFrame : public QFrame
{
    Q_OBJECT

public:
    explicit PhaseLockedFrame(QWidget* parent = nullptr);
    ~PhaseLockedFrame() override;

    void retranslateUI();
    CheckBoxEx* lowLatencyBox() const { return m_lowLatencyBox; }

signals:
    void signals_lowLatencyStateChanged(int state);

public slots:
    void on_lowLatencyStateChanged(int state);

private:
    QLabel* m_caption = nullptr;
    QLabel* m_state = nullptr;
    CheckBoxEx* m_lowLatencyBox = nullptr;
    QLabel* m_separator = nullptr;
    QString m_styleSheet;
};
