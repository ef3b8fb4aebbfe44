/*
 * Registers the three keypoint windows with the form registry and swaps Qt's quit-on-last-window
 * rule for an application-wide filter that quits once no top-level window is visible.
 */
#include "keypoints/Registration.h"

#include "keypoints/BackChart.h"
#include "keypoints/CategoryWindow.h"
#include "keypoints/PointWindow.h"
#include "platform/FormRegistry.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Watches windows being hidden; once none is visible, the program ends.
class LastWindowWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only hides of top-level windows start a check, deferred to the next loop pass so that a
        // window shown right after the hide keeps the program running.
        if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            QTimer::singleShot(0, this, [] {
                for (QWidget *window : QApplication::topLevelWidgets()) {
                    if (window->isVisible())
                        return;
                }
                QCoreApplication::quit();
            });
        // Events always pass on unchanged.
        return false;
    }
};

} // namespace

void registerKeypointForms()
{
    plat::FormRegistry &registry = plat::FormRegistry::instance();
    registry.registerType<CategoryWindow>();
    registry.registerType<PointWindow>();
    registry.registerType<BackChart>();
}

void quitWhenLastWindowCloses(QApplication &app)
{
    app.setQuitOnLastWindowClosed(false);
    app.installEventFilter(new LastWindowWatch(&app));
}
