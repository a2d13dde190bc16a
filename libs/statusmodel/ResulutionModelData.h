/*
 * Declares a value record whose three numbers are exposed as Qt properties, so code that works
 * through the meta-object system can read and write them by name.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The input resolution of a sending device.
class STATUSMODEL_EXPORT ResulutionModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int XResulution READ getIXResulution WRITE setIXResulution)
    Q_PROPERTY(int YResulution READ getIYResulution WRITE setIYResulution)
    Q_PROPERTY(double Frequece READ getDFrequece WRITE setDFrequece)

public:
    ResulutionModelData();
    // QObject itself cannot be copied, so copy construction and assignment are written by hand.
    ResulutionModelData(const ResulutionModelData& other);
    ~ResulutionModelData() override;
    ResulutionModelData& operator=(const ResulutionModelData& other);

    int getIXResulution() const { return m_xResulution; }
    // Stored as given, with no range check; zero and negative values pass.
    void setIXResulution(const int& value) { m_xResulution = value; }
    int getIYResulution() const { return m_yResulution; }
    void setIYResulution(const int& value) { m_yResulution = value; }
    double getDFrequece() const { return m_frequece; }
    void setDFrequece(const double& value) { m_frequece = value; }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    // All three values are zero until set.
    int m_xResulution = 0;
    int m_yResulution = 0;
    double m_frequece = 0.0;
};
