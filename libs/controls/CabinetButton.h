/*
 * Declares a tool button that carries a cabinet's data along with its own look, so that painting,
 * dragging and picking can work from one object. The kind is given to the constructor and has no
 * setter. A cabinet can be described as one StructCabinet or value by value, and the two forms
 * live in separate members. Colours and border widths are held per mouse state, with a second set
 * of backgrounds beside the first. The signals hand a cabinet on to listeners, while the static
 * mime-data functions pack and unpack one without needing a button.
 */
#pragma once

#include "tessmatecontrols_export.h"

#include "StructCabinet.h"

#include <QColor>
#include <QRect>
#include <QToolButton>
#include <QVariant>

// A forward declaration is enough here because QMimeData appears only as a pointer; StructCabinet
// is a member held by value and so needs its full header.
class QMimeData;

// Kind of a cabinet button, fixed when it is built.
enum ButtonType : int {
    // The numbers are spelled out and the underlying type is fixed to int, so a kind that travels
    // as an int keeps its value when entries are reordered.
    BtnCabinetInPort = 0, // a cabinet group in a port row of the device drawer
    BtnCabinetType = 1, // a cabinet type in a list of cabinet types
    BtnAddCabinet = 2, // the add-cabinet button
    BtnPlainTool = 3 // a plain tool button without a look of its own
};

// The tool button that stands for one cabinet type wherever cabinets are
// picked, placed or moved; one class for the four uses of ButtonType.
class TESSMATECONTROLS_EXPORT CabinetButton : public QToolButton
{
    Q_OBJECT

public:
    CabinetButton(QWidget* parent, ButtonType type);

    // Where the scaled cabinet shape goes inside a button of buttonSize whose
    // lower stripHeight pixels hold the size caption.
    static QRect cabinetShapeRect(const QSize& buttonSize, int stripHeight,
                                  int cabinetWidth, int cabinetHeight);

    // Drag data of a port-row cabinet: one entry of format "CabinetInfo".
    static QMimeData* createCabinetMimeData(const StructCabinet& cabinet);
    // Counterpart of createCabinetMimeData. Test the returned bool before using what cabinet
    // points to.
    static bool readCabinetMimeData(const QMimeData* mimeData, StructCabinet* cabinet);
    // The format a video processor's preset slot is dragged in (its number,
    // also as plain text), so that its drop targets know their own drags.
    static QString krelaySlotMimeFormat();

    // Hides QAbstractButton::setText, which is not virtual: a call through a QToolButton or
    // QAbstractButton pointer reaches the Qt function instead of this one. The same holds for
    // text().
    void setText(const QString& text);
    QString text() const;

    void setCabinetSize(int width, int height);
    void setCabinetWidth(int width);
    void setCabinetHeight(int height);
    int cabinetWidth() const;
    int cabinetHeight() const;

    void setCabinetCount(int count);
    int cabinetCount() const;

    void setCabnetInfo(const StructCabinet& cabinet);
    // Returns a copy. To change the button's cabinet, edit the copy and hand it back through
    // setCabnetInfo.
    StructCabinet getCabnetInfo() const;

    void setCabinetName(const QString& name);
    QString getCabinetName() const;
    void setMakerName(const QString& name);
    QString getMakerName() const;
    void setCabinetuisize(float size);
    float getCabinetuisize() const;
    void setCabinetuiHsize(float size);
    float getCabinetuiHsize() const;
    void setCabinetweight(float weight);
    float getCabinetweight() const;
    void setCabinetpower(int power);
    int getCabinetpower() const;
    void setCabinetVoltage(int voltage);
    int getCabinetVoltage() const;
    void setCabinetPointspace(float pitch);
    float getCabinetPointspace() const;
    void setConfigFilePath(const QString& path);
    QString getConfigFilePath() const;
    void setCabinetInitCount(int count);
    int getCabinetInitCount() const;
    void setIsDrawCabinetCount(bool draw);
    bool isDrawCabinetCount() const;
    void setIsHasData(bool hasData);
    bool getIsHasData() const;
    void setData(const QVariant& value);
    QVariant data() const;
    void setKrelayText(const QString& text);
    void setBKrelayDrag(bool drag);
    void setBIsKrelay(bool isKrelay);
    void setIsChangeMouseStyle(bool change);
    void setPressEventUseful(bool useful);
    ButtonType buttonType() const;

    // These are plain functions, not Q_PROPERTYs, so a style sheet cannot set them through
    // qproperty- rules; code has to call them.
    void setCabinetNormalBgColor(const QColor& color);
    QColor cabinetNormalBgColor() const;
    void setCabinetHoverBgColor(const QColor& color);
    QColor cabinetHoverBgColor() const;
    void setCabinetPressedBgColor(const QColor& color);
    QColor cabinetPressedBgColor() const;
    void setCabinetNormalFontColor(const QColor& color);
    QColor cabinetNormalFontColor() const;
    void setCabinetHoverFontColor(const QColor& color);
    QColor cabinetHoverFontColor() const;
    void setCabinetPressedFontColor(const QColor& color);
    QColor cabinetPressedFontColor() const;
    void setCabinetHoverBorderColor(const QColor& color);
    QColor cabinetHoverBorderColor() const;
    void setCabinetPressedBorderColor(const QColor& color);
    QColor cabinetPressedBorderColor() const;

    // The normal state has a border width but no colour member of its own, unlike hover and
    // pressed.
    void setCanbinetNormalBorder(int width);
    int canbinetNormalBorder() const;
    void setCanbinetHoverBorder(int width);
    int canbinetHoverBorder() const;
    void setCanbinetPressedBorder(int width);
    int canbinetPressedBorder() const;

    // Works on the m_add... members, a set of backgrounds apart from the one above; here the
    // disabled colour has a setter too, which m_disabledBgColor lacks.
    void setCabinetAddNormalBgColor(const QColor& color);
    QColor getCabinetAddNormalBgColor() const;
    void setCabinetAddDisabledBgColor(const QColor& color);
    QColor getCabinetAddDisabledBgColor() const;
    void setCabinetAddHoverBgColor(const QColor& color);
    QColor getCabinetAddHoverBgColor() const;
    void setCabinetAddPressedBgColor(const QColor& color);
    QColor getCabinetAddPressedBgColor() const;

signals:
    // Carries the model as loose values whose types match the single-value members, whereas the
    // other two signals carry a whole StructCabinet.
    void notifyAddCabineModel(QSize size, QString makerName, QString cabinetName,
                              float cabinetsize, float cabinetHsize, float weight,
                              int power, int voltage, float pointspace, QString configFilePath);
    // StructCabinet is passed by value, so a queued connection to this signal needs the type
    // registered with Qt's meta-type system.
    void signal_notifyAddBeenTakenCabinetModel(StructCabinet cabinet);
    void signal_notifyChangedPortInfo(StructCabinet cabinet);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The QEvent parameter is the Qt 5 signature. Qt 6 passes a QEnterEvent, and override would
    // then stop the build rather than let the handler go silently uncalled.
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void createButtonByType(ButtonType type);
    void initAddCanbinetParam();
    void initCanbinetParam();
    void setAddCabinetStyle();
    void setCanbinetStyle();
    void applyStyleSheet(const QString& sheet);
    QString normalBlockStyle() const;
    bool hasCabinetLook() const;
    static int clampCabinetSide(int value);
    QString fromColorToStr(QColor color) const;

    // The one member of a built-in or enum type without a default here, so every constructor has
    // to initialise it.
    ButtonType m_buttonType;
    bool m_pressed = false;
    int m_cabinetWidth = 0;
    int m_cabinetHeight = 0;
    int m_stripHeight = 20;
    QColor m_normalBgColor{44, 46, 52};
    QColor m_hoverBgColor{101, 124, 152};
    QColor m_pressedBgColor{66, 145, 240};
    QColor m_disabledBgColor{44, 46, 52};
    QColor m_normalFontColor{0, 0, 0};
    QColor m_hoverFontColor{218, 218, 218};
    QColor m_pressedFontColor{218, 218, 218};
    QColor m_hoverBorderColor{67, 130, 206};
    QColor m_pressedBorderColor{7, 103, 170};
    int m_normalBorder = 0;
    // Hover and pressed start one pixel wide against 0 for normal.
    int m_hoverBorder = 1;
    int m_pressedBorder = 1;
    int m_cabinetCount = 0;
    // Starts at -1 rather than 0, which keeps the initial state distinct from a count of zero.
    int m_initCount = -1;
    bool m_drawCount = false;
    QString m_makerName;
    QString m_cabinetName;
    // This and the next five numbers start nonzero, so testing them against zero does not tell
    // whether a setter has run.
    float m_cabinetsize = 500.0f;
    float m_cabinetHsize = 500.0f;
    float m_weight = 5.0f;
    int m_power = 10;
    int m_voltage = 220;
    float m_pointspace = 0.01f;
    QString m_configFilePath;
    StructCabinet m_cabinet;
    int m_pressX = 0;
    int m_pressY = 0;
    QColor m_addNormalBgColor{48, 50, 56};
    QColor m_addDisabledBgColor{48, 50, 56};
    QColor m_addHoverBgColor{62, 62, 62};
    QColor m_addPressedBgColor{26, 26, 26};
    bool m_isKrelay = false;
    bool m_krelayDrag = false;
    QString m_krelayText;
    bool m_hasData = false;
    QVariant m_data;
    bool m_changeMouseStyle = false;
    QString m_fullText;
    bool m_pressEventUseful = true;
};
