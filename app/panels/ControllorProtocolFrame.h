#pragma once

#include <QCoreApplication>
#include <QFrame>
#include <QString>

class CheckBoxEx;
class QComboBox;
class QLabel;
class SpinBoxEx;

// The control-protocol frame of a sending device: enable control, the
// protocol and the start address. It reports nothing; an owner reads the
// controls.
class ControllorProtocolFrame : public QFrame
{
    Q_DECLARE_TR_FUNCTIONS(ControllorProtocolFrame)

public:
    explicit ControllorProtocolFrame(QWidget* parent = nullptr);
    ~ControllorProtocolFrame() override;

    void retranslateUI();

    CheckBoxEx* enableControlBox() const { return m_enableBox; }
    QComboBox* protocolBox() const { return m_protocolBox; }
    SpinBoxEx* startAddressBox() const { return m_startAddressBox; }
    QLabel* startAddressCaption() const { return m_startAddressCaption; }

private:
    CheckBoxEx* m_enableBox = nullptr;
    QLabel* m_protocolCaption = nullptr;
    QComboBox* m_protocolBox = nullptr;
    QLabel* m_startAddressCaption = nullptr;
    SpinBoxEx* m_startAddressBox = nullptr;
    QString m_styleSheet;
};
