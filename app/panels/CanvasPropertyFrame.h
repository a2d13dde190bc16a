#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

class CheckBoxEx;
class LabelEx;
class LineEditEx;
class QComboBox;
class QRegExpValidator;
class QToolButton;
class SpinBoxEx;

// The canvas pane of the property page: grid colour, grid width and height,
// the screen's name and whether editing of the screen is disabled. It keeps
// no screen data; the setters do not block the controls' signals, so a
// setter that changes a control reports it back as an edit would.
class CanvasPropertyFrame : public QFrame
{
    Q_OBJECT

public:
    // The grid colour shown when no settings have been loaded.
    static const QColor DefaultGridColor;
    static constexpr int GridMinimum = 5;
    static constexpr int GridMaximum = 512;

    explicit CanvasPropertyFrame(QWidget* parent = nullptr);
    ~CanvasPropertyFrame() override;

    void setGridColor(const QColor& color);
    QColor getGridColor() const { return m_gridColor; }
    void setGridWidth(int width);
    int getGridWidth() const { return m_gridWidth; }
    void setGridHeight(int height);
    int getGridHeight() const { return m_gridHeight; }
    void setGridStep(int step) { m_gridStep = step; }
    int getGridStep() const { return m_gridStep; }
    void setDisabledCanvas(bool disabled);
    bool isDisabledCanvas() const;
    void setScreenName(const QString& name);
    void clearScreenNameFocus();
    void retranslateUI();

    // The colour button's style for a colour.
    static QString colorButtonStyle(const QColor& color);
    // The screen-name rule: 1 to 16 characters, none of \ / : * ? " < > |.
    static QString screenNamePattern();

    QToolButton* colorButton() const { return m_colorButton; }
    SpinBoxEx* gridWidthBox() const { return m_gridWidthBox; }
    SpinBoxEx* gridHeightBox() const { return m_gridHeightBox; }
    LineEditEx* screenNameEdit() const { return m_screenNameEdit; }
    CheckBoxEx* disableEditingBox() const { return m_disableBox; }

signals:
    void signals_notifyGridColor(QColor color);
    void signals_notifyStepValue(int step);
    void signals_notifyDisabledCanvas(bool disabled);
    void signals_changeScreenName(QString name);
    void signals_notifyWidthValue(int width);
    void signals_notifyHeightValue(int height);

public slots:
    void on_colorFilterClicked();
    void on_gridStepValueChanged(int step);
    void on_enabledCanvasStateChanged(int state);
    void on_unitCurrentIndexChanged(int index);
    void slot_changeScreenName();
    void slot_gridWidthValueChanged(int width);
    void slot_gridHeightValueChanged(int height);

private:
    void initLayout();

    QColor m_gridColor = Qt::white;
    int m_gridStep = 0;
    int m_gridWidth = 0;
    int m_gridHeight = 0;
    QString m_styleSheet;

    LabelEx* m_unitLabel = nullptr;
    QComboBox* m_unitCombo = nullptr;
    LabelEx* m_colorLabel = nullptr;
    QToolButton* m_colorButton = nullptr;
    LabelEx* m_gridWidthLabel = nullptr;
    SpinBoxEx* m_gridWidthBox = nullptr;
    LabelEx* m_gridHeightLabel = nullptr;
    SpinBoxEx* m_gridHeightBox = nullptr;
    LabelEx* m_screenNameLabel = nullptr;
    LineEditEx* m_screenNameEdit = nullptr;
    QRegExpValidator* m_nameValidator = nullptr;
    CheckBoxEx* m_disableBox = nullptr;
};
