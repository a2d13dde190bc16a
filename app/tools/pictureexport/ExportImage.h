#pragma once

#include "DeviceColorCell.h"
#include "DeviceTable.h"
#include "DeviceConnectionRow.h"
#include "DeviceRedundancyRow.h"
#include "DrawScreenInfo.h"
#include "EdgelessDialog.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class BackInfo;
class CabinetInfo;
class CheckBoxEx;
class DeviceBaseInfo;
class LabelEx;
class LineEditEx;
class QFrame;
class QImage;
class QPainter;
class QTableWidget;
class RadioButtonEx;
class ScreenDataInEditZone;

// The picture export dialog: the user picks a folder, the view and an own
// company text, logo, watermark and device colours; OK writes into
// "<folder>/ScreenExport" (or "ScreenExport (n)") one PNG of the device
// tables and one per screen, and reports through exportImageIsSuccess.
// Screens, devices and backup pairs are the main window's.
class ExportImage : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    // Shows a wait indicator with the text; the caller frees what it returns.
    using WaitFactory = std::function<QWidget*(QWidget* parent, const QString& text)>;

    explicit ExportImage(QWidget* parent = nullptr);
    ~ExportImage() override;

    void setCabinetList(const QList<ScreenDataInEditZone*>& screens) { m_screenList = screens; }
    void setDeviceList(const QList<DeviceBaseInfo*>& devices) { m_deviceList = devices; }
    void setBackupInfoMap(const QMap<QString, QList<BackInfo*>*>& backups) { m_backupInfoMap = backups; }
    void initDeviceColorTable();
    static QList<QColor> getDeviceColorList();
    void updateLanguage();
    void setWaitFactory(WaitFactory factory) { m_waitFactory = std::move(factory); }

    // Composition (also used by the tests).
    bool exportDeviceImage(const QString& folder);
    bool exportScreenImages(const QString& folder);
    QSize getDeviceImageSize() const;
    QSize getScreenImageSize(const ScreenDataInEditZone* screen, int n);
    QSize getRotationMargin(int n) const;
    void buildConnectionRows();
    QMap<QString, QList<DeviceRedundancyRow>> buildRedundancyMap();
    CabinetMap buildCabinetMap(const QList<DeviceBaseInfo*>& devices, const ScreenDataInEditZone* screen, int n,
                               int mx, int my);
    static void mirrorCabinetMap(int deviceWidth, CabinetMap& cabinetMap);
    static void freeCabinetMap(CabinetMap& cabinetMap);
    // The picture size of a screen at the first scale that fits, or an
    // invalid size when the user declined the compression.
    QSize screenPictureSize(const ScreenDataInEditZone* screen, int number, int* scale, int* mx, int* my);
    // A file name for a screen that stays inside the folder and is not used yet.
    static QString screenFileName(const QString& screenName, int number, QStringList* used);

    QList<DeviceColorCell> colorCells() const { return m_colorCells; }
    QTableWidget* colorTable() const { return m_colorTable; }
    QString savePath() const { return m_savePath; }
    bool isFrontView() const { return m_isFrontView; }
    // What the last screen picture states: load width, height, area and the cabinets' area, in pixels.
    QList<int> lastScreenFigures() const { return {m_loadWidth, m_loadHeight, m_loadArea, m_cabinetArea}; }
    QString lastExportFolder() const { return m_lastExportFolder; }
    QStringList writtenFiles() const { return m_writtenFiles; }
    bool hasExportHelpers() const { return m_deviceTable || m_drawScreenInfo || m_processing; }
    static QString defaultCompanyText();
    static QString defaultWatermarkText();

public slots:
    void accept() override;
    void slot_openFileDialog();
    void slot_frontViewRadioBtnClicked();
    void slot_backViewRadioBtnClicked();
    void slot_customCheckboxClicked();
    void slot_selectLogo();
    void slot_changeColor();

signals:
    void exportImageIsSuccess(QString msg, bool flags);

private:
    void buildForm();
    void applyDialogSize();
    bool isCustom() const;
    bool drawPictureFrame(QPainter* painter, const QImage& image, const QString& title, int n);
    void drawTextLegend(QPainter* painter, int height, bool twoRowCompany, int n);
    void drawWatermark(QPainter* painter, double x, double y, double w, double h, const QString& title);
    bool saveScreenImage(QImage& image, CabinetMap& cabinetMap, const QString& folder, int n,
                         const ScreenDataInEditZone* screen, QStringList* usedNames, int number);
    bool saveImage(const QImage& image, const QString& path);
    QString deviceKey(const DeviceBaseInfo* device) const;
    void groupDevicesByPort();
    void freePortDeviceMap();
    QString chooseExportFolder(bool* cancelled);
    void releaseHelpers();

    QString m_savePath;
    bool m_isFrontView = true;
    QList<ScreenDataInEditZone*> m_screenList;
    QList<DeviceBaseInfo*> m_deviceList;
    QMap<QString, QList<BackInfo*>*> m_backupInfoMap;
    QList<DeviceColorCell> m_colorCells;
    QString m_chosenLogoPath;
    QString m_sharedStyleSheet;
    QStringList m_connectionHeaders;
    QStringList m_redundancyHeaders;
    QStringList m_colorHeaders;
    int m_tableHeight = 32;
    WaitFactory m_waitFactory;
    QPointer<QWidget> m_processing;
    QPointer<DeviceTable> m_deviceTable;
    QPointer<DrawScreenInfo> m_drawScreenInfo;

    // Composition state.
    QList<DeviceConnectionRow> m_deviceRows;
    QMap<QString, QList<DeviceBaseInfo*>> m_portDeviceMap;
    int m_minPosX = 0;
    int m_minPosY = 0;
    QList<CabinetInfo*> m_leftCabinets;
    QList<CabinetInfo*> m_topCabinets;
    QRectF m_pictureRect;
    QString m_companyText;
    QString m_logoImagePath;
    int m_loadWidth = 0;
    int m_loadHeight = 0;
    int m_loadArea = 0;
    int m_cabinetArea = 0;
    float m_screenWeight = 0;
    float m_screenWidthMm = 0;
    float m_screenHeightMm = 0;
    int m_screenVoltage = 220;
    QString m_lastExportFolder;
    QStringList m_writtenFiles;

    // Widgets.
    RadioButtonEx* m_frontRadio = nullptr;
    RadioButtonEx* m_backRadio = nullptr;
    LabelEx* m_pathLabel = nullptr;
    LineEditEx* m_pathEdit = nullptr;
    CheckBoxEx* m_customBox = nullptr;
    QFrame* m_customFrame = nullptr;
    LabelEx* m_companyLabel = nullptr;
    LineEditEx* m_companyEdit = nullptr;
    LabelEx* m_logoLabel = nullptr;
    LabelEx* m_logoPreview = nullptr;
    CheckBoxEx* m_watermarkBox = nullptr;
    LabelEx* m_colorLabel = nullptr;
    QTableWidget* m_colorTable = nullptr;
};
