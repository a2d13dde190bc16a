#pragma once

#include <QFrame>

class ProgressBarEx;
class QGridLayout;
class QLabel;

// The load box of one output port: a bar and the load as a percentage of
// the port's capacity.
class PortLoadInfo : public QFrame
{
    Q_OBJECT

public:
    explicit PortLoadInfo(QWidget* parent = nullptr);

    void setLoad(int load, int capacity);
    void setInfoWidth(int width);

    // The percentage text of a load: "--" without a capacity, ">1000%"
    // beyond ten times the capacity, one decimal above 100 %, else two.
    static QString percentText(int load, int capacity);

    ProgressBarEx* bar() const { return m_bar; }
    QLabel* percentLabel() const { return m_label; }

private:
    quint16 m_spacing = 5;
    quint16 m_height = 12;
    quint16 m_minWidth = 90;
    quint16 m_labelWidth = 70;
    quint16 m_barWidth = 120;
    ProgressBarEx* m_bar = nullptr;
    QLabel* m_label = nullptr;
    QGridLayout* m_layout = nullptr;
};
