#pragma once

#include "JobHost.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class AdjustRecvingParam;
class CabinetInfo;
class CabinetPropertyFrame;
class CabinetsAlignmentDialog;
class CanvasPropertyFrame;
class ColorAdjustFrame;
class ColorTempData;
class ColorTempRGBConfig;
class ColourGamutWidget;
class ComboBoxEx;
class CustomAdjustBrightness;
class CustomAdjustGain;
class DeviceBaseInfo;
class DevicePropertyData;
class DeviceToolWidget;
class PortInfo;
class QFrame;
class QLabel;
class QWidget;
class ScannerCardFileAccessor;
class ScreenScene;

// The Colour page of the main window: the colour panels and the
// correction-type row, their heights, the values they relay to one
// another, the per-screen colour records, the colour temperature data, and
// the adjustment targets taken from the current screen and its selection
// (whole screen or the selected cabinets) for the colour panels and the
// cabinet property pane. The section below the correction row stays free
// for the colour gamut panel.
//
// What it shows goes through its host (the status line, the monitor
// server's pause, the screens); what it reads of the window besides, through
// its Window.
class ColourPage : public QObject
{
    Q_OBJECT

public:
    // The correction type's value on the cards by the combo's index.
    static int correctionValue(int index);
    // The combo's index of a card's correction state (anything unknown: off).
    static int correctionIndex(int state);

    // The sections' heights; online and before the page first switches.
    static constexpr int ColourAdjustHeight = 269;
    static constexpr int BrightnessPanelHeight = 144;
    static constexpr int GamutPanelHeight = 133;
    static constexpr int GainPanelHeight = 187;
    static constexpr int RecvParamPanelHeight = 105;
    static constexpr int CorrectionRowHeight = 81;
    // The page's height until it is built: every section shown.
    static constexpr int InitialContentHeight = ColourAdjustHeight + BrightnessPanelHeight + GamutPanelHeight
                                                + GainPanelHeight + RecvParamPanelHeight + CorrectionRowHeight;

    // What the page reads and asks of the window besides what its host shows.
    class Window : public JobDevices, public JobTargets
    {
    public:
        ~Window() override = default;
        // The width the page's column is laid out with.
        virtual int colourPageWidth() const = 0;
        // A just-opened project's colour parameters wait for a screen send.
        virtual bool colourParamsPending() const = 0;
        // The receiving cards' accessor over the link of the moment (null without one).
        virtual ScannerCardFileAccessor* scannerCardFileAccessor() = 0;
        // The current screen's tab text.
        virtual QString currentScreenTabText() const = 0;
        // The panes and tools the page feeds; null while there is none.
        virtual CabinetPropertyFrame* cabinetPane() const = 0;
        virtual CanvasPropertyFrame* canvasPane() const = 0;
        virtual CabinetsAlignmentDialog* alignmentDialog() const = 0;
        virtual DeviceToolWidget* deviceTools() const = 0;
    };

    // The page lays its sections out in content, the widget of the tab's
    // scroll area.
    ColourPage(JobHost& host, Window& window, QWidget* content, QObject* parent = nullptr);
    ~ColourPage() override;

    // The page's sections, in their layout order.
    void build();
    // "ColorTempData/ColorData.txt" and "ColorTRGBMapping.bin" of the program
    // folder; a missing or broken file leaves the defaults.
    void loadColorTempData();
    void updateLanguage();

    // The colour-page step of the online/offline switch.
    void applyModeToColourPanels(bool online);

    void setColourTargets(const QList<DeviceBaseInfo*>& devices, const QList<PortInfo*>& ports,
                          const QList<CabinetInfo*>& cabinets);
    void shareColorParamConfig();
    void addScreenColorParams();
    void syncScreenColorParams(bool refreshGamut);

    // The current screen's selection changed.
    void sceneHaveChanged(ScreenScene* scene);
    void updateScreenAdjustMode(ScreenScene* scene);
    void updateCabinetPanelTargets();
    // With the scene's selection already taken.
    void updateCabinetPanelTargets(const QList<CabinetInfo*>& selected);
    void refreshColourPanels(ScreenScene* scene);
    void showCabinetParameters(const DevicePropertyData& record, const QString& key);

    ColorAdjustFrame* colorAdjustFrame() const { return m_colorAdjustFrame; }
    CustomAdjustBrightness* customAdjustBrightness() const { return m_customAdjustBrightness; }
    CustomAdjustGain* customAdjustGain() const { return m_customAdjustGain; }
    AdjustRecvingParam* adjustRecvingParam() const { return m_adjustRecvingParam; }
    ColourGamutWidget* colourGamutWidget() const { return m_gamutWidget; }
    QFrame* correctionTypeRow() const { return m_correctionRow; }
    ComboBoxEx* correctionTypeCombo() const { return m_correctionCombo; }
    ColorTempData* colorTempData() const { return m_colorTempData.get(); }
    ColorTempRGBConfig* colorTempRgbConfig() const { return m_colorTempRgbConfig.get(); }
    int correctionType() const { return m_correctionType; }
    bool isCorrectionSwitching() const { return m_correctionSwitching; }
    bool gainSupported() const { return m_gainSupported; }
    int contentHeight() const { return m_contentHeight; }
    // The targets last handed to the colour panels.
    QList<DeviceBaseInfo*> targetDevices() const { return m_targetDevices; }
    QList<PortInfo*> targetPorts() const;
    QList<CabinetInfo*> targetCabinets() const { return m_targetCabinets; }

public slots:
    void on_notifyIsShowCustomColorTemp(bool show);
    void on_isScreenAdjust(bool wholeScreen, bool lock);
    void slot_rgbBrightnessValue(int red, int green, int blue);
    void slot_tempColorValue(int kelvin);
    void slot_crispViewEnabled(bool enabled);
    void slot_CorrectionTypeChange(int index);
    void slot_completedCabinetCorrectionOn(void* sender, bool ok);
    // The colour gamut panel's four signals; every panel's status texts
    // reach the status line through slot_notifyToStatusBar.
    void slot_sendColorSwitch(bool on);
    void slot_colourGamutWidgetHeightChanged(int height);
    void slot_notifyToStatusBar(const QString& text, bool ok);
    void slot_customBtnClicked();

private:
    void initColorAdjustFrame();
    void initCustomAdjustBrightness();
    void initCustomAdjustGain();
    void initAdjustRecvingParam();
    void initCorrectionTypeRow();
    void initColourGamutWidget();
    void layoutColorPage();
    void applyCorrectionType(int index);
    void setContentHeight(int height);
    int visibleSectionsHeight() const;
    void releaseCorrectionPause();

    JobHost& m_host;
    Window& m_window;
    QWidget* const m_content;
    int m_contentHeight = InitialContentHeight;
    // The heights of the sections that offline are hidden (0 then).
    int m_gamutHeight = GamutPanelHeight;
    int m_recvParamPanelHeight = RecvParamPanelHeight;
    int m_correctionRowHeight = CorrectionRowHeight;
    QFrame* m_correctionRow = nullptr;
    QLabel* m_correctionLabel = nullptr;
    ComboBoxEx* m_correctionCombo = nullptr;
    ColorAdjustFrame* m_colorAdjustFrame = nullptr;
    CustomAdjustBrightness* m_customAdjustBrightness = nullptr;
    CustomAdjustGain* m_customAdjustGain = nullptr;
    AdjustRecvingParam* m_adjustRecvingParam = nullptr;
    QWidget* m_gamutSpace = nullptr;
    ColourGamutWidget* m_gamutWidget = nullptr;
    std::unique_ptr<ColorTempData> m_colorTempData;
    std::unique_ptr<ColorTempRGBConfig> m_colorTempRgbConfig;
    int m_correctionType = 0;
    bool m_correctionSwitching = false;
    bool m_gainSupported = true;
    bool m_customColorTempShown = false;
    QList<DeviceBaseInfo*> m_targetDevices;
    std::vector<std::unique_ptr<PortInfo>> m_targetPorts;
    QList<CabinetInfo*> m_targetCabinets;
    // The ports of the cabinet pane's targets, kept while it holds them.
    std::vector<std::unique_ptr<PortInfo>> m_paneTargetPorts;
};
