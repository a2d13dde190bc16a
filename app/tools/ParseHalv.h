#pragma once

#include <QObject>

// The pixel size of a cabinet type, as its description file gives it; -1
// where the file gives none.
class ParseHalv : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Width READ getWidth WRITE setWidth)
    Q_PROPERTY(int Height READ getHeight WRITE setHeight)

public:
    explicit ParseHalv(QObject* parent = nullptr);
    ~ParseHalv() override;

    int getWidth() const { return m_width; }
    void setWidth(int value);
    int getHeight() const { return m_height; }
    void setHeight(int value);

private:
    int m_width;
    int m_height;
};
