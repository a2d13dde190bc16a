/*
 * Lets the user pick which source a screen's temperature, humidity or voltage reading comes from,
 * one radio button per source. The kind given at construction selects the title, the choices and
 * the part of the screen record that is read and written. setScreens must run before the dialog is
 * confirmed: it collects the selected screens and takes the current choice from the one shown. OK
 * then writes that single choice to all the selected screens.
 */
#include "DataSourceDialogs.h"

#include "HumidityConfigInfo.h"
#include "MonitorConfigData.h"
#include "MonitorDialogChrome.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenUnitModelData.h"
#include "StatusModelController.h"
#include "TempretureConfigInfo.h"
#include "VoltageConfigInfo.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace monitorhub {

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation files and returns it unchanged, so the
// lookup happens in translated() and can be repeated after a language change. The context there
// has to match the one in the marks.
const char* titleOf(DataSourceConfigDialog::Kind kind)
{
    switch (kind) {
    case DataSourceConfigDialog::Temperature:
        return QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "温度配置");
    case DataSourceConfigDialog::Humidity:
        return QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "湿度配置");
    case DataSourceConfigDialog::Voltage: break;
    }
    return QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "电压配置");
}

QString translated(const char* text)
{
    return QCoreApplication::translate("monitorhub::DataSourceConfigDialog", text);
}

} // namespace

DataSourceConfigDialog::DataSourceConfigDialog(Kind kind, StatusModelController* controller, QWidget* parent)
    : Kv::Widgets::EdgelessDialog(parent, Qt::WindowFlags())
    , m_kind(kind)
    , m_controller(controller)
{
    MonitorDialogChrome::apply(this, translated(titleOf(kind)));
    if (kind == Voltage)
        setFixedSize(390, 199);
    else
        setFixedSize(390, 300);
    MonitorDialogChrome::addOwnButtons(this, m_ok, m_cancel);
    connect(m_ok, &QPushButton::clicked, this, &DataSourceConfigDialog::slot_confirmBtnClicked);

    m_sourceFrame = new QFrame(this);
    auto* sources = new QVBoxLayout(m_sourceFrame);
    sources->setSpacing(16);
    sources->setContentsMargins(58, 22, 58, 22);
    // The numbers are the values stored as the collect type: 1 for the receiving card, 2 the
    // monitoring card, 3 the HUB, 4 the light board and 0 the average, which voltage does not
    // offer. List order is display order.
    switch (kind) {
    case Temperature:
        m_sources = {{QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "接收卡温度"), 1},
                     {QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "灯板温度"), 4},
                     {QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "HUB温度"), 3},
                     {QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "平均值"), 0}};
        break;
    case Humidity:
        m_sources = {{QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "监控卡湿度"), 2},
                     {QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "灯板湿度"), 4},
                     {QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "HUB湿度"), 3},
                     {QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "平均值"), 0}};
        break;
    case Voltage:
        m_sources = {{QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "接收卡电压"), 1},
                     {QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "监控卡电压"), 2},
                     {QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "灯板电压"), 4},
                     {QT_TRANSLATE_NOOP("monitorhub::DataSourceConfigDialog", "HUB电压"), 3}};
        break;
    }
    for (const Source& source : qAsConst(m_sources)) {
        auto* button = new QRadioButton(translated(source.text), m_sourceFrame);
        button->setCheckable(true);
        if (kind == Voltage)
            button->setFixedHeight(20);
        // Copied so that the lambda holds the number itself, not a reference to the loop's
        // element.
        const int value = source.value;
        connect(button, &QRadioButton::clicked, this, [this, value] { chooseSource(value); });
        sources->addWidget(button);
        // Buttons are added in the order of m_sources, so one index serves both lists; the loops
        // below depend on that.
        m_buttons << button;
    }
    // The construction default: HUB for humidity, the receiving card otherwise.
    m_current = kind == Humidity ? 3 : 1;
    for (int i = 0; i < m_sources.size(); ++i) {
        // setChecked does not emit clicked, so chooseSource is not called here and m_current has
        // to be set separately.
        if (m_sources.at(i).value == m_current)
            m_buttons.at(i)->setChecked(true);
    }

    auto* content = new QVBoxLayout;
    content->setSpacing(0);
    content->setContentsMargins(5, 0, 5, 0);
    m_lines[0] = MonitorDialogChrome::splitLine(this);
    m_lines[1] = MonitorDialogChrome::splitLine(this);
    content->addWidget(m_lines[0]);
    content->addWidget(m_sourceFrame);
    content->addWidget(m_lines[1]);
    setLayout(content);
}

DataSourceConfigDialog::~DataSourceConfigDialog() = default;

// Voltage leaves the switch and uses the last return, so the function returns a value on every
// path.
int DataSourceConfigDialog::storedSource(ScreenMonitorConfig* screen) const
{
    switch (m_kind) {
    case Temperature: return screen->getTempretureConfigInfo()->getCollectType();
    case Humidity: return screen->getHumidityConfigInfo()->getCollectType();
    case Voltage: break;
    }
    return screen->getVoltageConfigInfo()->getCollectType();
}

void DataSourceConfigDialog::writeSource(ScreenMonitorConfig* screen, int value) const
{
    switch (m_kind) {
    case Temperature: screen->getTempretureConfigInfo()->setCollectType(value); return;
    case Humidity: screen->getHumidityConfigInfo()->setCollectType(value); return;
    case Voltage: screen->getVoltageConfigInfo()->setCollectType(value); return;
    }
}

void DataSourceConfigDialog::setScreens(const QStringList& selectedScreens, const QString& shownScreen)
{
    m_selectedScreens = selectedScreens;
    m_shownScreen = shownScreen;
    // The names are stored even without a controller or its data, but the units and the radio
    // buttons then stay as they were.
    if (!m_controller || !m_controller->getScreenModeData() || !m_controller->getMonitorConfigData())
        return;
    // Cleared first, so a second call replaces the earlier selection instead of adding to it.
    m_units.clear();
    for (ScreenUnitModelData* unit : m_controller->getScreenModeData()->getListScreenUnitModelData()) {
        if (unit && m_selectedScreens.contains(unit->getStrScreenName()))
            m_units << unit;
    }
    ScreenMonitorConfig* shown = nullptr;
    for (ScreenMonitorConfig* screen : m_controller->getMonitorConfigData()->getLsScreenConfigData()) {
        if (screen && screen->getStrScreenName() == m_shownScreen) {
            shown = screen;
            break;
        }
    }
    // Without a record for the shown screen, the choice made at construction or by an earlier call
    // stays. The units are already collected by then, so OK would write that choice to them.
    if (!shown)
        return;
    m_current = storedSource(shown);
    for (int i = 0; i < m_sources.size(); ++i) {
        if (m_sources.at(i).value == m_current)
            m_buttons.at(i)->setChecked(true);
    }
    // Sources 2, 3 and 4 are offered only if the shown screen collects data from that hardware.
    // Values 0 and 1 match no branch and stay visible.
    for (int i = 0; i < m_sources.size(); ++i) {
        const int value = m_sources.at(i).value;
        if (value == 3)
            m_buttons.at(i)->setVisible(shown->getIsCollectHubCardInfo());
        else if (value == 4)
            m_buttons.at(i)->setVisible(shown->getIsCollectSmartModuleInfo());
        else if (value == 2)
            m_buttons.at(i)->setVisible(shown->getIsCollectMonitorCardInfo());
    }
    if (m_kind == Voltage)
        fitVoltageHeight();
}

void DataSourceConfigDialog::fitVoltageHeight()
{
    int n = 0;
    // isVisibleTo counts the buttons that would show once the dialog does; isVisible would be
    // false for all of them before that.
    for (QRadioButton* button : qAsConst(m_buttons))
        n += button->isVisibleTo(this) ? 1 : 0;
    // 22 + 22, 20 and 16 repeat the frame margins, button height and spacing set in the
    // constructor and must change with them. Four buttons give 103 + 80 + 48 = 231 plus the title
    // bar, one gives 123. At least one is always visible, as the receiving card is never hidden.
    const int height = MonitorDialogChrome::titleBarHeight(this) + 2 * 2 + 30 + 10 + 15 + 22 + 22 + 20 * n + 16 * (n - 1);
    setFixedSize(390, height);
}

void DataSourceConfigDialog::slot_confirmBtnClicked()
{
    // Leaves the dialog open, since accept() is not reached.
    if (!m_controller || !m_controller->getScreenModeData() || !m_controller->getMonitorConfigData())
        return;
    const QList<ScreenMonitorConfig*> screens = m_controller->getMonitorConfigData()->getLsScreenConfigData();
    // The units are pointers taken in setScreens, so they must still exist when OK is clicked. If
    // none were collected, nothing is written and the dialog still closes.
    for (ScreenUnitModelData* unit : qAsConst(m_units)) {
        // Runs through all records without stopping at a match, so each record bearing the unit's
        // name gets the value.
        for (ScreenMonitorConfig* screen : screens) {
            if (screen && screen->getStrScreenName() == unit->getStrScreenName())
                writeSource(screen, m_current);
        }
    }
    accept();
}

void DataSourceConfigDialog::updateLanguage()
{
    MonitorDialogChrome::retranslate(this, translated(titleOf(m_kind)), m_ok, m_cancel);
    // Starts from the source texts kept in m_sources, not from the button's current text, which is
    // already translated.
    for (int i = 0; i < m_sources.size(); ++i)
        m_buttons.at(i)->setText(translated(m_sources.at(i).text));
}

// This and the two classes below only fix the kind; all behaviour is in the base class.
TemperatureConfigDialog::TemperatureConfigDialog(StatusModelController* controller, QWidget* parent)
    : DataSourceConfigDialog(Temperature, controller, parent)
{
}

HumidityConfigDialog::HumidityConfigDialog(StatusModelController* controller, QWidget* parent)
    : DataSourceConfigDialog(Humidity, controller, parent)
{
}

VoltageConfigDialog::VoltageConfigDialog(StatusModelController* controller, QWidget* parent)
    : DataSourceConfigDialog(Voltage, controller, parent)
{
}

} // namespace monitorhub
