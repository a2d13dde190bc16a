#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QUuid>

class CabinetButton;
class ComboBoxEx;
class DeviceBaseInfo;
class LabelEx;
class PushButtonEx;
class QFrame;
class QLabel;
class QToolButton;
class ScreenInfoInDevice;
class SourceView;
class SpinBoxEx;

// The source mapping dialog: the screen areas of one sending device placed
// over its video source, by dragging or by typed coordinates, over a grid or
// a picture. OK reports the areas and the background; Cancel puts every area
// back where it was.
class sourceMapDialog : public QDialog
{
    Q_OBJECT

public:
    sourceMapDialog(QWidget* parent, double sourceWidth, double sourceHeight);
    ~sourceMapDialog() override;

    void setScreenMap(const QMap<QUuid, QString>& screenMap);
    void setScreenInfoList(const QList<ScreenInfoInDevice*>& list);
    void setDevice(DeviceBaseInfo* device);
    void setGridColor(const QColor& colour);
    void setBackgroundImage(const QString& path);
    // After the colour and the path: choosing the entry applies them.
    void setBackgroundType(int type);

    // The offset sent on OK: the smallest x and the smallest y, each over all areas.
    static QPoint areasTopLeft(const QList<ScreenInfoInDevice*>& areas);

    SourceView* sourceView() const { return m_view; }
    SpinBoxEx* xBox() const { return m_xBox; }
    SpinBoxEx* yBox() const { return m_yBox; }
    ComboBoxEx* backgroundChoice() const { return m_backgroundChoice; }
    CabinetButton* selectButton() const { return m_selectButton; }
    QLabel* deviceLabel() const { return m_deviceLabel; }
    PushButtonEx* okButton() const { return m_okButton; }
    PushButtonEx* cancelButton() const { return m_cancelButton; }
    QToolButton* zoomInButton() const { return m_zoomInButton; }
    QToolButton* zoomOutButton() const { return m_zoomOutButton; }
    QToolButton* oneToOneButton() const { return m_oneToOneButton; }
    QToolButton* fitButton() const { return m_fitButton; }
    int backgroundType() const { return m_backgroundType; }
    QColor gridColor() const { return m_gridColor; }
    QString picturePath() const { return m_picturePath; }

    void updateLanguage();

public slots:
    void reject() override;

signals:
    void sendData(QList<ScreenInfoInDevice*> list, QPoint offset);
    void signals_backgroundParaChanged(int type, QColor colour, QString path);

protected:
    // The canvas is fitted again once it has its size on the screen.
    void showEvent(QShowEvent* event) override;

private slots:
    void on_zoomInClicked();
    void on_zoomOutClicked();
    void on_onePastOneClicked();
    void on_fitClicked();
    void on_updateToolBar();
    void on_currentIndexChanged(int index);
    void on_selectBtnClicked();
    void on_sourcePosChange(int x, int y);
    void on_xValueChanged(int x);
    void on_yValueChanged(int y);
    void on_confirmBtnClicked();
    void on_setMappingMaxPos(int maxX, int maxY);

private:
    void initUI();
    QFrame* createToolBar();
    QFrame* createRightPanel();
    QFrame* createButtonBar();
    QFrame* createView();
    void initStyle();
    void showDefaultBackground();
    void showGridBackground();
    void chooseGridColor();
    void choosePicture();
    // The picture of the path, decoded once through the capped loader and kept.
    bool loadPicture(const QString& path, QString* error);
    void showPictureOnButton();
    void showSelectPictureText();
    QString baseStyle() const;
    QString swatchStyle() const;
    QString transparentStyle() const;

    double m_sourceWidth;
    double m_sourceHeight;
    QColor m_gridColor = QColor(126, 126, 126);
    QColor m_lastGridColor;
    QString m_picturePath;
    QList<ScreenInfoInDevice*> m_screenInfoList;
    // Where each area was when the dialog got it: Cancel puts it back.
    QList<QPoint> m_originalPositions;
    DeviceBaseInfo* m_device = nullptr;
    int m_backgroundType = 0;
    bool m_pictureGiven = false;
    bool m_fittedOnShow = false;
    QString m_decodedPath;
    QImage m_picture;

    SourceView* m_view = nullptr;
    QToolButton* m_zoomInButton = nullptr;
    QToolButton* m_zoomOutButton = nullptr;
    QToolButton* m_oneToOneButton = nullptr;
    QToolButton* m_fitButton = nullptr;
    LabelEx* m_deviceTitle = nullptr;
    LabelEx* m_positionTitle = nullptr;
    LabelEx* m_resolutionTitle = nullptr;
    LabelEx* m_backgroundTitle = nullptr;
    QLabel* m_deviceLabel = nullptr;
    SpinBoxEx* m_xBox = nullptr;
    SpinBoxEx* m_yBox = nullptr;
    ComboBoxEx* m_backgroundChoice = nullptr;
    CabinetButton* m_selectButton = nullptr;
    PushButtonEx* m_okButton = nullptr;
    PushButtonEx* m_cancelButton = nullptr;
};
