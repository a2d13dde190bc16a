#pragma once

#include <QObject>
#include <QString>

class CabinetControl;
class ScreenDocument;

// The display settings of a screen, told to every cabinet placed on it,
// also while an undo command holds it out of the scene (as a connection
// would). One object for all of them: a signal with thousands of
// connections makes every further connect slow.
class CabinetRelay : public QObject
{
    Q_OBJECT

public:
    explicit CabinetRelay(const ScreenDocument* document)
        : m_document(document)
    {
    }

public slots:
    void sendInfo(bool on);
    void receiveInfo(bool on);
    void netPortInfo(bool on);
    void snapToGrid(bool on);
    void snapToCabinet(bool on);
    void moveStep(int step);
    void moveWidth(int width);
    void moveHeight(int height);
    void onlineState(bool on);
    void scale(double scale);
    void language(void* sender, const QString& language);
    void moving(bool moving);

private:
    template<typename Call>
    void each(Call call) const;

    const ScreenDocument* m_document;
};
