#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

class CabinetData;
class ComboBoxEx;
class LabelEx;
class QComboBox;

// Manufacturer and cabinet type choice from the cabinet library. A type
// entry reads "<name>(<width>,<height>)"; choosing one announces its size.
class CabinetSelectionFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CabinetSelectionFrame(QWidget* parent = nullptr);
    ~CabinetSelectionFrame() override;

    void updateCabinetList();
    QString getManufacturer() const;
    QString getCabinetType() const;
    int getCabinetWidth() const;
    int getCabinetHeight() const;
    // A copy of the current manufacturer's entries (library order).
    QList<CabinetData*> getManufacturerCabinets() const;
    void retranslateUi();

    // The text of a type entry for one library entry.
    static QString typeText(const CabinetData* data);

signals:
    void signal_selectCabinetSizeChanged(QSize size);

public slots:
    void slot_manufacturerNameCurrentIndexChanged(const QString& manufacturer);
    void slot_UpdateType(const QString& type);

private:
    void fillTypes(const QString& manufacturer);

    LabelEx* m_manufacturerLabel = nullptr;
    LabelEx* m_typeLabel = nullptr;
    QComboBox* m_manufacturerBox = nullptr;
    ComboBoxEx* m_typeBox = nullptr;
    QList<CabinetData*> m_cabinetList;
    QMap<QString, QList<CabinetData*>> m_manufacturerMap;
    // Before any type is chosen the screen-size page divides by these.
    int m_width = 128;
    int m_height = 128;
    QString m_styleSheet;
};
