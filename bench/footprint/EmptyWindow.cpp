// The yardstick: a Qt Quick window of the given size with one button.
#include "Milestones.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList size = QGuiApplication::arguments().mid(1);
    const QString source = R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Window { width: %1; height: %2; visible: true; Button { anchors.centerIn: parent; text: "Play" } })";

    QQmlApplicationEngine engine;
    engine.loadData(source.arg(size.value(0), size.value(1)).toUtf8());
    AnnounceAfterNextFrame(*qobject_cast<QQuickWindow*>(engine.rootObjects().at(0)), "first-frame");
    return QGuiApplication::exec();
}
