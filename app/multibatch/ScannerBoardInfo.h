#pragma once

#include <QObject>

class CabinetInfo;

// One receiving card (one cabinet) of the multi-batch screen view.
class ScannerBoardInfo : public QObject
{
    Q_OBJECT
public:
    CabinetInfo* getCabinetInfo() const { return m_cabinet; }
    void setCabinetInfo(CabinetInfo* cabinet) { m_cabinet = cabinet; }
    int getAreaWidth() const { return m_areaWidth; }
    void setAreaWidth(int width) { m_areaWidth = width; }
    int getAreaHeight() const { return m_areaHeight; }
    void setAreaHeight(int height) { m_areaHeight = height; }

private:
    CabinetInfo* m_cabinet = nullptr; // not owned
    int m_areaWidth = 16;
    int m_areaHeight = 16;
};
