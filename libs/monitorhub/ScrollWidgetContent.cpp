/*
 * Shows one cabinet's temperature, humidity, voltage, smoke and door state as a row of five tiles.
 * setCabinetData() is the way in: it finds the cabinet's data set and the screen's configuration
 * and hands both to one update method per tile. An update picks the reading, writes the value
 * text, chooses a still picture or a warning animation, and for the three measured quantities
 * fills the rows of the hover panel. The picture must be chosen before restylePicture() runs,
 * because the sheet depends on the label's object name and on whether the movie is running. The
 * smoke and door updates also store their state in flags, from which updateLanguage() rebuilds the
 * words.
 */
#include "ScrollWidgetContent.h"

#include "MonitorHubStyle.h"
#include "MonitorRules.h"
#include "ScrollWidgetContentItem.h"
#include "ScrollWidgetItemToolTip.h"

#include <CabinetBaseItem.h>
#include <CabinetInScreenModelData.h>
#include <CabinetMonitorConfig.h>
#include <ConfigureProperty.h>
#include <GateModelData.h>
#include <HumidityConfigInfo.h>
#include <HumidityModelData.h>
#include <MonitorCardConfigInfo.h>
#include <MonitorDataModel.h>
#include <ScreenMonitorConfig.h>
#include <SmokeModelData.h>
#include <StatusModelController.h>
#include <StatusModelDataSet.h>
#include <TemperatureModelData.h>
#include <TempretureConfigInfo.h>
#include <UserConfigureInfo.h>
#include <VoltageConfigInfo.h>
#include <VoltageModelData.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QVariant>

#include <cmath>

namespace monitorhub {

namespace {

const char* const TempWarningGif = ":/resource/image/main/icon_tempWarning@2x.gif";
const char* const HumWarningGif = ":/resource/image/main/icon_humidityWarning@2x.gif";
const char* const VoltWarningGif = ":/resource/image/main/icon_voltWarning@2x.gif";
const char* const VoltErrorGif = ":/resource/image/main/icon_voltError@2x.gif";
const char* const FogWarningGif = ":/resource/image/main/icon_fogWarning@2x.gif";
const char* const DoorWarningGif = ":/resource/image/main/icon_doorWarning@2x.gif";

// Callers pass Quantity values as plain integers, so the case numbers here and in the range
// helpers below depend on the order of that enum.
QString tileUnitOf(int quantity)
{
    switch (quantity) {
    case 0:
        return QStringLiteral("°C");
    case 1:
        return QStringLiteral("%");
    default:
        return QStringLiteral("V");
    }
}

// A missing or invalid record counts as a warning (true); a valid one is
// compared with the threshold.
template <typename Record>
bool thresholdStatus(Record* record, double (Record::*read)() const, double threshold, QString& text, double* value)
{
    // Neither text nor *value is written here, so the caller's initial values stand and must be
    // set before the call.
    if (!record)
        return true;
    // Only the text is written; *value keeps what the caller put there. fillSourceRow() recognises
    // this text and puts the bar at its minimum.
    if (!record->getIsValid()) {
        text = ScrollWidgetContent::tr("N/A");
        return true;
    }
    *value = (record->*read)();
    text = MonitorRules::valueText(*value);
    return MonitorRules::isAboveThreshold(*value, threshold);
}

// The lower limit doubles as the bar's position when there is no reading, so a temperature row
// without one stands at -19 and not at 0.
int tileRangeMin(int quantity) { return quantity == 0 ? -19 : 0; }
int tileRangeMax(int quantity) { return quantity == 0 ? 79 : quantity == 1 ? 100 : 12; }

// Turns a reading into a whole bar value, cutting towards zero: 36.9 gives 36 and -3.7 gives -3.
// NaN and infinity give 0, and the clamp to plus or minus 1e9 keeps the conversion within int,
// since converting a double outside that range is undefined.
int tileBarValueOf(double value)
{
    return std::isfinite(value) ? int(std::trunc(qBound(-1e9, value, 1e9))) : 0;
}

// Gives two answers. *found is false when the cabinet has no configuration or no monitor card
// section, and callers then stop. The return value is true only if the section was found and its
// card count is not 0; with *found true and a count of 0, callers show "N/A".
bool tileHasMonitorCard(StatusModelController* controller, CabinetInScreenModelData* cabinet, bool* found)
{
    CabinetMonitorConfig* config = controller->getCabinetMonitorConfig(cabinet);
    *found = config && config->getMonitorCardConfigInfo();
    return *found && config->getMonitorCardConfigInfo()->getMonitorCardCount() != 0;
}

} // namespace

ScrollWidgetContent::ScrollWidgetContent(StatusModelController* controller, QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
{
    // Read once and kept, because the picture labels and the bars get this sheet again on every
    // update.
    m_style = MonitorHubStyle::readSheet();

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 20, 0, 20);
    // The entries are taken by tile index, so their order must follow the Tile enum; a tile
    // inserted there needs its entry at the same place here.
    const struct
    {
        const char* picture;
        const char* movie;
    } setup[TileCount] = {{"TempNormalImage", TempWarningGif},
                          {"HumNormalImage", HumWarningGif},
                          {"VolNormalImage", VoltWarningGif},
                          {"SmogNormalImage", FogWarningGif},
                          {"DoorNormalImage", DoorWarningGif}};
    for (int i = 0; i < TileCount; ++i) {
        TileParts& parts = m_tiles[i];
        parts.item = new ScrollWidgetContentItem(this);
        parts.item->setFixedSize(265, 70);
        parts.picture = parts.item->imageLabel();
        parts.title = parts.item->titleLabel();
        parts.value = parts.item->valueLabel();
        parts.picture->setObjectName(QLatin1String(setup[i].picture));
        parts.value->setText(tr("N/A"));
        // No parent: the destructor frees it.
        parts.movie = new QMovie(QLatin1String(setup[i].movie));
        // clear() makes the label drop the movie again, so the tile starts with the still picture
        // that the sheet gives to its object name. This is why playAnimation() has to attach the
        // movie anew each time.
        parts.picture->setMovie(parts.movie);
        parts.movie->stop();
        parts.picture->clear();
        // The smoke and door updates fill no hover rows, so the panel is off for these two tiles
        // from the start.
        if (i == SmokeTile || i == DoorTile)
            parts.item->setToolTipEnabled(false);
        layout->addWidget(parts.item);
    }
    auto* splitLine = new QLabel(this);
    splitLine->setFixedWidth(1);
    splitLine->setProperty("class", QStringLiteral("SplitLine"));
    layout->addWidget(splitLine);
    layout->addStretch();
    // 1325 is five tiles of 265 each; the spacing was set to 0 above, so that term adds nothing at
    // present. A change to the tile width has to be carried over here.
    setFixedWidth(5 * layout->spacing() + 1325);
    // Needs the tiles to exist, so it comes last; it also gives them their first titles.
    updateLanguage();
}

ScrollWidgetContent::~ScrollWidgetContent()
{
    // The movies have no parent and must be deleted by hand. Each is stopped and its label cleared
    // first, so that the label no longer refers to it when it goes.
    for (int i : {TemperatureTile, HumidityTile, VoltageTile, DoorTile, SmokeTile}) {
        TileParts& parts = m_tiles[i];
        if (parts.movie) {
            parts.movie->stop();
            if (parts.picture)
                parts.picture->clear();
            delete parts.movie;
            parts.movie = nullptr;
        }
    }
    // Labels before their tiles, each through a guard: whether or not
    // releaseWidgets() ran, every widget is freed exactly once.
    for (TileParts& parts : m_tiles) {
        delete parts.picture.data();
        delete parts.title.data();
        delete parts.value.data();
    }
    for (TileParts& parts : m_tiles)
        delete parts.item.data();
}

// Takes the tiles and their labels out of the widget tree. From then on no parent deletes them,
// and the destructor of this object is what frees them, so it must still run after this call.
void ScrollWidgetContent::releaseWidgets()
{
    for (TileParts& parts : m_tiles) {
        if (parts.item)
            parts.item->setParent(nullptr);
    }
    for (TileParts& parts : m_tiles) {
        for (QLabel* label : {parts.picture.data(), parts.title.data(), parts.value.data()}) {
            if (label)
                label->setParent(nullptr);
        }
    }
}

// The first entry with the wanted type decides, even if a later one of the same type says
// otherwise. Null entries are skipped, and a feature without an entry counts as closed, so its
// tile is hidden.
bool ScrollWidgetContent::isFeatureOpen(int featureId, const QList<ConfigureProperty*>& switches)
{
    for (ConfigureProperty* entry : switches) {
        if (entry && entry->getConfigureType() == featureId)
            return entry->getIsOpen();
    }
    return false;
}

// Shows the given cabinet under the configuration of the named screen. The item is remembered even
// when null or without data; in those cases the method returns early and the tiles keep what they
// showed before.
void ScrollWidgetContent::setCabinetData(QString screenName, CabinetBaseItem* item)
{
    m_cabinetItem = item;
    if (!m_controller || !item)
        return;
    CabinetInScreenModelData* cabinet = item->getCabinetInfo();
    if (!cabinet)
        return;
    StatusModelDataSet* set = cabinet->getMonitorDataModel();
    if (!set || !m_controller->getMonitorConfigData())
        return;
    ScreenMonitorConfig* screen = m_controller->getScreenMonitorConfig(screenName);
    if (!screen)
        return;
    // The updates check their own data and return on their own, so a card or configuration missing
    // for one quantity does not keep the next tile from being updated.
    updateTemperature(cabinet, set, screen);
    updateHumidity(cabinet, set, screen);
    updateVoltage(cabinet, set, screen);
    updateSmoke(cabinet, set, screen);
    updateDoor(cabinet, set, screen);
}

// --- pictures --------------------------------------------------------------

void ScrollWidgetContent::showStill(Tile tile, const QString& objectName)
{
    // The object name selects the still picture in the style sheet. Changing it does not restyle
    // the label by itself, so the new picture appears once restylePicture() has set the sheet
    // again.
    TileParts& parts = m_tiles[tile];
    parts.movie->stop();
    parts.picture->clear();
    parts.picture->setObjectName(objectName);
}

void ScrollWidgetContent::playAnimation(Tile tile, const QString& file)
{
    TileParts& parts = m_tiles[tile];
    parts.movie->stop();
    parts.picture->clear();
    // Set on every call because a tile has one movie but may need different files: the voltage
    // tile switches between a warning and an error animation. The movie is stopped before the file
    // changes.
    parts.movie->setFileName(file);
    parts.picture->setMovie(parts.movie);
    // Must be started before restylePicture() is called, which checks for the running state to
    // decide whether to suppress the still picture.
    parts.movie->start();
}

void ScrollWidgetContent::restylePicture(Tile tile)
{
    TileParts& parts = m_tiles[tile];
    // Works on a copy, so that the extra rule for a playing label does not pile up in m_style. The
    // rule is appended at the end, where it wins over an earlier one of equal weight: for a label
    // named TempNormalImage it reads "QLabel#TempNormalImage { border-image: none; }".
    QString style = m_style;
    // The label keeps its still picture's name while it plays; the still
    // picture must not show under the animation.
    if (parts.movie->state() == QMovie::Running)
        style += QStringLiteral("\nQLabel#%1 { border-image: none; }").arg(parts.picture->objectName());
    parts.picture->setStyleSheet(style);
}

// Switches the tile and its hover panel together. Passing true turns the panel on again, so a
// later decision to keep the panel off has to come after this call.
void ScrollWidgetContent::setTileEnabled(Tile tile, bool enabled)
{
    m_tiles[tile].item->setEnabled(enabled);
    m_tiles[tile].item->setToolTipEnabled(enabled);
}

// --- status of one card ----------------------------------------------------

bool ScrollWidgetContent::temperatureStatus(MonitorDataModel* card, TempretureConfigInfo* config, QString& text,
                                            double* value)
{
    // Without a card or a configuration nothing can be judged, which counts as a warning; text and
    // *value stay as the caller set them.
    if (!card || !config)
        return true;
    return thresholdStatus(card->getTemperatureModelData(), &TemperatureModelData::getDTempearature,
                           config->getThresholdVal(), text, value);
}

bool ScrollWidgetContent::humidityStatus(MonitorDataModel* card, HumidityConfigInfo* config, QString& text,
                                         double* value)
{
    if (!card || !config)
        return true;
    return thresholdStatus(card->getHumidityModelData(), &HumidityModelData::getHumidity, config->getThresholdVal(),
                           text, value);
}

// Voltage has three outcomes where temperature and humidity have two. A missing card,
// configuration or record is a warning, while a record that exists but is invalid is an error.
int ScrollWidgetContent::voltageStatus(MonitorDataModel* card, VoltageConfigInfo* config, QString& text,
                                       double* value)
{
    if (!card || !config)
        return MonitorRules::VoltageWarning;
    VoltageModelData* record = card->getVoltageModelData();
    if (!record)
        return MonitorRules::VoltageWarning;
    if (!record->getIsValid()) {
        text = tr("N/A");
        return MonitorRules::VoltageError;
    }
    *value = record->getDVoltage();
    text = MonitorRules::valueText(*value);
    return MonitorRules::voltageStatus(*value, config->getThresholdErrorValue(), config->getThresholdWarningValMin(),
                                       config->getThresholdWarningValMax());
}

// Maps a configured source number to the matching card data. Any other source, such as
// sourceAverage, gives null, on which updateVoltage() returns without touching its tile.
MonitorDataModel* ScrollWidgetContent::cardDataForSource(StatusModelDataSet* set, int source) const
{
    switch (source) {
    case sourceReceivingCard:
        return set->scannerMonitorData();
    case sourceMonitorCard:
        return set->monitorCardMonitorData();
    case sourceHubCard:
        return set->hubMonitorData();
    case sourceSmartModule:
        return set->cmartModuleMonitorData();
    default:
        return nullptr;
    }
}

// --- hover rows ------------------------------------------------------------

void ScrollWidgetContent::fillSourceRow(QLabel* valueLabel, QProgressBar* bar, MonitorDataModel* card,
                                        Quantity quantity, QObject* config)
{
    // Fills one hover row from one card. The configuration comes as a plain QObject and is cast to
    // the type that belongs to the quantity; a mismatched type casts to null, which the status
    // methods count as a warning.
    QString text;
    double value = 0;
    // The default stands when there is no card, so a missing card is coloured as a warning.
    QString styleClass = QStringLiteral("ProgressWarningBar");
    if (card) {
        if (quantity == Temperature) {
            const bool warns = temperatureStatus(card, qobject_cast<TempretureConfigInfo*>(config), text, &value);
            styleClass = QLatin1String(warns ? "ProgressWarningBar" : "ProgressNormalBar");
        } else if (quantity == Humidity) {
            const bool warns = humidityStatus(card, qobject_cast<HumidityConfigInfo*>(config), text, &value);
            styleClass = QLatin1String(warns ? "ProgressWarningBar" : "ProgressNormalBar");
        } else {
            const int status = voltageStatus(card, qobject_cast<VoltageConfigInfo*>(config), text, &value);
            styleClass = QLatin1String(status == MonitorRules::VoltageNormal ? "ProgressNormalBar"
                                       : status == MonitorRules::VoltageError ? "ProgressErrorBar"
                                                                              : "ProgressWarningBar");
        }
    }
    // The sheet selects the bar's colours by this property, and changing a property does not
    // restyle a widget. It therefore has to be set before the setStyleSheet() call at the end.
    bar->setProperty("class", styleClass);
    bar->setRange(tileRangeMin(quantity), tileRangeMax(quantity));
    // The text tells whether there was a reading. An invalid temperature shows "N/A" with the bar
    // at -19, while a reading of 36.9 gets its unit appended and the bar set to 36.
    if (text == QLatin1String("N/A")) {
        valueLabel->setText(text);
        bar->setValue(tileRangeMin(quantity));
    } else {
        valueLabel->setText(text + tileUnitOf(quantity));
        bar->setValue(tileBarValueOf(value));
    }
    bar->setStyleSheet(m_style);
}

void ScrollWidgetContent::fillAverageRow(QLabel* valueLabel, QProgressBar* bar, CabinetInScreenModelData* cabinet,
                                         Quantity quantity, double threshold)
{
    // Fills the row for the average over the cabinet's cards. Any quantity other than Temperature
    // is averaged as humidity, so the method must be called with one of these two only.
    double average = 0;
    const bool has = m_controller->cabinetAverage(
        cabinet, quantity == Temperature ? collectTemperature : collectHumidity, &average);
    bar->setRange(tileRangeMin(quantity), tileRangeMax(quantity));
    if (has) {
        // The row compares the whole number it shows, not the raw average, so colour and text
        // agree. The comparison is strict: with a threshold of 40, a shown 40 is normal and 41 is
        // a warning.
        const int shown = MonitorRules::averageRowValue(average);
        bar->setProperty("class", QLatin1String(shown > threshold ? "ProgressWarningBar" : "ProgressNormalBar"));
        bar->setValue(shown);
        valueLabel->setText(QString::number(shown) + tileUnitOf(quantity));
    } else {
        // No card has a valid value: nothing to average, not 0.
        bar->setProperty("class", QStringLiteral("ProgressWarningBar"));
        bar->setValue(tileRangeMin(quantity));
        valueLabel->setText(tr("N/A"));
    }
    bar->setStyleSheet(m_style);
}

// --- temperature -----------------------------------------------------------

void ScrollWidgetContent::updateTemperature(CabinetInScreenModelData* cabinet, StatusModelDataSet* set,
                                            ScreenMonitorConfig* screen)
{
    // Updates the tile from either the cabinet's average or one card, as the configuration says,
    // and then the hover rows from several cards. An early return leaves the hover rows as the
    // last complete update filled them.
    if (!m_controller || !m_controller->getUserConfigureInfo())
        return;
    const QList<ConfigureProperty*> switches = m_controller->getUserConfigureInfo()->getListConfigureProperty();
    TileParts& parts = m_tiles[TemperatureTile];
    if (!isFeatureOpen(userConfigTemperature, switches)) {
        parts.item->hide();
        return;
    }
    TempretureConfigInfo* config = screen->getTempretureConfigInfo();
    if (!config)
        return;
    parts.item->show();
    // An earlier update may have disabled the tile, so it is enabled first and the branches below
    // only switch it off again where needed.
    setTileEnabled(TemperatureTile, true);
    const double threshold = config->getThresholdVal();
    const int source = config->getDataSource();
    if (source == sourceAverage) {
        double average = 0;
        const bool has = m_controller->cabinetAverage(cabinet, collectTemperature, &average);
        parts.value->setText(has ? MonitorRules::valueText(average) + tileUnitOf(Temperature) : tr("N/A"));
        // With collecting switched off the value stays readable, but the tile is greyed and its
        // hover panel is off. The sheet must be set before returning, since the shared call
        // further down is not reached.
        if (!config->getIsCollect()) {
            showStill(TemperatureTile, QStringLiteral("TempDisableImage"));
            setTileEnabled(TemperatureTile, false);
            restylePicture(TemperatureTile);
            return;
        }
        // No valid card warns, as an invalid reading of one card does.
        if (!has || MonitorRules::isAboveThreshold(average, threshold))
            playAnimation(TemperatureTile, QLatin1String(TempWarningGif));
        else
            showStill(TemperatureTile, QStringLiteral("TempNormalImage"));
    } else {
        MonitorDataModel* card = m_controller->getMonitorData(set, enum_collection_data_source(source));
        if (!card)
            return;
        TemperatureModelData* record = card->getTemperatureModelData();
        bool withoutCard = false;
        // A monitor card is optional, so its count is checked before its record is used. For the
        // other sources the record is read directly.
        if (source == sourceMonitorCard) {
            bool found = false;
            const bool cards = tileHasMonitorCard(m_controller, cabinet, &found);
            if (!found)
                return;
            // Having no monitor card is not a warning: the tile shows "N/A" with a still picture,
            // normal or disabled depending on whether collecting is on.
            if (!cards) {
                withoutCard = true;
                parts.value->setText(tr("N/A"));
                if (config->getIsCollect()) {
                    showStill(TemperatureTile, QStringLiteral("TempNormalImage"));
                } else {
                    showStill(TemperatureTile, QStringLiteral("TempDisableImage"));
                    setTileEnabled(TemperatureTile, false);
                }
            }
        }
        if (!withoutCard) {
            parts.value->setText(record->getIsValid()
                                     ? MonitorRules::valueText(record->getDTempearature()) + tileUnitOf(Temperature)
                                     : tr("N/A"));
            if (!config->getIsCollect()) {
                showStill(TemperatureTile, QStringLiteral("TempDisableImage"));
                setTileEnabled(TemperatureTile, false);
                restylePicture(TemperatureTile);
                return;
            }
            // An invalid reading warns just as one above the threshold does; isAboveThreshold() is
            // not asked in that case, because the stored number means nothing then.
            if (!record->getIsValid() || MonitorRules::isAboveThreshold(record->getDTempearature(), threshold))
                playAnimation(TemperatureTile, QLatin1String(TempWarningGif));
            else
                showStill(TemperatureTile, QStringLiteral("TempNormalImage"));
        }
    }
    // Comes after the picture has been chosen, because the sheet depends on the name and the movie
    // state set above.
    restylePicture(TemperatureTile);

    ScrollWidgetItemToolTip* tip = parts.item->itemToolTip();
    if (!tip)
        return;
    tip->scannerNameLabel()->setText(tr("接收卡温度"));
    fillSourceRow(tip->scannerValueLabel(), tip->scannerBar(), set->scannerMonitorData(), Temperature, config);
    tip->hubNameLabel()->setText(tr("Hub温度"));
    // The hub row needs both the user's feature switch and the screen's collect flag; if either is
    // off the row is hidden and not filled.
    const bool hubShown = isFeatureOpen(userConfigHubCard, switches) && screen->getIsCollectHubCardInfo();
    tip->setRowVisible(tip->hubNameLabel(), hubShown);
    if (hubShown)
        fillSourceRow(tip->hubValueLabel(), tip->hubBar(), set->hubMonitorData(), Temperature, config);
    tip->setRowVisible(tip->monitorCardNameLabel(), false);
    tip->averageNameLabel()->setText(tr("平均数温度"));
    fillAverageRow(tip->averageValueLabel(), tip->averageBar(), cabinet, Temperature, threshold);
    tip->lampPanelNameLabel()->setText(tr("灯板温度"));
    const bool lampShown = isFeatureOpen(userConfigSmartModule, switches) && screen->getIsCollectMonitorCardInfo();
    tip->setRowVisible(tip->lampPanelNameLabel(), lampShown);
    if (lampShown)
        fillSourceRow(tip->lampPanelValueLabel(), tip->lampPanelBar(), set->cmartModuleMonitorData(), Temperature,
                      config);
    // With neither the hub row nor the lamp panel row, just the receiving card and the average
    // would remain, and the hover panel is switched off. This has to follow setTileEnabled(),
    // which switched it on.
    if (!hubShown && !lampShown)
        parts.item->setToolTipEnabled(false);
}

// --- humidity --------------------------------------------------------------

void ScrollWidgetContent::updateHumidity(CabinetInScreenModelData* cabinet, StatusModelDataSet* set,
                                         ScreenMonitorConfig* screen)
{
    // Follows the same course as the temperature update, but the tile's warning comes from
    // humidityTileWarns(), which takes the reading alone. The configured threshold is used for the
    // hover rows.
    if (!m_controller || !m_controller->getUserConfigureInfo())
        return;
    const QList<ConfigureProperty*> switches = m_controller->getUserConfigureInfo()->getListConfigureProperty();
    TileParts& parts = m_tiles[HumidityTile];
    if (!isFeatureOpen(userConfigHumidity, switches)) {
        parts.item->hide();
        return;
    }
    HumidityConfigInfo* config = screen->getHumidityConfigInfo();
    if (!config)
        return;
    parts.item->show();
    setTileEnabled(HumidityTile, true);
    const int source = config->getDataSource();
    if (source == sourceAverage) {
        double average = 0;
        const bool has = m_controller->cabinetAverage(cabinet, collectHumidity, &average);
        parts.value->setText(has ? MonitorRules::valueText(average) + tileUnitOf(Humidity) : tr("N/A"));
        // Without an average the tile shows "N/A" and the still picture; in contrast to
        // temperature, a missing value does not start the animation here.
        if (has && MonitorRules::humidityTileWarns(average))
            playAnimation(HumidityTile, QLatin1String(HumWarningGif));
        else
            showStill(HumidityTile, QStringLiteral("HumNormalImage"));
    } else {
        MonitorDataModel* card = m_controller->getMonitorData(set, enum_collection_data_source(source));
        if (!card)
            return;
        HumidityModelData* record = card->getHumidityModelData();
        const QString valueText
            = record->getIsValid() ? MonitorRules::valueText(record->getHumidity()) + tileUnitOf(Humidity) : tr("N/A");
        // Worked out before the branches together with the text, and it is false for an invalid
        // reading, so the stored number of such a record is never judged.
        const bool warns = record->getIsValid() && MonitorRules::humidityTileWarns(record->getHumidity());
        // Set when the branch without monitor cards has already chosen the picture, so that the
        // step below does not replace a disabled picture with a normal one.
        bool done = false;
        if (source == sourceMonitorCard) {
            bool found = false;
            const bool cards = tileHasMonitorCard(m_controller, cabinet, &found);
            if (!found)
                return;
            if (!cards) {
                parts.value->setText(tr("N/A"));
                if (config->getIsCollect()) {
                    showStill(HumidityTile, QStringLiteral("HumNormalImage"));
                } else {
                    showStill(HumidityTile, QStringLiteral("HumDisableImage"));
                    setTileEnabled(HumidityTile, false);
                }
                done = true;
            } else {
                parts.value->setText(valueText);
                if (!config->getIsCollect()) {
                    showStill(HumidityTile, QStringLiteral("HumDisableImage"));
                    setTileEnabled(HumidityTile, false);
                    restylePicture(HumidityTile);
                    return;
                }
            }
        } else {
            parts.value->setText(valueText);
        }
        if (!done) {
            if (warns)
                playAnimation(HumidityTile, QLatin1String(HumWarningGif));
            else
                showStill(HumidityTile, QStringLiteral("HumNormalImage"));
        }
    }
    restylePicture(HumidityTile);

    ScrollWidgetItemToolTip* tip = parts.item->itemToolTip();
    if (!tip)
        return;
    // The receiving card has no part in the humidity panel, so its row is hidden and left
    // unfilled.
    tip->setRowVisible(tip->scannerNameLabel(), false);
    tip->hubNameLabel()->setText(tr("Hub湿度"));
    const bool hubShown = isFeatureOpen(userConfigHubCard, switches) && screen->getIsCollectHubCardInfo();
    tip->setRowVisible(tip->hubNameLabel(), hubShown);
    if (hubShown)
        fillSourceRow(tip->hubValueLabel(), tip->hubBar(), set->hubMonitorData(), Humidity, config);
    tip->monitorCardNameLabel()->setText(tr("监控卡湿度"));
    // Stays false unless the screen collects monitor card data and the cabinet has such a card;
    // the count at the end relies on it.
    bool monitorShown = false;
    if (screen->getIsCollectMonitorCardInfo()) {
        bool found = false;
        const bool cards = tileHasMonitorCard(m_controller, cabinet, &found);
        if (!found)
            return;
        monitorShown = cards;
        tip->setRowVisible(tip->monitorCardNameLabel(), cards);
        if (cards)
            fillSourceRow(tip->monitorCardValueLabel(), tip->monitorCardBar(), set->monitorCardMonitorData(),
                          Humidity, config);
    } else {
        tip->setRowVisible(tip->monitorCardNameLabel(), false);
    }
    tip->averageNameLabel()->setText(tr("平均数湿度"));
    fillAverageRow(tip->averageValueLabel(), tip->averageBar(), cabinet, Humidity, config->getThresholdVal());
    tip->lampPanelNameLabel()->setText(tr("灯板湿度"));
    const bool lampShown = isFeatureOpen(userConfigSmartModule, switches) && screen->getIsCollectMonitorCardInfo();
    tip->setRowVisible(tip->lampPanelNameLabel(), lampShown);
    if (lampShown)
        fillSourceRow(tip->lampPanelValueLabel(), tip->lampPanelBar(), set->cmartModuleMonitorData(), Humidity,
                      config);
    setStyleSheet(m_style);
    // The panel needs at least two card rows to be worth comparing. Hub and lamp panel make 1 + 0
    // + 1 = 2 and keep it; the hub alone makes 1 and switches it off. The average row is not
    // counted.
    if (int(hubShown) + int(monitorShown) + int(lampShown) < 2)
        parts.item->setToolTipEnabled(false);
}

// --- voltage ---------------------------------------------------------------

void ScrollWidgetContent::updateVoltage(CabinetInScreenModelData* cabinet, StatusModelDataSet* set,
                                        ScreenMonitorConfig* screen)
{
    // Voltage has no average: the tile takes its reading from the one card that the configured
    // source names, and the method returns if that card has no data.
    VoltageConfigInfo* config = screen->getVoltageConfigInfo();
    if (!config || !m_controller)
        return;
    const int source = config->getDataSource();
    MonitorDataModel* card = cardDataForSource(set, source);
    if (!card)
        return;
    VoltageModelData* record = card->getVoltageModelData();
    if (!m_controller->getUserConfigureInfo())
        return;
    const QList<ConfigureProperty*> switches = m_controller->getUserConfigureInfo()->getListConfigureProperty();
    CabinetMonitorConfig* cabinetConfig = m_controller->getCabinetMonitorConfig(cabinet);
    if (!cabinetConfig)
        return;
    // Fetched once for both the tile and the hover panel. It may be null, which matters only where
    // monitor cards are asked for, so the checks stand at those places and not here.
    MonitorCardConfigInfo* monitorCards = cabinetConfig->getMonitorCardConfigInfo();
    TileParts& parts = m_tiles[VoltageTile];
    // A closed feature hides the tile but does not end the method, so the picture's sheet and the
    // hover rows are still brought up to date.
    if (!isFeatureOpen(userConfigVoltage, switches)) {
        parts.item->hide();
    } else {
        parts.item->show();
        if (source == sourceMonitorCard && !monitorCards)
            return;
        // The null check above has to come first, because this condition reads the card count
        // through the same pointer.
        if (source == sourceMonitorCard && monitorCards->getMonitorCardCount() == 0) {
            parts.value->setText(tr("N/A"));
            if (screen->getIsCollectVoltage()) {
                showStill(VoltageTile, QStringLiteral("VolNormalImage"));
            } else {
                showStill(VoltageTile, QStringLiteral("VolDisableImage"));
                setTileEnabled(VoltageTile, false);
            }
        } else {
            parts.value->setText(record->getIsValid()
                                     ? MonitorRules::valueText(record->getDVoltage()) + tileUnitOf(Voltage)
                                     : tr("N/A"));
            // Whether voltage is collected is asked of the screen's configuration, not of the
            // voltage configuration as for temperature and humidity.
            if (!screen->getIsCollectVoltage()) {
                showStill(VoltageTile, QStringLiteral("VolDisableImage"));
                setTileEnabled(VoltageTile, false);
            } else {
                setTileEnabled(VoltageTile, true);
                // An invalid record is an error without looking at its number. The cast gives both
                // branches of the conditional the type int.
                const int status = record->getIsValid()
                                       ? MonitorRules::voltageStatus(record->getDVoltage(),
                                                                     config->getThresholdErrorValue(),
                                                                     config->getThresholdWarningValMin(),
                                                                     config->getThresholdWarningValMax())
                                       : int(MonitorRules::VoltageError);
                // Error and warning have animations of their own; anything else, meaning a voltage
                // within its limits, shows the still picture.
                if (status == MonitorRules::VoltageError)
                    playAnimation(VoltageTile, QLatin1String(VoltErrorGif));
                else if (status == MonitorRules::VoltageWarning)
                    playAnimation(VoltageTile, QLatin1String(VoltWarningGif));
                else
                    showStill(VoltageTile, QStringLiteral("VolNormalImage"));
            }
        }
    }
    restylePicture(VoltageTile);

    ScrollWidgetItemToolTip* tip = parts.item->itemToolTip();
    if (!tip)
        return;
    tip->scannerNameLabel()->setText(tr("接收卡电压"));
    fillSourceRow(tip->scannerValueLabel(), tip->scannerBar(), set->scannerMonitorData(), Voltage, config);
    tip->monitorCardNameLabel()->setText(tr("监控卡电压"));
    bool monitorShown = false;
    if (screen->getIsCollectMonitorCardInfo()) {
        if (!monitorCards)
            return;
        // The row depends on the number of cards configured for this cabinet, so a screen that
        // collects monitor card data can still have cabinets without the row.
        monitorShown = monitorCards->getMonitorCardCount() != 0;
        tip->setRowVisible(tip->monitorCardNameLabel(), monitorShown);
        if (monitorShown)
            fillSourceRow(tip->monitorCardValueLabel(), tip->monitorCardBar(), set->monitorCardMonitorData(),
                          Voltage, config);
    } else {
        tip->setRowVisible(tip->monitorCardNameLabel(), false);
    }
    tip->lampPanelNameLabel()->setText(tr("灯板电压"));
    const bool lampShown = isFeatureOpen(userConfigSmartModule, switches) && screen->getIsCollectMonitorCardInfo();
    tip->setRowVisible(tip->lampPanelNameLabel(), lampShown);
    if (lampShown)
        fillSourceRow(tip->lampPanelValueLabel(), tip->lampPanelBar(), set->cmartModuleMonitorData(), Voltage,
                      config);
    // No average is worked out for voltage, so this row is hidden every time.
    tip->setRowVisible(tip->averageNameLabel(), false);
    if (!isFeatureOpen(userConfigHubCard, switches)) {
        tip->setRowVisible(tip->hubNameLabel(), false);
        // With the hub feature closed and neither a monitor card row nor a lamp panel row, the
        // receiving card's row would stand alone, and the hover panel is switched off.
        if (!monitorShown && !lampShown)
            parts.item->setToolTipEnabled(false);
    }
}

// --- smoke and door --------------------------------------------------------

void ScrollWidgetContent::updateSmoke(CabinetInScreenModelData* cabinet, StatusModelDataSet* set,
                                      ScreenMonitorConfig* screen)
{
    // Smoke is read from the monitor card alone; there is no configurable source. The method
    // returns when that card has no data.
    MonitorDataModel* card = set->monitorCardMonitorData();
    if (!card || !m_controller || !m_controller->getUserConfigureInfo())
        return;
    SmokeModelData* smoke = card->getSmokeModelData();
    TileParts& parts = m_tiles[SmokeTile];
    if (!isFeatureOpen(userConfigSmoke, m_controller->getUserConfigureInfo()->getListConfigureProperty())) {
        parts.item->hide();
        restylePicture(SmokeTile);
        return;
    }
    bool found = false;
    const bool cards = tileHasMonitorCard(m_controller, cabinet, &found);
    if (!found)
        return;
    // No monitor card is not an alarm: the value is "N/A", and m_smokeNormal keeps its last state,
    // since updateLanguage() leaves an "N/A" text alone.
    if (!cards) {
        parts.value->setText(tr("N/A"));
        if (screen->getIsCollectFogStatus()) {
            showStill(SmokeTile, QStringLiteral("SmogNormalImage"));
        } else {
            parts.item->setEnabled(false);
            showStill(SmokeTile, QStringLiteral("SmogDisableImage"));
        }
    } else {
        parts.item->show();
        // Kept for updateLanguage(), which rebuilds the word from this flag, so flag and text have
        // to change together.
        m_smokeNormal = !smoke->getStausSmoke();
        parts.value->setText(m_smokeNormal ? tr("正常") : tr("告警"));
        if (screen->getIsCollectFogStatus()) {
            // Enables the item directly and not through setTileEnabled(), which would also switch
            // on the hover panel that the constructor turned off for this tile.
            parts.item->setEnabled(true);
            // An invalid record counts as an alarm whatever its status says. If the status reads
            // false, the lines above have just set the normal word and flag, and both are replaced
            // here before the animation starts.
            if (!smoke->getIsValid()) {
                parts.value->setText(tr("告警"));
                m_smokeNormal = false;
                playAnimation(SmokeTile, QLatin1String(FogWarningGif));
            } else if (smoke->getStausSmoke()) {
                playAnimation(SmokeTile, QLatin1String(FogWarningGif));
            } else {
                showStill(SmokeTile, QStringLiteral("SmogNormalImage"));
            }
        } else {
            // The tile is greyed, but the state word written above remains readable.
            parts.item->setEnabled(false);
            showStill(SmokeTile, QStringLiteral("SmogDisableImage"));
        }
    }
    restylePicture(SmokeTile);
}

void ScrollWidgetContent::updateDoor(CabinetInScreenModelData* cabinet, StatusModelDataSet* set,
                                     ScreenMonitorConfig* screen)
{
    // The door state comes from the monitor card alone, as smoke does. A true gate status means
    // open, which is the state that warns.
    MonitorDataModel* card = set->monitorCardMonitorData();
    if (!card || !m_controller || !m_controller->getUserConfigureInfo())
        return;
    GateModelData* gate = card->getGateModelData();
    TileParts& parts = m_tiles[DoorTile];
    if (!isFeatureOpen(userConfigDoor, m_controller->getUserConfigureInfo()->getListConfigureProperty())) {
        parts.item->hide();
        restylePicture(DoorTile);
        return;
    }
    bool found = false;
    const bool cards = tileHasMonitorCard(m_controller, cabinet, &found);
    if (!found)
        return;
    // The greyed picture still shows whether the door is open or closed. It is chosen up front
    // because the branches with and without a monitor card both use it.
    const QString disabledPicture =
        QLatin1String(gate->getStatusGate() ? "DoorOpenDisableImage" : "DoorCloseDisableImage");
    if (!cards) {
        parts.value->setText(tr("N/A"));
        if (screen->getIsCollectGateStatus()) {
            showStill(DoorTile, QStringLiteral("DoorNormalImage"));
        } else {
            parts.item->setEnabled(false);
            showStill(DoorTile, disabledPicture);
        }
    } else {
        parts.item->show();
        // The flag holds the opposite of the gate status: true stands for closed. updateLanguage()
        // reads it to choose the word again.
        m_doorClosed = !gate->getStatusGate();
        parts.value->setText(m_doorClosed ? tr("关闭") : tr("开启"));
        if (screen->getIsCollectGateStatus()) {
            parts.item->setEnabled(true);
            // An invalid record is treated as an open door, with word, flag and animation set
            // together, so that a later language change repeats the same word.
            if (!gate->getIsValid()) {
                parts.value->setText(tr("开启"));
                m_doorClosed = false;
                playAnimation(DoorTile, QLatin1String(DoorWarningGif));
            } else if (gate->getStatusGate()) {
                playAnimation(DoorTile, QLatin1String(DoorWarningGif));
            } else {
                showStill(DoorTile, QStringLiteral("DoorNormalImage"));
            }
        } else {
            // Leaves the hover panel alone, which is off for this tile anyway; the open or closed
            // word stays visible.
            parts.item->setEnabled(false);
            showStill(DoorTile, disabledPicture);
        }
    }
    restylePicture(DoorTile);
}

// --- language --------------------------------------------------------------

void ScrollWidgetContent::updateLanguage()
{
    // Sets the fixed texts again in the current language without needing any cabinet data. The
    // update methods set the same row names, so a renamed row has to be changed in both places;
    // tr() looks a text up by its source string, and a differing string would need its own
    // translation.
    ScrollWidgetItemToolTip* temperature = m_tiles[TemperatureTile].item->itemToolTip();
    if (temperature) {
        temperature->scannerNameLabel()->setText(tr("接收卡温度"));
        temperature->hubNameLabel()->setText(tr("Hub温度"));
        temperature->averageNameLabel()->setText(tr("平均数温度"));
        temperature->lampPanelNameLabel()->setText(tr("灯板温度"));
    }
    // There is no receiving card name here, because updateHumidity() keeps that row hidden.
    ScrollWidgetItemToolTip* humidity = m_tiles[HumidityTile].item->itemToolTip();
    if (humidity) {
        humidity->hubNameLabel()->setText(tr("Hub湿度"));
        humidity->monitorCardNameLabel()->setText(tr("监控卡湿度"));
        humidity->averageNameLabel()->setText(tr("平均数湿度"));
        humidity->lampPanelNameLabel()->setText(tr("灯板湿度"));
    }
    // The average row is hidden for voltage, so its name is not set.
    ScrollWidgetItemToolTip* voltage = m_tiles[VoltageTile].item->itemToolTip();
    if (voltage) {
        voltage->scannerNameLabel()->setText(tr("接收卡电压"));
        voltage->monitorCardNameLabel()->setText(tr("监控卡电压"));
        voltage->lampPanelNameLabel()->setText(tr("灯板电压"));
    }
    // A value of "N/A" stays: only a state word is re-translated.
    QLabel* smoke = m_tiles[SmokeTile].value;
    // The word on the label may still be in the previous language, so it cannot serve to tell the
    // state; the flag from the last update does.
    if (smoke->text() != QLatin1String("N/A"))
        smoke->setText(m_smokeNormal ? tr("正常") : tr("告警"));
    // Works as for smoke: a door last seen closed gets the word for closed in the new language.
    QLabel* door = m_tiles[DoorTile].value;
    if (door->text() != QLatin1String("N/A"))
        door->setText(m_doorClosed ? tr("关闭") : tr("开启"));
    m_tiles[TemperatureTile].title->setText(tr("温度"));
    m_tiles[HumidityTile].title->setText(tr("湿度"));
    m_tiles[VoltageTile].title->setText(tr("电压"));
    m_tiles[SmokeTile].title->setText(tr("烟雾"));
    m_tiles[DoorTile].title->setText(tr("箱门"));
}

} // namespace monitorhub
