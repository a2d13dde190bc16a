#pragma once

#include <QObject>
#include <QString>

// One colorimeter type of the colorimeter choice: a name and the precision
// choosing it puts into the batch model.
class Colorimeter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ColorimeterName READ getColorimeterName WRITE setColorimeterName)
    Q_PROPERTY(double PrecisionValue READ getPrecisionValue WRITE setPrecisionValue)

public:
    Q_INVOKABLE explicit Colorimeter(QObject* parent = nullptr);
    Colorimeter(const Colorimeter& other);
    Colorimeter& operator=(const Colorimeter& other);

    QString getColorimeterName() const { return m_name; }
    void setColorimeterName(const QString& name) { m_name = name; }
    double getPrecisionValue() const { return m_precision; }
    void setPrecisionValue(double value) { m_precision = value; }

private:
    QString m_name = QStringLiteral("CS2000");
    double m_precision = 0.0;
};
