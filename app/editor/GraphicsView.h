#pragma once

#include <QGraphicsView>

class SceneView;

// The picture of a SceneView: turns Ctrl + wheel and pinch gestures into the
// view's zoom steps and gives up the keyboard focus when focus moves on.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsView(SceneView* sceneView, QWidget* parent = nullptr);
    ~GraphicsView() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    SceneView* m_sceneView = nullptr;
};
