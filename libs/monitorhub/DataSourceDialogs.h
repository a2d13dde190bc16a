/*
 * Lets the user pick which source feeds a screen's temperature, humidity or voltage reading. Each
 * subclass only hands its kind to the shared base and maps its four radio slots to source numbers;
 * a slot passes its number to chooseSource, which keeps it in m_current until the confirm slot
 * runs. A source has the same number in all three dialogs: 1 receiving card, 2 monitor card, 3
 * hub, 4 lamp, 0 average.
 */
#pragma once

#include <kvwidgets/EdgelessDialog.h>

#include <QList>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class ScreenMonitorConfig;
class ScreenUnitModelData;
class StatusModelController;

namespace monitorhub {

// The shared body of the temperature, humidity and voltage source dialogs:
// four source buttons; the shown screen's stored source is checked; OK
// writes the chosen source into every ticked screen.
class DataSourceConfigDialog : public Kv::Widgets::EdgelessDialog
{
    Q_OBJECT
public:
    // The stored source of one screen record, by the dialog's kind.
    enum Kind { Temperature, Humidity, Voltage };

    ~DataSourceConfigDialog() override;

    void setScreens(const QStringList& selectedScreens, const QString& shownScreen);
    // The source number, not the button's position: the lamp is 4 in every dialog, wherever its
    // button stands.
    int currentValue() const { return m_current; }
    // An index outside the list gives a null pointer, not an assertion, because QList::value falls
    // back to a default.
    QRadioButton* sourceButton(int index) const { return m_buttons.value(index); }
    QList<QRadioButton*> sourceButtons() const { return m_buttons; }
    QPushButton* confirmButton() const { return m_ok; }
    QPushButton* rejectButton() const { return m_cancel; }
    void updateLanguage();

public slots:
    void slot_confirmBtnClicked();

protected:
    // Pairs a button caption with its source number. Only the pointer is kept, so the text must
    // outlive the dialog, as a string literal does.
    struct Source
    {
        const char* text;
        int value;
    };
    // Protected, so a dialog is made only through a subclass, which fixes the kind.
    DataSourceConfigDialog(Kind kind, StatusModelController* controller, QWidget* parent);
    // Only remembers the number; no screen record is touched here.
    void chooseSource(int value) { m_current = value; }

private:
    int storedSource(ScreenMonitorConfig* screen) const;
    void writeSource(ScreenMonitorConfig* screen, int value) const;
    void fitVoltageHeight();

    Kind m_kind;
    StatusModelController* m_controller = nullptr;
    QStringList m_selectedScreens;
    QString m_shownScreen;
    QList<ScreenUnitModelData*> m_units;
    int m_current = 1;
    QList<QRadioButton*> m_buttons;
    QList<Source> m_sources;
    QFrame* m_sourceFrame = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_lines[2] = {};
};

class TemperatureConfigDialog : public DataSourceConfigDialog
{
    Q_OBJECT
public:
    TemperatureConfigDialog(StatusModelController* controller, QWidget* parent);
public slots:
    void slot_radioBtnRecvCardTempClicked() { chooseSource(1); }
    void slot_radioBtnLampTempClicked() { chooseSource(4); }
    void slot_radioBtnHubTempClicked() { chooseSource(3); }
    void slot_radioBtnAverageTempClicked() { chooseSource(0); }
};

class HumidityConfigDialog : public DataSourceConfigDialog
{
    Q_OBJECT
public:
    HumidityConfigDialog(StatusModelController* controller, QWidget* parent);
public slots:
    void slot_radioBtnMonitorCardHumClicked() { chooseSource(2); }
    void slot_radioBtnLampHumClicked() { chooseSource(4); }
    void slot_radioBtnHUBHumClicked() { chooseSource(3); }
    void slot_radioBtnAverageHumClicked() { chooseSource(0); }
};

class VoltageConfigDialog : public DataSourceConfigDialog
{
    Q_OBJECT
public:
    VoltageConfigDialog(StatusModelController* controller, QWidget* parent);
public slots:
    // Voltage has slots for both cards and none for an average, so 0 is never chosen from here.
    void slot_radioBtnRecvCardVoltClicked() { chooseSource(1); }
    void slot_radioBtnMonitorCardVoltClicked() { chooseSource(2); }
    void slot_radioBtnLampVoltClicked() { chooseSource(4); }
    void slot_radioBtnHUBVoltClicked() { chooseSource(3); }
};

} // namespace monitorhub
