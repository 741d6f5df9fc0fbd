// The yardstick: a Qt Quick window of the given size with one button. Given a third argument, it also draws what the
// table draws while the player thinks, with nothing of the app behind it:
//   breathing   a card whose border steps its opacity in sixteenths 8 times a second, as the stock's and the pile's do
//   bouncing    an arrow that moves 20 times a second, as the tutorial's does over the stock
#include "Milestones.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    const QString source = R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Window {
            id: window
            width: %1; height: %2; visible: true
            readonly property string mode: "%3"
            readonly property real cardHeight: height * 0.11
            Button { anchors.centerIn: parent; text: "Play" }
            Rectangle {
                visible: window.mode === "breathing"
                x: (window.width - width) / 2; y: window.height * 0.3
                width: window.cardHeight * 0.71; height: window.cardHeight; radius: 6; color: "#fbf6e9"
                Rectangle {
                    property int step: 0
                    anchors { fill: parent; margins: -5 }
                    radius: 9; color: "transparent"; border { width: 3; color: "#e6bf5c" }
                    opacity: 0.75 - Math.min(step, 12 - step) / 16
                    Timer { interval: 125; repeat: true; running: window.mode === "breathing"; onTriggered: parent.step = (parent.step + 1) % 12 }
                }
            }
            Rectangle {
                property int frame: 0
                visible: window.mode === "bouncing"
                x: (window.width - width) / 2; y: window.height * 0.22 - 12 * Math.abs(Math.sin(frame * Math.PI / 20))
                width: window.cardHeight * 0.35; height: window.cardHeight * 0.4; radius: 4; color: "#e6bf5c"
                Timer { interval: 50; repeat: true; running: window.mode === "bouncing"; onTriggered: parent.frame++ }
            }
        })";

    QQmlApplicationEngine engine;
    engine.loadData(source.arg(arguments.value(0), arguments.value(1), arguments.value(2)).toUtf8());
    AnnounceAfterNextFrame(*qobject_cast<QQuickWindow*>(engine.rootObjects().at(0)), "first-frame");
    return QGuiApplication::exec();
}
