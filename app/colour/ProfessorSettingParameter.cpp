/*
 * Holds four separately allocated parts of one parameter record and copies, swaps and frees them.
 * No part is ever null, since the constructor creates all four and replaceOwned() ignores null.
 * attachTo() passes this object to each part as its parent, and a part swapped in later takes over
 * the parent of the one it replaces.
 */
#include "ProfessorSettingParameter.h"

#include "ColorAdjustInfoList.h"
#include "ColorRestoreInfoList.h"
#include "ColorTempTable.h"
#include "FactorySettingValue.h"

namespace {
template <typename T>
void replaceOwned(T*& slot, T* value)
{
    if (!value || value == slot)
        return;
    // Reparented before the delete: a value that was a child of the old part would otherwise be
    // destroyed with it.
    value->setParent(slot ? slot->parent() : nullptr);
    delete slot;
    slot = value;
}
} // namespace

ProfessorSettingParameter::ProfessorSettingParameter(QObject* parent)
    : QObject(parent)
    , m_factory(new FactorySettingValue)
    , m_entries(new ColorRestoreInfoList)
    , m_adjust(new ColorAdjustInfoList)
    , m_table(new ColorTempTable)
{
}

// Delegating first gives the assignment live parts to write into; the copy has no parent and a
// fresh table.
ProfessorSettingParameter::ProfessorSettingParameter(const ProfessorSettingParameter& other)
    : ProfessorSettingParameter()
{
    *this = other;
}

ProfessorSettingParameter& ProfessorSettingParameter::operator=(const ProfessorSettingParameter& other)
{
    if (this == &other)
        return *this;
    *m_factory = *other.m_factory;
    *m_entries = *other.m_entries;
    *m_adjust = *other.m_adjust;
    return *this;
}

ProfessorSettingParameter::~ProfessorSettingParameter()
{
    // Deleting a child takes it off its parent's list, so QObject's destructor does not free it
    // again.
    delete m_factory;
    delete m_entries;
    delete m_adjust;
    delete m_table;
}

void ProfessorSettingParameter::setFactorySettingValue(FactorySettingValue* value)
{
    replaceOwned(m_factory, value);
}

void ProfessorSettingParameter::setColorRestoreInfoList(ColorRestoreInfoList* value)
{
    replaceOwned(m_entries, value);
}

void ProfessorSettingParameter::setColorAdjustInfoList(ColorAdjustInfoList* value)
{
    replaceOwned(m_adjust, value);
}

void ProfessorSettingParameter::setColorTempTable(ColorTempTable* value)
{
    replaceOwned(m_table, value);
}

void ProfessorSettingParameter::attachTo(QObject* parent)
{
    setParent(parent);
    m_factory->attachTo(this);
    m_entries->attachTo(this);
    m_adjust->attachTo(this);
    m_table->attachTo(this);
}
