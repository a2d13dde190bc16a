#pragma once

#include <QObject>

class ColorAdjustInfoList;
class ColorRestoreInfoList;
class ColorTempTable;
class FactorySettingValue;

// The expert parameter set: the record of an expert colour file (".fcg").
class ProfessorSettingParameter : public QObject
{
    Q_OBJECT

public:
    explicit ProfessorSettingParameter(QObject* parent = nullptr);
    ProfessorSettingParameter(const ProfessorSettingParameter& other);
    // Factory settings, gamut entries (deep) and tone values; not the table.
    ProfessorSettingParameter& operator=(const ProfessorSettingParameter& other);
    ~ProfessorSettingParameter() override;

    FactorySettingValue* getFactorySettingValue() const { return m_factory; }
    ColorRestoreInfoList* getColorRestoreInfoList() const { return m_entries; }
    ColorAdjustInfoList* getColorAdjustInfoList() const { return m_adjust; }
    ColorTempTable* getColorTempTable() const { return m_table; }
    // Each takes ownership; the one held before goes unless it is the same.
    void setFactorySettingValue(FactorySettingValue* value);
    void setColorRestoreInfoList(ColorRestoreInfoList* value);
    void setColorAdjustInfoList(ColorAdjustInfoList* value);
    void setColorTempTable(ColorTempTable* value);

    void attachTo(QObject* parent);
    void setParentTree(QObject* parent) { attachTo(parent); }

private:
    FactorySettingValue* m_factory = nullptr;
    ColorRestoreInfoList* m_entries = nullptr;
    ColorAdjustInfoList* m_adjust = nullptr;
    ColorTempTable* m_table = nullptr;
};
