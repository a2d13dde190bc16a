#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

class CabinetBaseItem;
class CabinetInScreenModelData;
class ConfigureProperty;
class MonitorDataModel;
#include <QLabel>
class QMovie;
class QProgressBar;
class ScreenMonitorConfig;
#include "ScrollWidgetContentItem.h"

class StatusModelController;
class StatusModelDataSet;
class TempretureConfigInfo;
class HumidityConfigInfo;
class VoltageConfigInfo;

namespace monitorhub {

// The strip of five status tiles of the cabinet page: temperature, humidity,
// voltage, smoke and door. It keeps no values of its own: every refresh reads
// the controller's records of one screen and one cabinet and rewrites the
// tiles, their pictures and the hover panels of the first three.
class ScrollWidgetContent : public QFrame
{
    Q_OBJECT

public:
    enum Tile { TemperatureTile, HumidityTile, VoltageTile, SmokeTile, DoorTile, TileCount };

    ScrollWidgetContent(StatusModelController* controller, QWidget* parent);
    ~ScrollWidgetContent() override;

    void setCabinetData(QString screenName, CabinetBaseItem* item);
    void updateLanguage();
    // Detaches the tiles and their labels from the widget tree; the owner
    // calls it right before deleting the strip.
    void releaseWidgets();

    ScrollWidgetContentItem* tile(Tile tile) const { return m_tiles[tile].item; }
    QMovie* animation(Tile tile) const { return m_tiles[tile].movie; }
    bool isSmokeNormal() const { return m_smokeNormal; }
    bool isDoorClosed() const { return m_doorClosed; }

    static bool isFeatureOpen(int featureId, const QList<ConfigureProperty*>& switches);

private:
    struct TileParts
    {
        QPointer<ScrollWidgetContentItem> item;
        QPointer<QLabel> picture;
        QPointer<QLabel> title;
        QPointer<QLabel> value;
        QMovie* movie = nullptr;
    };
    // What a hover row shows of one quantity.
    enum Quantity { Temperature, Humidity, Voltage };

    void updateTemperature(CabinetInScreenModelData* cabinet, StatusModelDataSet* set, ScreenMonitorConfig* screen);
    void updateHumidity(CabinetInScreenModelData* cabinet, StatusModelDataSet* set, ScreenMonitorConfig* screen);
    void updateVoltage(CabinetInScreenModelData* cabinet, StatusModelDataSet* set, ScreenMonitorConfig* screen);
    void updateSmoke(CabinetInScreenModelData* cabinet, StatusModelDataSet* set, ScreenMonitorConfig* screen);
    void updateDoor(CabinetInScreenModelData* cabinet, StatusModelDataSet* set, ScreenMonitorConfig* screen);

    // True for a warning; text gets the value without unit, or "N/A".
    bool temperatureStatus(MonitorDataModel* card, TempretureConfigInfo* config, QString& text, double* value);
    bool humidityStatus(MonitorDataModel* card, HumidityConfigInfo* config, QString& text, double* value);
    // 0 normal, 1 error, 2 warning.
    int voltageStatus(MonitorDataModel* card, VoltageConfigInfo* config, QString& text, double* value);
    MonitorDataModel* cardDataForSource(StatusModelDataSet* set, int source) const;

    void fillSourceRow(QLabel* valueLabel, QProgressBar* bar, MonitorDataModel* card, Quantity quantity,
                       QObject* config);
    void fillAverageRow(QLabel* valueLabel, QProgressBar* bar, CabinetInScreenModelData* cabinet,
                        Quantity quantity, double threshold);
    void showStill(Tile tile, const QString& objectName);
    void playAnimation(Tile tile, const QString& file);
    void restylePicture(Tile tile);
    void setTileEnabled(Tile tile, bool enabled);

    TileParts m_tiles[TileCount];
    QString m_style;
    QPointer<CabinetBaseItem> m_cabinetItem;
    bool m_smokeNormal = false;
    bool m_doorClosed = false;
    StatusModelController* m_controller = nullptr;
};

} // namespace monitorhub
