#pragma once

#include <QFrame>
#include <QList>

class Colorimeter;
class LabelEx;
class OriginalValueDefalutSetting;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The measured primaries of the selected batch (brightness, x, y of red,
// green and blue), the colorimeter in use and its precision, and the legend
// of the area colours.
class MultiBatchOriginalValueWidget : public QFrame
{
    Q_OBJECT

public:
    explicit MultiBatchOriginalValueWidget(QWidget* parent = nullptr, const QString& configPath = QString());
    ~MultiBatchOriginalValueWidget() override;

    void refreshTable(bool reset);
    // After a batch-file import: shows the model's colorimeter and precision
    // and its imported primaries, changing neither.
    void syncWithModel();
    void applyAdjustmentStartedState();
    void setControlsDisabled(bool disabled);

    // One or more digits, optionally a point and one or more digits.
    static bool isValidValueText(const QString& text);
    // A row the calculations can use: y and luminance above zero, x + y at most 1.
    static bool isStorableRow(double lum, double x, double y);
    static bool isChromaticityInRegion(int row, double x, double y);

    QComboBox* colorimeterChoice() const { return m_choice; }
    QDoubleSpinBox* precisionSpinBox() const { return m_precision; }
    QTableWidget* table() const { return m_table; }
    QList<QPushButton*> colorButtons() const { return m_buttons; }

signals:
    void signal_currentPreviewColor(Qt::GlobalColor color);
    void signal_rectListShow();

public slots:
    void slot_currentIndexChanged(int index);
    void slot_valueChangedSpinBox(double value);
    void slot_redBtnClicked();
    void slot_greenBtnClicked();
    void slot_blueBtnClicked();
    void slot_tableWidgetItemDoubleClicked(QTableWidgetItem* item);
    void slot_tableWidgetCurrentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous);
    void slot_tableWidgetItemChanged(QTableWidgetItem* item);

private:
    void initUi();
    QFrame* initLegend();
    void initColorimeterChoice(const QString& configPath);
    void updateColorimeterControls();
    void resetMeasuredPrimaries(int operationType);
    void fillTableFromSelectedBatch();
    void setCellsEnabled(bool enabled);
    void colourRow(int row);
    void storeMeasuredPrimary(double lum, double x, double y, int colour);
    bool isNoColorimeter() const;

    OriginalValueDefalutSetting* m_setting = nullptr;
    QList<Colorimeter*> m_colorimeters;
    LabelEx* m_choiceLabel = nullptr;
    QComboBox* m_choice = nullptr;
    LabelEx* m_precisionLabel = nullptr;
    QDoubleSpinBox* m_precision = nullptr;
    QTableWidget* m_table = nullptr;
    QList<QPushButton*> m_buttons;
};
